// hat's burst objects through the fight frame: they wait while the button
// that placed them is held, strike once it is let go, break when struck
// while waiting, and each kind comes one at a time; the aura's own script.

#include "engine/objects.h"

#include "hat_fixture.h"

namespace {

using namespace hat_test;

constexpr int BURST_SPAWN_FRAME = 7;  // step 1's first frame, counting the entry frame as 1

GameObject* Find(int32_t kind) {
    for (GameObject& o : Battle.objects) {
        if (o.type == kind && o.owner == 0) return &o;
    }
    return nullptr;
}

class HatBursts : public HatFight {
protected:
    // Side 0 places a burst holding `pad` through its move; the opponent is far off.
    void Place(int32_t state, uint8_t pad) {
        F1()->pos_x = (int16_t)(F0()->pos_x + 5000);
        Enter(state);
        for (int i = 0; i < BURST_SPAWN_FRAME; ++i) Hold(pad);
    }
};

TEST_F(HatBursts, AHeldBurstWaitsAndStrikesSixFramesAfterTheRelease) {
    Hold(0, 2);
    Place(HAT_BURST_A, PAD_A);
    GameObject* o = Find(HAT_OBJ_BURST_A);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(*hat_Latch(F0(), INPUT_A), 1);
    EXPECT_EQ(o->pos_y, F0()->pos_y - 1000) << "over hat";
    const int16_t x = o->pos_x;
    // Held for a long time: drawn, harmless, going nowhere even as hat walks off.
    for (int i = 0; i < 400; ++i) {
        Hold(i < 100 ? (uint8_t)(PAD_A | BACK) : PAD_A);
        ASSERT_EQ(o->type, HAT_OBJ_BURST_A) << i;
        EXPECT_EQ(o->attack.flags, ATTACK_FLAGS_UNDECLARED) << i;
        EXPECT_EQ(o->attack.active, 0) << i;
        EXPECT_EQ(o->sprite, 361);
        EXPECT_EQ(o->pos_x, x);
    }
    // Let go: six frames of opening, thirty of striking, then it stands and closes.
    int first_active = -1;
    int active = 0;
    int gone = -1;
    for (int frame = 1; frame <= 150 && gone < 0; ++frame) {
        Hold(0);
        if (o->type != HAT_OBJ_BURST_A) {
            gone = frame;
            break;
        }
        if (o->attack.active == 1) {
            if (first_active < 0) first_active = frame;
            ++active;
        }
    }
    EXPECT_EQ(*hat_Latch(F0(), INPUT_A), 0);
    EXPECT_EQ(first_active, 1 + 6 + 1) << "the release frame, six frames of opening, then the strike";
    EXPECT_EQ(active, 30);
    EXPECT_EQ(gone, 1 + 108) << "108 frames after the release";
}

TEST_F(HatBursts, ABurstStruckWhileWaitingBreaksWithoutEverStriking) {
    Hold(0, 2);
    Place(HAT_BURST_B, PAD_B);
    GameObject* o = Find(HAT_OBJ_BURST_B);
    ASSERT_NE(o, nullptr);
    Hold(PAD_B, 5);
    o->hits_taken = 1;  // as the engine marks an object a fighter's attack struck
    int frames = 1;
    for (; frames < 60; ++frames) {
        Hold(PAD_B);
        if (o->type != HAT_OBJ_BURST_B) break;
        EXPECT_EQ(o->param, 0x7) << "out of the fighters' reach and of object clashes";
        EXPECT_EQ(o->attack.flags, ATTACK_FLAGS_UNDECLARED);
        EXPECT_EQ(o->attack.active, 0);
    }
    EXPECT_EQ(frames, 1 + 10) << "the breaking frame, then steps 7 and 8";
}

TEST_F(HatBursts, ThreeKindsWaitTogetherEachOnItsOwnButton) {
    Hold(0, 2);
    const uint8_t all = PAD_A | PAD_B | PAD_C;
    Place(HAT_BURST_A, all);
    Hold(all, 20);
    Place(HAT_BURST_B, all);
    Hold(all, 20);
    Place(HAT_BURST_C, all);
    Hold(all, 20);
    GameObject* a = Find(HAT_OBJ_BURST_A);
    GameObject* b = Find(HAT_OBJ_BURST_B);
    GameObject* c = Find(HAT_OBJ_BURST_C);
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
    // A second burst of a kind already out is refused by the special check.
    F0()->commands[10].ready = 5;
    TransitionResult result = {};
    hat_CheckSpecial(F0(), &result);
    EXPECT_EQ(result.flags, 0);
    // Letting B go sets off B alone.
    Hold(PAD_A | PAD_C, 10);
    EXPECT_EQ(b->locals[1], 3) << "B striking";
    EXPECT_EQ(a->locals[1], 0) << "A waiting";
    EXPECT_EQ(c->locals[1], 0) << "C waiting";
    EXPECT_EQ(*hat_Latch(F0(), INPUT_B), 0);
    EXPECT_EQ(*hat_Latch(F0(), INPUT_A), 1);
}

TEST_F(HatBursts, ABurstPlacedWithNoSlotFreeStillSetsItsLatch) {
    Hold(0, 2);
    for (int i = 0; i < OBJECT_SLOTS - 1; ++i) ASSERT_NE(SpawnObject(F1(), 2, 0, 0x3, 0, 0, 1), nullptr);
    Place(HAT_BURST_C, PAD_C);
    EXPECT_EQ(Find(HAT_OBJ_BURST_C), nullptr);
    EXPECT_EQ(*hat_Latch(F0(), INPUT_C), 1);
    Hold(0);
    EXPECT_EQ(*hat_Latch(F0(), INPUT_C), 0) << "cleared on release all the same";
}

TEST_F(HatBursts, TheAuraFadesInAndOutOver228Frames) {
    Hold(0, 2);
    GameObject* o = SpawnObject(F0(), HAT_OBJ_AURA, 3, 0x7, F0()->pos_x, F0()->pos_y, 1);
    ASSERT_NE(o, nullptr);
    struct Case {
        int frame;  // c, the frame counter before the update
        uint8_t alpha;
    };
    const Case cases[] = {{0, 0}, {1, 4}, {63, 252}, {64, 255}, {211, 255}, {212, 255}, {213, 239}, {227, 15}};
    int next = 0;
    for (int c = 0; c < 228; ++c) {
        F0()->pos_x = (int16_t)(5000 + c);
        hat_RunObject(F0(), o);
        EXPECT_EQ(o->pos_x, 5000 + c);
        if (next < 8 && cases[next].frame == c) {
            EXPECT_EQ(o->alpha, cases[next].alpha) << c;
            EXPECT_EQ(o->scale_x, 300);
            EXPECT_EQ(o->draw_mode, 1);
            ++next;
        }
        EXPECT_EQ(o->type, c == 227 ? 1 : HAT_OBJ_AURA) << c;
    }
    // Objects of other kinds are not hat's to run.
    GameObject* other = SpawnObject(F0(), 5, 0, 0, 100, 100, 1);
    hat_RunObject(F0(), other);
    EXPECT_EQ(other->sprite, -1);
    EXPECT_EQ(other->locals[0], 0);
}

}  // namespace
