#pragma once
// The basic moves (states 1..25 and 136) as one plan that a fighter fills
// with its own numbers: the builders below make the rows, the Run* calls run
// them. A fighter's basic state is then one line,
//
//     // 10..12 jump
//     constexpr JumpRow JUMP = {
//         .move = JumpMove({40, 31}, 2, WINDOWS_AIR_PLAIN),
//         .arcs = {{0, -173, 8}, {71, -173, 8}, {-71, -173, 8}, {0, 0, 8}, {71, -244, 8}},
//         .lift_off = {{42, 32}, {42, 39}, {42, 52}, {45, 34}, {45, 34}},
//         .enabled = {1, 0, 1, 1},
//         .counts = {2, 0, 1, 1},
//     };
//     void xxx_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
//
// and where a fighter departs from the plan it changes the row the builder
// gave it (a field, a table, the windows) or adds lines of its own after the
// run, as with every row of the kit.
//
// What the plan declares on every frame unless a row says otherwise: stopped,
// standing and pushable, no attack (ClearAttack, inactive), out of reach of
// air throws. The neutral states (stand, turns, walks, crouch, stand up) are
// NeutralMove rows, the landing a LandingMove row run by RunLanding, all in
// fighter_kit.h.

#include <cstdint>

#include "fighters/kit/fighter_kit.h"

// ---- intro and victory pose ----

// A set of fighter ids (bit n: id n), for an intro chosen by the opponent.
constexpr uint32_t FighterBit(int32_t id) { return 1u << id; }
inline bool InFighterSet(uint32_t set, int32_t id) { return id >= 0 && id < 32 && ((set >> id) & 1) != 0; }

// Standing still out of reach of the throws `invuln` names (of everything,
// by default), the voice on its step, the windows on every frame but the last
// (none by default), `next` (STATE_NONE: the last step holds) after it.
constexpr MoveRow PresentationMove(const StepTable& steps, VoiceCue voice, int32_t next,
                                   Invulnerability invuln = FULL_INVULN, uint32_t windows = WINDOWS_SHUT) {
    MoveRow row = {.steps = steps};
    row.posture = POSTURE_STANDING;
    row.invuln = invuln;
    row.motion[0] = STOP_EVERY_FRAME;
    row.voice = voice;
    row.windows = windows;
    row.end_windows = WINDOWS_STANDARD;
    row.next = next;
    return row;
}

// ---- jumps (10..12), air jumps (13..17) and super jumps (18..20) ----

constexpr int JUMP_VARIANTS = 5;  // by variant: 0 up, 1 forward, 2 back, 3 and 4 the extra air jumps

struct JumpArc {
    int16_t vx;  // forward
    int16_t vy;
    int16_t gravity;
};

// The state's variant, or 0 for one outside the arc tables.
int32_t JumpVariant(const StateRecord* state);
// The arc from this frame on: vx times facing, gravity added to vy every frame.
void StartJumpArc(Fighter* fighter, const JumpArc* arc);

// Air jump, air dash, air normal, air special: SetAirMoveFlags / SetAirMoveCounts.
struct AirMoves {
    uint8_t jump;
    uint8_t dash;
    uint8_t normal;
    uint8_t special;
};

struct JumpRow {
    MoveRow move;  // JumpMove: on the ground, then the take-off frame
    JumpArc arcs[JUMP_VARIANTS];
    Picture lift_off[JUMP_VARIANTS];  // the take-off frame, and the air jump
    AirMoves enabled;                 // set on entry
    AirMoves counts;
    uint8_t after_image_frames = 0;  // a super jump's take-off leaves after-images (mode 1) this long
};

// Crouching `crouch_frames` before the take-off frame; only the specials may
// cancel the crouch. The take-off raises dust behind the feet, offers
// `take_off_windows` and falls on through pending state B, which keeps the
// variant and the arc.
constexpr MoveRow JumpMove(Picture crouch, uint16_t crouch_frames, uint32_t take_off_windows) {
    StepTable steps = {2, NO_LOOP, LAYER_KEEP, {}};
    steps.rows[0] = {crouch_frames, (int16_t)crouch.sprite, crouch.box};
    steps.rows[1] = {1, OWN_PICTURE, 0};
    MoveRow row = {.steps = steps};
    row.invuln = AIR_MOVE_INVULN;
    row.clear_attack = CLEAR_ATTACK_FIRST_FRAME;
    row.motion[0] = StopOn(0, 0);
    row.sounds[0] = {.sound = 3, .step = 1};
    row.effects[0] = {.kind = 2, .dx = -140, .step = 1};
    row.windows = WINDOWS_SPECIALS;
    row.end_windows = take_off_windows;
    row.next = STATE_FALL;
    row.next_keeps_variant = 1;
    return row;
}

// A jump or super jump: the air moves on entry, the arc of the variant from
// the take-off frame.
void RunJumpRow(Fighter* fighter, StateRecord* state, const JumpRow* row);
// An air jump: one frame that starts the variant's arc of the row anew and
// uses up one air jump. Only the row's arcs and lift-off pictures are read,
// so an air jump with arcs of its own has a JumpRow of its own.
void RunAirJumpRow(Fighter* fighter, StateRecord* state, const JumpRow* row);

// ---- falling (21) ----

constexpr int FALL_COLUMNS = 10;
constexpr int FALL_PICTURE_ROWS = 3;

constexpr uint8_t FALL_ALTERNATE_FRAMES = 5;

struct FallRow {
    MoveRow move;  // FallMove (fighter_kit.h)
    uint8_t columns;
    int16_t vy_top[FALL_COLUMNS];        // column c while vy <= vy_top[c]; the last column takes the rest
    uint8_t picture_row[JUMP_VARIANTS];  // by variant; any other variant reads row 0
    int16_t sprites[FALL_PICTURE_ROWS][FALL_COLUMNS];
    int16_t boxes[FALL_PICTURE_ROWS][FALL_COLUMNS];
    uint8_t guard_needs_air_normal;  // 1: guarding allowed while an air normal is enabled and left; 0: never
    // Bit c: column c's picture takes turns with column c + 1's, alternate_every
    // frames each from the fall's first frame (a fast rise or drop that
    // flickers). The second picture sits in a column the speeds never choose:
    // one past `columns`, or one whose vy_top equals the column's before it.
    uint32_t alternating = 0;
    uint8_t alternate_every = FALL_ALTERNATE_FRAMES;
    // 1: the turns count from a frame later in the fall, so the first is a
    // frame shorter (a fall that counts its frame before it draws).
    uint8_t alternate_early = 0;
};

// Fills a fall row's pictures and box frames from a fighter's table of N
// columns a picture row.
template <int N>
constexpr void SetFallPictures(FallRow* row, const int16_t (&sprites)[FALL_PICTURE_ROWS][N],
                               const int16_t (&boxes)[FALL_PICTURE_ROWS][N]) {
    static_assert(N <= FALL_COLUMNS);
    for (int r = 0; r < FALL_PICTURE_ROWS; ++r) {
        for (int c = 0; c < N; ++c) {
            row->sprites[r][c] = sprites[r][c];
            row->boxes[r][c] = boxes[r][c];
        }
    }
}

// The column of the vertical speed.
int32_t FallColumn(const FallRow* row, int16_t vy);
// The picture by speed and variant; guarding on the landing frame always.
void RunFallRow(Fighter* fighter, StateRecord* state, const FallRow* row);

// ---- air dashes (26, 27) and the glide of the fall after them ----

// One frame, its sound, every window shut, then `next` through pending state
// B, which keeps the variant; the fighter declares the dash's motion and
// picture after it. A fighter that glides after the dash runs RunAirDashRow.
constexpr MoveRow AirDashMove(int32_t next) {
    MoveRow row = {.steps = {1, NO_LOOP, LAYER_KEEP, {{1, OWN_PICTURE, 0}}}};
    row.posture = POSTURE_AIRBORNE;
    row.invuln = AIR_MOVE_INVULN;
    row.sounds[0] = {.sound = 6};
    row.end_windows = WINDOWS_SHUT;
    row.next = next;
    row.next_keeps_variant = 1;
    return row;
}

// An air dash hands over to the fall with its variant raised by 5: the fall
// glides level for a while, then drops with variant `drop_variant`.
constexpr int32_t GLIDE_FORWARD = 5;  // after 26, toward the opponent
constexpr int32_t GLIDE_BACK = 6;     // after 27, away from it

struct GlideRow {
    int16_t vx;       // forward, every frame of the glide
    int16_t drop_vx;  // forward, the fall after it
    Picture first;    // and the next picture, alternating every 5 frames
};

struct AirDashRow {
    GlideRow glides[2];    // toward the opponent (26), away (27)
    uint8_t glide_frames;  // the fall's frames that glide
    uint8_t drop_gravity;
    int32_t drop_variant;         // the fall's variant once the glide is over
    uint8_t specials_from = 255;  // glide frame from which the specials are offered; 255 never
    // 1: no level flight. The dash's frame starts an arc (the glide's vx,
    // drop_vy, drop_gravity) and the fall after it drops under gravity at
    // once, cycling `drop_pictures` pictures from the glide's first, 5 frames
    // each; every window is shut for its first glide_frames frames, then
    // drop_windows (RunDashDrop).
    uint8_t drops_at_once = 0;
    int16_t drop_vy = 0;
    uint8_t drop_pictures = 2;
    uint32_t drop_windows = 0;
};

inline bool Gliding(const StateRecord* state) {
    return state->variant == GLIDE_FORWARD || state->variant == GLIDE_BACK;
}
// The one frame of 26 or 27: an air dash used, the glide started, the fall next.
void RunAirDashRow(Fighter* fighter, StateRecord* state, const AirDashRow* row);
// A frame of the fall while Gliding: level flight, then the drop.
void RunGlideRow(Fighter* fighter, StateRecord* state, const AirDashRow* row);
// A frame of the fall while Gliding, for a dash that drops at once: `drop` is
// the fighter's fall row with its windows left to this runner (WINDOWS_OWN),
// landing as a fall does.
void RunDashDrop(Fighter* fighter, StateRecord* state, const MoveRow* drop, const AirDashRow* row);
// The fall of a fighter with air dashes: the glide while Gliding, else a
// frame of the fall row, guarding allowed on its landing frame. True when
// the fighter is falling on and the caller declares the picture for frame *k.
bool RunFallOrGlide(Fighter* fighter, StateRecord* state, const MoveRow* fall, const AirDashRow* air_dash,
                    MoveFrame* k);

// An air dash that flies level, then drops on the dash's own motion
// (MOTION_DASH_FALL) through the air-dash fall (28), leaving a trail of
// objects while level and turning to the opponent once it drops.
struct DashFlight {
    int16_t vx;          // forward
    Picture launch;      // the one frame of 26 or 27
    Picture level[2];    // while it flies level, alternating every 5 frames
    Picture falling[2];  // once it drops
};

struct DashFallRow {
    DashFlight flights[2];  // variant 0: 26, toward the opponent; 1: 27, away
    int16_t level_frames;   // MOTION_DASH_FALL's level phase
    int16_t gravity;        // after it
    MoveRow fall;           // DashFallMove
    uint8_t closed_frames;  // the fall's first frames offer nothing
    uint32_t windows;       // from then on
    int32_t trail_kind;     // spawned at (x, y + trail_dy) while level
    uint8_t trail_arg;
    int32_t trail_param;
    int16_t trail_dy;
    uint8_t trail_every;  // on the fall's frames that are a multiple of it
};

// The fall of 28: holding a step until the dash's motion touches down.
constexpr MoveRow DashFallMove(Picture landing) {
    MoveRow row = {.steps = {1, NO_LOOP, LAYER_KEEP, {{65535, OWN_PICTURE, 0}}}};
    row.posture = POSTURE_AIRBORNE;
    row.invuln = AIR_MOVE_INVULN;
    row.landing_from = 0;
    row.landing = landing;
    row.windows = WINDOWS_OWN;
    return row;
}

// 26, 27: one air dash used, the motion and launch picture of the variant,
// the fall (28) next.
void RunDashFlightRow(Fighter* fighter, StateRecord* state, const DashFallRow* row);
// 28: the level flight with its trail, then the drop; the landing as a fall's.
void RunDashFallRow(Fighter* fighter, StateRecord* state, const DashFallRow* row);

// ---- dash (23), dash stop (24) and back dash (25) ----

struct DashRow {
    MoveRow move;           // DashMove
    EffectCue dust;         // on the dash's first frame and every dust_every frames after; kind -1: none
    int16_t dust_sound;     // with the dust; -1: none
    uint8_t dust_every;     // 0: on the first frame only
    uint32_t windows;       // every frame
    uint32_t late_windows;  // from frame late_from of the dash on
    uint8_t late_from;
    uint8_t dust_faces_back = 0;  // 1: the dust faces away from the fighter (a back dash's)
    uint8_t sound_first_only = 0;  // 1: dust_sound on the dash's first frame only, whatever the dust does
};

// Sliding `speed` forward on every frame, keeping `keep_percent` of the speed
// each frame on the ground; the windows are the dash row's.
constexpr MoveRow DashMove(const StepTable& steps, int16_t speed, int16_t keep_percent = 90) {
    MoveRow row = {.steps = steps};
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.motion[0] = MoveOn(0, TO_LAST_STEP, speed, 0, keep_percent, 0, MOTION_SLIDE);
    row.windows = WINDOWS_OWN;
    return row;
}

// The usual forward dash (a DashMove): dust behind every 9 frames, walking
// out of it from its 11th frame, jumping, the dash attacks and the specials
// from the start.
constexpr DashRow ForwardDash(const StepTable& steps, int16_t speed, int16_t keep_percent = 90) {
    return {
        .move = DashMove(steps, speed, keep_percent),
        .dust = {.kind = 1, .dx = -640},
        .dust_sound = 1,
        .dust_every = 9,
        .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
        .late_windows = KindBit(ACTION_KIND_MOVE),
        .late_from = 10,
    };
}

// Counts the dash's frames in frame_locals[1].
void RunDashRow(Fighter* fighter, StateRecord* state, const DashRow* row);

// Stopped in one pose for `frames`, then standing with every window.
constexpr MoveRow DashStopMove(Picture pose, uint16_t frames) {
    StepTable steps = {1, NO_LOOP, LAYER_KEEP, {}};
    steps.rows[0] = {frames, (int16_t)pose.sprite, pose.box};
    MoveRow row = {.steps = steps};
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.motion[0] = STOP_EVERY_FRAME;
    row.next = STATE_STAND;
    return row;
}

struct BackDashRow {
    MoveRow move;            // BackHopMove; posture and invulnerability follow the steps below
    uint8_t airborne_first;  // airborne on these steps, standing on the others
    uint8_t airborne_last;
    uint8_t air_move_first;  // ground-throw invulnerable on these steps, air-throw on the others
    uint8_t air_move_last;
    uint8_t strikes_miss_hop = 0;  // 1: strike-invulnerable on the air-move steps too
};

// A hop backwards: stopped until `hop_step`, the arc from its first frame,
// stopped again from `land_step`, whose first frame raises the landing dust.
constexpr MoveRow BackHopMove(const StepTable& steps, uint8_t hop_step, uint8_t land_step, JumpArc hop) {
    MoveRow row = {.steps = steps};
    if (hop_step > 0) row.motion[0] = StopOn(0, (uint8_t)(hop_step - 1));
    row.motion[1] = StartAt(hop_step, hop.vx, hop.vy, 0, hop.gravity, MOTION_GRAVITY);
    row.motion[2] = StopOn(land_step, TO_LAST_STEP);
    row.sounds[0] = {.sound = 4, .step = land_step};
    row.effects[0] = {.kind = 3, .step = land_step};
    row.next = STATE_STAND;
    return row;
}

// A back dash of one BackHopMove, airborne and air-throwable from the hop's
// step to the step before the landing.
constexpr BackDashRow HopBackDash(const StepTable& steps, uint8_t hop_step, uint8_t land_step, JumpArc hop) {
    return {
        .move = BackHopMove(steps, hop_step, land_step, hop),
        .airborne_first = hop_step,
        .airborne_last = (uint8_t)(land_step - 1),
        .air_move_first = hop_step,
        .air_move_last = (uint8_t)(land_step - 1),
    };
}

void RunBackDashRow(Fighter* fighter, StateRecord* state, const BackDashRow* row);

// A pose of two rows, the first or the second chosen on the pose's first frame
// (a win pose by life, say) and kept in frame_locals[0] for the rest of the
// state: a life that changes during the pose (a late hit, a heal) cannot
// switch rows midway and send the step past the end of the shorter table.
// `take_second` is read on the first frame only.
MoveFrame RunChosenPose(Fighter* fighter, StateRecord* state, bool take_second, const MoveRow* first,
                        const MoveRow* second);
