// mik's own action check: an undeclared posture stops every check but the
// move check. The rules mik shares with other fighters are rows of
// tests/fighters/action_rows_test.cpp and check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/mik/mik.h"

namespace {

using namespace check_test;

using MikChecks = ChecksOf<FIGHTER_MIK>;

TEST_F(MikChecks, AnUndeclaredPostureStopsEveryCheckButTheMoveCheck) {
    f->airborne = POSTURE_UNSET;
    f->power = 9000;
    Inputs(UP | FWD, UP);
    const int ready[] = {13, 16, 18, 24, 26, 68};
    Ready(ready);
    const Check checks[] = {mik_CheckJump, mik_CheckPowerUp, mik_CheckSpecial, mik_CheckExSpecial, mik_CheckSuper};
    for (Check check : checks) ExpectResult(Offer(check, f), NOTHING, "posture unset");
    Battle.decision_frames = 0xffff;
    ExpectResult(Offer(mik_CheckMove, f), {STATE_WALK_FORWARD, 0, M}, "the move check still runs");
}

}  // namespace
