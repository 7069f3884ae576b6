// tad's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// the fighter-specific bytes at round start, and the absorb stance.

#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;

class TadDispatch : public TadFight {};

TEST_F(TadDispatch, RoundStartsWithTheLatchesClearAndTheRouletteUnset) {
    const Fighter* f = F0();
    EXPECT_EQ(f->life, 20000);
    EXPECT_EQ(DefenceSystemTable[FIGHTER_TAD], DEFENCE_ABSORB);
    for (int byte = FIGHTER_FLAG_SUMMON_LATCH_FIRST; byte <= FIGHTER_FLAG_SUMMON_LATCH_EX; ++byte) {
        EXPECT_EQ(f->fighter_flags[byte], 0) << byte;
    }
    for (int byte = FIGHTER_FLAG_ROULETTE_OUTCOME; byte <= FIGHTER_FLAG_ROULETTE_STOP; ++byte) {
        EXPECT_EQ(f->fighter_flags[byte], 255) << byte;
    }
}

}  // namespace
