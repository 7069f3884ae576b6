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

}  // namespace
