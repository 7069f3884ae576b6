// ray's D-button moves. State 100 tosses the heal object in the first form
// and reaches for the released object in the second (taking it back returns
// ray to the first form); 101 cuts the toss short; 102 is the power-up.

#include <cstdlib>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_states.h"
#include "shell/draw.h"

namespace {

constexpr int FORMS = 2;

// State 100's variants, chosen on its first frame.
enum ReachVariant : int32_t {
    REACH_CHOOSE = 0,  // on entry
    REACH_AHEAD = 1,   // second form on the ground, the object ahead
    REACH_BEHIND = 2,  // second form on the ground, the object behind or level
    REACH_AIR = 3,     // second form in the air
    TOSSING = 4,       // first form: the heal object
};

constexpr int32_t REACH_VOICE = 37;
constexpr int16_t REACH_X = 640;         // the object is taken within this of the reach point
constexpr int16_t REACH_FLOOR_Y = 6960;  // on the ground ray takes only an object lower than this
constexpr int16_t REACH_AIR_Y = 640;     // in the air, one within this of ray's height

// How one reach runs: the steps before the pick-up run as their own short row
// that ends empty-handed; taking the object jumps to pick_step of the full row.
struct ReachRow {
    MoveRow reaching;  // steps before pick_step
    MoveRow full;      // every step
    uint8_t test_step;
    uint8_t test_from_frame;
    int16_t reach_dx;  // the reach point, ahead of ray (times facing)
    uint8_t pick_step;
    uint8_t strike_step;
    int16_t powered_box;  // the strike step's box frame under ray's power-up
};

constexpr uint32_t REACH_ON_HIT = KindBit(1) | KindBit(4) | KindBit(7) | KindRange(15, 20);

constexpr MoveRow ReachMove(const StepTable& steps, bool air, uint8_t strike_step) {
    MoveRow row = {.steps = steps};
    row.posture = air ? POSTURE_AIRBORNE : POSTURE_STANDING;
    row.invuln = air ? AIR_MOVE_INVULN : GROUND_MOVE_INVULN;
    if (!air) row.motion[0] = STOP_EVERY_FRAME;
    row.attack = {.flags = air ? (uint32_t)(ATTACK_GUARD_STAND | ATTACK_GUARD_AIR)
                               : (uint32_t)(ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH),
                  .damage = 100,
                  .strength = 3,
                  .spark = 12,
                  .on_hit = REACH_ON_HIT,
                  .active_first = strike_step,
                  .active_last = strike_step,
                  .counter_until = (uint8_t)(strike_step + 1),
                  .recovery_step = (uint8_t)(strike_step + 1)};
    row.voice = {.voice = REACH_VOICE, .chance = 50, .priority = 1};
    row.sounds[0] = {.sound = 14, .step = strike_step};
    row.windows = air ? WINDOWS_NONE : WINDOWS_SHUT;
    row.end_windows = air ? WINDOWS_AIR : WINDOWS_STANDARD;
    row.next = air ? STATE_FALL : STATE_STAND;
    row.next_keeps_variant = air ? 1 : 0;
    return row;
}

// clang-format off
constexpr StepTable AHEAD_STEPS = Steps(LAYER_ATTACK, NO_LOOP, {
    {3, 334, 332}, {17, 335, 333},                                      // reaching
    {3, 147, 334}, {3, 149, 334}, {3, 150, 336}, {3, 151, 337}, {3, 147, 338},
});
constexpr StepTable BEHIND_STEPS = Steps(LAYER_ATTACK, NO_LOOP, {
    {20, 328, 339},                                                     // reaching
    {3, 4, 340}, {3, 5, 341}, {3, 6, 341}, {3, 7, 343}, {3, 147, 344},
});
constexpr StepTable AIR_STEPS = Steps(LAYER_ATTACK, NO_LOOP, {
    {20, 193, 345},                                                     // reaching
    {3, 192, 346}, {3, 197, 346}, {3, 198, 348}, {3, 199, 349}, {3, 194, 350},
});
// clang-format on

// The first `count` steps of a table.
constexpr StepTable FirstSteps(StepTable steps, uint8_t count) {
    steps.count = count;
    return steps;
}

constexpr ReachRow REACH_ROWS[3] = {
    // 1 ahead: the reach point 500 ahead, on every frame of step 1
    {ReachMove(FirstSteps(AHEAD_STEPS, 2), false, 3), ReachMove(AHEAD_STEPS, false, 3), 1, 0, 500, 2, 3, 335},
    // 2 behind: 200 behind, from frame 3 of step 0
    {ReachMove(FirstSteps(BEHIND_STEPS, 1), false, 3), ReachMove(BEHIND_STEPS, false, 3), 0, 3, -200, 1, 3, 342},
    // 3 in the air: 500 ahead, from frame 3 of step 0
    {ReachMove(FirstSteps(AIR_STEPS, 1), true, 2), ReachMove(AIR_STEPS, true, 2), 0, 3, 500, 1, 2, 347},
};

constexpr Picture LANDING[FORMS] = {{34, 219}, {36, 12}};

// Variant 4, the toss: the heal object comes down ahead of ray, which waits
// for it; D on frames 5-9 cuts the wait short (101).
// clang-format off
constexpr StepTable TOSS_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {45, 147, 376},
    {5, 271, 317}, {5, 272, 318}, {5, 273, 319}, {5, 274, 320}, {5, 275, 321}, {5, 274, 322}, {5, 276, 323},
    {5, 277, 324}, {5, 278, 325}, {5, 279, 326}, {5, 277, 327}, {5, 278, 328}, {5, 272, 329},
    {10, 271, 330},
});
constexpr StepTable TOSS_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{21, 147, 376}});
// clang-format on

constexpr MoveRow TossMove() {
    MoveRow row = DMove(TOSS_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = REACH_VOICE, .chance = 100, .priority = 1, .step = 1};
    return row;
}

constexpr HealRow TOSS = {
    .heal = TossMove(),
    .heal_end = DMove(TOSS_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 0,
    .spawn_step = 0,
    .companion = {RAY_OBJ_HEAL_DESCENDING, 3, 1800, -2100},
    .companion_flag = NO_COMPANION_FLAG,
    .end_effect = {},
    .d_first_frame = 5,
    .d_last_frame = 9,
};

// clang-format off
constexpr MoveRow PowerUpMove(const StepTable& steps) {
    MoveRow row = DMove(steps, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.voice = {.voice = REACH_VOICE, .chance = 100, .priority = 1};
    row.sounds[0] = {.sound = 18};
    row.effects[0] = {.kind = 198};
    return row;
}
constexpr PowerUpRow PowerUp(const StepTable& steps) {
    return {.move = PowerUpMove(steps), .start_step = 0, .mode = POWER_UP_COST_1000, .cost = RAY_POWER_UP_COST,
            .frames = 1200, .after_frames = 600, .companion = {NO_COMPANION, 0, 0}, .companion_flag = NO_COMPANION_FLAG};
}
constexpr PowerUpRow POWER_UP[FORMS] = {
    PowerUp(Steps(LAYER_KEEP, NO_LOOP, {{5, 248, 691}, {5, 249, 692}, {5, 248, 693}})),
    PowerUp(Steps(LAYER_KEEP, NO_LOOP, {{5, 250, 694}, {5, 251, 695}, {5, 250, 696}})),
};
// clang-format on

int32_t ChooseVariant(const Fighter* f) {
    if (RayFormOf(f) == RAY_FIRST_FORM) return TOSSING;
    if (f->motion.mode != MOTION_CLEARED) return REACH_AIR;
    return Sign(RayMarkerX(f) - f->pos_x) == f->facing ? REACH_AHEAD : REACH_BEHIND;
}

// Whether the reach point of this frame takes the released object.
bool Takes(const Fighter* f, const ReachRow* row, int32_t variant) {
    const int32_t reach_x = f->pos_x + f->facing * row->reach_dx;
    if (std::abs(RayMarkerX(f) - reach_x) >= REACH_X) return false;
    if (variant == REACH_AIR) return std::abs(RayMarkerY(f) - f->pos_y) < REACH_AIR_Y;
    return RayMarkerY(f) > REACH_FLOOR_Y;
}

void RunReach(Fighter* f, StateRecord* s) {
    const int32_t variant = s->variant;
    const ReachRow* row = &REACH_ROWS[variant - 1];
    if (variant == REACH_AIR && f->motion.mode == MOTION_CLEARED) {
        // Landed before taking anything: still in whichever form ray is now.
        const Picture landing = LANDING[RayFormOf(f)];
        DeclareLanding(f, landing.sprite, LAYER_ATTACK, landing.box, 0);
        return;
    }
    // Tested before the frame runs, so the pick-up shows at once.
    if (s->step == row->test_step && s->step_frame >= row->test_from_frame && Takes(f, row, variant)) {
        SetRayForm(f, RAY_FIRST_FORM);  // the object sees the flag and removes itself
        s->step = row->pick_step;
        s->step_frame = 0;
    }
    const MoveFrame k = RunMove(f, s, s->step < row->pick_step ? &row->reaching : &row->full);
    // The reach strikes only under ray's own power-up, with a box that can.
    if (k.step == row->strike_step) {
        if (s->entry_power_up == POWER_UP_COST_1000) {
            SetSprite(f, row->full.steps.rows[k.step].sprite, LAYER_ATTACK, row->powered_box);
        } else {
            SetAttackActive(f, 0);
        }
    }
}

}  // namespace

void ray_RunHeal(Fighter* f, StateRecord* s) {
    if (s->variant == REACH_CHOOSE) s->variant = ChooseVariant(f);
    if (s->variant == TOSSING) RunHeal(f, s, &TOSS);
    else RunReach(f, s);
}

void ray_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &TOSS); }

void ray_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP[RayFormOf(f)]); }
