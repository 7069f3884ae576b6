#pragma once
// Fighter kit: specials, supers and throws. SpecialRow and RunSpecial (the
// EX and super flash, power-cancel cues, attacks defined step by step), the
// quick columns of a power-up that speeds moves up, the heal / heal-end pair
// and the power-up, the held opponent of throws and the connect routine of a
// grab (HoldOnConnect, HoldPhase), the absorb fighters' two air dashes and
// steered rushes, and the roulette super's prize.

#include <cstddef>
#include <cstdint>

#include "engine/battle.h"
#include "fighters/kit/checks.h"
#include "fighters/kit/moves.h"
#include "fighters/kit/objects.h"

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
constexpr int SPECIAL_ATTACKS = 16;  // a rush of many strikes defines each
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
// The same on other counters (a phase of a state that keeps its step and frame
// elsewhere), as RunMoveOn.
MoveFrame RunSpecialOn(Fighter* fighter, const StateRecord* state, const SpecialRow* row, int32_t* step,
                       int32_t* frame);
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

// The frames on which D again ends a heal early (HealRow's d_ fields).
struct HealDFrames {
    uint8_t step = 1;
    uint8_t first = 0;
    uint8_t last = 255;
    uint8_t from_start = 0;
};

// A heal on its own life (no companion), ended early by D on the frames `d`
// (all of step 1 unless given): the voice, and on glow_step a glow above the
// fighter with its sound; life comes back on every frame of steps
// life_first..life_last.
constexpr HealRow GlowHeal(const StepTable& steps, const StepTable& end_steps, VoiceCue voice, uint8_t glow_step,
                           uint16_t life_per_frame, uint8_t life_first, uint8_t life_last, HealDFrames d = {}) {
    HealRow row = {
        .heal = DMove(steps, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN),
        .heal_end = DMove(end_steps, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
        .d_step = d.step,
        .spawn_step = NO_STEP,
        .companion = {NO_COMPANION, 0, 0},
        .companion_flag = NO_COMPANION_FLAG,
        .end_effect = {.kind = 234, .dy = -960},
        .life_per_frame = life_per_frame,
        .life_first_step = life_first,
        .life_last_step = life_last,
        .d_first_frame = d.first,
        .d_last_frame = d.last,
        .d_frames_from_start = d.from_start,
    };
    row.heal.voice = voice;
    row.heal.sounds[0] = {.sound = 65, .step = glow_step};
    row.heal.effects[0] = {.kind = 233, .dy = -960, .step = glow_step};
    return row;
}

// The heal and heal end of `row` on quick columns of step durations.
template <size_t N, size_t M>
consteval HealRow QuickHeal(HealRow row, const uint16_t (&heal)[N], const uint16_t (&heal_end)[M]) {
    row.heal = QuickMove(row.heal, heal);
    row.heal_end = QuickMove(row.heal_end, heal_end);
    return row;
}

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

// The move of a power-up: no windows, the attack cleared on its first frame,
// and its cues: a sound, a glow, a second effect (the sparkles; kind -1 none)
// and a voice (none by default).
constexpr MoveRow PowerUpMove(const StepTable& steps, SoundCue sound, EffectCue glow, EffectCue sparkles = {},
                              VoiceCue voice = {}) {
    MoveRow row = DMove(steps, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.voice = voice;
    row.sounds[0] = sound;
    row.effects[0] = glow;
    row.effects[1] = sparkles;
    return row;
}

// A power-up of `frames` and `after_frames` in `mode`, paid on frame
// start_frame of start_step, with no companion.
constexpr PowerUpRow TimedPowerUp(const MoveRow& move, uint8_t start_step, int32_t mode, uint16_t cost, uint16_t frames,
                                  uint16_t after_frames, uint8_t start_frame = 0) {
    return {
        .move = move,
        .start_step = start_step,
        .mode = mode,
        .cost = cost,
        .frames = frames,
        .after_frames = after_frames,
        .companion_flag = NO_COMPANION_FLAG,
        .start_frame = start_frame,
    };
}

// A power-up of 600 frames and 300 after, paid (POWER_UP_COST_2000's mode)
// on the first frame of start_step, with a sound and the glow `effect` there.
constexpr PowerUpRow GlowPowerUp(const StepTable& steps, uint8_t start_step, int16_t effect, uint16_t cost) {
    return TimedPowerUp(PowerUpMove(steps, {.sound = 18, .step = start_step}, {.kind = effect, .step = start_step}),
                        start_step, POWER_UP_COST_2000, cost, 600, 300);
}

// Spawns the companion; the flag is set only when a slot was free, so a full
// object table cannot leave it set for the rest of the round. A row with the
// kind NO_COMPANION spawns nothing.
GameObject* SpawnCompanion(Fighter* fighter, const SpawnRow* spawn, uint8_t companion_flag);

MoveFrame RunHeal(Fighter* fighter, StateRecord* state, const HealRow* row);
// Entered through pending state B from the heal. A carried step at or past the
// end of the table ends the heal end at once.
MoveFrame RunHealEnd(Fighter* fighter, StateRecord* state, const HealRow* row);
MoveFrame RunPowerUp(Fighter* fighter, StateRecord* state, const PowerUpRow* row);
// A power-up that flashes as it starts: on the first frame of start_step the
// screen effect and a freeze of both fighters, their bodies and objects; out
// of reach of strikes and ground throws on its steps before guarded_steps.
MoveFrame RunFlashPowerUp(Fighter* fighter, StateRecord* state, const PowerUpRow* row, int32_t screen_effect,
                          uint8_t freeze, int32_t guarded_steps);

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
// A ground throw that stands: the opponent carried carry_dx ahead in the
// grabbed pose up to the hit, which strikes it without box contact on the
// first frame of hit_step with hit spark `spark` at (spark_dx, spark_dy) from
// the thrower; the attack cleared a step later.
struct CarryThrowRow {
    ThrowHoldRow hold;
    MoveRow move;
    uint8_t hit_step;
    uint16_t margin_front;
    int16_t carry_dx;
    int32_t spark;
    int16_t spark_dx;
    int16_t spark_dy;
};
// A throw's hit lands whatever the thrown fighter's box or invulnerability.
constexpr uint32_t AUTO_THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
// True once the throw itself runs, with its frame in *k; false while holding.
bool RunLeapThrow(Fighter* fighter, StateRecord* state, const LeapThrowRow* row, MoveFrame* k);
void RunHangThrow(Fighter* fighter, StateRecord* state, const HangThrowRow* row);
void RunCarryThrow(Fighter* fighter, StateRecord* state, const CarryThrowRow* row);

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
