// see's own action checks: the move rules where see differs from the shared
// check, the jump's air guard, the command normals, the power-up, and the
// irregular command-to-special map with its object refusals, offered in the
// transition pass's order.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/see/see.h"

namespace {

using namespace check_test;

class SeeChecks : public CheckFight {
protected:
    SeeChecks() : CheckFight(FIGHTER_SEE) {}

    // Kinds 19, 18, 17 and 16, highest first, as the transition pass offers
    // them once the special windows are routed: the first that fills wins.
    TransitionResult OfferSpecialKinds() {
        const Check checks[] = {see_CheckSuper, see_CheckExSpecial, see_CheckSpecial, see_CheckPowerUp};
        for (Check check : checks) {
            const TransitionResult r = Offer(check, f);
            if (r.flags != 0) return r;
        }
        return {0, 0, 0};
    }
};

// ---- power-up (kind 16), specials, EX specials and the super (17..19) ----

TEST_F(SeeChecks, CommandToSpecialOnTheGroundAndInTheAir) {
    struct Case {
        const char* what;
        bool air;
        int16_t y;
        uint16_t power;
        int32_t current;
        int32_t object;  // an object of this kind of see's is out; 0 none
        int ready[3];
        Expect expect;
    };
    // clang-format off
    const Case cases[] = {
        {"24", false, 7599, 0, STATE_STAND, 0, {24}, {SEE_RISING_STRIKE_WEAK, 0, M}},
        {"26 without power", false, 7599, 999, STATE_STAND, 0, {26}, {SEE_RISING_STRIKE_STRONG, 0, M}},
        {"26 with 1000", false, 7599, 1000, STATE_STAND, 0, {26}, {SEE_RISING_STRIKE_EX, 0, M}},
        {"26 with 1000 in its EX", false, 7599, 1000, SEE_RISING_STRIKE_EX, 0, {26}, {SEE_RISING_STRIKE_STRONG, 0, M}},
        {"36 with object 29, 16 ready too", false, 7599, 0, STATE_STAND, SEE_OBJECT_ERUPTION, {36, 16}, NOTHING},
        {"36 with object 32", false, 7599, 0, STATE_STAND, SEE_OBJECT_ERUPTION_STRONG, {36, 16}, {SEE_ERUPTION_WEAK, 0, M}},
        {"37 with object 32", false, 7599, 0, STATE_STAND, SEE_OBJECT_ERUPTION_STRONG, {37}, NOTHING},
        {"38 with 1000 and object 33", false, 7599, 1000, STATE_STAND, SEE_OBJECT_ERUPTION_EX, {38}, {SEE_ERUPTION_STRONG, 0, M}},
        {"38 with 1000 and object 32", false, 7599, 1000, STATE_STAND, SEE_OBJECT_ERUPTION_STRONG, {38}, {SEE_ERUPTION_EX, 0, M}},
        {"24 before 36 before 16", false, 7599, 0, STATE_STAND, 0, {16, 36, 24}, {SEE_RISING_STRIKE_WEAK, 0, M}},
        {"18 with 1500", false, 7599, 1500, STATE_STAND, 0, {18}, {SEE_DASH_STRIKE_STRONG, 0, M}},
        {"18 with 2000", false, 7599, 2000, STATE_STAND, 0, {18}, {SEE_DASH_STRIKE_EX, 0, M}},
        {"66 before 20", false, 7599, 0, STATE_STAND, 0, {20, 66}, {SEE_SLIDE_WEAK, 0, M}},
        {"68", false, 7599, 0, STATE_STAND, 0, {68}, {SEE_SLIDE_STRONG, 0, M}},
        {"20", false, 7599, 0, STATE_STAND, 0, {20}, {SEE_SHOT, 0, M}},
        {"20 with object 25, 21 ready too", false, 7599, 0, STATE_STAND, SEE_OBJECT_SHOT, {20, 21}, NOTHING},
        {"22 with 1000 and object 28", false, 7599, 1000, STATE_STAND, SEE_OBJECT_BURST_EX, {22}, {SEE_BURST, 0, M}},
        {"22 with 1000", false, 7599, 1000, STATE_STAND, 0, {22}, {SEE_BURST_EX, 0, M}},
        {"86 with 3000", false, 7599, 3000, STATE_STAND, 0, {86, 16}, {SEE_GRAB_SUPER, 0, S}},
        {"86 with 2999", false, 7599, 2999, STATE_STAND, 0, {86, 16}, {SEE_DASH_STRIKE_WEAK, 0, M}},
        {"19 with 500", false, 7599, 500, STATE_STAND, 0, {19}, {STATE_POWER_UP, 0, S}},
        {"16 in the air", true, 6000, 0, STATE_FALL, 0, {16}, {SEE_AIR_STRIKE_WEAK, 0, S}},
        {"18 with 1500 in the air", true, 6000, 1500, STATE_FALL, 0, {18}, {SEE_AIR_STRIKE_EX, 0, S}},
        {"18 with 999 in the air", true, 6000, 999, STATE_FALL, 0, {18}, {SEE_AIR_STRIKE_STRONG, 0, S}},
        {"16 in the air at 7280", true, 7280, 0, STATE_FALL, 0, {16}, NOTHING},
        {"24 in the air", true, 6000, 0, STATE_FALL, 0, {24}, NOTHING},
        {"86 with 3000 in the air", true, 6000, 3000, STATE_FALL, 0, {86}, NOTHING},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        if (c.air) InTheAir(c.y);
        f->state.current = c.current;
        f->power = c.power;
        if (c.object != 0) {
            ASSERT_NE(SpawnObject(f, c.object, 0, 0, f->pos_x, f->pos_y, f->facing), nullptr);
        }
        Ready(c.ready);
        ExpectResult(OfferSpecialKinds(), c.expect, c.what);
    }
}

}  // namespace
