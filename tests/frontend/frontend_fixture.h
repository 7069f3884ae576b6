#pragma once
// Front-end scenes run in a fresh working folder (ShellTest) on archives made
// here: every picture is a small square of one colour of its own, so a pixel
// of the back buffer tells which picture was drawn there.
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/replay_data.h"
#include "harness/audio_log.h"
#include "kit/kit.h"
#include "shell/archive_write.h"
#include "shell/input.h"
#include "shell/shell_fixture.h"
#include "shell/system.h"

constexpr int FIXTURE_PICTURE_SIZE = 8;

// The colour of picture k of a fixture archive (palette index k + 1).
inline uint32_t PictureColour(int k) { return static_cast<uint32_t>(k + 1) << 16 | 0x64 << 8 | 0x32; }

class FrontendTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(StartKit(), 0);
        Game.sound_on = 1;
        Game.music_on = 1;
        ReplayRecordSlot = REPLAY_SLOT_NONE;
        ReplayPlaySlot = REPLAY_SLOT_NONE;
        ReplayFrame = 0;
        std::memset(&ReplayBuffer, 0, sizeof ReplayBuffer);
    }

    void TearDown() override {
        ShutdownKit();
        ShellTest::TearDown();
    }

    // An image archive of count pictures with its one-row palette, and a
    // sound archive of sounds short waves. Paths are host paths.
    static void WriteArchives(const char* images, const char* palette, int count, const char* sounds, int sound_count) {
        uint8_t colours[1024] = {};
        for (int k = 0; k < count && k < 255; ++k) {
            const uint32_t c = PictureColour(k);
            colours[4 * (k + 1)] = static_cast<uint8_t>(c);
            colours[4 * (k + 1) + 1] = static_cast<uint8_t>(c >> 8);
            colours[4 * (k + 1) + 2] = static_cast<uint8_t>(c >> 16);
        }
        std::vector<ByteBuffer> bitmaps;
        for (int k = 0; k < count; ++k) {
            std::vector<uint8_t> pixels(FIXTURE_PICTURE_SIZE * FIXTURE_PICTURE_SIZE, static_cast<uint8_t>(k + 1));
            ByteBuffer bmp;
            BuildBitmap8(FIXTURE_PICTURE_SIZE, FIXTURE_PICTURE_SIZE, pixels.data(), colours, &bmp);
            bitmaps.push_back(bmp);
        }
        ByteBuffer archive;
        BuildImageArchive(bitmaps, &archive);
        WriteBytes(images, archive);
        uint8_t row[1024];
        BuildPaletteRow(colours, row);
        WriteBytes(palette, std::vector<uint8_t>(row, row + 1024));
        WriteSoundArchive(sounds, sound_count);
    }

    // The picture whose colour is at (x, y) drawn untinted, or -1.
    static int PictureAt(int x, int y) {
        const uint32_t c = KitGetPixel(x, y);
        if ((c & 0xFFFF) != 0x6432) return -1;
        return static_cast<int>(c >> 16) - 1;
    }

    // One menu frame's input: the lines pressed this frame on side 0.
    static void Press(std::initializer_list<int> lines, int side = 0) {
        for (PlayerSlot& slot : Game.players) std::memset(slot.pressed, 0, sizeof slot.pressed);
        for (int line : lines) Game.players[side].pressed[line] = 1;
    }

    // One frame of the current scene on a cleared screen, with these lines
    // pressed (and the pads not polled, so only they are).
    static void Frame(std::initializer_list<int> lines = {}) {
        Press(lines);
        ClearDrawTarget();
        RunScene(&Game);
    }

    // The match a playback starts: fighters, colours, rounds and stage in
    // the game state, as the replay file gave them.
    struct MatchSetUp {
        int32_t fighter[2];
        uint8_t colour[2];
        uint8_t rounds;
        uint8_t stage;
    };
    static void ExpectMatchSetUp(const MatchSetUp& m) {
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(Game.players[side].fighter_id, m.fighter[side]) << side;
            EXPECT_EQ(Game.players[side].colour, m.colour[side]) << side;
        }
        EXPECT_EQ(Game.rounds, m.rounds);
        EXPECT_EQ(Game.stage, m.stage);
    }

    // The sounds a scene loaded, in archive order, from the volume it gave
    // each after loading (audio log since it was last cleared).
    static std::vector<int> SoundHandles() {
        std::vector<int> handles;
        for (const KitAudioEvent& e : AudioCalls(KIT_AUDIO_SOUND_VOLUME)) handles.push_back(e.handle);
        return handles;
    }
};
