#pragma once
// Headless battle stepper for engine and state tests and the fight benchmark.
//
// The stepper runs the passes of the intro, fight and round-end frames in the
// game's order (drawing, HUD and sound left out). Every pass is reached through
// a weak hook named HarnessPass_<PassName>(BattleWorld*): a pass whose hook is
// not linked in is skipped, so passes slot in as their areas land. To plug a
// pass in, define its hook in your OWN file under tests/harness/, e.g.
//
//     // tests/harness/passes_actions.cpp
//     void HarnessPass_RunTransitions(BattleWorld* w) {
//         RunTransitions(&w->fighters[0]);
//         RunTransitions(&w->fighters[1]);
//     }
//
// The list of passes, in order and with the phases that run them, is the one
// table in tests/harness/stepper.cpp. Each hook is defined once in the whole
// test program: passes_core.cpp holds those of the state machine, gauges,
// declarations, defence timers, motion, presentation, camera and screen effects.

#include <cstdint>

#include "engine/battle.h"

// Pad bits of the scripted input (lines 0..7 of the input arrays).
constexpr uint8_t PAD_UP = 0x01;
constexpr uint8_t PAD_DOWN = 0x02;
constexpr uint8_t PAD_LEFT = 0x04;
constexpr uint8_t PAD_RIGHT = 0x08;
constexpr uint8_t PAD_A = 0x10;
constexpr uint8_t PAD_B = 0x20;
constexpr uint8_t PAD_C = 0x40;
constexpr uint8_t PAD_D = 0x80;

// Input lines of the fighters' arrays.
enum HarnessLine : int {
    LINE_UP = 0,
    LINE_DOWN = 1,
    LINE_LEFT = 2,
    LINE_RIGHT = 3,
    LINE_A = 4,
    LINE_B = 5,
    LINE_C = 6,
    LINE_D = 7,
    LINE_PAUSE = 8,
    LINE_SPARE = 9,
    LINE_FORWARD = 10,
    LINE_BACK = 11,
    LINE_NEUTRAL = 12,
    LINE_BC = 13,
};

struct HarnessSetup {
    uint32_t seed = 1;
    int32_t fighter_id[2] = {0, 0};
    bool stand_in[2] = {true, true};        // route the side's fighter code to the stand-in
    bool scripted_input[2] = {true, true};  // inputs from HarnessPad (side marked cpu)
    int32_t entry_state = STATE_STAND;      // requested through A, as the round set-up does
    uint16_t round_call = 0xffff;           // 0xffff: the fight runs with no round call
};

// Zeroes Battle and Game, seeds the generator, links both fighters to their
// player slots and sets everything the match and round set-up would, then
// requests the entry state. Call before every test.
void HarnessStartRound(const HarnessSetup& setup = HarnessSetup{});

// Buttons each scripted side holds; read once per fight frame at the place of
// input sampling and turned into held/pressed/timers like the game does.
extern uint8_t HarnessPad[2];

void HarnessStepFight();     // one fight frame
void HarnessStepIntro();     // one round-intro frame
void HarnessStepRoundEnd();  // one round-end frame
void HarnessStepPause();     // one pause frame: the world stands still
void HarnessRunFights(int frames);

// Names of the passes of the fight frame whose hooks are not linked in,
// separated by spaces ("" when all are present).
const char* HarnessMissingPasses();
bool HarnessHasPass(const char* name);

// Shorthands.
inline Fighter* F0() { return &Battle.fighters[0]; }
inline Fighter* F1() { return &Battle.fighters[1]; }
