// The intro scene's six paths, their timing and their hand-over to the
// battle with the fight music still playing.
#include "story_fixture.h"

namespace {

class IntroScene : public StoryTest {
protected:
    void EnterIntro(int32_t mode, uint8_t ladder_pos = 1) {
        Game.game_mode = mode;
        Game.ladder_pos = ladder_pos;
        Enter(SCENE_INTRO);
    }

    // Frames run until the scene is left.
    int FramesToBattle() {
        int n = 0;
        while (Game.scene == SCENE_INTRO && n < 5000 && Frame()) ++n;
        return n;
    }
};

TEST_F(IntroScene, PathAndFightMusicByModeAndLadderPosition) {
    // P2 is fighter 4 and the stage is 3, so the two fight tracks differ.
    struct Case {
        int32_t mode;
        uint8_t ladder_pos;
        int32_t first_phase;
        const char* music;
    };
    const Case cases[] = {
        {MODE_STORY, 0, INTRO_LOAD_OPENING, "music\\fight04.dat"},
        {MODE_STORY, 1, INTRO_LOAD_STORY_VERSUS, "music\\fight04.dat"},
        {MODE_STORY, 2, INTRO_LOAD_STORY_VERSUS, "music\\fight04.dat"},
        {MODE_STORY, 3, INTRO_RIVAL_1, "music\\fight04.dat"},
        {MODE_STORY, 4, INTRO_LOAD_STORY_VERSUS, "music\\fight04.dat"},
        {MODE_STORY, 6, INTRO_LOAD_STORY_VERSUS, "music\\fight04.dat"},
        {MODE_STORY, 7, INTRO_RIVAL_2, "music\\fight04.dat"},
        {MODE_ARCADE, 5, INTRO_LOAD_OPPONENT, "music\\fight03.dat"},
        {MODE_TRAINING, 0, INTRO_LOAD_OPPONENT, "music\\fight03.dat"},
        {MODE_VERSUS, 0, INTRO_LOAD_VERSUS, "music\\fight03.dat"},
        {MODE_REPLAY, 0, INTRO_LOAD_VERSUS, "music\\fight03.dat"},
        {MODE_DEMO, 3, INTRO_LOAD_STORY_VERSUS, "music\\fight03.dat"},
    };
    for (const Case& c : cases) {
        EnterIntro(c.mode, c.ladder_pos);
        Frame();
        EXPECT_EQ(Game.phase, c.first_phase) << "mode " << c.mode << " position " << int(c.ladder_pos);
        EXPECT_EQ(Game.phase_counter, 0);
        EXPECT_EQ(MusicStarted(), std::vector<std::string>{c.music}) << "mode " << c.mode;
    }
}

TEST_F(IntroScene, UnknownModeGoesStraightToTheBattle) {
    EnterIntro(7);
    Frame();
    EXPECT_EQ(Game.scene, SCENE_BATTLE);
    EXPECT_TRUE(MusicStarted().empty());
}

TEST_F(IntroScene, PresentationsRunOnTimeIntoTheBattleKeepingTheMusic) {
    // Frames after the load frame: the fade-in from 25, then the steps.
    struct Case {
        int32_t mode;
        int frames;
    };
    const Case cases[] = {
        {MODE_STORY, 25 + 16 + 16 + 16},       // story versus
        {MODE_DEMO, 25 + 16 + 16 + 16},        // demo shows the story versus too
        {MODE_ARCADE, 25 + 32 + 16 + 16},      // opponent
        {MODE_VERSUS, 25 + 20 + 8 + 64 + 16},  // versus
    };
    for (const Case& c : cases) {
        EnterIntro(c.mode);
        Frame();  // path and music
        Frame();  // load
        EXPECT_EQ(Game.fade, 25);
        Frame();
        EXPECT_EQ(Game.fade, 24) << "the first frame after the load is drawn under level 24";
        EXPECT_EQ(1 + FramesToBattle(), c.frames) << "mode " << c.mode;
        EXPECT_EQ(Game.scene, SCENE_BATTLE);
        EXPECT_EQ(Game.fade, 0);
        EXPECT_EQ(MusicStarted().size(), 1u);
        EXPECT_TRUE(AudioCalls(KIT_AUDIO_MUSIC_HALT).empty()) << "the fight music goes on into the battle";
    }
}

TEST_F(IntroScene, StoryOpeningWaitsForAPressFromItsThirtySecondFrame) {
    // The frame of the text phase on which a line is pressed (0: none),
    // and how many frames the phase lasts.
    struct Case {
        int press_frame;
        int line;
        int side;
        int frames;
    };
    const Case cases[] = {
        {0, INPUT_A, 0, 640},   {31, INPUT_A, 0, 640}, {32, INPUT_A, 0, 32},  {32, INPUT_C, 1, 32},
        {300, INPUT_C, 0, 300}, {40, INPUT_B, 0, 640}, {40, INPUT_D, 1, 640}, {40, INPUT_RIGHT, 0, 640},
    };
    for (const Case& c : cases) {
        EnterIntro(MODE_STORY, 0);
        FramesUntilPhase(INTRO_SHOW_OPENING);
        ASSERT_EQ(Game.phase, INTRO_SHOW_OPENING);
        int frames = 0;
        while (Game.phase == INTRO_SHOW_OPENING && frames < 1000) {
            ++frames;
            Frame(frames == c.press_frame ? std::vector<int>{c.line} : std::vector<int>{}, c.side);
        }
        EXPECT_EQ(frames, c.frames) << "press on frame " << c.press_frame << ", line " << c.line;
        EXPECT_EQ(Game.phase, INTRO_SLIDE_OUT_OPENING);
    }
}

TEST_F(IntroScene, StoryOpeningSlidesOutIntoTheStoryVersusAlreadyLoaded) {
    EnterIntro(MODE_STORY, 0);
    Frame();
    Frame();  // loads the opening and the story versus pictures
    EXPECT_EQ(KitLiveImageCount(), 7) << "opening text, stage, two portraits, two name plates, emblem";
    EXPECT_EQ(Game.fade, 0) << "the opening brings its pictures in by itself";
    EXPECT_EQ(FramesInPhase(), 32);
    for (int i = 0; i < 31; ++i) Frame();
    Frame({INPUT_A});
    ASSERT_EQ(Game.phase, INTRO_SLIDE_OUT_OPENING);
    EXPECT_EQ(FramesInPhase(), 32);
    EXPECT_EQ(Game.phase, INTRO_FADE_IN_STORY_VERSUS) << "no second load";
    EXPECT_EQ(Game.fade, 25);
    EXPECT_EQ(KitLiveImageCount(), 7);
    EXPECT_EQ(FramesToBattle(), 25 + 16 + 16 + 16);
    EXPECT_EQ(KitLiveImageCount(), 0) << "the scene change frees them";
}

TEST_F(IntroScene, SideOneIsDrawnMirroredInEveryPresentation) {
    Game.players[0].fighter_id = 2;
    Game.players[1].fighter_id = 9;
    // The last frame of each presentation stays on the back buffer. With
    // two-pixel pictures the half seen at a point tells the direction.
    struct Case {
        int32_t mode;
        int x, y;
        int picture;
        bool right_half;
    };
    const Case cases[] = {
        {MODE_STORY, 50, 300, DMO_PORTRAIT + 2, false},     // P1 portrait [0, 511]
        {MODE_STORY, 150, 300, DMO_PORTRAIT + 9, true},     // P2 portrait mirrored onto [639, 128]
        {MODE_STORY, 600, 300, DMO_PORTRAIT + 9, false},    // its left half lies on the right
        {MODE_STORY, 100, 420, DMO_NAME_PLATE + 2, false},  // name plates are never mirrored
        {MODE_STORY, 400, 420, DMO_NAME_PLATE + 9, false},  {MODE_STORY, 250, 240, DMO_EMBLEM, false},
        {MODE_ARCADE, 350, 100, DMO_PORTRAIT + 9, true},    {MODE_ARCADE, 100, 420, DMO_NAME_PLATE + 9, false},
        {MODE_VERSUS, 100, 60, DMO_BAND + 2, true},   // P1 band [-512, 511]: its right half on screen
        {MODE_VERSUS, 150, 420, DMO_BAND + 9, true},  // P2 band mirrored onto [1151, 128]
        {MODE_VERSUS, 400, 100, DMO_NAME_PLATE + 2, false}, {MODE_VERSUS, 100, 380, DMO_NAME_PLATE + 9, false},
    };
    int32_t shown = -1;
    for (const Case& c : cases) {
        if (c.mode != shown) {
            EnterIntro(c.mode);
            FramesUntilPhase(c.mode == MODE_STORY    ? INTRO_HOLD_STORY_VERSUS
                             : c.mode == MODE_ARCADE ? INTRO_HOLD_OPPONENT
                                                     : INTRO_HOLD_VERSUS);
            for (int i = 0; i < 15; ++i) Frame();
            ShowDrawing();
            Frame();  // the last frame, which starts the battle
            ShowDrawing(false);
            ASSERT_EQ(Game.scene, SCENE_BATTLE);
            shown = c.mode;
        }
        bool right = false;
        EXPECT_EQ(PictureAt(c.x, c.y, &right), c.picture) << "mode " << c.mode << " at " << c.x << "," << c.y;
        EXPECT_EQ(right, c.right_half) << "mode " << c.mode << " at " << c.x << "," << c.y;
    }
}

}  // namespace
