// nal's visual objects through the fight frame: where each sits, how it
// fades, scales and turns, and when it is gone; none strikes anything.

#include <cstdlib>

#include "nal_fixture.h"

namespace {

using namespace nal_test;

class NalObjects : public NalFight {
protected:
    // A flash of `kind` spawned by side 0 as its attack would, and its first frame run.
    GameObject* Spawned(int32_t kind) {
        Fighter* f = F0();
        GameObject* o = SpawnObject(f, kind, NAL_OBJECT_ARG, NAL_OBJECT_PARAM, (int16_t)(f->pos_x + f->facing * 800),
                                    (int16_t)(f->pos_y - 800), f->facing);
        EXPECT_NE(o, nullptr);
        return o;
    }
};

TEST_F(NalObjects, StandAFlashSlidesAwayAndFades) {
    EnterAlone(STATE_STAND);
    Hold(0);
    GameObject* o = Spawned(NAL_OBJ_FLASH_A);
    const int16_t x = F0()->pos_x;
    for (int f = 0; f < 15; ++f) {
        Hold(0);
        if (f == 0 || f == 14) {
            EXPECT_EQ(o->pos_x - x, 600 + 10 * f) << f;
            EXPECT_EQ(o->pos_y, F0()->pos_y - 1000) << f;
            EXPECT_EQ(o->alpha, 255 - 16 * f) << f;
            EXPECT_EQ(o->scale_x, 50);
            EXPECT_EQ(o->scale_y, 12);
            EXPECT_EQ(o->attack.flags == 0 || o->attack.active == 0, true) << "no attack";
        }
    }
    // Its 16th frame, run by hand: drawn 750 ahead at alpha 15, then deleted
    // (the object pass frees the slot at its end).
    nal_RunObject(F0(), o);
    EXPECT_EQ(o->pos_x - x, 750);
    EXPECT_EQ(o->alpha, 15);
    EXPECT_EQ(o->type, OBJECT_KIND_DELETED);
}

TEST_F(NalObjects, StandCFlashTurnsTheOtherWayFacingLeft) {
    for (int8_t facing : {1, -1}) {
        EnterAlone(STATE_STAND);
        Hold(0);
        F0()->facing = facing;
        GameObject* o = Spawned(NAL_OBJ_FLASH_C);
        Hold(0, 4);  // frames 0..3: the fourth is f = 3
        EXPECT_EQ(o->pos_x, F0()->pos_x + 600 * facing) << (int)facing;
        EXPECT_EQ(o->rotation_z, facing > 0 ? 30 : 330) << (int)facing;
        EXPECT_EQ(o->scale_x, 3 + 16);
        EXPECT_EQ(o->alpha, 255 - 8 * 3);
    }
}

TEST_F(NalObjects, StandBFlashKeepsItsXButFollowsNalsHeight) {
    EnterAlone(STATE_STAND);
    Hold(0);
    GameObject* o = Spawned(NAL_OBJ_FLASH_B);
    const int16_t x = o->pos_x;
    F0()->pos_x = (int16_t)(F0()->pos_x - 1000);
    F0()->pos_y = (int16_t)(F0()->pos_y - 700);
    Hold(0);
    EXPECT_EQ(o->pos_x, x);
    EXPECT_EQ(o->pos_y, F0()->pos_y - 2240);
    // Four pictures of 5 frames, round and round, for 128 frames.
    int32_t sprites[25] = {};
    for (int f = 1; f < 25; ++f) {
        Hold(0);
        sprites[f] = o->sprite;
    }
    EXPECT_EQ(sprites[4], 70);
    EXPECT_EQ(sprites[5], 71);
    EXPECT_EQ(sprites[20], 70) << "back to the first";
    Hold(0, 128 - 26);
    EXPECT_EQ(ObjectsOf(NAL_OBJ_FLASH_B), 1) << "its 127th frame";
    Hold(0);
    EXPECT_EQ(ObjectsOf(NAL_OBJ_FLASH_B), 0) << "gone on its 128th";
}

TEST_F(NalObjects, ForwardAFlashRisesAndStretches) {
    EnterAlone(STATE_STAND);
    Hold(0);
    GameObject* o = Spawned(NAL_OBJ_FLASH_FORWARD);
    Hold(0, 3);  // f = 2
    EXPECT_EQ(o->pos_x, F0()->pos_x + 400);
    EXPECT_EQ(o->pos_y, F0()->pos_y - 2 - 1000);
    EXPECT_EQ(o->scale_x, 44);
    EXPECT_EQ(o->scale_y, 56);
    EXPECT_EQ(o->rotation_z, 345);
}

TEST_F(NalObjects, DustStaysBehindGrowsAndOutlivesAFreeze) {
    EnterAlone(STATE_STAND);
    Hold(0);
    GameObject* o = Spawned(NAL_OBJ_DUST);
    const int16_t y = o->pos_y;
    Hold(0);
    EXPECT_LE(std::abs(o->pos_y - y), 500) << "a random height once";
    EXPECT_EQ(o->freeze_exempt > 0, true);
    EXPECT_EQ(o->layer, 0) << "behind the fighters";
    const int16_t x = o->pos_x;
    const int16_t moved_y = o->pos_y;
    Hold(0, 10);  // f = 10
    EXPECT_EQ(o->pos_x, x);
    EXPECT_EQ(o->pos_y, moved_y);
    EXPECT_EQ(o->scale_x, 10 / 2 + 1);
    EXPECT_EQ(o->alpha, 255 - 80);
    Hold(0, 21);
    EXPECT_EQ(ObjectsOf(NAL_OBJ_DUST), 0) << "32 frames";
}

}  // namespace
