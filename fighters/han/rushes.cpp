// han's aimed rushes (103..105 on the ground, 112..114 in the air) and
// charge strikes (118..120). A rush flies in one of eight aims (its variant)
// and is turned at the middle or the end of a flight when its button was
// pressed with the stick in another aim (the special check writes the aim
// into locals[0]); knockback_dir counts the turns left. Each turn plays the
// turn steps and a fresh flight of two hits.

#include "engine/declare.h"
#include "fighters/han/han.h"
#include "fighters/han/han_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Stored as on_hit in every rush hit and every charge hit below, so all of those hits carry the
// same set of action kinds.
constexpr uint32_t ON_HIT_CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);  // 18..20

// Every hit case built here applies at all heights; only type, stun, knockback, launch and
// recovery vary.
constexpr HitCaseRow Cases(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, type, stun, knockback, launch, recovery};
}

// ---- aimed rushes ----

constexpr int32_t RUSH_STEPS = 19;
constexpr int32_t TURN_STEP = 3;
constexpr int32_t FLIGHT_FIRST = 5;
constexpr int32_t FLIGHT_MIDDLE = 9;  // the second hit of a flight; reaching it is a re-aim point
constexpr int32_t FLIGHT_LAST = 12;
constexpr int32_t DRIFT_FIRST = 13;  // reaching it is the other re-aim point
constexpr int32_t FALL_FIRST = 16;
constexpr int32_t FALL_LAST = 17;
constexpr int32_t LANDING_STEP = 18;

// One row per aim: the flight and drift velocities, plus the first sprite and first box of a
// four-step cycle that the flight plays twice.
struct Aim {
    int16_t vx;  // flight, times facing; the forward and back speed is the member's own
    int16_t vy;
    int16_t drift_vx;
    int16_t drift_vy;
    int16_t sprite;
    int16_t box;
};
// Indexed by RushAim: up, up-forward, forward, down-forward, down, down-back, back, up-back.
constexpr Aim AIMS[8] = {
    {0, -185, 0, -30, 165, 258},   {160, -165, 25, -30, 161, 254},   {160, -5, 25, -5, 157, 250},
    {160, 155, 25, 20, 185, 278},  {0, 175, 0, 20, 181, 274},        {-160, 155, -25, 20, 177, 270},
    {-160, -5, -25, -5, 173, 266}, {-160, -165, -25, -30, 169, 262},
};

// Per-move settings. turns is how many re-aims the move allows (2, or 9 for the EX rushes), and it
// is copied into knockback_dir on the first frame.
struct RushMember {
    int32_t start_aim;
    VoiceCue voice;
    int32_t attack_class;
    int32_t turns;
    int16_t speed;  // |vx| of the forward and back aims
    uint8_t air;
    uint8_t ex;
    int32_t window_kind;
    int32_t window_last;  // the flight window's last step
};

// clang-format off
constexpr RushMember RUSH_WEAK       = {AIM_FORWARD,      {.voice = 43, .priority = 3},              3, 2, 160, 0, 0, ACTION_KIND_SPECIAL, 10};    // 103
constexpr RushMember RUSH_STRONG     = {AIM_UP_FORWARD,   {.voice = 44, .choices = 2, .priority = 3}, 3, 2, 180, 0, 0, ACTION_KIND_SPECIAL, 11};    // 104
constexpr RushMember RUSH_EX         = {AIM_FORWARD,      {.voice = 46, .choices = 2, .priority = 4}, 4, 9, 180, 0, 1, ACTION_KIND_EX_SPECIAL, 11}; // 105
constexpr RushMember AIR_RUSH_WEAK   = {AIM_FORWARD,      {.voice = 43, .priority = 3},              3, 2, 180, 1, 0, ACTION_KIND_SPECIAL, 11};    // 112
constexpr RushMember AIR_RUSH_STRONG = {AIM_DOWN_FORWARD, {.voice = 44, .choices = 2, .priority = 3}, 3, 2, 180, 1, 0, ACTION_KIND_SPECIAL, 11};    // 113
constexpr RushMember AIR_RUSH_EX     = {AIM_FORWARD,      {.voice = 46, .choices = 2, .priority = 4}, 4, 9, 180, 1, 1, ACTION_KIND_EX_SPECIAL, 11}; // 114
// clang-format on

constexpr SpecialRow RushRow(const RushMember& m, int32_t aim) {
    // The forward and back aims swap the table's 160 for the member's own speed, so the strong
    // rush flies forward at 180. The other aims keep the table's vx as it stands.
    const Aim& a = AIMS[aim];
    int16_t vx = a.vx;
    if (aim == AIM_FORWARD) vx = m.speed;
    if (aim == AIM_BACK) vx = (int16_t)-m.speed;
    constexpr uint16_t frames[RUSH_STEPS] = {5, 5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 15};
    StepRow rows[RUSH_STEPS] = {};
    const int16_t head_sprites[5] = {16, 17, 156, 189, 190};
    const int16_t tail_sprites[6] = {156, 17, 16, 29, 30, 22};
    // Start-up and turn boxes come out as 247, 248, 249, then 282 and 283, because i + 32 is added
    // to 247 for the last two.
    for (int i = 0; i < 5; ++i) rows[i] = {frames[i], head_sprites[i], (int16_t)(247 + (i < 3 ? i : i + 32))};
    for (int i = 0; i < 8; ++i) {
        // i % 4 repeats the aim's four sprites and boxes over the eight flight steps. For the
        // forward aim the sprites run 157..160, then 157..160 again.
        rows[5 + i] = {frames[5 + i], (int16_t)(a.sprite + i % 4), (int16_t)(a.box + i % 4)};
    }
    // Drift, fall and landing use boxes 284..289 whatever the aim.
    for (int i = 0; i < 6; ++i) rows[13 + i] = {frames[13 + i], tail_sprites[i], (int16_t)(284 + i)};
    StepTable table = {RUSH_STEPS, NO_LOOP, m.ex ? HAN_LAYER_EX : HAN_LAYER_SPECIAL, {}};
    for (int i = 0; i < RUSH_STEPS; ++i) table.rows[i] = rows[i];
    SpecialRow row = {.move = SpecialMove(table)};
    // EX rushes give no opening power but do leave an after-image. Ground and air members get
    // different air_moves values.
    row.open = {.power = (uint16_t)(m.ex ? 0 : HAN_OPENING_POWER),
                .after_image = m.ex ? HAN_EX_AFTER_IMAGE : 0,
                .air_moves = m.air ? AIR_MOVES_SPECIAL_ONLY : AIR_MOVES_ONE_SPECIAL};
    row.move.voice = m.voice;
    row.move.sounds[0] = {.sound = 7, .step = FLIGHT_FIRST};
    const AttackRow hit = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR,
                           .attack_class = m.attack_class,
                           .damage = 400,
                           .strength = 4,
                           .spark = 17,
                           .cases = {Cases(11, 4, 4, 4, 2)},
                           .on_hit = ON_HIT_CANCELS};
    // The entries at steps 5 and 9 are the flight's two hits. A turn replays steps 3 onward, so
    // each new flight reaches both of them again.
    row.attacks[0] = {0, 0, hit};
    row.attacks[1] = {FLIGHT_FIRST, 0, hit};
    row.attacks[2] = {FLIGHT_MIDDLE, 0, hit};
    row.clear_step = DRIFT_FIRST;
    // Steps 8 and 12 are left out, so each flight has two separate active spans of three steps.
    row.active = StepRange(5, 7) | StepRange(9, 11);
    // A ground rush counts as airborne from the turn step on; an air rush counts as airborne from
    // step 0. Both stop counting at 17, so the landing step is grounded.
    const StepMask airborne = m.air ? StepRange(0, FALL_LAST) : StepRange(TURN_STEP, FALL_LAST);
    row.masks.airborne = airborne;
    row.masks.strike = m.ex ? StepRange(0, 2) : 0;
    row.masks.ground_throw = m.ex ? StepRange(0, FALL_LAST) : airborne;
    // A non-EX air rush is air-throwable only on its landing step. Every other rush is also
    // air-throwable during its start-up.
    row.masks.air_throw = (m.air && !m.ex ? 0 : StepRange(0, 2)) | StepBit(LANDING_STEP);
    row.masks.counter = StepRange(0, 11);
    int i = 0;
    if (m.air) {
        // An air rush uses four motions and a ground rush uses five. The ground rush holds still
        // through its start-up before the turn steps move it.
        row.motions[i++] = MoveOn(0, 4, 0, -1, 0, 1, MOTION_GRAVITY);
    } else {
        row.motions[i++] = StopOn(0, 2);
        row.motions[i++] = MoveOn(3, 4, 0, -1, 0, 1, MOTION_GRAVITY);
    }
    // The flight and drift motions take this aim's velocities, so a turn changes the direction of
    // the next flight.
    row.motions[i++] = MoveOn(FLIGHT_FIRST, FLIGHT_LAST, vx, a.vy, 0, 5, MOTION_GRAVITY);
    row.motions[i++] = MoveOn(DRIFT_FIRST, 15, a.drift_vx, a.drift_vy, 0, 5, MOTION_GRAVITY);
    row.motions[i++] = StopOn(LANDING_STEP, LANDING_STEP);
    if (m.ex) {
        row.flash = HAN_EX_FLASH;
        row.flash_step = 2;
    }
    return row;
}

// Pairs a member with its eight rows, indexed by aim and built at compile time.
struct RushRows {
    const RushMember* member;
    SpecialRow aims[8];
};
constexpr RushRows Rows(const RushMember* m) {
    RushRows rows = {m, {}};
    for (int32_t aim = 0; aim < 8; ++aim) rows.aims[aim] = RushRow(*m, aim);
    return rows;
}
// Six moves times eight aims gives 48 prebuilt rows.
constexpr RushRows AIMED_WEAK = Rows(&RUSH_WEAK);
constexpr RushRows AIMED_STRONG = Rows(&RUSH_STRONG);
constexpr RushRows AIMED_EX = Rows(&RUSH_EX);
constexpr RushRows AIR_AIMED_WEAK = Rows(&AIR_RUSH_WEAK);
constexpr RushRows AIR_AIMED_STRONG = Rows(&AIR_RUSH_STRONG);
constexpr RushRows AIR_AIMED_EX = Rows(&AIR_RUSH_EX);

bool Landed(const Fighter* f) { return f->motion.mode == MOTION_CLEARED; }

// Also zeroes step_frame, so the step it jumps to plays from its first frame.
void JumpTo(StateRecord* s, int32_t step) {
    s->step = step;
    s->step_frame = 0;
}

// Runs every frame of one aimed rush, choosing the row for the current aim from the prebuilt
// eight. Floor checks come first, so a jump they make is what RunAbsorbSpecial plays on this
// frame. Step ends then drive the flow: start-up into the first flight, a possible turn at steps 9
// and 13, and repeated falls until landing.
void RunAimedRush(Fighter* f, StateRecord* s, const RushRows* rows) {
    const RushMember* m = rows->member;
    // On the floor: once a turn was used, a flight jumps to the drift (the
    // first flight is never cut short); the fall to the landing.
    if (s->knockback_dir < m->turns && s->step >= FLIGHT_FIRST && s->step <= FLIGHT_LAST && Landed(f)) {
        JumpTo(s, DRIFT_FIRST);
    }
    if ((s->step == FALL_FIRST || s->step == FALL_LAST) && Landed(f)) JumpTo(s, LANDING_STEP);
    // Runs only on the very first frame. It sets the starting aim as both the current aim and the
    // wanted aim, and resets the turns left.
    if (s->step == 0 && s->step_frame == 0) {
        s->variant = m->start_aim;
        s->locals[RUSH_AIM_LOCAL] = m->start_aim;
        s->knockback_dir = m->turns;
    }
    // A variant outside 0..7 falls back to the start aim instead of indexing past the eight rows.
    const int32_t aim = s->variant >= 0 && s->variant < 8 ? s->variant : m->start_aim;
    const MoveFrame k = RunAbsorbSpecial(f, s, &rows->aims[aim]);
    if (k.last) return;
    // The flight's button window: it only ever steers the rush.
    if (k.step >= FLIGHT_FIRST && k.step <= m->window_last) DeclareWindows(f, KindBit(m->window_kind));
    // The jumps below are decided only when a step finishes.
    if (!k.step_end) return;
    if (s->step == TURN_STEP) {
        // The first flight starts straight out of the start-up.
        s->step = FLIGHT_FIRST;
    } else if (s->step == FLIGHT_MIDDLE || s->step == DRIFT_FIRST) {
        const int32_t wanted = s->locals[RUSH_AIM_LOCAL];
        // A turn needs three things: turns left, a wanted aim that differs from the current one,
        // and a wanted aim in range. With the stick held the same way, no turn is spent. Each turn
        // switches the row used from the next frame on.
        if (s->knockback_dir > 0 && wanted != s->variant && wanted >= 0 && wanted < 8) {
            s->variant = wanted;
            s->step = TURN_STEP;
            s->knockback_dir -= 1;
        }
    } else if (s->step == LANDING_STEP) {
        // The fall repeats until the floor is reached.
        s->step = FALL_FIRST;
    }
}

// ---- charge strikes ----

constexpr AttackRow ChargeHit(int32_t attack_class, uint16_t damage, int8_t launch, uint8_t repeat_limit) {
    // All three guard flags are set, and every charge hit shares strength 6 and spark 18.
    AttackRow row = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR,
                     .attack_class = attack_class,
                     .damage = damage,
                     .strength = 6,
                     .spark = 18};
    row.cases[0] = Cases(11, 6, 4, launch, 3);
    // The second case is the repeat case. Whatever launch the caller passes, it keeps launch 4 and
    // recovery 2.
    row.cases[1] = {HIT_CASE_REPEAT, 11, 6, 4, 4, 2};
    row.repeat_limit = repeat_limit;
    row.on_hit = ON_HIT_CANCELS;
    return row;
}

// The shared shape of the weak and strong charge strikes: one hit entry at step 0, active on steps
// 4..7, cleared at step 8, standing still on every frame, and air-throwable on every step.
constexpr SpecialRow Charge(const StepTable& steps, VoiceCue voice) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.open.power = HAN_OPENING_POWER;
    row.move.voice = voice;
    row.move.sounds[0] = {.sound = 18, .step = 4};
    row.attacks[0] = {0, 0, ChargeHit(ATTACK_CLASS_SPECIAL, 1280, 4, 2)};
    row.clear_step = 8;
    row.active = StepRange(4, 7);
    row.motions[0] = STOP_EVERY_FRAME;
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, 7);
    return row;
}

// clang-format off
constexpr SpecialRow CHARGE_WEAK = Charge(StepsFromBox(HAN_LAYER_SPECIAL, NO_LOOP,
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 7, 5}, {220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 221}, 476),
    {.voice = 43, .priority = 3});
// Differs from the weak strike in the sprites of steps 4..8 (230..234), a 10-frame step 9 instead
// of 7 frames, and boxes starting at 487.
constexpr SpecialRow CHARGE_STRONG = Charge(StepsFromBox(HAN_LAYER_SPECIAL, NO_LOOP,
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5}, {220, 221, 222, 223, 230, 231, 232, 233, 234, 229, 221}, 487),
    {.voice = 44, .choices = 2, .priority = 3});
// clang-format on

// Seven hits, each allowed one more repeat than the last; the seventh launches higher.
constexpr SpecialRow ChargeEx() {
    // The table has 28 steps: 26 three-frame steps, then a 13-frame step and a 5-frame step. Steps
    // 4..25 show sprites 235..256.
    uint16_t frames[28] = {};
    int16_t sprites[28] = {220, 221, 222, 223};
    for (int i = 0; i < 26; ++i) frames[i] = 3;
    frames[26] = 13;
    frames[27] = 5;
    for (int i = 0; i < 22; ++i) sprites[4 + i] = (int16_t)(235 + i);
    sprites[26] = 229;
    sprites[27] = 221;
    StepTable table = {28, NO_LOOP, HAN_LAYER_EX, {}};
    // Boxes run 498..525, one per step.
    for (int i = 0; i < 28; ++i) table.rows[i] = {frames[i], sprites[i], (int16_t)(498 + i)};
    SpecialRow row = {.move = SpecialMove(table)};
    row.open.after_image = HAN_EX_AFTER_IMAGE;
    row.move.voice = {.voice = 46, .choices = 2, .priority = 4};
    row.flash = HAN_EX_FLASH;
    row.flash_step = 1;
    row.attacks[0] = {0, 0, ChargeHit(ATTACK_CLASS_EX, 600, 3, 2)};
    row.move.sounds[0] = {.sound = 18, .step = 4};
    for (int n = 0; n < 5; ++n) {
        const uint8_t step = (uint8_t)(7 + 3 * n);
        // The hits land at steps 7, 10, 13, 16 and 19, with repeat limits 3..7. A sound plays on
        // each, and one more plays at step 4.
        row.attacks[1 + n] = {step, 0, ChargeHit(ATTACK_CLASS_EX, 600, 3, (uint8_t)(3 + n))};
        row.move.sounds[1 + n] = {.sound = 18, .step = step};
    }
    row.attacks[6] = {22, 0, ChargeHit(ATTACK_CLASS_EX, 600, 6, 8)};
    row.move.sounds[6] = {.sound = 18, .step = 22};
    // The mark clears at step 25, after the last active step, 24.
    row.clear_step = 25;
    row.active = StepRange(4, 24);
    row.motions[0] = STOP_EVERY_FRAME;
    row.masks.strike = StepRange(0, 6);
    row.masks.ground_throw = StepRange(0, 6);
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, 24);
    return row;
}
constexpr SpecialRow CHARGE_EX = ChargeEx();

}  // namespace

// Each entry point binds one prebuilt rush table. The charge strikes need no aim logic, so they
// run their rows straight through RunAbsorbSpecial.
void han_RunAimedWeak(Fighter* f, StateRecord* s) { RunAimedRush(f, s, &AIMED_WEAK); }
void han_RunAimedStrong(Fighter* f, StateRecord* s) { RunAimedRush(f, s, &AIMED_STRONG); }
void han_RunAimedEx(Fighter* f, StateRecord* s) { RunAimedRush(f, s, &AIMED_EX); }
void han_RunAirAimedWeak(Fighter* f, StateRecord* s) { RunAimedRush(f, s, &AIR_AIMED_WEAK); }
void han_RunAirAimedStrong(Fighter* f, StateRecord* s) { RunAimedRush(f, s, &AIR_AIMED_STRONG); }
void han_RunAirAimedEx(Fighter* f, StateRecord* s) { RunAimedRush(f, s, &AIR_AIMED_EX); }
void han_RunChargeWeak(Fighter* f, StateRecord* s) { RunAbsorbSpecial(f, s, &CHARGE_WEAK); }
void han_RunChargeStrong(Fighter* f, StateRecord* s) { RunAbsorbSpecial(f, s, &CHARGE_STRONG); }
void han_RunChargeEx(Fighter* f, StateRecord* s) { RunAbsorbSpecial(f, s, &CHARGE_EX); }
