// pat's chain super (130). `variant` is the link playing: 0 the opening,
// 1 to 10 follow-up strikes, each started by pat_CheckSuper when its input
// comes while the previous link's super window is open, 11 the launcher. A
// launcher that connects runs pat_Connect63, which brings pat back here in
// variant 12: the rise with the opponent spinning round pat (12), the fall
// (13) and the slam (14). The opening pays 3000 once for the whole chain;
// pat is armoured through every strike.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"
#include "shell/random.h"
#include "states/common.h"

namespace {

// Every chain strike can be guarded standing or crouching. Unlike LAUNCHER_FLAGS, it leaves out
// the air guard bit.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
// Given as the on_hit value of each strike built by Strike, and so of every link row except the
// rapid link, which has no row of its own.
constexpr uint32_t CHAIN_ON_HIT = KindBit(ACTION_KIND_SUPER) | KindBit(ACTION_KIND_POWER_CANCEL);
constexpr uint8_t LAYER_SUPER = 8;
// Used only in counter_until, where it means the link can be countered on every frame instead of
// only below a step.
constexpr uint8_t ALWAYS = 255;
// Variant numbers: 0..10 index LINKS and LINK_MOVES, 11 is the launcher, and 12..14 follow its
// catch. pat_RunChainSuper dispatches on these ranges.
constexpr int32_t OPENING = 0;
constexpr int32_t RAPID = 9;
constexpr int32_t LAUNCHER = 11;
constexpr int32_t RISE = 12;
constexpr int32_t FALL = 13;
constexpr int32_t SLAM = 14;

// clang-format off
constexpr AttackRow Strike(uint16_t damage, uint8_t strength, int32_t spark) {
    return {.flags = MID, .attack_class = ATTACK_CLASS_SUPER, .damage = damage, .strength = strength, .spark = spark,
            .on_hit = CHAIN_ON_HIT};
}
// Same as Strike, but the first hit case is replaced for a standing opponent with reaction 9, stun
// 5, knock-back 5, no launch and recovery 1.
constexpr AttackRow Knocking(uint16_t damage, uint8_t strength, int32_t spark) {
    AttackRow a = Strike(damage, strength, spark);
    a.cases[0] = {HIT_CASE_STAND, 9, 5, 5, 0, 1};
    return a;
}
// The uppercut's row: 480 damage and strength 6. Its single case covers all heights and gives a
// launch of 4.
constexpr AttackRow Uppercut() {
    AttackRow a = Strike(480, 6, 18);
    a.cases[0] = {HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2};
    return a;
}
// clang-format on

// One link: its steps, its strike, the steps it strikes on, the frames its
// next input is read on, its counter window and its sound.
struct Link {
    StepTable steps;
    AttackRow attack;  // flags 0: none on step 0
    // active_first..active_last is an inclusive range of steps, tested with Within, on which the
    // defined attack is switched active.
    uint8_t active_first;
    uint8_t active_last;
    // input_first..input_last is the inclusive range of steps on which the super window is
    // declared, so the next link can be taken.
    uint8_t input_first;
    uint8_t input_last;
    // Nonzero limits the input window to frame 0 of each step in the range. For example, the
    // uppercut reads input only on the first frame of steps 1..4.
    uint8_t input_first_frame_only;
    // Otherwise the link can be countered while its step is below this value; the opening, with
    // 11, can be countered on steps 0..10.
    uint8_t counter_until;  // ALWAYS: every frame
    int16_t sound;
    // The link's sound plays on this step; LinkMove copies both fields into the move's first sound
    // entry.
    uint8_t sound_step;
    // On frame 0 of this step the attack is cleared, one step after the last active step in every
    // row, such as 10 after the opening's 9.
    uint8_t clear_step;
    int16_t step_vx;  // forward every frame; 0 none
};

// Steps: {frames, sprite, box frame} as three columns.
// clang-format off
constexpr Link LINKS[LAUNCHER] = {
    // 0 the opening
    {StepColumns(LAYER_SUPER, NO_LOOP, {5, 2, 2, 2, 2, 2, 2, 2, 2, 5, 2, 15, 5},
                 {279, 280, 281, 282, 283, 284, 285, 257, 258, 259, 260, 261, 202},
                 {399, 400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411}),
     Strike(900, 5, 18), 9, 9, 9, 9, 0, 11, 18, 9, 10, 0},
    // 1 neutral A
    {StepColumns(LAYER_SUPER, NO_LOOP, {2, 2, 2, 2, 15, 5, 5}, {93, 94, 95, 96, 97, 98, 99},
                 {412, 413, 414, 415, 416, 417, 418}),
     Strike(900, 4, 17), 2, 4, 2, 4, 0, 5, 17, 2, 5, 50},
    // 2 neutral A
    {StepColumns(LAYER_SUPER, NO_LOOP, {2, 2, 2, 15}, {262, 263, 264, 265}, {419, 420, 421, 422}),
     Strike(100, 4, 17), 1, 2, 1, 2, 0, 3, 17, 1, 3, 50},
    // 3 neutral B
    {StepColumns(LAYER_SUPER, NO_LOOP, {2, 2, 2, 2, 15, 5, 5}, {151, 152, 153, 154, 155, 156, 157},
                 {423, 424, 425, 426, 427, 428, 429}),
     Knocking(100, 5, 18), 3, 4, 3, 4, 0, 5, 18, 3, 5, 50},
    // 4 neutral B
    {StepColumns(LAYER_SUPER, NO_LOOP, {3, 3, 2, 2, 2, 5, 20}, {144, 145, 146, 147, 148, 149, 150},
                 {430, 431, 432, 433, 434, 435, 436}),
     Strike(100, 4, 17), 3, 4, 3, 4, 0, 5, 17, 3, 5, 50},
    // 5 neutral C
    {StepColumns(LAYER_SUPER, NO_LOOP, {3, 3, 2, 2, 20, 5}, {91, 139, 140, 141, 142, 143},
                 {437, 438, 439, 440, 441, 442}),
     Strike(100, 4, 17), 3, 4, 3, 4, 0, 5, 17, 3, 5, 50},
    // 6 neutral C
    {StepColumns(LAYER_SUPER, NO_LOOP, {2, 2, 2, 2, 2, 2, 20, 5, 5}, {115, 100, 101, 102, 103, 104, 105, 106, 107},
                 {443, 444, 445, 446, 447, 448, 449, 450, 451}),
     Strike(100, 5, 18), 4, 6, 4, 6, 0, 7, 18, 4, 7, 50},
    // 7 neutral C
    {StepColumns(LAYER_SUPER, NO_LOOP, {5, 2, 20, 5, 5, 5}, {276, 277, 278, 276, 106, 107},
                 {452, 453, 454, 455, 456, 457}),
     Strike(100, 5, 18), 1, 2, 1, 2, 0, 3, 18, 1, 3, 50},
    // 8 neutral C
    {StepColumns(LAYER_SUPER, NO_LOOP, {3, 3, 3, 5, 25, 5, 3}, {112, 113, 114, 115, 116, 117, 23},
                 {458, 459, 460, 461, 462, 463, 464}),
     Knocking(100, 5, 18), 2, 3, 2, 3, 0, 4, 18, 2, 4, 50},
    // 9 forward C: 25 rapid strikes, defined step by step
    {StepColumns(LAYER_SUPER, NO_LOOP,
                 {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
                 {266, 267, 268, 269, 270, 271, 272, 266, 267, 268, 269, 270, 271, 272,
                  266, 267, 268, 269, 270, 271, 272, 266, 267, 268, 269, 274, 275, 272},
                 {465, 466, 467, 468, 469, 470, 471, 465, 466, 467, 468, 469, 470, 471,
                  465, 466, 467, 468, 469, 470, 471, 472, 473, 474, 475, 476, 477, 478}),
     {}, 1, 25, 0, 27, 1, ALWAYS, 17, 1, 26, 70},
    // 10 up C: the uppercut; 120 forward on the first frame of steps 0..4
    {StepColumns(LAYER_SUPER, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 20, 10},
                 {204, 114, 205, 206, 207, 208, 209, 210, 201, 204},
                 {479, 480, 481, 482, 483, 484, 485, 486, 487, 488}),
     Uppercut(), 1, 4, 1, 4, 1, 6, 18, 1, 5, 30},
};
// clang-format on

constexpr FlashCue SUPER_FLASH = {
    .cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dx = 0, .dy = -1280, .sound = 62, .popup = 20};
constexpr uint8_t SUPER_FREEZE_EXEMPT = 11;  // pat moves on for 11 frames of the freeze
// The flash, with its 3000 cost and 60-frame freeze, fires on frame 0 of step 1 of the opening
// only, so later links never pay again.
constexpr int32_t FLASH_STEP = 1;
// On frame 0 of step 7 the opening spawns its effect and starts its forward slide.
constexpr int32_t SLIDE_STEP = 7;
constexpr int32_t OPENING_INVULN_UNTIL = 7;  // strike and ground throw
// Steps 1..25 of the rapid link each define a fresh attack on their first frame, giving 25
// separate hits. Step 25 uses the strength-4 row instead of strength 3.
constexpr int32_t RAPID_LAST = 25;
constexpr uint8_t UPPERCUT_HITS = 4;
constexpr int32_t UPPERCUT_LUNGE_STEPS = 5;
constexpr int16_t UPPERCUT_LUNGE_VX = 120;

// clang-format off
constexpr AttackRow RAPID_STRIKE = {.flags = MID, .attack_class = ATTACK_CLASS_SUPER, .damage = 200, .strength = 3,
                                    .spark = 17, .freeze_kind = 2, .on_hit = CHAIN_ON_HIT};
// Identical to RAPID_STRIKE except for strength 4, used only for the final rapid strike.
constexpr AttackRow RAPID_LAST_STRIKE = {.flags = MID, .attack_class = ATTACK_CLASS_SUPER, .damage = 200,
                                         .strength = 4, .spark = 17, .freeze_kind = 2, .on_hit = CHAIN_ON_HIT};
// clang-format on

constexpr MoveRow LinkMove(const Link& link) {
    MoveRow row = SpecialMove(link.steps);
    // Windows are left to RunStrike, which declares them itself on every frame except the last.
    row.windows = WINDOWS_OWN;
    row.sounds[0] = {.sound = link.sound, .step = link.sound_step};
    return row;
}
// Built at compile time, one row per link and in the same order as LINKS, so LINK_MOVES[v] and
// LINKS[v] always describe the same link.
constexpr MoveRow LINK_MOVES[LAUNCHER] = {
    LinkMove(LINKS[0]), LinkMove(LINKS[1]), LinkMove(LINKS[2]),  LinkMove(LINKS[3]),
    LinkMove(LINKS[4]), LinkMove(LINKS[5]), LinkMove(LINKS[6]),  LinkMove(LINKS[7]),
    LinkMove(LINKS[8]), LinkMove(LINKS[9]), LinkMove(LINKS[10]),
};

// Inclusive on both ends: Within(4, 2, 4) is true.
bool Within(int32_t step, uint8_t first, uint8_t last) { return step >= first && step <= last; }

// Plays link v for one frame. The frame-0 work is keyed on the step and frame held before RunMove,
// while everything after RunMove uses the step and frame it returns. The caller must pass v in
// 0..10.
void RunStrike(Fighter* f, StateRecord* s, int32_t v) {
    const Link& link = LINKS[v];
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    if (frame == 0) {
        // The rapid link has an empty row with flags 0, so it defines nothing here; its hits come
        // from the per-step definitions below.
        if (step == 0 && link.attack.flags != 0) DefineAttack(f, &link.attack);
        if (v == OPENING && step == 0) {
            SetAfterImage(f, 7, 255);
            // GameRandom() % 2 is 0 or 1, so the opening voice is 26 or 27 at random.
            RequestVoice(f, 5, 26 + GameRandom() % 2, 100);
            AnnounceReversal(f);
        }
        if (v == OPENING && step == FLASH_STEP) {
            Flash(f, &SUPER_FLASH);
            // pat keeps moving for the first 11 of the flash's 60 freeze frames.
            RequestFreezeExempt(f, SUPER_FREEZE_EXEMPT);
        }
        if (v == OPENING && step == SLIDE_STEP) {
            // The effect appears 640 behind pat: facing 1 at x 5000 places it at 4360, and facing
            // -1 places it at 5640.
            SpawnEffect(4, f->facing, (int16_t)(f->pos_x - f->facing * 640), f->pos_y);
            PlayEffectSound(7);
            SetMotion(f, (int16_t)(f->facing * 200), 0, 90, 0, MOTION_SLIDE);
        }
        if (v == RAPID && step == 0) RequestVoice(f, 5, 28, 100);
        if (v == RAPID && step >= 1 && step <= RAPID_LAST) {
            DefineAttack(f, step == RAPID_LAST ? &RAPID_LAST_STRIKE : &RAPID_STRIKE);
            PlayEffectSound(17);
        }
        // Link 10 is the uppercut.
        if (v == 10 && step == 0) ModifyAttack(f, UPPERCUT_HITS, 0xffff, 255, 0, 0);
        // For the rapid link this is step 26, right after the last strike on step 25.
        if (step == link.clear_step) ClearAttack(f);
    }

    const MoveFrame k = RunMove(f, s, &LINK_MOVES[v]);
    // The opening keeps the slide started on step 7 until its motion reports cleared, then stops
    // it. Every other link instead resets a forward step motion on each frame.
    if (v == OPENING) {
        if (f->motion.mode == MOTION_CLEARED) StopMotion(f);
    } else {
        int16_t vx = link.step_vx;
        // The uppercut lunges at 120 on frame 0 of steps 0..4 and otherwise steps at 30. Step 2
        // frame 0 gives 120, step 2 frame 1 gives 30, and step 5 gives 30.
        if (v == 10 && k.frame == 0 && k.step < UPPERCUT_LUNGE_STEPS) vx = UPPERCUT_LUNGE_VX;
        SetMotion(f, (int16_t)(f->facing * vx), 0, 1, 0, MOTION_STEP);
    }
    SetPosture(f, 0, 0, 1);
    SetAttackActive(f, Within(k.step, link.active_first, link.active_last) ? 1 : 0);
    // Only the opening is invulnerable, during steps 0..6. Every link, the opening included, also
    // gets armour from GUARD_ARMOUR.
    const uint16_t opening = v == OPENING && k.step < OPENING_INVULN_UNTIL ? 1 : 0;
    const bool counter = link.counter_until == ALWAYS || k.step < link.counter_until;
    SetDefenceState(f, opening, opening, 1, counter ? 1 : 0, GUARD_ARMOUR);
    // On the last frame the after-image is cleared and no windows are declared, so no next link
    // can be started from it.
    if (k.last) {
        SetAfterImage(f, 0, 255);
        return;
    }
    // Opening example: input 9..9 with every frame allowed keeps the super window open for all of
    // step 9. The rapid link allows input on steps 0..27, but only on the first frame of each
    // step.
    const bool input =
        Within(k.step, link.input_first, link.input_last) && (link.input_first_frame_only == 0 || k.frame == 0);
    DeclareWindows(f, input ? KindBit(ACTION_KIND_SUPER) : WINDOWS_NONE);
}

// ---- the launcher and what follows its catch ----

constexpr uint32_t LAUNCHER_FLAGS =
    ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR | ATTACK_NO_REACTION | ATTACK_NO_KO;  // 0x2807
// The launcher does no damage and causes no reaction or KO. Its connect value of 63 leads to the
// catch, and it can also be guarded in the air.
constexpr AttackRow LAUNCHER_STRIKE = {.flags = LAUNCHER_FLAGS,
                                       .attack_class = ATTACK_CLASS_SUPER,
                                       .damage = 0,
                                       .strength = 6,
                                       .spark = 18,
                                       .connect = 63};
constexpr int32_t LAUNCHER_FRAMES = 15;
// Variant handed to the fall state when the launcher ends without catching.
constexpr int32_t LAUNCHER_FALL_VARIANT = 3;
// Kinds 1, 15, 16, 2..4, 8..11 and 17..19 as the launcher ends in the air.
constexpr uint32_t LAUNCHER_END = KindBit(ACTION_KIND_JUMP) | KindBit(ACTION_KIND_D) | KindBit(ACTION_KIND_POWER_UP) |
                                  KindRange(ACTION_KIND_A, ACTION_KIND_C) | KindRange(8, 11) | WINDOWS_SPECIALS;

// Counts its own frames in step_frame without a step table. It re-applies the same gravity motion,
// sprite 222 and armour on every frame, and keeps the attack active throughout.
void RunLauncher(Fighter* f, StateRecord* s) {
    const int32_t frame = s->step_frame;
    if (frame == 0) {
        SetAirMoveFlags(f, 0, 0, 0, 1);
        DefineAttack(f, &LAUNCHER_STRIKE);
    }
    SetMotion(f, (int16_t)(f->facing * 60), -135, 0, 4, MOTION_GRAVITY);
    SetPosture(f, 1, 0, 1);
    SetSprite(f, 222, LAYER_SUPER, 489);
    SetAttackActive(f, 1);
    SetDefenceState(f, 0, 0, 1, 1, GUARD_ARMOUR);
    // With 15 frames, frame 14 is the last. It opens the LAUNCHER_END windows and passes pat to
    // the fall in variant 3 instead of advancing the count.
    if (frame + 1 >= LAUNCHER_FRAMES) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        SetAfterImage(f, 0, 255);
        DeclareWindows(f, LAUNCHER_END);
        s->variant = LAUNCHER_FALL_VARIANT;
        RequestStateB(STATE_FALL, f);
        return;
    }
    DeclareWindows(f, WINDOWS_NONE);
    s->step_frame = frame + 1;
}

// Defined on the first rise frame but switched active only on frame 2 of the slam. It hits
// automatically, ignores invulnerability and deals 6600 damage.
constexpr AttackRow SLAM_STRIKE = {.flags = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT,
                                   .attack_class = ATTACK_CLASS_SUPER,
                                   .damage = 6600,
                                   .strength = 8,
                                   .spark = 1,
                                   .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 8, 8, -16, 4}},
                                   .combo_percent = 50};
constexpr int32_t RISE_LOCAL = 0;     // frame_locals[0]: frames of the rise
constexpr int32_t SINCE_CONNECT = 0;  // step_locals[0]: frames since the catch
constexpr int32_t RISE_FRAMES = 60;
constexpr int32_t CAMERA_HOLD = 2;
// The fall ends only when pos_y equals this value exactly, as tested in pat_RunChainSuper.
constexpr int16_t FLOOR_Y = 7599;

// Shared by the rise and the fall. s->step serves as the spin's sub-step 0..3, and s->step_frame
// as its frame count. Rising moves at vy -200 and falling at 600.
void RunAloft(Fighter* f, StateRecord* s, bool rising) {
    // SINCE_CONNECT is still 0 only on the first rise frame, so the slam's attack is defined once.
    // The count keeps climbing through the fall without a reset.
    if (rising && s->step_locals[SINCE_CONNECT] == 0) DefineAttack(f, &SLAM_STRIKE);
    s->step_locals[SINCE_CONNECT] += 1;
    SetCameraMode(f, CAMERA_HOLD);
    SetMotion(f, 0, rising ? -200 : 600, 0, 1, MOTION_GRAVITY);
    pat_SpinOpponent(f, s->step, LAYER_SUPER);
    pat_AdvanceSpin(s, &s->step);
    if (!rising) return;
    s->frame_locals[RISE_LOCAL] += 1;
    // After 60 rise frames the variant becomes FALL. step and step_frame are zeroed so the spin
    // starts again from sub-step 0.
    if (s->frame_locals[RISE_LOCAL] >= RISE_FRAMES) {
        s->variant = FALL;
        s->step = 0;
        s->step_frame = 0;
        s->frame_locals[RISE_LOCAL] = 0;
    }
}

constexpr int32_t SLAM_HIT_FRAME = 2;
constexpr int32_t SLAM_HOP_FRAME = 4;
constexpr int32_t SLAM_FALL_VARIANT = 2;

// Frames 0..2 keep the opponent held 450 ahead in pose 7. The attack is active only on frame 2,
// where the impact plays. Every frame except 4 stops motion and advances the count.
void RunSlam(Fighter* f, StateRecord* s) {
    const int32_t frame = s->step_frame;
    SetBoundMargins(f, 600, 150);
    SetPosture(f, frame == SLAM_HOP_FRAME ? 1 : 0, 0, 0);
    SetSprite(f, 227, LAYER_SUPER, 244);
    DeclareWindows(f, WINDOWS_NONE);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    if (frame <= SLAM_HIT_FRAME) {
        SetCameraMode(f, CAMERA_HOLD);
        PlaceHeldOpponent(f, 450, 0, 7, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (frame == SLAM_HIT_FRAME) {
        pat_Impact(f);
        PlayEffectSound(12);
        SetAttackActive(f, 1);
    }
    if (frame != SLAM_HOP_FRAME) {
        StopMotion(f);
        s->step_frame = frame + 1;
        return;
    }
    // Frame 4 hops pat back at 60 and up at -133, then hands over to the fall in variant 2 without
    // advancing step_frame.
    SetMotion(f, (int16_t)(f->facing * -60), -133, 0, 4, MOTION_GRAVITY);
    SetAirMoveFlags(f, 0, 0, 0, 0);
    s->variant = SLAM_FALL_VARIANT;
    RequestStateB(STATE_FALL, f);
}

}  // namespace

void pat_RunChainSuper(Fighter* f, StateRecord* s) {
    const int32_t v = s->variant;
    // A variant that is none of 0..13, including 14, goes to RunSlam.
    if (v >= OPENING && v < LAUNCHER) RunStrike(f, s, v);
    else if (v == LAUNCHER) RunLauncher(f, s);
    else if (v == RISE || v == FALL) RunAloft(f, s, v == RISE);
    else RunSlam(f, s);
    // The fall frame that finds pat on the floor still runs; the slam follows it.
    if (v == FALL && f->pos_y == FLOOR_Y) {
        // v was read before the dispatch, so a rise frame that has just switched to FALL is tested
        // only from the next frame. The slam restarts its count from frame 0.
        s->variant = SLAM;
        s->step = 0;
        s->step_frame = 0;
    }
}
