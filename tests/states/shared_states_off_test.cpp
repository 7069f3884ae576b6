// Every test starts with the stand-in's shared states off; the shared-state
// fixture turns them on.

#include <gtest/gtest.h>

#include "harness/standin_states.h"

namespace {

class SharedStatesOff : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StandInSharedStatesOn = false; }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStatesOff);
    return true;
}();

}  // namespace
