#include "shell/system.h"

#include <cstdio>
#include <ctime>

#include <unistd.h>

#include "battle/battle_scene.h"
#include "frontend/scenes.h"
#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/log_file.h"
#include "shell/random.h"
#include "shell/save_files.h"
#include "shell/startup_scene.h"

namespace {

// Milliseconds from an earlier clock reading to a later one; unsigned so a
// clock that wraps does not stall the loop.
uint32_t Elapsed(int32_t later, int32_t earlier) {
    return static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier);
}

// The save files and the log line of a run's end.
void SaveAndLog() {
    if (SaveFilesLoaded()) WriteSaveFiles(&Game);
    KitDateTime now;
    LogDateTime when;
    const bool have_time = GetLocalDateTime(&now) == 0;
    if (have_time) when = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    AppendLogLine(Game.exit_code, have_time ? &when : nullptr);
}

// The display went away under the game: an end from outside like a closed
// window, but nothing of the kit may be touched any more.
void EndOnLostDisplay() {
    Game.exit_code = EXIT_PUMP_FAILED;
    SaveAndLog();
    _exit(ProcessExitStatus(Game.exit_code));
}

}  // namespace

void InitSystem() {
    Game.exit_code = EXIT_RUNNING;
    SetKitLogEnabled(0);
    ChangeWindowMode(0);
    SetScreenMode(640, 480, 16, 60);
    SetMainWindowTitle("Quorvane");
    // An end from outside before the display opens needs no window; one
    // while the kit starts (which may cut the start short) ends the run
    // before its first pass.
    if (!NoteEndFromOutside()) {
        const bool started = StartKit() == 0;
        if (!NoteEndFromOutside() && !started) {
            Game.exit_code = EXIT_INIT_FAILED;
            std::fprintf(stderr, "Quorvane cannot start: %s\n", KitStartFailure());
        }
    }
    SetDisplayLostHandler(EndOnLostDisplay);
    SetRunWhenInactive(1);
    SetClipRect(0, 0, 639, 479);
    SetImageFilter(0);
    SeedGameRandom(static_cast<uint32_t>(std::time(nullptr)));
    Game.frame_count = 0;
    Game.fps = 0;
    Game.fps_frame_mark = Game.frame_count;
    Game.fps_time_mark = 0;
    Game.last_frame_time = GetMillisecondClock();
    Game.draw_hold = 0;
    Game.draw_override = 0;
    Game.spare = 0;
    Game.music_on = 1;
    Game.sound_on = 1;
    ChangeScene(SCENE_STARTUP, 1);
}

void RunFrameHook() {}

void RunScene(GameState* game) {
    switch (game->scene) {
    case SCENE_STARTUP: RunStartupScene(game); break;
    case SCENE_TITLE: RunTitleScene(); break;
    case SCENE_REPLAY_MENU: RunReplayMenuScene(); break;
    case SCENE_SELECT: RunSelectScene(game); break;
    case SCENE_INTRO: RunIntroScene(game); break;
    case SCENE_BATTLE: RunBattleScene(game); break;
    case SCENE_WIN: RunWinScene(game); break;
    case SCENE_OPTIONS: RunOptionsScene(); break;
    default: break;  // no frame function: the pass shows the cleared screen
    }
}

void RunFramePass() {
    if (IsKeyDown(KEY_ESCAPE) == 1) Game.exit_code = EXIT_FORCED;
    Game.frame_count += 1;
    PollFunctionKeys(&Game);
    RunFrameHook();
    if (ProcessMessage() == -1) Game.exit_code = EXIT_PUMP_FAILED;
    if (Game.draw_hold == 0 || Game.draw_override == 1) {
        SetDrawTarget(KIT_BACK_SCREEN);
        ClearDrawTarget();
        PollPads(&Game);
        RunScene(&Game);
        DrawFade(&Game);
        FlipScreen();
    }
    ReleaseLoadBuffers();
    // The pass lasts at least 17 ms on the clock and a slow pass is not made
    // up for. Until about a millisecond before the pass is due the game
    // sleeps; the rest is waited out in naps of a tenth of a millisecond
    // between looks at the clock, so the frame starts on time without keeping
    // a processor busy.
    for (;;) {
        const uint32_t elapsed = Elapsed(GetMillisecondClock(), Game.last_frame_time);
        if (elapsed >= FRAME_MILLISECONDS) break;
        if (FRAME_MILLISECONDS - elapsed > FRAME_WAKE_EARLY_MILLISECONDS) {
            SleepMilliseconds(FRAME_MILLISECONDS - elapsed - FRAME_WAKE_EARLY_MILLISECONDS);
        } else {
            NapBriefly();
        }
    }
    Game.last_frame_time = GetMillisecondClock();
    if (Elapsed(GetMillisecondClock(), Game.fps_time_mark) >= FPS_SAMPLE_MILLISECONDS) {
        Game.fps = Game.frame_count - Game.fps_frame_mark;
        Game.fps_frame_mark = Game.frame_count;
        Game.fps_time_mark = GetMillisecondClock();
    }
}

bool NoteEndFromOutside() {
    if (KitEndedFromOutside() == 0) return false;
    Game.exit_code = EXIT_PUMP_FAILED;
    return true;
}

void RunMainLoop() {
    while (Game.exit_code == EXIT_RUNNING) RunFramePass();
}

void ShutdownSystem() {
    SaveAndLog();
    if (Game.exit_code != EXIT_INIT_FAILED) ShutdownKit();
}

int ProcessExitStatus(int32_t exit_code) {
    switch (exit_code) {
    case EXIT_FORCED:
    case EXIT_NORMAL: return 0;
    case EXIT_INIT_FAILED:
    case EXIT_PUMP_FAILED:
    case EXIT_UNEXPECTED:
    case EXIT_LOAD_FAILED: return exit_code;
    default: return EXIT_UNEXPECTED;  // no code of the game's ends a run this way
    }
}

void ChangeScene(int32_t scene, uint8_t stop_music) {
    Game.scene = scene;
    Game.phase = 0;
    Game.phase_counter = 0;
    DeleteAllImages();
    DeleteAllSounds();
    if (stop_music == 1) HaltMusic();
}

void DrawFade(GameState* game) {
    if (game->fade < 0) game->fade = 0;
    if (game->fade > 25) game->fade = 25;
    if (game->fade == 25) {
        DrawBoxInclusive(0, 0, 639, 479, MakeRgb(0, 0, 0), 1);
    } else if (game->fade > 0) {
        SetBlendKind(BLEND_ALPHA, game->fade * 10);
        DrawBoxInclusive(0, 0, 639, 479, MakeRgb(0, 0, 0), 1);
        SetBlendKind(BLEND_NONE, 255);
    }
}
