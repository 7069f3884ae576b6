// Stand-in extensions for the defence-system states; see standin_states2.h.

#include "harness/standin_states2.h"

#include "engine/action_checks.h"
#include "engine/declare.h"
#include "engine/fighter_hits.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "harness/standin_actions.h"
#include "harness/standin_states.h"
#include "tools/shared/joined.h"

DefenderOptions DefenderDeclares;
AttackerOptions AttackerChanges;
std::vector<DefenderFrame> DefenderLog;

namespace {

// Set by HoldDefenderInAir; while it is true, the defender is given its hanging motion on every
// frame.
bool g_hover = false;

void Record(const Fighter* f) {
    const StateRecord* s = &f->state;
    DefenderFrame r{};
    r.current = s->current;
    r.previous = s->previous;
    r.variant = s->variant;
    r.step = s->step;
    r.step_frame = s->step_frame;
    r.frame_local0 = s->frame_locals[0];
    r.pending_a = s->pending_a;
    r.pending_b = s->pending_b;
    r.sprite = f->sprite;
    r.draw_layer = f->draw_layer;
    r.box_frame = f->box_frame;
    r.motion = f->motion;
    r.pos_x = f->pos_x;
    r.pos_y = f->pos_y;
    r.airborne = f->airborne;
    r.crouching = f->crouching;
    r.pushable = f->pushable;
    r.vibrate = f->vibrate;
    r.strike_invuln = f->strike_invuln;
    r.ground_throw_invuln = f->ground_throw_invuln;
    r.air_throw_invuln = f->air_throw_invuln;
    r.counter_window = f->counter_window;
    r.guard_flags = f->guard_flags;
    r.defence_allowed = f->defence_allowed;
    // Every window is copied, one per action kind.
    for (int k = 0; k < ACTION_KIND_COUNT; ++k) r.windows[k] = f->action_windows[k];
    r.power = f->power;
    r.after_image_mode = f->after_image_mode;
    DefenderLog.push_back(r);
}

// Runs after the strike's own state code on each frame, so these values override whatever that
// code set on that frame.
void AttackerAfterState(Fighter* f, StateRecord* s) {
    if (s->current != STATE_STAND_A) return;
    AttackData* a = &f->attack;
    if (AttackerChanges.strength >= 0) {
        uint8_t v = (uint8_t)AttackerChanges.strength;
        a->strength = v;
        a->stand_case.stun = v;
        a->crouch_case.stun = v;
        a->air_case.stun = v;
    }
    a->flags |= AttackerChanges.extra_flags;
    // Whenever the active strike has used up its hits, one hit is given back while rearms lasts;
    // with rearms 2, the strike gets at most two extra hits.
    if (AttackerChanges.rearms > 0 && a->active == 1 && a->hits_left == 0) {
        a->hits_left = 1;
        AttackerChanges.rearms -= 1;
    }
}

uint8_t SystemOf(const Fighter* f) { return DefenceSystemTable[FighterTableRow(f)]; }

void DeclareDefenderExtras(Fighter* f, StateRecord* s) {
    // Hovering stops for good on the first frame the defender is in any state other than fall.
    if (g_hover && s->current != STATE_FALL) g_hover = false;  // hit: the shared states move it now
    if (g_hover) SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);
    switch (s->current) {
    case STATE_STAND:
    case STATE_WALK_FORWARD:
    case STATE_WALK_BACK:
    case STATE_CROUCH:
    case STATE_FALL: break;
    default: return;
    }
    if (DefenderDeclares.allow_defence) SetDefenceAllowed(f, 1);
    if (DefenderDeclares.guards && f->held[INPUT_BACK] != 0) {
        // Crouch guards crouching, fall guards both heights, and standing or walking guards
        // standing only.
        uint32_t guard = s->current == STATE_CROUCH ? GUARD_CROUCH
                         : s->current == STATE_FALL ? GUARD_STAND | GUARD_CROUCH
                                                    : GUARD_STAND;
        SetDefenceState(f, 0, 0, 0, 0, guard);
    }
}

// System inputs, guard cancels and, on C, a special (state 103) whenever
// those kinds are open.
void DefenderCheckAction(Fighter* f, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_GUARD_CANCEL: CheckGuardCancel(f, result); break;
    case ACTION_KIND_SYSTEM: CheckSystemInput(f, result); break;
    case ACTION_KIND_SPECIAL:
        // C must be newly pressed this frame; holding it does nothing.
        if (f->pressed[INPUT_C] != 0) SetTransitionResult(result, DEFENDER_SPECIAL, 0, TRANSITION_VALID);
        break;
    default: break;
    }
}

// The test's hook sees the declarations made just above, and Record runs last, so the log also
// shows what that hook changed.
void DefenderAfterState(Fighter* f, StateRecord* s) {
    DeclareDefenderExtras(f, s);
    if (DefenderDeclares.after_state != nullptr) DefenderDeclares.after_state(f, s);
    Record(f);
}

}  // namespace

// The fighters' post-action hooks read the input of their own system.
void ReadDefenceInput(Fighter* f) {
    // Systems with no case read no input.
    switch (SystemOf(f)) {
    case DEFENCE_TIMED_GUARD: ReadTimedGuardInput(f); break;
    case DEFENCE_PARRY: ReadParryInput(f); break;
    case DEFENCE_PUSH_GUARD: ReadPushGuardInput(f); break;
    default: break;
    }
}

void StartDefenceRound(int32_t attacker_id, int32_t defender_id) {
    HarnessSetup setup;
    setup.fighter_id[0] = attacker_id;
    setup.fighter_id[1] = defender_id;
    HarnessStartRound(setup);
    StandInSharedStatesOn = true;
    DefenderDeclares = DefenderOptions{};
    AttackerChanges = AttackerOptions{};
    DefenderLog.clear();
    g_hover = false;
    // The hooks are set after HarnessStartRound because its StandInInstall clears StandInScript.
    StandInScript[0].after_state = AttackerAfterState;
    StandInScript[1].after_state = DefenderAfterState;
    StandInScript[1].check_action = DefenderCheckAction;
    StandInAfterActionHook[1] = ReadDefenceInput;
    for (Fighter& f : Battle.fighters) {
        for (int i = 0; i < BOX_FRAMES; ++i) {
            // Frames 2, 3 and 4 (crouching, airborne, striking) keep their own boxes; every other
            // frame, frame 0 included, gets a copy of standing frame 1.
            if (i != 2 && i != 3 && i != 4) f.box_frames[i] = f.box_frames[1];
        }
    }
    // The fighters start 600 apart, and one frame is stepped, so the log starts with that frame.
    F0()->pos_x = 7000;
    F1()->pos_x = 7600;
    HarnessStepFight();
}

// A is held for exactly one frame and then released, so the strike starts only once.
void PressStrike() {
    HarnessPad[0] = PAD_A;
    HarnessStepFight();
    HarnessPad[0] = 0;
}

// Returns 1 when pred already holds after the first frame.
int StepUntil(bool (*pred)(), int limit) {
    for (int i = 1; i <= limit; ++i) {
        HarnessStepFight();
        if (pred()) return i;
    }
    return -1;
}

// Counts logged frames only, that is, frames on which the defender's state ran since the last
// StartDefenceRound.
int CountFramesIn(int32_t state) {
    int n = 0;
    for (const DefenderFrame& r : DefenderLog) n += r.current == state ? 1 : 0;
    return n;
}

int FirstFrameIn(int32_t state) {
    for (size_t i = 0; i < DefenderLog.size(); ++i) {
        if (DefenderLog[i].current == state) return (int)i;
    }
    return -1;
}

// Sets the height, requests fall and steps one frame; DeclareDefenderExtras then reapplies the
// motion each frame until the defender leaves fall.
void HoldDefenderInAir(int16_t y) {
    g_hover = true;
    F1()->pos_y = y;
    SetMotion(F1(), 0, -1, 0, 1, MOTION_GRAVITY);
    RequestStateA(STATE_FALL, F1());
    HarnessStepFight();
}

bool EffectSpawned(int32_t kind, int16_t x, int16_t y) {
    for (const Effect& e : Battle.effects) {
        if (e.kind == kind && e.pos_x == x && e.pos_y == y) return true;
    }
    return false;
}

namespace {
// The after-state hook is a plain function pointer, so the lambda below cannot capture; it reaches
// was_in and its answer through these values instead. 255 means no answer yet.
uint8_t (*g_was_in)(Fighter*) = nullptr;
uint8_t g_was_in_answer = 255;
}  // namespace

uint8_t PutSpecialIntoImpact(uint8_t (*was_in)(Fighter*)) {
    HarnessPad[1] = 0;
    HarnessStepFight();
    // If the defender is not frozen after one step, the hit stop is already over.
    if (F1()->freeze == 0) return 254;
    HarnessPad[1] = PAD_C;
    HarnessStepFight();
    HarnessPad[1] = 0;
    g_was_in = was_in;
    g_was_in_answer = 255;
    // Replaces any after_state the test set, and the replacement stays in place after this
    // function returns.
    DefenderDeclares.after_state = [](Fighter* f, StateRecord* s) {
        if (s->current == DEFENDER_SPECIAL && g_was_in_answer == 255) g_was_in_answer = g_was_in(f);
    };
    if (StepUntil([] { return F1()->state.current == DEFENDER_SPECIAL; }, 30) < 0) return 255;
    // The answer is taken only while it is still 255, so this extra frame cannot change an answer
    // already given.
    HarnessStepFight();
    return g_was_in_answer;
}

std::string MissingPictures(std::initializer_list<int32_t> defender_ids, std::initializer_list<int32_t> states) {
    std::string missing;
    for (int32_t id : defender_ids) {
        for (int32_t state : states) {
            // Each pair gets a fresh round with FIGHTER_NAL attacking, so no state carries over
            // from the pair before.
            StartDefenceRound(FIGHTER_NAL, id);
            RequestStateA(state, F1());
            HarnessStepFight();
            int at = FirstFrameIn(state);
            // A pair counts as missing when its state was never logged or its first logged frame
            // had a negative sprite.
            if (at < 0 || DefenderLog[at].sprite < 0) {
                // Each pair is written as id/state, with a space before every pair except the
                // first.
                missing += Joined(missing.empty() ? "" : " ", id, '/', state);
            }
        }
    }
    return missing;
}
