// men's object updater called directly on objects of its kinds, and through
// the engine's object pass for a shot turned over to the opponent: contacts,
// the attack's first live frame, the field's edge, the floor's bursts and the
// EX shot's two stages.

#include "engine/objects.h"

#include <cstring>

#include "men_fixture.h"

namespace {

using namespace men_test;
using fight_test::FirstObject;
using fight_test::ObjectsOf;

class MenObjects : public MenFight {
protected:
    static GameObject* Spawn(int32_t kind, int16_t x = 8000, int16_t y = 6000) {
        return SpawnObject(F0(), kind, 3, 1, x, y, 1);
    }
    static void Run(GameObject* o, int frames = 1) {
        for (int i = 0; i < frames; ++i) men_RunObject(F0(), o);
    }
};

TEST_F(MenObjects, ShotsVanishAlikeOnHitGuardParryAndClash) {
    struct Case {
        int32_t kind;
        int32_t vanish;
    };
    const Case cases[] = {{MEN_OBJ_SHOT_WEAK, MEN_OBJ_SHOT_WEAK_VANISH},
                          {MEN_OBJ_SHOT_STRONG, MEN_OBJ_SHOT_STRONG_VANISH},
                          {MEN_OBJ_SHOT_EX_SECOND, MEN_OBJ_SHOT_EX_SECOND_VANISH},
                          {MEN_OBJ_SHOT_EX_SECOND_TOUCHED, MEN_OBJ_SHOT_EX_SECOND_TOUCHED_VANISH},
                          {MEN_OBJ_AIR_SHOT_WEAK, MEN_OBJ_AIR_SHOT_VANISH},
                          {MEN_OBJ_AIR_SHOT_EX, MEN_OBJ_AIR_SHOT_EX_VANISH}};
    const int32_t results[] = {HIT_RESULT_HIT, HIT_RESULT_GUARD, HIT_RESULT_PARRY, HIT_RESULT_CLASH};
    for (const Case& c : cases) {
        for (int32_t result : results) {
            SetUp();
            GameObject* o = Spawn(c.kind);
            Run(o, 4);
            o->attack.result = result;
            Run(o);
            EXPECT_EQ(o->type, c.vanish) << c.kind << " result " << result;
            EXPECT_EQ(o->locals[2], 0) << c.kind;
            Run(o, 6);  // two steps of 3 frames, then gone
            EXPECT_EQ(o->type, OBJECT_KIND_DELETED) << c.kind << " result " << result;
        }
    }
}

TEST_F(MenObjects, AFlyingShotStrikesFromItsThirdFrameOn) {
    struct Case {
        int32_t kind;
        int16_t dx;  // per frame
        int16_t dy;
        uint16_t damage;
    };
    const Case cases[] = {{MEN_OBJ_SHOT_WEAK, 150, 0, 520},         {MEN_OBJ_SHOT_STRONG, 250, 0, 520},
                          {MEN_OBJ_SHOT_EX_SECOND, 350, 0, 2200},   {MEN_OBJ_AIR_SHOT_WEAK, 100, 100, 240},
                          {MEN_OBJ_AIR_SHOT_STRONG, 200, 200, 240}, {MEN_OBJ_AIR_SHOT_EX, 300, 300, 2200}};
    for (const Case& c : cases) {
        SetUp();
        GameObject* o = Spawn(c.kind, 8000, 3000);
        const uint8_t active[3] = {0, 0, 1};
        for (int frame = 0; frame < 3; ++frame) {
            Run(o);
            EXPECT_EQ(o->attack.active, active[frame]) << c.kind << " frame " << frame + 1;
        }
        EXPECT_EQ(o->attack.stand_case.damage, c.damage) << c.kind;
        EXPECT_EQ(o->pos_x, 8000 + 3 * c.dx) << c.kind;
        EXPECT_EQ(o->pos_y, 3000 + 3 * c.dy) << c.kind;
        // The attack is declared on the very first frame only: a contact's
        // result stays until the shot reads it.
        o->attack.active = 0;
        Run(o, 2);
        EXPECT_EQ(o->attack.active, 0) << c.kind;
        Run(o);
        EXPECT_EQ(o->attack.active, 1) << c.kind;
    }
}

TEST_F(MenObjects, AStraightShotIsDeletedOnTheFrameItLeavesTheField) {
    struct Case {
        int16_t x;
        int8_t direction;
        bool gone;
    };
    // 16850 + 150 = 17000 is 9000 from the centre, still on the field.
    const Case cases[] = {{16850, 1, false}, {16851, 1, true}, {-850, -1, false}, {-851, -1, true}};
    for (const Case& c : cases) {
        SetUp();
        GameObject* o = SpawnObject(F0(), MEN_OBJ_SHOT_WEAK, 3, 1, c.x, 7000, c.direction);
        Run(o);
        EXPECT_EQ(o->type == OBJECT_KIND_DELETED, c.gone) << c.x;
    }
}

TEST_F(MenObjects, AnAirShotOnTheFloorBurstsAndStrikesFromItsThirdToItsSixthFrame) {
    struct Case {
        int32_t kind;
        int32_t burst;
        int32_t attack_class;
    };
    const Case cases[] = {{MEN_OBJ_AIR_SHOT_WEAK, MEN_OBJ_AIR_SHOT_BURST, ATTACK_CLASS_SPECIAL},
                          {MEN_OBJ_AIR_SHOT_EX, MEN_OBJ_AIR_SHOT_EX_BURST, ATTACK_CLASS_EX}};
    for (const Case& c : cases) {
        SetUp();
        GameObject* o = Spawn(c.kind, 8000, 7400);
        Run(o);  // 7500 or 7700
        if (o->type == c.kind) Run(o);
        ASSERT_EQ(o->type, c.burst) << c.kind;
        const int16_t x = o->pos_x;
        const uint8_t active[6] = {0, 0, 1, 1, 1, 1};
        for (int frame = 0; frame < 6; ++frame) {
            Run(o);
            if (frame == 0) {
                EXPECT_EQ(o->attack.stand_case.damage, 240) << c.kind;
                EXPECT_EQ(o->attack.attack_class, c.attack_class) << c.kind;
            }
            EXPECT_EQ(o->attack.active, active[frame]) << c.kind << " frame " << frame + 1;
        }
        EXPECT_EQ(o->pos_x, x);
        EXPECT_EQ(o->type, OBJECT_KIND_DELETED) << c.kind;
    }
    // One that touched something on the way down vanishes without a burst.
    GameObject* o = Spawn(MEN_OBJ_AIR_SHOT_WEAK, 8000, 7550);
    Run(o);
    ASSERT_EQ(o->type, MEN_OBJ_AIR_SHOT_BURST);
    GameObject* touched = Spawn(MEN_OBJ_AIR_SHOT_STRONG, 8000, 7300);
    Run(touched);
    touched->attack.result = HIT_RESULT_GUARD;
    Run(touched);  // 7700: on the floor, but touched
    EXPECT_EQ(touched->type, MEN_OBJ_AIR_SHOT_VANISH);
}

TEST_F(MenObjects, TheExShotsSecondStageFollowsItsFirstWhileMenStaysInTheMove) {
    struct Case {
        const char* what;
        int32_t men_state;
        bool touched;
        int32_t wind_up;  // 0: no second stage
        int32_t second;
        uint16_t damage;
    };
    const Case cases[] = {
        {"missed", MEN_SHOT_EX, false, MEN_OBJ_SHOT_EX_WIND_UP, MEN_OBJ_SHOT_EX_SECOND, 2200},
        {"touched", MEN_SHOT_EX, true, MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED, MEN_OBJ_SHOT_EX_SECOND_TOUCHED, 1600},
        {"men left the move", STATE_HIT_STUN, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Fighter* men = F0();
        men->state.current = c.men_state;
        GameObject* first = SpawnObject(men, MEN_OBJ_SHOT_EX, 4, 1, 9000, 7599, 1);
        Run(first);
        EXPECT_EQ(first->attack.stand_case.damage, 1100) << c.what;
        if (c.touched) first->attack.result = HIT_RESULT_HIT;
        Run(first, 8);
        EXPECT_EQ(first->pos_x, 9000) << c.what;  // it stays put
        ASSERT_EQ(first->type, MEN_OBJ_SHOT_EX_END) << c.what;
        // The second stage starts where men is now, not at the first stage.
        men->pos_x = 5000;
        men->pos_y = 7000;
        Run(first);
        GameObject* wind_up = c.wind_up != 0 ? FirstObject(c.wind_up) : nullptr;
        EXPECT_EQ(ObjectsOf(MEN_OBJ_SHOT_EX_WIND_UP) + ObjectsOf(MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED),
                  c.wind_up != 0 ? 1 : 0)
            << c.what;
        Run(first, 5);
        EXPECT_EQ(first->type, OBJECT_KIND_DELETED) << c.what;
        if (wind_up == nullptr) continue;
        EXPECT_EQ(wind_up->pos_x, 5000 + men->facing * 600) << c.what;
        EXPECT_EQ(wind_up->pos_y, 7000 - 850) << c.what;
        EXPECT_EQ(wind_up->arg, 4) << c.what;
        Run(wind_up, 6);
        ASSERT_EQ(wind_up->type, c.second) << c.what;
        EXPECT_EQ(wind_up->pos_x, 5000 + men->facing * 600) << c.what;  // still while winding up
        Run(wind_up);
        EXPECT_EQ(wind_up->attack.stand_case.damage, c.damage) << c.what;
        EXPECT_EQ(wind_up->pos_x, 5000 + men->facing * 950) << c.what;
    }
}

TEST_F(MenObjects, AReflectedExShotsSecondStageIsRunAndFreed) {
    // A mirror match: side 0's EX shot turned over to side 1, who is in the
    // EX shot itself when the first stage ends. The second stage belongs to
    // side 1 and is still run by men's updater (side 0's slot) to its end.
    GameObject* first = SpawnObject(F0(), MEN_OBJ_SHOT_EX, 4, 1, 9000, 7599, 1);
    first->owner = 1;
    first->direction = -1;
    F1()->state.current = MEN_SHOT_EX;
    bool launched = false;
    for (int frame = 0; frame < 120; ++frame) {
        RunObjects(&Battle);
        for (const GameObject& o : Battle.objects) {
            if (o.type == MEN_OBJ_SHOT_EX_WIND_UP) {
                launched = true;
                EXPECT_EQ(o.owner, 1);
                EXPECT_EQ(o.owner_slot, 0);
            }
        }
    }
    EXPECT_TRUE(launched);
    for (const GameObject& o : Battle.objects) EXPECT_EQ(o.owner, OBJECT_OWNER_FREE) << o.type;
}

TEST_F(MenObjects, KindsOutsideMensRangeDoNothing) {
    for (int32_t kind : {151, 171, 2}) {
        GameObject* o = Spawn(kind);
        const GameObject before = *o;
        Run(o, 3);
        EXPECT_EQ(std::memcmp(&before, o, sizeof before), 0) << kind;
    }
}

}  // namespace
