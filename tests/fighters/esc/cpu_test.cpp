// esc's computer opponent is men's rule table; the one row whose command
// means nothing to esc: the super against a threat from afar raises 68.

#include "fighters/cpu_frame.h"
#include "fighters/esc/esc_fixture.h"

namespace {

using namespace esc_test;
using namespace cpu_test;

using EscCpu = EscFight;

TEST_F(EscCpu, TheFarThreatsSuperCommandStartsNothing) {
    Start();
    const CpuCase far_threat = {
        "far, threatened, 3000", 2, STATE_STAND, 3000, STATE_STAND_B, 5000, MID_THREAT, {0, 0}, NONE, {68}, 2};
    CheckCpuCase(far_threat, FIGHTER_ESC);
    Fighter* f = F0();
    ASSERT_NE(f->commands[68].ready, 0);
    for (uint8_t kind = ACTION_KIND_POWER_UP; kind <= ACTION_KIND_SUPER; ++kind) {
        TransitionResult r = {0, 0, 0};
        esc_CheckAction(f, kind, &r);
        EXPECT_EQ(r.flags, 0) << "kind " << (int)kind;
    }
}

}  // namespace
