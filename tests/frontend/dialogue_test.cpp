// The story dialogue cut-ins: their scripts, paging one press per line,
// the voices of each step and what follows the fade-out.
#include "frontend/dialogue.h"

#include "story_fixture.h"

namespace {

// Builds on StoryTest: EnterDialogue sets the story state and enters a scene, Handles picks that
// scene's dialogue handles, and PageThrough drives the presses through the steps.
class Dialogue : public StoryTest {
protected:
    // Story mode at a rival's ladder position; the intro plays the rival
    // dialogue, the win scene (after a won match) the win dialogue.
    void EnterDialogue(int32_t scene, uint8_t ladder_pos, int32_t p1) {
        // Set before Enter, which reads them. In these tests ladder position 3 picks the first
        // rival dialogue and 7 the second, and P1's fighter picks the script.
        Game.game_mode = MODE_STORY;
        Game.ladder_pos = ladder_pos;
        Game.match_winner = 0;
        Game.players[0].fighter_id = p1;
        Enter(scene);
    }

    const DialogueHandles* Handles() const {
        // The intro and win scenes each keep their own dialogue handles. Any scene other than the
        // intro is taken as the win scene.
        return Game.scene == SCENE_INTRO ? &IntroHandles.dialogue : &WinHandles.dialogue;
    }

    // Pages through the steps as soon as each takes a press; returns the
    // presses it took to reach the fade-out phase.
    int PageThrough(int32_t first_step, int32_t fade_out) {
        FramesUntilPhase(first_step);
        int presses = 0;
        // The cap of ten presses ends the loop if a step never advances. The check after the loop
        // then reports the phase it stopped in.
        while (Game.phase >= first_step && Game.phase < fade_out && presses < 10) {
            // Thirty-one idle frames, then the press on the 32nd. That is the first frame a step
            // takes a press, as the thirty-second-frame test shows.
            for (int i = 0; i < 31; ++i) Frame();
            Frame({INPUT_C});
            ++presses;
        }
        EXPECT_EQ(Game.phase, fade_out);
        return presses;
    }
};

// Script 0 of the first rival dialogue. Each step slides one new line into one strip while the
// other strip keeps its line at rest. There are only four lines, so the fifth step is empty. The
// line numbers are picture numbers: 122 is drawn in the drawing test.
TEST_F(Dialogue, RanFirstRivalScriptIsTheTellingRow) {
    const int N = DIALOGUE_NONE;
    // upper line, voice, slides; lower line, voice, slides
    const DialogueStep want[5] = {
        {0, 0, 1, N, N, 0}, {0, N, 0, 1, 1, 1}, {2, 2, 1, 1, N, 0}, {2, N, 0, 3, 3, 1}, {N, N, 0, N, N, 0},
    };
    const DialogueScript& s = RivalDialogue1Scripts[0];
    for (int k = 0; k < 5; ++k) {
        const DialogueStep& got = s.steps[k];
        EXPECT_EQ(got.upper_line, want[k].upper_line) << k;
        EXPECT_EQ(got.upper_voice, want[k].upper_voice) << k;
        EXPECT_EQ(got.upper_slides, want[k].upper_slides) << k;
        EXPECT_EQ(got.lower_line, want[k].lower_line) << k;
        EXPECT_EQ(got.lower_voice, want[k].lower_voice) << k;
        EXPECT_EQ(got.lower_slides, want[k].lower_slides) << k;
    }
    const int32_t lines[6] = {122, 123, 124, 125, N, N}, voices[6] = {0, 1, 2, 3, N, N};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(s.lines[k], lines[k]);
        EXPECT_EQ(s.voices[k], voices[k]);
    }
}

// Walks every member and fighter. It counts lines up to the first DIALOGUE_NONE, capped at
// DIALOGUE_MAX_STEPS. A script with no lines must have no FindDialogueScript result, and the steps
// past the last line must be empty.
TEST_F(Dialogue, EveryScriptBringsInOneNewLinePerStepWithItsVoice) {
    for (int m = 0; m < DIALOGUE_MEMBERS; ++m) {
        const DialogueMember& member = DialogueMembers[m];
        for (int f = 0; f < FIGHTER_IDS; ++f) {
            const DialogueScript& s = member.scripts[f];
            int lines = 0;
            while (lines < DIALOGUE_MAX_STEPS && s.lines[lines] != DIALOGUE_NONE) ++lines;
            ASSERT_LE(lines, member.step_count) << m << "/" << f;
            EXPECT_EQ(FindDialogueScript(m, f) != nullptr, lines > 0) << m << "/" << f;
            for (int k = 0; k < member.step_count; ++k) {
                const DialogueStep& st = s.steps[k];
                if (k >= lines) {
                    EXPECT_TRUE(st.upper_line == DIALOGUE_NONE && st.lower_line == DIALOGUE_NONE) << m << "/" << f;
                    continue;
                }
                EXPECT_NE(s.voices[k], DIALOGUE_NONE) << "every line has its voice " << m << "/" << f;
                const bool upper = st.upper_voice == k;
                EXPECT_EQ(upper ? st.upper_line : st.lower_line, k) << m << "/" << f << " step " << k;
                EXPECT_EQ(upper ? st.lower_voice : st.upper_voice, DIALOGUE_NONE) << "one voice a step";
                EXPECT_EQ(upper ? st.upper_slides : st.lower_slides, 1);
                EXPECT_EQ(upper ? st.lower_slides : st.upper_slides, 0);
                EXPECT_EQ(upper ? st.lower_line : st.upper_line, k - 1) << "the other strip keeps its last line";
                if (k > 0) {
                    const bool was_upper = s.steps[k - 1].upper_voice == k - 1;
                    EXPECT_NE(upper, was_upper) << "speakers take turns " << m << "/" << f;
                }
            }
        }
    }
}

TEST_F(Dialogue, OnePressPerLineThenTheFadeOut) {
    struct Case {
        int32_t scene;
        uint8_t ladder_pos;
        int32_t p1;
        int presses;
    };
    // The press count equals the number of lines. The phase jumps to the fade-out on the press of
    // the last line, even when an empty step follows it.
    const Case cases[] = {
        {SCENE_INTRO, 3, 0, 4},  // four lines, the fifth step is empty
        {SCENE_INTRO, 3, 9, 5},  // five lines fill all five steps
        {SCENE_INTRO, 7, 6, 6},  // six lines, six steps
        {SCENE_INTRO, 7, 12, 4}, {SCENE_WIN, 3, 5, 3}, {SCENE_WIN, 3, 7, 6},
    };
    for (const Case& c : cases) {
        EnterDialogue(c.scene, c.ladder_pos, c.p1);
        const bool intro = c.scene == SCENE_INTRO;
        // Any ladder position other than 3 is taken as the second rival. The cases use only 3 and
        // 7.
        const int32_t rival_first = c.ladder_pos == 3 ? INTRO_RIVAL_1_STEPS : INTRO_RIVAL_2_STEPS;
        const int32_t rival_fade_out = c.ladder_pos == 3 ? INTRO_RIVAL_1_FADE_OUT : INTRO_RIVAL_2_FADE_OUT;
        const int32_t first = intro ? rival_first : static_cast<int32_t>(WIN_DIALOGUE_STEPS);
        const int32_t fade_out = intro ? rival_fade_out : static_cast<int32_t>(WIN_DIALOGUE_FADE_OUT);
        EXPECT_EQ(PageThrough(first, fade_out), c.presses) << "scene " << c.scene << " fighter " << c.p1;
    }
}

TEST_F(Dialogue, StepTakesAPressFromItsThirtySecondFrameAndEndsAfter640) {
    EnterDialogue(SCENE_INTRO, 3, 0);
    FramesUntilPhase(INTRO_RIVAL_1_STEPS);
    // Thirty plain frames, then a press on the 31st, which lands one frame before presses count.
    // The step then runs its full 640 frames, leaving 640 - 31 after the press.
    for (int i = 0; i < 30; ++i) Frame();
    Frame({INPUT_A});  // raises the counter to 31: too early
    EXPECT_EQ(Game.phase, INTRO_RIVAL_1_STEPS);
    EXPECT_EQ(FramesInPhase(), 640 - 31);
    EXPECT_EQ(Game.phase, INTRO_RIVAL_1_STEPS + 1);
}

TEST_F(Dialogue, VoicesStartWithTheirStepAndStopWhenItEnds) {
    EnterDialogue(SCENE_INTRO, 3, 0);
    FramesUntilPhase(INTRO_RIVAL_1_STEPS);
    const DialogueHandles* h = Handles();
    Frame();
    EXPECT_EQ(SoundCallsOf(h->voices[0]), "HS") << "restarted from the start on the step's first frame";
    EXPECT_EQ(SoundCallsOf(h->voices[1]), "");
    PageThrough(INTRO_RIVAL_1_STEPS, INTRO_RIVAL_1_FADE_OUT);
    // By the fade-out, each of the four voices has one more call than it had on its step's first
    // frame, taken when its step ended.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(SoundCallsOf(h->voices[k]), "HSH") << "voice " << k;
}

TEST_F(Dialogue, LinesAtRestOrSlidingInAndBothBusts) {
    EnterDialogue(SCENE_INTRO, 3, 0);
    FramesUntilPhase(INTRO_RIVAL_1_STEPS + 1);
    // Step 1, first frame: P1's line stays at rest, the rival's line starts
    // sliding in at alpha 0.
    ShowDrawing();
    Frame();
    bool right = false;
    EXPECT_EQ(PictureAt(200, 100), 122);
    EXPECT_EQ(PictureAt(100, 380), -1);
    EXPECT_EQ(PictureAt(50, 40, &right), DMO_BUST + 0);
    EXPECT_FALSE(right);
    EXPECT_EQ(PictureAt(600, 460, &right), DMO_BUST + 4) << "the rival's bust, mirrored onto [639, 384]";
    EXPECT_FALSE(right);
    EXPECT_EQ(PictureAt(400, 460, &right), DMO_BUST + 4);
    EXPECT_TRUE(right);
    // Drawing is switched off for the idle frames and back on only for the frame that is checked.
    ShowDrawing(false);
    for (int i = 0; i < 31; ++i) Frame();
    ShowDrawing();
    Frame();  // counter 32: both lines at rest
    EXPECT_EQ(PictureAt(200, 100), 122);
    EXPECT_EQ(PictureAt(100, 380), 123);
}

TEST_F(Dialogue, VoicesPlayAtTheExtraVoiceVolume) {
    // The volume is the setting times ten: 0, 50 and 100. Ladder position 7 with fighter 1 loads
    // five voices.
    for (const int setting : {0, 5, 10}) {
        Game.settings.values[SETTING_EXTRA_VOICE_VOLUME] = static_cast<uint8_t>(setting);
        EnterDialogue(SCENE_INTRO, 7, 1);
        Frame();
        Frame();  // load
        for (int k = 0; k < 5; ++k) EXPECT_EQ(VolumeOf(Handles()->voices[k]), setting * 10) << k;
    }
}

TEST_F(Dialogue, FadeOutLeadsOnAndAFighterWithoutAScriptSkipsTheCutIn) {
    struct Case {
        int32_t scene;
        uint8_t ladder_pos;
        int32_t p1;
        bool plays;
        int32_t phase_after;
        int32_t fade_after;
    };
    // Fighters 14 and 21 have no script in these cases, so their scenes skip the cut-in. They
    // reach the same phase without a press: the story versus fade-in at level 25 for the intro,
    // and the ladder advance at fade 0 for the win scene.
    const Case cases[] = {
        {SCENE_INTRO, 3, 0, true, INTRO_FADE_IN_STORY_VERSUS, 25},
        {SCENE_INTRO, 7, 13, true, INTRO_FADE_IN_STORY_VERSUS, 25},
        {SCENE_INTRO, 3, 14, false, INTRO_FADE_IN_STORY_VERSUS, 25},
        {SCENE_INTRO, 7, 21, false, INTRO_FADE_IN_STORY_VERSUS, 25},
        {SCENE_WIN, 3, 2, true, WIN_ADVANCE_LADDER, 0},
        {SCENE_WIN, 3, 13, false, WIN_ADVANCE_LADDER, 0},
    };
    for (const Case& c : cases) {
        EnterDialogue(c.scene, c.ladder_pos, c.p1);
        Frame();  // path
        Frame();  // load
        if (c.plays) {
            EXPECT_EQ(Game.fade, 0);
            // Pressing stops once the phase is reached or the scene is left. The scene check after
            // the loop catches a scene left too early.
            while (Game.phase != c.phase_after && Game.scene == c.scene) {
                for (int i = 0; i < 31; ++i) Frame();
                Frame({INPUT_A});
            }
        }
        EXPECT_EQ(Game.scene, c.scene);
        EXPECT_EQ(Game.phase, c.phase_after) << "scene " << c.scene << " fighter " << c.p1;
        EXPECT_EQ(Game.fade, c.fade_after);
        if (c.scene == SCENE_INTRO) {
            // Twenty-five frames of fade-in, then the slide-in. The pictures are already loaded,
            // so no load phase comes between.
            EXPECT_EQ(FramesInPhase(), 25) << "the story versus follows, its pictures loaded";
            EXPECT_EQ(Game.phase, INTRO_SLIDE_IN_STORY_VERSUS);
        }
    }
}

TEST_F(Dialogue, WinDialogueStartsTheWinMusicOfSideZero) {
    // Fighter 11 on side 0 gives WIN11.dat. Two frames reach the dialogue fade-in, which has
    // already started the music.
    EnterDialogue(SCENE_WIN, 3, 11);
    Frame();
    Frame();
    EXPECT_EQ(Game.phase, WIN_DIALOGUE_FADE_IN);
    EXPECT_EQ(MusicStarted(), std::vector<std::string>{"music\\WIN11.dat"});
}

}  // namespace
