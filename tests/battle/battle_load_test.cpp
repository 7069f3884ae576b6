// The battle load on the generated placeholder data: everything the battle draws
// or plays gets a handle, a missing archive fails the load, and the music
// follows the game mode.
#include "battle/battle_load.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "battle/battle_scene.h"
#include "battle/draw_world.h"
#include "battle/generated_battle.h"
#include "engine/learning.h"
#include "harness/audio_log.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"
#include "tools/placeholder/ran_data.h"

namespace {

class BattleLoad : public GeneratedBattle {
protected:
    void SetUp() override {
        GeneratedBattle::SetUp();
        SeedGameRandom(3);
        Game.music_on = 1;
        Game.sound_on = 1;
        Game.game_mode = MODE_VERSUS;
        Game.stage = 9;
        Game.rounds = 1;
        Game.players[0].fighter_id = FIGHTER_RAN;
        Game.players[1].fighter_id = FIGHTER_RAN;
        Game.players[1].colour = 2;
        for (uint8_t& v : Game.settings.values) v = 5;
        Game.settings.values[SETTING_ANNOUNCER] = 3;
        KitClearAudioLog();
    }

    // The music the load started, or "" when it started none.
    static std::string MusicStarted() {
        const std::vector<KitAudioEvent> starts = AudioCalls(KIT_AUDIO_MUSIC_START);
        return starts.empty() ? "" : starts.back().path;
    }

    static void ExpectAllLoaded(const int32_t* handles, int count, const char* what) {
        for (int i = 0; i < count; ++i) EXPECT_NE(handles[i], -1) << what << " " << i;
    }
};

TEST_F(BattleLoad, GivesEveryPictureAndSoundTheBattleUsesAHandle) {
    // Leftovers of an earlier battle must not survive the load.
    Battle.fighters[0].voice_sounds[99] = 12345;
    Battle.fighters[1].box_frames[999].boxes[0].half_width = 7;
    testing::internal::CaptureStderr();
    LoadBattle(&Game, &Battle);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    EXPECT_EQ(Game.phase, BATTLE_PHASE_MATCH_INIT);
    EXPECT_EQ(Game.stage, BATTLE_STAGE);  // whatever was chosen

    ExpectAllLoaded(Battle.hud_images, HUD_IMAGES, "HUD picture");
    ExpectAllLoaded(Battle.effect_images, EFFECT_IMAGES, "effect picture");
    ExpectAllLoaded(&Battle.effect_sounds[0][0], EFFECT_SOUND_KINDS * EFFECT_SOUND_VARIANTS, "effect sound");
    ExpectAllLoaded(Battle.system_sounds, SYSTEM_SOUNDS, "system sound");
    ExpectAllLoaded(Battle.announcer_sounds, ANNOUNCER_SOUNDS, "announcer call");
    EXPECT_NE(Battle.stage_image, -1);
    for (const Fighter& f : Battle.fighters) {
        const SpriteGeometrySet& set = SpriteGeometryTable[FIGHTER_RAN];
        for (int32_t s = 0; s < set.count; ++s) {
            if (FindSpriteGeometry(FIGHTER_RAN, s) != nullptr) {
                EXPECT_NE(f.images[s], -1) << "sprite " << s;
            }
        }
        ExpectAllLoaded(f.voice_sounds, VoiceCountTable[FIGHTER_RAN], "voice");
        EXPECT_EQ(f.voice_sounds[99], -1);
    }
    // Two sides on one fighter have their own pictures.
    EXPECT_NE(Battle.fighters[0].images[0], Battle.fighters[1].images[0]);

    // ran's box file widens the vulnerable box of its first frames over the
    // table (ran's own generated frames); from the table's count on every
    // frame is empty.
    const Fighter* f = &Battle.fighters[1];
    EXPECT_EQ(f->box_frames[0].boxes[5].half_width, 24);
    EXPECT_EQ(f->box_frames[20].boxes[5].half_width, RanBoxFrame(20).boxes[5].half_width);
    int32_t last = 425;  // the table's last frame with a body
    while (last > 0 && RanBoxFrame(last).boxes[0].half_width == 0) --last;
    ASSERT_GT(last, 20);
    EXPECT_EQ(f->box_frames[last].boxes[0].y, RanBoxFrame(last).boxes[0].y);
    EXPECT_EQ(f->box_frames[last].boxes[0].half_width, RanBoxFrame(last).boxes[0].half_width);
    EXPECT_EQ(f->box_frames[426].boxes[0].half_width, 0);
    EXPECT_EQ(f->box_frames[999].boxes[0].half_width, 0);
}

// The load keeps the pictures as they are stored, and they are drawn
// straight from there: a load costs the same however many pictures a battle
// never shows, and a picture's first draw makes nothing. Asking a picture's
// size makes nothing either.
TEST_F(BattleLoad, MakesNoPictureReadyForDrawingBeforeOrWhenItIsDrawn) {
    LoadBattle(&Game, &Battle);
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    EXPECT_GT(KitLiveImageCount(), 2 * FIGHTER_IMAGES);
    EXPECT_EQ(KitDecodedImageCount(), 0);
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(Battle.stage_image, &w, &h), 0);
    EXPECT_GT(w, 0);
    EXPECT_EQ(KitDecodedImageCount(), 0);
    SetDrawTarget(KIT_BACK_SCREEN);
    DrawImage(0, 0, Battle.fighters[0].images[0], 1);
    DrawImage(0, 0, Battle.fighters[0].images[0], 1);
    DrawImage(0, 0, Battle.fighters[1].images[3], 1);
    EXPECT_EQ(KitDecodedImageCount(), 0);
    DeleteAllImages();
    EXPECT_EQ(KitDecodedImageCount(), 0);
}

TEST_F(BattleLoad, SidesOnOneFighterShowTheirOwnColours) {
    LoadBattle(&Game, &Battle);
    ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
    SetDrawTarget(KIT_BACK_SCREEN);
    ClearDrawTarget();
    DrawImage(0, 0, Battle.fighters[0].images[0], 1);
    DrawImage(200, 0, Battle.fighters[1].images[0], 1);
    // The middle of the figure's body: the origin of sprite 0 is (68, 118).
    const uint32_t body0 = KitGetPixel(68, 118 - 65);
    const uint32_t body1 = KitGetPixel(200 + 68, 118 - 65);
    EXPECT_NE(body0, 0u);
    EXPECT_NE(body1, 0u);
    EXPECT_NE(body0, body1);
}

TEST_F(BattleLoad, AMissingArchiveFailsTheLoadAndAMissingBoxTableDoesNot) {
    struct Case {
        const char* file;
        int32_t exit_code;
    };
    // clang-format off
    const Case cases[] = {
        {"data/prm.bin", EXIT_LOAD_FAILED},
        {"data/stg.bin", EXIT_LOAD_FAILED},
        {"data/eft.pal", EXIT_LOAD_FAILED},
        {"data/hat.bin", EXIT_LOAD_FAILED},
        {"wave/prm.bin", EXIT_LOAD_FAILED},
        {"wave/eft.bin", EXIT_LOAD_FAILED},
        {"wave/hat.bin", EXIT_LOAD_FAILED},
        {"data/hat.dat", EXIT_RUNNING},  // no box table is no error
        {"boc/ran_box.txt", EXIT_RUNNING},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SetUp();
        Game.players[1].fighter_id = FIGHTER_HAT;
        Battle.fighters[1].box_frames[0].boxes[0].half_width = 99;  // an earlier battle's
        const std::string away = std::string(c.file) + ".away";
        std::filesystem::rename(c.file, away);
        testing::internal::CaptureStderr();
        LoadBattle(&Game, &Battle);
        const std::string err = testing::internal::GetCapturedStderr();
        std::filesystem::rename(away, c.file);
        EXPECT_EQ(Game.exit_code, c.exit_code);
        EXPECT_EQ(err.empty(), c.exit_code == EXIT_RUNNING) << err;
        // The load goes on after a failure; the frame loop ends at its next test.
        EXPECT_EQ(Game.phase, BATTLE_PHASE_MATCH_INIT);
        if (std::string(c.file) != "wave/eft.bin") {
            EXPECT_NE(Battle.effect_sounds[65][2], -1);
        }
        const Fighter* hat = &Battle.fighters[1];
        if (std::string(c.file) == "data/hat.dat") {
            EXPECT_EQ(hat->box_frames[0].boxes[0].half_width, 0);
        } else {
            EXPECT_GT(hat->box_frames[0].boxes[0].half_width, 0) << "hat's table, not the earlier battle's";
            EXPECT_NE(hat->box_frames[0].boxes[0].half_width, 99);
        }
        // Without ran's box file the table's frames stand.
        const int16_t ran_vulnerable =
            std::string(c.file) == "boc/ran_box.txt" ? RanBoxFrame(0).boxes[5].half_width : 24;
        EXPECT_EQ(Battle.fighters[0].box_frames[0].boxes[5].half_width, ran_vulnerable);
        DeleteAllImages();
        DeleteAllSounds();
    }
}

TEST_F(BattleLoad, MusicFollowsTheGameMode) {
    struct Case {
        int32_t mode;
        const char* music;
    };
    // clang-format off
    const Case cases[] = {
        {MODE_STORY,    "music\\fight01.dat"},  // the opponent's track: side 1 plays hat
        {MODE_ARCADE,   "music\\fight02.dat"},  // the stage's track
        {MODE_VERSUS,   "music\\fight02.dat"},
        {MODE_TRAINING, "music\\fight02.dat"},
        {MODE_REPLAY,   "music\\fight02.dat"},
        {MODE_DEMO,     "music\\fight02.dat"},
        {5,             ""},  // any other mode leaves the music as it is
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        Game.players[1].fighter_id = FIGHTER_HAT;
        Game.game_mode = c.mode;
        LoadBattle(&Game, &Battle);
        EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
        EXPECT_EQ(MusicStarted(), c.music);
        DeleteAllImages();
        DeleteAllSounds();
    }
}

}  // namespace
