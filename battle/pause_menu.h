#pragma once
// The pause and training menu, the training refills and the training input history.

#include <cstdint>

#include "engine/battle.h"

struct GameState;

// The menu's eleven items: nine training options in the game state, then
// the two ways out of the battle.
enum PauseItem : int32_t {
    PAUSE_ITEM_LIFE = 0,             // training_life 0..10: refill to level tenths of the maximum
    PAUSE_ITEM_POWER = 1,            // training_power 0..9: refill to level stocks
    PAUSE_ITEM_DUMMY_CPU = 2,        // dummy_cpu 0/1: the fighter's own computer opponent plays the dummy
    PAUSE_ITEM_AIR_RECOVERY = 3,     // dummy_recover_a 0..4
    PAUSE_ITEM_GROUND_RECOVERY = 4,  // dummy_recover_b 0..3
    PAUSE_ITEM_DEFEND = 5,           // dummy_defend 0/1
    PAUSE_ITEM_STANCE = 6,           // dummy_stance 0..3
    PAUSE_ITEM_SHOW_DAMAGE = 7,      // show_damage 0/1
    PAUSE_ITEM_SHOW_INPUTS = 8,      // show_inputs 0/1
    PAUSE_ITEM_TO_SELECT = 9,        // back to select (the replay menu in a replay)
    PAUSE_ITEM_TO_TITLE = 10,        // back to the title
    PAUSE_ITEMS = 11,
};

// Whether the item reacts to input and is drawn bright: the ways out always
// (back to select not in a demo), the options in training (items 3..6 not
// while the computer opponent plays the dummy), and the life, power and
// damage options while a replay is recorded.
bool PauseItemActive(const GameState* game, int32_t item);

// 0 resume, 1 back to select, 2 back to title, 255 stay paused (PAUSE_... in
// battle/battle_scene.h). Both sides' pads alike.
uint8_t UpdatePauseMenu(BattleWorld* world);
void DrawPauseMenu(BattleWorld* world);
// In training, on a frame where a combo has just ended or both fighters
// stand: both fighters' life and power to the training levels.
void RefillTrainingGauges(BattleWorld* world);
// Training: player 1's new directions and button presses, newest last.
void RecordInputHistory(BattleWorld* world);
void DrawInputHistory(BattleWorld* world);
