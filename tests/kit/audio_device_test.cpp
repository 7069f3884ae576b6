// Opening the sound device for real, in a child process whose stderr goes to
// a file: a machine without sound says so in one line of the game's own, and
// nothing the sound libraries print on the way reaches the player. Sounds on
// SDL's silent device: made ready for the mixer when created, and mixed
// from their own samples at their own rate, frame by frame as the test
// mixes them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/kit_internal.h"
#include "kit/kit_test_support.h"
#include "kit/sound_device.h"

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

// Mixes frames stereo frames of the playing sounds into a silent stream.
std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> stream((size_t)frames * KIT_MIX_CHANNELS, 0);
    KitMixSounds(stream.data(), frames);
    return stream;
}

// Mixes h to its end, a block at a time as the device does; gives the
// frames it sounded (left, right), or what there was after 10 seconds.
std::vector<int16_t> PlayThrough(int h) {
    std::vector<int16_t> out;
    CHILD_EXPECT(StartSound(h, 1, 1) == 0);
    while (IsSoundPlaying(h) == 1 && out.size() < 20 * (size_t)KIT_MIX_RATE) {
        const std::vector<int16_t> block = Mix(1000);
        out.insert(out.end(), block.begin(), block.end());
    }
    // Past its end a sound adds nothing: the block it ended in is cut there.
    while (!out.empty() && out.back() == 0 && out[out.size() - 2] == 0) out.resize(out.size() - 2);
    return out;
}

int16_t Left(const std::vector<int16_t>& s, size_t frame) { return frame * 2 < s.size() ? s[frame * 2] : -1; }
int16_t Right(const std::vector<int16_t>& s, size_t frame) { return frame * 2 + 1 < s.size() ? s[frame * 2 + 1] : -1; }

// Sounds are mixed at the device's 44.1 kHz from their own samples: a
// sample frame lands on its own device frame where the rates meet, and
// between two the sound goes straight from one to the next. No sample
// is 0, so the frames a sound sounded are its length.
void SoundsPlayTheirOwnSamplesAtTheirOwnRate() {
    struct Case {
        const char* name;
        int rate, channels, bits;
        std::vector<int32_t> samples;
        size_t frames;           // device frames it sounds
        size_t frame;            // one of them
        int16_t left, right;     // what it holds
    };
    // clang-format off
    const Case cases[] = {
        // The device's own rate: every frame as stored.
        {"44.1 kHz stereo", 44100, 2, 16, {1000, -1000, 2000, -2000, 3000, -3000}, 3, 2, 3000, -3000},
        // Twice the samples' rate: each sample, then half way to the next;
        // the last one held.
        {"22.05 kHz mono, on a sample", 22050, 1, 16, {1000, 3000, 2000}, 6, 2, 3000, 3000},
        {"22.05 kHz mono, half way", 22050, 1, 16, {1000, 3000, 2000}, 6, 3, 2500, 2500},
        {"22.05 kHz mono, the last", 22050, 1, 16, {1000, 3000, 2000}, 6, 5, 2000, 2000},
        // Four times: a quarter of the way is 1000 + (5000 - 1000) / 4.
        {"11.025 kHz mono, a quarter", 11025, 1, 16, {1000, 5000}, 8, 1, 2000, 2000},
        // 8-bit samples are made 16-bit: 64 above the middle is a half.
        {"11.025 kHz 8-bit", 11025, 1, 8, {64, -64}, 8, 0, 16383, 16383},
        // Four channels are brought down to two and keep their length.
        {"44.1 kHz four channels", 44100, 4, 16, {8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000}, 2, 1, -1, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::vector<uint8_t> wave = MakePcmWave(c.rate, c.channels, c.bits, c.samples);
        const int h = CreateSoundFromMemory(wave.data(), (int)wave.size(), -1);
        CHILD_EXPECT(h > 0);
        const std::vector<int16_t> out = PlayThrough(h);
        if (out.size() != c.frames * 2) std::fprintf(stderr, "%s: %zu frames\n", c.name, out.size() / 2);
        if (c.left == -1) continue;
        // 8-bit samples go through the library's own scaling: within one step.
        const int slack = c.bits == 8 ? 1 : 0;
        if (std::abs(Left(out, c.frame) - c.left) > slack || std::abs(Right(out, c.frame) - c.right) > slack)
            std::fprintf(stderr, "%s: frame %zu is %d %d\n", c.name, c.frame, Left(out, c.frame), Right(out, c.frame));
    }
    DeleteAllSounds();
}

// A sound's volume scales it, 255 being whole; sounds add up, to the
// stream's limits and no further.
void SoundsAreScaledAndAddedUp() {
    const std::vector<uint8_t> loud = MakePcmWave(44100, 1, 16, std::vector<int32_t>(100, 30000));
    const std::vector<uint8_t> low = MakePcmWave(44100, 1, 16, std::vector<int32_t>(100, -30000));
    const int a = CreateSoundFromMemory(loud.data(), (int)loud.size(), -1);
    const int b = CreateSoundFromMemory(loud.data(), (int)loud.size(), -1);
    const int c = CreateSoundFromMemory(low.data(), (int)low.size(), -1);
    struct Case {
        int volume_a, volume_b;  // of the two loud ones; the low one is not started
        int16_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {255, 0, 30000},
        {102, 0, 30000 * (102 * 128 / 255) / 128},  // 102 of 255 is 51 of the mixer's 128: 11953
        {255, 255, 32767},                          // 60000, held at the top
    };
    // clang-format on
    for (const Case& k : cases) {
        SetSoundVolume(k.volume_a, a);
        SetSoundVolume(k.volume_b, b);
        StartSound(a, 1, 1);
        StartSound(b, 1, 1);
        const std::vector<int16_t> out = Mix(10);
        if (Left(out, 5) != k.expected || Right(out, 5) != k.expected)
            std::fprintf(stderr, "volumes %d %d: %d %d\n", k.volume_a, k.volume_b, Left(out, 5), Right(out, 5));
        HaltSound(a);
        HaltSound(b);
    }
    // Two low ones at the bottom, into a stream that already holds the music.
    StartSound(c, 1, 1);
    SetSoundVolume(255, a);
    StartSound(a, 1, 1);
    std::vector<int16_t> stream(20, -5000);
    KitMixSounds(stream.data(), 10);
    CHILD_EXPECT(stream[0] == -5000);  // -30000 + 30000 added to the music
    HaltSound(a);
    StartSound(c, 1, 1);
    KitMixSounds(stream.data(), 10);
    CHILD_EXPECT(stream[0] == -32768);
    DeleteAllSounds();
}

// Each sound is turned into the samples the kit mixes once, when it is
// made; starting one takes it from its first sample as it is, however many
// start at once and however long they are. Halted or deleted, a sound
// adds nothing more.
void SoundsAreConvertedWhenMadeAndStartAsTheyAre() {
    constexpr int SOUNDS = 30;
    // A second at 8 kHz mono: 16 KB as given, 176 KB in the device's format.
    std::vector<int32_t> second(8000, 100);
    second[0] = 7000;
    const std::vector<uint8_t> wave = MakePcmWave(8000, 1, 16, second);
    const int before = KitConvertedSoundCount();
    int handles[SOUNDS];
    for (int& h : handles) h = CreateSoundFromMemory(wave.data(), (int)wave.size(), -1);
    for (int h : handles) CHILD_EXPECT(h > 0);
    CHILD_EXPECT(KitConvertedSoundCount() == before + SOUNDS);
    for (int h : handles) CHILD_EXPECT(IsSoundPlaying(h) == 0);
    for (int h : handles) CHILD_EXPECT(StartSound(h, 1, 1) == 0);
    for (int h : handles) CHILD_EXPECT(IsSoundPlaying(h) == 1);
    CHILD_EXPECT(KitConvertedSoundCount() == before + SOUNDS);
    // All thirty in the first frame: 30 x 7000, held at the top.
    CHILD_EXPECT(Mix(1)[0] == 32767);
    HaltSound(handles[0]);
    CHILD_EXPECT(IsSoundPlaying(handles[0]) == 0);
    for (int i = 2; i < SOUNDS; i++) HaltSound(handles[i]);
    // Half a second in, sound 1 alone is at 100; sound 0, started again,
    // is back at its first sample.
    Mix(KIT_MIX_RATE / 2);
    CHILD_EXPECT(Mix(1)[0] == 100);
    StartSound(handles[0], 1, 1);
    CHILD_EXPECT(Mix(1)[0] == 7000 + 100);
    CHILD_EXPECT(KitConvertedSoundCount() == before + SOUNDS);
    DeleteAllSounds();
    CHILD_EXPECT(IsSoundPlaying(handles[1]) == 0);
    CHILD_EXPECT(Mix(1)[0] == 0);
}

void UnplayableWaveRefusedAtLoad() {
    // Well formed, but 12-bit samples: the mixer cannot play them, so the
    // sound is refused when made.
    std::vector<uint8_t> wave = MakeWave(100);
    PutLe16(&wave, 34, 12);
    CHILD_EXPECT(CreateSoundFromMemory(wave.data(), (int)wave.size(), -1) == -1);
    std::vector<uint8_t> good = MakeWave(100);
    CHILD_EXPECT(CreateSoundFromMemory(good.data(), (int)good.size(), -1) > 0);
}

TEST(KitAudioDevice, SoundsPlayTheirOwnSamplesAtTheirOwnRate) {
    EXPECT_EQ(FailuresOnSilentSoundDevice(SoundsPlayTheirOwnSamplesAtTheirOwnRate), "");
}

TEST(KitAudioDevice, SoundsAreScaledAndAddedUp) {
    EXPECT_EQ(FailuresOnSilentSoundDevice(SoundsAreScaledAndAddedUp), "");
}

TEST(KitAudioDevice, SoundsAreConvertedWhenMadeAndStartAsTheyAre) {
    EXPECT_EQ(FailuresOnSilentSoundDevice(SoundsAreConvertedWhenMadeAndStartAsTheyAre), "");
}

TEST(KitAudioDevice, WaveTheDeviceCannotPlayIsRefusedWhenMade) {
    EXPECT_EQ(FailuresOnSilentSoundDevice(UnplayableWaveRefusedAtLoad), "");
}

}  // namespace
