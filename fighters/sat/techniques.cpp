// sat's specials and super. Almost all of them work through objects: the
// states time the objects (homing volleys, burst pictures, delayed bursts,
// the super's wave), declare sat's own pictures, defence and cancels, and pay.
// Entered in the timed power-up, the homing shots fire more and the burst rows
// strike more often.

#include <cstddef>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"
#include "fighters/sat/sat_states.h"

namespace {

constexpr uint32_t EX_OR_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
constexpr uint16_t SPECIAL_POWER = 64;
constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t LAYER_SUPER = 8;
constexpr uint8_t HALF_POWER_CANCEL_FRAMES = 3;

// EX flash: 1000 power, the screen effect and both fighters frozen 60 frames.
constexpr FlashCue EX_FLASH = {1000, 3, 60, 218, 0, -960, 61, 6};

constexpr int16_t SHOT_DX = 960;  // the homing shots leave sat's hand here
constexpr uint8_t SHOT_ARG = 3;
constexpr int32_t SHOT_PARAM = 0;

// The repeat of a powered-up volley is made once; the flag lives in
// knockback_dir, which entering the state clears.
int32_t* RepeatFlag(StateRecord* s) { return &s->knockback_dir; }
bool Powered(const StateRecord* s) { return s->entry_power_up == POWER_UP_COST_3000; }

// The parts every special here shares: still (unless it hops), pushable, the
// attack marker until clear_step, zero counts until the leave.
constexpr SpecialRow SatSpecial(const StepTable& steps, bool ex, uint8_t clear_step) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.windows = WINDOWS_NONE;
    if (ex) {
        row.move.steps.layer = LAYER_EX;
        row.open.after_image = EX_AFTER_IMAGE;
    } else {
        row.open.power = SPECIAL_POWER;
    }
    row.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    row.clear_step = clear_step;
    row.motions[0] = STOP_EVERY_FRAME;
    row.masks.air_throw = EVERY_STEP;
    return row;
}

// Shots of `kind` at these heights above sat's feet, in order.
template <size_t N>
void Shot(Fighter* f, int32_t kind, const int16_t (&heights)[N]) {
    for (int16_t h : heights) {
        // A full object table drops the shot; the volley goes on.
        SpawnObject(f, kind, SHOT_ARG, SHOT_PARAM, (int16_t)(f->pos_x + f->facing * SHOT_DX), (int16_t)(f->pos_y - h),
                    f->facing);
    }
}

// ---- 103..105 homing shots from the ground ----

constexpr uint8_t VOLLEY_STEP = 4;
constexpr uint8_t HOMING_CLEAR_STEP = 5;
constexpr uint8_t REPEAT_FROM_STEP = 6;  // powered: on frame 15 of it the volley is made again
constexpr uint8_t REPEAT_FRAME = 15;
constexpr uint8_t REPEAT_TO_STEP = 3;
constexpr uint8_t EX_FLASH_STEP = 3;

constexpr int16_t TWO_SHOTS[] = {1400, 1200};
constexpr int16_t TWO_MORE_SHOTS[] = {1600, 1000};
constexpr int16_t FOUR_SHOTS[] = {1600, 1400, 1200, 1000};

constexpr int16_t HOMING_SPRITES[] = {174, 175, 176, 177, 178, 179, 180, 175, 174};

constexpr SpecialRow HomingShot(const StepTable& steps, bool ex) {
    SpecialRow row = SatSpecial(steps, ex, HOMING_CLEAR_STEP);
    if (ex) {
        row.masks.strike = StepRange(0, VOLLEY_STEP - 1);
        row.masks.ground_throw = StepRange(0, VOLLEY_STEP - 1);
    }
    row.masks.counter = StepRange(0, HOMING_CLEAR_STEP - 1);
    return row;
}

constexpr SpecialRow HomingShotStrong() {
    SpecialRow row =
        HomingShot(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {5, 5, 5, 10, 3, 3, 30, 3, 3}, HOMING_SPRITES, 294), false);
    row.cancel = {.step = REPEAT_FROM_STEP, .frame = 20, .half_power_cancel = HALF_POWER_CANCEL_FRAMES};
    return row;
}

constexpr SpecialRow HOMING_WEAK =
    HomingShot(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {3, 3, 3, 5, 3, 3, 25, 3, 3}, HOMING_SPRITES, 285), false);
constexpr SpecialRow HOMING_STRONG = HomingShotStrong();
constexpr SpecialRow HOMING_EX =
    HomingShot(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {3, 3, 3, 5, 3, 3, 35, 3, 3}, HOMING_SPRITES, 294), true);

void RunHomingShot(Fighter* f, StateRecord* s, const SpecialRow* row, int32_t kind, bool ex) {
    // The flash is paid once, not again on the repeat.
    if (ex && s->step == EX_FLASH_STEP && s->step_frame == 0 && *RepeatFlag(s) == 0) Flash(f, &EX_FLASH);
    const MoveFrame k = RunSpecial(f, s, row);
    if (At(k, VOLLEY_STEP, 0)) {
        if (kind == SAT_OBJ_HOMING_WEAK) {
            Shot(f, kind, TWO_SHOTS);
            if (Powered(s)) Shot(f, kind, TWO_MORE_SHOTS);  // four shots instead of two
        } else {
            Shot(f, kind, FOUR_SHOTS);
        }
    }
    if (!k.last && k.step == VOLLEY_STEP) DeclareWindows(f, EX_OR_SUPER);
    // Powered up, the strong and EX volleys are made a second time.
    if (kind != SAT_OBJ_HOMING_WEAK && s->step == REPEAT_FROM_STEP && s->step_frame == REPEAT_FRAME && Powered(s) &&
        *RepeatFlag(s) == 0) {
        *RepeatFlag(s) = 1;
        s->step = REPEAT_TO_STEP;
        s->step_frame = 0;
    }
}

// ---- 106..108 homing shots from the air ----

constexpr uint8_t AIR_SOUND_STEP = 1;
constexpr uint8_t AIR_FLASH_STEP = 2;
constexpr uint8_t AIR_VOLLEY_STEP = 3;
constexpr uint8_t AIR_CLEAR_STEP = 4;
constexpr uint8_t AIR_LOOP_FIRST = 9;  // steps 9 and 10 repeat until the motion lands
constexpr uint8_t AIR_LOOP_LAST = 10;
constexpr uint8_t AIR_LANDING_STEP = 11;
constexpr uint8_t AIR_REPEAT_FROM_STEP = 4;
constexpr uint8_t AIR_REPEAT_TO_STEP = 2;
constexpr uint8_t AIR_EX_WINDOW_FRAMES = 2;  // of the step after the volley

constexpr int16_t AIR_SPRITES[] = {181, 182, 183, 184, 185, 186, 187, 31, 30, 28, 29, 19};
constexpr int16_t AIR_STRONG_SPRITES[] = {181, 188, 189, 190, 185, 186, 187, 31, 30, 28, 29, 19};
constexpr int16_t AIR_WEAK_BOXES[] = {349, 349, 351, 352, 353, 354, 355, 356, 357, 27, 28, 29};
constexpr int16_t AIR_STRONG_BOXES[] = {358, 358, 360, 361, 362, 363, 364, 365, 366, 27, 28, 29};

constexpr SpecialRow AirHomingShot(const StepTable& steps, bool ex) {
    SpecialRow row = SatSpecial(steps, ex, AIR_CLEAR_STEP);
    row.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    row.move.sounds[0] = {.sound = 17, .step = AIR_SOUND_STEP};
    row.move.sounds[1] = {.sound = 4, .step = AIR_LANDING_STEP};
    row.move.effects[0] = {.kind = 3, .step = AIR_LANDING_STEP};  // landing dust
    // The jump's motion runs on into the state; the hop replaces it; the landing stands.
    row.motions[0] = StartAt(AIR_VOLLEY_STEP, -50, -90, 0, 5, MOTION_GRAVITY);
    row.motions[1] = StopOn(AIR_LANDING_STEP, AIR_LANDING_STEP);
    row.masks.airborne = StepRange(0, AIR_LOOP_LAST);
    row.masks.ground_throw = StepRange(0, AIR_LOOP_LAST);
    row.masks.air_throw = StepBit(AIR_LANDING_STEP);
    row.masks.counter = StepRange(0, AIR_CLEAR_STEP - 1);
    if (ex) {
        row.masks.strike = StepRange(0, AIR_CLEAR_STEP - 1);
        row.masks.air_throw |= StepRange(0, AIR_CLEAR_STEP - 1);
    }
    return row;
}

constexpr SpecialRow AirHomingShotWeak() {
    SpecialRow row = AirHomingShot(
        StepColumns(LAYER_SPECIAL, NO_LOOP, {3, 3, 8, 3, 20, 5, 5, 5, 5, 5, 5, 5}, AIR_SPRITES, AIR_WEAK_BOXES), false);
    row.cancel = {.step = AIR_VOLLEY_STEP, .frame = 0, .half_power_cancel = HALF_POWER_CANCEL_FRAMES};
    return row;
}

constexpr SpecialRow AIR_HOMING_WEAK = AirHomingShotWeak();
constexpr SpecialRow AIR_HOMING_STRONG = AirHomingShot(
    StepColumns(LAYER_SPECIAL, NO_LOOP, {3, 3, 8, 3, 25, 5, 5, 5, 5, 5, 5, 5}, AIR_STRONG_SPRITES, AIR_STRONG_BOXES),
    false);
constexpr SpecialRow AIR_HOMING_EX = AirHomingShot(
    StepColumns(LAYER_SPECIAL, NO_LOOP, {3, 3, 2, 2, 30, 5, 5, 5, 5, 5, 5, 5}, AIR_SPRITES, AIR_STRONG_BOXES), true);

void RunAirHomingShot(Fighter* f, StateRecord* s, const SpecialRow* row, int32_t kind, bool ex) {
    // Touched down (or entered with no motion running): this frame is already the landing.
    if (s->step <= AIR_LOOP_LAST && f->motion.mode == MOTION_CLEARED) {
        s->step = AIR_LANDING_STEP;
        s->step_frame = 0;
    }
    if (ex && s->step == AIR_FLASH_STEP && s->step_frame == 0 && *RepeatFlag(s) == 0) Flash(f, &EX_FLASH);
    const MoveFrame k = RunSpecial(f, s, row);
    if (At(k, AIR_VOLLEY_STEP, 0)) {
        if (kind == SAT_OBJ_AIR_HOMING_EX) {
            Shot(f, kind, FOUR_SHOTS);
        } else {
            Shot(f, kind, TWO_SHOTS);
            if (Powered(s)) Shot(f, kind, TWO_MORE_SHOTS);
        }
    }
    if (!k.last && (k.step == AIR_VOLLEY_STEP || (k.step == AIR_CLEAR_STEP && k.frame < AIR_EX_WINDOW_FRAMES))) {
        DeclareWindows(f, EX_OR_SUPER);
    }
    if (k.last && !ex) SetAfterImage(f, 0, 255);
    if (k.step == AIR_LOOP_LAST && s->step == AIR_LANDING_STEP) s->step = AIR_LOOP_FIRST;
    if (ex && s->step == AIR_REPEAT_FROM_STEP && s->step_frame == REPEAT_FRAME && Powered(s) && *RepeatFlag(s) == 0) {
        *RepeatFlag(s) = 1;
        s->step = AIR_REPEAT_TO_STEP;
        s->step_frame = 0;
    }
}

// ---- 109..111 burst rows: sat's own attack armed again for each burst ----

constexpr uint8_t FIRST_BURST_STEP = 4;
constexpr int16_t FIRST_BURST_DX = 2000;
constexpr int16_t BURST_SPACING = 1000;
constexpr uint8_t FIRST_LIMIT = 2;
constexpr int32_t BURST_PICTURE_SOUND = 24;

struct BurstRow {
    SpecialRow special;
    int32_t attack_class;
    uint16_t damage;
    uint8_t bursts;  // on steps 4, 6, 8...; the step after the last clears the attack
};

constexpr uint8_t BurstClearStep(uint8_t bursts) { return (uint8_t)(FIRST_BURST_STEP + 2 * bursts); }

constexpr BurstRow Bursts(const StepTable& steps, bool ex, uint16_t damage, uint8_t bursts) {
    const uint8_t clear = BurstClearStep(bursts);
    BurstRow row = {SatSpecial(steps, ex, clear), ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL, damage, bursts};
    row.special.attacks[0] = {};  // armed by the state itself
    row.special.active = StepRange(FIRST_BURST_STEP, clear - 1);
    row.special.masks.counter = StepRange(0, clear - 1);
    if (ex) {
        row.special.masks.strike = StepRange(0, 4);
        row.special.masks.ground_throw = StepRange(0, 4);
        row.special.flash = EX_FLASH;
        row.special.flash_step = 1;
    }
    return row;
}

// clang-format off
constexpr BurstRow BURST_WEAK = Bursts(StepsFromBox(LAYER_SPECIAL, NO_LOOP,
    {3, 3, 3, 3, 3, 3, 3, 3, 15, 3, 3},
    {174, 175, 176, 177, 178, 179, 178, 179, 180, 175, 174}, 376), false, 700, 2);
constexpr BurstRow BURST_STRONG = Bursts(StepsFromBox(LAYER_SPECIAL, NO_LOOP,
    {4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 20, 3, 3},
    {174, 175, 176, 177, 178, 179, 178, 179, 178, 179, 180, 175, 174}, 387), false, 600, 3);
constexpr BurstRow BURST_EX = Bursts(StepsFromBox(LAYER_SPECIAL, NO_LOOP,
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 25, 3, 3},
    {174, 175, 176, 177, 178, 179, 178, 179, 178, 179, 178, 179, 178, 179, 180, 175, 174}, 400), true, 600, 5);
// clang-format on

// One more hit, and the hits the move may score in one combo raised to `limit`.
void ArmBurst(Fighter* f, const BurstRow* row, uint8_t limit) {
    AttackRow a = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH,
                   .attack_class = row->attack_class,
                   .damage = row->damage,
                   .strength = 4,
                   .spark = 17,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 3}, {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
                   .repeat_limit = limit,
                   .spark_variant = 4,
                   .on_hit = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL)};
    DefineAttack(f, &a);
}

void RunBurstRow(Fighter* f, StateRecord* s, const BurstRow* row) {
    const MoveFrame k = RunSpecial(f, s, &row->special);
    if (k.frame != 0) return;
    if (k.step == 0) ArmBurst(f, row, FIRST_LIMIT);
    const int32_t n = (k.step - FIRST_BURST_STEP) / 2;  // the burst this step belongs to
    if (k.step < FIRST_BURST_STEP || n >= row->bursts) return;
    if ((k.step - FIRST_BURST_STEP) % 2 == 0) {
        // Each burst after the first re-arms; the picture comes out further ahead each time.
        if (n > 0) ArmBurst(f, row, (uint8_t)(FIRST_LIMIT + n));
        SpawnObject(f, SAT_OBJ_BURST_PICTURE, 3, 7,
                    (int16_t)(f->pos_x + f->facing * (FIRST_BURST_DX + BURST_SPACING * n)), f->pos_y, f->facing);
        PlayEffectSound(BURST_PICTURE_SOUND);
    } else if (Powered(s)) {
        // Powered up, a strike between each two bursts.
        ArmBurst(f, row, (uint8_t)(3 + 2 * n));
    }
}

// ---- 112..114 delayed bursts ----

constexpr uint8_t DELAYED_STEP = 4;
constexpr uint8_t DELAYED_CLEAR_STEP = 5;
constexpr uint8_t DELAYED_POSE_STEP = 7;
constexpr uint8_t DELAYED_ARG = 3;
constexpr int32_t DELAYED_PARAM = 5;
constexpr int16_t DELAYED_SPRITES[] = {191, 192, 193, 194, 195, 196, 197, 198, 199, 191};

struct DelayedSpawn {
    int32_t kind;
    int16_t dx;
};
struct DelayedRow {
    SpecialRow special;
    DelayedSpawn objects[5];
    DelayedSpawn powered[5];  // also, when powered up; kind 0: none
};

// The three share one table but for the first step of the EX, the pose after
// setting them and the box frames, which run on from first_box.
constexpr SpecialRow DelayedBurst(uint16_t pose_frames, int16_t first_box, bool ex) {
    SpecialRow row =
        SatSpecial(StepsFromBox(LAYER_SPECIAL, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 12, 3, 3}, DELAYED_SPRITES, 0), ex,
                   DELAYED_CLEAR_STEP);
    row.move.steps.rows[DELAYED_POSE_STEP].frames = pose_frames;
    for (int i = 0; i < row.move.steps.count; ++i) row.move.steps.rows[i].box = (int16_t)(first_box + i);
    row.masks.counter = StepRange(0, DELAYED_CLEAR_STEP - 1);
    if (ex) {
        row.move.steps.rows[0].frames = 5;
        row.masks.strike = StepBit(0);
        row.masks.ground_throw = StepBit(0);
        row.flash = EX_FLASH;
        row.flash_step = 0;
        row.flash_frame = 4;
    }
    return row;
}

constexpr int32_t EX_NEAR = SAT_OBJ_DELAYED_BURST_EX_FIRST;
// clang-format off
// {the state's row, the objects: {kind, ahead}, and those added powered up}
constexpr DelayedRow DELAYED_WEAK = {DelayedBurst(12, 417, false),                      // 112
    {{SAT_OBJ_DELAYED_BURST_WEAK, 2000}}, {{SAT_OBJ_DELAYED_BURST_WEAK, 1000}}};
constexpr DelayedRow DELAYED_STRONG = {DelayedBurst(15, 433, false),                    // 113
    {{SAT_OBJ_DELAYED_BURST_STRONG, 4000}}, {{SAT_OBJ_DELAYED_BURST_STRONG, 3000}}};
constexpr DelayedRow DELAYED_EX = {DelayedBurst(18, 449, true),                         // 114
    {{EX_NEAR, 2000}, {EX_NEAR + 1, 3000}, {EX_NEAR + 2, 4000}, {EX_NEAR + 3, 5000}, {EX_NEAR + 4, 6000}},
    {{EX_NEAR, -1000}, {EX_NEAR, 0}, {EX_NEAR, 1000}, {EX_NEAR, 7000}, {EX_NEAR, 8000}}};
// clang-format on

void SpawnDelayed(Fighter* f, const DelayedSpawn (&objects)[5]) {
    for (const DelayedSpawn& o : objects) {
        if (o.kind == 0) continue;
        SpawnObject(f, o.kind, DELAYED_ARG, DELAYED_PARAM, (int16_t)(f->pos_x + f->facing * o.dx), f->pos_y, f->facing);
    }
}

void RunDelayedBurst(Fighter* f, StateRecord* s, const DelayedRow* row) {
    const MoveFrame k = RunSpecial(f, s, &row->special);
    if (At(k, DELAYED_STEP, 0)) {
        SpawnDelayed(f, row->objects);
        if (Powered(s)) SpawnDelayed(f, row->powered);
    }
    if (!k.last && k.step == DELAYED_STEP) DeclareWindows(f, EX_OR_SUPER);
}

// ---- 130 super: a wave across the whole view ----

constexpr uint8_t SUPER_SPAWN_STEP = 1;
constexpr int16_t SUPER_PICTURE_BEHIND = 2800;  // behind the view's middle
constexpr int16_t SUPER_PICTURE_UP = 2000;
constexpr int16_t SUPER_WAVE_BEHIND = 11200;  // far off the view: it sweeps in

constexpr SpecialRow Super() {
    SpecialRow row =
        SatSpecial(StepColumns(LAYER_SUPER, NO_LOOP, {5, 50, 5}, {212, 213, 214}, {496, 497, 498}), true, 2);
    row.move.steps.layer = LAYER_SUPER;
    row.open.after_image = 7;
    row.masks.strike = StepBit(0);
    row.masks.ground_throw = StepBit(0);
    row.masks.counter = StepRange(0, 1);
    row.flash = {3000, 5, 60, 222, 0, -960, 62, 20};
    row.flash_step = 0;
    row.flash_frame = 4;
    return row;
}
constexpr SpecialRow SUPER = Super();

}  // namespace

void sat_RunHomingShotWeak(Fighter* f, StateRecord* s) {
    RunHomingShot(f, s, &HOMING_WEAK, SAT_OBJ_HOMING_WEAK, false);
}
void sat_RunHomingShotStrong(Fighter* f, StateRecord* s) {
    RunHomingShot(f, s, &HOMING_STRONG, SAT_OBJ_HOMING_STRONG, false);
}
void sat_RunHomingShotEx(Fighter* f, StateRecord* s) { RunHomingShot(f, s, &HOMING_EX, SAT_OBJ_HOMING_EX, true); }

void sat_RunAirHomingShotWeak(Fighter* f, StateRecord* s) {
    RunAirHomingShot(f, s, &AIR_HOMING_WEAK, SAT_OBJ_AIR_HOMING_WEAK, false);
}
void sat_RunAirHomingShotStrong(Fighter* f, StateRecord* s) {
    RunAirHomingShot(f, s, &AIR_HOMING_STRONG, SAT_OBJ_AIR_HOMING_STRONG, false);
}
void sat_RunAirHomingShotEx(Fighter* f, StateRecord* s) {
    RunAirHomingShot(f, s, &AIR_HOMING_EX, SAT_OBJ_AIR_HOMING_EX, true);
}

void sat_RunBurstRowWeak(Fighter* f, StateRecord* s) { RunBurstRow(f, s, &BURST_WEAK); }
void sat_RunBurstRowStrong(Fighter* f, StateRecord* s) { RunBurstRow(f, s, &BURST_STRONG); }
void sat_RunBurstRowEx(Fighter* f, StateRecord* s) { RunBurstRow(f, s, &BURST_EX); }

void sat_RunDelayedBurstWeak(Fighter* f, StateRecord* s) { RunDelayedBurst(f, s, &DELAYED_WEAK); }
void sat_RunDelayedBurstStrong(Fighter* f, StateRecord* s) { RunDelayedBurst(f, s, &DELAYED_STRONG); }
void sat_RunDelayedBurstEx(Fighter* f, StateRecord* s) { RunDelayedBurst(f, s, &DELAYED_EX); }

void sat_RunSuper(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &SUPER);
    if (At(k, SUPER_SPAWN_STEP, 0)) {
        // Placed from the view, not from sat: the wave starts off the view behind sat.
        const int32_t cx = ViewMiddle(f).x;
        SpawnObject(f, SAT_OBJ_SUPER_PICTURE, 3, 7, (int16_t)(cx - f->facing * SUPER_PICTURE_BEHIND),
                    (int16_t)(f->pos_y - SUPER_PICTURE_UP), f->facing);
        SpawnObject(f, SAT_OBJ_SUPER_WAVE, 5, 5, (int16_t)(cx - f->facing * SUPER_WAVE_BEHIND), f->pos_y, f->facing);
    }
}
