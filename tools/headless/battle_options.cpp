// The headless runner's match set-up.
//
//   --battle ID0,ID1   fighter ids of side 0 and side 1 (ids with fighter code)
//   --cpu SIDES        computer-controlled sides: bit 0 side 0, bit 1 side 1 (0..3)
//   --mode MODE        game mode by name or number (versus, the default; see
//                      scene_entry.h, which reads the option for both)
//   --stand-in SIDES   sides whose fighter code is the test stand-in (0..3)
//   --seed N           seeds the game's generator as the match starts, so a
//                      run repeats itself (the game seeds it from the clock)
//   --power N          both sides' power gauge (0..9000) as the first fight
//                      frame begins, so a script can show the moves that cost it
//
// The match starts when the start-up scene hands over to the title, with the
// settings and play record it loaded: side 0 in colour 0, side 1 in colour 1,
// the rounds to win from the settings.
#include "tools/headless/battle_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_scene.h"
#include "engine/battle.h"
#include "harness/standin.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"
#include "shell/system.h"
#include "tools/headless/scene_entry.h"
#include "tools/shared/arguments.h"

const char* const BATTLE_OPTIONS_USAGE =
    "                [--battle ID0,ID1] [--cpu 0..3] [--mode MODE] [--stand-in 0..3] [--seed N] [--power N]\n";

namespace {

struct BattleSetUp {
    bool wanted = false;
    bool started = false;
    int32_t fighter[2] = {0, 0};
    uint8_t cpu = 0;       // bit per side
    uint8_t stand_in = 0;  // bit per side
    bool seeded = false;
    uint32_t seed = 0;
    int32_t power = -1;  // -1: the gauge as the match set-up leaves it
    bool powered = false;
};

BattleSetUp g_setup;

bool ReadFighters(const char* value) {
    const char* comma = std::strchr(value, ',');
    if (comma == nullptr) return false;
    char first[16];
    const size_t n = static_cast<size_t>(comma - value);
    if (n == 0 || n >= sizeof first) return false;
    std::memcpy(first, value, n);
    first[n] = '\0';
    // The battle checks the ids itself; only numbers are taken here.
    if (!ReadWholeNumber(first, -1000, 1000, &g_setup.fighter[0]) ||
        !ReadWholeNumber(comma + 1, -1000, 1000, &g_setup.fighter[1]))
        return false;
    g_setup.wanted = true;
    return true;
}

}  // namespace

int TakeBattleOption(const char* option, const char* value) {
    int32_t v;
    if (std::strcmp(option, "--battle") == 0) return ReadFighters(value) ? 1 : -1;
    if (std::strcmp(option, "--cpu") == 0) {
        if (!ReadWholeNumber(value, 0, 3, &v)) return -1;
        g_setup.cpu = static_cast<uint8_t>(v);
        return 1;
    }
    if (std::strcmp(option, "--seed") == 0) {
        if (!ReadWholeNumber(value, 0, 0x7fffffff, &v)) return -1;
        g_setup.seeded = true;
        g_setup.seed = static_cast<uint32_t>(v);
        return 1;
    }
    if (std::strcmp(option, "--power") == 0) {
        if (!ReadWholeNumber(value, 0, 9000, &v)) return -1;
        g_setup.power = v;
        return 1;
    }
    if (std::strcmp(option, "--stand-in") == 0) {
        if (!ReadWholeNumber(value, 0, 3, &v)) return -1;
        g_setup.stand_in = static_cast<uint8_t>(v);
        return 1;
    }
    return 0;
}

void StartBattleWhenReady() {
    // The round set-up empties the gauges; the power given is set once the
    // fight phase has begun, before its first frame runs.
    if (g_setup.started && !g_setup.powered && g_setup.power >= 0 && Game.scene == SCENE_BATTLE &&
        Game.phase == BATTLE_PHASE_FIGHT) {
        g_setup.powered = true;
        for (Fighter& f : Battle.fighters) {
            f.power = static_cast<uint16_t>(g_setup.power);
            f.shown_power = f.power;
        }
    }
    if (!g_setup.wanted || g_setup.started || Game.scene != SCENE_TITLE) return;
    g_setup.started = true;
    Game.game_mode = MODE_VERSUS;
    RequestedMode(&Game.game_mode);
    Game.rounds = Game.settings.values[SETTING_ROUNDS];
    for (int side = 0; side < 2; ++side) {
        PlayerSlot* slot = &Game.players[side];
        slot->fighter_id = g_setup.fighter[side];
        slot->colour = static_cast<uint8_t>(side);
        slot->cpu = (g_setup.cpu >> side) & 1;
    }
    StandInInstall((g_setup.stand_in & 1) != 0, (g_setup.stand_in & 2) != 0);
    if (g_setup.seeded) SeedGameRandom(g_setup.seed);
    ChangeScene(SCENE_BATTLE, 1);
}

void PrintBattleSummary() {
    std::printf("scene: %d phase: %d\n", Game.scene, Game.phase);
    if (!g_setup.wanted) return;
    for (int side = 0; side < 2; ++side) {
        const Fighter* f = &Battle.fighters[side];
        std::printf("side %d: fighter %d life %d wins %d power %d\n", side, Game.players[side].fighter_id, f->life,
                    f->round_wins, f->power);
    }
}
