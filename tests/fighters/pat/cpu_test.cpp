// pat's computer opponent on a prepared frame with a scripted generator:
// which rule acts, what it presses, and how many numbers its path draws.

#include "engine/cpu.h"

#include <vector>

#include "fighters/cpu_frame.h"
#include "pat_fixture.h"
#include "shell/game_state.h"
#include "shell/save_files.h"

namespace {

using namespace cpu_test;

// Run compares parry_type with this value to tell whether the frame set up a parry. Only the row
// that sets parries expects it to differ.
constexpr uint8_t NO_PARRY = 255;

// One scripted frame: pat's own state, the opponent's state, distance and threat, the numbers the
// generator hands out, and the lines, commands and draw count that must come out.
struct PatCase {
    const char* what;
    int32_t own;
    int32_t variant;   // the own state record's
    int32_t previous;  // the own previous state
    int32_t recovery;
    uint16_t power;
    int32_t opponent;  // its state
    int32_t distance;
    uint32_t threat;  // the opponent's active attack flags
    // These are returned in order, and drawn counts how many the rule's path took. For example,
    // the unpowered reversal rows take four, and only the fourth (0 or 1) picks the weak or strong
    // command.
    std::vector<int> draws;
    uint32_t held;  // lines held or tapped this frame
    // Compared whole with the frame's list, so both order and count matter. Empty means the frame
    // queued no command.
    std::vector<int> commands;
    int drawn;
    // Defaults to false so that rows without a parry can leave it out.
    bool parries = false;
};

class PatCpu : public pat_test::PatFight {
protected:
    // Start resets the fight for each row, so no setting from an earlier row carries over. Each
    // expectation streams c.what, so a failure names its row.
    void Run(const PatCase& c) {
        Start();
        Fighter* f = F0();
        Fighter* o = F1();
        Game.settings.values[SETTING_DIFFICULTY] = 2;  // chance n: one draw, n-th part
        // The opponent is placed distance ahead of pat. The rows use 500–999 for very close, 1500
        // for near, 3000 for middle and 5000 for far.
        o->pos_x = (int16_t)(f->pos_x + c.distance);
        f->opponent_side = 1;
        f->state.current = c.own;
        f->state.variant = c.variant;
        f->state.previous = c.previous;
        f->state.recovery = c.recovery;
        f->power = c.power;
        o->state.current = c.opponent;
        // The opponent is attacking only when the row gives a threat other than NO_THREAT, so
        // threat alone decides both fields.
        o->attack.active = c.threat != NO_THREAT ? 1 : 0;
        o->attack.flags = c.threat;
        // Runs pat's CPU for one frame, feeding c.draws to the generator, and reports the lines
        // held, the commands queued and the draws used.
        const cpu_test::CpuFrame frame = cpu_test::RunCpuFrame(f, c.draws);
        EXPECT_EQ(frame.held, c.held) << c.what;
        EXPECT_EQ(frame.commands, c.commands) << c.what;
        EXPECT_EQ(frame.drawn, c.drawn) << c.what;
        EXPECT_EQ(f->parry_type != NO_PARRY, c.parries) << c.what;
    }
};

// Rows are grouped by distance. The launched and held rows sit at 5000 or 500 and still act,
// because those rules apply whatever the distance. The power rows differ only in 1000 against 999,
// which switches the reversal between its EX and unpowered forms.
TEST_F(PatCpu, RulesInTheirOrder) {
    // clang-format off
    const PatCase cases[] = {
        // Launched or held, whatever the distance.
        {"launched, air recovery: a direction, then D", STATE_LAUNCHED, 0, 0, 2, 0, STATE_STAND, 5000, NO_THREAT,
         {2}, FORWARD | D, {}, 1},
        {"launched, no air recovery: down, then D", STATE_LAUNCHED, 0, 0, 1, 0, STATE_STAND, 5000, NO_THREAT,
         {1}, DOWN | D, {}, 1},
        {"held: the escape, 1 in 10", STATE_HELD_BY_OPPONENT, 0, 0, 0, 0, STATE_STAND, 500, NO_THREAT,
         {0}, FORWARD | C, {}, 1},
        {"held: no escape", STATE_HELD_BY_OPPONENT, 0, 0, 0, 0, STATE_STAND, 500, NO_THREAT, {1}, NONE, {}, 1},
        // Near.
        {"a parry just ended: the A grab-slam", STATE_STAND, 0, STATE_CROUCH_PARRY, 0, 0, STATE_STAND, 1500,
         NO_THREAT, {0}, NONE, {44}, 1},
        {"threat: the reversal at 1 in 100, EX with power", STATE_STAND, 0, 0, 0, 1000, STATE_STAND_B, 1500,
         MID_THREAT, {0, 0, 0}, NONE, {26}, 3},
        {"threat: the reversal without power, weak", STATE_STAND, 0, 0, 0, 999, STATE_STAND_B, 1500, MID_THREAT,
         {0, 0, 0, 0}, NONE, {24}, 4},
        {"threat: the reversal without power, strong", STATE_STAND, 0, 0, 0, 999, STATE_STAND_B, 1500, MID_THREAT,
         {0, 0, 0, 1}, NONE, {25}, 4},
        {"threat: a parry at 1 in 10, no guard with it", STATE_STAND, 0, 0, 0, 0, STATE_STAND_B, 1500, MID_THREAT,
         {0, 1, 0}, NONE, {}, 3, true},
        {"threat: no parry, the guard", STATE_STAND, 0, 0, 0, 0, STATE_STAND_B, 1500, MID_THREAT,
         {0, 1, 1}, BACK | DOWN, {}, 3},
        {"stun after stand A: down A", STATE_STAND_A, 0, 0, 0, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {0}, DOWN | A, {}, 1},
        {"stun in the chain's link 2: B", PAT_CHAIN_SUPER, 2, 0, 0, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {0}, B, {}, 1},
        {"stun in the chain's link 8: forward C", PAT_CHAIN_SUPER, 8, 0, 0, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {0}, FORWARD | C, {}, 1},
        {"stun in the chain's link 9: nothing", PAT_CHAIN_SUPER, 9, 0, 0, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {0}, NONE, {}, 1},
        {"very close: the B grab-slam", STATE_STAND, 0, 0, 0, 0, STATE_STAND, 999, NO_THREAT,
         {0, 0}, NONE, {52}, 2},
        {"very close: the throw", STATE_STAND, 0, 0, 0, 0, STATE_STAND, 999, NO_THREAT, {0, 1}, FORWARD | C, {}, 2},
        // Middle.
        {"threat with power: the EX grab-slam", STATE_STAND, 0, 0, 0, 1000, STATE_STAND_B, 3000, MID_THREAT,
         {0, 0, 0}, NONE, {60}, 3},
        {"threat with power: the EX lunge", STATE_STAND, 0, 0, 0, 1000, STATE_STAND_B, 3000, MID_THREAT,
         {0, 0, 1}, NONE, {18}, 3},
        {"threat: guard", STATE_STAND, 0, 0, 0, 0, STATE_STAND_B, 3000, MID_THREAT, {0, 1}, BACK | DOWN, {}, 2},
        {"stun after dash A: dash C", STATE_DASH_A, 0, 0, 0, 0, STATE_HIT_STUN, 3000, NO_THREAT, {0}, NONE, {4}, 1},
        // Far.
        {"dashing: forward, no draw", STATE_DASH, 0, 0, 0, 0, STATE_STAND, 5000, NO_THREAT, {}, FORWARD, {}, 0},
        {"stun: the strong lunge", STATE_STAND, 0, 0, 0, 0, STATE_HIT_STUN, 5000, NO_THREAT, {0}, NONE, {17}, 1},
    };
    // clang-format on
    for (const PatCase& c : cases) Run(c);
}

// This covers both launched branches across six frames by alternating recovery between 2 and 1.
// Difficulty is set to 0 instead of 2.
TEST_F(PatCpu, ALaunchedPatTapsDEveryFrame) {
    Start();
    Fighter* f = F0();
    Game.settings.values[SETTING_DIFFICULTY] = 0;
    f->state.current = STATE_LAUNCHED;
    for (int frame = 0; frame < 6; ++frame) {
        f->state.recovery = frame % 2 == 0 ? 2 : 1;
        // Every line is cleared before each call, so a D held from the previous frame cannot
        // satisfy the check.
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = 0;
        pat_RunCpu(f);
        EXPECT_NE(f->held[INPUT_D], 0) << frame;
    }
}

}  // namespace
