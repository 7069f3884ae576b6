// What every fighter's state plan shares: the landing, the jump
// families' variants and the throw attempts.

#include "engine/declare.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr uint8_t THROW_PRIORITY = 3;
constexpr int16_t AIR_THROW_REACH_Y = 20;
constexpr int16_t AIR_THROW_POINT_Y = -1000;  // above the feet

}  // namespace

MoveFrame RunLanding(Fighter* fighter, StateRecord* state, const MoveRow* landing) {
    const MoveFrame k = RunMove(fighter, state, landing);
    // Frames are counted from the landing's start across its steps. At frame 2 of step 0, 2 < 3
    // gives the landing windows; from frame 3 the standard windows apply.
    const int32_t since_start = FramesBefore(&landing->steps, k.step) + k.frame;
    // The last frame is left to RunMove's end windows.
    if (!k.last) DeclareWindows(fighter, since_start < LANDING_LOCKED_FRAMES ? WINDOWS_LANDING : WINDOWS_STANDARD);
    return k;
}

// Each family member maps to its direction's variant; any other state keeps the variant it already
// has.
void SetJumpFamilyVariant(StateRecord* state) {
    switch (state->current) {
    case STATE_JUMP_UP:
    case STATE_AIR_JUMP_UP:
    case STATE_SUPER_JUMP_UP:
    case STATE_AIR_DASH:
    case STATE_AIR_RECOVERY_UP: state->variant = 0; break;
    case STATE_JUMP_FORWARD:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_AIR_BACK_DASH:
    case STATE_AIR_RECOVERY_FORWARD: state->variant = 1; break;
    case STATE_JUMP_BACK:
    case STATE_AIR_JUMP_BACK:
    case STATE_SUPER_JUMP_BACK:
    case STATE_AIR_RECOVERY_BACK: state->variant = 2; break;
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_RECOVERY_NEUTRAL: state->variant = 3; break;
    case STATE_AIR_JUMP_EXTRA_2: state->variant = 4; break;
    default: break;
    }
}

void ArmGroundThrow(Fighter* f, const StateRecord* s, int16_t reach_x) {
    // A throw state entered out of a normal move arms no throw and is only the strike.
    if (s->left_class == STATE_CLASS_NORMAL) return;
    SetThrow(f, THROW_PRIORITY, f->pos_x, f->pos_y, reach_x, 0, REACTION_THROW);
}

void ArmAirThrow(Fighter* f, const StateRecord* s, int16_t reach_x) {
    if (s->left_class == STATE_CLASS_NORMAL) return;
    // The air throw point sits 1000 above the feet, with a vertical reach of 20.
    SetThrow(f, THROW_PRIORITY, f->pos_x, (int16_t)(f->pos_y + AIR_THROW_POINT_Y), reach_x, AIR_THROW_REACH_Y,
             REACTION_AIR_THROW);
}

void ArmThrowAttempt(Fighter* f, const StateRecord* s, int16_t ground_reach_x) {
    // The ground attempt uses the caller's reach; the air attempt always uses AIR_THROW_REACH_X.
    if (s->current == STATE_THROW_ATTEMPT) ArmGroundThrow(f, s, ground_reach_x);
    else if (s->current == STATE_AIR_THROW_ATTEMPT) ArmAirThrow(f, s, AIR_THROW_REACH_X);
}

void StopOnceSlideEnds(Fighter* f, const MoveFrame& k) {
    // The first frame is skipped, since that is where the slide starts. Later, a cleared motion
    // means the slide has worn off.
    if (!k.first && f->motion.mode == MOTION_CLEARED) StopMotion(f);
}
