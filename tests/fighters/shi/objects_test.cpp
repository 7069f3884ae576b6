// shi's shots as the object pass runs them: the thrown shot breaks on any
// contact, its break plays out and goes, the hover shot cannot be touched
// until it dives, the dive shot dives at once, and a shot taken over by the
// opponent keeps running under shi's updater.

#include "engine/objects.h"

#include "shi_fixture.h"

namespace {

using namespace shi_test;

class ShiObjects : public ShiFight {
protected:
    // A shot of shi's in front of it, flying right; or behind it, flying
    // left, where it meets nobody.
    GameObject* Shoot(int32_t kind, int16_t y = 4000, bool behind = false) {
        Hold(0, 2);
        if (behind) return SpawnObject(F0(), kind, 2, 1, (int16_t)(F0()->pos_x - 1500), y, -1);
        return SpawnObject(F0(), kind, 2, 1, (int16_t)(F0()->pos_x + 1000), y, 1);
    }
};

TEST_F(ShiObjects, ThrownShotBreaksOnAnyContact) {
    struct Case {
        int32_t result;
        int32_t kind_after;
    };
    const Case cases[] = {{HIT_RESULT_HIT, SHI_OBJ_SHOT_BREAK},        {HIT_RESULT_GUARD, SHI_OBJ_SHOT_BREAK},
                          {HIT_RESULT_PARRY, SHI_OBJ_SHOT_BREAK},      {HIT_RESULT_CLASH, SHI_OBJ_SHOT_BREAK},
                          {HIT_RESULT_PUSH_GUARD, SHI_OBJ_SHOT_BREAK}, {HIT_RESULT_NONE, SHI_OBJ_THROWN_SHOT}};
    for (const Case& c : cases) {
        Start();
        GameObject* shot = Shoot(SHI_OBJ_THROWN_SHOT);
        const int16_t x = shot->pos_x;
        Hold(0, 4);
        EXPECT_EQ(shot->attack.active, 1) << "active from its third update";
        EXPECT_EQ(shot->pos_x, x + 4 * 100);
        shot->attack.result = c.result;
        Hold(0);
        EXPECT_EQ(shot->type, c.kind_after) << c.result;
        if (c.kind_after != SHI_OBJ_SHOT_BREAK) continue;
        EXPECT_EQ(shot->attack.active, 0) << "the break strikes nothing";
        EXPECT_EQ(shot->attack.result, 0) << "the contact that broke it is not the break's";
        int updates = 0;
        while (shot->type == SHI_OBJ_SHOT_BREAK && updates < 20) {
            Hold(0);
            ++updates;
        }
        EXPECT_EQ(updates, 11) << "gone on the 11th update after the change";
        EXPECT_EQ(shot->type, 0) << "the slot is free again";
    }
}

TEST_F(ShiObjects, ThrownShotHitsAStandingOpponent) {
    Start(FIGHTER_RAN);
    Hold(0, 2);
    Close(200);
    Enter(STATE_STAND_C);
    bool broke = false;
    for (int i = 0; i < 60 && !broke; ++i) {
        Hold(0);
        broke = FindObject(SHI_OBJ_SHOT_BREAK) != nullptr;
    }
    EXPECT_TRUE(broke);
    EXPECT_EQ(FindObject(SHI_OBJ_THROWN_SHOT), nullptr);
    EXPECT_LT(F1()->life, 11000);
}

TEST_F(ShiObjects, HoverShotIsOutOfReachForSixtyFramesThenBreaksOnContactOrTheFloor) {
    struct Case {
        const char* what;
        int contact_at;  // update before which something touches it, -1 never
        int16_t y;
        int breaks_at;  // the update that sends it into its break
    };
    const Case cases[] = {
        {"touched while diving", 70, 4000, 70},
        {"dives below the floor", -1, 7000, 67},  // 8 dives of 75 from update 60: y 7600
    };
    for (const Case& c : cases) {
        Start();
        GameObject* shot = Shoot(SHI_OBJ_HOVER_SHOT, c.y, true);
        const int16_t x = shot->pos_x;
        int broke = -1;
        for (int update = 0; update < 100 && shot->type == SHI_OBJ_HOVER_SHOT; ++update) {
            if (update == c.contact_at) shot->attack.result = HIT_RESULT_HIT;
            Hold(0);
            if (update < 60) {
                // Inactive, so no attack or object can reach it; it stays put.
                EXPECT_EQ(shot->attack.active, 0) << c.what << " update " << update;
                EXPECT_EQ(shot->pos_x, x) << c.what << " update " << update;
            }
            if (broke < 0 && shot->locals[1] >= 6) broke = update;
        }
        EXPECT_EQ(broke, c.breaks_at) << c.what;
    }
}

TEST_F(ShiObjects, HoverShotDivesAfterSixtyFramesAndBreaksOnItsFirstContact) {
    GameObject* shot = Shoot(SHI_OBJ_HOVER_SHOT);
    Hold(0, 60);
    EXPECT_EQ(shot->locals[1], 3) << "the dive begins";
    const int16_t x = shot->pos_x, y = shot->pos_y;
    Hold(0);
    EXPECT_EQ(shot->attack.active, 1);
    EXPECT_EQ(shot->pos_x, x + 75);
    EXPECT_EQ(shot->pos_y, y + 75);
    shot->attack.result = HIT_RESULT_GUARD;
    Hold(0);
    EXPECT_EQ(shot->locals[1], 6) << "breaking";
    Hold(0, 10);
    EXPECT_EQ(shot->type, 0) << "gone after its two break steps";
}

TEST_F(ShiObjects, DiveShotDivesAtOnce) {
    GameObject* shot = Shoot(SHI_OBJ_DIVE_SHOT);
    Hold(0, 5);
    EXPECT_EQ(shot->attack.active, 0) << "step 0 sets out";
    const int16_t y = shot->pos_y;
    Hold(0);
    EXPECT_EQ(shot->attack.active, 1);
    EXPECT_EQ(shot->pos_y, y + 75);
    shot->attack.result = HIT_RESULT_CLASH;
    Hold(0, 11);
    EXPECT_EQ(shot->type, 0);
}

TEST_F(ShiObjects, ShotTakenOverByTheOpponentKeepsRunning) {
    Start(FIGHTER_RAN);
    GameObject* shot = Shoot(SHI_OBJ_THROWN_SHOT);
    Hold(0);
    shot->owner = 1;  // as an opposing reflector leaves it
    shot->direction = -1;
    const int16_t x = shot->pos_x;
    Hold(0, 2);
    EXPECT_EQ(shot->type, SHI_OBJ_THROWN_SHOT);
    EXPECT_EQ(shot->pos_x, x - 200) << "flying back the reflector's way";
}

TEST_F(ShiObjects, ShotsLeaveTheField) {
    GameObject* shot = Shoot(SHI_OBJ_THROWN_SHOT);
    shot->pos_x = 17000 - 100;
    Hold(0);
    EXPECT_EQ(shot->type, SHI_OBJ_THROWN_SHOT) << "x 17000 is still on the field";
    Hold(0);
    EXPECT_EQ(shot->type, 0);
}

}  // namespace
