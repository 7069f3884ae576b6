// Absorb states 44..49 (mar, mik, han, mak, lit, tad): the stance that soaks
// up any attack in its first 57 frames, the impact held through the hit stop
// and the recoil after it, on the ground and in the air.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/defence_frame.h"
#include "states/shared_states.h"

namespace {

constexpr int ABSORB_STEPS = 17;
constexpr int RECOIL_COLUMNS = 10;
constexpr int32_t ABSORB_FRAMES = 57;  // frames of the stance that absorb
constexpr int32_t RECOIL_FRAMES = 26;
constexpr uint16_t AIR_HOLD = 65535;                                          // the air step that lasts until landing
constexpr uint32_t ABSORB_GUARD = GUARD_ABSORB | GUARD_STAND | GUARD_CROUCH;  // 0x83

// The stance's steps: the ground table (44, and 47 once landed) and the air
// table (47 before landing). Every ground row adds up to 82 frames.
struct StanceTiming {
    uint8_t ground_steps;
    uint8_t ground_duration[ABSORB_STEPS];
    uint8_t air_steps;
    uint16_t air_duration[ABSORB_STEPS];
};

// mar's, mik's and lit's: 57 timed air frames.
constexpr StanceTiming MAR_TIMING = {
    16,
    {1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10, 10},
    14,
    {1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, AIR_HOLD},
};
// han's and tad's: 57 timed air frames.
constexpr StanceTiming HAN_TIMING = {
    17,
    {1, 1, 1, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 15},
    15,
    {1, 1, 1, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, AIR_HOLD},
};
// mak's air table runs 72 timed frames, one timed step more than its ground
// table has: see the landing in RunAirAbsorbStance.
constexpr StanceTiming MAK_TIMING = {
    15,
    {1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 20},
    17,
    {1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, AIR_HOLD},
};
constexpr StanceTiming NO_TIMING = {};

struct AbsorbRow {
    const StanceTiming* timing;
    int16_t ground_sprite[ABSORB_STEPS];
    int16_t ground_box_frame[ABSORB_STEPS];
    int16_t air_sprite[ABSORB_STEPS];
    int16_t air_box_frame[ABSORB_STEPS];
    uint8_t recoil_pictures;  // the first n columns of the recoil rows are used
    int16_t recoil_sprite[RECOIL_COLUMNS];
    int16_t recoil_box_frame[RECOIL_COLUMNS];
    int16_t air_recoil_sprite[RECOIL_COLUMNS];
    int16_t air_recoil_box_frame[RECOIL_COLUMNS];
};

constexpr AbsorbRow MAR = {
    &MAR_TIMING,
    {35, 36, 37, 38, 39, 37, 38, 39, 37, 38, 39, 40, 41, 78, 21, 20},
    {81, 82, 83, 84, 85, 83, 84, 85, 83, 84, 85, 86, 87, 88, 89, 90},
    {42, 36, 37, 38, 39, 37, 38, 39, 37, 38, 39, 40, 41, 78},
    {91, 92, 93, 94, 95, 93, 94, 95, 93, 94, 95, 96, 97, 98},
    5,
    {37, 38, 39, 40, 41},
    {83, 84, 85, 86, 87},
    {37, 38, 39, 40, 41},
    {93, 94, 95, 96, 97},
};

// mik's pictures, shared by lit.
constexpr AbsorbRow MIK = {
    &MAR_TIMING,
    {104, 105, 106, 107, 108, 106, 107, 108, 106, 107, 108, 109, 110, 111, 112, 113},
    {106, 107, 108, 109, 110, 108, 109, 110, 108, 109, 110, 111, 112, 113, 114, 115},
    {114, 105, 106, 107, 108, 106, 107, 108, 106, 107, 108, 109, 110, 111},
    {116, 117, 118, 119, 120, 118, 119, 120, 118, 119, 120, 121, 122, 123},
    3,
    {113, 112, 111},
    {115, 114, 113},
    {113, 112, 111},
    {123, 122, 121},
};

// han's pictures, shared by tad.
constexpr AbsorbRow HAN = {
    &HAN_TIMING,
    {84, 85, 45, 45, 46, 47, 48, 45, 46, 47, 48, 45, 46, 47, 48, 49, 50},
    {118, 119, 120, 121, 122, 123, 124, 121, 122, 123, 124, 121, 122, 123, 124, 125, 126},
    {86, 85, 45, 45, 46, 47, 48, 45, 46, 47, 48, 45, 46, 47, 48},
    {127, 128, 129, 129, 130, 131, 132, 129, 130, 131, 132, 129, 130, 131, 132},
    10,
    {47, 47, 47, 48, 48, 48, 49, 49, 50, 50},
    {121, 121, 121, 122, 122, 122, 123, 123, 124, 124},
    {47, 47, 47, 48, 48, 48, 49, 49, 50, 50},
    {133, 133, 133, 134, 134, 134, 135, 135, 136, 136},
};

constexpr AbsorbRow MAK = {
    &MAK_TIMING,
    {60, 61, 62, 63, 64, 62, 63, 64, 62, 63, 64, 62, 63, 64, 65},
    {90, 91, 92, 93, 94, 92, 93, 94, 92, 93, 94, 92, 93, 94, 95},
    {66, 61, 62, 63, 64, 62, 63, 64, 62, 63, 64, 62, 63, 64, 62, 63, 69},
    {96, 97, 98, 99, 100, 98, 99, 100, 98, 99, 100, 98, 99, 100, 98, 99, 101},
    3,
    {67, 68, 69},
    {105, 106, 107},
    {67, 68, 69},
    {102, 103, 104},
};

constexpr AbsorbRow NONE = {&NO_TIMING};

constexpr AbsorbRow ROWS[FIGHTER_IDS] = {
    NONE, NONE, NONE, NONE, NONE, NONE, MAR,  NONE, NONE, MIK, NONE,  // 0..10
    HAN,  NONE, NONE, NONE, MAK,  NONE, NONE, NONE, MIK,  HAN, NONE,  // 11..21
};

const AbsorbRow* RowOf(const Fighter* fighter) { return &ROWS[SharedFighterId(fighter)]; }

int32_t Clamp(int32_t value, int32_t count) {
    if (count <= 0 || value < 0) return 0;
    return value < count ? value : count - 1;
}

// Taken out of a guard impact the stance is a guard cancel and says so.
void AnnounceStance(Fighter* fighter, const StateRecord* state) {
    int32_t from = state->previous;
    bool cancel =
        from == STATE_STAND_GUARD_IMPACT || from == STATE_CROUCH_GUARD_IMPACT || from == STATE_AIR_GUARD_IMPACT;
    PushPopupText(fighter, cancel ? 14 : 22);
    PlayEffectSound(35);
}

// The absorb window counts frames of the whole stance; after it the fighter
// is open to counter hits.
void DeclareStanceDefence(Fighter* fighter, const StateRecord* state) {
    if (state->frame_locals[0] < ABSORB_FRAMES) {
        SetDefenceState(fighter, 0, 0, 1, 0, ABSORB_GUARD);
    } else {
        SetDefenceState(fighter, 0, 0, 1, 1, 0);
    }
}

// The picture of a stance step, kept within the row; none for a fighter
// without the stance.
void ShowStanceStep(Fighter* fighter, int32_t i, int32_t count, const int16_t* sprites, const int16_t* boxes) {
    if (count > 0) {
        SetSprite(fighter, sprites[i], 4, boxes[i]);
    } else {
        SetSprite(fighter, -1, 4, -1);
    }
}

// Counts the frame of the step and of the stance. The air hold step waits for
// the landing however long the fall.
void AdvanceStance(StateRecord* state, int32_t count, uint16_t duration) {
    state->step_frame += 1;
    state->frame_locals[0] += 1;
    if (count > 0 && duration != AIR_HOLD && state->step_frame == duration && state->step < count - 1) {
        state->step_frame = 0;
        state->step += 1;
    }
}

// One frame of the stance on the ground table (44, and 47 once landed).
void RunGroundStanceFrame(Fighter* fighter, StateRecord* state, const AbsorbRow* row) {
    if (IsFirstFrame(state)) AnnounceStance(fighter, state);
    int32_t count = row->timing->ground_steps;
    int32_t i = Clamp(state->step, count);
    uint16_t duration = row->timing->ground_duration[i];
    StopMotion(fighter);
    SetPosture(fighter, 0, 0, 1);
    ShowStanceStep(fighter, i, count, row->ground_sprite, row->ground_box_frame);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);
    DeclareStanceDefence(fighter, state);

    bool last = count > 0 && state->step >= count - 1 && state->step_frame >= duration - 1;
    if (last) {
        OpenRecoveryWindows(fighter);
        RequestStateA(STATE_STAND, fighter);
    } else {
        CloseActionWindows(fighter->action_windows);
    }
    AdvanceStance(state, count, duration);
}

int32_t RecoilPicture(const AbsorbRow* row, int32_t k) {
    int32_t n = row->recoil_pictures;
    return Clamp(k * n / RECOIL_FRAMES, n < RECOIL_COLUMNS ? n : RECOIL_COLUMNS);
}

void ShowRecoil(Fighter* fighter, const AbsorbRow* row, int32_t k, bool air) {
    if (row->recoil_pictures == 0) {
        SetSprite(fighter, -1, 4, -1);
        return;
    }
    int32_t p = RecoilPicture(row, k);
    if (air) {
        SetSprite(fighter, row->air_recoil_sprite[p], 4, row->air_recoil_box_frame[p]);
    } else {
        SetSprite(fighter, row->recoil_sprite[p], 4, row->recoil_box_frame[p]);
    }
}

}  // namespace

void RunAbsorbStance(Fighter* fighter, StateRecord* state) { RunGroundStanceFrame(fighter, state, RowOf(fighter)); }

void RunAirAbsorbStance(Fighter* fighter, StateRecord* state) {
    const AbsorbRow* row = RowOf(fighter);

    if (fighter->motion.mode == MOTION_CLEARED || state->frame_locals[1] == 1) {
        if (state->frame_locals[1] == 0) {
            state->frame_locals[1] = 1;
            SpawnEffect(3, fighter->facing, fighter->pos_x, fighter->pos_y);
            PlayEffectSound(4);
            // Landing in the hold step plays the last two ground steps. An air
            // step the ground table has no step for (mak's last timed one) is
            // handled the same way, or the stance would never end.
            const StanceTiming* timing = row->timing;
            if (state->step >= timing->air_steps - 1 || state->step >= timing->ground_steps) {
                state->step_frame = 0;
                state->step = timing->ground_steps >= 2 ? timing->ground_steps - 2 : 0;
            }
        }
        RunGroundStanceFrame(fighter, state, row);
        return;
    }

    if (IsFirstFrame(state)) {
        AnnounceStance(fighter, state);
        SetMotion(fighter, 0, -22, 0, 5, MOTION_GRAVITY);  // a small hop, then the fall
    }
    int32_t count = row->timing->air_steps;
    int32_t i = Clamp(state->step, count);
    SetPosture(fighter, 1, 0, 1);
    ShowStanceStep(fighter, i, count, row->air_sprite, row->air_box_frame);
    ClearAttack(fighter);
    CloseActionWindows(fighter->action_windows);
    SetAttackActive(fighter, 0);
    DeclareStanceDefence(fighter, state);
    AdvanceStance(state, count, row->timing->air_duration[i]);
}

// The impacts run nothing: the reaction's pose holds through the hit stop and
// the queued recoil replaces them when it ends.
void RunAbsorbImpact(Fighter* fighter, StateRecord* state) {}
void RunAirAbsorbImpact(Fighter* fighter, StateRecord* state) {}

void RunAbsorbRecoil(Fighter* fighter, StateRecord* state) {
    const AbsorbRow* row = RowOf(fighter);
    int32_t k = state->step_frame;
    if (k == 0) {
        SetMotion(fighter, (int16_t)(60 * state->knockback_dir), 0, 95, state->hit_by_object == 0 ? 1 : 0,
                  MOTION_FRICTION_PUSH);
    }
    if (fighter->motion.mode == MOTION_CLEARED) StopMotionP1(fighter);
    SetPosture(fighter, 0, 0, 1);
    ShowRecoil(fighter, row, k, false);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);

    k += 1;
    state->step_frame = k;
    // Guard flags stay all through: a second hit is absorbed again.
    if (k >= RECOIL_FRAMES) {
        OpenRecoveryWindows(fighter);
        SetDefenceState(fighter, 0, 16, 16, 0, ABSORB_GUARD);
        RequestStateA(STATE_STAND, fighter);
    } else {
        DeclareWindowsClosed(fighter);
        SetDefenceState(fighter, 0, 1, 1, 0, ABSORB_GUARD);
    }
}

void RunAirAbsorbRecoil(Fighter* fighter, StateRecord* state) {
    const AbsorbRow* row = RowOf(fighter);
    int32_t k = state->step_frame;

    if (fighter->motion.mode == MOTION_CLEARED) {
        // Reached the floor: straight to stand, not to the landing state.
        SpawnEffect(3, fighter->facing, fighter->pos_x, fighter->pos_y);
        PlayEffectSound(4);
        StopMotion(fighter);
        SetPosture(fighter, 0, 0, 1);
        ShowRecoil(fighter, row, k, true);
        ClearAttack(fighter);
        OpenRecoveryWindows(fighter);
        SetAttackActive(fighter, 0);
        SetDefenceState(fighter, 0, 16, 16, 0, ABSORB_GUARD);
        RequestStateA(STATE_STAND, fighter);
        return;
    }

    if (k == 0) SetMotion(fighter, (int16_t)(40 * state->knockback_dir), -22, 0, 5, MOTION_GRAVITY_PUSH);
    SetPosture(fighter, 1, 0, 1);
    ShowRecoil(fighter, row, k, true);
    ClearAttack(fighter);
    SetAttackActive(fighter, 0);

    k += 1;
    state->step_frame = k;
    if (k >= RECOIL_FRAMES) {
        OpenAirRecoveryWindows(fighter);
        SetDefenceState(fighter, 0, 16, 16, 0, ABSORB_GUARD);
        state->variant = 2;
        RequestStateB(STATE_FALL, fighter);  // the hop keeps running into the fall
    } else {
        DeclareWindowsClosed(fighter);
        SetDefenceState(fighter, 0, 1, 1, 0, ABSORB_GUARD);
    }
}
