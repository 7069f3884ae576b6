// mak's thrown object (244) through the fight frame: its speed by the
// opponent's distance, its arc, the fade once it lands, the burst on any
// contact.

#include "engine/objects.h"

#include "engine/gauges.h"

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

// An object of mak's spawned straight into the world, as mak's state would.
GameObject* SpawnOwn(int32_t kind, int16_t dx = 0, int16_t dy = 0) {
    Fighter* f = F0();
    return SpawnObject(f, kind, 3, 5, (int16_t)(f->pos_x + dx), (int16_t)(f->pos_y + dy), f->facing);
}

TEST_F(MakObjects, FiguresTakeTheFollowUpOnlyOnVariantOneAtStepFiveFrameOne) {
    struct Case {
        int32_t kind;
        int variant_from;  // mak's variant is 1 from this frame of the figure's life; -1 never
        bool follow_up;
        int16_t follow_up_sprite;
    };
    // Steps 0..4 last 3 frames: step 5 frame 1 is the figure's 17th frame (index 16).
    const Case cases[] = {{MAK_OBJ_FIGURE, 0, true, 306},
                          {MAK_OBJ_FIGURE_HELD, 16, true, 318},
                          {MAK_OBJ_FIGURE, 17, false, 0},
                          {MAK_OBJ_FIGURE_HELD, -1, false, 0}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        GameObject* o = SpawnOwn(c.kind, -1000);
        ASSERT_NE(o, nullptr);
        bool followed = false;
        int life = 0;
        for (; life < 400 && o->type == c.kind; ++life) {
            F0()->state.variant = c.variant_from >= 0 && life >= c.variant_from ? 1 : 0;
            Hold(0);
            if (o->type == c.kind && o->locals[1] == 11) {
                followed = true;
                EXPECT_EQ(o->sprite, c.follow_up_sprite) << c.kind;
            }
            EXPECT_EQ(o->attack.active, 0);
        }
        EXPECT_EQ(followed, c.follow_up) << c.kind << " " << c.variant_from;
        // 33 frames without the follow-up; with it 16, then steps 11..26 from the 17th.
        EXPECT_EQ(life, c.follow_up ? 16 + 11 + 4 * 3 + 5 * 5 + 30 + 5 * 3 : 33) << c.kind << " " << c.variant_from;
    }
}

TEST_F(MakObjects, FiguresRunThroughFifteenFramesOfAFreezeAndWaitAtTheirChoice) {
    Start();
    Hold(0, 2);
    GameObject* o = SpawnOwn(MAK_OBJ_FIGURE, -1000);
    ASSERT_NE(o, nullptr);
    RequestFreeze(F0(), 61, 61, 61, 61, 61, 61);
    int ran = 0;
    for (int i = 0; i < 40; ++i) {
        const int32_t before = o->locals[1] * 100 + o->locals[0];
        Hold(0);
        ran += o->locals[1] * 100 + o->locals[0] != before ? 1 : 0;
    }
    // Its first frame, then the 15 it is exempt for; then it stands with the
    // rest, its next frame the one that reads mak's variant.
    EXPECT_EQ(ran, 16);
    EXPECT_EQ(o->locals[1], 5);
    EXPECT_EQ(o->locals[0], 1);
}

TEST_F(MakObjects, TheExThrowsFigureTakesTheFollowUpOnlyWhenTheThrowTakes) {
    for (bool takes : {true, false}) {
        Start();
        Hold(0, 2);
        Close(takes ? 220 : 500);
        F0()->power = 1000;
        Enter(MAK_COMMAND_THROW_EX);
        bool followed = false;
        bool seen = false;
        for (int i = 0; i < 200; ++i) {
            Hold(0);
            const GameObject* o = FirstObject(MAK_OBJ_FIGURE);
            seen = seen || o != nullptr;
            followed = followed || (o != nullptr && o->locals[1] >= 11);
        }
        EXPECT_TRUE(seen);
        EXPECT_EQ(followed, takes) << takes;
        EXPECT_EQ(F1()->state.current == STATE_HELD_BY_OPPONENT || F1()->state.current == STATE_LAUNCHED ||
                      F1()->life < 10500,
                  takes);
        EXPECT_EQ(ObjectsOf(MAK_OBJ_FIGURE), 0) << "gone either way";
    }
}

TEST_F(MakObjects, TheSupersDropIsHarmlessForFourFramesThenStrikesThroughStepOne) {
    Start();
    Hold(0, 2);
    TakeVulnerableBoxes(F1());  // nothing to strike: the attack stays as the drop declares it
    GameObject* o = SpawnOwn(MAK_OBJ_SUPER, 3200, -12000);
    ASSERT_NE(o, nullptr);
    std::vector<int> active;
    std::vector<int> fall;
    int16_t y = o->pos_y;
    for (int i = 0; i < 36 && o->type == MAK_OBJ_SUPER; ++i) {
        Hold(0);
        if (o->type != MAK_OBJ_SUPER) break;
        active.push_back(o->attack.active);
        fall.push_back(o->pos_y - y);
        y = o->pos_y;
    }
    std::vector<int> expected(35, 0);  // seen on 35 frames, gone in the 36th
    for (int i = 4; i < 15; ++i) expected[i] = 1;  // from its fifth frame to the end of step 1 (12 + 3 frames)
    EXPECT_EQ(active, expected);
    EXPECT_EQ(fall[0], 1000);
    EXPECT_EQ(fall[11], 1000) << "falling through step 0";
    EXPECT_EQ(fall[12], 0);
    EXPECT_EQ(ObjectsOf(MAK_OBJ_SUPER), 0) << "gone after 36 frames";
}

TEST_F(MakObjects, BurstsStandWhereTheyCameOutArmedOnStepsTwoToFive) {
    for (int32_t kind : {MAK_OBJ_BURST_WEAK, MAK_OBJ_BURST_STRONG, MAK_OBJ_BURST_EX}) {
        Start();
        Hold(0, 2);
        TakeVulnerableBoxes(F1());
        GameObject* o = SpawnOwn(kind, 500);
        ASSERT_NE(o, nullptr);
        const int16_t x = o->pos_x;
        std::vector<int> active;
        for (int i = 0; i < 27 && o->type == kind; ++i) {
            Hold(0);
            if (o->type != kind) break;
            active.push_back(o->attack.active);
            EXPECT_EQ(o->pos_x, x);
            EXPECT_EQ(o->attack.attack_class, kind == MAK_OBJ_BURST_EX ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL);
        }
        std::vector<int> expected(27, 0);
        for (int i = 6; i < 18; ++i) expected[i] = 1;
        expected.back() = 0;
        EXPECT_EQ(active, std::vector<int>(expected.begin(), expected.end() - 1)) << kind << ": 26 frames seen, gone in the 27th";
        EXPECT_EQ(ObjectsOf(kind), 0) << kind;
    }
}

}  // namespace
