// Push-guard states 38..43 (shi, men, esc): the stun in which the defender
// stays put and shoves the attacker away, and the three stances that nothing
// enters but that are kept with their full behaviour.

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

// Caps the step arrays of StanceRow; SHI_STANCE is the only row that fills all three.
constexpr int MAX_STANCE_STEPS = 3;

// The air set carries both the stand and the crouch bit; the ground stun passes its set to
// CountGroundStunFrame, the other states to SetDefenceState.
constexpr uint32_t GUARD_FLAGS_STAND = GUARD_PUSH | GUARD_AIR_ANY | GUARD_STAND;               // 0x45
constexpr uint32_t GUARD_FLAGS_CROUCH = GUARD_PUSH | GUARD_AIR_ANY | GUARD_CROUCH;             // 0x46
constexpr uint32_t GUARD_FLAGS_AIR = GUARD_PUSH | GUARD_AIR_ANY | GUARD_STAND | GUARD_CROUCH;  // 0x47

// The attacker's shove: speed 125 away from the defender, friction 90 %.
constexpr int16_t SHOVE_SPEED = 125;
constexpr int16_t SHOVE_FRICTION = 90;

// Filler for every fighter id without a push guard; the id rows below hold it everywhere except 7,
// 10 and 14.
constexpr StunPictures NONE = NO_STUN_PICTURES;

// Ten sprites, then the ten box frames that pair with them position by position, handed to
// ShowStunColumn with the stun counter; shi's three pictures are the three steps of SHI_STANCE.
constexpr StunPictures SHI_STAND = {{54, 54, 54, 55, 55, 55, 56, 56, 56, 56},
                                    {129, 129, 129, 130, 130, 130, 131, 131, 131, 131}};
constexpr StunPictures SHI_CROUCH = {{57, 57, 57, 58, 58, 58, 59, 59, 59, 59},
                                     {132, 132, 132, 133, 133, 133, 134, 134, 134, 134}};
constexpr StunPictures SHI_AIR = {{60, 60, 60, 61, 61, 61, 62, 62, 62, 62},
                                  {135, 135, 135, 136, 136, 136, 137, 137, 137, 137}};
// Men holds one picture through the whole stun, one sprite number above its stance picture (47
// against 46).
constexpr StunPictures MEN_STAND = {{47, 47, 47, 47, 47, 47, 47, 47, 47, 47},
                                    {101, 101, 101, 101, 101, 101, 101, 101, 101, 101}};
constexpr StunPictures MEN_CROUCH = {{49, 49, 49, 49, 49, 49, 49, 49, 49, 49},
                                     {104, 104, 104, 104, 104, 104, 104, 104, 104, 104}};
constexpr StunPictures MEN_AIR = {{51, 51, 51, 51, 51, 51, 51, 51, 51, 51},
                                  {107, 107, 107, 107, 107, 107, 107, 107, 107, 107}};
// Esc shows its stance picture (67, 111) in the first column only, then three pictures for three
// columns each.
constexpr StunPictures ESC_STAND = {{67, 68, 68, 68, 69, 69, 69, 70, 70, 70},
                                    {111, 112, 112, 112, 113, 113, 113, 114, 114, 114}};
constexpr StunPictures ESC_CROUCH = {{71, 72, 72, 72, 73, 73, 73, 74, 74, 74},
                                     {115, 116, 116, 116, 117, 117, 117, 118, 118, 118}};
constexpr StunPictures ESC_AIR = {{75, 76, 76, 76, 77, 77, 77, 78, 78, 78},
                                  {119, 120, 120, 120, 121, 121, 121, 122, 122, 122}};

// Rows by fighter id: shi (7), men (10), esc (14).
constexpr StunPictures STAND_STUN_ROWS[FIGHTER_IDS] = {
    NONE, NONE, NONE, NONE,      NONE, NONE, NONE, SHI_STAND, NONE, NONE, MEN_STAND,
    NONE, NONE, NONE, ESC_STAND, NONE, NONE, NONE, NONE,      NONE, NONE, NONE,
};
constexpr StunPictures CROUCH_STUN_ROWS[FIGHTER_IDS] = {
    NONE, NONE, NONE, NONE,       NONE, NONE, NONE, SHI_CROUCH, NONE, NONE, MEN_CROUCH,
    NONE, NONE, NONE, ESC_CROUCH, NONE, NONE, NONE, NONE,       NONE, NONE, NONE,
};
constexpr StunPictures AIR_STUN_ROWS[FIGHTER_IDS] = {
    NONE, NONE, NONE, NONE,    NONE, NONE, NONE, SHI_AIR, NONE, NONE, MEN_AIR,
    NONE, NONE, NONE, ESC_AIR, NONE, NONE, NONE, NONE,    NONE, NONE, NONE,
};

// Stance steps cycle back to step 0.
struct StanceRow {
    // Count of used entries; with 0, AdvanceCyclingStep never moves the step and StanceStep yields
    // 0.
    uint8_t steps;
    // Frames each step lasts before AdvanceCyclingStep moves on; a final 255 still ends after 255
    // frames and wraps to step 0.
    uint8_t duration[MAX_STANCE_STEPS];
    int16_t stand_sprite[MAX_STANCE_STEPS];
    int16_t stand_box_frame[MAX_STANCE_STEPS];
    int16_t crouch_sprite[MAX_STANCE_STEPS];
    int16_t crouch_box_frame[MAX_STANCE_STEPS];
    int16_t air_sprite[MAX_STANCE_STEPS];
    int16_t air_box_frame[MAX_STANCE_STEPS];
    // Used only by DeclareAirGuardLanding when the air stance touches down.
    int16_t landing_sprite;
    int16_t landing_box_frame;
};

// All pictures are -1, so a fighter without a stance is shown with sprite -1 and box frame -1 at
// index 0.
constexpr StanceRow NO_STANCE = {
    0, {0, 0, 0}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, -1, -1};
// Trace: step 0 for 5 frames, step 1 for 5, step 2 for 255, then back to step 0, so one cycle is
// 265 frames.
constexpr StanceRow SHI_STANCE = {
    3,  {5, 5, 255}, {54, 55, 56}, {129, 130, 131}, {57, 58, 59}, {132, 133, 134}, {60, 61, 62}, {135, 136, 137},
    25, 25};
// A single step that wraps to itself after 255 frames; the crouch and air pictures are the same
// pair.
constexpr StanceRow MEN_STANCE = {1, {255}, {46}, {100}, {48}, {103}, {48}, {103}, 21, 23};
constexpr StanceRow ESC_STANCE = {1, {255}, {67}, {111}, {71}, {115}, {71}, {115}, 39, 30};

constexpr StanceRow STANCE_ROWS[FIGHTER_IDS] = {
    NO_STANCE, NO_STANCE, NO_STANCE,  NO_STANCE, NO_STANCE, NO_STANCE, NO_STANCE,  SHI_STANCE,
    NO_STANCE, NO_STANCE, MEN_STANCE, NO_STANCE, NO_STANCE, NO_STANCE, ESC_STANCE, NO_STANCE,
    NO_STANCE, NO_STANCE, NO_STANCE,  NO_STANCE, NO_STANCE, NO_STANCE,
};

// A projectile's push guard shoves nobody.
void ShoveAttacker(Fighter* fighter, const StateRecord* state) {
    if (state->hit_by_object != 0) return;
    // The speed's sign is flipped from knockback_dir: knockback_dir 1 gives -125, -1 gives 125.
    PushOpponent(fighter, (int16_t)(-SHOVE_SPEED * state->knockback_dir), 0, SHOVE_FRICTION, 1, MOTION_FRICTION_PUSH);
}

// The stun lasts 4 * stun + 2 frames counted in reaction_locals[0]; a negative stun counts as 0,
// giving 2 frames. With stun 10 the total is 42 and the shove comes when the counter is 5.
void RunGroundStun(Fighter* fighter, StateRecord* state, uint8_t crouching) {
    int32_t stun = state->stun < 0 ? 0 : state->stun;
    int32_t total = 4 * stun + 2;
    int32_t c = state->reaction_locals[0];
    uint32_t guard = crouching ? GUARD_FLAGS_CROUCH : GUARD_FLAGS_STAND;

    StopMotion(fighter);  // the defender never slides
    // stun / 2 truncates, so stun 0 or 1 shoves when the counter is 0.
    if (c == stun / 2) ShoveAttacker(fighter, state);
    SetPosture(fighter, 0, crouching, 1);
    const StunPictures* rows = crouching ? CROUCH_STUN_ROWS : STAND_STUN_ROWS;
    ShowStunColumn(fighter, &rows[SharedFighterId(fighter)], c, total);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);

    // Hands over the total, the guard set and the resting state of the posture, stand or crouch.
    CountGroundStunFrame(fighter, state, total, guard, crouching ? STATE_CROUCH : STATE_STAND);
}

// Both counters grow on every call, even for a row with no steps, so frame_locals[0] stays a count
// of frames since entry.
void AdvanceCyclingStep(const StanceRow* row, StateRecord* state) {
    state->step_frame += 1;
    state->frame_locals[0] += 1;
    if (row->steps == 0) return;
    // An out-of-range step is reset before it indexes duration, keeping the read in bounds.
    if (state->step < 0 || state->step >= row->steps) state->step = 0;
    if (state->step_frame == row->duration[state->step]) {
        state->step_frame = 0;
        state->step += 1;
        if (state->step == row->steps) state->step = 0;
    }
}

// Only reads the step; an out-of-range value shows step 0's picture, and AdvanceCyclingStep later
// corrects the stored step.
int32_t StanceStep(const StanceRow* row, const StateRecord* state) {
    if (state->step < 0 || state->step >= row->steps) return 0;
    return state->step;
}

void RunGroundStance(Fighter* fighter, StateRecord* state, uint8_t crouching) {
    const StanceRow* row = &STANCE_ROWS[SharedFighterId(fighter)];
    // frame_locals[0] is 0 only before the first AdvanceCyclingStep, so the sound plays once on
    // entry.
    if (state->frame_locals[0] == 0) PlayEffectSound(34);
    StopMotion(fighter);
    SetPosture(fighter, 0, crouching, 1);
    int32_t i = StanceStep(row, state);
    if (crouching) {
        SetSprite(fighter, row->crouch_sprite[i], 4, row->crouch_box_frame[i]);
    } else {
        SetSprite(fighter, row->stand_sprite[i], 4, row->stand_box_frame[i]);
    }
    ClearAttack(fighter);
    // Open on every frame, so an action can end the stance at any time.
    OpenRecoveryWindows(fighter);
    SetAttackActive(fighter, 0);
    SetDefenceState(fighter, 0, 0, 1, 0, crouching ? GUARD_FLAGS_CROUCH : GUARD_FLAGS_STAND);
    // Advancing last keeps the first frame on step 0's picture.
    AdvanceCyclingStep(row, state);
}

}  // namespace

void RunStandPushGuardStun(Fighter* fighter, StateRecord* state) { RunGroundStun(fighter, state, 0); }

void RunCrouchPushGuardStun(Fighter* fighter, StateRecord* state) { RunGroundStun(fighter, state, 1); }

// Counts in step_frame rather than reaction_locals, with the same 4 * stun + 2 length: held in
// place until stun / 2, then sent straight up with the shove, then carried by that motion.
void RunAirPushGuardStun(Fighter* fighter, StateRecord* state) {
    int32_t stun = state->stun < 0 ? 0 : state->stun;
    int32_t total = 4 * stun + 2;
    int32_t c = state->step_frame;
    const StunPictures* row = &AIR_STUN_ROWS[SharedFighterId(fighter)];

    // Checked first, so the landing frame neither advances the counter nor shoves.
    if (fighter->motion.mode == MOTION_CLEARED) {
        // Landed: no dust and no sound, unlike the plain air guard stun.
        SetComboEndFlag(fighter, 1);
        StopMotion(fighter);
        SetPosture(fighter, 0, 0, 1);
        ShowStunColumn(fighter, row, c, total);
        ClearAttack(fighter);
        OpenRecoveryWindows(fighter);
        SetAttackActive(fighter, 0);
        SetDefenceState(fighter, 0, 16, 16, 0, GUARD_FLAGS_AIR);
        SetDefenceAllowed(fighter, 1);
        RequestStateA(STATE_LAND, fighter);
        return;
    }

    // With stun 8: frames 0..3 hold, frame 4 launches at -74 and shoves, and the state ends when
    // the counter reaches 34.
    if (c < stun / 2) {
        HoldInPlace(fighter);  // hangs in the air
    } else if (c == stun / 2) {
        SetMotion(fighter, 0, -74, 0, 5, MOTION_GRAVITY);  // straight up, no drift
        ShoveAttacker(fighter, state);
    }
    SetPosture(fighter, 1, 0, 1);
    ShowStunColumn(fighter, row, c, total);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);

    c += 1;
    state->step_frame = c;
    if (c >= total) {
        SetComboEndFlag(fighter, 1);
        OpenAirRecoveryWindows(fighter);
        SetDefenceState(fighter, 0, 16, 16, 0, GUARD_FLAGS_AIR);
        state->variant = 1;
        RequestStateB(STATE_FALL, fighter);  // the upward motion keeps running
    } else {
        DeclareWindowsClosed(fighter);
        SetDefenceState(fighter, 0, 1, 1, 0, GUARD_FLAGS_AIR);
    }
}

// Stances: no check, reaction or state leads here; they last until an action
// or a hit replaces them.
void RunStandPushGuard(Fighter* fighter, StateRecord* state) { RunGroundStance(fighter, state, 0); }

void RunCrouchPushGuard(Fighter* fighter, StateRecord* state) { RunGroundStance(fighter, state, 1); }

// Sets no motion, so the fighter keeps whatever motion it had until it lands; the landing frame
// neither plays the sound nor advances the step.
void RunAirPushGuard(Fighter* fighter, StateRecord* state) {
    const StanceRow* row = &STANCE_ROWS[SharedFighterId(fighter)];
    if (fighter->motion.mode == MOTION_CLEARED) {
        DeclareAirGuardLanding(fighter, row->landing_sprite, row->landing_box_frame);
        return;
    }
    if (state->frame_locals[0] == 0) PlayEffectSound(34);
    SetPosture(fighter, 1, 0, 1);
    int32_t i = StanceStep(row, state);
    SetSprite(fighter, row->air_sprite[i], 4, row->air_box_frame[i]);
    ClearAttack(fighter);
    OpenAirRecoveryWindows(fighter);
    SetAttackActive(fighter, 0);
    SetDefenceState(fighter, 0, 1, 0, 0, GUARD_FLAGS_AIR);
    AdvanceCyclingStep(row, state);
}
