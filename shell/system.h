#pragma once
#include <cstdint>

struct GameState;

// The program's life: InitSystem, RunMainLoop, ShutdownSystem, in order.
// The kit backend is chosen by the program before InitSystem.
void InitSystem();
// Runs passes while Game.exit_code is 0.
void RunMainLoop();
// One pass of the frame loop: Esc test, frame count, function keys, message
// pump, clear, pads, the scene's frame function, fade, flip, then the wait
// for the 17 ms pacing and the frame-rate sample.
void RunFramePass();
// Writes the settings and play-record files (only when they were loaded in
// this run), appends the log line and ends the kit.
void ShutdownSystem();

// True once an end from outside (SIGINT, SIGTERM, SIGHUP, caught by the
// kit) has come; the exit code is then set to end the run as a lost message
// pump does (EXIT_PUMP_FAILED). The steps of start-up that can take time
// ask before they begin, and the step is left out.
bool NoteEndFromOutside();

// The program's exit status for the exit code a run ended with: 0 for a
// normal end or Esc, the exit code itself (1..4) for a failure, so that a
// script starting the game can tell the two apart.
int ProcessExitStatus(int32_t exit_code);

// The only writer of Game.scene: resets the phase, deletes every kit image
// and sound, and stops the music when stop_music is exactly 1. The new
// scene runs from the next pass on.
void ChangeScene(int32_t scene, uint8_t stop_music);

// Runs the frame function of the current scene; nothing for an id without one.
void RunScene(GameState* game);

// Clamps Game.fade into 0..25 and draws the black overlay for it.
void DrawFade(GameState* game);

// Called once per pass after the function keys are sampled.
void RunFrameHook();

constexpr int FRAME_MILLISECONDS = 17;  // at least this long per pass
// The frame wait sleeps until this long before the pass is due: the clock
// counts whole milliseconds, and a sleep may run over a little.
constexpr int FRAME_WAKE_EARLY_MILLISECONDS = 1;
constexpr int FPS_SAMPLE_MILLISECONDS = 1020;
