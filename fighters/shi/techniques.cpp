// shi's specials that place objects: the burst shots on the ground (103..105)
// and in the air (115..117), the barriers (109..111) and the delayed blasts
// (106..108, 118..126). Each is a row of the kit's special runner plus the
// objects it sets on one step and the follow-up windows it opens around it;
// the objects do the striking.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;

constexpr uint16_t SPECIAL_POWER = 64;  // gained by the weak and strong versions
constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr uint8_t VOICE_PRIORITY = 3;
constexpr uint8_t EX_VOICE_PRIORITY = 4;

// The four openings: weak and strong moves gain SPECIAL_POWER, EX moves get an after image
// instead, and the air versions also limit air moves to specials only.
constexpr SpecialOpen OPEN = {.power = SPECIAL_POWER};
constexpr SpecialOpen AIR_OPEN = {.power = SPECIAL_POWER, .air_moves = AIR_MOVES_SPECIAL_ONLY};
constexpr SpecialOpen EX_OPEN = {.after_image = EX_AFTER_IMAGE};
constexpr SpecialOpen EX_AIR_OPEN = {.after_image = EX_AFTER_IMAGE, .air_moves = AIR_MOVES_SPECIAL_ONLY};

// The EX opening on the last frame of the 6-frame first step: the power, the
// screen effect and a freeze of both fighters and their objects.
constexpr FlashCue EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6};
// Every EX step table here starts with a 6-frame step, so frame 5 is that step's last; shortening
// any of them would leave frame 5 outside step 0.
constexpr uint8_t EX_FLASH_FRAME = 5;

// What the EX special and the super may follow with.
constexpr uint32_t FOLLOW_UPS = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
// Used only by the air blasts, which may follow up with an EX special but not with the super.
constexpr uint32_t EX_FOLLOW_UP = KindBit(ACTION_KIND_EX_SPECIAL);

// Hovering in the air: a gravity of 1 against a rise of 1, renewed every frame.
constexpr MotionRow HOVER = MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY);
constexpr int16_t AIR_END_GRAVITY = 8;
// RunPlacing writes this into the record on an air move's last frame, together with a gravity of
// AIR_END_GRAVITY.
constexpr int32_t AIR_END_VARIANT = 3;

// counter_until is exclusive. Every caller passes the row's clear_step, so the counter window ends
// on the step before the row clears. On the ground, the air-throw mask always covers every step.
constexpr StepMasks GroundMasks(StepMask invulnerable, int32_t counter_until) {
    return {.strike = invulnerable,
            .ground_throw = invulnerable,
            .air_throw = EVERY_STEP,
            .counter = StepRange(0, counter_until - 1)};
}
// The air form marks every step airborne and puts every step in the ground-throw mask, so the
// invulnerable steps go into the air-throw mask instead.
constexpr StepMasks AirMasks(StepMask invulnerable, int32_t counter_until) {
    return {.airborne = EVERY_STEP,
            .strike = invulnerable,
            .ground_throw = EVERY_STEP,
            .air_throw = invulnerable,
            .counter = StepRange(0, counter_until - 1)};
}

// Up to three objects set on one step, at (x + facing * dx, y + dy).
struct Placement {
    // A kind of 0 marks an empty slot, which RunPlacing skips.
    int32_t kind;
    uint8_t arg;
    int16_t dx;
    int16_t dy;
};
constexpr int PLACEMENTS = 3;

// One special of this file: the kit's row plus what RunPlacing adds on top of it, namely the
// objects, the follow-up windows and the air ending.
struct PlacingMove {
    SpecialRow special;
    // Objects spawn on frame 0 of this step, and every move here clears on the step right after
    // it.
    uint8_t place_step;
    int32_t param;
    Placement places[PLACEMENTS];
    // The follow-up windows, opened a frame at a time from frame 0 of
    // windows_first through frame windows_last_frame of windows_last.
    uint32_t follow_ups;
    uint8_t windows_first;
    uint8_t windows_last;
    // 255, Placing's default, leaves the whole of windows_last open.
    uint8_t windows_last_frame;
    // An air move ends falling, its air moves set to (0, 0, n, n).
    uint8_t air;
    uint8_t air_moves_after;
};

// Builds the row shared by every move here. An air row ends in STATE_FALL keeping its variant,
// offers the air end windows and hovers throughout; a ground row stops on every frame. An EX row
// adds EX_FLASH on step 0, frame 5.
constexpr SpecialRow Special(const StepTable& steps, SpecialOpen open, VoiceCue voice, StepMasks masks,
                             uint8_t clear_step, bool ex, bool air) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = voice;
    if (air) {
        row.move.end_windows = WINDOWS_AIR;
        row.move.next = STATE_FALL;
        // Paired with RunPlacing, which writes AIR_END_VARIANT into the record on the last frame.
        row.move.next_keeps_variant = 1;
        row.motions[0] = HOVER;
    } else {
        row.motions[0] = STOP_EVERY_FRAME;
    }
    row.open = open;
    row.masks = masks;
    row.attacks[0] = {0, 0, MARKER_ATTACK};  // no strike of its own
    row.clear_step = clear_step;
    if (ex) {
        row.flash = EX_FLASH;
        row.flash_step = 0;
        row.flash_frame = EX_FLASH_FRAME;
    }
    return row;
}

// Weak and strong voices all use priority 3; only the choice count varies, 1 for the barriers and
// 2 otherwise.
constexpr VoiceCue Voice(int16_t voice, uint8_t choices) {
    return {.voice = voice, .choices = choices, .priority = VOICE_PRIORITY};
}
constexpr VoiceCue ExVoice(int16_t voice) { return {.voice = voice, .choices = 2, .priority = EX_VOICE_PRIORITY}; }

// Objects placed on `place_step` and the follow-ups offered from windows_first
// through frame last_frame of windows_last.
constexpr PlacingMove Placing(const SpecialRow& special, uint8_t place_step, int32_t param, uint32_t follow_ups,
                              uint8_t windows_first, uint8_t windows_last, uint8_t last_frame = 255) {
    PlacingMove m = {.special = special};
    m.place_step = place_step;
    m.param = param;
    m.follow_ups = follow_ups;
    m.windows_first = windows_first;
    m.windows_last = windows_last;
    m.windows_last_frame = last_frame;
    return m;
}
// An air move ends falling with these air moves left: (0, 0, n, n).
constexpr PlacingMove InTheAir(PlacingMove m, uint8_t air_moves_after) {
    m.air = 1;
    m.air_moves_after = air_moves_after;
    return m;
}

// ---- burst shots ----

constexpr uint8_t BURST_STEP = 1;
constexpr uint8_t BURST_CLEAR = 2;
constexpr int32_t BURST_PARAM = 7;  // no fighter hits it, no clash, no take-over
constexpr uint8_t BURST_ARG = 3;

// clang-format off
constexpr uint16_t BURST_FRAMES[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 3};
constexpr uint16_t BURST_EX_FRAMES[] = {6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr int16_t BURST_SPRITES[] = {276, 202, 203, 204, 202, 203, 204, 202, 203, 204, 202, 203, 204, 205};
constexpr int16_t BURST_BOXES[] = {276, 277, 278, 279, 280, 281, 282, 280, 281, 282, 280, 281, 282, 283};
constexpr int16_t AIR_BURST_SPRITES[] = {270, 271, 272, 273, 271, 272, 273, 271, 272, 273, 271, 272, 273, 274};
constexpr int16_t AIR_BURST_BOXES[] = {397, 398, 399, 400, 401, 402, 403, 401, 402, 403, 401, 402, 403, 404};
// clang-format on

constexpr StepTable BURST_STEPS = StepColumns(LAYER_SPECIAL, NO_LOOP, BURST_FRAMES, BURST_SPRITES, BURST_BOXES);
constexpr StepTable BURST_EX_STEPS = StepColumns(LAYER_EX, NO_LOOP, BURST_EX_FRAMES, BURST_SPRITES, BURST_BOXES);
constexpr StepTable AIR_BURST_STEPS =
    StepColumns(LAYER_SPECIAL, NO_LOOP, BURST_FRAMES, AIR_BURST_SPRITES, AIR_BURST_BOXES);
constexpr StepTable AIR_BURST_EX_STEPS =
    StepColumns(LAYER_EX, NO_LOOP, BURST_EX_FRAMES, AIR_BURST_SPRITES, AIR_BURST_BOXES);

// Builds one of the six burst shots: the table, opening, masks and voice all follow from ex and
// air, and only the EX versions put step 0 in the invulnerable masks. Each places one object on
// step 1 and offers the EX special and the super through every frame of that step, apart from the
// move's last frame.
constexpr PlacingMove Burst(bool ex, bool air, int32_t kind, int16_t voice) {
    const StepTable& steps = ex ? (air ? AIR_BURST_EX_STEPS : BURST_EX_STEPS) : (air ? AIR_BURST_STEPS : BURST_STEPS);
    const StepMask invulnerable = ex ? StepBit(0) : 0;
    const SpecialOpen open = ex ? (air ? EX_AIR_OPEN : EX_OPEN) : (air ? AIR_OPEN : OPEN);
    const StepMasks masks = air ? AirMasks(invulnerable, BURST_CLEAR) : GroundMasks(invulnerable, BURST_CLEAR);
    const SpecialRow special = Special(steps, open, ex ? ExVoice(voice) : Voice(voice, 2), masks, BURST_CLEAR, ex, air);
    PlacingMove m = Placing(special, BURST_STEP, BURST_PARAM, FOLLOW_UPS, BURST_STEP, BURST_STEP);
    // Effect 17 sits 300 ahead on the ground or 400 ahead in the air, at dy -900 in both.
    m.special.move.effects[0] = {.kind = 17, .dx = (int16_t)(air ? 400 : 300), .dy = -900, .step = BURST_STEP};
    m.special.move.sounds[0] = {.sound = 25, .step = BURST_STEP};
    // The object goes 300 ahead at dy -850 on the ground, or 420 ahead at dy -870 in the air.
    m.places[0] = air ? Placement{kind, BURST_ARG, 420, -870} : Placement{kind, BURST_ARG, 300, -850};
    // Air bursts end with air moves (0, 0, 0, 0), none left.
    return air ? InTheAir(m, 0) : m;
}

constexpr PlacingMove BURST_WEAK = Burst(false, false, SHI_OBJ_BURST_WEAK, 42);
// Only the ground strong burst gets a cancel on step 1; the air strong burst is built without one.
constexpr PlacingMove BURST_STRONG = [] {
    PlacingMove m = Burst(false, false, SHI_OBJ_BURST_STRONG, 44);
    m.special.cancel = {.step = BURST_STEP, .half_power_cancel = 3};
    return m;
}();
constexpr PlacingMove BURST_EX = Burst(true, false, SHI_OBJ_BURST_EX, 46);
constexpr PlacingMove AIR_BURST_WEAK = Burst(false, true, SHI_OBJ_BURST_WEAK, 42);
constexpr PlacingMove AIR_BURST_STRONG = Burst(false, true, SHI_OBJ_BURST_STRONG, 44);
constexpr PlacingMove AIR_BURST_EX = Burst(true, true, SHI_OBJ_BURST_EX, 46);

// ---- barriers ----

constexpr uint8_t BARRIER_STEP = 1;
constexpr uint8_t BARRIER_CLEAR = 2;
constexpr int32_t BARRIER_PARAM = 13;  // fighters pass through it; it reflects and is never taken over
constexpr int16_t BARRIER_AHEAD = 500;

// clang-format off
constexpr StepTable BARRIER_WEAK_STEPS = StepColumns(LAYER_SPECIAL, NO_LOOP,
    {5, 5, 4, 4, 4, 4, 4, 5},
    {237, 238, 239, 240, 238, 239, 240, 117},
    {346, 347, 348, 349, 347, 348, 349, 350});
// Weak runs 35 frames over 8 steps. Strong runs 55 over 11 by looping the 238 to 240 cycle once
// more. EX runs 51, with a 20-frame step 5.
constexpr StepTable BARRIER_STRONG_STEPS = StepColumns(LAYER_SPECIAL, NO_LOOP,
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {237, 238, 239, 240, 238, 239, 240, 238, 239, 240, 117},
    {346, 347, 348, 349, 347, 348, 349, 347, 348, 349, 350});
constexpr StepTable BARRIER_EX_STEPS = StepsFromBox(LAYER_EX, NO_LOOP,
    {6, 5, 5, 5, 5, 20, 5},
    {235, 236, 237, 238, 239, 240, 117}, 351);
// clang-format on

constexpr PlacingMove Barrier(const StepTable& steps, bool ex, int32_t kind, VoiceCue voice) {
    // Only the EX barrier puts step 0 in the strike and ground-throw masks.
    const StepMasks masks = GroundMasks(ex ? StepBit(0) : 0, BARRIER_CLEAR);
    PlacingMove m = Placing(Special(steps, ex ? EX_OPEN : OPEN, voice, masks, BARRIER_CLEAR, ex, false), BARRIER_STEP,
                            BARRIER_PARAM, FOLLOW_UPS, BARRIER_STEP, BARRIER_STEP);
    // Placed 500 ahead at shi's height, with arg 4 for the EX and 3 otherwise.
    m.places[0] = {kind, (uint8_t)(ex ? 4 : 3), BARRIER_AHEAD, 0};
    return m;
}

constexpr PlacingMove BARRIER_WEAK = Barrier(BARRIER_WEAK_STEPS, false, SHI_OBJ_BARRIER_WEAK, Voice(52, 1));
constexpr PlacingMove BARRIER_STRONG = Barrier(BARRIER_STRONG_STEPS, false, SHI_OBJ_BARRIER_STRONG, Voice(53, 1));
constexpr PlacingMove BARRIER_EX = Barrier(BARRIER_EX_STEPS, true, SHI_OBJ_BARRIER_EX, ExVoice(54));

// ---- delayed blasts ----

constexpr int32_t BLAST_PARAM = 5;  // fighters pass through it; never taken over
constexpr uint8_t BLAST_ARG = 3;
constexpr uint8_t EX_BLAST_ARG = 4;
constexpr int16_t BLAST_VOICE = 48;
constexpr int16_t EX_BLAST_VOICE = 50;

// clang-format off
constexpr StepTable GROUND_BLAST_STEPS = StepsFromBox(LAYER_SPECIAL, NO_LOOP,
    {5, 5, 5, 5, 8, 5, 5}, {206, 207, 208, 209, 210, 211, 212}, 306);
constexpr StepTable GROUND_EX_BLAST_STEPS = StepsFromBox(LAYER_EX, NO_LOOP,
    {6, 3, 3, 3, 3, 3, 10}, {218, 219, 220, 221, 222, 223, 224}, 319);
constexpr StepTable AIR_BLAST_STEPS = StepsFromBox(LAYER_SPECIAL, NO_LOOP,
    {5, 5, 5, 5, 5}, {213, 214, 215, 216, 217}, 334);
constexpr StepTable AIR_EX_BLAST_STEPS = StepsFromBox(LAYER_EX, NO_LOOP,
    {6, 5, 5, 5, 5, 5, 5}, {225, 226, 227, 228, 229, 230, 231}, 339);
// clang-format on

// Ground: set on step 3, near (weak) or far (strong); the EX sets three.
constexpr uint8_t GROUND_BLAST_STEP = 3;
// Places one object dx ahead at dy -1500 on step 3, 15 frames in, and offers the EX special and
// the super through all of step 3. The counter covers steps 0 to 3, and no step is invulnerable.
constexpr PlacingMove GroundBlast(int32_t kind, int16_t dx) {
    PlacingMove m = Placing(Special(GROUND_BLAST_STEPS, OPEN, Voice(BLAST_VOICE, 2), GroundMasks(0, 4),
                                    GROUND_BLAST_STEP + 1, false, false),
                            GROUND_BLAST_STEP, BLAST_PARAM, FOLLOW_UPS, GROUND_BLAST_STEP, GROUND_BLAST_STEP);
    m.places[0] = {kind, BLAST_ARG, dx, -1500};
    return m;
}
// Step 3 starts 12 frames in (6 + 3 + 3). With windows_last 4 and last frame 1, InWindows opens
// all of step 3 plus frames 0 and 1 of step 4. Steps 0 to 2 are in the strike and ground-throw
// masks.
constexpr PlacingMove GroundExBlast(int32_t kind) {
    // The follow-ups stay offered for the first 2 frames after the placing step.
    PlacingMove m = Placing(Special(GROUND_EX_BLAST_STEPS, EX_OPEN, ExVoice(EX_BLAST_VOICE),
                                    GroundMasks(StepRange(0, 2), 4), GROUND_BLAST_STEP + 1, true, false),
                            GROUND_BLAST_STEP, BLAST_PARAM, FOLLOW_UPS, GROUND_BLAST_STEP, GROUND_BLAST_STEP + 1, 1);
    // Three objects at 4000, 3000 and 2000 ahead; the middle one is at dy -3000, against -1500 for
    // the outer two.
    m.places[0] = {kind, EX_BLAST_ARG, 4000, -1500};
    m.places[1] = {kind, EX_BLAST_ARG, 3000, -3000};
    m.places[2] = {kind, EX_BLAST_ARG, 2000, -1500};
    return m;
}

// Air: set on step 2, 1000 below shi; the EX sets three on step 3.
constexpr uint8_t AIR_BLAST_STEP = 2;
constexpr uint8_t AIR_EX_BLAST_STEP = 3;
// Places one object dx ahead at dy 1000 on step 2, 10 frames in, and ends falling with air moves
// (0, 0, 1, 1). Only the EX special is offered, and only during window_step.
constexpr PlacingMove AirBlast(int32_t kind, int16_t dx, uint8_t window_step) {
    PlacingMove m = Placing(
        Special(AIR_BLAST_STEPS, AIR_OPEN, Voice(BLAST_VOICE, 2), AirMasks(0, 3), AIR_BLAST_STEP + 1, false, true),
        AIR_BLAST_STEP, BLAST_PARAM, EX_FOLLOW_UP, window_step, window_step);
    m.places[0] = {kind, BLAST_ARG, dx, 1000};
    return InTheAir(m, 1);
}
// Three objects on step 3, 16 frames in, at 2000, 3000 and 4500 ahead with dy -1000, 1000 and
// -1000. Steps 0 to 5 are in the strike and air-throw masks, and the counter covers steps 0 to 3.
constexpr PlacingMove AirExBlast(int32_t kind) {
    PlacingMove m = Placing(Special(AIR_EX_BLAST_STEPS, EX_AIR_OPEN, ExVoice(EX_BLAST_VOICE),
                                    AirMasks(StepRange(0, 5), 4), AIR_EX_BLAST_STEP + 1, true, true),
                            AIR_EX_BLAST_STEP, BLAST_PARAM, EX_FOLLOW_UP, AIR_EX_BLAST_STEP, AIR_EX_BLAST_STEP);
    m.places[0] = {kind, EX_BLAST_ARG, 2000, -1000};
    m.places[1] = {kind, EX_BLAST_ARG, 3000, 1000};
    m.places[2] = {kind, EX_BLAST_ARG, 4500, -1000};
    return InTheAir(m, 1);
}

constexpr int16_t NEAR = 2000;
constexpr int16_t FAR = 4000;
// clang-format off
constexpr PlacingMove BLAST_WEAK = GroundBlast(SHI_OBJ_DELAYED_BLAST_WEAK, NEAR);              // 106
constexpr PlacingMove BLAST_STRONG = GroundBlast(SHI_OBJ_DELAYED_BLAST_STRONG, FAR);           // 107
constexpr PlacingMove BLAST_EX = GroundExBlast(SHI_OBJ_DELAYED_BLAST_EX);                      // 108
constexpr PlacingMove LONG_BLAST_WEAK = GroundBlast(SHI_OBJ_LONG_BLAST_WEAK, NEAR);            // 118
constexpr PlacingMove LONG_BLAST_STRONG = GroundBlast(SHI_OBJ_LONG_BLAST_STRONG, FAR);         // 119
constexpr PlacingMove LONG_BLAST_EX = GroundExBlast(SHI_OBJ_LONG_BLAST_EX);                    // 120
// Weak air blasts open their window on step 3, one step after placing; strong ones open it on step
// 2, the placing step itself.
constexpr PlacingMove AIR_LONG_BLAST_WEAK = AirBlast(SHI_OBJ_LONG_BLAST_WEAK, NEAR, 3);        // 121
constexpr PlacingMove AIR_LONG_BLAST_STRONG = AirBlast(SHI_OBJ_LONG_BLAST_STRONG, FAR, 2);     // 122
constexpr PlacingMove AIR_LONG_BLAST_EX = AirExBlast(SHI_OBJ_LONG_BLAST_EX);                   // 123
constexpr PlacingMove AIR_BLAST_WEAK = AirBlast(SHI_OBJ_DELAYED_BLAST_WEAK, NEAR, 3);          // 124
constexpr PlacingMove AIR_BLAST_STRONG = AirBlast(SHI_OBJ_DELAYED_BLAST_STRONG, FAR, 2);       // 125
constexpr PlacingMove AIR_BLAST_EX = AirExBlast(SHI_OBJ_DELAYED_BLAST_EX);                     // 126
// clang-format on

bool InWindows(const PlacingMove* m, const MoveFrame& k) {
    // Example, the ground EX blast (steps 3 to 4, last frame 1): step 3 frame 7 is in, step 4
    // frame 1 is in, and step 4 frame 2 and step 5 are out.
    if (k.step < m->windows_first || k.step > m->windows_last) return false;
    return k.step < m->windows_last || k.frame <= m->windows_last_frame;
}

// Runs one placing move. The kit's RunSpecial advances the row and reports the step and frame;
// this function then adds the spawns, the air ending and the follow-up windows.
void RunPlacing(Fighter* f, StateRecord* s, const PlacingMove* m) {
    const MoveFrame k = RunSpecial(f, s, &m->special);
    if (At(k, m->place_step, 0)) {
        // Each non-empty slot spawns with the move's param and shi's facing; the position sum is
        // narrowed to int16_t.
        for (const Placement& p : m->places) {
            if (p.kind == 0) continue;
            SpawnObject(f, p.kind, p.arg, m->param, (int16_t)(f->pos_x + f->facing * p.dx), (int16_t)(f->pos_y + p.dy),
                        f->facing);
        }
    }
    // The last frame never declares windows, even when it falls inside them; a ground move does
    // nothing more there.
    if (k.last) {
        if (m->air) {
            // Replaces the hover motion with a plain gravity of AIR_END_GRAVITY.
            SetMotion(f, 0, 0, 0, AIR_END_GRAVITY, MOTION_GRAVITY);
            SetAirMoveFlags(f, 0, 0, m->air_moves_after, m->air_moves_after);
            s->variant = AIR_END_VARIANT;
        }
    } else if (InWindows(m, k)) {
        DeclareWindows(f, m->follow_ups);
    }
}

}  // namespace

// Each state hands its own constant row to RunPlacing; the row, not the wrapper, holds every
// difference between the moves.
void shi_RunBurstShotWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BURST_WEAK); }
void shi_RunBurstShotStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BURST_STRONG); }
void shi_RunBurstShotEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BURST_EX); }
void shi_RunAirBurstShotWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_BURST_WEAK); }
void shi_RunAirBurstShotStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_BURST_STRONG); }
void shi_RunAirBurstShotEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_BURST_EX); }
void shi_RunBarrierWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BARRIER_WEAK); }
void shi_RunBarrierStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BARRIER_STRONG); }
void shi_RunBarrierEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BARRIER_EX); }
void shi_RunDelayedBlastWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BLAST_WEAK); }
void shi_RunDelayedBlastStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BLAST_STRONG); }
void shi_RunDelayedBlastEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BLAST_EX); }
void shi_RunLongBlastWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &LONG_BLAST_WEAK); }
void shi_RunLongBlastStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &LONG_BLAST_STRONG); }
void shi_RunLongBlastEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &LONG_BLAST_EX); }
void shi_RunAirLongBlastWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_LONG_BLAST_WEAK); }
void shi_RunAirLongBlastStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_LONG_BLAST_STRONG); }
void shi_RunAirLongBlastEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_LONG_BLAST_EX); }
void shi_RunAirDelayedBlastWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_BLAST_WEAK); }
void shi_RunAirDelayedBlastStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_BLAST_STRONG); }
void shi_RunAirDelayedBlastEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &AIR_BLAST_EX); }
