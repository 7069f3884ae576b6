// Dodge states 50..57 (hat, ray, sat): the forward roll, the back hop and the
// two air dives, each plain and as a guard cancel paid with 500 power.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "shell/random.h"
#include "states/common.h"
#include "states/shared_states.h"

namespace {

// Steps 0 and 5 are the standing steps at either end, and steps 1 to 4 carry the roll or the hop.
constexpr int GROUND_STEPS = 6;
constexpr int AIR_STEPS = 10;
constexpr int32_t AIR_LAST_STEP = AIR_STEPS - 1;  // the landing step after the dive

// Frames per step: 3+5+5+5+5+8 = 31 frames in all, so the exit falls on the 31st frame.
constexpr uint8_t GROUND_DURATION[GROUND_STEPS] = {3, 5, 5, 5, 5, 8};
// Without a repeat the air dodge lasts 1 + 8×3 + 8 = 33 frames, and each repeat of steps 1..8 adds
// 24.
constexpr uint8_t AIR_DURATION[AIR_STEPS] = {1, 3, 3, 3, 3, 3, 3, 3, 3, 8};

// Both speeds are multiplied by facing, so the negative back speed sends the hop and the back dive
// the other way from the roll.
constexpr int16_t ROLL_SPEED = 90;
constexpr int16_t BACK_SPEED = -79;
constexpr uint16_t GUARD_CANCEL_COST = 500;

struct GroundPictures {
    int16_t sprite[GROUND_STEPS];
    int16_t box_frame[GROUND_STEPS];
};
struct AirPictures {
    int16_t sprite[AIR_STEPS];
    int16_t box_frame[AIR_STEPS];
};
struct VoiceRow {
    uint16_t base;
    uint16_t count;  // 0 in the rows of fighters without the system
};

constexpr GroundPictures NO_GROUND = {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
constexpr AirPictures NO_AIR = {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};

constexpr GroundPictures HAT_ROLL = {{29, 63, 64, 65, 64, 63}, {0, 0, 0, 0, 0, 0}};
constexpr GroundPictures RAY_ROLL = {{147, 74, 75, 74, 75, 76}, {293, 294, 295, 294, 295, 296}};
constexpr GroundPictures SAT_ROLL = {{19, 43, 44, 43, 44, 19}, {104, 105, 106, 105, 106, 107}};
// Read only when IsRaySecondForm holds, in place of the row for ray's id.
constexpr GroundPictures RAY2_ROLL = {{164, 77, 78, 77, 78, 79}, {85, 86, 87, 86, 87, 88}};

constexpr GroundPictures HAT_HOP = {{29, 63, 66, 67, 66, 63}, {30, 30, 30, 30, 30, 30}};
constexpr GroundPictures RAY_HOP = {{147, 70, 71, 70, 71, 147}, {297, 298, 299, 298, 299, 300}};
constexpr GroundPictures SAT_HOP = {{19, 41, 42, 41, 42, 19}, {108, 109, 110, 109, 110, 111}};
constexpr GroundPictures RAY2_HOP = {{164, 72, 73, 72, 73, 164}, {89, 90, 91, 90, 91, 92}};

constexpr AirPictures HAT_DIVE = {{33, 102, 103, 104, 105, 106, 107, 108, 109, 29},
                                  {30, 30, 30, 30, 30, 30, 30, 30, 30, 37}};
constexpr AirPictures RAY_DIVE = {{42, 125, 126, 127, 128, 129, 130, 131, 132, 34},
                                  {223, 301, 302, 303, 304, 305, 306, 307, 308, 219}};
constexpr AirPictures SAT_DIVE = {{23, 67, 68, 69, 70, 71, 72, 73, 74, 19},
                                  {21, 112, 113, 114, 115, 116, 117, 118, 119, 29}};
constexpr AirPictures RAY2_DIVE = {{46, 133, 134, 135, 136, 137, 138, 139, 140, 36},
                                   {16, 93, 94, 95, 96, 97, 98, 99, 100, 12}};

// Rows by fighter id: hat (1), ray (4), sat (12).
constexpr GroundPictures ROLL_ROWS[FIGHTER_IDS] = {
    NO_GROUND, HAT_ROLL,  NO_GROUND, NO_GROUND, RAY_ROLL,  NO_GROUND, NO_GROUND, NO_GROUND,
    NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND, SAT_ROLL,  NO_GROUND, NO_GROUND, NO_GROUND,
    NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND,
};
constexpr GroundPictures HOP_ROWS[FIGHTER_IDS] = {
    NO_GROUND, HAT_HOP,   NO_GROUND, NO_GROUND, RAY_HOP,   NO_GROUND, NO_GROUND, NO_GROUND,
    NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND, SAT_HOP,   NO_GROUND, NO_GROUND, NO_GROUND,
    NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND, NO_GROUND,
};
// One dive row per fighter serves both directions: the back dive reads its steps 1..8 in reverse.
constexpr AirPictures DIVE_ROWS[FIGHTER_IDS] = {
    NO_AIR, HAT_DIVE, NO_AIR, NO_AIR, RAY_DIVE, NO_AIR, NO_AIR, NO_AIR, NO_AIR, NO_AIR, NO_AIR,
    NO_AIR, SAT_DIVE, NO_AIR, NO_AIR, NO_AIR,   NO_AIR, NO_AIR, NO_AIR, NO_AIR, NO_AIR, NO_AIR,
};
// Rows with count 0 skip the voice in StartDodge, which keeps % count from dividing by zero.
constexpr VoiceRow VOICE_ROWS[FIGHTER_IDS] = {
    {0, 0}, {22, 1}, {0, 0}, {0, 0}, {37, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0}, {35, 1}, {0, 0}, {0, 0}, {0, 0},  {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
};

// Clamps a step into 0..count-1 before any table is read: -1 gives 0, and 12 with count 10 gives
// 9.
int32_t StepIndex(int32_t step, int32_t count) {
    if (step < 0) return 0;
    return step < count ? step : count - 1;
}

// The plain dodges turn the after-image on and speak; the guard-cancel ones
// also pay, freeze both fighters and show the flash and the pop-up text.
void StartDodge(Fighter* fighter, bool guard_cancel, bool air) {
    if (guard_cancel) SpendPower(fighter, GUARD_CANCEL_COST);
    if (air) SetAirMoveFlags(fighter, 0, 0, 0, 0);
    if (guard_cancel) RequestFreeze(fighter, 8, 8, 8, 8, 8, 8);
    SetAfterImage(fighter, 1, 255);
    if (guard_cancel) SpawnEffect(39, fighter->facing, fighter->pos_x, (int16_t)(fighter->pos_y - 500));
    const VoiceRow* voice = &VOICE_ROWS[SharedFighterId(fighter)];
    if (voice->count > 0) RequestVoice(fighter, 8, voice->base + GameRandom() % voice->count, 100);
    if (guard_cancel) PushPopupText(fighter, 13);
}

// Last frame: after-image off, every kind but the system and cancel kinds
// offered, then stand. Before it nothing can be started out of a dodge.
void DeclareExit(Fighter* fighter, bool last) {
    if (last) {
        SetAfterImage(fighter, 0, 255);
        OpenRecoveryWindows(fighter);
        RequestStateA(STATE_STAND, fighter);
    } else {
        CloseActionWindows(fighter->action_windows);
    }
}

// Returns true when a step has just ended.
bool Advance(StateRecord* state, const uint8_t* duration, int32_t count) {
    // Reads the duration of the clamped step, and after duration[i] calls moves to the next step
    // with step_frame back at 0. Example: step 0, duration 3, returns false twice and true on the
    // third call, leaving step 1.
    int32_t i = StepIndex(state->step, count);
    state->step_frame += 1;
    if (state->step_frame < duration[i]) return false;
    state->step_frame = 0;
    state->step = i + 1;
    // Past the last step the state stays on it with step_frame 0, so the last step plays its
    // duration again instead of running off the tables.
    if (state->step >= count) state->step = count - 1;
    return true;
}

// One frame of the roll (back false) or the back hop (back true); guard_cancel changes only the
// first-frame start and the first defence argument.
void RunGroundDodge(Fighter* fighter, StateRecord* state, bool back, bool guard_cancel) {
    const GroundPictures* rows = back ? HOP_ROWS : ROLL_ROWS;
    const GroundPictures* pictures = &rows[SharedFighterId(fighter)];
    if (IsRaySecondForm(fighter)) pictures = back ? &RAY2_HOP : &RAY2_ROLL;  // same timing

    int32_t step = StepIndex(state->step, GROUND_STEPS);
    if (IsFirstFrame(state)) StartDodge(fighter, guard_cancel, false);

    bool ends = step == 0 || step == GROUND_STEPS - 1;  // the standing steps
    // First argument of SetDefenceState: guard-cancel dodges keep 1 on every step, while plain
    // ones keep it on steps 0 to 4 and drop to 0 on the last standing step.
    uint16_t strike = (guard_cancel || step <= 4) ? 1 : 0;
    if (!back) {
        // Through the opponent: not pushable while rolling.
        if (ends) {
            StopMotion(fighter);
        } else {
            SetMotion(fighter, (int16_t)(fighter->facing * ROLL_SPEED), 0, 1, 0, MOTION_STEP);
        }
        SetPosture(fighter, 0, 0, ends ? 1 : 0);
    } else {
        if (ends) {
            StopMotion(fighter);
        } else if (step == 1 && state->step_frame == 0) {
            // Declared once, on the first frame of step 1, starting the hop at facing × -79 and
            // -52; later frames let the gravity motion run on.
            SetMotion(fighter, (int16_t)(fighter->facing * BACK_SPEED), -52, 0, 5, MOTION_GRAVITY);
        }
        // Step 5 begins after 3 + 4×5 = 23 frames, so the touch-down effect and effect sound 4
        // come on the 24th frame.
        if (step == GROUND_STEPS - 1 && state->step_frame == 0) {
            SpawnEffect(3, fighter->facing, fighter->pos_x, fighter->pos_y);  // touched down
            PlayEffectSound(4);
        }
        SetPosture(fighter, ends ? 0 : 1, 0, ends ? 1 : 0);
    }
    SetSprite(fighter, pictures->sprite[step], 1, pictures->box_frame[step]);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);
    if (!back) {
        SetDefenceState(fighter, strike, 0, 1, 0, 0);
    } else {
        // In the air only throws from the ground miss; standing, only air throws.
        SetDefenceState(fighter, strike, ends ? 0 : 1, ends ? 1 : 0, 0, 0);
    }

    // True on the eighth frame of step 5 (step_frame 7), the 31st frame of the dodge. DeclareExit
    // runs before Advance, so step_frame still describes this frame.
    bool last = step == GROUND_STEPS - 1 && state->step_frame >= GROUND_DURATION[step] - 1;
    DeclareExit(fighter, last);
    Advance(state, GROUND_DURATION, GROUND_STEPS);
}

// landed (state->variant) and repeated (frame_locals[0]) are written on one frame and read on
// later ones, so both must hold across the frames of the state.
void RunAirDodge(Fighter* fighter, StateRecord* state, bool back, bool guard_cancel) {
    const AirPictures* pictures = IsRaySecondForm(fighter) ? &RAY2_DIVE : &DIVE_ROWS[SharedFighterId(fighter)];
    int16_t speed = back ? BACK_SPEED : ROLL_SPEED;
    int32_t& landed = state->variant;
    int32_t& repeated = state->frame_locals[0];

    // The gravity motion ended on touching down and was cleared before this frame.
    if (state->step > 0 && fighter->motion.mode == MOTION_CLEARED) landed = 1;

    int32_t step = StepIndex(state->step, AIR_STEPS);
    if (IsFirstFrame(state)) StartDodge(fighter, guard_cancel, true);

    if (step == 0) {
        HoldInPlace(fighter);  // one frame in place
    } else if (step == 1 && state->step_frame == 0 && repeated == 0) {
        // Only on the first pass: once the steps loop back to 1 with repeated set, no new dive is
        // launched and the first one keeps running.
        SetMotion(fighter, (int16_t)(fighter->facing * speed), 20, 0, 5, MOTION_GRAVITY);  // the dive
    } else if (step == AIR_LAST_STEP) {
        StopMotion(fighter);
    } else if (landed == 1) {
        SetMotion(fighter, (int16_t)(fighter->facing * speed), 0, 1, 0, MOTION_STEP);  // rolls on
    }
    SetPosture(fighter, (step != AIR_LAST_STEP && landed == 0) ? 1 : 0, 0, step == AIR_LAST_STEP ? 1 : 0);

    // The back dive plays the dive steps 1..8 in reverse.
    int32_t picture = (back && step >= 1 && step <= 8) ? 9 - step : step;
    // Example: the back dive shows picture 8 at step 1 and picture 1 at step 8, while steps 0 and
    // 9 read their own entries.
    SetSprite(fighter, pictures->sprite[picture], 1, pictures->box_frame[picture]);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);
    // Plain air dodges drop the first defence argument to 0 once the dive pictures repeat, while
    // guard-cancel ones keep 1.
    uint16_t strike = (guard_cancel || repeated == 0) ? 1 : 0;
    SetDefenceState(fighter, strike, landed == 0 ? 1 : 0, landed == 1 ? 1 : 0, 0, 0);

    // Without a repeat, step 9 begins after 1 + 8×3 = 25 frames, and this is true on its eighth
    // frame, the 33rd.
    bool last = step == AIR_LAST_STEP && state->step_frame >= AIR_DURATION[step] - 1;
    DeclareExit(fighter, last);

    if (Advance(state, AIR_DURATION, AIR_STEPS)) {
        // Example: still airborne when step 9 would begin, after frame 25, the state goes back to
        // step 1. This repeats every 24 frames until landed is set.
        if (state->step == AIR_LAST_STEP && landed == 0) {
            // Still in the air after the dive: repeat its pictures without a new dive.
            state->step = 1;
            repeated = 1;
        } else if (state->step < AIR_LAST_STEP && repeated == 1 && landed == 1) {
            // After a landing during a repeat, the next step boundary skips the rest of the dive
            // pictures and goes straight to the landing step. On the first pass a landing lets the
            // steps run on to 9.
            state->step = AIR_LAST_STEP;
        }
    }
}

}  // namespace

void RunDodgeForward(Fighter* fighter, StateRecord* state) { RunGroundDodge(fighter, state, false, false); }
void RunDodgeBack(Fighter* fighter, StateRecord* state) { RunGroundDodge(fighter, state, true, false); }
void RunAirDodgeForward(Fighter* fighter, StateRecord* state) { RunAirDodge(fighter, state, false, false); }
void RunAirDodgeBack(Fighter* fighter, StateRecord* state) { RunAirDodge(fighter, state, true, false); }
void RunGuardCancelDodgeForward(Fighter* fighter, StateRecord* state) { RunGroundDodge(fighter, state, false, true); }
void RunGuardCancelDodgeBack(Fighter* fighter, StateRecord* state) { RunGroundDodge(fighter, state, true, true); }
void RunAirGuardCancelDodgeForward(Fighter* fighter, StateRecord* state) { RunAirDodge(fighter, state, false, true); }
void RunAirGuardCancelDodgeBack(Fighter* fighter, StateRecord* state) { RunAirDodge(fighter, state, true, true); }
