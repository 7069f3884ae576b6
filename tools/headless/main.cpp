// Headless runner: runs the real game loop on the kit's headless backend
// (no window, no audio device, a virtual clock that makes the frame pacing
// instant) for a number of frames, with a script of key and pad input by
// frame and screenshots as PNG, then shuts down as the game does and prints
// the exit code and the log line of the run.
//
//   headless [--dir FOLDER] [--frames N] [--until-scene ID[:COUNT]] [--script FILE]
//            [--key FRAME:CODE:0|1] [--pad FRAME:DEVICE:BITS] [--shot FRAME:FILE.png]
//
// FOLDER is the game's working folder (its data, music and save files).
// --until-scene ends the run after the pass that switches the scene to ID
// (the scene numbers of shell/game_state.h, 5 for the select scene) for the
// COUNT-th time (1 when not given; 2 waits for the select screen a match
// returns to), so a run that waits for a scene change need not guess its
// frames; N stays the most it may take.
// A script file holds one command per line, "#" starts a comment:
//   FRAME key CODE 0|1     key code (the kit's KEY_... numbers) up or down
//   FRAME pad DEVICE BITS  pad state of joypad 1..4
//   FRAME shot FILE.png    the picture of that frame
// Commands of frame F take effect before pass F (the first pass is 1), and a
// screenshot of frame F shows the picture pass F put on the screen.
// The program's exit status is the game's exit code (0: still running when
// the frames ran out). With --scene the run enters a front-end scene
// directly after start-up (options in scene_entry.h); the options that put a
// match on directly are in battle_options.cpp, the sound log in sound_log.h.
#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "shell/system.h"
#include "tools/headless/battle_options.h"
#include "tools/headless/front_summary.h"
#include "tools/headless/scene_entry.h"
#include "tools/headless/sound_log.h"
#include "tools/shared/arguments.h"

namespace {

enum CommandKind { COMMAND_KEY, COMMAND_PAD, COMMAND_SHOT };

struct Command {
    int frame;
    CommandKind kind;
    int a;
    int b;
    std::string path;
};

bool ParseCommand(const std::string& frame_text, const std::string& kind, const std::string& rest,
                  const std::string& cwd, Command* out) {
    char* end;
    long frame = std::strtol(frame_text.c_str(), &end, 10);
    if (*end || frame < 1) return false;
    out->frame = static_cast<int>(frame);
    std::istringstream in(rest);
    if (kind == "key" || kind == "pad") {
        std::string a, b;
        if (!(in >> a >> b)) return false;
        out->kind = kind == "key" ? COMMAND_KEY : COMMAND_PAD;
        out->a = static_cast<int>(std::strtol(a.c_str(), nullptr, 0));
        out->b = static_cast<int>(std::strtol(b.c_str(), nullptr, 0));
        return true;
    }
    if (kind == "shot") {
        std::string path;
        if (!(in >> path)) return false;
        out->kind = COMMAND_SHOT;
        // Screenshots are named from where the runner was started, not
        // from the game's folder.
        out->path = std::filesystem::path(path).is_absolute() ? path : cwd + "/" + path;
        return true;
    }
    return false;
}

// "F:X:Y" of a command-line option into a script line's parts.
bool ParseOption(const char* kind, const char* value, const std::string& cwd, Command* out) {
    std::string text = value;
    size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    std::string rest = text.substr(colon + 1);
    if (std::strcmp(kind, "shot") != 0)
        for (char& c : rest)
            if (c == ':') c = ' ';
    return ParseCommand(text.substr(0, colon), kind, rest, cwd, out);
}

bool ReadScript(const char* path, const std::string& cwd, std::vector<Command>* commands) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "headless: %s cannot be opened\n", path);
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string frame, kind, rest;
        if (!(words >> frame)) continue;
        words >> kind;
        std::getline(words, rest);
        Command c;
        if (!ParseCommand(frame, kind, rest, cwd, &c)) {
            std::fprintf(stderr, "headless: %s:%d: not a command\n", path, number);
            return false;
        }
        commands->push_back(c);
    }
    return true;
}

// The last line of the log, turned from Shift JIS into UTF-8 for the terminal.
std::string LastLogLine() {
    std::ifstream in(LOG_FILE_PATH, std::ios::binary);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    iconv_t cd = iconv_open("UTF-8", "SHIFT_JIS");
    if (cd == reinterpret_cast<iconv_t>(-1)) return last;
    std::string out(last.size() * 3 + 4, '\0');
    char* src = last.data();
    size_t src_left = last.size();
    char* dst = out.data();
    size_t dst_left = out.size();
    size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return last;
    out.resize(out.size() - dst_left);
    return out;
}

// The screenshots of a frame whose picture was asked for.
void WriteShots(const std::vector<Command>& commands, int32_t frame, uint32_t* picture) {
    const bool captured = KitGetCapturedFrame(picture) == 0;
    for (const Command& c : commands) {
        if (c.frame != frame || c.kind != COMMAND_SHOT) continue;
        if (!captured || KitWritePng(c.path.c_str(), picture, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT) != 0)
            std::fprintf(stderr, "headless: screenshot %s could not be written\n", c.path.c_str());
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: headless [--dir FOLDER] [--frames N] [--until-scene ID[:COUNT]] [--script FILE]\n"
                 "                [--key FRAME:CODE:0|1] [--pad FRAME:DEVICE:BITS] [--shot FRAME:FILE.png]\n"
                 "%s%s%s",
                 BATTLE_OPTIONS_USAGE, SCENE_OPTIONS_USAGE, SOUND_LOG_USAGE);
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cwd = std::filesystem::current_path().string();
    std::string dir;
    int32_t frames = 600;
    int32_t until_scene = -1;  // none
    int32_t until_count = 1;   // switches to it before the run ends
    std::vector<Command> commands;
    if (!TakeSceneOptions(&argc, argv)) return Usage();
    for (int i = 1; i < argc; ++i) {
        const char* opt = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        Command c;
        if (std::strcmp(opt, "--dir") == 0) {
            dir = value;
        } else if (std::strcmp(opt, "--frames") == 0) {
            if (!ReadWholeNumber(value, 0, INT32_MAX, &frames)) return Usage();
        } else if (std::strcmp(opt, "--until-scene") == 0) {
            const std::string v = value;
            const size_t colon = v.find(':');
            if (!ReadWholeNumber(v.substr(0, colon).c_str(), 0, 255, &until_scene)) return Usage();
            if (colon != std::string::npos && !ReadWholeNumber(v.c_str() + colon + 1, 1, INT32_MAX, &until_count))
                return Usage();
        } else if (std::strcmp(opt, "--script") == 0) {
            if (!ReadScript(value, cwd, &commands)) return 64;
        } else if (std::strcmp(opt, "--key") == 0 || std::strcmp(opt, "--pad") == 0 ||
                   std::strcmp(opt, "--shot") == 0) {
            if (!ParseOption(opt + 2, value, cwd, &c)) return Usage();
            commands.push_back(c);
        } else if (const int taken = TakeBattleOption(opt, value); taken != 0) {
            if (taken < 0) return Usage();
        } else if (const int logged = TakeSoundLogOption(opt, value); logged != 0) {
            if (logged < 0) return 64;
        } else {
            return Usage();
        }
    }
    if (!dir.empty() && chdir(dir.c_str()) != 0) {
        std::fprintf(stderr, "headless: cannot enter %s\n", dir.c_str());
        return 64;
    }

    KitSelectHeadless();
    InitSystem();
    EnterRequestedScene();
    std::vector<uint32_t> picture(KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT);
    for (int32_t frame = 1; frame <= frames && Game.exit_code == EXIT_RUNNING; ++frame) {
        bool shot = false;
        for (const Command& c : commands) {
            if (c.frame != frame) continue;
            if (c.kind == COMMAND_KEY) KitSetKeyDown(c.a, c.b);
            if (c.kind == COMMAND_PAD) KitSetPadState(c.a, c.b);
            if (c.kind == COMMAND_SHOT) shot = true;
        }
        if (shot) KitRequestFrameCapture();
        const int32_t scene_before = Game.scene;
        RunFramePass();
        LogSoundsOfPass(static_cast<int>(frame));
        StartBattleWhenReady();
        if (Game.scene == until_scene && scene_before != until_scene) --until_count;
        if (shot) WriteShots(commands, frame, picture.data());
        if (until_count == 0) break;
    }
    const int32_t frames_run = Game.frame_count;
    EndSoundLog();
    ShutdownSystem();
    std::printf("frames: %d\n", frames_run);
    std::printf("exit code: %d\n", Game.exit_code);
    std::printf("log: %s\n", LastLogLine().c_str());
    PrintFrontEndSummary();
    PrintBattleSummary();
    return Game.exit_code;
}
