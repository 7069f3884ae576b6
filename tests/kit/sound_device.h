#pragma once
// Checks run with SDL's silent sound device open, in a child process whose
// stderr is kept: a check reports its failures there, one line each, and
// the test compares what the child wrote with "".
//
// The device's own thread is kept from mixing: the kit's sounds move on only
// when a check mixes them itself (KitMixSounds), so nothing a check sees
// depends on how fast the machine runs it or on what else runs beside it.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/kit_internal.h"

#define CHILD_EXPECT(condition) \
    if (!(condition)) std::fprintf(stderr, "%s line %d: %s\n", __FILE__, __LINE__, #condition)

// Runs check in a child with the silent device open; gives what the child
// wrote to stderr.
inline std::string FailuresOnSilentSoundDevice(void (*check)()) {
    std::string path = testing::TempDir() + "sound_device_" + std::to_string(getpid()) + ".txt";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(path.c_str(), "w", stderr)) _exit(2);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        KitAudioStart(true);
        Mix_SetPostMix(nullptr, nullptr);  // takes the kit's mixing off the device's thread
        check();
        KitAudioStop();
        std::fflush(stderr);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
}
