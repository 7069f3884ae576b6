// ran's objects through the fight frame: the weak companion's run, attack and
// shot, a hit during the run, orders taken by the power-up's companion, the
// shots' contacts and bursts, and a healer cut short.

#include "engine/objects.h"

#include <algorithm>
#include <vector>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "ran_fixture.h"

namespace {

using namespace ran_test;

bool IsCompanion(int32_t kind) { return kind >= RAN_OBJ_CALL_WEAK && kind <= RAN_OBJ_WAITING; }

GameObject* Companion() {
    for (GameObject& o : Battle.objects) {
        if (o.owner == 0 && IsCompanion(o.type)) return &o;
    }
    return nullptr;
}

class RanObjects : public RanFight {
protected:
    // The weak call from the next frame on; returns once the companion is
    // out, called in with the camera at `camera_x`.
    GameObject* CallWeak(int16_t camera_x) {
        Hold(0, 2);
        Enter(RAN_CALL_WEAK);
        Hold(0, 5);
        Battle.camera.x = camera_x;  // read by the call, before this frame's camera pass
        Hold(0);
        return Companion();
    }

    // ran's power-up and its companion beside ran.
    GameObject* PowerUp() {
        F0()->power = 2000;
        Hold(0, 2);
        Enter(STATE_POWER_UP);
        Hold(0, 11);
        return FirstObject(RAN_OBJ_IDLE);
    }
};

TEST_F(RanObjects, TheWeakCompanionRunsInAttacksShootsAndLeaves) {
    TakeVulnerableBoxes(F1());  // the shot flies on past the opponent
    GameObject* o = CallWeak(0);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->type, RAN_OBJ_CALL_WEAK);
    EXPECT_EQ(o->pos_x, -800 + 30);
    EXPECT_EQ(o->locals[2], -800 + 2000) << "where it stops running";
    // 13 run steps of 5 frames at 30 a frame: 65 updates in all.
    Hold(0, 64);
    EXPECT_EQ(o->pos_x, 1150);
    EXPECT_EQ(ObjectStep(o), 8) << "the attack starts";
    EXPECT_EQ(o->sprite, 264) << "it ran 13 cycle steps";
    Hold(0, 5 * 5);  // steps 8..12
    EXPECT_EQ(ObjectsOf(RAN_OBJ_FLASH_WEAK), 0);
    Hold(0);  // step 13: the flash, ahead of its middle
    const GameObject* flash = FirstObject(RAN_OBJ_FLASH_WEAK);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->pos_x, 1650);
    EXPECT_EQ(flash->pos_y, 7599 - 1000);
    EXPECT_EQ(flash->param, 7);
    EXPECT_EQ(F0()->voice_request, 5);
    Hold(0, 3 + 5 + 5 + 4);  // step 17: the shot
    EXPECT_EQ(ObjectsOf(RAN_OBJ_FLASH_WEAK), 0) << "18 frames, then gone";
    Hold(0);
    GameObject* shot = FirstObject(RAN_OBJ_SHOT_WEAK);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->pos_x, 1650) << "its launch frame";
    EXPECT_EQ(shot->pos_y, 7599 - 1000);
    EXPECT_EQ(shot->attack.flags, 7);
    EXPECT_EQ(shot->attack.attack_class, ATTACK_CLASS_SPECIAL);
    EXPECT_EQ(shot->attack.stand_case.damage, 800);
    EXPECT_EQ(shot->attack.spark_variant, 4);
    EXPECT_EQ(Battle.effect_sound_played[25], 1);
    // Counted from the shot's launch frame: it flies at 100 a frame. The
    // companion ends its script 29 frames after the shot and, far behind the
    // fighters (more than 3700 from their mid-point), is gone on its first
    // step away, freeing the companion flag.
    int frame = 0;
    int gone = -1;
    while (FirstObject(RAN_OBJ_SHOT_WEAK) != nullptr && frame < 300) {
        Hold(0);
        ++frame;
        if (frame == 1) {
            EXPECT_EQ(shot->pos_x, 1750);
            EXPECT_EQ(shot->attack.active, 1);
        }
        if (gone < 0 && Companion() == nullptr) gone = frame;
        EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_COMPANION], gone < 0 ? 1 : 0) << frame;
    }
    EXPECT_EQ(gone, 30);
    EXPECT_EQ(frame, (17050 - 1650) / 100) << "deleted at the first x past 17000";
}

TEST_F(RanObjects, ACompanionHitDuringItsRunIsKnockedBackThenLeaves) {
    GameObject* o = CallWeak(Battle.camera.x);
    ASSERT_NE(o, nullptr);
    Hold(0, 10);
    o->hits_taken = 1;  // struck by the opponent's attack
    Hold(0);            // its update ends in the knocked companion
    ASSERT_EQ(o->type, RAN_OBJ_KNOCKED);
    EXPECT_EQ(o->param, 7) << "out of reach from now on";
    const int16_t x = o->pos_x;
    const int16_t y = o->pos_y;
    Hold(0);
    EXPECT_EQ(o->pos_x, x - 50) << "against its facing";
    EXPECT_EQ(o->pos_y, y - 75) << "rising 75 on its first frame";
    Hold(0, 31);
    EXPECT_EQ(o->pos_x, x - 1600) << "1600 units in 32 frames";
    EXPECT_EQ(o->pos_y, 7599) << "the floor stops it";
    Hold(0, 3 + 5 + 5 + 5);
    EXPECT_EQ(o->type, RAN_OBJ_LEAVING);
    EXPECT_EQ(o->hits_taken, 0);
    EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_COMPANION], 1) << "still out while knocked away";
    // It leaves against its facing, and the flag drops only once it is more
    // than 3700 from the fighters' mid-point (clamped to 3200..12800).
    const int32_t mid = (F0()->pos_x + F1()->pos_x) / 2;
    ASSERT_GT(mid, 3200);
    int frames = 0;
    int32_t next_x = o->pos_x - 80;
    while (Companion() != nullptr && frames < 400) {
        EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_COMPANION], 1) << frames;
        Hold(0);
        ++frames;
        if (Companion() != nullptr) {
            EXPECT_EQ(Companion()->pos_x, next_x) << frames;
            EXPECT_LE(mid - next_x, 3700) << frames;
        } else {
            EXPECT_GT(mid - next_x, 3700) << frames;
        }
        next_x -= 80;
    }
    EXPECT_LT(frames, 400);
    EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_COMPANION], 0);
}

TEST_F(RanObjects, OrdersAreTakenEXFirstAndTheWeakOneOnTheNextPass) {
    TakeVulnerableBoxes(F1());
    GameObject* o = PowerUp();
    ASSERT_NE(o, nullptr);
    F0()->fighter_flags[RAN_FLAG_ORDER_WEAK] = 1;
    F0()->fighter_flags[RAN_FLAG_ORDER_EX] = 1;
    Hold(0);
    ASSERT_EQ(o->type, RAN_OBJ_ORDERED);
    EXPECT_EQ(o->direction, 1) << "facing the opponent";
    Hold(0);
    EXPECT_EQ(o->locals[2], 2) << "the EX order";
    EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_ORDER_EX], 0);
    EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_ORDER_WEAK], 1) << "waits for the next pass";
    // The ordered attack: flash on step 5, shot on step 9, idle again at step 19.
    std::vector<int32_t> fired;
    for (int i = 0; i < 300 && fired.size() < 4; ++i) {
        for (int32_t kind : {RAN_OBJ_FLASH_EX, RAN_OBJ_SHOT_EX, RAN_OBJ_FLASH_WEAK, RAN_OBJ_SHOT_WEAK}) {
            const bool seen = std::find(fired.begin(), fired.end(), kind) != fired.end();
            if (!seen && ObjectsOf(kind) > 0) fired.push_back(kind);
        }
        Hold(0);
    }
    const std::vector<int32_t> expected = {RAN_OBJ_FLASH_EX, RAN_OBJ_SHOT_EX, RAN_OBJ_FLASH_WEAK, RAN_OBJ_SHOT_WEAK};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_ORDER_WEAK], 0);
}

TEST_F(RanObjects, ThePowerUpsCompanionStandingOnRansSpotTurnsAboutEveryFrame) {
    GameObject* o = PowerUp();
    ASSERT_NE(o, nullptr);
    o->pos_x = F0()->pos_x;
    int8_t direction = o->direction;
    for (int i = 0; i < 20; ++i) {
        Hold(0);
        ASSERT_EQ(o->type, RAN_OBJ_IDLE) << i;
        EXPECT_EQ(o->direction, -direction) << i;
        direction = o->direction;
    }
    // A step behind ran it turns to face ran once.
    o->pos_x = (int16_t)(F0()->pos_x + 10);
    Hold(0, 3);
    EXPECT_EQ(o->direction, -1);
}

TEST_F(RanObjects, ShotsBurstAfterTheirContactsTheEXShotAfterFive) {
    struct Case {
        int32_t kind;
        int contacts;
    };
    const Case cases[] = {{RAN_OBJ_SHOT_WEAK, 1}, {RAN_OBJ_SHOT_STRONG, 1}, {RAN_OBJ_SHOT_EX, 5}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        GameObject* shot = SpawnObject(F0(), c.kind, 3, 1, (int16_t)(F1()->pos_x - 1000), 7000, 1);
        ASSERT_NE(shot, nullptr);
        std::vector<int> contact_frames;
        int life = F1()->life;
        int frame = 0;
        for (; frame < 200 && FirstObject(c.kind) != nullptr; ++frame) {
            Hold(0);
            if (F1()->life < life) contact_frames.push_back(frame);
            life = F1()->life;
        }
        ASSERT_EQ((int)contact_frames.size(), c.contacts) << c.kind;
        for (size_t i = 1; i < contact_frames.size(); ++i) {
            EXPECT_GE(contact_frames[i] - contact_frames[i - 1], 4) << c.kind << ": three frames' pause after each";
        }
        // The burst (steps 5 and 6, 10 frames), then gone.
        EXPECT_EQ(frame - contact_frames.back(), 10 + 1) << c.kind;
    }
}

TEST_F(RanObjects, AHealerCutShortGivesThatFramesLifeAndLeaves) {
    Fighter* f = F0();
    f->life = 5000;
    Hold(0, 2);
    Hold(PAD_D);
    ASSERT_EQ(f->state.current, STATE_HEAL);
    Hold(0, 40);  // the companion out since frame 10, healing from its step 3
    GameObject* o = FirstObject(RAN_OBJ_HEALER);
    ASSERT_NE(o, nullptr);
    ASSERT_GE(ObjectStep(o), 3);
    uint16_t life = f->life;
    Hold(0);
    EXPECT_EQ(f->life, life + 24) << "24 a frame";
    // Knocked into hit stun: the healer gives this frame's 24 and goes.
    SetStateNow(STATE_HIT_STUN, f);
    life = f->life;
    Hold(0);
    EXPECT_EQ(f->life, life + 24);
    EXPECT_EQ(o->type, RAN_OBJ_LEAVING);
    life = f->life;
    Hold(0);
    EXPECT_EQ(f->life, life) << "no more";
}

}  // namespace
