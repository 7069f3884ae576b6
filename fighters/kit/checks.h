#pragma once
// Fighter kit: what a fighter's action checks are written with. The input
// tests (Held, Pressed, CommandReady) and the flag sets a check fills a
// transition result with; the shared ground movement and dodge inputs; the
// kind-0 and command-normal checks several fighters share; command rules
// (CommandRule rows tried by TryCommandRules); the aim of a steered rush; and
// what the dispatcher does with a state that has no entry.

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"

// ---- input tests of the action checks ----

inline bool Held(const Fighter* fighter, int32_t line) { return fighter->held[line] != 0; }
inline bool Pressed(const Fighter* fighter, int32_t line) { return fighter->pressed[line] != 0; }
inline bool CommandReady(const Fighter* fighter, int32_t command) { return fighter->commands[command].ready != 0; }

// The flag sets action checks fill a transition result with.
constexpr int32_t CHECK_VALID = TRANSITION_VALID;                          // 1
constexpr int32_t CHECK_STOP = TRANSITION_VALID | TRANSITION_STOP_MOTION;  // 3: motion dropped
constexpr int32_t CHECK_TURN = TRANSITION_VALID | TRANSITION_TURN;         // 9: turned to the opponent
constexpr int32_t CHECK_STOP_TURN = TRANSITION_VALID | TRANSITION_STOP_MOTION | TRANSITION_TURN;  // 11
constexpr int32_t CHECK_SAVE_TURN = TRANSITION_VALID | TRANSITION_SAVE_MOTION | TRANSITION_TURN;  // 13: motion runs on

// Heights in tenths of a pixel (y grows downwards; the floor is 7599).
constexpr int16_t AIR_ATTACK_CEILING_Y = 7280;  // air attacks, specials and cancels only above this
constexpr int16_t AIR_JUMP_CEILING_Y = 6960;    // air jumps only above this

// Frames after the round's decision from which a standing fighter takes its win pose.
constexpr uint16_t WIN_POSE_AFTER_FRAMES = 300;
// The round was decided more than WIN_POSE_AFTER_FRAMES ago.
bool RoundDecidedLongAgo();

// The shared ground movement, except that a turn under way is not started again.
void CheckStandingMove(Fighter* fighter, TransitionResult* result);
// The same, but a back dash is started again from a back dash (where the
// shared list gives nothing).
void CheckStandingMoveWithBackDashAgain(Fighter* fighter, TransitionResult* result);

// The dodge system's own inputs. On the ground D with forward rolls (50) and
// with back hops away (51); true when a dodge was given.
bool CheckGroundDodge(Fighter* fighter, TransitionResult* result);
// In the air, D with neither up nor down above the air-jump ceiling is the air
// dodge (52, or 53 with back), given from falling or the air guard while an air
// normal is allowed. True when D was taken this way, dodge or not: the jump
// check then ends.
bool CheckAirDodge(Fighter* fighter, TransitionResult* result);

// The two power-up commands: most fighters read 19, the absorb and push-guard
// fighters of the later roster 13.
constexpr int32_t POWER_UP_COMMAND = 19;       // down, down-forward, forward + D
constexpr int32_t POWER_UP_COMMAND_DOWN = 13;  // down, neutral, down + D

// Kind 16 for a fighter whose power-up is only a price: the fighter's power-up
// command on the ground, no power-up running, the cost in hand (the state pays
// it) -> 102. Returns whether it fired.
bool CheckPowerUpCommand(Fighter* fighter, TransitionResult* result, int32_t command, uint16_t cost);

// The absorb stance's command (23: down, down-back, back + D).
constexpr int32_t ABSORB_COMMAND = 23;
// Kind 0 of an absorb fighter: command 23 ready -> the absorb stance (44),
// turning to the opponent with the motion kept; from the stance itself too,
// so each entry starts its absorbing frames anew. True when the command was
// ready: the fighter's move check ends there.
bool CheckAbsorbCommand(Fighter* fighter, TransitionResult* result);
// Kind 1 of an absorb fighter: command 23 ready above AIR_JUMP_CEILING_Y ->
// the air absorb stance (47), turning, from a fall (21) or the air guard (64)
// while an air normal is left. True when the command was ready that high,
// stance or not: the fighter's jump check ends there.
bool CheckAirAbsorbCommand(Fighter* fighter, TransitionResult* result);
// Kind 0 of an absorb fighter: the win pose once the round was long decided,
// the dashes (nothing more while already in that dash), the absorb stance,
// then down (stopping a dash, guarding low under threat, crouching, turning
// crouched), forward (walking, unless dashing or back dashing away), back
// (guarding under threat or walking back, unless dashing away or back
// dashing) and, with neither, standing up or stopping.
void CheckAbsorbGroundMove(Fighter* fighter, TransitionResult* result);
// The same ground movement for any fighter that dashes by command (0, 5),
// with what it adds: the absorb stance's command after the dashes, and a back
// dash that runs as a dash does (down, forward while away, back, or letting go
// do not turn it into a walk, a crouch or a stand). Without the latter a back
// dash is cut by any direction like a walk.
constexpr uint32_t GROUND_MOVE_ABSORB = 1;
constexpr uint32_t GROUND_MOVE_BACK_DASH_RUNS = 2;
void CheckDashingGroundMove(Fighter* fighter, TransitionResult* result, uint32_t moves);
// Kind 1 of an absorb fighter without air dashes: CheckJumpAndAirGuard, with
// the air absorb stance tried before the air jump.
void CheckAbsorbJump(Fighter* fighter, TransitionResult* result);

// The shared check of kinds 2..7, 12..15 and 20..23 (buttons, crouching and
// dash attacks, D, the power cancels, the system kind and the guard cancel);
// any other kind, a fighter's own or none at all, gets nothing here.
void CheckSharedAction(Fighter* fighter, uint8_t kind, TransitionResult* result);

// Kind 1 for a fighter without super jumps or air dashes: jumps on the
// ground, air jumps above AIR_JUMP_CEILING_Y, and the air guard out of a fall
// (through pending state B, keeping the fall's variant) and back. A fighter
// whose falls from fall_variant_limit on are not to be guarded out of passes
// the limit.
constexpr int32_t ANY_FALL_VARIANT = 0x7fffffff;
void CheckJumpAndAirGuard(Fighter* fighter, TransitionResult* result, int32_t fall_variant_limit = ANY_FALL_VARIANT);
// Kind 1 for a fighter with super jumps and air dashes: on the ground with up
// held the super jumps (commands 8, 9, 7) before the plain jump; in the air
// above AIR_JUMP_CEILING_Y the air dashes (commands 1, 6; toward or away from
// the opponent by the command's direction, from a fall or the air guard with
// one left; the command ends the check either way), then the air jump, then
// the air guard out of a fall or an air-dash fall (pending state B) and back
// into the fall the motion says.
void CheckJumpWithAirDashes(Fighter* fighter, TransitionResult* result);
// The air guard of a fighter with air dashes, the last rule of its jump
// check: back held under threat raises it out of a fall or an air dash's fall
// (through pending state B, which keeps the variant and the dash's motion)
// while an air normal is allowed; out of the guard it drops back into the
// dash's fall while that motion runs, else into the fall.
void CheckAirGuardWithDashFall(Fighter* fighter, TransitionResult* result);
// Kinds 8 and 9 of the fighters whose command normals are forward + A (94)
// and forward + C (95 out of the dash stop, else 96): on the ground, forward
// held, neither up nor down.
void CheckForwardANormal(Fighter* fighter, TransitionResult* result);
void CheckForwardCNormal(Fighter* fighter, TransitionResult* result);

// ---- command rules of the special checks ----

// One rule of a command check: the command ready, at least `power`, and the
// current state none of not_in (0: no test) -> state A with the flags; but
// while the fighter's object of kind blocking_object (or of any kind from it
// to blocking_last) is still out, the whole check ends with nothing.
constexpr uint8_t NO_RULE_LATCH = 255;
struct CommandRule {
    int32_t command;
    int32_t state;
    int32_t flags;
    int32_t not_in[2] = {};
    int32_t blocking_object = 0;  // 0 none
    uint16_t power = 0;
    int32_t blocking_last = 0;  // 0: blocking_object alone
    // A fighter_flags byte (a summon's latch): while it is set the rule is
    // skipped and the next one tried. NO_RULE_LATCH: none.
    uint8_t latch = NO_RULE_LATCH;
};

enum RuleOutcome : uint8_t {
    RULE_PASS = 0,   // not this rule: try the next
    RULE_FIRED = 1,  // the result is filled and the command's group reset
    RULE_STOP = 2,   // the command is there but its object is out: nothing, and no later rule
};

// The rule's command ready, its power there and the current state not one it
// excludes; firing it fills the result and resets the command's group.
bool CommandRuleHolds(const Fighter* fighter, const CommandRule* rule);
void FireCommandRule(Fighter* fighter, TransitionResult* result, const CommandRule* rule);
RuleOutcome TryCommandRule(Fighter* fighter, TransitionResult* result, const CommandRule* rule);
// The rules in order until one fires or stops the check; RULE_PASS when none did.
RuleOutcome TryCommandRules(Fighter* fighter, TransitionResult* result, const CommandRule* rules, int count);
template <size_t N>
RuleOutcome TryCommandRules(Fighter* fighter, TransitionResult* result, const CommandRule (&rules)[N]) {
    return TryCommandRules(fighter, result, rules, (int)N);
}

// ---- rushes steered in flight ----

// The eight aims of a rush, forward being the fighter's facing.
enum RushAim : int32_t {
    AIM_UP = 0,
    AIM_UP_FORWARD = 1,
    AIM_FORWARD = 2,
    AIM_DOWN_FORWARD = 3,
    AIM_DOWN = 4,
    AIM_DOWN_BACK = 5,
    AIM_BACK = 6,
    AIM_UP_BACK = 7,
};
constexpr int32_t RUSH_AIM_LOCAL = 0;  // StateRecord.locals[0]: the aim the rush flies to next

// The aim of the held stick: up, down, forward and back (toward and away
// from the opponent) as one of eight exact patterns, turned about when the
// fighter faces away. False for any other stick (neutral, up with down...).
bool AimOfStick(const Fighter* fighter, int32_t* aim);
// A rush re-aimed by pressing its button again: on the press the stick's aim
// is written into the state record (RUSH_AIM_LOCAL); a stick with no aim
// leaves it. No transition: the rush itself flies on.
void ReaimRush(Fighter* fighter, int32_t button);

// An air dash command out of falling or the air guard, with an air dash
// left: toward the opponent when the command's direction (forward or back)
// is the way the fighter faces, else away; the command's group is reset.
// Nothing otherwise.
void CheckAirDashCommand(Fighter* fighter, TransitionResult* result, int32_t command, bool command_forward);

// ---- dispatch ----

// A state id the dispatcher has no function for runs nothing; a debug build
// says so on stderr, once per fighter and id.
void ReportStateWithoutEntry(const Fighter* fighter, int32_t state);
// Whether this build says it: a build with assertions does, others stay quiet.
#ifdef NDEBUG
constexpr bool REPORTS_STATES_WITHOUT_ENTRY = false;
#else
constexpr bool REPORTS_STATES_WITHOUT_ENTRY = true;
#endif
// While set, such ids are neither reported nor remembered as reported: for a
// tool that enters every id to see what the fighter does.
extern bool StateReportsQuiet;
