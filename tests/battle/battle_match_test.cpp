// Match and round set-up and the match end on the real world records, and a
// double knock-out fought through the scene's own phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "engine/damage.h"
#include "engine/gauges.h"
#include "harness/harness.h"
#include "kit/kit.h"
#include "shell/game_state.h"

namespace {

// Fills a fighter with junk, leaving its links.
void Scramble(Fighter* f) {
    // Saves both links first, because the memset below overwrites every byte of the fighter with
    // 0xA5; putting them back gives InitRound real player and opponent pointers to follow, while
    // every other field holds junk that it must reset itself.
    PlayerSlot* player = f->player;
    Fighter* opponent = f->opponent;
    std::memset(f, 0xA5, sizeof *f);
    f->player = player;
    f->opponent = opponent;
}

// Each fighter and object is scrambled after the harness starts the round, so each expectation
// below shows that InitRound wrote the value itself rather than finding it left over from the
// harness.
TEST(RoundSetUp, KeepsPowerAndWinsAndResetsTheRest) {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_RAN;
    setup.fighter_id[1] = FIGHTER_LIT;
    HarnessStartRound(setup);
    for (Fighter& f : Battle.fighters) Scramble(&f);
    // Filling the objects with 0x5A means that an owner of 255 and a type of 0 afterwards can only
    // come from InitRound clearing every object slot.
    std::memset(Battle.objects, 0x5A, sizeof Battle.objects);
    F0()->power = 4321;
    F0()->round_wins = 1;
    F1()->power = 900;
    F1()->round_wins = 0;
    // Read before the round set-up so the check at the end can show that this flag passes through
    // InitRound unchanged while the other fighter flags are reset.
    const uint8_t ray_target_y = F1()->fighter_flags[FIGHTER_FLAG_RAY_TARGET_Y];
    Battle.round_result = 0;
    Battle.decision_frames = 612;
    Battle.match_result = 4;
    // The phase starts at ROUND_INIT so that its move to ROUND_INTRO below shows InitRound
    // advanced it.
    Game.phase = BATTLE_PHASE_ROUND_INIT;

    InitRound(&Game, &Battle);

    EXPECT_EQ(Battle.round_call, ROUND_CALL_OVER);
    EXPECT_EQ(Battle.round_result, ROUND_UNDECIDED);
    EXPECT_EQ(Battle.decision_frames, DECISION_NOT_YET);
    EXPECT_EQ(Battle.demo_frames, 0);
    EXPECT_EQ(Battle.match_result, MATCH_RESULT_NONE);
    EXPECT_EQ(Game.fade, BATTLE_FADE_STEPS);
    EXPECT_EQ(Game.phase, BATTLE_PHASE_ROUND_INTRO);
    for (const GameObject& o : Battle.objects) {
        EXPECT_EQ(o.owner, 255);
        EXPECT_EQ(o.type, 0);
    }

    EXPECT_EQ(F0()->power, 4321);  // kept
    EXPECT_EQ(F0()->round_wins, 1);
    EXPECT_EQ(F1()->power, 900);
    // Side 0 starts left at 6600 facing right (1) and side 1 starts right at 9600 facing left
    // (-1); at the start each side's opponent_side equals its facing.
    const int16_t start_x[2] = {6600, 9600};
    const int8_t facing[2] = {1, -1};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const Fighter* f = &Battle.fighters[side];
        const int32_t id = f->player->fighter_id;
        EXPECT_EQ(f->life, MaxLifeTable[id]);
        EXPECT_EQ(f->guard_gauge, 10000);
        EXPECT_EQ(f->defence, DefencePercentTable[id]);
        EXPECT_EQ(f->combo_start_life, f->life);
        EXPECT_EQ(f->shown_life, f->life);
        EXPECT_EQ(f->shown_power, f->power);
        EXPECT_EQ(f->damage_scale, 10000);
        EXPECT_EQ(f->combo_end, 255);
        EXPECT_EQ(f->combo_display_damage, -1);
        // High indices, such as combo move 99, command 87 and popup 4, are checked so that a reset
        // covering only the first entries of an array would fail.
        EXPECT_EQ(f->combo_moves[99], 0);
        EXPECT_EQ(f->ko, KO_STANDING);
        EXPECT_EQ(f->pos_x, start_x[side]);
        EXPECT_EQ(f->pos_y, 7599);
        EXPECT_EQ(f->facing, facing[side]);
        EXPECT_EQ(f->opponent_side, facing[side]);
        EXPECT_EQ(f->air_move_counts[3], 0);
        EXPECT_EQ(f->flash_kind, 1);
        EXPECT_EQ(f->after_image_frames, 255);
        EXPECT_EQ(f->after_images[15].sprite, -1);
        EXPECT_EQ(f->commands[87].step_timer, 1);
        EXPECT_EQ(f->commands[87].ready, 0);
        EXPECT_EQ(f->freeze, 0);
        EXPECT_EQ(f->freeze_exempt_request, 0);
        EXPECT_EQ(f->screen_effect_values[49], 0);
        EXPECT_EQ(f->motion.mode, MOTION_ENDED);
        EXPECT_EQ(f->saved_motion.mode, MOTION_CLEARED);
        EXPECT_EQ(f->push_motion.mode, MOTION_CLEARED);
        EXPECT_EQ(f->power_up_mode, POWER_UP_NONE);
        EXPECT_EQ(f->power_up_end_frames_start, 0xffff);
        EXPECT_EQ(f->timed_guard_window, 255);
        EXPECT_EQ(f->parry_type, 255);
        EXPECT_EQ(f->push_guard_lockout, 255);
        EXPECT_EQ(f->popup_messages[4].text, 255);
        EXPECT_EQ(f->popup_messages[4].timer, 0);
        EXPECT_EQ(f->draw_layer, 3);
        EXPECT_EQ(f->frames_fought, 0);
        EXPECT_EQ(f->states_used[136][1], 0);
        EXPECT_EQ(f->action_windows[ACTION_KIND_SYSTEM], 0);
        EXPECT_EQ(f->fighter_flags[FIGHTER_FLAG_RAN_COMPANION], 0);
        EXPECT_EQ(GetFighterFlagWord(f, FIGHTER_FLAG_RAY_TARGET_X), 255);
        // F0 already has one round win, so this is not the match's first round and both sides
        // enter standing rather than with the intro.
        EXPECT_EQ(f->state.pending_a, STATE_STAND);  // a round has been won
    }
    // ray's target y is the one fighter flag a round keeps.
    EXPECT_EQ(F1()->fighter_flags[FIGHTER_FLAG_RAY_TARGET_Y], ray_target_y);
}

// The intro state appears only with no wins on either side and a mode other than training; one win
// on either side, or training mode, gives the standing state.
TEST(RoundSetUp, OnlyAMatchsFirstRoundOutsideTrainingOpensWithTheIntro) {
    struct Case {
        int32_t mode;
        uint8_t wins0, wins1;
        int32_t entry;
    };
    // clang-format off
    const Case cases[] = {
        {MODE_VERSUS,   0, 0, STATE_INTRO},
        {MODE_STORY,    0, 0, STATE_INTRO},
        {MODE_DEMO,     0, 0, STATE_INTRO},
        {MODE_VERSUS,   1, 0, STATE_STAND},
        {MODE_ARCADE,   0, 1, STATE_STAND},
        {MODE_TRAINING, 0, 0, STATE_STAND},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The trace prints the mode followed by both win counts as digits, for example "2 10" for
        // mode 2 with side 0 holding one win.
        SCOPED_TRACE(testing::Message() << c.mode << " " << int(c.wins0) << int(c.wins1));
        HarnessStartRound();
        Game.game_mode = c.mode;
        F0()->round_wins = c.wins0;
        F1()->round_wins = c.wins1;
        InitRound(&Game, &Battle);
        EXPECT_EQ(F0()->state.pending_a, c.entry);
        EXPECT_EQ(F1()->state.pending_a, c.entry);
    }
}

// Game and Battle are zeroed for each case. A good set-up links the fighters, zeroes the power of
// 5000 set here, and resets the pause cursor of 2. A refused one leaves the phase at MATCH_INIT
// and the player link null.
TEST(MatchSetUp, LinksTheFightersOrRefusesAnUnplayableSetUp) {
    struct Case {
        int32_t id0, id1;
        uint8_t colour1;
        uint8_t rounds;
        bool good;
    };
    // clang-format off
    const Case cases[] = {
        {FIGHTER_RAN, FIGHTER_TAD, 3, 2, true},
        {FIGHTER_QIV, FIGHTER_RAN, 0, 1, false},  // no fighter code
        {FIGHTER_RAN, FIGHTER_FNA, 0, 1, false},
        {-1,          FIGHTER_RAN, 0, 1, false},
        {FIGHTER_RAN, 22,          0, 1, false},
        {FIGHTER_RAN, FIGHTER_HAT, 4, 1, false},  // colour outside the palette rows
        {FIGHTER_RAN, FIGHTER_HAT, 1, 3, false},  // rounds to win beyond three
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id0 << " " << c.id1 << " " << int(c.colour1) << " " << int(c.rounds));
        std::memset(&Battle, 0, sizeof Battle);
        std::memset(&Game, 0, sizeof Game);
        Game.phase = BATTLE_PHASE_MATCH_INIT;
        Game.players[0].fighter_id = c.id0;
        Game.players[1].fighter_id = c.id1;
        Game.players[1].colour = c.colour1;
        Game.rounds = c.rounds;
        Game.pause_cursor = 2;
        Battle.fighters[0].power = 5000;
        testing::internal::CaptureStderr();
        InitMatch(&Game, &Battle);
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.good) {
            EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
            EXPECT_EQ(Game.phase, BATTLE_PHASE_ROUND_INIT);
            EXPECT_TRUE(err.empty()) << err;
            EXPECT_EQ(F0()->player, &Game.players[0]);
            EXPECT_EQ(F1()->opponent, F0());
            EXPECT_EQ(F0()->power, 0);
            EXPECT_EQ(F1()->voice_playing, -1);
            EXPECT_EQ(Game.pause_cursor, 0);
        } else {
            EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
            EXPECT_EQ(Game.phase, BATTLE_PHASE_MATCH_INIT);
            EXPECT_EQ(F0()->player, nullptr);  // nothing was indexed by the bad value
            EXPECT_NE(err.find("match set-up: "), std::string::npos);
            // Exactly one newline means a refused set-up reports a single error line, even when
            // the case has only one bad value.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
    }
}

// The live image count is taken before the load and compared after it, so a refusal that reads any
// picture before checking the fighter id would fail; the phase also stays at LOAD.
TEST(MatchSetUp, TheLoadRefusesAnUnplayableSetUpBeforeReadingAnything) {
    std::memset(&Game, 0, sizeof Game);
    Game.players[0].fighter_id = FIGHTER_FNA;
    KitSelectHeadless();
    const int images = KitLiveImageCount();
    testing::internal::CaptureStderr();
    LoadBattle(&Game, &Battle);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
    EXPECT_EQ(Game.phase, BATTLE_PHASE_LOAD);
    // The message names the refused id as the load reports it for FIGHTER_FNA.
    EXPECT_NE(err.find("battle load: fighter id 21"), std::string::npos) << err;
    EXPECT_EQ(KitLiveImageCount(), images);
}

// Both fighters fall together: the fight ends 300 frames after the decision,
// the round end fades out and the same round is set up again with the wins
// and power as they were.
TEST(DoubleKnockOut, RestartsTheRoundWithoutTouchingTheWins) {
    HarnessStartRound();
    F0()->round_wins = 1;
    F0()->power = 2500;
    // Both sides are knocked down at once in the fight phase. The loop stops at 1000 frames, so a
    // phase that never changes fails the 300-frame check instead of hanging the test.
    Game.phase = BATTLE_PHASE_FIGHT;
    F0()->ko = KO_DOWN;
    F1()->ko = KO_DOWN;
    int fight_frames = 0;
    while (Game.phase == BATTLE_PHASE_FIGHT && fight_frames < 1000) {
        RunBattleScene(&Game);
        ++fight_frames;
    }
    EXPECT_EQ(fight_frames, 300);
    EXPECT_EQ(Battle.round_result, ROUND_DOUBLE_KO);
    ASSERT_EQ(Game.phase, BATTLE_PHASE_ROUND_END);
    // With the fade at 0, the round end takes exactly BATTLE_FADE_STEPS frames to fade out and
    // reach ROUND_INIT.
    Game.fade = 0;
    for (int i = 0; i < BATTLE_FADE_STEPS; ++i) RunBattleScene(&Game);
    ASSERT_EQ(Game.phase, BATTLE_PHASE_ROUND_INIT);
    // A double knock-out decides nothing, so the match result stays NONE and the same round is set
    // up again rather than the match ending.
    EXPECT_EQ(Battle.match_result, MATCH_RESULT_NONE);
    // This single frame runs the round set-up, which moves the phase on to ROUND_INTRO and resets
    // the KO and the round result.
    RunBattleScene(&Game);
    EXPECT_EQ(Game.phase, BATTLE_PHASE_ROUND_INTRO);
    EXPECT_EQ(F0()->round_wins, 1);
    EXPECT_EQ(F1()->round_wins, 0);
    EXPECT_EQ(F0()->power, 2500);
    EXPECT_EQ(F0()->ko, KO_STANDING);
    EXPECT_EQ(Battle.round_result, ROUND_UNDECIDED);
    // F0 still holds its earlier win, so the restarted round is not a first round and opens
    // standing.
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
}

TEST(MatchEnd, LeavesForTheSceneOfItsResult) {
    struct Case {
        uint8_t match_result;
        uint8_t round_result;
        int32_t scene;
    };
    // clang-format off
    const Case cases[] = {
        {MATCH_RESULT_DECIDED,             1,               SCENE_SELECT},
        {MATCH_RESULT_QUIT_TO_SELECT,      ROUND_UNDECIDED, SCENE_SELECT},
        {MATCH_RESULT_QUIT_TO_TITLE,       0,               SCENE_TITLE},
        {MATCH_RESULT_QUIT_TO_REPLAY_MENU, ROUND_UNDECIDED, SCENE_REPLAY_MENU},
    };
    // clang-format on
    KitSelectHeadless();
    // Each case starts a fresh round with the scene in the MATCH_END phase, so one frame is enough
    // to make the scene switch.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.match_result));
        HarnessStartRound();
        Game.scene = SCENE_BATTLE;
        Game.phase = BATTLE_PHASE_MATCH_END;
        Battle.match_result = c.match_result;
        Battle.round_result = c.round_result;
        RunBattleScene(&Game);
        EXPECT_EQ(Game.scene, c.scene);
        // Leaving the battle sets the phase back to 0, so the next scene starts from its own first
        // phase.
        EXPECT_EQ(Game.phase, 0);
        // A quit from an undecided round leaves no winner (255).
        EXPECT_EQ(Game.match_winner, c.round_result);
    }
}

}  // namespace
