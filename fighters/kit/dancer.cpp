// The dancers' shared states and checks (fighters/kit/dancer.h): one script
// each, fed by the dancer's rows.

#include "fighters/kit/dancer.h"

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"

namespace {

constexpr int32_t DASH_B_SECOND_RECOVERY = 10;  // the step that ends dash B's second hit
constexpr int32_t DASH_C_LEAP_FIRST = 1;        // dash C is airborne on these steps
constexpr int32_t DASH_C_LEAP_LAST = 9;
constexpr uint8_t BACK_DASH_STRIKE_PROOF_STEPS = 3;  // the back dash's first 11 frames

}  // namespace

// ---- normals ----

void RunDancerAirNormal(Fighter* f, StateRecord* s, const MoveRow* row, int16_t air_throw_reach) {
    const MoveFrame k = RunMove(f, s, row);
    // The row asked for the plain fall.
    if (k.last && f->motion.mode == MOTION_DASH_FALL) RequestStateB(STATE_AIR_DASH_FALL, f);
    if (k.first && !k.landed && s->current == STATE_AIR_THROW_ATTEMPT) ArmAirThrow(f, s, air_throw_reach);
}

void RunDancerDashB(Fighter* f, StateRecord* s, const MoveRow* row) {
    const MoveFrame k = RunMove(f, s, row);
    if (At(k, DASH_B_SECOND_RECOVERY, 0)) ClearAttack(f);
}

void RunDancerDashC(Fighter* f, StateRecord* s, const MoveRow* row) {
    const MoveFrame k = RunMove(f, s, row);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 0, 1);  // one air special may follow the leap
        SetAirMoveCounts(f, 0, 0, 0, 1);
    }
    const bool leaping = k.step >= DASH_C_LEAP_FIRST && k.step <= DASH_C_LEAP_LAST;
    SetPosture(f, leaping ? 1 : 0, 0, 1);
    DeclareAirborneDefence(f, row, k, leaping);
}

void RunDancerForwardCThrow(Fighter* f, StateRecord* s, const MoveRow* row) {
    if (RunMove(f, s, row).first) ArmGroundThrow(f, s, GROUND_THROW_REACH_X);
}

// ---- basic moves ----

void RunDancerIntro(Fighter* f, StateRecord* s, uint32_t long_opponents, const MoveRow* long_intro,
                    const MoveRow* short_intro) {
    const bool long_one = InFighterSet(long_opponents, f->opponent->player->fighter_id);
    RunMove(f, s, long_one ? long_intro : short_intro);
}

void RunDancerBackDash(Fighter* f, StateRecord* s, const BackDashRow* row) {
    const int32_t step = s->step;
    RunBackDashRow(f, s, row);
    if (step < BACK_DASH_STRIKE_PROOF_STEPS) SetDefenceState(f, 1, 0, 0, 0, 0);
}

// ---- the special checks ----

void CheckDancerSuper(Fighter* f, TransitionResult* result, int32_t state) {
    if (f->airborne == 0 && f->power >= DANCER_SUPER_COST && CommandReady(f, DANCER_CMD_SUPER)) {
        SetTransitionResult(result, state, 0, CHECK_STOP_TURN);
        ResetCommandGroup(f, DANCER_CMD_SUPER);
    }
}
