#pragma once
// The headless runner's sound log: every sound started during the run, one
// line each, named by what it is in the battle and placed by the frame, the
// round call and the decision count it was started at:
//
//   --sound-log FILE   writes the log to FILE
//
//   frame 215 call 1 decision -: announcer 0
//   frame 400 call - decision -: voice side 1 #12
//   frame 400 call - decision -: effect 10 variant 2
//   frame 650 call - decision -: system 1

// Usage line of the option.
extern const char* const SOUND_LOG_USAGE;

// 1 when the option is --sound-log, -1 when its file cannot be opened, 0
// for any other option.
int TakeSoundLogOption(const char* option, const char* value);

// After every pass: the sounds the pass started.
void LogSoundsOfPass(int frame);

// Closes the log.
void EndSoundLog();
