// zov's wall dives: a leap, a loop of airborne pictures until zov meets an
// edge of the view, a kick off it and a dive at a spot by the opponent.
// Weak and strong start on the ground (106, 107) or in the air (112, 113)
// and land where the follow-up button says; the EX ones (108, 114) dive onto
// the opponent and go on into three ground hits. Landing before an edge ends
// the move without a dive.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"
#include "fighters/zov/zov_techniques.h"

namespace {

constexpr int32_t W = ATTACK_CLASS_SPECIAL;
constexpr int32_t E = ATTACK_CLASS_EX;
constexpr uint32_t HIGH_OR_AIR = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5: no crouching guard
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;

// The steps every dive shares.
constexpr int32_t LOOP_FIRST = 3;
constexpr int32_t LOOP_LAST = 10;
constexpr int32_t KICK = 11;  // off the wall, then 12
constexpr int32_t TURN_STEP = 12;
constexpr int32_t DIVE = 13;  // held until landing
constexpr int32_t LANDED = 14;
// The kick needs room above the floor.
constexpr int16_t KICK_CEILING_Y = AIR_ATTACK_CEILING_Y;
constexpr int16_t KICK_SPEED = 1000;

// The follow-up choice: where the dive lands.
constexpr int32_t LAND_2000_SHORT = 1;
constexpr int32_t LAND_1000_SHORT = 2;
// frame_locals[1]: the loop went round once, so no choice is needed any more.
int32_t* LoopedOnce(StateRecord* s) { return &s->frame_locals[1]; }

struct Dive {
    SpecialRow row;
    int16_t divisor;     // of the dive's distance: the frames it takes
    uint8_t turns;       // 1: turned about as step 12 begins
    uint8_t ex;          // always onto the opponent, kicking with no choice
    uint8_t clear_step;  // the EX ground sequence's end; NO_STEP none
    uint16_t air_counts[4];
};

constexpr MotionRow Gravity(uint8_t step, int16_t vx, int16_t vy, int16_t gravity) {
    return StartAt(step, vx, vy, 0, gravity, MOTION_GRAVITY);
}
constexpr MotionRow Slide(uint8_t step, int16_t vx, int16_t friction) {
    return StartAt(step, vx, 0, friction, 0, MOTION_SLIDE);
}
// Hovering: a gravity motion that barely rises and is renewed every frame.
constexpr MotionRow Hover(uint8_t first, uint8_t last, int16_t vx) {
    return MoveOn(first, last, vx, -1, 0, 1, MOTION_GRAVITY);
}

// ---- 106, 107, 112, 113 ----

// clang-format off
constexpr int16_t DIVE_SPRITES[] = {40, 43, 46, 54, 53, 52, 51, 50, 49, 48, 47, 269, 270, 169, 271, 271, 272, 39, 40};
// clang-format on
constexpr uint16_t HOLD = 65535;

constexpr StepTable DiveSteps(int16_t first_box, uint16_t step0, uint16_t landed, uint16_t recovery, int16_t sprite0,
                              int16_t sprite11) {
    const uint16_t frames[19] = {step0, 3, 3, 3,    3,      3,        3,        3,        3,       3,
                                 3,     1, 1, HOLD, landed, recovery, recovery, recovery, recovery};
    StepTable t = {19, NO_LOOP, ZOV_LAYER_SPECIAL, {}};
    for (int i = 0; i < 19; ++i) t.rows[i] = {frames[i], DIVE_SPRITES[i], (int16_t)(first_box + i)};
    t.rows[0].sprite = sprite0;
    t.rows[KICK].sprite = sprite11;
    return t;
}

constexpr AttackRow DiveHit(int8_t launch) {
    return ZovStrike(HIGH_OR_AIR, W, 1400, 6, 18, ZOV_SPECIAL_ON_HIT, ZovCases(22, 6, 2, launch, 3));
}

constexpr Dive PlainDive(bool strong, bool air) {
    const int16_t leap = strong ? 300 : -300;
    Dive d = {};
    SpecialRow& r = d.row;
    r.move = SpecialMove(DiveSteps(strong ? 351 : 332,
                                   air      ? 2
                                   : strong ? 2
                                            : 1,
                                   air ? 8 : 6, strong && !air ? 4 : 5, air ? 42 : 40, strong ? 43 : 269));
    r.move.voice = {.voice = 6, .choices = 2, .priority = 3};
    r.move.sounds[0] = {.sound = 18, .step = DIVE};
    r.move.sounds[1] = {.sound = 4, .step = LANDED};
    r.move.effects[0] = {.kind = 3, .step = LANDED};
    if (!air) {  // the take-off's dust
        r.move.sounds[2] = {.sound = 3, .step = 1};
        r.move.effects[1] = {.kind = 2, .step = 1};
    }
    r.open = {.power = ZOV_SPECIAL_POWER, .air_moves = AIR_MOVES_ONE_SPECIAL};
    r.masks = {.airborne = StepRange(air ? 0 : 1, DIVE),
               .strike = air ? 0 : StepRange(0, 1),
               .ground_throw = StepRange(0, DIVE),
               .air_throw = (air ? 0 : StepRange(0, 1)) | StepRange(LANDED, 18),
               .counter = StepRange(0, DIVE)};
    r.active = StepBit(DIVE);
    r.attacks[0] = {0, 0, DiveHit(air ? -8 : -10)};
    r.clear_step = LANDED;
    r.motions[0] = air ? Hover(0, 0, 0) : StopOn(0, 0);
    r.motions[1] = Gravity(1, leap, -200, 6);
    r.motions[2] = Hover(KICK, KICK, strong ? KICK_SPEED : -KICK_SPEED);
    r.motions[3] = Hover(TURN_STEP, TURN_STEP, -KICK_SPEED);
    r.motions[4] = StopOn(LANDED, TO_LAST_STEP);
    if (strong && !air) {
        // A second spring out of the leap, with the half power cancel.
        r.motions[5] = MoveOnFrames(2, 1, 1, 100, -206, 0, 20, MOTION_GRAVITY);
        r.motions[6] = MoveOnFrames(2, 2, 2, 300, -170, 0, 6, MOTION_GRAVITY);
        r.cancel = {.step = 2, .frame = 1, .half_power_cancel = 3};
    }
    d.divisor = air ? 25 : 20;
    d.turns = strong ? 1 : 0;
    d.clear_step = NO_STEP;
    d.air_counts[2] = strong && !air ? 1 : 0;
    d.air_counts[3] = 1;
    return d;
}

constexpr Dive WEAK = PlainDive(false, false);      // 106
constexpr Dive STRONG = PlainDive(true, false);     // 107
constexpr Dive AIR_WEAK = PlainDive(false, true);   // 112
constexpr Dive AIR_STRONG = PlainDive(true, true);  // 113

// ---- 108, 114 ----

// clang-format off
constexpr int16_t EX_SEQUENCE_SPRITES[] = {72, 111, 112, 113, 114, 115, 122, 123, 124, 125, 126, 127,
                                           128, 115, 55, 56, 216, 217, 218, 219, 220, 221, 219, 222};
constexpr uint16_t EX_SEQUENCE_FRAMES[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                           3, 4, 5, 5, 8, 4, 3, 4, 14, 4, 4, 5};
// clang-format on
constexpr int32_t SEQUENCE_FIRST = 19;
constexpr int32_t EX_STEPS = 43;
constexpr uint8_t EX_FLASH_FRAME = 1;

constexpr AttackRow GroundHit(uint16_t damage, uint8_t strength, int32_t spark, HitCaseRow cases = {}) {
    return ZovStrike(MID, E, damage, strength, spark, ZOV_SPECIAL_ON_HIT, cases);
}

constexpr Dive ExDive(bool air) {
    Dive d = {};
    SpecialRow& r = d.row;
    StepTable t = {EX_STEPS, NO_LOOP, ZOV_LAYER_EX, {}};
    const StepTable first = DiveSteps(351, 2, 2, 2, air ? 42 : 40, 269);
    for (int i = 0; i < SEQUENCE_FIRST; ++i) t.rows[i] = first.rows[i];
    for (int i = SEQUENCE_FIRST; i < EX_STEPS; ++i) {
        t.rows[i] = {EX_SEQUENCE_FRAMES[i - SEQUENCE_FIRST], EX_SEQUENCE_SPRITES[i - SEQUENCE_FIRST],
                     (int16_t)(370 + i)};
    }
    if (air) t.rows[39].frames = 4;
    r.move = SpecialMove(t);
    r.move.voice = {.voice = 8, .choices = 2, .priority = 4};
    r.move.sounds[0] = {.sound = 18, .step = DIVE};
    r.move.sounds[1] = {.sound = 4, .step = LANDED};
    r.move.effects[0] = {.kind = 3, .step = LANDED};
    if (!air) {
        r.move.sounds[2] = {.sound = 3, .step = 1};
        r.move.effects[1] = {.kind = 2, .step = 1};
    }
    // Still between the ground hits and after the last.
    r.move.motion[0] = StopOn(LANDED, SEQUENCE_FIRST);
    r.move.motion[1] = StopOn(22, 24);
    r.move.motion[2] = StopOn(28, 32);
    r.move.motion[3] = StopOn(35, TO_LAST_STEP);
    r.open = {.after_image = ZOV_EX_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL};
    r.masks = {.airborne = StepRange(air ? 0 : 1, DIVE),
               .strike = StepBit(0),
               .ground_throw = StepRange(air ? 0 : 1, DIVE),
               .air_throw = StepBit(0) | StepRange(LANDED, EX_STEPS - 1),
               .counter = StepRange(0, air ? 39 : 38)};
    r.active = StepBit(DIVE) | StepRange(21, 23) | StepRange(27, 29) | StepRange(37, 38);
    r.attacks[0] = {0,
                    0,
                    {.flags = HIGH_OR_AIR,
                     .attack_class = E,
                     .damage = 880,
                     .strength = 6,
                     .spark = 18,
                     .on_hit = ZOV_SPECIAL_ON_HIT}};
    r.attacks[1] = {21, 0, GroundHit(300, 4, 17)};
    r.attacks[2] = {27, 0, GroundHit(600, 4, 17, ZovCases(11, 4, 1, 6, 3))};
    r.attacks[3] = {37, 0, GroundHit(1600, 6, 18, ZovCases(11, 6, 2, 8, 3))};
    r.clear_step = LANDED;
    r.motions[0] = air ? Hover(0, 0, 0) : StopOn(0, 0);
    r.motions[1] = Gravity(1, air ? -150 : -300, -200, 6);
    r.motions[2] = Hover(KICK, TURN_STEP, -KICK_SPEED);
    r.motions[3] = Slide(20, 100, 80);
    r.motions[4] = Slide(21, 100, 90);
    r.motions[5] = Slide(25, 100, 80);
    r.motions[6] = Slide(27, 100, 90);
    r.motions[7] = Slide(33, 300, 80);
    r.flash = ZOV_EX_FLASH;  // zov waits out the freeze too
    r.flash_step = 0;
    r.flash_frame = EX_FLASH_FRAME;
    d.divisor = air ? 20 : 15;
    d.ex = 1;
    d.clear_step = air ? 40 : 39;
    d.air_counts[3] = 1;
    return d;
}

constexpr Dive EX = ExDive(false);     // 108
constexpr Dive AIR_EX = ExDive(true);  // 114

bool Landed(const Fighter* f) { return f->motion.mode == MOTION_CLEARED; }

void GoTo(StateRecord* s, int32_t step) {
    s->step = step;
    s->step_frame = 0;
}

// Where the dive lands: short of the opponent on zov's side, or onto it.
int32_t DiveTarget(const Fighter* f, int32_t choice) {
    const int32_t x = f->opponent->pos_x;
    switch (choice) {
    case LAND_2000_SHORT: return x - f->facing * 2000;
    case LAND_1000_SHORT: return x - f->facing * 1000;
    default: return x;
    }
}

void RunDive(Fighter* f, StateRecord* s, const Dive* d) {
    // Landing and the wall kick are tested before anything else.
    if (s->step >= LOOP_FIRST && s->step <= LOOP_LAST) {
        if (Landed(f)) {
            GoTo(s, LANDED);
        } else if (IsAtScreenEdge(f) && f->pos_y < KICK_CEILING_Y && (d->ex || s->variant > 0 || *LoopedOnce(s) == 1)) {
            GoTo(s, KICK);
        }
    } else if (s->step == DIVE && Landed(f)) {
        GoTo(s, LANDED);
    }
    if (d->clear_step != NO_STEP && s->step == d->clear_step && s->step_frame == 0) ClearAttack(f);

    const MoveFrame k = zov_RunSpecial(f, s, &d->row);
    if (k.first) SetAirMoveCounts(f, d->air_counts[0], d->air_counts[1], d->air_counts[2], d->air_counts[3]);
    if (At(k, DIVE, 0)) {
        const int32_t vx = (DiveTarget(f, d->ex ? 0 : s->variant) - f->pos_x) / d->divisor;
        const int32_t vy = (ZOV_FLOOR_Y - f->pos_y) / d->divisor;
        SetMotion(f, (int16_t)vx, (int16_t)vy, 0, 1, MOTION_GRAVITY);
    }
    // Open for the follow-up choice from the take-off to the end of the loop.
    if (!d->ex && k.step >= 1 && k.step <= LOOP_LAST) DeclareWindows(f, KindBit(ACTION_KIND_SPECIAL));

    // The step advance: the loop goes round, and the dive holds until landing.
    if (k.step == LOOP_LAST && s->step == KICK) {
        s->step = LOOP_FIRST;
        *LoopedOnce(s) = 1;
    } else if (k.step == DIVE && s->step == LANDED) {
        s->step = DIVE;
    } else if (d->turns && k.step == KICK && s->step == TURN_STEP) {
        RequestTurn(f);
    }
}

}  // namespace

void zov_RunWallDiveWeak(Fighter* f, StateRecord* s) { RunDive(f, s, &WEAK); }
void zov_RunWallDiveStrong(Fighter* f, StateRecord* s) { RunDive(f, s, &STRONG); }
void zov_RunWallDiveEx(Fighter* f, StateRecord* s) { RunDive(f, s, &EX); }
void zov_RunAirWallDiveWeak(Fighter* f, StateRecord* s) { RunDive(f, s, &AIR_WEAK); }
void zov_RunAirWallDiveStrong(Fighter* f, StateRecord* s) { RunDive(f, s, &AIR_STRONG); }
void zov_RunAirWallDiveEx(Fighter* f, StateRecord* s) { RunDive(f, s, &AIR_EX); }
