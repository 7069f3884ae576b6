// mak's specials through the fight frame: what sends a grab's leap into its
// recoil, the carry's strikes, the rising strike's repeat case, the dashes'
// invulnerability and the EX dash's freeze, the leaping strike's follow-up,
// the EX leaping strike's price, and the EX projectile's ten bursts.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "mak_fixture.h"

namespace {

using namespace mak_test;

class MakSpecials : public MakFight {
protected:
    // Side 0 in `state` with an opponent nothing can strike `pixels` ahead.
    void StartAlone(int32_t state, int pixels = 300) {
        Start();
        Hold(0, 2);
        Close(pixels);
        TakeVulnerableBoxes(F1());
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, state);
    }

    // Runs frames until side 0's state is on `step` (or leaves `state`).
    void RunToStep(int32_t state, int32_t step) {
        for (int i = 0; i < 300 && F0()->state.current == state && F0()->state.step != step; ++i) Hold(0);
        ASSERT_EQ(F0()->state.step, step);
    }
};

TEST_F(MakSpecials, OnlyAGuardOrAnAbsorbSendsTheGrabsLeapIntoItsRecoil) {
    struct Case {
        int32_t state;
        int32_t result;
        bool recoils;
    };
    const Case cases[] = {
        {MAK_LEAP_GRAB_WEAK, HIT_RESULT_GUARD, true},         {MAK_LEAP_GRAB_WEAK, HIT_RESULT_ABSORB, true},
        {MAK_LEAP_GRAB_STRONG, HIT_RESULT_TIMED_GUARD, true}, {MAK_LEAP_GRAB_STRONG, HIT_RESULT_PUSH_GUARD, true},
        {MAK_LEAP_GRAB_WEAK, HIT_RESULT_PARRY, false},        {MAK_LEAP_GRAB_WEAK, HIT_RESULT_CLASH, false},
        {MAK_AIR_GRAB_STRONG, HIT_RESULT_GUARD, true},        {MAK_AIR_GRAB_STRONG, HIT_RESULT_PARRY, false},
    };
    for (const Case& c : cases) {
        StartAlone(c.state);
        if (c.state == MAK_AIR_GRAB_STRONG) F0()->pos_y = 5000;
        RunToStep(c.state, 3);
        F0()->attack.result = c.result;
        Hold(0);
        EXPECT_EQ(F0()->state.step == 8, c.recoils) << c.state << " result " << c.result;
        if (!c.recoils) {
            // A whiff: the leap runs on and lands in step 7.
            for (int i = 0; i < 100 && F0()->state.step < 7; ++i) Hold(0);
            EXPECT_EQ(F0()->state.step, 7) << c.state << " result " << c.result;
        }
    }
}

TEST_F(MakSpecials, TheGroundGrabsWhiffHopsBackBeforeItStandsTheAirGrabsDoesNot) {
    struct Case {
        int32_t state;
        int16_t mak_y;
        bool hops;  // the whiff's landing runs on into the recoil hop
    };
    const Case cases[] = {{MAK_LEAP_GRAB_WEAK, 7599, true}, {MAK_AIR_GRAB_WEAK, 7000, false}};
    for (const Case& c : cases) {
        StartAlone(c.state);
        F0()->pos_y = c.mak_y;
        RunToStep(c.state, 7);
        int frames = 0;
        bool hopped = false;
        while (F0()->state.current == c.state && frames < 200) {
            Hold(0);
            ++frames;
            hopped = hopped || F0()->state.step == 8;
        }
        EXPECT_EQ(hopped, c.hops) << c.state;
        if (!c.hops) { EXPECT_EQ(frames, 5) << "stands after the landing's fifth frame"; }
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.state;
    }
}

TEST_F(MakSpecials, TheCarrysHoldingStrikesKeepOrHalveTheComboPercent) {
    struct Case {
        int32_t state;
        int pixels;
        int16_t mak_y;
        int later_percent;  // of the second and third holding strikes
    };
    // The first takes the class default, strength 4 + 90; 119 halves the later two.
    const Case cases[] = {
        {MAK_AIR_GRAB_STRONG, 90, 7400, 50}, {MAK_AIR_GRAB_WEAK, 90, 7400, 94}, {MAK_LEAP_GRAB_STRONG, 90, 7599, 94}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(c.pixels);
        F0()->pos_y = c.mak_y;
        Enter(c.state);
        int i = 0;
        for (; i < 100 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++i) Hold(0);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state;
        std::vector<int> percents;
        int32_t step = -1;
        for (i = 0; i < 200 && F0()->state.current == c.state && F0()->state.step < 15; ++i) {
            Hold(0);
            const int32_t now = F0()->state.step;
            if (now != step && (now == 1 || now == 8 || now == 12)) percents.push_back(F0()->attack.combo_percent);
            step = now;
        }
        EXPECT_EQ(percents, (std::vector<int>{94, c.later_percent, c.later_percent})) << c.state;
        EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state << ": still held until the finisher";
    }
}

TEST_F(MakSpecials, TheRisingStrikesEveryHitTakesTheRepeatCaseAfterSix) {
    for (int32_t state : {MAK_RISING_STRIKE_EX, MAK_AIR_RISING_STRIKE_EX}) {
        StartAlone(state);
        F0()->power = 1000;
        if (state == MAK_AIR_RISING_STRIKE_EX) F0()->pos_y = 5000;
        int defined = 0;
        for (int i = 0; i < 300 && F0()->state.current == state; ++i) {
            const bool fresh = F0()->state.step_frame == 0 && F0()->state.step >= 5 && F0()->state.step <= 9;
            Hold(0);
            if (!fresh || IsFighterFrozen(F0())) continue;
            ++defined;
            const AttackData* a = &F0()->attack;
            EXPECT_EQ(a->hits_left, 1);
            EXPECT_EQ(a->repeat_limit, 6);
            EXPECT_EQ(a->repeat_case.type, 11);
            EXPECT_EQ(a->repeat_case.stun, 6);
            EXPECT_EQ(a->repeat_case.knockback, 4);
            EXPECT_EQ(a->repeat_case.launch, 4);
            EXPECT_EQ(a->repeat_case.recovery, 2) << "where the plain case allows 3";
            EXPECT_EQ(a->stand_case.recovery, 3);
        }
        EXPECT_EQ(defined, 5) << state << ": one fresh hit on each step of the lunge";
        EXPECT_EQ(F0()->power, 0) << state;
    }
}

TEST_F(MakSpecials, DashesAreStrikeInvulnerableAndThrowableOnlyFromTheirOwnSide) {
    struct Case {
        int32_t state;
        uint8_t air;
    };
    const Case cases[] = {{MAK_SPECIAL_DASH_WEAK, 0},
                          {MAK_SPECIAL_DASH_STRONG, 0},
                          {MAK_AIR_SPECIAL_DASH_WEAK, 1},
                          {MAK_AIR_SPECIAL_DASH_STRONG, 1}};
    for (const Case& c : cases) {
        StartAlone(c.state, 600);
        if (c.air) F0()->pos_y = 5000;
        const int16_t y = F0()->pos_y;
        for (int frame = 1; frame < 24; ++frame) {
            const Fighter* f = F0();
            const bool moving = f->state.step >= 1 && f->state.step <= 7;
            Hold(0);
            EXPECT_EQ(f->strike_invuln != 0, moving) << c.state << " frame " << frame;
            EXPECT_EQ(f->ground_throw_invuln != 0, c.air == 1) << c.state << " frame " << frame;
            EXPECT_EQ(f->air_throw_invuln != 0, c.air == 0) << c.state << " frame " << frame;
            EXPECT_EQ(f->pos_y, y) << c.state << ": level all the way";
        }
        Hold(0);
        EXPECT_EQ(F0()->state.current, c.air ? STATE_FALL : STATE_STAND) << c.state;
    }
}

TEST_F(MakSpecials, TheExDashFreezesTheOpponentSixtyFramesAndMakFiftyTwoAfterEight) {
    StartAlone(MAK_SPECIAL_DASH_EX, 600);
    F0()->power = 1000;
    Hold(0, 4);  // to the flash on frame 5 of step 0
    ASSERT_EQ(F0()->state.step_frame, 5);
    Hold(0);
    EXPECT_EQ(F0()->power, 0);
    int opponent_frozen = 0;
    int mak_ran = 0;
    int mak_frozen = 0;
    int16_t x = F0()->pos_x;
    for (int i = 0; i < 70; ++i) {
        const int32_t at = F0()->state.step * 100 + F0()->state.step_frame;
        Hold(0);
        opponent_frozen += IsFighterFrozen(F1()) ? 1 : 0;
        if (F0()->state.step * 100 + F0()->state.step_frame != at) {
            if (opponent_frozen > 0 && IsFighterFrozen(F1())) ++mak_ran;
        } else {
            ++mak_frozen;
        }
        if (mak_ran <= 8 && IsFighterFrozen(F1())) { EXPECT_EQ(F0()->pos_x, x) << "still through the exempt frames"; }
    }
    EXPECT_EQ(opponent_frozen, 60);
    EXPECT_EQ(mak_ran, 8);
    EXPECT_EQ(mak_frozen, 52);
}

TEST_F(MakSpecials, TheLeapingStrikesFollowUpOnlyOnACleanHitOnStepsFourToSix) {
    struct Case {
        int32_t step;
        int32_t result;
        bool follows;
    };
    const Case cases[] = {{3, HIT_RESULT_HIT, false}, {4, HIT_RESULT_HIT, true},    {6, HIT_RESULT_HIT, true},
                          {7, HIT_RESULT_HIT, false}, {4, HIT_RESULT_GUARD, false}, {5, HIT_RESULT_PARRY, false}};
    for (const Case& c : cases) {
        StartAlone(MAK_LEAP_STRIKE_WEAK);
        RunToStep(MAK_LEAP_STRIKE_WEAK, c.step);
        F0()->attack.result = c.result;
        Hold(0);
        EXPECT_EQ(F0()->state.step == 9, c.follows) << "step " << c.step << " result " << c.result;
    }
}

TEST_F(MakSpecials, TheLeapingStrikesFollowUpLandsAndStands) {
    for (int32_t state : {MAK_LEAP_STRIKE_STRONG, MAK_LEAP_STRIKE_EX}) {
        StartAlone(state);
        F0()->power = 1000;
        RunToStep(state, 4);
        F0()->attack.result = HIT_RESULT_HIT;
        Hold(0);
        ASSERT_EQ(F0()->state.step, 9);
        const int32_t landing = state == MAK_LEAP_STRIKE_EX ? 17 : 15;
        RunToStep(state, landing);
        EXPECT_EQ(F0()->pos_y, 7599) << state;
        EXPECT_EQ(FramesIn(state, 40), 15) << state;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << state;
    }
}

TEST_F(MakSpecials, TheExLeapingStrikePaysFourFramesInWithNoFreeze) {
    StartAlone(MAK_LEAP_STRIKE_EX);
    F0()->power = 1500;
    // Frame 0 ran in StartAlone; frames 1..3 keep the power.
    Hold(0, 3);
    EXPECT_EQ(F0()->power, 1500);
    Hold(0);
    EXPECT_EQ(F0()->power, 500);
    Hold(0);
    EXPECT_FALSE(IsFighterFrozen(F1()));
    EXPECT_FALSE(IsFighterFrozen(F0()));
    EXPECT_EQ(F0()->state.step_frame, 6) << "every frame ran";
}

TEST_F(MakSpecials, TheExProjectilesTenBurstsComeOutOneByOneAsRoomAllows) {
    struct Case {
        bool strike_lands;
        int free_slots;  // left in the object table when it starts
        int bursts;
    };
    // SpawnObject fills slots 0..98. Waves of 1, 3, 2 and 4; the first
    // wave's burst has gone (27 frames) and left its slot before the last.
    const Case cases[] = {
        {false, 99, 10},
        {true, 99, 10},
        {false, 3, 1 + 2 + 0 + 1},  // the second wave loses one, the third all, the last takes the freed slot
        {true, 7, 1 + 3 + 2 + 2},   // the last takes the one left and the freed one
        {false, 0, 0},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(c.strike_lands ? 80 : 300);
        // Objects of no kind anyone runs fill the table up to what is left.
        for (int i = 0; i < 99 - c.free_slots; ++i) {
            ASSERT_NE(SpawnObject(F1(), 999, 0, 0, 100, 100, 1), nullptr);
        }
        F0()->power = 1000;
        Enter(MAK_PROJECTILE_EX);
        const uint16_t life = F1()->life;
        // The first wave's burst is gone before the last wave comes: count them as they come.
        int spawned = 0;
        int out = 0;
        for (int i = 0; i < 200 && (i < 2 || F0()->state.current == MAK_PROJECTILE_EX); ++i) {
            Hold(0);
            const int now = ObjectsOf(MAK_OBJ_BURST_EX);
            spawned += now > out ? now - out : 0;
            out = now;
            if (F0()->state.step > 8) break;
        }
        EXPECT_EQ(F1()->life < life, c.strike_lands) << c.free_slots;
        EXPECT_EQ(spawned, c.bursts) << c.strike_lands << " " << c.free_slots;
        EXPECT_EQ(F0()->state.current, MAK_PROJECTILE_EX) << "runs on unchanged";
    }
}

TEST_F(MakSpecials, AGrabThatTradesWithAHitGivesNoCarry) {
    // Both maks leap at each other with the weak grab: the strikes land on
    // the same frame, so neither connects.
    Start();
    Hold(0, 2);
    Close(120);
    Enter(MAK_LEAP_GRAB_WEAK);
    CloseActionWindows(F1()->action_windows);
    RequestStateA(MAK_LEAP_GRAB_WEAK, F1());
    bool traded = false;
    for (int i = 0; i < 40 && !traded; ++i) {
        Hold(0);
        traded = F0()->attack.result == HIT_RESULT_HIT && F1()->attack.result == HIT_RESULT_HIT;
        EXPECT_NE(F0()->state.current, STATE_HELD_BY_OPPONENT) << i;
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << i;
    }
    ASSERT_TRUE(traded);
    EXPECT_EQ(F0()->state.variant, 0) << "no carry";
    EXPECT_EQ(F1()->state.variant, 0);
}

TEST_F(MakSpecials, ProjectilesAndTheSuperPayAndLetTheirObjectOutWhereItBelongs) {
    struct Case {
        int32_t state;
        uint16_t power;  // before
        int power_change;
        int32_t kind;
        int16_t dx;  // from mak where it comes out
        int16_t dy;
    };
    // The burst comes out at mak's feet on the third step; the super's drop
    // 320 pixels ahead and 1200 above on the eighth, after the flash.
    const Case cases[] = {{MAK_PROJECTILE_WEAK, 0, 64, MAK_OBJ_BURST_WEAK, 0, 0},
                          {MAK_PROJECTILE_STRONG, 0, 64, MAK_OBJ_BURST_STRONG, 0, 0},
                          {STATE_SUPER_1, 3000, -3000, MAK_OBJ_SUPER, 3200, -12000}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(300);
        TakeVulnerableBoxes(F1());
        F0()->power = c.power;
        Enter(c.state);
        const GameObject* o = nullptr;
        for (int i = 0; i < 200 && o == nullptr; ++i) {
            Hold(0);
            o = FirstObject(c.kind);
        }
        ASSERT_NE(o, nullptr) << c.state;
        EXPECT_EQ(F0()->power, c.power + c.power_change) << c.state;
        // Seen after its first frame: the drop has fallen 1000 on it.
        const int16_t fell = c.kind == MAK_OBJ_SUPER ? 1000 : 0;
        EXPECT_EQ(o->pos_x, F0()->pos_x + c.dx) << c.state;
        EXPECT_EQ(o->pos_y, F0()->pos_y + c.dy + fell) << c.state;
        FramesIn(c.state, 200);
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.state;
    }
}

TEST_F(MakSpecials, TheCarryLaunchesTheOpponentWithItsFourthStrikeAndLands) {
    for (int32_t state : {MAK_LEAP_GRAB_WEAK, MAK_LEAP_GRAB_STRONG}) {
        Start();
        Hold(0, 2);
        Close(90);
        Enter(state);
        for (int i = 0; i < 100 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++i) Hold(0);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << state;
        int frames = 0;
        const std::vector<int> hits = HitsUntilOut(state, &frames);
        EXPECT_EQ(hits.size(), 4u) << state;
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << state << ": let go by the finisher";
        // The strong grab has glided past the opponent: mak turns to it.
        EXPECT_EQ(F0()->state.current, state == MAK_LEAP_GRAB_STRONG ? STATE_TURN : STATE_STAND) << state;
        EXPECT_EQ(F0()->pos_y, 7599) << state;
    }
}

}  // namespace
