// mar's rushes (106-108): short sliding bursts with the attack out. The weak
// rush is one run, the strong two with a turn to the opponent between them,
// the EX three and a half and a rising finisher. A guarded run breaks off into
// the recovery at once; a clean hit with the first run keeps mar from being
// pushed aside.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"
#include "fighters/mar/mar_techniques.h"

namespace {

constexpr uint8_t LAYER_RUSH = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t ON_HIT = KindRange(18, 20);

constexpr MotionRow Slide(uint8_t first, uint8_t last, int16_t v) {
    return MoveOn(first, last, v, 0, 90, 0, MOTION_SLIDE);
}

// Guarded in any way: every contact a run rebounds from but a clean hit.
bool Guarded(int32_t result) { return IsReboundContact(result) && result != HIT_RESULT_HIT; }

// The first-rush flag rides in the state record's knock-back direction,
// cleared with the record when the state is entered.
int32_t& FirstRushHit(StateRecord* s) { return s->knockback_dir; }

struct RushRow {
    SpecialRow special;
    uint8_t break_below;  // a guarded run below this step breaks off
    uint8_t break_to;
    uint32_t first_rush_steps;  // steps whose first frame notes a clean hit
    uint8_t pushable_step;      // the step that is pushable even after a clean first run
    uint8_t turns[3];           // steps that start a new run towards the opponent; 0 none
    uint8_t end_step;           // a step whose last frame closes out besides the last one; NO_STEP none
};

// 106 weak rush
constexpr int16_t RUN_SPRITES[] = {123, 124, 125, 126, 124, 125, 126, 124, 123};

constexpr SpecialRow RushWeak() {
    SpecialRow s = {.move = SpecialMove(StepColumns(LAYER_RUSH, NO_LOOP, {7, 3, 3, 3, 3, 3, 3, 10, 10}, RUN_SPRITES,
                                                    {268, 269, 270, 271, 269, 270, 271, 269, 268}))};
    s.move.voice = {.voice = 49, .choices = 3, .priority = 3};
    s.move.sounds[0] = {.sound = 9};
    s.open.power = 64;
    s.attacks[0] = {0,
                    0,
                    {.flags = MID,
                     .attack_class = ATTACK_CLASS_SPECIAL,
                     .damage = 1000,
                     .strength = 4,
                     .spark = 14,
                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 3, 3}, {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
                     .repeat_limit = 2,
                     .on_hit = ON_HIT}};
    s.clear_step = 7;
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = Slide(1, 1, 75);
    s.motions[2] = Slide(2, 2, 150);
    s.motions[3] = Slide(3, 6, 225);
    s.motions[4] = StopOn(8, 8);
    s.active = StepBit(2) | StepBit(3) | StepBit(5) | StepBit(6);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 6);
    return s;
}
constexpr RushRow RUSH_WEAK = {RushWeak(), 7, 7, 0, NO_STEP, {}, NO_STEP};

// 107 strong rush
constexpr SpecialRow RushStrong() {
    SpecialRow s = {.move = SpecialMove(StepColumns(
                        LAYER_RUSH, NO_LOOP, {15, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 13},
                        {123, 124, 125, 126, 124, 125, 126, 124, 123, 123, 124, 125, 126, 124, 125, 126, 124, 123},
                        {274, 275, 276, 277, 275, 276, 277, 275, 274, 274, 275, 276, 277, 275, 276, 277, 275, 274}))};
    s.move.voice = {.voice = 52, .priority = 3};
    s.move.sounds[0] = {.sound = 9};
    s.open.power = 64;
    s.attacks[0] = {0,
                    0,
                    {.flags = MID,
                     .attack_class = ATTACK_CLASS_SPECIAL,
                     .damage = 600,
                     .strength = 4,
                     .spark = 14,
                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 3}, {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
                     .repeat_limit = 2,
                     .on_hit = ON_HIT}};
    s.attacks[1] = {9,
                    0,
                    {.flags = MID,
                     .attack_class = ATTACK_CLASS_SPECIAL,
                     .damage = 800,
                     .strength = 6,
                     .spark = 14,
                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                     .repeat_limit = 3,
                     .on_hit = ON_HIT}};
    s.clear_step = 17;
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = Slide(1, 1, 100);
    s.motions[2] = Slide(10, 10, 100);
    s.motions[3] = Slide(2, 2, 200);
    s.motions[4] = Slide(11, 11, 200);
    s.motions[5] = Slide(3, 6, 300);
    s.motions[6] = Slide(12, 15, 300);
    s.motions[7] = StopOn(17, 17);
    s.active = StepRange(1, 7) | StepRange(10, 16);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 16);
    return s;
}
constexpr RushRow RUSH_STRONG = {RushStrong(), 16, 16, StepRange(1, 7), 17, {9, 0, 0}, NO_STEP};

// 108 EX rush: steps 0-29 the runs, 30-45 the rising finisher, 46 its
// landing; 47 and 48 the recovery of a broken-off run.
constexpr AttackRow EX_RUN = {.flags = MID,
                              .attack_class = ATTACK_CLASS_EX,
                              .damage = 600,
                              .strength = 6,
                              .spark = 14,
                              .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 3, 3, 3}},
                              .on_hit = ON_HIT};
constexpr AttackRow EX_RISING = {.flags = MID,
                                 .attack_class = ATTACK_CLASS_EX,
                                 .damage = 300,
                                 .strength = 3,
                                 .spark = 17,
                                 .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 3, 1, 6, 3}},
                                 .on_hit = ON_HIT};
constexpr AttackRow EX_LAST = {.flags = MID,
                               .attack_class = ATTACK_CLASS_EX,
                               .damage = 300,
                               .strength = 6,
                               .spark = 18,
                               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 12, 12, 4, 2}},
                               .on_hit = ON_HIT};
constexpr StepMask EX_RISING_HITS =
    StepBit(32) | StepBit(34) | StepBit(35) | StepBit(37) | StepBit(38) | StepBit(40) | StepBit(41);

constexpr StepTable ExSteps() {
    StepTable t = {49, NO_LOOP, LAYER_EX, {}};
    constexpr int16_t RUN_BOXES[] = {280, 281, 282, 283, 281, 282, 283, 281, 280};
    for (int i = 0; i < 27; ++i) t.rows[i] = {3, RUN_SPRITES[i % 9], RUN_BOXES[i % 9]};
    t.rows[0].frames = 10;
    for (int i = 0; i < 3; ++i) t.rows[27 + i] = {3, RUN_SPRITES[i], RUN_BOXES[i]};
    t.rows[30] = {10, 89, 286};
    t.rows[31] = {5, 90, 286};
    for (int i = 0; i < 12; ++i) t.rows[32 + i] = {3, (int16_t)(91 + i % 6), (int16_t)(287 + i % 6)};
    t.rows[44] = {10, 89, 293};
    t.rows[45] = {40, 24, 293};
    t.rows[46] = {5, 20, 293};
    t.rows[47] = {10, 89, 293};
    t.rows[48] = {50, 89, 293};
    return t;
}

constexpr SpecialRow RushEx() {
    SpecialRow s = {.move = SpecialMove(ExSteps())};
    s.move.voice = {.voice = 53, .choices = 2, .priority = 3};
    s.move.sounds[0] = {.sound = 9, .step = 2};
    s.move.voice.step = 0;
    s.open.after_image = MAR_EX_AFTER_IMAGE;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    s.attacks[0] = {0, 0, EX_RUN};
    s.attacks[1] = {9, 0, EX_RUN};
    s.attacks[2] = {18, 0, EX_RUN};
    s.attacks[3] = {27, 0, EX_RUN};
    s.attacks[4] = {43, 0, EX_LAST};
    s.clear_step = 44;
    s.flash = MAR_EX_FLASH;
    s.flash_step = 0;
    s.flash_frame = 5;
    s.flash_voice = {};
    s.motions[0] = StopOn(0, 0);
    s.motions[1] = Slide(1, 1, 100);
    s.motions[2] = Slide(10, 10, 100);
    s.motions[3] = Slide(19, 19, 100);
    s.motions[4] = Slide(28, 28, 100);
    s.motions[5] = Slide(2, 2, 200);
    s.motions[6] = Slide(11, 11, 200);
    s.motions[7] = Slide(20, 20, 200);
    s.motions[8] = Slide(29, 29, 200);
    s.motions[9] = StartAt(31, 0, -183, 0, 4, MOTION_GRAVITY);  // the rise
    s.active =
        StepRange(1, 7) | StepRange(10, 16) | StepRange(19, 25) | StepRange(28, 29) | EX_RISING_HITS | StepBit(43);
    s.masks.airborne = StepRange(31, 45);
    s.masks.strike = StepRange(0, 3);
    s.masks.ground_throw = StepRange(0, 3) | StepRange(31, 45);
    s.masks.air_throw = ~StepRange(31, 45);
    s.masks.counter = StepRange(0, 43);
    return s;
}
constexpr RushRow RUSH_EX = {RushEx(), 30, 47, StepBit(1) | StepRange(3, 7), 46, {9, 18, 27}, 46};

// The runs at 300 a frame and the last stop, past the ten motion rows.
void ExMotions(Fighter* f, const MoveFrame& k) {
    const bool fast = (k.step >= 3 && k.step <= 6) || (k.step >= 12 && k.step <= 15) || (k.step >= 21 && k.step <= 24);
    if (fast) SetMotion(f, (int16_t)(300 * f->facing), 0, 90, 0, MOTION_SLIDE);
    if (k.step == 46 || k.step == 48) SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
}

void RunRush(Fighter* f, StateRecord* s, const RushRow* r) {
    const SpecialRow* row = &r->special;
    const bool ex = r == &RUSH_EX;
    if (s->step_frame == 0 && s->step < 32 && ((r->first_rush_steps >> s->step) & 1) != 0 &&
        f->attack.result == HIT_RESULT_HIT) {
        FirstRushHit(s) = 1;
    }
    if (ex && s->step_frame == 0) {
        if (s->step == 31) RequestVoice(f, 4, 55, 100);
        if (s->step < 64 && (EX_RISING_HITS & StepBit(s->step)) != 0) DefineAttack(f, &EX_RISING);
    }
    const MoveFrame k = mar_RunSpecialFrame(f, s, row);
    if (ex) ExMotions(f, k);
    const bool pinned = FirstRushHit(s) != 0 && k.step != r->pushable_step;
    SetPosture(f, (row->masks.airborne & StepBit(k.step)) != 0 ? 1 : 0, 0, pinned ? 0 : 1);
    if (k.step == r->end_step && k.step_end && !k.last) {
        SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
        return;
    }
    // After the advance: a guarded run breaks off; a new run turns to the opponent.
    if (Guarded(f->attack.result) && s->step < r->break_below) {
        s->step = r->break_to;
        s->step_frame = 0;
    }
    for (uint8_t turn : r->turns) {
        if (turn != 0 && s->step == turn && s->step_frame == 0) RequestTurnToOpponent(f);
    }
}

}  // namespace

void mar_RunRushWeak(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_WEAK); }
void mar_RunRushStrong(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_STRONG); }
void mar_RunRushEx(Fighter* f, StateRecord* s) { RunRush(f, s, &RUSH_EX); }
