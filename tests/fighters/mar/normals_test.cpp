// mar's normal moves through the fight frame (their lengths are rows of
// tests/fighters/normal_rows_test.cpp): the guard points under the power-up, crouch B's bursts, air C's seven hits, the
// command normal's shot and the shot struck down.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "mar_fixture.h"

namespace {

using namespace mar_test;

using MarNormals = MarFight;

// Each normal runs once under the 1000-cost power-up and once without it. guard_flags must match
// the move's value on exactly its guard frames and be 0 on every other frame.
TEST_F(MarNormals, GuardPointsOnlyUnderThePowerUp) {
    struct Case {
        int32_t state;
        bool air;
        int guard_frames;  // the first steps' frames
        // The guard_flags value expected while the move guards. It differs between the standing,
        // crouching and air C moves.
        uint32_t flags;
    };
    const Case cases[] = {
        {STATE_STAND_C, false, 10, 0x405},
        {STATE_CROUCH_C, false, 9 + 6, 0x406},
        {STATE_AIR_C, true, 8, 0x407},
        {STATE_DASH_B, false, 8, 0x405},
    };
    for (const Case& c : cases) {
        for (int32_t mode : {POWER_UP_COST_1000, POWER_UP_NONE}) {
            EnterAlone(c.state, c.air);
            // The power-up is started directly, with the same 1200 and 600 frame counts that the
            // real power-up sets.
            if (mode == POWER_UP_COST_1000) StartPowerUp(F0(), mode, 1200, 600);
            int guarded = 0;
            // Five frames past the guard frames check that the flags drop back to 0 while the move
            // still runs.
            for (int i = 0; i < c.guard_frames + 5; ++i) {
                Hold(0);
                ASSERT_EQ(F0()->state.current, c.state);
                if (F0()->guard_flags == c.flags) ++guarded;
                else EXPECT_EQ(F0()->guard_flags, 0u) << c.state << " frame " << i;
            }
            EXPECT_EQ(guarded, mode == POWER_UP_COST_1000 ? c.guard_frames : 0) << c.state << " mode " << mode;
        }
    }
}

TEST_F(MarNormals, CrouchBLeavesThreeBurstsEvenWithoutRoomForThem) {
    // The same crouch B is run twice: once with free object slots, once with every slot taken by
    // the opponent.
    for (bool full : {false, true}) {
        EnterAlone(STATE_CROUCH_B);
        if (full) FillObjectTable();
        std::vector<int> spawn_frames;
        int before = 0;
        // 63 calls cover the whole of crouch B. Each rise in the burst count records the call it
        // appeared on.
        for (int i = 0; i < 63; ++i) {
            Hold(PAD_DOWN);
            ASSERT_EQ(F0()->state.current, STATE_CROUCH_B) << i;
            const int now = ObjectsOfKind(MAR_OBJ_CROUCH_BURST);
            if (now > before) spawn_frames.push_back(i);
            before = now;
        }
        // With room, the bursts appear 15 calls apart, on calls 8, 23 and 38. With a full table
        // none appear.
        EXPECT_EQ(spawn_frames, full ? std::vector<int>{} : (std::vector<int>{8, 23, 38})) << full;
        // The 64th call is back in crouch, so a full table does not cut crouch B short.
        Hold(PAD_DOWN);
        EXPECT_EQ(F0()->state.current, STATE_CROUCH) << "runs on to its end either way";
    }
}

TEST_F(MarNormals, CrouchBWaitsForItsBurstsToEnd) {
    // The last burst of frame 38 lives 20 calls: crouch B is refused up to
    // its frame 57 and taken again once it has gone.
    Hold(0, 2);
    F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
    // Ten frames of down settle mar into crouch before B is pressed.
    Hold(PAD_DOWN, 10);
    Hold(PAD_DOWN | PAD_B);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH_B);
    ASSERT_GT(RunUntil(STATE_CROUCH, 80, PAD_DOWN), 0);
    ASSERT_EQ(ObjectsOfKind(MAR_OBJ_CROUCH_BURST), 0) << "all three gone by its end";
    // A burst spawned by hand makes crouch B's refusal depend on this object alone.
    GameObject* burst = SpawnObject(F0(), MAR_OBJ_CROUCH_BURST, 3, 5, 4000, 7589, 1);
    ASSERT_NE(burst, nullptr);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | PAD_B);
    EXPECT_EQ(F0()->state.current, STATE_CROUCH) << "refused while a burst lives";
    while (ObjectsOfKind(MAR_OBJ_CROUCH_BURST) > 0) Hold(PAD_DOWN);
    Hold(PAD_DOWN | PAD_B);
    EXPECT_EQ(F0()->state.current, STATE_CROUCH_B) << "taken once it is gone";
}

TEST_F(MarNormals, AirCHitsSevenTimesAtMost) {
    // Both hang in the air side by side; every re-arm lands.
    Start();
    Hanging();
    Close(80);
    // Both fighters are put at the same height, so air C's hitbox can reach the opponent.
    F1()->pos_y = F0()->pos_y;
    Enter(STATE_AIR_C);
    int hits = 0;
    uint16_t life = F1()->life;
    for (int i = 0; i < 200; ++i) {
        // The opponent is put back level and 800 ahead on every call, so each re-arm of air C
        // finds it.
        F1()->pos_y = F0()->pos_y;
        F1()->pos_x = (int16_t)(F0()->pos_x + 800);
        Hold(0);
        // A hit is counted on each call where the opponent's life changed.
        if (F1()->life != life) ++hits;
        life = F1()->life;
        // A hit freeze keeps mar out of step, so the loop stops only once air C has ended and mar
        // is not frozen.
        if (F0()->state.current != STATE_AIR_C && !IsFighterFrozen(F0())) break;
    }
    EXPECT_EQ(hits, 7);
}

TEST_F(MarNormals, CommandNormalOutOfANormalStillThrowsItsShot) {
    for (bool out_of_a_normal : {false, true}) {
        EnterAlone(out_of_a_normal ? STATE_STAND_A : STATE_STAND);
        Hold(0);
        Enter(STATE_COMMAND_NORMAL_1);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_1);
        // Entered from stand, the command normal carries a throw reaction with reach 550. Entered
        // out of stand A, it has none and its reach is -1.
        EXPECT_EQ(F0()->throw_reaction, out_of_a_normal ? 0 : REACTION_THROW) << out_of_a_normal;
        EXPECT_EQ(F0()->throw_reach_x, out_of_a_normal ? -1 : 550);
        // 8 + 5 + 5 - 1 = 17 calls pass with no shot. The 18th throws it.
        Hold(0, 8 + 5 + 5 - 1);
        EXPECT_EQ(ObjectsOfKind(MAR_OBJ_COMMAND_SHOT), 0);
        Hold(0);
        EXPECT_EQ(ObjectsOfKind(MAR_OBJ_COMMAND_SHOT), 1) << "thrown on step 3, frame 18";
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_SPECIAL], 1) << "the specials may cancel it then";
    }
}

TEST_F(MarNormals, BackCWithAShotOutFallsThroughToTheThrowAttempt) {
    Hold(0, 2);
    F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
    // A command shot already out, placed by hand, makes BACK | C fall through to the throw
    // attempt.
    ASSERT_NE(SpawnObject(F0(), MAR_OBJ_COMMAND_SHOT, 2, 0, 2000, 6400, 1), nullptr);
    Hold(BACK | PAD_C);
    EXPECT_EQ(F0()->state.current, STATE_THROW_ATTEMPT);
}

TEST_F(MarNormals, StruckShotFliesBackBouncesFadesAndHurtsNoOne) {
    Hold(0, 2);
    F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
    // The shot is spawned 1000 ahead of mar and 1200 above it.
    GameObject* shot =
        SpawnObject(F0(), MAR_OBJ_COMMAND_SHOT, 2, 0, (int16_t)(F0()->pos_x + 1000), (int16_t)(F0()->pos_y - 1200), 1);
    ASSERT_NE(shot, nullptr);
    // Struck by a fighter's attack: what the hit pass records on the shot.
    Hold(0, 4);
    shot = FirstObjectOfKind(MAR_OBJ_COMMAND_SHOT);
    ASSERT_NE(shot, nullptr);
    // hits_taken is set by hand, as the hit pass would leave it on a struck shot.
    shot->hits_taken = 1;
    Hold(0);  // still a shot on this call; falling from the next
    GameObject* falling = FirstObjectOfKind(MAR_OBJ_SHOT_FALLING);
    ASSERT_NE(falling, nullptr);
    int16_t last_x = falling->pos_x;
    EXPECT_EQ(falling->attack.result, 0) << "undeclared: it acts on no contact";
    EXPECT_EQ(falling->param, 7);
    const uint16_t life = F1()->life;
    int calls = 0;
    int bounces = 0;
    // The cap of 200 calls stops the loop if the falling shot never ends.
    while (FirstObjectOfKind(MAR_OBJ_SHOT_FALLING) != nullptr && calls < 200) {
        Hold(0);
        ++calls;
        falling = FirstObjectOfKind(MAR_OBJ_SHOT_FALLING);
        if (falling == nullptr) break;
        // Every call moves the falling shot further back than the call before.
        EXPECT_LT(falling->pos_x, last_x) << "backwards, call " << calls;
        last_x = falling->pos_x;
        // A bounce is counted when sound 5 plays while locals[4] is at most 60.
        if (Battle.effect_sound_played[5] && falling->locals[4] <= 60) ++bounces;
        // draw_mode is 0 while locals[4] is at most 60, and 1 above it.
        EXPECT_EQ(falling->draw_mode, falling->locals[4] <= 60 ? 0 : 1) << calls;
        EXPECT_NE(falling->attack.active, 1);
    }
    // The falling shot lasts exactly 91 calls.
    EXPECT_EQ(calls, 91);
    EXPECT_GT(bounces, 0);
    // Neither fighter loses any life to the falling shot.
    EXPECT_EQ(F1()->life, life);
    EXPECT_EQ(F0()->life, 10000);
}

}  // namespace
