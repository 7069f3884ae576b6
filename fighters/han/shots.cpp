// han's specials whose blows are its objects: the summons (106..108), the
// shots (109..111) and the anti-air shots (115..117). han strikes nothing
// himself here: each marks its attack on the first frame, lets its objects
// out on fixed frames and clears the mark later. A summon's latch is set only
// when its object came out, so a full object table cannot lock that summon
// for the rest of the round.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/objects.h"
#include "fighters/han/han.h"
#include "fighters/han/han_states.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/random.h"

namespace {

// Passed as the spawn arg for every object except the EX summon.
constexpr uint8_t OBJECT_ARG = 3;
constexpr uint8_t EX_SUMMON_ARG = 4;
constexpr int32_t SUMMON_PARAM = 4;         // the fighters' attacks can hit a summon
constexpr int32_t SHOT_PARAM = 1;           // but pass through a shot
constexpr int16_t EX_SUMMON_BEHIND = 4000;  // behind the view's middle as han faces
// The kinds declared as cancel windows while a frame is inside a move's CancelSpan.
constexpr uint32_t EX_OR_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
// A latch value that sets no fighter flag; the shots and anti-air shots keep it.
constexpr uint8_t NO_LATCH = 255;

// A cue whose kind is 0 is an empty slot, and both spawn loops skip it.
struct ObjectCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    int32_t kind = 0;
    int16_t dx = 0;  // times facing
    int16_t dy = 0;
};
// This fills exactly for the EX anti-air shot: 5 single cues + 5×2 + 4×2 + 1 = 24.
constexpr int OBJECT_CUES = 24;

// Frames from (first_step, first_frame) to (last_step, last_frame) on which
// the EX special and the super may cancel the move.
struct CancelSpan {
    // NO_STEP in first_step turns the span off. The default last_frame of 255 reaches the end of
    // any shorter last step.
    uint8_t first_step = NO_STEP;
    uint8_t first_frame = 0;
    uint8_t last_step = NO_STEP;
    uint8_t last_frame = 255;
};

struct ObjectSpecial {
    SpecialRow special;
    ObjectCue objects[OBJECT_CUES] = {};
    CancelSpan cancel = {};
    uint8_t latch = NO_LATCH;  // the summons: set when the object came out
    uint8_t summon = 0;        // 1: spawned with the summon's arg and param
    uint8_t ex_summon = 0;     // 1: placed from the view's middle
};

// Orders two (step, frame) pairs by step first, then by frame. For example, (4, 5) comes before
// (5, 0).
bool Before(int32_t step_a, int32_t frame_a, int32_t step_b, int32_t frame_b) {
    return step_a < step_b || (step_a == step_b && frame_a < frame_b);
}

// Both ends are inclusive. The strong shot's {4, 0, 4, 4} covers frames 0..4 of step 4.
bool InSpan(const CancelSpan* span, const MoveFrame& k) {
    if (span->first_step == NO_STEP) return false;
    return !Before(k.step, k.frame, span->first_step, span->first_frame) &&
           !Before(span->last_step, span->last_frame, k.step, k.frame);
}

void SpawnCue(Fighter* f, const ObjectSpecial* row, const ObjectCue* cue) {
    // dx is mirrored by facing, so a positive dx is always in front of han.
    int32_t x = f->pos_x + f->facing * cue->dx;
    // The EX summon ignores dx and places its object by the view's middle rather than by han's
    // position. dy still applies.
    if (row->ex_summon) x = ViewMiddle(f).x - f->facing * EX_SUMMON_BEHIND;
    const uint8_t arg = row->ex_summon ? EX_SUMMON_ARG : OBJECT_ARG;
    const int32_t param = row->summon ? SUMMON_PARAM : SHOT_PARAM;
    const GameObject* o = SpawnObject(f, cue->kind, arg, param, (int16_t)x, (int16_t)(f->pos_y + cue->dy), f->facing);
    if (o != nullptr && row->latch != NO_LATCH) f->fighter_flags[row->latch] = 1;
}

// If k.landed is set, the move spawns nothing and declares no window on that frame. Each filled
// cue spawns on the frame that At matches.
MoveFrame RunObjectSpecial(Fighter* f, StateRecord* s, const ObjectSpecial* row) {
    const MoveFrame k = RunAbsorbSpecial(f, s, &row->special);
    if (k.landed) return k;
    for (const ObjectCue& cue : row->objects) {
        if (cue.kind != 0 && At(k, cue.step, cue.frame)) SpawnCue(f, row, &cue);
    }
    if (!k.last && InSpan(&row->cancel, k)) DeclareWindows(f, EX_OR_SUPER);
    return k;
}

// The shape every one of these shares: the attack marked on the first
// frame and cleared at clear_step, standing still, never air-throwable.
constexpr ObjectSpecial Special(const StepTable& steps, bool ex, VoiceCue voice, uint8_t clear_step,
                                uint8_t counter_until) {
    // Only ex changes the opening power and the after-image; the caller adds everything else.
    ObjectSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    s.open.power = ex ? 0 : HAN_OPENING_POWER;
    s.open.after_image = ex ? HAN_EX_AFTER_IMAGE : 0;
    s.move.voice = voice;
    s.attacks[0] = {0, 0, MARKER_ATTACK};
    s.clear_step = clear_step;
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.air_throw = EVERY_STEP;
    // Every caller passes the same value for clear_step and counter_until, so counter-hits end on
    // the step before the mark clears.
    s.masks.counter = StepRange(0, counter_until - 1);
    return row;
}

// The EX moves' longer tables, built step by step.
constexpr StepTable Columns(int n, const uint16_t* frames, const int16_t* sprites, const int16_t* boxes) {
    // The layer is always the EX layer, which is why only the EX moves build their tables with
    // this.
    StepTable table = {(uint8_t)n, NO_LOOP, HAN_LAYER_EX, {}};
    for (int i = 0; i < n; ++i) table.rows[i] = {frames[i], sprites[i], boxes[i]};
    return table;
}

constexpr VoiceCue ShotVoice() { return {.voice = 53, .choices = 2, .priority = 3}; }
constexpr VoiceCue ExShotVoice() { return {.voice = 55, .choices = 3, .priority = 4}; }

// ---- summons ----

constexpr StepTable SummonSteps(uint16_t last_frames, uint8_t layer) {
    // All summons share the sprites and the boxes 290..297; only the last step's length and the
    // layer differ.
    const uint16_t frames[8] = {6, 6, 3, 3, 3, 3, 3, last_frames};
    const int16_t sprites[8] = {84, 85, 191, 192, 193, 194, 90, 91};
    StepTable table = {8, NO_LOOP, layer, {}};
    for (int i = 0; i < 8; ++i) table.rows[i] = {frames[i], sprites[i], (int16_t)(290 + i)};
    return table;
}

constexpr ObjectSpecial Summon(bool ex, VoiceCue voice, int32_t kind, int16_t dx, int16_t dy, uint8_t latch) {
    // The object comes out at step 3, frame 0, and the mark clears at step 4.
    ObjectSpecial row = Special(SummonSteps(ex ? 10 : 15, ex ? HAN_LAYER_EX : HAN_LAYER_SPECIAL), ex, voice, 4, 4);
    row.objects[0] = {3, 0, kind, dx, dy};
    row.latch = latch;
    row.summon = 1;
    if (ex) {
        // The EX summon pays without the screen effect and the freeze.
        row.ex_summon = 1;
        row.special.flash = {.cost = 1000, .effect = 219, .dy = -960, .sound = 61, .popup = 6};
        row.special.flash_step = 1;
        // Only the EX summon has strike and ground-throw steps, and both cover its start-up, steps
        // 0..2.
        row.special.masks.strike = StepRange(0, 2);
        row.special.masks.ground_throw = StepRange(0, 2);
    }
    return row;
}

// clang-format off
constexpr ObjectSpecial SUMMON_WEAK = Summon(false, {.voice = 48, .priority = 3}, HAN_OBJ_SUMMON_WEAK, 400, -2000,
                                             FIGHTER_FLAG_SUMMON_LATCH_FIRST);
constexpr ObjectSpecial SUMMON_STRONG = Summon(false, {.voice = 49, .choices = 2, .priority = 3},
                                               HAN_OBJ_SUMMON_STRONG, 800, 0, FIGHTER_FLAG_SUMMON_LATCH_STRONG);
constexpr ObjectSpecial SUMMON_EX = Summon(true, {.voice = 51, .choices = 2, .priority = 4}, HAN_OBJ_SUMMON_EX, 0, 0,
                                           FIGHTER_FLAG_SUMMON_LATCH_EX);

// ---- shots ----

constexpr ObjectSpecial ShotWeak() {
    // A single shot comes out at step 3, and the EX or super cancel is open for the whole of that
    // step.
    ObjectSpecial row = Special(StepsFromBox(HAN_LAYER_SPECIAL, NO_LOOP, {4, 4, 4, 5, 3, 3, 20},
                                             {84, 85, 92, 100, 195, 196, 99}, 349), false, ShotVoice(), 6, 6);
    row.objects[0] = {3, 0, HAN_OBJ_SHOT_WEAK, 400, -750};
    row.cancel = {3, 0, 3, 255};
    return row;
}
constexpr ObjectSpecial SHOT_WEAK = ShotWeak();

constexpr ObjectSpecial ShotStrong() {
    // Step 4 lasts 10 frames and fires two shots, at frames 0 and 5. The cancel span ends at frame
    // 4, before the second shot.
    ObjectSpecial row = Special(StepsFromBox(HAN_LAYER_SPECIAL, NO_LOOP, {4, 4, 4, 4, 10, 3, 3, 35},
                                             {84, 85, 92, 85, 100, 195, 196, 99}, 360), false, ShotVoice(), 7, 7);
    row.objects[0] = {4, 0, HAN_OBJ_SHOT_STRONG_FIRST, 400, -750};
    row.objects[1] = {4, 5, HAN_OBJ_SHOT_STRONG_LAST, 400, -750};
    row.cancel = {4, 0, 4, 4};
    row.special.cancel = {.step = 5, .frame = 0, .half_power_cancel = 3};
    return row;
}
constexpr ObjectSpecial SHOT_STRONG = ShotStrong();

// A jump, a hover while six rings of eight shots go out, one shot a frame,
// and a drop.
constexpr ObjectSpecial ShotEx() {
    // Steps 0..5 are the jump and 30..32 the drop. The 24 steps from 6 to 29 repeat a three-step
    // group lasting 2, 3 and 3 frames.
    uint16_t frames[33] = {2, 2, 2, 2, 2, 5};
    int16_t sprites[33] = {22, 197, 198, 199, 200, 197};
    int16_t boxes[33] = {372, 373, 374, 375, 376, 377};
    for (int i = 0; i < 24; ++i) {
        // The first step of each group lasts 2 frames with sprite 197; the other two last 3 frames
        // with sprites 201 and 202. That is eight frames per group, one per ring cue.
        frames[6 + i] = (uint16_t)(i % 3 == 0 ? 2 : 3);
        sprites[6 + i] = (int16_t)(i % 3 == 0 ? 197 : 200 + i % 3);
        boxes[6 + i] = (int16_t)(378 + i % 3);
    }
    const int16_t tail_sprites[3] = {29, 30, 22};
    for (int i = 0; i < 3; ++i) {
        frames[30 + i] = 5;
        sprites[30 + i] = tail_sprites[i];
        boxes[30 + i] = (int16_t)(287 + i);
    }
    ObjectSpecial row = Special(Columns(33, frames, sprites, boxes), true, ExShotVoice(), 24, 24);
    SpecialRow& s = row.special;
    s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    s.flash = HAN_EX_FLASH;
    s.flash_step = 5;
    // han rises from step 0 and holds the hover motion on steps 5..23. He starts falling at step
    // 30 and stops on step 32.
    s.motions[0] = StartAt(0, 0, -200, 0, 5, MOTION_GRAVITY);
    s.motions[1] = MoveOn(5, 23, 0, -1, 0, 1, MOTION_GRAVITY);
    s.motions[2] = StartAt(30, 0, 145, 0, 5, MOTION_GRAVITY);
    s.motions[3] = StopOn(32, 32);
    s.masks.airborne = StepRange(0, 31);
    s.masks.strike = StepRange(0, 5);
    s.masks.ground_throw = StepRange(0, 31);
    // Air-throwable during the jump start-up and on the landing step only.
    s.masks.air_throw = StepRange(0, 5) | StepBit(32);
    // One ring over three steps: {step in the ring, frame, kind, dx, dy}.
    const ObjectCue ring[8] = {
        {0, 0, 180, 400, -750},  {0, 1, 181, 300, -500},   {1, 0, 182, 0, 0},      {1, 1, 183, -300, -500},
        {1, 2, 184, -400, -750}, {2, 0, 185, -300, -1250}, {2, 1, 186, 0, -1500}, {2, 2, 187, 300, -1250},
    };
    // Six rings would be 48 cues; the ring's offsets are kept and its steps
    // repeated in RunShotEx instead.
    for (int i = 0; i < 8; ++i) row.objects[i] = ring[i];
    // The cancel span covers step 6 from frame 0 through the end of step 7, which is the first
    // ring's opening.
    row.cancel = {6, 0, 7, 255};
    return row;
}
constexpr ObjectSpecial SHOT_EX = ShotEx();
// Rings spawn on steps 6..23: 18 steps make six three-step rings. Steps 24..29 hover without
// spawning.
constexpr int32_t RING_FIRST_STEP = 6;
constexpr int32_t RING_LAST_STEP = 23;

// ---- anti-air shots ----

constexpr ObjectSpecial AntiAirWeak() {
    ObjectSpecial row = Special(StepsFromBox(HAN_LAYER_SPECIAL, NO_LOOP, {4, 4, 4, 5, 5, 5, 5, 15, 5},
                                             {203, 204, 205, 206, 207, 208, 209, 210, 203}, 428), false, ShotVoice(), 6,
                                6);
    row.objects[0] = {5, 0, HAN_OBJ_ANTI_AIR_WEAK, 400, -1050};
    row.cancel = {5, 0, 5, 255};
    row.special.cancel = {.step = 5, .frame = 0, .half_power_cancel = 3};
    return row;
}
constexpr ObjectSpecial ANTI_AIR_WEAK = AntiAirWeak();

constexpr ObjectSpecial AntiAirStrong() {
    // The object comes out at step 4. The cancel span covers only frames 0..4 of that 20-frame
    // step.
    ObjectSpecial row = Special(StepsFromBox(HAN_LAYER_SPECIAL, NO_LOOP, {4, 4, 4, 4, 20, 5, 5},
                                             {203, 204, 205, 206, 211, 205, 203}, 441), false, ShotVoice(), 5, 5);
    row.objects[0] = {4, 0, HAN_OBJ_ANTI_AIR_STRONG, -500, -750};  // behind han
    row.cancel = {4, 0, 4, 4};
    return row;
}
constexpr ObjectSpecial ANTI_AIR_STRONG = AntiAirStrong();

constexpr ObjectSpecial AntiAirEx() {
    // The table has 31 steps: 29 two-frame steps, then a 5-frame step and a 10-frame step.
    uint16_t frames[31] = {};
    for (int i = 0; i < 29; ++i) frames[i] = 2;
    frames[29] = 5;
    frames[30] = 10;
    const int16_t sprites[31] = {203, 204, 205, 207, 212, 213, 214, 215, 216, 217, 216, 217, 216, 217, 216, 217,
                                 216, 217, 216, 217, 217, 216, 217, 216, 216, 217, 216, 214, 209, 218, 219};
    const int16_t boxes[31] = {452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 460, 461, 460, 461, 460, 461,
                               462, 461, 462, 461, 462, 461, 462, 461, 462, 461, 462, 463, 464, 465, 466};
    ObjectSpecial row = Special(Columns(31, frames, sprites, boxes), true, ExShotVoice(), 18, 18);
    SpecialRow& s = row.special;
    s.flash = HAN_EX_FLASH;
    s.flash_step = 2;
    s.masks.strike = StepRange(0, 2);
    s.masks.ground_throw = StepRange(0, 2);
    constexpr int16_t y = -750;
    int n = 0;
    // One object comes out on each of steps 3..7. From step 8 on, two come out per step, at frames
    // 0 and 1, until step 17 adds the last one. The four kinds cycle through offsets 300, 50, -300
    // and -50.
    row.objects[n++] = {3, 0, 190, 300, y};
    row.objects[n++] = {4, 0, 191, 50, y};
    row.objects[n++] = {5, 0, 193, -300, y};
    row.objects[n++] = {6, 0, 192, -50, y};
    row.objects[n++] = {7, 0, 190, 300, y};
    for (uint8_t step = 8; step <= 16; step = (uint8_t)(step + 2)) {
        row.objects[n++] = {step, 0, 191, 50, y};
        row.objects[n++] = {step, 1, 193, -300, y};
    }
    for (uint8_t step = 9; step <= 15; step = (uint8_t)(step + 2)) {
        row.objects[n++] = {step, 0, 192, -50, y};
        row.objects[n++] = {step, 1, 190, 300, y};
    }
    row.objects[n++] = {17, 0, 192, -50, y};
    row.cancel = {3, 0, 4, 255};
    return row;
}
constexpr ObjectSpecial ANTI_AIR_EX = AntiAirEx();
// clang-format on

void RunShotEx(Fighter* f, StateRecord* s) {
    // Maps the current step to its place in the ring and spawns the cues whose ring step and frame
    // match. Step 13 gives (13 - 6) % 3 = 1, so cues 2..4 spawn on frames 0..2.
    const MoveFrame k = RunAbsorbSpecial(f, s, &SHOT_EX.special);
    if (k.step >= RING_FIRST_STEP && k.step <= RING_LAST_STEP) {
        const int32_t in_ring = (k.step - RING_FIRST_STEP) % 3;
        for (const ObjectCue& cue : SHOT_EX.objects) {
            if (cue.kind != 0 && cue.step == in_ring && cue.frame == k.frame) SpawnCue(f, &SHOT_EX, &cue);
        }
    }
    if (!k.last && InSpan(&SHOT_EX.cancel, k)) DeclareWindows(f, EX_OR_SUPER);
}

}  // namespace

// Each entry point binds one prebuilt table; only the EX shot needs its own runner for the
// repeated rings.
void han_RunSummonWeak(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SUMMON_WEAK); }
void han_RunSummonStrong(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SUMMON_STRONG); }
void han_RunSummonEx(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SUMMON_EX); }
void han_RunShotWeak(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SHOT_WEAK); }
void han_RunShotStrong(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SHOT_STRONG); }
void han_RunShotEx(Fighter* f, StateRecord* s) { RunShotEx(f, s); }
void han_RunAntiAirWeak(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &ANTI_AIR_WEAK); }
void han_RunAntiAirStrong(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &ANTI_AIR_STRONG); }
void han_RunAntiAirEx(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &ANTI_AIR_EX); }
