// fan's blasts: on the ground 109 (a blast at its feet, a hop, one ahead),
// 110 (a sliding strike, a blast ahead, a hop back) and the EX 111 (a double
// sliding strike whose clean second hit sets eight sparks orbiting the
// opponent); in the air 112 (a hover, a hop, a blast where fan is), 113 (a
// blast on the floor ahead) and the EX 114 (five blasts around fan).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/fan/fan_techniques.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
constexpr uint32_t CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
constexpr uint8_t EX_ARG = 4;
constexpr int16_t STEP_SOUND = 14;
constexpr int16_t STRIKE_SOUND = 15;
constexpr int16_t ATTACK_SOUND = 30;  // after voice A
constexpr int16_t DASH_EFFECT = 5;
constexpr int16_t DASH_SOUND = 8;
constexpr int16_t DUST_EFFECT = 3;
constexpr int16_t DUST_SOUND = 4;
constexpr int32_t OVERLAY_BLEND = 2;  // additive
constexpr uint8_t OVERLAY_ALPHA = 128;

// Overlays over fan by step; -1 none.
struct Overlay {
    uint8_t step;
    int16_t sprite;
};
// Checks every entry without stopping at the first match, so two entries sharing a step would both
// be declared. The overlay is drawn at fan's own position with the shared additive blend and
// alpha. A null table with a count of 0 is fine, as the loop never runs; the strong air blast
// relies on this.
void DeclareOverlay(Fighter* f, const Overlay* overlays, int count, int32_t step) {
    for (int i = 0; i < count; ++i) {
        if (overlays[i].step == step) {
            SetOverlaySprite(f, overlays[i].sprite, f->pos_x, f->pos_y, OVERLAY_BLEND, OVERLAY_ALPHA);
        }
    }
}

// EX rows get only the after image, while the others get the special power and one special in the
// air. The air blasts reuse this builder and then override air_moves with their own setting.
constexpr FanSpecial GroundBlast(const StepTable& steps, bool ex) {
    FanSpecial row = {.special = {.move = SpecialMove(steps)}};
    if (ex) {
        row.special.open.after_image = FAN_EX_AFTER_IMAGE;
    } else {
        row.special.open.power = FAN_SPECIAL_POWER;
        row.special.open.air_moves = AIR_MOVES_ONE_SPECIAL;
    }
    return row;
}

// clang-format off
// 109 weak blast: one blast at fan's feet, a hop forward and one ahead.
constexpr FanSpecial BlastWeak() {
    // Seventeen steps, numbered 0..16. The hop forward is airborne in steps 9..15, and the motion
    // stops on the last step, 16.
    FanSpecial row = GroundBlast(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP,
        {2, 3, 1, 1, 3, 3, 3, 3, 1, 1, 1, 3, 3, 3, 3, 9, 5},
        {263, 264, 265, 266, 267, 267, 268, 269, 270, 270, 271, 272, 272, 272, 272, 272, 273}, 469), false);
    SpecialRow& s = row.special;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = 11;
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 2};
    s.move.sounds[1] = {.sound = ATTACK_SOUND, .step = 4};
    s.move.sounds[2] = {.sound = STEP_SOUND, .step = 9};
    s.move.sounds[3] = {.sound = ATTACK_SOUND, .step = 11};
    s.motions[0] = StopOn(0, 8);
    s.motions[1] = StartAt(9, 150, -160, 0, 20, MOTION_GRAVITY);  // the hop forward
    s.motions[2] = StartAt(12, 50, -8, 0, 4, MOTION_GRAVITY);
    s.motions[3] = StopOn(16, 16);
    s.masks.airborne = StepRange(9, 15);
    s.masks.strike = StepRange(0, 3);
    // The ground throw mask covers the opening steps and the airborne ones. The air throw mask is
    // the exact complement of the airborne steps.
    s.masks.ground_throw = StepRange(0, 3) | StepRange(9, 15);
    s.masks.air_throw = EVERY_STEP & ~StepRange(9, 15);
    s.masks.counter = StepRange(0, 10);
    row.voices[0] = FanVoiceA(4);
    row.voices[1] = FanVoiceA(11);
    row.objects[0] = {.step = 3, .kind = FAN_OBJ_BLAST_NEAR};
    row.objects[1] = {.step = 10, .kind = FAN_OBJ_BLAST_AHEAD, .dx = 800, .dy = -400};
    // The EX window and the half cancel open at the step where the move's object comes out (step 3
    // here). The other blasts follow the same rule: step 9 frame 4 for the strong blast, step 15
    // frame 25 for the EX.
    row.ex_window = {3, 0, 5, 0};
    row.half_cancel = {3, 0, 0};
    return row;
}
constexpr FanSpecial BLAST_WEAK = BlastWeak();
constexpr Overlay BLAST_WEAK_OVERLAYS[] = {{2, 378}, {3, 379}, {9, 383}, {10, 384}};

// 110 strong blast: a sliding strike, the blast ahead, a hop back.
constexpr FanSpecial BlastStrong() {
    // Eighteen steps, numbered 0..17. The hop back starts at step 10, is airborne through step 16,
    // and stops on step 17.
    FanSpecial row = GroundBlast(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP,
        {2, 2, 2, 5, 5, 1, 2, 2, 2, 9, 2, 3, 5, 5, 5, 5, 25, 9},
        {125, 239, 126, 240, 241, 242, 243, 244, 245, 252, 253, 253, 48, 49, 50, 51, 52, 31}, 336), false);
    SpecialRow& s = row.special;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = {.flags = MID, .attack_class = ATTACK_CLASS_SPECIAL,
                    .damage = 545, .strength = 4, .spark = 12, .on_hit = CANCELS}};
    s.clear_step = 10;
    s.active = StepBit(6);
    s.move.voice = {.voice = 36, .choices = 2, .chance = 100, .priority = 3, .step = 3};
    s.move.effects[0] = {.kind = DASH_EFFECT, .dx = -640, .step = 3};
    s.move.sounds[0] = {.sound = DASH_SOUND, .step = 3};
    s.move.sounds[1] = {.sound = STEP_SOUND, .step = 5};
    s.motions[0] = StartAt(3, 300, 0, 90, 0, MOTION_SLIDE);
    s.motions[1] = StopOn(0, 2);
    s.motions[2] = StartAt(10, -30, -101, 0, 4, MOTION_GRAVITY);  // the hop back
    s.motions[3] = StopOn(17, 17);
    s.masks.airborne = StepRange(10, 16);
    s.masks.strike = StepRange(9, 11);
    s.masks.ground_throw = StepRange(10, 16);
    s.masks.air_throw = EVERY_STEP & ~StepRange(10, 16);
    s.masks.counter = StepRange(0, 9);
    row.voices[0] = {.voice = 38, .choices = 2, .chance = 100, .priority = 3, .step = 9, .frame = 4};
    // The blast comes out on the same step and frame as voice 38, 950 ahead of fan.
    row.objects[0] = {.step = 9, .frame = 4, .kind = FAN_OBJ_BLAST_STRONG, .dx = 950};
    row.ex_window = {9, 4, 9, 255};
    row.half_cancel = {9, 4, 0};
    return row;
}
constexpr FanSpecial BLAST_STRONG = BlastStrong();

// 111 EX blast: two sliding strikes; the eight sparks follow a clean second hit.
constexpr AttackRow EX_STRIKE = {.flags = MID, .attack_class = ATTACK_CLASS_EX, .damage = 272, .strength = 6,
                                 .spark = 12, .on_hit = CANCELS};
// Seventeen steps. The first strike is active at step 5 and the second at step 11. Step 14 reads
// the second strike's result, and step 15, which lasts 50 frames, releases the orbit at its frame
// 25.
constexpr FanSpecial BlastEx() {
    FanSpecial row = GroundBlast(StepsFromBox(FAN_LAYER_EX, NO_LOOP,
        {2, 2, 2, 5, 1, 2, 2, 2, 3, 3, 3, 2, 2, 2, 5, 50, 5},
        {125, 239, 126, 240, 242, 243, 244, 245, 246, 251, 189, 190, 191, 193, 194, 195, 131}, 362), true);
    SpecialRow& s = row.special;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = EX_STRIKE};
    // A copy of EX_STRIKE with its own hit cases and a repeat limit of 3. Its on_hit is narrowed
    // from CANCELS to the power cancel alone.
    AttackRow second = EX_STRIKE;
    second.cases[0] = {HIT_CASES_ALL_HEIGHTS, 14, 6, 2, 2, 4};
    second.cases[1] = {HIT_CASE_REPEAT, 11, 6, 4, 4, 2};
    second.repeat_limit = 3;
    second.on_hit = KindBit(ACTION_KIND_POWER_CANCEL);
    s.attacks[1] = {.step = 11, .frame = 0, .attack = second};
    s.active = StepBit(5) | StepBit(11);
    s.flash = FAN_EX_FLASH;
    s.flash_step = 2;
    s.move.voice = {.voice = 40, .choices = 2, .chance = 100, .priority = 4, .step = 3};
    s.move.effects[0] = {.kind = DASH_EFFECT, .dx = -640, .step = 3};
    s.move.sounds[0] = {.sound = DASH_SOUND, .step = 3};
    s.move.sounds[1] = {.sound = STRIKE_SOUND, .step = 4};
    s.move.sounds[2] = {.sound = STRIKE_SOUND, .step = 11};
    s.motions[0] = StartAt(3, 500, 0, 90, 0, MOTION_SLIDE);
    s.motions[1] = StartAt(9, 50, 0, 90, 0, MOTION_SLIDE);
    s.motions[2] = StopOn(0, 2);
    s.motions[3] = MoveOnFrames(12, 1, 1, 0, 0, 0, 0, MOTION_STOP);
    s.motions[4] = StopOn(13, 16);
    s.masks.strike = StepRange(0, 3);
    s.masks.ground_throw = StepRange(0, 3);
    // There is no airborne mask, so the whole EX blast stays on the ground. For that reason every
    // step is open to air throws.
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 13);
    // This window spans frames 25..29 of step 15, starting where the orbit sparks come out.
    row.ex_window = {15, 25, 15, 29};
    row.half_cancel = {15, 25, 0};
    return row;
}
constexpr FanSpecial BLAST_EX = BlastEx();
constexpr int32_t EX_RESULT_STEP = 14;
constexpr int32_t ORBIT_STEP = 15;
constexpr int32_t ORBIT_FRAME = 25;
// This is set to 1 only at step 14 frame 0, when the recorded result is a hit. Otherwise it keeps
// whatever value it already held.
constexpr int32_t CLEAN_SECOND_HIT = 0;  // frame_locals[0]: 1 when the second strike hit cleanly

// The air blasts hang, hop and fall in a loop of two steps until the landing
// test sends them to their landing step.
struct AirBlast {
    FanSpecial row;
    uint8_t landing_first;  // airborne steps tested for the landing
    uint8_t landing_last;
    uint8_t landing_step;
    uint8_t loop_last;  // after it comes loop_to again
    uint8_t loop_to;
};

// 112 weak air blast and 114 EX air blast
constexpr AirBlast AirBlastAt(bool ex) {
    // All twelve steps share these sprites. The weak and EX timings differ only in step 0: 3
    // frames against 5.
    constexpr int16_t SPRITES[12] = {269, 270, 270, 271, 272, 272, 272, 272, 272, 39, 40, 31};
    constexpr uint16_t WEAK_FRAMES[12] = {3, 1, 1, 1, 3, 3, 3, 3, 10, 5, 5, 6};
    constexpr uint16_t EX_FRAMES[12] = {5, 1, 1, 1, 3, 3, 3, 3, 10, 5, 5, 6};
    // Steps 6..10 are tested for touching down, which jumps to step 11. Reaching the end of step
    // 10 goes back to step 9 instead.
    AirBlast b = {.row = GroundBlast(ex ? StepsFromBox(FAN_LAYER_EX, NO_LOOP, EX_FRAMES, SPRITES, 498)
                                        : StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP, WEAK_FRAMES, SPRITES, 486), ex),
                  .landing_first = 6, .landing_last = 10, .landing_step = 11, .loop_last = 10, .loop_to = 9};
    SpecialRow& s = b.row.special;
    // This replaces the one-special allowance that GroundBlast gives non-EX rows.
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = 4;
    s.move.sounds[0] = {.sound = STEP_SOUND, .step = 2};
    s.move.sounds[1] = {.sound = DUST_SOUND, .step = 11};
    s.move.effects[0] = {.kind = DUST_EFFECT, .step = 11};
    s.motions[0] = MoveOn(0, 1, 0, -1, 0, 1, MOTION_GRAVITY);  // hanging
    s.motions[1] = StartAt(2, 75, -80, 0, 10, MOTION_GRAVITY);
    s.motions[2] = StartAt(5, 25, -8, 0, 4, MOTION_GRAVITY);
    s.motions[3] = StopOn(11, 11);
    // Steps 0..10 are in the air, and only the landing step 11 takes air throws.
    s.masks.airborne = StepRange(0, 10);
    s.masks.ground_throw = StepRange(0, 10);
    s.masks.air_throw = StepBit(11);
    s.masks.counter = StepRange(0, 3);
    b.row.ex_window = {3, 0, 5, 0};
    b.row.half_cancel = {3, 0, 0};
    if (ex) {
        s.flash = FAN_EX_FLASH;
        s.flash_step = 0;
        s.flash_frame = 4;
        s.flash_voice = {.voice = 40, .choices = 2, .chance = 100, .priority = 4};
        s.masks.strike = StepRange(0, 2);
        // This adds to the landing step rather than replacing it, so steps 0..2 and 11 take air
        // throws.
        s.masks.air_throw |= StepRange(0, 2);
        s.masks.counter = StepRange(0, 4);
        s.move.sounds[2] = {.sound = ATTACK_SOUND, .step = 3};
        // Five EX blasts come out across steps 3..6 at offsets around fan. The last one has no
        // offset, so it appears at fan's own position.
        b.row.objects[0] = {.step = 3, .frame = 0, .kind = FAN_OBJ_EX_AIR_BLAST, .arg = EX_ARG, .dx = 800, .dy = 400};
        b.row.objects[1] = {.step = 4, .frame = 1, .kind = FAN_OBJ_EX_AIR_BLAST, .arg = EX_ARG, .dx = -400, .dy = -800};
        b.row.objects[2] = {.step = 5, .frame = 0, .kind = FAN_OBJ_EX_AIR_BLAST, .arg = EX_ARG, .dx = -200, .dy = 800};
        b.row.objects[3] = {.step = 5, .frame = 2, .kind = FAN_OBJ_EX_AIR_BLAST, .arg = EX_ARG, .dx = 200, .dy = -400};
        b.row.objects[4] = {.step = 6, .frame = 1, .kind = FAN_OBJ_EX_AIR_BLAST, .arg = EX_ARG};
    } else {
        s.move.sounds[2] = {.sound = ATTACK_SOUND, .step = 4};
        b.row.voices[0] = FanVoiceA(4);
        b.row.objects[0] = {.step = 3, .kind = FAN_OBJ_AIR_BLAST};
    }
    return b;
}
constexpr AirBlast AIR_BLAST_WEAK = AirBlastAt(false);
constexpr AirBlast AIR_BLAST_EX = AirBlastAt(true);
constexpr Overlay AIR_BLAST_OVERLAYS[] = {{2, 383}, {3, 384}};

// 113 strong air blast: the blast on the floor ahead, however high fan is.
constexpr AirBlast AirBlastStrong() {
    // Eight steps with step 3 held for 35 frames. Touching down in steps 1..6 goes to the landing
    // step 7, and the end of step 6 loops back to step 5.
    AirBlast b = {.row = GroundBlast(StepsFromBox(FAN_LAYER_SPECIAL, NO_LOOP, {5, 3, 5, 35, 5, 5, 5, 6},
                                                  {233, 234, 235, 236, 237, 238, 40, 31}, 354), false),
                  .landing_first = 1, .landing_last = 6, .landing_step = 7, .loop_last = 6, .loop_to = 5};
    SpecialRow& s = b.row.special;
    s.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    s.attacks[0] = {.step = 0, .frame = 0, .attack = MARKER_ATTACK};
    s.clear_step = 3;
    s.move.voice = {.voice = 38, .choices = 2, .chance = 100, .priority = 3, .step = 2};
    s.move.sounds[0] = {.sound = DUST_SOUND, .step = 7};
    s.move.effects[0] = {.kind = DUST_EFFECT, .step = 7};
    s.motions[0] = StartAt(0, -10, -50, 0, 4, MOTION_GRAVITY);
    s.motions[1] = StopOn(7, 7);
    s.masks.airborne = StepRange(0, 6);
    s.masks.ground_throw = StepRange(0, 6);
    s.masks.air_throw = StepBit(7);
    s.masks.counter = StepRange(0, 2);
    b.row.objects[0] = {.step = 2, .kind = FAN_OBJ_FLOOR_BLAST, .dx = 950, .on_floor = 1};
    b.row.ex_window = {2, 0, 2, 255};
    b.row.half_cancel = {2, 0, 0};
    return b;
}
constexpr AirBlast AIR_BLAST_STRONG = AirBlastStrong();
// clang-format on

void RunAirBlast(Fighter* f, StateRecord* s, const AirBlast* b, const Overlay* overlays, int overlay_count) {
    // Touching down in the airborne steps: this frame is the landing step's first.
    if (s->step >= b->landing_first && s->step <= b->landing_last && f->motion.mode == MOTION_CLEARED) {
        // Resetting step_frame makes the landing step start from its first frame on this very
        // frame.
        s->step = b->landing_step;
        s->step_frame = 0;
    }
    // This is recorded before the run, because fan_RunSpecial may advance the step. In both air
    // blasts landing_step equals loop_last + 1. Without the redirect below, running off the end of
    // the loop would enter the landing step while still airborne. For example, the weak blast ends
    // step 10, moves to 11, and is sent back to 9.
    const bool looping = s->step == b->loop_last;
    const MoveFrame k = fan_RunSpecial(f, s, &b->row);
    if (looping && s->step == b->loop_last + 1) s->step = b->loop_to;
    // The overlay follows the step the frame actually ran, k.step, not the step after the
    // redirect.
    DeclareOverlay(f, overlays, overlay_count, k.step);
}

}  // namespace

void fan_RunBlastWeak(Fighter* f, StateRecord* s) {
    const MoveFrame k = fan_RunSpecial(f, s, &BLAST_WEAK);
    // The count of 4 must match the size of BLAST_WEAK_OVERLAYS.
    DeclareOverlay(f, BLAST_WEAK_OVERLAYS, 4, k.step);
}

void fan_RunBlastStrong(Fighter* f, StateRecord* s) { fan_RunSpecial(f, s, &BLAST_STRONG); }

// The second strike lands at step 11, and its result is read at step 14 frame 0. The flag is kept
// in frame_locals so it survives until the orbit at step 15 frame 25.
void fan_RunBlastEx(Fighter* f, StateRecord* s) {
    // The second strike's result is read before the attack is cleared.
    if (s->step == EX_RESULT_STEP && s->step_frame == 0) {
        if (f->attack.result == HIT_RESULT_HIT) s->frame_locals[CLEAN_SECOND_HIT] = 1;
        ClearAttack(f);
    }
    const MoveFrame k = fan_RunSpecial(f, s, &BLAST_EX);
    // The sparks come out only if the flag was set this move.
    if (At(k, ORBIT_STEP, ORBIT_FRAME) && s->frame_locals[CLEAN_SECOND_HIT] == 1) {
        // At the opponent's x and fan's own height.
        const int16_t x = f->opponent->pos_x;
        // This walks the object kinds from ORBIT_0 to ORBIT_7 inclusive. It spawns eight objects
        // only because those kinds are numbered consecutively.
        for (int32_t kind = FAN_OBJ_ORBIT_0; kind <= FAN_OBJ_ORBIT_7; ++kind) {
            SpawnObject(f, kind, EX_ARG, 1, x, f->pos_y, f->facing);
        }
    }
}

void fan_RunAirBlastWeak(Fighter* f, StateRecord* s) { RunAirBlast(f, s, &AIR_BLAST_WEAK, AIR_BLAST_OVERLAYS, 2); }
// The strong air blast has no overlays, so it passes a null table with a count of 0.
void fan_RunAirBlastStrong(Fighter* f, StateRecord* s) { RunAirBlast(f, s, &AIR_BLAST_STRONG, nullptr, 0); }
void fan_RunAirBlastEx(Fighter* f, StateRecord* s) { RunAirBlast(f, s, &AIR_BLAST_EX, AIR_BLAST_OVERLAYS, 2); }
