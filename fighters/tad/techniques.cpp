// tad's specials that send out objects (the summons 106..108, the shots 109,
// 110, 121, 122, the rising shots 115, 116 and the EX barrages 111, 117,
// 123) and its charge strikes 118..120. The objects carry the attacks; the
// states mark themselves a threat, send them out on fixed frames and stand again
// (from the air, fall). A spawn that finds the object table full is skipped
// and the move goes on; a summon's latch is set only when its object came out.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"
#include "fighters/tad/tad_states.h"

namespace {

// Step-table layer of the weak and strong moves; the EX moves are built on EX_LAYER instead.
constexpr uint8_t LAYER = 6;
constexpr uint8_t EX_LAYER = 7;
// Power gained when a weak or strong special opens; every EX row overrides it to 0, since the EX
// flash pays for it.
constexpr uint16_t SPECIAL_POWER = 64;
constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr uint8_t SHOT_ARG = 3;
constexpr int32_t SUMMON_PARAM = 4;  // fighters' attacks strike it
constexpr int32_t SHOT_PARAM = 1;
// Latch value meaning "set no flag": shots and barrages keep it, so only the three summons write a
// fighter flag when their object comes out.
constexpr uint8_t NO_LATCH = 255;
// Default spawn offset for any cue that gives no dx or dy; Spawn mirrors dx by facing, and dy is
// added to pos_y unchanged.
constexpr int16_t HAND_DX = 400;
constexpr int16_t HAND_DY = -750;
// The EX summon walks in from 800 beyond the view's edge behind tad.
constexpr int32_t VIEW_MIDDLE_DX = 3200;
// Worked example from Spawn: facing 1 and camera.x 100 give 100 * 10 + 3200 - 4000 = 200; facing
// -1 gives 1000 + 3200 + 4000 = 8200.
constexpr int16_t BEHIND_VIEW_DX = -4000;
// Used as a marker dx and never as a real offset; Spawn compares dx against it and replaces the
// facing-based x.
constexpr int16_t FROM_VIEW_MIDDLE = 0x7fff;  // a spawn whose x counts from the view's middle

// The windows a cancel step opens: EX specials and supers only.
constexpr uint32_t EX_OR_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
// The end of an air shot: air jump, D, power-up, A, B, C, the command normals and the specials.
constexpr uint32_t AIR_SPECIAL_END = KindBit(ACTION_KIND_JUMP) | KindBit(ACTION_KIND_D) |
                                     KindBit(ACTION_KIND_POWER_UP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) |
                                     KindRange(ACTION_KIND_COMMAND_NORMAL_1, ACTION_KIND_COMMAND_NORMAL_3) |
                                     WINDOWS_SPECIALS;

// A cue fires only when its kind is nonzero and the move is at its step and frame. The unused,
// zero-initialised entries of a spawns array have kind 0 and are skipped.
struct SpawnCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    int32_t kind = 0;
    int16_t dx = HAND_DX;  // times facing; FROM_VIEW_MIDDLE: see above
    int16_t dy = HAND_DY;
};
// The shot barrage fills all 48 cues (six volleys of eight); the rising barrage uses 24.
constexpr int SPAWN_CUES = 48;

// A SpecialRow plus the objects it sends out and the extras RunObjectSpecial applies around
// RunAbsorbSpecial.
struct ObjectSpecial {
    SpecialRow special;
    SpawnCue spawns[SPAWN_CUES] = {};
    // Passed to SpawnObject as the object's param; the summons replace it with SUMMON_PARAM.
    int32_t param = SHOT_PARAM;
    // Index into fighter_flags, written to 1 by Spawn.
    uint8_t latch = NO_LATCH;
    StepMask cancel = 0;                // EX specials and the super open on these steps
    uint8_t cancel_last_frame = 255;    // ...up to this frame of them
    uint8_t air = 0;                    // hovers, then falls with variant 0
    uint8_t land_loop_first = NO_STEP;  // these two steps repeat until the landing
};

// A step table built from columns of `count` steps.
constexpr StepTable Columns(uint8_t layer, int count, const uint16_t* frames, const int16_t* sprites,
                            const int16_t* boxes) {
    // count must fit the table's rows; the table never loops.
    StepTable table = {(uint8_t)count, NO_LOOP, layer, {}};
    for (int i = 0; i < count; ++i) table.rows[i] = {frames[i], sprites[i], boxes[i]};
    return table;
}

// Steps outside 0..63 test false, so StepBit is only asked about steps a 64-bit mask can hold.
bool On(StepMask mask, int32_t step) { return step >= 0 && step < 64 && (mask & StepBit(step)) != 0; }

// The position is cast to int16_t, so x and y must fit in that range. The latch is set only when
// SpawnObject returns an object; a full object table leaves it clear.
void Spawn(Fighter* f, const ObjectSpecial* row, const SpawnCue* c) {
    int32_t x = f->pos_x + f->facing * c->dx;
    if (c->dx == FROM_VIEW_MIDDLE) {
        x = FighterWorld(f)->camera.x * 10 + VIEW_MIDDLE_DX + f->facing * BEHIND_VIEW_DX;
    }
    const GameObject* o =
        SpawnObject(f, c->kind, SHOT_ARG, row->param, (int16_t)x, (int16_t)(f->pos_y + c->dy), f->facing);
    if (o != nullptr && row->latch != NO_LATCH) f->fighter_flags[row->latch] = 1;
}

// Order matters: the landing check runs before the frame is advanced, the spawns and windows read
// the frame RunAbsorbSpecial reports, and the loop-back runs last.
MoveFrame RunObjectSpecial(Fighter* f, StateRecord* s, const ObjectSpecial* row) {
    const uint8_t loop = row->land_loop_first;
    // On either loop step, a cleared motion ends the loop: the state jumps to the step after the
    // pair, at its first frame.
    if (loop != NO_STEP && (s->step == loop || s->step == loop + 1) && f->motion.mode == MOTION_CLEARED) {
        s->step = loop + 2;
        s->step_frame = 0;
    }
    const MoveFrame k = RunAbsorbSpecial(f, s, &row->special);
    for (const SpawnCue& c : row->spawns) {
        // Cues that match the same step and frame all fire, in table order.
        if (c.kind != 0 && At(k, c.step, c.frame)) Spawn(f, row, &c);
    }
    // On the last frame an air row drops its variant to 0, which the fall keeps
    // (next_keeps_variant).
    if (k.last && row->air) s->variant = 0;
    // Example: the strong shot has cancel step 4 and cancel_last_frame 4, so windows open on
    // frames 0..4 of step 4 and close as its second shot fires on frame 5. The default of 255
    // keeps the whole step open.
    if (!k.last && On(row->cancel, k.step) && k.frame <= row->cancel_last_frame) DeclareWindows(f, EX_OR_SUPER);
    // A new step past the loop goes back to its start until the landing.
    if (loop != NO_STEP && k.step == loop + 1 && s->step == loop + 2 && s->step_frame == 0) s->step = loop;
    return k;
}

// ---- summons and shots ----

constexpr MotionRow HOVER_EVERY_FRAME = MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY);

// The row every summon and shot starts from: marked a threat from its first
// frame, still, air-throw invulnerable on the ground (ground-throw in the
// air), closed windows until its end.
constexpr ObjectSpecial ObjectSpecialOf(const StepTable& steps, bool air, VoiceCue voice, uint8_t clear_step,
                                        StepMask counter) {
    // Fields not set below keep their defaults: no spawns, no latch, no cancel steps, no landing
    // loop.
    ObjectSpecial row = {.special = {.move = SpecialMove(steps)}};
    SpecialRow& s = row.special;
    s.move.voice = voice;
    s.open.power = SPECIAL_POWER;
    s.attacks[0] = {.step = 0, .attack = MARKER_ATTACK};
    s.clear_step = clear_step;
    s.masks.counter = counter;
    if (air) {
        row.air = 1;
        s.motions[0] = HOVER_EVERY_FRAME;
        s.masks.airborne = EVERY_STEP;
        s.masks.ground_throw = EVERY_STEP;
        s.move.end_windows = AIR_SPECIAL_END;
        s.move.next = STATE_FALL;
        s.move.next_keeps_variant = 1;
        // The fall starts on the last frame, from where it hovered.
        const uint8_t last = (uint8_t)(steps.count - 1);
        const uint8_t last_frame = (uint8_t)(steps.rows[last].frames - 1);
        s.motions[1] = MoveOnFrames(last, last_frame, last_frame, 0, 0, 0, 10, MOTION_GRAVITY);
    } else {
        s.motions[0] = STOP_EVERY_FRAME;
        s.masks.air_throw = EVERY_STEP;
    }
    return row;
}

// Defaults: a single voice choice at priority 3.
constexpr VoiceCue Voice(int16_t voice, uint8_t choices = 1, uint8_t priority = 3) {
    return {.voice = voice, .choices = choices, .priority = priority};
}

// Eight steps, 37 frames in all.
constexpr StepTable SUMMON_STEPS =
    StepsFromBox(LAYER, NO_LOOP, {6, 6, 3, 3, 3, 3, 3, 10}, {84, 85, 191, 192, 193, 194, 90, 91}, 290);
// The summoned object appears on the first frame of step 3. Counter hits reach tad through step 3,
// and the move clears from step 4.
constexpr uint8_t SUMMON_OUT = 3;

constexpr ObjectSpecial Summon(VoiceCue voice, int32_t kind, int16_t dx, int16_t dy, uint8_t latch) {
    ObjectSpecial row = ObjectSpecialOf(SUMMON_STEPS, false, voice, SUMMON_OUT + 1, StepRange(0, SUMMON_OUT));
    row.spawns[0] = {.step = SUMMON_OUT, .kind = kind, .dx = dx, .dy = dy};
    row.param = SUMMON_PARAM;
    row.latch = latch;
    return row;
}
// The EX summon starts from the plain summon row and then overrides it, so its steps, power,
// after-image, flash and masks replace what Summon set.
constexpr ObjectSpecial SummonEx() {
    StepTable steps = SUMMON_STEPS;
    steps.layer = EX_LAYER;
    ObjectSpecial row = Summon(Voice(51, 2, 4), TAD_OBJ_SUMMON_EX, FROM_VIEW_MIDDLE, 0, FIGHTER_FLAG_SUMMON_LATCH_EX);
    row.special.move.steps = steps;
    row.special.open.power = 0;
    row.special.open.after_image = EX_AFTER_IMAGE;
    row.special.flash = TAD_EX_FLASH;
    row.special.flash_step = 1;
    // Out of reach of strikes and ground throws while it calls.
    row.special.masks.strike = StepRange(0, 2);
    row.special.masks.ground_throw = StepRange(0, 2);
    return row;
}

// The weak summon appears 400 ahead of tad and 2000 above; the strong one 800 ahead at his height.
constexpr ObjectSpecial SUMMON_WEAK =
    Summon(Voice(48), TAD_OBJ_SUMMON_WEAK, 400, -2000, FIGHTER_FLAG_SUMMON_LATCH_FIRST);
constexpr ObjectSpecial SUMMON_STRONG =
    Summon(Voice(49, 2), TAD_OBJ_SUMMON_STRONG, 800, 0, FIGHTER_FLAG_SUMMON_LATCH_STRONG);
constexpr ObjectSpecial SUMMON_EX = SummonEx();

constexpr VoiceCue SHOT_VOICE = Voice(53, 2);

// One shot on the first frame of step 3. With the ground table {4, 4, 4, 5, ...} that is frame 12
// of the move; windows stay open for the whole of step 3.
constexpr ObjectSpecial ShotWeak(const StepTable& steps, bool air) {
    ObjectSpecial row = ObjectSpecialOf(steps, air, SHOT_VOICE, 6, StepRange(0, 5));
    row.spawns[0] = {.step = 3, .kind = TAD_OBJ_SHOT_WEAK};
    row.cancel = StepBit(3);
    return row;
}
// The pair: the second shot five frames after the first.
constexpr ObjectSpecial ShotStrong(const StepTable& steps, bool air) {
    ObjectSpecial row = ObjectSpecialOf(steps, air, SHOT_VOICE, 7, StepRange(0, 6));
    row.spawns[0] = {.step = 4, .kind = TAD_OBJ_SHOT_STRONG_FIRST};
    row.spawns[1] = {.step = 4, .frame = 5, .kind = TAD_OBJ_SHOT_STRONG_LAST};
    row.cancel = StepBit(4);
    row.cancel_last_frame = 4;
    return row;
}
// The shot comes out as step 5 starts, after 4 + 4 + 4 + 5 + 5 = 22 frames.
constexpr ObjectSpecial RisingShotWeak() {
    ObjectSpecial row = ObjectSpecialOf(
        StepsFromBox(LAYER, NO_LOOP, {4, 4, 4, 5, 5, 5, 5, 20, 5}, {203, 204, 205, 206, 207, 208, 209, 210, 203}, 428),
        false, SHOT_VOICE, 6, StepRange(0, 5));
    row.spawns[0] = {.step = 5, .kind = TAD_OBJ_RISING_SHOT_WEAK};
    row.cancel = StepBit(5);
    return row;
}
// The shot comes out at frame 16, at the start of the 50-frame step 4; windows open for its first
// five frames.
constexpr ObjectSpecial RisingShotStrong() {
    ObjectSpecial row =
        ObjectSpecialOf(StepsFromBox(LAYER, NO_LOOP, {4, 4, 4, 4, 50, 5, 5}, {203, 204, 205, 206, 211, 205, 203}, 441),
                        false, SHOT_VOICE, 5, StepRange(0, 4));
    row.spawns[0] = {.step = 4, .kind = TAD_OBJ_RISING_SHOT_STRONG};
    row.cancel = StepBit(4);
    row.cancel_last_frame = 4;
    return row;
}

// The air shots stop shorter: they fall from their last frame.
constexpr ObjectSpecial SHOT_WEAK =
    ShotWeak(StepsFromBox(LAYER, NO_LOOP, {4, 4, 4, 5, 3, 3, 20}, {84, 85, 92, 100, 195, 196, 99}, 349), false);
constexpr ObjectSpecial AIR_SHOT_WEAK =
    ShotWeak(StepsFromBox(LAYER, NO_LOOP, {4, 4, 4, 5, 3, 3, 10}, {84, 85, 92, 100, 195, 196, 99}, 349), true);
constexpr ObjectSpecial SHOT_STRONG = ShotStrong(
    StepsFromBox(LAYER, NO_LOOP, {4, 4, 4, 4, 10, 3, 3, 35}, {84, 85, 92, 85, 100, 195, 196, 99}, 360), false);
constexpr ObjectSpecial AIR_SHOT_STRONG = ShotStrong(
    StepsFromBox(LAYER, NO_LOOP, {4, 4, 4, 4, 10, 3, 3, 25}, {84, 85, 92, 85, 100, 195, 196, 99}, 360), true);
constexpr ObjectSpecial RISING_SHOT_WEAK = RisingShotWeak();
constexpr ObjectSpecial RISING_SHOT_STRONG = RisingShotStrong();

// ---- the EX barrages ----

// An EX barrage: paid by the flash, an after-image, no power gained.
constexpr ObjectSpecial Barrage(const StepTable& steps, uint8_t flash_step, uint8_t clear_step, StepMask counter) {
    ObjectSpecial row = ObjectSpecialOf(steps, false, Voice(55, 3, 4), clear_step, counter);
    SpecialRow& s = row.special;
    s.open.power = 0;
    s.open.after_image = EX_AFTER_IMAGE;
    s.flash = TAD_EX_FLASH;
    s.flash_step = flash_step;
    return row;
}

// Six volleys of eight shots around tad's body.
constexpr uint8_t FIRST_VOLLEY = 6;
constexpr uint8_t VOLLEYS = 6;
struct VolleyShot {
    uint8_t step;  // of the volley's three
    uint8_t frame;
    int16_t dx;
    int16_t dy;
};
// Shot i of each volley spawns kind TAD_OBJ_EX_SHOT_FIRST + i, so one volley sends out each of
// 290..297 once.
constexpr VolleyShot VOLLEY[8] = {
    {0, 0, 400, -750},  {0, 1, 300, -500},   {1, 0, 0, 0},     {1, 1, -300, -500},
    {1, 2, -400, -750}, {2, 0, -300, -1250}, {2, 1, 0, -1500}, {2, 2, 300, -1250},
};

constexpr ObjectSpecial ShotBarrage(bool air) {
    // The unset entries start at zero; the two loops below fill steps 6..26.
    uint16_t frames[27] = {2, 2, 2, 2, 2, 5};
    int16_t sprites[27] = {22, 197, 198, 199, 200, 197};
    int16_t boxes[27] = {372, 373, 374, 375, 376, 377};
    for (int v = 0; v < VOLLEYS; ++v) {
        const int first = FIRST_VOLLEY + 3 * v;
        const uint16_t vf[3] = {2, 3, 3};
        const int16_t vs[3] = {197, 201, 202};
        const int16_t vb[3] = {378, 379, 380};
        for (int i = 0; i < 3; ++i) {
            frames[first + i] = vf[i];
            sprites[first + i] = vs[i];
            boxes[first + i] = vb[i];
        }
    }
    const uint16_t end_frames[3] = {5, 5, 5};
    const int16_t end_sprites[3] = {29, 30, 22};
    const int16_t end_boxes[3] = {287, 288, 289};
    for (int i = 0; i < 3; ++i) {
        frames[24 + i] = end_frames[i];
        sprites[24 + i] = end_sprites[i];
        boxes[24 + i] = end_boxes[i];
    }
    // The flash plays on step 5, the move clears from step 23, and counter hits reach it through
    // step 23.
    ObjectSpecial row = Barrage(Columns(EX_LAYER, 27, frames, sprites, boxes), 5, 23, StepRange(0, 23));
    SpecialRow& s = row.special;
    int n = 0;
    for (int v = 0; v < VOLLEYS; ++v) {
        for (int i = 0; i < 8; ++i) {
            const VolleyShot& shot = VOLLEY[i];
            // Example: volley 2, shot 5 gives step 6 + 6 + 2 = 14, frame 0, kind 295, offset
            // (-300, -1250).
            row.spawns[n++] = {(uint8_t)(FIRST_VOLLEY + 3 * v + shot.step), shot.frame, TAD_OBJ_EX_SHOT_FIRST + i,
                               shot.dx, shot.dy};
        }
    }
    // From the ground the hover starts after the jump's five opening steps; in the air it starts
    // at once. Either way it runs to step 23.
    const MotionRow hover = MoveOn(air ? 0 : 5, 23, 0, -1, 0, 1, MOTION_GRAVITY);
    s.motions[0] = hover;
    if (!air) {
        s.open.air_moves = AIR_MOVES_ONE_SPECIAL;
        s.motions[1] = StartAt(0, 0, -200, 0, 5, MOTION_GRAVITY);  // a jump, as high as the drop falls
    } else {
        // In the air, steps 24 and 25 repeat until the landing, and then step 26 runs.
        row.land_loop_first = 24;
    }
    // The drop starts at step 24, and step 26 stops the motion.
    s.motions[2] = StartAt(24, 0, 145, 0, 5, MOTION_GRAVITY);
    s.motions[3] = StopOn(26, 26);
    // Airborne and safe from ground throws through step 25. Strikes miss it only during the
    // opening, and air throws miss it during the opening and on step 26.
    s.masks.airborne = StepRange(0, 25);
    s.masks.strike = StepRange(0, 5);
    s.masks.ground_throw = StepRange(0, 25);
    s.masks.air_throw = StepRange(0, 5) | StepBit(26);
    // Windows open on the first volley's first two steps.
    row.cancel = StepBit(6) | StepBit(7);
    return row;
}

// Twenty-four rising shots from four places in a fixed rotation.
constexpr ObjectSpecial RisingBarrage() {
    // 19 steps of 2 frames, then 5 and 50: 93 frames in all.
    uint16_t frames[21] = {};
    for (int i = 0; i < 19; ++i) frames[i] = 2;
    frames[19] = 5;
    frames[20] = 50;
    const int16_t sprites[21] = {203, 204, 205, 207, 212, 213, 214, 215, 216, 217, 216,
                                 217, 216, 217, 216, 217, 216, 214, 209, 218, 219};
    const int16_t boxes[21] = {452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 460,
                               461, 460, 461, 460, 461, 462, 463, 464, 465, 466};
    // The flash plays on step 2, the move clears from step 18, and counter hits reach it through
    // step 17.
    ObjectSpecial row = Barrage(Columns(EX_LAYER, 21, frames, sprites, boxes), 2, 18, StepRange(0, 17));
    struct Place {
        int32_t kind;
        int16_t dx;
    };
    // The rotation's kinds run 300, 301, 303, 302.
    constexpr Place A = {300, 300}, B = {301, 50}, C = {303, -300}, D = {302, -50};
    const Place order[4] = {A, B, C, D};
    int n = 0;
    int next = 0;
    // One shot on each of steps 3..7 and 17, two (frames 0 and 1) on each of steps 8..16: 6 + 18 =
    // 24. Example: the first shot of step 8 is number 5, and 5 % 4 = 1 gives kind 301 at dx 50.
    for (uint8_t step = 3; step <= 17; ++step) {
        const uint8_t shots = (step >= 8 && step <= 16) ? 2 : 1;
        for (uint8_t frame = 0; frame < shots; ++frame) {
            const Place& p = order[next++ % 4];
            row.spawns[n++] = {step, frame, p.kind, p.dx, HAND_DY};
        }
    }
    SpecialRow& s = row.special;
    // The rising barrage stays on the ground, still, and no air throw reaches it.
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.strike = StepRange(0, 2);
    s.masks.ground_throw = StepRange(0, 2);
    s.masks.air_throw = EVERY_STEP;
    row.cancel = StepBit(3) | StepBit(4);
    return row;
}

constexpr ObjectSpecial SHOT_BARRAGE = ShotBarrage(false);
constexpr ObjectSpecial AIR_SHOT_BARRAGE = ShotBarrage(true);
constexpr ObjectSpecial RISING_BARRAGE = RisingBarrage();

// ---- the charge strikes ----

constexpr AttackRow ChargeAttack(bool ex, int8_t launch) {
    AttackRow a = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR,
                   .attack_class = ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL,
                   .damage = (uint16_t)(ex ? 600 : 1280),
                   .strength = 6,
                   .spark = 18};
    a.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, 4, launch, 3};
    // Each declaration keeps the on-hit windows of the first.
    a.on_hit = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
    return a;
}
constexpr int16_t STRIKE_SOUND = 18;

// A single declaration on step 0. The strike sound plays on step 4, the attack is active over
// steps 4..7, counter hits reach tad through step 7, and the move clears from step 8.
constexpr SpecialRow ChargeStrike(const StepTable& steps, VoiceCue voice) {
    SpecialRow s = {.move = SpecialMove(steps)};
    s.move.voice = voice;
    s.move.sounds[0] = {.sound = STRIKE_SOUND, .step = 4};
    s.open.power = SPECIAL_POWER;
    s.attacks[0] = {.step = 0, .attack = ChargeAttack(false, 4)};
    s.active = StepRange(4, 7);
    s.clear_step = 8;
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 7);
    return s;
}

// Seven blows, one in each nine-frame stretch, the last launching higher.
constexpr SpecialRow ChargeStrikeEx() {
    uint16_t frames[28] = {};
    int16_t sprites[28] = {220, 221, 222, 223};
    int16_t boxes[28] = {};
    for (int i = 0; i < 28; ++i) {
        frames[i] = 3;
        boxes[i] = (int16_t)(498 + i);
        if (i >= 4 && i <= 25) sprites[i] = (int16_t)(235 + i - 4);
    }
    frames[26] = 13;
    frames[27] = 5;
    sprites[26] = 229;
    sprites[27] = 221;
    SpecialRow s = ChargeStrike(Columns(EX_LAYER, 28, frames, sprites, boxes), Voice(46, 2, 4));
    s.open.power = 0;
    s.open.after_image = EX_AFTER_IMAGE;
    s.flash = TAD_EX_FLASH;
    s.flash_step = 1;
    // Blows after the first are three steps, nine frames, apart. The first blow keeps
    // ChargeStrike's sound on step 4; the other six add theirs on their own steps.
    const uint8_t blows[7] = {0, 7, 10, 13, 16, 19, 22};
    for (int i = 0; i < 7; ++i) {
        s.attacks[i] = {.step = blows[i], .attack = ChargeAttack(true, i == 6 ? 6 : 3)};
        if (i > 0) s.move.sounds[i] = {.sound = STRIKE_SOUND, .step = blows[i]};
    }
    // Active from step 4 through the last blow's steps; the move clears from step 25.
    s.active = StepRange(4, 24);
    s.clear_step = 25;
    s.masks.strike = StepRange(0, 1);
    s.masks.ground_throw = StepRange(0, 1);
    s.masks.counter = StepRange(0, 24);
    return s;
}

// The weak and strong strikes differ in step 9 (7 frames against 10), their sprites, boxes and
// voice.
constexpr SpecialRow CHARGE_WEAK = ChargeStrike(StepColumns(LAYER, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 3, 7, 5},
                                                            {220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 221},
                                                            {476, 477, 478, 479, 480, 481, 482, 483, 484, 485, 486}),
                                                Voice(43));
constexpr SpecialRow CHARGE_STRONG = ChargeStrike(StepColumns(LAYER, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5},
                                                              {220, 221, 222, 223, 230, 231, 232, 233, 234, 229, 221},
                                                              {487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497}),
                                                  Voice(44, 2));
constexpr SpecialRow CHARGE_EX = ChargeStrikeEx();

}  // namespace

// Each state runs its row's table. Only the charge strikes skip RunObjectSpecial, since they send
// out no objects.
void tad_RunSummonWeak(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SUMMON_WEAK); }
void tad_RunSummonStrong(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SUMMON_STRONG); }
void tad_RunSummonEx(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SUMMON_EX); }
void tad_RunShotWeak(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SHOT_WEAK); }
void tad_RunShotStrong(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SHOT_STRONG); }
void tad_RunAirShotWeak(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &AIR_SHOT_WEAK); }
void tad_RunAirShotStrong(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &AIR_SHOT_STRONG); }
void tad_RunRisingShotWeak(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &RISING_SHOT_WEAK); }
void tad_RunRisingShotStrong(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &RISING_SHOT_STRONG); }
void tad_RunShotEx(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &SHOT_BARRAGE); }
void tad_RunAirShotEx(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &AIR_SHOT_BARRAGE); }
void tad_RunRisingShotEx(Fighter* f, StateRecord* s) { RunObjectSpecial(f, s, &RISING_BARRAGE); }
void tad_RunChargeStrikeWeak(Fighter* f, StateRecord* s) { RunAbsorbSpecial(f, s, &CHARGE_WEAK); }
void tad_RunChargeStrikeStrong(Fighter* f, StateRecord* s) { RunAbsorbSpecial(f, s, &CHARGE_STRONG); }
void tad_RunChargeStrikeEx(Fighter* f, StateRecord* s) { RunAbsorbSpecial(f, s, &CHARGE_EX); }
