// mar's blasts and super through the fight frame: length, the frame and place
// each lets its object go, the flash and freeze, the cancel window after the
// release; the objects' arming, flashes and the super shot's two endings.

#include <set>

#include "battle/draw_world.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "mar_fixture.h"

namespace {

using namespace mar_test;

class MarBlasts : public MarFight {
protected:
    // Side 0 in `state` from the next frame with power to spend, the
    // opponent far ahead.
    void EnterWithPower(int32_t state) {
        EnterAlone(state);
        // 9000 covers the 1000 that each EX blast costs and the 3000 that the super costs in these
        // tests.
        F0()->power = 9000;
    }

    // Every box frame of the opponent open to strikes far around it.
    static void WideTarget() {
        // Overwrites slot 5 of every box frame, so the opponent can be struck from any of its
        // poses.
        for (BoxFrame& frame : F1()->box_frames) fight_test::SetBox(&frame.boxes[5], 0, -45, 400, 200);
    }

    // What the hit pass leaves on an object after a contact.
    static void Contact(GameObject* o, int32_t result) {
        // Stands in for the hit pass: with active and hits_left cleared, the object reads as
        // having made contact with `result`, and its hit point is set 100 to the right of it and
        // 300 above it.
        o->attack.result = result;
        o->attack.active = 0;
        o->attack.hits_left = 0;
        o->attack.hit_x = (int16_t)(o->pos_x + 100);
        o->attack.hit_y = (int16_t)(o->pos_y - 300);
    }

    // Runs frames until no object of `kind` is left; the frames run.
    int RunOut(int32_t kind, int limit = 400) {
        int frames = 0;
        while (ObjectsOfKind(kind) > 0 && frames < limit) {
            Hold(0);
            ++frames;
        }
        return frames;
    }
};

TEST_F(MarBlasts, EachLetsItsObjectGoAtItsStepAndRunsItsFrames) {
    struct Case {
        int32_t state;
        int frames;       // to the close-out, the freeze included
        int flash_frame;  // 0: no flash
        uint16_t cost;
        int spawn_frame;  // the frame the object first shows, after its first call
        int32_t kind;
        int dx;  // where it stands after that call
        int dy;
    };
    // Both the length and the spawn frame of the EX blasts include the 60-frame freeze of their
    // flash. For example, the EX blast pays 1000 on frame 6, shows its object on 16 + 60 = 76 and
    // asks for the stand on 135.
    const Case cases[] = {
        {MAR_BLAST_WEAK, 55, 0, 0, 13, MAR_OBJ_BLAST_WEAK, 1 + 400, 0},
        {MAR_BLAST_STRONG, 60, 0, 0, 30, MAR_OBJ_BLAST_STRONG, 500, 0},
        {MAR_BLAST_EX, 75 + 60, 6, 1000, 16 + 60, MAR_OBJ_BLAST_EX, 500, 0},
        {MAR_HIGH_BLAST_WEAK, 45, 0, 0, 13, MAR_OBJ_HIGH_BLAST_WEAK, -200 + 400, -660},
        {MAR_HIGH_BLAST_STRONG, 50, 0, 0, 24, MAR_OBJ_HIGH_BLAST_STRONG, 300, -680},
        {MAR_HIGH_BLAST_EX, 61 + 60, 5, 1000, 12 + 60, MAR_OBJ_HIGH_BLAST_EX, 300, -680},
    };
    // Every case runs with and without a full object table and for both facings, 24 runs in all. A
    // full table stops the object from showing but leaves the length unchanged.
    for (bool full : {false, true}) {
        for (int8_t facing : {1, -1}) {
            for (const Case& c : cases) {
                EnterWithPower(c.state);
                if (facing < 0) {
                    F0()->facing = -1;
                    F1()->pos_x = (int16_t)(F0()->pos_x - 5990);
                }
                if (full) FillObjectTable();
                const int16_t x = F0()->pos_x;
                const int16_t y = F0()->pos_y;
                int spawn = 0;
                int flash = 0;
                // frames starts at 1 and the loop breaks on the frame that sets pending_a, so
                // c.frames is the number of the frame that asks for the stand.
                int frames = 1;
                for (; frames < 300; ++frames) {
                    const uint16_t power = F0()->power;
                    Hold(0);
                    // A flash is recognised by a one-frame power drop equal to the case's cost.
                    // Cases that cost 0 never match, so they expect flash 0.
                    if (power - F0()->power == (int)c.cost && c.cost != 0 && flash == 0) flash = frames;
                    if (spawn == 0 && ObjectsOfKind(c.kind) > 0) {
                        spawn = frames;
                        const GameObject* o = FirstObjectOfKind(c.kind);
                        // dx is mirrored by facing. For example, the weak blast facing -1 shows at
                        // x - 401, on mar's own row.
                        EXPECT_EQ(o->pos_x, x + facing * c.dx) << c.state;
                        EXPECT_EQ(o->pos_y, y + c.dy) << c.state;
                        EXPECT_EQ(o->direction, facing) << c.state;
                    }
                    if (F0()->state.pending_a != 0) break;
                }
                const std::string what =
                    std::to_string(c.state) + (full ? " full" : "") + " facing " + std::to_string(facing);
                EXPECT_EQ(frames, c.frames) << what;
                EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << what;
                EXPECT_EQ(flash, c.flash_frame) << what;
                EXPECT_EQ(spawn, full ? 0 : c.spawn_frame) << what;
            }
        }
    }
}

TEST_F(MarBlasts, AWeakBlastOpensTheExSpecialAndSuperForFiveFramesAfterItsRelease) {
    EnterWithPower(MAR_BLAST_WEAK);
    for (int frame = 1; frame <= 30; ++frame) {
        Hold(0);
        // The window opens on frame 13, the same frame the weak blast's object first shows in the
        // previous test.
        const bool open = frame >= 13 && frame < 13 + 5;  // step 6, step_frame 0..4
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_EX_SPECIAL], open ? 1 : 0) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_SUPER], open ? 1 : 0) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_SPECIAL], 0) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << frame;
    }
}

TEST_F(MarBlasts, WeakBlastTouchesNothingOnItsFirstTwoCallsAndFlashesOnce) {
    Hold(0, 2);
    WideTarget();
    const uint16_t life = F1()->life;
    // Spawned directly 800 short of the opponent, so its first calls already overlap the wide
    // target; only its arming holds the hit back.
    ASSERT_NE(SpawnObject(F0(), MAR_OBJ_BLAST_WEAK, 3, 1, (int16_t)(F1()->pos_x - 800), F0()->pos_y, 1), nullptr);
    Hold(0, 2);
    EXPECT_EQ(F1()->life, life) << "harmless on its first two calls";
    int flashes = 0;
    int flash_frames = 0;
    for (int i = 0; i < 40 && ObjectsOfKind(MAR_OBJ_BLAST_WEAK) > 0; ++i) {
        Hold(0);
        flash_frames += ObjectsOfKind(MAR_OBJ_HIT_FLASH);
        const GameObject* flash = FirstObjectOfKind(MAR_OBJ_HIT_FLASH);
        // Each flash is counted once, on the frame its first three locals read 1, 0, 0; that
        // frame's flash must sit on the blast's hit point.
        if (flash != nullptr && flash->locals[0] == 1 && flash->locals[1] == 0 && flash->locals[2] == 0) {
            ++flashes;
            const GameObject* blast = FirstObjectOfKind(MAR_OBJ_BLAST_WEAK);
            ASSERT_NE(blast, nullptr);
            EXPECT_EQ(flash->pos_x, blast->attack.hit_x);
            EXPECT_EQ(flash->pos_y, blast->attack.hit_y);
        }
    }
    EXPECT_LT(F1()->life, life) << "struck once it is armed";
    EXPECT_EQ(flashes, 1);
    // 12 calls, the first in the frame of the hit; deleted on the last.
    EXPECT_EQ(flash_frames, 11);
}

TEST_F(MarBlasts, StationaryBlastArmsAgainAfterEachContactAndFlashesOnCleanHitsOnly) {
    struct Case {
        int32_t state;
        int32_t kind;
        int32_t result;
        int arms;
        int flashes;
    };
    const Case cases[] = {
        {MAR_BLAST_STRONG, MAR_OBJ_BLAST_STRONG, HIT_RESULT_HIT, 3, 3},
        {MAR_BLAST_STRONG, MAR_OBJ_BLAST_STRONG, HIT_RESULT_GUARD, 3, 0},
        {MAR_HIGH_BLAST_STRONG, MAR_OBJ_HIGH_BLAST_STRONG, HIT_RESULT_ABSORB, 3, 0},
        {MAR_BLAST_EX, MAR_OBJ_BLAST_EX, HIT_RESULT_HIT, 8, 8},
        {MAR_HIGH_BLAST_EX, MAR_OBJ_HIGH_BLAST_EX, HIT_RESULT_PUSH_GUARD, 8, 0},
    };
    for (const Case& c : cases) {
        EnterWithPower(c.state);
        while (ObjectsOfKind(c.kind) == 0) Hold(0);
        int flashes = 0;
        int contacts = 0;
        // Contacts are planted only when the blast is armed with a single hit left, so each arming
        // yields one contact. The loop ends when the blast deletes itself after its last arming.
        while (ObjectsOfKind(c.kind) > 0) {
            GameObject* o = FirstObjectOfKind(c.kind);
            // Every arming strikes once it has settled; the last one's contact
            // leaves it with nothing to strike with.
            if (o->attack.active == 1 && o->attack.hits_left == 1) {
                Contact(o, c.result);
                ++contacts;
            }
            const int before = ObjectsOfKind(MAR_OBJ_HIT_FLASH);
            Hold(0);
            // A frame counts as a flash when the number of flash objects rises. Only the
            // HIT_RESULT_HIT cases expect any flashes; guard, absorb and push-guard contacts
            // expect none.
            flashes += ObjectsOfKind(MAR_OBJ_HIT_FLASH) > before ? 1 : 0;
            o = FirstObjectOfKind(c.kind);
            // locals[2] never goes above the case's number of armings.
            if (o != nullptr) { EXPECT_LE(o->locals[2], c.arms) << c.kind; }
        }
        EXPECT_EQ(contacts, c.arms) << c.kind << " result " << c.result;
        EXPECT_EQ(flashes, c.flashes) << c.kind << " result " << c.result;
    }
}

TEST_F(MarBlasts, StationaryBlastEndsAsSoonAsMarLeavesItsState) {
    EnterWithPower(MAR_BLAST_STRONG);
    while (ObjectsOfKind(MAR_OBJ_BLAST_STRONG) == 0) Hold(0);
    Hold(0, 2);
    // Forcing the stand two frames after the spawn is enough for the blast to be deleted on the
    // very next frame.
    Enter(STATE_STAND);  // mar hit out of the blast
    Hold(0);
    EXPECT_EQ(ObjectsOfKind(MAR_OBJ_BLAST_STRONG), 0);
}

TEST_F(MarBlasts, SuperShotStartsBeyondTheViewBehindMar) {
    struct Case {
        int8_t facing;
        int32_t x;  // where it is spawned
    };
    const Case cases[] = {{1, -1000}, {-1, 13400}};
    for (const Case& c : cases) {
        EnterWithPower(STATE_SUPER_1);
        F0()->facing = c.facing;
        F1()->pos_x = (int16_t)(F0()->pos_x + c.facing * 5990);
        const int16_t y = F0()->pos_y;
        const uint16_t power = F0()->power;
        int frames = 0;
        int spawn = 0;
        for (frames = 1; frames < 300; ++frames) {
            // The camera is pinned at 300 before every frame, so the spawn x's in the cases hold
            // no matter how the camera would move. Facing 1 puts the shot at -1000, facing -1 at
            // 13400.
            Battle.camera.x = 300;
            Hold(0);
            if (spawn == 0 && ObjectsOfKind(MAR_OBJ_SUPER_SHOT) > 0) {
                spawn = frames;
                const GameObject* o = FirstObjectOfKind(MAR_OBJ_SUPER_SHOT);
                EXPECT_EQ(o->pos_x, c.x + c.facing * 200) << "after its first call";
                EXPECT_EQ(o->pos_y, y + 200);
                EXPECT_EQ(o->direction, c.facing);
            }
            if (F0()->state.pending_a != 0) break;
        }
        EXPECT_EQ(power - F0()->power, 3000);
        // Frame 72 is the 12th step plus the flash's 60-frame freeze; the whole super runs 170
        // frames and costs 3000 power.
        EXPECT_EQ(spawn, 12 + 60) << "the first frame after the flash's freeze";
        EXPECT_EQ(frames, 110 + 60);
    }
}

TEST_F(MarBlasts, SuperShotFollowsUpOnlyAfterACleanHitBelowAThirdOfMarsLife) {
    struct Case {
        uint16_t life;
        int32_t result;  // of the first pass; 0 none
        bool burst;
        int direction;  // of the flight after the pause: 1 on, -1 back
    };
    // 3333 and 3332 lie on either side of the life limit. A clean hit bursts in both cases, but
    // only at 3332 does the shot fly on; at 3333, or after a guard or no contact, it flies back.
    const Case cases[] = {
        {3333, HIT_RESULT_HIT, true, -1},
        {3332, HIT_RESULT_HIT, true, 1},
        {3332, HIT_RESULT_GUARD, false, -1},
        {3332, 0, false, -1},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->life = c.life;
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        // The shot is spawned directly rather than through the super, so these calls drive it
        // alone, with mar's life set per case.
        ASSERT_NE(SpawnObject(F0(), MAR_OBJ_SUPER_SHOT, 5, 4, 3000, 7000, 1), nullptr);
        bool burst = false;
        int16_t x = 0;
        int calls = 0;
        for (; calls < 400; ++calls) {
            GameObject* o = FirstObjectOfKind(MAR_OBJ_SUPER_SHOT);
            ASSERT_NE(o, nullptr) << calls;
            // The first pass's contact is planted at one fixed point of the shot's steps, and only
            // in cases that name a result.
            if (o->locals[1] == 3 && o->locals[0] == 0 && c.result != 0) Contact(o, c.result);
            // Step 18 is the first step of the flight that follows the pause, so the loop stops
            // just before the flight's first move.
            if (o->locals[1] >= 18) break;
            x = o->pos_x;
            Hold(0);
            burst = burst || ObjectsOfKind(MAR_OBJ_SUPER_BURST) > 0;
        }
        GameObject* o = FirstObjectOfKind(MAR_OBJ_SUPER_SHOT);
        EXPECT_EQ(burst, c.burst) << c.life << " " << c.result;
        // locals[2] records the direction: 1 to fly on, 0 to fly back. The next frame's move is
        // 200 in that direction, and the shot only strikes when it flies on.
        EXPECT_EQ(o->locals[2], c.direction > 0 ? 1 : 0) << c.life << " " << c.result;
        Hold(0);
        EXPECT_EQ(o->pos_x - x, c.direction * 200) << c.life << " " << c.result;
        EXPECT_EQ(o->attack.active, c.direction > 0 ? 1 : 0) << c.life << " " << c.result;
        // Either way it leaves the field and is gone.
        EXPECT_LT(RunOut(MAR_OBJ_SUPER_SHOT), 200) << c.life << " " << c.result;
    }
}

// Its last pause frame ends step 17; the flight's first step is reached on
// that frame, and beyond 12000 from the centre the shot is gone at once.
TEST_F(MarBlasts, SuperShotLeavesTheFieldOnTheFrameItsFlightBegins) {
    struct Case {
        int16_t x;
        bool gone;
    };
    // Taking 8000 as the centre: 20001 and -3999 lie 12001 out and are gone; 20000 lies exactly
    // 12000 out and stays. All three fit in int16_t.
    const Case cases[] = {{8000 + 12001, true}, {8000 + 12000, false}, {8000 - 12001, true}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        GameObject* o = SpawnObject(F0(), MAR_OBJ_SUPER_SHOT, 5, 4, c.x, 7000, 1);
        ASSERT_NE(o, nullptr);
        o->locals[1] = 17;  // the pause, its last frame next
        o->locals[0] = 49;
        Hold(0);
        // Being gone is read off the slot's type no longer being the super shot, which holds once
        // the slot is freed or reused.
        EXPECT_EQ(o->type == MAR_OBJ_SUPER_SHOT, !c.gone) << c.x;
    }
}

TEST_F(MarBlasts, EveryObjectIsDrawnFromAPictureCentredOnIt) {
    EnterAlone(STATE_STAND);
    Hold(0);
    // The loop relies on mar's object kinds being numbered without gaps from MAR_OBJ_CROUCH_BURST
    // to MAR_OBJ_HIT_FLASH.
    for (int32_t kind = MAR_OBJ_CROUCH_BURST; kind <= MAR_OBJ_HIT_FLASH; ++kind) {
        ASSERT_NE(SpawnObject(F0(), kind, 3, 1, (int16_t)(F0()->pos_x + 1000), (int16_t)(F0()->pos_y - 1000), 1),
                  nullptr);
    }
    std::set<int32_t> sprites;
    for (int frame = 0; frame < 120; ++frame) {
        Hold(0);
        for (const GameObject& o : Battle.objects) {
            if (o.owner == 0 && o.type >= MAR_OBJ_CROUCH_BURST && o.type <= MAR_OBJ_HIT_FLASH) sprites.insert(o.sprite);
        }
    }
    EXPECT_GE(sprites.size(), 10u) << "most kinds drew something";
    for (int32_t sprite : sprites) {
        const SpriteGeometry* g = FindSpriteGeometry(FIGHTER_MAR, sprite);
        ASSERT_NE(g, nullptr) << sprite;
        // Centred means the offset is minus half the size. For example, a 64 by 40 picture needs
        // offsets of -32 and -20; a picture of odd size can never pass.
        EXPECT_EQ(g->x_offset * 2, -g->width) << sprite;
        EXPECT_EQ(g->y_offset * 2, -g->height) << sprite;
    }
}

}  // namespace
