#pragma once
// The menu scenes run on the headless kit in a fresh working folder, with
// small archives of their own: every picture an 8 x 8 block of one colour
// (the fighter portraits clear, so the grid area stays readable), every
// sound the same short wave.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../shell/shell_fixture.h"
#include "frontend/select_scene.h"
#include "frontend/title_scene.h"
#include "harness/audio_log.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/system.h"

class FrontTest : public ShellTest {
protected:
    static constexpr uint8_t WHITE = 255;

    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(StartKit(), 0);
        SetDefaultFlags(Game.flags);
        SetDefaultSettings(&Game.settings);
        Game.music_on = 1;
        Game.sound_on = 1;
        Game.players[0].side = 0;
        Game.players[1].side = 1;
        WriteFrontArchives();
    }

    void TearDown() override {
        ShutdownKit();
        ShellTest::TearDown();
    }

    // Palette entry i: never black (which is see-through) except entry 0;
    // entry 255 is white.
    static void Colours(uint8_t colours[1024]) {
        for (int i = 0; i < 256; ++i) {
            colours[4 * i] = 128;
            colours[4 * i + 1] = static_cast<uint8_t>(255 - i);
            colours[4 * i + 2] = static_cast<uint8_t>(i);
            colours[4 * i + 3] = 0;
        }
        colours[0] = colours[1] = colours[2] = 0;
        colours[4 * 255] = colours[4 * 255 + 1] = colours[4 * 255 + 2] = 255;
    }

    static ByteBuffer Block(uint8_t index, int w = 8, int h = 8) {
        uint8_t colours[1024];
        Colours(colours);
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h, index);
        ByteBuffer bmp;
        BuildBitmap8(w, h, pixels.data(), colours, &bmp);
        return bmp;
    }

    static void WritePalette(const char* path) {
        uint8_t colours[1024], row[1024];
        Colours(colours);
        BuildPaletteRow(colours, row);
        WriteBytes(path, std::vector<uint8_t>(row, row + 1024));
    }

    // Title: background of colour 1, white 256 x 24 captions.
    // Select: picture i of colour i + 1, the portraits clear.
    static void WriteFrontArchives() {
        std::vector<ByteBuffer> title = {Block(1)};
        for (int k = 0; k < TITLE_ENTRIES; ++k) title.push_back(Block(WHITE, 256, 24));
        ByteBuffer archive;
        BuildImageArchive(title, &archive);
        WriteBytes("data/tit.bin", archive);
        WritePalette("data/tit.pal");
        WriteSoundArchive("wave/tit.bin", TITLE_SOUNDS);

        std::vector<ByteBuffer> select;
        for (int i = 0; i < SELECT_IMAGES; ++i) {
            const bool portrait = i >= SEL_IMAGE_PORTRAIT && i < SEL_IMAGE_PORTRAIT + FIGHTER_IDS;
            select.push_back(Block(portrait ? 0 : static_cast<uint8_t>(i + 1)));
        }
        BuildImageArchive(select, &archive);
        WriteBytes("data/sel.bin", archive);
        WritePalette("data/sel.pal");
        WriteSoundArchive("wave/sel.bin", SELECT_SOUND_ENTRIES);
    }

    // This frame's menu input, as the frame loop's polling would leave it.
    static void ClearPads() {
        for (PlayerSlot& p : Game.players) {
            std::memset(p.held, 0, sizeof p.held);
            std::memset(p.pressed, 0, sizeof p.pressed);
        }
    }
    static void Press(int side, int line) {
        Game.players[side].pressed[line] = 1;
        Game.players[side].held[line] = 1;
    }
    static void Hold(int side, int line) { Game.players[side].held[line] = 1; }

    // Starts of a sound handle in the kit's audio log since it was cleared.
    static int Starts(int32_t handle) { return handle < 0 ? 0 : CountAudio(KIT_AUDIO_SOUND_START, handle); }
    static int AllStarts() { return CountAudio(KIT_AUDIO_SOUND_START); }
};
