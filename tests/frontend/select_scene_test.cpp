/*
 * Drives the fighter select scene one frame at a time, and calls its per-side cursor update
 * directly. The fixture's Enter sets the two fighters the title hands over, runs the scene's first
 * step and waits out the opening phase. Frame presses the given lines for one step only, and
 * FramesInPhase counts the steps until the phase or scene changes. Tests that call
 * UpdateSelectCursor build their own pad, slot and cursor records, so they skip the scene and its
 * timing. Grid cells, colour variants, pad routing per mode, the voice timing, the stage screen
 * and the back menus are checked this way.
 */
#include "frontend/select_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "fighters/roster.h"
#include "front_fixture.h"
#include "frontend/ladder.h"
#include "frontend/scenes.h"

namespace {

using Presses = std::vector<std::pair<int, int>>;  // {side, input line}

// Default flags offer ran, ray and fan; only ran is playable, so ran's cell
// (0) is the one cell a fighter can be chosen on.
constexpr uint8_t RAN_CELL = 0;
constexpr uint8_t QIV_CELL = 13;  // a fighter with no states of its own, never selectable

// Each test starts in the select scene from its first step, with pads cleared between steps.
class SelectScene : public FrontTest {
protected:
    // From the title's hand-over (fighters 0 and 1) into the fighter choice.
    void Enter(int32_t mode) {
        Game.game_mode = mode;
        // The title hands over fighters 0 and 1; Enter's checks depend on the cursors starting
        // from these.
        Game.players[0].fighter_id = 0;
        Game.players[1].fighter_id = 1;
        ChangeScene(SCENE_SELECT, 1);
        ClearPads();
        // The first step sets up the scene and enters the opening phase, which then takes exactly
        // SELECT_OPEN_FIGHTERS_FRAMES steps.
        RunSelectScene(&Game);
        ASSERT_EQ(Game.exit_code, EXIT_RUNNING);
        ASSERT_EQ(Game.phase, SELECT_OPEN_FIGHTERS);
        for (int i = 0; i < SELECT_OPEN_FIGHTERS_FRAMES; ++i) Frame({});
        ASSERT_EQ(Game.phase, SELECT_FIGHTERS);
        ASSERT_EQ(Game.fade, 0);
    }

    void Frame(const Presses& presses) {
        // Pads are cleared before and after, so a press lasts one step and never reaches a later
        // step or a direct call.
        ClearPads();
        for (auto [side, line] : presses) Press(side, line);
        RunSelectScene(&Game);
        ClearPads();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame({});
    }

    // Frames until the phase changes; the count, or -1 after max frames.
    int FramesInPhase(int max = 400) {
        // The count includes the step that changed the phase, so a phase that lasts 25 steps
        // returns 25.
        const int32_t phase = Game.phase;
        for (int n = 1; n <= max; ++n) {
            Frame({});
            if (Game.phase != phase || Game.scene != SCENE_SELECT) return n;
        }
        return -1;
    }
};

TEST_F(SelectScene, EnterSetsUpTheChoice) {
    Game.settings.values[SETTING_ANNOUNCER] = 10;
    Game.stage = 7;
    Game.players[0].colour = Game.players[1].colour = 2;
    Game.game_mode = MODE_VERSUS;
    // Back from a battle of fan against ran: the cursors start on them.
    Game.players[0].fighter_id = FIGHTER_FAN;
    Game.players[1].fighter_id = FIGHTER_RAN;
    ChangeScene(SCENE_SELECT, 1);
    RunSelectScene(&Game);
    EXPECT_EQ(SelectCursors[0].cell, 12);
    EXPECT_EQ(SelectCursors[1].cell, 0);
    EXPECT_EQ(SelectCursors[1].control, 1);
    EXPECT_EQ(SelectAnnouncer, 10);
    // The stage cursor keeps the old stage 7, while Game.stage goes back to DEFAULT_STAGE until a
    // stage is chosen.
    EXPECT_EQ(StageCursor, 7) << "the stage cursor starts on the last stage";
    EXPECT_EQ(Game.stage, DEFAULT_STAGE);
    // The fighter ids go back to 0 and 1, and a colour of 255 marks a side that has not chosen.
    EXPECT_EQ(Game.players[0].fighter_id, 0);
    EXPECT_EQ(Game.players[1].fighter_id, 1);
    EXPECT_EQ(Game.players[0].colour, 255);
    EXPECT_EQ(Game.players[1].colour, 255);
    EXPECT_EQ(Game.fade, 25);
    EXPECT_EQ(KitLiveImageCount(), SELECT_IMAGES);
    // The scene loads three fixed sounds plus three per voiced fighter.
    EXPECT_EQ(KitLiveSoundCount(), 3 + 3 * SELECT_VOICED_FIGHTERS);
    // The fighters available at first all have states of their own.
    EXPECT_EQ(SelectFighterFlags[FIGHTER_RAN], 1);
    EXPECT_EQ(SelectFighterFlags[FIGHTER_RAY], 1);
    EXPECT_EQ(SelectFighterFlags[FIGHTER_FAN], 1);
    EXPECT_EQ(SelectFighterFlags[FIGHTER_MIK], 0) << "not available";

    // Fighters without a cell in the grid as it is start on the fallback cells.
    struct Case {
        int32_t extra_select, id0, id1;
        uint8_t cell0, cell1;
    };
    // With extra select off, FNA has no cell and falls back to 0, while QIV sits on 13. LIT and
    // DEM fall back to 0 and 2, but with extra select on they have cells 20 and 18.
    for (const Case& c : std::vector<Case>{{0, FIGHTER_FNA, FIGHTER_QIV, 0, 13},
                                           {0, FIGHTER_LIT, FIGHTER_DEM, 0, 2},
                                           {1, FIGHTER_LIT, FIGHTER_DEM, 20, 18}}) {
        Game.settings.values[SETTING_EXTRA_SELECT] = static_cast<uint8_t>(c.extra_select);
        Game.players[0].fighter_id = c.id0;
        Game.players[1].fighter_id = c.id1;
        ChangeScene(SCENE_SELECT, 1);
        RunSelectScene(&Game);
        EXPECT_EQ(SelectCursors[0].cell, c.cell0) << c.id0;
        EXPECT_EQ(SelectCursors[1].cell, c.cell1) << c.id1;
    }
}

TEST_F(SelectScene, RandomAnnouncerIsAnAvailableFighter) {
    Game.settings.values[SETTING_ANNOUNCER] = ANNOUNCER_RANDOM;
    // Only fighter 17 is available, so every one of the 30 seeds must pick it.
    std::memset(Game.flags + FLAG_FIGHTER, 0, FIGHTER_IDS);
    Game.flags[FLAG_FIGHTER + 17] = 1;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedGameRandom(seed);
        ChangeScene(SCENE_SELECT, 1);
        RunSelectScene(&Game);
        EXPECT_EQ(SelectAnnouncer, 17) << seed;
    }
    // None of 0..17 available (18 and up do not announce): announcer 0.
    Game.flags[FLAG_FIGHTER + 17] = 0;
    Game.flags[FLAG_FIGHTER + 18] = 1;
    ChangeScene(SCENE_SELECT, 1);
    RunSelectScene(&Game);
    EXPECT_EQ(SelectAnnouncer, 0);
}

TEST_F(SelectScene, ColourVariantsAndTheClashRule) {
    struct Case {
        const char* what;
        int32_t other_id;
        uint8_t other_colour;
        std::vector<int> buttons;
        uint8_t colour;
    };
    // A, B, C and D pick variants 0 to 3. A clash with the other side's fighter and variant moves
    // to the next variant, and D wraps to 0. A 255 on the other side means no clash. With several
    // buttons pressed, A is taken first.
    const std::vector<Case> cases = {
        {"A picks variant 0", FIGHTER_HAT, 0, {INPUT_A}, 0},
        {"D picks variant 3", FIGHTER_HAT, 0, {INPUT_D}, 3},
        {"same fighter, same button: the next variant", FIGHTER_RAN, 0, {INPUT_A}, 1},
        {"same fighter, D taken: wraps to 0", FIGHTER_RAN, 3, {INPUT_D}, 0},
        {"same fighter, other variant: no change", FIGHTER_RAN, 1, {INPUT_C}, 2},
        {"the other side has not chosen", FIGHTER_RAN, 255, {INPUT_B}, 1},
        {"A wins over a B pressed with it", FIGHTER_RAN, 2, {INPUT_B, INPUT_A}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only ran is selectable, so every case must end with ran chosen.
        std::memset(SelectFighterFlags, 0, sizeof SelectFighterFlags);
        SelectFighterFlags[FIGHTER_RAN] = 1;
        PlayerSlot own{}, other{};
        other.fighter_id = c.other_id;
        other.colour = c.other_colour;
        // Own colour 255 means this side has not chosen yet.
        own.colour = 255;
        SelectCursor cursor{0, RAN_CELL, 0, 0};
        PlayerSlot pad{};
        // Each button is set as both pressed and held, the way a fresh press looks.
        for (int b : c.buttons) pad.pressed[b] = pad.held[b] = 1;
        UpdateSelectCursor(&pad, &own, &other, &cursor);
        EXPECT_EQ(cursor.chosen, 1);
        EXPECT_EQ(own.fighter_id, FIGHTER_RAN);
        EXPECT_EQ(own.colour, c.colour);
    }
}

TEST_F(SelectScene, GridMovesWrap) {
    struct Case {
        int32_t extra_select;
        uint8_t from;
        int line;
        uint8_t to;
    };
    // Without extra select the grid has 18 cells in rows of three, and columns wrap top to bottom
    // (1 up gives 16, 15 down gives 0). Extra select adds a row of 18, 19 and 20, so 16 down now
    // gives 19 and 18 down wraps to 0.
    const std::vector<Case> cases = {
        {0, 1, INPUT_UP, 16},    {0, 16, INPUT_DOWN, 1},   {0, 15, INPUT_DOWN, 0},  {0, 4, INPUT_UP, 1},
        {0, 4, INPUT_DOWN, 7},   {0, 0, INPUT_LEFT, 2},    {0, 2, INPUT_RIGHT, 0},  {0, 13, INPUT_RIGHT, 14},
        {0, 17, INPUT_LEFT, 16}, {1, 1, INPUT_UP, 19},     {1, 19, INPUT_DOWN, 1},  {1, 16, INPUT_DOWN, 19},
        {1, 18, INPUT_DOWN, 0},  {1, 20, INPUT_RIGHT, 18}, {1, 18, INPUT_LEFT, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extra_select << ": " << int(c.from) << " line " << c.line);
        Game.settings.values[SETTING_EXTRA_SELECT] = static_cast<uint8_t>(c.extra_select);
        PlayerSlot own{}, other{}, pad{};
        SelectCursor cursor{0, c.from, 0, 0};
        pad.pressed[c.line] = pad.held[c.line] = 1;
        UpdateSelectCursor(&pad, &own, &other, &cursor);
        EXPECT_EQ(cursor.cell, c.to);
    }
    // Up is taken before left, down and right; a move takes no button.
    PlayerSlot own{}, other{}, pad{};
    // Every fighter is selectable, so the A below would choose if a move did not take the step.
    std::memset(SelectFighterFlags, 1, sizeof SelectFighterFlags);
    SelectCursor cursor{0, 4, 0, 0};
    for (int line : {INPUT_UP, INPUT_LEFT, INPUT_DOWN, INPUT_RIGHT, INPUT_A}) pad.pressed[line] = pad.held[line] = 1;
    UpdateSelectCursor(&pad, &own, &other, &cursor);
    // Up from 4 gives 1, and nothing is chosen even though A was pressed.
    EXPECT_EQ(cursor.cell, 1);
    EXPECT_EQ(cursor.chosen, 0);
}

TEST_F(SelectScene, WhichPadSteersSideOne) {
    struct Case {
        int32_t mode;
        bool pad0_before, pad1_before;  // moves side 1 before side 0 has chosen
        bool pad0_after, pad1_after;    // and once side 0's choice is 10 frames old
    };
    // Arcade and training: no pad moves side 1 until side 0's choice is old enough, then pad 0
    // does. Versus: pad 1 only. Replay: pad 1 at first, then both.
    const std::vector<Case> cases = {
        {MODE_ARCADE, false, false, true, false},
        {MODE_TRAINING, false, false, true, false},
        {MODE_VERSUS, false, true, false, true},
        {MODE_REPLAY, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Enter(c.mode);
        // Right then left, so the cursor ends where it started and the next check begins from the
        // same cell.
        auto moves_side_1 = [&](int pad) {
            const uint8_t before = SelectCursors[1].cell;
            Frame({{pad, INPUT_RIGHT}});
            const bool moved = SelectCursors[1].cell != before;
            Frame({{pad, INPUT_LEFT}});  // back where it was
            return moved;
        };
        EXPECT_EQ(moves_side_1(0), c.pad0_before);
        EXPECT_EQ(moves_side_1(1), c.pad1_before);
        EXPECT_EQ(SelectCursors[0].cell, RAN_CELL);
        Frame({{0, INPUT_A}});
        ASSERT_EQ(SelectCursors[0].chosen, 1);
        // Together with the choosing step, these steps and the next one make
        // SELECT_ROUTE_SWITCH_FRAME steps since the choice.
        Frames(SELECT_ROUTE_SWITCH_FRAME - 2);
        const uint8_t before = SelectCursors[1].cell;
        Frame({{0, INPUT_RIGHT}});  // the frame the choice turns 10 frames old
        EXPECT_EQ(SelectCursors[1].cell, before) << "routing changes only from the next frame";
        EXPECT_EQ(moves_side_1(0), c.pad0_after);
        EXPECT_EQ(moves_side_1(1), c.pad1_after);
        EXPECT_EQ(SelectCursors[0].cell, RAN_CELL) << "a chosen cursor does not move";
    }
}

TEST_F(SelectScene, ArcadePlayerPicksBothAndSpareUndoesBoth) {
    Enter(MODE_ARCADE);
    Frame({{0, INPUT_A}});
    Frames(SELECT_ROUTE_SWITCH_FRAME);
    // Side 1 starts on hat's cell (2): right wraps it to ran's.
    Frame({{0, INPUT_RIGHT}});
    ASSERT_EQ(SelectCursors[1].cell, RAN_CELL);
    // Pad 0 now chooses for side 1 as well.
    Frame({{0, INPUT_A}});
    EXPECT_EQ(SelectCursors[1].chosen, 1);
    EXPECT_EQ(Game.players[1].fighter_id, FIGHTER_RAN);
    EXPECT_EQ(Game.players[1].colour, 1) << "ran in variant 0 is taken";
    EXPECT_EQ(Game.players[0].colour, 0);
    Frame({{1, INPUT_SPARE}});
    EXPECT_EQ(SelectCursors[1].chosen, 1) << "side 1's own pad does nothing in arcade";
    KitClearAudioLog();
    // One spare press on pad 0 undoes both sides, so the cancel sound starts twice.
    Frame({{0, INPUT_SPARE}});
    EXPECT_EQ(SelectCursors[0].chosen + SelectCursors[1].chosen, 0);
    EXPECT_EQ(Game.players[0].colour, 255);
    EXPECT_EQ(Game.players[1].colour, 255);
    EXPECT_EQ(Starts(SelectSounds[SEL_SOUND_CANCEL]), 2);
}

TEST_F(SelectScene, UnselectableCellRefusesEveryButton) {
    // QIV's cell holds a fighter that is available but has no selectable flag, so no button
    // chooses it and no sound starts.
    Game.flags[FLAG_FIGHTER + FIGHTER_QIV] = 1;  // available, but no states of its own
    Enter(MODE_VERSUS);
    ASSERT_EQ(SelectGridTable[QIV_CELL], FIGHTER_QIV);
    ASSERT_EQ(SelectFighterFlags[FIGHTER_QIV], 0);
    SelectCursors[0].cell = QIV_CELL;
    KitClearAudioLog();
    Frame({{0, INPUT_A}, {0, INPUT_B}, {0, INPUT_C}, {0, INPUT_D}});
    EXPECT_EQ(SelectCursors[0].chosen, 0);
    EXPECT_EQ(Game.players[0].colour, 255);
    EXPECT_EQ(AllStarts(), 0);
}

TEST_F(SelectScene, StoryHasNoSideOneCursor) {
    for (int32_t mode : {MODE_VERSUS, MODE_STORY}) {
        SCOPED_TRACE(mode);
        Enter(mode);
        ClearDrawTarget();
        Frame({});
        // Side 1's frame would stand at (342, 16), over hat's cell.
        const bool drawn = KitGetPixel(343, 17) != 0;
        EXPECT_EQ(drawn, mode == MODE_VERSUS);
        // In story side 1 has no controller, so its frame is not drawn.
        EXPECT_EQ(SelectCursors[1].control == CURSOR_NONE, mode == MODE_STORY);
    }
    // Side 0 alone settles the story choice.
    Frame({{0, INPUT_A}});
    // The choosing step counts as the first of SELECT_CHOSEN_FRAMES_DONE, so the phase changes
    // after one fewer.
    EXPECT_EQ(FramesInPhase(), SELECT_CHOSEN_FRAMES_DONE - 1);
    EXPECT_EQ(Game.phase, SELECT_FADE_OUT_FIGHTERS);
}

TEST_F(SelectScene, NameCallAtTenFramesAndVoiceAtThirty) {
    Enter(MODE_VERSUS);
    const int32_t call = SelectNameCalls[FIGHTER_RAN];
    const int32_t voices[2] = {SelectVoices[FIGHTER_RAN][0], SelectVoices[FIGHTER_RAN][1]};
    KitClearAudioLog();
    // Chosen, then un-chosen on its 9th frame: no call.
    Frame({{0, INPUT_A}});
    Frames(7);
    Frame({{0, INPUT_SPARE}});
    Frames(40);
    EXPECT_EQ(Starts(call), 0);
    EXPECT_EQ(Starts(voices[0]) + Starts(voices[1]), 0);
    // A new choice counts from 1 again: the call on its 10th frame.
    Frame({{0, INPUT_A}});
    Frames(8);
    EXPECT_EQ(Starts(call), 0);
    Frame({});
    EXPECT_EQ(Starts(call), 1);
    // Ten steps so far plus 19 is 29, so one of the two voices starts on the 30th step.
    Frames(19);
    EXPECT_EQ(Starts(voices[0]) + Starts(voices[1]), 0);
    Frame({});
    EXPECT_EQ(Starts(voices[0]) + Starts(voices[1]), 1);
    Frames(200);
    EXPECT_EQ(Starts(call), 1);
    // chosen_frames stops at SELECT_CHOSEN_FRAMES_DONE, and the call is not repeated.
    EXPECT_EQ(SelectCursors[0].chosen_frames, SELECT_CHOSEN_FRAMES_DONE);
}

TEST_F(SelectScene, LeavesForTheBattle) {
    struct Case {
        int32_t mode;
        uint8_t rounds;
    };
    for (const Case& c : std::vector<Case>{{MODE_VERSUS, 0}, {MODE_ARCADE, 2}, {MODE_STORY, 1}}) {
        SCOPED_TRACE(c.mode);
        // The rounds setting becomes Game.rounds; the stage 9 left in Game.stage is not used.
        Game.settings.values[SETTING_ROUNDS] = c.rounds;
        Game.stage = 9;
        Enter(c.mode);
        Frame({{0, INPUT_A}});
        if (c.mode != MODE_STORY) {
            SelectCursors[1].cell = RAN_CELL;
            Frames(SELECT_ROUTE_SWITCH_FRAME);
            // After the switch, arcade chooses side 1 from pad 0 and versus from pad 1.
            Frame({{c.mode == MODE_VERSUS ? 1 : 0, INPUT_A}});
            ASSERT_EQ(SelectCursors[1].chosen, 1);
        }
        // Without the stage screens: 25 frames of fade-out, the ladder, the battle.
        ASSERT_GT(FramesInPhase(), 0);
        ASSERT_EQ(Game.phase, SELECT_FADE_OUT_FIGHTERS);
        EXPECT_EQ(FramesInPhase(), SELECT_FADE_FRAMES);
        EXPECT_EQ(Game.fade, 24);
        ASSERT_EQ(Game.phase, SELECT_SET_UP_LADDER);
        Frame({});
        ASSERT_EQ(Game.phase, SELECT_LEAVE_TO_BATTLE);
        Frame({});
        EXPECT_EQ(Game.scene, SCENE_BATTLE);
        EXPECT_EQ(Game.rounds, c.rounds);
        EXPECT_EQ(Game.players[0].fighter_id, FIGHTER_RAN);
        // The one picked in versus, the ladder's first opponent in story; a
        // playable one in every mode.
        if (c.mode == MODE_VERSUS) {
            EXPECT_EQ(Game.players[1].fighter_id, FIGHTER_RAN);
        }
        if (c.mode == MODE_STORY) {
            EXPECT_EQ(Game.players[1].fighter_id, Game.ladder[0]);
        }
        EXPECT_TRUE(FighterPlayable(Game.players[1].fighter_id));
        if (Game.players[1].fighter_id == Game.players[0].fighter_id) {
            EXPECT_NE(Game.players[1].colour, Game.players[0].colour);
        }
        // The stage screens are off: stage 2, except in story, where the
        // first opponent's id is the stage.
        EXPECT_EQ(Game.stage, c.mode == MODE_STORY ? Game.ladder[0] : DEFAULT_STAGE);
    }
}

TEST_F(SelectScene, StageScreenChoosesTheStage) {
    // With this setting on, the stage screen comes after the fighters. Only stage 5 is available,
    // and the stage cursor starts on 4.
    Game.settings.values[SETTING_SPARE_SWITCH] = 1;
    Game.flags[FLAG_STAGE + 5] = 1;
    Game.stage = 4;
    Enter(MODE_VERSUS);
    Frame({{0, INPUT_A}});
    SelectCursors[1].cell = RAN_CELL;
    Frame({{1, INPUT_A}});
    // The chosen wait, the portrait slide and the stage opening come one after another, each with
    // its own length.
    EXPECT_EQ(FramesInPhase(), SELECT_CHOSEN_FRAMES_DONE - 1);
    ASSERT_EQ(Game.phase, SELECT_SLIDE_OUT_PORTRAITS);
    EXPECT_EQ(FramesInPhase(), SELECT_SLIDE_OUT_FRAMES);
    EXPECT_EQ(FramesInPhase(), SELECT_OPEN_STAGES_FRAMES);
    ASSERT_EQ(Game.phase, SELECT_STAGES);
    ASSERT_EQ(StageCursor, 4);
    Frame({{0, INPUT_A}});
    EXPECT_EQ(StageChosen, 0) << "stage 4 is not available";
    // Stages are two rows of 12, and either pad moves the cursor: up from 4 gives 16, down gives
    // 4, then left, right, right give 5.
    Frame({{1, INPUT_UP}});
    EXPECT_EQ(StageCursor, 16);
    Frame({{0, INPUT_DOWN}});
    Frame({{0, INPUT_LEFT}});
    Frame({{0, INPUT_RIGHT}});
    Frame({{0, INPUT_RIGHT}});
    ASSERT_EQ(StageCursor, 5);
    // Pad 1 chooses with C, and B from pad 0 takes it back, so the stage choice is shared between
    // the pads.
    Frame({{1, INPUT_C}});
    EXPECT_EQ(StageChosen, 1);
    Frame({{0, INPUT_B}});
    EXPECT_EQ(StageChosen, 0) << "B un-chooses the stage";
    Frame({{0, INPUT_A}});
    EXPECT_EQ(FramesInPhase(), SELECT_CHOSEN_FRAMES_DONE - 1);
    ASSERT_EQ(Game.phase, SELECT_FADE_OUT_STAGES);
    EXPECT_EQ(FramesInPhase(), SELECT_FADE_FRAMES);
    Frame({});
    Frame({});
    EXPECT_EQ(Game.scene, SCENE_BATTLE);
    EXPECT_EQ(Game.stage, 5);
}

TEST_F(SelectScene, StageRowsWrap) {
    Game.settings.values[SETTING_SPARE_SWITCH] = 1;
    Enter(MODE_VERSUS);
    Game.phase = SELECT_STAGES;
    struct Case {
        uint8_t from;
        int line;
        uint8_t to;
    };
    // Left and right wrap inside a row (0 left gives 11, 12 left gives 23), and down moves to the
    // same column of the other row.
    for (const Case& c : std::vector<Case>{{12, INPUT_LEFT, 23},
                                           {23, INPUT_RIGHT, 12},
                                           {0, INPUT_LEFT, 11},
                                           {11, INPUT_RIGHT, 0},
                                           {3, INPUT_DOWN, 15}}) {
        StageCursor = c.from;
        Frame({{0, c.line}});
        EXPECT_EQ(StageCursor, c.to) << int(c.from) << " " << c.line;
    }
}

TEST_F(SelectScene, BackMenus) {
    // Fighter back menu: pause opens it, pause closes it, the second choice
    // leads to the title.
    Enter(MODE_VERSUS);
    ClearPads();
    // Pause is refused while the same pad holds another button.
    Press(0, INPUT_PAUSE);
    Hold(0, INPUT_B);
    RunSelectScene(&Game);
    EXPECT_EQ(Game.phase, SELECT_FIGHTERS) << "not while the pad holds a button";
    Frame({{1, INPUT_PAUSE}});
    ASSERT_EQ(Game.phase, SELECT_FIGHTER_BACK_MENU);
    Frame({{0, INPUT_DOWN}});
    EXPECT_EQ(BackMenuChoice, 1);
    Frame({{0, INPUT_PAUSE}});
    EXPECT_EQ(Game.phase, SELECT_FIGHTERS);
    Frame({{0, INPUT_PAUSE}});
    ASSERT_EQ(Game.phase, SELECT_FIGHTER_BACK_MENU);
    EXPECT_EQ(BackMenuChoice, 0) << "the menu opens on its first choice";
    // Up from the first choice wraps to the second, which leads to the title.
    Frame({{1, INPUT_UP}});
    Frame({{1, INPUT_C}});
    ASSERT_EQ(Game.phase, SELECT_FADE_OUT_FIGHTERS);
    EXPECT_EQ(FramesInPhase(), SELECT_FADE_FRAMES);
    ASSERT_EQ(Game.phase, SELECT_LEAVE_TO_TITLE);
    Frame({});
    EXPECT_EQ(Game.scene, SCENE_TITLE);

    // Stage back menu, first choice: back to the fighter screen, choices
    // cleared, cursors, fighters and colours where they were.
    Game.settings.values[SETTING_SPARE_SWITCH] = 1;
    Enter(MODE_VERSUS);
    Frame({{0, INPUT_A}});
    // Right from 1 and two lefts put side 1 on ran, and B gives variant 1, free because side 0
    // took variant 0.
    SelectCursors[1].cell = 1;
    Frame({{1, INPUT_RIGHT}});
    Frame({{1, INPUT_LEFT}});
    Frame({{1, INPUT_LEFT}});
    Frame({{1, INPUT_B}});
    ASSERT_EQ(Game.players[1].colour, 1);
    // These are the chosen wait, the portrait slide and the stage opening.
    ASSERT_GT(FramesInPhase(), 0);
    ASSERT_GT(FramesInPhase(), 0);
    ASSERT_GT(FramesInPhase(), 0);
    ASSERT_EQ(Game.phase, SELECT_STAGES);
    Frame({{0, INPUT_PAUSE}});
    ASSERT_EQ(Game.phase, SELECT_STAGE_BACK_MENU);
    Frame({{0, INPUT_A}});
    ASSERT_EQ(Game.phase, SELECT_RETURN_TO_FIGHTERS);
    EXPECT_EQ(FramesInPhase(), SELECT_FADE_FRAMES);
    ASSERT_EQ(Game.phase, SELECT_OPEN_FIGHTERS);
    // Returning clears both choices but keeps the cells, fighters and colours.
    EXPECT_EQ(SelectCursors[0].chosen + SelectCursors[1].chosen, 0);
    EXPECT_EQ(SelectCursors[0].cell, RAN_CELL);
    EXPECT_EQ(SelectCursors[1].cell, RAN_CELL);
    EXPECT_EQ(Game.players[1].colour, 1);
}

}  // namespace
