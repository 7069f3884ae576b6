// The stand-in between tests, in every test program: a test that put it on a
// side (HarnessStartRound does unless told not to) takes it off again when it
// ends, so the next test meets the fighters' own code, as a test run in a
// program of its own does; and every test starts with the stand-in running
// the shared states, whatever the test before it switched.

#include <gtest/gtest.h>

#include "harness/standin.h"
#include "harness/standin_states.h"

namespace {

class StandInBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StandInSharedStatesOn = true; }
    void OnTestEnd(const ::testing::TestInfo&) override { StandInInstall(false, false); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new StandInBetweenTests);
    return true;
}();

}  // namespace
