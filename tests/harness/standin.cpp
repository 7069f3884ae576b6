#include "harness/standin.h"

#include "battle/services.h"
#include "engine/action_checks.h"
#include "engine/declare.h"
#include "engine/dispatch.h"
#include "engine/gauges.h"
#include "engine/input_sampling.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "harness/harness.h"

// Extension hooks, defined (or not) in other files under tests/harness/.
bool StandInSharedState(Fighter* fighter, StateRecord* state) __attribute__((weak));
// Being weak, a hook that no linked file defines has a null address, so each use below tests it
// against nullptr before calling it.
bool StandInExtraState(Fighter* fighter, StateRecord* state) __attribute__((weak));
void StandInDefaultCheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) __attribute__((weak));
void StandInAfterAction(Fighter* fighter) __attribute__((weak));
void StandInRunCpu(Fighter* fighter) __attribute__((weak));
void StandInRunObject(Fighter* owner, GameObject* object) __attribute__((weak));
void StandInConnect(Fighter* fighter, int32_t id) __attribute__((weak));

// Both entries are reset to empty by StandInInstall, so a test sets them after installing. A
// check_action set here overrides the default check-action hook for that side.
StandInScriptHooks StandInScript[2];

namespace {

// Which sides Dispatch answers for. Only StandInInstall writes these.
bool g_active[2];

// Found by address, so a fighter outside Battle.fighters gets -1, and Dispatch declines it.
int SideOf(const Fighter* f) {
    if (f == &Battle.fighters[0]) return 0;
    if (f == &Battle.fighters[1]) return 1;
    return -1;
}

// Every fighter's enter-state hook sets the variant of the jump, air-dash and
// air-recovery families; the stand-in does the same.
void EnterState(StateRecord* s) {
    // For example, entering state 14 sets variant 1. A state not listed keeps whatever variant it
    // already had.
    switch (s->current) {
    case 10:
    case 13:
    case 18:
    case 26:
    case 70: s->variant = 0; break;
    case 11:
    case 14:
    case 19:
    case 27:
    case 71: s->variant = 1; break;
    case 12:
    case 15:
    case 20:
    case 72: s->variant = 2; break;
    case 16:
    case 73: s->variant = 3; break;
    case 17: s->variant = 4; break;
    default: break;
    }
}

// Grounded posture (second argument 0, where the jump passes 1), with crouching passed through and
// the defence fields all zeroed.
void Stand(Fighter* f, uint8_t crouching) {
    SetPosture(f, 0, crouching, 1);
    SetDefenceState(f, 0, 0, 0, 0, 0);
}

// Ground moves open to stand, walk and crouch: jump, strike, crouch, walk.
bool StartGroundMove(Fighter* f, int32_t current) {
    // The checks run in priority order: up with A pressed jumps, and down with A pressed strikes.
    if (Held(f, INPUT_UP)) {
        RequestStateA(JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK), f);
        return true;
    }
    if (Pressed(f, INPUT_A)) {
        RequestStateA(STATE_STAND_A, f);
        return true;
    }
    if (Held(f, INPUT_DOWN)) {
        // When the fighter is already crouching nothing is requested, but it still returns true,
        // so the caller neither stops the motion nor drops back to stand.
        if (current != STATE_CROUCH) RequestStateA(STATE_CROUCH, f);
        return true;
    }
    if (Held(f, INPUT_FORWARD)) {
        if (current != STATE_WALK_FORWARD) RequestStateA(STATE_WALK_FORWARD, f);
        return true;
    }
    if (Held(f, INPUT_BACK)) {
        if (current != STATE_WALK_BACK) RequestStateA(STATE_WALK_BACK, f);
        return true;
    }
    return false;
}

void RunIntro(Fighter* f, StateRecord* s) {
    SetSprite(f, STANDIN_SPRITE_INTRO, 3, 1);
    Stand(f, 0);
    // step_frame is advanced by RunState after each run, so stand is requested on the run where it
    // reads 20.
    if (s->step_frame == 20) RequestStateA(STATE_STAND, f);
}

void RunStand(Fighter* f, StateRecord* s) {
    SetSprite(f, STANDIN_SPRITE_STAND, 3, 1);
    Stand(f, 0);
    RequestTurnToOpponent(f);
    // Motion is stopped only on the state's first frame, and only when no ground move starts.
    if (!StartGroundMove(f, s->current) && s->step_frame == 0) SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
}

void RunWalk(Fighter* f, StateRecord* s, int16_t speed) {
    SetSprite(f, STANDIN_SPRITE_WALK, 3, 1);
    Stand(f, 0);
    if (s->step_frame == 0) RequestVoice(f, 1, 0, 50);
    // The speed is scaled by facing. For example, walking back (-30) with facing 1 gives -30.
    SetMotion(f, (int16_t)(speed * f->facing), 0, 0, 0, MOTION_STEP);
    // Walking lasts only while some ground move's input is held. Letting go returns to stand, and
    // holding another direction switches the state.
    if (!StartGroundMove(f, s->current)) RequestStateA(STATE_STAND, f);
}

void RunCrouch(Fighter* f, StateRecord* s) {
    SetSprite(f, STANDIN_SPRITE_CROUCH, 3, 2);
    Stand(f, 1);
    // Releasing down returns to stand before A is checked, so an A pressed on the release frame is
    // ignored.
    if (!Held(f, INPUT_DOWN)) RequestStateA(STATE_STAND, f);
    else if (Pressed(f, INPUT_A)) RequestStateA(STATE_STAND_A, f);
}

void RunJump(Fighter* f, StateRecord* s) {
    SetSprite(f, STANDIN_SPRITE_JUMP, 3, 3);
    SetPosture(f, 1, 0, 1);
    SetDefenceState(f, 0, 0, 0, 0, 0);
    if (s->step_frame == 0) {
        static const int16_t kSpeed[3] = {0, 35, -35};
        // variant % 3 keeps the index within the table. For example, variant 4 picks index 1, a
        // speed of 35 times facing.
        SetMotion(f, (int16_t)(kSpeed[s->variant % 3] * f->facing), -200, 0, 12, MOTION_GRAVITY);
        PlayEffectSound(1);
        SpawnEffect(1, f->facing, f->pos_x, f->pos_y);
    }
    if (s->step_frame == 3) RequestStateB(STATE_FALL, f);  // the arc goes on, the variant stays
}

void RunFall(Fighter* f, StateRecord* s) {
    // The sprite is offset by the variant, so each jump variant falls with its own sprite.
    SetSprite(f, STANDIN_SPRITE_FALL + s->variant, 3, 3);
    SetPosture(f, 1, 0, 1);
    SetDefenceState(f, 0, 0, 0, 0, 0);
    // This acts only once the arc's motion is cleared. At pos_y 7599 or more the fighter lands;
    // below that, gravity restarts from zero speed.
    if (f->motion.mode == MOTION_CLEARED) {
        if (f->pos_y >= 7599) RequestStateA(STATE_LAND, f);
        else SetMotion(f, 0, 0, 0, 12, MOTION_GRAVITY);  // nothing holds it up
    }
}

void RunLand(Fighter* f, StateRecord* s) {
    SetSprite(f, STANDIN_SPRITE_LAND, 3, 1);
    Stand(f, 0);
    // Motion stops on the first frame, and the fighter returns to stand when step_frame reads 3.
    if (s->step_frame == 0) SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
    if (s->step_frame == 3) RequestStateA(STATE_STAND, f);
}

void RunStrike(Fighter* f, StateRecord* s) {
    int32_t t = s->step_frame;
    bool active = t >= STANDIN_STRIKE_ACTIVE_FIRST && t <= STANDIN_STRIKE_ACTIVE_LAST;
    SetSprite(f, STANDIN_SPRITE_STRIKE, 3, active ? 4 : 1);
    SetPosture(f, 0, 0, 1);
    // The fourth defence field is 1 from frame 0 through STANDIN_STRIKE_ACTIVE_LAST and 0 in the
    // recovery after it.
    SetDefenceState(f, 0, 0, 0, t <= STANDIN_STRIKE_ACTIVE_LAST ? 1 : 0, 0);
    // The attack is set once on the first frame, guardable standing or crouching; only the active
    // frames mark it active.
    if (t == 0) SetAttack(f, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_NORMAL, 400, 3, 1);
    if (active) SetAttackActive(f, 1);
    if (t == STANDIN_STRIKE_ACTIVE_FIRST) PlayEffectSound(5);
    // The attack is cleared before the stand request, so none of it outlives the move.
    if (t == STANDIN_STRIKE_END) {
        ClearAttack(f);
        RequestStateA(STATE_STAND, f);
    }
}

// Returns false for any state it lacks, which leaves that state to the extra-state hook.
bool RunOwnState(Fighter* f, StateRecord* s) {
    switch (s->current) {
    case STATE_INTRO: RunIntro(f, s); return true;
    case STATE_STAND: RunStand(f, s); return true;
    case STATE_WALK_FORWARD: RunWalk(f, s, 40); return true;
    case STATE_WALK_BACK: RunWalk(f, s, -30); return true;
    case STATE_CROUCH: RunCrouch(f, s); return true;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: RunJump(f, s); return true;
    case STATE_FALL: RunFall(f, s); return true;
    case STATE_LAND: RunLand(f, s); return true;
    case STATE_STAND_A: RunStrike(f, s); return true;
    default: return false;
    }
}

void RunState(Fighter* f, int side) {
    StateRecord* s = &f->state;
    bool ran = StandInSharedState != nullptr && StandInSharedState(f, s);
    if (!ran && RunOwnState(f, s)) {
        s->step_frame += 1;  // the stand-in counts its frames in step_frame
        ran = true;
    }
    if (!ran && StandInExtraState != nullptr) StandInExtraState(f, s);
    if (StandInScript[side].after_state != nullptr) StandInScript[side].after_state(f, s);
}

// Returns true for every entry it takes, whether or not a hook ran.
bool Dispatch(const DispatchCall* call) {
    int side = SideOf(call->fighter);
    if (side < 0 || !g_active[side]) return false;
    Fighter* f = call->fighter;
    switch (call->entry) {
    case DISPATCH_CHECK_ACTION:
        if (StandInScript[side].check_action != nullptr) StandInScript[side].check_action(f, call->kind, call->result);
        else if (StandInDefaultCheckAction != nullptr) StandInDefaultCheckAction(f, call->kind, call->result);
        break;
    case DISPATCH_AFTER_ACTION:
        if (StandInAfterAction != nullptr) StandInAfterAction(f);
        break;
    case DISPATCH_ENTER_STATE: EnterState(&f->state); break;
    // This entry does nothing, so the variant set earlier is left untouched.
    case DISPATCH_ENTER_STATE_B: break;
    case DISPATCH_RUN_STATE: RunState(f, side); break;
    case DISPATCH_RUN_CPU:
        if (StandInRunCpu != nullptr) StandInRunCpu(f);
        break;
    case DISPATCH_RUN_OBJECT:
        if (StandInRunObject != nullptr) StandInRunObject(f, call->object);
        break;
    default:
        // Every entry not named above counts as a connect entry: its offset is added to 36, so
        // DISPATCH_CONNECT_FIRST + 2 gives 38.
        if (StandInConnect != nullptr) StandInConnect(f, 36 + (call->entry - DISPATCH_CONNECT_FIRST));
        break;
    }
    return true;
}

void SetBox(Box* b, int16_t x, int16_t y, int16_t hw, int16_t hh) {
    b->x = x;
    b->y = y;
    b->half_width = hw;
    b->half_height = hh;
}

}  // namespace

// A call with both sides false removes the dispatch hook.
void StandInInstall(bool side0, bool side1) {
    g_active[0] = side0;
    g_active[1] = side1;
    StandInScript[0] = StandInScriptHooks{};
    StandInScript[1] = StandInScriptHooks{};
    DispatchTestHook = (side0 || side1) ? Dispatch : nullptr;
}

void StandInLoadBoxFrames(Fighter* f) {
    // body box 0, vulnerable box 5 on every frame; frame 4 adds attack box 1
    SetBox(&f->box_frames[1].boxes[0], 0, -45, 20, 45);
    // Each box 5 is a little larger than box 0 around the same centre; standing, its half sizes
    // are 24 by 48 against 20 by 45.
    SetBox(&f->box_frames[1].boxes[5], 0, -45, 24, 48);
    SetBox(&f->box_frames[2].boxes[0], 0, -30, 22, 30);
    SetBox(&f->box_frames[2].boxes[5], 0, -30, 26, 32);
    SetBox(&f->box_frames[3].boxes[0], 0, -50, 18, 35);
    SetBox(&f->box_frames[3].boxes[5], 0, -50, 22, 38);
    // Frame 4 starts as a copy of frame 1, so the strike keeps the standing boxes and adds its
    // own.
    f->box_frames[4] = f->box_frames[1];
    SetBox(&f->box_frames[4].boxes[1], 45, -60, 25, 10);
    // Box 9 shares box 1's centre and is slightly smaller, 20 by 8 against 25 by 10.
    SetBox(&f->box_frames[4].boxes[9], 45, -60, 20, 8);
}
