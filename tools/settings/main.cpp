// Shows and changes a settings file (Quorvane.ini) by name: which modes,
// fighters and stages can be chosen, and the settings of the options screen.
// The game itself never changes an availability flag, so this is how a
// player reaches what a new settings file keeps locked.
//
//   settings FOLDER                     show the settings file in FOLDER
//   settings FOLDER [--show] [--unlock NAME]... [--lock NAME]... [--set SETTING=VALUE]...
//
// NAME is one flag (a mode: story, arcade, versus, training, replay,
// options, exit, extras, reserved-6; a fighter code: ran, hat, ...; a stage:
// stage0 .. stage23; a cleared flag: cleared-ran, ...) or a group: modes,
// fighters, stages, cleared, all (modes, extras, fighters and stages).
// SETTING is a name listed by --show (difficulty, rounds, music-volume, ...).
//
// The file is read with the game's own reader and written the way the game
// saves it (a temporary file renamed over the old one). Only the bytes of
// what changes are touched; every other byte stays as it was. A file the
// game would not read as it stands (unreadable, of another size, values out
// of range) is refused and left alone. A missing file starts from the
// game's defaults. Exit status: 0 done, 1 refused or not written, 2 usage.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/enums.h"
#include "fighters/roster.h"
#include "kit/kit.h"
#include "shell/file_util.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "shell/save_files.h"
#include "tools/shared/arguments.h"

namespace {

constexpr int STAGE_FLAGS = FLAG_CLEARED - FLAG_STAGE;  // stage ids 0..23

// Title entries by flag index; entry 6 leads to no scene, so it has no
// mode name and stays out of the groups.
constexpr const char* TITLE_NAMES[9] = {"story",   "arcade",     "versus", "training", "replay",
                                        "options", "reserved-6", "extras", "exit"};

enum Group : int { GROUP_NONE, GROUP_MODES, GROUP_EXTRAS, GROUP_FIGHTERS, GROUP_STAGES, GROUP_CLEARED };

// The name of availability flag f ("" for flag 9, which means nothing).
std::string FlagName(int f) {
    if (f < FLAG_FIGHTER) return f < 9 ? TITLE_NAMES[f] : "";
    if (f < FLAG_STAGE) return FighterCodeTable[f - FLAG_FIGHTER];
    if (f < FLAG_CLEARED) return "stage" + std::to_string(f - FLAG_STAGE);
    return std::string("cleared-") + FighterCodeTable[f - FLAG_CLEARED];
}

Group FlagGroup(int f) {
    if (f == FLAG_TITLE_ENTRY + 6 || f == 9) return GROUP_NONE;
    if (f == FLAG_OPTION_EXTRAS) return GROUP_EXTRAS;
    if (f < FLAG_FIGHTER) return GROUP_MODES;
    if (f < FLAG_STAGE) return GROUP_FIGHTERS;
    if (f < FLAG_CLEARED) return GROUP_STAGES;
    return GROUP_CLEARED;
}

// Whether name picks flag f: its own name or a group holding it.
bool NamePicks(const std::string& name, int f) {
    const Group g = FlagGroup(f);
    if (name == "all") return g == GROUP_MODES || g == GROUP_EXTRAS || g == GROUP_FIGHTERS || g == GROUP_STAGES;
    if (name == "modes") return g == GROUP_MODES;
    if (name == "fighters") return g == GROUP_FIGHTERS;
    if (name == "stages") return g == GROUP_STAGES;
    if (name == "cleared") return g == GROUP_CLEARED;
    return !FlagName(f).empty() && name == FlagName(f);
}

struct SettingName {
    std::string name;
    int index;  // SettingIndex
};

std::vector<SettingName> SettingNames() {
    std::vector<SettingName> names = {
        {"difficulty", SETTING_DIFFICULTY},
        {"rounds", SETTING_ROUNDS},
        {"spare-switch", SETTING_SPARE_SWITCH},
        {"reduced-effects", SETTING_REDUCED_EFFECTS},
    };
    for (int id = 0; id < FIGHTER_IDS; ++id)
        names.push_back({std::string("voice-") + FighterCodeTable[id], SETTING_VOICE_VOLUME + id});
    names.push_back({"extra-voice-volume", SETTING_EXTRA_VOICE_VOLUME});
    names.push_back({"announcer-volume", SETTING_ANNOUNCER_VOLUME});
    names.push_back({"se-volume", SETTING_SE_VOLUME});
    names.push_back({"music-volume", SETTING_MUSIC_VOLUME});
    names.push_back({"announcer", SETTING_ANNOUNCER});
    names.push_back({"cpu-learning", SETTING_CPU_LEARNING});
    names.push_back({"extra-select", SETTING_EXTRA_SELECT});
    return names;
}

// The largest value of a setting byte that the game's reader keeps, found
// by asking the reader, so the tool never accepts what the game would throw
// away.
int SettingMax(int index) {
    uint8_t file[SETTINGS_FILE_SIZE];
    uint8_t flags[FLAG_COUNT];
    SettingsRecord s;
    SetDefaultFlags(flags);
    SetDefaultSettings(&s);
    int max = 0;
    for (int v = 0; v <= 255; ++v) {
        s.values[index] = static_cast<uint8_t>(v);
        BuildSettingsFile(flags, &s, file);
        SettingsRecord read;
        if (ParseSettingsFile(file, sizeof file, flags, &read) == 0) max = v;
    }
    return max;
}

std::string DeviceName(int32_t device) {
    if (device == PAD_KEYBOARD) return "keyboard";
    return "joypad " + std::to_string(device);
}

void Show(const uint8_t* flags, const SettingsRecord& s) {
    struct {
        const char* title;
        Group group;
    } sections[] = {{"modes", GROUP_MODES},     {"extras", GROUP_EXTRAS},   {"fighters", GROUP_FIGHTERS},
                    {"stages", GROUP_STAGES},   {"cleared", GROUP_CLEARED}, {"other", GROUP_NONE}};
    for (const auto& section : sections) {
        std::string on, off;
        for (int f = 0; f < FLAG_COUNT; ++f) {
            if (FlagGroup(f) != section.group || FlagName(f).empty()) continue;
            std::string name = FlagName(f);
            if (section.group == GROUP_FIGHTERS && !FighterPlayable(f - FLAG_FIGHTER)) name += "*";
            (flags[f] ? on : off) += " " + name;
        }
        std::printf("%-9s unlocked:%s\n", section.title, on.empty() ? " -" : on.c_str());
        std::printf("%-9s locked:  %s\n", "", off.empty() ? "-" : off.c_str() + 1);
    }
    std::printf("(* cannot be played in this build, even when unlocked)\n");
    for (const SettingName& n : SettingNames())
        std::printf("%-20s %3d   (0..%d)\n", n.name.c_str(), s.values[n.index], SettingMax(n.index));
    for (int side = 0; side < 2; ++side) {
        std::printf("p%d-input            %s, masks", side + 1, DeviceName(s.inputs[side].device).c_str());
        for (int32_t m : s.inputs[side].masks) std::printf(" 0x%X", static_cast<unsigned>(m));
        std::printf("\n");
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: settings FOLDER [--show] [--unlock NAME]... [--lock NAME]... [--set SETTING=VALUE]...\n"
                 "  NAME: all, modes, fighters, stages, cleared, or one of them (story, ran, stage3, extras, ...)\n");
    return 2;
}

struct Change {
    bool unlock;  // for flags: unlock or lock
    bool is_setting;
    std::string name;
    int value;  // settings only
};

}  // namespace

int main(int argc, char** argv) {
    const char* folder = nullptr;
    bool show = false;
    std::vector<Change> changes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show") {
            show = true;
        } else if ((arg == "--unlock" || arg == "--lock") && i + 1 < argc) {
            changes.push_back({arg == "--unlock", false, argv[++i], 0});
        } else if (arg == "--set" && i + 1 < argc) {
            const std::string pair = argv[++i];
            const size_t eq = pair.find('=');
            long value;
            if (eq == std::string::npos || !ReadWholeNumber(pair.c_str() + eq + 1, 0, 255, &value)) {
                std::fprintf(stderr, "settings: --set wants SETTING=NUMBER, not \"%s\"\n", pair.c_str());
                return 2;
            }
            changes.push_back({false, true, pair.substr(0, eq), static_cast<int>(value)});
        } else if (arg[0] != '-' && folder == nullptr) {
            folder = argv[i];
        } else {
            return Usage();
        }
    }
    if (folder == nullptr) return Usage();
    if (changes.empty()) show = true;

    // Every name must mean something before anything is read or written.
    const std::vector<SettingName> setting_names = SettingNames();
    for (Change& c : changes) {
        bool known = false;
        if (c.is_setting) {
            for (const SettingName& n : setting_names) {
                if (n.name != c.name) continue;
                known = true;
                if (c.value > SettingMax(n.index)) {
                    std::fprintf(stderr, "settings: %s takes 0..%d, not %d\n", c.name.c_str(), SettingMax(n.index),
                                 c.value);
                    return 2;
                }
            }
        } else {
            for (int f = 0; f < FLAG_COUNT; ++f) known = known || NamePicks(c.name, f);
        }
        if (!known) {
            std::fprintf(stderr, "settings: no %s is called \"%s\" (--show lists them)\n",
                         c.is_setting ? "setting" : "flag", c.name.c_str());
            return 2;
        }
    }

    // The game looks its files up in its working folder, and so does the tool.
    if (chdir(folder) != 0) {
        std::fprintf(stderr, "settings: %s: cannot be entered (%s)\n", folder, std::strerror(errno));
        return 1;
    }

    // One byte more than a settings file holds tells a longer file.
    uint8_t file[SETTINGS_FILE_SIZE + 1];
    uint64_t length = 0;
    uint8_t flags[FLAG_COUNT];
    SettingsRecord settings;
    const GameFileStatus status = ReadPlayerFile(SETTINGS_FILE_PATH, file, sizeof file, &length);
    if (status == GAME_FILE_UNREADABLE) {
        // The reader has named the file and the reason.
        std::fprintf(stderr, "settings: %s is left as it is\n", SETTINGS_FILE_PATH);
        return 1;
    }
    const char* damage = nullptr;
    char damage_text[160];
    if (status == GAME_FILE_MISSING) {
        std::printf("%s: not there yet; starting from the game's defaults\n", SETTINGS_FILE_PATH);
        SeedGameRandom(static_cast<uint32_t>(std::time(nullptr)));
        SetDefaultFlags(flags);
        SetDefaultSettings(&settings);
        BuildSettingsFile(flags, &settings, file);
    } else {
        const size_t used = length < sizeof file ? static_cast<size_t>(length) : sizeof file;
        const int replaced = ParseSettingsFile(file, used, flags, &settings);
        if (length != SETTINGS_FILE_SIZE) {
            std::snprintf(damage_text, sizeof damage_text, "%llu bytes instead of %d",
                          static_cast<unsigned long long>(length), SETTINGS_FILE_SIZE);
            damage = damage_text;
        } else if (replaced > 0) {
            std::snprintf(damage_text, sizeof damage_text, "%d stored values out of range", replaced);
            damage = damage_text;
        }
    }
    if (damage != nullptr) {
        std::fprintf(stderr, "%s: %s; the game reads it as shown, with defaults in their place\n",
                     SETTINGS_FILE_PATH, damage);
        if (!changes.empty()) {
            std::fprintf(stderr, "settings: %s is damaged and is left as it is; changes are made to a whole file only\n",
                         SETTINGS_FILE_PATH);
            if (show) Show(flags, settings);
            return 1;
        }
    }

    // Only the bytes of what changes are touched. A flag byte keeps its noise
    // bits and gets the set pattern or the all-zero one in its field, as the
    // game's writer makes it.
    int changed = 0;
    for (const Change& c : changes) {
        if (c.is_setting) {
            for (const SettingName& n : setting_names) {
                if (n.name != c.name || settings.values[n.index] == c.value) continue;
                settings.values[n.index] = static_cast<uint8_t>(c.value);
                file[FLAG_COUNT + n.index] = static_cast<uint8_t>(c.value);
                ++changed;
            }
            continue;
        }
        for (int f = 0; f < FLAG_COUNT; ++f) {
            if (!NamePicks(c.name, f) || flags[f] == (c.unlock ? 1 : 0)) continue;
            flags[f] = c.unlock ? 1 : 0;
            file[f] = static_cast<uint8_t>((file[f] & ~FLAG_FIELD_MASK) | (c.unlock ? FLAG_FIELD_SET : 0));
            ++changed;
        }
    }
    if (changed > 0 || (status == GAME_FILE_MISSING && !changes.empty())) {
        if (!SavePlayerFile(SETTINGS_FILE_PATH, file, SETTINGS_FILE_SIZE)) return 1;
        std::printf("%s: %d change%s written\n", SETTINGS_FILE_PATH, changed, changed == 1 ? "" : "s");
    } else if (!changes.empty()) {
        std::printf("%s: nothing to change\n", SETTINGS_FILE_PATH);
    }
    if (show) Show(flags, settings);
    return 0;
}
