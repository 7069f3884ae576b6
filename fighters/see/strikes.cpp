// see's strike specials that leave the ground or slide along it: the rising
// strikes (106, 107, 108) and the slides (115, 116). Each is a special row
// run by the kit; the rising strikes add a fall that repeats until see
// touches down.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"
#include "states/common.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
// Short names for the two attack classes, so the Hit rows below fit on one line: W for the plain
// specials, E for the EX ones.
constexpr int32_t W = ATTACK_CLASS_SPECIAL;
constexpr int32_t E = ATTACK_CLASS_EX;
// MID can be guarded standing or crouching; LOW only crouching, which is what makes the slides
// low.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;
// Every row built by Hit opens this run of kinds, from the EX special through the power cancel, as
// its on-hit windows.
constexpr uint32_t SPECIAL_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// The rising strikes spend 64 power, or an after-image of 5 for the EX one, and allow one special
// in the air; the slides set no air moves.
constexpr SpecialOpen OPEN = {.power = 64, .air_moves = AIR_MOVES_ONE_SPECIAL};
constexpr SpecialOpen EX_OPEN = {.after_image = 5, .air_moves = AIR_MOVES_ONE_SPECIAL};
constexpr SpecialOpen SLIDE_OPEN = {.power = 64};

// A case row for every height unless a narrower set is given; Down and Repeat build the knock-down
// and repeat-hit rows with the same fields.
constexpr HitCaseRow Cases(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery,
                           uint8_t cases = HIT_CASES_ALL_HEIGHTS) {
    return {cases, type, stun, knockback, launch, recovery};
}
constexpr HitCaseRow Down(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASE_DOWN, type, stun, knockback, launch, recovery};
}
constexpr HitCaseRow Repeat(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASE_REPEAT, type, stun, knockback, launch, recovery};
}

// attack (flags, class, damage, strength, spark), combo percent (255 kept),
// spark variant, repeat limit (255 none) and up to four case rows.
constexpr AttackRow Hit(uint32_t flags, int32_t cls, uint16_t damage, uint8_t strength, int32_t spark, uint8_t combo,
                        int32_t variant, uint8_t repeat_limit = 255, HitCaseRow a = {}, HitCaseRow b = {},
                        HitCaseRow c = {}) {
    // Only the first three case slots are filled from the arguments; unspecified ones stay as
    // empty HitCaseRow values, and on_hit is always SPECIAL_ON_HIT.
    AttackRow row = {.flags = flags, .attack_class = cls, .damage = damage, .strength = strength, .spark = spark};
    row.cases[0] = a;
    row.cases[1] = b;
    row.cases[2] = c;
    row.repeat_limit = repeat_limit;
    row.combo_percent = combo;
    row.spark_variant = variant;
    row.on_hit = SPECIAL_ON_HIT;
    return row;
}

// The rising strikes' fall steps and first landing step.
struct Fall {
    // The first and last fall steps and the step where the landing starts.
    uint8_t first;
    uint8_t last;
    uint8_t landing;
};

struct StrikeRow {
    SpecialRow special;
    Fall fall;  // first NO_STEP: the move does not leave the ground
};

// RunStrike checks only first against NO_STEP, so the slides skip both see_LandFromFall and
// see_RepeatFall.
constexpr Fall NO_FALL = {NO_STEP, NO_STEP, NO_STEP};

// clang-format off
constexpr uint16_t RISING_WEAK_FRAMES[] = {1, 2, 2, 2, 3, 3, 3, 3, 5, 5, 3, 3};
// One sprite per step, matched in order with the frame table above: the weak rising strike has 12
// steps.
constexpr int16_t RISING_WEAK_SPRITES[] = {167, 168, 169, 170, 171, 172, 173, 174, 25, 26, 22, 21};
// Step 19 lasts 255 frames and is the strong strike's only fall step, so it is held, and restarted
// by see_RepeatFall, until see touches down.
constexpr uint16_t RISING_STRONG_FRAMES[] = {3, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 255, 8, 3};
constexpr int16_t RISING_STRONG_SPRITES[] = {167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177,
                                             178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188};
constexpr uint16_t RISING_EX_FRAMES[] = {3, 2, 2, 2, 3, 3, 3, 3, 2, 3, 3, 3, 3, 13, 5, 5, 5, 8, 8};
constexpr int16_t RISING_EX_SPRITES[] = {167, 168, 169, 170, 171, 172, 173, 174, 175, 106,
                                         107, 108, 154, 112, 113, 25, 26, 22, 21};
constexpr uint16_t SLIDE_WEAK_FRAMES[] = {3, 4, 4, 1, 1, 3, 3, 12, 3};
constexpr uint16_t SLIDE_STRONG_FRAMES[] = {5, 7, 7, 1, 1, 3, 3, 18, 3};
constexpr int16_t SLIDE_SPRITES[] = {221, 222, 223, 224, 225, 226, 227, 228, 229};

// Voice 34 at step 3, shared by the weak and strong rising strikes.
constexpr VoiceCue RISING_VOICE = {.voice = 34, .priority = 3, .step = 3};

// Overwrites the voice, the first two sounds and the first effect; arguments left out become empty
// cues, which clear whatever SpecialMove put there.
constexpr MoveRow WithCues(MoveRow row, VoiceCue voice, SoundCue a = {}, SoundCue b = {}, EffectCue e = {}) {
    row.voice = voice;
    row.sounds[0] = a;
    row.sounds[1] = b;
    row.effects[0] = e;
    return row;
}

// 106 the weak rising strike: one strike on the way up
constexpr StrikeRow RISING_WEAK = {
    .special = {.move = WithCues(SpecialMove(StepsFromBox(LAYER_SPECIAL, NO_LOOP, RISING_WEAK_FRAMES,
                                                          RISING_WEAK_SPRITES, 210)),
                                 RISING_VOICE, {.sound = 14, .step = 3}),
                .open = OPEN,
                .masks = {.airborne = StepRange(4, 9), .strike = StepRange(0, 4), .ground_throw = StepRange(0, 9),
                          .air_throw = StepRange(0, 4) | StepRange(10, 11), .counter = StepRange(0, 5)},
                .active = StepRange(4, 5),
                .attacks = {{0, 0, Hit(MID, W, 1463, 4, 14, 50, 4, 2, Cases(11, 8, 2, 4, 2), Repeat(11, 4, 4, 4, 2))}},
                .clear_step = 6,
                .motions = {StopOn(0, 3), StartAt(4, 16, -122, 0, 7, MOTION_GRAVITY), StopOn(10, 11)}},
    .fall = {8, 9, 10},
};

// 107 the strong rising strike: a strike on the ground, one at the take-off, one at the top
constexpr StrikeRow RISING_STRONG = {
    .special = {.move = WithCues(SpecialMove(StepsFromBox(LAYER_SPECIAL, NO_LOOP, RISING_STRONG_FRAMES,
                                                          RISING_STRONG_SPRITES, 222)),
                                 RISING_VOICE, {.sound = 14, .step = 3}, {.sound = 15, .step = 13}),
                .open = OPEN,
                .masks = {.airborne = StepRange(4, 19), .strike = StepRange(0, 3), .ground_throw = StepRange(0, 19),
                          .air_throw = StepRange(0, 3) | StepRange(20, 21), .counter = StepRange(0, 15)},
                .active = StepBit(3) | StepBit(4) | StepRange(14, 15),
                .attacks = {{0, 0, Hit(MID, W, 263, 4, 14, 255, 4)},
                            {4, 0, Hit(MID, W, 263, 4, 14, 255, 4, 3, Cases(11, 4, 4, 5, 4), Down(11, 4, 4, 4, 2),
                                       Repeat(11, 4, 4, 4, 2))},
                            {14, 0, Hit(MID, W, 1463, 6, 15, 255, 5, 4, Cases(21, 6, 4, -12, 4), Down(11, 6, 4, 4, 2),
                                        Repeat(11, 6, 4, 4, 2))}},
                .clear_step = 16,
                .motions = {StopOn(0, 3), StartAt(4, 56, -151, 0, 7, MOTION_GRAVITY), StopOn(20, 21)}},
    .fall = {19, 19, 20},
};

// 108 the EX rising strike: a screen freeze, then two strikes
constexpr StrikeRow RISING_EX = {
    .special = {.move = WithCues(SpecialMove(StepsFromBox(LAYER_EX, NO_LOOP, RISING_EX_FRAMES, RISING_EX_SPRITES, 244)),
                                 {}, {.sound = 25, .step = 11}, {.sound = 15, .step = 11}),
                .open = EX_OPEN,
                .masks = {.airborne = StepRange(4, 16), .strike = StepRange(0, 8), .ground_throw = StepRange(0, 16),
                          .air_throw = StepRange(0, 8) | StepRange(17, 18), .counter = StepRange(0, 12)},
                .active = StepBit(4) | StepBit(12),
                .attacks = {{0, 0, Hit(MID, E, 263, 4, 14, 255, 4, 3, Cases(11, 4, 4, 6, 4), Repeat(11, 4, 4, 4, 2))},
                            {12, 0, Hit(MID, E, 728, 6, 12, 50, 4, 3, Cases(17, 6, 12, 4, 4), Repeat(11, 6, 4, 4, 2))}},
                .clear_step = 13,
                .motions = {StopOn(0, 3), StartAt(4, 24, -99, 0, 3, MOTION_GRAVITY), StopOn(17, 18)},
                .flash = {.cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61,
                          .popup = 6},
                .flash_step = 1},
    .fall = {15, 16, 17},
};

// Both slides share these cues: voice 26 and the second sound at step 3, the first sound and the
// dust effect at step 1.
constexpr MoveRow SlideMove(const StepTable& steps) {
    return WithCues(SpecialMove(steps), {.voice = 26, .priority = 3, .step = 3}, {.sound = 1, .step = 1},
                    {.sound = 15, .step = 3}, {.kind = 1, .dx = -640, .step = 1});
}
// The slides take no strike or ground-throw protection; only air throws are masked on every step
// and counters on steps 0 to 4.
constexpr StepMasks SLIDE_MASKS = {.air_throw = EVERY_STEP, .counter = StepRange(0, 4)};

// 115 the weak slide, guarded crouching only
constexpr StrikeRow SLIDE_WEAK = {
    .special = {.move = SlideMove(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SLIDE_WEAK_FRAMES, SLIDE_SPRITES, 326)),
                .open = SLIDE_OPEN,
                .masks = SLIDE_MASKS,
                .active = StepBit(5),
                .attacks = {{0, 0, Hit(LOW, W, 1382, 4, 12, 255, 5)}},
                .clear_step = 6,
                .motions = {StopOn(0, 0), StartAt(1, 90, 0, 130, 0, MOTION_SLIDE), StartAt(2, 250, 0, 85, 0, MOTION_SLIDE),
                            StopOn(7, 8)}},
    .fall = NO_FALL,
};

// 116 the strong slide
constexpr StrikeRow SLIDE_STRONG = {
    .special = {.move = SlideMove(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SLIDE_STRONG_FRAMES, SLIDE_SPRITES, 335)),
                .open = SLIDE_OPEN,
                .masks = SLIDE_MASKS,
                .active = StepBit(5),
                .attacks = {{0, 0, Hit(LOW, W, 1582, 6, 12, 50, 5, 255,
                                       Cases(12, 6, 0, 3, 4, HIT_CASE_STAND | HIT_CASE_CROUCH),
                                       Cases(11, 6, 4, 4, 2, HIT_CASE_AIR))}},
                .clear_step = 6,
                .motions = {StopOn(0, 0), StartAt(1, 90, 0, 120, 0, MOTION_SLIDE), StartAt(2, 320, 0, 90, 0, MOTION_SLIDE),
                            StopOn(7, 8)}},
    .fall = NO_FALL,
};
// clang-format on

MoveFrame RunStrike(Fighter* f, StateRecord* state, const StrikeRow* row) {
    // Order matters: the landing test runs before RunSpecial so the landing step's first frame
    // plays on the frame of touchdown; the fall repeat runs after so a fall step that just ended
    // restarts at once.
    const Fall* fall = &row->fall;
    if (fall->first != NO_STEP) see_LandFromFall(f, state, fall->first, fall->last, fall->landing);
    // Only on the first frame of the move; rows with an after-image of their own (the EX one) get
    // the pop-up without the timed guard's after-image.
    if (state->step == 0 && state->step_frame == 0) see_AnnounceTimedGuard(f, row->special.open.after_image == 0);
    const MoveFrame k = RunSpecial(f, state, &row->special);
    // Halve the chip of an attack on the very frame RunSpecial defines it.
    see_HalveChipOfStepAttacks(f, state, &row->special, k);
    if (fall->first != NO_STEP) see_RepeatFall(state, k, fall->first, fall->last);
    // On the last frame the after-image is turned off, whatever set it.
    if (k.last) SetAfterImage(f, 0, 255);
    return k;
}

}  // namespace

// Fires only while the step lies between first and last and the motion has been cleared. Example,
// weak rising strike: on step 8 or 9 with the motion cleared, the record jumps to step 10, frame
// 0, where StopOn(10, 11) holds see still.
void see_LandFromFall(const Fighter* f, StateRecord* state, int32_t first, int32_t last, int32_t landing) {
    if (state->step >= first && state->step <= last && f->motion.mode == MOTION_CLEARED) {
        state->step = landing;
        state->step_frame = 0;
    }
}

// Example, strong rising strike: first and last are both 19, so when step 19's 255 frames run out
// the record goes back to step 19, frame 0; the !k.last test keeps a move whose last step is the
// fall from being restarted on its final frame.
void see_RepeatFall(StateRecord* state, const MoveFrame& k, int32_t first, int32_t last) {
    if (k.step == last && k.step_end && !k.last) {
        state->step = first;
        state->step_frame = 0;
    }
}

// Each step attack whose step and frame match this frame and whose flags are nonzero gets one
// halving call; empty attack slots have zero flags and are skipped.
void see_HalveChipOfStepAttacks(Fighter* f, const StateRecord* state, const SpecialRow* row, const MoveFrame& k) {
    for (const StepAttack& a : row->attacks) {
        if (a.step == k.step && a.frame == k.frame && a.attack.flags != 0) see_HalveChipWhenPowered(f, state);
    }
}

// The rising strikes and slides need nothing beyond their rows.
void see_RunRisingStrikeWeak(Fighter* f, StateRecord* s) { RunStrike(f, s, &RISING_WEAK); }
void see_RunRisingStrikeStrong(Fighter* f, StateRecord* s) { RunStrike(f, s, &RISING_STRONG); }
void see_RunRisingStrikeEx(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunStrike(f, s, &RISING_EX);
    // The spray at the top of the jump flies back toward see.
    if (At(k, 11, 0)) {
        // Effect 16 is spawned once, on frame 0 of step 11, 800 ahead of see and 1500 above,
        // facing the other way.
        SpawnEffect(16, (int8_t)-f->facing, (int16_t)(f->pos_x + f->facing * 800), (int16_t)(f->pos_y - 1500));
    }
}
void see_RunSlideWeak(Fighter* f, StateRecord* s) { RunStrike(f, s, &SLIDE_WEAK); }
void see_RunSlideStrong(Fighter* f, StateRecord* s) { RunStrike(f, s, &SLIDE_STRONG); }

// ---- the air strikes (112, 113, 114) ----

namespace {

// Variants of the air strike's record; the move starts aloft, and once it leaves aloft it never
// returns to it.
constexpr int32_t AIR_STRIKE_ALOFT = 0;  // variant: still in the air
constexpr int32_t AIR_STRIKE_LANDED = 1;
constexpr int32_t AIR_STRIKE_FALLING = 2;  // ended in the air: the fall's picture row
// Sprite and box shown every frame once landed.
constexpr Picture AIR_STRIKE_LANDING = {22, 46};
// The air strikes can be guarded standing, crouching or in the air.
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;
// Ending in the air: the jump, D, power-up, attack and special kinds but no
// dash attacks, guard cancel or power cancels.
constexpr uint32_t AIR_STRIKE_END_WINDOWS = KindRange(1, 4) | KindRange(8, 11) | KindRange(15, 19);

// Five overlay sprites are drawn while aloft, from overlay_step on, offset by overlay_dx ahead and
// overlay_dy down from see.
struct AirStrikeRow {
    SpecialRow special;
    int16_t overlay_first;  // sprite on overlay_step, one more on each step after
    uint8_t overlay_step;
    int16_t overlay_dx;
    int16_t overlay_dy;
};

// With no next state RunSpecial does not end the move itself; RunAirStrike picks the state at the
// end from the variant.
constexpr SpecialRow AirSpecial(SpecialRow row) {
    row.move.next = STATE_NONE;  // the end is the air strike's own, aloft or landed
    return row;
}

// clang-format off
constexpr uint16_t AIR_WEAK_FRAMES[] = {2, 2, 2, 3, 3, 3, 3, 3, 14, 5};
// Sprites and boxes come from separate columns here, unlike the rising strikes' StepsFromBox
// tables.
constexpr uint16_t AIR_STRONG_FRAMES[] = {4, 4, 4, 3, 3, 3, 3, 3, 24, 5};
constexpr int16_t AIR_SPRITES[] = {213, 214, 215, 216, 217, 218, 218, 218, 218, 219};
constexpr int16_t AIR_WEAK_BOXES[] = {304, 305, 306, 307, 308, 309, 309, 309, 309, 310};
constexpr int16_t AIR_STRONG_BOXES[] = {311, 312, 313, 314, 315, 316, 316, 316, 316, 317};
constexpr uint16_t AIR_EX_FRAMES[] = {2, 2, 2, 2, 3, 3, 3, 3, 3, 34, 5};
constexpr int16_t AIR_EX_SPRITES[] = {213, 214, 220, 215, 216, 217, 218, 218, 218, 218, 219};
constexpr int16_t AIR_EX_BOXES[] = {318, 319, 320, 321, 322, 323, 324, 324, 324, 324, 325};

// Only specials are allowed in the air during the air strikes; the EX row uses an after-image of 5
// in place of power.
constexpr SpecialOpen AIR_OPEN = {.power = 64, .air_moves = AIR_MOVES_SPECIAL_ONLY};
constexpr SpecialOpen AIR_EX_OPEN = {.after_image = 5, .air_moves = AIR_MOVES_SPECIAL_ONLY};
constexpr VoiceCue AIR_VOICE = {.voice = 38, .choices = 3, .priority = 3, .step = 3};  // 38-40

// 112 the weak air strike
constexpr AirStrikeRow AIR_WEAK = {
    .special = AirSpecial({
        .move = WithCues(SpecialMove(StepColumns(LAYER_SPECIAL, NO_LOOP, AIR_WEAK_FRAMES, AIR_SPRITES, AIR_WEAK_BOXES)),
                         AIR_VOICE, {.sound = 14, .step = 3}),
        .open = AIR_OPEN,
        .masks = {.airborne = EVERY_STEP, .ground_throw = EVERY_STEP, .counter = StepRange(0, 3)},
        .active = StepBit(3),
        .attacks = {{0, 0, Hit(ANY_GUARD, W, 1480, 4, 12, 255, 0, 255, Cases(11, 4, 4, 4, 2))}},
        .clear_step = 4,
        .motions = {StartAt(0, -30, -75, 0, 5, MOTION_GRAVITY)}}),
    .overlay_first = 313, .overlay_step = 3, .overlay_dx = 920, .overlay_dy = -400,
};

// 113 the strong air strike
constexpr AirStrikeRow AIR_STRONG = {
    .special = AirSpecial({
        .move = WithCues(SpecialMove(StepColumns(LAYER_SPECIAL, NO_LOOP, AIR_STRONG_FRAMES, AIR_SPRITES,
                                                 AIR_STRONG_BOXES)),
                         AIR_VOICE, {.sound = 15, .step = 3}),
        .open = AIR_OPEN,
        .masks = {.airborne = EVERY_STEP, .ground_throw = EVERY_STEP, .counter = StepRange(0, 3)},
        .active = StepBit(3),
        .attacks = {{0, 0, Hit(ANY_GUARD, W, 1824, 6, 12, 255, 0, 255, Cases(11, 6, 4, 4, 2))}},
        .clear_step = 4,
        .motions = {StartAt(0, -30, -93, 0, 4, MOTION_GRAVITY)}}),
    .overlay_first = 313, .overlay_step = 3, .overlay_dx = 1290, .overlay_dy = 290,
};

// 114 the EX air strike: a screen freeze on its third step
constexpr AirStrikeRow AIR_EX = {
    .special = AirSpecial({
        .move = WithCues(SpecialMove(StepColumns(LAYER_EX, NO_LOOP, AIR_EX_FRAMES, AIR_EX_SPRITES, AIR_EX_BOXES)),
                         {.voice = 42, .priority = 4, .step = 4}, {.sound = 15, .step = 4}),
        .open = AIR_EX_OPEN,
        .masks = {.airborne = EVERY_STEP, .strike = StepRange(0, 3), .ground_throw = EVERY_STEP,
                  .air_throw = StepRange(0, 3), .counter = StepRange(0, 4)},
        .active = StepBit(4),
        .attacks = {{0, 0, Hit(ANY_GUARD, E, 2068, 6, 12, 255, 0, 2, Cases(11, 6, 4, 4, 4), Repeat(11, 6, 4, 4, 2))}},
        .clear_step = 5,
        .motions = {StartAt(0, -30, -69, 0, 3, MOTION_GRAVITY)},
        .flash = {.cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6},
        .flash_step = 2,
        .flash_voice = {.voice = 41, .priority = 4}}),
    .overlay_first = 318, .overlay_step = 4, .overlay_dx = 1060, .overlay_dy = -80,
};
// clang-format on

void RunAirStrike(Fighter* f, StateRecord* state, const AirStrikeRow* row) {
    // The first frame's pop-up, the frame itself and the chip halving run exactly as in RunStrike.
    if (state->step == 0 && state->step_frame == 0) see_AnnounceTimedGuard(f, row->special.open.after_image == 0);
    const MoveFrame k = RunSpecial(f, state, &row->special);
    see_HalveChipOfStepAttacks(f, state, &row->special, k);
    // Touching down: the landing pose until the table ends, however long.
    if (state->variant == AIR_STRIKE_ALOFT && f->motion.mode == MOTION_CLEARED) {
        state->variant = AIR_STRIKE_LANDED;
        StopMotion(f);
    }
    if (state->variant == AIR_STRIKE_ALOFT) {
        // Example, weak air strike: overlay_step 3, so steps 3 to 7 show sprites 313 to 317, and
        // on step 5 sprite 315 is drawn 920 ahead and 400 above see.
        const int32_t overlay = k.step - row->overlay_step;
        if (overlay >= 0 && overlay < 5) {
            SetOverlaySprite(f, row->overlay_first + overlay, (int16_t)(f->pos_x + f->facing * row->overlay_dx),
                             (int16_t)(f->pos_y + row->overlay_dy), 0, 255);
        }
    } else {
        // Once landed, the posture and the landing picture are set every frame, replacing whatever
        // the table's step would show.
        SetPosture(f, 0, 0, 1);
        SetSprite(f, AIR_STRIKE_LANDING.sprite, LAYER_KEEP, AIR_STRIKE_LANDING.box);
    }
    const StepTable* steps = &row->special.move.steps;
    // The move ends only on the end frame of the table's last step; every earlier frame returns
    // here.
    if (k.step != steps->count - 1 || !k.step_end) return;
    // Only rows with their own after-image clear it; the plain rows leave the timed guard's
    // after-image as it is.
    if (row->special.open.after_image != 0) SetAfterImage(f, 0, 255);
    if (state->variant == AIR_STRIKE_ALOFT) {
        // Nothing more in the air for the rest of the jump, though the air
        // windows open for the frame.
        SetAirMoveFlags(f, 0, 0, 0, 0);
        DeclareWindows(f, AIR_STRIKE_END_WINDOWS);
        // Marking the record as falling keeps the aloft branches above from running again on later
        // frames.
        state->variant = AIR_STRIKE_FALLING;
        RequestStateB(STATE_FALL, f);
    } else {
        // On the ground the standard windows open and the stand state is requested through pending
        // state A, not B.
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
    }
}

}  // namespace

// Each air strike passes its own row; the weak and strong differ only in timing, damage, motion
// and overlay position.
void see_RunAirStrikeWeak(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_WEAK); }
void see_RunAirStrikeStrong(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_STRONG); }
void see_RunAirStrikeEx(Fighter* f, StateRecord* s) { RunAirStrike(f, s, &AIR_EX); }
