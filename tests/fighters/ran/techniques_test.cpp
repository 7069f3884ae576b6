// ran's strike specials and super through the fight frame: strike
// invulnerability and guard flags per attack, the EX rising rush's flash and
// freeze, the repeat cases, an EX with too little power, and the super's
// burst, invulnerability and full object table.

#include <utility>
#include <vector>

#include "engine/gauges.h"
#include "engine/objects.h"
#include "ran_fixture.h"
#include "states/effect_spawns.h"

namespace {

using namespace ran_test;

class RanSpecials : public RanFight {
protected:
    // Runs side 0's state to its end; calls `look` after every frame the state
    // ran (frozen frames are skipped) with the step and frame that ran.
    template <typename Look>
    int RunState(int32_t state, Look look) {
        Fighter* f = F0();
        int32_t step = 0;
        int32_t frame = 0;
        look(step, frame);  // EnterNow ran the first frame
        int running = 1;
        for (int i = 0; i < 400 && f->state.current == state; ++i) {
            const int32_t before_step = f->state.step;
            const int32_t before_frame = f->state.step_frame;
            Hold(0);
            if (f->state.current != state) break;
            if (f->state.step == before_step && f->state.step_frame == before_frame) continue;  // frozen
            look(before_step, before_frame);
            ++running;
        }
        return running;
    }

    // In `state` from the next frame on with plenty of power and nobody to hit.
    void Begin(int32_t state) {
        F0()->power = 9000;
        TakeVulnerableBoxes(F1());
        if (state == RAN_AIR_CALL_EX) F0()->pos_y = 3000;
        EnterNow(state);
    }
};

TEST_F(RanSpecials, StrikeInvulnerableFromTheFirstFrameForEachSpecialsOwnStretch) {
    struct Case {
        int32_t state;
        int frames;  // running frames from the first
    };
    const Case cases[] = {
        {RAN_RISING_RUSH_WEAK, 3}, {RAN_RISING_RUSH_STRONG, 15}, {RAN_RISING_RUSH_EX, 17},
        {RAN_HOP_SMASH_WEAK, 0},   {RAN_HOP_SMASH_STRONG, 0},    {RAN_HOP_SMASH_EX, 5},
        {RAN_HOP_SWEEP_WEAK, 0},   {RAN_HOP_SWEEP_STRONG, 0},    {RAN_HOP_SWEEP_EX, 5},
        {RAN_SUPER, 38},
    };
    for (const Case& c : cases) {
        Start();
        Begin(c.state);
        std::vector<bool> invulnerable;
        RunState(c.state, [&](int32_t, int32_t) { invulnerable.push_back(F0()->strike_invuln != 0); });
        int leading = 0;
        while (leading < (int)invulnerable.size() && invulnerable[leading]) ++leading;
        int total = 0;
        for (bool v : invulnerable) total += v ? 1 : 0;
        EXPECT_EQ(leading, c.frames) << c.state;
        EXPECT_EQ(total, c.frames) << c.state << ": never again later";
    }
}

TEST_F(RanSpecials, EachAttackStrikesOnItsStepsWithItsGuardFlags) {
    constexpr uint32_t HIGH = 1, LOW = 2, MID = 3, ANY = 7;
    struct Case {
        int32_t state;
        std::vector<std::pair<int32_t, uint32_t>> active;  // step, attack flags
    };
    const Case cases[] = {
        {RAN_RISING_RUSH_WEAK, {{1, MID}, {5, ANY}, {6, ANY}, {7, ANY}, {8, ANY}, {9, ANY}}},
        {RAN_RISING_RUSH_EX,
         {{1, MID},
          {6, MID},
          {11, MID},
          {15, ANY},
          {16, ANY},
          {17, ANY},
          {18, ANY},
          {19, ANY},
          {20, ANY},
          {21, ANY},
          {22, ANY},
          {28, MID}}},
        {RAN_HOP_SMASH_WEAK, {{6, HIGH}}},
        {RAN_HOP_SMASH_STRONG, {{6, HIGH}}},
        {RAN_HOP_SMASH_EX, {{7, HIGH}, {11, LOW}, {16, HIGH}, {17, HIGH}, {21, HIGH}, {22, HIGH}}},
        {RAN_HOP_SWEEP_WEAK, {{6, LOW}}},
        {RAN_HOP_SWEEP_STRONG, {{6, LOW}}},
        {RAN_HOP_SWEEP_EX, {{7, LOW}, {11, MID}}},
        {RAN_SUPER, {{11, HIGH}}},
    };
    for (const Case& c : cases) {
        Start();
        Begin(c.state);
        std::vector<std::pair<int32_t, uint32_t>> seen;
        RunState(c.state, [&](int32_t step, int32_t frame) {
            if (frame == 0 && F0()->attack.active == 1) seen.emplace_back(step, F0()->attack.flags);
            // The EX sweep's second strike is put away on the step after its last.
            if (c.state == RAN_HOP_SWEEP_EX && step >= 12) { EXPECT_EQ(F0()->attack.flags, 0u) << step; }
        });
        EXPECT_EQ(seen, c.active) << c.state;
    }
}

TEST_F(RanSpecials, TheEXRisingRushFlashesAfterItsFirstStrikeIsDeclaredAndFreezesBoth) {
    Begin(RAN_RISING_RUSH_EX);
    Fighter* f = F0();
    EXPECT_EQ(f->attack.flags, 3u) << "declared on the first frame";
    EXPECT_EQ(f->after_image_mode, 5);
    Hold(0, 3);
    EXPECT_EQ(f->power, 9000);
    Hold(0);  // step 0, frame 4
    EXPECT_EQ(f->power, 8000);
    EXPECT_EQ(f->screen_effect, 3);
    EXPECT_EQ(CountEffects(218), 1);
    EXPECT_TRUE(f->voice_request == 8 || f->voice_request == 9) << f->voice_request;
    const int16_t x = f->pos_x;
    for (int i = 0; i < 60; ++i) {
        Hold(0);
        ASSERT_GT(f->freeze, 0) << i;
        ASSERT_GT(F1()->freeze, 0) << i;
        ASSERT_EQ(f->state.step, 1) << i;
        ASSERT_EQ(f->state.step_frame, 0) << i;
    }
    EXPECT_EQ(f->pos_x, x) << "no slide before the freeze ends";
    Hold(0);
    EXPECT_EQ(f->motion.mode, MOTION_SLIDE);
    EXPECT_GT(f->pos_x, x);
}

TEST_F(RanSpecials, RepeatedHitsInOneComboTakeTheRepeatCase) {
    // The engine counts the hit being made: a move with repeat limit n takes
    // the repeat case once it has already hit n - 1 times in the combo.
    struct Case {
        int32_t state;
        int earlier;       // hits of the same move earlier in the combo
        int32_t recovery;  // of the case the opponent was hit with
    };
    const Case cases[] = {
        {RAN_HOP_SMASH_WEAK, 0, 3},  // its own case
        {RAN_HOP_SMASH_WEAK, 1, 2},  // the repeat case (11, 4, 4, 4, 2)
        {RAN_HOP_SMASH_STRONG, 1, 2},
        {RAN_HOP_SMASH_EX, 2, 1},  // its first strike's own case: SetAttack's standing one
        {RAN_HOP_SMASH_EX, 3, 2},
    };
    for (const Case& c : cases) {
        Start();
        Fighter* f = F0();
        f->power = 9000;
        Close(80);
        for (int i = 0; i < c.earlier; ++i) f->combo_moves[i] = (int16_t)c.state;
        f->combo_hits = (uint8_t)c.earlier;
        EnterNow(c.state);
        int frames = 0;
        while (F1()->life == MaxLifeTable[FIGHTER_RAN] && frames < 200) {
            Hold(0);
            ++frames;
        }
        ASSERT_LT(frames, 200) << c.state << " " << c.earlier << ": no hit";
        EXPECT_EQ(F1()->state.recovery, c.recovery) << c.state << " " << c.earlier;
    }
}

TEST_F(RanSpecials, AnEXWithTooLittlePowerSpendsWhatThereIsAndRunsInFull) {
    struct Case {
        int32_t state;
        int frames;  // running frames
        int32_t pending_a;
        int32_t pending_b;
    };
    const Case cases[] = {
        {RAN_CALL_EX, 25, STATE_STAND, 0},       {RAN_RISING_RUSH_EX, 132, STATE_STAND, 0},
        {RAN_HOP_SMASH_EX, 121, STATE_STAND, 0}, {RAN_AIR_CALL_EX, 25, 0, STATE_FALL},
        {RAN_HOP_SWEEP_EX, 94, STATE_STAND, 0},
    };
    for (const Case& c : cases) {
        Start();
        Begin(c.state);
        F0()->power = 600;  // below the 1000 the check asks for
        int32_t pending_a = -1;
        int32_t pending_b = -1;
        const int frames = RunState(c.state, [&](int32_t, int32_t) {
            pending_a = F0()->state.pending_a;
            pending_b = F0()->state.pending_b;
        });
        EXPECT_EQ(frames, c.frames) << c.state;
        EXPECT_EQ(pending_a, c.pending_a) << c.state;
        EXPECT_EQ(pending_b, c.pending_b) << c.state;
        EXPECT_EQ(F0()->power, 0) << c.state;
    }
}

// ---- the super ----

TEST_F(RanSpecials, TheSuperSetsOffTheStrongBurstBelowAThirdOfRansLife) {
    struct Case {
        uint16_t life;
        int32_t kind;
        uint16_t damage;
        int8_t launch;
    };
    // 11000 / 3 = 3666: below it the strong burst.
    const Case cases[] = {{3665, RAN_OBJ_BURST_STRONG, 15000, 12}, {3666, RAN_OBJ_BURST, 8000, 8}};
    for (const Case& c : cases) {
        Start();
        F0()->life = c.life;
        Begin(RAN_SUPER);
        EXPECT_EQ(F0()->after_image_mode, 7);
        int32_t x = 0;
        RunState(RAN_SUPER, [&](int32_t step, int32_t frame) {
            if (step == 10 && frame == 0) x = F0()->pos_x + F0()->facing * 800;
            if (step == 10 && frame == 0) {
                const GameObject* burst = FirstObject(c.kind);
                ASSERT_NE(burst, nullptr) << c.life;
                EXPECT_EQ(burst->pos_x, x);
                EXPECT_EQ(burst->arg, 5);
                EXPECT_EQ(burst->param, 5);
                EXPECT_EQ(burst->attack.stand_case.damage, c.damage);
                EXPECT_EQ(burst->attack.stand_case.launch, c.launch);
                EXPECT_EQ(burst->attack.attack_class, ATTACK_CLASS_SUPER);
                EXPECT_EQ(burst->layer, 1);
            }
        });
        EXPECT_EQ(ObjectsOf(RAN_OBJ_BURST) + ObjectsOf(RAN_OBJ_BURST_STRONG), 0) << "gone before the super ends";
        EXPECT_EQ(F0()->power, 6000);
        EXPECT_EQ(F0()->after_image_mode, 0);
    }
}

TEST_F(RanSpecials, TheSuperCannotBeStruckUntilStepTenThroughoutTheFreeze) {
    Begin(RAN_SUPER);
    Fighter* f = F0();
    int frames = 1;
    bool froze = false;
    while (f->state.current == RAN_SUPER && f->state.step < 10 && frames < 200) {
        EXPECT_NE(f->strike_invuln, 0) << frames;
        Hold(0);
        ++frames;
        froze = froze || F1()->freeze > 0;
    }
    EXPECT_TRUE(froze);
    EXPECT_EQ(frames, 38 + 60) << "38 running frames and the 60-frame freeze";
    Hold(0);  // step 10's first frame
    EXPECT_EQ(f->strike_invuln, 0);
}

TEST_F(RanSpecials, WithAFullObjectTableTheSuperHasNoBurstButItsStrikeLands) {
    for (int i = 0; i < OBJECT_SLOTS - 1; ++i) {
        Battle.objects[i].owner = 1;
        Battle.objects[i].type = 30;
    }
    F0()->power = 3000;
    EnterNow(RAN_SUPER);
    int frames = 0;
    while (F0()->state.current == RAN_SUPER && F1()->life == MaxLifeTable[FIGHTER_RAN] && frames < 300) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(ObjectsOf(RAN_OBJ_BURST) + ObjectsOf(RAN_OBJ_BURST_STRONG), 0);
    EXPECT_LT(F1()->life, MaxLifeTable[FIGHTER_RAN]) << "the super's own strike";
    EXPECT_EQ(F0()->state.step, 11) << "struck on step 11";
}

}  // namespace
