// sat's specials and super: the volleys and their powered-up repeats, the
// air volleys' landing, how often the burst rows strike, the half power
// cancel windows and where the super's wave starts.

#include <utility>
#include <vector>

#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat_states.h"
#include "sat_fixture.h"

namespace {

using namespace sat_test;

// Fixture for sat's special states. Its helpers put side 0 straight into a state with power to
// spare, and read back the shots that state spawned.
class SatSpecials : public SatFight {
protected:
    // Side 0 in `state` on its next frame; `powered`: the timed power-up runs.
    void EnterPowered(int32_t state, bool powered, bool air = false) {
        // Power is written after the state is entered and after any power-up mode, so every case
        // starts from the same 9000. Tests that compare power before and after see only what the
        // state itself took.
        EnterAlone(state, air);
        if (powered) F0()->power_up_mode = POWER_UP_COST_3000;
        F0()->power = 9000;
    }

    // Heights above sat's feet of the shots of `kind`, in slot (spawn) order.
    static std::vector<int> ShotHeights(int32_t kind) {
        // Y grows toward the floor, so sat's y minus the shot's y is a height above its feet. For
        // example, a shot at y 4600 with sat at 6000 reads 1400.
        std::vector<int> heights;
        // Only side 0's objects of the one kind are kept, in the order they sit in Battle.objects,
        // so each expected list is checked in that order.
        for (const GameObject& o : Battle.objects) {
            if (o.owner == 0 && o.type == kind) heights.push_back(F0()->pos_y - o.pos_y);
        }
        return heights;
    }
};

// A powered weak volley adds a second pair (1600, 1000) after its first (1400, 1200), while the
// strong and EX volleys give all four heights at once.
TEST_F(SatSpecials, VolleysFireTheirShotsFromTheHandAtTheirHeights) {
    // One frame of the state on the volley's frame, before any shot has run.
    struct Case {
        int32_t state;
        bool powered;
        int32_t step;
        int32_t kind;
        std::vector<int> heights;
    };
    // clang-format off
    const Case cases[] = {
        {SAT_HOMING_SHOT_WEAK,       false, 4, SAT_OBJ_HOMING_WEAK,       {1400, 1200}},
        {SAT_HOMING_SHOT_WEAK,       true,  4, SAT_OBJ_HOMING_WEAK,       {1400, 1200, 1600, 1000}},
        {SAT_HOMING_SHOT_STRONG,     false, 4, SAT_OBJ_HOMING_STRONG,     {1600, 1400, 1200, 1000}},
        {SAT_HOMING_SHOT_EX,         true,  4, SAT_OBJ_HOMING_EX,         {1600, 1400, 1200, 1000}},
        {SAT_AIR_HOMING_SHOT_WEAK,   true,  3, SAT_OBJ_AIR_HOMING_WEAK,   {1400, 1200, 1600, 1000}},
        {SAT_AIR_HOMING_SHOT_STRONG, false, 3, SAT_OBJ_AIR_HOMING_STRONG, {1400, 1200}},
        {SAT_AIR_HOMING_SHOT_EX,     false, 3, SAT_OBJ_AIR_HOMING_EX,     {1600, 1400, 1200, 1000}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh fight with two idle frames comes before the state fields are written by hand.
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        // At y 6000 sat is well above the 7599 floor, so the air states have no landing to take on
        // this frame.
        f->pos_y = 6000;
        f->motion.mode = MOTION_GRAVITY;  // an air volley's jump still running
        // With step_frame 0 on the volley's step, the single sat_RunState call runs exactly the
        // frame that fires.
        f->state.current = c.state;
        // The repeat follows entry_power_up, the power-up recorded at entry, rather than the
        // fighter's current mode.
        f->state.entry_power_up = c.powered ? POWER_UP_COST_3000 : POWER_UP_NONE;
        f->state.step = c.step;
        f->state.step_frame = 0;
        sat_RunState(f, &f->state);
        EXPECT_EQ(ShotHeights(c.kind), c.heights) << c.state << " " << c.powered;
        const GameObject* shot = FirstObject(c.kind);
        ASSERT_NE(shot, nullptr) << c.state;
        // Each first shot appears 960 to the right of sat's x, with no facing factor in the
        // expectation, and travels the way sat faces.
        EXPECT_EQ(shot->pos_x, f->pos_x + 960) << c.state;
        EXPECT_EQ(shot->direction, f->facing) << c.state;
    }
}

// Powered weak and strong bursts add a second burst 1000 nearer to sat. A powered EX adds five
// more of its first kind: behind sat (-1000), on it (0), between (1000) and beyond the row (7000,
// 8000).
TEST_F(SatSpecials, DelayedBurstsAreSetAheadOnTheirStepFour) {
    // One frame of the state on its step 4, before any object has run: the
    // kinds and their distances ahead of sat, in spawn order.
    struct Case {
        int32_t state;
        bool powered;
        std::vector<std::pair<int, int>> objects;
    };
    // EX through EX + 4 are consecutive kinds, and the range filter below counts them only while
    // EX + 4 is no higher than SAT_OBJ_DELAYED_BURST_EX_LAST.
    constexpr int32_t EX = SAT_OBJ_DELAYED_BURST_EX_FIRST;
    // clang-format off
    const Case cases[] = {
        {SAT_DELAYED_BURST_WEAK, false, {{217, 2000}}},
        {SAT_DELAYED_BURST_WEAK, true, {{217, 2000}, {217, 1000}}},
        {SAT_DELAYED_BURST_STRONG, true, {{218, 4000}, {218, 3000}}},
        {SAT_DELAYED_BURST_EX, false, {{EX, 2000}, {EX + 1, 3000}, {EX + 2, 4000}, {EX + 3, 5000}, {EX + 4, 6000}}},
        {SAT_DELAYED_BURST_EX, true, {{EX, 2000}, {EX + 1, 3000}, {EX + 2, 4000}, {EX + 3, 5000}, {EX + 4, 6000},
                                      {EX, -1000}, {EX, 0}, {EX, 1000}, {EX, 7000}, {EX, 8000}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        f->pos_x = 2000;  // room ahead for all of them inside the stage
        f->state.current = c.state;
        f->state.entry_power_up = c.powered ? POWER_UP_COST_3000 : POWER_UP_NONE;
        f->state.step = 4;
        f->state.step_frame = 0;
        sat_RunState(f, &f->state);
        std::vector<std::pair<int, int>> objects;
        for (const GameObject& o : Battle.objects) {
            // The range filter picks up weak, strong and EX bursts alike, so a state that spawned
            // another strength's kind would show up as a mismatch.
            if (o.owner == 0 && o.type >= SAT_OBJ_DELAYED_BURST_WEAK && o.type <= SAT_OBJ_DELAYED_BURST_EX_LAST) {
                // Multiplying by facing makes ahead positive on either side. For example, a burst
                // at x 4000 with sat at 2000 facing right reads 2000, and -1000 means behind sat.
                objects.push_back({o.type, (o.pos_x - f->pos_x) * f->facing});
                EXPECT_EQ(o.pos_y, f->pos_y);
            }
        }
        EXPECT_EQ(objects, c.objects) << c.state << " " << c.powered;
    }
}

// Each case's expected gap is the sum of the step lengths the repeat runs through. The EX's step 3
// lasts 5 frames against the strong's 10, giving 26 rather than 31.
TEST_F(SatSpecials, PoweredStrongAndExVolleysComeTwiceAndTheExPaysOnce) {
    struct Case {
        int32_t state;
        int32_t kind;
        bool powered;
        bool air;
        std::vector<int> shots_after_volley;  // the kind's count after each volley
        int gap;                              // frames between the volleys, freezes not counted
        int paid;
    };
    // clang-format off
    const Case cases[] = {
        // The repeat leaves step 6 after its frame 14: steps 4 and 5 (3 each),
        // 15 frames of step 6, step 3 (10) again, then the second volley.
        {SAT_HOMING_SHOT_STRONG,     SAT_OBJ_HOMING_STRONG,     true,  false, {4, 8}, 31, 0},
        {SAT_HOMING_SHOT_EX,         SAT_OBJ_HOMING_EX,         true,  false, {4, 8}, 3 + 3 + 15 + 5, 1000},
        {SAT_HOMING_SHOT_STRONG,     SAT_OBJ_HOMING_STRONG,     false, false, {4}, 0, 0},
        {SAT_HOMING_SHOT_WEAK,       SAT_OBJ_HOMING_WEAK,       true,  false, {4}, 0, 0},
        // 108: step 3 (2), 15 frames of step 4, then step 2 (2) and the volley on step 3.
        {SAT_AIR_HOMING_SHOT_EX,     SAT_OBJ_AIR_HOMING_EX,     true,  true,  {4, 8}, 2 + 15 + 2, 1000},
        {SAT_AIR_HOMING_SHOT_STRONG, SAT_OBJ_AIR_HOMING_STRONG, true,  true,  {4}, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EnterPowered(c.state, c.powered, c.air);
        // Power is read after entering, so the paid amount is what the whole state took. The EX
        // pays 1000 once even though it fires twice.
        const uint16_t power = F0()->power;
        std::vector<int> counts;
        std::vector<int> volley_frames;
        int frames = 0;
        // This first frame enters the state, and the loop watches it from there; the 400-frame
        // bound ends a state that never leaves.
        Hold(0);
        while (F0()->state.current == c.state && frames < 400) {
            // The count before each frame is compared with the count after it, so a volley is
            // recorded on the frame its shots appear.
            const int before = ObjectsOf(c.kind);
            const bool frozen = IsFighterFrozen(F0());
            Hold(0);
            // Frozen frames are not counted, so the gap holds only the state's own frames and not
            // the pauses it or its shots cause.
            if (!frozen) ++frames;
            if (ObjectsOf(c.kind) != before) {
                counts.push_back(ObjectsOf(c.kind));
                volley_frames.push_back(frames);
            }
        }
        EXPECT_EQ(counts, c.shots_after_volley) << c.state << " " << c.powered;
        // The gap is checked only when two volleys happened; a single volley leaves nothing to
        // measure.
        if (volley_frames.size() == 2) { EXPECT_EQ(volley_frames[1] - volley_frames[0], c.gap) << c.state; }
        EXPECT_EQ(power - F0()->power, c.paid) << c.state;
    }
}

TEST_F(SatSpecials, AirVolleyLandingBeforeItsThirdStepFiresNothing) {
    struct Case {
        const char* what;
        int16_t y;
        int16_t vy;
        int shots;
    };
    const Case cases[] = {
        {"entered standing: the landing at once", 7599, 0, 0},
        {"just above the floor, falling", 7500, 40, 0},
        {"high up", 3000, 0, 2},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        // 7599 is the floor height. That case enters the air volley while standing, and the others
        // first enter a fall and then overwrite its height and speed.
        if (c.y != 7599) {
            Enter(STATE_FALL, true);
            Hold(0);
            f->pos_y = c.y;
            // A positive vy moves sat down toward the floor, because y grows downward.
            SetMotion(f, 0, c.vy, 0, 5, MOTION_GRAVITY);
        }
        Enter(SAT_AIR_HOMING_SHOT_WEAK);
        int frames = 0;
        Hold(0);
        // The step is read after the first frame, so the standing case shows it already on step
        // 11, the landing.
        const int32_t first_step = f->state.step;
        while (f->state.current == SAT_AIR_HOMING_SHOT_WEAK && frames < 300) {
            Hold(0);
            ++frames;
        }
        // Only the high case reaches the firing step before landing; every case ends standing on
        // the floor.
        EXPECT_EQ(ObjectsOf(SAT_OBJ_AIR_HOMING_WEAK), c.shots) << c.what;
        EXPECT_EQ(f->state.current, STATE_STAND) << c.what;
        EXPECT_EQ(f->pos_y, 7599) << c.what;
        if (c.y == 7599) { EXPECT_EQ(first_step, 11) << c.what << ": the landing from its first frame"; }
    }
}

TEST_F(SatSpecials, BurstRowsStrikeOncePerArming) {
    struct Case {
        int32_t state;
        bool powered;
        int hits;
        int paid;
    };
    const Case cases[] = {
        {SAT_BURST_ROW_WEAK, false, 2, 0}, {SAT_BURST_ROW_STRONG, false, 3, 0}, {SAT_BURST_ROW_EX, false, 5, 1000},
        {SAT_BURST_ROW_WEAK, true, 4, 0},  {SAT_BURST_ROW_STRONG, true, 6, 0},  {SAT_BURST_ROW_EX, true, 10, 1000},
    };
    // Powered rows strike twice as often (2 to 4, 3 to 6, 5 to 10), while the EX row pays 1000
    // either way.
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(80);
        F0()->power = 9000;
        if (c.powered) F0()->power_up_mode = POWER_UP_COST_3000;
        F1()->life = 11000;
        Enter(c.state);
        Hold(0);
        int frames = 0;
        const uint16_t power = F0()->power;
        // HitsUntilOut plays frames until the state ends and returns one entry per hit, so its
        // size is the strike count.
        const std::vector<int> hits = HitsUntilOut(c.state, &frames);
        EXPECT_EQ((int)hits.size(), c.hits) << c.state << " " << c.powered;
        EXPECT_EQ(power - F0()->power, c.paid) << c.state;
    }
}

TEST_F(SatSpecials, HalfPowerCancelOnlyIn104And106And118) {
    struct Case {
        int32_t state;
        bool air;
        std::vector<std::pair<int, int>> at;  // step and frame that opened it
    };
    // clang-format off
    const Case cases[] = {
        {SAT_HOMING_SHOT_WEAK, false, {}},
        {SAT_HOMING_SHOT_STRONG, false, {{6, 20}}},
        {SAT_HOMING_SHOT_EX, false, {}},
        {SAT_AIR_HOMING_SHOT_WEAK, true, {{3, 0}}},
        {SAT_AIR_HOMING_SHOT_STRONG, true, {}},
        {SAT_AIR_HOMING_SHOT_EX, true, {}},
        {SAT_BURST_ROW_WEAK, false, {}},
        {SAT_DELAYED_BURST_STRONG, false, {}},
        {SAT_DETONATE_WEAK, false, {{3, 0}}},
        {SAT_DETONATE_STRONG, false, {}},
        {SAT_DETONATE_EX, false, {}},
        {SAT_SUPER, false, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EnterPowered(c.state, false, c.air);
        std::vector<std::pair<int, int>> at;
        Hold(0);
        // The cancel counts as opened only on the edge: closed before a frame, open after it, and
        // not frozen. Only three of the states listed open it, each once.
        for (int i = 0; i < 400 && F0()->state.current == c.state; ++i) {
            // The step and frame are taken before the frame runs, so they name the place whose run
            // opened the window.
            const std::pair<int, int> where = {F0()->state.step, F0()->state.step_frame};
            const bool frozen = IsFighterFrozen(F0());
            const uint8_t open = F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL];
            Hold(0);
            if (!frozen && open == 0 && F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL] != 0) at.push_back(where);
        }
        EXPECT_EQ(at, c.at) << c.state;
    }
}

TEST_F(SatSpecials, SuperWaveStartsFarBehindTheViewsMiddle) {
    // Both facings are checked: sat at 4000 with the opponent 5990 to its right, or at 12000 with
    // the opponent to its left.
    for (int8_t facing : {1, -1}) {
        Start();
        Hold(0, 2);
        // The opponent far off on the side sat faces.
        F0()->pos_x = facing > 0 ? 4000 : 12000;
        F1()->pos_x = (int16_t)(F0()->pos_x + facing * 5990);
        fight_test::TakeVulnerableBoxes(F1());
        // Twenty idle frames pass before the super is entered.
        Hold(0, 20);
        Enter(SAT_SUPER);
        // Exactly 3000 is set after entering, so the check below shows the whole 3000 was paid.
        F0()->power = 3000;
        Hold(0);
        GameObject* wave = nullptr;
        int32_t middle = 0;
        for (int i = 0; i < 200 && wave == nullptr; ++i) {
            // The view's middle is read before each frame, so the kept value is the one from the
            // frame that spawned the wave.
            middle = ViewMiddle(F0()).x;
            Hold(0);
            wave = FirstObject(SAT_OBJ_SUPER_WAVE);
        }
        ASSERT_NE(wave, nullptr) << (int)facing;
        EXPECT_EQ(F0()->facing, facing);
        EXPECT_EQ(F0()->power, 0) << "3000 paid";
        // Its first run has moved it 550 on.
        EXPECT_EQ(wave->pos_x, middle - facing * 11200 + facing * 550) << (int)facing;
        EXPECT_EQ(wave->pos_y, F0()->pos_y);
        const GameObject* picture = FirstObject(SAT_OBJ_SUPER_PICTURE);
        ASSERT_NE(picture, nullptr);
        // The picture sits 2800 behind the middle and 2000 above sat's feet.
        EXPECT_EQ(picture->pos_x, middle - facing * 2800);
        EXPECT_EQ(picture->pos_y, F0()->pos_y - 2000);
    }
}

}  // namespace
