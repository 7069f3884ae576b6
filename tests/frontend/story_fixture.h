#pragma once
// The story scenes on the headless kit, over small archives in the game's
// formats. Every picture is two by two pixels and says which picture it
// is: for picture number n its top row is 0x10nnnn, 0x20nnnn and its bottom
// row 0x30nnnn, 0x40nnnn, so a pixel drawn opaque on screen names the
// picture and the quarter of it that lies there (a mirrored picture shows
// its right half on the left). Scene frames are run one at a time with chosen presses, the
// way the frame loop runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/shell_fixture.h"
#include "frontend/intro_scene.h"
#include "frontend/scenes.h"
#include "frontend/win_scene.h"
#include "frontend/win_tables.h"
#include "harness/audio_log.h"
#include "kit/kit.h"
#include "shell/draw.h"
#include "shell/input.h"
#include "shell/system.h"

constexpr uint32_t TOP_LEFT = 0x100000, TOP_RIGHT = 0x200000;
constexpr uint32_t BOTTOM_LEFT = 0x300000, BOTTOM_RIGHT = 0x400000;
constexpr int STAGE_PICTURES = 24;

class StoryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WritePictures("data/dmo", DMO_PICTURE_COUNT);
        WritePictures("data/win", WIN_PICTURE_COUNT);
        WritePictures("data/stg", STAGE_PICTURES);
        WriteSoundArchive("wav/dmo.bin", DMO_VOICE_COUNT);
        WriteSoundArchive("wave/win.bin", WIN_SOUND_COUNT);
        InitSystem();
        SetDefaultSettings(&Game.settings);
        Game.players[0].side = 0;
        Game.players[1].side = 1;
        Game.players[0].fighter_id = 0;
        Game.players[1].fighter_id = 4;
        Game.stage = 3;
    }

    void TearDown() override {
        ShutdownKit();
        ShellTest::TearDown();
    }

    // The scene, entered as the win scene or the title would enter it.
    void Enter(int32_t scene) {
        ChangeScene(scene, 1);
        KitClearAudioLog();
    }

    // One frame of the current scene with the given lines pressed on
    // `side`; false (and nothing run) once the scene has been left.
    bool Frame(std::vector<int> lines = {}, int side = 0) {
        if (Game.scene != SCENE_INTRO && Game.scene != SCENE_WIN) return false;
        for (PlayerSlot& p : Game.players)
            for (int16_t& v : p.pressed) v = 0;
        for (int line : lines) Game.players[side].pressed[line] = 1;
        ClearDrawTarget();
        if (drawing_) SetClipRect(0, 0, 639, 479);
        else SetClipRect(0, 0, 0, 0);
        if (Game.scene == SCENE_INTRO) RunIntroScene(&Game);
        else RunWinScene(&Game);
        SetClipRect(0, 0, 639, 479);
        return true;
    }

    // Frames from now on are drawn whole (or clipped again).
    void ShowDrawing(bool on = true) { drawing_ = on; }

    // Runs frames without input while the phase stays; returns how many ran.
    int FramesInPhase(int limit = 5000) {
        const int32_t scene = Game.scene, phase = Game.phase;
        int n = 0;
        while (n < limit && Game.scene == scene && Game.phase == phase && Frame()) ++n;
        return n;
    }

    // Frames run until the phase is `phase` (or the scene is left).
    int FramesUntilPhase(int32_t phase, int limit = 5000) {
        const int32_t scene = Game.scene;
        int n = 0;
        while (n < limit && Game.scene == scene && Game.phase != phase && Frame()) ++n;
        return n;
    }

    // The picture whose pixel is on screen at (x, y): its number, or -1 when
    // none is (or it is blended); *right and *bottom tell which quarter.
    static int PictureAt(int x, int y, bool* right = nullptr, bool* bottom = nullptr) {
        const uint32_t p = KitGetPixel(x, y);
        const uint32_t quarter = p & 0xFF0000;
        if (quarter < TOP_LEFT || quarter > BOTTOM_RIGHT || (quarter & 0x0F0000) != 0) return -1;
        if (right) *right = quarter == TOP_RIGHT || quarter == BOTTOM_RIGHT;
        if (bottom) *bottom = quarter >= BOTTOM_LEFT;
        return static_cast<int>(p & 0xFFFF);
    }

    static std::vector<std::string> MusicStarted() {
        std::vector<std::string> v;
        for (const KitAudioEvent& e : AudioCalls(KIT_AUDIO_MUSIC_START)) v.push_back(e.path);
        return v;
    }
    // Sound starts and halts of one handle, in order: 'S' and 'H'.
    static std::string SoundCallsOf(int32_t handle) {
        std::string s;
        for (int i = 0; i < KitAudioLogCount(); ++i) {
            const KitAudioEvent* e = KitAudioLogEntry(i);
            if (e->handle != handle) continue;
            if (e->call == KIT_AUDIO_SOUND_START) s += 'S';
            if (e->call == KIT_AUDIO_SOUND_HALT) s += 'H';
        }
        return s;
    }
    static int VolumeOf(int32_t handle) {
        const std::vector<KitAudioEvent> volumes = AudioCalls(KIT_AUDIO_SOUND_VOLUME, handle);
        return volumes.empty() ? -1 : volumes.back().value;
    }

private:
    bool drawing_ = false;

    static void WritePictures(const std::string& base, int count) {
        std::vector<ByteBuffer> bitmaps;
        for (int n = 0; n < count; ++n) {
            const uint32_t number = static_cast<uint32_t>(n);
            const uint32_t px[4] = {TOP_LEFT | number, TOP_RIGHT | number, BOTTOM_LEFT | number, BOTTOM_RIGHT | number};
            ByteBuffer bmp;
            BuildBitmap24(2, 2, px, &bmp);
            bitmaps.push_back(bmp);
        }
        ByteBuffer archive;
        BuildImageArchive(bitmaps, &archive);
        WriteBytes((base + ".bin").c_str(), archive);
        WriteBytes((base + ".pal").c_str(), std::vector<uint8_t>(1024, 0));
    }
};
