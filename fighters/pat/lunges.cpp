// pat's lunges (103, 104, 105): a slide forward with one heavy strike. The
// EX lunge first holds an armoured charge for as long as C stays held (at most
// 270 frames, counted in frame_locals[0]); a charge of 150 frames or more
// makes the lunge unguardable and much stronger.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"
#include "shell/random.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint8_t ACTIVE_FIRST = 4;
constexpr uint8_t ACTIVE_LAST = 5;
constexpr uint8_t CLEAR_STEP = 6;
constexpr uint8_t COUNTER_UNTIL = 7;  // a hit taken before step 7 is a counter hit
constexpr uint8_t ARMOUR_UNTIL = 6;   // powered: armoured before step 6

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// clang-format off
constexpr AttackRow WEAK_STRIKE = {.flags = MID, .attack_class = ATTACK_CLASS_SPECIAL, .damage = 1000, .strength = 6,
                                   .spark = 18, .power = 64, .on_hit = CANCELS};
constexpr AttackRow STRONG_STRIKE = {.flags = MID, .attack_class = ATTACK_CLASS_SPECIAL, .damage = 1440,
                                     .strength = 8, .spark = 20, .power = 64,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -12, 3}}, .on_hit = CANCELS};
// clang-format on

constexpr uint16_t LUNGE_FRAMES[] = {2, 2, 2, 2, 3, 3, 2, 16, 3, 3};
// Against LUNGE_FRAMES the strong lunge runs 3+3+3+3+3+3+2+46+5+5 = 76 frames instead of 38, most
// of it the 46-frame step 7 after the strike.
constexpr uint16_t STRONG_FRAMES[] = {3, 3, 3, 3, 3, 3, 2, 46, 5, 5};
constexpr int16_t LUNGE_SPRITES[] = {193, 194, 195, 196, 197, 198, 199, 200, 201, 202};

// Builds one lunge row from its steps, strike, voice and slide. A nonzero cancel adds a cancel
// window from step 3 with half_power_cancel 3, and only LUNGE_STRONG passes one.
constexpr SpecialRow Lunge(const StepTable& steps, const AttackRow& strike, VoiceCue voice, int16_t slide_vx,
                           int16_t slide_keep, uint8_t cancel) {
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.voice = voice;
    row.move.sounds[0] = {.sound = 7};
    row.move.sounds[1] = {.sound = 18, .step = 3};
    row.move.effects[0] = {.kind = 4, .dx = -640};
    row.attacks[0] = {.step = 0, .frame = 0, .attack = strike};
    row.active = StepRange(ACTIVE_FIRST, ACTIVE_LAST);
    row.clear_step = CLEAR_STEP;
    row.motions[0] = StartAt(0, slide_vx, 0, slide_keep, 0, MOTION_SLIDE);
    if (cancel) row.cancel = {.step = 3, .frame = 0, .power_cancel = 0, .half_power_cancel = 3};
    return row;
}

// 103 weak and 104 strong.
constexpr SpecialRow LUNGE_WEAK = Lunge(StepsFromBox(LAYER_SPECIAL, NO_LOOP, LUNGE_FRAMES, LUNGE_SPRITES, 247),
                                        WEAK_STRIKE, {.voice = 0, .choices = 2, .priority = 3}, 200, 90, 0);
constexpr SpecialRow LUNGE_STRONG = Lunge(StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRONG_FRAMES, LUNGE_SPRITES, 257),
                                          STRONG_STRIKE, {.voice = 2, .choices = 2, .priority = 3}, 400, 95, 1);

// Runs one frame of the weak or strong lunge. It spends the stock, runs the row and stops the
// slide once it ends, then sets defence from the step that the row reached.
void RunLunge(Fighter* f, StateRecord* s, const SpecialRow* row) {
    // Only step 0, frame 0 spends stock, so no later frame of the same lunge takes it again.
    if (s->step == 0 && s->step_frame == 0) pat_UseStock(f);
    const MoveFrame k = RunSpecial(f, s, row);
    StopOnceSlideEnds(f, k);
    // Armour needs a powered stock and lasts for steps 0 to 5, which covers the striking steps 4
    // and 5.
    const bool armoured = pat_IsStockPowered(f) && k.step < ARMOUR_UNTIL;
    SetDefenceState(f, 0, 0, 1, k.step < COUNTER_UNTIL ? 1 : 0, pat_Armour(armoured));
    if (k.last) SetAfterImage(f, 0, 255);
}

// ---- 105: the charge (variant 0), then the lunge (variant 1) ----

constexpr int32_t CHARGE_LOCAL = 0;     // frame_locals[0]: frames the charge has run
// RunCharge resets this to SHORT_STEP on its first frame, and RunExLunge raises it to LONG_STEP
// for a full charge. On every lunge frame it then picks which row runs.
constexpr int32_t LONG_STEP_LOCAL = 1;  // frame_locals[1]: the lunge's step 7, 30 or 52 frames
constexpr int32_t CLOSING_LOCAL = 0;    // step_locals[0]: 1 once a full-charge lunge hit cleanly
constexpr int32_t CHARGE_FLASH = 5;     // the power is spent on the sixth frame
constexpr int32_t CHARGE_SHOUT = 60;
constexpr int32_t CHARGE_WINDOW_END = 265;  // C's release is read while 5 < c < 265
constexpr int32_t CHARGE_MAX = 270;         // the lunge goes by itself then
// This is compared with the count that the charge left behind. Any count from 150 up to the 270
// set by CHARGE_MAX gives the full strike.
constexpr int32_t FULL_CHARGE = 150;
constexpr int32_t CHARGE_PICTURE_FRAMES = 5;
constexpr int32_t LUNGE_PHASE = 1;
constexpr uint16_t SHORT_STEP = 30;
constexpr uint16_t LONG_STEP = 52;
constexpr uint8_t EX_ARMOUR_UNTIL = 9;  // armoured on steps 0..8

// clang-format off
constexpr AttackRow EX_STRIKE = {.flags = MID, .attack_class = ATTACK_CLASS_EX, .damage = 2100, .strength = 8,
                                 .spark = 20, .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 8, 4, -12, 3}}, .on_hit = CANCELS};
// Against EX_STRIKE this strike can't be guarded, deals 5000 instead of 2100, has recovery 4
// instead of 3 and adds freeze_kind 4.
constexpr AttackRow FULL_STRIKE = {.flags = MID | ATTACK_UNGUARDABLE, .attack_class = ATTACK_CLASS_EX,
                                   .damage = 5000, .strength = 8, .spark = 20,
                                   .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 8, 4, -12, 4}}, .freeze_kind = 4,
                                   .on_hit = CANCELS};
// clang-format on

constexpr uint16_t EX_FRAMES[] = {2, 2, 2, 2, 3, 3, 2, SHORT_STEP, 5, 5};
// ExLunge overwrites this step's frame count. EX_FRAMES already holds SHORT_STEP there, so the EX
// lunge lasts 56 frames in all with 30 or 78 with 52.
constexpr int32_t LONG_STEP_INDEX = 7;

constexpr MoveRow ExLunge(uint16_t long_step) {
    MoveRow row = SpecialMove(StepsFromBox(LAYER_EX, NO_LOOP, EX_FRAMES, LUNGE_SPRITES, 269));
    row.steps.rows[LONG_STEP_INDEX].frames = long_step;
    row.motion[0] = StartAt(0, 500, 0, 90, 0, MOTION_SLIDE);
    row.voice = {.voice = 8, .choices = 2, .priority = 4};
    row.sounds[0] = {.sound = 7};
    row.sounds[1] = {.sound = 18, .step = 3};
    row.effects[0] = {.kind = 4, .dx = -640};
    return row;
}
constexpr MoveRow EX_LUNGE_SHORT = ExLunge(SHORT_STEP);
constexpr MoveRow EX_LUNGE_LONG = ExLunge(LONG_STEP);

// c is how many frames the charge has already run. The setup block therefore runs once, c + 1 is
// stored back each frame, and the variant moves on when that reaches CHARGE_MAX.
void RunCharge(Fighter* f, StateRecord* s) {
    const int32_t c = s->frame_locals[CHARGE_LOCAL];
    // The first frame defines EX_STRIKE, which stays inactive through the charge. It also resets
    // the step length to short, so any charge under 150 lunges with the short row.
    if (c == 0) {
        pat_UseStock(f);
        SetAfterImage(f, 5, 255);
        RequestVoice(f, 4, 4 + GameRandom() % 2, 100);
        AnnounceReversal(f);
        DefineAttack(f, &EX_STRIKE);
        s->frame_locals[LONG_STEP_LOCAL] = SHORT_STEP;
    }
    if (c == CHARGE_FLASH) Flash(f, &PAT_EX_FLASH);
    if (c == CHARGE_SHOUT) RequestVoice(f, 4, 6 + GameRandom() % 2, 100);

    StopMotion(f);
    SetPosture(f, 0, 0, 1);
    const bool even = (c / CHARGE_PICTURE_FRAMES) % 2 == 0;
    SetSprite(f, even ? 100 : 203, LAYER_EX, even ? 267 : 268);
    SetAttackActive(f, 0);
    // The first two defence flags are 1 on frames 0 to 5, up to and including the flash, and 0
    // after. GUARD_ARMOUR is passed on every charge frame.
    const uint16_t opening = c <= CHARGE_FLASH ? 1 : 0;
    SetDefenceState(f, opening, opening, 1, 1, GUARD_ARMOUR);
    // The EX-special window is declared for c 6 to 264. From 265 no window is declared, so the
    // last five frames always run on to 270.
    const bool listening = c > CHARGE_FLASH && c < CHARGE_WINDOW_END;
    DeclareWindows(f, listening ? KindBit(ACTION_KIND_EX_SPECIAL) : WINDOWS_NONE);

    s->frame_locals[CHARGE_LOCAL] = c + 1;
    // Example: at c = 269 the count becomes 270 and the variant switches, so a charge that runs
    // out always counts as full.
    if (c + 1 == CHARGE_MAX) s->variant = LUNGE_PHASE;
}

void RunExLunge(Fighter* f, StateRecord* s) {
    // RunCharge no longer runs once the variant is 1, so the stored charge length stays fixed for
    // the whole lunge.
    const bool full = s->frame_locals[CHARGE_LOCAL] >= FULL_CHARGE;
    if (s->step == 0 && s->step_frame == 0 && full) {
        DefineAttack(f, &FULL_STRIKE);
        s->frame_locals[LONG_STEP_LOCAL] = LONG_STEP;
    }
    // The hit result has to be read before ClearAttack on step 6. Only a full charge that hit sets
    // the closing mark.
    if (s->step == CLEAR_STEP && s->step_frame == 0) {
        if (full && f->attack.result == HIT_RESULT_HIT) s->step_locals[CLOSING_LOCAL] = 1;
        ClearAttack(f);
    }
    // The row is chosen by the step length stored in frame_locals[1], set at the charge's start or
    // at the full-charge switch, not by re-reading the count.
    const MoveRow* row = s->frame_locals[LONG_STEP_LOCAL] == LONG_STEP ? &EX_LUNGE_LONG : &EX_LUNGE_SHORT;
    const MoveFrame k = RunMove(f, s, row);
    StopOnceSlideEnds(f, k);
    SetPosture(f, 0, 0, 1);
    SetAttackActive(f, k.step >= ACTIVE_FIRST && k.step <= ACTIVE_LAST ? 1 : 0);
    // Here armour lasts for steps 0 to 8 whatever the stock, three steps longer than a powered
    // plain lunge.
    SetDefenceState(f, 0, 0, 1, k.step < COUNTER_UNTIL ? 1 : 0, pat_Armour(k.step < EX_ARMOUR_UNTIL));
    if (k.last) {
        // The closing voice plays only on the last frame of a full-charge lunge whose strike hit.
        if (s->step_locals[CLOSING_LOCAL] == 1) RequestVoice(f, 4, 10 + GameRandom() % 2, 100);
        SetAfterImage(f, 0, 255);
    }
}

}  // namespace

void pat_RunLungeWeak(Fighter* f, StateRecord* s) { RunLunge(f, s, &LUNGE_WEAK); }
void pat_RunLungeStrong(Fighter* f, StateRecord* s) { RunLunge(f, s, &LUNGE_STRONG); }

// Variant 0 runs the charge on every frame until RunCharge switches it to 1.
void pat_RunLungeEx(Fighter* f, StateRecord* s) {
    if (s->variant == 0) RunCharge(f, s);
    else RunExLunge(f, s);
}
