// Parry recovery states 35..37 (ran, pat, zov, tig, dem). Their length does
// not depend on the parried attack: 17 frames, 9 after an object's attack.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/defence_frame.h"
#include "states/shared_states.h"

namespace {

constexpr int PARRY_STEPS = 3;
constexpr int32_t RECOVERY_FRAMES = 17;
constexpr int32_t OBJECT_RECOVERY_CUT = 8;

struct ParryRow {
    uint8_t steps;  // the last step holds (255) beyond the recovery's length
    uint8_t duration[PARRY_STEPS];
    int16_t sprite[PARRY_STEPS];
    int16_t box_frame[PARRY_STEPS];
};

constexpr ParryRow NONE = {0, {0, 0, 0}, {-1, -1, -1}, {-1, -1, -1}};

constexpr ParryRow STAND_ROWS[FIGHTER_IDS] = {
    {1, {255}, {76}, {72}},                           // 0 ran
    NONE,                                             // 1
    {3, {5, 5, 255}, {47, 48, 49}, {101, 102, 103}},  // 2 pat
    NONE,
    NONE,                     // 3, 4
    {1, {255}, {65}, {137}},  // 5 zov
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,                                  // 6..12
    {2, {10, 255}, {60, 59}, {105, 104}},  // 13 tig
    NONE,
    NONE,
    NONE,
    NONE,                                  // 14..17
    {2, {10, 255}, {87, 86}, {119, 118}},  // 18 dem
    NONE,
    NONE,
    NONE,  // 19..21
};
constexpr ParryRow CROUCH_ROWS[FIGHTER_IDS] = {
    {1, {255}, {78}, {74}},   // 0 ran
    NONE,                     // 1
    {1, {255}, {53}, {107}},  // 2 pat
    NONE,
    NONE,                     // 3, 4
    {1, {255}, {68}, {140}},  // 5 zov
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,                                  // 6..12
    {2, {10, 255}, {63, 62}, {108, 107}},  // 13 tig
    NONE,
    NONE,
    NONE,
    NONE,                                  // 14..17
    {2, {10, 255}, {89, 88}, {121, 120}},  // 18 dem
    NONE,
    NONE,
    NONE,  // 19..21
};
constexpr ParryRow AIR_ROWS[FIGHTER_IDS] = {
    {1, {255}, {80}, {76}},   // 0 ran
    NONE,                     // 1
    {1, {255}, {53}, {111}},  // 2 pat
    NONE,
    NONE,                     // 3, 4
    {1, {255}, {70}, {142}},  // 5 zov
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,                     // 6..12
    {1, {255}, {65}, {110}},  // 13 tig
    NONE,
    NONE,
    NONE,
    NONE,                                  // 14..17
    {2, {10, 255}, {91, 90}, {123, 122}},  // 18 dem
    NONE,
    NONE,
    NONE,  // 19..21
};

// The step as an index the row really has.
int32_t StepIndex(const ParryRow* row, int32_t step) {
    if (row->steps == 0 || step < 0) return 0;
    return step < row->steps ? step : row->steps - 1;
}

void ShowStep(Fighter* fighter, const ParryRow* row, const StateRecord* state) {
    if (row->steps == 0) {
        SetSprite(fighter, -1, 9, -1);
        return;
    }
    int32_t i = StepIndex(row, state->step);
    // Layer 9 is the highest any state uses: the parrying fighter is drawn in front.
    SetSprite(fighter, row->sprite[i], 9, row->box_frame[i]);
}

// Steps without a count: the held last step is never left within the recovery.
void AdvanceStep(const ParryRow* row, StateRecord* state) {
    state->step_frame += 1;
    if (row->steps == 0 || state->step < 0 || state->step >= row->steps) return;
    if (state->step_frame == row->duration[state->step] && state->step + 1 < row->steps) {
        state->step_frame = 0;
        state->step += 1;
    }
}

int32_t RecoveryLength(const StateRecord* state) {
    return state->hit_by_object == 1 ? RECOVERY_FRAMES - OBJECT_RECOVERY_CUT : RECOVERY_FRAMES;
}

void RunGroundParry(Fighter* fighter, StateRecord* state, uint8_t crouching, const ParryRow* rows) {
    const ParryRow* row = &rows[SharedFighterId(fighter)];
    StopMotion(fighter);
    SetPosture(fighter, 0, crouching, 1);
    ShowStep(fighter, row, state);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);
    SetDefenceAllowed(fighter, 1);  // a parry started meanwhile may take an invulnerability-ignoring hit

    state->frame_locals[0] += 1;
    if (state->frame_locals[0] >= RecoveryLength(state)) {
        OpenRecoveryWindows(fighter);
        SetDefenceState(fighter, 1, 16, 16, 0, 0);
        RequestStateA(crouching ? STATE_CROUCH : STATE_STAND, fighter);
    } else {
        CloseActionWindows(fighter->action_windows);
        SetDefenceState(fighter, 1, 1, 1, 0, 0);
    }
    AdvanceStep(row, state);
}

}  // namespace

void RunStandParry(Fighter* fighter, StateRecord* state) { RunGroundParry(fighter, state, 0, STAND_ROWS); }

void RunCrouchParry(Fighter* fighter, StateRecord* state) { RunGroundParry(fighter, state, 1, CROUCH_ROWS); }

void RunAirParry(Fighter* fighter, StateRecord* state) {
    const ParryRow* row = &AIR_ROWS[SharedFighterId(fighter)];
    // Set anew every frame: the fighter hangs at the height where it parried.
    SetMotion(fighter, 0, -5, 0, 5, MOTION_GRAVITY);
    SetPosture(fighter, 1, 0, 1);
    ShowStep(fighter, row, state);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);
    SetDefenceAllowed(fighter, 1);

    state->frame_locals[0] += 1;
    if (state->frame_locals[0] >= RecoveryLength(state)) {
        OpenAirRecoveryWindows(fighter);
        SetDefenceState(fighter, 1, 16, 16, 0, 0);
        state->variant = 0;
        RequestStateB(STATE_FALL, fighter);  // falls from rest: the last hang step ends at speed 0
    } else {
        CloseActionWindows(fighter->action_windows);
        SetDefenceState(fighter, 1, 1, 1, 0, 0);
    }
    AdvanceStep(row, state);
}
