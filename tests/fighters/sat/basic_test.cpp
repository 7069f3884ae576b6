// sat's dispatch and basic moves through the fight frame: the ids that run
// nothing, the variants set on entry, the jump's air moves, the landing's
// locked frames, the dash's late walk and the win pose chosen once by the life
// left. Its falling pictures by speed are rows of
// tests/fighters/fall_rows_test.cpp.

#include <string>
#include <vector>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/roster.h"
#include "sat_fixture.h"
#include "states/shared_states.h"

namespace {

using namespace sat_test;

class SatBasic : public SatFight {};

TEST_F(SatBasic, ProfileRows) {
    EXPECT_EQ(MaxLifeTable[FIGHTER_SAT], 10000);
    EXPECT_EQ(DefencePercentTable[FIGHTER_SAT], 91);
    EXPECT_EQ(DefenceSystemTable[FIGHTER_SAT], DEFENCE_DODGE);
    EXPECT_EQ(WeightTable[FIGHTER_SAT], 95);
    EXPECT_EQ(KnockbackModeTable[FIGHTER_SAT], 1);
    EXPECT_EQ(ComboFloorTable[FIGHTER_SAT], 1000);
    EXPECT_EQ(BoxFrameCountTable[FIGHTER_SAT], 502);
    EXPECT_EQ(VoiceCountTable[FIGHTER_SAT], 52);
    EXPECT_STREQ(FighterCodeTable[FIGHTER_SAT], "sat");
    const uint8_t attacker[11] = {100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110};
    const uint8_t falling[11] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50};
    for (int decile = 0; decile < 11; ++decile) {
        EXPECT_EQ(AttackerGutsTable[FIGHTER_SAT][decile], attacker[decile]) << decile;
        EXPECT_EQ(DefenderGutsTable[FIGHTER_SAT][decile], falling[decile]) << decile;
        EXPECT_EQ(GuardDamageTable[FIGHTER_SAT][decile], falling[decile]) << decile;
    }
}

TEST_F(SatBasic, IdsWithoutAFunctionRunNothing) {
    // No air dash, no other defence system's states, nothing past the specials.
    const int32_t states[] = {
        STATE_AIR_DASH, STATE_AIR_BACK_DASH, STATE_AIR_DASH_FALL, 29, STATE_ABSORB_STANCE, 49, 121, 129, STATE_SUPER_2};
    for (int32_t state : states) {
        const std::string said = ExpectRunsNothing(state);
        // The other defence systems' ids are the shared states' to refuse, silently.
        if (state >= 29 && state <= 49) continue;
        fight_test::ExpectNoFunctionSaid(said, FIGHTER_SAT, state);
    }
}

TEST_F(SatBasic, EnteringAStateSetsTheVariantOfItsFamily) {
    struct Case {
        int32_t state;
        int32_t variant;
    };
    constexpr int32_t KEPT = 9;
    const Case cases[] = {
        {STATE_JUMP_UP, 0},          {STATE_JUMP_FORWARD, 1},         {STATE_JUMP_BACK, 2},
        {STATE_AIR_JUMP_EXTRA_1, 3}, {STATE_AIR_JUMP_EXTRA_2, 4},     {STATE_SUPER_JUMP_BACK, 2},
        {STATE_AIR_RECOVERY_UP, 0},  {STATE_AIR_RECOVERY_NEUTRAL, 3}, {STATE_FALL, KEPT},
        {SAT_MARK_THROW_WEAK, KEPT},
    };
    for (const Case& c : cases) {
        StateRecord s = {};
        s.current = c.state;
        s.variant = KEPT;
        sat_EnterState(&s);
        EXPECT_EQ(s.variant, c.variant) << c.state;
    }
}

TEST_F(SatBasic, JumpTakesOffOnItsThirdFrameWithOneOfEachAirMoveButTheDash) {
    Hold(0, 2);
    Hold(PAD_UP | FWD);
    ASSERT_EQ(F0()->state.current, STATE_JUMP_FORWARD);
    Hold(0, 2);
    EXPECT_EQ(F0()->state.pending_b, STATE_FALL) << "the take-off frame hands over";
    EXPECT_EQ(F0()->motion.vx, 33);
    EXPECT_LT(F0()->motion.vy, 0);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 1);
    const uint8_t counts[4] = {1, 0, 1, 1};
    for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_counts[move], counts[move]) << move;
}

TEST_F(SatBasic, FastestDropTakesTurnsEveryFiveFramesFromTheFirstAsOne) {
    FallWith(120, 0);  // the fall's first frame: 1
    std::vector<int32_t> sprites = {F0()->sprite};
    for (int frame = 2; frame <= 10; ++frame) {
        SetMotion(F0(), 0, 120, 0, 0, MOTION_GRAVITY);
        Hold(0);
        sprites.push_back(F0()->sprite);
    }
    EXPECT_EQ(sprites, (std::vector<int32_t>{28, 28, 28, 28, 29, 29, 29, 29, 29, 28}));
}

TEST_F(SatBasic, LandingLocksWalkingAndJumpingForThreeFrames) {
    Hold(0, 2);
    Enter(STATE_LAND);
    std::vector<int> walking;
    for (int i = 0; i < 6; ++i) {
        Hold(0);
        walking.push_back(F0()->state.current == STATE_LAND ? F0()->action_windows[ACTION_KIND_JUMP] : -1);
    }
    EXPECT_EQ(walking, (std::vector<int>{0, 0, 0, 1, 1, -1}));
}

TEST_F(SatBasic, DashEndsWhenLetGoOnlyFromItsEleventhFrame) {
    Hold(0, 2);
    Enter(STATE_DASH);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_DASH);
    for (int frame = 2; frame <= 10; ++frame) Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_DASH) << "the move window opens with the eleventh frame";
    Hold(0, 2);
    EXPECT_EQ(F0()->state.current, STATE_DASH_STOP);
}

TEST_F(SatBasic, WinPoseIsChosenByTheLifeOnEntryAndKept) {
    struct Case {
        uint16_t life;
        uint16_t life_later;
        int32_t first_sprite;
        int32_t last_sprite;
    };
    const Case cases[] = {
        {7501, 7501, 226, 0},     // above three quarters of 10000: the fresh pose, nine steps
        {7500, 7500, 229, 232},   // the worn pose, seven steps
        {7501, 100, 226, 0},      // a late loss of life does not switch
        {7500, 10000, 229, 232},  // nor a heal: the longer row would run past the worn one
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->life = c.life;
        Enter(STATE_WIN);
        Hold(0);
        EXPECT_EQ(F0()->sprite, c.first_sprite) << c.life;
        F0()->life = c.life_later;
        Hold(0, 80);
        EXPECT_EQ(F0()->state.current, STATE_WIN);
        EXPECT_EQ(F0()->sprite, c.last_sprite) << c.life << " then " << c.life_later;
        EXPECT_EQ(F0()->box_frame, 138);
    }
}

}  // namespace
