// sat's objects, run one frame at a time by the updater: the straight shot's
// pause after each contact and its three contacts, the mine's reach and its
// sound, where and how a bomb bursts; the homing shots' aim, flight and
// bursts, the markers and the super's wave. Contacts are written as the hit
// pass leaves them.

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
    static GameObject* Spawn(int32_t kind, int16_t x, int16_t y, int8_t direction = 1) {
        GameObject* o = SpawnObject(F0(), kind, 2, 0, x, y, direction);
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

// ---- homing shots ----

constexpr int32_t HEADING = 3;  // locals[3]
constexpr int32_t TRAIL_KIND = 215;

TEST_F(SatObjects, HomingShotTurnsOnlyInsideItsConeAndFliesAlongItsHeading) {
    // The shot at (4000, 6000); the opponent's feet at (ox, oy), aimed 1000
    // above them. target = trunc(atan2(dy, dx) / 0.0174532925 + 450) % 360;
    // the step is 75 along the heading, a = (heading + 270) * 0.017453292,
    // each sum truncated: the float-precision constant leaves a level shot
    // 74.99999.. ahead and 0.00001 up, so x + 74 and y - 1.
    struct Case {
        const char* what;
        int32_t kind;
        int8_t direction;
        int16_t ox, oy;
        int32_t heading;  // after the first run
        int16_t x, y;
    };
    // clang-format off
    const Case cases[] = {
        {"dead ahead: target 90, kept",             SAT_OBJ_HOMING_WEAK, 1, 8000, 7000, 90, 4074, 5999},
        {"59 off (atan2 59.50): one degree down",   SAT_OBJ_HOMING_WEAK, 1, 5000, 8698, 91, 4074, 6001},
        {"60 off (atan2 60.51): straight on",       SAT_OBJ_HOMING_WEAK, 1, 5000, 8768, 90, 4074, 5999},
        {"EX 5 off (target 95): snaps onto it",     SAT_OBJ_HOMING_EX,   1, 5000, 7088, 95, 4074, 6006},
        {"EX 7 off (target 97): five of them",      SAT_OBJ_HOMING_EX,   1, 5000, 7123, 95, 4074, 6006},
        {"facing left, dead ahead: 270, kept",      SAT_OBJ_HOMING_STRONG, -1, 3000, 7000, 270, 3925, 6000},
        {"air: 45 down, opponent on that line",     SAT_OBJ_AIR_HOMING_WEAK, 1, 5000, 8000, 135, 4053, 6053},
        {"air EX facing left: 225, 53 each way",    SAT_OBJ_AIR_HOMING_EX, -1, 3000, 8000, 225, 3946, 6053},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        F1()->pos_x = c.ox;
        F1()->pos_y = c.oy;
        GameObject* o = Spawn(c.kind, 4000, 6000, c.direction);
        Run(o);
        EXPECT_EQ(o->locals[HEADING], c.heading) << c.what;
        EXPECT_EQ(o->rotation_z, c.heading) << c.what << ": the picture turned with it";
        EXPECT_EQ(o->pos_x, c.x) << c.what;
        EXPECT_EQ(o->pos_y, c.y) << c.what;
        EXPECT_EQ(o->attack.active, 0) << c.what << ": harmless at first";
    }
}

TEST_F(SatObjects, HomingShotPassingCloseStopsTurningOnceTheOpponentLeavesTheCone) {
    // The aim point 600 ahead and 300 below: the target swings from 116 to 150
    // by run 7 (heading 97), then 162 on run 8, 65 off: no more turning.
    F1()->pos_x = 4600;
    F1()->pos_y = 7300;
    GameObject* o = Spawn(SAT_OBJ_HOMING_WEAK, 4000, 6000);
    std::vector<int> headings;
    for (int run = 1; run <= 12; ++run) {
        Run(o);
        headings.push_back(o->locals[HEADING]);
    }
    EXPECT_EQ(headings, (std::vector<int>{91, 92, 93, 94, 95, 96, 97, 97, 97, 97, 97, 97}));
    EXPECT_EQ(o->pos_x, 4888);
    EXPECT_EQ(o->pos_y, 6078);
}

TEST_F(SatObjects, UntouchedHomingShotBurstsOnRun182WithATrailEverySixthRun) {
    F1()->pos_x = 16500;  // far ahead: level all the way, never reached
    F1()->pos_y = 7000;
    GameObject* o = Spawn(SAT_OBJ_HOMING_STRONG, 1000, 6000);
    std::vector<int> trail_runs;
    std::vector<int> expected_trails;
    int burst_run = 0;
    int armed_from = 0;
    for (int run = 1; run <= 200 && burst_run == 0; ++run) {
        const int trails = ObjectsOf(TRAIL_KIND);
        Run(o);
        if (ObjectsOf(TRAIL_KIND) > trails) trail_runs.push_back(run);
        if (armed_from == 0 && o->attack.active) armed_from = run;
        if (o->locals[1] >= 2) burst_run = run;
    }
    for (int run = 1; run <= 181; run += 6) expected_trails.push_back(run);
    EXPECT_EQ(burst_run, 182) << "age 181";
    EXPECT_EQ(trail_runs, expected_trails);
    EXPECT_EQ(armed_from, 4);
    const GameObject* trail = FirstObject(TRAIL_KIND);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->pos_x, 1000) << "where the shot was before it moved";
    const int16_t x = o->pos_x;
    EXPECT_TRUE(Run(o)) << "the burst sound on its first run";
    EXPECT_EQ(o->pos_x, x) << "no motion in the burst";
    EXPECT_EQ(o->attack.active, 1);
    int runs = 1;
    while (!Gone(o) && runs < 20) {
        Run(o);
        ++runs;
    }
    EXPECT_EQ(runs, 15) << "five burst steps of 3";
}

TEST_F(SatObjects, HomingShotStruckGuardedOrOutClashedBurstsOnTheNextRun) {
    struct Case {
        const char* what;
        int32_t result;
        uint8_t hits_taken;
    };
    const Case cases[] = {{"hit", HIT_RESULT_HIT, 0},
                          {"guarded", HIT_RESULT_GUARD, 0},
                          {"lost or tied a clash", HIT_RESULT_CLASH, 0},
                          {"struck by a fighter", HIT_RESULT_NONE, 1}};
    for (const Case& c : cases) {
        SetUp();
        GameObject* o = Spawn(SAT_OBJ_HOMING_WEAK, 4000, 6000);
        for (int run = 0; run < 4; ++run) Run(o);
        ASSERT_LT(o->locals[1], 2) << c.what;  // still flying
        o->attack.result = c.result;
        o->hits_taken = c.hits_taken;
        const int16_t x = o->pos_x;
        EXPECT_FALSE(Run(o)) << c.what;
        EXPECT_EQ(o->locals[1], 2) << c.what;
        EXPECT_EQ(o->locals[0], 0) << c.what;
        EXPECT_EQ(o->pos_x, x + 74) << c.what << ": that run still flew";
        EXPECT_TRUE(Run(o)) << c.what << ": the burst sound next";
    }
}

TEST_F(SatObjects, ReflectedHomingShotsTrailsAreEndedByTheUpdaterToo) {
    // Against ran: turned over to ran's side, the shot's trails still belong
    // to sat's updater, which runs them out; none outlives the shot.
    Start(FIGHTER_RAN);
    Hold(0, 2);
    GameObject* o = Spawn(SAT_OBJ_HOMING_WEAK, (int16_t)(F1()->pos_x - 3000), 6000, -1);
    o->owner = 1;  // what a reflection does: the other side, the owner slot kept
    int most_trails = 0;
    for (int frame = 0; frame < 260; ++frame) {
        Hold(0);
        int trails = 0;
        for (const GameObject& t : Battle.objects) trails += t.type == TRAIL_KIND ? 1 : 0;
        if (trails > most_trails) most_trails = trails;
    }
    EXPECT_GE(most_trails, 1);
    for (const GameObject& t : Battle.objects) {
        EXPECT_NE(t.type, TRAIL_KIND) << "owner " << (int)t.owner;
        EXPECT_NE(t.type, SAT_OBJ_HOMING_WEAK);
    }
}

// ---- delayed bursts ----

TEST_F(SatObjects, DelayedBurstStrikesOnItsSixtyFourthToSixtyNinthRuns) {
    struct Case {
        int32_t kind;
        int32_t attack_class;
        uint16_t damage;
    };
    const Case cases[] = {{SAT_OBJ_DELAYED_BURST_WEAK, ATTACK_CLASS_SPECIAL, 1050},
                          {SAT_OBJ_DELAYED_BURST_STRONG, ATTACK_CLASS_SPECIAL, 1050},
                          {SAT_OBJ_DELAYED_BURST_EX_FIRST + 2, ATTACK_CLASS_EX, 1200},
                          {SAT_OBJ_DELAYED_BURST_EX_LAST, ATTACK_CLASS_EX, 1200}};
    for (const Case& c : cases) {
        SetUp();
        GameObject* o = Spawn(c.kind, 4000, 7599);
        std::vector<int> active_runs;
        int runs = 0;
        while (!Gone(o) && runs < 100) {
            Run(o);
            ++runs;
            if (o->attack.active) active_runs.push_back(runs);
        }
        // 60 frames waiting, 3 armed (run 61), then steps 2 and 3 strike.
        EXPECT_EQ(active_runs, (std::vector<int>{64, 65, 66, 67, 68, 69})) << c.kind;
        EXPECT_EQ(runs, 60 + 6 * 3) << c.kind;
        EXPECT_EQ(o->attack.attack_class, c.attack_class) << c.kind;
        EXPECT_EQ(o->attack.stand_case.damage, c.damage) << c.kind;
        EXPECT_EQ(o->pos_x, 4000) << c.kind << ": it never moves";
    }
}

// ---- markers ----

TEST_F(SatObjects, MarkersShareTheirOffsetsAndOnlyWaitingOnesOfTheirKindGoOff) {
    // SumFighterState: both x, both y, both lives and powers, mod 65536; the
    // offsets are its remainders by 600 and 200, less 300 and 100.
    const int32_t sum = SumFighterState(F0());
    const int16_t dx = (int16_t)(sum % 600 - 300);
    const int16_t dy = (int16_t)(sum % 200 - 100);
    GameObject* a = Spawn(SAT_OBJ_MARKER_WEAK, 0, 0);
    GameObject* b = Spawn(SAT_OBJ_MARKER_WEAK, 0, 0);
    GameObject* strong = Spawn(SAT_OBJ_MARKER_STRONG, 0, 0);
    for (GameObject* o : {a, b, strong}) Run(o);
    // Stuck on the opponent: its body box's y (-45 pixels, 20 tenths each) below the offsets.
    for (GameObject* o : {a, b, strong}) {
        EXPECT_EQ(o->pos_x, F1()->pos_x + dx);
        EXPECT_EQ(o->pos_y, F1()->pos_y + dy - 900);
        EXPECT_EQ(o->direction, -F1()->facing);
    }
    // sat's weak detonation reaches its step 3: only the waiting weak markers go off.
    F0()->state.current = SAT_DETONATE_WEAK;
    F0()->state.step = 3;
    a->locals[1] = 2;  // already striking: not set off again
    a->locals[0] = 1;
    for (GameObject* o : {a, b, strong}) Run(o);
    EXPECT_EQ(a->locals[1], 2);
    EXPECT_EQ(a->locals[0], 2);
    EXPECT_EQ(b->locals[1], 1);
    EXPECT_EQ(b->locals[0], 0);
    EXPECT_EQ(strong->locals[1], 0);
    // Set off: armed on the next run, striking unguardably on the run after.
    Run(b);
    EXPECT_EQ(b->attack.active, 0);
    EXPECT_EQ(b->attack.flags & ATTACK_UNGUARDABLE, ATTACK_UNGUARDABLE);
    EXPECT_EQ(b->attack.stand_case.damage, 1300);
    for (int run = 0; run < 3; ++run) Run(b);
    EXPECT_EQ(b->attack.active, 1);
}

TEST_F(SatObjects, MarkerLeftAloneStrikesAfterThreeHundredRuns) {
    GameObject* o = Spawn(SAT_OBJ_MARKER_EX, 0, 0);
    int first_active = 0;
    for (int run = 1; run <= 320 && first_active == 0; ++run) {
        Run(o);
        if (o->attack.active) first_active = run;
    }
    EXPECT_EQ(first_active, 300 + 3 + 1);
    EXPECT_EQ(o->attack.attack_class, ATTACK_CLASS_EX);
}

// ---- the super's wave ----

TEST_F(SatObjects, WaveCrossesTheStageStrikingFromItsSeventhRun) {
    GameObject* o = Spawn(SAT_OBJ_SUPER_WAVE, -8000, 7599);
    std::vector<int> active;
    int runs = 0;
    while (!Gone(o) && runs < 100) {
        Run(o);
        ++runs;
        if (runs <= 8) active.push_back(o->attack.active);
    }
    EXPECT_EQ(active, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1}));
    // -8000 + 550 n > 17000 first at n = 46 (17300).
    EXPECT_EQ(runs, 46);
    EXPECT_EQ(o->pos_x, 17300);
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
