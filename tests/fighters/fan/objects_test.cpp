// fan's objects through the fight frame: how the shots end, the twice-striking
// delayed shot, the held shots that vanish, the cross-strike chain placed
// around the opponent, the orbiting sparks' arcs, and how long the stationary
// kinds live and strike. Contacts are written as the hit pass leaves them.

#include <cmath>
#include <string>

#include "fan_fixture.h"

namespace {

using namespace fan_test;
using fight_test::FirstObject;
using fight_test::ObjectsOf;

class FanObjects : public FanFight {
protected:
    // An object of fan's at (x, y) with direction `dir`, as the states spawn them.
    static GameObject* Spawn(int32_t kind, int16_t x, int16_t y, int8_t dir = 1) {
        GameObject* o = SpawnObject(F0(), kind, 3, 1, x, y, dir);
        EXPECT_NE(o, nullptr) << kind;
        return o;
    }

    // Frames run until the object has none of `kind` left; the frames run.
    int RunOut(int32_t kind, int limit = 400) {
        int frames = 0;
        while (ObjectsOf(kind) > 0 && frames < limit) {
            Hold(0);
            ++frames;
        }
        return frames;
    }
};

TEST_F(FanObjects, ShotsBurstOnAHitAGuardOrAClash) {
    struct Case {
        int32_t kind;
        int32_t burst;
        int burst_frames;
    };
    const Case cases[] = {
        {FAN_OBJ_SHOT_WEAK, FAN_OBJ_SHOT_BURST, 9},
        {FAN_OBJ_SHOT_STRONG, FAN_OBJ_SHOT_BURST, 9},
        {FAN_OBJ_EX_SHOT, FAN_OBJ_SHOT_BURST, 9},
        {FAN_OBJ_EX_DELAYED_SHOT_1, FAN_OBJ_SHOT_BURST, 9},
        {FAN_OBJ_EX_DELAYED_SHOT_2, FAN_OBJ_SHOT_BURST, 9},
        {FAN_OBJ_DIVING_SHOT_WEAK, FAN_OBJ_DIVING_SHOT_BURST, 6},
        {FAN_OBJ_DIVING_SHOT_STRONG, FAN_OBJ_DIVING_SHOT_BURST, 6},
    };
    for (int32_t result : {HIT_RESULT_HIT, HIT_RESULT_GUARD, HIT_RESULT_TIMED_GUARD, HIT_RESULT_CLASH}) {
        for (const Case& c : cases) {
            Start();
            Hold(0, 2);
            GameObject* o = Spawn(c.kind, 4000, 6000);
            Hold(0);
            const std::string what = std::to_string(c.kind) + " result " + std::to_string(result);
            EXPECT_EQ(o->attack.result, HIT_RESULT_NONE) << what << ": armed on its first call";
            Contact(o, result);
            Hold(0);
            EXPECT_EQ(o->type, c.burst) << what;
            // The burst stays where the shot was and plays its pictures once.
            EXPECT_EQ(RunOut(c.burst), c.burst_frames) << what;
            EXPECT_EQ(o->type, OBJECT_KIND_FREE) << what;
        }
    }
}

TEST_F(FanObjects, ExDivingShotStartsTheChainOnAnyContactButAClash) {
    struct Case {
        int32_t result;
        int chains;
    };
    const Case cases[] = {{HIT_RESULT_HIT, 1},   {HIT_RESULT_GUARD, 1}, {HIT_RESULT_TIMED_GUARD, 1},
                          {HIT_RESULT_PARRY, 1}, {HIT_RESULT_CLASH, 0}, {HIT_RESULT_NONE, 0}};
    for (int8_t dir : {1, -1}) {
        for (const Case& c : cases) {
            Start();
            Hold(0, 2);
            GameObject* o = Spawn(FAN_OBJ_EX_DIVING_SHOT, 8000, 5000, dir);
            Hold(0);
            if (c.result != HIT_RESULT_NONE) Contact(o, c.result);
            Hold(0);
            const std::string what = "result " + std::to_string(c.result) + " dir " + std::to_string(dir);
            EXPECT_EQ(o->type, c.result == HIT_RESULT_NONE ? FAN_OBJ_EX_DIVING_SHOT : FAN_OBJ_DIVING_SHOT_BURST)
                << what;
            ASSERT_EQ(ObjectsOf(FAN_OBJ_STRIKE_BACK), c.chains) << what;
            if (c.chains == 0) continue;
            const GameObject* strike = FirstObject(FAN_OBJ_STRIKE_BACK);
            EXPECT_EQ(strike->pos_x, F1()->pos_x + dir * 2000) << what;
            EXPECT_EQ(strike->pos_y, F1()->pos_y - 500) << what;
            EXPECT_EQ(strike->direction, dir) << what;
        }
    }
}

// A reflector takes the shot over (its owner changes, its maker stays): the
// chain its contact starts is still fan's to run, and it ends and frees its
// slots rather than standing unrun for the rest of the round.
TEST_F(FanObjects, ChainOfAReflectedDivingShotIsRunByFanAndEnds) {
    Start(FIGHTER_SHI);
    Hold(0, 2);
    GameObject* o = Spawn(FAN_OBJ_EX_DIVING_SHOT, 8000, 5000, 1);
    Hold(0);
    o->owner = 1;  // as shi's barrier leaves a shot it turns back
    o->direction = -1;
    Contact(o, HIT_RESULT_HIT);
    Hold(0);
    const GameObject* strike = FirstObject(FAN_OBJ_STRIKE_BACK, 1);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->owner, 1) << "it strikes for the side that turned the shot";
    EXPECT_EQ(strike->owner_slot, 0) << "fan's updater runs it";
    Hold(0, 400);
    for (const GameObject& left : Battle.objects) {
        EXPECT_TRUE(left.type < FAN_OBJ_STRIKE_DOWN || left.type > FAN_OBJ_STRIKE_FORWARD_BURST)
            << "kind " << left.type << " still holds a slot";
    }
}

TEST_F(FanObjects, DivingShotBurstsWhereItPassesTheFloor) {
    for (int32_t kind : {FAN_OBJ_DIVING_SHOT_WEAK, FAN_OBJ_DIVING_SHOT_STRONG, FAN_OBJ_EX_DIVING_SHOT}) {
        Start();
        Hold(0, 2);
        GameObject* o = Spawn(kind, 2000, 7000);
        int16_t y = o->pos_y;
        int frames = 0;
        while (o->type == kind && frames < 50) {
            y = o->pos_y;
            Hold(0);
            ++frames;
        }
        EXPECT_EQ(o->type, FAN_OBJ_DIVING_SHOT_BURST) << kind;
        EXPECT_GE(o->pos_y, 7600) << kind;
        EXPECT_LT(y, 7600) << kind << ": it bursts on the frame it passes the floor";
        Hold(0);
        EXPECT_EQ(ObjectsOf(FAN_OBJ_STRIKE_BACK), 0) << kind << ": the floor starts no chain";
    }
}

TEST_F(FanObjects, ThirdDelayedShotStrikesAgainOnTheThirdFrameAfterItsFirstContact) {
    Hold(0, 2);
    GameObject* o = Spawn(FAN_OBJ_EX_DELAYED_SHOT_3, 4000, 6000);
    const int32_t kind = FAN_OBJ_EX_DELAYED_SHOT_3;
    while (o->attack.active == 0) Hold(0);  // flying after its 42-frame hold
    Contact(o, HIT_RESULT_HIT);
    for (int frame = 1; frame <= 3; ++frame) {
        Hold(0);
        ASSERT_EQ(o->type, kind) << frame << ": it flies on after a first contact";
        EXPECT_EQ(o->attack.hits_left == 0, frame < 3) << frame;
        EXPECT_EQ(o->attack.result, frame < 3 ? HIT_RESULT_HIT : HIT_RESULT_NONE) << frame;
    }
    Contact(o, HIT_RESULT_GUARD);
    Hold(0);
    EXPECT_EQ(o->type, FAN_OBJ_SHOT_BURST) << "the second contact bursts it";
}

TEST_F(FanObjects, HeldDelayedShotVanishesWhenFanIsHitOrHeld) {
    struct Case {
        int32_t state;
        int wait;  // frames before fan enters the state
        bool stays;
    };
    const Case cases[] = {
        {STATE_HIT_STUN, 2, false},         {STATE_LAUNCHED, 2, false},
        {STATE_HELD_BY_OPPONENT, 2, false}, {STATE_HIT_STUN, 16, true},  // flying since the 15th frame
        {STATE_WALK_FORWARD, 2, true},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Spawn(FAN_OBJ_EX_DELAYED_SHOT_1, 4000, 6000);
        Hold(0, c.wait);
        Enter(c.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        EXPECT_EQ(ObjectsOf(FAN_OBJ_EX_DELAYED_SHOT_1), c.stays ? 1 : 0) << c.state << " after " << c.wait;
    }
}

TEST_F(FanObjects, CrossStrikesFollowOneAnotherAroundWhereTheOpponentStandsNow) {
    struct Case {
        int32_t kind;
        int32_t next;
        int dx;  // from the opponent, times the direction
        int dy;
    };
    // 114 -> 117 -> 112 -> 115 -> 118 -> 113 -> 116: back, up-forward, down,
    // up-back, forward, down-back, up.
    const Case chain[] = {
        {FAN_OBJ_STRIKE_BACK, FAN_OBJ_STRIKE_UP_FORWARD, -1400, 900},
        {FAN_OBJ_STRIKE_UP_FORWARD, FAN_OBJ_STRIKE_DOWN, 0, -2500},
        {FAN_OBJ_STRIKE_DOWN, FAN_OBJ_STRIKE_UP_BACK, 1400, 900},
        {FAN_OBJ_STRIKE_UP_BACK, FAN_OBJ_STRIKE_FORWARD, -2000, -500},
        {FAN_OBJ_STRIKE_FORWARD, FAN_OBJ_STRIKE_DOWN_BACK, 1400, -1900},
        {FAN_OBJ_STRIKE_DOWN_BACK, FAN_OBJ_STRIKE_UP, 0, 1500},
    };
    for (int8_t dir : {1, -1}) {
        Start();
        Hold(0, 2);
        fight_test::TakeVulnerableBoxes(F1());  // nothing ends a strike early
        Spawn(FAN_OBJ_STRIKE_BACK, (int16_t)(F1()->pos_x + dir * 2000), (int16_t)(F1()->pos_y - 500), dir);
        Hold(0);
        for (const Case& c : chain) {
            // The opponent is moved before every strike: the next one follows it.
            F1()->pos_x = (int16_t)(F1()->pos_x - 37);
            int frames = 0;
            while (ObjectsOf(c.next) == 0 && frames < 10) {
                Hold(0);
                ++frames;
            }
            const std::string what = std::to_string(c.kind) + " dir " + std::to_string(dir);
            EXPECT_EQ(frames, 6) << what << ": six frames after the strike before it";
            const GameObject* next = FirstObject(c.next);
            ASSERT_NE(next, nullptr) << what;
            EXPECT_EQ(next->pos_x, F1()->pos_x + dir * c.dx) << what;
            EXPECT_EQ(next->pos_y, F1()->pos_y + c.dy) << what;
            EXPECT_EQ(next->direction, dir) << what;
        }
        // The last strike spawns nothing more.
        Hold(0, 12);
        for (int32_t kind = FAN_OBJ_STRIKE_DOWN; kind <= FAN_OBJ_STRIKE_FORWARD; ++kind) {
            EXPECT_LE(ObjectsOf(kind), 1) << kind;
        }
    }
}

TEST_F(FanObjects, CrossStrikeFadesInMovesAndStrikesOnItsOwnClock) {
    Hold(0, 2);
    fight_test::TakeVulnerableBoxes(F1());
    GameObject* o = Spawn(FAN_OBJ_STRIKE_FORWARD, 4000, 5000, 1);
    for (int call = 1; call <= 30; ++call) {
        const int16_t x = o->pos_x;
        Hold(0);
        // Call n runs with its frame count at n - 1.
        const int age = call - 1;
        EXPECT_EQ(o->alpha, age < 12 ? 16 * age : 192) << call;
        EXPECT_EQ(o->pos_x - x, age > 11 ? 150 : 0) << call;
        EXPECT_EQ(o->attack.active, age > 20 ? 1 : 0) << call;
    }
}

TEST_F(FanObjects, CrossStrikeBurstsOnContactOrTheFloorAndOtherwiseAges) {
    struct Case {
        int32_t kind;
        int16_t y;       // spawned at
        bool contact;    // a contact on its 25th call
        int32_t became;  // after the frame of the contact, or after 200 calls
    };
    const Case cases[] = {
        {FAN_OBJ_STRIKE_UP, 5000, true, FAN_OBJ_STRIKE_UP + 8},
        {FAN_OBJ_STRIKE_BACK, 5000, false, OBJECT_KIND_FREE},                   // 180-frame limit
        {FAN_OBJ_STRIKE_DOWN, 5000, false, FAN_OBJ_STRIKE_DOWN_BURST},          // falls to the floor
        {FAN_OBJ_STRIKE_DOWN_BACK, 7000, false, FAN_OBJ_STRIKE_DOWN_BACK + 8},  // sinks through the floor
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        fight_test::TakeVulnerableBoxes(F1());
        GameObject* o = Spawn(c.kind, 4000, c.y, 1);
        for (int call = 1; call <= 200 && o->type == c.kind; ++call) {
            if (c.contact && call == 25) Contact(o, HIT_RESULT_GUARD);
            Hold(0);
        }
        EXPECT_EQ(o->type, c.became) << c.kind;
    }
}

// Sums of the arc's steps, as the ellipse gives them: sum over i < n of
// cos(a0 + 7i degrees) is sin(3.5n) / sin(3.5) * cos(a0 + 3.5(n - 1)).
double ArcSum(double a0_degrees, int n, bool sine) {
    const double d = 3.5 * M_PI / 180.0;
    const double mid = (a0_degrees + 3.5 * (n - 1)) * M_PI / 180.0;
    return std::sin(n * d) / std::sin(d) * (sine ? std::sin(mid) : std::cos(mid));
}

TEST_F(FanObjects, OrbitingSparksFollowTheirArcsAndMirrorOnlySideways) {
    const int16_t x0 = 8000;
    const int16_t y0 = 6000;
    for (int8_t dir : {1, -1}) {
        Start();
        Hold(0, 2);
        fight_test::TakeVulnerableBoxes(F1());
        for (int32_t kind = FAN_OBJ_ORBIT_0; kind <= FAN_OBJ_ORBIT_7; ++kind) Spawn(kind, x0, y0, dir);
        for (int calls = 1; calls <= 24; ++calls) {
            Hold(0);
            if (calls != 1 && calls != 12 && calls != 24) continue;
            for (int32_t kind = FAN_OBJ_ORBIT_0; kind <= FAN_OBJ_ORBIT_7; ++kind) {
                const GameObject* o = FirstObject(kind);
                ASSERT_NE(o, nullptr) << kind;
                const double a0 = 45.0 * (kind - FAN_OBJ_ORBIT_0);
                // Each stored step is truncated: at most a unit a call is lost.
                const double want_x = x0 + dir * 150.0 * ArcSum(a0, calls, false);
                const double want_y = y0 + 35.0 * ArcSum(a0, calls, true);
                const std::string what =
                    std::to_string(kind) + " dir " + std::to_string(dir) + " after " + std::to_string(calls);
                EXPECT_NEAR(o->pos_x, want_x, calls + 0.01) << what;
                EXPECT_NEAR(o->pos_y, want_y, calls + 0.01) << what;
            }
        }
        Hold(0);
        EXPECT_EQ(ObjectsOf(FAN_OBJ_ORBIT_0), 0) << "gone after 25 frames";
    }
    // The same arcs either way: y does not depend on the direction.
    Start();
    Hold(0, 2);
    GameObject* right = Spawn(FAN_OBJ_ORBIT_0 + 3, x0, y0, 1);
    GameObject* left = Spawn(FAN_OBJ_ORBIT_0 + 3, x0, y0, -1);
    for (int i = 0; i < 20; ++i) {
        Hold(0);
        EXPECT_EQ(right->pos_y, left->pos_y) << i;
        // Each side loses under a unit a call, the two in opposite senses.
        EXPECT_NEAR(right->pos_x - x0, x0 - left->pos_x, 2.0 * (i + 1)) << i;
    }
}

TEST_F(FanObjects, OrbitingSparkStartsStraightAhead) {
    Hold(0, 2);
    GameObject* o = Spawn(FAN_OBJ_ORBIT_0, 8000, 6000, -1);
    Hold(0);
    EXPECT_EQ(o->pos_x, 8000 - 150);  // cos 0 = 1
    EXPECT_EQ(o->pos_y, 6000);        // sin 0 = 0
    // 90 degrees through the single-precision constant lies a hair past a
    // right angle: the cosine is a hair below zero and truncates the x down.
    GameObject* p = Spawn(FAN_OBJ_ORBIT_0 + 2, 8000, 6000, 1);
    Hold(0);
    EXPECT_EQ(p->pos_x, 7999);
    EXPECT_EQ(p->pos_y, 6035);
}

TEST_F(FanObjects, StationaryKindsLiveTheirFramesAndStrikeOnTheirSecondAndThirdSteps) {
    struct Case {
        int32_t kind;
        int calls;       // calls before it is gone
        int first_live;  // calls counted from 1 on which the attack is active; 0 none
        int last_live;
    };
    const Case cases[] = {
        {FAN_OBJ_BLAST_NEAR, 10, 2, 7},   {FAN_OBJ_BLAST_AHEAD, 13, 2, 7},  {FAN_OBJ_BLAST_STRONG, 25, 6, 15},
        {FAN_OBJ_AIR_BLAST, 13, 2, 7},    {FAN_OBJ_FLOOR_BLAST, 25, 6, 15}, {FAN_OBJ_EX_AIR_BLAST, 13, 2, 7},
        {FAN_OBJ_ORBIT_0, 25, 6, 15},     {FAN_OBJ_SHOT_BURST, 9, 0, 0},    {FAN_OBJ_DIVING_SHOT_BURST, 6, 0, 0},
        {FAN_OBJ_STRIKE_UP + 8, 6, 0, 0}, {FAN_OBJ_SPARKLE, 25, 0, 0},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        fight_test::TakeVulnerableBoxes(F1());
        GameObject* o = Spawn(c.kind, 3000, 6000);
        int calls = 0;
        int first = 0;
        int last = 0;
        while (o->type == c.kind && calls < 100) {
            Hold(0);
            ++calls;
            if (o->type == c.kind && o->attack.active == 1) {
                if (first == 0) first = calls;
                last = calls;
            }
        }
        // The deleting call is the last: the slot is freed at the end of that pass.
        EXPECT_EQ(calls, c.calls) << c.kind;
        EXPECT_EQ(first, c.first_live) << c.kind;
        EXPECT_EQ(last, c.last_live) << c.kind;
    }
}

TEST_F(FanObjects, FloorBlastHasItsOwnCounterHitReaction) {
    Hold(0, 2);
    GameObject* floor = Spawn(FAN_OBJ_FLOOR_BLAST, 3000, 7600);
    GameObject* strong = Spawn(FAN_OBJ_BLAST_STRONG, 3000, 7600);
    Hold(0);
    EXPECT_EQ(floor->attack.counter_case.type, 11);
    EXPECT_EQ(floor->attack.counter_case.launch, 6);
    EXPECT_EQ(floor->attack.counter_case.recovery, 4);
    EXPECT_EQ(floor->attack.stand_case.recovery, 2) << "the ordinary cases keep their own";
    EXPECT_NE(strong->attack.counter_case.launch, 6) << "no other blast sets one";
}

}  // namespace
