// shi's normal moves through the fight frame: the C attacks throw their
// shots and offer the specials while the shot goes, the air moves end on
// touching down (94 only from its falling step), a full object table loses
// the shot and nothing else, and forward + C in the air grabs.

#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "shi_fixture.h"

namespace {

using namespace shi_test;

// Adds a sampler of the kind-17 window and an object-table filler to ShiFight.
class ShiNormals : public ShiFight {
protected:
    // Frames of side 0 in `state` on which kind 17 was open afterwards.
    std::vector<int> SpecialFrames(int32_t state, int limit) {
        std::vector<int> frames;
        // Stops at the limit or once the state is left; a frame that leaves the state is not
        // recorded, even if its window is open.
        for (int i = 0; i < limit && F0()->state.current == state; ++i) {
            Hold(0);
            if (F0()->state.current == state && F0()->action_windows[ACTION_KIND_SPECIAL] == 1) frames.push_back(i);
        }
        return frames;
    }

    // Every object slot but the last taken by something that is not shi's.
    static void FillObjectTable() {
        // Leaves only the last slot free, and sets side 1 as the owner of every filled slot.
        for (int i = 0; i < OBJECT_SLOTS - 1; ++i) {
            GameObject* o = &Battle.objects[i];
            o->type = 500;  // no updater knows it
            o->owner = 1;
            o->owner_slot = 1;
        }
    }
};

// Inclusive list, so Range(11, 15) is 11, 12, 13, 14, 15; it is empty when first > last.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

TEST_F(ShiNormals, ShotMovesThrowTheirShotAndOfferTheSpecialsWhileItGoes) {
    struct Case {
        const char* what;
        int32_t state;
        bool airborne;
        int32_t shot;
        int shot_frame;             // counted from 0
        std::vector<int> specials;  // frames with kind 17 open
        int16_t dx, dy;             // where the shot starts
        int frames;                 // the whole move
    };
    const Case cases[] = {
        {"stand C", STATE_STAND_C, false, SHI_OBJ_THROWN_SHOT, 11, Range(11, 15), 1000 + 100, -1000, 36},
        {"throw attempt", STATE_THROW_ATTEMPT, false, SHI_OBJ_THROWN_SHOT, 11, Range(11, 15), 1000 + 100, -1000, 36},
        {"air C", STATE_AIR_C, true, SHI_OBJ_DIVE_SHOT, 15, Range(15, 19), 500, -500, 33},
        {"command normal 1", STATE_COMMAND_NORMAL_1, true, SHI_OBJ_HOVER_SHOT, 15, Range(15, 19), 500, -500, 33},
    };
    for (const Case& c : cases) {
        Start();
        if (c.airborne) Airborne();
        else Hold(0, 2);
        Enter(c.state);
        const uint16_t power = F0()->power;
        uint16_t gained = 0;
        int shot_at = -1;
        int16_t x = 0, y = 0;
        std::vector<int> specials;
        int frames = 0;
        // Position is sampled before each step, so the shot's start offset is measured from where
        // the fighter stood as that frame began; frames == 0 lets the entering frame run.
        for (; frames < 80 && (frames == 0 || F0()->state.current == c.state); ++frames) {
            x = F0()->pos_x;
            y = F0()->pos_y;
            Hold(0);
            if (F0()->state.current != c.state) break;
            if (frames == 0) gained = (uint16_t)(F0()->power - power);  // a hit of the shot gives more later
            const GameObject* shot = FindObject(c.shot);
            if (shot != nullptr && shot_at < 0) {
                shot_at = frames;
                // The thrown shot has flown its first 100 already.
                EXPECT_EQ(shot->pos_x, x + c.dx) << c.what;
                EXPECT_EQ(shot->pos_y, y + c.dy) << c.what;
            }
            if (F0()->action_windows[ACTION_KIND_SPECIAL] == 1) specials.push_back(frames);
            EXPECT_EQ(F0()->attack.active, 0) << c.what << ": no strike of its own";
        }
        EXPECT_EQ(shot_at, c.shot_frame) << c.what;
        // The last frame of the move also opens kind 17 as one of its end windows, so it is
        // checked on its own and dropped before the shot's run is compared.
        EXPECT_EQ(specials.back(), c.frames - 1) << c.what << ": the end windows";
        specials.pop_back();
        EXPECT_EQ(specials, c.specials) << c.what;
        EXPECT_EQ(frames, c.frames) << c.what;
        // Command normal 1 gives 8 power on its first frame and the other three moves 16.
        EXPECT_EQ(gained, c.state == STATE_COMMAND_NORMAL_1 ? 8 : 16) << c.what;
        if (c.airborne) {
            EXPECT_EQ(F0()->state.variant, 0) << c.what << ": falls with the plain pictures";
        }
    }
}

TEST_F(ShiNormals, AFullObjectTableLosesTheShotOnly) {
    const int32_t states[] = {STATE_STAND_C, STATE_AIR_C, STATE_COMMAND_NORMAL_1};
    for (int32_t state : states) {
        Start();
        if (state == STATE_STAND_C) Hold(0, 2);
        else Airborne();
        FillObjectTable();
        Enter(state);
        Hold(0);
        const int frames = FramesIn(state, 80);
        // Without a free slot each move still runs its full length, 36 frames for stand C and 33
        // for the air moves.
        EXPECT_EQ(frames, state == STATE_STAND_C ? 36 : 33) << state;
        EXPECT_EQ(
            CountObjects(SHI_OBJ_THROWN_SHOT) + CountObjects(SHI_OBJ_DIVE_SHOT) + CountObjects(SHI_OBJ_HOVER_SHOT), 0)
            << state;
        EXPECT_EQ(Battle.objects[OBJECT_SLOTS - 1].type, 0) << "the last slot is never given out";
    }
}

TEST_F(ShiNormals, AirMovesEndOnTouchingDown) {
    struct Case {
        const char* what;
        int32_t state;
        int frames_before;  // frames of the move before the touch-down
        bool lands;
    };
    const Case cases[] = {
        {"air A", STATE_AIR_A, 3, true},
        {"air B", STATE_AIR_B, 0, true},
        {"air C", STATE_AIR_C, 5, true},
        {"air throw attempt", STATE_AIR_THROW_ATTEMPT, 1, true},
        {"command normal 2", STATE_COMMAND_NORMAL_2, 10, true},
        {"command normal 1 before its fall", STATE_COMMAND_NORMAL_1, 10, false},
        {"command normal 1 in its fall", STATE_COMMAND_NORMAL_1, 18, true},
    };
    for (const Case& c : cases) {
        Start();
        Airborne();
        Enter(c.state);
        // frames_before + 1 steps keep the move going up to the forced touch-down; command normal
        // 1 after 11 frames is before its fall and after 19 it is in it.
        Hold(0, c.frames_before + 1);
        ASSERT_EQ(F0()->state.current, c.state) << c.what;
        F0()->motion.mode = MOTION_CLEARED;  // the arc ended on the floor
        // The write index before the touch-down frame marks where that frame's effects begin, so
        // only the effects it spawned are read.
        const uint8_t effects = Battle.effect_write_index;
        Hold(0);
        const std::vector<int32_t> dust = EffectsOfFrame(effects);
        // The state is checked one frame after the dust frame.
        Hold(0);
        if (c.lands) {
            EXPECT_EQ(dust, std::vector<int32_t>{3}) << c.what;
            EXPECT_EQ(F0()->state.current, STATE_LAND) << c.what;
        } else {
            EXPECT_TRUE(dust.empty()) << c.what;
            EXPECT_EQ(F0()->state.current, c.state) << c.what;
        }
    }
}

TEST_F(ShiNormals, LandingFrameOpensTheAttacksAndClearsTheStrike) {
    Airborne();
    Enter(STATE_AIR_B);
    // Two frames into air B its strike is live, and the assert confirms that before the landing is
    // forced.
    Hold(0, 2);
    ASSERT_NE(F0()->attack.flags, 0u);
    F0()->motion.mode = MOTION_CLEARED;
    Hold(0);
    EXPECT_EQ(F0()->attack.flags, 0u);
    EXPECT_EQ(F0()->sprite, 25);
    for (int k = 0; k < ACTION_KIND_COUNT; ++k) {
        EXPECT_EQ(F0()->action_windows[k], k >= 2 && k <= 19 ? 1 : 0) << "kind " << k;
    }
}

TEST_F(ShiNormals, DashCLeavesOneAirSpecial) {
    Hold(0, 2);
    Enter(STATE_DASH_C);
    Hold(0, 12);
    // Twelve frames into dash C the fighter is airborne with only the air special left, both as a
    // count and as a flag.
    EXPECT_EQ(F0()->airborne, 1);
    const uint8_t expected[4] = {0, 0, 0, 1};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(F0()->air_move_counts[m], expected[m]) << m;
        EXPECT_EQ(F0()->air_move_flags[m], expected[m]) << m;
    }
}

TEST_F(ShiNormals, GroundNormalsReachAnOpponentCloseBy) {
    const int32_t states[] = {STATE_STAND_A,  STATE_STAND_B, STATE_CROUCH_A, STATE_CROUCH_B,
                              STATE_CROUCH_C, STATE_DASH_A,  STATE_DASH_B,   STATE_DASH_C};
    for (int32_t state : states) {
        Start(FIGHTER_RAN);
        Hold(0, 2);
        Enter(state);
        bool hit = false;
        for (int i = 0; i < 60 && !hit; ++i) {
            // Called before every step rather than once, so the gap is set anew each frame; the
            // loop ends on the first frame the opponent is in hit stun or launched, or after 60
            // frames.
            Close(80);
            Hold(0);
            hit = F1()->state.current == STATE_HIT_STUN || F1()->state.current == STATE_LAUNCHED;
        }
        EXPECT_TRUE(hit) << state;
        EXPECT_LT(F1()->life, 11000) << state;
    }
}

}  // namespace
