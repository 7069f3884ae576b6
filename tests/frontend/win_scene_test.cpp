// The win scene: its paths, the quote choice, the continue prompt, game
// over, the story endings and the ladder advance.
#include "shell/random.h"
#include "story_fixture.h"

namespace {

class WinScene : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // Ladder slots 0 to 11 hold fighters 10 to 21 (slot 2 holds 12), and every later slot
        // holds 21, so a position read from the ladder shows up as 10 plus the position.
        for (int i = 0; i < LADDER_SIZE; ++i) Game.ladder[i] = i < 12 ? 10 + i : 21;
        Game.players[1].colour = 2;
    }

    void EnterWin(int32_t mode, uint8_t winner, uint8_t ladder_pos = 1) {
        Game.game_mode = mode;
        Game.match_winner = winner;
        Game.ladder_pos = ladder_pos;
        Enter(SCENE_WIN);
    }

    // Enters the winner screen and runs it up to the quote.
    void ShowQuote(int32_t mode, uint8_t winner) {
        EnterWin(mode, winner);
        // The audio log is cleared on reaching the quote, so later checks see only the calls made
        // from the quote screen onward.
        FramesUntilPhase(WIN_SHOW_QUOTE);
        ASSERT_EQ(Game.phase, WIN_SHOW_QUOTE);
        KitClearAudioLog();
    }

    // A press on the given frame of the current phase (counting from 1).
    void PressOnFrame(int frame, int line = INPUT_A) {
        // Frame - 1 empty frames come first, so frame 1 presses on the very next frame.
        for (int i = 1; i < frame; ++i) Frame();
        Frame({line});
    }
};

TEST_F(WinScene, PathByModeResultAndLadderPosition) {
    struct Case {
        int32_t mode;
        uint8_t winner;
        uint8_t ladder_pos;
        int32_t phase;
    };
    // Only a story win by side 0 branches: to the dialogue at position 3, the ending at position
    // 7, and the plain winner screen otherwise; losses, winner 255 and all other modes enter the
    // winner screen.
    const Case cases[] = {
        {MODE_STORY, 0, 3, WIN_DIALOGUE}, {MODE_STORY, 0, 7, WIN_LOAD_ENDING}, {MODE_STORY, 0, 2, WIN_ENTER},
        {MODE_STORY, 1, 3, WIN_ENTER},    {MODE_STORY, 255, 7, WIN_ENTER},     {MODE_ARCADE, 0, 3, WIN_ENTER},
        {MODE_ARCADE, 0, 7, WIN_ENTER},   {MODE_VERSUS, 0, 7, WIN_ENTER},      {MODE_DEMO, 0, 3, WIN_ENTER},
    };
    for (const Case& c : cases) {
        EnterWin(c.mode, c.winner, c.ladder_pos);
        // One frame is enough for the scene to choose its path.
        Frame();
        EXPECT_EQ(Game.phase, c.phase) << "mode " << c.mode << " winner " << int(c.winner) << " at "
                                       << int(c.ladder_pos);
    }
}

TEST_F(WinScene, QuoteTablesAsTheirRulesGive) {
    // pair quotes: 22 + 32 w + l; winner 15 has winner 12's, winner 16 picture 438
    EXPECT_EQ(PairQuoteImageTable[0][1], 23);
    // With 22 + 32w + l, winner 3 against loser 19 is 22 + 96 + 19 = 137; winner 15 borrows winner
    // 12's row, so loser 3 gives 22 + 384 + 3 = 409.
    EXPECT_EQ(PairQuoteImageTable[3][19], 22 + 96 + 19);
    EXPECT_EQ(PairQuoteImageTable[4][15], 0) << "winner 4 has no quotes for losers past 13";
    EXPECT_EQ(PairQuoteImageTable[14][13], 22 + 448 + 13);
    EXPECT_EQ(PairQuoteImageTable[15][3], 22 + 384 + 3);
    EXPECT_EQ(PairQuoteImageTable[16][5], 438);
    EXPECT_EQ(PairQuoteImageTable[17][0], 0);
    // pair voices: 2 + 14 w + l, winner 13 always 184
    EXPECT_EQ(PairQuoteVoiceTable[12][13], 2 + 168 + 13);
    EXPECT_EQ(PairQuoteVoiceTable[13][5], 184);
    EXPECT_EQ(PairQuoteVoiceTable[14][0], 0);
    // general quotes: 8 against the group {0, 2, 3, 11, 12}, 11 against others, for winner 0
    EXPECT_EQ(RandomQuoteCountTable[0][2], 8);
    EXPECT_EQ(RandomQuoteCountTable[0][1], 11);
    EXPECT_EQ(RandomQuoteCountTable[10][0], 12);
    EXPECT_EQ(RandomQuoteCountTable[10][1], 10);
    EXPECT_EQ(RandomQuoteCountTable[13][13], 1);
    EXPECT_EQ(RandomQuoteCountTable[20][3], 0);
    EXPECT_EQ(RandomQuoteCountTable[3][20], 0);
    // General quote pictures for winner 0 begin at 42, so quote 10 is picture 52; voices for
    // winner 1 begin at 196.
    EXPECT_EQ(RandomQuoteImageTable[0][1][10], 42 + 10);
    EXPECT_EQ(RandomQuoteImageTable[0][2][8], -1) << "past the end of the list";
    EXPECT_EQ(RandomQuoteImageTable[0][20][0], 0);
    EXPECT_EQ(RandomQuoteVoiceTable[1][5][10], 196 + 10);
    EXPECT_EQ(RandomQuoteVoiceTable[12][4][7], 301) << "winner 12 says every quote with one voice";
}

TEST_F(WinScene, QuoteChoiceOverAllPairsNeverDividesByZeroNorShowsAPortrait) {
    for (int w = 0; w < FIGHTER_IDS; ++w) {
        for (int l = 0; l < FIGHTER_IDS; ++l) {
            const int32_t pair = PairQuoteImageTable[w][l];
            bool saw_general = false;
            // Twenty-four seeds per pair are enough for both a pair quote and a general quote to
            // turn up for the fighters below 14.
            for (uint32_t seed = 0; seed < 24; ++seed) {
                SeedGameRandom(seed);
                const QuoteChoice q = ChooseQuote(w, l);  // a count of 0 would trap here
                // A picture of -1 is allowed only where the pair table holds 0, and then no voice
                // is chosen either.
                if (q.picture == -1) {
                    EXPECT_EQ(pair, 0) << "a pair quote is there to fall back on " << w << "/" << l;
                    EXPECT_EQ(q.voice, -1);
                    continue;
                }
                EXPECT_GE(q.picture, WIN_PICTURE_PAIR_QUOTE) << w << "/" << l;
                EXPECT_LT(q.picture, WIN_PICTURE_BUST) << w << "/" << l;
                EXPECT_TRUE(q.voice == -1 || q.voice > WIN_SOUND_CONFIRM) << w << "/" << l;
                if (q.picture == pair) {
                    const int32_t voice = PairQuoteVoiceTable[w][l];
                    // A pair voice of 0 in the table means the quote is shown silent, with voice
                    // -1.
                    EXPECT_EQ(q.voice, voice > 0 ? voice : -1);
                    continue;
                }
                // A general quote's offset k within the winner's block must be below that pair's
                // count, and the voice must be the one listed at that offset.
                const int k = q.picture - (WIN_PICTURE_GENERAL_QUOTE + WIN_PICTURES_PER_WINNER * w);
                ASSERT_TRUE(k >= 0 && k < RandomQuoteCountTable[w][l]) << w << "/" << l << " picture " << q.picture;
                EXPECT_EQ(q.voice, RandomQuoteVoiceTable[w][l][k]);
                saw_general = true;
            }
            if (w < 14 && l < 14) {
                EXPECT_TRUE(saw_general) << "both kinds come up " << w << "/" << l;
            }
        }
    }
}

TEST_F(WinScene, QuoteScreenLeadsToThePromptOrTheFadeOut) {
    struct Case {
        int32_t mode;
        uint8_t winner;
        bool press;  // else the 640-frame time-out
        int32_t next_phase;
        bool continue_music;
    };
    // Only a press in story or arcade starts the continue music; a story time-out keeps the
    // winner's music, and a demo goes to the prompt only on time-out.
    const Case cases[] = {
        {MODE_STORY, 1, true, WIN_CONTINUE_PROMPT, true},
        {MODE_STORY, 1, false, WIN_CONTINUE_PROMPT, false},  // the winner's music goes on
        {MODE_ARCADE, 2, true, WIN_CONTINUE_PROMPT, true},   // a double knock-out counts as side 1's win
        {MODE_STORY, 0, true, WIN_FADE_OUT, false},
        {MODE_ARCADE, 0, false, WIN_FADE_OUT, false},
        {MODE_VERSUS, 1, true, WIN_FADE_OUT, false},  // versus never offers a continue
        {MODE_VERSUS, 1, false, WIN_FADE_OUT, false},
        {MODE_DEMO, 1, true, WIN_FADE_OUT, false},
        {MODE_DEMO, 1, false, WIN_CONTINUE_PROMPT, false},
    };
    for (const Case& c : cases) {
        ShowQuote(c.mode, c.winner);
        if (c.press) {
            PressOnFrame(1, INPUT_C);
        } else {
            // Without a press the quote phase lasts exactly 640 frames.
            EXPECT_EQ(FramesInPhase(), 640);
        }
        EXPECT_EQ(Game.phase, c.next_phase) << "mode " << c.mode << " winner " << int(c.winner);
        EXPECT_EQ(Game.fade, 0);
        if (c.next_phase == WIN_CONTINUE_PROMPT) {
            EXPECT_EQ(ContinueChoice, CONTINUE_YES);
        }
        EXPECT_EQ(MusicStarted(),
                  c.continue_music ? std::vector<std::string>{"music\\continue.dat"} : std::vector<std::string>{});
        EXPECT_EQ(AudioCalls(KIT_AUDIO_MUSIC_HALT).size(), c.continue_music ? 1u : 0u);
        // The log was cleared after the voice started, so a voiced quote shows a halt and start as
        // the quote appears and one more halt as it leaves.
        EXPECT_EQ(SoundCallsOf(WinHandles.quote_voice), WinHandles.quote_voice != -1 ? "HSH" : "")
            << "the quote's voice plays with the quote and stops with it";
    }
}

TEST_F(WinScene, WinnerScreenShowsTheWinnerAndTheirQuoteWithTheirMusic) {
    // Fighter 3 faces fighter 15, so either winner has a pair row and the loser index 3 + 15 - w
    // picks the other fighter.
    Game.players[0].fighter_id = 3;
    Game.players[1].fighter_id = 15;
    for (const uint8_t winner : {0, 1}) {
        EnterWin(MODE_ARCADE, winner);
        Frame();
        Frame();  // loads and chooses
        // Winner 15 has no win track of its own and plays WIN00.
        EXPECT_EQ(MusicStarted(), std::vector<std::string>{winner == 0 ? "music\\WIN03.dat" : "music\\WIN00.dat"})
            << "no win track of its own past fighter 13";
        const int32_t w = winner == 0 ? 3 : 15;
        FramesUntilPhase(WIN_SHOW_QUOTE);
        ShowDrawing();
        Frame();
        ShowDrawing(false);
        EXPECT_EQ(SoundCallsOf(WinHandles.quote_voice), WinHandles.quote_voice != -1 ? "HS" : "")
            << "the quote is spoken as it appears";
        EXPECT_EQ(PictureAt(100, 100), w) << "the winner's portrait";
        const int quote = PictureAt(100, 300);
        // A general quote for winner w lies in the twelve pictures from 42 + 32w, e.g. 138 to 149
        // for winner 3.
        EXPECT_TRUE(quote == PairQuoteImageTable[w][3 + 15 - w] || (quote >= 42 + 32 * w && quote < 54 + 32 * w))
            << "quote picture " << quote;
    }
}

TEST_F(WinScene, UndecidedMatchShowsNoWinnerAndOffersTheContinue) {
    ShowQuote(MODE_STORY, RESULT_UNDECIDED);
    // An undecided match loads no portrait and no quote, so there are no handles to show.
    EXPECT_EQ(WinHandles.portrait, -1);
    EXPECT_EQ(WinHandles.quote, -1);
    Frame();
    EXPECT_EQ(Game.phase, WIN_CONTINUE_PROMPT) << "nothing to wait on";
    EXPECT_EQ(MusicStarted(), std::vector<std::string>{"music\\continue.dat"});

    ShowQuote(MODE_VERSUS, RESULT_UNDECIDED);
    Frame();
    EXPECT_EQ(Game.phase, WIN_FADE_OUT);
}

TEST_F(WinScene, ContinuePromptTogglesAndYesReplaysTheSameFight) {
    ShowQuote(MODE_STORY, 1);
    Game.ladder_pos = 3;
    Frame({INPUT_A});
    ASSERT_EQ(Game.phase, WIN_CONTINUE_PROMPT);
    const int32_t cursor = WinHandles.cursor_sound, confirm = WinHandles.confirm_sound;
    // A thousand idle frames leave the prompt in place.
    for (int i = 0; i < 1000; ++i) Frame();
    EXPECT_EQ(Game.phase, WIN_CONTINUE_PROMPT) << "no time limit";
    const struct {
        int line, side;
        uint8_t choice;
    } steps[] = {{INPUT_LEFT, 0, CONTINUE_NO}, {INPUT_RIGHT, 1, CONTINUE_YES}, {INPUT_RIGHT, 0, CONTINUE_NO},
                 {INPUT_UP, 0, CONTINUE_NO},   {INPUT_B, 0, CONTINUE_NO},      {INPUT_LEFT, 1, CONTINUE_YES}};
    int cursor_presses = 0;
    for (const auto& s : steps) {
        Frame({s.line}, s.side);
        EXPECT_EQ(ContinueChoice, s.choice) << "line " << s.line;
        if (s.line == INPUT_LEFT || s.line == INPUT_RIGHT) ++cursor_presses;
    }
    std::string clicks;
    // Each toggle halts and restarts the cursor sound, four toggles giving HS four times.
    for (int i = 0; i < cursor_presses; ++i) clicks += "HS";
    EXPECT_EQ(SoundCallsOf(cursor), clicks);
    Frame({INPUT_C}, 1);
    EXPECT_EQ(SoundCallsOf(confirm), "HS");
    EXPECT_EQ(Game.phase, WIN_FADE_OUT_CONTINUE);
    // The fade-out runs 25 frames and ends fully dark.
    EXPECT_EQ(FramesInPhase(), 25);
    EXPECT_EQ(Game.fade, 25);
    Frame();  // the ladder advance
    EXPECT_EQ(Game.scene, SCENE_INTRO);
    // A lost fight is replayed: position, opponent and stage stay as they were.
    EXPECT_EQ(Game.ladder_pos, 3);
    EXPECT_EQ(Game.players[1].fighter_id, 4);
    EXPECT_EQ(Game.stage, 3);
}

TEST_F(WinScene, RefusedContinueShowsGameOverThenTheTitle) {
    for (const bool wait : {true, false}) {
        ShowQuote(MODE_ARCADE, 1);
        Frame({INPUT_A});
        // The first A leaves the quote, right toggles to no, and the next A confirms it.
        Frame({INPUT_RIGHT});
        KitClearAudioLog();
        Frame({INPUT_A});
        ASSERT_EQ(Game.phase, WIN_GAME_OVER);
        EXPECT_EQ(MusicStarted(), std::vector<std::string>{"music\\gameover.dat"});
        EXPECT_EQ(AudioCalls(KIT_AUDIO_MUSIC_START)[0].mode, KIT_MUSIC_ONCE);
        EXPECT_EQ(AudioCalls(KIT_AUDIO_MUSIC_HALT).size(), 1u);
        if (wait) {
            // The picture slides down a pixel a frame over the prompt: its
            // bottom edge is at counter - 1, and the 512 rows of its top and
            // bottom halves meet at counter - 256, until it rests at the top.
            for (int i = 0; i < 100; ++i) Frame();
            ShowDrawing();
            // At counter 100 the picture's bottom edge is row 99, so row 100 is still uncovered.
            Frame();  // started with the counter at 100
            EXPECT_EQ(PictureAt(300, 99), WIN_PICTURE_GAME_OVER);
            EXPECT_NE(PictureAt(300, 100), WIN_PICTURE_GAME_OVER);
            ShowDrawing(false);
            for (int i = 101; i < 511; ++i) Frame();
            ShowDrawing();
            bool bottom = false;
            // The halves meet at counter - 256 = 255, so row 255 still shows the bottom half one
            // frame before the picture settles.
            Frame();  // counter 511: one row short of its place
            EXPECT_EQ(PictureAt(300, 255, nullptr, &bottom), WIN_PICTURE_GAME_OVER);
            EXPECT_TRUE(bottom);
            Frame();  // counter 512: at rest
            EXPECT_EQ(PictureAt(300, 255, nullptr, &bottom), WIN_PICTURE_GAME_OVER);
            EXPECT_FALSE(bottom);
            Frame();
            EXPECT_EQ(PictureAt(300, 255, nullptr, &bottom), WIN_PICTURE_GAME_OVER);
            EXPECT_FALSE(bottom) << "it stays";
            ShowDrawing(false);
            // 100 + 1 + 410 + 3 = 514 frames have run in the phase; the game-over screen lasts
            // 1920 in all.
            EXPECT_EQ(514 + FramesInPhase(), 1920);
        } else {
            // On the no-wait pass a press on the first game-over frame skips the rest of it.
            Frame({INPUT_C});  // a press ends it from the first frame
        }
        EXPECT_EQ(Game.phase, WIN_FADE_OUT_GAME_OVER);
        EXPECT_EQ(Game.fade, 0);
        // After game over the fade goes from 0 through 25 frames, then one frame returns to the
        // title.
        EXPECT_EQ(FramesInPhase(), 25);
        Frame();
        EXPECT_EQ(Game.scene, SCENE_TITLE);
    }
}

TEST_F(WinScene, EndingPagesOnePressEachFromTheirFirstFrame) {
    struct Case {
        int32_t p1;
        int pages;
        const char* music;
    };
    const Case cases[] = {
        {0, 13, "music\\last00.dat"}, {2, 17, "music\\last02.dat"},  {4, 17, "music\\last04.dat"},
        {5, 8, "music\\last05.dat"},  {13, 16, "music\\last13.dat"}, {14, 0, nullptr},
    };
    for (const Case& c : cases) {
        Game.players[0].fighter_id = c.p1;
        EnterWin(MODE_STORY, 0, 7);
        Frame();
        Frame();  // load
        EXPECT_EQ(MusicStarted(), c.music ? std::vector<std::string>{c.music} : std::vector<std::string>{});
        int pages = 0;
        // The cap of 20 presses stops the loop if the pages never end.
        while (Game.phase >= WIN_ENDING_PAGES && Game.phase <= WIN_LAST_ENDING_PAGE && pages < 20) {
            Frame({INPUT_A});
            ++pages;
        }
        EXPECT_EQ(pages, c.pages) << "fighter " << c.p1;
        EXPECT_EQ(Game.phase, WIN_ADVANCE_LADDER);
        Frame();
        EXPECT_EQ(Game.scene, SCENE_TITLE) << "a finished story returns to the title";
        // The finished ending moves the position past 7 to 8.
        EXPECT_EQ(Game.ladder_pos, 8);
    }
}

TEST_F(WinScene, EndingPageShowsItsPicturesAndVoiceAndWaits) {
    EnterWin(MODE_STORY, 0, 7);
    Frame();
    Frame();
    Frame({INPUT_A});
    Frame({INPUT_A});  // pages 0 and 1
    // Two presses turned pages 0 and 1, so page 2 is now showing.
    ASSERT_EQ(Game.phase, WIN_ENDING_PAGES + 2);
    ShowDrawing();
    Frame();
    ShowDrawing(false);
    // ran's page 2: first background, caption 0, text 1, voice 0
    EXPECT_EQ(PictureAt(300, 100), 768);
    EXPECT_EQ(PictureAt(40, 335), 808);
    EXPECT_EQ(PictureAt(100, 460), 851);
    const int32_t voice = WinHandles.voices[0];
    EXPECT_EQ(SoundCallsOf(voice), "HS");
    // The drawn frame was the page's first of 960, after which its voice is halted and the next
    // page begins.
    EXPECT_EQ(1 + FramesInPhase(), 960);
    EXPECT_EQ(SoundCallsOf(voice), "HSH");
    EXPECT_EQ(Game.phase, WIN_ENDING_PAGES + 3);
    // Ending voices use the extra voice setting times ten.
    EXPECT_EQ(VolumeOf(voice), Game.settings.values[SETTING_EXTRA_VOICE_VOLUME] * 10);
}

TEST_F(WinScene, LadderAdvanceByModeResultAndPosition) {
    // Ladder i holds fighter 10 + i; side 0 is fighter 0 (rival stages 4
    // and 1), side 1 fighter 4 in colour 2 on stage 3.
    struct Case {
        int32_t mode;
        uint8_t winner;
        uint8_t ladder_pos;
        uint8_t choice;
        int32_t scene;
        uint8_t next_pos;
        int32_t side1;
        uint8_t stage;
    };
    const Case cases[] = {
        {MODE_STORY, 0, 0, CONTINUE_YES, SCENE_INTRO, 1, 11, 11},  // each opponent on its own stage
        {MODE_STORY, 0, 2, CONTINUE_YES, SCENE_INTRO, 3, 13, 4},   // the first rival's stage
        {MODE_STORY, 0, 6, CONTINUE_YES, SCENE_INTRO, 7, 17, 1},   // the second rival's stage
        {MODE_STORY, 0, 7, CONTINUE_YES, SCENE_TITLE, 8, 4, 3},    // the ending is done
        {MODE_STORY, 1, 5, CONTINUE_YES, SCENE_INTRO, 5, 4, 3},    // the same fight again
        {MODE_STORY, 255, 5, CONTINUE_YES, SCENE_INTRO, 5, 4, 3},  // no winner is no win
        {MODE_STORY, 1, 5, CONTINUE_NO, SCENE_TITLE, 5, 4, 3},
        {MODE_ARCADE, 0, 4, CONTINUE_YES, SCENE_INTRO, 5, 15, 15},
        {MODE_ARCADE, 0, 11, CONTINUE_YES, SCENE_TITLE, 12, 4, 3},  // twelve wins finish the ladder
        {MODE_ARCADE, 1, 4, CONTINUE_YES, SCENE_INTRO, 4, 4, 3},
        {MODE_ARCADE, 2, 4, CONTINUE_NO, SCENE_TITLE, 4, 4, 3},
        {MODE_VERSUS, 0, 0, CONTINUE_YES, SCENE_SELECT, 0, 4, 3},
        {MODE_VERSUS, 1, 0, CONTINUE_NO, SCENE_SELECT, 0, 4, 3},
        {MODE_TRAINING, 1, 0, CONTINUE_YES, SCENE_TITLE, 0, 4, 3},  // no ladder: back to the title
        {MODE_REPLAY, 0, 0, CONTINUE_YES, SCENE_TITLE, 0, 4, 3},
        {MODE_DEMO, 0, 0, CONTINUE_YES, SCENE_TITLE, 0, 4, 3},
    };
    for (const Case& c : cases) {
        Game.players[1].fighter_id = 4;
        Game.players[1].colour = 2;
        Game.stage = 3;
        EnterWin(c.mode, c.winner, c.ladder_pos);
        // The choice and phase are set directly so the one frame performs only the ladder advance.
        ContinueChoice = c.choice;
        Game.phase = WIN_ADVANCE_LADDER;
        Frame();
        EXPECT_EQ(Game.scene, c.scene) << "mode " << c.mode << " winner " << int(c.winner) << " at "
                                       << int(c.ladder_pos);
        EXPECT_EQ(Game.ladder_pos, c.next_pos);
        EXPECT_EQ(Game.players[1].fighter_id, c.side1);
        EXPECT_EQ(Game.stage, c.stage);
        if (c.mode == MODE_STORY) {
            EXPECT_EQ(Game.players[1].colour, 2) << "story opponents keep their colour";
        }
        // Every case stops the music exactly once, whichever scene comes next.
        EXPECT_EQ(AudioCalls(KIT_AUDIO_MUSIC_HALT).size(), 1u) << "every change stops the music";
    }
}

TEST_F(WinScene, ArcadeOpponentGetsARandomColourUnlikeSideZerosOnTheSameFighter) {
    for (const int32_t p1 : {0, 15}) {  // ladder position 5 holds fighter 15
        for (uint32_t seed = 0; seed < 12; ++seed) {
            Game.players[0].fighter_id = p1;
            Game.players[0].colour = 1;
            SeedGameRandom(seed);
            // The expected colour is the first random draw mod 4 from the same seed; if side 0 is
            // fighter 15 in colour 1, the opponent gets 2 instead.
            uint8_t want = static_cast<uint8_t>(GameRandom() % 4);
            if (p1 == 15 && want == 1) want = 2;
            EnterWin(MODE_ARCADE, 0, 4);
            Game.phase = WIN_ADVANCE_LADDER;
            // Re-seeding makes the scene take the same first draw that was used for the expected
            // colour.
            SeedGameRandom(seed);
            Frame();
            EXPECT_EQ(Game.players[1].fighter_id, 15);
            EXPECT_EQ(Game.players[1].colour, want) << "side 0 fighter " << p1 << " seed " << seed;
        }
    }
}

}  // namespace
