#pragma once
// The moves of the shot-and-lunge fighters (mik and lit): specials that let
// objects go (shots with a spark, pillars), several-hit normals, the throw
// that tosses and the air throw that hangs, the air lunge that may land, the
// leap to the view's middle that lets go one large strike, and the objects
// themselves. Each fighter fills the rows with its own numbers.

#include <cstdint>

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// ---- the action checks ----

// The specials of the ground and of the air, the EX ones (at EX_COST power)
// and the super (on the ground, with super_cost power, not already in it).
struct ShotLungeChecks {
    const CommandRule* ground;
    int ground_count;
    const CommandRule* air;
    int air_count;
    const CommandRule* ground_ex;
    int ground_ex_count;
    const CommandRule* air_ex;
    int air_ex_count;
    int32_t super_command;
    uint16_t super_cost;
};
constexpr uint16_t SHOT_LUNGE_EX_COST = 1000;
void CheckShotLungeSpecial(Fighter* fighter, TransitionResult* result, const ShotLungeChecks* checks);
void CheckShotLungeExSpecial(Fighter* fighter, TransitionResult* result, const ShotLungeChecks* checks);
void CheckShotLungeSuper(Fighter* fighter, TransitionResult* result, const ShotLungeChecks* checks);

// The specials' states, weak, strong and EX: the shot, the lunge, the strike,
// the pillars and the air lunge.
constexpr int32_t SHOT_LUNGE_SHOT = 103;
constexpr int32_t SHOT_LUNGE_LUNGE = 106;
constexpr int32_t SHOT_LUNGE_STRIKE = 109;
constexpr int32_t SHOT_LUNGE_PILLARS = 112;
constexpr int32_t SHOT_LUNGE_AIR_LUNGE = 115;
constexpr int32_t SHOT_LUNGE_STRONG = 1;  // added to the weak state
constexpr int32_t SHOT_LUNGE_EX = 2;

// The shot's objects: a shot may not start again while its own are out.
struct ShotLungeShotKinds {
    int32_t weak_spark;
    int32_t weak_shot;
    int32_t strong_spark;
    int32_t strong_shot;
    int32_t ex_spark;
    int32_t ex_shot;
};

struct ShotLungeCommands {
    CommandRule ground[12];
    CommandRule air[3];
    CommandRule ground_ex[4];
    CommandRule air_ex[1];
};

constexpr int32_t SHOT_LUNGE_CMD_SUPER = 68;  // forward to back through down + C

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, down-forward; 63..65 back to forward
// through down.
// {command, state A, flags, {not in states}, refused while this object (to blocking_last) is out}
constexpr ShotLungeCommands ShotLungeCommandRows(ShotLungeShotKinds k) {
    constexpr int32_t M = CHECK_SAVE_TURN;
    constexpr int32_t V = CHECK_VALID;
    constexpr int32_t PILLARS = SHOT_LUNGE_PILLARS, LUNGE = SHOT_LUNGE_LUNGE, SHOT = SHOT_LUNGE_SHOT;
    constexpr int32_t STRIKE = SHOT_LUNGE_STRIKE, AIR_LUNGE = SHOT_LUNGE_AIR_LUNGE;
    constexpr int32_t S = SHOT_LUNGE_STRONG, X = SHOT_LUNGE_EX;
    return {
        .ground = {
            {63, PILLARS,    M, {0, 0}},                                          //  1
            {64, PILLARS + S, M, {0, 0}},                                         //  2
            {65, PILLARS + S, M, {0, 0}},                                         //  3
            {24, LUNGE,      M, {0, 0}},                                          //  4
            {25, LUNGE + S,  M, {0, 0}},                                          //  5
            {26, LUNGE + S,  M, {0, 0}},                                          //  6
            {16, SHOT,       M, {0, 0}, k.weak_spark, 0, k.weak_shot},            //  7
            {17, SHOT + S,   M, {0, 0}, k.strong_spark, 0, k.strong_shot},        //  8
            {18, SHOT + S,   M, {0, 0}, k.strong_spark, 0, k.strong_shot},        //  9
            {20, STRIKE,     M, {0, 0}},                                          // 10
            {21, STRIKE + S, M, {0, 0}},                                          // 11
            {22, STRIKE + S, M, {0, 0}},                                          // 12
        },
        // In the air the state spends the air special itself.
        .air = {
            {24, AIR_LUNGE,     V, {0, 0}},                                       // 1
            {25, AIR_LUNGE + S, V, {0, 0}},                                       // 2
            {26, AIR_LUNGE + S, V, {0, 0}},                                       // 3
        },
        // The EX states spend the power themselves.
        .ground_ex = {
            {65, PILLARS + X, M, {PILLARS + X, 0}},                               // 1
            {26, LUNGE + X,   M, {LUNGE + X, AIR_LUNGE + X}},                     // 2
            {18, SHOT + X,    M, {SHOT + X, 0}, k.ex_spark, 0, k.ex_shot},        // 3
            {22, STRIKE + X,  M, {STRIKE + X, 0}},                                // 4
        },
        .air_ex = {
            {26, AIR_LUNGE + X, V, {LUNGE + X, AIR_LUNGE + X}},                   // 1
        },
    };
}
// clang-format on

// The checks on those rows, the super at `super_cost`.
constexpr ShotLungeChecks ShotLungeChecksOf(const ShotLungeCommands& rows, uint16_t super_cost) {
    return {rows.ground, 12, rows.air, 3, rows.ground_ex, 4, rows.air_ex, 1, SHOT_LUNGE_CMD_SUPER, super_cost};
}

// ---- normals that strike several times ----

inline bool OnStep(StepMask mask, int32_t step) { return step >= 0 && step < 64 && (mask & StepBit(step)) != 0; }

// A several-hit move: the attack armed again on the first frame of each armed
// step (the row armed the first) and active only on its hit steps.
void ArmHits(Fighter* fighter, const MoveFrame& k, const AttackRow* hit, StepMask armed, StepMask active);

// ---- the specials ----

// The EX flash: 1000 power, both sides and their objects frozen 60 frames.
constexpr FlashCue SHOT_LUNGE_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr int32_t SHOT_LUNGE_EX_AFTER_IMAGE = 5;
constexpr uint16_t SHOT_LUNGE_SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
constexpr uint8_t SHOT_LUNGE_LAYER_SPECIAL = 6;
constexpr uint8_t SHOT_LUNGE_LAYER_EX = 7;
// Every strike of a special opens these when it lands: EX special, super, power cancel.
constexpr uint32_t SHOT_LUNGE_SPECIAL_CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// An object let go on frame `frame` of step `step`, at (x + facing * dx,
// y + dy), facing as the fighter does.
struct SpawnCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    int32_t kind = 0;
    uint8_t arg = 3;  // clash strength: 3 weak and strong, 4 EX, 5 the super's strike
    int32_t param = 1;
    int16_t dx = 0;
    int16_t dy = 0;
};
constexpr int SPAWN_CUES = 5;

struct ShotLungeSpecial {
    SpecialRow special;
    StepMask ex_window = 0;  // kinds 18 and 19 open on these steps
    SpawnCue objects[SPAWN_CUES];
    // An attack armed again on the first frame of each of these steps (more
    // than the row's attacks hold), active as the row says.
    StepMask rearm = 0;
    AttackRow rearm_attack = {};
    StepMask rearm_second = 0;
    AttackRow rearm_second_attack = {};
};

// The opening of a weak or strong special (the power it gains, voice priority
// 3) or of an EX one (its after-image, voice priority 4, the flash on frame
// `flash_frame` of step `flash_step`).
constexpr void OpenShotLungeSpecial(ShotLungeSpecial* row, bool ex, uint8_t flash_step, uint8_t flash_frame) {
    SpecialRow& s = row->special;
    s.move.steps.layer = ex ? SHOT_LUNGE_LAYER_EX : SHOT_LUNGE_LAYER_SPECIAL;
    s.move.voice.priority = ex ? 4 : 3;
    if (!ex) {
        s.open.power = SHOT_LUNGE_SPECIAL_POWER;
        return;
    }
    s.open.after_image = SHOT_LUNGE_EX_AFTER_IMAGE;
    s.flash = SHOT_LUNGE_EX_FLASH;
    s.flash_step = flash_step;
    s.flash_frame = flash_frame;
}

// A strike of a special: damage and strength with its guards, class, spark,
// the fighter's spark variant (0: the default) and the special's on-hit windows.
constexpr AttackRow SpecialStrike(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                                  int32_t spark, int32_t spark_variant) {
    AttackRow a = {
        .flags = flags, .attack_class = attack_class, .damage = damage, .strength = strength, .spark = spark};
    a.spark_variant = spark_variant;
    a.on_hit = SHOT_LUNGE_SPECIAL_CANCELS;
    return a;
}

// One frame of a special: the kit's absorb special runner, then the objects,
// the re-armed hits and the EX windows.
MoveFrame RunShotLungeSpecial(Fighter* fighter, StateRecord* state, const ShotLungeSpecial* row);

// ---- the air lunge ----

// Entered in the air (variant 0); once the jump's motion has touched down
// (variant 1) it runs on as a ground move, stepping forward on steps
// 1..moving_last, and ends standing; still in the air it ends falling with
// no air move left.
struct AirLungeRow {
    ShotLungeSpecial row;
    uint8_t moving_last;
    uint8_t counter_until;  // a hit taken before this step is a counter hit
};
void RunAirLunge(Fighter* fighter, StateRecord* state, const AirLungeRow* lunge);

// ---- the leap to the view's middle ----

// The super: a leap to the middle of the view on leap_step, the flash and
// one large strike let go on flash_step, hovering, then a drop that loops on
// steps fall_loop_first and the next until it touches down (landed_step on).
// The camera holds still on the steps before camera_held_steps.
struct LeapSuperRow {
    SpecialRow super;
    uint8_t leap_step;
    uint16_t leap_frames;  // the leap reaches the view's middle in this many frames
    int16_t leap_lift;     // rising this much more a frame
    uint8_t flash_step;
    uint8_t camera_held_steps;
    uint8_t fall_loop_first;
    uint8_t landed_step;
    SpawnCue strike;  // on flash_step's first frame
};
void RunLeapSuper(Fighter* fighter, StateRecord* state, const LeapSuperRow* row);

// ---- throws ----

// The usual hold, then the throw's own row on frame_locals[0] and step_frame:
// the hit on its first frame, the opponent tossed ahead by (toss_dx, toss_dy).
struct TossThrowRow {
    ThrowHoldRow hold;
    MoveRow move;
    uint16_t margin_front;
    uint16_t margin_back;
    int16_t toss_dx;
    int16_t toss_dy;
};
void RunTossThrow(Fighter* fighter, StateRecord* state, const TossThrowRow* row);

// The usual air hold, then hanging in the air on the row's own motion with
// the opponent held ahead until the hit on hit_step's first frame; on the
// last frame the drop starts and no air move is left.
struct HangAirThrowRow {
    ThrowHoldRow hold;
    MoveRow move;
    uint16_t margin_front;
    uint16_t margin_back;
    uint8_t hit_step;
    int16_t hold_dx;
    uint8_t drop_gravity;
};
void RunHangAirThrow(Fighter* fighter, StateRecord* state, const HangAirThrowRow* row);

// ---- objects ----
//
// Every object keeps locals[0] the frame within the step and locals[1] the
// step; the shots count their flight loops in locals[2] and their age in
// locals[3] (the EX shot: its pause in locals[3], its age in locals[4]). All
// are drawn in front of the fighters, additive, at alpha 128 unless fading.

constexpr uint8_t SHOT_LUNGE_OBJECT_ALPHA = 128;

// A spark that only shows: its steps once, then gone.
void RunSparkObject(GameObject* object, const ObjectScript* script);

// A shot along the ground: flight on steps 0..3 (cycling), the burst on 4
// and 5. Any contact bursts it; it fades from age 23 and is gone at age 30.
struct ShotObjectRow {
    const ObjectScript* script;
    int16_t speed;
    uint32_t flags;
    uint16_t damage;
    int32_t spark;
    uint8_t combo_percent;  // 255 keeps SetObjectAttack's
    int32_t spark_variant;
    HitCaseRow reaction;  // type 0: SetObjectAttack's own reactions
};
void RunShotObject(GameObject* object, const ShotObjectRow* row);

// The EX shot: up to five contacts (its completed flight loops count too),
// pausing 3 frames after each and armed anew; gone at age 40.
void RunExShotObject(GameObject* object, const ObjectScript* script);

// A pillar in place, striking on its step 5 only.
struct PillarObjectRow {
    const ObjectScript* script;
    uint16_t damage;
    uint8_t strength;
    int32_t spark;
    int8_t knockback;
    uint8_t combo_percent;  // 255 keeps SetObjectAttack's
    int32_t spark_variant;
};
void RunPillarObject(GameObject* object, const PillarObjectRow* row);

// The super's strike: shrinking in, swelling, then spinning in front for 80
// frames, armed every 5 frames and the finisher on frame 60 of its last step;
// it runs through the super's freeze and is gone as soon as its owner is hit
// or held.
struct BlastObjectRow {
    const ObjectScript* script;  // five steps; the last alternates its sprite with the fourth's
    uint16_t damage;
    uint16_t finisher_damage;
    int32_t spark_variant;
};
void RunBlastObject(Fighter* owner, GameObject* object, const BlastObjectRow* row);

// ---- the rows of the usual specials ----

// A shot: marked as a threat, the spark on spark.step, the shot on shot.step
// with the effect and sound at the shot's place; the EX special and the super
// may replace it on the shot's step (the EX shot a step longer, and it is out
// of reach before the shot is out).
constexpr ShotLungeSpecial ShotSpecial(const StepTable& steps, bool ex, uint8_t flash_frame, VoiceCue voice,
                                       SpawnCue spark, SpawnCue shot, int16_t effect, int16_t sound) {
    ShotLungeSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    const uint8_t clear_step = (uint8_t)(shot.step + 1);
    s.move.voice = voice;
    s.move.effects[0] = {.kind = effect, .dx = shot.dx, .dy = shot.dy, .step = shot.step};
    s.move.sounds[0] = {.sound = sound, .step = shot.step};
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = clear_step;
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, clear_step - 1);
    row.ex_window = StepBit(shot.step);
    row.objects[0] = spark;
    row.objects[1] = shot;
    OpenShotLungeSpecial(&row, ex, 0, flash_frame);
    if (ex) {
        s.masks.strike = StepRange(0, shot.step - 1);
        s.masks.ground_throw = StepRange(0, shot.step - 1);
        row.ex_window |= StepBit(shot.step + 1);
    }
    return row;
}

// A standing blow over steps 1..6, out of reach on the first `invuln_steps`.
constexpr ShotLungeSpecial StrikeSpecial(const StepTable& steps, bool ex, uint8_t flash_frame, VoiceCue voice,
                                         const AttackRow& blow, uint8_t invuln_steps) {
    ShotLungeSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    s.move.voice = voice;
    s.attacks[0] = {.step = 0, .attack = blow};
    s.clear_step = 7;
    s.active = StepRange(1, 6);
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.strike = StepRange(0, invuln_steps - 1);
    s.masks.ground_throw = StepRange(0, invuln_steps - 1);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 6);
    OpenShotLungeSpecial(&row, ex, 0, flash_frame);
    return row;
}

// A row of `count` pillars from pillar.dx on, every 320 further ahead and two
// frames apart from the first frame of step 7 (the EX flash on step 4); the
// EX special and the super may replace it during step 7.
constexpr uint8_t PILLAR_SPECIAL_STEP = 7;
constexpr uint8_t PILLAR_SPECIAL_SOUND_STEP = 5;
constexpr ShotLungeSpecial PillarSpecial(const StepTable& steps, bool ex, int16_t sound, SpawnCue pillar, uint8_t count,
                                         uint8_t clear_step) {
    ShotLungeSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    s.move.sounds[0] = {.sound = sound, .step = PILLAR_SPECIAL_SOUND_STEP};
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = clear_step;
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, clear_step - 1);
    row.ex_window = StepBit(PILLAR_SPECIAL_STEP);
    const uint16_t step_frames = steps.rows[PILLAR_SPECIAL_STEP].frames;
    for (uint8_t i = 0; i < count && i < SPAWN_CUES; ++i) {
        const uint8_t at = (uint8_t)(2 * i);
        const bool later = at >= step_frames;
        row.objects[i] = pillar;
        row.objects[i].step = (uint8_t)(PILLAR_SPECIAL_STEP + (later ? 1 : 0));
        row.objects[i].frame = (uint8_t)(later ? at - step_frames : at);
        row.objects[i].dx = (int16_t)(pillar.dx + 320 * i);
    }
    OpenShotLungeSpecial(&row, ex, 4, 0);
    return row;
}

// A weak or strong air lunge: two blows, on steps 0 and 3, striking on steps
// 1..6; nothing but an air special left to the jump once it starts.
constexpr AirLungeRow AirLungeSpecial(const StepTable& steps, VoiceCue voice, const AttackRow& first,
                                      const AttackRow& second) {
    AirLungeRow lunge = {.row = {.special = {.move = SpecialMove(steps)}}, .moving_last = 6, .counter_until = 7};
    SpecialRow& s = lunge.row.special;
    // The row never ends by itself: the state ends it where it is.
    s.move.next = STATE_NONE;
    s.move.voice = voice;
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .attack = first};
    s.attacks[1] = {.step = 3, .attack = second};
    s.clear_step = 7;
    s.active = StepRange(1, 6);
    OpenShotLungeSpecial(&lunge.row, false, 0, 0);
    return lunge;
}
