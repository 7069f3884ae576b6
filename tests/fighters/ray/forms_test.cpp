// The second form outside ray's own states: the engine's pose and throw-hold
// rows, the shared guard, hit and dodge states, and the knocked-out ray that
// drops its object by chance.

#include "battle/battle_scene.h"
#include "engine/gauges.h"
#include "engine/poses.h"
#include "ray_fixture.h"
#include "shell/game_state.h"

namespace {

using namespace ray_test;

constexpr uint8_t RAN_FORWARD = PAD_LEFT;  // side 1 faces left
// Every box frame of the second form lies below the first form's.
constexpr int16_t FIRST_FORM_BOXES = 207;

// Each table is indexed by the form value itself, so RAY_FIRST_FORM and RAY_SECOND_FORM must be 0
// and 1 for the lookup to stay in range. Each row holds the expected sprite or box frame for poses
// 0 to 16, and pose 16 repeats pose 15.
TEST_F(RayFight, PoseRowsFollowTheForm) {
    const int32_t sprites[2][17] = {
        {90, 91, 94, 95, 98, 99, 121, 122, 102, 103, 104, 105, 106, 107, 108, 109, 109},
        {92, 93, 96, 97, 100, 101, 123, 124, 112, 113, 114, 115, 116, 117, 113, 118, 118},
    };
    // First-form boxes all lie above FIRST_FORM_BOXES and second-form boxes all lie below it. The
    // later tests tell the forms apart by that split alone.
    const int16_t boxes[2][17] = {
        {259, 260, 262, 263, 265, 266, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 278},
        {51, 52, 54, 55, 57, 58, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 70},
    };
    for (int form : {RAY_FIRST_FORM, RAY_SECOND_FORM}) {
        SetRayForm(F0(), form);
        for (int pose = 0; pose < 17; ++pose) {
            EXPECT_EQ(GetPoseSprite(F0(), pose), sprites[form][pose]) << form << " " << pose;
            EXPECT_EQ(GetPoseBoxFrame(F0(), pose), boxes[form][pose]) << form << " " << pose;
        }
    }
}

// For each case and each form, this restarts the round, closes in and holds ray's pad for two
// frames. Ran then presses B, and the first frame ray is in the expected state, its box frame must
// be on its form's side of FIRST_FORM_BOXES.
TEST_F(RayFight, SharedStatesShowTheFormsPictures) {
    // Guarding ran's stand B, and then hit by it.
    struct Case {
        const char* what;
        uint8_t ray_pad;
        int32_t expect_state;
    };
    const Case cases[] = {
        {"stand guard", BACK, STATE_STAND_GUARD_STUN},
        {"crouch guard", BACK | PAD_DOWN, STATE_CROUCH_GUARD_STUN},
        {"hit", 0, STATE_HIT_STUN},
    };
    for (const Case& c : cases) {
        for (int form : {RAY_FIRST_FORM, RAY_SECOND_FORM}) {
            Start();
            SetRayForm(F0(), form);
            Close(80);
            Hold(c.ray_pad, 2);
            bool seen = false;
            for (int i = 0; i < 20 && !seen; ++i) {
                // B is held only on the first pass, so ran makes a single press.
                HarnessPad[1] = i == 0 ? PAD_B : 0;
                Hold(c.ray_pad);
                // Frames before the expected state are skipped, and the loop stops at the first
                // match or after 20 frames.
                if (F0()->state.current != c.expect_state) continue;
                seen = true;
                EXPECT_EQ(F0()->box_frame < FIRST_FORM_BOXES, form == RAY_SECOND_FORM) << c.what << " " << form;
            }
            EXPECT_TRUE(seen) << c.what << " " << form;
        }
    }
}

// Each form runs two rounds. In the first, ray throws ran with forward + C. In the second, ran
// throws ray, and ray's held sprite is that form's pose 2 entry from the pose tables: 94 or 96.
TEST_F(RayFight, ThrowHoldPicturesFollowTheForm) {
    struct Case {
        int32_t form;
        int32_t thrower_sprite;  // ray throwing ran
        int16_t thrower_box;
        int32_t held_sprite;  // ray held by ran: pose 2
    };
    const Case cases[] = {{RAY_FIRST_FORM, 147, 446, 94}, {RAY_SECOND_FORM, 231, 159, 96}};
    for (const Case& c : cases) {
        Start();
        SetRayForm(F0(), c.form);
        Close(80);
        Hold(0, 2);
        Hold(FWD | PAD_C);
        ASSERT_EQ(F0()->state.current, STATE_THROW);
        EXPECT_EQ(F0()->sprite, c.thrower_sprite);
        EXPECT_EQ(F0()->box_frame, c.thrower_box);

        Start();
        SetRayForm(F0(), c.form);
        Close(80);
        Hold(0, 2);
        // Ran's forward + C is held for one frame and cleared before the check.
        HarnessPad[1] = RAN_FORWARD | PAD_C;
        Hold(0);
        HarnessPad[1] = 0;
        ASSERT_EQ(F0()->state.current, STATE_HELD_BY_OPPONENT);
        EXPECT_EQ(F0()->sprite, c.held_sprite);
    }
}

// Ran is moved 5000 away so nothing touches ray. Air cases jump and wait 12 frames so ray is
// falling before D is pressed. After the dodge and 30 idle frames, ray must be standing.
TEST_F(RayFight, DodgesRunWithTheFormsPictures) {
    struct Case {
        const char* what;
        bool air;
        uint8_t pad;
        int32_t dodge;
    };
    const Case cases[] = {
        {"roll", false, FWD | PAD_D, STATE_DODGE_FORWARD},
        {"hop", false, BACK | PAD_D, STATE_DODGE_BACK},
        {"air forward", true, FWD | PAD_D, STATE_AIR_DODGE_FORWARD},
        {"air back", true, BACK | PAD_D, STATE_AIR_DODGE_BACK},
    };
    for (const Case& c : cases) {
        for (int form : {RAY_FIRST_FORM, RAY_SECOND_FORM}) {
            Start();
            F1()->pos_x = (int16_t)(F0()->pos_x + 5000);
            SetRayForm(F0(), form);
            Hold(0, 2);
            if (c.air) {
                Hold(PAD_UP);
                Hold(0, 12);
                ASSERT_EQ(F0()->state.current, STATE_FALL);
            }
            Hold(c.pad);
            ASSERT_EQ(F0()->state.current, c.dodge) << c.what;
            EXPECT_EQ(F0()->box_frame < FIRST_FORM_BOXES, form == RAY_SECOND_FORM) << c.what << " " << form;
            FramesIn(c.dodge, 200);
            Hold(0, 30);
            EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what;
        }
    }
}

// This sweeps ran's power from 0 upward, one round each, until a round ends with the knocked-out
// ray in the second form. That round must show exactly one drop or resting object. The resting one
// lies at y 7600, and ray's marker is set to its position.
TEST_F(RayFight, KnockedOutRayMayDropItsObjectOnce) {
    // The chance is a function of both fighters' positions, life and power;
    // try ran's power until it comes up while ray is launched.
    int dropped = 0;
    for (int16_t power = 0; power < 64 && dropped == 0; ++power) {
        Start();
        Close(80);
        // With life at 1, the launcher's hit is the knock-out.
        F0()->life = 1;
        F1()->power = power;
        Hold(0, 2);
        HarnessPad[1] = PAD_DOWN | RAN_FORWARD | PAD_B;  // ran's launcher
        Hold(0);
        HarnessPad[1] = 0;
        int spawned = 0;
        bool launched = false;
        for (int i = 0; i < 600; ++i) {
            Hold(0);
            launched = launched || F0()->state.current == STATE_LAUNCHED;
            // Keeps the most objects of either kind out on any single frame.
            spawned = std::max(spawned, CountObjects(RAY_OBJ_KNOCKED_OUT_DROP) + CountObjects(RAY_OBJ_RESTING));
        }
        ASSERT_TRUE(launched);
        ASSERT_EQ(F0()->ko, 1);
        // If ray is still in the first form, there was no drop for this power, so no object may
        // have appeared and the sweep moves on.
        if (RayFormOf(F0()) == RAY_FIRST_FORM) {
            EXPECT_EQ(spawned, 0);
            continue;
        }
        dropped = 1;
        EXPECT_EQ(spawned, 1) << "once";
        const GameObject* rest = FindObject(RAY_OBJ_RESTING);
        ASSERT_NE(rest, nullptr) << "landed";
        EXPECT_EQ(rest->pos_y, 7600);
        EXPECT_EQ(RayMarkerX(F0()), rest->pos_x);
        EXPECT_EQ(RayMarkerY(F0()), 7600);
    }
    EXPECT_EQ(dropped, 1);
}

}  // namespace

namespace {

using namespace ray_test;

// ResetFighterFlags returns ray to the first form and sets the marker x and the C count to 255,
// but it keeps the marker y. Only SetUpMatchFighters clears y to 0.
TEST_F(RayFight, MarkerYOutlivesTheRoundStartNotTheMatchSetUp) {
    SetRayMarker(F0(), 1234, 7600);
    SetRayForm(F0(), RAY_SECOND_FORM);
    ResetFighterFlags(F0());
    EXPECT_EQ(RayFormOf(F0()), RAY_FIRST_FORM);
    EXPECT_EQ(RayMarkerX(F0()), 255);
    EXPECT_EQ(RayMarkerY(F0()), 7600);
    EXPECT_EQ(RayCCount(F0()), 255);
    SetUpMatchFighters(&Game, &Battle);
    EXPECT_EQ(RayMarkerY(F0()), 0);
}

}  // namespace
