#include "engine/cpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/battle.h"
#include "engine/dispatch.h"
#include "engine/input_sampling.h"
#include "engine/learning.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

class Cpu : public ::testing::Test {
protected:
    void SetUp() override {
        DispatchTestHook = nullptr;  // the fighters' own code, not a stand-in
        std::memset(&Battle, 0, sizeof Battle);
        std::memset(&Game, 0, sizeof Game);
        for (int s = 0; s < 2; ++s) {
            Game.players[s].side = static_cast<uint8_t>(s);
            Battle.fighters[s].player = &Game.players[s];
            Battle.fighters[s].opponent = &Battle.fighters[1 - s];
            Battle.fighters[s].parry_type = 255;
        }
        Game.players[1].cpu = 1;
        Game.game_mode = MODE_ARCADE;
        Game.settings.values[SETTING_DIFFICULTY] = 1;
        Battle.round_call = 0xffff;
        Battle.round_result = 255;
        Battle.fighters[0].pos_x = 7000;
        Battle.fighters[1].pos_x = 9000;
        Battle.fighters[0].opponent_side = 1;
        Battle.fighters[1].opponent_side = -1;
        Battle.fighters[1].state.current = STATE_STAND;
    }
    Fighter* Cpu1() { return &Battle.fighters[1]; }
    Fighter* Human() { return &Battle.fighters[0]; }
};

TEST_F(Cpu, HoldSwapsBackAndForwardBySideAndMarksTheEdge) {
    Fighter* f = Cpu1();  // opponent on the left: back is right
    HoldCpuInput(f, INPUT_LEFT);
    EXPECT_EQ(f->held[INPUT_RIGHT], 1);
    EXPECT_EQ(f->held[INPUT_LEFT], 0);
    EXPECT_EQ(f->pressed[INPUT_RIGHT], 1);
    EXPECT_EQ(f->press_timer3[INPUT_RIGHT], 5);
    EXPECT_EQ(f->press_timer5[INPUT_RIGHT], 0);  // the computer never sets the mash timer

    f->opponent_side = 1;
    f->held_prev[INPUT_LEFT] = 1;
    HoldCpuInput(f, INPUT_LEFT);
    EXPECT_EQ(f->held[INPUT_LEFT], 1);
    EXPECT_EQ(f->pressed[INPUT_LEFT], 0);

    // Lines outside the arrays are ignored rather than written past them.
    HoldCpuInput(f, 14);
    HoldCpuInput(f, -1);
    TapCpuInput(f, 99);
    TriggerCpuCommand(f, COMMAND_COUNT);
    TriggerCpuCommand(f, -1);
}

TEST_F(Cpu, TriggerMarksTheCommandReadyForOneFrame) {
    Cpu1()->commands[40] = {3, 7, 1, 0};
    TriggerCpuCommand(Cpu1(), 40);
    EXPECT_EQ(Cpu1()->commands[40].step, 0);
    EXPECT_EQ(Cpu1()->commands[40].step_timer, 1);
    EXPECT_EQ(Cpu1()->commands[40].complete, 0);
    EXPECT_EQ(Cpu1()->commands[40].ready, 1);
}

// The held state with throw escape on: hold forward and tap C every frame.
TEST_F(Cpu, TapEveryFramePressesEverySecondFrameAndTheTimerStays) {
    Game.game_mode = MODE_TRAINING;
    Game.dummy_defend = 1;
    Cpu1()->state.current = STATE_HELD_BY_OPPONENT;
    const int expected_c[] = {1, 0, 1, 0, 1, 0};
    for (int frame = 0; frame < 6; ++frame) {
        RunCpuPlayers(&Battle);
        SCOPED_TRACE(frame);
        EXPECT_EQ(Cpu1()->held[INPUT_C], expected_c[frame]);
        EXPECT_EQ(Cpu1()->pressed[INPUT_C], expected_c[frame]);
        EXPECT_EQ(Cpu1()->press_timer3[INPUT_C], 5);  // never counted down for a computer side
        EXPECT_EQ(Cpu1()->held[INPUT_LEFT], 1);       // forward with the opponent on the left
        EXPECT_EQ(Cpu1()->held[INPUT_FORWARD], 1);
        EXPECT_EQ(Cpu1()->pressed[INPUT_FORWARD], frame == 0 ? 1 : 0);
    }
}

TEST_F(Cpu, FramePassClearsCommandsAndDerivesLines) {
    Fighter* f = Cpu1();
    f->held[INPUT_A] = 1;
    f->held[INPUT_RIGHT] = 1;
    f->commands[10].ready = 4;
    f->commands[87].ready = 9;
    f->hold_frames[INPUT_BC] = 7;
    RunCpuPlayers(&Battle);
    // The built-in opponent of a fighter without code does nothing, so the
    // side stands still with no command ready.
    EXPECT_EQ(f->held_prev[INPUT_A], 1);
    EXPECT_EQ(f->held_prev[INPUT_RIGHT], 1);
    EXPECT_EQ(f->held[INPUT_A], 0);
    EXPECT_EQ(f->held[INPUT_NEUTRAL], 1);
    EXPECT_EQ(f->pressed[INPUT_NEUTRAL], 1);
    EXPECT_EQ(f->commands[10].ready, 0);
    EXPECT_EQ(f->commands[87].ready, 0);
    EXPECT_EQ(f->hold_frames[INPUT_BC], 7);  // left alone by the pass
    // The human side is not touched.
    Human()->held[INPUT_B] = 1;
    Human()->commands[3].ready = 2;
    RunCpuPlayers(&Battle);
    EXPECT_EQ(Human()->held[INPUT_B], 1);
    EXPECT_EQ(Human()->commands[3].ready, 2);
}

// A learning table that plays the same entry in every slot of the situation
// "opponent standing at 2000 units, same height": a driver whose lines the
// tests choose.
class CpuWithScript : public Cpu {
protected:
    void SetUp() override {
        Cpu::SetUp();
        Game.settings.values[SETTING_CPU_LEARNING] = 1;
        table_ = static_cast<LearningTable*>(std::calloc(1, sizeof(LearningTable)));
        SetDefaultLearningTable(table_);
        LearningTables[0][0] = table_;
        Human()->state.current = STATE_STAND;
        Cpu1()->facing = 1;
    }
    void TearDown() override { EmptyLearningTables(); }
    void Script(uint8_t inputs, uint8_t command = LEARN_NO_COMMAND) {
        for (int slot = 0; slot < LEARN_SLOTS; ++slot) table_->other[STATE_STAND][2][4][slot] = {inputs, command};
    }
    LearningTable* table_ = nullptr;
};

constexpr uint8_t BIT_UP = 0x1, BIT_B = 0x20, BIT_C = 0x40, BIT_AHEAD = 0x8;

TEST_F(CpuWithScript, BAndCGoDownAsOnePress) {
    struct Case {
        int prev_b, prev_c;  // held on the frame before
        uint8_t now;         // held on this frame
        int pressed_b, pressed_c, pressed_bc, held_bc;
    };
    const Case cases[] = {
        {0, 0, BIT_B | BIT_C, 0, 0, 1, 1}, {1, 0, BIT_B | BIT_C, 0, 0, 1, 1},  // C joins a held B
        {0, 1, BIT_B | BIT_C, 0, 0, 1, 1}, {1, 1, BIT_B | BIT_C, 0, 0, 0, 1},  // both held already: no press
        {0, 0, BIT_B, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Fighter* f = Cpu1();
        std::memset(f->press_timer3, 0, sizeof f->press_timer3);
        std::memset(f->press_timer5, 0, sizeof f->press_timer5);
        f->held[INPUT_B] = c.prev_b;
        f->held[INPUT_C] = c.prev_c;
        Script(c.now);
        RunCpuPlayers(&Battle);
        SCOPED_TRACE(testing::Message() << c.prev_b << c.prev_c << int(c.now));
        EXPECT_EQ(f->pressed[INPUT_B], c.pressed_b);
        EXPECT_EQ(f->pressed[INPUT_C], c.pressed_c);
        EXPECT_EQ(f->pressed[INPUT_BC], c.pressed_bc);
        EXPECT_EQ(f->held[INPUT_BC], c.held_bc);
        EXPECT_EQ(f->press_timer3[INPUT_BC], c.pressed_bc);
        EXPECT_EQ(f->press_timer5[INPUT_BC], c.pressed_bc);
    }
}

TEST_F(CpuWithScript, RoundCallAndDecisionSilenceTheComputer) {
    Fighter* f = Cpu1();
    Script(BIT_UP | BIT_AHEAD | BIT_B, 30);
    Battle.round_call = 50;
    // During the call a driver may hold buttons, but they are cleared after
    // it ran; directions stay. The dummy escaping a throw holds both kinds.
    Game.game_mode = MODE_TRAINING;
    Game.dummy_defend = 1;
    f->state.current = STATE_HELD_BY_OPPONENT;
    RunCpuPlayers(&Battle);
    EXPECT_EQ(f->held[INPUT_C], 0);
    EXPECT_EQ(f->pressed[INPUT_C], 0);
    EXPECT_EQ(f->held[INPUT_LEFT], 1);
    EXPECT_EQ(f->held[INPUT_FORWARD], 1);

    // Decided: no driver runs at all.
    Battle.round_call = 0xffff;
    Battle.round_result = 0;
    RunCpuPlayers(&Battle);
    for (int j = 0; j < 10; ++j) EXPECT_EQ(f->held[j], 0) << j;
    EXPECT_EQ(f->held[INPUT_NEUTRAL], 1);
    EXPECT_EQ(f->commands[30].ready, 0);
}

TEST_F(CpuWithScript, LearningTableDrivesTheSideBeforeItsOwnOpponent) {
    Fighter* f = Cpu1();  // facing right, opponent on the left
    Script(BIT_UP | BIT_AHEAD, 30);
    RunCpuPlayers(&Battle);
    EXPECT_EQ(f->held[INPUT_UP], 1);
    EXPECT_EQ(f->held[INPUT_RIGHT], 1);  // ahead of a fighter facing right
    EXPECT_EQ(f->held[INPUT_BACK], 1);   // which is away from this opponent
    EXPECT_EQ(f->commands[30].ready, 10);
    // Training mode with the dummy off plays the same way.
    Game.game_mode = MODE_TRAINING;
    Game.dummy_cpu = 1;
    RunCpuPlayers(&Battle);
    EXPECT_EQ(f->held[INPUT_UP], 1);
    EXPECT_EQ(f->pressed[INPUT_UP], 0);
    // With the dummy on, the script is ignored.
    Game.dummy_cpu = 0;
    RunCpuPlayers(&Battle);
    EXPECT_EQ(f->held[INPUT_UP], 0);
    EXPECT_EQ(f->commands[30].ready, 0);
}

// A computer opponent routed through the dispatch seam: walks forward and
// taps A on a chance roll every frame.
bool WalkAndTapOpponent(const DispatchCall* call) {
    if (call->entry != DISPATCH_RUN_CPU) return false;
    HoldCpuInput(call->fighter, INPUT_RIGHT);
    if (RollCpuChance(1)) TapCpuInput(call->fighter, INPUT_A);
    return true;
}

std::string TapPattern(uint32_t seed, Fighter* f) {
    SeedGameRandom(seed);
    std::string pattern;
    for (int frame = 0; frame < 120; ++frame) {
        RunCpuPlayers(&Battle);
        pattern += f->pressed[INPUT_A] ? 'P' : f->held[INPUT_A] ? 'H' : '.';
        EXPECT_EQ(f->held[INPUT_LEFT], 1);  // forward, the opponent being on the left
        EXPECT_EQ(f->pressed[INPUT_LEFT], frame == 0 ? 1 : 0);
        EXPECT_EQ(f->held[INPUT_FORWARD], 1);
    }
    return pattern;
}

TEST_F(Cpu, SeededOpponentHoldsAndTaps) {
    DispatchTestHook = WalkAndTapOpponent;
    Fighter* f = Cpu1();
    // Certain at difficulty 2: a tap lands on every frame the line was free.
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    EXPECT_EQ(TapPattern(1, f).substr(0, 6), "P.P.P.");
    EXPECT_EQ(f->press_timer3[INPUT_A], 5);  // never counted down on a computer side

    // One roll in three at difficulty 1: the pattern follows the seed.
    Game.settings.values[SETTING_DIFFICULTY] = 1;
    std::memset(f->held, 0, sizeof f->held);
    std::string first = TapPattern(77, f);
    std::memset(f->held, 0, sizeof f->held);
    std::string second = TapPattern(77, f);
    std::memset(f->held, 0, sizeof f->held);
    std::string other = TapPattern(78, f);
    DispatchTestHook = nullptr;
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(first.find("PP"), std::string::npos);  // a tapped line is released in between
    EXPECT_EQ(first.find('H'), std::string::npos);   // and never held over
    const auto taps = std::count(first.begin(), first.end(), 'P');
    EXPECT_GT(taps, 15);
    EXPECT_LT(taps, 50);
}

TEST_F(Cpu, RollCpuChanceByDifficulty) {
    struct Case {
        uint8_t difficulty;
        int32_t n;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 1.0},          {1, 0, 1.0}, {7, 0, 1.0},   {2, 4, 1.0 / 4},  {1, 4, 1.0 / 12}, {0, 4, 1.0 / 24},
        {2, 1, 1.0},          {3, 1, 0.0}, {255, 2, 0.0}, {2, -3, 1.0 / 3},  // a negative n still divides safely
        {0, 0x7fffffff, 0.0},
    };
    for (const Case& c : cases) {
        Game.settings.values[SETTING_DIFFICULTY] = c.difficulty;
        SeedGameRandom(99);
        int hits = 0;
        const int draws = 24000;
        for (int i = 0; i < draws; ++i) hits += RollCpuChance(c.n);
        SCOPED_TRACE(testing::Message() << int(c.difficulty) << " " << c.n);
        EXPECT_NEAR(hits / double(draws), c.expected, 0.01 + c.expected * 0.1);
    }
}

TEST_F(Cpu, StartCpuParryByPostureAndState) {
    struct Case {
        int32_t running_type;
        uint8_t airborne;
        uint32_t opponent_flags;
        int32_t state;
        int32_t type, context;
        uint8_t window;
    };
    const Case cases[] = {
        {255, 1, 0x1, STATE_AIR_GUARD_STUN, 7, 3, 1},
        {255, 0, 0x3, STATE_STAND, 5, 1, 30},
        {255, 0, 0x2, STATE_CROUCH_GUARD_IMPACT, 6, 3, 1},
        {255, 0, 0x2, STATE_STAND_PARRY, 6, 2, 30},
        {255, 0, 0x1, STATE_AIR_PARRY, 5, 2, 30},
        {6, 0, 0x1, STATE_STAND, 6, 9, 9},  // one already runs: untouched
    };
    for (const Case& c : cases) {
        Fighter* f = Cpu1();
        f->parry_type = c.running_type;
        f->parry_context = 9;
        f->parry_window = 9;
        f->parry_second_input = 9;
        f->parry_cooldown = 9;
        f->airborne = c.airborne;
        f->state.current = c.state;
        Human()->attack.flags = c.opponent_flags;
        StartCpuParry(f);
        SCOPED_TRACE(c.state);
        EXPECT_EQ(f->parry_type, c.type);
        EXPECT_EQ(f->parry_context, c.context);
        EXPECT_EQ(f->parry_window, c.window);
        const bool started = c.running_type == 255;
        EXPECT_EQ(f->parry_second_input, started ? 0 : 9);
        EXPECT_EQ(f->parry_cooldown, started ? 30 : 9);
    }
}

TEST_F(Cpu, ThreatFromTheOpponentAndItsObjects) {
    struct Obj {
        uint8_t owner;
        int16_t pos_x;
        int8_t direction;
        uint32_t flags;
    };
    struct Case {
        const char* name;
        uint8_t active;
        uint32_t opponent_flags;
        std::vector<Obj> objects;
        uint32_t expected;
    };
    // Computer fighter at 9000 with the opponent on its left.
    const std::vector<Case> cases = {
        {"active attack", 1, 0x3, {}, 0x3},
        {"active marker still counts", 1, 11, {}, 11},
        {"declared, not yet active", 0, 0x2, {}, 0x2},
        {"undeclared after a state change", 0, 255, {}, 255},
        {"marker is no threat", 0, 11, {}, 0},
        {"515 is no threat", 0, 515, {}, 0},
        {"projectile in front moving in", 0, 0, {{0, 3000, 1, 0x1}}, 0x1},
        {"projectile in front moving away", 0, 0, {{0, 3000, -1, 0x1}}, 0},
        {"behind and moving away but close", 0, 0, {{0, 11000, 1, 0x2}}, 0x2},
        {"behind and far", 0, 0, {{0, 11100, 1, 0x2}}, 0},
        {"own object ignored", 0, 0, {{1, 8900, 1, 0x1}}, 0},
        {"inert objects skipped",
         0,
         0,
         {{0, 8900, 1, 255}, {0, 8900, 1, 11}, {0, 8900, 1, 515}, {0, 8950, 1, 0x6}},
         0x6},
        {"first of several", 0, 11, {{0, 8000, 1, 0x1}, {0, 8500, 1, 0x2}}, 0x1},
    };
    for (const Case& c : cases) {
        SetUp();
        Human()->attack.active = c.active;
        Human()->attack.flags = c.opponent_flags;
        for (size_t i = 0; i < c.objects.size(); ++i) {
            GameObject* o = &Battle.objects[i];
            o->type = 5;
            o->owner = c.objects[i].owner;
            o->pos_x = c.objects[i].pos_x;
            o->direction = c.objects[i].direction;
            o->attack.flags = c.objects[i].flags;
        }
        EXPECT_EQ(GetCpuThreat(Cpu1()), c.expected) << c.name;
    }
    // The scan ends at the first free slot.
    SetUp();
    Battle.objects[1].type = 5;
    Battle.objects[1].owner = 0;
    Battle.objects[1].pos_x = 8900;
    Battle.objects[1].attack.flags = 0x1;
    EXPECT_EQ(GetCpuThreat(Cpu1()), 0u);
}

// What the training dummy holds for each pause-menu setting. Lines are given
// as the dummy sees them: the opponent stands on its left, so back is right.
TEST_F(Cpu, TrainingDummyDecisions) {
    struct Case {
        const char* name;
        int32_t state;
        int32_t recovery;
        uint8_t recover_a, recover_b, defend, stance;
        uint32_t threat;   // opponent's declared attack flags
        std::string held;  // U D L R A B C D over lines 0..7
    };
    const std::vector<Case> cases = {
        {"launched, air recovery up", STATE_LAUNCHED, 2, 1, 0, 0, 0, 0, "U......D"},
        {"launched, air recovery forward", STATE_LAUNCHED, 2, 2, 0, 0, 0, 0, "..L....D"},
        {"launched, air recovery neutral", STATE_LAUNCHED, 2, 3, 0, 0, 0, 0, ".......D"},
        {"launched, air recovery back", STATE_LAUNCHED, 2, 4, 0, 0, 0, 0, "...R...D"},
        {"launched, no air recovery allowed", STATE_LAUNCHED, 1, 1, 0, 0, 0, 0, "........"},
        {"launched, ground recovery down-forward", STATE_LAUNCHED, 1, 1, 1, 0, 0, 0, ".DL....D"},
        {"launched, ground recovery down", STATE_LAUNCHED, 0, 0, 2, 0, 0, 0, ".D.....D"},
        {"launched, ground recovery down-back", STATE_LAUNCHED, 2, 0, 3, 0, 0, 0, ".D.R...D"},
        {"launched ignores guard and stance", STATE_LAUNCHED, 0, 0, 0, 1, 2, 0x2, "........"},
        {"held, escapes", STATE_HELD_BY_OPPONENT, 0, 0, 0, 1, 2, 0, "..L...C."},
        {"held, no defence", STATE_HELD_BY_OPPONENT, 0, 0, 0, 0, 0, 0, "........"},
        {"guard low at stance 0", STATE_STAND, 0, 0, 0, 1, 0, 0x3, ".D.R...."},
        {"guard high against stand-only", STATE_STAND, 0, 0, 0, 1, 0, 0x1, "...R...."},
        {"stance 1 guards standing", STATE_STAND, 0, 0, 0, 1, 1, 0x2, "...R...."},
        {"stance 2 crouch guards", STATE_STAND, 0, 0, 0, 1, 2, 0x1, ".D.R...."},
        {"stance 3 guards while holding up", STATE_STAND, 0, 0, 0, 1, 3, 0x3, "U..R...."},
        {"no threat, stance 0", STATE_STAND, 0, 0, 0, 1, 0, 0, "........"},
        {"no threat, stance 2", STATE_STAND, 0, 0, 0, 1, 2, 0, ".D......"},
        {"no defence, stance 3", STATE_STAND, 0, 0, 0, 0, 3, 0x3, "U......."},
    };
    const char letters[] = "UDLRABCD";
    for (const Case& c : cases) {
        SetUp();
        Game.game_mode = MODE_TRAINING;
        Cpu1()->state.current = c.state;
        Cpu1()->state.recovery = c.recovery;
        Game.dummy_recover_a = c.recover_a;
        Game.dummy_recover_b = c.recover_b;
        Game.dummy_defend = c.defend;
        Game.dummy_stance = c.stance;
        Human()->attack.flags = c.threat;
        RunCpuPlayers(&Battle);
        std::string held;
        for (int j = 0; j < 8; ++j) held += Cpu1()->held[j] ? letters[j] : '.';
        EXPECT_EQ(held, c.held) << c.name;
    }
}

TEST_F(Cpu, FighterWithoutCodeStandsStill) {
    Game.players[1].fighter_id = FIGHTER_QIV;
    Game.settings.values[SETTING_CPU_LEARNING] = 1;  // but no table loaded
    Human()->attack.active = 1;
    Human()->attack.flags = 0x3;
    for (int i = 0; i < 3; ++i) RunCpuPlayers(&Battle);
    for (int j = 0; j < 10; ++j) EXPECT_EQ(Cpu1()->held[j], 0) << j;
}

}  // namespace
