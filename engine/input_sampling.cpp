/*
 * Turns each human fighter's pad or replay state into the per-line input arrays once per frame.
 * SampleInputs packs the eight sampled lines into a byte, one bit per line. ApplyHeldLines then
 * derives press edges, press timers, hold counts and the facing-relative lines from that byte. The
 * clear functions blank lines around the round call and the decision.
 */
#include "engine/input_sampling.h"

#include "frontend/replay_data.h"
#include "kit/kit.h"
#include "shell/game_state.h"

namespace {

// Lines sampled from a pad or replay: the four directions and A..D. Pause and
// spare are read from the player slots by the battle scene.
constexpr int SAMPLED_LINES = 8;

// Same rule for every array, signed or not: each derived entry is taken from
// that array's own entries.
template <typename T>
void DeriveLines(T* a, int8_t opponent_side) {
    // The derived entries start at 0, so an opponent_side other than 1 or -1 leaves forward and
    // back clear.
    a[INPUT_FORWARD] = 0;
    a[INPUT_BACK] = 0;
    a[INPUT_NEUTRAL] = 0;
    a[INPUT_BC] = 0;
    if (opponent_side == 1) {
        a[INPUT_FORWARD] = a[INPUT_RIGHT];
        a[INPUT_BACK] = a[INPUT_LEFT];
    } else if (opponent_side == -1) {
        a[INPUT_FORWARD] = a[INPUT_LEFT];
        a[INPUT_BACK] = a[INPUT_RIGHT];
    }
    // In a timer or count array the same rule applies to the numbers: neutral is 1 when all four
    // direction entries are 0.
    if (a[INPUT_UP] == 0 && a[INPUT_DOWN] == 0 && a[INPUT_LEFT] == 0 && a[INPUT_RIGHT] == 0) a[INPUT_NEUTRAL] = 1;
    if (a[INPUT_B] != 0 && a[INPUT_C] != 0) a[INPUT_BC] = 1;
}

uint8_t ReplayBits(int side) {
    // The frame index is advanced elsewhere and stops short of the end, but a
    // bad value must never read past the buffer.
    int frame = ReplayFrame < REPLAY_FRAMES ? ReplayFrame : REPLAY_FRAMES - 1;
    return ReplayBuffer.inputs[frame][side];
}

uint8_t PadBits(int side) {
    const InputConfig* config = &Game.settings.inputs[side];
    int state = GetPadState(config->device);
    uint8_t bits = 0;
    for (int j = 0; j < SAMPLED_LINES; ++j) {
        // A line counts as held when the pad state shares any bit with that line's mask.
        if ((state & config->masks[j]) != 0) bits |= static_cast<uint8_t>(1u << j);
    }
    return bits;
}

void ClearFighterLines(Fighter* f, int first, int last) {
    for (int j = first; j <= last; ++j) {
        f->held[j] = 0;
        f->pressed[j] = 0;
        f->press_timer5[j] = 0;
        f->press_timer3[j] = 0;
        f->hold_frames[j] = 0;
    }
}

}  // namespace

void ApplyHeldLines(Fighter* f, uint8_t held_bits) {
    // held_prev copies every line, the derived ones included, before this frame overwrites the
    // sampled lines.
    for (int j = 0; j < INPUT_LINE_COUNT; ++j) f->held_prev[j] = f->held[j];
    for (int j = 0; j < SAMPLED_LINES; ++j) f->held[j] = (held_bits >> j) & 1;

    for (int j = 0; j < SAMPLED_LINES; ++j) {
        // The timers count down before a new press restarts them at 5 and 3, so they read 0 on the
        // fifth and third frame after the press.
        if (f->press_timer5[j] > 0) f->press_timer5[j] -= 1;
        if (f->press_timer3[j] > 0) f->press_timer3[j] -= 1;
        if (f->held[j] == 1) {
            if (f->held_prev[j] == 0) {
                f->pressed[j] = 1;
                f->press_timer5[j] = 5;
                f->press_timer3[j] = 3;
            } else {
                f->pressed[j] = 0;
            }
            // Hold counts stop at 0xffff; a line held for three frames reads 3.
            if (f->hold_frames[j] != 0xffff) f->hold_frames[j] += 1;
        } else {
            f->pressed[j] = 0;
            f->hold_frames[j] = 0;
        }
    }

    DeriveLines(f->held, f->opponent_side);
    DeriveLines(f->held_prev, f->opponent_side);
    DeriveLines(f->pressed, f->opponent_side);
    DeriveLines(f->press_timer5, f->opponent_side);
    DeriveLines(f->press_timer3, f->opponent_side);
    DeriveLines(f->hold_frames, f->opponent_side);
}

void SampleInputs(BattleWorld* battle) {
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &battle->fighters[side];
        // Only human sides are sampled here; empty and computer slots are skipped.
        if (f->player == nullptr || f->player->cpu != 0) continue;
        const bool playback = Game.game_mode == MODE_REPLAY && ReplayPlaySlot != REPLAY_SLOT_NONE;
        ApplyHeldLines(f, playback ? ReplayBits(side) : PadBits(side));
    }
}

void ClearInputs(BattleWorld* battle) {
    for (int side = 0; side < 2; ++side) ClearFighterLines(&battle->fighters[side], 0, INPUT_LINE_COUNT - 1);
}

void ClearButtonsDuringCall(BattleWorld* battle) {
    if (battle->round_call == 0xffff) return;
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &battle->fighters[side];
        ClearFighterLines(f, INPUT_A, INPUT_SPARE);
        ClearFighterLines(f, INPUT_BC, INPUT_BC);
    }
}

void ClearInputsAfterDecision(BattleWorld* battle) {
    if (battle->round_result == 255) return;
    ClearInputs(battle);
}
