// Every test starts with the stand-in running the shared states, whatever the
// test before it switched.

#include <gtest/gtest.h>

#include "harness/standin_states.h"

namespace {

class SharedStatesOn : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StandInSharedStatesOn = true; }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStatesOn);
    return true;
}();

}  // namespace
