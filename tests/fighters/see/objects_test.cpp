// see's objects and the specials that place them, through the fight frame:
// the shot bursts on any contact and is harmless on its spawn frame, the burst
// around see ends when see is hit, the EX burst's re-arming, the chip fixed on
// the first call, the eruptions' timing, and moves that run on without their
// object when the table is full.

#include "engine/objects.h"

#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

GameObject* Find(int32_t kind) {
    for (GameObject& o : Battle.objects) {
        if (o.type == kind && o.owner == 0) return &o;
    }
    return nullptr;
}

class SeeObjects : public SeeFight {
protected:
    // Side 0 plays `state` with the opponent far off until the object of
    // `kind` appears; the frames played, the entry frame counted as 1.
    int PlaceFar(int32_t state, int32_t kind) {
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 7000);
        Enter(state);
        for (int frame = 1; frame <= 100; ++frame) {
            Hold(0);
            if (Find(kind) != nullptr) return frame;
        }
        return -1;
    }

    // An object of see's `kind` out of reach of the opponent.
    GameObject* Spawn(int32_t kind, int16_t dx = 0) {
        Fighter* f = F0();
        return SpawnObject(f, kind, 3, 5, (int16_t)(f->pos_x + dx), f->pos_y, f->facing);
    }
};

TEST_F(SeeObjects, TheShotIsHarmlessOnItsSpawnFrameAndBurstsOnAnyContact) {
    const int32_t results[] = {HIT_RESULT_HIT,         HIT_RESULT_GUARD, HIT_RESULT_PUSH_GUARD, HIT_RESULT_PARRY,
                               HIT_RESULT_TIMED_GUARD, HIT_RESULT_CLASH, HIT_RESULT_ABSORB};
    for (int32_t result : results) {
        Start();
        const int spawned = PlaceFar(SEE_SHOT, SEE_OBJECT_SHOT);
        EXPECT_EQ(spawned, 4 + 4 + 10 + 4 + 4 + 1) << "on step 5's first frame";
        GameObject* o = Find(SEE_OBJECT_SHOT);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->attack.active, 0) << "its spawn frame";
        EXPECT_EQ(o->attack.stand_case.damage, 1476);
        const int16_t x = o->pos_x;
        Hold(0);
        EXPECT_EQ(o->attack.active, 1) << "from its second call";
        EXPECT_EQ(o->pos_x, x + F0()->facing * 100);
        o->attack.result = result;  // as the engine records a contact
        o->attack.active = 0;
        Hold(0);
        EXPECT_EQ(o->type, SEE_OBJECT_SHOT_BURST) << result;
        EXPECT_EQ(o->attack.flags, ATTACK_FLAGS_UNDECLARED) << result << ": the burst strikes nothing";
        int frames = 1;
        while (o->type == SEE_OBJECT_SHOT_BURST && frames < 30) {
            Hold(0);
            ++frames;
        }
        EXPECT_EQ(frames, 1 + 9) << result << ": the call that turned it, then nine frames of burst";
    }
}

TEST_F(SeeObjects, AShotHitsTheOpponentAndASecondMayFollowAsSoonAsItBursts) {
    Hold(0, 2);
    Close(300);
    const uint16_t life = F1()->life;
    Enter(SEE_SHOT);
    GameObject* o = nullptr;
    for (int i = 0; i < 100 && (o == nullptr || o->type == SEE_OBJECT_SHOT); ++i) {
        Hold(0);
        if (o == nullptr) o = Find(SEE_OBJECT_SHOT);
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->type, SEE_OBJECT_SHOT_BURST);
    EXPECT_LT(F1()->life, life);
    // Only the burst is out: the shot's command is taken again.
    Fighter* f = F0();
    f->state.current = STATE_STAND;
    f->commands[20].ready = 1;
    TransitionResult r = {0, 0, 0};
    see_CheckSpecial(f, &r);
    EXPECT_EQ(r.state_a, SEE_SHOT);
}

TEST_F(SeeObjects, TheShotLeavesTheField) {
    GameObject* o = Spawn(SEE_OBJECT_SHOT);
    ASSERT_NE(o, nullptr);
    o->pos_x = 16850;
    o->direction = 1;
    Hold(0);
    EXPECT_EQ(o->type, SEE_OBJECT_SHOT) << "at 16950: not yet";
    // The engine frees the slot at the end of the pass that deleted it.
    for (int i = 0; i < 3 && o->type == SEE_OBJECT_SHOT; ++i) Hold(0);
    EXPECT_NE(o->type, SEE_OBJECT_SHOT);
}

TEST_F(SeeObjects, TheBurstAroundSeeFollowsItAndEndsOnItsFirstFrameHitOrHeld) {
    const int32_t states[] = {STATE_HIT_STUN, STATE_LAUNCHED, STATE_HELD_BY_OPPONENT};
    for (int32_t state : states) {
        Start();
        PlaceFar(SEE_BURST, SEE_OBJECT_BURST);
        GameObject* o = Find(SEE_OBJECT_BURST);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->pos_x, F0()->pos_x);
        Hold(0, 3);
        EXPECT_EQ(o->attack.active, 1);
        EXPECT_EQ(o->pos_x, F0()->pos_x) << "it moves with see";
        F0()->state.current = state;  // the first frame of the reaction
        Hold(0);
        EXPECT_EQ(Find(SEE_OBJECT_BURST), nullptr) << state;
    }
}

TEST_F(SeeObjects, TheExBurstRearmsOnGuardsButNotAfterThreeCleanHits) {
    struct Case {
        int32_t result;
        int rearms;  // at the start of steps 3..7
    };
    const Case cases[] = {{HIT_RESULT_GUARD, 5}, {HIT_RESULT_HIT, 2}};
    for (const Case& c : cases) {
        Start();
        GameObject* o = Spawn(SEE_OBJECT_BURST_EX, -3000);
        ASSERT_NE(o, nullptr);
        Hold(0);
        int rearmed = 0;
        for (int frame = 1; frame < 51; ++frame) {
            const int32_t step = ObjectStep(o);
            // A contact on the first frame of each striking step 2..7, before
            // the call that may re-arm it at the start of the next.
            if (step >= 2 && step <= 6 && ObjectFrame(o) == 1 && o->attack.active == 1) {
                o->attack.result = c.result;
                o->attack.active = 0;
            }
            const bool was_contact = o->attack.result != HIT_RESULT_NONE;
            Hold(0);
            if (was_contact && o->attack.result == HIT_RESULT_NONE) ++rearmed;
        }
        EXPECT_EQ(rearmed, c.rearms) << c.result;
    }
}

TEST_F(SeeObjects, ChipIsHalfTheDamageWhenPlacedPoweredUpAndStaysSo) {
    struct Case {
        int32_t kind;
        uint16_t damage;
    };
    const Case cases[] = {{SEE_OBJECT_SHOT, 1476},    {SEE_OBJECT_BURST, 1176},        {SEE_OBJECT_BURST_EX, 1176},
                          {SEE_OBJECT_ERUPTION, 832}, {SEE_OBJECT_ERUPTION_NEAR, 332}, {SEE_OBJECT_ERUPTION_EX, 3732}};
    for (const Case& c : cases) {
        Start();
        StartPowerUp(F0(), POWER_UP_COST_500, 600, 300);
        GameObject* o = Spawn(c.kind, -3000);
        ASSERT_NE(o, nullptr);
        Hold(0);
        EXPECT_EQ(o->attack.chip_damage, c.damage / 2) << c.kind;
        F0()->power_up_mode = POWER_UP_NONE;
        Hold(0);
        EXPECT_EQ(o->attack.chip_damage, c.damage / 2) << c.kind << ": fixed on the first call";

        Start();
        o = Spawn(c.kind, -3000);
        Hold(0);
        EXPECT_EQ(o->attack.chip_damage, c.damage / 8) << c.kind << ": the default without the power-up";
    }
}

// Each strike the EX burst defines again takes its chip from see's power-up
// as it is defined: placed powered up, re-armed after the power-up ended,
// and the other way round.
TEST_F(SeeObjects, TheExBurstsRearmTakesTheChipOfItsOwnMoment) {
    constexpr uint16_t damage = 1176;
    for (bool powered_first : {true, false}) {
        Start();
        if (powered_first) StartPowerUp(F0(), POWER_UP_COST_500, 600, 300);
        GameObject* o = Spawn(SEE_OBJECT_BURST_EX, -3000);
        ASSERT_NE(o, nullptr);
        Hold(0);
        EXPECT_EQ(o->attack.chip_damage, powered_first ? damage / 2 : damage / 8);
        if (powered_first) F0()->power_up_mode = POWER_UP_NONE;
        else StartPowerUp(F0(), POWER_UP_COST_500, 600, 300);
        bool rearmed = false;
        for (int frame = 1; frame < 51 && !rearmed; ++frame) {
            const int32_t step = ObjectStep(o);
            if (step >= 2 && step <= 6 && ObjectFrame(o) == 1 && o->attack.active == 1) {
                o->attack.result = HIT_RESULT_GUARD;
                o->attack.active = 0;
            }
            const bool was_contact = o->attack.result != HIT_RESULT_NONE;
            Hold(0);
            rearmed = was_contact && o->attack.result == HIT_RESULT_NONE;
        }
        ASSERT_TRUE(rearmed) << powered_first;
        EXPECT_EQ(o->attack.chip_damage, powered_first ? damage / 8 : damage / 2) << powered_first;
    }
}

TEST_F(SeeObjects, EruptionsRiseOnTimeAndStrikeOnce) {
    struct Case {
        int32_t kind;
        int first_active;  // the call on which its attack is armed, the spawn frame being 1
        int lifetime;
    };
    const Case cases[] = {{SEE_OBJECT_ERUPTION, 4, 15},
                          {SEE_OBJECT_ERUPTION_NEAR, 7, 18},
                          {SEE_OBJECT_ERUPTION_MIDDLE, 13, 24},
                          {SEE_OBJECT_ERUPTION_STRONG, 19, 30},
                          {SEE_OBJECT_ERUPTION_EX, 4, 15}};
    for (const Case& c : cases) {
        Start();
        GameObject* o = Spawn(c.kind, -3000);
        ASSERT_NE(o, nullptr);
        int first_active = -1;
        int frames = 0;
        while (o->type == c.kind && frames < 60) {
            Hold(0);
            ++frames;
            if (first_active < 0 && o->attack.active == 1) {
                first_active = frames;
                o->attack.result = HIT_RESULT_HIT;  // its one contact
                o->attack.active = 0;
            } else if (first_active > 0) {
                EXPECT_EQ(o->attack.active, 0) << c.kind << ": one contact only";
            }
            if (c.kind == SEE_OBJECT_ERUPTION_EX && o->type == c.kind) { EXPECT_EQ(o->scale_y, 200); }
        }
        EXPECT_EQ(first_active, c.first_active) << c.kind;
        EXPECT_EQ(frames, c.lifetime) << c.kind;
    }
}

TEST_F(SeeObjects, TheStrongEruptionPlacesThreeThatRiseSixFramesApart) {
    PlaceFar(SEE_ERUPTION_STRONG, SEE_OBJECT_ERUPTION_STRONG);
    const int32_t kinds[] = {SEE_OBJECT_ERUPTION_NEAR, SEE_OBJECT_ERUPTION_MIDDLE, SEE_OBJECT_ERUPTION_STRONG};
    int rose[3] = {-1, -1, -1};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Find(kinds[i]), nullptr);
        EXPECT_EQ(Find(kinds[i])->pos_x, F0()->pos_x + F0()->facing * (1600 + 200 * i));
    }
    for (int frame = 1; frame <= 30; ++frame) {
        Hold(0);
        for (int i = 0; i < 3; ++i) {
            const GameObject* o = Find(kinds[i]);
            // Armed, or already through its contact with the opponent.
            const bool armed = o != nullptr && (o->attack.active == 1 || o->attack.result != HIT_RESULT_NONE);
            if (rose[i] < 0 && armed) rose[i] = frame;
        }
    }
    EXPECT_EQ(rose[1] - rose[0], 6);
    EXPECT_EQ(rose[2] - rose[1], 6);
}

TEST_F(SeeObjects, WithTheObjectTableFullEveryMoveRunsToItsEndWithoutItsObject) {
    struct Case {
        int32_t state;
        int frames;
    };
    const Case cases[] = {{SEE_SHOT, 49},          {SEE_BURST, 38},           {SEE_BURST_EX, 85},
                          {SEE_ERUPTION_WEAK, 46}, {SEE_ERUPTION_STRONG, 47}, {SEE_ERUPTION_EX, 78}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->power = 3000;
        F1()->pos_x = (int16_t)(F0()->pos_x + 7000);
        int spawned = 0;
        while (SpawnObject(F1(), 2, 0, 7, 100, 100, 1) != nullptr) ++spawned;
        ASSERT_GT(spawned, 0);
        Enter(c.state);
        Hold(0);
        int frames = 0;
        int counter_frames = 0;
        Measure(c.state, &frames, &counter_frames);
        EXPECT_EQ(frames + 1, c.frames) << c.state;
        EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.state;
    }
}

TEST_F(SeeObjects, OtherKindsAreLeftUntouched) {
    GameObject o = {};
    o.type = 24;
    o.locals[0] = 7;
    see_RunObject(F0(), &o);
    EXPECT_EQ(o.type, 24);
    EXPECT_EQ(o.locals[0], 7);
}

}  // namespace
