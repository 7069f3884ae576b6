// pat's own action checks. Each tries its rules in order; the first that
// holds fills the transition result, and a check that fills nothing lets the
// scan go on to the next lower open kind. Inside a running special the
// special, EX and super checks record a button's release or the chain's next
// link instead.

#include <initializer_list>

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "shell/input.h"

namespace {

constexpr uint16_t EX_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;

// Motion commands pat reads (directions toward the opponent).
constexpr int32_t CMD_POWER_UP = 13;    // down, neutral, down + D
constexpr int32_t CMD_CHAIN_LAST = 65;  // back, down-back, down, down-forward, forward + C
constexpr int32_t CMD_SUPER = 84;       // down, down-forward, forward twice + C

// Full turns of the stick through up, forward, down and back, from any of
// the four and in either sense: eight commands for each button.
constexpr int32_t CMD_TURN_A_FIRST = 39;
constexpr int32_t CMD_TURN_B_FIRST = 47;
constexpr int32_t CMD_TURN_C_FIRST = 55;
constexpr int32_t TURN_COMMANDS = 8;

// The release flag of the leap-grabs, read by their scripts.
constexpr int32_t RELEASED_LOCAL = 0;    // locals[0]: 1 once the held button is let go
constexpr int32_t LUNGE_HOLD_LOCAL = 0;  // frame_locals[0]: frames the EX lunge has been held
constexpr int32_t LUNGE_MIN_HOLD = 5;    // the release counts only after this
constexpr int32_t LUNGE_RELEASED = 1;    // the EX lunge's variant once C is let go

constexpr int32_t G = CHECK_SAVE_TURN;  // 13: on the ground the motion runs on into the special
constexpr int32_t AIR = CHECK_STOP_TURN;

// clang-format off
// {command, state A, flags, {not in states}}
constexpr CommandRule SUPER_JUMPS[] = {
    {8, STATE_SUPER_JUMP_FORWARD, G, {0, 0}},  // 1 neutral, down, up-forward
    {9, STATE_SUPER_JUMP_BACK,    G, {0, 0}},  // 2 neutral, down, up-back
    {7, STATE_SUPER_JUMP_UP,      G, {0, 0}},  // 3 neutral, down, up
};

// After the full turns; with A, B, C: 27..29 back, down, down-back;
// 24..26 forward, down, down-forward; 16..18 down, down-forward, forward.
constexpr CommandRule GROUND_SPECIALS[] = {
    {27, PAT_LEAP_GRAB_WEAK,         G, {0, 0}},  //  1
    {28, PAT_LEAP_GRAB_STRONG,       G, {0, 0}},  //  2
    {29, PAT_LEAP_GRAB_STRONG,       G, {0, 0}},  //  3
    {24, PAT_RISING_STRIKE_WEAK,     G, {0, 0}},  //  4
    {25, PAT_RISING_STRIKE_STRONG,   G, {0, 0}},  //  5
    {26, PAT_RISING_STRIKE_STRONG,   G, {0, 0}},  //  6
    {16, PAT_LUNGE_WEAK,             G, {0, 0}},  //  7
    {17, PAT_LUNGE_STRONG,           G, {0, 0}},  //  8
    {18, PAT_LUNGE_STRONG,           G, {0, 0}},  //  9
};

// A, B or C held alone for 60, 300, 600 or 1200 frames and let go: 70..73,
// 74..77, 78..81. The longest hold wins within a button, A before B before C.
constexpr CommandRule AIR_STRIKES[] = {
    {73, PAT_AIR_STRIKE_1200, AIR, {0, 0}},  //  1 A
    {72, PAT_AIR_STRIKE_600,  AIR, {0, 0}},  //  2
    {71, PAT_AIR_STRIKE_300,  AIR, {0, 0}},  //  3
    {70, PAT_AIR_STRIKE_60,   AIR, {0, 0}},  //  4
    {77, PAT_AIR_STRIKE_1200, AIR, {0, 0}},  //  5 B
    {76, PAT_AIR_STRIKE_600,  AIR, {0, 0}},  //  6
    {75, PAT_AIR_STRIKE_300,  AIR, {0, 0}},  //  7
    {74, PAT_AIR_STRIKE_60,   AIR, {0, 0}},  //  8
    {81, PAT_AIR_STRIKE_1200, AIR, {0, 0}},  //  9 C
    {80, PAT_AIR_STRIKE_600,  AIR, {0, 0}},  // 10
    {79, PAT_AIR_STRIKE_300,  AIR, {0, 0}},  // 11
    {78, PAT_AIR_STRIKE_60,   AIR, {0, 0}},  // 12
};

// The C versions, for 1000 power, not restarted while they run.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {29, PAT_LEAP_GRAB_EX,           G, {PAT_LEAP_GRAB_EX, 0}},      // 1 back, down, down-back + C
    {26, PAT_RISING_STRIKE_EX,       G, {PAT_RISING_STRIKE_EX, 0}},  // 2 forward, down, down-forward + C
    {18, PAT_LUNGE_EX,               G, {PAT_LUNGE_EX, 0}},          // 3 down, down-forward, forward + C
};
constexpr CommandRule AIR_EX_STRIKES[] = {
    {81, PAT_AIR_STRIKE_EX_1200, AIR, {0, 0}},  // 1 C held 1200 frames
    {80, PAT_AIR_STRIKE_EX_600,  AIR, {0, 0}},  // 2
    {79, PAT_AIR_STRIKE_EX_300,  AIR, {0, 0}},  // 3
    {78, PAT_AIR_STRIKE_EX_60,   AIR, {0, 0}},  // 4
};
// clang-format on

// The chain super's links: the stick and the one button each asks for.
enum ChainStick : uint8_t {
    STICK_NEUTRAL = 0,  // neutral held
    STICK_FORWARD = 1,  // forward held, neither up nor down
    STICK_UP = 2,       // up held, neither left nor right
    STICK_COMMAND = 3,  // the closing command ready; no button of its own
};
struct ChainLink {
    uint8_t stick;
    int32_t button;  // pressed alone among A, B and C
};
// clang-format off
constexpr ChainLink CHAIN[PAT_CHAIN_LINKS] = {
    {STICK_NEUTRAL, INPUT_A},  //  0
    {STICK_NEUTRAL, INPUT_A},  //  1
    {STICK_NEUTRAL, INPUT_B},  //  2
    {STICK_NEUTRAL, INPUT_B},  //  3
    {STICK_NEUTRAL, INPUT_C},  //  4
    {STICK_NEUTRAL, INPUT_C},  //  5
    {STICK_NEUTRAL, INPUT_C},  //  6
    {STICK_NEUTRAL, INPUT_C},  //  7
    {STICK_FORWARD, INPUT_C},  //  8
    {STICK_UP,      INPUT_C},  //  9
    {STICK_COMMAND, INPUT_C},  // 10 command 65, neither A nor B pressed
};
// clang-format on

bool OnGround(const Fighter* f) { return f->airborne == 0; }

bool InState(const Fighter* f, int32_t state, int32_t variant) {
    return f->state.current == state && f->state.variant == variant;
}

// The first full turn ready among the eight of a button, -1 none.
int32_t ReadyTurn(const Fighter* f, int32_t first) {
    for (int32_t c = first; c < first + TURN_COMMANDS; ++c) {
        if (CommandReady(f, c)) return c;
    }
    return -1;
}

bool TryTurn(Fighter* f, TransitionResult* result, int32_t first, int32_t state) {
    const int32_t command = ReadyTurn(f, first);
    if (command < 0) return false;
    SetTransitionResult(result, state, 0, G);
    ResetCommandGroup(f, command);
    return true;
}

// Only `button` among A, B and C pressed this frame.
bool PressedAlone(const Fighter* f, int32_t button) {
    for (int32_t b : {INPUT_A, INPUT_B, INPUT_C}) {
        if (Pressed(f, b) != (b == button)) return false;
    }
    return true;
}

bool ChainInput(Fighter* f, const ChainLink* link) {
    switch (link->stick) {
    case STICK_NEUTRAL: return Held(f, INPUT_NEUTRAL) && PressedAlone(f, link->button);
    case STICK_FORWARD:
        return Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN) && PressedAlone(f, link->button);
    case STICK_UP:
        return Held(f, INPUT_UP) && !Held(f, INPUT_LEFT) && !Held(f, INPUT_RIGHT) && PressedAlone(f, link->button);
    default: return CommandReady(f, CMD_CHAIN_LAST) && !Pressed(f, INPUT_A) && !Pressed(f, INPUT_B);
    }
}

}  // namespace

void pat_CheckMove(Fighter* fighter, TransitionResult* result) { CheckStandingMove(fighter, result); }

void pat_CheckJump(Fighter* f, TransitionResult* result) {
    // A super jump's command wins over the plain jump of the direction held.
    if (Held(f, INPUT_UP) && OnGround(f) && TryCommandRules(f, result, SUPER_JUMPS) == RULE_FIRED) return;
    CheckJumpAndAirGuard(f, result);
}

void pat_CheckCommandNormal1(Fighter* f, TransitionResult* result) {
    // Offered before kind 4: forward + C is this, not the throw attempt 83.
    if (Pressed(f, INPUT_C) && OnGround(f) && Held(f, INPUT_FORWARD) && !Held(f, INPUT_UP) && !Held(f, INPUT_DOWN)) {
        SetTransitionResult(result, STATE_COMMAND_NORMAL_1, 0, CHECK_SAVE_TURN);
    }
}

void pat_CheckCommandNormal2(Fighter* f, TransitionResult* result) {
    if (Pressed(f, INPUT_C) && !OnGround(f) && CanAirMove(f, 0, 0, 1, 0) && f->pos_y < AIR_ATTACK_CEILING_Y &&
        Held(f, INPUT_DOWN) && !Held(f, INPUT_FORWARD) && !Held(f, INPUT_BACK)) {
        // Through pending state B: the dive keeps the jump's variant.
        SetTransitionResult(result, 0, STATE_COMMAND_NORMAL_2, CHECK_VALID);
    }
}

void pat_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // Free of power: only a full stock or the after-phase refuse it.
    const bool room = f->power_up_mode == POWER_UP_NONE ||
                      (f->power_up_mode == POWER_UP_STOCK && pat_StockCount(f) < PAT_STOCK_LIMIT);
    if (CommandReady(f, CMD_POWER_UP) && OnGround(f) && room) {
        SetTransitionResult(result, STATE_POWER_UP, 0, CHECK_STOP_TURN);
        ResetCommandGroup(f, CMD_POWER_UP);
    }
}

void pat_CheckSpecial(Fighter* f, TransitionResult* result) {
    // A leap-grab still in its first phase listens for its button's release
    // and starts nothing.
    if (InState(f, PAT_LEAP_GRAB_WEAK, 0) || InState(f, PAT_LEAP_GRAB_STRONG, 0)) {
        const int32_t button = f->state.current == PAT_LEAP_GRAB_WEAK ? INPUT_A : INPUT_B;
        if (!Held(f, button)) f->state.locals[RELEASED_LOCAL] = 1;
        return;
    }
    if (OnGround(f)) {
        if (TryTurn(f, result, CMD_TURN_A_FIRST, PAT_GRAB_SLAM_WEAK)) return;
        if (TryTurn(f, result, CMD_TURN_B_FIRST, PAT_GRAB_SLAM_STRONG)) return;
        if (TryTurn(f, result, CMD_TURN_C_FIRST, PAT_GRAB_SLAM_STRONG)) return;
        TryCommandRules(f, result, GROUND_SPECIALS);
        return;
    }
    TryCommandRules(f, result, AIR_STRIKES);
}

void pat_CheckExSpecial(Fighter* f, TransitionResult* result) {
    StateRecord* s = &f->state;
    // The EX lunge's charge and the EX leap-grab listen for C's release.
    if (InState(f, PAT_LUNGE_EX, 0)) {
        if (s->frame_locals[LUNGE_HOLD_LOCAL] > LUNGE_MIN_HOLD && !Held(f, INPUT_C)) s->variant = LUNGE_RELEASED;
        return;
    }
    if (InState(f, PAT_LEAP_GRAB_EX, 0)) {
        if (!Held(f, INPUT_C)) s->locals[RELEASED_LOCAL] = 1;
        return;
    }
    // The EX states spend the power themselves.
    if (f->power < EX_COST) return;
    if (OnGround(f)) {
        if (s->current != PAT_GRAB_SLAM_EX && TryTurn(f, result, CMD_TURN_C_FIRST, PAT_GRAB_SLAM_EX)) return;
        TryCommandRules(f, result, GROUND_EX_SPECIALS);
        return;
    }
    if (s->current >= PAT_AIR_STRIKE_EX_60 && s->current <= PAT_AIR_STRIKE_EX_1200) return;
    TryCommandRules(f, result, AIR_EX_STRIKES);
}

void pat_CheckSuper(Fighter* f, TransitionResult* result) {
    StateRecord* s = &f->state;
    if (s->current == PAT_CHAIN_SUPER) {
        if (s->variant < 0 || s->variant >= PAT_CHAIN_LINKS || !ChainInput(f, &CHAIN[s->variant])) return;
        if (s->variant == PAT_CHAIN_LINKS - 1) ResetCommandGroup(f, CMD_CHAIN_LAST);
        s->variant += 1;
        s->step = 0;
        s->step_frame = 0;
        CloseActionWindows(f->action_windows);
        return;
    }
    if (OnGround(f) && f->power >= SUPER_COST && CommandReady(f, CMD_SUPER)) {
        SetTransitionResult(result, PAT_CHAIN_SUPER, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, CMD_SUPER);
    }
}
