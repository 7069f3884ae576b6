#pragma once
// The fighter kit: what every fighter's own states are written with.
//
// A state is a row of data (MoveRow) run by one routine (RunMove), plus a few
// lines of its own where the move does something no row field says. RunMove
// does, in this order, what every state does on each frame:
//   1. airborne moves: when the jump's motion has touched down, the landing
//      instead of the frame (MoveFrame.landed);
//   2. first-frame work: the attack (power gain, SetAttack, hit cases, combo
//      percent, on-hit windows) or ClearAttack, and the further hits on the
//      first frame of their steps; voice, sound and effect cues at their step
//      and frame; ClearAttack on the first frame of recovery;
//   3. declarations: motion rows, posture, sprite and box frame of the step
//      on the table's layer, attack activity, SetDefenceState with the
//      counter window, SetDefenceAllowed;
//   4. windows: on the last frame of the last step the end windows and the
//      follow-up (RequestStateA, or RequestStateB for a move that ends in the
//      air); on every other frame the row's window set;
//   5. the advance of step and step_frame, wrapping to the loop step.
// It returns where the frame stood before the advance, for the state's own
// lines. (A row with advance_first advances before 1. instead: the frame is
// the step it reached, its cues still those of the step it left.) A state that needs nothing more is one call:
//
//     // 80 stand A
//     constexpr MoveRow STAND_A = {
//         .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 112, 108}, {5, 113, 109}, {4, 114, 110}}),
//         .posture = POSTURE_STANDING,
//         .invuln = GROUND_MOVE_INVULN,
//         .motion = {STOP_EVERY_FRAME},
//         .attack = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, .damage = 420, .strength = 2,
//                    .spark = 12, .power = 2,
//                    .on_hit = KindBit(1) | KindRange(3, 13) | KindRange(15, 20),
//                    .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
//         .voice = {.voice = 48, .choices = 2, .chance = 50},
//         .sounds = {{.sound = 13}},
//         .windows = WINDOWS_NONE,
//         .end_windows = WINDOWS_STANDARD,
//         .next = STATE_STAND,
//     };
//     void xxx_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
//
// and a state with something of its own adds its lines after the call:
//
//     void xxx_RunStandC(Fighter* f, StateRecord* s) {
//         const MoveFrame k = RunMove(f, s, &STAND_C);
//         if (k.first && s->current == STATE_THROW_ATTEMPT) ArmGroundThrow(f, s, GROUND_THROW_REACH_X);
//     }
//
// Rows that share a shape are built by a small constexpr function of the
// fighter's own (ran's GroundNormal, AirNormal); a designated list passed to
// one is written MoveRow{...}, which our compiler needs to see the type.
//
// Declarations are per frame and the last one wins (SetMotion, SetPosture,
// SetSprite), so own lines may replace what the row declared; SetDefenceState
// only ever raises invulnerability, and DeclareWindows only ever opens, so a
// state that varies those leaves them out of its row (zero invulnerability,
// WINDOWS_OWN) and declares them itself. Per-fighter choices are switches in
// the fighter's own code (which row to run), never tables of functions.
//
// A move that hits more than once names its further hits in more_hits; a
// lunge that slows down gives its motion rows a slope or a frame range. A
// move whose posture and defence change from step to step leaves them out of
// its row and declares StepMasks after the call (DeclareAirborneDefence for
// one that hops); a table whose box frames simply count up is written
// StepsFromBox, one whose sprites count up as well CountingSteps, one given as
// three columns StepColumns.
//
// Specials and supers with more going on than that are SpecialRow: a MoveRow
// for the steps, cues, windows and end (SpecialMove builds it, with no attack
// or posture of its own), plus what a special varies step by step: attacks
// defined at a step and frame, the steps they are active on, posture and
// invulnerability as step masks, its own motion rows (declared after the
// row's), the EX or super flash and the power-cancel cues. RunSpecial runs it
// as RunMove runs a MoveRow.
//
// A fighter's objects run scripts: a step table on the object's locals
// (StepObject), the kind changed with ChangeObjectKind; the object's own
// updater, a switch on its kind, does the rest.
//
// Also here: the window sets, the heal / heal-end pair and the power-up fed by
// a fighter's own rows, the held opponent of throws, the thrower's side of an
// escape, the throw attempt of any state at the fighter's own reach
// (ArmGroundThrow, ArmAirThrow), the connect routine of a grab (HoldOnConnect)
// and the phases of an executed throw (HoldPhase), what special moves share (EX flash, reversal
// pop-up, rebound contacts), and the input tests, dodge inputs, command rules
// (CommandRule rows tried by TryCommandRules; a fighter with conditions of its
// own on a rule tests CommandRuleHolds and fires it with FireCommandRule) and checks the action checks
// share. The basic moves (stand to back dash, intro and victory pose) have
// their plan in basic.h, the fall's alternating pictures (FallRow.alternating),
// the air dash's one frame (AirDashMove) and the glide after it among them; a computer opponent's rules are rows of
// cpu_rules.h, and computer opponents share the recovery choice.

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"
#include "states/common.h"  // Picture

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

// ---- step tables ----

constexpr int MAX_MOVE_STEPS = 49;  // the longest animation (an EX rush of many strikes) has 49 steps
constexpr uint8_t NO_STEP = 255;
constexpr int16_t OWN_PICTURE = -1;  // the state declares its own sprite and box frame
constexpr uint8_t LAYER_KEEP = 3;    // SetSprite's layer 3 keeps the current draw layer
constexpr uint8_t LAYER_ATTACK = 5;  // attacks are drawn in front of the opponent

// One step of an animation.
struct StepRow {
    uint16_t frames;  // duration; 65535 holds until something ends the state
    int16_t sprite;   // into the fighter's images; OWN_PICTURE: declared by the state
    int16_t box;      // box frame
};

struct StepTable {
    uint8_t count;
    uint8_t loop;   // step that follows the last; NO_LOOP: the move ends (or holds its last step)
    uint8_t layer;  // draw layer of every step
    StepRow rows[MAX_MOVE_STEPS];
};

template <size_t N>
consteval StepTable Steps(uint8_t layer, uint8_t loop, const StepRow (&rows)[N]) {
    static_assert(N >= 1 && N <= MAX_MOVE_STEPS, "a step table holds 1 to MAX_MOVE_STEPS steps");
    StepTable table = {(uint8_t)N, loop, layer, {}};
    for (size_t i = 0; i < N; ++i) table.rows[i] = rows[i];
    return table;
}

// A table whose sprite and box frame both count up from a base, step by step.
template <size_t N>
consteval StepTable CountingSteps(uint8_t layer, uint8_t loop, int16_t sprite, int16_t box,
                                  const uint16_t (&frames)[N]) {
    StepRow rows[N] = {};
    for (size_t i = 0; i < N; ++i) rows[i] = {frames[i], (int16_t)(sprite + i), (int16_t)(box + i)};
    return Steps(layer, loop, rows);
}

// A table whose box frames run on from first_box, one per step.
template <size_t N>
consteval StepTable StepsFromBox(uint8_t layer, uint8_t loop, const uint16_t (&frames)[N], const int16_t (&sprites)[N],
                                 int16_t first_box) {
    static_assert(N >= 1 && N <= MAX_MOVE_STEPS, "a step table holds 1 to MAX_MOVE_STEPS steps");
    StepTable table = {(uint8_t)N, loop, layer, {}};
    for (size_t i = 0; i < N; ++i) table.rows[i] = {frames[i], sprites[i], (int16_t)(first_box + i)};
    return table;
}

// A table written as three columns: frames, sprites and box frames of each step.
template <size_t N>
consteval StepTable StepColumns(uint8_t layer, uint8_t loop, const uint16_t (&frames)[N], const int16_t (&sprites)[N],
                                const int16_t (&boxes)[N]) {
    static_assert(N >= 1 && N <= MAX_MOVE_STEPS, "a step table holds 1 to MAX_MOVE_STEPS steps");
    StepTable table = {(uint8_t)N, loop, layer, {}};
    for (size_t i = 0; i < N; ++i) table.rows[i] = {frames[i], sprites[i], boxes[i]};
    return table;
}

// The frames of the steps before `step`: with a frame's step_frame, how long
// a move of several steps has run.
constexpr int32_t FramesBefore(const StepTable* steps, int32_t step) {
    int32_t frames = 0;
    for (int32_t i = 0; i < step && i < steps->count; ++i) frames += steps->rows[i].frames;
    return frames;
}

// ---- action windows ----
//
// A window set is a mask of action kinds (bit k = kind k). Declaring it opens
// those kinds for the next transition pass and declares every other basic,
// attack and special kind closed, which shortens no window already open (the
// engine's on-hit windows survive). Kind 23 is always closed.

constexpr uint32_t KindBit(int32_t kind) { return 1u << kind; }
constexpr uint32_t KindRange(int32_t first, int32_t last) {
    uint32_t mask = 0;
    for (int32_t k = first; k <= last; ++k) mask |= KindBit(k);
    return mask;
}

constexpr uint32_t WINDOWS_NONE = 0;
// CloseActionWindows: every window shut for the frame, on-hit windows too.
constexpr uint32_t WINDOWS_SHUT = 1u << 30;
// RunMove declares nothing on frames but the last: the state does.
constexpr uint32_t WINDOWS_OWN = 1u << 31;
// Move, jump, D, power-up, the thirteen attack kinds, special, EX special and
// super: what a fighter may do from a neutral state or at the end of a move.
constexpr uint32_t WINDOWS_STANDARD = KindRange(ACTION_KIND_MOVE, ACTION_KIND_SUPER);
// Special, EX special and super.
constexpr uint32_t WINDOWS_SPECIALS = KindRange(ACTION_KIND_SPECIAL, ACTION_KIND_SUPER);
// Falling, and the end of an air move: air jump, D, power-up, the air attacks.
constexpr uint32_t WINDOWS_AIR = KindBit(ACTION_KIND_JUMP) | KindBit(ACTION_KIND_D) | KindBit(ACTION_KIND_POWER_UP) |
                                 KindRange(ACTION_KIND_A, ACTION_KIND_C) |
                                 KindRange(ACTION_KIND_COMMAND_NORMAL_1, ACTION_KIND_AIR_COMMAND_NORMAL) |
                                 WINDOWS_SPECIALS;
// The air windows without the command normals: the take-off of a jump, a
// throw that ends in the air.
constexpr uint32_t WINDOWS_AIR_PLAIN = KindBit(ACTION_KIND_JUMP) | KindBit(ACTION_KIND_D) |
                                       KindBit(ACTION_KIND_POWER_UP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) |
                                       WINDOWS_SPECIALS;
// The frames after touching down: no walking or jumping yet.
constexpr uint32_t WINDOWS_LANDING = KindBit(ACTION_KIND_D) | KindBit(ACTION_KIND_POWER_UP) |
                                     KindRange(ACTION_KIND_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS;

void DeclareWindows(Fighter* fighter, uint32_t set);

// ---- rows ----

enum MovePosture : uint8_t {
    POSTURE_OWN = 0,  // the state declares its posture
    POSTURE_STANDING = 1,
    POSTURE_CROUCHING = 2,
    POSTURE_AIRBORNE = 3,
};

// When a row without an attack calls ClearAttack.
enum ClearAttackWhen : uint8_t {
    CLEAR_ATTACK_EVERY_FRAME = 0,
    CLEAR_ATTACK_FIRST_FRAME = 1,
    CLEAR_ATTACK_NEVER = 2,  // the state keeps an attack it defined earlier (a throw)
};

constexpr uint8_t TO_LAST_STEP = 254;  // a motion row's last step: to the end of the move

// A motion declared on steps first..last: on every frame of them, or once on
// frame 0 of first. vx is multiplied by facing; slope is added to it on each
// frame of the step (a step forward that slows down: vx + slope * step_frame).
struct MotionRow {
    uint8_t first = 0;
    uint8_t last = 0;
    uint8_t once = 0;
    int16_t vx = 0;
    int16_t vy = 0;
    int16_t p1 = 0;
    int16_t p2 = 0;
    int32_t mode = MOTION_CLEARED;  // 0: the row is empty
    int16_t slope = 0;
    // Rows declared every frame: only on these frames of each of their steps.
    uint8_t first_frame = 0;
    uint8_t last_frame = 255;
};

constexpr MotionRow StopOn(uint8_t first, uint8_t last) { return {first, last, 0, 0, 0, 0, 0, MOTION_STOP}; }
constexpr MotionRow MoveOn(uint8_t first, uint8_t last, int16_t vx, int16_t vy, int16_t p1, int16_t p2, int32_t mode) {
    return {first, last, 0, vx, vy, p1, p2, mode};
}
constexpr MotionRow StartAt(uint8_t step, int16_t vx, int16_t vy, int16_t p1, int16_t p2, int32_t mode) {
    return {step, step, 1, vx, vy, p1, p2, mode};
}
// MOTION_STEP on one step: vx + slope * step_frame forward on each of its frames.
constexpr MotionRow StepForwardOn(uint8_t step, int16_t vx, int16_t slope) {
    return {step, step, 0, vx, 0, 1, 0, MOTION_STEP, slope};
}
// Every frame from first_frame to last_frame of one step.
constexpr MotionRow MoveOnFrames(uint8_t step, uint8_t first_frame, uint8_t last_frame, int16_t vx, int16_t vy,
                                 int16_t p1, int16_t p2, int32_t mode) {
    return {step, step, 0, vx, vy, p1, p2, mode, 0, first_frame, last_frame};
}
constexpr MotionRow STOP_EVERY_FRAME = StopOn(0, TO_LAST_STEP);
// A lunge that slows step by step takes a row per step.
constexpr int MOTION_ROWS = 12;

// Declares the rows that apply on this frame of this step, in row order.
void DeclareMotions(Fighter* fighter, const MotionRow* rows, int count, int32_t step, int32_t frame);

// Which hit cases a HitCaseRow sets.
enum HitCaseBits : uint8_t {
    HIT_CASE_STAND = 0x1,
    HIT_CASE_CROUCH = 0x2,
    HIT_CASE_AIR = 0x4,
    HIT_CASE_COUNTER = 0x8,
    HIT_CASE_REPEAT = 0x10,  // with the attack's repeat_limit
    HIT_CASE_DOWN = 0x20,    // an opponent struck while down
    HIT_CASES_ALL_HEIGHTS = HIT_CASE_STAND | HIT_CASE_CROUCH | HIT_CASE_AIR,
};

struct HitCaseRow {
    uint8_t cases = 0;
    int32_t type = 0;  // reaction id = type + 8
    uint8_t stun = 0;
    int8_t knockback = 0;
    int8_t launch = 0;
    int32_t recovery = 0;  // 2 = air recovery allowed
};
constexpr int HIT_CASE_ROWS = 4;

// The strike of a move; flags 0 means the move strikes nothing.
struct AttackRow {
    uint32_t flags = 0;  // AttackFlag bits
    int32_t attack_class = ATTACK_CLASS_NORMAL;
    uint16_t damage = 0;
    uint8_t strength = 0;
    int32_t spark = 0;
    uint16_t power = 0;  // gained when the move starts
    HitCaseRow cases[HIT_CASE_ROWS] = {};
    uint8_t repeat_limit = 255;   // hits per combo before the repeat case; 255 none
    uint8_t combo_percent = 255;  // 255 keeps what SetAttack gives
    int32_t freeze_kind = 0;      // 0 keeps what SetAttack gives
    int32_t spark_variant = 0;    // 0 keeps what SetAttack gives
    uint32_t on_hit = 0;          // action kinds the engine opens when the attack lands
    uint8_t active_first = NO_STEP;
    uint8_t active_last = NO_STEP;
    uint8_t counter_until = 0;  // a hit taken on an earlier step is a counter hit
    uint8_t recovery_step = NO_STEP;
    int32_t connect = 0;  // a grab: the connect reaction (36..63) a clean hit runs on the attacker; 0 none
};

// A move that hits again: on the first frame of each step first..last the
// attack is defined anew (one definition allows one hit). The attack row says
// on which steps it is active; its power is usually 0, the move's gain having
// come with the first hit.
struct HitRow {
    uint8_t first = NO_STEP;
    uint8_t last = NO_STEP;
    const AttackRow* attack = nullptr;
};
constexpr int HIT_ROWS = 2;

// Cues fire on frame `frame` of step `step` (the first frame by default).
struct VoiceCue {
    int16_t voice = -1;   // -1 none
    uint8_t choices = 1;  // voice + rand() % choices
    uint8_t chance = 100;
    uint8_t priority = 2;
    uint8_t step = 0;
    uint8_t frame = 0;
};

struct SoundCue {
    int16_t sound = -1;
    uint8_t step = 0;
    uint8_t frame = 0;
};

// At (pos_x + facing * dx, pos_y + dy), `count` times.
struct EffectCue {
    int16_t kind = -1;
    int16_t dx = 0;
    int16_t dy = 0;
    uint8_t count = 1;
    uint8_t step = 0;
    uint8_t frame = 0;
};
constexpr int SOUND_CUES = 8;

// Requests the cue's voice (a choice among `choices` in a row), whatever its step.
void PlayVoiceCue(Fighter* fighter, const VoiceCue* cue);
constexpr int EFFECT_CUES = 4;

// Declared every frame: strike, ground-throw and air-throw invulnerability.
struct Invulnerability {
    uint8_t strike = 0;
    uint8_t ground_throw = 0;
    uint8_t air_throw = 0;
};
// One frame of throw invulnerability renewed every frame: a ground move
// cannot be air-thrown, an air move cannot be ground-thrown.
constexpr Invulnerability GROUND_MOVE_INVULN = {0, 0, 1};
constexpr Invulnerability AIR_MOVE_INVULN = {0, 1, 0};
constexpr Invulnerability FULL_INVULN = {1, 1, 1};

// Everything about one state a row can say; the fields are in RunMove's order.
struct MoveRow {
    StepTable steps;
    uint8_t posture = POSTURE_OWN;
    Invulnerability invuln = {};
    uint8_t defence_allowed = 0;  // 1: the fighter may guard (neutral states)
    uint8_t clear_attack = CLEAR_ATTACK_EVERY_FRAME;
    MotionRow motion[MOTION_ROWS] = {};
    AttackRow attack = {};
    HitRow more_hits[HIT_ROWS] = {};
    VoiceCue voice = {};
    SoundCue sounds[SOUND_CUES] = {};
    EffectCue effects[EFFECT_CUES] = {};
    uint8_t landing_from = NO_STEP;   // airborne moves: the first step that tests for touching down
    Picture landing = {-1, -1};       // picture of the landing frame
    uint32_t windows = WINDOWS_SHUT;  // declared on every frame but the last
    uint32_t end_windows = WINDOWS_STANDARD;
    int32_t next = STATE_NONE;       // follow-up on the last frame; STATE_NONE: none (loops or holds)
    uint8_t next_keeps_variant = 0;  // 1: RequestStateB, for moves that end in the air
    // 1: the step advance comes first, so each frame declares the step it has
    // just reached and the move ends a frame earlier. The cues are still
    // tested before the advance (a cue on step s comes a frame after its
    // picture), and the first frame's work runs on the entry frame.
    uint8_t advance_first = 0;
    int16_t landing_sound = 4;  // effect sound of the landing frame
};

// A neutral state (stand, walk, crouch, turn...): it may guard, cannot be
// air-thrown, offers the standard windows on every frame and strikes nothing.
constexpr MoveRow NeutralMove(const StepTable& steps, uint8_t posture, int32_t next,
                              MotionRow motion = STOP_EVERY_FRAME) {
    MoveRow row = {.steps = steps};
    row.posture = posture;
    row.invuln = GROUND_MOVE_INVULN;
    row.defence_allowed = 1;
    row.motion[0] = motion;
    row.windows = WINDOWS_STANDARD;
    row.end_windows = WINDOWS_STANDARD;
    row.next = next;
    return row;
}

// The same for a fighter whose defence system takes its guard input in
// states of its own (the timed guard, the dodge): no guard timing here.
constexpr MoveRow UnguardedNeutralMove(const StepTable& steps, uint8_t posture, int32_t next,
                                       MotionRow motion = STOP_EVERY_FRAME) {
    MoveRow row = NeutralMove(steps, posture, next, motion);
    row.defence_allowed = 0;
    return row;
}

// The end of every ground normal: cancels come only from the on-hit windows;
// the last frame offers the standard windows and goes on to end_state.
constexpr MoveRow GroundNormalMove(MoveRow row, int32_t end_state, Invulnerability invuln = GROUND_MOVE_INVULN) {
    row.invuln = invuln;
    row.windows = WINDOWS_NONE;
    row.end_windows = WINDOWS_STANDARD;
    row.next = end_state;
    return row;
}

// Air normals fall along the jump's arc, touch down into the landing (tested
// from step landing_from on), or end falling with the variant kept.
constexpr MoveRow AirNormalMove(MoveRow row, uint8_t landing_from, Picture landing) {
    row.posture = POSTURE_AIRBORNE;
    row.invuln = AIR_MOVE_INVULN;
    row.landing_from = landing_from;
    row.landing = landing;
    row.windows = WINDOWS_NONE;
    row.end_windows = WINDOWS_AIR;
    row.next = STATE_FALL;
    row.next_keeps_variant = 1;
    return row;
}

// Falling (21): it keeps whatever motion started it and ends only on
// touching down; the state declares its own pictures.
constexpr MoveRow FallMove(Picture landing) {
    MoveRow row = {.steps = {1, NO_LOOP, LAYER_KEEP, {{65535, OWN_PICTURE, 0}}}};
    row.posture = POSTURE_AIRBORNE;
    row.invuln = AIR_MOVE_INVULN;
    row.landing_from = 0;
    row.landing = landing;
    row.windows = WINDOWS_AIR;
    return row;
}

// A D move: standing still, not air-throwable, no attack, standing after it.
constexpr MoveRow DMove(const StepTable& steps, uint8_t clear_attack, uint32_t windows) {
    MoveRow row = {.steps = steps};
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.clear_attack = clear_attack;
    row.motion[0] = STOP_EVERY_FRAME;
    row.windows = windows;
    row.next = STATE_STAND;
    return row;
}

// The landing (22) on the fighter's own picture and length: it may guard,
// and walking and jumping wait LANDING_LOCKED_FRAMES while attacks do not.
// A landing of several steps counts those frames from its start.
constexpr int32_t LANDING_LOCKED_FRAMES = 3;
constexpr MoveRow LandingMove(Picture picture, uint16_t frames) {
    MoveRow row = {.steps = {1, NO_LOOP, LAYER_KEEP, {{frames, (int16_t)picture.sprite, picture.box}}}};
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.defence_allowed = 1;
    row.motion[0] = STOP_EVERY_FRAME;
    row.windows = WINDOWS_OWN;
    row.next = STATE_STAND;
    return row;
}

// Where the frame stood when RunMove ran it.
struct MoveFrame {
    int32_t step;
    int32_t frame;
    bool first;     // step 0, frame 0
    bool step_end;  // the last frame of its step
    bool last;      // the follow-up was requested this frame
    bool landed;    // the landing ran instead of the frame; nothing else was declared
};

inline bool At(const MoveFrame& k, int32_t step, int32_t frame) { return k.step == step && k.frame == frame; }

// Runs one frame of the move on the state record's step and step_frame.
MoveFrame RunMove(Fighter* fighter, StateRecord* state, const MoveRow* move);
// The same on other counters (a state that keeps its animation elsewhere).
MoveFrame RunMoveOn(Fighter* fighter, const MoveRow* move, int32_t* step, int32_t* frame);

// SetAttack and what the row adds to it: hit cases, repeat limit, combo
// percent, freeze kind, on-hit windows, and the power gain.
void DefineAttack(Fighter* fighter, const AttackRow* attack);

// For a ground move that leaves the ground on some steps (a hop, a leap):
// ground-throw invulnerable while airborne, air-throw invulnerable on the
// ground, with the row's counter window.
void DeclareAirborneDefence(Fighter* fighter, const MoveRow* move, const MoveFrame& k, bool airborne);

// An airborne move touching down: dust, sound, the landing picture on the
// move's layer, stopped and standing, the landing windows, landing (22) next.
void LandMove(Fighter* fighter, const MoveRow* move);

// One frame of a landing row (LandingMove).
MoveFrame RunLanding(Fighter* fighter, StateRecord* state, const MoveRow* landing);

// ---- the states every plan shares ----

// The variant the jump, air-jump, super-jump, air-dash and air-recovery
// families keep their direction in (0 up or toward, 1 forward or away,
// 2 back, 3 and 4 the extra air jumps and the neutral recovery); other states
// keep what the entry left.
void SetJumpFamilyVariant(StateRecord* state);

// The throw attempts 83 and 90 (stand C and air C with forward or back):
// armed on their first frame unless entered straight out of a normal move,
// in which case they are only the strike.
// ground_reach_x: how far ahead the ground throw reaches.
constexpr int16_t GROUND_THROW_REACH_X = 500;
// How far ahead the air throw of 90 reaches.
constexpr int16_t AIR_THROW_REACH_X = 500;
void ArmThrowAttempt(Fighter* fighter, const StateRecord* state, int16_t ground_reach_x = GROUND_THROW_REACH_X);
// The same one-frame attempt at a reach of the fighter's own, for any state
// that opens with a throw: on the ground at the feet, in the air above them.
void ArmGroundThrow(Fighter* fighter, const StateRecord* state, int16_t reach_x);
void ArmAirThrow(Fighter* fighter, const StateRecord* state, int16_t reach_x);

// A move that slides from its first frame stops once the slide has worn off.
void StopOnceSlideEnds(Fighter* fighter, const MoveFrame& k);

// ---- specials ----

// Step masks (bit n = step n) of a move whose posture and defence change from
// step to step; a row that uses them declares POSTURE_OWN and no
// invulnerability of its own.
// 64 bits: a step table holds up to MAX_MOVE_STEPS steps.
using StepMask = uint64_t;
struct StepMasks {
    StepMask airborne = 0;
    StepMask crouching = 0;
    StepMask unpushable = 0;
    StepMask strike = 0;  // strike-invulnerable
    StepMask ground_throw = 0;
    StepMask air_throw = 0;
    StepMask counter = 0;  // a hit taken now is a counter hit
};
static_assert(MAX_MOVE_STEPS <= 64, "a step mask has a bit for every step");
constexpr StepMask StepBit(int32_t step) { return StepMask{1} << step; }
constexpr StepMask StepRange(int32_t first, int32_t last) {
    StepMask mask = 0;
    for (int32_t s = first; s <= last; ++s) mask |= StepBit(s);
    return mask;
}
constexpr StepMask EVERY_STEP = ~StepMask{0};
void DeclareStepMasks(Fighter* fighter, int32_t step, const StepMasks* masks);

// A special started straight out of a reaction says so (pop-up text 18).
void AnnounceReversal(Fighter* fighter);
// A special started straight out of a defence impact says so, leaving
// after-images unless the move has its own: out of the absorb stance's impact
// (45, 48) pop-up text 23 and after-image mode 3, out of the timed guard's
// pop-up 16 and mode 2.
enum ImpactReversal : uint8_t {
    REVERSAL_OUT_OF_ABSORB = 0,
    REVERSAL_OUT_OF_TIMED_GUARD = 1,
};
void AnnounceImpactReversal(Fighter* fighter, uint8_t impact, bool own_after_image);
inline void AnnounceAbsorbReversal(Fighter* fighter, bool own_after_image) {
    AnnounceImpactReversal(fighter, REVERSAL_OUT_OF_ABSORB, own_after_image);
}

// The middle of the battle view in tenths of a pixel; x kept 3200 off the
// stage ends. The leap of a super aims there.
struct ViewPoint {
    int32_t x;
    int32_t y;
};
ViewPoint ViewMiddle(const Fighter* fighter);
// A leap that reaches the view's middle in `frames` frames, rising `lift`
// more a frame (gravity 1 brings it back down).
constexpr int32_t LEAP_TO_VIEW_FRAMES = 20;
constexpr int16_t LEAP_TO_VIEW_LIFT = 10;
void LeapToViewMiddle(Fighter* fighter, int32_t frames = LEAP_TO_VIEW_FRAMES, int16_t lift = LEAP_TO_VIEW_LIFT);

// A power-up that hardens the fighter: the defence percent is `percent` while
// the current state was entered in power-up mode `mode`, else the fighter's
// table value. Written every frame before the state runs.
void DeclarePowerUpDefence(Fighter* fighter, int32_t mode, uint16_t percent);

// The flash that pays for an EX move or a super: the power spent, the screen
// effect (0: none, for a glow that shows without the background), a freeze
// of both fighters, their bodies and objects (0: none), the flash effect at
// (pos_x + facing * dx, pos_y + dy), its sound and the pop-up text.
struct FlashCue {
    uint16_t cost;
    int32_t screen_effect;
    uint8_t freeze;
    int32_t effect;
    int16_t dx;
    int16_t dy;
    int32_t sound;
    int32_t popup;
};
void Flash(Fighter* fighter, const FlashCue* flash);

// Contacts a leap rebounds from: guarded in any way, or clean; not a clash or
// a parry.
bool IsReboundContact(int32_t result);

// A special move or super as data: the pictures, cues, windows and end of a
// MoveRow, and what a special varies from step to step. RunSpecial runs a
// frame in this order: the first-frame opening, the attacks defined on this
// frame, the attack cleared, the flash and its voice; then the row's cues,
// sprite and windows (RunMove); then the motions, the posture and defence of
// the step masks and the attack activity.

// An attack defined on frame `frame` of step `step`.
struct StepAttack {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    AttackRow attack = {};  // its power, on_hit and cases as DefineAttack takes them
};
constexpr int SPECIAL_ATTACKS = 8;
constexpr int SPECIAL_MOTIONS = 10;

// The first frame of a special: the power it gains (the weak and strong
// versions), the after-image it leaves (EX versions and supers; switched off
// on the last frame), the air special spent, and the reversal pop-up.
enum SpecialAirMoves : uint8_t {
    AIR_MOVES_KEPT = 0,
    AIR_MOVES_SPECIAL_ONLY = 1,  // SetAirMoveFlags (0, 0, 0, 1): nothing more but an air special
    AIR_MOVES_ONE_SPECIAL = 2,   // and SetAirMoveCounts (0, 0, 0, 1)
};
struct SpecialOpen {
    uint16_t power = 0;
    int32_t after_image = 0;  // after-image mode; 0 none
    uint8_t air_moves = AIR_MOVES_KEPT;
    // 1: a later phase of a move that started over at step 0 inside its own
    // state: the opening ran when the move began, so nothing runs again (no
    // second reversal pop-up). The after-image, if given, is still switched
    // off on the phase's last frame.
    uint8_t later_phase = 0;
};

// A window opened for `frames` passes on frame `frame` of step `step`.
struct CancelCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    uint8_t power_cancel = 0;  // frames, 0 none
    uint8_t half_power_cancel = 0;
};

struct SpecialRow {
    MoveRow move;  // steps, cues, windows and the end; no attack, posture or invulnerability of its own
    SpecialOpen open = {};
    StepMasks masks = {};
    StepMask active = 0;  // steps on which the attack strikes
    StepAttack attacks[SPECIAL_ATTACKS] = {};
    uint8_t clear_step = NO_STEP;  // ClearAttack on its frame 0
    MotionRow motions[SPECIAL_MOTIONS] = {};
    FlashCue flash = {};
    uint8_t flash_step = NO_STEP;
    uint8_t flash_frame = 0;
    VoiceCue flash_voice = {};  // right after the flash
    CancelCue cancel = {};
    // A state entered in power-up mode free_mode (0: none) flashes free_flash
    // instead: the move was paid for by the power-up.
    int32_t free_mode = 0;
    FlashCue free_flash = {};
};

// A step attack with these flags declares the attack marker (SetAttackMarker):
// a move without a strike of its own, kept until clear_step.
constexpr AttackRow MARKER_ATTACK = {.flags = ATTACK_FLAGS_MARKER};

MoveFrame RunSpecial(Fighter* fighter, StateRecord* state, const SpecialRow* row);
// A special of an absorb fighter: out of the absorb stance's impact it says
// so first (AnnounceAbsorbReversal), then RunSpecial; the after-image the
// reversal left goes off on the last frame too.
MoveFrame RunAbsorbSpecial(Fighter* fighter, StateRecord* state, const SpecialRow* row);

// From (first_step, first_frame) to (last_step, last_frame), both included:
// the frames on which a special offers a window of its own.
struct FrameSpan {
    uint8_t first_step = NO_STEP;
    uint8_t first_frame = 0;
    uint8_t last_step = NO_STEP;
    uint8_t last_frame = 255;
};
bool InSpan(const FrameSpan* span, const MoveFrame& k);

// The MoveRow of a special: the attack left to the special's own rows, the
// windows declared closed (on-hit windows stay open) until the last frame,
// which offers the standard windows and stands.
constexpr MoveRow SpecialMove(const StepTable& steps) {
    MoveRow row = {.steps = steps};
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.windows = WINDOWS_NONE;
    row.end_windows = WINDOWS_STANDARD;
    row.next = STATE_STAND;
    return row;
}

// ---- a power-up that quickens moves ----
//
// A fighter whose power-up is a speed-up gives its moves a second, shorter
// column of step durations. A state takes that column when it was entered
// during the power-up (entry_power_up is sampled at entry): a move started
// just before the power-up ends stays quick to its end, one started in the
// power-up's after-phase is not.

// Named in a constant evaluation, it stops the build: a quick column whose
// length differs from the table's.
void QuickColumnLengthDiffers();

template <size_t N>
consteval StepTable QuickSteps(StepTable steps, const uint16_t (&frames)[N]) {
    if (N != steps.count) QuickColumnLengthDiffers();
    for (size_t i = 0; i < N; ++i) steps.rows[i].frames = frames[i];
    return steps;
}
template <size_t N>
consteval MoveRow QuickMove(MoveRow row, const uint16_t (&frames)[N]) {
    row.steps = QuickSteps(row.steps, frames);
    return row;
}
template <size_t N>
consteval SpecialRow QuickSpecial(SpecialRow row, const uint16_t (&frames)[N]) {
    row.move.steps = QuickSteps(row.move.steps, frames);
    return row;
}

// A row and its quick twin; `quick` is run by a state entered in power-up mode `mode`.
template <class Row>
struct QuickPair {
    Row normal;
    Row quick;
};
inline bool EnteredQuick(const StateRecord* state, int32_t mode) { return state->entry_power_up == mode; }
template <class Row>
const Row* ByEntryPowerUp(const StateRecord* state, int32_t mode, const QuickPair<Row>* pair) {
    return EnteredQuick(state, mode) ? &pair->quick : &pair->normal;
}

// ---- object scripts ----
//
// An object's script is a step table run on the object's own locals: the
// frame inside the step in locals[0], the step in locals[1]. Each frame the
// object's updater runs its events, moves it, then StepObject shows the step's
// picture and advances; the checks that change the kind come after.

constexpr int MAX_OBJECT_STEPS = 40;  // the longest object script (a summon that leaps and walks off) has 37

struct ObjectStepRow {
    uint16_t frames;
    int16_t sprite;
    int16_t box;  // box frame; -1 none
};

struct ObjectScript {
    uint8_t count;
    uint8_t loop_last;  // after this step comes loop_to; NO_LOOP: the script runs on past its end
    uint8_t loop_to;
    ObjectStepRow rows[MAX_OBJECT_STEPS];
};

template <size_t N>
consteval ObjectScript Script(uint8_t loop_last, uint8_t loop_to, const ObjectStepRow (&rows)[N]) {
    static_assert(N >= 1 && N <= MAX_OBJECT_STEPS, "an object script holds 1 to MAX_OBJECT_STEPS steps");
    ObjectScript script = {(uint8_t)N, loop_last, loop_to, {}};
    for (size_t i = 0; i < N; ++i) script.rows[i] = rows[i];
    return script;
}

// How an object is drawn: SetObjectSprite's arguments after the sprite.
struct ObjectLook {
    uint8_t layer;  // 0 behind the fighters, 1 in front
    uint8_t shadow;
    int32_t draw_mode;
    uint8_t alpha;
};

inline int32_t ObjectFrame(const GameObject* object) { return object->locals[0]; }
inline int32_t ObjectStep(const GameObject* object) { return object->locals[1]; }
// An event on step n runs on frame 0 of step n.
inline bool ObjectAt(const GameObject* object, int32_t step) {
    return object->locals[1] == step && object->locals[0] == 0;
}
inline void SetObjectStep(GameObject* object, int32_t step) {
    object->locals[0] = 0;
    object->locals[1] = step;
}

// Shows the current step's picture and box frame with the look, then counts
// the frame; true when the step advanced (or looped). A step past the script
// shows its last step.
bool StepObject(GameObject* object, const ObjectScript* script, const ObjectLook* look);

// SetObjectKind, and the new kind's script from its first step (SetObjectKind
// keeps the locals).
void ChangeObjectKind(GameObject* object, int32_t kind);

// An object farther than 9000 from the stage's centre (x 8000) has left the
// field: its updater deletes it.
inline bool ObjectLeftField(const GameObject* object) {
    constexpr int32_t centre_x = 8000;
    constexpr int32_t reach = 9000;
    const int32_t from_centre = object->pos_x - centre_x;
    return from_centre > reach || from_centre < -reach;
}

// ---- the heal / heal-end pair and the power-up ----

// The heal keeps its step and frame in the state record's `stun` and
// `knockback_dir`: a state change through pending state B keeps both, so the
// heal end carries the heal's animation on.
inline int32_t* HealStep(StateRecord* state) { return &state->stun; }
inline int32_t* HealFrame(StateRecord* state) { return &state->knockback_dir; }

// A companion object that comes out behind (negative dx) or ahead of the
// fighter, dy above (negative) or below its feet.
constexpr int32_t NO_COMPANION = 0;         // object kind 0 is never spawned
constexpr uint8_t NO_COMPANION_FLAG = 255;  // no fighter_flags byte marks the companion
struct SpawnRow {
    int32_t kind;
    uint8_t arg;
    int16_t dx;
    int16_t dy = 0;
};

struct HealRow {
    MoveRow heal;            // windows WINDOWS_OWN: D alone on d_step, the rest shut
    MoveRow heal_end;        // the heal's pictures on the end's own durations
    uint8_t d_step;          // D on this step ends the heal early
    uint8_t spawn_step;      // frame 0: the companion comes out
    SpawnRow companion;      // kind NO_COMPANION: the fighter heals itself
    uint8_t companion_flag;  // fighter_flags byte set while the companion is out
    EffectCue end_effect;    // on the heal end's first frame; kind -1: none
    // A fighter that heals itself gains life on every frame of these steps,
    // or, with life_once, a single time on the first frame of the first.
    uint16_t life_per_frame = 0;
    uint8_t life_first_step = NO_STEP;
    uint8_t life_last_step = NO_STEP;
    uint8_t life_once = 0;
    uint8_t d_first_frame = 0;  // D is offered on these frames of d_step
    uint8_t d_last_frame = 255;
    // 1: the D frames count from the heal's first frame, across its steps
    // (d_step plays no part), for a window longer than one step.
    uint8_t d_frames_from_start = 0;
};

struct PowerUpRow {
    MoveRow move;
    uint8_t start_step;  // on start_frame of it: power spent, power-up started, companion out
    int32_t mode;        // PowerUpMode
    uint16_t cost;
    uint16_t frames;        // phase 1
    uint16_t after_frames;  // phase 2
    SpawnRow companion = {NO_COMPANION, 0, 0};
    uint8_t companion_flag;
    uint8_t start_frame = 0;
    // Nonzero: the power-up is a stock of uses (AddStock) up to this many,
    // and `frames` is not read.
    uint8_t stock_limit = 0;
    // Nonzero: the power-up stacks (StackPowerUp) up to this many times, its
    // count in fighter_flags[stack_flag].
    uint8_t stack_limit = 0;
    uint8_t stack_flag = 0;
};

// Spawns the companion; the flag is set only when a slot was free, so a full
// object table cannot leave it set for the rest of the round. A row with the
// kind NO_COMPANION spawns nothing.
GameObject* SpawnCompanion(Fighter* fighter, const SpawnRow* spawn, uint8_t companion_flag);

MoveFrame RunHeal(Fighter* fighter, StateRecord* state, const HealRow* row);
// Entered through pending state B from the heal. A carried step at or past the
// end of the table ends the heal end at once.
MoveFrame RunHealEnd(Fighter* fighter, StateRecord* state, const HealRow* row);
MoveFrame RunPowerUp(Fighter* fighter, StateRecord* state, const PowerUpRow* row);

// A power-up kept as a stock: while `power_up_mode` is the stock's mode,
// `power_up_frames` holds the count of uses left (the engine does not count
// that mode down). Each use is paid by a state entered in that mode, which
// stays powered to its end even when it took the last one.
int32_t StockCount(const Fighter* fighter, int32_t mode);
// One more, up to `limit`, from no power-up or from the stock itself; false
// when refused (full, or another mode running). `end_frames` is written as
// the after-phase length at every change.
bool AddStock(Fighter* fighter, int32_t mode, uint8_t limit, uint16_t end_frames);
// Whether the current state was entered holding the stock.
bool EnteredWithStock(const Fighter* fighter, int32_t mode);
// Takes one use for a state entered holding the stock; taking the last
// starts the after-phase (POWER_UP_AFTER) of the given lengths.
void TakeStock(Fighter* fighter, int32_t mode, uint16_t after_frames, uint16_t after_end_frames);

// A power-up that stacks: started from no power-up with its count
// (fighter_flags[count_flag]) at 0; taken again while `mode` still runs, it
// adds 1 to the count, up to `limit`, and leaves the running timers alone.
bool CanStackPowerUp(const Fighter* fighter, int32_t mode, uint8_t count_flag, uint8_t limit);
void StackPowerUp(Fighter* fighter, int32_t mode, uint8_t count_flag, uint8_t limit, uint16_t frames,
                  uint16_t after_frames);

// ---- throws ----

// The common poses of a held opponent.
constexpr int32_t HELD_POSE_GRABBED = 2;
constexpr int32_t HELD_POSE_AIR_GRABBED = 8;

// Places the held opponent at the holder's position + (facing * dx, dy) with
// common pose `pose` on layer 2.
void PlaceHeldOpponent(Fighter* holder, int16_t dx, int16_t dy, int32_t pose, uint8_t airborne);
// The same pose and posture without moving it: a motion the holder gave it
// earlier (a toss, a hang) carries it.
void PoseHeldOpponent(Fighter* holder, int32_t pose, uint8_t airborne);
// The held opponent's windows for the frame, no attack, out of everyone's reach.
void ShieldHeldOpponent(Fighter* holder, uint32_t windows);

struct ThrowHoldRow {
    uint8_t air;               // 1: the air throw (hovering, airborne postures)
    Picture hold;              // the thrower's picture, on the attack layer
    int16_t opponent_dx;       // the held opponent ahead of the thrower
    int32_t opponent_pose;     // common pose of the held opponent
    uint8_t frames;            // hold frames before the throw itself
    uint8_t escape_frames;     // hold frames on which the opponent's system window is declared
    uint8_t escape_at;         // the hold-frame count at which a marked escape lets go
    int32_t escape_state;      // the opponent's state after an escape (throw clash)
    AttackRow attack;          // the throw's hit, defined on the first hold frame
    uint8_t drop_gravity = 7;  // the air throw: gravity of the frame before an escape lets go
    uint8_t held_aloft = 0;    // 1: the held opponent is declared airborne on the ground too
    // 1: the air hold drops only while the held opponent's knockback_dir is set.
    uint8_t drop_needs_mark = 0;
};

// The usual hold: the opponent 450 ahead in the grabbed pose (2 on the ground,
// 8 in the air), 15 frames, the escape offered on the first 4 and taken on
// the 6th into the throw clash.
constexpr ThrowHoldRow ThrowHold(uint8_t air, Picture hold, const AttackRow& attack) {
    ThrowHoldRow row = {};
    row.air = air;
    row.hold = hold;
    row.opponent_dx = 450;
    row.opponent_pose = air ? HELD_POSE_AIR_GRABBED : HELD_POSE_GRABBED;
    row.frames = 15;
    row.escape_frames = 4;
    row.escape_at = 6;
    row.escape_state = air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH;
    row.attack = attack;
    return row;
}

enum ThrowHoldResult : uint8_t {
    THROW_HOLDING = 0,  // still holding
    THROW_ESCAPED = 1,  // let go: the state declares the thrower's escape frame
    THROW_STARTS = 2,   // the last hold frame ran: the throw begins next frame
};

// One hold frame of a throw, kept in step 0; step_frame counts the frames.
// On an escape the opponent's follow-up is requested and the thrower is given
// 50 frames of throw invulnerability; the thrower's own follow-up is left to
// the state, which differs on the ground and in the air.
uint8_t RunThrowHold(Fighter* fighter, StateRecord* state, const ThrowHoldRow* row);
// The thrower's usual follow-up to an escape: on the ground it stands with the
// standard windows; in the air it drops (variant 3) with no air move left to
// it and the plain air windows.
void LetGoAfterEscape(Fighter* fighter, StateRecord* state, uint8_t air);
// The hold of a throw kept in step 0 with the usual let-go on an escape;
// true while the hold had the frame, false once the throw itself runs.
bool RunUsualThrowHold(Fighter* fighter, StateRecord* state, const ThrowHoldRow* row);

// An executed throw after the usual hold (RunUsualThrowHold), its own row
// run on frame_locals[0] (the step) and step_frame. The ground throw leaps
// with the opponent: airborne on steps leap_first..leap_last, crouching on
// landed_step, never pushable, the stage margins tightened on step 0; the
// opponent is placed carry_dx ahead in common pose carry_pose on the throw's
// first frame and hung in place until the hit, which strikes it without box
// contact on the first frame of hit_step. The air throw hangs: airborne and
// unpushable throughout, the opponent carried at (carry_dx, carry_dy) in the
// air-grabbed pose until the hit; on its last frame no air move is left and
// the fall that follows takes fall_variant.
struct LeapThrowRow {
    ThrowHoldRow hold;
    MoveRow move;
    uint8_t leap_first;
    uint8_t leap_last;
    uint8_t landed_step;
    uint8_t hit_step;
    uint16_t margin_front;
    int16_t carry_dx;
    int32_t carry_pose;
};
struct HangThrowRow {
    ThrowHoldRow hold;
    MoveRow move;
    uint8_t hit_step;
    uint16_t margin_front;
    int16_t carry_dx;
    int16_t carry_dy;  // below the thrower
    int32_t fall_variant;
};
// True once the throw itself runs, with its frame in *k; false while holding.
bool RunLeapThrow(Fighter* fighter, StateRecord* state, const LeapThrowRow* row, MoveFrame* k);
void RunHangThrow(Fighter* fighter, StateRecord* state, const HangThrowRow* row);

// A grab's clean hit (or a command throw's success) runs the fighter's
// connect routine inside the hit resolution. Every routine does the same:
// the fighter goes back into the move's state with the row's variant (1
// unless it says), still and out of reach, and the opponent is held in state
// 77 at a point relative to it.
constexpr uint16_t NO_MARGIN = 0;  // a hold row that declares no bound margins
struct ConnectRow {
    int32_t state;          // the move; entered again now with variant 1
    uint8_t hover;          // 1: the fighter hangs in the air (air grabs), else stands still
    uint16_t margin_front;  // NO_MARGIN: none declared
    uint8_t airborne;       // the fighter's posture
    Picture picture;        // the fighter's, on `layer`
    uint8_t layer;
    uint8_t opponent_stays;  // 1: the opponent is stopped where it stands
    int16_t opponent_dx;     // else placed at the fighter + (facing * dx, dy)
    int16_t opponent_dy;
    int32_t opponent_pose;
    int32_t variant = 1;            // the move's variant from the connect on
    uint8_t opponent_airborne = 1;  // 0: the opponent is held standing (a ground command throw)
    uint8_t keeps_motion = 0;       // 1: the fighter's own motion goes on (a rise under way)
};
void HoldOnConnect(Fighter* fighter, const ConnectRow* row);

// One phase (or step) of an executed throw: the holder's picture and stage
// margins, and where and for how many frames of the phase it holds the
// opponent. The holder's motion and the phase's own work are the state's.
constexpr uint8_t HELD_WHOLE_PHASE = 255;
struct HoldPhase {
    uint16_t frames;
    int16_t sprite;
    uint16_t margin_front;  // NO_MARGIN: none declared
    uint16_t margin_back;
    int16_t opponent_dx;  // times facing
    int16_t opponent_dy;
    int32_t opponent_pose;
    uint8_t held_frames;  // the opponent is held on the phase's first frames; 0 not at all
    uint8_t turn;         // 1: the holder turns about as the phase ends
};
// The holder on `frame` of the phase: still posture (not pushable), the
// phase's sprite with box frame `box` on `layer`, its windows (every one shut
// by default; WINDOWS_NONE declares them 0 and leaves open ones running), no
// attack, out of reach; and the opponent, held airborne, while the phase holds it.
void DeclareHoldPhase(Fighter* holder, const HoldPhase* phase, int32_t frame, uint8_t layer, int16_t box,
                      uint8_t airborne, uint32_t windows = WINDOWS_SHUT);

// ---- computer opponents ----

// Launched (68): the recovery a computer fighter asks for with D. With an air
// recovery allowed (recovery 2) up, back, forward or none, a quarter each;
// otherwise the ground recovery forward, in place or back, a third each.
void ChooseCpuRecovery(Fighter* fighter);
// A parrying fighter's guard against `threat` (GetCpuThreat): a parry now
// and then (chance 10); while a started parry's window is open nothing more,
// so the fighter waits for the hit; otherwise back, and down too unless the
// attack can only be guarded standing.
void GuardWithParry(Fighter* fighter, uint32_t threat);

// ---- dispatch ----

// A state id the dispatcher has no function for runs nothing; a debug build
// says so on stderr, once per fighter and id.
void ReportStateWithoutEntry(const Fighter* fighter, int32_t state);

// ---- absorb fighters with two air dashes and steered rushes ----

// Kind 0 of an absorb fighter whose back dash is left like any other state:
// the win pose once the round was long decided, the dash (nothing more while
// dashing), the back dash (again from a back dash), the absorb stance; then
// down (a dash stops, guarding low under threat, crouching, turning
// crouched), forward (walking, unless walking or dashing already), back
// (nothing while dashing away from the opponent; guarding under threat, else
// walking back) and, with neither, a turn from standing, the dash stop out of
// a dash, standing up out of the crouch, else standing.
void CheckAbsorbMoveWithBackDashAgain(Fighter* fighter, TransitionResult* result);
// Kind 1 of the same fighters: a jump with up held on the ground; in the air
// above AIR_JUMP_CEILING_Y the ground dash commands (0, 5) dash in the air
// (CheckAirDashCommand), then the air absorb stance, then the air jump with
// up pressed (none at FREE_POWER_UP_AIR_JUMP_TOP_Y or higher while the free power-up
// runs), then the air guard (CheckAirGuardWithDashFall).
constexpr int16_t FREE_POWER_UP_AIR_JUMP_TOP_Y = 3800;
void CheckAbsorbJumpWithAirDashes(Fighter* fighter, TransitionResult* result);
// Kind 8: C with down and forward held (up not) on the ground -> 94.
void CheckDownForwardCNormal(Fighter* fighter, TransitionResult* result);
// Kind 9: the dive, C with down held and neither forward nor back, in the air
// above AIR_ATTACK_CEILING_Y with an air normal left -> 95 through pending
// state B, the motion stopped.
void CheckDiveNormal(Fighter* fighter, TransitionResult* result);
// Kind 19 of a roulette super (STATE_SUPER_1): while it spins (variant
// `spinning_variant`) C marks the stop (FIGHTER_FLAG_ROULETTE_STOP) and
// nothing else; outside it, on the ground with `cost` power, command 65 and
// no roulette object of kind `roulette_object` out -> STATE_SUPER_1.
void CheckRouletteSuper(Fighter* fighter, TransitionResult* result, int32_t roulette_object, int32_t spinning_variant,
                        uint16_t cost);

// A strike struck again after a contact: on frame 0 of steps first..last,
// when the attack touched something since it was last defined and fewer than
// `rearms` were made (counted in the state record's knockback_dir, 0 on
// entry), the attack is defined anew. Called before the move's row runs.
void RearmAfterContact(Fighter* fighter, StateRecord* state, uint8_t first, uint8_t last, int32_t rearms,
                       const AttackRow* attack);
// Dust kicked up behind a slide: effect 1 at (x + facing * dx, y) on every
// `every`-th frame of steps first..last.
void SpawnDustBehindSlide(Fighter* fighter, const MoveFrame& k, uint8_t first, uint8_t last, uint8_t every, int16_t dx);
// A dive: the dive row (no air moves left from its first frame) until its
// motion touches down after step 0, then the landing row on frame_locals[0]
// (step) and [1] (frame), frame_locals[2] remembering that it landed.
void RunDiveAndLanding(Fighter* fighter, StateRecord* state, const MoveRow* dive, const MoveRow* landing);

// The throw after the usual hold (RunUsualThrowHold), run on frame_locals[0]
// (sub-step) and [1] (frame): never pushable, the stage margins on the first
// sub-steps, the one frame of the hit on frame 0 of hit_step and the attack
// cleared on clear_step; the opponent held at (facing * held_dx, held_dy) up
// to the hit.
struct LiftThrowRow {
    MoveRow move;
    uint8_t air;
    uint8_t margin_last_step;
    uint16_t margin_front;
    uint16_t margin_back;
    uint8_t hit_step;
    uint8_t clear_step;
    int16_t held_dx;
    int16_t held_dy;
    int32_t held_pose;
};
MoveFrame RunLiftThrowPhase(Fighter* fighter, StateRecord* state, const LiftThrowRow* row);

// The fall of an air dash (28) that flies level: on steps first..last it flies
// at `speed` (toward the opponent after 26, variant 0; away after 27), on the
// others it hangs in place; on its last frame it drops at drop_vx with
// drop_gravity and the fall after it takes drop_variant.
struct LevelDashFlight {
    uint8_t first;
    uint8_t last;
    int16_t speed;
    int16_t drop_vx;
    int16_t drop_gravity;
    int32_t drop_variant;
};
void FlyLevelAirDash(Fighter* fighter, StateRecord* state, const MoveFrame& k, const LevelDashFlight* flight);

// ---- the roulette super's prize ----

// The roulette's classes (a board picture each) and positions (the cursor
// runs over the even ones, 0..178).
constexpr int32_t ROULETTE_CLASSES = 5;
constexpr int32_t ROULETTE_POSITIONS = 180;

// The roulette class (0..4) of a sum that decides it: its remainder by 11,
// taken non-negative so that a negative sum (a fighter far above the stage)
// still gives a class, and with it a prize and a released opponent.
int32_t RouletteClassOfSum(int32_t sum);
// Which prize the cursor stopped on, by class and position: the small, the
// middle or the top one, else a miss. A class outside 0..4 is a miss.
enum RoulettePrize : uint8_t {
    ROULETTE_MISS = 0,
    ROULETTE_SMALL = 1,
    ROULETTE_MIDDLE = 2,
    ROULETTE_TOP = 3,
};
RoulettePrize RoulettePrizeAt(int32_t roulette_class, int32_t position);
