// ran's strike specials: rising rush (106, 107, 108), hop smash (109, 110,
// 111) and hop sweep (115, 116, 117), each a row of data run by the kit's
// special runner.

#include <initializer_list>

#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "fighters/ran/ran_states.h"

namespace {

// The weak and strong rows build their step tables on layer 6, and the EX rows build theirs on
// layer 7.
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;

// Which guards stop a strike.
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                                            // 1
// OVERHEAD is stopped only by a standing guard, LOW only by a crouching one, MID by either, and
// ANY_GUARD by an air guard as well; each value is the bitwise sum of its guard flags.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                                                // 2
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

constexpr uint16_t SPECIAL_POWER = 64;  // gained by the weak and strong versions
// EX rows get this through EX_OPEN, in place of the power gain that OPEN carries.
constexpr int32_t EX_AFTER_IMAGE = 5;

// A landed special may be followed by an EX special, the super or a power cancel.
constexpr uint32_t SPECIAL_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// Every weak and strong row below opens with OPEN and every EX row with EX_OPEN; EX_OPEN leaves
// power at its default.
constexpr SpecialOpen OPEN = {.power = SPECIAL_POWER, .air_moves = AIR_MOVES_ONE_SPECIAL};
constexpr SpecialOpen EX_OPEN = {.after_image = EX_AFTER_IMAGE, .air_moves = AIR_MOVES_ONE_SPECIAL};

// The EX rising rush's flash and the glow of the other EX specials (the same
// power and look without the screen effect and the freeze).
constexpr FlashCue FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6};
// GLOW serves the EX hop smash and the EX hop sweep, while FLASH serves only the EX rising rush;
// both cost 1000.
constexpr FlashCue GLOW = {.cost = 1000, .effect = 219, .dy = -960, .sound = 61, .popup = 6};

// Hit-case rows.
constexpr HitCaseRow Cases(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    // Cases fixes the height mask to all heights, while Only takes the mask as its first argument,
    // as the weak sweep does for its separate ground and air rows.
    return {HIT_CASES_ALL_HEIGHTS, type, stun, knockback, launch, recovery};
}
constexpr HitCaseRow Only(uint8_t cases, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                          int32_t recovery) {
    return {cases, type, stun, knockback, launch, recovery};
}

// attack (flags, class, damage, strength, spark) with up to three case rows.
constexpr AttackRow Hit(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                        HitCaseRow a = {}, HitCaseRow b = {}, HitCaseRow c = {}) {
    // Every attack built here carries SPECIAL_ON_HIT, and case slots not passed stay empty. Slot 3
    // is left untouched so that WithRepeat can fill it without overwriting a, b or c.
    AttackRow row = {.flags = flags,
                     .attack_class = attack_class,
                     .damage = damage,
                     .strength = strength,
                     .spark = spark,
                     .on_hit = SPECIAL_ON_HIT};
    row.cases[0] = a;
    row.cases[1] = b;
    row.cases[2] = c;
    return row;
}
// Replaces the given row's height mask with HIT_CASE_REPEAT. Example: on the EX smash, Cases(11,
// 6, 4, 4, 2) with limit 4 becomes slot 3 {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}, with repeat_limit 4.
constexpr AttackRow WithRepeat(AttackRow row, uint8_t limit, HitCaseRow repeat) {
    row.repeat_limit = limit;
    row.cases[3] = {HIT_CASE_REPEAT, repeat.type, repeat.stun, repeat.knockback, repeat.launch, repeat.recovery};
    return row;
}
// Only the EX rush's last hit and the EX sweep's second hit use this, both at 50.
constexpr AttackRow WithComboPercent(AttackRow row, uint8_t percent) {
    row.combo_percent = percent;
    return row;
}

// These are class aliases: the weak and strong rows pass W, and the EX rows pass E.
constexpr int32_t W = ATTACK_CLASS_SPECIAL;
constexpr int32_t E = ATTACK_CLASS_EX;

// Motions: slide (v, friction), jump (vx, vy, gravity), step (v); vx times facing.
constexpr MotionRow Slide(uint8_t step, int16_t v, int16_t friction) {
    // Slide puts friction in StartAt's fourth slot with zero gravity; Jump puts gravity in the
    // fifth slot with zero friction. Each has its own motion type.
    return StartAt(step, v, 0, friction, 0, MOTION_SLIDE);
}
constexpr MotionRow Jump(uint8_t step, int16_t vx, int16_t vy, int16_t gravity) {
    return StartAt(step, vx, vy, 0, gravity, MOTION_GRAVITY);
}

// Cues: the dust of a take-off, the shock ahead of a smash, the ground wave.
constexpr EffectCue Dust(uint8_t step) { return {.kind = 2, .dx = -140, .step = step}; }
// Each cue helper fixes everything but the step. ShockBurst and ShockDebris share dx 1280, so both
// appear at the same offset.
constexpr SoundCue DustSound(uint8_t step) { return {.sound = 3, .step = step}; }
constexpr EffectCue ShockBurst(uint8_t step) { return {.kind = 10, .dx = 1280, .step = step}; }
constexpr EffectCue ShockDebris(uint8_t step) { return {.kind = 12, .dx = 1280, .count = 20, .step = step}; }
constexpr SoundCue ShockSound(uint8_t step) { return {.sound = 12, .step = step}; }
constexpr EffectCue Wave(uint8_t step) { return {.kind = 15, .dx = 1200, .dy = -200, .count = 60, .step = step}; }

// RushVoice and HopVoice play on step 1. GlowVoice sets no step and is used only as the
// flash_voice of the EX smash and EX sweep.
constexpr VoiceCue RushVoice = {.voice = 6, .choices = 2, .priority = 3, .step = 1};  // 6/7
constexpr VoiceCue HopVoice = {.voice = 10, .choices = 3, .priority = 3, .step = 1};  // 10-12
constexpr VoiceCue GlowVoice = {.voice = 13, .choices = 2, .priority = 4};            // 13/14

constexpr MoveRow Move(const StepTable& steps, VoiceCue voice, std::initializer_list<SoundCue> sounds,
                       std::initializer_list<EffectCue> effects) {
    // Starts from SpecialMove's row and copies each cue list in order from slot 0; slots past a
    // list's end keep what SpecialMove put there. SMASH_EX passes seven sounds, the most of any
    // row here.
    MoveRow row = SpecialMove(steps);
    row.voice = voice;
    int i = 0;
    for (const SoundCue& s : sounds) row.sounds[i++] = s;
    // Effects fill from slot 0 on their own, whatever the number of sounds.
    i = 0;
    for (const EffectCue& e : effects) row.effects[i++] = e;
    return row;
}

// ---- rising rush ----

// clang-format off
constexpr uint16_t RUSH_WEAK_FRAMES[] = {3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 3, 5, 5, 5, 5, 4, 5};
// Each rising rush table has one entry per step. The weak tables have 17 entries, so steps run 0
// to 16 and total 68 frames, and StopOn(16, 16) and air_throw bit 16 fall on the last step.
constexpr int16_t RUSH_WEAK_SPRITES[] = {216, 217, 218, 219, 220, 221, 222, 223, 224, 223, 225,
                                         56, 56, 56, 56, 56, 47};
constexpr int16_t RUSH_WEAK_BOXES[] = {194, 195, 196, 197, 198, 199, 200, 201, 202, 201, 203,
                                       56, 56, 56, 56, 56, 47};

// The strong tables have 23 entries, steps 0 to 22. The 223, 224 alternation runs longer than in
// the weak rush, and eight steps of 56 follow instead of five.
constexpr uint16_t RUSH_STRONG_FRAMES[] = {3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 4,
                                           5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr int16_t RUSH_STRONG_SPRITES[] = {216, 217, 218, 219, 220, 221, 222, 223, 224, 223, 224, 223, 224, 225,
                                           56, 56, 56, 56, 56, 56, 56, 56, 47};
constexpr int16_t RUSH_STRONG_BOXES[] = {204, 205, 206, 207, 208, 209, 210, 211, 212, 211, 212, 211, 212, 213,
                                         56, 56, 56, 56, 56, 56, 56, 56, 47};

// The EX tables have 38 entries, steps 0 to 37, with StopOn(37, 37) and air_throw bit 37 on the
// last step. The 216 to 220 run appears three times, matching the slides on steps 1, 6 and 11.
constexpr uint16_t RUSH_EX_FRAMES[] = {5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                       5, 5, 5, 5, 5, 5,
                                       3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5};
constexpr int16_t RUSH_EX_SPRITES[] = {216, 217, 218, 219, 220, 216, 217, 218, 219, 220,
                                       216, 217, 218, 219, 220, 221, 222, 223, 224,
                                       223, 224, 223, 224, 225,
                                       161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 56, 56, 47};
constexpr int16_t RUSH_EX_BOXES[] = {214, 215, 216, 217, 218, 214, 215, 216, 217, 218,
                                     214, 215, 216, 217, 218, 219, 220, 221, 222,
                                     221, 222, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232,
                                     232, 232, 56, 56, 47};
// clang-format on

// The slide's first hit, then the rise that strikes on the way up.
constexpr AttackRow RushSlideHit(int32_t cls, uint16_t damage, HitCaseRow cases) {
    // The slide hit is stopped by a standing or crouching guard and hits at strength 6; each
    // version supplies its own case row.
    return Hit(MID, cls, damage, 6, 18, cases);
}
// Within each version the rise hits share one stun: 4 for weak, 8 for strong but 12 on its last,
// and 8 for EX, whose rise hits deal 100 damage instead of 300.
constexpr AttackRow RushRiseHit(int32_t cls, uint16_t damage, uint8_t stun) {
    return Hit(ANY_GUARD, cls, damage, 4, 14, Cases(11, stun, 4, 4, 2));
}

// Attacks are declared on steps 0, 5, 7 and 9 and are active on step 1 and steps 5 to 9. The jump
// at step 5 starts the airborne span of 5 to 15, and clear_step 10 follows the last active step.
constexpr SpecialRow RUSH_WEAK = {
    .move = Move(StepColumns(LAYER_SPECIAL, NO_LOOP, RUSH_WEAK_FRAMES, RUSH_WEAK_SPRITES, RUSH_WEAK_BOXES), RushVoice,
                 {{.sound = 18}, {.sound = 15, .step = 5}}, {}),
    .open = OPEN,
    .masks = {.airborne = StepRange(5, 15),
              .strike = StepBit(0),
              .ground_throw = StepRange(5, 15),
              .air_throw = StepRange(0, 4) | StepBit(16),
              .counter = StepRange(0, 11)},
    .active = StepBit(1) | StepRange(5, 9),
    .attacks = {{0, 0, RushSlideHit(W, 300, Cases(11, 6, 2, 5, 2))},
                {5, 0, RushRiseHit(W, 300, 4)},
                {7, 0, RushRiseHit(W, 300, 4)},
                {9, 0, RushRiseHit(W, 300, 4)}},
    .clear_step = 10,
    .motions = {StopOn(0, 0), StopOn(16, 16), Slide(1, 100, 85), Jump(5, 20, -120, 5)},
};

// Compared with the weak rush, this adds a fourth rise hit on step 11 with stun 12 and stretches
// the active span to 12 and the airborne span to 21. It also rises faster, at vy -200 against
// -120, and opens a cancel from step 13.
constexpr SpecialRow RUSH_STRONG = {
    .move = Move(StepColumns(LAYER_SPECIAL, NO_LOOP, RUSH_STRONG_FRAMES, RUSH_STRONG_SPRITES, RUSH_STRONG_BOXES),
                 RushVoice, {{.sound = 18}, {.sound = 15, .step = 5}}, {}),
    .open = OPEN,
    .masks = {.airborne = StepRange(5, 21),
              .strike = StepRange(0, 4),
              .ground_throw = StepRange(0, 21),
              .air_throw = StepRange(0, 4) | StepBit(22),
              .counter = StepRange(0, 13)},
    .active = StepBit(1) | StepRange(5, 12),
    .attacks = {{0, 0, RushSlideHit(W, 300, Cases(11, 6, 2, 7, 2))},
                {5, 0, RushRiseHit(W, 300, 8)},
                {7, 0, RushRiseHit(W, 300, 8)},
                {9, 0, RushRiseHit(W, 300, 8)},
                {11, 0, RushRiseHit(W, 300, 12)}},
    .clear_step = 13,
    .motions = {StopOn(0, 0), StopOn(22, 22), Slide(1, 100, 85), Jump(5, 20, -200, 5)},
    .cancel = {.step = 13, .half_power_cancel = 3},
};

// Each of the three slide hits, declared on steps 0, 5 and 10, gets a fresh slide one step later.
// The rise covers steps 15 to 22, and the finisher on step 28, at 2000 damage, is the last active
// step before clear_step 29. The flash's frame 4 falls within step 0, which lasts 5 frames here
// against 3 in the other rushes.
constexpr SpecialRow RUSH_EX = {
    .move = Move(StepColumns(LAYER_EX, NO_LOOP, RUSH_EX_FRAMES, RUSH_EX_SPRITES, RUSH_EX_BOXES),
                 {.voice = 42, .priority = 4, .step = 26},
                 {{.sound = 18, .step = 1},
                  {.sound = 18, .step = 5},
                  {.sound = 18, .step = 10},
                  {.sound = 15, .step = 15},
                  {.sound = 15, .step = 26}},
                 {}),
    .open = EX_OPEN,
    .masks = {.airborne = StepRange(15, 36),
              .strike = StepRange(0, 4),
              .ground_throw = StepRange(0, 36),
              .air_throw = StepRange(0, 4) | StepBit(37),
              .counter = StepRange(0, 28)},
    .active = StepBit(1) | StepBit(6) | StepBit(11) | StepRange(15, 22) | StepBit(28),
    .attacks = {{0, 0, RushSlideHit(E, 300, Cases(11, 6, 4, 2, 3))},
                {5, 0, RushSlideHit(E, 100, Cases(11, 6, 4, 2, 3))},
                {10, 0, RushSlideHit(E, 100, Cases(11, 6, 2, 8, 2))},
                {15, 0, RushRiseHit(E, 100, 8)},
                {17, 0, RushRiseHit(E, 100, 8)},
                {19, 0, RushRiseHit(E, 100, 8)},
                {21, 0, RushRiseHit(E, 100, 8)},
                {28, 0, WithComboPercent(Hit(MID, E, 2000, 6, 15, Cases(22, 12, 2, -8, 2)), 50)}},
    .clear_step = 29,
    .motions = {StopOn(0, 0), StopOn(37, 37), Slide(1, 200, 90), Slide(6, 200, 90), Slide(11, 200, 90),
                Jump(15, 20, -200, 5)},
    // The flash comes after step 0's attack has been declared.
    .flash = FLASH,
    .flash_step = 0,
    .flash_frame = 4,
    .flash_voice = {.voice = 8, .choices = 2, .priority = 4},  // 8/9
};

// ---- hop smash ----

// clang-format off
constexpr int16_t SMASH_SPRITES[] = {49, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239};
// Both plain hop smashes share the 15 steps of SMASH_SPRITES and differ only in timing. Step 1,
// where the hop starts, lasts 11 frames in the weak smash and 16 in the strong one, for 50 and 63
// frames in all.
constexpr uint16_t SMASH_WEAK_FRAMES[] = {5, 11, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2};
constexpr uint16_t SMASH_STRONG_FRAMES[] = {5, 16, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6};

// The EX smash has 25 steps, 0 to 24. Its extra standing step 1 lasts one frame and carries the
// glow, which moves the dust, hop and shock one step later than in the plain smashes.
constexpr uint16_t SMASH_EX_FRAMES[] = {5, 1, 21, 3, 3, 3, 3, 3, 3, 3, 3, 5, 3, 5, 5, 5, 5, 5, 3, 3, 10, 3, 3, 5, 10};
constexpr int16_t SMASH_EX_SPRITES[] = {47, 47, 226, 227, 228, 229, 230, 231, 239, 49, 172, 173, 49,
                                        174, 175, 176, 177, 178, 179, 49, 186, 187, 188, 189, 190};
// clang-format on

// Both hops: stand still, hop, land in the smash and recover.
constexpr StepMasks HOP_SMASH_MASKS = {.airborne = StepRange(1, 5),
                                       .ground_throw = StepRange(1, 5),
                                       .air_throw = StepBit(0) | StepRange(6, 14),
                                       .counter = StepRange(0, 6)};

// Builds both plain smashes: a hop from step 1 and a stop from step 6 to the end, with one
// overhead attack that turns active on step 6 and is cleared on step 7.
constexpr SpecialRow HopSmash(const StepTable& steps, uint16_t damage, uint8_t strength, int16_t hop_vx, int16_t hop_vy,
                              int16_t hop_sound) {
    // s makes the launch the negated strength, so weak 4 gives -4 and strong 6 gives -6; strength
    // is also the stun of both case rows.
    const int8_t s = (int8_t)strength;
    return {
        .move = Move(steps, HopVoice, {DustSound(1), {.sound = hop_sound, .step = 2}, ShockSound(6)},
                     {Dust(1), ShockBurst(6), ShockDebris(6)}),
        .open = OPEN,
        .masks = HOP_SMASH_MASKS,
        .active = StepBit(6),
        .attacks = {{0, 0,
                     WithRepeat(Hit(OVERHEAD, W, damage, strength, 13, Cases(22, strength, 2, (int8_t)-s, 3)), 2,
                                Cases(11, strength, 4, 4, 2))}},
        .clear_step = 7,
        .motions = {StopOn(0, 0), StopOn(6, 14), Jump(1, hop_vx, hop_vy, 6)},
    };
}

// The weak smash deals 800 damage at strength 4 and hops 30 by -70 with sound 14; the strong smash
// doubles the damage and hops 40 by -85 with sound 15.
constexpr SpecialRow SMASH_WEAK =
    HopSmash(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SMASH_WEAK_FRAMES, SMASH_SPRITES, 233), 800, 4, 30, -70, 14);
constexpr SpecialRow SMASH_STRONG =
    HopSmash(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SMASH_STRONG_FRAMES, SMASH_SPRITES, 248), 1600, 6, 40, -85, 15);

// The EX smash goes on with a dash hit, a second hop and a sliding finish.
constexpr SpecialRow SMASH_EX = {
    .move = Move(StepsFromBox(LAYER_EX, NO_LOOP, SMASH_EX_FRAMES, SMASH_EX_SPRITES, 263), {},
                 {DustSound(2),
                  {.sound = 15, .step = 3},
                  ShockSound(7),
                  {.sound = 18, .step = 10},
                  {.sound = 18, .step = 13},
                  {.sound = 4, .step = 19},
                  {.sound = 18, .step = 21}},
                 {Dust(2), ShockBurst(7), ShockDebris(7), {.kind = 3, .step = 19}}),
    .open = EX_OPEN,
    .masks = {.airborne = StepRange(2, 6) | StepRange(13, 18),
              .strike = StepBit(0),
              .ground_throw = StepBit(0) | StepRange(2, 6) | StepRange(13, 18),
              .air_throw = StepRange(0, 1) | StepRange(7, 12) | StepRange(19, 24),
              .counter = StepRange(0, 22)},
    .active = StepBit(7) | StepBit(11) | StepRange(16, 17) | StepRange(21, 22),
    .attacks = {{0, 0, WithRepeat(Hit(OVERHEAD, E, 700, 6, 13), 4, Cases(11, 6, 4, 4, 2))},
                {10, 0, Hit(LOW, E, 700, 6, 18, Only(HIT_CASE_STAND, 9, 6, 6, 0, 2))},
                {13, 0, Hit(OVERHEAD, E, 700, 6, 18)},
                {20, 0, Hit(OVERHEAD, E, 700, 6, 18, Cases(16, 6, 8, 4, 2))}},
    .clear_step = 23,
    .motions = {StopOn(0, 1), StopOn(7, 9), StopOn(12, 12), StopOn(19, 19), Jump(2, 50, -100, 6), Slide(10, 150, 90),
                Jump(13, 70, -70, 5), MoveOn(20, 20, 20, 0, 1, 0, MOTION_STEP), Slide(21, 300, 90)},
    .flash = GLOW,
    .flash_step = 1,
    .flash_voice = GlowVoice,
};

// ---- hop sweep ----

// clang-format off
constexpr int16_t SWEEP_SPRITES[] = {47, 226, 227, 228, 240, 172, 173, 47};
// Both plain sweeps share 8 steps. The active step 6 lasts 25 frames in the weak sweep and 30 in
// the strong one, and step 1 again lasts 11 and 16.
constexpr uint16_t SWEEP_WEAK_FRAMES[] = {5, 11, 3, 3, 3, 3, 25, 5};
constexpr uint16_t SWEEP_STRONG_FRAMES[] = {5, 16, 3, 3, 3, 3, 30, 5};

// The EX sweep has 15 steps. Like the EX smash, it adds a one-frame glow step at 1, so the hop
// starts on step 2 and the first strike is active on step 7.
constexpr uint16_t SWEEP_EX_FRAMES[] = {5, 1, 21, 3, 3, 3, 3, 10, 5, 5, 5, 5, 5, 5, 15};
constexpr int16_t SWEEP_EX_SPRITES[] = {47, 47, 226, 227, 228, 240, 172, 173, 241, 180, 181, 182, 183, 184, 185};
// clang-format on

constexpr StepMasks HOP_SWEEP_MASKS = {.airborne = StepRange(1, 5),
                                       .ground_throw = StepRange(1, 5),
                                       .air_throw = StepBit(0) | StepRange(6, 7),
                                       .counter = StepRange(0, 6)};

// The slide starts on step 6 along with the strike. slide_frames - 1 is passed, so the weak
// sweep's 15 becomes 14 and the strong sweep's 20 becomes 19; neither caller's value is small
// enough to wrap.
constexpr SpecialRow HopSweep(const StepTable& steps, AttackRow attack, int16_t hop_vx, int16_t hop_vy, int16_t slide_v,
                              uint8_t slide_frames) {
    return {
        .move = Move(steps, HopVoice, {DustSound(1), {.sound = 15, .step = 2}}, {Dust(1), Wave(6)}),
        .open = OPEN,
        .masks = HOP_SWEEP_MASKS,
        .active = StepBit(6),
        .attacks = {{0, 0, attack}},
        .clear_step = 7,
        .motions = {StopOn(0, 0), StopOn(7, 7), Jump(1, hop_vx, hop_vy, 6),
                    MoveOnFrames(6, 0, (uint8_t)(slide_frames - 1), slide_v, 0, 90, 0, MOTION_SLIDE)},
    };
}

// The weak sweep splits its cases: the stand and crouch row takes type 12 with recovery 4, and the
// HIT_CASE_AIR row takes type 11 with recovery 2.
constexpr SpecialRow SWEEP_WEAK = HopSweep(
    StepsFromBox(LAYER_SPECIAL, NO_LOOP, SWEEP_WEAK_FRAMES, SWEEP_SPRITES, 290),
    Hit(LOW, W, 800, 4, 17, Only(HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4), Only(HIT_CASE_AIR, 11, 4, 4, 4, 2)),
    30, -70, 50, 15);
// The strong sweep uses one all-heights row and doubles the damage to 1600.
constexpr SpecialRow SWEEP_STRONG =
    HopSweep(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SWEEP_STRONG_FRAMES, SWEEP_SPRITES, 298),
             Hit(LOW, W, 1600, 6, 18, Cases(11, 6, 2, 4, 3)), 40, -85, 60, 20);

// Its step 0 attack has no case rows. The second attack is declared on step 8, where the second
// slide begins, and is active on step 11.
constexpr SpecialRow SWEEP_EX = {
    .move = Move(StepsFromBox(LAYER_EX, NO_LOOP, SWEEP_EX_FRAMES, SWEEP_EX_SPRITES, 306), {},
                 {DustSound(2), {.sound = 15, .step = 3}, {.sound = 18, .step = 8}}, {Dust(2), Wave(7)}),
    .open = EX_OPEN,
    .masks = {.airborne = StepRange(2, 6),
              .strike = StepBit(0),
              .ground_throw = StepBit(0) | StepRange(2, 6),
              .air_throw = StepRange(0, 1) | StepRange(7, 14),
              .counter = StepRange(0, 11)},
    .active = StepBit(7) | StepBit(11),
    .attacks = {{0, 0, Hit(LOW, E, 1000, 6, 18)},
                {8, 0, WithComboPercent(Hit(MID, E, 1200, 6, 18, Cases(11, 6, 6, 6, 3)), 50)}},
    // Nothing in the move's own steps ends the second strike: it is cleared
    // on the step after its last active one.
    .clear_step = 12,
    .motions = {StopOn(0, 1), MoveOnFrames(14, 11, 14, 0, 0, 0, 0, MOTION_STOP), Jump(2, 50, -100, 6),
                Slide(7, 150, 90), Slide(8, 150, 95)},
    .flash = GLOW,
    .flash_step = 1,
    .flash_voice = GlowVoice,
};

}  // namespace

// Each wrapper passes the address of a constexpr row in this file's anonymous namespace; that row
// has static storage, so the pointer stays valid for as long as the program runs.
void ran_RunRisingRushWeak(Fighter* f, StateRecord* s) { RunSpecial(f, s, &RUSH_WEAK); }
void ran_RunRisingRushStrong(Fighter* f, StateRecord* s) { RunSpecial(f, s, &RUSH_STRONG); }
void ran_RunRisingRushEx(Fighter* f, StateRecord* s) { RunSpecial(f, s, &RUSH_EX); }
void ran_RunHopSmashWeak(Fighter* f, StateRecord* s) { RunSpecial(f, s, &SMASH_WEAK); }
void ran_RunHopSmashStrong(Fighter* f, StateRecord* s) { RunSpecial(f, s, &SMASH_STRONG); }
void ran_RunHopSmashEx(Fighter* f, StateRecord* s) { RunSpecial(f, s, &SMASH_EX); }
void ran_RunHopSweepWeak(Fighter* f, StateRecord* s) { RunSpecial(f, s, &SWEEP_WEAK); }
void ran_RunHopSweepStrong(Fighter* f, StateRecord* s) { RunSpecial(f, s, &SWEEP_STRONG); }
void ran_RunHopSweepEx(Fighter* f, StateRecord* s) { RunSpecial(f, s, &SWEEP_EX); }
