// mak's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, and the ids without a function.

#include <vector>

#include "battle/services.h"
#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/poses.h"
#include "fighters/kit/fighter_kit.h"
#include "mak_fixture.h"
#include "shell/input.h"
#include "states/shared_states.h"

namespace {

using namespace mak_test;

class MakDispatch : public MakFight {};

TEST_F(MakDispatch, ActionKindsWithoutACheckFillNothing) {
    // Inputs that every check of its kind would take: A, B, C and D pressed,
    // down and forward held, every command ready, plenty of power; on the
    // ground and high in the air.
    struct Case {
        int kind;
        uint8_t airborne;
        bool fills;
    };
    const Case cases[] = {
        {-1, 0, false},
        {24, 0, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, 0, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, 1, false},
        {ACTION_KIND_SPECIAL, 0, true},
        {ACTION_KIND_SPECIAL, 1, true},
        {ACTION_KIND_EX_SPECIAL, 0, true},
        {ACTION_KIND_EX_SPECIAL, 1, true},
        {ACTION_KIND_SUPER, 0, true},
        {ACTION_KIND_MOVE, 0, true},
        {ACTION_KIND_CROUCH_A, 0, true},
        {ACTION_KIND_COMMAND_NORMAL_1, 0, true},
        {ACTION_KIND_COMMAND_NORMAL_2, 1, true},
        {ACTION_KIND_COMMAND_NORMAL_3, 1, true},
        {ACTION_KIND_POWER_UP, 0, true},
    };
    for (const Case& c : cases) {
        Start();
        Fighter* f = F0();
        for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
        f->held[INPUT_FORWARD] = c.kind == ACTION_KIND_COMMAND_NORMAL_1 ? 1 : 0;
        f->held[INPUT_DOWN] = c.kind == ACTION_KIND_COMMAND_NORMAL_1 ? 0 : 1;
        f->power = 9000;
        for (CommandState& command : f->commands) command.ready = 5;
        f->state.current = c.airborne ? STATE_FALL : STATE_STAND;
        f->airborne = c.airborne;
        f->pos_y = c.airborne ? 5000 : 7599;
        SetAirMoveFlags(f, 1, 0, 1, 1);
        SetAirMoveCounts(f, 1, 0, 1, 1);
        TransitionResult r = {0, 0, 0};
        mak_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << "kind " << c.kind;
        if (!c.fills) {
            EXPECT_EQ(r.state_a, 0) << c.kind;
            EXPECT_EQ(r.state_b, 0) << c.kind;
        }
    }
}

TEST_F(MakDispatch, SharedStatesRunForMak) {
    // The absorb stance, the guard and the power cancel end in mak's own states.
    EnterNow(STATE_ABSORB_STANCE);
    EXPECT_NE(F0()->sprite, 0) << "the shared stance declares a picture";
    EXPECT_NE(RunUntil(STATE_STAND, 120), -1) << "and ends standing";
}

TEST_F(MakDispatch, MaksRowsInTheFighterTables) {
    constexpr int32_t id = FIGHTER_MAK;
    EXPECT_EQ(MaxLifeTable[id], 10500);
    EXPECT_EQ(DefencePercentTable[id], 100);
    EXPECT_EQ(WeightTable[id], 105);
    EXPECT_EQ(DefenceSystemTable[id], DEFENCE_ABSORB);
    EXPECT_EQ(KnockbackModeTable[id], 1);
    EXPECT_EQ(ComboFloorTable[id], 1000);
    EXPECT_EQ(BoxFrameCountTable[id], 486);
    EXPECT_EQ(std::vector<int>(AttackerGutsTable[id], AttackerGutsTable[id] + 11),
              (std::vector<int>{100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110}));
    EXPECT_EQ(std::vector<int>(DefenderGutsTable[id], DefenderGutsTable[id] + 11),
              (std::vector<int>{100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50}));
    EXPECT_EQ(std::vector<int>(GuardDamageTable[id], GuardDamageTable[id] + 11),
              (std::vector<int>{100, 90, 80, 70, 60, 50, 45, 40, 35, 30, 25}));
    std::vector<int> sprites, boxes;
    for (int32_t pose = 0; pose <= 16; ++pose) {
        sprites.push_back(GetPoseSprite(F0(), pose));
        boxes.push_back(GetPoseBoxFrame(F0(), pose));
    }
    EXPECT_EQ(sprites, (std::vector<int>{77, 78, 79, 80, 81, 82, 91, 92, 83, 84, 84, 85, 86, 87, 84, 88, 88}));
    EXPECT_EQ(boxes, (std::vector<int>{61, 62, 64, 65, 67, 68, 70, 71, 72, 73, 73, 74, 75, 76, 73, 77, 77}));
}

}  // namespace
