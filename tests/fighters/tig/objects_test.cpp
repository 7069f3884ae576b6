// tig's objects through the fight frame: damage by tig's power-up as it
// stands when the object strikes out, the hits each can land, how long the
// looping orb and gliding shot last, and the orbs that vanish when tig is hit.

#include "engine/objects.h"

#include "engine/transitions.h"
#include "tig_fixture.h"

namespace {

using namespace tig_test;
using fight_test::FirstObject;

class TigObjects : public TigFight {
protected:
    // Side 0 standing, the opponent `apart` ahead of it.
    void Ready(int apart) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + apart);
        F0()->opponent_side = 1;
        F1()->opponent_side = -1;
    }
    // An object of tig's at (x, y), facing `direction`.
    static GameObject* Spawn(int32_t kind, int16_t x, int16_t y, int8_t direction = 1) {
        GameObject* o = SpawnObject(F0(), kind, 3, 5, x, y, direction);
        EXPECT_NE(o, nullptr);
        return o;
    }
    // Frames the object of `kind` lives, the opponent's life drops meanwhile.
    int Lifetime(int32_t kind, int* hits, int limit = 800) {
        *hits = 0;
        int frames = 0;
        uint16_t life = F1()->life;
        while (FirstObject(kind) != nullptr && frames < limit) {
            Hold(0);
            ++frames;
            if (F1()->life != life) ++*hits;
            life = F1()->life;
        }
        return frames;
    }
};

TEST_F(TigObjects, DamageFollowsTigsPowerUpWhenTheObjectStrikesOut) {
    struct Case {
        const char* what;
        bool still_powered;  // when the object's first frame runs
        uint16_t damage;
    };
    const Case cases[] = {
        {"count 4 in the free mode", true, 1440},  // (4 + 20) x 1200 / 20
        {"the mode over before the first frame", false, 1200},
    };
    for (const Case& c : cases) {
        Ready(6000);
        Fighter* f = F0();
        f->power_up_mode = POWER_UP_FREE;
        f->power_up_frames = 1000;
        f->fighter_flags[FIGHTER_FLAG_TIG] = 4;
        Enter(TIG_BURST_WEAK);
        for (int i = 0; i < 40 && !(f->state.step == 5 && f->state.step_frame == 0); ++i) Hold(0);
        ASSERT_EQ(f->state.current, TIG_BURST_WEAK) << c.what;
        ASSERT_EQ(f->state.entry_power_up, POWER_UP_FREE) << c.what;
        if (!c.still_powered) {
            f->power_up_mode = POWER_UP_NONE;
            f->power_up_frames = 0xffff;
        }
        Hold(0);  // the burst sets the object out, which strikes out at once
        const GameObject* o = FirstObject(TIG_OBJ_BURST_WEAK);
        ASSERT_NE(o, nullptr) << c.what;
        EXPECT_EQ(o->attack.stand_case.damage, c.damage) << c.what;
    }
}

TEST_F(TigObjects, HitsEachObjectCanLand) {
    struct Case {
        int32_t kind;
        int hits;
        int16_t dx;  // from the opponent
        int16_t dy;  // above its feet
    };
    const Case cases[] = {
        {TIG_OBJ_BURST_WEAK, 1, 0, 600},      {TIG_OBJ_BURST_STRONG, 3, 0, 600}, {TIG_OBJ_BURST_EX_FIRST, 3, -300, 600},
        {TIG_OBJ_BURST_EX_SECOND, 1, 0, 600}, {TIG_OBJ_ORB_WEAK, 1, 0, 600},     {TIG_OBJ_SUPER, 1, 0, 600},
    };
    for (const Case& c : cases) {
        Ready(3000);
        Spawn(c.kind, (int16_t)(F1()->pos_x + c.dx), (int16_t)(F1()->pos_y - c.dy));
        int hits = 0;
        Lifetime(c.kind, &hits);
        EXPECT_EQ(hits, c.hits) << c.kind;
    }
}

TEST_F(TigObjects, TheStrongOrbStrikesNineteenPassesUnspentAndStopsAfterItsThirdHit) {
    int hits = 0;
    Ready(6000);
    Spawn(TIG_OBJ_ORB_STRONG, F0()->pos_x, (int16_t)(F0()->pos_y - 1600));
    // Step 0, nineteen passes of steps 1..3 (171 frames), step 4.
    EXPECT_EQ(Lifetime(TIG_OBJ_ORB_STRONG, &hits), 3 + 19 * 9 + 3);
    EXPECT_EQ(hits, 0);

    Ready(3000);
    GameObject* o = Spawn(TIG_OBJ_ORB_STRONG, F1()->pos_x, (int16_t)(F1()->pos_y - 600));
    int frames = 0;
    while (o->type == TIG_OBJ_ORB_STRONG && o->attack.hits_left > 0 && frames < 400) {
        Hold(0);
        ++frames;
    }
    ASSERT_EQ(o->attack.hits_left, 0);
    // The pass it spent its third hit in runs out, then step 4.
    const int pass_left = 3 * 3 - (o->locals[1] - 1) * 3 - o->locals[0];
    int after = 0;
    while (FirstObject(TIG_OBJ_ORB_STRONG) != nullptr && after < 400) {
        Hold(0);
        ++after;
    }
    EXPECT_EQ(after, pass_left + 3);
}

TEST_F(TigObjects, TheGlidingShotLoopsUntilItsAgeReaches540) {
    Ready(6000);
    // Sent away from the opponent, it hits nothing. Its passes of steps 1..3
    // end at ages 11 + 9p; the first at or past 540 is 542 (p = 59), then
    // step 4 runs to age 545: 546 frames.
    Spawn(TIG_OBJ_ORB_EX, F0()->pos_x, (int16_t)(F0()->pos_y - 1200), -1);
    int hits = 0;
    EXPECT_EQ(Lifetime(TIG_OBJ_ORB_EX, &hits), 546);

    // A clash that spent its last hit ends it on its next frame.
    Ready(6000);
    GameObject* o = Spawn(TIG_OBJ_ORB_EX, F0()->pos_x, (int16_t)(F0()->pos_y - 1200), -1);
    Hold(0, 10);
    o->attack.hits_left = 0;
    Hold(0);
    EXPECT_EQ(FirstObject(TIG_OBJ_ORB_EX), nullptr);
}

TEST_F(TigObjects, OnlyTheOrbsVanishWhenTigIsHitOrHeld) {
    for (const int32_t tig_state : {STATE_HIT_STUN, STATE_HELD_BY_OPPONENT}) {
        for (int32_t kind = TIG_OBJ_BURST_WEAK; kind <= TIG_OBJ_SUPER; ++kind) {
            Ready(6000);
            Spawn(kind, (int16_t)(F0()->pos_x - 2000), (int16_t)(F0()->pos_y - 1200), -1);
            Hold(0, 2);
            ASSERT_NE(FirstObject(kind), nullptr) << kind;
            // Put there as a hit or a grab would: nothing pending, no window open.
            CloseActionWindows(F0()->action_windows);
            F0()->state.current = tig_state;
            F0()->state.pending_a = F0()->state.pending_b = 0;
            Hold(0);
            const bool orb = kind == TIG_OBJ_ORB_WEAK || kind == TIG_OBJ_ORB_STRONG;
            EXPECT_EQ(FirstObject(kind) == nullptr, orb) << kind << " in " << tig_state;
        }
    }
}

}  // namespace
