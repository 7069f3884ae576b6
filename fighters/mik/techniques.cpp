// mik's ground specials: the shots (103-105, a
// flash and a projectile each), the lunges (106-108, a sliding flurry) and the
// strikes (109-111, a standing blow).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/mik/mik.h"
#include "fighters/mik/mik_states.h"
#include "fighters/mik/mik_techniques.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
constexpr uint32_t HIGH = ATTACK_GUARD_STAND;                       // 1: standing only
constexpr int16_t HAND_DX = 640;                                    // the shots leave mik's hand here
constexpr int16_t HAND_DY = -640;
constexpr int32_t FLASH_PARAM = 7;  // a shot's flash takes no part in fights or clashes
constexpr int32_t SHOT_PARAM = 1;
constexpr uint8_t EX_ARG = 4;

// ---- shots ----

constexpr uint8_t SHOT_OUT_STEP = 5;

constexpr VoiceCue Voice(int16_t voice) { return {.voice = voice, .choices = 2, .chance = 100}; }

// Both pieces of a shot: its flash on step 2, the projectile on step 5 with
// its effect and sound at the hand.
constexpr SpawnCue AtHand(uint8_t step, int32_t kind, uint8_t arg, int32_t param) {
    return {.step = step, .kind = kind, .arg = arg, .param = param, .dx = HAND_DX, .dy = HAND_DY};
}
constexpr ShotLungeSpecial ShotWeak() {
    return ShotSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 300, {5, 5, 5, 5, 5, 5, 5, 3, 3, 3}), false, 0,
                       Voice(50), AtHand(2, MIK_OBJ_SHOT_WEAK_FLASH, 3, FLASH_PARAM),
                       AtHand(SHOT_OUT_STEP, MIK_OBJ_SHOT_WEAK, 3, SHOT_PARAM), 17, 25);
}
constexpr ShotLungeSpecial ShotStrong() {
    return ShotSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 322, {10, 10, 10, 10, 10, 5, 5, 5, 5, 5}), false, 0,
                       Voice(52), AtHand(2, MIK_OBJ_SHOT_STRONG_FLASH, 3, FLASH_PARAM),
                       AtHand(SHOT_OUT_STEP, MIK_OBJ_SHOT_STRONG, 3, SHOT_PARAM), 20, 26);
}
// The EX shot cannot be struck or thrown on the ground before it is out, and
// may be replaced a step longer.
constexpr ShotLungeSpecial ShotEx() {
    return ShotSpecial(CountingSteps(LAYER_ATTACK, NO_LOOP, 261, 342, {3, 3, 3, 3, 3, 3, 2, 2, 2, 2}), true, 2,
                       Voice(54), AtHand(2, MIK_OBJ_SHOT_EX_FLASH, EX_ARG, SHOT_PARAM),
                       AtHand(SHOT_OUT_STEP, MIK_OBJ_SHOT_EX, EX_ARG, SHOT_PARAM), 23, 27);
}

constexpr ShotLungeSpecial SHOT_WEAK = ShotWeak();
constexpr ShotLungeSpecial SHOT_STRONG = ShotStrong();
constexpr ShotLungeSpecial SHOT_EX = ShotEx();

// ---- lunges ----

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow WithCases(AttackRow a, HitCaseRow cases) {
    a.cases[0] = cases;
    return a;
}

// 106: two hits, sliding on steps 1..6.
constexpr ShotLungeSpecial LungeWeak() {
    ShotLungeSpecial row = {
        .special = {.move = SpecialMove(CountingSteps(LAYER_ATTACK, NO_LOOP, 271, 365, {6, 3, 3, 3, 3, 3, 3, 10}))}};
    SpecialRow& s = row.special;
    s.move.voice = Voice(56);
    s.attacks[0] = {.step = 0, .attack = MikStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17)};
    s.attacks[1] = {.step = 3, .attack = MikStrike(MID, ATTACK_CLASS_SPECIAL, 1020, 3, 17)};
    s.clear_step = 7;
    s.active = StepRange(1, 6);
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, 6, 80, 0, 90, 0, MOTION_SLIDE);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 6);
    OpenShotLungeSpecial(&row, false, 0, 0);
    return row;
}

// 107: three hits, the last launching, sliding on steps 1..8.
constexpr ShotLungeSpecial LungeStrong() {
    ShotLungeSpecial row = {
        .special = {.move = SpecialMove(StepColumns(LAYER_ATTACK, NO_LOOP, {10, 3, 3, 3, 3, 3, 3, 3, 3, 15},
                                                    {271, 272, 273, 274, 275, 276, 277, 272, 273, 278},
                                                    {373, 374, 375, 376, 377, 378, 379, 374, 375, 380}))}};
    SpecialRow& s = row.special;
    s.move.voice = Voice(58);
    s.attacks[0] = {
        .step = 0,
        .attack = WithCases(MikStrike(MID, ATTACK_CLASS_SPECIAL, 320, 3, 17), {HIT_CASES_ALL_HEIGHTS, 11, 3, 8, 2, 2})};
    s.attacks[1] = {.step = 3,
                    .attack = WithCases(MikStrike(MID, ATTACK_CLASS_SPECIAL, 1320, 3, 17),
                                        {HIT_CASES_ALL_HEIGHTS, 11, 3, 8, 2, 2})};
    s.attacks[2] = {.step = 5,
                    .attack = WithCases(MikStrike(MID, ATTACK_CLASS_SPECIAL, 620, 5, 18),
                                        {HIT_CASES_ALL_HEIGHTS, 16, 10, 8, 4, 2})};
    s.clear_step = 9;
    s.active = StepRange(1, 8);
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, 8, 120, 0, 90, 0, MOTION_SLIDE);
    s.masks.counter = StepRange(0, 8);
    OpenShotLungeSpecial(&row, false, 0, 0);
    return row;
}

// 108 and 117 share the EX lunge's pictures: the lunge's flurry, then the dash B swing.
// clang-format off
constexpr uint16_t EX_LUNGE_FRAMES[] = {7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                        2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 10, 4, 4};
constexpr int16_t EX_LUNGE_SPRITES[] = {271, 272, 273, 274, 275, 276, 277, 272, 273, 274, 275, 276, 277,
                                        272, 273, 274, 275, 276, 277,
                                        233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246};
constexpr int16_t EX_LUNGE_BOXES[] = {381, 382, 383, 384, 385, 386, 387, 382, 383, 384, 385, 386, 387,
                                      382, 383, 384, 385, 386, 387,
                                      388, 389, 390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 400, 401};
// clang-format on
constexpr uint8_t EX_LUNGE_BURST_STEP = 21;
constexpr StepMask EX_LUNGE_REARM =
    StepBit(3) | StepBit(5) | StepBit(7) | StepBit(9) | StepBit(11) | StepBit(13) | StepBit(15) | StepBit(17);

// 108: a long flurry stepping in, a finisher on step 19, a burst on 21.
constexpr ShotLungeSpecial LungeEx() {
    ShotLungeSpecial row = {.special = {.move = SpecialMove(StepColumns(LAYER_ATTACK, NO_LOOP, EX_LUNGE_FRAMES,
                                                                  EX_LUNGE_SPRITES, EX_LUNGE_BOXES))}};
    SpecialRow& s = row.special;
    s.move.voice = Voice(60);
    s.move.effects[0] = {.kind = 10, .dx = 640, .step = EX_LUNGE_BURST_STEP};
    s.move.effects[1] = {.kind = 12, .dx = 640, .count = 20, .step = EX_LUNGE_BURST_STEP};
    s.move.sounds[0] = {.sound = 12, .step = EX_LUNGE_BURST_STEP};
    // The first hit keeps the default spark variant.
    s.attacks[0] = {.step = 0, .attack = MikStrike(MID, ATTACK_CLASS_EX, 320, 3, 17, true)};
    s.attacks[1] = {
        .step = 19,
        .attack = WithCases(MikStrike(HIGH, ATTACK_CLASS_EX, 600, 6, 18), {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -10, 4})};
    row.rearm = EX_LUNGE_REARM;
    row.rearm_attack = MikStrike(MID, ATTACK_CLASS_EX, 320, 3, 17);
    s.clear_step = 24;
    s.active = StepRange(1, 18) | StepRange(21, 23);
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = MoveOn(1, 20, 100, 0, 1, 0, MOTION_STEP);
    s.motions[2] = StopOn(21, TO_LAST_STEP);
    s.masks.strike = StepBit(0);
    s.masks.ground_throw = StepBit(0);
    s.masks.counter = StepRange(0, 23);
    OpenShotLungeSpecial(&row, true, 0, 5);
    return row;
}

constexpr ShotLungeSpecial LUNGE_WEAK = LungeWeak();
constexpr ShotLungeSpecial LUNGE_STRONG = LungeStrong();
constexpr ShotLungeSpecial LUNGE_EX = LungeEx();

// ---- strikes ----

// One blow over steps 1..6, out of reach on the first `invuln_steps`.
constexpr ShotLungeSpecial Strike(const StepTable& steps, bool ex, uint16_t damage, int8_t launch, uint8_t invuln_steps) {
    return StrikeSpecial(steps, ex, 4, Voice(62),
                         WithCases(MikStrike(MID, ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL, damage, 6, 18),
                                   {HIT_CASES_ALL_HEIGHTS, 11, 6, 6, launch, 2}),
                         invuln_steps);
}

constexpr ShotLungeSpecial STRIKE_WEAK =
    Strike(CountingSteps(LAYER_ATTACK, NO_LOOP, 279, 402, {5, 3, 3, 3, 3, 3, 3, 5, 5}), false, 600, 4, 1);
constexpr ShotLungeSpecial STRIKE_STRONG =
    Strike(CountingSteps(LAYER_ATTACK, NO_LOOP, 279, 411, {5, 3, 3, 3, 3, 3, 3, 7, 7}), false, 600, 4, 1);
constexpr ShotLungeSpecial STRIKE_EX =
    Strike(CountingSteps(LAYER_ATTACK, NO_LOOP, 279, 420, {5, 3, 3, 3, 3, 3, 3, 3, 3}), true, 900, 6, 3);

}  // namespace

constexpr ShotLungeTechniques MIK_TECHNIQUES = {{SHOT_WEAK, SHOT_STRONG, SHOT_EX, LUNGE_WEAK, LUNGE_STRONG, LUNGE_EX,
                                                  STRIKE_WEAK, STRIKE_STRONG, STRIKE_EX}};
