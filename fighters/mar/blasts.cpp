// mar's blasts (103-105 at its own height, 118-120 higher up) and its super
// (130). None strikes on its own: each is a pose that lets one object go at a
// fixed step, and the strong and EX blasts keep theirs only while mar stays.

#include "battle/services.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"
#include "fighters/mar/mar_techniques.h"

namespace {

constexpr uint8_t LAYER_BLAST = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t LAYER_SUPER = 8;

constexpr int32_t SUPER_AFTER_IMAGE = 7;
constexpr uint8_t OBJECT_ARG = 3;
constexpr int32_t SPAWN_SOUND = 23;
constexpr int16_t RELEASE_EFFECT = 26;
constexpr int32_t CANCEL_FRAMES = 5;  // the spawn step's first frames may be cancelled

constexpr uint32_t EX_OR_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
constexpr uint32_t SUPER_ONLY = KindBit(ACTION_KIND_SUPER);

constexpr FlashCue SUPER_FLASH = {
    .cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dx = 0, .dy = -960, .sound = 62, .popup = 20};

// What a blast lets go of, and where, at its spawn step.
struct Release {
    uint8_t step;
    int32_t kind;
    int32_t param;
    int16_t dx;  // ahead of mar
    int16_t dy;
    int16_t effect_dy;  // the release effect, 700 ahead
    uint32_t cancel;    // windows of the spawn step's first frames
};

struct BlastRow {
    SpecialRow special;
    Release release;
};

constexpr VoiceCue Voice(int16_t voice, uint8_t choices, uint8_t priority) {
    return {.voice = voice, .choices = choices, .chance = 100, .priority = priority};
}

constexpr BlastRow Blast(const StepTable& steps, VoiceCue voice, const Release& release, uint8_t invulnerable_below) {
    BlastRow b = {.special = {.move = SpecialMove(steps)}, .release = release};
    SpecialRow& s = b.special;
    s.move.voice = voice;
    s.move.sounds[0] = {.sound = SPAWN_SOUND, .step = release.step};
    s.move.effects[0] = {.kind = RELEASE_EFFECT, .dx = 700, .dy = release.effect_dy, .step = release.step};
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = (uint8_t)(release.step + 1);
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, release.step);
    if (invulnerable_below != 0) {
        s.masks.strike = StepRange(0, invulnerable_below - 1);
        s.masks.ground_throw = s.masks.strike;
    }
    return b;
}

constexpr BlastRow Weak(BlastRow b) {
    b.special.open.power = 64;
    return b;
}

constexpr BlastRow Ex(BlastRow b, uint8_t flash_step, uint8_t flash_frame) {
    b.special.open.after_image = MAR_EX_AFTER_IMAGE;
    b.special.flash = MAR_EX_FLASH;
    b.special.flash_step = flash_step;
    b.special.flash_frame = flash_frame;
    return b;
}

// clang-format off
constexpr int16_t BLAST_SPRITES[] = {20, 21, 118, 119, 120, 121, 122, 119, 118, 21, 20};
constexpr int16_t HIGH_SPRITES[] = {147, 148, 149, 150, 151, 148, 147};

// 103 weak blast: a travelling blast one unit ahead.
constexpr BlastRow BLAST_WEAK = Weak(Blast(StepsFromBox(LAYER_BLAST, NO_LOOP, {2, 2, 2, 2, 2, 2, 18, 10, 5, 5, 5}, BLAST_SPRITES, 223),
    Voice(43, 2, 3), {6, MAR_OBJ_BLAST_WEAK, 1, 1, 0, -1200, EX_OR_SUPER}, 0));
// 104 strong blast: a stationary blast 500 ahead.
constexpr BlastRow BLAST_STRONG = Weak(Blast(StepsFromBox(LAYER_BLAST, NO_LOOP, {9, 9, 5, 2, 2, 2, 20, 5, 2, 2, 2}, BLAST_SPRITES, 223),
    Voice(45, 1, 3), {6, MAR_OBJ_BLAST_STRONG, 5, 500, 0, -1200, EX_OR_SUPER}, 0));
// 105 EX blast: out of reach of strikes and throws for two steps.
constexpr BlastRow BLAST_EX = Ex(Blast(StepsFromBox(LAYER_EX, NO_LOOP, {5, 2, 2, 2, 2, 2, 30, 10, 10, 5, 5}, BLAST_SPRITES, 223),
    Voice(46, 3, 4), {6, MAR_OBJ_BLAST_EX, 5, 500, 0, -1200, SUPER_ONLY}, 2), 1, 0);
// 118 weak high blast: let go just behind mar.
constexpr BlastRow HIGH_WEAK = Weak(Blast(StepsFromBox(LAYER_BLAST, NO_LOOP, {3, 3, 3, 3, 18, 10, 5}, HIGH_SPRITES, 365),
    Voice(43, 2, 3), {4, MAR_OBJ_HIGH_BLAST_WEAK, 1, -200, -660, -1860, EX_OR_SUPER}, 0));
// 119 strong high blast
constexpr BlastRow HIGH_STRONG = Weak(Blast(StepsFromBox(LAYER_BLAST, NO_LOOP, {8, 8, 5, 2, 20, 5, 2}, HIGH_SPRITES, 374),
    Voice(45, 1, 3), {4, MAR_OBJ_HIGH_BLAST_STRONG, 5, 300, -680, -1880, EX_OR_SUPER}, 0));
// 120 EX high blast: the flash on the entry step's fifth frame.
constexpr BlastRow HIGH_EX = Ex(Blast(StepsFromBox(LAYER_EX, NO_LOOP, {5, 2, 2, 2, 30, 10, 10}, HIGH_SPRITES, 383),
    Voice(46, 3, 4), {4, MAR_OBJ_HIGH_BLAST_EX, 5, 300, -680, -1880, SUPER_ONLY}, 1), 0, 4);
// clang-format on

void RunBlast(Fighter* f, StateRecord* s, const BlastRow* b) {
    const MoveFrame k = mar_RunSpecialFrame(f, s, &b->special);
    const Release* r = &b->release;
    if (k.step != r->step || k.last) return;
    // A full object table drops the blast; the pose, sound and effect go on.
    if (k.frame == 0) {
        SpawnObject(f, r->kind, OBJECT_ARG, r->param, (int16_t)(f->pos_x + f->facing * r->dx),
                    (int16_t)(f->pos_y + r->dy), f->facing);
    }
    if (k.frame < CANCEL_FRAMES) DeclareWindows(f, r->cancel);
}

// 130 super: the shot comes in from beyond the edge of the view behind mar.
constexpr uint8_t SUPER_FLASH_STEP = 1;
constexpr int32_t VIEW_CENTRE = 3200;  // half the 640-pixel view, in tenths
constexpr int32_t SHOT_BEHIND = 7200;  // from the view's centre: 4000 beyond its edge
constexpr int16_t SHOT_BELOW = 200;
constexpr uint8_t SUPER_SHOT_ARG = 5;
constexpr int32_t SUPER_SHOT_PARAM = 4;

constexpr int16_t SUPER_SPRITES[] = {63, 98, 98, 98, 98, 98, 63};

constexpr SpecialRow SuperRow() {
    SpecialRow s = {
        .move = SpecialMove(StepsFromBox(LAYER_SUPER, NO_LOOP, {10, 10, 10, 10, 10, 10, 50}, SUPER_SPRITES, 398))};
    s.move.voice = Voice(59, 4, 5);
    s.open.after_image = SUPER_AFTER_IMAGE;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = 2;
    s.motions[0] = STOP_EVERY_FRAME;
    s.masks.strike = StepRange(0, SUPER_FLASH_STEP);
    s.masks.ground_throw = s.masks.strike;
    s.masks.counter = s.masks.strike;
    s.masks.air_throw = EVERY_STEP;
    s.flash = SUPER_FLASH;
    s.flash_step = SUPER_FLASH_STEP;
    s.flash_frame = 0;
    return s;
}
constexpr SpecialRow SUPER = SuperRow();

}  // namespace

void mar_RunBlastWeak(Fighter* f, StateRecord* s) { RunBlast(f, s, &BLAST_WEAK); }
void mar_RunBlastStrong(Fighter* f, StateRecord* s) { RunBlast(f, s, &BLAST_STRONG); }
void mar_RunBlastEx(Fighter* f, StateRecord* s) { RunBlast(f, s, &BLAST_EX); }
void mar_RunHighBlastWeak(Fighter* f, StateRecord* s) { RunBlast(f, s, &HIGH_WEAK); }
void mar_RunHighBlastStrong(Fighter* f, StateRecord* s) { RunBlast(f, s, &HIGH_STRONG); }
void mar_RunHighBlastEx(Fighter* f, StateRecord* s) { RunBlast(f, s, &HIGH_EX); }

void mar_RunSuper(Fighter* f, StateRecord* s) {
    const MoveFrame k = mar_RunSpecialFrame(f, s, &SUPER);
    if (!At(k, SUPER_FLASH_STEP, 1)) return;
    const int32_t x = FighterWorld(f)->camera.x * 10 + VIEW_CENTRE - f->facing * SHOT_BEHIND;
    SpawnObject(f, MAR_OBJ_SUPER_SHOT, SUPER_SHOT_ARG, SUPER_SHOT_PARAM, (int16_t)x, (int16_t)(f->pos_y + SHOT_BELOW),
                f->facing);
}
