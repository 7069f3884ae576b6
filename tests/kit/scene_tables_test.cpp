// The kit over a long run of scenes: each scene's pictures and sounds made,
// then all deleted as the scene switch deletes them. The kit's tables hold
// one scene's worth however many scenes have passed, handles still count up
// and are never given twice, and a handle of a scene gone is refused; the
// headless log of sound calls keeps its last calls and counts them all.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "kit/kit_internal.h"
#include "kit/kit_test_support.h"
#include "kit/sound_device.h"

namespace {

class SceneTables : public HeadlessKit {};

// Picture i of a scene is i % WIDTHS + 1 pixels wide, so its size tells
// which picture a handle found.
constexpr int WIDTHS = 50;
int WidthOf(int i) { return i % WIDTHS + 1; }

struct Scene {
    std::vector<int> images;
    std::vector<int> sounds;
};

// A scene's pictures (8-bit and 24-bit in turn) and sounds.
Scene MakeScene(int images, int sounds) {
    static uint32_t palette[256];
    for (int i = 0; i < 256; i++) palette[i] = (uint32_t)i * 0x010101u;
    Scene s;
    for (int i = 0; i < images; i++) {
        const int w = WidthOf(i);
        s.images.push_back(i % 2 ? MakeImage(MakeBmp8(w, 2, palette, [](int x, int) { return (uint8_t)(x + 1); }))
                                 : MakeImage(MakeBmp24(w, 2, [](int, int) { return 0x102030u; })));
    }
    const std::vector<uint8_t> wave = MakeWave(20);
    for (int i = 0; i < sounds; i++) s.sounds.push_back(CreateSoundFromMemory(wave.data(), (int)wave.size(), -1));
    return s;
}

// Every use of a handle that is not a live picture or sound fails or answers 0.
void ExpectRefused(int image, int sound) {
    int w = -7;
    EXPECT_EQ(GetImageSize(image, &w, nullptr), -1) << image;
    EXPECT_EQ(w, -7);
    EXPECT_EQ(DrawImage(0, 0, image, 0), -1) << image;
    EXPECT_EQ(StartSound(sound, 1, 1), -1) << sound;
    EXPECT_EQ(IsSoundPlaying(sound), 0) << sound;
    EXPECT_EQ(SetSoundVolume(100, sound), -1) << sound;
    EXPECT_EQ(HaltSound(sound), -1) << sound;
}

TEST_F(SceneTables, HoldOneSceneHoweverManyHaveGone) {
    constexpr int SCENES = 100;
    // The first scene is the largest; the rest vary below it, as a run of
    // title, select and battle scenes does.
    constexpr int MOST_IMAGES = 300, MOST_SOUNDS = 120;
    int image_room = 0, sound_room = 0;
    int last_image = 0, last_sound = 0;
    Scene before;
    std::vector<int> first_images, first_sounds;  // the first handle of every scene gone
    for (int scene = 0; scene < SCENES; ++scene) {
        const int images = scene == 0 ? MOST_IMAGES : 100 + scene * 37 % 200;
        const int sounds = scene == 0 ? MOST_SOUNDS : 40 + scene * 13 % 80;
        const Scene now = MakeScene(images, sounds);
        ASSERT_EQ(KitLiveImageCount(), images);
        ASSERT_EQ(KitLiveSoundCount(), sounds);
        // Handles count up over the whole run: none is given twice.
        for (int h : now.images) {
            ASSERT_GT(h, last_image);
            last_image = h;
        }
        for (int h : now.sounds) {
            ASSERT_GT(h, last_sound);
            last_sound = h;
        }
        // Each live handle finds its own picture and sound.
        for (int i = 0; i < images; i += 7) {
            int w = 0, h = 0;
            ASSERT_EQ(GetImageSize(now.images[i], &w, &h), 0);
            EXPECT_EQ(w, WidthOf(i)) << "scene " << scene << " picture " << i;
        }
        EXPECT_EQ(StartSound(now.sounds.back(), 1, 1), 0);
        EXPECT_EQ(IsSoundPlaying(now.sounds.back()), 1);
        EXPECT_EQ(HaltSound(now.sounds.back()), 0);
        // The last scene's handles and the first of every earlier one are
        // gone, and the handles not given yet are not there.
        for (size_t i = 0; i < before.images.size() || i < before.sounds.size(); ++i) {
            ExpectRefused(i < before.images.size() ? before.images[i] : -1,
                          i < before.sounds.size() ? before.sounds[i] : -1);
        }
        for (size_t i = 0; i < first_images.size(); ++i) ExpectRefused(first_images[i], first_sounds[i]);
        ExpectRefused(last_image + 1, last_sound + 1);
        for (int h : {-1, 0, INT_MIN, INT_MAX}) ExpectRefused(h, h);
        if (scene == 0) {
            image_room = KitImageTableRoom();
            sound_room = KitSoundTableRoom();
            EXPECT_GE(image_room, MOST_IMAGES);
            EXPECT_GE(sound_room, MOST_SOUNDS);
        }
        EXPECT_LE(KitImageTableRoom(), image_room) << "scene " << scene;
        EXPECT_LE(KitSoundTableRoom(), sound_room) << "scene " << scene;
        DeleteAllImages();
        DeleteAllSounds();
        EXPECT_EQ(KitLiveImageCount(), 0);
        EXPECT_EQ(KitLiveSoundCount(), 0);
        first_images.push_back(now.images.front());
        first_sounds.push_back(now.sounds.front());
        before = now;
        if (HasFailure()) return;
    }
}

// Sound i of a scene holds the value 100 * (i + 1) + scene in every sample.
std::vector<int> MakeSoundsOfScene(int scene, int count) {
    std::vector<int> handles;
    for (int i = 0; i < count; i++) {
        const std::vector<uint8_t> wave = MakePcmWave(44100, 1, 16, std::vector<int32_t>(4000, 100 * (i + 1) + scene));
        handles.push_back(CreateSoundFromMemory(wave.data(), (int)wave.size(), -1));
    }
    return handles;
}

int16_t MixOneFrame() {
    int16_t stream[KIT_MIX_CHANNELS] = {};
    KitMixSounds(stream, 1);
    return stream[0];
}

// With the device open the mixer finds a sound by its place in the table:
// after many scenes a sound started still sounds its own samples, one left
// playing at the scene switch goes silent, and the old scenes' handles
// start nothing.
void LaterScenesMixTheirOwnSounds() {
    constexpr int SCENES = 30, SOUNDS = 6;
    std::vector<int> before;
    for (int scene = 0; scene < SCENES; ++scene) {
        const std::vector<int> now = MakeSoundsOfScene(scene, SOUNDS);
        for (int h : before) CHILD_EXPECT(StartSound(h, 1, 1) == -1);
        CHILD_EXPECT(MixOneFrame() == 0);
        for (int i : {SOUNDS - 1, 0, 3}) {
            CHILD_EXPECT(StartSound(now[i], 1, 1) == 0);
            const int16_t mixed = MixOneFrame();
            if (mixed != 100 * (i + 1) + scene)
                std::fprintf(stderr, "scene %d sound %d mixed as %d\n", scene, i, mixed);
            CHILD_EXPECT(HaltSound(now[i]) == 0);
        }
        // Two left playing when the scene ends.
        StartSound(now[1], 1, 1);
        StartSound(now[4], 1, 1);
        CHILD_EXPECT(MixOneFrame() == 200 + scene + 500 + scene);
        DeleteAllSounds();
        CHILD_EXPECT(MixOneFrame() == 0);
        CHILD_EXPECT(IsSoundPlaying(now[1]) == 0);
        before = now;
    }
}

TEST(SceneTablesDevice, LaterScenesMixTheirOwnSounds) {
    EXPECT_EQ(FailuresOnSilentSoundDevice(LaterScenesMixTheirOwnSounds), "");
}

TEST_F(SceneTables, AudioLogKeepsItsLastCallsAndCountsThemAll) {
    // Three times round the log and a little more; each call logs the
    // volume it was given, so an entry tells which call it is.
    const int calls = 3 * KIT_AUDIO_LOG_ROOM + 5;
    for (int i = 0; i < calls; i++) SetMusicVolume(i);
    ASSERT_EQ(KitAudioLogCount(), calls);
    const int oldest = calls - KIT_AUDIO_LOG_ROOM;
    for (int i : {0, 1, KIT_AUDIO_LOG_ROOM, oldest - 1, calls, -1}) EXPECT_EQ(KitAudioLogEntry(i), nullptr) << i;
    for (int i = oldest; i < calls; i++) {
        const KitAudioEvent* e = KitAudioLogEntry(i);
        ASSERT_NE(e, nullptr) << i;
        ASSERT_EQ(e->call, KIT_AUDIO_MUSIC_VOLUME) << i;
        ASSERT_EQ(e->value, i);
    }
    // A clear starts the count again, from the first place of the log.
    KitClearAudioLog();
    EXPECT_EQ(KitAudioLogCount(), 0);
    EXPECT_EQ(KitAudioLogEntry(0), nullptr);
    StartMusic("music/none_such.dat", KIT_MUSIC_ONCE);
    HaltMusic();
    ASSERT_EQ(KitAudioLogCount(), 2);
    EXPECT_STREQ(KitAudioLogEntry(0)->path, "music/none_such.dat");
    EXPECT_EQ(KitAudioLogEntry(1)->call, KIT_AUDIO_MUSIC_HALT);
    SetMusicVolume(255);
}

}  // namespace
