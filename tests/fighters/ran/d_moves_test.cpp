// ran's D-button moves through the fight frame: the heal and its early end,
// and the power-up.

#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "ran_fixture.h"
#include "states/effect_spawns.h"

namespace {

using namespace ran_test;

constexpr int HEAL_FRAMES = 5 + 5 + 5 + 5 + 135;
constexpr int HEAL_SPAWN_FRAME = 10;  // step 2, frame 0
constexpr int POWER_UP_FRAMES = 25;
constexpr int POWER_UP_START_FRAME = 10;

int CountObjects(int32_t kind) {
    int n = 0;
    for (const GameObject& o : Battle.objects) n += (o.owner == 0 && o.type == kind) ? 1 : 0;
    return n;
}

// Every slot SpawnObject may take is in use.
void FillObjectTable() {
    for (int i = 0; i < OBJECT_SLOTS - 1; ++i) {
        Battle.objects[i].owner = 1;
        Battle.objects[i].type = 30;
    }
}

class RanDMoves : public RanFight {
protected:
    void StartHeal() {
        Hold(0, 2);
        Hold(PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_HEAL);
    }

    // down, neutral, down + D
    void StartPowerUp() {
        Hold(0, 2);
        Hold(PAD_DOWN);
        Hold(0);
        Hold(PAD_DOWN | PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    }
};

TEST_F(RanDMoves, HealBringsTheCompanionOutOnceAndOffersDOnlyOnStepOne) {
    F0()->fighter_flags[RAN_FLAG_ORDER_WEAK] = 1;
    StartHeal();
    int frame = 0;
    for (; frame < 200 && F0()->state.current == STATE_HEAL; ++frame) {
        const Fighter* f = F0();
        EXPECT_EQ(CountObjects(RAN_OBJ_HEALER), frame < HEAL_SPAWN_FRAME ? 0 : 1) << frame;
        EXPECT_EQ(f->fighter_flags[RAN_FLAG_COMPANION], frame < HEAL_SPAWN_FRAME ? 0 : 1) << frame;
        if (frame == HEAL_SPAWN_FRAME) {
            EXPECT_EQ(f->voice_request, 28);
        }
        const bool d_window = frame >= 5 && frame < 10;
        const bool last = frame == HEAL_FRAMES - 1;
        EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d_window || last) ? 1 : 0) << frame;
        EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
        EXPECT_EQ(f->state.step, 0) << "the heal counts elsewhere";
        Hold(0);
    }
    EXPECT_EQ(frame, HEAL_FRAMES);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    // The companion comes out behind ran.
    for (const GameObject& o : Battle.objects) {
        if (o.type == RAN_OBJ_HEALER) {
            EXPECT_EQ(o.pos_x, 6600 - 600);
            EXPECT_EQ(o.arg, 3);
        }
    }
    EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_ORDER_WEAK], 1) << "the heal leaves the orders alone";
}

TEST_F(RanDMoves, HealEndContinuesTheHealOnItsOwnDurations) {
    struct Case {
        int press;       // heal frame on which D is pressed again
        int end_frames;  // frames of the heal end, 0: D does nothing
        int32_t first_sprite;
    };
    const Case cases[] = {
        {5, 0, 0},                // D declared from frame 5 on, seen from 6
        {6, 4 + 2 + 2 + 7, 248},  // step 1 frame 1 onwards
        {9, 1 + 2 + 2 + 7, 248},  // step 1's last frame
        {10, 2 + 2 + 7, 249},     // step 2 frame 0: before the companion came out
        {11, 0, 0},               // too late
    };
    for (const Case& c : cases) {
        Start();
        StartHeal();
        Hold(0, c.press - 1);
        Hold(PAD_D);
        if (c.end_frames == 0) {
            EXPECT_EQ(F0()->state.current, STATE_HEAL) << c.press;
            continue;
        }
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << c.press;
        EXPECT_EQ(F0()->sprite, c.first_sprite) << c.press;
        EXPECT_EQ(RunUntil(STATE_STAND, 40), c.end_frames) << c.press;
        EXPECT_EQ(CountEffects(234), 1) << "the heal end's effect, once";
        EXPECT_EQ(CountObjects(RAN_OBJ_HEALER), 0) << "no companion";
        EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_COMPANION], 0);
    }
}

TEST_F(RanDMoves, HealEndCarriedPastItsTableEndsAtOnce) {
    // The heal's last frame opens the standard windows, D among them. A hit
    // stop on the next frame keeps the heal current while the transition pass
    // takes D for the heal end, which then starts with the heal's step
    // already past its table.
    StartHeal();
    Hold(0, HEAL_FRAMES - 1);
    ASSERT_EQ(F0()->state.pending_a, STATE_STAND);
    F0()->freeze_request = 2;
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL);
    ASSERT_EQ(F0()->state.pending_b, STATE_HEAL_END);
    ASSERT_EQ(RunUntil(STATE_HEAL_END, 5), 2);
    EXPECT_GE(*HealStep(&F0()->state), 5) << "past the table";
    EXPECT_EQ(F0()->sprite, 17) << "the last step's picture";
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << "the standard windows";
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(RanDMoves, PowerUpSpendsThePowerAndStartsOnTheSameFrame) {
    F0()->power = 2000;
    F0()->fighter_flags[RAN_FLAG_ORDER_WEAK] = 1;
    F0()->fighter_flags[RAN_FLAG_ORDER_EX] = 1;
    const uint8_t effects = Battle.effect_write_index;
    StartPowerUp();
    EXPECT_EQ(CountEffects(192), 1);
    EXPECT_EQ(CountEffects(193), 10);
    EXPECT_EQ((uint8_t)(Battle.effect_write_index - effects), 11);
    EXPECT_EQ(F0()->voice_request, 28);
    int frame = 1;
    for (; frame < 40 && F0()->state.current == STATE_POWER_UP; ++frame) {
        Hold(0);
        const Fighter* f = F0();
        if (f->state.current != STATE_POWER_UP) break;
        const bool started = frame >= POWER_UP_START_FRAME;
        EXPECT_EQ(f->power, started ? 0 : 2000) << frame;
        EXPECT_EQ(f->power_up_mode, started ? POWER_UP_COST_2000 : POWER_UP_NONE) << frame;
        EXPECT_EQ(CountObjects(RAN_OBJ_IDLE), started ? 1 : 0) << frame;
        EXPECT_EQ(f->fighter_flags[RAN_FLAG_COMPANION], started ? 1 : 0) << frame;
        EXPECT_EQ(f->fighter_flags[RAN_FLAG_ORDER_WEAK], started ? 0 : 1) << frame;
        EXPECT_EQ(f->fighter_flags[RAN_FLAG_ORDER_EX], started ? 0 : 1) << frame;
    }
    EXPECT_EQ(frame, POWER_UP_FRAMES);
    // Counted down on each of the 15 frames after the one that started it.
    EXPECT_EQ(F0()->power_up_frames, 1200 - (POWER_UP_FRAMES - POWER_UP_START_FRAME));
    EXPECT_EQ(F0()->power_up_end_frames, 600);
}

TEST_F(RanDMoves, FullObjectTableLeavesTheCompanionFlagClear) {
    struct Case {
        bool power_up;
        int frames;
        int32_t state;
    };
    const Case cases[] = {{false, HEAL_FRAMES, STATE_HEAL}, {true, POWER_UP_FRAMES, STATE_POWER_UP}};
    for (const Case& c : cases) {
        Start();
        F0()->power = 9000;
        FillObjectTable();
        if (c.power_up) StartPowerUp();
        else StartHeal();
        Hold(0, c.frames - 1);
        ASSERT_EQ(F0()->state.pending_a, STATE_STAND);
        EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_COMPANION], 0) << "nothing came out";
        if (c.power_up) {
            EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_2000) << "the power-up itself still runs";
            EXPECT_EQ(F0()->power, 9000 - 2000);
        }
        Hold(0, 2);
        Hold(PAD_D);
        EXPECT_EQ(F0()->state.current, c.power_up ? STATE_STAND : STATE_HEAL)
            << "a heal is refused only while a power-up runs";
    }
}

}  // namespace
