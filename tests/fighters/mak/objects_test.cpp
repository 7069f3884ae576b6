// mak's thrown object (244) through the fight frame: its speed by the
// opponent's distance, its arc, the fade once it lands, the burst on any
// contact.

#include "engine/objects.h"

#include "mak_fixture.h"

namespace {

using namespace mak_test;

class MakObjects : public MakFight {
protected:
    // Forward + A with the opponent `distance` ahead, up to the object's
    // first frame: spawned on the move's 16th frame, it runs in that frame's
    // object pass.
    GameObject* Throw(int16_t distance) {
        EnterAt(STATE_COMMAND_NORMAL_1, distance);
        Hold(0, 15);
        F1()->pos_x = (int16_t)(F0()->pos_x + distance);
        Hold(0);
        return FirstObject(MAK_OBJ_THROWN);
    }
};

TEST_F(MakObjects, ThrownObjectSpeedByTheOpponentsDistance) {
    struct Case {
        int16_t distance;  // opponent from mak when the object first runs
        int32_t speed;
    };
    const Case cases[] = {{1300, 20}, {1301, 20}, {2600, 40}, {3900, 60}};
    for (const Case& c : cases) {
        GameObject* o = Throw(c.distance);
        ASSERT_NE(o, nullptr) << c.distance;
        EXPECT_EQ(o->locals[2], c.speed) << c.distance;
        // Spawned 2000 above mak's feet, it rose 45 on its first frame.
        EXPECT_EQ(o->pos_y, F0()->pos_y - 2000 - 45);
        const int16_t x0 = o->pos_x;
        const int16_t y0 = o->pos_y;
        Hold(0);
        EXPECT_EQ(o->pos_x - x0, c.speed) << c.distance;
        EXPECT_EQ(o->pos_y - y0, -42) << "slowing by 3 a frame";
        Hold(0);
        EXPECT_EQ(o->pos_y - y0, -42 - 39);
    }
}

TEST_F(MakObjects, ThrownObjectLandsFadesAndGoes) {
    GameObject* o = Throw(3900);
    ASSERT_NE(o, nullptr);
    TakeVulnerableBoxes(F1());  // nothing to touch on the way
    int frames = 0;
    while (o->locals[1] != 3 && frames < 300) {
        Hold(0);
        ++frames;
        ASSERT_EQ(o->type, MAK_OBJ_THROWN);
    }
    ASSERT_EQ(o->locals[1], 3) << "landed";
    EXPECT_GT(o->pos_y, 7599);
    // The fade: 15 frames in place, the first on the frame it touched down.
    const int16_t x = o->pos_x;
    std::vector<int> alphas = {o->alpha};
    for (int i = 1; i < 15 && ObjectsOf(MAK_OBJ_THROWN) == 1; ++i) {
        Hold(0);
        if (ObjectsOf(MAK_OBJ_THROWN) == 0) break;
        alphas.push_back(o->alpha);
        EXPECT_EQ(o->pos_x, x) << "still on the floor";
        EXPECT_EQ(o->attack.active, 0);
    }
    ASSERT_EQ(alphas.size(), 14u);
    EXPECT_EQ(alphas.front(), 255);
    EXPECT_EQ(alphas.back(), 255 - 17 * 13);
    EXPECT_EQ(ObjectsOf(MAK_OBJ_THROWN), 0) << "gone with the fade's last frame";
}

TEST_F(MakObjects, ThrownObjectBurstsWhenStruckOrOnContact) {
    for (bool struck : {true, false}) {
        GameObject* o = Throw(3900);
        ASSERT_NE(o, nullptr);
        TakeVulnerableBoxes(F1());
        Hold(0, 25);  // step 1: armed
        ASSERT_EQ(o->locals[1], 1);
        EXPECT_EQ(o->attack.active, 1);
        if (struck) o->hits_taken = 1;
        else o->attack.result = HIT_RESULT_GUARD;
        Hold(0);
        EXPECT_EQ(o->locals[1], 4) << struck;
        EXPECT_EQ(o->sprite, 348) << struck;
        EXPECT_EQ(o->attack.active, 0) << struck;
        Hold(0, 14);
        EXPECT_EQ(ObjectsOf(MAK_OBJ_THROWN), 0) << struck << ": gone after the burst's 15 frames";
    }
}

TEST_F(MakObjects, ForwardAIsRefusedWhileItsObjectIsOut) {
    GameObject* o = Throw(3900);
    ASSERT_NE(o, nullptr);
    TakeVulnerableBoxes(F1());
    Hold(0, 30);  // forward + A over
    ASSERT_EQ(F0()->state.current, STATE_STAND);
    Hold(FWD | PAD_A);
    EXPECT_NE(F0()->state.current, STATE_COMMAND_NORMAL_1);
}

}  // namespace
