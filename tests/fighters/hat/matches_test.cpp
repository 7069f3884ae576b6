// hat's moves pinned to the world they give. Whole matches of computer hats
// through the battle scene are rows of tests/fighters/matches_test.cpp.

#include <vector>

#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "hat_fixture.h"

// hat's moves that whole computer matches seldom or never play (the bursts,
// the breakers, the super, the connected grabs, the super jump, the air
// dashes), each entered straight from a fixed start and played out, pinned
// to the world it gives at every frame: the world hashes folded into one
// value, recorded from the code as it played before hat's moves were put on
// the shared kit's rows.
namespace {

using namespace hat_test;

enum MoveStart : uint8_t {
    ON_THE_GROUND = 0,  // the opponent 80 pixels in front
    HANGING = 1,        // side 0 hanging 160 pixels up, the opponent below in front
    BOTH_JUMPING = 2,   // both jumped straight up 12 frames ago, close together
};

struct PinnedMove {
    const char* what;
    int32_t state;
    uint8_t start;
    bool powered;  // under the power-up, with less than a third of its life
    uint64_t fold;
    bool pinned = false;  // the opponent kept 80 pixels in front, level with side 0, every frame
};

class HatMovesPinned : public HatFight {
protected:
    uint64_t Play(const PinnedMove& m) {
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        f->pos_x = 6000;
        f->power = 9000;
        f->life = m.powered ? 2000 : MaxLifeTable[FIGHTER_HAT];
        f->power_up_mode = m.powered ? POWER_UP_COST_1000 : POWER_UP_NONE;
        f->power_up_frames = m.powered ? 600 : -1;
        Close(80);
        if (m.start == BOTH_JUMPING) BothJump();
        Enter(m.state);
        if (m.start == HANGING) Hang(6000);
        std::vector<uint64_t> hashes;
        for (int frame = 0; frame < MOVE_FRAMES; ++frame) {
            if (m.pinned) {
                F1()->pos_x = (int16_t)(F0()->pos_x + 800);
                F1()->pos_y = F0()->pos_y;
            }
            Hold(0);
            hashes.push_back(fight_test::WorldHash());
        }
        return fight_test::FoldHashes(hashes);
    }
    static constexpr int MOVE_FRAMES = 600;  // the connected super, its freezes and the stand after it
};

TEST_F(HatMovesPinned, EachMoveGivesTheRecordedWorld) {
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the recorded folds are those of the optimised build without sanitizers";
#endif
    // clang-format off
    const PinnedMove moves[] = {
        {"jump back", STATE_JUMP_BACK, ON_THE_GROUND, false, 0x341a5b03e022b4d9ull},
        {"super jump forward", STATE_SUPER_JUMP_FORWARD, ON_THE_GROUND, false, 0xdf4075b4a444ddecull},
        {"air jump forward", STATE_AIR_JUMP_FORWARD, HANGING, false, 0x5cab3184906f6a27ull},
        {"dash", STATE_DASH, ON_THE_GROUND, false, 0xec5b859f471f0735ull},
        {"back dash", STATE_BACK_DASH, ON_THE_GROUND, false, 0x22a510c97f0f8731ull},
        {"air dash", STATE_AIR_DASH, HANGING, false, 0x8e3a25f515fd8dd9ull},
        {"air back dash", STATE_AIR_BACK_DASH, HANGING, false, 0x3d6a763ba61ba03ull},
        {"weak rush", HAT_RUSH_WEAK, ON_THE_GROUND, true, 0x7864b8059995d054ull},
        {"strong rush", HAT_RUSH_STRONG, ON_THE_GROUND, false, 0x9c051e7f3172c37dull},
        {"EX rush", HAT_RUSH_EX, ON_THE_GROUND, true, 0x3c0a304c1b96986cull},
        {"weak grab", HAT_GRAB_WEAK, ON_THE_GROUND, true, 0xca15a72e99916816ull},
        {"strong grab", HAT_GRAB_STRONG, ON_THE_GROUND, false, 0x8f0f1b171161104bull},
        {"EX grab", HAT_GRAB_EX, ON_THE_GROUND, true, 0x25243561bf1ee65bull},
        {"weak breaker", HAT_BREAKER_WEAK, ON_THE_GROUND, true, 0xd78153be3ac7b8dbull},
        {"strong breaker", HAT_BREAKER_STRONG, ON_THE_GROUND, false, 0xf558b9e6be96ce22ull},
        {"EX breaker", HAT_BREAKER_EX, ON_THE_GROUND, false, 0x96ef631a70be7b19ull},
        {"EX breaker at low life", HAT_BREAKER_EX, ON_THE_GROUND, true, 0xafdbf63606842b56ull},
        {"burst A", HAT_BURST_A, ON_THE_GROUND, false, 0x3fa22995f34a7ec9ull},
        {"burst C", HAT_BURST_C, ON_THE_GROUND, true, 0x944eac71b3a99626ull},
        {"air burst B", HAT_AIR_BURST_B, HANGING, false, 0x9e3b9d38a046d739ull},
        {"air burst touching down", HAT_AIR_BURST_A, ON_THE_GROUND, false, 0xf161b66541f021a6ull},
        {"weak air grab", HAT_AIR_GRAB_WEAK, BOTH_JUMPING, true, 0x37a01f9c4e8c6a80ull},
        {"strong air grab", HAT_AIR_GRAB_STRONG, BOTH_JUMPING, false, 0x7f5ae722391a15dbull},
        {"EX air grab", HAT_AIR_GRAB_EX, BOTH_JUMPING, true, 0x25fcd25987fb1c49ull},
        {"EX air grab, missing", HAT_AIR_GRAB_EX, HANGING, false, 0xea0810afa9d96d7bull},
        {"super", HAT_SUPER, ON_THE_GROUND, false, 0x5d11b2296cc0ab08ull},
        {"super at low life", HAT_SUPER, ON_THE_GROUND, true, 0xec530a22983e8809ull},
        {"super caught", HAT_SUPER, ON_THE_GROUND, false, 0x13cc677a76f26646ull, true},
        {"super caught at low life", HAT_SUPER, ON_THE_GROUND, true, 0x8800a5f050963454ull, true},
        {"strong air grab caught", HAT_AIR_GRAB_STRONG, BOTH_JUMPING, false, 0x2780887464f19f4eull, true},
        {"EX rush on a pinned opponent", HAT_RUSH_EX, ON_THE_GROUND, false, 0x3981704cfeb4c933ull, true},
    };
    // clang-format on
    for (const PinnedMove& m : moves) {
        const uint64_t fold = Play(m);
        EXPECT_EQ(fold, m.fold) << m.what << ": 0x" << std::hex << fold;
    }
}

}  // namespace
