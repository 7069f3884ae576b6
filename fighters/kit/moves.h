#pragma once
// Fighter kit: moves as data. Step tables (Steps, StepsFromBox, CountingSteps,
// StepColumns), the window sets, MoveRow and the routine that runs it
// (RunMove, returning the MoveFrame a state's own lines read), step masks and
// airborne defence, and the states every fighter's plan shares. How a state
// is written with them is told at the top of fighter_kit.h.

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"
#include "fighters/kit/checks.h"
#include "states/common.h"  // Picture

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
    // The attack, with its power, is defined on frame 0 of this step: a move
    // that winds up first threatens nothing before it.
    uint8_t attack_step = 0;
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
