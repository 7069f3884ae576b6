// esc's projectile specials (106..108), which throw one shot each from above
// and ahead of esc, and its supers (130 on the ground, 131 in the air), which
// flash, hop and release the burst. None strikes by itself.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Layers passed into the step tables: 6 for the plain specials, 7 for the EX special and 8 for
// both supers.
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t LAYER_SUPER = 8;

// ---- projectiles ----

constexpr int32_t THROW_STEP = 7;
// Offset of the thrown shot from esc, with x scaled by facing; Projectile places the throw step's
// effect with the same numbers, so the effect and the shot start at one point.
constexpr int16_t SHOT_AHEAD = 420;
constexpr int16_t SHOT_ABOVE = -960;
constexpr uint8_t SHOT_ARG = 3;
constexpr int32_t NOT_STRUCK_BY_FIGHTERS = 1;  // object param: fighters' attacks pass through it
// On the throw and two frames after it, the EX special and the super may cut in.
constexpr uint32_t THROW_CANCEL = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);
// Counted in frames of step 8: with 2, the cancel window covers all of step 7 and then frames 0
// and 1 of step 8.
constexpr uint8_t THROW_CANCEL_FRAMES_AFTER = 2;

// Links each projectile special to the object it spawns, the layer of its step table and whether
// it is built as the paid EX version.
struct ShotKind {
    int32_t object;
    uint8_t layer;
    bool ex;
};

// Builds one special's row from a list of frames per step, which EscSteps pairs with the sprites
// below; every caller passes 15 frames, one for each sprite.
template <size_t N>
constexpr SpecialRow Projectile(const ShotKind& shot, const uint16_t (&frames)[N], int16_t first_box) {
    constexpr int16_t sprites[] = {255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269};
    SpecialRow row = {.move = SpecialMove(EscSteps(shot.layer, frames, sprites, first_box))};
    row.move.sounds[0] = {.sound = 14, .step = 2};
    row.move.sounds[1] = {.sound = 29, .step = THROW_STEP};
    row.move.effects[0] = {.kind = 34, .dx = SHOT_AHEAD, .dy = SHOT_ABOVE, .step = THROW_STEP};
    // Only the EX row gets a flash, costing 1000 with a 60-frame freeze on step 0 frame 4, and
    // sets its strike and ground-throw masks on step 0 alone.
    if (shot.ex) {
        row.move.voice = {.voice = 49, .choices = 2, .priority = 4};
        row.open = {.after_image = 5};
        row.flash = {
            .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6};
        row.flash_step = 0;
        row.flash_frame = 4;
        row.masks.strike = StepBit(0);
        row.masks.ground_throw = StepBit(0);
    } else {
        // The plain specials open with power 64 instead and have no flash.
        row.open = {.power = 64};
    }
    row.masks.air_throw = EVERY_STEP;
    row.masks.counter = StepRange(0, THROW_STEP);
    row.attacks[0] = {0, 0, MARKER_ATTACK};
    // The marker attack is cleared from step 8, the step after the throw; any hit comes from the
    // spawned shot.
    row.clear_step = THROW_STEP + 1;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}

constexpr ShotKind WEAK_SHOT = {ESC_OBJ_SHOT_WEAK, LAYER_SPECIAL, false};
constexpr ShotKind STRONG_SHOT = {ESC_OBJ_SHOT_STRONG, LAYER_SPECIAL, false};
constexpr ShotKind EX_SHOT = {ESC_OBJ_SHOT_EX, LAYER_EX, true};

// Only the strong special gets a cancel, from the first frame of the throw step, with
// half_power_cancel 3.
constexpr SpecialRow StrongProjectile(const uint16_t (&frames)[15]) {
    SpecialRow row = Projectile(STRONG_SHOT, frames, 319);
    row.cancel = {.step = THROW_STEP, .frame = 0, .half_power_cancel = 3};
    return row;
}

// clang-format off
constexpr QuickPair<SpecialRow> WEAK_PROJECTILE = {
    Projectile(WEAK_SHOT, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 3, 3}, 304),
    Projectile(WEAK_SHOT, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2}, 304)};
// In each pair the second row has shorter steps; for example, the strong recovery step 12 drops
// from 12 frames to 6.
constexpr QuickPair<SpecialRow> STRONG_PROJECTILE = {
    StrongProjectile({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 12, 3, 3}),
    StrongProjectile({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 6, 2, 2})};
// The EX rows both keep a 10-frame first step, so only the later steps get faster.
constexpr QuickPair<SpecialRow> EX_PROJECTILE = {
    Projectile(EX_SHOT, {10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 3, 3}, 334),
    Projectile(EX_SHOT, {10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2}, 334)};
// clang-format on

void RunProjectile(Fighter* f, StateRecord* s, const ShotKind& shot, const QuickPair<SpecialRow>* rows) {
    // ByEntryPowerUp picks one row of the pair; k reports the step and frame that RunSpecial just
    // ran.
    const MoveFrame k = RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, rows));
    SetPosture(f, 0, 0, 1);
    // Runs only on the first frame of the throw step, so one shot per run; with facing -1 at x
    // 5000 the shot is placed at x 4580 and 960 above esc's y.
    if (At(k, THROW_STEP, 0)) {
        // With every slot taken nothing is thrown and the move goes on.
        SpawnObject(f, shot.object, SHOT_ARG, NOT_STRUCK_BY_FIGHTERS, (int16_t)(f->pos_x + f->facing * SHOT_AHEAD),
                    (int16_t)(f->pos_y + SHOT_ABOVE), f->facing);
    }
    // Never opened on the move's last frame; otherwise open during step 7 and frames 0 and 1 of
    // step 8.
    if (!k.last && (k.step == THROW_STEP || (k.step == THROW_STEP + 1 && k.frame < THROW_CANCEL_FRAMES_AFTER))) {
        DeclareWindows(f, THROW_CANCEL);
    }
}

// ---- supers ----

constexpr int32_t HOP_STEP = 8;
constexpr int32_t BURST_STEP = 9;
constexpr int32_t FALL_FIRST = 16;  // steps 16 and 17 repeat until esc lands
constexpr int32_t FALL_LAST = 17;
constexpr int32_t LANDED_STEP = 18;
constexpr int16_t BURST_AHEAD = 960;
constexpr int16_t BURST_ABOVE = -960;
constexpr uint8_t BURST_ARG = 4;
constexpr uint8_t FREEZE_EXEMPT_FRAMES = 20;  // esc runs on through 20 of the 60 frozen frames

// Builds the 19 super steps: steps 0..11 use sprites 339..350 and 12..18 the tail list, while
// boxes run 548..563 for steps 0..15 and then 28..30. Step 13, for example, gets sprite 52 and box
// 561. Only the frame counts of steps 7 and 18 are set by the caller.
constexpr StepTable SuperSteps(uint16_t step_7, uint16_t step_18) {
    constexpr uint16_t frames[] = {5, 3, 3, 3, 3, 3, 5, 3, 3, 3, 3, 10, 5, 5, 5, 5, 5, 5, 5};
    constexpr int16_t tail_sprites[] = {51, 52, 53, 54, 48, 49, 39};
    constexpr int16_t tail_boxes[] = {28, 29, 30};
    StepTable t = {19, NO_LOOP, LAYER_SUPER, {}};
    for (int i = 0; i < 19; ++i) {
        const int16_t sprite = i < 12 ? (int16_t)(339 + i) : tail_sprites[i - 12];
        const int16_t box = i < 16 ? (int16_t)(548 + i) : tail_boxes[i - 16];
        t.rows[i] = {frames[i], sprite, box};
    }
    t.rows[7].frames = step_7;
    t.rows[18].frames = step_18;
    return t;
}

// The air version is airborne and hangs from step 0; the ground version stands still until the hop
// at step 8. Both release the burst at step 9.
constexpr SpecialRow Super(bool air, const StepTable& steps) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = {.voice = 51, .choices = 2, .priority = 5};
    row.move.sounds[0] = {.sound = 15, .step = HOP_STEP};
    row.move.sounds[1] = {.sound = 29, .step = BURST_STEP};
    row.open = {.after_image = 7, .air_moves = AIR_MOVES_ONE_SPECIAL};
    row.attacks[0] = {0, 0, MARKER_ATTACK};
    row.clear_step = BURST_STEP + 1;
    row.flash = {.cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dy = -1280, .sound = 62, .popup = 20};
    row.flash_step = 0;
    row.flash_frame = 4;
    row.flash_voice = {.voice = 63, .choices = 2, .priority = 5};
    row.masks.strike = StepRange(0, 10);
    row.masks.counter = StepRange(0, 9);
    if (air) {
        row.masks.airborne = StepRange(0, FALL_LAST);
        row.masks.ground_throw = StepRange(0, FALL_LAST);
        row.masks.air_throw = StepBit(LANDED_STEP);
        row.motions[0] = MoveOn(0, HOP_STEP - 1, 0, -1, 0, 1, MOTION_GRAVITY);  // hangs in the air
    } else {
        row.masks.airborne = StepRange(HOP_STEP, FALL_LAST);
        row.masks.ground_throw = StepRange(HOP_STEP, FALL_LAST);
        row.masks.air_throw = StepRange(0, HOP_STEP - 1) | StepBit(LANDED_STEP);
        row.motions[0] = StopOn(0, HOP_STEP - 1);
    }
    // Both versions hop from step 8 with the values 60 and -80 under gravity, and the fall lasts
    // until RunSuperRow sees the motion cleared.
    row.motions[1] = StartAt(HOP_STEP, 60, -80, 0, 3, MOTION_GRAVITY);
    row.motions[2] = StopOn(LANDED_STEP, LANDED_STEP);
    return row;
}

// The quick rows shorten only step 7, from 3 frames to 2, and step 18, from 5 frames to 3.
constexpr QuickPair<SpecialRow> GROUND_SUPER = {Super(false, SuperSteps(3, 5)), Super(false, SuperSteps(2, 3))};
constexpr QuickPair<SpecialRow> AIR_SUPER = {Super(true, SuperSteps(3, 5)), Super(true, SuperSteps(2, 3))};

void RunSuperRow(Fighter* f, StateRecord* s, const QuickPair<SpecialRow>* rows) {
    // Landing is checked before the frame runs, so the frame after landing already plays step 18
    // from frame 0; cleared motion outside steps 16 and 17 changes nothing.
    const bool falling = s->step == FALL_FIRST || s->step == FALL_LAST;
    if (falling && f->motion.mode == MOTION_CLEARED) {
        s->step = LANDED_STEP;
        s->step_frame = 0;
    }
    const SpecialRow* row = ByEntryPowerUp(s, ESC_QUICK_MODE, rows);
    const MoveFrame k = RunSpecial(f, s, row);
    // At the flash frame (step 0, frame 4), esc is exempted for 20 frames of the 60-frame freeze.
    if (At(k, row->flash_step, row->flash_frame)) RequestFreezeExempt(f, FREEZE_EXEMPT_FRAMES);
    if (At(k, BURST_STEP, 0)) {
        // With every slot taken the super still plays out, without its burst.
        SpawnObject(f, ESC_OBJ_BURST, BURST_ARG, NOT_STRUCK_BY_FIGHTERS, (int16_t)(f->pos_x + f->facing * BURST_AHEAD),
                    (int16_t)(f->pos_y + BURST_ABOVE), f->facing);
    }
    // On the move's last frame, all four air move flags are set to zero.
    if (k.last) SetAirMoveFlags(f, 0, 0, 0, 0);
    // Out of the fall's last step the fall starts again; only landing leaves it.
    if (k.step == FALL_LAST && k.step_end) {
        s->step = FALL_FIRST;
        s->step_frame = 0;
    }
}

}  // namespace

// The ShotKind chooses the object that is spawned, while the pair of rows carries the layer and
// the timings.
void esc_RunProjectileWeak(Fighter* f, StateRecord* s) { RunProjectile(f, s, WEAK_SHOT, &WEAK_PROJECTILE); }
void esc_RunProjectileStrong(Fighter* f, StateRecord* s) { RunProjectile(f, s, STRONG_SHOT, &STRONG_PROJECTILE); }
void esc_RunProjectileEx(Fighter* f, StateRecord* s) { RunProjectile(f, s, EX_SHOT, &EX_PROJECTILE); }
void esc_RunSuper(Fighter* f, StateRecord* s) { RunSuperRow(f, s, &GROUND_SUPER); }
void esc_RunAirSuper(Fighter* f, StateRecord* s) { RunSuperRow(f, s, &AIR_SUPER); }
