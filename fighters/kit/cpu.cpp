// What the fighters' computer opponents share.

#include "engine/cpu.h"

#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

// The recovery value for which the random pick is among up, back, forward or no direction; any
// other value picks a down combination.
constexpr int32_t AIR_RECOVERY_ALLOWED = 2;

}  // namespace

void ChooseCpuRecovery(Fighter* f) {
    // Back and forward are the helpers' left and right lines.
    if (f->state.recovery == AIR_RECOVERY_ALLOWED) {
        // GameRandom() % 4 gives 0 up, 1 back, 2 forward, and 3 holds nothing, so only D is
        // tapped.
        switch (GameRandom() % 4) {
        case 0: HoldCpuInput(f, INPUT_UP); break;
        case 1: HoldCpuInput(f, INPUT_LEFT); break;
        case 2: HoldCpuInput(f, INPUT_RIGHT); break;
        default: break;
        }
    } else {
        // GameRandom() % 3 gives 0 down-forward, 1 down, 2 down-back.
        switch (GameRandom() % 3) {
        case 0:
            HoldCpuInput(f, INPUT_DOWN);
            HoldCpuInput(f, INPUT_RIGHT);
            break;
        case 1: HoldCpuInput(f, INPUT_DOWN); break;
        default:
            HoldCpuInput(f, INPUT_DOWN);
            HoldCpuInput(f, INPUT_LEFT);
            break;
        }
    }
    // D is tapped on every path, after any direction is held.
    TapCpuInput(f, INPUT_D);
}
