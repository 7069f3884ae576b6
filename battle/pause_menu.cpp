// The pause menu with the training options, the training refills, and the
// input history of player 1 in training. The options live in the game state,
// so they stay from one battle to the next until the title clears them.
#include "battle/pause_menu.h"

#include "battle/battle_scene.h"
#include "battle/battle_sound.h"
#include "battle/hud.h"
#include "battle/hud_draw.h"
#include "engine/input_sampling.h"
#include "frontend/menu.h"
#include "frontend/replay_data.h"
#include "shell/draw.h"
#include "shell/game_state.h"

namespace {

// The option an item sets, or null for the ways out.
uint8_t* PauseItemValue(GameState* game, int32_t item) {
    // The pointer leads into the game state, so a change made through it lasts after the menu
    // closes. The two ways out get null here and are handled before any option change.
    switch (item) {
    case PAUSE_ITEM_LIFE: return &game->training_life;
    case PAUSE_ITEM_POWER: return &game->training_power;
    case PAUSE_ITEM_DUMMY_CPU: return &game->dummy_cpu;
    case PAUSE_ITEM_AIR_RECOVERY: return &game->dummy_recover_a;
    case PAUSE_ITEM_GROUND_RECOVERY: return &game->dummy_recover_b;
    case PAUSE_ITEM_DEFEND: return &game->dummy_defend;
    case PAUSE_ITEM_STANCE: return &game->dummy_stance;
    case PAUSE_ITEM_SHOW_DAMAGE: return &game->show_damage;
    case PAUSE_ITEM_SHOW_INPUTS: return &game->show_inputs;
    default: return nullptr;
    }
}

// The highest value of each option; a switch's is 1.
// clang-format off
constexpr uint8_t PAUSE_ITEM_MAX[PAUSE_ITEM_TO_SELECT] = {
    10,  // PAUSE_ITEM_LIFE
    9,   // PAUSE_ITEM_POWER
    1,   // PAUSE_ITEM_DUMMY_CPU
    4,   // PAUSE_ITEM_AIR_RECOVERY
    3,   // PAUSE_ITEM_GROUND_RECOVERY
    1,   // PAUSE_ITEM_DEFEND
    3,   // PAUSE_ITEM_STANCE
    1,   // PAUSE_ITEM_SHOW_DAMAGE
    1,   // PAUSE_ITEM_SHOW_INPUTS
};
// clang-format on

void PlaySystemSound(const BattleWorld* world, int32_t sound) { RestartBattleSound(world->system_sounds[sound]); }

// Left lowers the option, right raises it, within 0..its maximum; a change
// sounds the cursor sound.
void ChangeOption(const BattleWorld* world, uint8_t* value, uint8_t max) {
    // Left is tried first. If left is held at 0, the else branch can still raise the value when
    // right is pressed in the same frame.
    if (PressedOnEitherSide(&Game, INPUT_LEFT) && *value > 0) {
        *value = static_cast<uint8_t>(*value - 1);
        PlaySystemSound(world, SYSTEM_SOUND_CURSOR);
    } else if (PressedOnEitherSide(&Game, INPUT_RIGHT) && *value < max) {
        *value = static_cast<uint8_t>(*value + 1);
        PlaySystemSound(world, SYSTEM_SOUND_CURSOR);
    }
}

// ---- drawing ----

constexpr int32_t MENU_LEFT = 64;
// Row i sits at y = 64 + 32i and is 32 pixels high. Its label spans x 64..319 and its value x
// 320..447.
constexpr int32_t MENU_TOP = 64;
constexpr int32_t MENU_ROW = 32;
constexpr int32_t VALUE_LEFT = 320;
constexpr int32_t BRIGHT = 255;
// BRIGHT and DIM are the tint levels of active and inactive rows.
constexpr int32_t DIM = 128;

// The option's value on its row, in the tint set for the row.
void DrawPauseValue(const BattleWorld* world, int32_t item, int32_t value, int32_t y) {
    const int32_t y2 = y + MENU_ROW - 1;
    // Items from PAUSE_ITEM_TO_SELECT on have no entry in PAUSE_ITEM_MAX and no value picture.
    if (item >= PAUSE_ITEM_TO_SELECT) return;  // the ways out show their label only
    // Every option at 0 shows the one off picture over the whole value area, so a life level of 0
    // reads as off, not as 0 percent.
    if (value == 0) {
        DrawHudQuad(world, HUD_PAUSE_OFF, VALUE_LEFT, y, 447, y2);
        return;
    }
    switch (item) {
    case PAUSE_ITEM_LIFE:  // value x 10 percent
        // Value 10 draws 1, 0, 0 and the sign, giving 100%. Value 5 leaves the first cell empty
        // and draws 5, 0 and the sign, giving 50%.
        if (value == 10) DrawHudQuad(world, HUD_PAUSE_DIGIT + 1, 320, y, 351, y2);
        DrawHudQuad(world, HUD_PAUSE_DIGIT + value % 10, 352, y, 383, y2);
        DrawHudQuad(world, HUD_PAUSE_DIGIT + 0, 384, y, 415, y2);
        DrawHudQuad(world, HUD_PAUSE_PERCENT, 415, y, 447, y2);
        break;
    case PAUSE_ITEM_POWER:
        DrawHudQuad(world, HUD_PAUSE_STOCKS, 320, y, 383, y2);
        // The single digit works because the power maximum is 9.
        DrawHudQuad(world, HUD_PAUSE_DIGIT + value, 415, y, 447, y2);
        break;
    case PAUSE_ITEM_AIR_RECOVERY: DrawHudQuad(world, HUD_PAUSE_OFF + value, 320, y, 351, y2); break;
    case PAUSE_ITEM_GROUND_RECOVERY: DrawHudQuad(world, HUD_PAUSE_GROUND + value, 320, y, 351, y2); break;
    case PAUSE_ITEM_STANCE: DrawHudQuad(world, HUD_PAUSE_STANCE + value, 320, y, 351, y2); break;
    // The switches have maximum 1, so reaching this point means value 1.
    default: DrawHudQuad(world, HUD_PAUSE_ON, VALUE_LEFT, y, 447, y2); break;  // the switches
    }
}

// ---- input history ----

// Direction codes of the history, screen directions clockwise from up.
enum HistoryDirection : uint8_t {
    // A code d is drawn as slot HUD_HISTORY_DIRECTION + d. Code 0 is never drawn.
    DIRECTION_NONE = 0,
    DIRECTION_UP = 1,
    DIRECTION_UP_RIGHT = 2,
    DIRECTION_RIGHT = 3,
    DIRECTION_DOWN_RIGHT = 4,
    DIRECTION_DOWN = 5,
    DIRECTION_DOWN_LEFT = 6,
    DIRECTION_LEFT = 7,
    DIRECTION_UP_LEFT = 8,
};
// All eight lines are recorded, so pressing a line beyond D still adds a history entry, even
// though that entry shows no button.
constexpr int32_t HISTORY_BUTTON_LINES = 8;   // bits 0..7: lines A .. INPUT_BACK
constexpr int32_t HISTORY_DRAWN_BUTTONS = 4;  // A..D are drawn
constexpr int32_t HISTORY_COLUMN = 32;

// The direction held, up first, then right, down and left.
uint8_t HeldDirection(const Fighter* f) {
    // Up wins over down. Without up, right wins over left: up, down and left together give
    // UP_LEFT, while down, left and right together give DOWN_RIGHT.
    const bool up = Held(f, INPUT_UP), down = Held(f, INPUT_DOWN);
    const bool left = Held(f, INPUT_LEFT), right = Held(f, INPUT_RIGHT);
    if (up) return left ? DIRECTION_UP_LEFT : (right ? DIRECTION_UP_RIGHT : DIRECTION_UP);
    if (right) return down ? DIRECTION_DOWN_RIGHT : DIRECTION_RIGHT;
    if (down) return left ? DIRECTION_DOWN_LEFT : DIRECTION_DOWN;
    if (left) return DIRECTION_LEFT;
    return DIRECTION_NONE;
}

// The direction pressed this frame (up, right, down, left in that order),
// completed by the lines held with it.
uint8_t PressedDirection(const Fighter* f) {
    const bool up = Held(f, INPUT_UP), down = Held(f, INPUT_DOWN);
    const bool left = Held(f, INPUT_LEFT), right = Held(f, INPUT_RIGHT);
    // A fresh press is combined with the lines already held. For example, pressing up while
    // holding right gives UP_RIGHT. When several lines are pressed in the same frame, up is
    // checked first.
    if (Pressed(f, INPUT_UP)) return left ? DIRECTION_UP_LEFT : (right ? DIRECTION_UP_RIGHT : DIRECTION_UP);
    if (Pressed(f, INPUT_RIGHT)) return up ? DIRECTION_UP_RIGHT : (down ? DIRECTION_DOWN_RIGHT : DIRECTION_RIGHT);
    if (Pressed(f, INPUT_DOWN)) return left ? DIRECTION_DOWN_LEFT : (right ? DIRECTION_DOWN_RIGHT : DIRECTION_DOWN);
    if (Pressed(f, INPUT_LEFT)) return up ? DIRECTION_UP_LEFT : (down ? DIRECTION_DOWN_LEFT : DIRECTION_LEFT);
    return DIRECTION_NONE;
}

uint8_t PressedButtons(const Fighter* f) {
    uint8_t mask = 0;
    for (int32_t k = 0; k < HISTORY_BUTTON_LINES; ++k) {
        // Bit k stands for line INPUT_A + k, which relies on the button lines being numbered one
        // after another from INPUT_A.
        if (Pressed(f, INPUT_A + k)) mask = static_cast<uint8_t>(mask | 1u << k);
    }
    return mask;
}

}  // namespace

bool PauseItemActive(const GameState* game, int32_t item) {
    // Back to title is always available, and select is available everywhere except the demo. Life,
    // power and show-damage are also available in a replay while a record slot is set. Everything
    // else works only in training, and the dummy's behaviour rows are dimmed while dummy_cpu is 1.
    if (item == PAUSE_ITEM_TO_TITLE) return true;
    if (item == PAUSE_ITEM_TO_SELECT) return game->game_mode != MODE_DEMO;
    const bool replay_option = item == PAUSE_ITEM_LIFE || item == PAUSE_ITEM_POWER || item == PAUSE_ITEM_SHOW_DAMAGE;
    if (replay_option && game->game_mode == MODE_REPLAY && ReplayRecordSlot != REPLAY_SLOT_NONE) return true;
    if (game->game_mode != MODE_TRAINING) return false;
    // This range relies on the items being ordered from air recovery to stance, so defend is
    // included.
    const bool dummy_option = item >= PAUSE_ITEM_AIR_RECOVERY && item <= PAUSE_ITEM_STANCE;
    return !(dummy_option && game->dummy_cpu == 1);
}

uint8_t UpdatePauseMenu(BattleWorld* world) {
    GameState* game = &Game;
    // Pause is checked first, so a resume press in the same frame as a cursor move wins.
    if (PressedOnEitherSide(game, INPUT_PAUSE)) {
        PlaySystemSound(world, SYSTEM_SOUND_CONFIRM);
        return PAUSE_RESUME;
    }
    if (PressedOnEitherSide(game, INPUT_UP)) {
        PlaySystemSound(world, SYSTEM_SOUND_CURSOR);
        // The cursor wraps at both ends and passes over inactive items just as it does over active
        // ones.
        game->pause_cursor = static_cast<uint8_t>(StepInRing(game->pause_cursor, -1, PAUSE_ITEMS));
    } else if (PressedOnEitherSide(game, INPUT_DOWN)) {
        PlaySystemSound(world, SYSTEM_SOUND_CURSOR);
        game->pause_cursor = static_cast<uint8_t>(StepInRing(game->pause_cursor, 1, PAUSE_ITEMS));
    }
    const int32_t item = game->pause_cursor;
    // An inactive item under the cursor ignores left, right and confirm, but up, down and pause
    // still work.
    if (!PauseItemActive(game, item)) return PAUSE_STAY;
    if (item == PAUSE_ITEM_TO_SELECT || item == PAUSE_ITEM_TO_TITLE) {
        if (!ConfirmPressed(game)) return PAUSE_STAY;
        PlaySystemSound(world, SYSTEM_SOUND_CONFIRM);
        return item == PAUSE_ITEM_TO_SELECT ? PAUSE_QUIT_TO_SELECT : PAUSE_QUIT_TO_TITLE;
    }
    // value is not null here, because both ways out returned above.
    ChangeOption(world, PauseItemValue(game, item), PAUSE_ITEM_MAX[item]);
    return PAUSE_STAY;
}

void DrawPauseMenu(BattleWorld* world) {
    GameState* game = &Game;
    // This covers the whole 640 by 480 screen.
    DrawHudShade(world, HUD_PLAIN, HUD_SHADE_ALPHA, 0, 0, 639, 479);  // darken the still picture
    for (int32_t i = 0; i < PAUSE_ITEMS; ++i) {
        const int32_t a = PauseItemActive(game, i) ? BRIGHT : DIM;
        if (i == game->pause_cursor) {
            // The cursor row is tinted red, bright when active and dark red when inactive.
            SetDrawTint(a, 0, 0);
        } else {
            SetDrawTint(a, a, a);
        }
        const int32_t y = MENU_TOP + MENU_ROW * i;
        DrawHudQuad(world, HUD_PAUSE_LABEL + i, MENU_LEFT, y, 319, y + MENU_ROW - 1);
        const uint8_t* value = PauseItemValue(game, i);
        if (value != nullptr) DrawPauseValue(world, i, *value, y);
        // The tint is reset after every row, so a row's tint never carries over to the next row or
        // to later drawing.
        SetHudWhite();
    }
}

void RefillTrainingGauges(BattleWorld* world) {
    if (Game.game_mode != MODE_TRAINING) return;
    // The stored levels are passed straight on, so a change made in the menu takes effect at the
    // next refill.
    RefillGaugesToLevels(world, Game.training_life, Game.training_power);
}

void RecordInputHistory(BattleWorld* world) {
    GameState* game = &Game;
    if (game->game_mode != MODE_TRAINING) return;
    // Only fighter 0 is recorded.
    const Fighter* f = &world->fighters[0];
    const uint8_t held = HeldDirection(f);
    const uint8_t pressed = PressedDirection(f);
    const uint8_t buttons = PressedButtons(f);
    // A direction still held is recorded once; nothing new, nothing recorded.
    const bool same_direction = held == game->history_last_dir || held == DIRECTION_NONE;
    if (same_direction && pressed == DIRECTION_NONE && buttons == 0) return;
    // The entries shift one place toward index 0, dropping the oldest, and the newest entry goes
    // at HISTORY_SIZE - 1.
    for (int32_t k = 0; k < HISTORY_SIZE - 1; ++k) {
        game->history_dirs[k] = game->history_dirs[k + 1];
        game->history_buttons[k] = game->history_buttons[k + 1];
    }
    uint8_t direction = DIRECTION_NONE;
    // If the direction is released while a button is pressed, held is NONE and differs from the
    // last direction. The entry then records the buttons with no direction and resets
    // history_last_dir, so the next hold of the old direction is recorded again.
    if (held != game->history_last_dir) {
        game->history_last_dir = held;
        direction = held;
    } else if (pressed != DIRECTION_NONE) {
        game->history_last_dir = pressed;
        direction = pressed;
    }
    game->history_dirs[HISTORY_SIZE - 1] = direction;
    game->history_buttons[HISTORY_SIZE - 1] = buttons;
}

void DrawInputHistory(BattleWorld* world) {
    if (Game.game_mode != MODE_TRAINING || Game.show_inputs != 1) return;
    for (int32_t i = 0; i < HISTORY_SIZE; ++i) {
        // Entry i is drawn in the column at x = 32i, oldest on the left. Directions go in y
        // 384..415 and buttons in the row above, y 352..383.
        const int32_t x = HISTORY_COLUMN * i;
        const uint8_t d = Game.history_dirs[i];
        if (d != DIRECTION_NONE) DrawHudQuad(world, HUD_HISTORY_DIRECTION + d, x, 384, x + 31, 415);
        for (int32_t k = 0; k < HISTORY_DRAWN_BUTTONS; ++k) {
            // All buttons of one entry are drawn into the same cell, each on top of the one
            // before.
            if ((Game.history_buttons[i] >> k & 1) != 0)
                DrawHudQuad(world, HUD_HISTORY_BUTTON + k, x, 352, x + 31, 383);
        }
    }
}
