// The replay menu scene, frame by frame on fixture archives: the slot scan
// and list, the cursor, and the starts of a recording and a playback.
#include "frontend/replay_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "frontend/scenes.h"
#include "frontend_fixture.h"
#include "shell/system.h"

namespace {

// Each test starts in the replay menu scene in replay mode with default settings, its image and
// sound archives written, and nothing shown yet.
class ReplayMenu : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        // The sound count written here is the count MenuSoundsPlayAtTheSoundEffectVolume expects
        // volume calls for.
        WriteArchives("data/rep.bin", "data/rep.pal", REPLAY_MENU_IMAGES, "wave/rep.bin", REPLAY_MENU_SOUNDS);
        SetDefaultSettings(&Game.settings);
        ChangeScene(SCENE_REPLAY_MENU, 1);
        Game.game_mode = MODE_REPLAY;
    }

    // A valid replay file in the slot with these fighters.
    static void WriteReplay(int slot, int32_t fighter0, int32_t fighter1, uint8_t fill = 0x21) {
        // The colours 3 and 1, the 2 rounds, stage 11 and 321 frames are the values the playback
        // test reads back after the file is loaded.
        auto r = std::make_unique<ReplayData>();
        r->magic = REPLAY_MAGIC;
        r->fighter[0] = fighter0;
        r->fighter[1] = fighter1;
        r->colour[0] = 3;
        r->colour[1] = 1;
        r->rounds = 2;
        r->stage = 11;
        // Every stored input byte becomes the fill value, so the playback test can read 0x42 back
        // from the last frame.
        std::memset(r->inputs, fill, sizeof r->inputs);
        r->frame_count = 321;
        std::vector<uint8_t> bytes(REPLAY_FILE_SIZE);
        EncodeReplay(r.get(), bytes.data());
        char path[REPLAY_PATH_SIZE];
        // The slot path is built in the game's own form and turned into a host path before
        // writing; the scan's messages show that form, as in replay\data14.rep.
        ReplayFilePath(slot, path);
        char host[REPLAY_PATH_SIZE];
        ToHostPath(path, host, sizeof host);
        WriteBytes(host, bytes);
    }

    // From the scene's start to the record/play choice.
    static void Enter() {
        // The scan and the fade-in finish within 60 frames, and input is tested only once the fade
        // is back at 0.
        for (int i = 0; i < 60 && Game.phase != REPLAY_MENU_MODE; ++i) Frame();
        ASSERT_EQ(Game.phase, REPLAY_MENU_MODE);
        ASSERT_EQ(Game.fade, 0);
    }

    // From the record/play choice into the slot list with that choice.
    static void OpenSlots(uint8_t choice) {
        // A single down press reaches the other choice from either one, so one press is enough to
        // switch.
        if (ReplayMenuChoice != choice) Frame({INPUT_DOWN});
        Frame({INPUT_A});
        ASSERT_EQ(Game.phase, REPLAY_MENU_SLOTS);
    }

    // Moves the cursor to the slot with right and down presses.
    static void MoveTo(int slot) {
        // The list opens on slot 0. Right steps a whole page and down one row, so with ten slots a
        // page, as the wrap cases show, slot 57 takes five rights and seven downs.
        for (int i = 0; i < slot / REPLAY_SLOTS_PER_PAGE; ++i) Frame({INPUT_RIGHT});
        for (int i = 0; i < slot % REPLAY_SLOTS_PER_PAGE; ++i) Frame({INPUT_DOWN});
        ASSERT_EQ(ReplaySlotCursor, slot);
    }

    // Confirm, then the fade-out and the start.
    static void ConfirmAndBegin() {
        // The loop stops when the scene changes, which is a start, or when the phase is back at
        // the slot list, which is a refusal; otherwise it stops after 30 frames.
        Frame({INPUT_C});
        for (int i = 0; i < 30 && Game.scene == SCENE_REPLAY_MENU && Game.phase != REPLAY_MENU_SLOTS; ++i) Frame();
    }
};

TEST_F(ReplayMenu, TheListShowsValidSlotsWithTheirNamesAndOthersDark) {
    // Slots 3 and 57 get valid files, and slot 4 a file of the right size whose magic is zero.
    WriteReplay(3, 4, 7);
    WriteBytes("replay/data04.rep", std::vector<uint8_t>(REPLAY_FILE_SIZE, 0));  // bad magic
    WriteReplay(57, 0, 8);
    Enter();
    for (int slot = 0; slot < REPLAY_SLOTS; ++slot) {
        EXPECT_EQ(ReplaySlotValid[slot], slot == 3 || slot == 57 ? 1 : 0) << slot;
    }
    EXPECT_EQ(ReplaySlotFighters[57][0], 0);
    EXPECT_EQ(ReplaySlotFighters[57][1], 8);
    OpenSlots(REPLAY_CHOICE_PLAY);
    Frame();  // drawn with the cursor on slot 0
    // Rows start at y 64 and are 32 pixels apart, and +16 lands inside the row: slot 3 is read at
    // y 176 and slot 4 at y 208.
    const int y3 = 64 + 32 * 3 + 16, y4 = 64 + 32 * 4 + 16;
    EXPECT_EQ(PictureAt(200, y3), REPLAY_IMAGE_SLOT_LABEL);
    // The slot number is drawn as two digits, tens then units, so slot 3 shows 0 and 3.
    EXPECT_EQ(PictureAt(270, y3), REPLAY_IMAGE_DIGIT + 0);
    EXPECT_EQ(PictureAt(300, y3), REPLAY_IMAGE_DIGIT + 3);
    EXPECT_EQ(PictureAt(380, y3), REPLAY_IMAGE_FIGHTER_NAME + 4);
    EXPECT_EQ(PictureAt(500, y3), REPLAY_IMAGE_FIGHTER_NAME + 7);
    // An invalid slot: its label greyed, no names.
    const uint32_t label = PictureColour(REPLAY_IMAGE_SLOT_LABEL);
    // An invalid slot's label is not drawn in the picture's own colour, but some blue is left in
    // it.
    EXPECT_NE(KitGetPixel(200, y4), label);
    EXPECT_GT(KitGetPixel(200, y4) & 0xFF, 0u) << "grey keeps the blue channel";
    // -1 means no picture is found there, so no fighter name is drawn for an invalid slot.
    EXPECT_EQ(PictureAt(380, y4), -1);
    // The marked invalid slot (0) is dark red: no green or blue left.
    EXPECT_EQ(KitGetPixel(200, 64 + 16) & 0xFFFF, 0u);
}

TEST_F(ReplayMenu, SlotCursorWrapsInsideAPageAndAcrossPages) {
    Enter();
    OpenSlots(REPLAY_CHOICE_RECORD);
    struct Move {
        uint8_t from;
        int line;
        uint8_t to;
    };
    // Up and down wrap inside a page of ten (20 up gives 29). Left and right move a page and wrap
    // across the ends (5 left gives 95).
    const Move moves[] = {
        {20, INPUT_UP, 29}, {29, INPUT_DOWN, 20}, {5, INPUT_LEFT, 95},   {95, INPUT_RIGHT, 5},
        {21, INPUT_UP, 20}, {28, INPUT_DOWN, 29}, {45, INPUT_RIGHT, 55}, {45, INPUT_LEFT, 35},
    };
    for (const Move& m : moves) {
        // The cursor is set directly and the audio log cleared, so each move must start exactly
        // one sound.
        ReplaySlotCursor = m.from;
        KitClearAudioLog();
        Frame({m.line});
        EXPECT_EQ(ReplaySlotCursor, m.to) << int(m.from) << " line " << m.line;
        EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_START), 1);
    }
}

TEST_F(ReplayMenu, EveryStartOffersRecordingAndBackLeavesStepByStep) {
    // PLAY is set before the scene starts; Enter shows the scene resets it to RECORD.
    ReplayMenuChoice = REPLAY_CHOICE_PLAY;
    Enter();
    EXPECT_EQ(ReplayMenuChoice, REPLAY_CHOICE_RECORD);
    Frame({INPUT_UP});
    EXPECT_EQ(ReplayMenuChoice, REPLAY_CHOICE_PLAY);
    Frame({INPUT_A});
    EXPECT_EQ(ReplaySlotCursor, 0) << "the list opens on slot 0";
    Frame({INPUT_DOWN});
    Frame({INPUT_B});
    EXPECT_EQ(Game.phase, REPLAY_MENU_MODE) << "back from the list is at once";
    // Reopening the list puts the cursor back on slot 0, even though it was moved down before
    // going back.
    Frame({INPUT_A});
    EXPECT_EQ(ReplaySlotCursor, 0);
    // The first D leaves the list as B did; the second starts the fade from the choice back to the
    // title.
    Frame({INPUT_D});
    Frame({INPUT_D});
    for (int i = 0; i < 24; ++i) Frame();
    EXPECT_EQ(Game.scene, SCENE_REPLAY_MENU) << "the fade takes 25 frames";
    Frame();
    EXPECT_EQ(Game.scene, SCENE_TITLE);
}

TEST_F(ReplayMenu, MenuSoundsPlayAtTheSoundEffectVolume) {
    // A setting of 7 gives a volume of 70 on every menu sound, one call per loaded sound.
    Game.settings.values[SETTING_SE_VOLUME] = 7;
    KitClearAudioLog();
    Enter();
    const std::vector<KitAudioEvent> volumes = AudioCalls(KIT_AUDIO_SOUND_VOLUME);
    for (const KitAudioEvent& e : volumes) EXPECT_EQ(e.value, 70);
    EXPECT_EQ(volumes.size(), static_cast<size_t>(REPLAY_MENU_SOUNDS));
}

TEST_F(ReplayMenu, RecordingStartsThroughTheSelectSceneWithAFreshBuffer) {
    // Slot 12 already holds a replay, so recording starts over a valid file.
    WriteReplay(12, 5, 6);
    Game.settings.values[SETTING_ROUNDS] = 2;
    Game.training_life = 4;
    Game.training_power = 2;
    Game.show_damage = 1;
    // A play slot and input bytes left over from an earlier run must both be cleared by the start
    // of a recording.
    ReplayPlaySlot = 9;
    std::memset(ReplayBuffer.inputs, 0x7F, sizeof ReplayBuffer.inputs);
    Enter();
    OpenSlots(REPLAY_CHOICE_RECORD);
    MoveTo(12);
    ConfirmAndBegin();
    EXPECT_EQ(Game.scene, SCENE_SELECT);
    EXPECT_EQ(ReplayRecordSlot, 12);
    EXPECT_EQ(ReplayPlaySlot, REPLAY_SLOT_NONE);
    EXPECT_EQ(ReplayFrame, 0);
    // The select scene is entered with fighters 0 and 1, as the title hands them over.
    EXPECT_EQ(Game.players[0].fighter_id, 0);
    EXPECT_EQ(Game.players[1].fighter_id, 1);
    EXPECT_EQ(ReplayBuffer.magic, REPLAY_MAGIC);
    EXPECT_EQ(ReplayBuffer.rounds, 2);
    EXPECT_EQ(ReplayBuffer.stage, 0);
    EXPECT_EQ(ReplayBuffer.training_life, 4);
    EXPECT_EQ(ReplayBuffer.training_power, 2);
    EXPECT_EQ(ReplayBuffer.show_damage, 1);
    // A fresh buffer claims the full REPLAY_FRAMES, and its first and last input frames are zero,
    // not the 0x7F written above.
    EXPECT_EQ(ReplayBuffer.frame_count, REPLAY_FRAMES);
    EXPECT_EQ(ReplayBuffer.inputs[0][0], 0);
    EXPECT_EQ(ReplayBuffer.inputs[REPLAY_LAST_FRAME][1], 0);
}

// Recording over a slot whose file the scan could not read is the player
// asking to replace it: the match end saves over it.
TEST_F(ReplayMenu, RecordingOverAnUnreadableSlotReplacesItsFile) {
    std::filesystem::create_directories("replay");
    // A FIFO at the slot's path exists but cannot be read as a replay: the scan reports it on
    // stderr and marks the slot invalid.
    ASSERT_EQ(mkfifo("replay/data14.rep", 0644), 0);
    testing::internal::CaptureStderr();
    Enter();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("replay\\data14.rep: cannot be read"), std::string::npos);
    EXPECT_EQ(ReplaySlotValid[14], 0);
    OpenSlots(REPLAY_CHOICE_RECORD);
    MoveTo(14);
    ConfirmAndBegin();
    ASSERT_EQ(ReplayRecordSlot, 14);
    // Forty frames are taken as recorded, so the saved header must say 40.
    ReplayFrame = 40;
    SaveReplayFile();  // the match end
    ReplayHeader header{};
    // Saving puts a regular file in the FIFO's place, and the check then accepts it.
    ASSERT_TRUE(std::filesystem::is_regular_file("replay/data14.rep"));
    EXPECT_TRUE(CheckReplaySlot(14, &header));
    EXPECT_EQ(header.frame_count, 40);
}

TEST_F(ReplayMenu, PlayingGoesStraightToTheBattleWithTheStoredMatch) {
    WriteReplay(23, 2, 5, 0x42);
    Enter();
    OpenSlots(REPLAY_CHOICE_PLAY);
    // Slot 22 has no file, so A on it changes nothing and starts no sound.
    MoveTo(22);  // an empty slot cannot be played
    KitClearAudioLog();
    Frame({INPUT_A});
    EXPECT_EQ(Game.phase, REPLAY_MENU_SLOTS);
    EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_START), 0);
    Frame({INPUT_DOWN});
    ConfirmAndBegin();
    EXPECT_EQ(Game.scene, SCENE_BATTLE);
    EXPECT_EQ(ReplayPlaySlot, 23);
    EXPECT_EQ(ReplayRecordSlot, REPLAY_SLOT_NONE);
    EXPECT_EQ(ReplayFrame, 0);
    // These are the fighters, colours, rounds and stage that WriteReplay stored for slot 23.
    ExpectMatchSetUp({{2, 5}, {3, 1}, 2, 11});
    EXPECT_EQ(ReplayBuffer.frame_count, 321);
    EXPECT_EQ(ReplayBuffer.inputs[REPLAY_LAST_FRAME][1], 0x42);
}

// A file that went away or went bad between the scan and the start is not
// played: the cancel sound, the slot shown empty, the list again.
TEST_F(ReplayMenu, AFileThatChangedSinceTheScanIsRefused) {
    struct Case {
        const char* name;
        bool remove;
    };
    for (const Case& c : {Case{"deleted", true}, Case{"cut short", false}}) {
        SCOPED_TRACE(c.name);
        // The scene is restarted each round so that the scan sees slot 6 valid again before the
        // file is changed.
        ChangeScene(SCENE_REPLAY_MENU, 1);
        WriteReplay(6, 1, 2);
        KitClearAudioLog();
        Enter();
        // The menu loads three sounds, and the cancel sound is picked from them by its index.
        const std::vector<int> sounds = SoundHandles();
        ASSERT_EQ(sounds.size(), 3u);
        OpenSlots(REPLAY_CHOICE_PLAY);
        MoveTo(6);
        if (c.remove) {
            std::filesystem::remove("replay/data06.rep");
        } else {
            // The slot is overwritten with a file of 100 zero bytes.
            WriteBytes("replay/data06.rep", std::vector<uint8_t>(100, 0));
        }
        // A zeroed buffer marked with 55 frames shows whether the failed load wrote into it.
        std::memset(&ReplayBuffer, 0, sizeof ReplayBuffer);
        ReplayBuffer.frame_count = 55;
        testing::internal::CaptureStderr();
        ConfirmAndBegin();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Game.scene, SCENE_REPLAY_MENU);
        EXPECT_EQ(Game.phase, REPLAY_MENU_SLOTS);
        EXPECT_EQ(ReplaySlotValid[6], 0);
        EXPECT_EQ(ReplayPlaySlot, REPLAY_SLOT_NONE);
        EXPECT_EQ(ReplayBuffer.frame_count, 55) << "the buffer takes only a file that passed";
        EXPECT_NE(err.find("replay\\data06.rep"), std::string::npos) << err;
        const std::vector<KitAudioEvent> starts = AudioCalls(KIT_AUDIO_SOUND_START);
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.back().handle, sounds[REPLAY_SOUND_CANCEL]);
        KitClearAudioLog();
        // After the refusal the slot counts as invalid, so A on it is silent.
        Frame({INPUT_A});
        EXPECT_EQ(CountAudio(KIT_AUDIO_SOUND_START), 0) << "the emptied slot cannot be played";
        // The list comes back from black.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(Game.fade, 0);
    }
}

}  // namespace
