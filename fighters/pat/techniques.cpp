// What pat's specials share: the armour and the EX flash.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/motion.h"
#include "engine/poses.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat_states.h"

// Maps a flag to the guard value passed to SetDefenceState: GUARD_ARMOUR when true, otherwise 0.
uint32_t pat_Armour(bool armoured) { return armoured ? (uint32_t)GUARD_ARMOUR : 0u; }

namespace {

constexpr int32_t SPIN_FRAMES = 3;
// Four sub-steps of three frames each make one full turn of the opponent every 12 frames.
constexpr int32_t SPIN_STEPS = 4;
constexpr int16_t SPIN_SPRITES[SPIN_STEPS] = {223, 224, 225, 226};
constexpr int16_t SPIN_BOX = 324;
// The opponent is placed 450 ahead, then level, then 450 behind, then level again, scaled by pat's
// facing.
constexpr int16_t SPIN_DX[SPIN_STEPS] = {450, 0, -450, 0};
constexpr int32_t SPIN_POSE = 7;
constexpr uint8_t BEHIND_LAYER = 2;
constexpr uint8_t IN_FRONT_LAYER = 9;

}  // namespace

// An out-of-range sub-step is treated as 0. The opponent is drawn on the in-front layer only on
// sub-step 3 and on the behind layer on 0..2.
void pat_SpinOpponent(Fighter* f, int32_t sub_step, uint8_t layer) {
    const int32_t sub = sub_step < 0 || sub_step >= SPIN_STEPS ? 0 : sub_step;
    SetPosture(f, 1, 0, 0);
    SetSprite(f, SPIN_SPRITES[sub], layer, SPIN_BOX);
    DeclareWindows(f, WINDOWS_NONE);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);

    Fighter* o = f->opponent;
    SetMotion(o, (int16_t)(f->facing * SPIN_DX[sub]), 0, 0, 0, MOTION_TO_OPPONENT);
    SetPosture(o, 1, 0, 1);
    const uint8_t opponent_layer = sub == SPIN_STEPS - 1 ? IN_FRONT_LAYER : BEHIND_LAYER;
    SetSprite(o, GetPoseSprite(o, SPIN_POSE), opponent_layer, GetPoseBoxFrame(o, SPIN_POSE));
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

// Adds one frame and, on reaching 3, zeroes the frame and wraps the sub-step modulo 4. Sub-step 3
// after its third frame becomes 0.
void pat_AdvanceSpin(StateRecord* s, int32_t* sub_step) {
    s->step_frame += 1;
    if (s->step_frame < SPIN_FRAMES) return;
    s->step_frame = 0;
    *sub_step = (*sub_step + 1) % SPIN_STEPS;
}

// Everything is centred 100 ahead of pat: facing -1 at x 3000 gives 2900. One effect 10 and 20
// copies of effect 12 spawn there, along with a spark of the current attack's strength.
void pat_Impact(Fighter* f) {
    constexpr int16_t AHEAD = 100;
    constexpr int32_t DEBRIS = 20;
    const int16_t x = (int16_t)(f->pos_x + f->facing * AHEAD);
    SetAfterImage(f, 0, 255);
    SetScreenShakeY(10);
    SpawnEffect(10, f->facing, x, f->pos_y);
    for (int i = 0; i < DEBRIS; ++i) SpawnEffect(12, f->facing, x, f->pos_y);
    SpawnHitSpark(f->attack.strength, 20, 1, f->facing, x, f->pos_y);
}
