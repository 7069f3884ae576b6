// What the absorb fighters with two air dashes and steered rushes share: the
// move, jump and command-normal checks, the roulette super's check, and the
// hooks of their normals (a strike re-armed after contact, a slide's dust, a
// dive with its landing) and of their throws.

#include "battle/services.h"
#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "states/common.h"

namespace {

// Command groups are tested with CommandReady; FireCommand resets a group after requesting its
// state, and a branch that sees a ready command but requests nothing leaves the group as it is.
constexpr int32_t DASH_COMMAND = 0;       // forward, neutral, forward
constexpr int32_t BACK_DASH_COMMAND = 5;  // back, neutral, back
constexpr int32_t SUPER_COMMAND = 65;     // back, down-back, down, down-forward, forward + C

// Callers request a turn state only when this is false, that is, when facing differs from
// opponent_side.
bool Facing(const Fighter* f) { return f->facing == f->opponent_side; }

// This keeps a held direction from requesting, on every check, the state the fighter is already
// in.
void RequestIfNotIn(Fighter* f, TransitionResult* result, int32_t state) {
    if (f->state.current != state) SetTransitionResult(result, state, 0, CHECK_SAVE_TURN);
}

// Used for the dash, the back dash and the super: the state is requested first, then that
// command's group is reset.
void FireCommand(Fighter* f, TransitionResult* result, int32_t state, int32_t flags, int32_t command) {
    SetTransitionResult(result, state, 0, flags);
    ResetCommandGroup(f, command);
}

// Down held: only the forward dash stops; guarding low, crouching, turning crouched.
void DownHeld(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (current == STATE_DASH) {
        SetTransitionResult(result, STATE_DASH_STOP, 0, CHECK_SAVE_TURN);
    } else if (Held(f, INPUT_BACK) && IsUnderThreat(f)) {
        RequestIfNotIn(f, result, STATE_CROUCH_GUARD);
    } else if (current != STATE_CROUCH_DOWN && current != STATE_CROUCH && current != STATE_CROUCH_TURN) {
        SetTransitionResult(result, STATE_CROUCH_DOWN, 0, CHECK_SAVE_TURN);
    } else if (current == STATE_CROUCH && !Facing(f)) {
        SetTransitionResult(result, STATE_CROUCH_TURN, 0, CHECK_SAVE_TURN);
    }
}

// No direction held: a turn from standing, else out of a dash or crouch, or standing.
void NothingHeld(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (current == STATE_STAND || current == STATE_TURN || current == STATE_STAND_UP || current == STATE_LAND) {
        if (current == STATE_STAND && !Facing(f)) SetTransitionResult(result, STATE_TURN, 0, CHECK_SAVE_TURN);
        return;
    }
    int32_t next = STATE_STAND;
    if (current == STATE_DASH) next = STATE_DASH_STOP;
    else if (current == STATE_CROUCH) next = STATE_STAND_UP;
    SetTransitionResult(result, next, 0, CHECK_SAVE_TURN);
}

}  // namespace

// The order is the priority: a decided round, the dash, the back dash, the absorb command, then
// down, forward, back and no direction. The back dash has no already-in check, so it fires again
// even from STATE_BACK_DASH.
void CheckAbsorbMoveWithBackDashAgain(Fighter* f, TransitionResult* result) {
    const int32_t current = f->state.current;
    if (RoundDecidedLongAgo()) {
        SetTransitionResult(result, STATE_WIN, 0, CHECK_STOP_TURN);
    } else if (CommandReady(f, DASH_COMMAND)) {
        if (current != STATE_DASH) FireCommand(f, result, STATE_DASH, CHECK_STOP_TURN, DASH_COMMAND);
    } else if (CommandReady(f, BACK_DASH_COMMAND)) {
        FireCommand(f, result, STATE_BACK_DASH, CHECK_STOP_TURN, BACK_DASH_COMMAND);
    } else if (CheckAbsorbCommand(f, result)) {
    } else if (Held(f, INPUT_DOWN)) {
        DownHeld(f, result);
    } else if (Held(f, INPUT_FORWARD)) {
        // Forward held during a dash keeps the dash.
        if (current != STATE_WALK_FORWARD && current != STATE_DASH) {
            SetTransitionResult(result, STATE_WALK_FORWARD, 0, CHECK_SAVE_TURN);
        }
    } else if (Held(f, INPUT_BACK)) {
        // Back held during a dash while not facing the opponent requests nothing.
        if (current == STATE_DASH && !Facing(f)) return;
        RequestIfNotIn(f, result, IsUnderThreat(f) ? STATE_STAND_GUARD : STATE_WALK_BACK);
    } else {
        NothingHeld(f, result);
    }
}

void CheckAbsorbJumpWithAirDashes(Fighter* f, TransitionResult* result) {
    // Only a grounded fighter jumps here. The air rules below need airborne to be exactly 1.
    if (Held(f, INPUT_UP) && f->airborne == 0) {
        SetTransitionResult(result, JumpByDirection(f, STATE_JUMP_UP, STATE_JUMP_FORWARD, STATE_JUMP_BACK), 0,
                            CHECK_SAVE_TURN);
        return;
    }
    if (f->airborne != 1) return;
    // A command found too low falls through to the rules after it.
    const bool high = f->pos_y < AIR_JUMP_CEILING_Y;
    // Both dashes and the air jump need pos_y below AIR_JUMP_CEILING_Y; the absorb and guard
    // checks do not.
    if (CommandReady(f, DASH_COMMAND) && high) {
        CheckAirDashCommand(f, result, DASH_COMMAND, true);
    } else if (CommandReady(f, BACK_DASH_COMMAND) && high) {
        CheckAirDashCommand(f, result, BACK_DASH_COMMAND, false);
    } else if (CheckAirAbsorbCommand(f, result)) {
    } else if (Pressed(f, INPUT_UP) && CanAirMove(f, 1, 0, 0, 0) && high) {
        // Under the free power-up at or past FREE_POWER_UP_AIR_JUMP_TOP_Y, the check returns with
        // nothing requested, and the air guard is skipped too.
        if (f->power_up_mode == POWER_UP_FREE && f->pos_y <= FREE_POWER_UP_AIR_JUMP_TOP_Y) return;
        SetTransitionResult(result, JumpByDirection(f, STATE_AIR_JUMP_UP, STATE_AIR_JUMP_FORWARD, STATE_AIR_JUMP_BACK),
                            0, CHECK_TURN);
    } else {
        CheckAirGuardWithDashFall(f, result);
    }
}

// Down-forward must be held with up not held. The fighter must be on the ground.
void CheckDownForwardCNormal(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && f->airborne == 0 && Held(f, INPUT_DOWN) && Held(f, INPUT_FORWARD) &&
        !Held(f, INPUT_UP)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
    }
}

void CheckDiveNormal(Fighter* f, TransitionResult* result) {
    // The dive needs straight down, with neither forward nor back held, plus the third air-move
    // flag and pos_y below AIR_ATTACK_CEILING_Y.
    if (Pressed(f, INPUT_C) && f->airborne == 1 && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y &&
        Held(f, INPUT_DOWN) && !Held(f, INPUT_FORWARD) && !Held(f, INPUT_BACK)) {
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_2, CHECK_STOP);
    }
}

void CheckRouletteSuper(Fighter* f, TransitionResult* result, int32_t roulette_object, int32_t spinning_variant,
                        uint16_t cost) {
    // Inside the super, the only effect is raising the stop flag on C while the roulette spins, so
    // the super is never fired from within itself.
    if (f->state.current == STATE_SUPER_1) {
        // C stops the spinning roulette; the super itself goes on.
        if (f->state.variant == spinning_variant && Pressed(f, INPUT_C)) {
            f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] = 1;
        }
        return;
    }
    // A second super waits until no object of roulette_object's kind exists.
    if (f->airborne == 0 && f->power >= cost && CommandReady(f, SUPER_COMMAND) &&
        !HasObjectOfKind(f, roulette_object)) {
        FireCommand(f, result, STATE_SUPER_1, CHECK_SAVE_TURN, SUPER_COMMAND);
    }
}

void RearmAfterContact(Fighter* f, StateRecord* s, uint8_t first, uint8_t last, int32_t rearms,
                       const AttackRow* attack) {
    // Re-arming happens only on a step's first frame within first..last, after the attack has a
    // result. knockback_dir serves as the count: starting at 0 with rearms 2, at most two
    // re-definitions follow.
    const bool rearm_step = s->step_frame == 0 && s->step >= first && s->step <= last;
    if (rearm_step && f->attack.result != HIT_RESULT_NONE && s->knockback_dir < rearms) {
        DefineAttack(f, attack);
        s->knockback_dir += 1;
    }
}

void SpawnDustBehindSlide(Fighter* f, const MoveFrame& k, uint8_t first, uint8_t last, uint8_t every, int16_t dx) {
    // every must be above 0 for the modulo. With every 3, dust appears on frames 0, 3 and 6 of
    // each step in range, at dx times facing from pos_x.
    if (k.step >= first && k.step <= last && k.frame % every == 0) {
        SpawnEffect(1, f->facing, (int16_t)(f->pos_x + f->facing * dx), f->pos_y);
    }
}

void RunDiveAndLanding(Fighter* f, StateRecord* s, const MoveRow* dive, const MoveRow* landing) {
    constexpr int32_t LANDING_STEP_LOCAL = 0;
    constexpr int32_t LANDING_FRAME_LOCAL = 1;
    constexpr int32_t LANDED_LOCAL = 2;
    int32_t* landed = &s->frame_locals[LANDED_LOCAL];
    // The dive's first step is the take-off: its motion starts there.
    if (*landed == 0 && s->step > 0 && f->motion.mode == MOTION_CLEARED) *landed = 1;
    if (*landed == 0) {
        if (RunMove(f, s, dive).first) SetAirMoveFlags(f, 0, 0, 0, 0);
        return;
    }
    // The landing counts on locals 0 and 1, not on step and step_frame, so those locals must start
    // at 0.
    RunMoveOn(f, landing, &s->frame_locals[LANDING_STEP_LOCAL], &s->frame_locals[LANDING_FRAME_LOCAL]);
}

MoveFrame RunLiftThrowPhase(Fighter* f, StateRecord* s, const LiftThrowRow* row) {
    constexpr int32_t STEP_LOCAL = 0;
    constexpr int32_t FRAME_LOCAL = 1;
    const MoveFrame k = RunMoveOn(f, &row->move, &s->frame_locals[STEP_LOCAL], &s->frame_locals[FRAME_LOCAL]);
    // The held opponent is placed up to and including the hit frame, then left to the hit. Margins
    // are kept only through margin_last_step.
    if (k.step <= row->margin_last_step) SetBoundMargins(f, row->margin_front, row->margin_back);
    SetPosture(f, row->air, 0, 0);
    if (At(k, row->hit_step, 0)) SetAttackActive(f, 1);
    if (At(k, row->clear_step, 0)) ClearAttack(f);
    if (k.step < row->hit_step || At(k, row->hit_step, 0)) {
        PlaceHeldOpponent(f, row->held_dx, row->held_dy, row->held_pose, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    return k;
}

void FlyLevelAirDash(Fighter* f, StateRecord* s, const MoveFrame& k, const LevelDashFlight* flight) {
    // Variant 0 flies forward and any other variant backward. For example, facing -1 with variant
    // 1 and speed 40 gives vx 40.
    const int16_t direction = s->variant == 0 ? 1 : -1;
    if (k.last) {
        // On the last frame the flight hands over to the drop motion and drop_variant. The fly
        // motion is not set on that frame.
        SetMotion(f, (int16_t)(f->facing * direction * flight->drop_vx), 0, 0, flight->drop_gravity, MOTION_GRAVITY);
        s->variant = flight->drop_variant;
        return;
    }
    const bool flying = k.step >= flight->first && k.step <= flight->last;
    const int16_t vx = flying ? (int16_t)(f->facing * direction * flight->speed) : 0;
    SetMotion(f, vx, -1, 0, 1, MOTION_GRAVITY);  // level: gravity 1 from vy -1
}
