#include "harness/standin_actions.h"

#include "battle/services.h"
#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/declare.h"
#include "engine/input_sampling.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "harness/standin.h"

// Cleared by every StandInActionsInstall call, for both sides at once.
StandInActionLog StandInActions;
// Per-side extra post-action hooks, run by StandInAfterAction after it counts the call; each
// install clears both.
void (*StandInAfterActionHook[2])(Fighter* fighter);

namespace {

constexpr int32_t FLAGS_GROUND = TRANSITION_VALID | TRANSITION_SAVE_MOTION | TRANSITION_TURN;

// A command counts as entered while its ready counter is above zero.
bool Ready(const Fighter* f, int command) { return f->commands[command].ready > 0; }

bool Grounded(int32_t state) {
    return state == STATE_STAND || state == STATE_WALK_FORWARD || state == STATE_WALK_BACK || state == STATE_CROUCH;
}

// Movement limited to the states the stand-in has.
void CheckMove(Fighter* f, TransitionResult* r) {
    const int32_t current = f->state.current;
    if (!Grounded(current)) return;
    int32_t next = STATE_STAND;
    if (Held(f, INPUT_DOWN)) {
        next = STATE_CROUCH;
    } else if (Held(f, INPUT_FORWARD)) {
        next = STATE_WALK_FORWARD;
    } else if (Held(f, INPUT_BACK)) {
        next = STATE_WALK_BACK;
    }
    // Only a change is requested, so a fighter already in the wanted state gets no result and is
    // not re-entered.
    if (next != current) SetTransitionResult(r, next, 0, FLAGS_GROUND);
}

void CheckJumpStart(Fighter* f, TransitionResult* r) {
    // Jumps start from the ground only; JumpByDirection picks up, forward or back from the
    // direction held.
    if (!Held(f, INPUT_UP) || f->airborne != 0) return;
    SetTransitionResult(r, JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK), 0, FLAGS_GROUND);
}

void CheckSpecial(Fighter* f, TransitionResult* r) {
    if (f->airborne != 0) return;
    // Tried in this order, so when 16 and 17 are both ready the special comes from 16; command 20
    // starts the projectile special.
    const int commands[3] = {16, 17, 20};
    for (int command : commands) {
        if (!Ready(f, command)) continue;
        // Only one projectile at a time: while one is alive, command 20 starts nothing.
        if (command == 20 && HasObjectOfKind(f, STANDIN_PROJECTILE)) return;
        SetTransitionResult(r, command == 20 ? STANDIN_PROJECTILE_SPECIAL : STANDIN_SPECIAL, 0, FLAGS_GROUND);
        // Resets the command once the move is chosen, so one entry starts it once.
        ResetCommandGroup(f, command);
        return;
    }
}

void CheckSuper(Fighter* f, TransitionResult* r) {
    // Needs the ground, at least 1000 power and command 84 ready.
    if (f->airborne == 0 && f->power >= 1000 && Ready(f, 84)) {
        SetTransitionResult(r, STANDIN_SUPER, 0, FLAGS_GROUND);
        ResetCommandGroup(f, 84);
    }
}

// Kinds with no case leave the result untouched.
void CheckAction(Fighter* f, uint8_t kind, TransitionResult* r) {
    switch (kind) {
    case ACTION_KIND_MOVE: CheckMove(f, r); break;
    case ACTION_KIND_JUMP: CheckJumpStart(f, r); break;
    case ACTION_KIND_A: CheckButtonA(f, r); break;
    case ACTION_KIND_B: CheckButtonB(f, r); break;
    case ACTION_KIND_C: CheckButtonC(f, r); break;
    case ACTION_KIND_CROUCH_A: CheckCrouchA(f, r); break;
    case ACTION_KIND_CROUCH_B: CheckCrouchB(f, r); break;
    case ACTION_KIND_CROUCH_C: CheckCrouchC(f, r); break;
    case ACTION_KIND_DASH_A: CheckDashAttackA(f, r); break;
    case ACTION_KIND_DASH_B: CheckDashAttackB(f, r); break;
    case ACTION_KIND_DASH_C: CheckDashAttackC(f, r); break;
    case ACTION_KIND_D: CheckButtonD(f, r); break;
    case ACTION_KIND_SPECIAL: CheckSpecial(f, r); break;
    case ACTION_KIND_SUPER: CheckSuper(f, r); break;
    case ACTION_KIND_POWER_CANCEL: CheckPowerCancel(f, r); break;
    case ACTION_KIND_HALF_POWER_CANCEL: CheckHalfPowerCancel(f, r); break;
    case ACTION_KIND_SYSTEM: CheckSystemInput(f, r); break;
    case ACTION_KIND_GUARD_CANCEL: CheckGuardCancel(f, r); break;
    default: break;
    }
}

void OpenEverything(Fighter* f) {
    OpenBasicActionWindows(f, 1, 1, 1, 0, 1);
    OpenAttackActionWindows(f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    OpenSpecialActionWindows(f, 1, 1, 1, 0, 0);
}

void RunScriptedMove(Fighter* f, StateRecord* s, int32_t frames) {
    SetSprite(f, STANDIN_SPRITE_SPECIAL, 3, 1);
    SetPosture(f, 0, 0, 1);
    SetDefenceState(f, 0, 0, 0, 0, 0);
    // Motion is stopped on the first step frame only.
    if (s->step_frame == 0) SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
    // On step frame 4, the fifth frame, the projectile appears 400 ahead of the fighter along its
    // facing and 600 above it.
    if (s->current == STANDIN_PROJECTILE_SPECIAL && s->step_frame == STANDIN_PROJECTILE_SPAWN_FRAME) {
        SpawnObject(f, STANDIN_PROJECTILE, 0, 0, (int16_t)(f->pos_x + 400 * f->facing), (int16_t)(f->pos_y - 600),
                    f->facing);
    }
    // The specials may be power-cancelled for a few frames at their end.
    if (s->step_frame >= frames - 5) OpenPowerCancelWindows(f, 1, 1);
    if (s->step_frame == frames) RequestStateA(STATE_STAND, f);
    s->step_frame += 1;
}

// The grounded states open every window on every frame, which is what lets the shared checks start
// moves from them.
void AfterState(Fighter* f, StateRecord* s) {
    switch (s->current) {
    case STATE_STAND:
    case STATE_WALK_FORWARD:
    case STATE_WALK_BACK:
    case STATE_CROUCH: OpenEverything(f); break;
    // With step_frame at most 7 here, the windows are open for strike frames 0 to 6, so a special
    // can cancel the strike up to its last active frame.
    case STATE_STAND_A:
        // step_frame has already moved on to the next frame here.
        if (s->step_frame <= STANDIN_STRIKE_ACTIVE_LAST + 1) OpenSpecialActionWindows(f, 1, 1, 1, 0, 0);
        break;
    case STANDIN_SPECIAL:
    case STANDIN_PROJECTILE_SPECIAL: RunScriptedMove(f, s, STANDIN_SPECIAL_FRAMES); break;
    case STANDIN_SUPER: RunScriptedMove(f, s, STANDIN_SUPER_FRAMES); break;
    default: break;
    }
}

}  // namespace

// Sets only this side's script, but clears the log and both sides' after-action hooks; installing
// the second side clears the log again.
void StandInActionsInstall(int side) {
    StandInScript[side].check_action = CheckAction;
    StandInScript[side].after_state = AfterState;
    StandInActions = StandInActionLog{};
    StandInAfterActionHook[0] = StandInAfterActionHook[1] = nullptr;
}

void StandInAfterAction(Fighter* fighter) {
    // Only the second fighter's address gives side 1; any other pointer counts as side 0.
    const int side = fighter == &Battle.fighters[1] ? 1 : 0;
    StandInActions.after_actions[side]++;
    if (StandInAfterActionHook[side] != nullptr) StandInAfterActionHook[side](fighter);
}

// The stand-in's object updater: a projectile that flies straight and deletes
// itself once it leaves the stage.
void StandInRunObject(Fighter* owner, GameObject* object) {
    const int32_t slot = (int32_t)(object - Battle.objects);
    // Only the first 32 updates are stored, but object_updates keeps counting past 32.
    if (StandInActions.object_updates < 32) StandInActions.update_slots[StandInActions.object_updates] = slot;
    StandInActions.object_updates++;
    StandInActions.last_object_kind = object->type;
    StandInActions.last_object_slot = slot;
    // locals[0] goes from 0 to 1 on the first update, so a spawner makes exactly one
    // STANDIN_SPAWNED at its own place and direction.
    if (object->type == STANDIN_SPAWNER && object->locals[0]++ == 0) {
        SpawnObject(owner, STANDIN_SPAWNED, 0, 0, object->pos_x, object->pos_y, object->direction);
    }
    if (object->type != STANDIN_PROJECTILE) return;
    // On the first update only, the attack is set and made active; after that, locals[0] just
    // counts updates.
    if (object->locals[0] == 0) {
        SetObjectAttack(object, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 300, 3, 1);
        object->attack.active = 1;
    }
    object->locals[0]++;
    object->pos_x = (int16_t)(object->pos_x + STANDIN_PROJECTILE_SPEED * object->direction);
    SetObjectSprite(object, STANDIN_SPRITE_PROJECTILE, 1, 0, 0, 255, -1);
    // Distance is measured from 8000, so the projectile is deleted once x is above 17000 or below
    // -1000. For example, one starting at 7400 with direction 1 reaches 17150 on its 65th update.
    const int32_t distance = object->pos_x - 8000;
    if (distance > 9000 || distance < -9000) DeleteObject(object);
}

// A logged connect routine: the attacker goes on into its special at once.
void StandInConnect(Fighter* fighter, int32_t id) {
    StandInActions.connects++;
    StandInActions.last_connect = id;
    StandInActions.last_connect_fighter = fighter;
    // The variant is set before the state change, and SetStateNow switches state at once instead
    // of requesting it.
    fighter->state.variant = 1;
    SetStateNow(STANDIN_SPECIAL, fighter);
}
