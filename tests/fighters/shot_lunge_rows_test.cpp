// The kit's shot and lunge scripts (fighters/kit/shot_lunge.h) as the
// fighters built on them run them, through the fight frame: one table per
// behaviour with each fighter's rows. What is a fighter's own stays in its
// techniques test.

#include <vector>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "fighters/kit/objects.h"
#include "fighters/lit/lit.h"
#include "fighters/mik/mik.h"
#include "fighters/shot_lunge_fixture.h"

namespace {

using namespace shot_lunge_test;

class FighterShotLunge : public ShotLungeFight {
protected:
    FighterShotLunge() : ShotLungeFight(FIGHTER_LIT, LIT_RISE) {}

    static constexpr int16_t LIT_RISE = 960;  // where lit's tests put an object alone
    static constexpr int16_t MIK_RISE = 640;

    // Side 0 (and 1) become `fighter` when they are not already: rows of one
    // fighter run in one round, as its own test ran them.
    void Become(int32_t fighter) {
        if (fighter != current_) As(fighter, fighter == FIGHTER_LIT ? LIT_RISE : MIK_RISE);
        current_ = fighter;
    }

private:
    int32_t current_ = FIGHTER_LIT;
};

// ---- the defence rule ----

TEST_F(FighterShotLunge, AStateEnteredDuringThePowerUpKeepsTripleDefenceToItsEnd) {
    struct Row {
        int32_t fighter;
        int32_t defence;  // the table's value
    };
    const Row rows[] = {{FIGHTER_LIT, 100}, {FIGHTER_MIK, 95}};
    for (const Row& r : rows) {
        Become(r.fighter);
        Hold(0, 2);
        EXPECT_EQ(F0()->defence, r.defence) << r.fighter << ": the table's value";
        // Crouching under the power-up, then its after-phase: the crouch keeps 300.
        StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
        Hold(PAD_DOWN, 3);
        ASSERT_EQ(F0()->state.current, STATE_CROUCH_DOWN) << r.fighter;
        EXPECT_EQ(F0()->defence, 300) << r.fighter;
        Hold(PAD_DOWN, 10);
        ASSERT_EQ(F0()->state.current, STATE_CROUCH) << r.fighter;
        StartPowerUp(F0(), POWER_UP_AFTER, 0, 300);
        Hold(PAD_DOWN, 3);
        ASSERT_EQ(F0()->state.current, STATE_CROUCH) << r.fighter;
        EXPECT_EQ(F0()->defence, 300) << r.fighter << ": entered in mode 5, still current";
        Hold(0);  // stand up, entered in the after-phase
        ASSERT_EQ(F0()->state.current, STATE_STAND_UP) << r.fighter;
        EXPECT_EQ(F0()->defence, r.defence) << r.fighter;
    }
}

TEST_F(FighterShotLunge, TripleDefenceTakesAThirdOfTheDamage) {
    // A standing A on each: once at the table's defence, once at 300.
    struct Row {
        int32_t fighter;
        int32_t defence;       // the table's value
        bool clears_pad_again;  // side 1's pad cleared once more before the A
    };
    const Row rows[] = {{FIGHTER_LIT, 100, false}, {FIGHTER_MIK, 95, true}};
    for (const Row& r : rows) {
        Become(r.fighter);
        int lost[2] = {0, 0};
        for (int powered = 0; powered < 2; ++powered) {
            Start();
            Hold(0, 2);
            Close(80);
            if (powered) {
                StartPowerUp(F1(), POWER_UP_COST_2000, 600, 300);
                HarnessPad[1] = PAD_DOWN;  // re-enter a state under the power-up
                Hold(0, 3);
                HarnessPad[1] = 0;
                Hold(0, 8);
                ASSERT_EQ(F1()->defence, 300) << r.fighter;
            }
            const uint16_t life = F1()->life;
            if (r.clears_pad_again) HarnessPad[1] = 0;
            Enter(STATE_STAND_A);
            Hold(0, 12);
            lost[powered] = life - F1()->life;
        }
        // lit: 350 damage, 350 * 100 / 100 against 350 * 100 / 300 = 116.
        ASSERT_GT(lost[0], 0) << r.fighter;
        EXPECT_EQ(lost[1], lost[0] * r.defence / 300) << r.fighter << " " << lost[0];
    }
}

// ---- states ----

// ---- normals and throws ----

TEST_F(FighterShotLunge, StandBArmsSixHitsAndAirBFour) {
    struct Case {
        int32_t state;
        bool air;
        std::vector<int> armed;   // steps whose first frame defines the attack anew
        std::vector<int> active;  // steps the attack strikes on
    };
    const Case cases[] = {
        {STATE_STAND_B, false, {0, 5, 8, 11, 14, 17}, {2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}},
        {STATE_AIR_B, true, {0, 4, 7, 10}, {1, 2, 4, 5, 7, 8, 10, 11}},
    };
    struct Row {
        int32_t fighter;
        int frames;  // at most, per case
    };
    const Row rows[] = {{FIGHTER_LIT, 200}, {FIGHTER_MIK, 120}};
    for (const Row& r : rows) {
        Become(r.fighter);
        for (const Case& c : cases) {
            EnterAlone(c.state, c.air);
            std::vector<int> armed;
            std::vector<int> active;
            for (int i = 0; i < r.frames && (i == 0 || (F0()->state.pending_a == 0 && F0()->state.pending_b == 0)); ++i) {
                if (c.air) SetMotion(F0(), 0, -1, 0, 1, MOTION_GRAVITY);  // hanging: no landing
                // The first frame enters the state on step 0.
                const int32_t step = i == 0 ? 0 : F0()->state.step;
                const int32_t frame = i == 0 ? 0 : F0()->state.step_frame;
                // A miss leaves the attack as it was; a fresh definition marks its hit point unset again.
                F0()->attack.hits_left = 0;
                Hold(0);
                ASSERT_EQ(F0()->state.current, c.state) << r.fighter;
                if (frame == 0 && F0()->attack.hits_left == 1) armed.push_back(step);
                if (frame == 0 && F0()->attack.active) active.push_back(step);
            }
            EXPECT_EQ(armed, c.armed) << r.fighter << " " << c.state;
            EXPECT_EQ(active, c.active) << r.fighter << " " << c.state;
        }
        // Against a standing opponent more than one lands.
        EXPECT_GT(HitsOn(STATE_STAND_B), 1) << r.fighter;
    }
}

TEST_F(FighterShotLunge, NoThrowOutOfACancelledC) {
    for (int32_t fighter : {FIGHTER_LIT, FIGHTER_MIK}) {
        Become(fighter);
        for (bool cancelled : {false, true}) {
            Start();
            Hold(0, 2);
            Close(80);
            if (cancelled) F0()->state.current = STATE_STAND_A;  // the C is a cancel out of a normal
            Enter(STATE_THROW_ATTEMPT);
            Hold(0, 2);
            EXPECT_EQ(F1()->state.current == STATE_HELD_BY_OPPONENT, !cancelled) << fighter << " " << cancelled;
            EXPECT_EQ(F0()->state.current == STATE_THROW, !cancelled) << fighter << " " << cancelled;
        }
    }
}

// ---- heal and power-up ----

TEST_F(FighterShotLunge, TheHealGivesSixtyThreeLifeAFrameForItsLastHundredFiftyFrames) {
    struct Row {
        int32_t fighter;
        uint16_t life;
        uint16_t after;
    };
    // 150 * 63 = 9450; from 29000 it stops at the maximum.
    const Row rows[] = {{FIGHTER_LIT, 1000, 10450}, {FIGHTER_LIT, 29000, 30000}, {FIGHTER_MIK, 1000, 10450}};
    for (const Row& r : rows) {
        Become(r.fighter);
        Start();
        StartHeal(r.life);
        int frames = 1;
        int gaining = 0;
        uint16_t life = F0()->life;
        while (F0()->state.current == STATE_HEAL && frames < 400) {
            Hold(0);
            ++frames;
            if (F0()->life == life + 63) ++gaining;
            life = F0()->life;
        }
        EXPECT_EQ(frames, 261) << r.fighter << ": 260 frames and the stand";
        if (r.life == 1000) {
            EXPECT_EQ(gaining, 150) << r.fighter;
        }
        EXPECT_EQ(F0()->life, r.after) << r.fighter;
    }
}

TEST_F(FighterShotLunge, ThePowerUpIsPaidOnItsSixthFrame) {
    struct Row {
        int32_t fighter;
        int32_t effect;  // spawned as it pays
    };
    const Row rows[] = {{FIGHTER_LIT, 215}, {FIGHTER_MIK, 205}};
    for (const Row& r : rows) {
        Become(r.fighter);
        Hold(0, 2);
        F0()->power = 2500;
        Hold(PAD_DOWN);
        Hold(0);
        Hold(PAD_DOWN | PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP) << r.fighter;
        for (int frame = 1; frame <= 5; ++frame) {
            const uint8_t effects = Battle.effect_write_index;
            Hold(0);
            if (frame < 5) {
                EXPECT_EQ(F0()->power, 2500) << r.fighter << " " << frame;
            } else {
                EXPECT_EQ(F0()->power, 500) << r.fighter;
                EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_2000) << r.fighter;
                EXPECT_EQ(F0()->power_up_frames, 600) << r.fighter;
                EXPECT_EQ(fight_test::EffectsOfFrame(effects), std::vector<int32_t>{r.effect}) << r.fighter;
            }
        }
    }
}

// ---- specials ----

TEST_F(FighterShotLunge, ShotsLeaveAFlashThenTheShotAndMayGiveWayToEx) {
    struct Row {
        int32_t fighter;
        int32_t state;
        int32_t flash;  // lit's spark
        int32_t shot;
        int flash_frame;  // frames from entry
        int shot_frame;
        int ex_frames;     // frames kinds 18 and 19 are open
        bool flash_place;  // the flash checked 64 pixels in front, 96 above the feet
    };
    const Row rows[] = {
        {FIGHTER_LIT, LIT_SHOT_WEAK, LIT_OBJ_SPARK_WEAK, LIT_OBJ_SHOT_WEAK, 10, 25, 5, true},
        {FIGHTER_LIT, LIT_SHOT_STRONG, LIT_OBJ_SPARK_STRONG, LIT_OBJ_SHOT_STRONG, 20, 50, 5, true},
        {FIGHTER_LIT, LIT_SHOT_EX, LIT_OBJ_SPARK_EX, LIT_OBJ_SHOT_EX, 10, 25, 10, true},
        {FIGHTER_MIK, MIK_SHOT_WEAK, MIK_OBJ_SHOT_WEAK_FLASH, MIK_OBJ_SHOT_WEAK, 10, 25, 5, false},
        {FIGHTER_MIK, MIK_SHOT_STRONG, MIK_OBJ_SHOT_STRONG_FLASH, MIK_OBJ_SHOT_STRONG, 20, 50, 5, false},
        {FIGHTER_MIK, MIK_SHOT_EX, MIK_OBJ_SHOT_EX_FLASH, MIK_OBJ_SHOT_EX, 6, 15, 5, false},
    };
    for (const Row& r : rows) {
        Become(r.fighter);
        EnterAlone(r.state);
        int flash_at = -1, shot_at = -1, ex_open = 0;
        for (int frame = 0; frame < 120 && (frame == 0 || F0()->state.current != STATE_STAND); ++frame) {
            Hold(0);
            if (flash_at < 0 && ObjectsOf(r.flash) == 1) {
                flash_at = frame;
                const GameObject* o = FirstObject(r.flash);
                if (r.flash_place) {
                    EXPECT_EQ(o->pos_x, F0()->pos_x + 640 * F0()->facing) << r.state;
                    EXPECT_EQ(o->pos_y, F0()->pos_y - 960) << r.state;
                }
            }
            if (shot_at < 0 && ObjectsOf(r.shot) == 1) shot_at = frame;
            const uint8_t* w = F0()->action_windows;
            if (w[ACTION_KIND_EX_SPECIAL] == 1 && w[ACTION_KIND_SUPER] == 1 && w[ACTION_KIND_SPECIAL] == 0) ++ex_open;
            LiftFreeze();
        }
        EXPECT_EQ(flash_at, r.flash_frame) << r.fighter << " " << r.state;
        EXPECT_EQ(shot_at, r.shot_frame) << r.fighter << " " << r.state;
        EXPECT_EQ(ex_open, r.ex_frames) << r.fighter << " " << r.state;
    }
}

// ---- objects ----

TEST_F(FighterShotLunge, PillarsStrikeOnFramesFiveToSevenOfTheirLife) {
    struct Row {
        int32_t fighter;
        int32_t kind;
    };
    const Row rows[] = {{FIGHTER_LIT, LIT_OBJ_PILLAR_WEAK},
                        {FIGHTER_LIT, LIT_OBJ_PILLAR_STRONG},
                        {FIGHTER_LIT, LIT_OBJ_PILLAR_EX},
                        {FIGHTER_MIK, MIK_OBJ_PILLAR_STRONG}};
    for (const Row& r : rows) {
        Become(r.fighter);
        GameObject* o = Alone(r.kind);
        std::vector<int> active;
        int frames = 0;
        for (; frames < 30 && o->type == r.kind; ++frames) {
            Hold(0);
            active.push_back(o->attack.active);
        }
        EXPECT_EQ(frames, 18) << r.fighter << " " << r.kind;
        std::vector<int> expected(18, 0);
        expected[5] = expected[6] = expected[7] = 1;
        EXPECT_EQ(active, expected) << r.fighter << " " << r.kind;
    }
}

TEST_F(FighterShotLunge, AShotThatMeetsAnythingStopsWhereItIsAndBursts) {
    struct Row {
        int32_t fighter;
        int32_t kind;
        int32_t result;  // what the hit pass left on it
    };
    const Row rows[] = {
        {FIGHTER_LIT, LIT_OBJ_SHOT_WEAK, HIT_RESULT_GUARD},   {FIGHTER_LIT, LIT_OBJ_SHOT_WEAK, HIT_RESULT_ABSORB},
        {FIGHTER_LIT, LIT_OBJ_SHOT_WEAK, HIT_RESULT_HIT},     {FIGHTER_LIT, LIT_OBJ_SHOT_STRONG, HIT_RESULT_GUARD},
        {FIGHTER_LIT, LIT_OBJ_SHOT_STRONG, HIT_RESULT_ABSORB}, {FIGHTER_LIT, LIT_OBJ_SHOT_STRONG, HIT_RESULT_HIT},
        {FIGHTER_MIK, MIK_OBJ_SHOT_WEAK, HIT_RESULT_GUARD},   {FIGHTER_MIK, MIK_OBJ_SHOT_WEAK, HIT_RESULT_CLASH},
        {FIGHTER_MIK, MIK_OBJ_SHOT_WEAK, HIT_RESULT_HIT},     {FIGHTER_MIK, MIK_OBJ_SHOT_STRONG, HIT_RESULT_GUARD},
        {FIGHTER_MIK, MIK_OBJ_SHOT_STRONG, HIT_RESULT_CLASH}, {FIGHTER_MIK, MIK_OBJ_SHOT_STRONG, HIT_RESULT_HIT},
    };
    for (const Row& r : rows) {
        Become(r.fighter);
        GameObject* o = Alone(r.kind);
        Hold(0, 5);
        Contact(o, r.result);
        const int16_t at = o->pos_x;
        Hold(0);
        EXPECT_EQ(ObjectStep(o), 4) << r.kind << " " << r.result;
        EXPECT_EQ(o->pos_x, at) << r.kind << " " << r.result;
        Hold(0, 9);
        EXPECT_EQ(o->type, 0) << r.kind << " " << r.result << ": two burst steps of 5";
    }
}

TEST_F(FighterShotLunge, AnAirLungeThatLandsEndsStandingElseFallingWithNoAirMoveLeft) {
    struct Row {
        int32_t fighter;
        int32_t weak;
        int32_t strong;
        int frames_in_air;  // high up: until the fall is requested
        int16_t vy;         // just above the floor, falling this fast
        int stand_at;       // the frame it stands again; 0: not counted
        int landed_after;   // lands after this frame (past its first step); 0: not counted
    };
    const Row rows[] = {{FIGHTER_LIT, LIT_AIR_RUSH_WEAK, LIT_AIR_RUSH_STRONG, 46, 0, 0, 10},
                        {FIGHTER_MIK, MIK_AIR_LUNGE_WEAK, MIK_AIR_LUNGE_STRONG, 34, 20, 38 + 1, 0}};
    for (const Row& r : rows) {
        Become(r.fighter);
        // High up it never lands.
        EnterAlone(r.weak, true);
        int frames = 0;
        while (F0()->state.pending_b == 0 && frames < 100) {
            Hold(0);
            ++frames;
        }
        EXPECT_EQ(frames, r.frames_in_air) << r.fighter;
        EXPECT_EQ(F0()->state.pending_b, STATE_FALL) << r.fighter;
        EXPECT_EQ(F0()->state.variant, 0) << r.fighter;
        EXPECT_FALSE(CanAirMove(F0(), 0, 0, 0, 1)) << r.fighter;
        EXPECT_FALSE(CanAirMove(F0(), 0, 0, 1, 0)) << r.fighter;
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_FALL) << r.fighter;

        // Just above the floor it lands and steps on along the ground.
        EnterAlone(STATE_STAND);
        Hold(0);
        Enter(STATE_FALL, true);
        F0()->pos_y = 7400;
        SetMotion(F0(), 0, r.vy, 0, 1, MOTION_GRAVITY);
        Hold(0);
        Enter(r.strong);
        const int16_t x = F0()->pos_x;
        int landed_at = -1;
        int frame = 0;
        while (F0()->state.current != STATE_STAND && frame < 100) {
            Hold(0);
            ++frame;
            if (landed_at < 0 && F0()->state.variant == 1) landed_at = frame;
        }
        if (r.stand_at != 0) { EXPECT_EQ(frame, r.stand_at) << r.fighter; }
        if (r.landed_after != 0) { EXPECT_GT(landed_at, r.landed_after) << r.fighter << ": after its first step"; }
        EXPECT_EQ(F0()->state.current, STATE_STAND) << r.fighter;
        EXPECT_GT(F0()->pos_x, x) << r.fighter << ": stepped on after landing";
        EXPECT_EQ(F0()->pos_y, 7599) << r.fighter;
    }
}

// ---- the super ----

TEST_F(FighterShotLunge, TheSuperLeapsToTheViewsMiddlePaysOnItsFifthStepAndStrikesOnlyThroughItsObject) {
    struct Row {
        int32_t fighter;
        int32_t object;
        int leap_frames;  // step 3, the leap: the payment comes 3 + 3 + 3 + leap_frames frames in
        int leap_lift;    // rising this much more a frame
        int16_t power_after;
    };
    const Row rows[] = {{FIGHTER_LIT, LIT_OBJ_BLAST, 40, 20, 9000 - LIT_SUPER_COST},
                        {FIGHTER_MIK, MIK_OBJ_ORB, 20, 10, 9000 - MIK_SUPER_COST}};
    for (const Row& r : rows) {
        Become(r.fighter);
        EnterAlone(STATE_SUPER_1);
        const int paid_at = 3 + 3 + 3 + r.leap_frames;
        for (int frame = 0; frame < paid_at; ++frame) {
            // The camera at its left end; it holds still through the leap.
            FighterWorld(F0())->camera.x = 0;
            const int32_t x = F0()->pos_x, y = F0()->pos_y;
            const int32_t middle_y = FighterWorld(F0())->camera.y * 10 + 2400;
            Hold(0);
            EXPECT_EQ(F0()->power, 9000) << r.fighter << " " << frame;
            EXPECT_EQ(F0()->camera_mode, CAMERA_HOLD) << r.fighter << " " << frame;
            if (frame == 9) {
                // The take-off: to the view's middle (3200 at camera x 0) in leap_frames.
                ASSERT_EQ(FighterWorld(F0())->camera.x, 0);
                EXPECT_EQ(F0()->motion.vx, (3200 - x) / r.leap_frames) << r.fighter;
                EXPECT_EQ(F0()->motion.vy, (middle_y - y) / r.leap_frames + r.leap_lift + 1)
                    << r.fighter << ": after its first frame of gravity";
            }
        }
        Hold(0);  // the fifth step's first frame
        EXPECT_EQ(F0()->power, r.power_after) << r.fighter;
        ASSERT_EQ(ObjectsOf(r.object), 1) << r.fighter;
        EXPECT_EQ(F0()->popup_messages[0].text, 20) << r.fighter;
        int frames = paid_at + 1;
        bool struck = false;
        while (F0()->state.current == STATE_SUPER_1 && frames < 600) {
            if (F0()->attack.active) struck = true;
            Hold(0);
            ++frames;
        }
        EXPECT_FALSE(struck) << r.fighter;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << r.fighter;
        EXPECT_EQ(F0()->pos_y, 7599) << r.fighter;
    }
}

TEST_F(FighterShotLunge, TheSupersObjectRunsThroughTheFreezeAndGoesWhenItsOwnerIsFelled) {
    struct Row {
        int32_t fighter;
        int32_t object;
    };
    const Row rows[] = {{FIGHTER_LIT, LIT_OBJ_BLAST}, {FIGHTER_MIK, MIK_OBJ_ORB}};
    for (const Row& r : rows) {
        Become(r.fighter);
        GameObject* o = Alone(r.object, 5);
        RequestFreeze(F0(), 60, 60, 60, 60, 60, 60);
        Hold(0, 10);
        EXPECT_EQ(ObjectFrame(o), 10) << r.fighter << ": running while frozen";
        for (int32_t felled : {STATE_HIT_STUN, STATE_LAUNCHED, STATE_HELD_BY_OPPONENT}) {
            o = Alone(r.object, 5);
            RequestFreeze(F0(), 60, 60, 60, 60, 60, 60);  // the fighter stays as it is set
            Hold(0, 3);
            F0()->state.current = felled;
            Hold(0);
            EXPECT_EQ(o->type, 0) << r.fighter << " " << felled;
        }
    }
}

}  // namespace
