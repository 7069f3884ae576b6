// The headless kit: images from BMP files, sounds from WAVE files, handles,
// music, keyboard and pads, clock and date, text and PNG screenshots.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "harness/test_files.h"
#include "kit/kit_internal.h"
#include "kit/kit_test_support.h"

namespace {

// Kit adds nothing to HeadlessKit, so each TEST_F below starts from a reset, started kit with a
// black buffer and an empty audio log, and shuts the kit down afterwards.
class Kit : public HeadlessKit {};

TEST_F(Kit, BmpImagesDecodeInBothDepthsAndRowOrders) {
    // Red grows with x and green with y, while blue stays 77; for example (2, 3) gives red 85 and
    // green 183. Every pixel therefore differs, so a flipped row or swapped channel shows up as a
    // mismatch.
    auto colour = [](int x, int y) { return (uint32_t)(x * 40 + 5) << 16 | (uint32_t)(y * 60 + 3) << 8 | 77u; };
    uint32_t palette[256];
    // Entry i is i times 0x010203, so entry 5 is 0x050A0F; each of the 256 indices maps to a
    // different colour.
    for (int i = 0; i < 256; i++) palette[i] = (uint32_t)i * 0x010203u;
    // Each case pairs a BMP built in memory with the colour expected at (x, y). Three pixels of 24
    // bits are 9 bytes, which are padded to a 12-byte row stride; that padding is what the first
    // case exercises.
    struct Case {
        const char* name;
        std::vector<uint8_t> bmp;
        std::function<uint32_t(int, int)> want;
    } cases[] = {
        {"24-bit bottom-up, padded rows", MakeBmp24(3, 4, colour), colour},
        {"24-bit top-down", MakeBmp24(3, 4, colour, true), colour},
        {"8-bit", MakeBmp8(3, 4, palette, [](int x, int y) { return (uint8_t)(x + 3 * y + 1); }),
         [&](int x, int y) { return palette[x + 3 * y + 1]; }},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags every failure inside this iteration with the case name.
        SCOPED_TRACE(c.name);
        int h = MakeImage(c.bmp);
        ASSERT_GT(h, 0);
        int w = 0, ht = 0;
        ASSERT_EQ(GetImageSize(h, &w, &ht), 0);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(ht, 4);
        // Clearing before each draw stops pixels from the previous case passing as this one's.
        ClearDrawTarget();
        DrawImage(0, 0, h, 0);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 3; x++) EXPECT_EQ(KitGetPixel(x, y), c.want(x, y)) << x << "," << y;
    }
}

TEST_F(Kit, DamagedBmpFilesAreRefused) {
    // Each case below damages one copy of this valid 5x5 file.
    std::vector<uint8_t> good = MakeBmp24(5, 5, [](int, int) { return 0x123456u; });
    // Writes the low `bytes` bytes of v, low byte first, at offset `at` of a copy. For example,
    // with(28, 16, 2) stores 0x10, 0x00 in the bits-per-pixel field.
    auto with = [&](size_t at, uint32_t v, int bytes) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < bytes; i++) b[at + i] = (uint8_t)(v >> (8 * i));
        return b;
    };
    // The offsets are BMP header fields: 0 magic, 10 pixel-data offset, 14 info-header size, 18
    // width, 22 height, 28 bit count, 30 compression. "header only" keeps 40 of the 54 header
    // bytes.
    struct Case {
        const char* name;
        std::vector<uint8_t> bmp;
    } cases[] = {
        {"magic", with(0, 'X', 1)},
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
        {"16 bits per pixel", with(28, 16, 2)},
        {"compressed", with(30, 1, 4)},
        {"pixels past the end", with(10, 0x7FFFFFF0u, 4)},
        {"pixels inside the header", with(10, 20, 4)},
        {"info header past the end", with(14, 0xFFFFFF00u, 4)},
        {"zero width", with(18, 0, 4)},
        {"huge height", with(22, 0x40000000u, 4)},
        {"most negative height", with(22, 0x80000000u, 4)},
    };
    // Each damaged copy must give -1 rather than a handle.
    for (const Case& c : cases) {
        EXPECT_EQ(MakeImage(c.bmp), -1) << c.name;
    }
    // Null data and zero length are refused in the same way.
    EXPECT_EQ(CreateImageFromMemory(nullptr, 100, nullptr, 0, 1, 0), -1);
    EXPECT_EQ(CreateImageFromMemory(good.data(), 0, nullptr, 0, 1, 0), -1);
    // A colour table cut short by the pixel data leaves the rest black.
    uint32_t palette[256];
    // An all-white table means any index that still has an entry reads as white.
    for (int i = 0; i < 256; i++) palette[i] = 0xFFFFFF;
    // A 2x1 image whose left pixel uses index 0 and right pixel uses index 200.
    std::vector<uint8_t> eight = MakeBmp8(2, 1, palette, [](int x, int) { return (uint8_t)(x * 200); });
    // Cuts table entries 100 to 255 (bytes 454 to 1077), so the pixel rows follow the first 100
    // entries directly.
    eight.erase(eight.begin() + 54 + 4 * 100, eight.begin() + 54 + 1024);
    // Points the pixel-data offset at 454, where the rows now begin.
    PutLe32(&eight, 10, 54 + 4 * 100);
    int h = MakeImage(eight);
    ASSERT_GT(h, 0);
    DrawImage(0, 0, h, 0);
    // Index 0 lies inside the surviving entries, so it reads white; index 200 lies past them, so
    // it reads black.
    EXPECT_EQ(KitGetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(KitGetPixel(1, 0), 0u);
}

TEST_F(Kit, HandlesAreNeverReusedAndStaleOnesDoNothing) {
    std::vector<uint8_t> bmp = MakeBmp24(2, 2, [](int, int) { return 0xFFFFFFu; });
    std::vector<uint8_t> wave = MakeWave(50);
    // A 2x2 white image and a 50 ms silent wave, one of each so the live counts can be checked.
    int image = MakeImage(bmp);
    int sound = CreateSoundFromMemory(wave.data(), (int)wave.size(), -1);
    ASSERT_GT(image, 0);
    ASSERT_GT(sound, 0);
    EXPECT_EQ(KitLiveImageCount(), 1);
    EXPECT_EQ(KitLiveSoundCount(), 1);
    DeleteAllImages();
    DeleteAllSounds();
    EXPECT_EQ(KitLiveImageCount(), 0);
    EXPECT_EQ(KitLiveSoundCount(), 0);
    // Every call on a deleted handle fails or reports not playing. CountNonBlack staying 0 shows
    // the failed draws touched no pixel.
    EXPECT_EQ(DrawImage(0, 0, image, 0), -1);
    EXPECT_EQ(DrawImageWarped(0, 0, 9, 0, 9, 9, 0, 9, image, 0), -1);
    EXPECT_EQ(GetImageSize(image, nullptr, nullptr), -1);
    EXPECT_EQ(CountNonBlack(), 0);
    EXPECT_EQ(StartSound(sound, 1, 1), -1);
    EXPECT_EQ(IsSoundPlaying(sound), 0);
    EXPECT_EQ(SetSoundVolume(100, sound), -1);
    // New handles differ from the deleted ones, so a stale handle cannot reach a newer object.
    int image2 = MakeImage(bmp);
    int sound2 = CreateSoundFromMemory(wave.data(), (int)wave.size(), -1);
    EXPECT_NE(image2, image);
    EXPECT_NE(sound2, sound);
    // The old handles stay refused even after new objects exist.
    EXPECT_EQ(DrawImage(0, 0, image, 0), -1);
    EXPECT_EQ(IsSoundPlaying(sound), 0);
    // -1, 0 and 1 << 30 were never issued here, and each is refused.
    for (int h : {-1, 0, 1 << 30}) {
        EXPECT_EQ(DrawImage(0, 0, h, 0), -1);
        EXPECT_EQ(HaltSound(h), -1);
    }
}

TEST_F(Kit, SoundsPlayForTheirLengthOnTheVirtualClock) {
    // 250 ms at 8000 Hz, 16-bit mono is 4000 data bytes at a byte rate of 16000 per second.
    std::vector<uint8_t> wave = MakeWave(250);
    int h = CreateSoundFromMemory(wave.data(), (int)wave.size(), -1);
    ASSERT_GT(h, 0);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    // A step of 0 stops reads from moving the clock, so only KitAdvanceClock moves time here.
    KitSetClockStep(0);
    StartSound(h, 1, 1);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    // After 249 ms the sound is still playing; at exactly 250 ms it has ended, so the end moment
    // itself counts as stopped.
    KitAdvanceClock(249);
    EXPECT_EQ(IsSoundPlaying(h), 1);
    KitAdvanceClock(1);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    // Halting ends a sound before its length has run out.
    StartSound(h, 1, 1);
    HaltSound(h);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    SetSoundVolume(100, h);
    // The log is zero-based and entry 3, the last, is the volume call; indices 4 and -1 lie
    // outside it and give nullptr.
    ASSERT_EQ(KitAudioLogCount(), 4);
    EXPECT_EQ(KitAudioLogEntry(3)->call, KIT_AUDIO_SOUND_VOLUME);
    EXPECT_EQ(KitAudioLogEntry(3)->value, 100);
    EXPECT_EQ(KitAudioLogEntry(3)->handle, h);
    EXPECT_EQ(KitAudioLogEntry(4), nullptr);
    EXPECT_EQ(KitAudioLogEntry(-1), nullptr);
}

TEST_F(Kit, DamagedWaveFilesAreRefused) {
    // 10 ms gives 160 data bytes after the 44-byte header.
    std::vector<uint8_t> good = MakeWave(10);
    // at() throws if a write would pass the end of the copy.
    auto with = [&](size_t at, const char* bytes, size_t n) {
        std::vector<uint8_t> b = good;
        for (size_t i = 0; i < n; ++i) b.at(at + i) = static_cast<uint8_t>(bytes[i]);
        return b;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> wave;
    } cases[] = {
        {"riff tag", with(0, "RIFX", 4)},         {"wave tag", with(8, "WAVX", 4)},
        {"no format chunk", with(12, "junk", 4)}, {"zero byte rate", with(28, "\0\0\0\0", 4)},
        {"zero channels", with(22, "\0\0", 2)},   {"short", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CreateSoundFromMemory(c.wave.data(), (int)c.wave.size(), -1), -1) << c.name;
    }
    // A data chunk claiming more than the file holds plays what is there.
    std::vector<uint8_t> long_claim = good;
    // Offset 40 is the data chunk size; the claim far exceeds the 160 bytes present, yet a handle
    // is still returned.
    PutLe32(&long_claim, 40, 0x7FFFFFFF);
    EXPECT_GT(CreateSoundFromMemory(long_claim.data(), (int)long_claim.size(), -1), 0);
}

TEST_F(Kit, MusicIsLoggedWithItsPathAndMissingFilesFail) {
    // mkdtemp replaces the XXXXXX with a unique name and creates the directory.
    char dir[] = "/tmp/kit_music_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // The old working directory is saved so it can be restored; working inside the temporary
    // directory makes the relative track paths resolve there.
    std::string old_cwd(4096, '\0');
    ASSERT_NE(getcwd(old_cwd.data(), old_cwd.size()), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    ASSERT_EQ(mkdir("music", 0755), 0);
    // A small regular file where the track name points.
    std::ofstream("music/title.dat") << "OggS";
    testing::internal::CaptureStderr();
    // The track is named with backslashes, and StartMusic still finds music/title.dat.
    EXPECT_EQ(StartMusic("music\\title.dat", KIT_MUSIC_LOOP), 0);
    EXPECT_EQ(StartMusic("music\\nothere.dat", KIT_MUSIC_ONCE), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    // A missing track returns -1 and writes nothing to stderr.
    EXPECT_EQ(said, "") << "a missing track is quiet";
    HaltMusic();
    SetMusicVolume(128);
    // Cleanup runs before the log checks, so an ASSERT that stops the test early leaves no
    // directory behind.
    unlink("music/title.dat");
    rmdir("music");
    ASSERT_EQ(chdir(old_cwd.c_str()), 0);
    rmdir(dir);
    ASSERT_EQ(KitAudioLogCount(), 4);
    const KitAudioEvent* e = KitAudioLogEntry(0);
    EXPECT_EQ(e->call, KIT_AUDIO_MUSIC_START);
    // The log keeps the path exactly as given, backslashes included.
    EXPECT_STREQ(e->path, "music\\title.dat");
    EXPECT_EQ(e->mode, KIT_MUSIC_LOOP);
    EXPECT_EQ(e->result, 0);
    EXPECT_EQ(KitAudioLogEntry(1)->result, -1);
    EXPECT_EQ(KitAudioLogEntry(1)->mode, KIT_MUSIC_ONCE);
    EXPECT_EQ(KitAudioLogEntry(2)->call, KIT_AUDIO_MUSIC_HALT);
    EXPECT_EQ(KitAudioLogEntry(3)->value, 128);
}

// Something other than a regular file where a track should be (a FIFO
// would block an ordinary open until a writer came) is skipped at once,
// said once by name, and the next track plays.
TEST_F(Kit, MusicThatIsNotARegularFileIsSkippedAndSaid) {
    char dir[] = "/tmp/kit_music_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string old_cwd(4096, '\0');
    ASSERT_NE(getcwd(old_cwd.data(), old_cwd.size()), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    ASSERT_EQ(mkdir("music", 0755), 0);
    // A FIFO and a directory placed where tracks are looked for.
    ASSERT_EQ(mkfifo("music/fifo.dat", 0644), 0);
    ASSERT_EQ(mkdir("music/folder.dat", 0755), 0);
    std::ofstream("music/title.dat") << "OggS";

    testing::internal::CaptureStderr();
    const int fifo = StartMusic("music\\fifo.dat", KIT_MUSIC_LOOP);
    const int folder = StartMusic("music\\folder.dat", KIT_MUSIC_LOOP);
    // Asking for the FIFO a second time fails again, but the expected stderr below names it only
    // once.
    const int again = StartMusic("music\\fifo.dat", KIT_MUSIC_ONCE);
    const int title = StartMusic("music\\title.dat", KIT_MUSIC_LOOP);
    const std::string said = testing::internal::GetCapturedStderr();
    // Cleanup happens before the checks for the same early-ASSERT reason as in the test above.
    HaltMusic();
    unlink("music/fifo.dat");
    unlink("music/title.dat");
    rmdir("music/folder.dat");
    rmdir("music");
    ASSERT_EQ(chdir(old_cwd.c_str()), 0);
    rmdir(dir);

    EXPECT_EQ(fifo, -1);
    EXPECT_EQ(folder, -1);
    EXPECT_EQ(again, -1);
    EXPECT_EQ(title, 0);
    // Exactly two messages are expected: one for each path skipped, each naming what it found
    // there.
    EXPECT_EQ(said,
              "music\\fifo.dat: music skipped (a FIFO, not a regular file)\n"
              "music\\folder.dat: music skipped (a folder, not a regular file)\n");
}

TEST_F(Kit, KeyboardDeviceGivesThePadBitsOfItsKeys) {
    struct Case {
        int key;
        int bits;
    } cases[] = {
        {KEY_DOWN, 0x1},    {KEY_LEFT, 0x2},    {KEY_RIGHT, 0x4},   {KEY_UP, 0x8},        {KEY_NUMPAD2, 0x1},
        {KEY_NUMPAD4, 0x2}, {KEY_NUMPAD6, 0x4}, {KEY_NUMPAD8, 0x8}, {KEY_NUMPAD1, 0x3},   {KEY_NUMPAD9, 0xC},
        {KEY_Z, 0x10},      {KEY_X, 0x20},      {KEY_C, 0x40},      {KEY_A, 0x80},        {KEY_S, 0x100},
        {KEY_D, 0x200},     {KEY_Q, 0x400},     {KEY_W, 0x800},     {KEY_ESCAPE, 0x1000}, {KEY_SPACE, 0x2000},
        {KEY_F1, 0},        {KEY_LCONTROL, 0},
    };
    for (const Case& c : cases) {
        // Releasing every key first leaves only this case's key held.
        KitReleaseAllKeys();
        KitSetKeyDown(c.key, 1);
        EXPECT_EQ(IsKeyDown(c.key), 1);
        EXPECT_EQ(GetPadState(PAD_KEYBOARD), c.bits) << c.key;
        // Held keys feed only the keyboard device; device 1 stays 0.
        EXPECT_EQ(GetPadState(1), 0);
    }
    KitReleaseAllKeys();
    // Pad 3 is set directly, and pad 2 is unaffected.
    KitSetPadState(3, 0x1010);
    EXPECT_EQ(GetPadState(3), 0x1010);
    EXPECT_EQ(GetPadState(2), 0);
    // Devices 0, 5, -1 and 0x1001 all read 0 here.
    for (int device : {0, 5, -1, 0x1001}) EXPECT_EQ(GetPadState(device), 0) << device;
    // Codes -1, 256 and 100000 read as not down.
    for (int code : {-1, 256, 100000}) EXPECT_EQ(IsKeyDown(code), 0);
}

// A plain TEST with no fixture: KitPadBits is called directly, without a running kit.
TEST(KitJoypad, ButtonsHatAndStickMakeThePadBits) {
    struct Case {
        int button;
        int x, y, hat;
        int bits;
    } cases[] = {
        {0, 0, 0, 0, 0x10},     {3, 0, 0, 0, 0x80},          {8, 0, 0, 0, 0x1000},
        {9, 0, 0, 0, 0x2000},   {-1, 0, 0, KIT_HAT_UP, 0x8}, {-1, 0, 0, KIT_HAT_DOWN | KIT_HAT_LEFT, 0x3},
        {-1, 32767, 0, 0, 0x4}, {-1, -32768, 0, 0, 0x2},     {-1, 0, -20000, 0, 0x8},
        {-1, 0, 20000, 0, 0x1}, {-1, 15000, -15000, 0, 0},  // a resting stick reads neutral
        {-1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Ten buttons, with at most one set per case; -1 means none.
        uint8_t buttons[10] = {};
        if (c.button >= 0) buttons[c.button] = 1;
        EXPECT_EQ(KitPadBits(buttons, c.x, c.y, c.hat), c.bits) << c.button << " " << c.x << " " << c.y;
    }
    // With all ten buttons held, the result is exactly PAD_BUTTON_MASK.
    uint8_t all[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(KitPadBits(all, 0, 0, 0), PAD_BUTTON_MASK);
}

TEST_F(Kit, VirtualClockMovesOnEachReadSoBusyWaitsEnd) {
    int start = GetMillisecondClock();
    int reads = 1;
    while (GetMillisecondClock() - start < 17) reads++;
    EXPECT_EQ(reads, 17);
    KitSetClockStep(0);
    int t = GetMillisecondClock();
    EXPECT_EQ(GetMillisecondClock(), t);
    // Advancing moves the frozen clock by exactly 1020, and KitPeekClock reports the same value.
    KitAdvanceClock(1020);
    EXPECT_EQ(GetMillisecondClock(), t + 1020);
    EXPECT_EQ(KitPeekClock(), t + 1020);
}

TEST_F(Kit, DateIsFixedOrFailsAsScripted) {
    KitDateTime d{};
    // With no date set in the test, the values come from HEADLESS_START_DATE.
    ASSERT_EQ(GetLocalDateTime(&d), 0);
    EXPECT_EQ(d.year, 2001);
    EXPECT_EQ(d.hour, 12);
    // Hour 0 is returned as given, not treated as missing.
    KitDateTime midnight{2026, 12, 14, 0, 5, 9};
    KitSetDateTime(&midnight);
    ASSERT_EQ(GetLocalDateTime(&d), 0);
    EXPECT_EQ(d.hour, 0);
    EXPECT_EQ(d.second, 9);
    // Setting nullptr scripts a failure, so reads return -1.
    KitSetDateTime(nullptr);
    EXPECT_EQ(GetLocalDateTime(&d), -1);
    EXPECT_EQ(GetLocalDateTime(nullptr), -1);
    KitDateTime noon{2001, 1, 1, 12, 0, 0};
    // Puts back the same values as HEADLESS_START_DATE.
    KitSetDateTime(&noon);
}

TEST_F(Kit, ScriptedStartAndPumpFailures) {
    EXPECT_EQ(ProcessMessage(), 0);
    KitSetMessageFailure(1);
    EXPECT_EQ(ProcessMessage(), -1);
    KitSetMessageFailure(0);
    // StartKit keeps a running kit as it is, so the kit is stopped before the scripted start
    // failure can show.
    ShutdownKit();
    KitSetStartFailure(1);
    EXPECT_EQ(StartKit(), -1);
    KitSetStartFailure(0);
    // Leaves the kit started again for TearDown.
    EXPECT_EQ(StartKit(), 0);
}

TEST_F(Kit, TextFitsASixteenPixelLine) {
    if (access("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", R_OK) != 0)
        GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    ASSERT_EQ(DrawTextAt(0, 100, "Version 1.000A Quorvane", MakeColor(255, 255, 255), 0), 0);
    // Top starts past the last row, and bottom and right start before the first, so the first lit
    // pixel sets all three.
    int top = 480, bottom = -1, right = -1;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            uint32_t p = KitGetPixel(x, y);
            if (!p) continue;
            EXPECT_EQ(p, 0xFFFFFFu);  // solid rendering: no smoothed edges
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            right = std::max(right, x);
        }
    // Lit rows stay within 100 to 115, the 16 rows of the size 16 set in SetUp.
    EXPECT_GE(top, 100);
    EXPECT_LE(bottom, 115);
    EXPECT_GT(right, 100);  // 23 characters of a monospaced font
    std::vector<uint32_t> direct = Snapshot();
    ClearDrawTarget();
    // The format expands to the same text as above, so the buffer must match the direct draw pixel
    // for pixel.
    DrawFormattedText(0, 100, MakeColor(255, 255, 255), "Version %d.%03d%c %s", 1, 0, 'A', "Quorvane");
    EXPECT_TRUE(direct == Snapshot());
}

// The kit keeps the glyphs of eight sizes; a size past them takes the place
// of the oldest, and one dropped is made again when asked for, the same.
TEST_F(Kit, TextDrawsInEverySizeAskedFor) {
    if (access("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", R_OK) != 0)
        GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    const uint32_t white = MakeColor(255, 255, 255);
    std::vector<uint32_t> first;
    // Eleven sizes is three more than the eight kept, so size 10 has been dropped by the time it
    // is drawn again.
    for (int size = 10; size <= 30; size += 2) {  // eleven sizes
        SCOPED_TRACE(size);
        ClearDrawTarget();
        ASSERT_EQ(SetTextSize(size), 0);
        ASSERT_EQ(DrawTextAt(0, 0, "Quorvane", white, 0), 0);
        const std::vector<uint32_t> drawn = Snapshot();
        EXPECT_NE(std::count(drawn.begin(), drawn.end(), 0xFFFFFFu), 0);
        if (size == 10) first = drawn;
    }
    // Redrawing size 10 must reproduce the first drawing exactly.
    ClearDrawTarget();
    ASSERT_EQ(SetTextSize(10), 0);
    ASSERT_EQ(DrawTextAt(0, 0, "Quorvane", white, 0), 0);
    EXPECT_TRUE(first == Snapshot());
}

// Reads back a PNG written by the kit: chunk CRCs, the stored deflate blocks,
// the Adler checksum and the pixels.
uint32_t Crc32(const uint8_t* d, size_t n) {
    // Standard CRC-32 as PNG uses it: a reflected polynomial, an all-ones start and a final
    // inversion.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; i++) {
        c ^= d[i];
        for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}
// PNG stores lengths and checksums big-endian.
uint32_t Be32(const uint8_t* p) { return (uint32_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

TEST_F(Kit, ScreenshotIsAValidPngOfTheBackBuffer) {
    // Each pixel gets its own 1x1 rectangle coloured from its coordinates.
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) DrawRect(x, y, x + 1, y + 1, MakeColor(x, y, x ^ y), 1);
    std::string path = testing::TempDir() + "kit_shot.png";
    ASSERT_EQ(KitSaveScreenshot(path.c_str()), 0);
    std::vector<uint8_t> f = ReadBytes(path);
    std::remove(path.c_str());
    ASSERT_GT(f.size(), 8u);
    // The fixed 8-byte PNG signature.
    EXPECT_EQ(std::memcmp(f.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    std::vector<uint8_t> z;
    size_t pos = 8;
    bool ended = false;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, 12 + len bytes in
    // all.
    while (pos + 12 <= f.size()) {
        uint32_t len = Be32(&f[pos]);
        ASSERT_LE(pos + 12 + len, f.size());
        std::string type(f.begin() + pos + 4, f.begin() + pos + 8);
        // The CRC covers the type and the data but not the length.
        EXPECT_EQ(Be32(&f[pos + 8 + len]), Crc32(&f[pos + 4], len + 4)) << type;
        if (type == "IHDR") {
            // IHDR holds width 640, height 480, bit depth 8 and colour type 2, which is RGB.
            EXPECT_EQ(Be32(&f[pos + 8]), 640u);
            EXPECT_EQ(Be32(&f[pos + 12]), 480u);
            EXPECT_EQ(f[pos + 16], 8);
            EXPECT_EQ(f[pos + 17], 2);
        } else if (type == "IDAT") {
            // IDAT payloads join into one zlib stream.
            z.insert(z.end(), f.begin() + pos + 8, f.begin() + pos + 8 + len);
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + len;
    }
    EXPECT_TRUE(ended);
    // The stream needs at least the 2-byte zlib header and the 4-byte Adler-32 trailer.
    ASSERT_GT(z.size(), 6u);
    std::vector<uint8_t> raw;
    size_t at = 2;
    for (;;) {
        ASSERT_LE(at + 5, z.size());
        uint8_t head = z[at];
        // Bits 1 and 2 are the block type, and 00 means stored; bit 0 marks the last block.
        ASSERT_EQ(head & 6, 0);  // stored block
        uint16_t len = (uint16_t)(z[at + 1] | z[at + 2] << 8);
        uint16_t nlen = (uint16_t)(z[at + 3] | z[at + 4] << 8);
        // NLEN must be the ones' complement of LEN.
        ASSERT_EQ((uint16_t)~len, nlen);
        raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
        if (head & 1) break;
    }
    // Adler-32 over the inflated bytes, with both sums taken modulo 65521.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // The trailer stores (b << 16) | a big-endian.
    EXPECT_EQ(Be32(&z[at]), (b << 16) | a);
    // Each of the 480 rows is a filter byte plus 640 RGB triples, 1921 bytes.
    ASSERT_EQ(raw.size(), 480u * (1 + 640 * 3));
    // Every 7th row and every 5th column is sampled, and each sample must match the back buffer.
    for (int y = 0; y < 480; y += 7) {
        const uint8_t* row = &raw[(size_t)y * (1 + 640 * 3)];
        EXPECT_EQ(row[0], 0);
        for (int x = 0; x < 640; x += 5) {
            uint32_t p = (uint32_t)row[1 + 3 * x] << 16 | row[2 + 3 * x] << 8 | row[3 + 3 * x];
            ASSERT_EQ(p, KitGetPixel(x, y));
        }
    }
    // A path in a directory that does not exist fails with -1.
    EXPECT_EQ(KitWritePng("/nonexistent-dir/x.png", KitBackBuffer(), 640, 480), -1);
}

TEST_F(Kit, HeadlessFlipCapturesTheBuffer) {
    std::vector<uint32_t> buffer(640 * 480);
    uint32_t* frame = buffer.data();
    // Before any capture is requested, there is no frame to get.
    EXPECT_EQ(KitGetCapturedFrame(frame), -1);
    DrawRect(10, 10, 20, 20, 0xABCDEF, 1);
    KitRequestFrameCapture();
    FlipScreen();
    // Clearing after the flip shows the captured frame is a separate copy, not the live buffer.
    ClearDrawTarget();
    ASSERT_EQ(KitGetCapturedFrame(frame), 0);
    // (15, 15) lies inside the rectangle, while (0, 0) lies outside it and stays black.
    EXPECT_EQ(frame[15 * 640 + 15], 0xABCDEFu);
    EXPECT_EQ(frame[0], 0u);
}

}  // namespace
