/*
 * Turns the scene options into a file-local request and, after start-up, writes that request into
 * the shared Game state before switching scenes. TakeSceneOptions must run before the runner reads
 * its own options, because it removes each scene option and its value from argv. RequestedMode
 * lets the battle set-up reuse --mode. EnterRequestedScene does nothing without --scene or when
 * start-up has already ended the game.
 */
#include "tools/headless/scene_entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fighters/roster.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "shell/system.h"
#include "tools/shared/arguments.h"

const char* const SCENE_OPTIONS_USAGE =
    "                [--scene intro|win] [--ladder POS] [--fighters P1:P2] [--winner 0|1|none] [--stage N]\n";

namespace {

// Defaults without options: story mode, fighters 0 and 1, winner 0, stage 0; a scene of -1 means
// no scene was asked for.
struct SceneRequest {
    int32_t scene = -1;  // none requested
    bool mode_given = false;
    int32_t mode = MODE_STORY;
    int32_t ladder_pos = 0;
    int32_t fighters[2] = {0, 1};
    int32_t winner = 0;
    int32_t stage = 0;
};
SceneRequest Request;

// A fighter code from FighterCodeTable is tried before a number, so "ran" and its id both work;
// numbers outside 0..FIGHTER_IDS-1 fail.
bool ParseFighter(const std::string& text, int32_t* out) {
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        if (text == FighterCodeTable[id]) {
            *out = id;
            return true;
        }
    }
    return ReadWholeNumber(text.c_str(), 0, FIGHTER_IDS - 1, out);
}

// Names are tried first; any number 0..255 is taken without checking that it is a known mode.
bool ParseMode(const char* text, int32_t* out) {
    struct Name {
        const char* name;
        int32_t mode;
    };
    static const Name names[] = {{"story", MODE_STORY},       {"arcade", MODE_ARCADE}, {"versus", MODE_VERSUS},
                                 {"training", MODE_TRAINING}, {"replay", MODE_REPLAY}, {"demo", MODE_DEMO}};
    for (const Name& n : names) {
        if (std::strcmp(text, n.name) == 0) {
            *out = n.mode;
            return true;
        }
    }
    return ReadWholeNumber(text, 0, 255, out);
}

// One scene option; false when the value does not fit.
bool TakeOption(const char* option, const char* value) {
    if (std::strcmp(option, "--scene") == 0) {
        if (std::strcmp(value, "intro") == 0) Request.scene = SCENE_INTRO;
        else if (std::strcmp(value, "win") == 0) Request.scene = SCENE_WIN;
        else return false;
        return true;
    }
    // mode_given is true only when the value parsed, so RequestedMode never hands out a mode from
    // a bad --mode.
    if (std::strcmp(option, "--mode") == 0) return Request.mode_given = ParseMode(value, &Request.mode);
    if (std::strcmp(option, "--ladder") == 0) return ReadWholeNumber(value, 0, LADDER_SIZE - 1, &Request.ladder_pos);
    if (std::strcmp(option, "--stage") == 0) return ReadWholeNumber(value, 0, 255, &Request.stage);
    if (std::strcmp(option, "--winner") == 0) {
        if (std::strcmp(value, "none") == 0) {
            Request.winner = RESULT_UNDECIDED;
            return true;
        }
        return ReadWholeNumber(value, 0, 255, &Request.winner);
    }
    if (std::strcmp(option, "--fighters") == 0) {
        const std::string text = value;
        const size_t colon = text.find(':');
        // Only the first colon splits the value, so "ran:hat" gives "ran" and "hat", while in
        // "a:b:c" the second part "b:c" must itself be a code.
        return colon != std::string::npos && ParseFighter(text.substr(0, colon), &Request.fighters[0]) &&
               ParseFighter(text.substr(colon + 1), &Request.fighters[1]);
    }
    return false;
}

// This list must match the options TakeOption handles; an option missing here reaches the runner's
// own parser, which rejects it.
bool IsSceneOption(const char* option) {
    static const char* const options[] = {"--scene", "--mode", "--ladder", "--fighters", "--winner", "--stage"};
    for (const char* o : options)
        if (std::strcmp(option, o) == 0) return true;
    return false;
}

}  // namespace

bool TakeSceneOptions(int* argc, char** argv) {
    // argv is compacted in place: "headless --scene win --frames 10" becomes "headless --frames
    // 10" with argc 3. The word after a scene option is always taken as its value, even one
    // starting with "--".
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (!IsSceneOption(argv[i])) {
            argv[kept++] = argv[i];
            continue;
        }
        if (i + 1 >= *argc || !TakeOption(argv[i], argv[i + 1])) {
            std::fprintf(stderr, "headless: %s needs a fitting value\n", argv[i]);
            return false;
        }
        ++i;
    }
    *argc = kept;
    // kept never exceeds the old argc, so this slot exists, and argv stays null-terminated.
    argv[kept] = nullptr;
    return true;
}

bool RequestedMode(int32_t* mode) {
    if (Request.mode_given) *mode = Request.mode;
    return Request.mode_given;
}

void EnterRequestedScene() {
    if (Request.scene < 0 || Game.exit_code != EXIT_RUNNING) return;
    // The settings must be loaded first, since the rounds to win are read from them below.
    LoadSettingsAndRecord(&Game);
    for (int side = 0; side < 2; ++side) {
        Game.players[side].side = static_cast<uint8_t>(side);
        Game.players[side].fighter_id = Request.fighters[side];
        Game.players[side].colour = 0;
        Game.players[side].cpu = side == 1 ? 1 : 0;
    }
    Game.game_mode = Request.mode;
    Game.ladder_pos = static_cast<uint8_t>(Request.ladder_pos);
    Game.stage = static_cast<uint8_t>(Request.stage);
    Game.match_winner = static_cast<uint8_t>(Request.winner);
    Game.rounds = Game.settings.values[SETTING_ROUNDS];
    // Side 1's fighter at the current position, every other id in order
    // around it, so the ladder advance has opponents to move on to.
    int32_t next = 0;
    // Example: side 1's fighter 2 at POS 1 gives 0, 2, 1, 3, …; once next reaches FIGHTER_IDS-1,
    // every remaining position repeats that last id.
    for (int i = 0; i < LADDER_SIZE; ++i) {
        if (i == Request.ladder_pos) {
            Game.ladder[i] = Request.fighters[1];
            continue;
        }
        if (next == Request.fighters[1]) ++next;
        Game.ladder[i] = next < FIGHTER_IDS - 1 ? next++ : FIGHTER_IDS - 1;
    }
    ChangeScene(Request.scene, 1);
}
