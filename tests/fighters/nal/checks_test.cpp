// nal's own action checks: the dispatcher offers no special, EX or super
// check, and those checks called directly. The rules nal shares with other
// fighters are rows of tests/fighters/action_rows_test.cpp and
// check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/check_fixture.h"
#include "fighters/nal/nal.h"

namespace {

using namespace check_test;

using NalChecks = ChecksOf<FIGHTER_NAL>;

TEST_F(NalChecks, NoKindOffersTheSpecialsTheExSpecialsOrTheSuper) {
    // Every command that would fire the three checks is ready, with the power
    // for each: through the dispatcher nothing is asked for, on the ground or
    // in the air.
    for (bool air : {false, true}) {
        SetUp();
        if (air) InTheAir(5000);
        f->power = 3000;
        Ready({16, 18, 22, 68, 84});
        Inputs(0, C);
        for (uint8_t kind : {ACTION_KIND_SPECIAL, ACTION_KIND_EX_SPECIAL, ACTION_KIND_SUPER,
                             ACTION_KIND_COMMAND_NORMAL_3, ACTION_KIND_AIR_COMMAND_NORMAL}) {
            ExpectResult(OfferKind(kind), NOTHING, air ? "in the air" : "on the ground");
        }
    }
    // The same commands called straight into the checks do ask for states.
    SetUp();
    f->power = 3000;
    Ready({16, 84});
    EXPECT_NE(Offer(nal_CheckSpecial, f).state_a, 0);
    EXPECT_NE(Offer(nal_CheckSuper, f).state_a, 0);
}

TEST_F(NalChecks, SpecialChecksCalledDirectly) {
    struct Case {
        const char* what;
        Check check;
        bool air;
        uint16_t power;
        int32_t current;
        int ready[2];
        Expect expect;
    };
    const Case cases[] = {
        {"16 on the ground", nal_CheckSpecial, false, 0, STATE_STAND, {16, 0}, {NAL_QCF_WEAK, 0, M}},
        {"16 in the air", nal_CheckSpecial, true, 0, STATE_FALL, {16, 0}, {NAL_AIR_QCF_WEAK, 0, S}},
        {"16 before 20", nal_CheckSpecial, false, 0, STATE_STAND, {20, 16}, {NAL_QCF_WEAK, 0, M}},
        {"66 before 20", nal_CheckSpecial, true, 0, STATE_FALL, {20, 66}, {NAL_AIR_HCB_WEAK, 0, S}},
        {"22 alone", nal_CheckSpecial, false, 0, STATE_STAND, {22, 0}, {NAL_QCB_STRONG, 0, M}},
        {"18 with 1000", nal_CheckExSpecial, false, 1000, STATE_STAND, {18, 0}, {NAL_QCF_EX, 0, M}},
        {"18 with 999", nal_CheckExSpecial, false, 999, STATE_STAND, {18, 0}, NOTHING},
        {"18 in 111", nal_CheckExSpecial, false, 1000, NAL_QCF_EX, {18, 0}, NOTHING},
        {"18 in 114: the next ready one", nal_CheckExSpecial, false, 1000, NAL_AIR_QCF_EX, {18, 22},
         {NAL_QCB_EX, 0, M}},
        {"18 in the air", nal_CheckExSpecial, true, 1000, STATE_FALL, {18, 0}, {NAL_AIR_QCF_EX, 0, S}},
        {"68 in the air while in 117", nal_CheckExSpecial, true, 1000, NAL_AIR_HCB_EX_OTHER, {68, 0}, NOTHING},
        {"84 with 3000", nal_CheckSuper, false, 3000, STATE_STAND, {84, 0}, {NAL_SUPER, 0, S}},
        {"84 with 2999", nal_CheckSuper, false, 2999, STATE_STAND, {84, 0}, NOTHING},
        {"84 in the air", nal_CheckSuper, true, 3000, STATE_FALL, {84, 0}, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.air) InTheAir(5000);
        f->state.current = c.current;
        f->power = c.power;
        Ready(c.ready);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

}  // namespace
