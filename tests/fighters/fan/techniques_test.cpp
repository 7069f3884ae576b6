// fan's shots, blasts, air strikes and flash dashes through the fight frame:
// the length of each and how it ends, with and without a free object slot;
// when and where the shots come out; the half power cancel each offers; the
// EX blast's sparks; the air strikes' second strike; the flash dash's pass.

#include <algorithm>
#include <string>
#include <vector>

#include "fan_fixture.h"

namespace {

using namespace fan_test;
using fight_test::FirstObject;
using fight_test::ObjectsOf;

// Adds two helpers on top of the side 0 entry the fight fixture provides: a way to mirror a move's
// setup onto fan's left, and a frame counter that tells apart a move ending through its own
// request and one cut short by a state change.
class FanTechniques : public FanFight {
protected:
    // EnterAlone, facing `facing` with the opponent on that side.
    void EnterFacing(int32_t state, bool air, int8_t facing) {
        // The facing > 0 case keeps EnterAlone's setup as it stands. Only a negative facing
        // changes anything, so EnterAlone must place the opponent to fan's right facing +1.
        EnterAlone(state, air);
        if (facing > 0) return;
        // Mirrors the setup: fan turns to the left and the opponent is put 5990 to its left, so
        // the move meets the opponent on the same side it faces.
        F0()->facing = -1;
        F1()->pos_x = (int16_t)(F0()->pos_x - 5990);
    }

    // Frames of side 0 in `state` up to and including the one that requests
    // the next state; 0 when it does not end within `limit`.
    int FramesToEnd(int32_t state, int limit = 400) {
        // Counts every frame held here, starting from 1, so the entry frame the caller already
        // held is not included.
        for (int frames = 1; frames <= limit; ++frames) {
            Hold(0);
            // The state check comes before the request check. A frame that both changes state and
            // shows no request returns the frame count negated, e.g. leaving on the third frame
            // gives -3.
            if (F0()->state.current != state) return -frames;  // left without a request of its own
            if (F0()->state.pending_a != 0 || F0()->state.pending_b != 0) return frames;
        }
        // Neither a request nor a state change came within `limit` frames.
        return 0;
    }
};

// Added to the expected counts of the EX moves only, because the flash's stop also holds fan's own
// frames back.
constexpr int FREEZE = 60;  // the EX flash stops everyone, fan included

// Runs the whole table twice: once with free object slots and once after FillObjectTable. The
// length and the next state must come out the same both ways, and with the table full no object of
// fan's may appear.
TEST_F(FanTechniques, EachMoveRunsItsFramesAndEndsWithOrWithoutAFreeObjectSlot) {
    struct Case {
        int32_t state;
        bool air;
        // A zero skips only the length check. The request check and the next-state check still run
        // for that move.
        int frames;  // entry frame included; 0: not counted (ends on touching down or passing)
        int32_t next;
    };
    const Case cases[] = {
        {FAN_SHOT_WEAK, false, 43, STATE_STAND},
        {FAN_SHOT_STRONG, false, 53, STATE_STAND},
        {FAN_SHOT_EX, false, 105 + FREEZE, STATE_STAND},  // its eighteen steps
        {FAN_AIR_SHOT_WEAK, true, 53, STATE_FALL},
        {FAN_AIR_SHOT_STRONG, true, 58, STATE_FALL},
        {FAN_AIR_SHOT_EX, true, 0, STATE_LAND},  // the freeze holds it; its hop comes down before its end
        {FAN_BLAST_WEAK, false, 48, STATE_STAND},
        {FAN_BLAST_STRONG, false, 91, STATE_STAND},
        {FAN_BLAST_EX, false, 93 + FREEZE, STATE_STAND},
        {FAN_AIR_BLAST_WEAK, true, 0, STATE_STAND},
        {FAN_AIR_BLAST_STRONG, true, 0, STATE_STAND},
        {FAN_AIR_BLAST_EX, true, 0, STATE_STAND},
        {FAN_AIR_STRIKE_WEAK, true, 24, STATE_FALL},
        {FAN_AIR_STRIKE_STRONG, true, 36, STATE_FALL},
        {FAN_AIR_STRIKE_EX, true, 48 + FREEZE, STATE_FALL},
        {FAN_FLASH_DASH_WEAK, false, 0, STATE_STAND},
        {FAN_FLASH_DASH_STRONG, false, 0, STATE_STAND},
        {FAN_FLASH_DASH_EX, false, 0, STATE_STAND},
    };
    // Runs false first, so every move is seen with room in the object table before the full-table
    // pass.
    for (bool full : {false, true}) {
        for (const Case& c : cases) {
            EnterAlone(c.state, c.air);
            // The table is filled after the entry and before the first frame is held, so any spawn
            // during the move finds no free slot.
            if (full) FillObjectTable();
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.state);
            // The +1 adds back the entry frame held above. A move that left without a request
            // gives a negative or zero count (-3 becomes -2), and the check below fails on it.
            const int frames = FramesToEnd(c.state) + 1;
            const std::string what = std::to_string(c.state) + (full ? " full" : "");
            if (c.frames != 0) { EXPECT_EQ(frames, c.frames) << what; }
            EXPECT_GT(frames, 1) << what << ": ends through its own request";
            // pending_a wins when both requests are set.
            const int32_t next = F0()->state.pending_a != 0 ? F0()->state.pending_a : F0()->state.pending_b;
            EXPECT_EQ(next, c.next) << what;
            if (full) {
                // Walks every kind from FAN_OBJ_SPARKLE to FAN_OBJ_EX_AIR_BLAST, so it depends on
                // fan's object kinds being numbered in one unbroken run.
                for (int32_t kind = FAN_OBJ_SPARKLE; kind <= FAN_OBJ_EX_AIR_BLAST; ++kind) {
                    EXPECT_EQ(ObjectsOf(kind), 0) << what;
                }
            }
            // A move that requests the fall must have cleared its variant and turned its after
            // images off by the frame of that request.
            if (c.next == STATE_FALL) {
                EXPECT_EQ(F0()->state.variant, 0) << what;
                EXPECT_EQ(F0()->after_image_mode, 0) << what;
            }
        }
    }
}

TEST_F(FanTechniques, ShotsComeOutOnTheFirstFrameOfTheirThrowingStep) {
    struct Case {
        int32_t state;
        bool air;
        int32_t kind;
        int frame;  // after the entry frame
        int count;
    };
    const Case cases[] = {
        {FAN_SHOT_WEAK, false, FAN_OBJ_SHOT_WEAK, 13, 1},
        {FAN_SHOT_STRONG, false, FAN_OBJ_SHOT_STRONG, 13, 1},
        {FAN_AIR_SHOT_WEAK, true, FAN_OBJ_DIVING_SHOT_WEAK, 18, 1},
        {FAN_AIR_SHOT_STRONG, true, FAN_OBJ_DIVING_SHOT_STRONG, 18, 1},
        {FAN_AIR_SHOT_EX, true, FAN_OBJ_EX_DIVING_SHOT, 8 + FREEZE, 1},
    };
    // Runs every shot facing right and then facing left, checking both the direction and the sign
    // of the offset.
    for (int8_t facing : {1, -1}) {
        for (const Case& c : cases) {
            EnterFacing(c.state, c.air, facing);
            Hold(0);  // the entry frame
            int frame = 0;
            // The loop stops on the first frame an object of the kind exists. `frame` keeps that
            // frame's index, counted after the entry frame.
            for (int i = 1; i <= 200 && ObjectsOf(c.kind) == 0; ++i) {
                // Fan's position is taken before the frame is held, so the expected spawn point is
                // measured from where fan stood before that frame.
                const int16_t x = F0()->pos_x;
                const int16_t y = F0()->pos_y;
                Hold(0);
                if (ObjectsOf(c.kind) == 0) continue;
                frame = i;
                const GameObject* o = FirstObject(c.kind);
                EXPECT_EQ(o->direction, facing) << c.state;
                if (!c.air) {  // at fan's hand, moved once by its first call
                    // Traced for a weak ground shot facing left: x - (960 + 75) = x - 1035 and y -
                    // 960. A strong shot would be at x - 1110.
                    const int speed = c.kind == FAN_OBJ_SHOT_WEAK ? 75 : 150;
                    EXPECT_EQ(o->pos_x, x + facing * (960 + speed)) << c.state;
                    EXPECT_EQ(o->pos_y, y - 960) << c.state;
                }
            }
            EXPECT_EQ(frame, c.frame) << c.state << " facing " << (int)facing;
            EXPECT_EQ(ObjectsOf(c.kind), c.count) << c.state;
        }
    }
}

// The shot is interrupted ten frames in, before its throwing frame at 13. Ten more frames in hit
// stun must still leave no shot behind.
TEST_F(FanTechniques, ShotHitBeforeItsThrowingStepThrowsNothing) {
    EnterAlone(FAN_SHOT_WEAK);
    Hold(0, 10);
    Enter(STATE_HIT_STUN);
    Hold(0, 10);
    EXPECT_EQ(ObjectsOf(FAN_OBJ_SHOT_WEAK), 0);
}

TEST_F(FanTechniques, ExShotsFourObjectsComeTogetherAndTheDelayedOnesLeaveInTurn) {
    EnterAlone(FAN_SHOT_EX);
    const uint16_t power = F0()->power;
    Hold(0);
    int spawn = 0;
    int flights[3] = {};  // the frame each delayed shot first moved
    int16_t x[3] = {};
    for (int frame = 1; frame <= 200; ++frame) {
        Hold(0);
        // Five frames in, exactly 1000 power has gone.
        if (frame == 5) { EXPECT_EQ(power - F0()->power, 1000) << "paid at step 1"; }
        // Runs once, on the first frame the EX shot exists. The three delayed shots must already
        // be out on that same frame.
        if (spawn == 0 && ObjectsOf(FAN_OBJ_EX_SHOT) > 0) {
            spawn = frame;
            for (int32_t kind : {FAN_OBJ_EX_DELAYED_SHOT_1, FAN_OBJ_EX_DELAYED_SHOT_2, FAN_OBJ_EX_DELAYED_SHOT_3}) {
                ASSERT_EQ(ObjectsOf(kind), 1) << kind << ": out on the EX shot's frame";
            }
            EXPECT_EQ(FirstObject(FAN_OBJ_EX_DELAYED_SHOT_2)->pos_y, F0()->pos_y - 640);
            EXPECT_EQ(FirstObject(FAN_OBJ_EX_DELAYED_SHOT_3)->pos_y, F0()->pos_y - 960);
            // Assumes the three delayed kinds follow each other in number, as the + i indexing
            // does here.
            for (int i = 0; i < 3; ++i) x[i] = FirstObject(FAN_OBJ_EX_DELAYED_SHOT_1 + i)->pos_x;
            // Skips the spawn frame itself, so a shot's first move is only looked for on later
            // frames.
            continue;
        }
        if (spawn == 0) continue;
        for (int i = 0; i < 3; ++i) {
            const GameObject* o = FirstObject(FAN_OBJ_EX_DELAYED_SHOT_1 + i);
            // A delayed shot counts as leaving on the first frame its x differs from its spawn x.
            if (flights[i] == 0 && o != nullptr && o->pos_x != x[i]) flights[i] = frame;
        }
    }
    // 13 frames plus the 60 frame freeze gives 73. The three shots then leave 14, 28 and 42 frames
    // later, one every 14 frames.
    EXPECT_EQ(spawn, 13 + FREEZE);
    EXPECT_EQ(flights[0] - spawn, 14);
    EXPECT_EQ(flights[1] - spawn, 28);
    EXPECT_EQ(flights[2] - spawn, 42);
}

// Checks every move twice, without and with the power up. The half power cancel must open on some
// frame only where the move offers it always or the power up is on, and the full power cancel must
// never open.
TEST_F(FanTechniques, HalfPowerCancelIsOfferedAlwaysInSomeMovesAndOnlyUnderThePowerUpInTheRest) {
    struct Case {
        int32_t state;
        bool air;
        bool always;
    };
    const Case cases[] = {
        {FAN_SHOT_WEAK, false, false},       {FAN_SHOT_STRONG, false, true},        {FAN_SHOT_EX, false, true},
        {FAN_AIR_SHOT_WEAK, true, false},    {FAN_AIR_SHOT_STRONG, true, true},     {FAN_AIR_SHOT_EX, true, false},
        {FAN_BLAST_WEAK, false, false},      {FAN_BLAST_STRONG, false, false},      {FAN_BLAST_EX, false, false},
        {FAN_AIR_BLAST_WEAK, true, false},   {FAN_AIR_BLAST_STRONG, true, false},   {FAN_AIR_BLAST_EX, true, false},
        {FAN_AIR_STRIKE_WEAK, true, false},  {FAN_AIR_STRIKE_STRONG, true, false},  {FAN_AIR_STRIKE_EX, true, false},
        {FAN_FLASH_DASH_WEAK, false, false}, {FAN_FLASH_DASH_STRONG, false, false}, {FAN_FLASH_DASH_EX, false, false},
    };
    for (bool powered : {false, true}) {
        for (const Case& c : cases) {
            EnterAlone(c.state, c.air);
            if (powered) {
                // The power up is switched on by setting its fields directly, not by paying for
                // it.
                F0()->power_up_mode = POWER_UP_COST_1000;
                F0()->power_up_frames = 600;
            }
            int open_frames = 0;
            for (int i = 0; i < 250; ++i) {
                Hold(0);
                // Counting stops as soon as fan leaves the move, so a window opened by the
                // following state is never counted.
                if (F0()->state.current != c.state) break;
                if (F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL] != 0) ++open_frames;
                // Only the half power cancel: the full one is never offered.
                EXPECT_EQ(F0()->action_windows[ACTION_KIND_POWER_CANCEL], 0) << c.state;
            }
            const std::string what = std::to_string(c.state) + (powered ? " powered" : "");
            EXPECT_EQ(open_frames > 0, powered || c.always) << what;
        }
    }
}

// Forces each result onto fan's attack once the blast reaches step 14. Only a plain hit may set
// sparks, and the checks after the count run only when sparks appeared.
TEST_F(FanTechniques, ExBlastSetsItsSparksOnlyAfterACleanSecondStrike) {
    struct Case {
        int32_t result;  // of fan's attack when the second strike's time is up
        int sparks;
    };
    const Case cases[] = {
        {HIT_RESULT_HIT, 8}, {HIT_RESULT_GUARD, 0}, {HIT_RESULT_TIMED_GUARD, 0}, {HIT_RESULT_NONE, 0}};
    for (const Case& c : cases) {
        EnterAlone(FAN_BLAST_EX);
        Hold(0);
        while (F0()->state.step < 14) Hold(0);
        F0()->attack.result = c.result;
        int sparks = 0;
        int16_t opponent_x = 0;
        int16_t fan_y = 0;
        // Stops on the first frame any spark exists, so `sparks` is the number set out on that
        // frame.
        for (int i = 0; i < 80 && sparks == 0; ++i) {
            // Taken before the frame is held, so the spark positions below are compared with where
            // things stood before the frame that made them.
            opponent_x = F1()->pos_x;
            fan_y = F0()->pos_y;
            Hold(0);
            // Sums across all eight orbit kinds. A hit must give a total of 8.
            for (int32_t kind = FAN_OBJ_ORBIT_0; kind <= FAN_OBJ_ORBIT_7; ++kind) sparks += ObjectsOf(kind);
        }
        EXPECT_EQ(sparks, c.sparks) << c.result;
        if (c.sparks == 0) continue;
        EXPECT_EQ(F0()->state.step, 15);
        EXPECT_EQ(F0()->state.step_frame, 26) << "set out on step 15's frame 25";
        // Its first call has carried the first spark 150 along fan's facing.
        const GameObject* o = FirstObject(FAN_OBJ_ORBIT_0);
        // With the facing EnterAlone gives (+1), the first spark is 150 right of the opponent's
        // position from the frame before, at fan's height.
        EXPECT_EQ(o->pos_x, opponent_x + 150);
        EXPECT_EQ(o->pos_y, fan_y);
    }
}

// Plants a contact result on the given step with no hits left. The first frame that resets the
// result to none marks the strike as armed again, and its step must be the one expected. The weak
// strike must never be armed again.
TEST_F(FanTechniques, StrongAndExAirStrikesStrikeOnceMoreAfterAnyContact) {
    struct Case {
        int32_t state;
        int32_t result;
        int contact_step;
        bool rearmed;
        int rearm_step;
    };
    const Case cases[] = {
        {FAN_AIR_STRIKE_STRONG, HIT_RESULT_GUARD, 2, true, 5},
        {FAN_AIR_STRIKE_STRONG, HIT_RESULT_HIT, 6, true, 6},
        {FAN_AIR_STRIKE_EX, HIT_RESULT_TIMED_GUARD, 1, true, 5},
        {FAN_AIR_STRIKE_WEAK, HIT_RESULT_GUARD, 2, false, 0},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state, true);
        Hold(0);
        while (F0()->state.step < c.contact_step) Hold(0);
        F0()->attack.result = c.result;
        // Zeroing hits_left lets the check below see the rearm as hits_left rising above 0.
        F0()->attack.hits_left = 0;
        int rearm_step = 0;
        for (int i = 0; i < 120 && F0()->state.current == c.state; ++i) {
            const int32_t step = F0()->state.step;
            Hold(0);
            // Records the step fan was on before the frame that reset the result. For the strong
            // strike, a guard planted on step 2 rearms on step 5, while a hit planted on step 6
            // rearms on step 6 itself.
            if (rearm_step == 0 && F0()->attack.result == HIT_RESULT_NONE) {
                rearm_step = step;
                EXPECT_GT(F0()->attack.hits_left, 0) << c.state;
                // A second contact is not answered again.
                F0()->attack.result = HIT_RESULT_HIT;
                F0()->attack.hits_left = 0;
            }
        }
        EXPECT_EQ(rearm_step != 0, c.rearmed) << c.state;
        EXPECT_EQ(rearm_step, c.rearm_step) << c.state;
    }
}

TEST_F(FanTechniques, FlashDashRunsFiveFramesBeforeAPassEndsItAndTrailsASparkleAFrame) {
    struct Case {
        int32_t state;
        int16_t fan_x;
        int16_t opponent_x;
        int dash_frames;
    };
    const Case cases[] = {
        {FAN_FLASH_DASH_WEAK, 6000, 6600, 5},    // passed within the first frames: dashes on to the fifth
        {FAN_FLASH_DASH_STRONG, 6000, 6600, 5},  //
        {FAN_FLASH_DASH_EX, 1000, 15000, 10},    // out of reach: the whole dash step
    };
    for (const Case& c : cases) {
        EnterAlone(c.state);
        F0()->pos_x = c.fan_x;
        F1()->pos_x = c.opponent_x;
        Hold(0);  // the entry frame
        std::vector<int> sparkles;
        int dash_frames = 0;
        for (int i = 0; i < 120 && F0()->state.current != STATE_STAND; ++i) {
            // Whether this frame counts as dashing is judged before it runs, from the move's step
            // 1.
            const bool dashing = F0()->state.current == c.state && F0()->state.step == 1;
            const int before = ObjectsOf(FAN_OBJ_SPARKLE);
            Hold(0);
            dash_frames += dashing ? 1 : 0;
            // Records how many sparkles this one dash frame added. The check below needs exactly
            // one for every dash frame.
            if (dashing) sparkles.push_back(ObjectsOf(FAN_OBJ_SPARKLE) - before);
        }
        EXPECT_EQ(dash_frames, c.dash_frames) << c.state << " from " << c.fan_x;
        EXPECT_EQ(sparkles, std::vector<int>((size_t)dash_frames, 1)) << c.state;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.state;
    }
}

}  // namespace

// Follows each blast move frame by frame in both facings. Every blast that newly appears is
// compared, in order of appearance, with the expected kind, direction and offset from fan's
// position before that frame.
TEST_F(FanTechniques, BlastsAreSetWhereTheirMovesPutThem) {
    struct Place {
        int32_t kind;
        int dx;  // from fan on the frame it is set, times the facing
        int dy;  // from fan; for the floor blast from the floor
    };
    struct Case {
        int32_t state;
        bool air;
        std::vector<Place> places;  // in the order they come
    };
    const Case cases[] = {
        {FAN_BLAST_WEAK, false, {{FAN_OBJ_BLAST_NEAR, 0, 0}, {FAN_OBJ_BLAST_AHEAD, 800, -400}}},
        {FAN_BLAST_STRONG, false, {{FAN_OBJ_BLAST_STRONG, 950, 0}}},
        {FAN_AIR_BLAST_WEAK, true, {{FAN_OBJ_AIR_BLAST, 0, 0}}},
        {FAN_AIR_BLAST_STRONG, true, {{FAN_OBJ_FLOOR_BLAST, 950, 0}}},
        {FAN_AIR_BLAST_EX,
         true,
         {{FAN_OBJ_EX_AIR_BLAST, 800, 400},
          {FAN_OBJ_EX_AIR_BLAST, -400, -800},
          {FAN_OBJ_EX_AIR_BLAST, -200, 800},
          {FAN_OBJ_EX_AIR_BLAST, 200, -400},
          {FAN_OBJ_EX_AIR_BLAST, 0, 0}}},
    };
    for (int8_t facing : {1, -1}) {
        for (const Case& c : cases) {
            EnterFacing(c.state, c.air, facing);
            Hold(0);  // the entry frame
            // Blasts stand still: a new one is one at a place where none stood.
            auto blasts = [] {
                std::vector<std::vector<int>> at;
                for (const GameObject& o : Battle.objects) {
                    if (o.owner == 0 && o.type >= FAN_OBJ_BLAST_NEAR) at.push_back({o.type, o.pos_x, o.pos_y});
                }
                return at;
            };
            size_t seen = 0;
            for (int i = 0; i < 300 && F0()->state.current != STATE_STAND; ++i) {
                const int16_t x = F0()->pos_x;
                const int16_t y = F0()->pos_y;
                const std::vector<std::vector<int>> before = blasts();
                Hold(0);
                for (const GameObject& o : Battle.objects) {
                    if (o.owner != 0 || o.type < FAN_OBJ_BLAST_NEAR) continue;
                    const std::vector<int> place = {o.type, o.pos_x, o.pos_y};
                    // Blasts do not move, so an object whose type and position were already in the
                    // snapshot is an old one and is skipped.
                    if (std::find(before.begin(), before.end(), place) != before.end()) continue;
                    // More new blasts than the case lists stops this case at once.
                    ASSERT_LT(seen, c.places.size()) << c.state;
                    const Place& p = c.places[seen++];
                    const std::string what = std::to_string(c.state) + " blast " + std::to_string(seen);
                    EXPECT_EQ(o.type, p.kind) << what;
                    EXPECT_EQ(o.direction, facing) << what;
                    EXPECT_EQ(o.pos_x, x + facing * p.dx) << what;
                    // Traced for the second EX air blast facing left: x + (-1)(-400) = x + 400 and
                    // y - 800. The floor blast's y is instead 7600 plus its dy.
                    const int base_y = p.kind == FAN_OBJ_FLOOR_BLAST ? 7600 : y;
                    EXPECT_EQ(o.pos_y, base_y + p.dy) << what;
                }
            }
            EXPECT_EQ(seen, c.places.size()) << c.state << " facing " << (int)facing;
        }
    }
}

TEST_F(FanTechniques, AirBlastsFallInTheirLoopUntilTheyTouchDown) {
    struct Case {
        int32_t state;
        int loop_last;  // followed by the step before it while airborne
    };
    const Case cases[] = {{FAN_AIR_BLAST_WEAK, 10}, {FAN_AIR_BLAST_STRONG, 6}, {FAN_AIR_BLAST_EX, 10}};
    for (const Case& c : cases) {
        EnterAlone(c.state, true);
        // Starting at a height of 1000 gives the fall time for at least one full round of the
        // loop.
        F0()->pos_y = 1000;  // high enough for a round of the loop
        int loops = 0;
        int dust = 0;
        for (int i = 0; i < 300 && F0()->state.current != STATE_STAND; ++i) {
            const int32_t step = F0()->state.step;
            // The effect write index is taken before the frame, so EffectsOfFrame lists only the
            // effects written during it.
            const uint8_t effects = Battle.effect_write_index;
            Hold(0);
            if (F0()->state.current != c.state) continue;
            // A round of the loop counts when a frame moves fan from loop_last back to the step
            // before it while still in the move.
            if (step == c.loop_last && F0()->state.step == c.loop_last - 1) ++loops;
            // Counts effects of kind 3 over the whole move. Exactly one must appear.
            for (int32_t kind : EffectsOfFrame(effects)) dust += kind == 3 ? 1 : 0;
        }
        EXPECT_GT(loops, 0) << c.state << ": still airborne after the loop's first round";
        EXPECT_EQ(dust, 1) << c.state;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.state;
    }
}

TEST_F(FanTechniques, CommandsOnThePadStartTheSpecials) {
    struct Case {
        std::vector<uint8_t> pads;
        int32_t state;
    };
    const Case cases[] = {
        {{PAD_DOWN, PAD_DOWN | FWD, FWD | PAD_A}, FAN_BLAST_WEAK},
        {{PAD_DOWN, PAD_DOWN | BACK, BACK | PAD_A}, FAN_SHOT_WEAK},
        {{PAD_DOWN, PAD_DOWN | BACK, BACK | PAD_B}, FAN_SHOT_STRONG},
    };
    for (const Case& c : cases) {
        Start();
        // Two idle frames come before the command.
        Hold(0, 2);
        // Each pad value is held for one frame, in order. One neutral frame follows before the
        // state is checked.
        for (uint8_t pad : c.pads) Hold(pad);
        Hold(0);
        EXPECT_EQ(F0()->state.current, c.state);
    }
}

// Here the EX blast meets the opponent through ordinary play, with no result forced. Across the
// move, at most one orbit 0 spark may exist at any time and exactly one must appear, and the
// opponent's life must fall below 10000.
TEST_F(FanTechniques, ExBlastThatLandsBothStrikesSetsTheSparksAroundTheOpponent) {
    Hold(0, 2);
    Close(80);
    // Exactly 1000 power is given before the EX blast is entered.
    F0()->power = 1000;
    Enter(FAN_BLAST_EX);
    Hold(0);
    int sparks = 0;
    for (int i = 0; i < 200 && F0()->state.current != STATE_STAND; ++i) {
        Hold(0);
        // Keeps the largest orbit 0 count seen on any frame of the move.
        sparks = std::max(sparks, ObjectsOf(FAN_OBJ_ORBIT_0));
    }
    EXPECT_EQ(sparks, 1);
    EXPECT_LT(F1()->life, 10000);
}
