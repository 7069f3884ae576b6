// The battle scene's phase machine with every pass replaced by a recording
// stand-in: the order of the passes in each phase, and the phase changes and
// match results of the end-of-frame tests, the round end and the pause.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "frontend/replay_data.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/battle_frame/frame_record.h"

namespace {

// The passes of the four stepping phases in frame order, with the phases
// that run them: I intro, F fight, E round end, P pause. A pass on one
// fighter appears once per side.
struct PassRow {
    // Name as it appears in FramePasses; a pass run once per fighter carries its side, as
    // "RunTransitions 0" then "RunTransitions 1".
    const char* pass;
    // Whether the routine of each phase is expected to call the pass; the first test picks one
    // column through a member pointer and keeps the table's row order, so both which passes run
    // and their order are checked.
    bool intro, fight, round_end, pause;
};

// clang-format off
const PassRow kFramePasses[] = {
    // pass                       I  F  E  P
    {"UpdatePauseMenu",           0, 0, 0, 1},  // the pause asks its menu first
    {"ClearEffectSoundFlags",     1, 1, 1, 0},
    {"UpdateRoundCall",           0, 1, 1, 0},
    {"UpdateRoundResult",         0, 1, 1, 0},
    {"UpdateBattleStats",         0, 1, 0, 0},
    {"RefillTrainingGauges",      0, 1, 0, 0},
    {"RefillReplayGauges",        0, 1, 0, 0},
    {"CountDownFreeze",           1, 1, 1, 0},
    {"LatchFreezeRequests",       1, 1, 1, 0},
    {"UpdateGaugesAndState",      1, 1, 1, 0},
    {"UpdatePowerUp",             1, 1, 1, 0},
    {"UpdateTimedGuard",          1, 1, 1, 0},
    {"UpdateParry",               1, 1, 1, 0},
    {"UpdatePushGuard",           1, 1, 1, 0},
    {"UpdateOpponentSide",        1, 1, 1, 0},
    {"ClearInputs",               1, 0, 1, 0},  // in place of the input passes
    {"SampleInputs",              0, 1, 0, 0},
    {"RecordReplayFrame",         0, 1, 0, 0},
    {"RecognizeCommands 0",       0, 1, 0, 0},
    {"RecognizeCommands 1",       0, 1, 0, 0},
    {"RecordInputHistory",        0, 1, 0, 0},
    {"RecordLearningTable 0",     0, 1, 0, 0},
    {"RecordLearningTable 1",     0, 1, 0, 0},
    {"RunCpuPlayers",             0, 1, 0, 0},
    {"ClearButtonsDuringCall",    0, 1, 0, 0},
    {"ClearCommandsDuringCall",   0, 1, 0, 0},
    {"ClearInputsAfterDecision",  0, 1, 0, 0},
    {"ClearCommandsAfterDecision",0, 1, 0, 0},
    {"RunTransitions 0",          0, 1, 0, 0},
    {"RunTransitions 1",          0, 1, 0, 0},
    {"ClearVoiceRequests",        1, 1, 1, 0},
    {"RegenGuardGauge",           1, 1, 1, 0},
    {"CompactObjects",            1, 1, 1, 0},
    {"ApplyTurn",                 1, 1, 1, 0},
    {"ApplyPendingStateA",        1, 1, 1, 0},
    {"ApplyPendingStateB",        1, 1, 1, 0},
    {"ResetFrameMotion",          1, 1, 1, 0},
    {"ResetPosture",              1, 1, 1, 0},
    {"ClearSprites",              1, 1, 1, 0},
    {"CountDownActionWindows",    1, 1, 1, 0},
    {"ClearAttackActive",         1, 1, 1, 0},
    {"ClearThrow",                1, 1, 1, 0},
    {"CountDownDefence",          1, 1, 1, 0},
    {"ClearVibrate",              1, 1, 1, 0},
    {"RunFighterStates",          1, 1, 1, 0},
    {"RecordAfterImages",         1, 1, 1, 0},
    {"UpdateCamera",              1, 1, 1, 0},
    {"ApplyMotions",              1, 1, 1, 0},
    {"PushFightersApart",         1, 1, 1, 0},
    {"ResolveThrows",             1, 1, 1, 0},
    {"RunObjects",                1, 1, 1, 0},
    {"DefaultUnsetSprites",       1, 1, 1, 1},
    {"ExpireActionWindows",       1, 1, 1, 1},
    {"UpdateShakeAndParticles",   1, 1, 1, 0},
    {"UpdateScreenEffects",       1, 1, 1, 0},
    {"UpdateEffects",             1, 1, 1, 0},
    {"DrawStage",                 1, 1, 1, 1},
    {"DrawScreenEffects",         1, 1, 1, 1},
    {"DrawParticlesBehind",       1, 1, 1, 1},
    {"DrawSuperCutIn",            1, 1, 1, 1},
    {"DrawPopupTexts",            1, 1, 1, 1},
    {"DrawObjectsBehind",         1, 1, 1, 1},
    {"DrawAfterImages",           1, 1, 1, 1},
    {"DrawFighters",              1, 1, 1, 1},
    {"DrawObjectsInFront",        1, 1, 1, 1},
    {"DrawEffects",               1, 1, 1, 1},
    {"DrawParticlesInFront",      1, 1, 1, 1},
    {"ResolveHitsOnObjects",      0, 1, 0, 0},  // the hits after the drawing
    {"ResolveFighterHits",        0, 1, 0, 0},
    {"ResolveAttackClash",        0, 1, 0, 0},
    {"ResolveClashBoxHits",       0, 1, 0, 0},
    {"ResolveObjectClash",        0, 1, 0, 0},
    {"ResolveObjectHits",         0, 1, 0, 0},
    {"DrawHud",                   1, 1, 1, 1},
    {"DrawInputHistory",          1, 1, 1, 1},
    {"DrawBattleBanners",         1, 1, 1, 1},
    {"DrawPauseMenu",             0, 0, 0, 1},
    {"PlayAnnouncer",             1, 1, 1, 0},  // the pause starts no sound
    {"PlayRequestedVoices",       1, 1, 1, 0},
};
// clang-format on

std::string Join(const std::vector<std::string>& names) {
    // Each name ends in a newline, so a wrong, missing or reordered pass shows as a line-by-line
    // difference when two joined lists are compared; an empty list joins to an empty string.
    std::string s;
    for (const std::string& n : names) s += n + "\n";
    return s;
}

// Fixture for every test below: SetUp zeroes the world, the global Game and the replay globals,
// then sets a baseline of one-round versus play with nothing decided, no replay and a pause menu
// that answers stay.
class BattleFrame : public ::testing::Test {
protected:
    // Not the global Battle: every pass must work on the world it is given.
    std::unique_ptr<BattleWorld> world = std::make_unique<BattleWorld>();
    // The routines take the game state by pointer; this is the global Game, which SetUp clears.
    GameState* game = &Game;

    // Tests that loop over cases inside one body call SetUp again before each case, so no case
    // sees values or records left by the one before.
    void SetUp() override {
        std::memset(world.get(), 0, sizeof *world);
        std::memset(&Game, 0, sizeof Game);
        // The opponent links are set after the zeroing, which cleared them; each fighter points at
        // the other.
        world->fighters[0].opponent = &world->fighters[1];
        world->fighters[1].opponent = &world->fighters[0];
        world->round_call = ROUND_CALL_OVER;
        world->round_result = ROUND_UNDECIDED;
        world->decision_frames = DECISION_NOT_YET;
        world->match_result = MATCH_RESULT_NONE;
        // The handle that the fight cases expect RestartSound to receive when a fight frame enters
        // the pause.
        world->system_sounds[1] = 77;
        Game.game_mode = MODE_VERSUS;
        // With one round set, the fight cases expect two round wins to decide the match and one
        // win to let the match go on.
        Game.rounds = 1;
        // No play or record slot, so replay playback and recording are off unless a case sets a
        // slot.
        ReplayPlaySlot = REPLAY_SLOT_NONE;
        ReplayRecordSlot = REPLAY_SLOT_NONE;
        ReplayFrame = 0;
        std::memset(&ReplayBuffer, 0, sizeof ReplayBuffer);
        PauseMenuAnswer = PAUSE_STAY;
        // Empties the pass, world and sound logs that the recording functions fill, so nothing
        // carries over between tests.
        ClearFrameRecord();
    }
};

// Calls each stepping routine directly and expects exactly the kFramePasses rows of its column, in
// table order, each given the fixture's world, with the phase left unchanged.
TEST_F(BattleFrame, EachPhaseRunsItsPassesInFrameOrderOnTheWorldItIsGiven) {
    struct Phase {
        const char* name;
        int32_t phase;
        void (*routine)(GameState*, BattleWorld*);
        bool PassRow::*column;
    };
    const Phase phases[] = {
        {"intro", BATTLE_PHASE_ROUND_INTRO, RunRoundIntro, &PassRow::intro},
        {"fight", BATTLE_PHASE_FIGHT, RunFight, &PassRow::fight},
        {"round end", BATTLE_PHASE_ROUND_END, RunRoundEnd, &PassRow::round_end},
        {"pause", BATTLE_PHASE_PAUSE, RunPause, &PassRow::pause},
    };
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.name);
        Game.phase = p.phase;
        Game.fade = 10;  // the fades go on without ending their phase
        // Cleared per phase, so the list holds only the passes of this routine.
        ClearFrameRecord();
        p.routine(game, world.get());
        std::vector<std::string> expected;
        for (const PassRow& row : kFramePasses) {
            // For the pause column this selects UpdatePauseMenu, DefaultUnsetSprites,
            // ExpireActionWindows, the Draw passes in table order, and DrawPauseMenu last.
            if (row.*p.column) expected.push_back(row.pass);
        }
        EXPECT_EQ(Join(FramePasses), Join(expected));
        // FrameWorlds holds one entry per recorded pass, so this checks that each pass got the
        // pointer passed to the routine and none reached the global Battle.
        for (const BattleWorld* w : FrameWorlds) EXPECT_EQ(w, world.get());
        EXPECT_EQ(Game.phase, p.phase);
    }
}

// RunBattleScene is expected to dispatch on Game.phase: for phases 0 to 7 it must record the same
// passes as calling routines[phase] directly, and for 8 nothing at all.
TEST_F(BattleFrame, SceneRunsTheRoutineOfItsPhase) {
    // Indexed by phase number, so the test expects phase 0 to load the battle, 3 to 6 to be the
    // intro, fight, round end and pause, and 7 to end the match.
    void (*const routines[])(GameState*, BattleWorld*) = {LoadBattle, InitMatch,   InitRound, RunRoundIntro,
                                                          RunFight,   RunRoundEnd, RunPause,  EndMatch};
    // Eight is one past the last routine, so the scene's handling of an unknown phase is checked
    // too.
    for (int32_t phase = 0; phase <= 8; ++phase) {
        SCOPED_TRACE(phase);
        Game.phase = phase;
        Game.fade = 10;
        ClearFrameRecord();
        // The direct call below also passes &Battle, so both runs work on the same world.
        RunBattleScene(&Game);  // on the global world
        const std::string by_scene = Join(FramePasses);
        ClearFrameRecord();
        // For phase 8 no routine is called, so by_scene must be empty to match.
        if (phase < 8) routines[phase](&Game, &Battle);
        EXPECT_EQ(by_scene, Join(FramePasses));  // a phase outside 0..7 runs nothing
        // Rules out a pass by two empty lists: every routine for phases 0 to 7 must record at
        // least one pass.
        EXPECT_FALSE(phase < 8 && by_scene.empty());
    }
}

// One fight frame's end-of-frame tests: the first that applies decides.
struct EndCase {
    // Case name, also used as the gtest parameter name.
    const char* name;
    int32_t mode;
    // 0 or 1 for the side that won the round, 2 for a double knockout, U while undecided, as the
    // cases use them.
    uint8_t round_result;
    uint16_t decision_frames;  // as the frame leaves it
    int pause_side;            // -1 none
    // Playback slot, position and replay length: the cases expect frame 99 of 100 to end playback,
    // 98 to go on, and a length of 0 not to end it.
    uint8_t play_slot;
    uint16_t replay_frame;
    uint16_t replay_length;
    uint8_t winner_wins;  // round wins of side round_result (rounds 1: 2 wins the match)
    // Demo counter before the frame; the frame adds one, and the cases expect 3599 to end the demo
    // while 10 does not.
    uint16_t demo_frames;
    // Expected phase and match result after the one fight frame.
    int32_t phase;
    uint8_t match_result;
};

// Parameterised over EndCase; the BattleFrame SetUp runs before each case, so every case starts
// from the baseline.
class FightEnd : public BattleFrame, public ::testing::WithParamInterface<EndCase> {};

// Loads one case onto the baseline, runs a single fight frame, then checks the phase, the match
// result, the pause side effects and the demo counter.
TEST_P(FightEnd, PhaseAndMatchResult) {
    const EndCase& c = GetParam();
    Game.game_mode = c.mode;
    Game.phase = BATTLE_PHASE_FIGHT;
    world->round_result = c.round_result;
    world->decision_frames = c.decision_frames;
    world->demo_frames = c.demo_frames;
    // Only 0 and 1 are fighter indices; other results set no wins, leaving both sides at zero.
    if (c.round_result <= 1) world->fighters[c.round_result].round_wins = c.winner_wins;
    // A press of the pause input by that side; -1 leaves every input clear.
    if (c.pause_side >= 0) Game.players[c.pause_side].pressed[INPUT_PAUSE] = 1;
    ReplayPlaySlot = c.play_slot;
    ReplayFrame = c.replay_frame;
    ReplayBuffer.frame_count = c.replay_length;
    // Nonzero so that entering the pause can be seen to reset the cursor to 0.
    Game.pause_cursor = 3;
    RunFight(game, world.get());
    EXPECT_EQ(Game.phase, c.phase);
    EXPECT_EQ(world->match_result, c.match_result);
    // Entering the pause is the only outcome expected to restart a sound; no other case may
    // restart any.
    if (c.phase == BATTLE_PHASE_PAUSE) {
        EXPECT_EQ(Game.pause_cursor, 0);
        EXPECT_EQ(RestartedSounds, std::vector<int32_t>{77});  // the pause sound
    } else {
        EXPECT_TRUE(RestartedSounds.empty());
    }
    // The demo counter advances on every demo frame, including the one that ends it.
    if (c.mode == MODE_DEMO) {
        EXPECT_EQ(world->demo_frames, c.demo_frames + 1);
    }
}

// Short names for the table columns. Worked cases: a won round ends the fight when decision_frames
// reaches 600 (599 stays), a double knockout at 300 (299 stays), and in a replay a second round
// win ends it at 590 with the replay menu result; a decided round at 600 outranks a pause press,
// and in demo mode a pause press or any decided round ends the demo to the title.
constexpr uint8_t U = ROUND_UNDECIDED;
constexpr uint16_t N = DECISION_NOT_YET;
constexpr uint8_t NO = REPLAY_SLOT_NONE;
constexpr int32_t FIGHT = BATTLE_PHASE_FIGHT;
constexpr int32_t END = BATTLE_PHASE_ROUND_END;
constexpr int32_t PAUSE = BATTLE_PHASE_PAUSE;
constexpr uint8_t GOES_ON = MATCH_RESULT_NONE;
constexpr uint8_t TO_TITLE = MATCH_RESULT_QUIT_TO_TITLE;
constexpr uint8_t TO_REPLAYS = MATCH_RESULT_QUIT_TO_REPLAY_MENU;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FightEnd, ::testing::Values(
    //       name                      mode          result dec  pause slot frame len wins demo  phase  match
    EndCase{"decided_at_600",          MODE_VERSUS,  0,     600, -1,   NO,  0,    0,  1,   0,    END,   GOES_ON},
    EndCase{"decided_at_599",          MODE_VERSUS,  1,     599, -1,   NO,  0,    0,  1,   0,    FIGHT, GOES_ON},
    EndCase{"decided_round_at_300",    MODE_VERSUS,  0,     300, -1,   NO,  0,    0,  1,   0,    FIGHT, GOES_ON},
    EndCase{"double_ko_at_300",        MODE_VERSUS,  2,     300, -1,   NO,  0,    0,  0,   0,    END,   GOES_ON},
    EndCase{"double_ko_at_299",        MODE_VERSUS,  2,     299, -1,   NO,  0,    0,  0,   0,    FIGHT, GOES_ON},
    EndCase{"pause_side_0",            MODE_VERSUS,  U,     N,   0,    NO,  0,    0,  0,   0,    PAUSE, GOES_ON},
    EndCase{"pause_side_1_training",   MODE_TRAINING, U,    N,   1,    NO,  0,    0,  0,   0,    PAUSE, GOES_ON},
    EndCase{"pause_on_the_600th",      MODE_VERSUS,  0,     600, 0,    NO,  0,    0,  1,   0,    END,   GOES_ON},
    EndCase{"playback_last_frame",     MODE_REPLAY,  U,     N,   -1,   3,   99,   100, 0,  0,    END,   TO_REPLAYS},
    EndCase{"playback_before_last",    MODE_REPLAY,  U,     N,   -1,   3,   98,   100, 0,  0,    FIGHT, GOES_ON},
    EndCase{"playback_empty_replay",   MODE_REPLAY,  U,     N,   -1,   3,   0,    0,  0,   0,    FIGHT, GOES_ON},
    EndCase{"replay_match_won_at_590", MODE_REPLAY,  1,     590, -1,   NO,  0,    0,  2,   0,    END,   TO_REPLAYS},
    EndCase{"replay_round_won_at_590", MODE_REPLAY,  1,     590, -1,   NO,  0,    0,  1,   0,    FIGHT, GOES_ON},
    EndCase{"replay_round_at_600",     MODE_REPLAY,  1,     600, -1,   NO,  0,    0,  1,   0,    END,   GOES_ON},
    EndCase{"replay_pauses",           MODE_REPLAY,  U,     N,   1,    3,   10,   100, 0,  0,    PAUSE, GOES_ON},
    EndCase{"demo_runs_on",            MODE_DEMO,    U,     N,   -1,   NO,  0,    0,  0,   10,   FIGHT, GOES_ON},
    EndCase{"demo_minute_over",        MODE_DEMO,    U,     N,   -1,   NO,  0,    0,  0,   3599, END,   TO_TITLE},
    EndCase{"demo_pause_ends_it",      MODE_DEMO,    U,     N,   1,    NO,  0,    0,  0,   10,   END,   TO_TITLE},
    EndCase{"demo_round_decided",      MODE_DEMO,    0,     1,   -1,   NO,  0,    0,  1,   10,   END,   TO_TITLE}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(BattleFrame, RoundEndDecidesWhenTheFadeIsComplete) {
    // One round-end frame per case; play_record says whether UpdatePlayRecord is the last pass
    // recorded. Fade 10 stays in the round end and 24 decides: a result set earlier goes to the
    // match end unchanged, a double knockout or a first win starts the next round, and a second
    // win of side 0 ends the match as decided, with only the won rounds updating the play record.
    struct Case {
        const char* name;
        uint8_t match_result;
        uint8_t round_result;
        uint8_t wins0;
        int32_t fade;  // before the frame
        int32_t phase;
        uint8_t match_after;
        bool play_record;
    };
    // clang-format off
    const Case cases[] = {
        {"still_fading",    MATCH_RESULT_NONE,           0, 2, 10, BATTLE_PHASE_ROUND_END,  MATCH_RESULT_NONE,           false},
        {"quit_set_before", MATCH_RESULT_QUIT_TO_TITLE,  U, 0, 24, BATTLE_PHASE_MATCH_END,  MATCH_RESULT_QUIT_TO_TITLE,  false},
        {"double_ko",       MATCH_RESULT_NONE,           2, 1, 24, BATTLE_PHASE_ROUND_INIT, MATCH_RESULT_NONE,           false},
        {"round_won",       MATCH_RESULT_NONE,           0, 1, 24, BATTLE_PHASE_ROUND_INIT, MATCH_RESULT_NONE,           true},
        {"match_won",       MATCH_RESULT_NONE,           0, 2, 24, BATTLE_PHASE_MATCH_END,  MATCH_RESULT_DECIDED,        true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rerun by hand because one test body loops over all cases; it also clears the recorded
        // passes.
        SetUp();
        Game.phase = BATTLE_PHASE_ROUND_END;
        Game.fade = c.fade;
        world->match_result = c.match_result;
        world->round_result = c.round_result;
        world->fighters[0].round_wins = c.wins0;
        RunRoundEnd(game, world.get());
        EXPECT_EQ(Game.phase, c.phase);
        EXPECT_EQ(world->match_result, c.match_after);
        // UpdatePlayRecord, when a case expects it, must be the last thing recorded in the frame.
        EXPECT_EQ(FramePasses.back() == "UpdatePlayRecord", c.play_record);
        EXPECT_EQ(world->fighters[0].round_wins, c.wins0);  // the win was counted in the fight
    }
}

// Runs one pause frame per menu answer and checks where the scene goes next and what match result
// it sets.
TEST_F(BattleFrame, PauseFollowsItsMenu) {
    // Expected: stay keeps the pause, resume returns to the fight, and either quit goes to the
    // round end with a quit result; in replay mode quitting to the select screen gives the replay
    // menu result instead.
    struct Case {
        const char* name;
        int32_t mode;
        uint8_t answer;
        int32_t phase;
        uint8_t match_result;
    };
    // clang-format off
    const Case cases[] = {
        {"stay",             MODE_VERSUS, PAUSE_STAY,           BATTLE_PHASE_PAUSE,     MATCH_RESULT_NONE},
        {"resume",           MODE_VERSUS, PAUSE_RESUME,         BATTLE_PHASE_FIGHT,     MATCH_RESULT_NONE},
        {"to_select",        MODE_VERSUS, PAUSE_QUIT_TO_SELECT, BATTLE_PHASE_ROUND_END, MATCH_RESULT_QUIT_TO_SELECT},
        {"replay_to_select", MODE_REPLAY, PAUSE_QUIT_TO_SELECT, BATTLE_PHASE_ROUND_END, MATCH_RESULT_QUIT_TO_REPLAY_MENU},
        {"to_title",         MODE_REPLAY, PAUSE_QUIT_TO_TITLE,  BATTLE_PHASE_ROUND_END, MATCH_RESULT_QUIT_TO_TITLE},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the state and the pause answer left by the previous case.
        SetUp();
        Game.game_mode = c.mode;
        Game.phase = BATTLE_PHASE_PAUSE;
        // UpdatePauseMenu returns this value, so the case picks the menu's answer.
        PauseMenuAnswer = c.answer;
        RunPause(game, world.get());
        EXPECT_EQ(Game.phase, c.phase);
        EXPECT_EQ(world->match_result, c.match_result);
    }
}

// Resuming from the pause is expected to copy the training life, power and damage display settings
// into the replay header only while a record slot is set.
TEST_F(BattleFrame, ResumingARecordingTakesTheTrainingLevelsIntoTheReplay) {
    Game.training_life = 5;
    Game.training_power = 3;
    Game.show_damage = 1;
    PauseMenuAnswer = PAUSE_RESUME;
    Game.game_mode = MODE_REPLAY;  // but not recording: the header stays
    RunPause(game, world.get());
    // SetUp zeroed the buffer, so 0 shows nothing was copied.
    EXPECT_EQ(ReplayBuffer.training_life, 0);

    // With a record slot set (7 here) the same resume copies all three values.
    ReplayRecordSlot = 7;
    RunPause(game, world.get());
    EXPECT_EQ(ReplayBuffer.training_life, 5);
    EXPECT_EQ(ReplayBuffer.training_power, 3);
    EXPECT_EQ(ReplayBuffer.show_damage, 1);
}

// For versus and training, runs intro frames from a full fade until the phase changes, expecting
// 25 frames, a fade of 0, the fight phase and a round call that depends on the mode.
TEST_F(BattleFrame, IntroFadesInThenStartsTheRoundCall) {
    for (int32_t mode : {MODE_VERSUS, MODE_TRAINING}) {
        SCOPED_TRACE(mode);
        SetUp();
        Game.game_mode = mode;
        Game.phase = BATTLE_PHASE_ROUND_INTRO;
        Game.fade = BATTLE_FADE_STEPS;
        // Capped at 100 frames so an intro that never ends fails the frame count check instead of
        // looping forever.
        int frames = 0;
        while (Game.phase == BATTLE_PHASE_ROUND_INTRO && frames < 100) {
            // Checked before each frame: the round call must not start while the intro is still
            // running.
            EXPECT_EQ(world->round_call, ROUND_CALL_OVER);
            RunRoundIntro(game, world.get());
            ++frames;
        }
        EXPECT_EQ(frames, 25);
        EXPECT_EQ(Game.fade, 0);
        EXPECT_EQ(Game.phase, BATTLE_PHASE_FIGHT);
        // The round call value the fight starts with differs between training and versus.
        EXPECT_EQ(world->round_call, mode == MODE_TRAINING ? 185 : 0);
    }
}

}  // namespace
