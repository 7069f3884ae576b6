#include "battle/generated_battle.h"

#include <unistd.h>

#include <cstring>

#include "engine/battle.h"
#include "engine/dispatch.h"
#include "engine/learning.h"
#include "harness/placeholder_set.h"
#include "kit/kit.h"
#include "kit/kit_test_support.h"
#include "shell/game_state.h"

std::string GeneratedBattle::data_dir_;

void GeneratedBattle::SetUpTestSuite() {
    char name[] = "/tmp/quorvane_battle_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    data_dir_ = name;
    ASSERT_TRUE(CopyPlaceholderSet(std::filesystem::current_path(), data_dir_));
}

void GeneratedBattle::TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
}

void GeneratedBattle::SetUp() {
    // A test may start afresh by calling SetUp again: it still returns to
    // where it started.
    if (start_dir_.empty()) start_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(data_dir_);
    std::memset(&Game, 0, sizeof Game);
    std::memset(&Battle, 0, sizeof Battle);
    DispatchTestHook = nullptr;  // the fighters' own code, not a stand-in
    ResetHeadlessKit();
    ASSERT_EQ(StartKit(), 0);
}

void GeneratedBattle::TearDown() {
    ShutdownKit();  // frees the battle's images and sounds
    EmptyLearningTables();
    std::filesystem::current_path(start_dir_);
}
