#include "engine/learning.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/battle.h"
#include "engine/cpu.h"
#include "engine/dispatch.h"
#include "engine/input_sampling.h"
#include "harness/test_files.h"
#include "shell/file_util.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t BIT_DOWN = 0x2, BIT_BEHIND = 0x4, BIT_AHEAD = 0x8, BIT_A = 0x10;

std::vector<uint8_t> TableBytes(const LearningTable* t) {
    const auto* p = reinterpret_cast<const uint8_t*>(t);
    return std::vector<uint8_t>(p, p + sizeof(LearningTable));
}

bool IsDefaultTable(const LearningTable* t) {
    LearningTable* d = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
    SetDefaultLearningTable(d);
    bool same = std::memcmp(d, t, sizeof(LearningTable)) == 0;
    std::free(d);
    return same;
}

// Each test runs in a folder of its own, where the "ai" files live.
class Learning : public ::testing::Test {
protected:
    void SetUp() override {
        old_dir_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("qv_learning_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        ForgetHeldPlayerFiles();
        ResetWorld();
    }
    void ResetWorld() {
        DispatchTestHook = nullptr;  // the fighters' own code, not a stand-in
        std::memset(&Battle, 0, sizeof Battle);
        std::memset(&Game, 0, sizeof Game);
        EmptyLearningTables();
        LearnPlaySlot = LearnPlayOpponentState = LearnRecordSlot = LearnRecordState = 0;
        Game.settings.values[SETTING_CPU_LEARNING] = 1;
        Game.settings.values[SETTING_DIFFICULTY] = 1;
        Game.game_mode = MODE_VERSUS;
        for (int s = 0; s < 2; ++s) {
            Game.players[s].side = static_cast<uint8_t>(s);
            Battle.fighters[s].player = &Game.players[s];
            Battle.fighters[s].opponent = &Battle.fighters[1 - s];
            Battle.fighters[s].state.current = STATE_STAND;
        }
        Game.players[0].fighter_id = FIGHTER_RAN;
        Game.players[1].fighter_id = FIGHTER_HAT;
        Battle.round_call = 0xffff;
        Battle.round_result = 255;
        Place(7000, 7599, 9500, 7599);
        SeedGameRandom(2024);
    }
    void TearDown() override {
        EmptyLearningTables();
        fs::current_path(old_dir_);
        fs::remove_all(dir_);
    }
    // Side 0 at (x0, y0), side 1 at (x1, y1), each facing the other.
    void Place(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
        Battle.fighters[0].pos_x = x0;
        Battle.fighters[0].pos_y = y0;
        Battle.fighters[1].pos_x = x1;
        Battle.fighters[1].pos_y = y1;
        int8_t side = x1 >= x0 ? 1 : -1;
        Battle.fighters[0].opponent_side = Battle.fighters[0].facing = side;
        Battle.fighters[1].opponent_side = Battle.fighters[1].facing = static_cast<int8_t>(-side);
    }
    void LoadBoth() {
        LoadLearningTable(Game.players[0].fighter_id, Game.players[1].fighter_id);
        LoadLearningTable(Game.players[1].fighter_id, Game.players[0].fighter_id);
    }
    void Hold(Fighter* f, std::initializer_list<int> lines) {
        std::memset(f->held, 0, sizeof f->held);
        for (int j : lines) f->held[j] = 1;
    }
    Fighter* Side(int s) { return &Battle.fighters[s]; }
    fs::path old_dir_, dir_;
};

TEST_F(Learning, PathsOfThePairs) {
    char path[64];
    ASSERT_TRUE(LearningTablePath(FIGHTER_RAN, FIGHTER_HAT, path, sizeof path));
    EXPECT_STREQ(path, "ai\\ran_vs_hat.ai");
    ASSERT_TRUE(LearningTablePath(FIGHTER_FNA, FIGHTER_QIV, path, sizeof path));
    EXPECT_STREQ(path, "ai\\fna_vs_qiv.ai");
    EXPECT_FALSE(LearningTablePath(22, 0, path, sizeof path));
    EXPECT_FALSE(LearningTablePath(0, -1, path, sizeof path));
}

TEST_F(Learning, OffMeansNoTablesNoFilesNoPlay) {
    Game.settings.values[SETTING_CPU_LEARNING] = 0;
    LoadBoth();
    EXPECT_EQ(LearningTables[FIGHTER_RAN][FIGHTER_HAT], nullptr);
    // Even a table left in its slot is neither recorded, played nor saved.
    LearningTable* t = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
    SetDefaultLearningTable(t);
    LearningTables[FIGHTER_RAN][FIGHTER_HAT] = t;
    Hold(Side(0), {INPUT_A});
    Side(0)->commands[20].ready = 3;
    RecordLearningTable(Side(0));
    EXPECT_TRUE(IsDefaultTable(t));
    Game.players[0].cpu = 1;
    EXPECT_EQ(PlayLearningTable(Side(0)), 0);
    Game.players[0].cpu = 0;
    SaveLearningTable(Side(0), FIGHTER_RAN, FIGHTER_HAT);
    EXPECT_FALSE(fs::exists("ai"));
    EXPECT_EQ(LearningTables[FIGHTER_RAN][FIGHTER_HAT], t);
}

TEST_F(Learning, MissingFileGivesTheDefaults) {
    LoadBoth();
    ASSERT_NE(LearningTables[FIGHTER_RAN][FIGHTER_HAT], nullptr);
    ASSERT_NE(LearningTables[FIGHTER_HAT][FIGHTER_RAN], nullptr);
    EXPECT_TRUE(IsDefaultTable(LearningTables[FIGHTER_RAN][FIGHTER_HAT]));
    EXPECT_EQ(LearningTables[FIGHTER_RAN][FIGHTER_HAT]->guard_chance[3], 50);
    EXPECT_EQ(LearningTables[FIGHTER_RAN][FIGHTER_HAT]->other[5][1][2][3].command, 255);
}

// Files that are not a table of the right size read as missing, and loading
// never changes them.
TEST_F(Learning, DamagedFilesGiveTheDefaultsAndStayAsTheyAre) {
    const std::vector<size_t> sizes = {0, 1, 2000, LEARNING_TABLE_SIZE - 1, LEARNING_TABLE_SIZE + 1};
    for (size_t size : sizes) {
        EmptyLearningTables();
        std::vector<uint8_t> bytes(size, 0x07);
        WriteBytes("ai/ran_vs_hat.ai", bytes);
        testing::internal::CaptureStderr();
        LoadLearningTable(FIGHTER_RAN, FIGHTER_HAT);
        std::string err = testing::internal::GetCapturedStderr();
        SCOPED_TRACE(size);
        ASSERT_NE(LearningTables[FIGHTER_RAN][FIGHTER_HAT], nullptr);
        EXPECT_TRUE(IsDefaultTable(LearningTables[FIGHTER_RAN][FIGHTER_HAT]));
        EXPECT_NE(err.find("ran_vs_hat.ai"), std::string::npos);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
        EXPECT_EQ(ReadBytes("ai/ran_vs_hat.ai"), bytes);
    }
}

TEST_F(Learning, EntriesWithoutAValidCommandAreDropped) {
    LearningTable* src = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
    SetDefaultLearningTable(src);
    src->own_launched[0][0][0] = {BIT_A, 87};  // highest command: kept
    src->own_launched[0][0][1] = {BIT_A, 88};  // no such command
    src->opponent_hit_stun[136][6][9] = {0x80, 200};
    src->other[136][6][8][9] = {0x01, 0};  // command 0 is valid
    src->other[0][0][0][0] = {0x40, 254};
    src->guard_chance[6] = 120;  // above 100 is kept as stored
    WriteBytes("ai/ran_vs_hat.ai", TableBytes(src));
    LoadLearningTable(FIGHTER_RAN, FIGHTER_HAT);
    const LearningTable* t = LearningTables[FIGHTER_RAN][FIGHTER_HAT];
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->own_launched[0][0][0].command, 87);
    EXPECT_EQ(t->own_launched[0][0][0].inputs, BIT_A);
    EXPECT_EQ(t->own_launched[0][0][1].command, 255);
    EXPECT_EQ(t->own_launched[0][0][1].inputs, 0);
    EXPECT_EQ(t->opponent_hit_stun[136][6][9].inputs, 0);
    EXPECT_EQ(t->other[136][6][8][9].command, 0);
    EXPECT_EQ(t->other[136][6][8][9].inputs, 1);
    EXPECT_EQ(t->other[0][0][0][0].command, 255);
    EXPECT_EQ(t->guard_chance[6], 120);

    // The byte reader follows the same rules.
    LearningTable* parsed = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
    std::vector<uint8_t> bytes = TableBytes(src);
    EXPECT_TRUE(ReadLearningTable(parsed, bytes.data(), bytes.size()));
    EXPECT_EQ(std::memcmp(parsed, t, sizeof(LearningTable)), 0);
    EXPECT_FALSE(ReadLearningTable(parsed, bytes.data(), bytes.size() - 1));
    EXPECT_TRUE(IsDefaultTable(parsed));
    std::free(parsed);
    std::free(src);
}

// A human ran against hat: what is recorded, saved and then played back for
// a computer ran against hat, all from one seed.
TEST_F(Learning, RecordSaveLoadAndPlayBack) {
    LoadBoth();
    Fighter* human = Side(0);
    Fighter* hat = Side(1);

    // Holding A in the air above a launched hat: 3000 apart, 1500 higher
    // (distance bucket 3, height bucket 5).
    hat->state.current = STATE_LAUNCHED;
    human->state.current = STATE_AIR_A;
    Place(7000, 6000, 10000, 7500);
    for (int frame = 0; frame < 40; ++frame) {
        Hold(human, {INPUT_A, INPUT_RIGHT});
        RecordLearningTable(human);
    }
    // Frames that neither jump, press nor enter anything are not recorded.
    human->state.current = STATE_FALL;
    Hold(human, {INPUT_DOWN, INPUT_LEFT});
    RecordLearningTable(human);

    const LearningTable* t = LearningTables[FIGHTER_RAN][FIGHTER_HAT];
    int filled = 0;
    for (int slot = 0; slot < LEARN_SLOTS; ++slot) {
        LearningEntry e = t->opponent_launched[STATE_AIR_A][3][5][slot];
        if (e.command == 255 && e.inputs == 0) continue;
        ++filled;
        EXPECT_EQ(e.inputs, BIT_A | BIT_AHEAD);
        EXPECT_EQ(e.command, 255);
    }
    EXPECT_GT(filled, 5);  // 40 random slots out of 10
    for (int slot = 0; slot < LEARN_SLOTS; ++slot) EXPECT_EQ(t->opponent_launched[STATE_FALL][3][5][slot].inputs, 0);

    // Saving writes the whole record and releases the human side's table;
    // the computer hat's table is not written.
    const std::vector<uint8_t> recorded = TableBytes(t);
    SaveLearningTable(human, FIGHTER_RAN, FIGHTER_HAT);
    Game.players[1].cpu = 1;
    SaveLearningTable(hat, FIGHTER_HAT, FIGHTER_RAN);
    EXPECT_EQ(LearningTables[FIGHTER_RAN][FIGHTER_HAT], nullptr);
    EXPECT_NE(LearningTables[FIGHTER_HAT][FIGHTER_RAN], nullptr);
    EXPECT_EQ(ReadBytes("ai/ran_vs_hat.ai"), recorded);
    EXPECT_FALSE(fs::exists("ai/hat_vs_ran.ai"));

    // Next battle: a computer ran against a human hat, same places.
    EmptyLearningTables();
    Game.players[0].fighter_id = FIGHTER_HAT;
    Game.players[1].fighter_id = FIGHTER_RAN;
    Game.players[0].cpu = 0;
    Game.players[1].cpu = 1;
    LoadBoth();
    ASSERT_NE(LearningTables[FIGHTER_RAN][FIGHTER_HAT], nullptr);
    EXPECT_EQ(TableBytes(LearningTables[FIGHTER_RAN][FIGHTER_HAT]), recorded);
    Fighter* cpu_ran = Side(1);
    Fighter* human_hat = Side(0);
    Place(7000, 7500, 10000, 6000);  // now the computer is on the right, facing left
    human_hat->state.current = STATE_LAUNCHED;
    cpu_ran->state.current = STATE_AIR_A;

    SeedGameRandom(7);
    int presses = 0, holds = 0, quiet = 0;
    for (int frame = 0; frame < 50; ++frame) {
        RunCpuPlayers(&Battle);
        if (cpu_ran->held[INPUT_A] == 0) {
            ++quiet;  // an empty slot: the fighter's own opponent played
            continue;
        }
        EXPECT_EQ(cpu_ran->held[INPUT_LEFT], 1);  // ahead of a fighter facing left
        EXPECT_EQ(cpu_ran->held[INPUT_FORWARD], 1);
        EXPECT_EQ(cpu_ran->press_timer3[INPUT_A], 0);  // play-back sets no timers
        if (cpu_ran->pressed[INPUT_A] == 1) {
            EXPECT_EQ(cpu_ran->held_prev[INPUT_A], 0);
            ++presses;
        } else {
            EXPECT_EQ(cpu_ran->held_prev[INPUT_A], 1);
            ++holds;
        }
    }
    EXPECT_GT(holds, 0);
    EXPECT_GT(presses, 0);
    EXPECT_EQ(quiet > 0, filled < LEARN_SLOTS);
}

// Run twice from one seed, the recording and the play-back are the same.
TEST_F(Learning, SameSeedSameTable) {
    std::vector<uint8_t> runs[2];
    std::vector<int> played[2];
    for (int run = 0; run < 2; ++run) {
        ResetWorld();
        LoadBoth();
        SeedGameRandom(31337);
        Fighter* human = Side(0);
        for (int frame = 0; frame < 300; ++frame) {
            Side(1)->state.current = (frame / 7) % 3 == 0 ? STATE_HIT_STUN : STATE_STAND + (frame / 5) % 4;
            human->state.current = STATE_STAND_A + (frame / 3) % 6;
            Place(static_cast<int16_t>(5000 + frame * 10), 7599, 9000, static_cast<int16_t>(7599 - frame * 3));
            Hold(human, {frame % 2 ? INPUT_A : INPUT_UP, frame % 3 ? INPUT_LEFT : INPUT_DOWN});
            human->commands[frame % COMMAND_COUNT].ready = frame % 4 == 0 ? 2 : 0;
            RecordLearningTable(human);
        }
        runs[run] = TableBytes(LearningTables[FIGHTER_RAN][FIGHTER_HAT]);
        // Play it back for a computer ran.
        Game.players[0].cpu = 1;
        for (int frame = 0; frame < 100; ++frame) {
            Side(1)->state.current = frame % 2 ? STATE_HIT_STUN : STATE_STAND;
            played[run].push_back(PlayLearningTable(human));
            played[run].push_back(human->held[INPUT_A] | human->held[INPUT_UP] << 1);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(played[0], played[1]);
}

// Facing decides which of left and right is stored as behind.
TEST_F(Learning, LeftAndRightAreStoredRelativeToFacing) {
    LoadBoth();
    Fighter* human = Side(0);
    human->state.current = STATE_JUMP_UP;  // up counts as doing something
    Side(1)->state.current = STATE_HIT_STUN;
    struct Case {
        int8_t facing;
        int line;
        uint8_t bit;
    };
    const Case cases[] = {{1, INPUT_LEFT, BIT_BEHIND},
                          {1, INPUT_RIGHT, BIT_AHEAD},
                          {-1, INPUT_LEFT, BIT_AHEAD},
                          {-1, INPUT_RIGHT, BIT_BEHIND}};
    for (const Case& c : cases) {
        human->facing = c.facing;
        Hold(human, {INPUT_UP, c.line});
        RecordLearningTable(human);
        LearningEntry e =
            LearningTables[FIGHTER_RAN][FIGHTER_HAT]->opponent_hit_stun[STATE_JUMP_UP][2][LearnRecordSlot];
        EXPECT_EQ(e.inputs, 0x1 | c.bit) << int(c.facing) << " " << c.line;
    }
}

TEST_F(Learning, GuardChanceFollowsTheHumansGuarding) {
    LoadBoth();
    Fighter* human = Side(0);
    Place(7000, 7599, 7500, 7599);  // bucket 0
    LearningTable* t = LearningTables[FIGHTER_RAN][FIGHTER_HAT];
    // Each guard state entered adds one; staying in it adds nothing.
    const int states[] = {STATE_STAND_GUARD,
                          STATE_STAND_GUARD,
                          STATE_STAND_GUARD_IMPACT,
                          STATE_STAND_PARRY,
                          STATE_STAND_TIMED_GUARD_IMPACT,
                          STATE_CROUCH_GUARD};
    for (int s : states) {
        human->state.current = s;
        RecordLearningTable(human);
    }
    EXPECT_EQ(t->guard_chance[0], 55);
    // Hit stun, launch and down take one away each.
    for (int s : {STATE_HIT_STUN, STATE_LAUNCHED, STATE_DOWN}) {
        human->state.current = s;
        Side(1)->state.current = STATE_STAND;
        RecordLearningTable(human);
    }
    EXPECT_EQ(t->guard_chance[0], 53);  // launched is recorded as own_launched, not counted
    // Bounded at 100 and 0.
    t->guard_chance[0] = 100;
    human->state.current = STATE_STAND_GUARD;
    RecordLearningTable(human);
    EXPECT_EQ(t->guard_chance[0], 100);
    t->guard_chance[0] = 0;
    human->state.current = STATE_HIT_STUN;
    RecordLearningTable(human);
    EXPECT_EQ(t->guard_chance[0], 0);
    EXPECT_EQ(t->guard_chance[1], 50);
}

TEST_F(Learning, OtherSituationsKeepOneSlotPerOpponentState) {
    LoadBoth();
    Fighter* human = Side(0);
    human->state.current = STATE_WALK_FORWARD;
    Side(1)->state.current = STATE_CROUCH;
    LearningTable* t = LearningTables[FIGHTER_RAN][FIGHTER_HAT];
    auto filled = [&] {
        int n = 0;
        for (int slot = 0; slot < LEARN_SLOTS; ++slot) {
            LearningEntry e = t->other[STATE_CROUCH][2][4][slot];
            n += !(e.inputs == 0 && e.command == 255);
        }
        return n;
    };
    Hold(human, {INPUT_RIGHT});
    RecordLearningTable(human);
    const int slot = LearnRecordSlot;
    EXPECT_EQ(t->other[STATE_CROUCH][2][4][slot].inputs, BIT_AHEAD);
    // Same opponent state, no command: nothing more.
    Hold(human, {INPUT_LEFT});
    RecordLearningTable(human);
    EXPECT_EQ(t->other[STATE_CROUCH][2][4][slot].inputs, BIT_AHEAD);
    // A ready command overwrites the same slot; the highest ready one is taken.
    human->commands[12].ready = 1;
    human->commands[40].ready = 5;
    RecordLearningTable(human);
    EXPECT_EQ(t->other[STATE_CROUCH][2][4][slot].command, 40);
    EXPECT_EQ(t->other[STATE_CROUCH][2][4][slot].inputs, BIT_BEHIND);
    EXPECT_EQ(filled(), 1);
    // No input and no command on a new opponent state: nothing.
    Side(1)->state.current = STATE_STAND;
    human->commands[12].ready = human->commands[40].ready = 0;
    Hold(human, {});
    RecordLearningTable(human);
    EXPECT_EQ(LearnRecordState, STATE_CROUCH);
    // A computer side records nothing.
    Game.players[0].cpu = 1;
    Hold(human, {INPUT_A});
    RecordLearningTable(human);
    EXPECT_EQ(LearnRecordState, STATE_CROUCH);
}

// A new pair has nothing recorded: the computer guards half of the attacks
// (a roll per new opponent state) and otherwise leaves it to its own opponent.
TEST_F(Learning, NewPairGuardsAboutHalfTheTime) {
    LoadBoth();
    Game.players[1].cpu = 1;
    Fighter* cpu = Side(1);
    Fighter* attacker = Side(0);
    attacker->attack.active = 1;
    int guards = 0, low = 0;
    const int rolls = 4000;
    for (int i = 0; i < rolls; ++i) {
        attacker->state.current = STATE_STAND_A + i % 2;  // a new opponent state every frame
        attacker->attack.flags = i % 3 == 0 ? 0x1 : 0x3;
        std::memset(cpu->held, 0, sizeof cpu->held);
        uint8_t played = PlayLearningTable(cpu);
        if (!played) {
            EXPECT_EQ(cpu->held[INPUT_RIGHT], 0);
            continue;
        }
        ++guards;
        // Facing left: behind is right.
        EXPECT_EQ(cpu->held[INPUT_RIGHT], 1);
        EXPECT_EQ(cpu->held[INPUT_DOWN], i % 3 == 0 ? 0 : 1) << "standing guard only against stand-only attacks";
        low += cpu->held[INPUT_DOWN];
    }
    EXPECT_NEAR(guards / double(rolls), 0.5, 0.04);
    EXPECT_GT(low, 0);

    // Without a fresh roll the cursor keeps the last slot draw (0..9), which
    // lies below any guard chance above 9.
    attacker->state.current = STATE_STAND_C;
    PlayLearningTable(cpu);
    ASSERT_LT(LearnPlaySlot, 100);
    LearnPlaySlot = 4;
    EXPECT_EQ(PlayLearningTable(cpu), 1);

    // No threat: nothing to play.
    attacker->attack.active = 0;
    attacker->attack.flags = 0;
    EXPECT_EQ(PlayLearningTable(cpu), 0);
}

TEST_F(Learning, PlayBackOnlyForAComputerSideInTheRunningFight) {
    LoadBoth();
    Fighter* cpu = Side(1);
    for (int slot = 0; slot < LEARN_SLOTS; ++slot)
        LearningTables[FIGHTER_HAT][FIGHTER_RAN]->other[STATE_STAND][2][4][slot] = {BIT_A, 255};
    struct Case {
        uint8_t cpu_flag;
        uint16_t round_call;
        uint8_t round_result;
        uint8_t expected;
    };
    const Case cases[] = {
        {1, 0xffff, 255, 1}, {0, 0xffff, 255, 0}, {1, 30, 255, 0}, {1, 0xffff, 0, 0}, {1, 0xffff, 2, 0}};
    for (const Case& c : cases) {
        Game.players[1].cpu = c.cpu_flag;
        Battle.round_call = c.round_call;
        Battle.round_result = c.round_result;
        EXPECT_EQ(PlayLearningTable(cpu), c.expected);
    }
    // Positions far outside the stage still land in the edge buckets.
    Game.players[1].cpu = 1;
    Battle.round_call = 0xffff;
    Battle.round_result = 255;
    Place(-32768, -32768, 32767, 32767);
    for (int slot = 0; slot < LEARN_SLOTS; ++slot)
        LearningTables[FIGHTER_HAT][FIGHTER_RAN]->other[STATE_STAND][6][0][slot] = {BIT_A, 255};
    EXPECT_EQ(PlayLearningTable(cpu), 1);
    // States outside the table are no situation at all.
    Side(0)->state.current = 500;
    EXPECT_EQ(PlayLearningTable(cpu), 0);
    Side(0)->state.current = -1;
    cpu->state.current = 900;
    RecordLearningTable(Side(0));
    EXPECT_EQ(PlayLearningTable(cpu), 0);
}

TEST_F(Learning, SelfMatchSharesOneTableWrittenOnce) {
    Game.players[1].fighter_id = FIGHTER_RAN;
    LoadBoth();
    ASSERT_NE(LearningTables[FIGHTER_RAN][FIGHTER_RAN], nullptr);
    Side(1)->state.current = STATE_HIT_STUN;
    Side(0)->state.current = STATE_HIT_STUN;
    Hold(Side(0), {INPUT_A});
    RecordLearningTable(Side(0));
    Hold(Side(1), {INPUT_B});
    RecordLearningTable(Side(1));
    const std::vector<uint8_t> recorded = TableBytes(LearningTables[FIGHTER_RAN][FIGHTER_RAN]);
    SaveLearningTable(Side(0), FIGHTER_RAN, FIGHTER_RAN);
    EXPECT_EQ(LearningTables[FIGHTER_RAN][FIGHTER_RAN], nullptr);
    auto written = fs::last_write_time("ai/ran_vs_ran.ai");
    SaveLearningTable(Side(1), FIGHTER_RAN, FIGHTER_RAN);  // nothing left to write
    EXPECT_EQ(fs::last_write_time("ai/ran_vs_ran.ai"), written);
    EXPECT_EQ(ReadBytes("ai/ran_vs_ran.ai"), recorded);
}

// A save that cannot complete keeps the previous file as it was.
TEST_F(Learning, FailedSaveLeavesTheOldFile) {
    std::vector<uint8_t> old(LEARNING_TABLE_SIZE, 0x11);
    WriteBytes("ai/ran_vs_hat.ai", old);
    LoadBoth();
    LearningTables[FIGHTER_RAN][FIGHTER_HAT]->guard_chance[0] = 77;
    // The disk fills part way through the new copy.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    void (*saved_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    testing::internal::CaptureStderr();
    SaveLearningTable(Side(0), FIGHTER_RAN, FIGHTER_HAT);
    const std::string err = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, saved_handler);
    EXPECT_EQ(LearningTables[FIGHTER_RAN][FIGHTER_HAT], nullptr);
    EXPECT_EQ(ReadBytes("ai/ran_vs_hat.ai"), old);
    EXPECT_NE(err.find("ai\\ran_vs_hat.ai: cannot be saved ("), std::string::npos) << err;
    EXPECT_EQ(std::distance(fs::directory_iterator("ai"), fs::directory_iterator()), 1) << "nothing left beside it";
}

// A table that is there but cannot be read is played as a new pair's, and
// the match end does not write over it; a failed save is said.
TEST_F(Learning, UnreadableTableIsNotSavedOver) {
    fs::create_directories("ai/ran_vs_hat.ai/inside");
    testing::internal::CaptureStderr();
    LoadBoth();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(LearningTables[FIGHTER_RAN][FIGHTER_HAT], nullptr);
    EXPECT_TRUE(IsDefaultTable(LearningTables[FIGHTER_RAN][FIGHTER_HAT]));
    EXPECT_NE(err.find("ai\\ran_vs_hat.ai: cannot be read (a folder"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    testing::internal::CaptureStderr();
    SaveLearningTable(Side(0), FIGHTER_RAN, FIGHTER_HAT);
    SaveLearningTable(Side(1), FIGHTER_HAT, FIGHTER_RAN);
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(err.empty()) << err;
    EXPECT_TRUE(fs::is_directory("ai/ran_vs_hat.ai/inside"));
    EXPECT_EQ(fs::file_size("ai/hat_vs_ran.ai"), LEARNING_TABLE_SIZE) << "the readable side is saved";

    // Where the folder itself cannot be made, the save says so.
    EmptyLearningTables();
    fs::remove_all("ai");
    std::ofstream("ai") << 'x';
    LoadBoth();
    testing::internal::CaptureStderr();
    SaveLearningTable(Side(0), FIGHTER_RAN, FIGHTER_HAT);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ai\\ran_vs_hat.ai: cannot be saved ("), std::string::npos) << err;
    EXPECT_EQ(ReadBytes("ai"), std::vector<uint8_t>{'x'});
}

TEST_F(Learning, SaveCreatesTheFolder) {
    LoadBoth();
    ASSERT_FALSE(fs::exists("ai"));
    SaveLearningTable(Side(0), FIGHTER_RAN, FIGHTER_HAT);
    EXPECT_EQ(fs::file_size("ai/ran_vs_hat.ai"), LEARNING_TABLE_SIZE);
    EXPECT_EQ(std::distance(fs::directory_iterator("ai"), fs::directory_iterator()), 1) << "nothing left beside it";
}

}  // namespace
