// sat's command-normal objects, run one frame at a time by the updater: the
// straight shot's pause after each contact and its three contacts, the mine's
// reach and its sound, and where and how a bomb bursts. Contacts are written
// as the hit pass leaves them.

#include <vector>

#include "sat_fixture.h"

namespace {

using namespace sat_test;

constexpr int32_t BURST_SOUND = 25;

class SatObjects : public SatFight {
protected:
    void SetUp() override {
        SatFight::SetUp();
        Hold(0, 2);
    }

    // An object of sat's at (x, y), facing +1, as the states spawn them.
    static GameObject* Spawn(int32_t kind, int16_t x, int16_t y) {
        GameObject* o = SpawnObject(F0(), kind, 2, 0, x, y, 1);
        EXPECT_NE(o, nullptr) << kind;
        return o;
    }

    // One run of the updater; true when it played the burst sound.
    static bool Run(GameObject* o) {
        Battle.effect_sound_played[BURST_SOUND] = 0;
        sat_RunObject(F0(), o);
        return Battle.effect_sound_played[BURST_SOUND] != 0;
    }

    static void Contact(GameObject* o) {
        o->attack.result = HIT_RESULT_HIT;
        o->attack.active = 0;
        o->attack.hits_left = 0;
    }

    static bool Gone(const GameObject* o) { return o->type == 1; }
};

TEST_F(SatObjects, ShotStandsStillARunAfterEachContactAndEndsWithTheThird) {
    GameObject* o = Spawn(SAT_OBJ_SHOT, 4000, 6000);
    Run(o);
    EXPECT_EQ(o->pos_x, 4300);
    EXPECT_EQ(o->attack.stand_case.damage, 480);
    EXPECT_EQ(o->attack.active, 1);
    // x after each run; a contact is written before runs 2, 4 and 6.
    std::vector<int> xs;
    std::vector<int> damages;
    for (int run = 2; run <= 6; ++run) {
        if (run % 2 == 0) Contact(o);
        Run(o);
        xs.push_back(o->pos_x);
        damages.push_back(o->attack.stand_case.damage);
    }
    // The contact's own run still moves; the next one stands still.
    EXPECT_EQ(xs, (std::vector<int>{4600, 4600, 4900, 4900, 5200}));
    EXPECT_EQ(damages, (std::vector<int>{400, 400, 400, 400, 400}));
    EXPECT_EQ(o->attack.result, HIT_RESULT_HIT) << "not armed again after the third";
    EXPECT_EQ(o->locals[1], 1) << "its end";
    EXPECT_FALSE(Gone(o));
    int runs = 0;
    while (!Gone(o) && runs < 10) {
        Run(o);
        ++runs;
        EXPECT_EQ(o->attack.active, 0);
        EXPECT_EQ(o->pos_x, 5200);
    }
    EXPECT_EQ(runs, 2 + 3) << "the end's step from its second frame, then three more";
}

TEST_F(SatObjects, MineGoesOffWithinReachOfAnOpponentNearTheFloor) {
    struct Case {
        int16_t apart;
        int16_t opponent_y;
        bool goes_off;
    };
    const Case cases[] = {{511, 7441, true}, {512, 7441, false}, {511, 7440, false}, {-511, 7599, true}};
    for (const Case& c : cases) {
        SetUp();
        F1()->pos_y = c.opponent_y;
        GameObject* o = Spawn(SAT_OBJ_MINE, (int16_t)(F1()->pos_x - c.apart), 7599);
        const bool sound = Run(o);
        EXPECT_EQ(o->locals[1], c.goes_off ? 1 : 0) << c.apart << " " << c.opponent_y;
        EXPECT_FALSE(sound) << "no explosion sound when set off";
        EXPECT_EQ(o->attack.active, 0) << "active from its next run";
        Run(o);
        EXPECT_EQ(o->attack.active, c.goes_off ? 1 : 0);
    }
}

TEST_F(SatObjects, MineStruckGoesOffAndOnlyOneWaitingItsTimePlaysTheSound) {
    F1()->pos_x = 12000;  // far away
    GameObject* o = Spawn(SAT_OBJ_MINE, 4000, 7599);
    std::vector<int> sounds;
    for (int run = 1; run <= 80 && !Gone(o); ++run) {
        if (Run(o)) sounds.push_back(run);
    }
    EXPECT_EQ(sounds, (std::vector<int>{61})) << "after its 60 frames";
    EXPECT_TRUE(Gone(o)) << "after five burst steps of 3";
    EXPECT_EQ(o->locals[1], 6);

    SetUp();
    F1()->pos_x = 12000;
    o = Spawn(SAT_OBJ_MINE, 4000, 7599);
    Run(o);
    o->hits_taken = 1;
    EXPECT_FALSE(Run(o));
    EXPECT_EQ(o->locals[1], 1);
}

TEST_F(SatObjects, BombFallsFromAFirstMoveOfFifteenAndBurstsOnContact) {
    struct Case {
        const char* what;
        int32_t kind;
        bool inside_body;
        bool struck;
        int16_t y;
        int runs_to_burst;  // 0: still flying after 10 runs
    };
    const Case cases[] = {
        {"fast bomb in the air", SAT_OBJ_BOMB_FAST, false, false, 3000, 0},
        {"slow bomb in the air", SAT_OBJ_BOMB_SLOW, false, false, 3000, 0},
        {"inside the body box", SAT_OBJ_BOMB_FAST, true, false, 0, 1},
        {"struck", SAT_OBJ_BOMB_SLOW, false, true, 3000, 1},
        {"past the floor", SAT_OBJ_BOMB_FAST, false, false, 7615, 1},
        {"rising from the floor line", SAT_OBJ_BOMB_FAST, false, false, 7614, 7},  // 7599 .. 7584 .. 7614
    };
    for (const Case& c : cases) {
        SetUp();
        // The opponent's body box (plain boxes): 900 above its feet, 400 and 900 either way.
        int16_t x = 4000;
        int16_t y = c.y;
        if (c.inside_body) {
            x = (int16_t)(F1()->pos_x - 100);
            y = (int16_t)(F1()->pos_y - 900 + 15);
        }
        GameObject* o = Spawn(c.kind, x, y);
        if (c.struck) o->hits_taken = 1;
        Run(o);
        EXPECT_EQ(o->pos_y, y - 15) << c.what;
        EXPECT_EQ(o->pos_x, x + (c.kind == SAT_OBJ_BOMB_FAST ? 100 : 50)) << c.what;
        int runs = 1;
        while (o->locals[1] < 4 && runs < 10) {
            Run(o);
            ++runs;
        }
        EXPECT_EQ(o->locals[1] >= 4 ? runs : 0, c.runs_to_burst) << c.what;
        if (c.runs_to_burst == 0) continue;
        const int16_t burst_x = o->pos_x;
        EXPECT_EQ(o->attack.active, 0) << c.what;
        EXPECT_TRUE(Run(o)) << c.what << ": the burst's sound on its next run";
        EXPECT_EQ(o->attack.active, 1) << c.what;
        EXPECT_EQ(o->pos_x, burst_x) << c.what << ": no motion in the burst";
    }
}

TEST_F(SatObjects, OtherKindsAreLeftAlone) {
    GameObject* o = SpawnObject(F0(), 229, 2, 0, 4000, 6000, 1);
    ASSERT_NE(o, nullptr);
    sat_RunObject(F0(), o);
    EXPECT_EQ(o->pos_x, 4000);
    EXPECT_EQ(o->locals[0], 0);
    EXPECT_EQ(o->sprite, -1);
}

}  // namespace
