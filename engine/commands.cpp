/*
 * Recognises motion commands for one fighter per frame, using a fixed table of 88 rows.
 * RecognizeCommands turns the fighter's held lines, hold durations and recent presses into
 * bitmasks. It then moves each row's CommandState forward by at most one step per call. Each step
 * must match before the timer loaded by the previous step runs out, or the row starts over. A row
 * whose steps all match in time, followed by its final buttons, gets a ready countdown. The reset
 * and clear functions only rewind rows or zero their ready countdowns.
 */
#include "engine/commands.h"

#include "engine/input_sampling.h"

namespace {

// Shorthands that keep the table readable row by row.
constexpr uint8_t ANY = 255;
// Used both as an exact direction set meaning no direction held and as a held-button value meaning
// no button held. It has that meaning only in those exact fields: a required mask of 0 always
// passes and an excluded mask of 0 always fails.
constexpr uint8_t NONE = 0;
constexpr uint8_t U = CMD_UP;
constexpr uint8_t D = CMD_DOWN;
constexpr uint8_t B = CMD_BACK;
constexpr uint8_t F = CMD_FORWARD;
// Diagonals are two bits at once, so as an exact value DF matches only down and forward held
// together with nothing else.
constexpr uint8_t DF = CMD_DOWN | CMD_FORWARD;
constexpr uint8_t DB = CMD_DOWN | CMD_BACK;
constexpr uint8_t UF = CMD_UP | CMD_FORWARD;
constexpr uint8_t UB = CMD_UP | CMD_BACK;
constexpr uint8_t BTN_A = CMD_A;
constexpr uint8_t BTN_B = CMD_B;
constexpr uint8_t BTN_C = CMD_C;
constexpr uint8_t BTN_D = CMD_D;
// The end mark pads every row's unused steps. IsEndStep checks only the four conditions, and an
// end step is never matched, so its frames value of 0 is never loaded.
constexpr CommandStep END = {ANY, ANY, ANY, ANY, 0};

}  // namespace

// Each row: steps {exact, required, excluded, buttons, frames}, then charge
// frames, final buttons and ready frames.
// clang-format off
const CommandDef CommandTable[COMMAND_COUNT] = {
    /*  0 */ {{{ANY, ANY, F, ANY, 10}, {F, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, ANY, 5},
    /*  1 */ {{{ANY, ANY, F, ANY, 10}, {ANY, F, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, ANY, 5},
    /*  2 */ {{{F, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_A, 5},
    /*  3 */ {{{F, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_B, 5},
    /*  4 */ {{{F, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_C, 5},
    /*  5 */ {{{ANY, ANY, B, ANY, 10}, {B, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, ANY, 5},
    /*  6 */ {{{ANY, ANY, B, ANY, 10}, {ANY, B, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, ANY, 5},
    /*  7 */ {{{NONE, ANY, ANY, ANY, 10}, {ANY, D, ANY, ANY, 10}, {U, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, ANY, 5},
    /*  8 */ {{{NONE, ANY, ANY, ANY, 10}, {ANY, D, ANY, ANY, 10}, {UF, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, ANY, 5},
    /*  9 */ {{{NONE, ANY, ANY, ANY, 10}, {ANY, D, ANY, ANY, 10}, {UB, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, ANY, 5},
    /* 10 */ {{{D, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_A, 10},
    /* 11 */ {{{D, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_B, 10},
    /* 12 */ {{{D, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_C, 10},
    /* 13 */ {{{D, ANY, ANY, ANY, 10}, {NONE, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_D, 5},
    /* 14 */ {{{F, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_D, 5},
    /* 15 */ {{{B, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_D, 5},
    /* 16 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_A, 10},
    /* 17 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_B, 10},
    /* 18 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_C, 10},
    /* 19 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_D, 10},
    /* 20 */ {{{D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_A, 10},
    /* 21 */ {{{D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_B, 10},
    /* 22 */ {{{D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_C, 10},
    /* 23 */ {{{D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_D, 10},
    /* 24 */ {{{F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, {ANY, F, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_A, 10},
    /* 25 */ {{{F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, {ANY, F, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_B, 10},
    /* 26 */ {{{F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, {ANY, F, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_C, 10},
    /* 27 */ {{{B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, {ANY, B, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_A, 10},
    /* 28 */ {{{B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, {ANY, B, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_B, 10},
    /* 29 */ {{{B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, {ANY, B, ANY, ANY, 10}, END, END, END, END, END, END},
              0, BTN_C, 10},
    /* 30 */ {{{ANY, B, ANY, ANY, 20}, {ANY, F, ANY, ANY, 10}, END, END, END, END, END, END, END},
              30, BTN_A, 10},
    /* 31 */ {{{ANY, B, ANY, ANY, 20}, {ANY, F, ANY, ANY, 10}, END, END, END, END, END, END, END},
              30, BTN_B, 10},
    /* 32 */ {{{ANY, B, ANY, ANY, 20}, {ANY, F, ANY, ANY, 10}, END, END, END, END, END, END, END},
              30, BTN_C, 10},
    /* 33 */ {{{ANY, D, ANY, ANY, 20}, {ANY, U, ANY, ANY, 10}, END, END, END, END, END, END, END},
              45, BTN_A, 10},
    /* 34 */ {{{ANY, D, ANY, ANY, 20}, {ANY, U, ANY, ANY, 10}, END, END, END, END, END, END, END},
              45, BTN_B, 10},
    /* 35 */ {{{ANY, D, ANY, ANY, 20}, {ANY, U, ANY, ANY, 10}, END, END, END, END, END, END, END},
              45, BTN_C, 10},
    /* 36 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, {UF, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 37 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, {UF, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 38 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, {UF, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 39 */ {{{U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 40 */ {{{F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 41 */ {{{D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 42 */ {{{B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 43 */ {{{U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 44 */ {{{B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 45 */ {{{D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 46 */ {{{F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_A, 10},
    /* 47 */ {{{U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 48 */ {{{F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 49 */ {{{D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 50 */ {{{B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 51 */ {{{U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 52 */ {{{B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 53 */ {{{D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 54 */ {{{F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_B, 10},
    /* 55 */ {{{U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 56 */ {{{F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 57 */ {{{D, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 58 */ {{{B, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 59 */ {{{U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 60 */ {{{B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 61 */ {{{D, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 62 */ {{{F, ANY, ANY, ANY, 20}, {U, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 20}, {D, ANY, ANY, ANY, 10}, END, END, END, END, END},
              0, BTN_C, 10},
    /* 63 */ {{{B, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_A, 10},
    /* 64 */ {{{B, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_B, 10},
    /* 65 */ {{{B, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_C, 10},
    /* 66 */ {{{F, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_A, 10},
    /* 67 */ {{{F, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_B, 10},
    /* 68 */ {{{F, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_C, 10},
    /* 69 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, {UF, ANY, ANY, ANY, 10}, {U, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_C, 10},
    /* 70 */ {{{ANY, ANY, ANY, BTN_A, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              60, ANY, 10},
    /* 71 */ {{{ANY, ANY, ANY, BTN_A, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              300, ANY, 10},
    /* 72 */ {{{ANY, ANY, ANY, BTN_A, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              600, ANY, 10},
    /* 73 */ {{{ANY, ANY, ANY, BTN_A, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              1200, ANY, 10},
    /* 74 */ {{{ANY, ANY, ANY, BTN_B, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              60, ANY, 10},
    /* 75 */ {{{ANY, ANY, ANY, BTN_B, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              300, ANY, 10},
    /* 76 */ {{{ANY, ANY, ANY, BTN_B, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              600, ANY, 10},
    /* 77 */ {{{ANY, ANY, ANY, BTN_B, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              1200, ANY, 10},
    /* 78 */ {{{ANY, ANY, ANY, BTN_C, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              60, ANY, 10},
    /* 79 */ {{{ANY, ANY, ANY, BTN_C, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              300, ANY, 10},
    /* 80 */ {{{ANY, ANY, ANY, BTN_C, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              600, ANY, 10},
    /* 81 */ {{{ANY, ANY, ANY, BTN_C, 10}, {ANY, ANY, ANY, NONE, 10}, END, END, END, END, END, END, END},
              1200, ANY, 10},
    /* 82 */ {{{ANY, ANY, ANY, BTN_A, 20}, {ANY, ANY, ANY, BTN_A, 20}, {F, ANY, ANY, BTN_B, 20}, END, END, END, END, END, END},
              0, BTN_C, 10},
    /* 83 */ {{{D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END, END},
              0, BTN_C, 10},
    /* 84 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, END, END, END},
              0, BTN_C, 10},
    /* 85 */ {{{D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 10}, END, END, END},
              0, BTN_C, 10},
    /* 86 */ {{{F, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {B, ANY, ANY, ANY, 20}, {F, ANY, ANY, ANY, 10}, END, END, END},
              0, BTN_C, 10},
    /* 87 */ {{{D, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 10}, {F, ANY, ANY, ANY, 10}, {DF, ANY, ANY, ANY, 20}, {B, ANY, ANY, ANY, 10}, {DB, ANY, ANY, ANY, 10}, {D, ANY, ANY, ANY, 10}, END, END},
              0, BTN_C, 10},
};
// clang-format on

namespace {

// The frames field is ignored here, so a real step must set at least one condition or it would end
// the pattern early.
bool IsEndStep(const CommandStep* step) {
    return step->exact_dirs == ANY && step->required_dirs == ANY && step->excluded_dirs == ANY &&
           step->held_buttons == ANY;
}

// All three direction conditions must hold. Exact compares the whole bitmask, required needs every
// listed bit present, and excluded fails only when every listed bit is present. For the single-bit
// masks in the table, excluded therefore means that direction is not held. Example: a step with
// required F passes with dirs = DF because DF & F == F, while a step with exact F fails on the
// same dirs because DF != F.
bool DirsMatch(const CommandStep* step, uint8_t dirs) {
    if (step->exact_dirs != ANY && dirs != step->exact_dirs) return false;
    if (step->required_dirs != ANY && (dirs & step->required_dirs) != step->required_dirs) return false;
    if (step->excluded_dirs != ANY && (dirs & step->excluded_dirs) == step->excluded_dirs) return false;
    return true;
}

// Buttons compare by equality, so a step asking for BTN_A fails while A and B are both held.
bool ButtonsMatch(const CommandStep* step, uint8_t buttons) {
    return step->held_buttons == ANY || buttons == step->held_buttons;
}

// Rewinds a row without touching ready. With a timer of 1, the countdown in RecognizeCommands hits
// 0 on the next call and rewinds again, so a row waiting at step 0 stays there with no time limit.
void RestartPattern(CommandState* state) {
    state->step = 0;
    state->step_timer = 1;
    state->complete = 0;
}

// Pairs an index into a fighter's per-line arrays with the command bit that line sets in the masks
// the table compares against.
struct LineBit {
    int line;
    uint8_t bit;
};

// Directions come from the back and forward lines rather than left and right, so rows are written
// relative to the opponent.
constexpr LineBit kDirectionLines[4] = {
    {INPUT_UP, CMD_UP}, {INPUT_DOWN, CMD_DOWN}, {INPUT_BACK, CMD_BACK}, {INPUT_FORWARD, CMD_FORWARD}};
constexpr LineBit kButtonLines[4] = {{INPUT_A, CMD_A}, {INPUT_B, CMD_B}, {INPUT_C, CMD_C}, {INPUT_D, CMD_D}};

// The bits of the lines whose entry is nonzero.
uint8_t ActiveBits(const int16_t* lines, const LineBit (&map)[4]) {
    uint8_t bits = 0;
    for (const LineBit& m : map) {
        // Any nonzero value counts. For press_timer3 this makes a button count as recent for as
        // long as its timer has not reached 0.
        if (lines[m.line] != 0) bits |= m.bit;
    }
    return bits;
}

// The bits of the lines held for at least the charge time.
uint8_t ChargedBits(const uint16_t* hold_frames, uint16_t charge, const LineBit (&map)[4]) {
    uint8_t bits = 0;
    for (const LineBit& m : map) {
        // With a charge of 0 every line passes, so the result is used only for rows that have a
        // charge time.
        if (hold_frames[m.line] >= charge) bits |= m.bit;
    }
    return bits;
}

// Commands first..last back to step 0, timer 1, not complete, not ready.
void ResetCommands(Fighter* fighter, int first, int last) {
    // Both bounds are inclusive.
    for (int i = first; i <= last; i++) {
        RestartPattern(&fighter->commands[i]);
        fighter->commands[i].ready = 0;
    }
}

}  // namespace

// Every countdown here drops by one per call, so the frames values in the table count calls to
// this function. All rows are tested against the same masks, and a row advances at most one step
// per call, so a pattern of n steps needs at least n calls.
void RecognizeCommands(Fighter* fighter) {
    const uint8_t dirs = ActiveBits(fighter->held, kDirectionLines);
    // Held buttons feed step matching: a step that names buttons needs exactly those held on that
    // call.
    const uint8_t held_buttons = ActiveBits(fighter->held, kButtonLines);
    // Final buttons are checked against recent presses, not held ones. A button pressed shortly
    // before the last direction step therefore still completes the command, provided its press
    // timer is still nonzero when the row completes.
    const uint8_t recent_buttons = ActiveBits(fighter->press_timer3, kButtonLines);

    for (int i = 0; i < COMMAND_COUNT; i++) {
        const CommandDef* row = &CommandTable[i];
        CommandState* state = &fighter->commands[i];

        // A charge line counts once it has been held at least the charge time.
        const uint16_t charge = row->charge_frames;
        // These are computed per row because the charge time differs by row. For row 30, with a
        // charge of 30, the back bit is set only once the back line's hold_frames reaches 30.
        const uint8_t charge_dirs = ChargedBits(fighter->hold_frames, charge, kDirectionLines);
        const uint8_t charge_buttons = ChargedBits(fighter->hold_frames, charge, kButtonLines);

        // The ready countdown runs on every call. With ready_frames of 10, the value stays nonzero
        // after the call that sets it and after the next 9 calls.
        if (state->ready > 0) state->ready--;
        // The timer is checked before matching, so a step that loaded frames 10 must be followed
        // within the next 9 calls. On the 10th call the timer hits 0, the row rewinds, and that
        // call tests step 0 instead. A complete row whose final buttons never come expires the
        // same way.
        if (state->step_timer > 0) {
            state->step_timer--;
            if (state->step_timer == 0) RestartPattern(state);
        }
        // A damaged step index would read past the row; start the pattern over.
        if (state->step >= COMMAND_STEPS - 1) RestartPattern(state);

        // A complete row skips step matching and only waits for its final buttons.
        if (state->complete == 0) {
            const CommandStep* step = &row->steps[state->step];
            bool match = DirsMatch(step, dirs) && ButtonsMatch(step, held_buttons);
            // The charge test applies only to the first step, on top of the ordinary match; later
            // steps need no hold time. For rows 70 to 81, step 0 passes only when A alone is held
            // and A alone has been held the charge time. Step 1 then needs every button released.
            if (match && charge > 0 && state->step == 0) {
                match = DirsMatch(step, charge_dirs) && ButtonsMatch(step, charge_buttons);
            }
            if (match) {
                // The matched step's own frames become the deadline for the next step.
                state->step_timer = step->frames;
                state->step++;
                // The row completes on the same call as its last step, so the final buttons can be
                // accepted on that call too.
                if (IsEndStep(&row->steps[state->step])) state->complete = 1;
            }
        }

        if (state->complete == 1) {
            const uint8_t final = row->final_buttons;
            // Every bit of final_buttons must be among the recent presses; extra presses do not
            // matter.
            if (final == ANY || (recent_buttons & final) == final) {
                // The row is rewound before ready is set, so it starts matching again on the next
                // call while the ready countdown runs.
                RestartPattern(state);
                state->ready = row->ready_frames;
            }
        }
    }
}

// Resets by range, not by row. Firing row 20 rewinds and unreadies all of rows 16 to 81, so no
// other row in that range can fire from inputs already entered.
void ResetCommandGroup(Fighter* fighter, int32_t command) {
    if (command >= COMMAND_SPECIAL_FIRST && command <= COMMAND_SPECIAL_LAST) {
        ResetCommands(fighter, COMMAND_SPECIAL_FIRST, COMMAND_SPECIAL_LAST);
    } else if (command >= COMMAND_SUPER_FIRST && command <= COMMAND_SUPER_LAST) {
        ResetCommands(fighter, COMMAND_SUPER_FIRST, COMMAND_SUPER_LAST);
    }
    // Movement and system commands keep running down their own ready time.
}

void ResetCommandStates(Fighter* fighter) { ResetCommands(fighter, 0, COMMAND_COUNT - 1); }

// Acts while round_call is not 0xffff. It zeroes only ready and leaves step, timer and complete as
// they are, so a pattern already in progress can still finish later.
void ClearCommandsDuringCall(BattleWorld* battle) {
    if (battle->round_call == 0xffff) return;
    for (int side = 0; side < 2; side++) {
        for (int i = 0; i < COMMAND_COUNT; i++) {
            // The dashes stay usable while the round is being called.
            if (i == 0 || i == 1 || i == 5 || i == 6) continue;
            battle->fighters[side].commands[i].ready = 0;
        }
    }
}

// The same as the call clear but for every row, and active whenever round_result is not 255.
void ClearCommandsAfterDecision(BattleWorld* battle) {
    if (battle->round_result == 255) return;
    for (int side = 0; side < 2; side++) {
        for (int i = 0; i < COMMAND_COUNT; i++) battle->fighters[side].commands[i].ready = 0;
    }
}
