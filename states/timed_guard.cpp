// Timed-guard states 29..34: the impact held through the hit stop and the
// shortened guard stun that follows it (see and fan; nal routes the block but
// never enters it).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/defence_frame.h"
#include "states/shared_states.h"

namespace {

constexpr StunPictures NONE = NO_STUN_PICTURES;

constexpr StunPictures SEE_STAND = {{44, 44, 44, 44, 44, 44, 44, 44, 44, 44}, {61, 61, 61, 61, 61, 61, 61, 61, 61, 61}};
constexpr StunPictures SEE_CROUCH = {{46, 46, 46, 46, 46, 46, 46, 46, 46, 46},
                                     {63, 63, 63, 63, 63, 63, 63, 63, 63, 63}};
constexpr StunPictures SEE_AIR = {{47, 47, 47, 47, 47, 47, 47, 47, 47, 47}, {64, 64, 64, 64, 64, 64, 64, 64, 64, 64}};
constexpr StunPictures FAN_STAND = {{69, 70, 70, 70, 71, 71, 71, 72, 72, 72}, {83, 84, 84, 84, 85, 85, 85, 86, 86, 86}};
constexpr StunPictures FAN_CROUCH = {{78, 79, 79, 79, 80, 80, 80, 81, 81, 81},
                                     {87, 88, 88, 88, 89, 89, 89, 90, 90, 90}};
constexpr StunPictures FAN_AIR = {{87, 88, 88, 88, 89, 89, 89, 90, 90, 90}, {91, 92, 92, 92, 93, 93, 93, 94, 94, 94}};

// Rows by fighter id: only see (3) and fan (8) have timed-guard pictures.
constexpr StunPictures STAND_STUN_ROWS[FIGHTER_IDS] = {
    NONE, NONE, NONE, SEE_STAND, NONE, NONE, NONE, NONE, FAN_STAND, NONE, NONE,
    NONE, NONE, NONE, NONE,      NONE, NONE, NONE, NONE, NONE,      NONE, NONE,
};
constexpr StunPictures CROUCH_STUN_ROWS[FIGHTER_IDS] = {
    NONE, NONE, NONE, SEE_CROUCH, NONE, NONE, NONE, NONE, FAN_CROUCH, NONE, NONE,
    NONE, NONE, NONE, NONE,       NONE, NONE, NONE, NONE, NONE,       NONE, NONE,
};
constexpr StunPictures AIR_STUN_ROWS[FIGHTER_IDS] = {
    NONE, NONE, NONE, SEE_AIR, NONE, NONE, NONE, NONE, FAN_AIR, NONE, NONE,
    NONE, NONE, NONE, NONE,    NONE, NONE, NONE, NONE, NONE,    NONE, NONE,
};

// Ground push-back by stun: the speed rises with the stun, unlike the plain
// guard stun's.
constexpr int16_t PUSH_SPEED[REACTION_TABLE_ROWS] = {74, 85, 87, 89, 106, 122, 144, 170, 183, 317};
constexpr int16_t PUSH_FRICTION[REACTION_TABLE_ROWS] = {62, 71, 79, 85, 87, 89, 90, 91, 92, 89};

void RunGroundStun(Fighter* fighter, StateRecord* state, uint8_t crouching) {
    int32_t stun = state->stun < 0 ? 0 : state->stun;
    int32_t half = stun / 2;
    int32_t total = 4 * stun + 2;
    int32_t c = state->reaction_locals[0];
    int32_t row = StunRow(stun);  // the hit chain never passes more than 9
    uint32_t guard = crouching ? GUARD_CROUCH : GUARD_STAND;

    if (c < half) {
        StopMotionP1(fighter);
    } else if (c == half) {
        SetMotion(fighter, (int16_t)(PUSH_SPEED[row] * state->knockback_dir), 0, PUSH_FRICTION[row],
                  state->hit_by_object == 0 ? 1 : 0, MOTION_FRICTION_PUSH);
    } else if (fighter->motion.mode == MOTION_CLEARED) {
        StopMotionP1(fighter);
    }
    SetPosture(fighter, 0, crouching, 1);
    const StunPictures* rows = crouching ? CROUCH_STUN_ROWS : STAND_STUN_ROWS;
    ShowStunColumn(fighter, &rows[SharedFighterId(fighter)], c, total);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);

    CountGroundStunFrame(fighter, state, total, guard, crouching ? STATE_CROUCH : STATE_STAND);
}

}  // namespace

// The impacts run nothing: the reaction's pose holds while the hit stop
// freezes the fighter, and the queued stun replaces them when it ends.
void RunStandTimedGuardImpact(Fighter* fighter, StateRecord* state) {}
void RunCrouchTimedGuardImpact(Fighter* fighter, StateRecord* state) {}
void RunAirTimedGuardImpact(Fighter* fighter, StateRecord* state) {}

void RunStandTimedGuardStun(Fighter* fighter, StateRecord* state) { RunGroundStun(fighter, state, 0); }

void RunCrouchTimedGuardStun(Fighter* fighter, StateRecord* state) { RunGroundStun(fighter, state, 1); }

void RunAirTimedGuardStun(Fighter* fighter, StateRecord* state) {
    int32_t stun = state->stun < 0 ? 0 : state->stun;
    int32_t half = stun / 2;
    int32_t total = 4 * stun + 2;
    int32_t c = state->step_frame;
    const StunPictures* row = &AIR_STUN_ROWS[SharedFighterId(fighter)];

    if (fighter->motion.mode == MOTION_CLEARED) {
        // Landed before the stun ran out.
        SetComboEndFlag(fighter, 1);
        SpawnEffect(3, fighter->facing, fighter->pos_x, fighter->pos_y);
        PlayEffectSound(4);
        SetMotion(fighter, 0, 0, 0, 0, MOTION_STOP);
        SetPosture(fighter, 0, 0, 1);
        ShowStunColumn(fighter, row, c, total);
        ClearAttack(fighter);
        OpenRecoveryWindows(fighter);
        SetAttackActive(fighter, 0);
        SetDefenceState(fighter, 0, 16, 16, 0, GUARD_STAND | GUARD_CROUCH);
        SetDefenceAllowed(fighter, 1);
        RequestStateA(STATE_LAND, fighter);
        return;
    }

    if (c < half) {
        SetMotion(fighter, 0, -1, 0, 1, MOTION_GRAVITY_PUSH);  // hangs where it was hit
    } else if (c == half) {
        SetMotion(fighter, (int16_t)(48 * state->knockback_dir), -37, state->hit_by_object == 0 ? 1 : 0, 5,
                  MOTION_GRAVITY_PUSH);
    }
    SetPosture(fighter, 1, 0, 1);
    ShowStunColumn(fighter, row, c, total);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);

    c += 1;
    state->step_frame = c;
    if (c >= total) {
        SetComboEndFlag(fighter, 1);
        OpenBasicActionWindows(fighter, 0, 1, 1, 1, 0);  // no command normals, unlike the other air stuns
        OpenAttackActionWindows(fighter, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        OpenSpecialActionWindows(fighter, 1, 1, 1, 0, 0);
        SetDefenceState(fighter, 0, 16, 16, 0, GUARD_STAND | GUARD_CROUCH);
        state->variant = 2;
        RequestStateB(STATE_FALL, fighter);  // the hop keeps running into the fall
    } else {
        DeclareWindowsClosed(fighter);
        SetDefenceState(fighter, 0, 1, 1, 0, GUARD_STAND | GUARD_CROUCH);
    }
}
