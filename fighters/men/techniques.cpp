// men's ground specials: the shots 103-105 (down, down-forward, forward), the
// rising attacks 106-108 (forward, down, down-forward) and the rushes 109-111
// (down, down-back, back), each weak, strong and EX; and the runner men's
// specials share.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/men/men.h"
#include "fighters/men/men_states.h"
#include "fighters/men/men_techniques.h"

namespace {

using namespace men_special;

// Both guard flags but not the crouch one; only the strong rush's opening strike uses this mask.
constexpr uint32_t HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5
// men_RunSpecial declares these windows on each step from a row's cancel_first to its cancel_last,
// except on the move's last frame.
constexpr uint32_t CANCEL_WINDOWS = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
// Passed as the spawn parameter of every shot men_RunSpecial creates, whatever the row.
constexpr int32_t SHOT_PARAM = 1;  // fighters' strikes pass through men's shots

constexpr int16_t SHOT_EFFECT = 5;
constexpr int16_t SHOT_SOUND = 8;

// Builds a standing-only hit case; the EX rush's dash and its five strikes use it in place of a
// full Reactions set.
constexpr HitCaseRow StandReaction(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASE_STAND, type, stun, knockback, launch, recovery};
}

// ---- 103..105 shots ----

constexpr uint16_t SHOT_STRONG_FRAMES[11] = {4, 4, 4, 4, 3, 3, 3, 2, 26, 3, 3};
// Paired entry by entry with SHOT_STRONG_FRAMES, so both tables must keep the same eleven steps.
constexpr int16_t SHOT_STRONG_SPRITES[11] = {190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 43};

// Builds both shots from one recipe: the weak shot gets its steps from CountingSteps and the
// strong one from the two tables above, but both have eleven steps, a close strike from step 0,
// the shot on step 5 and a cancel window on steps 6 and 7.
constexpr MenSpecial Shot(bool strong) {
    MenSpecial row =
        Special(strong ? StepsFromBox(MEN_LAYER_SPECIAL, NO_LOOP, SHOT_STRONG_FRAMES, SHOT_STRONG_SPRITES, 257)
                       : CountingSteps(MEN_LAYER_SPECIAL, NO_LOOP, 179, 243, {4, 4, 4, 4, 3, 3, 3, 2, 2, 16, 3}),
                false);
    SpecialRow& s = row.special;
    // A close strike of men's own before the shot comes out.
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_SPECIAL, 600, 4, 13)};
    // A marker attack on the step the shot is spawned, replacing the close strike from there on;
    // clear_step 6 then ends it.
    s.attacks[1] = {.step = 5, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = 6;
    // Only step 4 is active, so the close strike can hit just before the shot comes out on step 5.
    s.active = StepBit(4);
    s.move.voice = Voice(41, 3);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 4};
    s.move.sounds[1] = {.sound = SHOT_SOUND, .step = 5};
    s.move.effects[0] = {.kind = SHOT_EFFECT, .dx = 300, .step = 5};
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.air_throw = EVERY_STEP;
    // The counter mask stops just before each version's long hold: the strong shot holds step 8
    // for 26 frames, so 0 to 7; the weak shot holds step 9 for 16 frames, so 0 to 8.
    s.masks.counter = StepRange(0, strong ? 7 : 8);
    // men_RunSpecial spawns this on frame 0 of step 5 at pos_x plus facing times dx and pos_y plus
    // dy; facing left with dx 600 puts it 600 units to men's left, and the strong one also 2000
    // units up.
    row.shot = strong ? ShotCue{.step = 5, .kind = MEN_OBJ_SHOT_STRONG, .dx = 600, .dy = -2000}
                      : ShotCue{.step = 5, .kind = MEN_OBJ_SHOT_WEAK, .dx = 600};
    // Steps 6 and 7 follow the shot, so an EX special or super can cancel it only after it is out.
    row.cancel_first = 6;
    row.cancel_last = 7;
    return row;
}
constexpr MenSpecial SHOT_WEAK = Shot(false);
constexpr MenSpecial SHOT_STRONG = Shot(true);

// Seventeen steps; step 14 is the long recovery hold of 36 frames.
constexpr uint16_t SHOT_EX_FRAMES[17] = {2, 2, 2, 2, 3, 3, 3, 2, 2, 2, 3, 3, 2, 3, 36, 3, 3};
constexpr int16_t SHOT_EX_SPRITES[17] = {179, 180, 181, 182, 183, 184, 185, 186, 200,
                                         193, 194, 195, 196, 197, 198, 199, 43};
constexpr MenSpecial ShotEx() {
    MenSpecial row = Special(StepsFromBox(MEN_LAYER_EX, NO_LOOP, SHOT_EX_FRAMES, SHOT_EX_SPRITES, 271), true);
    SpecialRow& s = row.special;
    // Unlike the weak and strong shots, the EX shot has no close strike of its own, only a marker.
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = 11;
    MenExFlash(&s, 3, 0);
    s.move.voice = Voice(43, 4);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 4};
    s.move.sounds[1] = {.sound = STEP_SOUND, .step = 10};
    s.move.sounds[2] = {.sound = SHOT_SOUND, .step = 6};
    s.move.effects[0] = {.kind = SHOT_EFFECT, .dx = 300, .step = 6};
    s.motions[0] = STOP_EVERY_FRAME;
    // Strike and ground-throw masks stop at step 5, the last step before the shot comes out on
    // step 6.
    s.masks.strike = StepRange(0, 5);
    s.masks.ground_throw = StepRange(0, 5);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 13);
    s.cancel = {.step = 11, .frame = 1, .half_power_cancel = 3};
    // Spawned on frame 0 of step 6, further ahead than the other shots and with its own object
    // argument.
    row.shot = {.step = 6, .kind = MEN_OBJ_SHOT_EX, .arg = MEN_EX_SHOT_ARG, .dx = 900};
    row.cancel_first = 11;
    row.cancel_last = 12;
    return row;
}
constexpr MenSpecial SHOT_EX = ShotEx();

// ---- 106..108 rising attacks ----

// The rise's last two fall poses repeat until the landing.
constexpr void FallsBack(MenSpecial* row, uint8_t loop_to) {
    // The landing is always the row's last step. For RisingWeak's 14 steps with loop_to 11:
    // landing 13, fall steps 11 and 12 loop, and the airborne mask covers steps 4 to 12.
    const uint8_t landing = (uint8_t)(row->special.move.steps.count - 1);
    row->landing_first = loop_to;
    row->landing_last = (uint8_t)(landing - 1);
    row->landing_step = landing;
    row->loop_last = (uint8_t)(landing - 1);
    row->loop_to = loop_to;
    // Every rising attack takes off at step 4, so the airborne mask starts there and ends at the
    // last fall pose.
    row->special.masks.airborne = StepRange(4, landing - 1);
    // FallsBack fills motion slots 0 to 2, so each caller must put its own motions in slot 3 and
    // above.
    row->special.motions[0] = StopOn(0, 3);
    row->special.motions[1] = StopOn(landing, landing);
    row->special.motions[2] = StartAt(landing, 0, 0, 1, 0, MOTION_STOP);
}

// The three tables must stay the same length, fourteen steps; the last three boxes are the fall
// and landing poses.
constexpr uint16_t RISING_WEAK_FRAMES[14] = {3, 5, 2, 2, 3, 3, 3, 5, 5, 5, 5, 5, 5, 3};
constexpr int16_t RISING_WEAK_SPRITES[14] = {210, 211, 212, 213, 214, 215, 216, 217, 218, 33, 32, 30, 31, 21};
constexpr int16_t RISING_WEAK_BOXES[14] = {313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 21, 22, 23};
constexpr MenSpecial RisingWeak() {
    MenSpecial row = Special(
        StepColumns(MEN_LAYER_SPECIAL, NO_LOOP, RISING_WEAK_FRAMES, RISING_WEAK_SPRITES, RISING_WEAK_BOXES), false);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    // Attack 0 is the ground strike from step 0; attack 1 replaces it from step 4, where the rise
    // begins.
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_SPECIAL, 240, 4, 12)};
    s.attacks[1] = {.step = 4,
                    .frame = 0,
                    .attack = Strike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 320, 4, 13, Reactions(11, 4, 4, 4, 2))};
    s.clear_step = 6;
    // Steps 2 and 3 use the ground strike, 4 and 5 the rising one; clear_step 6 ends both before
    // the fall.
    s.active = StepRange(2, 5);
    s.move.voice = Voice(45, 3);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 2};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 4};
    // With 14 steps: fall poses 11 and 12 repeat and step 13 is the landing.
    FallsBack(&row, 11);
    // The rise starts at step 4 with an upward speed of 300; step 6 adds a slight backward drift
    // for the descent.
    s.motions[3] = StartAt(4, 0, -300, 0, 45, MOTION_GRAVITY);
    s.motions[4] = StartAt(6, -10, -65, 0, 5, MOTION_GRAVITY);
    s.masks.strike = StepRange(0, 1);
    // Ground throws reach men only outside steps 2 and 3, before the takeoff; air throws only
    // before it and on the landing step 13.
    s.masks.ground_throw = StepRange(0, 1) | StepRange(4, 12);
    s.masks.air_throw = StepRange(0, 3) | StepBit(13);
    s.masks.counter = StepRange(0, 5);
    return row;
}
constexpr MenSpecial RISING_WEAK = RisingWeak();

// Nineteen steps: the weak rise with a second strike inserted on steps 6 to 10.
constexpr uint16_t RISING_STRONG_FRAMES[19] = {3, 5, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 3};
constexpr int16_t RISING_STRONG_SPRITES[19] = {210, 211, 212, 213, 214, 215, 219, 220, 221, 222,
                                               223, 216, 217, 218, 33,  32,  30,  31,  21};
constexpr int16_t RISING_STRONG_BOXES[19] = {324, 325, 326, 327, 328, 329, 330, 331, 332, 333,
                                             334, 335, 336, 337, 338, 339, 21,  22,  23};
constexpr MenSpecial RisingStrong() {
    MenSpecial row = Special(
        StepColumns(MEN_LAYER_SPECIAL, NO_LOOP, RISING_STRONG_FRAMES, RISING_STRONG_SPRITES, RISING_STRONG_BOXES),
        false);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_SPECIAL, 240, 4, 12)};
    s.attacks[1] = {.step = 4,
                    .frame = 0,
                    .attack = Strike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 320, 4, 13, Reactions(11, 4, 0, 4, 2))};
    // A third strike from step 8, active on steps 8 to 10, with a larger knockback than the first
    // two.
    s.attacks[2] = {.step = 8,
                    .frame = 0,
                    .attack = Strike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 400, 6, 14, Reactions(11, 12, 2, 8, 2))};
    s.clear_step = 11;
    s.active = StepRange(2, 5) | StepRange(8, 10);
    s.move.voice = Voice(47, 3);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 2};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 4};
    s.move.sounds[2] = {.sound = STRIKE_SOUND, .step = 8};
    // With 19 steps: fall poses 16 and 17 repeat and step 18 is the landing.
    FallsBack(&row, 16);
    s.motions[3] = StartAt(4, 0, -120, 0, 3, MOTION_GRAVITY);
    s.motions[4] = StartAt(11, -10, -65, 0, 5, MOTION_GRAVITY);
    s.masks.strike = StepRange(0, 2);
    s.masks.ground_throw = StepRange(0, 2) | StepRange(4, 17);
    s.masks.air_throw = StepRange(0, 3) | StepBit(18);
    s.masks.counter = StepRange(0, 10);
    // The cancel opens at step 11, the same step where clear_step ends the strikes.
    s.cancel = {.step = 11, .frame = 0, .half_power_cancel = 3};
    return row;
}
constexpr MenSpecial RISING_STRONG = RisingStrong();

// Twenty-six steps; FallsBack(&row, 23) below makes 23 and 24 the repeated fall poses and 25 the
// landing.
constexpr uint16_t RISING_EX_FRAMES[26] = {3, 5, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                           3, 6, 3, 3, 3, 5, 5, 5, 5, 5, 3, 3, 3};
constexpr int16_t RISING_EX_SPRITES[26] = {210, 211, 212, 213, 214, 215, 219, 220, 221, 222, 223, 216, 126,
                                           127, 128, 129, 130, 131, 32,  33,  34,  35,  36,  30,  31,  21};
constexpr int16_t RISING_EX_BOXES[26] = {340, 341, 342, 343, 344, 345, 346, 347, 348, 349, 350, 351, 352,
                                         353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 21,  22,  23};
constexpr MenSpecial RisingEx() {
    MenSpecial row =
        Special(StepColumns(MEN_LAYER_EX, NO_LOOP, RISING_EX_FRAMES, RISING_EX_SPRITES, RISING_EX_BOXES), true);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_EX, 240, 4, 12)};
    s.attacks[1] = {
        .step = 4, .frame = 0, .attack = Strike(ANY_GUARD, ATTACK_CLASS_EX, 320, 4, 13, Reactions(11, 4, 2, 4, 2))};
    s.attacks[2] = {
        .step = 8, .frame = 0, .attack = Strike(ANY_GUARD, ATTACK_CLASS_EX, 400, 6, 14, Reactions(11, 12, 2, 8, 2))};
    // The fourth strike starts from a normal reaction set, then its second case becomes a repeat
    // case capped by repeat_limit 12.
    AttackRow last = Strike(ANY_GUARD, ATTACK_CLASS_EX, 600, 6, 15, Reactions(22, 6, 4, -8, 3));
    last.cases[1] = {HIT_CASE_REPEAT, 11, 6, 4, 4, 2};
    last.repeat_limit = 12;
    s.attacks[3] = {.step = 15, .frame = 0, .attack = last};
    s.clear_step = 17;
    // Three active spans, one per strike family: 2 to 5, 8 to 10 and 15 to 16; clear_step 17 ends
    // them.
    s.active = StepRange(2, 5) | StepRange(8, 10) | StepRange(15, 16);
    MenExFlash(&s, 1, 0);
    s.move.voice = Voice(49, 4);
    // Extra voices in row.voices are played by men_RunSpecial whenever the frame matches their
    // step and frame.
    row.voices[0] = Voice(47, 4, 2);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 2};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 4};
    s.move.sounds[2] = {.sound = STRIKE_SOUND, .step = 8};
    s.move.sounds[3] = {.sound = STRIKE_SOUND, .step = 15};
    FallsBack(&row, 23);
    // Only slot 3 is used, so unlike the weak and strong rises this one has no later drift motion.
    s.motions[3] = StartAt(4, 0, -180, 0, 5, MOTION_GRAVITY);
    s.masks.strike = StepRange(0, 3);
    // Ground throws are masked from step 0 up to 24, leaving only the landing step 25 open to
    // them.
    s.masks.ground_throw = StepRange(0, 24);
    s.masks.air_throw = StepRange(0, 3) | StepBit(25);
    s.masks.counter = StepRange(0, 16);
    return row;
}
constexpr MenSpecial RISING_EX = RisingEx();

// ---- 109..111 rushes ----

constexpr int16_t DASH_EFFECT = 1;
constexpr int16_t DASH_SOUND = 1;
constexpr int16_t HOP_EFFECT = 2;
constexpr int16_t HOP_SOUND = 3;

constexpr MenSpecial RushWeak() {
    // Ten steps, all with boxes counted on from 363; the dash starts on step 3.
    MenSpecial row = Special(StepsFromBox(MEN_LAYER_SPECIAL, NO_LOOP, {3, 3, 3, 12, 3, 3, 3, 15, 3, 3},
                                          {93, 94, 95, 224, 225, 226, 156, 157, 158, 103}, 363),
                             false);
    SpecialRow& s = row.special;
    // Guarded standing only.
    s.attacks[0] = {.step = 0,
                    .frame = 0,
                    .attack = Strike(ATTACK_GUARD_STAND, ATTACK_CLASS_SPECIAL, 880, 6, 13, Reactions(22, 6, 4, -8, 2))};
    s.clear_step = 6;
    s.active = StepRange(4, 5);
    s.move.voice = Voice(51, 3);
    s.move.effects[0] = {.kind = DASH_EFFECT, .dx = -640, .step = 3};
    s.move.sounds[0] = {.sound = DASH_SOUND, .step = 3};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 4};
    // The slide starts on step 3 together with the dash effect and sound, one step before the
    // strike becomes active on 4 and 5.
    s.motions[0] = StartAt(3, 200, 0, 80, 0, MOTION_SLIDE);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 5);
    return row;
}
constexpr MenSpecial RUSH_WEAK = RushWeak();

constexpr uint16_t RUSH_STRONG_FRAMES[20] = {3, 3, 3, 7, 3, 3, 3, 9, 3, 3, 3, 3, 3, 3, 3, 3, 3, 20, 3, 3};
constexpr int16_t RUSH_STRONG_SPRITES[20] = {21, 25, 119, 120, 121, 122, 123, 125, 85,  86,
                                             87, 88, 219, 227, 145, 146, 147, 148, 149, 150};
constexpr MenSpecial RushStrong() {
    // Twenty steps: a hop on step 1, then slides on steps 8 and 13 leading into strikes on steps 9
    // and 14.
    MenSpecial row =
        Special(StepsFromBox(MEN_LAYER_SPECIAL, NO_LOOP, RUSH_STRONG_FRAMES, RUSH_STRONG_SPRITES, 373), false);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    // Attack 0 stays in force through steps 4 and 5, its active span, until attack 1 takes over at
    // step 9.
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(HIGH, ATTACK_CLASS_SPECIAL, 320, 6, 12)};  // the hop
    s.attacks[1] = {.step = 9, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_SPECIAL, 320, 6, 14)};
    s.attacks[2] = {
        .step = 14, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_SPECIAL, 480, 6, 12, Reactions(11, 6, 8, 4, 2))};
    s.clear_step = 15;
    s.active = StepRange(4, 5) | StepRange(9, 10) | StepBit(14);
    s.move.voice = Voice(53, 3);
    row.voices[0] = Voice(55, 3, 9);
    row.voices[1] = Voice(57, 3, 14);
    s.move.effects[0] = {.kind = HOP_EFFECT, .dx = -140, .step = 1};
    s.move.sounds[0] = {.sound = HOP_SOUND, .step = 1};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 4};
    s.move.sounds[2] = {.sound = STRIKE_SOUND, .step = 9};
    s.move.sounds[3] = {.sound = STRIKE_SOUND, .step = 14};
    s.motions[0] = StartAt(1, 30, -96, 0, 6, MOTION_GRAVITY);
    s.motions[1] = StartAt(8, 200, 0, 90, 0, MOTION_SLIDE);
    s.motions[2] = StartAt(13, 200, 0, 90, 0, MOTION_SLIDE);
    // Steps 1 to 7 are the hop; ground throws reach men only then, air throws only before it and
    // after it.
    s.masks.airborne = StepRange(1, 7);
    // Only step 0, the crouch before the hop, counts as crouching.
    s.masks.crouching = StepBit(0);
    s.masks.ground_throw = StepRange(1, 7);
    s.masks.air_throw = StepBit(0) | StepRange(8, 19);
    s.masks.counter = StepRange(0, 14);
    return row;
}
constexpr MenSpecial RUSH_STRONG = RushStrong();

constexpr FlashCue RUSH_EX_FLASH = {
    .cost = 2000, .screen_effect = 4, .freeze = 60, .effect = 220, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
// The free version costs nothing and has no screen effect or freeze, but shows a different effect
// with the same sound and popup.
constexpr FlashCue RUSH_EX_FREE_FLASH = {
    .cost = 0, .screen_effect = 0, .freeze = 0, .effect = 221, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr int32_t RUSH_EX_AFTER_IMAGE = 6;
constexpr int16_t RUSH_EX_DASH_EFFECT = 4;
constexpr int16_t RUSH_EX_DASH_SOUND = 7;

// Phase 0: the dash strike.
constexpr uint16_t RUSH_EX_DASH_FRAMES[11] = {5, 5, 5, 3, 3, 5, 5, 5, 3, 3, 3};
// Eleven steps, matching RUSH_EX_DASH_FRAMES and RUSH_EX_DASH_BOXES entry by entry.
constexpr int16_t RUSH_EX_DASH_SPRITES[11] = {43, 228, 142, 143, 144, 142, 251, 252, 101, 102, 103};
constexpr int16_t RUSH_EX_DASH_BOXES[11] = {421, 422, 423, 424, 425, 426, 427, 428, 429, 430, 430};
// The dash strike is active on steps 3 and 4, so men_RunRushEx tests the hit result at the end of
// step 4.
constexpr int32_t RUSH_EX_DASH_LAST_STRIKE_STEP = 4;
constexpr MenSpecial RushExDash() {
    MenSpecial row = Special(
        StepColumns(MEN_LAYER_EX, NO_LOOP, RUSH_EX_DASH_FRAMES, RUSH_EX_DASH_SPRITES, RUSH_EX_DASH_BOXES), true);
    SpecialRow& s = row.special;
    s.open.after_image = RUSH_EX_AFTER_IMAGE;
    s.attacks[0] = {
        .step = 0, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_EX, 400, 4, 17, StandReaction(9, 4, 4, 0, 1))};
    s.clear_step = 5;
    // Only steps 3 and 4 can hit; clear_step 5 removes the strike afterwards.
    s.active = StepRange(3, 4);
    MenExFlash(&s, 1, 0, RUSH_EX_FLASH, RUSH_EX_FREE_FLASH);
    s.move.voice = Voice(59, 4);
    s.move.effects[0] = {.kind = RUSH_EX_DASH_EFFECT, .dx = -640, .step = 3};
    s.move.sounds[0] = {.sound = RUSH_EX_DASH_SOUND, .step = 3};
    // The slide covers steps 3 and 4, the same steps the strike is active, so it moves forward
    // while it hits.
    s.motions[0] = MoveOn(3, 4, 400, 0, 80, 0, MOTION_SLIDE);
    s.masks.strike = StepRange(0, 2);
    s.masks.ground_throw = StepRange(0, 2);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 4);
    return row;
}
constexpr MenSpecial RUSH_EX_DASH = RushExDash();

// Phase 1: five strikes, after a dash strike that met anything.
constexpr uint16_t RUSH_EX_HITS_FRAMES[23] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 20, 3, 3};
// Twenty-three steps of 3 frames each, except step 20, which holds for 20 frames as the recovery.
constexpr MenSpecial RushExHits() {
    MenSpecial row = Special(StepsFromBox(MEN_LAYER_EX, NO_LOOP, RUSH_EX_HITS_FRAMES,
                                          {229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240,
                                           241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 103},
                                          398),
                             true);
    SpecialRow& s = row.special;
    s.open.after_image = RUSH_EX_AFTER_IMAGE;
    s.open.later_phase = 1;
    // Each of the five strikes is defined at or before its single active step; the last is the
    // heaviest and has a full reaction set.
    s.attacks[0] = {.step = 0, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_EX, 600, 4, 12)};
    s.attacks[1] = {
        .step = 3, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_EX, 600, 4, 14, StandReaction(9, 4, 4, 0, 1))};
    s.attacks[2] = {.step = 6, .frame = 0, .attack = Strike(ATTACK_GUARD_STAND, ATTACK_CLASS_EX, 600, 4, 15)};
    s.attacks[3] = {
        .step = 11, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_EX, 800, 6, 13, StandReaction(9, 4, 4, 0, 1))};
    s.attacks[4] = {
        .step = 15, .frame = 0, .attack = Strike(MID, ATTACK_CLASS_EX, 1200, 8, 12, Reactions(15, 8, 8, 5, 4))};
    s.clear_step = 16;
    // One active step per strike: 0, 3, 7, 11 and 15; the strike defined at step 6 becomes active
    // on step 7.
    s.active = StepBit(0) | StepBit(3) | StepBit(7) | StepBit(11) | StepBit(15);
    s.move.voice = Voice(61, 4);
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 0};
    s.move.sounds[1] = {.sound = STEP_SOUND, .step = 3};
    s.move.sounds[2] = {.sound = STEP_SOUND, .step = 6};
    s.move.sounds[3] = {.sound = STEP_SOUND, .step = 11};
    s.move.sounds[4] = {.sound = STRIKE_SOUND, .step = 15};
    // A short slide at or just before each strike keeps men moving in on the opponent through the
    // series.
    s.motions[0] = StartAt(0, 100, 0, 90, 0, MOTION_SLIDE);
    s.motions[1] = StartAt(2, 100, 0, 90, 0, MOTION_SLIDE);
    s.motions[2] = StartAt(6, 100, 0, 90, 0, MOTION_SLIDE);
    s.motions[3] = StartAt(10, 100, 0, 90, 0, MOTION_SLIDE);
    s.motions[4] = StartAt(14, 100, 0, 90, 0, MOTION_SLIDE);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 15);
    return row;
}
constexpr MenSpecial RUSH_EX_HITS = RushExHits();
// Stored in s->variant: 0 runs the dash row, 1 runs the five-strike row.
constexpr int32_t RUSH_EX_HITS_PHASE = 1;

// A frame without a motion of its own stops men once an earlier slide or hop
// has ended by itself.
void StopWhenSettled(Fighter* f) {
    // Only a cleared motion is replaced, so a slide or hop still running is left alone.
    if (f->motion.mode == MOTION_CLEARED) SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
}

}  // namespace

// Runs one frame of a specials row: the landing jump first, then the shared RunSpecial, then the
// extras RunSpecial doesn't cover: row voices, the shot, the cancel window, the end in the air and
// the fall loop.
MoveFrame men_RunSpecial(Fighter* f, StateRecord* s, const MenSpecial* row) {
    // A fall that has touched down lands before anything of the frame runs.
    bool landed = false;
    // For RisingWeak, on step 11 or 12 once the motion has cleared, men jumps to step 13 at frame
    // 0, and the air-end and loop tests below are skipped this frame.
    if (row->landing_step != NO_STEP && s->step >= row->landing_first && s->step <= row->landing_last &&
        f->motion.mode == MOTION_CLEARED) {
        s->step = row->landing_step;
        s->step_frame = 0;
        landed = true;
    }
    const MoveFrame k = RunSpecial(f, s, &row->special);
    for (const VoiceCue& v : row->voices) {
        if (At(k, v.step, v.frame)) PlayVoiceCue(f, &v);
    }
    const ShotCue* shot = &row->shot;
    // The shot spawns only on frame 0 of its step, so a step several frames long creates one
    // object.
    if (shot->step != NO_STEP && At(k, shot->step, 0)) {
        SpawnObject(f, shot->kind, shot->arg, SHOT_PARAM, (int16_t)(f->pos_x + f->facing * shot->dx),
                    (int16_t)(f->pos_y + shot->dy), f->facing);
    }
    // Excluding k.last keeps the windows from opening on the move's final frame, when the state is
    // ending anyway.
    if (!k.last && k.step >= row->cancel_first && k.step <= row->cancel_last) DeclareWindows(f, CANCEL_WINDOWS);
    // Runs only at the end of the air-end step and only if no landing happened this frame.
    if (!landed && row->air_end_step != NO_STEP && k.step == row->air_end_step && k.step_end) {
        // Still in the air: a fall with no air move left before the landing.
        SetAirMoveFlags(f, 0, 0, 0, 0);
        if (row->special.open.after_image != 0) SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_AIR);
        // Variant is reset to 0 before the fall is requested.
        s->variant = 0;
        RequestStateB(STATE_FALL, f);
    }
    // If the frame just run ended the last fall pose and the step moved on, the loop sends it
    // back; for RisingWeak, ending step 12 rewinds 13 to 11, so step 13 is reached only through
    // the landing jump above.
    if (!landed && row->loop_last != NO_STEP && k.step == row->loop_last && s->step == row->loop_last + 1) {
        s->step = row->loop_to;
    }
    return k;
}

// Each run function is a thin wrapper that passes its fixed row to men_RunSpecial.
void men_RunShotWeak(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &SHOT_WEAK); }
void men_RunShotStrong(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &SHOT_STRONG); }
void men_RunShotEx(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &SHOT_EX); }
void men_RunRisingWeak(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &RISING_WEAK); }
void men_RunRisingStrong(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &RISING_STRONG); }
void men_RunRisingEx(Fighter* f, StateRecord* s) { men_RunSpecial(f, s, &RISING_EX); }

// The rushes also stop men once a slide or hop has run out, since their rows give no stop motion
// for the frames after it.
void men_RunRushWeak(Fighter* f, StateRecord* s) {
    men_RunSpecial(f, s, &RUSH_WEAK);
    StopWhenSettled(f);
}

void men_RunRushStrong(Fighter* f, StateRecord* s) {
    men_RunSpecial(f, s, &RUSH_STRONG);
    StopWhenSettled(f);
}

void men_RunRushEx(Fighter* f, StateRecord* s) {
    // The five-strike phase skips the hit test below, so it always plays out to its end.
    if (s->variant == RUSH_EX_HITS_PHASE) {
        men_RunSpecial(f, s, &RUSH_EX_HITS);
        StopWhenSettled(f);
        return;
    }
    const MoveFrame k = men_RunSpecial(f, s, &RUSH_EX_DASH);
    StopWhenSettled(f);
    // A dash strike that met anything at all, guarded too, goes on into the
    // five strikes from the next frame; one that met nothing plays out.
    if (k.step == RUSH_EX_DASH_LAST_STRIKE_STEP && k.step_end && f->attack.result != HIT_RESULT_NONE) {
        // Resetting step and step_frame makes the five-strike row start at its step 0 on the next
        // frame.
        s->variant = RUSH_EX_HITS_PHASE;
        s->step = 0;
        s->step_frame = 0;
    }
}
