#pragma once
// What the battle benches set up alike: a versus match (ran against hat
// unless other fighters are given) with side 1 in its second colour, as the
// select screen leaves it, and the HUD with its banners at their busiest.

#include <cstdint>
#include <cstring>

#include "battle/hud.h"
#include "engine/battle.h"
#include "shell/game_state.h"
#include "shell/random.h"

inline void SetUpVersusMatch(uint32_t seed, int32_t fighter0 = FIGHTER_RAN, int32_t fighter1 = FIGHTER_HAT) {
    std::memset(&Game, 0, sizeof Game);
    SeedGameRandom(seed);
    Game.music_on = 1;
    Game.sound_on = 1;
    Game.game_mode = MODE_VERSUS;
    Game.rounds = 1;
    Game.players[0] = PlayerSlot{};
    Game.players[0].fighter_id = fighter0;
    Game.players[1].side = 1;
    Game.players[1].fighter_id = fighter1;
    Game.players[1].colour = 1;
    for (uint8_t& v : Game.settings.values) v = 5;
    Game.settings.values[SETTING_CPU_LEARNING] = 0;
}

// Both combo counters with their shadows, the damage percent, five pop-up
// texts a side, the round-call letters, the winner banner, full and blinking
// gauges and power-up bars.
inline void RaiseBanners() {
    Game.game_mode = MODE_TRAINING;
    Game.show_damage = 1;
    Battle.round_call = 60;
    Battle.round_result = 0;
    Battle.decision_frames = 399;
    OffscreenMarkerAlpha = 250;
    for (Fighter& f : Battle.fighters) {
        f.combo_display_hits = 23;
        f.combo_display_timer = 30;
        f.combo_display_damage = 3000;
        for (PopupText& p : f.popup_messages) p = PopupText{40, 3};
        f.life = 2000;
        f.shown_life = 5000;
        f.power = f.shown_power = 9000;
        f.guard_gauge = 0;
        f.power_up_mode = POWER_UP_COST_2000;
        f.power_up_frames = 200;
        f.power_up_frames_start = 400;
    }
}
