/*
 * Routes the states that all fighters share (guard, hit reactions, recoveries, throw clashes,
 * power cancels and each defence system's block) to their frame functions, and gives those
 * functions common helpers. RunSharedState decides whether a state is shared at all;
 * IsSharedStateRouted and SharedDefenceBlock decide whether this fighter runs it; RunRoutedState
 * dispatches on state->current. The helpers cover clamped picture rows by fighter id, step tables
 * advanced one frame at a time through StateRecord's step and step_frame, proportional rows and
 * columns for the stun tables, and fixed bundles of motion, action-window and defence
 * declarations.
 */
#include "states/common.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/roster.h"
#include "shell/random.h"
#include "states/shared_states.h"

// ---- routing ----

void SharedDefenceBlock(int32_t fighter_id, int32_t* first, int32_t* last) {
    *first = 0;
    *last = 0;
    // A fighter without code gets the range 0..0; IsSharedStateRouted returns before using it.
    if (!FighterHasCode(fighter_id)) return;
    switch (DefenceSystemTable[fighter_id]) {
    case DEFENCE_PARRY:
        *first = STATE_STAND_PARRY;
        *last = STATE_AIR_PARRY;
        break;
    case DEFENCE_PUSH_GUARD:
        *first = STATE_STAND_PUSH_GUARD;
        *last = STATE_AIR_PUSH_GUARD_STUN;
        break;
    case DEFENCE_ABSORB:
        *first = STATE_ABSORB_STANCE;
        *last = STATE_AIR_ABSORB_RECOIL;
        break;
    case DEFENCE_DODGE:
        *first = STATE_DODGE_FORWARD;
        *last = STATE_AIR_GUARD_CANCEL_DODGE_BACK;
        break;
    default:  // timed guard, and the fighter without a system
        *first = STATE_STAND_TIMED_GUARD_IMPACT;
        *last = STATE_AIR_TIMED_GUARD_STUN;
        break;
    }
}

uint8_t IsSharedStateRouted(int32_t fighter_id, int32_t state) {
    if (!FighterHasCode(fighter_id)) return 0;
    // Guard, reaction, recovery and throw-clash states are routed for every fighter with code,
    // whatever its defence system.
    if (state >= STATE_STAND_GUARD && state <= STATE_AIR_THROW_CLASH) return 1;
    if (state == STATE_POWER_CANCEL || state == STATE_AIR_POWER_CANCEL) return 1;
    if (state == STATE_HALF_POWER_CANCEL || state == STATE_AIR_HALF_POWER_CANCEL)
        return fighter_id == FIGHTER_FAN ? 0 : 1;
    int32_t first = 0;
    int32_t last = 0;
    SharedDefenceBlock(fighter_id, &first, &last);
    // Only the fighter's own defence block is routed; a state from another system's block gets 0
    // here.
    return state >= first && state <= last ? 1 : 0;
}

// Each case runs exactly one function; the four air recovery directions share RunAirRecovery, and
// any other id runs nothing.
static void RunRoutedState(Fighter* f, StateRecord* s) {
    switch (s->current) {
    case STATE_STAND_TIMED_GUARD_IMPACT: RunStandTimedGuardImpact(f, s); break;
    case STATE_STAND_TIMED_GUARD_STUN: RunStandTimedGuardStun(f, s); break;
    case STATE_CROUCH_TIMED_GUARD_IMPACT: RunCrouchTimedGuardImpact(f, s); break;
    case STATE_CROUCH_TIMED_GUARD_STUN: RunCrouchTimedGuardStun(f, s); break;
    case STATE_AIR_TIMED_GUARD_IMPACT: RunAirTimedGuardImpact(f, s); break;
    case STATE_AIR_TIMED_GUARD_STUN: RunAirTimedGuardStun(f, s); break;
    case STATE_STAND_PARRY: RunStandParry(f, s); break;
    case STATE_CROUCH_PARRY: RunCrouchParry(f, s); break;
    case STATE_AIR_PARRY: RunAirParry(f, s); break;
    case STATE_STAND_PUSH_GUARD: RunStandPushGuard(f, s); break;
    case STATE_STAND_PUSH_GUARD_STUN: RunStandPushGuardStun(f, s); break;
    case STATE_CROUCH_PUSH_GUARD: RunCrouchPushGuard(f, s); break;
    case STATE_CROUCH_PUSH_GUARD_STUN: RunCrouchPushGuardStun(f, s); break;
    case STATE_AIR_PUSH_GUARD: RunAirPushGuard(f, s); break;
    case STATE_AIR_PUSH_GUARD_STUN: RunAirPushGuardStun(f, s); break;
    case STATE_ABSORB_STANCE: RunAbsorbStance(f, s); break;
    case STATE_ABSORB_IMPACT: RunAbsorbImpact(f, s); break;
    case STATE_ABSORB_RECOIL: RunAbsorbRecoil(f, s); break;
    case STATE_AIR_ABSORB_STANCE: RunAirAbsorbStance(f, s); break;
    case STATE_AIR_ABSORB_IMPACT: RunAirAbsorbImpact(f, s); break;
    case STATE_AIR_ABSORB_RECOIL: RunAirAbsorbRecoil(f, s); break;
    case STATE_DODGE_FORWARD: RunDodgeForward(f, s); break;
    case STATE_DODGE_BACK: RunDodgeBack(f, s); break;
    case STATE_AIR_DODGE_FORWARD: RunAirDodgeForward(f, s); break;
    case STATE_AIR_DODGE_BACK: RunAirDodgeBack(f, s); break;
    case STATE_GUARD_CANCEL_DODGE_FORWARD: RunGuardCancelDodgeForward(f, s); break;
    case STATE_GUARD_CANCEL_DODGE_BACK: RunGuardCancelDodgeBack(f, s); break;
    case STATE_AIR_GUARD_CANCEL_DODGE_FORWARD: RunAirGuardCancelDodgeForward(f, s); break;
    case STATE_AIR_GUARD_CANCEL_DODGE_BACK: RunAirGuardCancelDodgeBack(f, s); break;
    case STATE_STAND_GUARD: RunStandGuard(f, s); break;
    case STATE_STAND_GUARD_IMPACT: RunStandGuardImpact(f, s); break;
    case STATE_STAND_GUARD_STUN: RunStandGuardStun(f, s); break;
    case STATE_CROUCH_GUARD: RunCrouchGuard(f, s); break;
    case STATE_CROUCH_GUARD_IMPACT: RunCrouchGuardImpact(f, s); break;
    case STATE_CROUCH_GUARD_STUN: RunCrouchGuardStun(f, s); break;
    case STATE_AIR_GUARD: RunAirGuard(f, s); break;
    case STATE_AIR_GUARD_IMPACT: RunAirGuardImpact(f, s); break;
    case STATE_AIR_GUARD_STUN: RunAirGuardStun(f, s); break;
    case STATE_HIT_STUN: RunHitStun(f, s); break;
    case STATE_LAUNCHED: RunLaunched(f, s); break;
    case STATE_DOWN: RunDown(f, s); break;
    case STATE_AIR_RECOVERY_UP:
    case STATE_AIR_RECOVERY_FORWARD:
    case STATE_AIR_RECOVERY_BACK:
    case STATE_AIR_RECOVERY_NEUTRAL: RunAirRecovery(f, s); break;
    case STATE_GROUND_RECOVERY_FORWARD: RunGroundRecoveryForward(f, s); break;
    case STATE_GROUND_RECOVERY_IN_PLACE: RunGroundRecoveryInPlace(f, s); break;
    case STATE_GROUND_RECOVERY_BACK: RunGroundRecoveryBack(f, s); break;
    case STATE_HELD_BY_OPPONENT: RunHeldByOpponent(f, s); break;
    case STATE_THROW_CLASH: RunThrowClash(f, s); break;
    case STATE_AIR_THROW_CLASH: RunAirThrowClash(f, s); break;
    case STATE_POWER_CANCEL: RunPowerCancel(f, s); break;
    case STATE_AIR_POWER_CANCEL: RunAirPowerCancel(f, s); break;
    case STATE_HALF_POWER_CANCEL: RunHalfPowerCancel(f, s); break;
    case STATE_AIR_HALF_POWER_CANCEL: RunAirHalfPowerCancel(f, s); break;
    default: break;
    }
}

// Returns 0 when the state is not handled here: no player, no code for the fighter, fan's half
// power cancels, or an id outside the shared ranges.
uint8_t RunSharedState(Fighter* fighter, StateRecord* state) {
    if (fighter->player == nullptr) return 0;
    int32_t id = fighter->player->fighter_id;
    if (!FighterHasCode(id)) return 0;
    int32_t current = state->current;
    if (current == STATE_HALF_POWER_CANCEL || current == STATE_AIR_HALF_POWER_CANCEL) {
        if (id == FIGHTER_FAN) return 0;  // fan has its own half power cancels
    }
    uint8_t shared = (current >= STATE_STAND_TIMED_GUARD_IMPACT && current <= STATE_AIR_THROW_CLASH) ||
                     (current >= STATE_POWER_CANCEL && current <= STATE_AIR_HALF_POWER_CANCEL);
    if (!shared) return 0;
    // Another defence system's block is not routed: nothing runs for it.
    if (IsSharedStateRouted(id, current)) RunRoutedState(fighter, state);
    // Returns 1 for any id in the shared ranges, even when routing ran nothing, so the state
    // counts as handled.
    return 1;
}

// ---- rows ----

int32_t SharedFighterId(const Fighter* fighter) {
    // Falls back to 0 for a missing player or an out-of-range id, so lookups by this id stay
    // within the FIGHTER_IDS rows.
    if (fighter->player == nullptr) return 0;
    int32_t id = fighter->player->fighter_id;
    if (id < 0 || id >= FIGHTER_IDS) return 0;
    return id;
}

uint8_t IsRaySecondForm(const Fighter* fighter) {
    // The second form counts only when the flag is exactly 1.
    return SharedFighterId(fighter) == FIGHTER_RAY && fighter->fighter_flags[FIGHTER_FLAG_RAY_FORM] == 1;
}

int32_t SharedPictureRow(const Fighter* fighter) {
    return IsRaySecondForm(fighter) ? RAY_SECOND_FORM_ROW : SharedFighterId(fighter);
}

// ---- step tables ----

uint8_t IsFirstFrame(const StateRecord* state) { return state->step == 0 && state->step_frame == 0; }

// Keeps the step count within 1..MAX_STEPS; a count of 0 acts as one step, so the last index is 0.
static int32_t StepCount(const StepTiming* timing) {
    int32_t count = timing->count;
    if (count < 1) count = 1;
    if (count > MAX_STEPS) count = MAX_STEPS;
    return count;
}

int32_t CurrentStep(const StateRecord* state, const StepTiming* timing) {
    int32_t step = state->step;
    int32_t count = StepCount(timing);
    if (step < 0) return 0;
    if (step >= count) return count - 1;
    return step;
}

// Compares the stored step, not the clamped one.
uint8_t IsLastStep(const StateRecord* state, const StepTiming* timing) { return state->step == StepCount(timing) - 1; }

uint8_t IsLastFrameOfLastStep(const StateRecord* state, const StepTiming* timing) {
    int32_t last = StepCount(timing) - 1;
    // True only on the last frame of the last step. With durations {3, 2} that is step 1 with
    // step_frame 1.
    return state->step == last && state->step_frame == timing->durations[last] - 1;
}

// With durations {3, 2} and NO_LOOP, the third call moves to step 1. Two more calls reach step 2,
// which is set back to 1, so the last step repeats its two frames. With loop 0 it returns to step
// 0 instead.
void AdvanceStep(StateRecord* state, const StepTiming* timing) {
    int32_t count = StepCount(timing);
    state->step_frame += 1;
    if (state->step_frame == timing->durations[CurrentStep(state, timing)]) {
        state->step_frame = 0;
        state->step += 1;
    }
    if (state->step >= count) {
        if (timing->loop != NO_LOOP && timing->loop < count) state->step = timing->loop;
        else state->step = count - 1;
    }
}

void SetStepSprite(Fighter* fighter, const StateRecord* state, const StepTiming* timing, const StepPictures* pictures,
                   int32_t layer) {
    // The sprite and box frame come from the same clamped index, so they always match.
    int32_t step = CurrentStep(state, timing);
    SetSprite(fighter, pictures->sprites[step], layer, pictures->boxes[step]);
}

// ---- stun timing ----

int32_t StunRow(int32_t stun) {
    // Clamps a stun value into the rows of the reaction table.
    if (stun < 0) return 0;
    if (stun >= REACTION_TABLE_ROWS) return REACTION_TABLE_ROWS - 1;
    return stun;
}

int32_t KnockbackRow(int32_t knockback) {
    // Knockback in either direction picks the same row by size, clamped to the last row.
    int32_t size = knockback < 0 ? -knockback : knockback;
    if (size >= REACTION_TABLE_ROWS) return REACTION_TABLE_ROWS - 1;
    return size;
}

// Maps the counter onto the columns in proportion to the total. With a total of 20, a counter of
// 10 gives STUN_COLUMNS / 2 rounded down; a counter at or past the total gives the last column.
int32_t StunColumn(int32_t counter, int32_t total) {
    if (total <= 0 || counter <= 0) return 0;
    int32_t column = counter * STUN_COLUMNS / total;
    return column >= STUN_COLUMNS ? STUN_COLUMNS - 1 : column;
}

// ---- motion idioms ----

void StopMotion(Fighter* fighter) { SetMotion(fighter, 0, 0, 0, 0, MOTION_STOP); }

void StopMotionP1(Fighter* fighter) { SetMotion(fighter, 0, 0, 1, 0, MOTION_STOP); }

// The speed is back to 0 after one step of gravity, so the fighter stays put
// in the air or on the floor.
void HoldInPlace(Fighter* fighter) { SetMotion(fighter, 0, -1, 0, 1, MOTION_GRAVITY); }

// ---- windows ----

void OpenRecoveryWindows(Fighter* fighter) {
    // Opens every window except the fifth basic flag and the last two special flags.
    OpenBasicActionWindows(fighter, 1, 1, 1, 1, 0);
    OpenAttackActionWindows(fighter, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    OpenSpecialActionWindows(fighter, 1, 1, 1, 0, 0);
}

void OpenSystemWindowOnly(Fighter* fighter) {
    // Opens only the fifth basic flag, the one OpenRecoveryWindows leaves closed.
    OpenBasicActionWindows(fighter, 0, 0, 0, 0, 1);
    OpenAttackActionWindows(fighter, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    OpenSpecialActionWindows(fighter, 0, 0, 0, 0, 0);
}

void DeclareWindowsClosed(Fighter* fighter) {
    // Closes every window through the three Open calls with all zeros, unlike CloseActionWindows
    // on the action_windows field.
    OpenBasicActionWindows(fighter, 0, 0, 0, 0, 0);
    OpenAttackActionWindows(fighter, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    OpenSpecialActionWindows(fighter, 0, 0, 0, 0, 0);
}

void DeclareNoAttack(Fighter* fighter) {
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);
}

void DeclareGroundRecoveryFrame(Fighter* fighter, uint32_t guard_flags, int32_t next_state) {
    // Ends the combo, reopens the windows and requests next_state in one frame.
    SetComboEndFlag(fighter, 1);
    OpenRecoveryWindows(fighter);
    SetDefenceState(fighter, 0, 16, 16, 0, guard_flags);
    RequestStateA(next_state, fighter);
}

// Passes 1 as SetDefenceState's first argument on both branches, where the other helpers pass 0.
// The last frame opens the windows and goes to STATE_STAND; any other frame keeps the windows
// closed.
void DeclareInvulnerableUntilStanding(Fighter* fighter, uint8_t last_frame) {
    if (last_frame) {
        OpenRecoveryWindows(fighter);
        SetDefenceState(fighter, 1, 16, 16, 0, 0);
        RequestStateA(STATE_STAND, fighter);
    } else {
        CloseActionWindows(fighter->action_windows);
        SetDefenceState(fighter, 1, 1, 1, 0, 0);
    }
}

// ---- recovery announcement ----

int32_t PickRecoveryVoice(const Fighter* fighter) {
    const RecoveryVoiceRow* row = &RecoveryVoiceTable[SharedFighterId(fighter)];
    // A count of 0 or less acts as 1, so the first voice is always picked. With first 40 and count
    // 3, the voice is 40, 41 or 42.
    int32_t count = row->count > 0 ? row->count : 1;
    return row->first + GameRandom() % count;
}

void AnnounceRecovery(Fighter* fighter, int32_t spark_kind, int16_t x, int16_t y) {
    // Spawns ten effects of the same kind at one point.
    for (int i = 0; i < 10; ++i) SpawnEffect(spark_kind, fighter->facing, x, y);
    PushPopupText(fighter, 5);
    RequestVoice(fighter, 6, PickRecoveryVoice(fighter), 100);
}

// ---- shared with the defence-system states ----

uint8_t CountGroundStunFrame(Fighter* fighter, StateRecord* state, int32_t total, uint32_t guard_flags,
                             int32_t recovered_state) {
    // A count already past the end (never set by a hit) still ends the stun
    // rather than running for ever.
    int32_t c = state->reaction_locals[0] + 1;
    // With a total of 30, frames 1 to 29 keep the stun and the 30th ends it; a total of 1 or less
    // ends it on the first call.
    state->reaction_locals[0] = c;
    if (c >= total) {
        SetComboEndFlag(fighter, 1);
        StopMotion(fighter);
        OpenRecoveryWindows(fighter);
        SetDefenceState(fighter, 0, 16, 16, 0, guard_flags);
        RequestStateA(recovered_state, fighter);
        // Returns 1 only on the frame that ends the stun and requests recovered_state.
        return 1;
    }
    OpenSystemWindowOnly(fighter);
    SetDefenceState(fighter, 0, 1, 1, 0, guard_flags);
    return 0;
}

void DeclareLanding(Fighter* fighter, int32_t sprite, int32_t layer, int32_t box_frame, uint8_t defence_allowed) {
    // Uses effect sound 4 for a plain landing.
    DeclareLandingWithSound(fighter, sprite, layer, box_frame, defence_allowed, 4);
}

void DeclareLandingWithSound(Fighter* fighter, int32_t sprite, int32_t layer, int32_t box_frame,
                             uint8_t defence_allowed, int32_t sound) {
    SpawnEffect(3, fighter->facing, fighter->pos_x, fighter->pos_y);
    PlayEffectSound(sound);
    StopMotion(fighter);
    SetPosture(fighter, 0, 0, 1);
    SetSprite(fighter, sprite, layer, box_frame);
    ClearAttack(fighter);
    // Leaves the first two basic windows closed, unlike the recovery windows; the attack and
    // special windows match OpenRecoveryWindows.
    OpenBasicActionWindows(fighter, 0, 0, 1, 1, 0);
    OpenAttackActionWindows(fighter, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    OpenSpecialActionWindows(fighter, 1, 1, 1, 0, 0);
    SetAttackActive(fighter, 0);
    SetDefenceState(fighter, 0, 0, 1, 0, 0);
    // Turns on SetDefenceAllowed only when defence_allowed is non-zero; otherwise it is left as it
    // was.
    if (defence_allowed) SetDefenceAllowed(fighter, 1);
    // Every landing passes through STATE_LAND rather than straight to standing.
    RequestStateA(STATE_LAND, fighter);
}

void DeclareAirGuardLanding(Fighter* fighter, int32_t sprite, int32_t box_frame) {
    DeclareLanding(fighter, sprite, 3, box_frame, 1);  // 3 keeps the layer
}
