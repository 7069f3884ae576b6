// What the special moves of several fighters share: posture and defence set
// step by step, the reversal pop-up, the EX and super flash, and which
// contacts count as a rebound.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/damage.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Returns 1 only for a step in 0..63 whose bit is set, so a negative step or one of 64 and up
// reads as off instead of shifting past the mask's width; for example, step 3 in StepRange(2, 4)
// gives 1.
uint8_t On(StepMask mask, int32_t step) { return (step >= 0 && step < 64 && (mask & StepBit(step)) != 0) ? 1 : 0; }

constexpr int32_t REVERSAL_TEXT = 18;
constexpr int32_t ABSORB_REVERSAL_TEXT = 23;
constexpr int32_t ABSORB_AFTER_IMAGE = 3;
constexpr int32_t TIMED_GUARD_REVERSAL_TEXT = 16;
constexpr int32_t TIMED_GUARD_AFTER_IMAGE = 2;
// The view is 640 by 480 pixels; its middle is kept off the stage ends.
constexpr int32_t VIEW_HALF_WIDTH = 3200;
constexpr int32_t VIEW_HALF_HEIGHT = 2400;
constexpr int32_t VIEW_MIDDLE_X_MIN = 3200;
constexpr int32_t VIEW_MIDDLE_X_MAX = 12800;

}  // namespace

void DeclareStepMasks(Fighter* fighter, int32_t step, const StepMasks* masks) {
    // The last posture argument is inverted: a step in the unpushable mask passes 0 and every
    // other step passes 1.
    SetPosture(fighter, On(masks->airborne, step), On(masks->crouching, step), On(masks->unpushable, step) ? 0 : 1);
    SetDefenceState(fighter, On(masks->strike, step), On(masks->ground_throw, step), On(masks->air_throw, step),
                    On(masks->counter, step), 0);
}

void AnnounceReversal(Fighter* fighter) {
    if (WasInReaction(fighter)) PushPopupText(fighter, REVERSAL_TEXT);
}

void AnnounceImpactReversal(Fighter* fighter, uint8_t impact, bool own_after_image) {
    const bool absorb = impact == REVERSAL_OUT_OF_ABSORB;
    // Any impact other than REVERSAL_OUT_OF_ABSORB is checked as the timed guard's. Without the
    // matching impact, nothing is shown at all.
    if (absorb ? !WasInAbsorbImpact(fighter) : !WasInTimedGuardImpact(fighter)) return;
    if (!own_after_image) SetAfterImage(fighter, absorb ? ABSORB_AFTER_IMAGE : TIMED_GUARD_AFTER_IMAGE, 255);
    PushPopupText(fighter, absorb ? ABSORB_REVERSAL_TEXT : TIMED_GUARD_REVERSAL_TEXT);
}

ViewPoint ViewMiddle(const Fighter* fighter) {
    const Camera* camera = &FighterWorld(fighter)->camera;
    // The camera's x times 10 plus half the view width gives the middle in tenths of a pixel.
    // Camera x 1200 gives 15200, which is clamped to 12800. Only x is clamped; y is not.
    int32_t x = camera->x * 10 + VIEW_HALF_WIDTH;
    if (x < VIEW_MIDDLE_X_MIN) x = VIEW_MIDDLE_X_MIN;
    if (x > VIEW_MIDDLE_X_MAX) x = VIEW_MIDDLE_X_MAX;
    return {x, camera->y * 10 + VIEW_HALF_HEIGHT};
}

void LeapToViewMiddle(Fighter* fighter, int32_t frames, int16_t lift) {
    const ViewPoint to = ViewMiddle(fighter);
    // Speed is the distance over `frames`, truncated toward zero, so `frames` must not be 0. From
    // pos_x 5000 to 8000 in 20 frames, x moves 150 a frame. The lift is added to the vertical
    // speed only.
    SetMotion(fighter, (int16_t)((to.x - fighter->pos_x) / frames),
              (int16_t)((to.y - fighter->pos_y) / frames + lift), 0, 1, MOTION_GRAVITY);
}

void DeclarePowerUpDefence(Fighter* fighter, int32_t mode, uint16_t percent) {
    // entry_power_up is the value sampled when the state was entered, so a state entered in `mode`
    // keeps `percent` to its end.
    fighter->defence = fighter->state.entry_power_up == mode ? percent : DefencePercentTable[FighterIdRow(fighter)];
}

void Flash(Fighter* fighter, const FlashCue* flash) {
    // The power is spent before any effect runs, and it is spent even when no screen effect or
    // freeze follows.
    SpendPower(fighter, flash->cost);
    // A glow: the power and the look of a flash without the background and
    // the freeze.
    if (flash->screen_effect != 0) StartScreenEffect(fighter, flash->screen_effect);
    const uint8_t n = flash->freeze;
    if (n != 0) RequestFreeze(fighter, n, n, n, n, n, n);
    // dx is mirrored by facing: with facing -1 and dx 300, the effect appears 300 behind pos_x.
    SpawnEffect(flash->effect, fighter->facing, (int16_t)(fighter->pos_x + fighter->facing * flash->dx),
                (int16_t)(fighter->pos_y + flash->dy));
    PlayEffectSound(flash->sound);
    PushPopupText(fighter, flash->popup);
}

namespace {

bool Before(int32_t step_a, int32_t frame_a, int32_t step_b, int32_t frame_b) {
    // Orders (step, frame) pairs lexicographically, step first.
    return step_a < step_b || (step_a == step_b && frame_a < frame_b);
}

}  // namespace

bool InSpan(const FrameSpan* span, const MoveFrame& k) {
    if (span->first_step == NO_STEP) return false;
    // Both ends are inclusive. For the span (2,5)..(3,0), the frames (2,5) and (3,0) are in and
    // (3,1) is out. The default last_frame of 255 covers the whole last step.
    return !Before(k.step, k.frame, span->first_step, span->first_frame) &&
           !Before(span->last_step, span->last_frame, k.step, k.frame);
}

bool IsReboundContact(int32_t result) {
    switch (result) {
    case HIT_RESULT_TIMED_GUARD:
    case HIT_RESULT_ABSORB:
    case HIT_RESULT_PUSH_GUARD:
    case HIT_RESULT_GUARD:
    case HIT_RESULT_HIT: return true;
    default: return false;
    }
}

namespace {

void OpenSpecial(Fighter* f, const SpecialOpen* open) {
    // A later phase skips the whole opening, including the reversal pop-up.
    if (open->later_phase) return;
    if (open->power != 0) AddPower(f, open->power);
    if (open->after_image != 0) SetAfterImage(f, open->after_image, 255);
    // Any value other than AIR_MOVES_KEPT takes the air move flags; only AIR_MOVES_ONE_SPECIAL
    // also sets the counts.
    if (open->air_moves != AIR_MOVES_KEPT) SetAirMoveFlags(f, 0, 0, 0, 1);
    if (open->air_moves == AIR_MOVES_ONE_SPECIAL) SetAirMoveCounts(f, 0, 0, 0, 1);
    AnnounceReversal(f);
}

}  // namespace

MoveFrame RunSpecial(Fighter* f, StateRecord* state, const SpecialRow* row) {
    return RunSpecialOn(f, state, row, &state->step, &state->step_frame);
}

MoveFrame RunSpecialOn(Fighter* f, const StateRecord* state, const SpecialRow* row, int32_t* step_at,
                       int32_t* frame_at) {
    // Step and frame are read before RunMoveOn advances them, so the opening, attacks, clear and
    // flash fire on the frame they name. The declarations below use the advanced k.
    const int32_t step = *step_at;
    const int32_t frame = *frame_at;

    // Events of this frame, before the row's cues.
    if (step == 0 && frame == 0) OpenSpecial(f, &row->open);
    for (const StepAttack& a : row->attacks) {
        if (a.step != step || a.frame != frame) continue;
        if (a.attack.flags == ATTACK_FLAGS_MARKER) SetAttackMarker(f);
        else DefineAttack(f, &a.attack);
    }
    if (step == row->clear_step && frame == 0) ClearAttack(f);
    if (step == row->flash_step && frame == row->flash_frame) {
        // free_mode 0 never selects free_flash, even when the state's entry_power_up is 0.
        const bool free = row->free_mode != 0 && state->entry_power_up == row->free_mode;
        Flash(f, free ? &row->free_flash : &row->flash);
        PlayVoiceCue(f, &row->flash_voice);
    }

    const MoveFrame k = RunMoveOn(f, &row->move, step_at, frame_at);
    // The after-image from the opening is switched off on the last frame, for later phases too.
    if (k.last && row->open.after_image != 0) SetAfterImage(f, 0, 255);
    const CancelCue* c = &row->cancel;
    // Cancel windows are never opened on the last frame, even if the cue names it.
    if (!k.last && k.step == c->step && k.frame == c->frame) {
        OpenPowerCancelWindows(f, c->power_cancel, c->half_power_cancel);
    }

    // This frame's declarations by step.
    DeclareMotions(f, row->motions, SPECIAL_MOTIONS, k.step, k.frame);
    DeclareStepMasks(f, k.step, &row->masks);
    SetAttackActive(f, On(row->active, k.step));
    return k;
}

MoveFrame RunAbsorbSpecial(Fighter* f, StateRecord* state, const SpecialRow* row) {
    // This runs before RunSpecial, so the reversal's pop-up and after-image precede the opening's.
    if (state->step == 0 && state->step_frame == 0 && !row->open.later_phase) {
        AnnounceAbsorbReversal(f, row->open.after_image != 0);
    }
    const MoveFrame k = RunSpecial(f, state, row);
    // When the row has no after-image of its own, the one the reversal left is switched off here;
    // otherwise RunSpecialOn already did it.
    if (k.last && row->open.after_image == 0) SetAfterImage(f, 0, 255);
    return k;
}
