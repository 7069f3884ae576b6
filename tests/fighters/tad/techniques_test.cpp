// tad's specials through the real fight frame: the aimed rushes' passes and
// re-aims, the summons and their latches against a full object table, the
// shots' timing and bursts, the barrages and the charge strikes.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;
using fight_test::FirstObject;
using fight_test::ObjectsOf;

// The floor height that side 0's pos_y is compared with once a move has landed; the summon test
// below places side 0 at the same 7599.
constexpr int16_t FLOOR_Y = 7599;

// Adds object-table filling and frame counters to TadFight; every counter advances the fight with
// side 0's pad empty and reads side 0 after each frame.
class TadSpecials : public TadFight {
protected:
    // Takes every free object slot but `leave` with kinds no fighter runs.
    void FillObjects(int leave) {
        // Spawns as side 1 until SpawnObject returns null, so the vector ends up holding every
        // slot that was free.
        std::vector<GameObject*> taken;
        while (GameObject* o = SpawnObject(F1(), 9999, 0, 7, 0, 0, 1)) taken.push_back(o);
        // Frees from the newest spawn backwards; a `leave` larger than what was taken stops when
        // the vector is empty.
        for (int i = 0; i < leave && !taken.empty(); ++i) {
            FreeObject(taken.back());
            taken.pop_back();
        }
        // The slots still taken are kept so FreeFiller can hand them back later in the same test.
        filler = taken;
    }
    void FreeFiller() {
        // Clearing afterwards makes a second call free nothing.
        for (GameObject* o : filler) FreeObject(o);
        filler.clear();
    }
    std::vector<GameObject*> filler;

    // Frames until side 0's state reaches `step`, or -1.
    int RunUntilStep(int32_t step, int limit = 200) {
        // The step is read after each frame, so the count includes the frame that reached it, and
        // at least one frame runs even if side 0 is already on `step`.
        for (int i = 1; i <= limit; ++i) {
            Hold(0);
            if (F0()->state.step == step) return i;
        }
        return -1;
    }

    // Frames until side 0 requests standing (or leaves `state`), at most `limit`.
    int FramesToStand(int32_t state, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Hold(0);
            // Either condition ends the count: a stand request from the move's own end, or any
            // other way out of `state`, such as being struck; the count includes that frame.
            if (F0()->state.pending_a == STATE_STAND || F0()->state.current != state) return i;
        }
        return -1;
    }
};

// ---- aimed rushes ----

TEST_F(TadSpecials, RushWithoutReaimStandsOnTheLandingsFifthFrame) {
    struct Case {
        const char* what;
        int32_t state;
        bool air;
        bool loops;  // falls through the 15/16 loop before landing
    };
    const Case cases[] = {
        {"ground rush straight forward lands in step 15", TAD_AIMED_WEAK, false, false},
        {"ground rush up-forward falls a while", TAD_AIMED_STRONG, false, true},
        {"air rush from high up", TAD_AIR_AIMED_WEAK, true, true},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        Hold(0);
        // Read through this pointer after every Hold, so it shows the current frame's record.
        StateRecord* s = &F0()->state;
        bool saw_16 = false;
        int32_t step = -1, frame = -1;
        // step and frame are taken before each Hold, so when the loop stops they are the step and
        // step frame the stand request was made on: step 17, frame 4, the landing's fifth frame
        // counted from 0.
        for (int i = 0; i < 400 && s->pending_a == 0; ++i) {
            step = s->step;
            frame = s->step_frame;
            Hold(0);
            // Step 16 is looked for after each frame, so a fall loop of any length shows here.
            saw_16 = saw_16 || s->step == 16;
        }
        EXPECT_EQ(s->pending_a, STATE_STAND) << c.what;
        EXPECT_EQ(step, 17) << c.what;
        EXPECT_EQ(frame, 4) << c.what;
        EXPECT_EQ(saw_16, c.loops) << c.what;
        EXPECT_EQ(F0()->pos_y, FLOOR_Y) << c.what;
    }
}

// Stick plus A during a pass only queues the aim in RUSH_AIM_LOCAL; the variant changes only when
// step 11 ends, and which step follows depends on whether the queued aim differs from the current
// one.
TEST_F(TadSpecials, QueuedAimTakesEffectWhenThePassEnds) {
    struct Case {
        uint8_t stick;
        int32_t next_step;  // after step 11
        int32_t variant;
    };
    const Case cases[] = {
        {PAD_UP, 3, AIM_UP},     // a new pass after the pause
        {FWD, 12, AIM_FORWARD},  // the same aim: no new pass, the drift
    };
    for (const Case& c : cases) {
        EnterAlone(TAD_AIMED_WEAK);
        StateRecord* s = &F0()->state;
        // Step 6 must be reached within 200 frames so the press below lands inside the open
        // window.
        ASSERT_GT(RunUntilStep(6), 0);  // the button's window opened on step 5
        Hold(c.stick | PAD_A);
        EXPECT_EQ(s->locals[RUSH_AIM_LOCAL], c.variant);
        EXPECT_EQ(s->variant, AIM_FORWARD) << "the pass flies on as it was";
        EXPECT_EQ(s->knockback_dir, 1);
        while (s->step != 11) Hold(0);
        // Each frame of step 11 is checked, so a queued aim that showed early would fail here.
        while (s->step == 11) {
            EXPECT_EQ(s->variant, AIM_FORWARD);
            Hold(0);
        }
        // Up leads back to step 3 for a new pass; forward, the same aim, goes on to step 12.
        EXPECT_EQ(s->step, c.next_step);
        EXPECT_EQ(s->variant, c.variant);
    }
}

// A pass is counted each time step 5 is entered; with a new aim pressed throughout, the weak rush
// stops at three and both EX rushes at ten.
TEST_F(TadSpecials, ThreePassesAtMostTenForEx) {
    struct Case {
        int32_t state;
        uint8_t button;
        int passes;
    };
    const Case cases[] = {{TAD_AIMED_WEAK, PAD_A, 3}, {TAD_AIMED_EX, PAD_C, 10}, {TAD_AIR_AIMED_EX, PAD_C, 10}};
    for (const Case& c : cases) {
        EnterAlone(c.state, c.state == TAD_AIR_AIMED_EX);
        F0()->power = 9000;
        Hold(0);
        StateRecord* s = &F0()->state;
        int passes = 0;
        int32_t last_step = s->step;
        // Runs until side 0 leaves the rush state or 2000 frames pass, which bounds the count if
        // the rush never ends.
        for (int i = 0; i < 2000 && F0()->state.current == c.state; ++i) {
            // Steer up, then down, then up...: each a new aim, pressed every other frame.
            const uint8_t stick = s->variant == AIM_UP ? PAD_DOWN : PAD_UP;
            Hold((uint8_t)(stick | ((i & 1) ? c.button : 0)));
            // last_step starts at the step after the first frame, so a rush already in step 5 then
            // is not counted until it enters step 5 again.
            if (s->step == 5 && last_step != 5) ++passes;
            last_step = s->step;
        }
        EXPECT_EQ(passes, c.passes) << c.state;
    }
}

TEST_F(TadSpecials, AirRushHangsStillThroughItsWindUp) {
    for (int32_t state : {TAD_AIR_AIMED_WEAK, TAD_AIR_AIMED_STRONG, TAD_AIR_AIMED_EX}) {
        EnterAlone(state, true);
        F0()->power = 9000;
        Hold(0);
        const int16_t x = F0()->pos_x, y = F0()->pos_y;
        // still starts at 1 for the first frame, whose position was taken as the mark; each later
        // frame that leaves x and y unchanged adds one, so the count stops at the first frame that
        // moves, or at 200.
        int still = 1;  // frames run without moving
        for (Hold(0); F0()->pos_x == x && F0()->pos_y == y && still < 200; Hold(0)) ++still;
        // 15 frames of wind-up, plus the EX flash's 60 frozen frames.
        EXPECT_EQ(still, state == TAD_AIR_AIMED_EX ? 75 : 15) << state;
    }
}

// ---- summons and shots ----

TEST_F(TadSpecials, FullObjectTableLeavesNoLatch) {
    EnterAlone(TAD_SUMMON_WEAK);
    // The table is filled after the move is entered but before its first frame runs, so its spawn
    // finds no slot.
    FillObjects(0);
    // The move still runs to its end without the summon.
    EXPECT_GT(FramesToStand(TAD_SUMMON_WEAK), 0);
    EXPECT_EQ(ObjectsOf(TAD_OBJ_SUMMON_WEAK), 0);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST], 0) << "no summon, no latch";
    FreeFiller();
    Hold(0, 2);
    Enter(TAD_SUMMON_WEAK);
    EXPECT_GT(FramesToStand(TAD_SUMMON_WEAK), 0);
    // With slots free again the same move spawns one summon and sets the first latch.
    EXPECT_EQ(ObjectsOf(TAD_OBJ_SUMMON_WEAK), 1);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST], 1);
    // Its latch clears when it has run its course (15 steps of 5 frames).
    Hold(0, 80);
    EXPECT_EQ(ObjectsOf(TAD_OBJ_SUMMON_WEAK), 0);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST], 0);
}

// The opponent, 80 away, presses A on the move's first frame and strikes side 0 before anything
// spawns.
TEST_F(TadSpecials, SummonOrShotHitInItsWindUpSpawnsNothing) {
    struct Case {
        int32_t state;
        int32_t kind;
    };
    const Case cases[] = {{TAD_SUMMON_WEAK, TAD_OBJ_SUMMON_WEAK},
                          {TAD_SUMMON_STRONG, TAD_OBJ_SUMMON_STRONG},
                          {TAD_SHOT_WEAK, TAD_OBJ_SHOT_WEAK}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(80);
        Enter(c.state);
        OpponentHolds(PAD_A);
        // A is pressed for that one frame only; the pad is cleared so side 1 does not attack
        // again.
        HarnessPad[1] = 0;
        for (int i = 0; i < 40; ++i) Hold(0);
        // 20000 is side 0's life before the strike, so any other value shows it landed.
        EXPECT_NE(F0()->life, 20000) << c.state << ": struck";
        EXPECT_EQ(ObjectsOf(c.kind), 0) << c.state;
        // The loop covers every latch flag from the first to the EX one, so no summon latch of any
        // strength may be left set.
        for (int b = FIGHTER_FLAG_SUMMON_LATCH_FIRST; b <= FIGHTER_FLAG_SUMMON_LATCH_EX; ++b) {
            EXPECT_EQ(F0()->fighter_flags[b], 0) << c.state;
        }
    }
}

// first and second hold the loop index of the first frame each kind is out; the second shot must
// appear exactly five frames after the first.
TEST_F(TadSpecials, StrongShotsSecondComesFiveFramesAfterTheFirst) {
    for (int32_t state : {TAD_SHOT_STRONG, TAD_AIR_SHOT_STRONG}) {
        EnterAlone(state, state == TAD_AIR_SHOT_STRONG);
        int first = -1, second = -1;
        for (int i = 0; i < 40; ++i) {
            Hold(0);
            if (first < 0 && ObjectsOf(TAD_OBJ_SHOT_STRONG_FIRST) == 1) first = i;
            if (second < 0 && ObjectsOf(TAD_OBJ_SHOT_STRONG_LAST) == 1) second = i;
        }
        // Only first is asserted; a second that never appears stays -1 and fails the difference.
        ASSERT_GE(first, 0) << state;
        EXPECT_EQ(second - first, 5) << state;
    }
}

// The height is held from the first frame until the frame that sets pending_b; one frame later
// side 0 is in STATE_FALL with variant 0, and three more frames bring a larger pos_y, which is
// downward, as a take-off lowers pos_y from the floor's 7599.
TEST_F(TadSpecials, AirShotsHangWhereTheyStartedAndFallAfter) {
    for (int32_t state : {TAD_AIR_SHOT_WEAK, TAD_AIR_SHOT_STRONG}) {
        EnterAlone(state, true);
        Hold(0);
        const int16_t y = F0()->pos_y;
        // Still up to the frame that asks for the fall, which starts it.
        while (F0()->state.pending_b == 0 && F0()->state.current == state) {
            EXPECT_EQ(F0()->pos_y, y) << state;
            Hold(0);
        }
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_FALL) << state;
        EXPECT_EQ(F0()->state.variant, 0) << state;
        Hold(0, 3);
        EXPECT_GT(F0()->pos_y, y) << state << ": falling";
    }
}

// A shot left alone keeps its kind; any hit result set on it turns it into kind 308 on the next
// frame.
TEST_F(TadSpecials, ShotBurstsOnAnyContact) {
    struct Case {
        int32_t result;
        int32_t kind_after;
    };
    const Case cases[] = {
        {HIT_RESULT_NONE, TAD_OBJ_SHOT_WEAK}, {HIT_RESULT_HIT, 308}, {HIT_RESULT_GUARD, 308}, {HIT_RESULT_CLASH, 308}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        GameObject* o = SpawnObject(F0(), TAD_OBJ_SHOT_WEAK, 3, 1, 4000, 6000, 1);
        ASSERT_NE(o, nullptr);
        // Three frames in flight first so the shot is running before its result is set.
        Hold(0, 3);
        // The result is written into the shot's attack record directly, without any contact.
        o->attack.result = c.result;
        Hold(0);
        EXPECT_EQ(o->type, c.kind_after) << c.result;
    }
    // A burst on the frame it leaves the field goes all the same.
    Start();
    Hold(0, 2);
    // At x 16990 the shot leaves the field on the same frame its hit result is read.
    GameObject* o = SpawnObject(F0(), TAD_OBJ_SHOT_WEAK, 3, 1, 16990, 6000, 1);
    o->attack.result = HIT_RESULT_HIT;
    Hold(0);
    // Both kinds are summed, so a leftover shot and a leftover burst fail alike.
    EXPECT_EQ(ObjectsOf(308) + ObjectsOf(TAD_OBJ_SHOT_WEAK), 0);
}

TEST_F(TadSpecials, SummonsLeaveAtTheirDistances) {
    // The strong summon: more than 4800 above the fighters' mean height.
    Start();
    Hold(0, 2);
    F0()->pos_y = 7599;
    F1()->pos_y = 5599;  // mean 6599
    // The latch is set by hand, since no summon move ran, so its clearing can be seen when the
    // summon leaves.
    F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_STRONG] = 1;
    // Spawned at height 1999, 4600 above the mean; rising 100 a frame, it is 4700, 4800 then 4900
    // above over the next three frames, and only more than 4800 sends it off.
    GameObject* o = SpawnObject(F0(), TAD_OBJ_SUMMON_STRONG, 3, 4, 5000, 6599 - 4800 + 200, 1);
    SetObjectStep(o, 6);
    o->locals[0] = 1;
    Hold(0);  // 4700 above
    Hold(0);  // 4800: not yet
    EXPECT_EQ(o->type, TAD_OBJ_SUMMON_STRONG);
    Hold(0);  // 4900
    EXPECT_EQ(ObjectsOf(TAD_OBJ_SUMMON_STRONG), 0);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_STRONG], 0);

    // The EX summon: more than 3700 from the view's middle, held at 3200
    // with both fighters at the left end.
    Start();
    Hold(0, 2);
    Battle.camera.x = 0;  // the view at the stage's end keeps them there
    F0()->pos_x = 600;
    F1()->pos_x = 1400;
    F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_EX] = 1;
    // x 6600 is 3400 from the view's middle at 3200; the loop below counts frames while it is
    // still out, capped at 20.
    o = SpawnObject(F0(), TAD_OBJ_SUMMON_EX, 3, 4, (int16_t)(3200 + 3700 - 300), 7599, 1);
    SetObjectStep(o, 29);
    o->locals[0] = 1;
    int frames = 0;
    while (ObjectsOf(TAD_OBJ_SUMMON_EX) == 1 && frames < 20) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "150 a frame from 6600: 6750 and 6900 stay, 7050 goes";
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_EX], 0);
}

// ---- barrages ----

TEST_F(TadSpecials, BarrageWithTheTableNearlyFullSkipsSpawnsAndGoesOn) {
    EnterAlone(TAD_SHOT_EX);
    F0()->power = 9000;
    // The unhindered barrage's length; its spawns across all EX shot kinds must number more than
    // eight.
    const int full_length = FramesToStand(TAD_SHOT_EX);
    int spawned_free = 0;
    for (int k = TAD_OBJ_EX_SHOT_FIRST; k <= TAD_OBJ_EX_SHOT_LAST; ++k) spawned_free += ObjectsOf(k);
    EXPECT_GT(spawned_free, 8);

    Start();
    Hold(0, 2);
    F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
    FillObjects(3);
    Enter(TAD_SHOT_EX);
    F0()->power = 9000;
    // Entered into the nearly full table, the barrage must take exactly as many frames as with a
    // free table.
    EXPECT_EQ(FramesToStand(TAD_SHOT_EX), full_length);
    int spawned = 0;
    // Counts kinds from the first EX shot kind to 314; with three free slots no more than three
    // can be out.
    for (int k = TAD_OBJ_EX_SHOT_FIRST; k <= 314; ++k) spawned += ObjectsOf(k);
    EXPECT_LE(spawned, 3);
    EXPECT_EQ(F0()->pos_y, FLOOR_Y);
}

TEST_F(TadSpecials, AirBarrageFallsUntilItLandsGroundOneDoesNotWait) {
    EnterAlone(TAD_SHOT_EX);
    F0()->power = 9000;
    // The ground barrage's length, the bar the air one must exceed.
    const int ground = FramesToStand(TAD_SHOT_EX);
    EXPECT_EQ(F0()->pos_y, FLOOR_Y) << "the jump and the drop are equal";

    EnterAlone(TAD_AIR_SHOT_EX, true);
    F0()->power = 9000;
    Hold(0);
    StateRecord* s = &F0()->state;
    int loops = 0;
    int frames = 0;
    for (; frames < 600 && s->pending_a == 0; ++frames) {
        const int32_t before = s->step;
        Hold(0);
        // A loop is counted each time step 25 goes back to step 24.
        if (before == 25 && s->step == 24) ++loops;
    }
    EXPECT_GT(loops, 0) << "steps 24 and 25 repeat while it falls";
    // The air barrage runs longer than the ground one and still ends on the floor.
    EXPECT_GT(frames, ground);
    EXPECT_EQ(F0()->pos_y, FLOOR_Y);
}

// Tracks the most objects of each of four consecutive kinds out at once, for up to 150 frames
// while the barrage lasts.
TEST_F(TadSpecials, RisingBarrageThrowsSixOfEachPlace) {
    EnterAlone(TAD_RISING_SHOT_EX);
    F0()->power = 9000;
    Hold(0);
    int most[4] = {};
    for (int i = 0; i < 150 && F0()->state.current == TAD_RISING_SHOT_EX; ++i) {
        Hold(0);
        for (int k = 0; k < 4; ++k) {
            const int n = ObjectsOf(TAD_OBJ_EX_RISING_SHOT_FIRST + k);
            most[k] = n > most[k] ? n : most[k];
        }
    }
    // Spawned over 25 frames, they rise for some 50 before they leave the
    // field, so all six of a place are out at once.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(most[k], 6) << TAD_OBJ_EX_RISING_SHOT_FIRST + k;
}

// ---- charge strikes ----

TEST_F(TadSpecials, ExChargeStrikeHitsSevenTimesTheLastLaunchingHigher) {
    Start();
    Hold(0, 2);
    Close(80);
    F0()->power = 9000;
    Enter(TAD_CHARGE_EX);
    std::vector<int8_t> launches;
    uint16_t life = F1()->life;
    // i == 0 lets the first frame run whatever the current state reads right after Enter.
    for (int i = 0; i < 200 && (F0()->state.current == TAD_CHARGE_EX || i == 0); ++i) {
        F1()->pos_x = (int16_t)(F0()->pos_x + 800);  // kept in reach, however high it was sent
        F1()->pos_y = FLOOR_Y;
        Hold(0);
        // A change in side 1's life marks a hit, and the launch of side 0's attack is recorded on
        // that frame; seven hits are expected, six at launch 3 and the last at 6.
        if (F1()->life != life) launches.push_back(F0()->attack.stand_case.launch);
        life = F1()->life;
    }
    ASSERT_EQ(launches.size(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(launches[i], 3) << i;
    EXPECT_EQ(launches[6], 6);
}

// HitsOn counts the hits of one run of each state, and a separate run alone measures its length to
// the stand request.
TEST_F(TadSpecials, WeakAndStrongChargeStrikesDifferOnlyInLength) {
    int frames[2] = {};
    int hits[2] = {};
    int i = 0;
    for (int32_t state : {TAD_CHARGE_WEAK, TAD_CHARGE_STRONG}) {
        hits[i] = HitsOn(state);
        EnterAlone(state);
        frames[i] = FramesToStand(state);
        ++i;
    }
    EXPECT_EQ(hits[0], 1);
    EXPECT_EQ(hits[1], 1);
    EXPECT_EQ(frames[1] - frames[0], 3) << "step 9: 7 frames against 10";
}

}  // namespace
