// zov's hooks as the engine reaches them: its own special checks and the
// on-hit flags under zov's own power-up. The hooks it shares with other
// fighters are rows of tests/fighters/dispatch_rows_test.cpp.

#include <string>

#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

class ZovDispatch : public ZovFight {};

TEST_F(ZovDispatch, SpecialExAndSuperKindsReachZovsOwnChecks) {
    // Commands 16 (special), 18 with 1000 power (EX) and 84 with 3000 (super).
    struct Case {
        int32_t kind;
        int32_t state;
    };
    const Case cases[] = {
        {ACTION_KIND_SPECIAL, ZOV_CHARGE_STRIKE_WEAK},
        {ACTION_KIND_EX_SPECIAL, ZOV_CHARGE_STRIKE_EX},
        {ACTION_KIND_SUPER, STATE_SUPER_1},
    };
    for (const Case& c : cases) {
        Fighter* f = F0();
        f->power = 9000;
        for (int command : {16, 18, 84}) f->commands[command].ready = 5;
        TransitionResult r = {0, 0, 0};
        zov_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.state_a, c.state) << c.kind;
    }
}

TEST_F(ZovDispatch, OnHitSpecialWindowsFollowThePowerCancelsOnlyUnderZovsOwnPowerUp) {
    struct Case {
        int32_t entry_mode;
        uint32_t kinds;
        uint8_t special;   // entry 17
        uint8_t ex_super;  // entries 18 and 19
    };
    const Case cases[] = {
        {POWER_UP_COST_2000, KindBit(ACTION_KIND_POWER_CANCEL), 1, 1},  // the first phase: 17..19 follow 20
        {POWER_UP_COST_2000, KindBit(ACTION_KIND_SPECIAL), 0, 0},       // ... whatever 17 said
        {POWER_UP_AFTER, KindBit(ACTION_KIND_POWER_CANCEL), 0, 0},      // the after-phase: as given
        {POWER_UP_NONE, KindBit(ACTION_KIND_POWER_CANCEL), 0, 0},
        {POWER_UP_NONE, KindBit(ACTION_KIND_SPECIAL), 1, 0},
    };
    for (const Case& c : cases) {
        Fighter* f = F0();
        f->state.entry_power_up = c.entry_mode;
        f->power_up_mode = POWER_UP_NONE;  // the running mode plays no part
        f->attack.hit_action_flags[ACTION_KIND_GUARD_CANCEL] = 7;
        zov_SetHitActionFlags(f, c.kinds | KindBit(ACTION_KIND_JUMP));
        const uint8_t* flags = f->attack.hit_action_flags;
        EXPECT_EQ(flags[ACTION_KIND_SPECIAL], c.special) << c.entry_mode;
        EXPECT_EQ(flags[ACTION_KIND_EX_SPECIAL], c.ex_super) << c.entry_mode;
        EXPECT_EQ(flags[ACTION_KIND_SUPER], c.ex_super) << c.entry_mode;
        EXPECT_EQ(flags[ACTION_KIND_POWER_CANCEL], (c.kinds >> ACTION_KIND_POWER_CANCEL) & 1) << c.entry_mode;
        EXPECT_EQ(flags[ACTION_KIND_JUMP], 1);
        EXPECT_EQ(flags[ACTION_KIND_A], 0);
        EXPECT_EQ(flags[ACTION_KIND_GUARD_CANCEL], 7) << "kind 23 is left alone";
    }
}

}  // namespace
