/*
 * Turns raw key and pad state into per-frame held, pressed and countdown data in the game record.
 * PollFunctionKeys keeps last frame's held state and marks a key pressed only on its first held
 * frame. PollPads does the same for each side through that side's configured device and line
 * masks, and restarts a five-frame countdown on every new press.
 */
#include "shell/input.h"

#include <cstring>

#include "kit/kit.h"
#include "shell/game_state.h"

// The slot arrays and the configured mask list must line up index for index, or PollPads would
// read past a config or leave lines unset.
static_assert(INPUT_LINE_COUNT == SLOT_INPUT_LINES);
static_assert(INPUT_CONFIGURABLE_LINES == INPUT_CONFIG_LINES);

const int32_t FunctionKeyCodes[12] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 87, 88};

void PollFunctionKeys(GameState* game) {
    // The copy must come first so fkey_prev holds last frame's state; a key held 0 then 1 gives
    // pressed 1 for that one frame only.
    std::memcpy(game->fkey_prev, game->fkey_held, sizeof game->fkey_prev);
    for (int k = 0; k < FUNCTION_KEY_COUNT; k++) {
        game->fkey_held[k] = IsKeyDown(FunctionKeyCodes[k]) != 0 ? 1 : 0;
        game->fkey_pressed[k] = (game->fkey_held[k] == 1 && game->fkey_prev[k] == 0) ? 1 : 0;
    }
}

void PollPads(GameState* game) {
    for (int side = 0; side < 2; side++) {
        PlayerSlot* slot = &game->players[side];
        const InputConfig* config = &game->settings.inputs[side];
        int32_t state = GetPadState(config->device);
        std::memcpy(slot->held_prev, slot->held, sizeof slot->held_prev);
        for (int j = 0; j < INPUT_CONFIGURABLE_LINES; j++) {
            // The countdown falls by one each poll before the press check, so a press at poll n
            // reads 5, then 4 down to 1, and 0 from poll n+5 unless pressed again.
            if (slot->press_timer5[j] > 0) slot->press_timer5[j] -= 1;
            if ((state & config->masks[j]) != 0) {
                slot->held[j] = 1;
                if (slot->held_prev[j] == 0) {
                    slot->pressed[j] = 1;
                    slot->press_timer5[j] = 5;
                } else {
                    slot->pressed[j] = 0;
                }
            } else {
                slot->held[j] = 0;
                slot->pressed[j] = 0;
            }
            slot->press_timer3[j] = 0;
            slot->hold_frames[j] = 0;
        }
        // Lines past the configurable ones get no pad bit; every one of their arrays, held_prev
        // included, is zeroed on each poll.
        for (int j = INPUT_CONFIGURABLE_LINES; j < INPUT_LINE_COUNT; j++) {
            slot->held[j] = 0;
            slot->held_prev[j] = 0;
            slot->pressed[j] = 0;
            slot->press_timer5[j] = 0;
            slot->press_timer3[j] = 0;
            slot->hold_frames[j] = 0;
        }
    }
}
