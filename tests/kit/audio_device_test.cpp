// Opening the sound device for real, in a child process whose stderr goes to
// a file: a machine without sound says so in one line of the game's own, and
// nothing the sound libraries print on the way reaches the player.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/kit_internal.h"

namespace {

constexpr const char* NO_DEVICE_LINE = "no sound device; playing without sound\n";

// Starts and stops the kit's audio with SDL_AUDIODRIVER set to driver in a
// child; gives what the child wrote to stderr.
std::string StderrOfAudioStart(const char* driver) {
    std::string path = testing::TempDir() + "audio_start_" + std::to_string(getpid()) + ".txt";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(path.c_str(), "w", stderr)) _exit(2);
        setenv("SDL_AUDIODRIVER", driver, 1);
        KitAudioStart(true);
        KitAudioStop();
        std::fflush(stderr);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << driver;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
}

TEST(KitAudioDevice, MissingDeviceIsOneLineOfOursAndNoLibraryNoise) {
    // A driver that does not exist never opens.
    EXPECT_EQ(StderrOfAudioStart("no-such-driver"), NO_DEVICE_LINE);
    // SDL's silent driver always opens, and then nothing is said.
    EXPECT_EQ(StderrOfAudioStart("dummy"), "");
    // ALSA prints its configuration failures itself where there is no card
    // (a server, a container): either the card opened and nothing was said,
    // or the one line alone.
    std::string alsa = StderrOfAudioStart("alsa");
    EXPECT_TRUE(alsa.empty() || alsa == NO_DEVICE_LINE) << alsa;
}

}  // namespace
