// tig's special moves outside the chains, and its super: the rising strike
// that turns into a dive (103..105 from the ground, 106..108 from the air),
// the bursts at tig's own place (112..114), the orbs ahead and above it
// (115..117), and the super (130) that charges while C is held.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "fighters/tig/tig_states.h"
#include "fighters/tig/tig_techniques.h"

// Describes tig's dive, burst, orb and super specials as compile-time rows and runs each one a
// frame at a time. tig_RunSpecial defines each hit at its step and frame with damage scaled by
// tig_PoweredDamage, then advances the move through the shared RunSpecial. It then plays the extra
// voices, spawns the objects and declares the cancel windows tied to the MoveFrame that RunSpecial
// returned. The dives loop their two fall steps and jump to the landing step once the motion
// clears. The super repeats its charge steps while the follow-up choice stays zero, counting
// passes in frame_locals[0], and the EX orb draws a glow over tig during its gathering steps.
void tig_DefineAttack(Fighter* f, const StateRecord* s, const AttackRow* attack) {
    // The table rows are constexpr, so only this local copy gets the scaled damage.
    AttackRow scaled = *attack;
    // Only the POWER_UP_FREE entry mode scales the damage. For example, base 800 with 5 power-ups
    // gives (5+20)*800/20 = 1000.
    scaled.damage = tig_PoweredDamage(f, s->entry_power_up, attack->damage);
    DefineAttack(f, &scaled);
}

// The hits are matched against the record's step and frame as they stand before RunSpecial runs.
// The voices, objects and window are matched against the MoveFrame it returns.
MoveFrame tig_RunSpecial(Fighter* f, StateRecord* s, const TigSpecial* row) {
    for (const StepAttack& a : row->attacks) {
        // Builders start from a zeroed TigSpecial, so an unused attack slot has flags 0 and is
        // skipped. Every real hit carries nonzero guard flags.
        if (a.attack.flags != 0 && a.step == s->step && a.frame == s->step_frame) tig_DefineAttack(f, s, &a.attack);
    }
    const MoveFrame k = RunSpecial(f, s, &row->special);
    for (const VoiceCue& v : row->voices) {
        // A negative voice id skips the cue.
        if (v.voice >= 0 && At(k, v.step, v.frame)) PlayVoiceCue(f, &v);
    }
    for (const TigObjectCue& o : row->objects) {
        // Kind 0 marks an empty object slot. dx is multiplied by facing, so the object spawns
        // ahead of tig whichever way it faces, while dy is not mirrored. For example, pos_x 5000,
        // facing -1 and dx 1000 spawn at 4000.
        if (o.kind == 0 || !At(k, o.step, o.frame)) continue;
        // A full object table drops the object; the move goes on as it is.
        SpawnObject(f, o.kind, o.arg, o.param, (int16_t)(f->pos_x + f->facing * o.dx), (int16_t)(f->pos_y + o.dy),
                    f->facing);
    }
    // Rows that leave window_kinds at 0, such as every dive, never declare windows. The move's
    // last frame never declares them either, even inside the span.
    if (!k.last && row->window_kinds != 0 && InSpan(&row->window, k)) DeclareWindows(f, row->window_kinds);
    // Callers read this same frame to run their own per-frame extras.
    return k;
}

namespace {

// Also nonzero, which tig_RunSpecial requires before it defines a hit.
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
// These are the cancel kinds that every shooting move opens inside its window.
constexpr uint32_t EX_OR_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
// Used by every cancel row in this file that offers the half power cancel.
constexpr uint8_t HALF_CANCEL_FRAMES = 3;
constexpr int16_t STRIKE_SOUND = 18;
constexpr int16_t ORB_SOUND = 17;

// The chance is fixed at 100 and the frame is left at 0, so the cue fires on the first frame of
// its step.
constexpr VoiceCue Voice(uint8_t priority, int16_t voice, uint8_t choices, uint8_t step) {
    return {.voice = voice, .choices = choices, .chance = 100, .priority = priority, .step = step};
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.

// ---- 103..108 the dive ----

// One script for the six: a rising strike, a dive forward that falls in
// steps 7 and 8 until it lands, then a hop back.
constexpr uint8_t FALL_FIRST = 7;
constexpr uint8_t FALL_LAST = 8;
// RunDive jumps straight here on touchdown, skipping whatever remains of the fall.
constexpr uint8_t DIVE_LANDED = 9;

// Holds one row for each of the six dives. air picks the airborne start picture, the hover at step
// 0 and no takeoff sound or dust. ex picks the EX layer, attack class, flash and fixed voices in
// place of the power gain and the member's voice.
struct DiveMember {
    bool air;
    bool ex;
    uint16_t first_frames;  // step 0
    uint16_t hop_frames;    // steps 13..17
    uint16_t last_frames;   // step 18
    int16_t first_box;  // of seventeen
    uint16_t first_damage;
    uint16_t second_damage;
    // A value of 8 also adds a repeat hit case to the second hit.
    uint8_t second_strength;
    int32_t second_spark;
    HitCaseRow second_case;
    int16_t voice;  // weak and strong, on step 1
    // rise feeds step 1's motion; hop and hop_gravity feed step 13's motion.
    int16_t rise;
    int16_t hop;
    int16_t hop_gravity;
};

// Builds a 19-step move with two hits: one at step 0 for the rise and one at step 6 for the dive.
consteval TigSpecial Dive(const DiveMember& m) {
    // Only step 0, the hop steps 13..17 and the last step 18 take their length from the member.
    // The rest are shared by all six dives.
    const uint16_t frames[19] = {m.first_frames,
                                 5,
                                 5,
                                 3,
                                 1,
                                 1,
                                 3,
                                 3,
                                 3,
                                 2,
                                 2,
                                 2,
                                 1,
                                 m.hop_frames,
                                 m.hop_frames,
                                 m.hop_frames,
                                 m.hop_frames,
                                 m.hop_frames,
                                 m.last_frames};
    // Only step 0's picture differs between the ground and air members.
    const int16_t sprites[19] = {
        (int16_t)(m.air ? 73 : 31), 35, 36, 35, 179, 180, 181, 182, 181, 183, 184, 185, 31, 46, 47, 48, 49, 50, 31};
    // Seventeen box frames a member: where a picture comes straight back
    // (step 3 to step 1's, and step 8, the fall's second picture, to step
    // 6's) so does its box frame; every other step shows the next one.
    constexpr int16_t BOX_OF_STEP[19] = {0, 1, 2, 1, 3, 4, 5, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // With first_box 237, step 3 uses 238 and step 18 uses 253. The next member's first_box is
    // 254, because each member owns seventeen box frames.
    int16_t boxes[19] = {};
    for (int i = 0; i < 19; ++i) boxes[i] = (int16_t)(m.first_box + BOX_OF_STEP[i]);
    // The EX members draw on the EX layer.
    const StepTable steps_table =
        StepColumns(m.ex ? TIG_LAYER_EX : TIG_LAYER_SPECIAL, NO_LOOP, frames, sprites, boxes);
    TigSpecial row = {};
    row.special.move = SpecialMove(steps_table);
    SpecialRow& s = row.special;
    // Ground dives open with AIR_MOVES_ONE_SPECIAL and air dives with AIR_MOVES_SPECIAL_ONLY.
    s.open.air_moves = m.air ? AIR_MOVES_SPECIAL_ONLY : AIR_MOVES_ONE_SPECIAL;
    const int32_t attack_class = m.ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL;
    // The first hit is the same for every member except for its damage and its attack class.
    row.attacks[0] = {.step = 0,
                      .attack = {.flags = GUARD_ANY,
                                 .attack_class = attack_class,
                                 .damage = m.first_damage,
                                 .strength = 6,
                                 .spark = 18,
                                 .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}},
                                 .on_hit = TIG_SPECIAL_ON_HIT}};
    // The second hit takes its damage, strength, spark and first case from the member, with
    // combo_percent 80.
    AttackRow second = {.flags = GUARD_ANY,
                        .attack_class = attack_class,
                        .damage = m.second_damage,
                        .strength = m.second_strength,
                        .spark = m.second_spark,
                        .cases = {m.second_case},
                        .combo_percent = 80,
                        .on_hit = TIG_SPECIAL_ON_HIT};
    // Dives 104, 105, 107 and 108 have strength 8 and so gain a second case that repeats, capped
    // at 3.
    if (m.second_strength == 8) {
        second.cases[1] = {HIT_CASE_REPEAT, 11, 8, 4, 4, 2};
        second.repeat_limit = 3;
    }
    // The second hit is defined when step 6, the start of the dive, begins.
    row.attacks[1] = {.step = 6, .attack = second};
    // Hitboxes are live during the rise (steps 1..3) and from the dive into the landing (steps
    // 6..10).
    s.active = StepRange(1, 3) | StepRange(6, 10);
    s.clear_step = 11;
    // The EX dives ignore the member's voice, which is -1 for them. They instead use fixed voices
    // on steps 0 and 1 and a flash at step 0, frame 4.
    if (m.ex) {
        s.open.after_image = TIG_EX_AFTER_IMAGE;
        s.flash = TIG_EX_FLASH;
        s.flash_step = 0;
        s.flash_frame = 4;
        s.move.voice = Voice(4, 63, 2, 0);
        row.voices[0] = Voice(4, 65, 2, 1);
    } else {
        // The plain dives gain power, and the member's voice plays on step 1 with three choices.
        s.open.power = TIG_SPECIAL_POWER;
        s.move.voice = Voice(3, m.voice, 3, 1);
    }
    // The strike sound plays at step 5, and the landing sound and dust play at step 18.
    s.move.sounds[0] = {.sound = STRIKE_SOUND, .step = 5};
    s.move.sounds[1] = {.sound = 4, .step = 18};
    s.move.effects[0] = {.kind = 3, .step = 18};  // landing dust
    // Only the ground dives take off, so only they get the takeoff sound and dust at step 1.
    if (!m.air) {
        s.move.sounds[2] = {.sound = 3, .step = 1};
        s.move.effects[1] = {.kind = 2, .dx = -140, .step = 1};  // takeoff dust
    }
    s.motions[0] = m.air ? MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY) : StopOn(0, 0);  // the air ones hover
    // The rise starts at step 1, using the member's rise value.
    s.motions[1] = StartAt(1, 0, m.rise, 0, 6, MOTION_GRAVITY);
    // This is the dive forward, starting with step 6, the same step as the second hit.
    s.motions[2] = StartAt(6, 240, 180, 0, 1, MOTION_GRAVITY);
    // The motion is held still through the landing steps 9..12.
    s.motions[3] = StopOn(9, 12);
    // The hop starts at step 13 and uses the member's hop and hop gravity.
    s.motions[4] = StartAt(13, -30, m.hop, 0, m.hop_gravity, MOTION_GRAVITY);
    s.motions[5] = StopOn(18, 18);
    // The steps on the ground are 9..12 and 18, plus step 0 for the ground members; every other
    // step is airborne.
    const StepMask ground = (m.air ? 0 : StepBit(0)) | StepRange(9, 12) | StepBit(18);
    s.masks.airborne = EVERY_STEP & ~ground;
    // Steps 0..9 are marked as counter steps.
    s.masks.counter = StepRange(0, 9);
    // Only the EX dives set a strike mask (steps 0..2) and widen their air throw mask by those
    // same steps.
    if (m.ex) {
        s.masks.strike = StepRange(0, 2);
        s.masks.ground_throw = EVERY_STEP & ~(StepRange(9, 12) | StepBit(18));
        s.masks.air_throw = StepRange(0, 2) | StepRange(9, 12) | StepBit(18);
    } else {
        // For the plain dives the ground throw mask equals the airborne steps and the air throw
        // mask equals the ground steps.
        s.masks.ground_throw = s.masks.airborne;
        s.masks.air_throw = ground;
    }
    return row;
}

// clang-format off
// {air, ex, frames of s0, s13..17, s18, box frames from, B1, B2, second strength, spark, its case, voice, rise, hop, hop gravity}
constexpr DiveMember DIVE_MEMBERS[6] = {
    {false, false, 2, 4, 3, 237, 400, 800,  6, 18, {HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2},   57, -169, -61, 6},  // 103
    {false, false, 6, 5, 5, 254, 400, 1200, 8, 20, {HIT_CASES_ALL_HEIGHTS, 11, 8, 4, 4, 3},   60, -209, -76, 6},  // 104
    {false, true,  5, 5, 7, 271, 800, 1600, 8, 20, {HIT_CASES_ALL_HEIGHTS, 22, 8, 4, -12, 3}, -1, -249, -63, 5},  // 105
    {true,  false, 2, 4, 3, 288, 400, 800,  6, 18, {HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2},   57, -169, -61, 6},  // 106
    {true,  false, 6, 5, 5, 305, 400, 1200, 8, 20, {HIT_CASES_ALL_HEIGHTS, 11, 8, 4, 4, 3},   60, -209, -76, 6},  // 107
    {true,  true,  5, 5, 7, 322, 800, 1600, 8, 20, {HIT_CASES_ALL_HEIGHTS, 22, 8, 4, -12, 3}, -1, -249, -63, 5},  // 108
};
// clang-format on

consteval TigSpecial AirDiveWeak() {
    // The weak air dive keeps all of member 3's table and only adds the landing cancel.
    TigSpecial row = Dive(DIVE_MEMBERS[3]);
    // Only the weak air dive offers the half power cancel as it lands.
    row.special.cancel = {.step = DIVE_LANDED, .frame = 0, .half_power_cancel = HALF_CANCEL_FRAMES};
    return row;
}

// The indices 0..5 follow states 103..108, matching the six tig_Run*Dive wrappers below.
constexpr TigSpecial DIVES[6] = {Dive(DIVE_MEMBERS[0]), Dive(DIVE_MEMBERS[1]), Dive(DIVE_MEMBERS[2]),
                                 AirDiveWeak(),         Dive(DIVE_MEMBERS[4]), Dive(DIVE_MEMBERS[5])};

// Called each frame of a dive in place of tig_RunSpecial, to bend the step order around the fall.
void RunDive(Fighter* f, StateRecord* s, const TigSpecial* row) {
    // Touching down in the fall: this frame already runs the landing step.
    if ((s->step == FALL_FIRST || s->step == FALL_LAST) && f->motion.mode == MOTION_CLEARED) {
        // Frame 0 makes step 9's frame-0 cues fire on this very frame.
        s->step = DIVE_LANDED;
        s->step_frame = 0;
    }
    // This is read before the run. On touchdown the step was already set to 9, so this is false
    // and the advance out of landing is kept. If the move starts at step 8 in the air and
    // RunSpecial moves it to 9, the step is set back to 7.
    const bool falling = s->step == FALL_LAST;
    tig_RunSpecial(f, s, row);
    // Steps 7 and 8 alternate for as long as the fall lasts.
    if (falling && s->step == FALL_LAST + 1) s->step = FALL_FIRST;
}

// ---- 112..114 bursts, 115..117 orbs ----

// Standing still, never striking itself: its objects do.
consteval TigSpecial Shooting(const StepTable& steps, bool ex, uint8_t strike_until, uint8_t counter_until,
                              uint8_t clear_step) {
    // strike_until and counter_until count steps from 0; clear_step is passed straight through.
    TigSpecial row = {};
    row.special.move = SpecialMove(steps);
    SpecialRow& s = row.special;
    // Set through the special row's own attack list, not row.attacks, so tig_PoweredDamage never
    // scales it.
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = clear_step;
    s.motions[0] = STOP_EVERY_FRAME;
    // The orbs pass 0 and so get no strike steps. A burst passing 6 covers steps 0..5.
    s.masks.strike = strike_until > 0 ? StepRange(0, strike_until - 1) : 0;
    s.masks.ground_throw = s.masks.strike;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, counter_until - 1);
    if (ex) {
        s.open.after_image = TIG_EX_AFTER_IMAGE;
        s.flash = TIG_EX_FLASH;
        s.flash_step = 1;
    } else {
        s.open.power = TIG_SPECIAL_POWER;
    }
    // Every shooting move opens EX or super cancels, but only inside the span each builder sets in
    // row.window.
    row.window_kinds = EX_OR_SUPER;
    return row;
}

// clang-format off
consteval TigSpecial BurstWeak() {  // 112
    // The window covers the whole of step 5, the step that spawns the burst. Strike and counter
    // both cover steps 0..5, and clear_step is 6.
    TigSpecial row = Shooting(StepsFromBox(TIG_LAYER_SPECIAL, NO_LOOP, {2, 2, 2, 2, 2, 5, 17, 5, 5, 5},
                                           {208, 209, 210, 211, 212, 213, 214, 215, 216, 31}, 381), false, 6, 6, 6);
    row.special.move.voice = Voice(3, 77, 2, 5);
    row.special.move.sounds[0] = {.sound = STRIKE_SOUND, .step = 5};
    row.objects[0] = {.step = 5, .kind = TIG_OBJ_BURST_WEAK};
    row.window = {5, 0, 5, 255};
    return row;
}
consteval TigSpecial BurstStrong() {  // 113
    // Picture 214 and box 404 are held across steps 6 and 7 (10 and 20 frames). Strike steps run
    // 0..6.
    TigSpecial row = Shooting(StepColumns(TIG_LAYER_SPECIAL, NO_LOOP, {3, 3, 3, 3, 3, 5, 10, 20, 5, 5, 5},
                                          {208, 209, 210, 211, 212, 213, 214, 214, 215, 216, 31},
                                          {398, 399, 400, 401, 402, 403, 404, 404, 405, 406, 407}), false, 7, 6, 6);
    row.special.move.voice = Voice(3, 79, 2, 5);
    row.special.move.sounds[0] = {.sound = STRIKE_SOUND, .step = 5};
    // The half power cancel opens at step 5, the step the burst spawns.
    row.special.cancel = {.step = 5, .frame = 0, .half_power_cancel = HALF_CANCEL_FRAMES};
    row.objects[0] = {.step = 5, .kind = TIG_OBJ_BURST_STRONG};
    row.window = {5, 0, 5, 255};
    return row;
}
consteval TigSpecial BurstEx() {  // 114
    // Fires three times. Steps 3 and 6 spawn the first kind 1000 ahead of tig, and step 11 spawns
    // the second kind at tig's own place. Counter runs through step 11, and the window covers step
    // 3 only.
    TigSpecial row = Shooting(StepsFromBox(TIG_LAYER_EX, NO_LOOP, {3, 3, 3, 5, 3, 3, 5, 13, 5, 8, 8, 5, 45, 5, 5, 5},
                                           {208, 209, 210, 217, 218, 219, 220, 221, 222, 211, 212, 213, 214, 215, 216, 31},
                                           415), true, 7, 12, 12);
    row.special.move.voice = Voice(4, 81, 2, 0);
    row.voices[0] = Voice(4, 83, 2, 2);
    row.special.move.sounds[0] = {.sound = STRIKE_SOUND, .step = 2};
    row.special.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 6};
    row.special.move.sounds[2] = {.sound = STRIKE_SOUND, .step = 11};
    row.objects[0] = {.step = 3, .kind = TIG_OBJ_BURST_EX_FIRST, .arg = 4, .param = 1, .dx = 1000};
    row.objects[1] = {.step = 6, .kind = TIG_OBJ_BURST_EX_FIRST, .arg = 4, .param = 1, .dx = 1000};
    row.objects[2] = {.step = 11, .kind = TIG_OBJ_BURST_EX_SECOND, .arg = 4};
    row.window = {3, 0, 3, 255};
    return row;
}

// All three orbs pass this same param to their object.
constexpr int32_t ORB_PARAM = 13;
consteval TigSpecial OrbWeak() {  // 115
    // Has no strike steps, counter on steps 0..2 and clear at step 3. Its window runs from step 2
    // into step 3's frame 1.
    TigSpecial row = Shooting(CountingSteps(TIG_LAYER_SPECIAL, NO_LOOP, 223, 446, {2, 2, 3, 3, 30, 5}), false, 0, 3, 3);
    row.special.move.voice = Voice(3, 85, 2, 2);
    row.special.move.sounds[0] = {.sound = ORB_SOUND, .step = 2};
    // Spawns 300 ahead of tig and 1400 up.
    row.objects[0] = {.step = 2, .kind = TIG_OBJ_ORB_WEAK, .param = ORB_PARAM, .dx = 300, .dy = -1400};
    row.window = {2, 0, 3, 1};
    return row;
}
consteval TigSpecial OrbStrong() {  // 116
    TigSpecial row = Shooting(CountingSteps(TIG_LAYER_SPECIAL, NO_LOOP, 229, 460, {5, 10, 3, 55, 5}), false, 0, 3, 3);
    row.special.move.voice = Voice(3, 87, 2, 2);
    row.special.move.sounds[0] = {.sound = ORB_SOUND, .step = 2};
    // The cancel opens two frames into step 3, after the orb spawned at step 2.
    row.special.cancel = {.step = 3, .frame = 2, .half_power_cancel = HALF_CANCEL_FRAMES};
    row.objects[0] = {.step = 2, .kind = TIG_OBJ_ORB_STRONG, .param = ORB_PARAM, .dx = 600, .dy = -1600};
    row.window = {2, 0, 3, 1};
    return row;
}
consteval TigSpecial OrbEx() {  // 117
    // Steps 5..9 hold picture 227 and box 475, covering most of the glow span of steps 3..8.
    TigSpecial row = Shooting(StepColumns(TIG_LAYER_EX, NO_LOOP, {5, 5, 3, 3, 3, 3, 3, 3, 3, 45, 5},
                                          {223, 230, 224, 225, 226, 227, 227, 227, 227, 227, 228},
                                          {470, 471, 472, 473, 474, 475, 475, 475, 475, 475, 476}), true, 2, 5, 5);
    row.special.move.voice = Voice(4, 89, 2, 0);
    row.voices[0] = Voice(4, 91, 2, 4);
    row.special.move.sounds[0] = {.sound = ORB_SOUND, .step = 4};
    // The orb spawns at step 4, after the first EX voice at step 0 and on the same step as the
    // second.
    row.objects[0] = {.step = 4, .kind = TIG_OBJ_ORB_EX, .arg = 4, .param = ORB_PARAM, .dx = 900, .dy = -1200};
    row.window = {4, 0, 5, 1};
    return row;
}
// clang-format on

constexpr TigSpecial BURST_WEAK = BurstWeak();
constexpr TigSpecial BURST_STRONG = BurstStrong();
constexpr TigSpecial BURST_EX = BurstEx();
constexpr TigSpecial ORB_WEAK = OrbWeak();
constexpr TigSpecial ORB_STRONG = OrbStrong();
constexpr TigSpecial ORB_EX = OrbEx();

// The EX orb's glow over tig while it gathers.
constexpr int32_t GLOW_FIRST_STEP = 3;
constexpr int32_t GLOW_LAST_STEP = 8;
// Step 3 draws 311 and step 8 draws 316.
constexpr int32_t GLOW_SPRITE = 311;  // + step - GLOW_FIRST_STEP
constexpr int32_t GLOW_BLEND = 1;
constexpr uint8_t GLOW_ALPHA = 192;

// ---- 130 super ----

constexpr uint8_t CHARGE_FIRST = 3;
// Steps 3..5 form the charge that tig_RunSuper repeats; each pass is 3+3+3 = 9 frames.
constexpr uint8_t CHARGE_LAST = 5;
constexpr int32_t CHARGE_PASSES = 20;
constexpr int32_t CHARGE_LOCAL = 0;  // frame_locals[0]: the passes through the charge so far
// This is the sliding rush, where the hitbox is live and a hit stops the push.
constexpr uint8_t RUSH_FIRST = 14;
constexpr uint8_t RUSH_LAST = 18;
constexpr uint8_t SECOND_FLASH_STEP = 10;

consteval TigSpecial Super() {
    // Steps 19 and 20 are the long ones (19 and 36 frames), running after clear_step and while the
    // motion is stopped.
    const uint16_t frames[26] = {4, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 19, 36, 3, 3, 3, 8, 7};
    const int16_t sprites[26] = {234, 235, 236, 236, 237, 238, 239, 240, 241, 242, 243, 244, 243,
                                 245, 246, 247, 248, 249, 250, 251, 251, 252, 253, 254, 255, 256};
    const StepTable steps_table = StepsFromBox(8, NO_LOOP, frames, sprites, 482);
    TigSpecial row = {};
    row.special.move = SpecialMove(steps_table);
    SpecialRow& s = row.special;
    s.open.after_image = 7;
    // The only hit. It goes through tig_DefineAttack like the others, so the power-ups scale its
    // 8000 as well.
    row.attacks[0] = {.step = 0,
                      .attack = {.flags = ATTACK_UNGUARDABLE | ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH,
                                 .attack_class = ATTACK_CLASS_SUPER,
                                 .damage = 8000,
                                 .strength = 8,
                                 .spark = 34,
                                 .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 8, -8, 6, 4}},
                                 .freeze_kind = 4,
                                 .spark_variant = 4,
                                 .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)}};
    s.active = StepRange(RUSH_FIRST, RUSH_LAST);
    s.clear_step = 19;
    // The first flash at step 1 costs 3000 and freezes for 60. tig_RunSuper repeats the effect and
    // freeze by hand at step 10.
    s.flash = {.cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = -1280, .sound = 62, .popup = 20};
    s.flash_step = 1;
    s.move.voice = Voice(5, 93, 2, 0);
    row.voices[0] = Voice(5, 95, 2, 2);
    row.voices[1] = Voice(5, 97, 2, SECOND_FLASH_STEP);
    s.move.sounds[0] = {.sound = 63, .step = SECOND_FLASH_STEP};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = RUSH_FIRST};
    s.move.effects[0] = {.kind = 223, .dy = -960, .step = SECOND_FLASH_STEP};
    // Stopped through the charge and second flash (steps 0..13). It slides from step 14 and is
    // stopped again for steps 20..25.
    s.motions[0] = StopOn(0, 13);
    s.motions[1] = StartAt(RUSH_FIRST, 500, 0, 90, 0, MOTION_SLIDE);
    s.motions[2] = StopOn(20, 25);
    // Strikes are marked on steps 0..2 and on the second flash step.
    s.masks.strike = StepRange(0, 2) | StepBit(SECOND_FLASH_STEP);
    s.masks.ground_throw = s.masks.strike;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 18);
    row.objects[0] = {.step = 2, .kind = TIG_OBJ_SUPER, .arg = 5};
    // Super cancels are open only while charging.
    row.window = {CHARGE_FIRST, 0, CHARGE_LAST, 255};
    row.window_kinds = KindBit(ACTION_KIND_SUPER);
    return row;
}
constexpr TigSpecial SUPER = Super();

}  // namespace

// Each wrapper selects its DIVES row by state.
void tig_RunDiveWeak(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVES[0]); }
void tig_RunDiveStrong(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVES[1]); }
void tig_RunDiveEx(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVES[2]); }
void tig_RunAirDiveWeak(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVES[3]); }
void tig_RunAirDiveStrong(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVES[4]); }
void tig_RunAirDiveEx(Fighter* f, StateRecord* s) { RunDive(f, s, &DIVES[5]); }

// The bursts and the plain orbs need nothing beyond tig_RunSpecial.
void tig_RunBurstWeak(Fighter* f, StateRecord* s) { tig_RunSpecial(f, s, &BURST_WEAK); }
void tig_RunBurstStrong(Fighter* f, StateRecord* s) { tig_RunSpecial(f, s, &BURST_STRONG); }
void tig_RunBurstEx(Fighter* f, StateRecord* s) { tig_RunSpecial(f, s, &BURST_EX); }
void tig_RunOrbWeak(Fighter* f, StateRecord* s) { tig_RunSpecial(f, s, &ORB_WEAK); }
void tig_RunOrbStrong(Fighter* f, StateRecord* s) { tig_RunSpecial(f, s, &ORB_STRONG); }

void tig_RunOrbEx(Fighter* f, StateRecord* s) {
    const MoveFrame k = tig_RunSpecial(f, s, &ORB_EX);
    if (k.step >= GLOW_FIRST_STEP && k.step <= GLOW_LAST_STEP) {
        // Uses k.step, the step after this frame's advance, so the glow follows the picture that
        // RunSpecial chose.
        SetOverlaySprite(f, GLOW_SPRITE + k.step - GLOW_FIRST_STEP, f->pos_x, f->pos_y, GLOW_BLEND, GLOW_ALPHA);
    }
}

// Adds three things around the shared run: the second flash, stopping the push on a hit and
// looping the charge.
void tig_RunSuper(Fighter* f, StateRecord* s) {
    // The second flash: no power, no pop-up.
    if (s->step == SECOND_FLASH_STEP && s->step_frame == 0) {
        // Reuses the screen effect and freeze length of s.flash.
        StartScreenEffect(f, 5);
        RequestFreeze(f, 60, 60, 60, 60, 60, 60);
    }
    // Read before the advance, so only a pass that really leaves step 5 this frame counts.
    const bool charging = s->step == CHARGE_LAST;
    const MoveFrame k = tig_RunSpecial(f, s, &SUPER);
    // A clean hit carries the opponent along: the rush stops pushing.
    if (k.step >= RUSH_FIRST && k.step <= RUSH_LAST && f->attack.result == HIT_RESULT_HIT) SetPosture(f, 0, 0, 0);
    // While C is held (no release recorded) the charge runs again, twenty
    // passes at most.
    if (charging && s->step == CHARGE_LAST + 1 && *tig_FollowUpChoice(s) == 0) {
        // frame_locals[0] belongs to the state and is kept between frames.
        int32_t* passes = &s->frame_locals[CHARGE_LOCAL];
        *passes += 1;
        // Once the count reaches 20, step 6 is kept and the super goes on.
        if (*passes < CHARGE_PASSES) s->step = CHARGE_FIRST;
    }
}
