// Power cancels: full and half, on the ground and in the air.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/shared_states.h"

namespace {

// The exit group decides the effect, the motion and the state that follows.
enum PowerCancelGroup : uint8_t { GROUP_STAND, GROUP_DASH, GROUP_JUMP };

const uint8_t PowerCancelGroupTable[FIGHTER_IDS] = {
    GROUP_JUMP,   // ran
    GROUP_JUMP,   // hat
    GROUP_DASH,   // pat
    GROUP_DASH,   // see
    GROUP_DASH,   // ray
    GROUP_STAND,  // zov
    GROUP_DASH,   // mar
    GROUP_STAND,  // shi
    GROUP_STAND,  // fan
    GROUP_STAND,  // mik
    GROUP_DASH,   // men
    GROUP_JUMP,   // han
    GROUP_DASH,   // sat
    GROUP_JUMP,   // tig
    GROUP_JUMP,   // esc
    GROUP_DASH,   // mak
    GROUP_STAND,  // qiv
    GROUP_STAND,  // nal
    GROUP_JUMP,   // dem
    GROUP_STAND,  // lit
    GROUP_JUMP,   // tad
    GROUP_STAND,  // fna
};

// Exit effect kinds by group, for 132, 133, 134 and 135.
const int32_t PowerCancelEffect[3][4] = {
    {224, 224, 229, 229},  // stand
    {225, 226, 230, 231},  // dash
    {227, 227, 232, 232},  // jump
};

struct PowerCancelRow {
    Picture ground;
    Picture air;
    uint8_t ground_counts[4];  // air jumps, air dashes, air normals, air specials
    uint8_t air_counts[4];
};

const PowerCancelRow PowerCancelTable[PICTURE_ROWS] = {
    {{17, 17}, {51, 51}, {2, 0, 1, 1}, {1, 0, 1, 1}},   // ran
    {{7, 0}, {33, 30}, {2, 1, 1, 1}, {1, 1, 1, 1}},     // hat
    {{4, 0}, {26, 21}, {2, 0, 1, 1}, {1, 0, 1, 1}},     // pat
    {{8, 415}, {28, 416}, {2, 0, 1, 1}, {1, 0, 1, 1}},  // see
    {{8, 207}, {42, 223}, {2, 0, 1, 1}, {1, 0, 1, 1}},  // ray
    {{11, 0}, {42, 32}, {3, 0, 1, 1}, {2, 0, 1, 1}},    // zov
    {{3, 0}, {24, 34}, {2, 1, 1, 1}, {1, 1, 1, 1}},     // mar
    {{7, 0}, {29, 22}, {2, 1, 1, 1}, {1, 1, 1, 1}},     // shi
    {{9, 551}, {37, 552}, {2, 1, 1, 1}, {1, 1, 1, 1}},  // fan
    {{14, 0}, {78, 64}, {2, 0, 1, 1}, {1, 0, 1, 1}},    // mik
    {{8, 0}, {25, 16}, {2, 0, 1, 1}, {1, 0, 1, 1}},     // men
    {{10, 0}, {24, 17}, {2, 2, 1, 1}, {1, 2, 1, 1}},    // han
    {{6, 0}, {23, 22}, {2, 0, 1, 1}, {1, 0, 1, 1}},     // sat
    {{10, 0}, {35, 24}, {2, 0, 1, 1}, {1, 0, 1, 1}},    // tig
    {{19, 0}, {43, 23}, {2, 1, 1, 1}, {1, 1, 1, 1}},    // esc
    {{15, 0}, {41, 25}, {2, 0, 1, 1}, {1, 0, 1, 1}},    // mak
    {{0, 0}, {0, 0}, {2, 1, 1, 1}, {1, 1, 1, 1}},       // qiv
    {{0, 549}, {0, 550}, {2, 1, 1, 1}, {1, 1, 1, 1}},   // nal
    {{20, 0}, {58, 37}, {2, 1, 1, 1}, {1, 1, 1, 1}},    // dem
    {{14, 0}, {78, 64}, {2, 1, 1, 1}, {1, 1, 1, 1}},    // lit
    {{10, 0}, {24, 17}, {2, 2, 1, 1}, {1, 2, 1, 1}},    // tad
    {{0, 0}, {0, 0}, {2, 1, 1, 1}, {1, 1, 1, 1}},       // fna
    {{14, 0}, {46, 16}, {2, 0, 1, 1}, {1, 0, 1, 1}},    // ray second form
};

const StepTiming PowerCancelTiming = {2, NO_LOOP, {1, 1, 0, 0, 0, 0, 0, 0}};

void GiveAirMoves(Fighter* f, const uint8_t counts[4], uint8_t refill) {
    SetAirMoveFlags(f, counts[0] > 0, counts[1] > 0, counts[2] > 0, counts[3] > 0);
    if (refill) SetAirMoveCounts(f, counts[0], counts[1], counts[2], counts[3]);
}

// The banked part of the combo scale comes back; the sum saturates at the
// field's range instead of wrapping to a tiny scale.
void RestoreDamageScale(Fighter* f) {
    int32_t scale = static_cast<int32_t>(f->damage_scale) + f->scale_restore;
    if (scale < 0) scale = 0;
    if (scale > 0xffff) scale = 0xffff;
    f->damage_scale = static_cast<uint16_t>(scale);
    f->scale_restore = 0;
}

constexpr uint16_t POWER_CANCEL_COST = 1000;
constexpr uint16_t HALF_POWER_CANCEL_COST = 500;

// kind: 0 for 132, 1 for 133, 2 for 134, 3 for 135.
void RunCancel(Fighter* f, StateRecord* s, int32_t kind, uint16_t cost) {
    uint8_t full = kind < 2;
    uint8_t air = kind == 1 || kind == 3;
    int32_t id = SharedFighterId(f);
    uint8_t group = PowerCancelGroupTable[id];
    const PowerCancelRow* row = &PowerCancelTable[SharedPictureRow(f)];
    const PowerCancelRow* counts = &PowerCancelTable[id];
    uint8_t first = s->step == 0 && s->step_frame == 0;
    uint8_t second = s->step == 1 && s->step_frame == 0;

    if (first) {
        if (full) {
            MarkPowerCancelUsed(f);
            SpawnEffect(228, f->facing, f->pos_x, static_cast<int16_t>(f->pos_y - 800));
            PushPopupText(f, 21);
        } else {
            MarkHalfPowerCancelUsed(f);
            PushPopupText(f, 17);
        }
    }
    if (second) {
        if (full) RestoreDamageScale(f);
        SpendPower(f, cost);
        SetPowerRate(f, 120, 10);
        if (!air) {
            if (group == GROUP_JUMP) GiveAirMoves(f, counts->ground_counts, 1);
        } else {
            // The air half power cancel gives the moves back but not their uses.
            GiveAirMoves(f, counts->air_counts, kind == 1);
        }
        SetAfterImage(f, full ? 8 : 9, 60);
        SpawnEffect(PowerCancelEffect[group][kind], f->facing, f->pos_x, static_cast<int16_t>(f->pos_y - 800));
        PlayEffectSound(64);
    }

    if (!air) {
        // The stand group lets a move's slide carry on.
        if (group != GROUP_STAND || f->motion.mode == MOTION_CLEARED) StopMotion(f);
        SetPosture(f, 0, 0, 1);
        SetSprite(f, row->ground.sprite, 3, row->ground.box);
    } else {
        if (second) {
            if (group == GROUP_JUMP) SetMotion(f, static_cast<int16_t>(f->facing * 25), -128, 0, 5, MOTION_GRAVITY);
            else if (group == GROUP_DASH) SetMotion(f, 0, 98, 0, 5, MOTION_GRAVITY);
        }
        if (f->motion.mode == MOTION_CLEARED) SetMotion(f, 0, -5, 0, 5, MOTION_GRAVITY);
        SetPosture(f, 1, 0, 1);
        SetSprite(f, row->air.sprite, 3, row->air.box);
    }
    DeclareNoAttack(f);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    CloseActionWindows(f->action_windows);

    if (second) {
        if (!air) {
            if (group == GROUP_STAND) RequestStateA(STATE_STAND, f);
            else if (group == GROUP_DASH) RequestStateA(STATE_DASH, f);
            else RequestStateA(STATE_AIR_JUMP_FORWARD, f);
        } else {
            s->variant = group == GROUP_JUMP ? 1 : 4;
            RequestStateB(STATE_FALL, f);
        }
    }
    AdvanceStep(s, &PowerCancelTiming);
}

}  // namespace

void RunPowerCancel(Fighter* fighter, StateRecord* state) { RunCancel(fighter, state, 0, POWER_CANCEL_COST); }
void RunAirPowerCancel(Fighter* fighter, StateRecord* state) { RunCancel(fighter, state, 1, POWER_CANCEL_COST); }
void RunHalfPowerCancel(Fighter* fighter, StateRecord* state) { RunCancel(fighter, state, 2, HALF_POWER_CANCEL_COST); }
void RunAirHalfPowerCancel(Fighter* fighter, StateRecord* state) {
    RunCancel(fighter, state, 3, HALF_POWER_CANCEL_COST);
}
void RunHalfPowerCancelCosting(Fighter* fighter, StateRecord* state, uint8_t air, uint16_t cost) {
    RunCancel(fighter, state, air ? 3 : 2, cost);
}
