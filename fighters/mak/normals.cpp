// mak's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts, forward + A that throws an object in an arc, and the two
// dives. Each is one row; states with something of their own add it after
// running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t STANDING = ATTACK_GUARD_STAND;                     // 1
// Only the crouching guard stops these; a standing or air guard does not.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
// A standing or crouching guard stops these, but an air guard does not.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
// A standing or air guard stops these, but a crouching guard does not.
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5
// Every guard stops these; only DIVE_HIT uses this.
constexpr uint32_t ANY = MID | ATTACK_GUARD_AIR;                      // 7

// Passed to AirNormalMove as the touch-down picture. The dives end on the same sprite 36 and box
// 32 in their last step.
constexpr Picture LANDING = {36, 32};

// Air normals fall on the jump's arc and touch down with mak's landing picture.
constexpr MoveRow MakAirNormalMove(MoveRow row) { return AirNormalMove(row, 0, LANDING); }

// An object spawned ahead of mak; a full object table simply loses it.
void SpawnAhead(Fighter* f, int32_t kind, uint8_t arg, int32_t param, int16_t dx, int16_t dy) {
    // facing multiplies dx, so the offset flips with the side mak faces, while dy is added as
    // given. With pos_x 5000 and dx 750, facing 1 gives x 5750 and facing -1 gives 4250.
    SpawnObject(f, kind, arg, param, (int16_t)(f->pos_x + f->facing * dx), (int16_t)(f->pos_y + dy), f->facing);
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 101, 125}, {5, 102, 126}, {6, 101, 127}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 280, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 8) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 4, .choices = 2, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 81 stand B
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 110, 140, {3, 3, 3, 3, 3, 5, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 620, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(4) | KindRange(7, 8) | KindRange(12, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 6, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it; the puff rises
// from step 3.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 118, 148, {3, 6, 3, 3, 3, 3, 23, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 1000, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 8, .choices = 2, .chance = 50, .step = 2},
    .sounds = {{.sound = 18, .step = 2}},
}, STATE_STAND);
// The puff spawns on the first frame of step 3, which is also STAND_C's active_first. With step
// lengths 3, 6 and 3 before it, that is 12 frames into the move.
constexpr int32_t PUFF_STEP = 3;

// 84 crouch A: a short slide on step 1.
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 126, 156}, {5, 127, 157}, {6, 126, 158}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME, StartAt(1, 50, 0, 80, 0, MOTION_SLIDE)},
    .attack = {.flags = LOW, .damage = 320, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 8) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 10, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 128, 159}, {3, 129, 160}, {3, 130, 161}, {3, 131, 162},
                                           {3, 132, 163}, {13, 133, 164}, {5, 128, 165}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 600, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(4) | KindRange(7, 8) | KindRange(12, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 11, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 3}},
}, STATE_CROUCH);

// 86 crouch C: a slide through the strike, its spark variant 4.
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {4, 4, 4, 3, 3, 3, 3, 20, 5},
                         {134, 135, 136, 137, 138, 139, 140, 136, 135},
                         {166, 167, 168, 169, 170, 171, 172, 173, 174}),
    .posture = POSTURE_CROUCHING,
    .motion = {StopOn(0, 1), MoveOn(2, 6, 100, 0, 95, 0, MOTION_SLIDE), StopOn(8, 8)},
    .attack = {.flags = LOW, .damage = 1000, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
               .spark_variant = 4,
               .on_hit = KindRange(12, 20),
               .active_first = 3, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 13, .choices = 2, .chance = 50},
    .sounds = {{.sound = 18, .step = 2}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = MakAirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 141, 209}, {5, 142, 210}, {12, 141, 211}}),
    .attack = {.flags = AIR_HIGH, .damage = 280, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(9, 10) | KindRange(17, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 15, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
});

// 88 air B
constexpr MoveRow AIR_B = MakAirNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 143, 212, {7, 3, 3, 3, 3, 13, 5}),
    .attack = {.flags = AIR_HIGH, .damage = 600, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(9, 10) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 16, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
});

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = MakAirNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 156, 225, {6, 6, 3, 3, 3, 3, 3, 23}),
    .attack = {.flags = AIR_HIGH, .damage = 960, .strength = 4, .spark = 12, .power = 16,
               .on_hit = KindBit(1) | KindRange(9, 10) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 18, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 2}},
});

// 91 dash A: a hop kick, airborne on steps 1..8.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {2, 5, 5, 19, 5, 3, 3, 5, 1, 3},
                          {36, 41, 42, 45, 169, 170, 171, 48, 49, 36}, 175),
    .motion = {StopOn(0, 0), StartAt(1, 56, -138, 0, 6, MOTION_GRAVITY), StopOn(9, 9)},
    .attack = {.flags = AIR_HIGH, .damage = 720, .strength = 4, .spark = 12, .power = 2,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, -4, 4, 2}, {HIT_CASE_COUNTER, 11, 4, -4, 4, 3}},
               .spark_variant = 8,
               .on_hit = KindRange(17, 20),
               .active_first = 5, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 20, .chance = 100},
    .sounds = {{.sound = 3, .step = 1}, {.sound = 16, .step = 4}, {.sound = 4, .step = 9}},
    .effects = {{.kind = 2, .dx = -140, .step = 1}, {.kind = 3, .step = 9}},
}, STATE_STAND, Invulnerability{});
// Steps 1 to 8 match the motion: gravity starts at step 1 and StopOn ends it at step 9. Active
// steps 5 and 6 therefore fall inside the airborne span.
constexpr int32_t DASH_A_AIR_FIRST = 1;
constexpr int32_t DASH_A_AIR_LAST = 8;

// 92 dash B: two hits, the second on step 6 and guarded only standing.
constexpr AttackRow DASH_B_SECOND = {.flags = STANDING, .damage = 800, .strength = 6, .spark = 18,
                                     .cases = {{HIT_CASE_COUNTER, 22, 8, 2, -8, 2}},
                                     .on_hit = KindBit(12) | KindBit(14) | KindRange(17, 20),
                                     .active_first = 6, .active_last = 6};
// The first hit is the row's own attack on step 2. DASH_B_SECOND brings a second hit active only
// on step 6, with its own standing-only guard flags.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 172, 185, {5, 3, 3, 3, 3, 3, 3, 20, 5}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 2, 50, 0, 80, 0, MOTION_SLIDE), MoveOn(3, 3, 100, 0, 95, 0, MOTION_SLIDE),
               StopOn(4, 4), MoveOn(5, 6, 100, 0, 95, 0, MOTION_SLIDE), StopOn(8, 8)},
    .attack = {.flags = MID, .damage = 300, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(12) | KindBit(14) | KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 7, .recovery_step = 7},
    .more_hits = {{3, 3, &DASH_B_SECOND}},
    .voice = {.voice = 21, .choices = 2, .chance = 100},
    .sounds = {{.sound = 17, .step = 2}, {.sound = 18, .step = 5}},
}, STATE_STAND);

// 93 dash C: a flurry that throws shots on steps 3..11, its own strike on step 12.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 22, 6},
                         {181, 182, 183, 184, 185, 184, 185, 184, 185, 184, 185, 184, 186, 187, 188},
                         {194, 195, 196, 197, 198, 199, 200, 197, 198, 199, 200, 201, 202, 203, 204}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 2), MoveOn(3, 11, 80, 0, 80, 0, MOTION_SLIDE), StopOn(12, 14)},
    .attack = {.flags = MID, .damage = 400, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 8, 3, 2}},
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 12, .active_last = 12, .counter_until = 13, .recovery_step = 13},
    .voice = {.voice = 23, .choices = 2, .chance = 100},
}, STATE_STAND);
// The shots of steps 3..11, in turn: {kind, dx, dy}.
struct ShotSpawn {
    // Object type passed to SpawnAhead.
    int32_t kind;
    // Forward offset, mirrored by facing in SpawnAhead.
    int16_t dx;
    // Vertical offset, added without mirroring.
    int16_t dy;
};
// Also the base for the table index, so step 3 reads entry 0.
constexpr int32_t DASH_C_FIRST_SHOT_STEP = 3;
// Indexed by (step - 3) % 4, so the four entries cycle over nine steps. Step 9 gives 6 % 4 = 2,
// the third row; step 11 gives 8 % 4 = 0, the first.
constexpr ShotSpawn DASH_C_SHOTS[4] = {
    {MAK_OBJ_SHOT_HIGH, 1000, -750},   // steps 3, 7, 11
    {MAK_OBJ_SHOT_LOW, 1000, -1250},   // steps 4, 8
    {MAK_OBJ_SHOT_HIGH, 750, -1000},   // steps 5, 9
    {MAK_OBJ_SHOT_LOW, 750, -1500},    // steps 6, 10
};
// Shots stop at step 11, where the slide ends. Step 12 is the move's own active strike.
constexpr int32_t DASH_C_LAST_SHOT_STEP = 11;

// 94 forward + A: throws object 244 on step 3, which the specials may cancel.
constexpr MoveRow FORWARD_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 103, 128, {5, 5, 5, 5, 5, 10, 5, 5}),
    .posture = POSTURE_STANDING,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the marker set on entry stays until step 4
    .motion = {STOP_EVERY_FRAME},
    .attack = {.counter_until = 4},
    .voice = {.voice = 8, .choices = 2, .chance = 50, .step = 1},
    .sounds = {{.sound = 16, .step = 2}},
}, STATE_STAND);
// Added by mak_RunForwardA on the first frame, because FORWARD_A's attack row sets no power of its
// own.
constexpr uint16_t FORWARD_A_POWER = 2;
// The object spawns on the first frame of step 3, 15 frames in after three 5-frame steps. The
// specials window is also declared during this step.
constexpr int32_t THROWN_STEP = 3;
// Matches the row's counter_until of 4. mak_RunForwardA clears the attack here, and
// CLEAR_ATTACK_NEVER keeps RunMove from clearing it sooner.
constexpr int32_t FORWARD_A_RECOVERY_STEP = 4;

// 95, 96 the dives: a pause in the air, then down at an angle, striking on
// steps 2..5 (which repeat) until the landing on step 6.
constexpr AttackRow DIVE_HIT = {.flags = ANY, .damage = 250, .strength = 4, .spark = 17, .spark_variant = 4,
                                .on_hit = KindRange(17, 20)};
// Builds both dive rows from one shape, so they differ only in step table and in the velocity
// started on step 1. Step 0 hangs, step 1 starts the angled fall with gravity, and step 6 stops
// the motion. row.attack starts as a copy of DIVE_HIT and then gains power and the strike steps 2
// to 5.
constexpr MoveRow DiveMove(const StepTable& steps, int16_t vx, int16_t vy) {
    MoveRow row = {.steps = steps};
    row.invuln = AIR_MOVE_INVULN;
    row.motion[0] = MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY);  // hanging in the air
    row.motion[1] = StartAt(1, vx, vy, 0, 1, MOTION_GRAVITY);
    row.motion[2] = StopOn(6, 6);
    row.attack = DIVE_HIT;
    // Only this copy gets the power and step range. RunDive's re-arm passes DIVE_HIT itself to
    // DefineAttack, so re-armed hits carry DIVE_HIT's fields as written.
    row.attack.power = 8;
    row.attack.active_first = 2;
    row.attack.active_last = 5;
    row.attack.counter_until = 6;
    row.attack.recovery_step = 6;
    row.voice = {.voice = 18, .choices = 2, .chance = 50};
    row.sounds[0] = {.sound = 18, .step = 1};
    // No windows while diving; the standard windows open only when the move ends.
    row.windows = WINDOWS_NONE;
    row.end_windows = WINDOWS_STANDARD;
    row.next = STATE_STAND;
    return row;
}
// Dive B starts at 90 forward and 60 vertical; dive C at 40 and 120, less forward and twice the
// vertical. Both last steps use the landing picture.
constexpr MoveRow DIVE_B = DiveMove(StepColumns(LAYER_ATTACK, NO_LOOP, {7, 3, 3, 3, 3, 3, 5},
                                                {150, 151, 152, 153, 154, 155, 36},
                                                {219, 220, 221, 222, 223, 224, 32}), 90, 60);
constexpr MoveRow DIVE_C = DiveMove(StepColumns(LAYER_ATTACK, NO_LOOP, {7, 3, 3, 3, 3, 3, 5},
                                                {150, 164, 165, 166, 167, 168, 36},
                                                {233, 234, 235, 236, 237, 238, 32}), 40, 120);
// clang-format on
constexpr int32_t DIVE_STRIKE_FIRST = 2;
// Must match the row's active_first, active_last and the StopOn step set in DiveMove.
constexpr int32_t DIVE_STRIKE_LAST = 5;
constexpr int32_t DIVE_LANDED_STEP = 6;
// One hit from the row plus two re-arms gives three hits at most.
constexpr int32_t DIVE_REHITS = 2;  // three hits at most

// The dive's re-hits left, kept in the state record's knockback_dir.
int32_t* DiveRehits(StateRecord* s) { return &s->knockback_dir; }

// Runs one frame of a dive. In order, it moves to the landing step on touch-down, reads the
// striking and re-hit conditions from the step before RunMove advances it, runs the row, and
// re-arms the strike on contact. It then sets posture, and finally sends the move back from the
// last strike step to the first whenever the row would move on to the landing step.
void RunDive(Fighter* f, StateRecord* s, const MoveRow* row, bool rehit_any_frame) {
    // Touching down during the strike steps goes straight to the landing step.
    if (s->step >= DIVE_STRIKE_FIRST && s->step <= DIVE_STRIKE_LAST && f->motion.mode == MOTION_CLEARED) {
        // Touching down on, say, step 4 jumps to step 6 with step_frame 0 before RunMove runs, so
        // the landing step's first frame plays on this same call.
        s->step = DIVE_LANDED_STEP;
        s->step_frame = 0;
    }
    // Taken before RunMove, so a contact reported on the last frame of step 5 still counts as
    // striking even though the step then advances.
    const bool striking = s->step >= DIVE_STRIKE_FIRST && s->step <= DIVE_STRIKE_LAST;
    // Dive B passes true, so a contact on any frame can re-arm. Dive C re-arms only on the first
    // frame of a step.
    const bool rehit_frame = rehit_any_frame || s->step_frame == 0;
    const MoveFrame k = RunMove(f, s, row);
    if (k.first) {
        // The counter is reset here on entry because knockback_dir is borrowed from the record and
        // may hold a value left by an earlier state.
        SetAirMoveFlags(f, 0, 0, 0, 1);
        *DiveRehits(s) = DIVE_REHITS;
    }
    // Each contact while striking arms the kick once more, twice at most.
    if (striking && rehit_frame && f->attack.result != HIT_RESULT_NONE && *DiveRehits(s) > 0) {
        // Re-defining the attack lets the same dive strike again. Starting at 2, the counter
        // allows two re-arms after the first hit.
        DefineAttack(f, &DIVE_HIT);
        *DiveRehits(s) -= 1;
    }
    // Posture 1 while before the landing step, 0 from step 6 on.
    SetPosture(f, k.step < DIVE_LANDED_STEP ? 1 : 0, 0, 1);
    // The strike steps repeat until the landing.
    if (k.step == DIVE_STRIKE_LAST && s->step == DIVE_LANDED_STEP) s->step = DIVE_STRIKE_FIRST;
}

}  // namespace

// Moves with nothing of their own run their row through RunMove alone.
void mak_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void mak_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

// The dispatcher sends both stand C and the throw attempt here, so both arm the attempt on their
// first frame and both leave the puff.
void mak_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND_C);
    if (k.first) ArmThrowAttempt(f, s);
    // The puff spawns 750 ahead and 1750 up, on the first frame of PUFF_STEP.
    if (At(k, PUFF_STEP, 0)) SpawnAhead(f, MAK_OBJ_PUFF, 3, 7, 750, -1750);
}

void mak_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void mak_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void mak_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void mak_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void mak_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

void mak_RunAirC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &AIR_C);
    // If the first frame already reports a landing, no throw attempt is armed.
    if (k.first && !k.landed) ArmThrowAttempt(f, s);
}

// Posture and airborne defence are set on every frame from the step RunMove returns. Step 0 and
// step 9 are grounded; steps 1 to 8 are airborne.
void mak_RunDashA(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_A);
    const bool airborne = k.step >= DASH_A_AIR_FIRST && k.step <= DASH_A_AIR_LAST;
    SetPosture(f, airborne ? 1 : 0, 0, 1);
    DeclareAirborneDefence(f, &DASH_A, k, airborne);
}

void mak_RunDashB(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_B); }

void mak_RunDashC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_C);
    // A shot only on the first frame of each step from 3 to 11, so nine shots at 3-frame
    // intervals.
    if (k.frame == 0 && k.step >= DASH_C_FIRST_SHOT_STEP && k.step <= DASH_C_LAST_SHOT_STEP) {
        const ShotSpawn* shot = &DASH_C_SHOTS[(k.step - DASH_C_FIRST_SHOT_STEP) % 4];
        SpawnAhead(f, shot->kind, 3, 7, shot->dx, shot->dy);
    }
}

// The move strikes only through the thrown object. The attack marker set on entry is kept through
// steps 0 to 3 and cleared at step 4.
void mak_RunForwardA(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &FORWARD_A);
    if (k.first) {
        AddPower(f, FORWARD_A_POWER);
        SetAttackMarker(f);  // no strike of its own: the thrown object strikes
    }
    // The object spawns 100 ahead and 2000 up.
    if (At(k, THROWN_STEP, 0)) SpawnAhead(f, MAK_OBJ_THROWN, 2, 0, 100, -2000);
    if (At(k, FORWARD_A_RECOVERY_STEP, 0)) ClearAttack(f);
    // Specials may cancel during step 3 on every frame that RunMove does not flag as last.
    if (k.step == THROWN_STEP && !k.last) DeclareWindows(f, WINDOWS_SPECIALS);
}

// Dive B re-arms on a contact reported on any strike frame.
void mak_RunAirDiveB(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVE_B, true); }
// Dive C re-arms only when the contact is seen on a step's first frame.
void mak_RunAirDiveC(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVE_C, false); }
