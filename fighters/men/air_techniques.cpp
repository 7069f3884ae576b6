// men's air specials and hopping strikes: the air shots 112-114 (down,
// down-forward, forward in the air), the hops 115-117 (back, down, back on
// the ground) and the air lunges 118-120 (down, down-back, back in the air),
// each weak, strong and EX.

#include "engine/declare.h"
#include "engine/motion.h"
#include "fighters/men/men.h"
#include "fighters/men/men_states.h"
#include "fighters/men/men_techniques.h"

namespace {

using namespace men_special;

// The dust effect and this sound both fire on the air shot's landing step.
constexpr int16_t DUST_EFFECT = 3;
constexpr int16_t DUST_SOUND = 4;

// ---- 112..114 air shots ----

// men hops back, lets the shot go down and ahead, and falls; the two fall
// poses repeat until the landing.
constexpr int16_t AIR_SHOT_SPRITES[13] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 125, 30, 31, 21};
// Each box pairs with the sprite and frame count at the same index; all three tables have 13
// entries.
constexpr int16_t AIR_SHOT_BOXES[13] = {296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 21, 22, 23};
// The last of the 13 steps; men reaches it only through the landing test on steps 8–11.
constexpr uint8_t AIR_SHOT_LANDING = 12;

// `level` indexes `KINDS`, so only 0 (weak), 1 (strong) and 2 (EX) are valid. Only level 2 gets
// the EX layer, flash and voice, and only level 0 gets the cancel.
constexpr MenSpecial AirShot(int level) {
    const bool ex = level == 2;
    // Step 8 is the hang before the fall. The table totals 41 frames plus the hang: 66 for weak
    // and 71 for strong or EX, not counting the fall loop.
    const uint16_t hang = level == 0 ? 25 : 30;
    const uint16_t frames[13] = {4, 4, 4, 3, 3, 3, 2, 2, hang, 3, 5, 5, 3};
    StepTable steps = {13, NO_LOOP, ex ? MEN_LAYER_EX : MEN_LAYER_SPECIAL, {}};
    for (int i = 0; i < 13; ++i) steps.rows[i] = {frames[i], AIR_SHOT_SPRITES[i], AIR_SHOT_BOXES[i]};
    MenSpecial row = Special(steps, ex);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    // The shot leaves on step 4, so the attack is cleared on the step after it.
    s.clear_step = 5;
    s.move.voice = ex ? Voice(43, 4) : Voice(41, 3);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 3};
    s.move.sounds[1] = {.sound = DUST_SOUND, .step = AIR_SHOT_LANDING};
    s.move.effects[0] = {.kind = DUST_EFFECT, .step = AIR_SHOT_LANDING};
    // One push at step 0, backward and up, under gravity 5. It carries men through the whole hang
    // and fall until the stop on the landing step.
    s.motions[0] = StartAt(0, -30, -90, 0, 5, MOTION_GRAVITY);
    s.motions[1] = StopOn(AIR_SHOT_LANDING, AIR_SHOT_LANDING);
    // Air throws are masked only on the grounded landing step, and ground throws on every airborne
    // step.
    s.masks.airborne = StepRange(0, 11);
    s.masks.ground_throw = StepRange(0, 11);
    s.masks.air_throw = StepBit(AIR_SHOT_LANDING);
    s.masks.counter = StepRange(0, 4);
    // EX adds strike and air-throw masking on steps 0–3 on top of the landing-step air-throw bit.
    if (ex) {
        // Matches the EX lunge's call, which uses step 0, frame 2. Read the same way, this
        // triggers on the first frame of step 2.
        MenExFlash(&s, 2, 0);
        s.masks.strike = StepRange(0, 3);
        s.masks.air_throw |= StepRange(0, 3);
    }
    // Only the weak shot may cancel, from the second frame of the step right after the shot.
    if (level == 0) s.cancel = {.step = 5, .frame = 1, .half_power_cancel = 3};
    constexpr int32_t KINDS[3] = {MEN_OBJ_AIR_SHOT_WEAK, MEN_OBJ_AIR_SHOT_STRONG, MEN_OBJ_AIR_SHOT_EX};
    row.shot = {.step = 4, .kind = KINDS[level], .arg = ex ? MEN_EX_SHOT_ARG : MEN_SHOT_ARG, .dx = 600, .dy = -1000};
    // If the landing test finds ground on steps 8–11, the move jumps to step 12. Otherwise, the
    // end of step 11 loops back to step 10, so the two fall poses alternate until touchdown.
    row.cancel_first = 5;
    row.cancel_last = 6;
    row.landing_first = 8;
    row.landing_last = 11;
    row.landing_step = AIR_SHOT_LANDING;
    row.loop_last = 11;
    row.loop_to = 10;
    return row;
}
constexpr MenSpecial AIR_SHOT_WEAK = AirShot(0);
constexpr MenSpecial AIR_SHOT_STRONG = AirShot(1);
constexpr MenSpecial AIR_SHOT_EX = AirShot(2);

// ---- 115..117 hops ----

constexpr int16_t HOP_SPRITES[8] = {253, 254, 255, 256, 257, 258, 30, 21};
// The hops run by their table alone: no landing test, airborne on their
// steps whatever the motion does.
constexpr MenSpecial Hop(bool strong) {
    // Boxes are numbered on from the given first box, so weak and strong use separate box runs.
    // The strong hop also holds its last step 9 frames instead of 5.
    MenSpecial row =
        Special(strong ? StepsFromBox(MEN_LAYER_SPECIAL, NO_LOOP, {5, 3, 3, 3, 3, 5, 5, 9}, HOP_SPRITES, 439)
                       : StepsFromBox(MEN_LAYER_SPECIAL, NO_LOOP, {5, 3, 3, 3, 3, 5, 5, 5}, HOP_SPRITES, 431),
                false);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    s.attacks[0] = {.step = 0,
                    .frame = 0,
                    .attack = Strike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 520, 4, 14, Reactions(11, 4, 4, 4, 2))};
    // The attack is declared at step 0, live on steps 1–3, and cleared on step 4.
    s.clear_step = 4;
    s.active = StepRange(1, 3);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 1};
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = StopOn(7, 7);
    // The leap starts at step 1, twice as far ahead for the strong hop. Steps 1–6 count as
    // airborne by table alone, and step 7 stops all motion.
    s.motions[2] = StartAt(1, strong ? 60 : 30, -78, 0, 7, MOTION_GRAVITY);
    s.masks.airborne = StepRange(1, 6);
    s.masks.ground_throw = StepRange(1, 6);
    s.masks.air_throw = StepBit(0) | StepBit(7);
    s.masks.counter = StepRange(0, 3);
    return row;
}
constexpr MenSpecial HOP_WEAK = Hop(false);
constexpr MenSpecial HOP_STRONG = Hop(true);

// 28 steps; each frame count pairs with the sprite at the same index and with a box counted on
// from 447.
constexpr uint16_t HOP_EX_FRAMES[28] = {2, 2, 1, 3, 3, 3, 3, 3, 3,  3, 3, 3, 5, 3,
                                        3, 3, 3, 3, 3, 3, 3, 3, 15, 3, 3, 5, 5, 7};
constexpr int16_t HOP_EX_SPRITES[28] = {190, 191, 192, 85,  86,  87,  88,  151, 152, 110, 111, 112, 253, 254,
                                        255, 256, 257, 259, 260, 261, 262, 263, 264, 265, 266, 31,  30,  21};
constexpr MenSpecial HopEx() {
    MenSpecial row = Special(StepsFromBox(MEN_LAYER_EX, NO_LOOP, HOP_EX_FRAMES, HOP_EX_SPRITES, 447), true);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    // Four attacks are declared on steps 0, 9, 13 and 19, ahead of the active ranges 4–5, 9–10,
    // 13–15 and 19.
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_EX, 320, 4, 13)};
    // Guarded crouching only.
    s.attacks[1] = {.step = 9,
                    .frame = 0,
                    .attack = Strike(ATTACK_GUARD_CROUCH, ATTACK_CLASS_EX, 320, 4, 12, Reactions(11, 4, 0, 4, 2))};
    s.attacks[2] = {
        .step = 13, .frame = 0, .attack = Strike(ANY_GUARD, ATTACK_CLASS_EX, 800, 6, 14, Reactions(11, 6, 4, 4, 2))};
    // Repeats after the first hit use the milder second case, up to 5 times.
    AttackRow last = Strike(ANY_GUARD, ATTACK_CLASS_EX, 800, 6, 12, Reactions(17, 6, 10, 4, 3));
    last.cases[1] = {HIT_CASE_REPEAT, 11, 6, 4, 4, 2};
    last.repeat_limit = 5;
    last.combo_percent = 80;
    s.attacks[3] = {.step = 19, .frame = 0, .attack = last};
    s.clear_step = 20;
    s.active = StepRange(4, 5) | StepRange(9, 10) | StepRange(13, 15) | StepBit(19);
    MenExFlash(&s, 2, 0);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 8};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 13};
    s.move.sounds[2] = {.sound = STRIKE_SOUND, .step = 18};
    // Grounded stand on steps 0–7, a slide from step 8, and a leap under gravity 3 from step 13.
    // The move is airborne on 13–26 and stops on the final step.
    s.motions[0] = StopOn(0, 7);
    s.motions[1] = StopOn(27, 27);
    s.motions[2] = StartAt(8, 120, 0, 90, 0, MOTION_SLIDE);
    s.motions[3] = StartAt(13, 90, -88, 0, 3, MOTION_GRAVITY);
    s.masks.airborne = StepRange(13, 26);
    s.masks.strike = StepRange(0, 2);
    s.masks.ground_throw = StepRange(0, 2) | StepRange(13, 26);
    s.masks.air_throw = StepRange(0, 12) | StepBit(27);
    s.masks.counter = StepRange(0, 19);
    return row;
}
constexpr MenSpecial HOP_EX = HopEx();

// ---- 118..120 air lunges ----

// A lunge lands into its last step, or, still in the air at the end of its
// last airborne step, falls with no air move left.
constexpr MenSpecial AirLunge(const StepTable& steps, bool ex, uint8_t clear_step) {
    // The landing is always the last step. For example, the weak lunge's 10 steps give landing 9,
    // airborne steps 0–8, and a landing test on steps 1–8.
    MenSpecial row = Special(steps, ex);
    const uint8_t landing = (uint8_t)(steps.count - 1);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.clear_step = clear_step;
    // `motions[0]` is taken here, so each lunge adds its own jump from `motions[1]` on.
    s.motions[0] = StopOn(landing, landing);
    s.masks.airborne = StepRange(0, landing - 1);
    s.masks.ground_throw = StepRange(0, landing - 1);
    s.masks.air_throw = StepBit(landing);
    // `clear_step` must be at least 1. For example, weak 6 gives counter steps 0–5.
    s.masks.counter = StepRange(0, clear_step - 1);
    row.landing_first = 1;
    row.landing_last = (uint8_t)(landing - 1);
    row.landing_step = landing;
    // If men is still airborne at the end of the step before landing, it falls with no air move
    // left instead of entering the landing step.
    row.air_end_step = (uint8_t)(landing - 1);
    return row;
}

constexpr MenSpecial AirLungeWeak() {
    MenSpecial row = AirLunge(StepsFromBox(MEN_LAYER_SPECIAL, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 7, 3, 5},
                                           {267, 268, 269, 270, 271, 272, 273, 274, 275, 21}, 475),
                              false, 6);
    SpecialRow& s = row.special;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 400, 3, 13)};
    // The attack is declared on step 0 but is live only on steps 4–5, and is cleared on step 6.
    s.active = StepRange(4, 5);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 3};
    s.motions[1] = StartAt(0, 45, -38, 0, 7, MOTION_GRAVITY);
    return row;
}
constexpr MenSpecial AIR_LUNGE_WEAK = AirLungeWeak();

constexpr MenSpecial AirLungeStrong() {
    MenSpecial row = AirLunge(StepsFromBox(MEN_LAYER_SPECIAL, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 7, 3, 5},
                                           {32, 33, 276, 277, 278, 279, 280, 281, 282, 283, 21}, 485),
                              false, 7);
    SpecialRow& s = row.special;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 400, 4, 13)};
    // One step longer than the weak lunge, so every index moves on by one: live 5–6, clear 7,
    // landing 10. It also gives twice the forward push.
    s.active = StepRange(5, 6);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 4};
    s.motions[1] = StartAt(0, 90, -38, 0, 7, MOTION_GRAVITY);
    return row;
}
constexpr MenSpecial AIR_LUNGE_STRONG = AirLungeStrong();

// The EX lunge hovers on its first step and pays on its third frame, without
// a screen effect or a freeze.
constexpr FlashCue AIR_LUNGE_EX_FLASH = {
    .cost = 1000, .screen_effect = 0, .freeze = 0, .effect = 219, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr MenSpecial AirLungeEx() {
    MenSpecial row =
        AirLunge(StepsFromBox(MEN_LAYER_EX, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 3, 3, 3, 7, 3, 5},
                              {32, 33, 276, 277, 278, 279, 280, 284, 285, 277, 278, 286, 287, 281, 282, 283, 21}, 496),
                 true, 13);
    SpecialRow& s = row.special;
    s.attacks[0] = {
        .step = 0, .frame = 0, .attack = Strike(ANY_GUARD, ATTACK_CLASS_EX, 400, 6, 13, Reactions(11, 6, 0, 4, 2))};
    // The second hit is declared at step 11 and is live on steps 11–12. Repeats use the softer
    // case up to 3 times.
    AttackRow second = Strike(ANY_GUARD, ATTACK_CLASS_EX, 600, 6, 13, Reactions(11, 6, 0, 4, 3));
    second.cases[1] = {HIT_CASE_REPEAT, 11, 6, 0, 4, 2};
    second.repeat_limit = 3;
    s.attacks[1] = {.step = 11, .frame = 0, .attack = second};
    s.active = StepRange(5, 6) | StepRange(11, 12);
    MenExFlash(&s, 0, 2, AIR_LUNGE_EX_FLASH, MEN_FREE_FLASH);
    s.move.sounds[0] = {.sound = STRIKE_SOUND, .step = 4};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 10};
    // On step 0, an upward push of 7 matched against gravity 7 holds men roughly in place. The
    // real jump starts at step 1.
    s.motions[1] = MoveOn(0, 0, 0, -7, 0, 7, MOTION_GRAVITY);  // the hover
    s.motions[2] = StartAt(1, 60, -38, 0, 5, MOTION_GRAVITY);
    return row;
}
constexpr MenSpecial AIR_LUNGE_EX = AirLungeEx();

}  // namespace

// Each entry point hands its fixed row to the shared runner, which drives steps, attacks, landing
// tests and loops from that row.
void men_RunAirShotWeak(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &AIR_SHOT_WEAK); }
void men_RunAirShotStrong(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &AIR_SHOT_STRONG); }
void men_RunAirShotEx(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &AIR_SHOT_EX); }
void men_RunHopWeak(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &HOP_WEAK); }
void men_RunHopStrong(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &HOP_STRONG); }
void men_RunHopEx(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &HOP_EX); }
void men_RunAirLungeWeak(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &AIR_LUNGE_WEAK); }
void men_RunAirLungeStrong(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &AIR_LUNGE_STRONG); }
void men_RunAirLungeEx(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &AIR_LUNGE_EX); }
