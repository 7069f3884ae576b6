// The held opponent of throws, and the hold that comes before every throw.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/poses.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr int32_t HELD_LAYER = 2;  // the held opponent is drawn behind the thrower
// The stage bounds tighten around a hold so the pair cannot be pushed apart.
constexpr uint16_t HOLD_MARGIN_FRONT = 600;
constexpr uint16_t HOLD_MARGIN_BACK = 150;
constexpr uint16_t ESCAPED_THROW_INVULN = 50;    // frames the thrower cannot be thrown after an escape
constexpr int32_t ESCAPE_MARKED = 3;             // the held opponent's knockback_dir once it escaped
constexpr int32_t ESCAPED_AIR_FALL_VARIANT = 3;  // falls with the straight-down pictures
constexpr int32_t THROWN_STEP_LOCAL = 0;         // frame_locals[0]: an executed throw's step after the hold

}  // namespace

void PoseHeldOpponent(Fighter* holder, int32_t pose, uint8_t airborne) {
    Fighter* opponent = holder->opponent;
    SetPosture(opponent, airborne, 0, 1);
    SetSprite(opponent, GetPoseSprite(opponent, pose), HELD_LAYER, GetPoseBoxFrame(opponent, pose));
}

void PlaceHeldOpponent(Fighter* holder, int16_t dx, int16_t dy, int32_t pose, uint8_t airborne) {
    Fighter* opponent = holder->opponent;
    SetMotion(opponent, (int16_t)(holder->facing * dx), dy, 0, 0, MOTION_TO_OPPONENT);
    PoseHeldOpponent(holder, pose, airborne);
}

void ShieldHeldOpponent(Fighter* holder, uint32_t windows) {
    Fighter* opponent = holder->opponent;
    DeclareWindows(opponent, windows);
    SetAttackActive(opponent, 0);
    SetDefenceState(opponent, 1, 1, 1, 0, 0);
}

uint8_t RunThrowHold(Fighter* f, StateRecord* state, const ThrowHoldRow* row) {
    const int32_t frame = state->step_frame;
    if (frame == 0 && state->step == 0) DefineAttack(f, &row->attack);

    // The thrower.
    if (!row->air) {
        StopMotion(f);
    } else if (frame == row->escape_at - 1 && (!row->drop_needs_mark || f->opponent->state.knockback_dir != 0)) {
        // On the frame an escape takes effect the hover lets go, so an escaped
        // air thrower drops at once.
        SetMotion(f, 0, 0, 0, row->drop_gravity, MOTION_GRAVITY);
    } else {
        HoldInPlace(f);
    }
    SetBoundMargins(f, HOLD_MARGIN_FRONT, HOLD_MARGIN_BACK);
    SetPosture(f, row->air, 0, 0);
    SetSprite(f, row->hold.sprite, LAYER_ATTACK, row->hold.box);
    SetAttackActive(f, 0);

    // The held opponent may mark an escape while its system window is declared.
    PlaceHeldOpponent(f, row->opponent_dx, 0, row->opponent_pose, row->air | row->held_aloft);
    ShieldHeldOpponent(f, frame < row->escape_frames ? KindBit(ACTION_KIND_SYSTEM) : WINDOWS_NONE);

    state->step_frame = frame + 1;
    if (state->step_frame == row->escape_at && f->opponent->state.knockback_dir == ESCAPE_MARKED) {
        SetDefenceState(f, 1, ESCAPED_THROW_INVULN, ESCAPED_THROW_INVULN, 0, 0);
        RequestStateA(row->escape_state, f->opponent);
        return THROW_ESCAPED;
    }
    CloseActionWindows(f->action_windows);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    if (state->step_frame >= row->frames) {
        state->step = 1;
        state->step_frame = 0;
        return THROW_STARTS;
    }
    return THROW_HOLDING;
}

void LetGoAfterEscape(Fighter* fighter, StateRecord* state, uint8_t air) {
    if (!air) {
        DeclareWindows(fighter, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, fighter);
        return;
    }
    SetAirMoveFlags(fighter, 0, 0, 0, 0);
    DeclareWindows(fighter, WINDOWS_AIR_PLAIN);
    state->variant = ESCAPED_AIR_FALL_VARIANT;
    RequestStateB(STATE_FALL, fighter);
}

bool RunUsualThrowHold(Fighter* fighter, StateRecord* state, const ThrowHoldRow* row) {
    if (state->step != 0) return false;
    if (RunThrowHold(fighter, state, row) == THROW_ESCAPED) LetGoAfterEscape(fighter, state, row->air);
    return true;
}

void HoldOnConnect(Fighter* f, const ConnectRow* row) {
    // The fighter, first: its move again from the top, in its hold.
    if (row->keeps_motion) {
        // the move's own motion carries the fighter on
    } else if (row->hover) {
        HoldInPlace(f);
    } else {
        StopMotion(f);
    }
    if (row->margin_front != NO_MARGIN) SetBoundMargins(f, row->margin_front, HOLD_MARGIN_BACK);
    SetPosture(f, row->airborne, 0, 0);
    SetSprite(f, row->picture.sprite, row->layer, row->picture.box);
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);  // the attack data stays as the move defined it
    SetDefenceState(f, 1, 1, 1, 0, 0);
    f->state.variant = row->variant;
    SetStateNow(row->state, f);

    // Then the opponent, held from this frame whatever it was doing.
    Fighter* opponent = f->opponent;
    if (row->opponent_stays) StopMotion(opponent);
    else SetMotion(opponent, (int16_t)(f->facing * row->opponent_dx), row->opponent_dy, 0, 0, MOTION_TO_OPPONENT);
    PoseHeldOpponent(f, row->opponent_pose, row->opponent_airborne);
    CloseActionWindows(opponent->action_windows);
    ClearAttack(opponent);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
    SetStateNow(STATE_HELD_BY_OPPONENT, opponent);
}

void DeclareHoldPhase(Fighter* holder, const HoldPhase* phase, int32_t frame, uint8_t layer, int16_t box,
                      uint8_t airborne, uint32_t windows) {
    if (phase->margin_front != NO_MARGIN) SetBoundMargins(holder, phase->margin_front, phase->margin_back);
    SetPosture(holder, airborne, 0, 0);
    SetSprite(holder, phase->sprite, layer, box);
    DeclareWindows(holder, windows);
    SetAttackActive(holder, 0);
    SetDefenceState(holder, 1, 1, 1, 0, 0);
    if (frame < phase->held_frames) {
        PlaceHeldOpponent(holder, phase->opponent_dx, phase->opponent_dy, phase->opponent_pose, 1);
        ShieldHeldOpponent(holder, WINDOWS_SHUT);
    }
}

bool RunLeapThrow(Fighter* f, StateRecord* s, const LeapThrowRow* row, MoveFrame* k) {
    if (RunUsualThrowHold(f, s, &row->hold)) return false;
    *k = RunMoveOn(f, &row->move, &s->frame_locals[THROWN_STEP_LOCAL], &s->step_frame);
    if (k->step == 0) SetBoundMargins(f, row->margin_front, HOLD_MARGIN_BACK);
    const bool leaping = k->step >= row->leap_first && k->step <= row->leap_last;
    SetPosture(f, leaping ? 1 : 0, k->step == row->landed_step ? 1 : 0, 0);
    if (At(*k, row->hit_step, 0)) SetAttackActive(f, 1);
    // The opponent is carried up to the hit, which launches it.
    if (k->step < row->hit_step || At(*k, row->hit_step, 0)) {
        if (k->first) {
            PlaceHeldOpponent(f, row->carry_dx, 0, row->carry_pose, 1);
        } else {
            HoldInPlace(f->opponent);
            PoseHeldOpponent(f, row->carry_pose, 1);
        }
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    return true;
}

void RunHangThrow(Fighter* f, StateRecord* s, const HangThrowRow* row) {
    if (RunUsualThrowHold(f, s, &row->hold)) return;
    const MoveFrame k = RunMoveOn(f, &row->move, &s->frame_locals[THROWN_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, row->margin_front, HOLD_MARGIN_BACK);
    SetPosture(f, 1, 0, 0);
    if (At(k, row->hit_step, 0)) SetAttackActive(f, 1);
    if (k.step < row->hit_step || At(k, row->hit_step, 0)) {
        PlaceHeldOpponent(f, row->carry_dx, row->carry_dy, HELD_POSE_AIR_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last) {
        // Down into the fall with no air move left.
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = row->fall_variant;
    }
}

void RunCarryThrow(Fighter* f, StateRecord* s, const CarryThrowRow* row) {
    if (RunUsualThrowHold(f, s, &row->hold)) return;
    const MoveFrame k = RunMoveOn(f, &row->move, &s->frame_locals[THROWN_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, row->margin_front, HOLD_MARGIN_BACK);
    SetPosture(f, 0, 0, 0);
    if (At(k, row->hit_step, 0)) {
        SetAttackActive(f, 1);
        SpawnHitSpark(f->attack.strength, row->spark, 1, f->facing, (int16_t)(f->pos_x + f->facing * row->spark_dx),
                      (int16_t)(f->pos_y + row->spark_dy));
    }
    if (At(k, row->hit_step + 1, 0)) ClearAttack(f);
    if (k.step < row->hit_step || At(k, row->hit_step, 0)) {
        PlaceHeldOpponent(f, row->carry_dx, 0, HELD_POSE_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}
