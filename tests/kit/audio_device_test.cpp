// Opening the sound device for real, in a child process whose stderr goes to
// a file: a machine without sound says so in one line of the game's own, and
// nothing the sound libraries print on the way reaches the player. Sounds on
// SDL's silent device: turned into the device's format when started, and let
// go again past the budget only when stopped.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/kit_internal.h"
#include "kit/kit_test_support.h"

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

// Runs check in a child with SDL's silent sound device open; gives what it
// wrote to stderr (its failures).
std::string FailuresOnSilentDevice(void (*check)()) {
    std::string path = testing::TempDir() + "audio_check_" + std::to_string(getpid()) + ".txt";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(path.c_str(), "w", stderr)) _exit(2);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        KitAudioStart(true);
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

#define CHILD_EXPECT(condition) \
    if (!(condition)) std::fprintf(stderr, "line %d: %s\n", __LINE__, #condition)

void ConvertOnStartWithinBudget() {
    // A second at 8 kHz mono is 16 KB as given and 176 KB on the device.
    constexpr int SOUNDS = 30;
    const std::vector<uint8_t> wave = MakeWave(1000);
    int handles[SOUNDS];
    for (int& h : handles) h = CreateSoundFromMemory(wave.data(), (int)wave.size(), -1);
    for (int h : handles) CHILD_EXPECT(h > 0);
    CHILD_EXPECT(KitConvertedSoundBytes() == 0);
    // One after another, each stopped before the next: the oldest go.
    for (int h : handles) {
        CHILD_EXPECT(StartSound(h, 1, 1) == 0);
        CHILD_EXPECT(IsSoundPlaying(h) == 1);
        CHILD_EXPECT(KitConvertedSoundBytes() > 0);
        CHILD_EXPECT(KitConvertedSoundBytes() <= KIT_CONVERTED_SOUND_BUDGET);
        HaltSound(h);
        CHILD_EXPECT(IsSoundPlaying(h) == 0);
    }
    // The first was let go long ago and plays again.
    CHILD_EXPECT(StartSound(handles[0], 1, 1) == 0);
    CHILD_EXPECT(IsSoundPlaying(handles[0]) == 1);
    // All at once: none is taken from under the mixer, whatever the budget.
    for (int h : handles) StartSound(h, 1, 1);
    for (int h : handles) CHILD_EXPECT(IsSoundPlaying(h) == 1);
    CHILD_EXPECT(KitConvertedSoundBytes() > KIT_CONVERTED_SOUND_BUDGET);
    for (int h : handles) HaltSound(h);
    CHILD_EXPECT(StartSound(handles[5], 1, 1) == 0);
    CHILD_EXPECT(KitConvertedSoundBytes() <= KIT_CONVERTED_SOUND_BUDGET);
    DeleteAllSounds();
    CHILD_EXPECT(KitConvertedSoundBytes() == 0);
}

void UnplayableWaveRefusedAtLoad() {
    // Well formed, but 12-bit samples: the mixer cannot play them, so the
    // sound is refused when made, as when it was converted at once.
    std::vector<uint8_t> wave = MakeWave(100);
    PutLe16(&wave, 34, 12);
    CHILD_EXPECT(CreateSoundFromMemory(wave.data(), (int)wave.size(), -1) == -1);
    std::vector<uint8_t> good = MakeWave(100);
    CHILD_EXPECT(CreateSoundFromMemory(good.data(), (int)good.size(), -1) > 0);
}

TEST(KitAudioDevice, SoundsAreConvertedWhenStartedAndLetGoPastTheBudget) {
    EXPECT_EQ(FailuresOnSilentDevice(ConvertOnStartWithinBudget), "");
}

TEST(KitAudioDevice, WaveTheDeviceCannotPlayIsRefusedWhenMade) {
    EXPECT_EQ(FailuresOnSilentDevice(UnplayableWaveRefusedAtLoad), "");
}

}  // namespace
