// hat's special moves and super played through the fight frame: life back
// from clean hits under the power-up, what the EX moves cost, the two forms
// of the EX breaker, the air burst touching down, the EX air grab's heals, and
// the super's hit, life and aura.

#include <vector>

#include "engine/objects.h"
#include "hat_fixture.h"
#include "states/effect_spawns.h"

namespace {

using namespace hat_test;

constexpr int16_t LIFE = 5000;

class HatSpecials : public HatFight {
protected:
    // Side 0 at 6000 with `power`, life LIFE and the power-up mode
    // `power_up`, the opponent close in front.
    void Ready(int16_t power, int32_t power_up = POWER_UP_NONE) {
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        f->pos_x = 6000;
        f->power = power;
        f->life = LIFE;
        f->power_up_mode = power_up;
        f->power_up_frames = power_up == POWER_UP_NONE ? -1 : 600;
        Close(80);
    }

    // One frame with the opponent kept `ahead` of side 0 (level with it in
    // the air when `level`), the way a grab or a rush finds it.
    void Pinned(int16_t ahead, bool level, uint8_t opponent_pad = 0) {
        F1()->pos_x = (int16_t)(F0()->pos_x + ahead);
        if (level) F1()->pos_y = F0()->pos_y;
        HarnessPad[1] = opponent_pad;
        Hold(0);
    }

    // Runs side 0's state through to its end with the opponent pinned; the
    // frames run.
    int RunOut(int32_t state, int16_t ahead, bool level, uint8_t opponent_pad = 0, int limit = 800) {
        int frames = 0;
        for (; frames < limit && F0()->state.current == state; ++frames) Pinned(ahead, level, opponent_pad);
        return frames;
    }
};

TEST_F(HatSpecials, ARushHealsEachCleanHitOnlyWhenEnteredUnderThePowerUp) {
    struct Case {
        const char* what;
        int32_t state;
        int32_t power_up;        // when the move is entered
        bool power_up_mid_move;  // the power-up starts on the move's second frame
        uint8_t opponent_pad;    // PAD_RIGHT: side 1 guards
        int16_t gain;
    };
    const Case cases[] = {
        {"weak rush under the power-up", HAT_RUSH_WEAK, POWER_UP_COST_1000, false, 0, 4 * 150},
        {"strong rush under the power-up", HAT_RUSH_STRONG, POWER_UP_COST_1000, false, 0, 6 * 150},
        {"EX rush under the power-up", HAT_RUSH_EX, POWER_UP_COST_1000, false, 0, 12 * 100 + 200},
        {"weak rush without it", HAT_RUSH_WEAK, POWER_UP_NONE, false, 0, 0},
        {"the power-up starting mid-move", HAT_RUSH_WEAK, POWER_UP_NONE, true, 0, 0},
        {"after-phase of the power-up", HAT_RUSH_WEAK, POWER_UP_AFTER, false, 0, 0},
        {"guarded", HAT_RUSH_WEAK, POWER_UP_COST_1000, false, PAD_RIGHT, 0},
    };
    for (const Case& c : cases) {
        Ready(1000, c.power_up);
        Enter(c.state);
        Pinned(800, false, c.opponent_pad);
        ASSERT_EQ(F0()->state.current, c.state) << c.what;
        if (c.power_up_mid_move) {
            F0()->power_up_mode = POWER_UP_COST_1000;
            F0()->power_up_frames = 600;
        }
        const int16_t power = F0()->power;
        RunOut(c.state, 800, false, c.opponent_pad);
        EXPECT_EQ(F0()->life, LIFE + c.gain) << c.what;
        if (c.state == HAT_RUSH_EX) {
            EXPECT_EQ(power - F0()->power, 1000 - 0) << c.what << ": gains nothing of its own";
        }
        if (c.opponent_pad == 0) { EXPECT_LT(F1()->life, MaxLifeTable[FIGHTER_RAN]) << c.what; }
    }
}

TEST_F(HatSpecials, TheBreakersGoThroughEveryGuardButNotThroughInvulnerability) {
    struct Case {
        const char* what;
        int32_t state;
        uint8_t opponent_pad;  // side 1 faces left: right is back
        bool invulnerable;
        bool hit;
    };
    const Case cases[] = {
        {"weak, standing guard", HAT_BREAKER_WEAK, PAD_RIGHT, false, true},
        {"strong, crouching guard", HAT_BREAKER_STRONG, PAD_RIGHT | PAD_DOWN, false, true},
        {"weak, strike-invulnerable", HAT_BREAKER_WEAK, 0, true, false},
    };
    for (const Case& c : cases) {
        Ready(0);
        Enter(c.state);
        bool guarded = false;
        for (int i = 0; i < 70 && (i == 0 || F0()->state.current == c.state); ++i) {
            if (c.invulnerable) F1()->strike_invuln = 5;
            Pinned(800, false, c.opponent_pad);
            guarded = guarded || F1()->state.current == STATE_STAND_GUARD_IMPACT ||
                      F1()->state.current == STATE_CROUCH_GUARD_IMPACT;
        }
        EXPECT_FALSE(guarded) << c.what;
        EXPECT_EQ(F1()->life < MaxLifeTable[FIGHTER_RAN], c.hit) << c.what;
    }
}

TEST_F(HatSpecials, EXMovesPayOnTheirFlashFrame) {
    struct Case {
        const char* what;
        int32_t state;
        bool air;
        int paid_on;  // the frame (from 1) whose end shows the cost paid
        int16_t cost;
    };
    const Case cases[] = {
        {"EX rush", HAT_RUSH_EX, false, 5, 1000},       {"EX grab", HAT_GRAB_EX, false, 4, 1000},
        {"EX breaker", HAT_BREAKER_EX, false, 5, 2000}, {"EX air grab", HAT_AIR_GRAB_EX, true, 5, 1000},
        {"super", HAT_SUPER, false, 30, 3000},
    };
    for (const Case& c : cases) {
        Ready(3500);
        F1()->pos_x = 12000;  // out of reach: nothing lands
        Enter(c.state);
        if (c.air) Hang(3000);
        for (int frame = 1; frame <= c.paid_on; ++frame) {
            if (c.air) F0()->motion = MotionRecord{0, -1, 0, 1, 0, MOTION_GRAVITY};
            Hold(0);
            EXPECT_EQ(F0()->power, frame < c.paid_on ? 3500 : 3500 - c.cost) << c.what << " frame " << frame;
        }
    }
}

TEST_F(HatSpecials, TheEXBreakerHitsHarderBelowAThirdOfItsLife) {
    struct Case {
        int16_t life;
        uint16_t damage;  // of each of the eight hits
        int32_t burst;    // the effect of the first hit
        int32_t other_burst;
    };
    const Case cases[] = {{3332, 450, 116, 110}, {3333, 400, 110, 116}};
    for (const Case& c : cases) {
        Ready(2000);
        F0()->life = c.life;
        // The leap comes down on the opponent, which then stands within the throw's reach.
        F1()->pos_x = 7500;
        Enter(HAT_BREAKER_EX);
        Hold(0);
        int throws_armed = 0;
        std::vector<uint16_t> hits;
        for (int i = 0; i < 400 && F0()->state.current == HAT_BREAKER_EX; ++i) {
            const int combo = F0()->combo_hits;
            Hold(0);
            if (F0()->throw_reaction == 44) ++throws_armed;
            if (F0()->combo_hits > combo) hits.push_back(F0()->attack.stand_case.damage);
            if (i == 30) F0()->life = 9000;  // a life change in the move keeps the version
        }
        EXPECT_EQ(throws_armed, 1) << c.life << ": the throw reaches on one frame";
        EXPECT_EQ(hits, std::vector<uint16_t>(8, c.damage)) << c.life;
        EXPECT_GE(CountEffects(c.burst), 1) << c.life;  // the sparks after it show the same look
        EXPECT_EQ(CountEffects(c.other_burst), 0) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.life;
    }
}

TEST_F(HatSpecials, AnAirBurstTouchingDownBeforeItsSpawnPlacesNothing) {
    Ready(0);
    // Airborne as far as the check goes, but the jump's motion has just ended.
    Enter(HAT_AIR_BURST_A, true);
    F0()->motion = MotionRecord{};
    Hold(PAD_A);
    ASSERT_EQ(F0()->state.current, HAT_AIR_BURST_A);
    int frames = 1;
    for (; frames < 60 && F0()->state.current == HAT_AIR_BURST_A; ++frames) {
        EXPECT_EQ(F0()->sprite, 29) << frames;
        Hold(PAD_A);
    }
    EXPECT_EQ(frames, 25) << "24 frames standing, then stand";
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_FALSE(HasObjectOfKind(F0(), HAT_OBJ_BURST_A));
    EXPECT_EQ(*hat_Latch(F0(), INPUT_A), 0);
    EXPECT_EQ(F0()->power, 0) << "no step work once down";
}

TEST_F(HatSpecials, TheEXAirThrowHealsEachOfItsFourHits) {
    Ready(1000, POWER_UP_COST_1000);
    Enter(HAT_AIR_GRAB_EX);
    Hang(3000);
    Pinned(800, true);
    std::vector<int16_t> gains;
    for (int i = 0; i < 400 && F0()->state.current == HAT_AIR_GRAB_EX; ++i) {
        const int16_t life = F0()->life;
        if (F0()->state.variant == 0) F0()->motion = MotionRecord{0, -1, 0, 1, 0, MOTION_GRAVITY};
        Pinned(800, F0()->state.variant == 0);
        if (F0()->life > life) gains.push_back((int16_t)(F0()->life - life));
    }
    EXPECT_EQ(gains, (std::vector<int16_t>{150, 150, 150, 750}));
    EXPECT_EQ(F0()->state.current, STATE_FALL);
}

class HatSuper : public HatSpecials {
protected:
    // The super's grab caught high in the air; true when it connected.
    bool Catch(uint8_t opponent_pad = 0) {
        Enter(HAT_SUPER);
        for (int i = 0; i < 150 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++i) {
            if (i > 0 && F0()->state.current != HAT_SUPER) return false;
            Pinned(800, true, opponent_pad);
        }
        return F1()->state.current == STATE_HELD_BY_OPPONENT;
    }
};

TEST_F(HatSuper, TheGreatHitCannotKnockOutAndTheLifeComesBack) {
    struct Case {
        const char* what;
        int32_t power_up;
        int16_t gain;
    };
    const Case cases[] = {
        {"outside the power-up", POWER_UP_NONE, 68 * 28},
        {"under the power-up", POWER_UP_COST_1000, 2000 + 68 * 28 + 200},
    };
    for (const Case& c : cases) {
        Ready(3000, c.power_up);
        F1()->life = 500;
        ASSERT_TRUE(Catch()) << c.what;
        bool down_before_finish = false;
        for (int i = 0; i < 600 && F0()->state.current == HAT_SUPER; ++i) {
            Hold(0);
            const bool before_finish = F0()->state.current == HAT_SUPER && F0()->state.variant < 3;
            if (before_finish && F1()->ko != KO_STANDING) down_before_finish = true;
            if (F0()->state.variant == 2) { EXPECT_EQ(F1()->life, 0) << c.what; }
        }
        EXPECT_FALSE(down_before_finish) << c.what << ": the great hit empties the life, yet the opponent stands";
        EXPECT_EQ(F1()->ko, KO_DOWN) << c.what << ": the finishing blow knocks out";
        EXPECT_EQ(F0()->life, LIFE + c.gain) << c.what;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what;
    }
}

TEST_F(HatSuper, TheAuraFollowsHatAndOutlivesTheChargeBy18Frames) {
    Ready(3000);
    ASSERT_TRUE(Catch());
    // The aura comes out on the first frame of the charge, once the grab's hit stop is over.
    for (int i = 0; i < 30 && !HasObjectOfKind(F0(), HAT_OBJ_AURA); ++i) Hold(0);
    ASSERT_TRUE(HasObjectOfKind(F0(), HAT_OBJ_AURA));
    int charge_end = -1;
    int aura_end = -1;
    for (int frame = 0; frame < 400 && aura_end < 0; ++frame) {
        Hold(0);
        if (charge_end < 0 && F0()->state.variant == 2) charge_end = frame;
        const GameObject* aura = nullptr;
        for (const GameObject& o : Battle.objects) {
            if (o.type == HAT_OBJ_AURA) aura = &o;
        }
        if (aura == nullptr) {
            aura_end = frame;
            break;
        }
        EXPECT_EQ(aura->pos_x, F0()->pos_x) << frame;
        EXPECT_EQ(aura->pos_y, F0()->pos_y) << frame;
        EXPECT_EQ(aura->scale_x, 300);
        EXPECT_EQ(aura->scale_y, 300);
        EXPECT_EQ(aura->sprite, 384);
    }
    EXPECT_EQ(aura_end - charge_end, 18);
}

TEST_F(HatSuper, ItsGrabIsGuardedStandingButNotInTheAir) {
    // Guarding standing stops it; the same guard in the air does not.
    Ready(3000);
    F1()->attack.flags = ATTACK_FLAGS_NONE;
    EXPECT_FALSE(Catch(PAD_RIGHT)) << "a standing guard";

    Ready(3000);
    Enter(HAT_SUPER);
    bool caught = false;
    for (int i = 0; i < 150 && !caught; ++i) {
        // Kept level with hat in the air, guarding there.
        Fighter* o = F1();
        if (o->state.current != STATE_AIR_GUARD && o->state.current != STATE_HELD_BY_OPPONENT) {
            CloseActionWindows(o->action_windows);
            RequestStateA(STATE_AIR_GUARD, o);
        }
        o->motion = MotionRecord{0, -1, 0, 1, 0, MOTION_GRAVITY};
        Pinned(800, true, PAD_RIGHT);
        caught = o->state.current == STATE_HELD_BY_OPPONENT;
    }
    EXPECT_TRUE(caught);
}

TEST_F(HatSuper, TheLeapAimsAtTheMiddleOfTheViewAtEitherEndOfTheStage) {
    struct Case {
        int16_t hat_x;
        int16_t camera_x;
        int16_t target_x;  // camera x * 10 + 3200
    };
    const Case cases[] = {{1500, 0, 3200}, {14500, 959, 12790}};
    for (const Case& c : cases) {
        Ready(3000);
        F0()->pos_x = c.hat_x;
        F1()->pos_x = (int16_t)(c.hat_x + 800);
        Battle.camera.x = c.camera_x;
        Battle.camera.y = 200;
        Enter(HAT_SUPER);
        // Steps 0..2 take 9 frames; the leap starts on the tenth.
        Hold(0, 9);
        EXPECT_EQ(Battle.camera.x, c.camera_x) << "held";
        const int16_t x = F0()->pos_x;
        const int16_t y = F0()->pos_y;
        Hold(0);
        EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY) << c.camera_x;
        EXPECT_EQ(F0()->motion.vx, (c.target_x - x) / 20) << c.camera_x;
        // One frame of gravity 1 already added.
        EXPECT_EQ(F0()->motion.vy, (200 * 10 + 2400 - y) / 20 + 10 + 1) << c.camera_x;
    }
}

}  // namespace
