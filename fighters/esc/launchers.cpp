// esc's launchers on quarter circle forward: on the ground a standing strike
// (109), a rush that ends in a strike (110) and three rushing strikes (111);
// in the air rising strikes (112..114), which land into their own last steps.
// The strong and EX versions keep a hit mark in knockback_dir (0 at entry).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Step layers: the weak and strong rows, on the ground and in the air, draw on 6, and the EX rows
// draw on 7. Landed picks its layer by the same rule.
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
// Strike and RushStrike both pass this as on_hit, so every launcher strike in this file shares the
// one kind range from ACTION_KIND_EX_SPECIAL to ACTION_KIND_POWER_CANCEL.
constexpr uint32_t LAUNCH_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
// Open applies this only when ex is true, with flash_step 0. Each EX row then sets its own
// flash_frame: 2 on the ground, 4 in the air.
constexpr FlashCue EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -960, .sound = 61, .popup = 6};
// Every step of the landed rows shows this sprite and box, and RunAirLauncher sets them again on
// each landed frame.
constexpr Picture LANDING = {39, 30};
// RushArrived tests the signed x distance on both sides. With esc at 600 and the opponent at 1500
// the distance of 900 is inside; with the opponent at 1600 the distance of 1000 is not.
constexpr int16_t RUSH_NEAR = 960;  // a rush closer than this to the opponent strikes

// Draws the opponent in on the ground.
constexpr HitCaseRow RUSH_STAND = {HIT_CASE_STAND, 9, 6, -6, 0, 1};
constexpr HitCaseRow RUSH_CROUCH = {HIT_CASE_CROUCH, 10, 6, -6, 0, 1};
// Only the airborne case launches (launch 4), and it pulls less than the ground cases: knock-back
// -4 against -6.
constexpr HitCaseRow RUSH_AIR = {HIT_CASE_AIR, 11, 6, -4, 4, 2};

// Holds one hit case for every height. Strength 6 and spark 12 are the same for all launcher
// strikes, so callers differ only in guard flags, class, damage and the case.
constexpr AttackRow Strike(uint32_t flags, int32_t attack_class, uint16_t damage, HitCaseRow all) {
    return {.flags = flags,
            .attack_class = attack_class,
            .damage = damage,
            .strength = 6,
            .spark = 12,
            .cases = {all},
            .on_hit = LAUNCH_ON_HIT};
}
// Works like Strike but carries the three rush cases, so a ground hit draws the opponent in and an
// air hit lifts them.
constexpr AttackRow RushStrike(uint32_t flags, int32_t attack_class, uint16_t damage) {
    return {.flags = flags,
            .attack_class = attack_class,
            .damage = damage,
            .strength = 6,
            .spark = 12,
            .cases = {RUSH_STAND, RUSH_CROUCH, RUSH_AIR},
            .on_hit = LAUNCH_ON_HIT};
}
// Fills the height field with HIT_CASES_ALL_HEIGHTS so Strike needs only one case. For example,
// All(11, 6, 0, 4, 3) gives reaction 11, stun 6, no knock-back, launch 4 and recovery 3.
constexpr HitCaseRow All(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, type, stun, knockback, launch, recovery};
}

// The opening every launcher shares: the power or the after-image, the voice.
constexpr void Open(SpecialRow* row, bool ex, bool voice) {
    // EX rows get after-image 5, the shared flash and voice priority 4; the others get power 64
    // and priority 3. AirRow passes ex as voice too, so among the air rows only the EX one speaks.
    if (ex) {
        row->open.after_image = 5;
        if (voice) row->move.voice = {.voice = 51, .choices = 2, .priority = 4};
        row->flash = EX_FLASH;
        row->flash_step = 0;
    } else {
        row->open.power = 64;
        if (voice) row->move.voice = {.voice = 51, .choices = 2, .priority = 3};
    }
}

// ---- on the ground ----

template <size_t N>
constexpr SpecialRow Weak(const uint16_t (&frames)[N]) {
    // Eight sprites, one per step, matching the eight frame counts in each WEAK array.
    constexpr int16_t sprites[] = {270, 271, 272, 273, 274, 275, 276, 277};
    SpecialRow row = {.move = SpecialMove(EscSteps(LAYER_SPECIAL, frames, sprites, 353))};
    Open(&row, false, true);
    row.move.sounds[0] = {.sound = 15, .step = 1};
    // A single all-height strike guarded standing or crouching. It is out on steps 2 and 3,
    // cleared from step 4, and counter hits land through step 3.
    row.attacks[0] = {0, 0, Strike(MID, ATTACK_CLASS_SPECIAL, 800, All(11, 6, 6, 3, 2))};
    row.active = StepRange(2, 3);
    row.clear_step = 4;
    row.masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 3)};
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}
// Normal and quick rows for ByEntryPowerUp. The quick counts roughly halve each step, for example
// 6 to 3 and 22 to 11.
constexpr QuickPair<SpecialRow> WEAK = {Weak({6, 3, 3, 3, 3, 22, 3, 3}), Weak({3, 2, 2, 2, 2, 11, 2, 2})};

// Steps 1 and 2 are the rush. esc_RunLauncherStrong loops them, and StrikeOnArrival moves past
// them to step 3 once esc is near.
constexpr int32_t RUSH_FIRST = 1;
constexpr int32_t RUSH_LAST = 2;
constexpr int32_t STRONG_RECOVERY = 9;  // skipped after a landed strike
// After a hit, the third SetPosture argument stays 0 only through this step; from the recovery on
// it is 1.
constexpr int32_t STRONG_PUSH_LAST = 8;

template <size_t N>
constexpr SpecialRow Strong(const uint16_t (&frames)[N]) {
    // Twelve sprites for twelve steps. Sprites 278 and 279 on steps 1 and 2 are the rush, which
    // Weak lacks.
    constexpr int16_t sprites[] = {270, 278, 279, 271, 272, 273, 274, 280, 281, 275, 276, 277};
    SpecialRow row = {.move = SpecialMove(EscSteps(LAYER_SPECIAL, frames, sprites, 361))};
    Open(&row, false, true);
    row.move.sounds[0] = {.sound = 15, .step = 3};
    row.attacks[0] = {0, 0, RushStrike(MID, ATTACK_CLASS_SPECIAL, 1100)};
    row.active = StepRange(4, 5);
    row.clear_step = 6;
    row.masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 5)};
    row.motions[0] = StopOn(0, 0);
    // The slide runs while the rush loops. The StartAt on step 3 keeps it moving when
    // StrikeOnArrival cuts the rush short, and the StopOn from step 9 halts it for the recovery.
    row.motions[1] = MoveOn(RUSH_FIRST, RUSH_LAST, 230, 0, 90, 0, MOTION_SLIDE);
    row.motions[2] = StartAt(3, 230, 0, 90, 0, MOTION_SLIDE);
    row.motions[3] = StopOn(9, TO_LAST_STEP);
    return row;
}
constexpr QuickPair<SpecialRow> STRONG = {Strong({3, 5, 5, 3, 3, 3, 3, 5, 5, 18, 3, 3}),
                                          Strong({2, 3, 3, 2, 2, 2, 2, 3, 3, 9, 2, 2})};

// After a hit, the third SetPosture argument stays 0 through step 23, past the last active steps
// 20 and 21.
constexpr int32_t EX_PUSH_LAST = 23;
template <size_t N>
constexpr SpecialRow Ex(const uint16_t (&frames)[N]) {
    // Each EX array has 28 sprites and 28 frame counts, making three cycles of slide and strike.
    constexpr int16_t sprites[] = {270, 278, 279, 271, 272, 273, 274, 280, 281, 276, 282, 283, 284, 285,
                                   286, 287, 288, 289, 270, 271, 272, 273, 274, 280, 281, 275, 276, 277};
    SpecialRow row = {.move = SpecialMove(EscSteps(LAYER_EX, frames, sprites, 373))};
    Open(&row, true, true);
    row.flash_frame = 2;
    // Sounds play on steps 3, 11 and 19, one step before each pair of active steps.
    row.move.sounds[0] = {.sound = 15, .step = 3};
    row.move.sounds[1] = {.sound = 15, .step = 11};
    row.move.sounds[2] = {.sound = 15, .step = 19};
    // The leading 0, 12 and 20 line up with the three active ranges below: two rush strikes, then
    // an all-height strike with launch 4.
    row.attacks[0] = {0, 0, RushStrike(MID, ATTACK_CLASS_EX, 600)};
    row.attacks[1] = {12, 0, RushStrike(MID, ATTACK_CLASS_EX, 600)};
    row.attacks[2] = {20, 0, Strike(MID, ATTACK_CLASS_EX, 800, All(11, 6, 0, 4, 3))};
    row.active = StepRange(4, 5) | StepRange(12, 13) | StepRange(20, 21);
    row.clear_step = 22;
    // Strikes and ground throws are masked only on steps 0 to 2, before the first strike; counter
    // hits land through step 21.
    row.masks = {.strike = StepRange(0, 2),
                 .ground_throw = StepRange(0, 2),
                 .air_throw = EVERY_STEP,
                 .counter = StepRange(0, 21)};
    row.motions[0] = StopOn(0, 0);
    row.motions[1] = MoveOn(1, 2, 280, 0, 90, 0, MOTION_SLIDE);
    row.motions[2] = StartAt(3, 280, 0, 90, 0, MOTION_SLIDE);
    // Each slide stops for two steps (9–10, then 17–18) before the next one starts. EX_AIM_STEPS
    // turns esc on the first of those steps, so the next slide heads toward the opponent.
    row.motions[3] = StopOn(9, 10);
    row.motions[4] = StartAt(11, 280, 0, 90, 0, MOTION_SLIDE);
    row.motions[5] = StopOn(17, 18);
    row.motions[6] = StartAt(19, 280, 0, 90, 0, MOTION_SLIDE);
    row.motions[7] = StopOn(25, TO_LAST_STEP);
    return row;
}
constexpr QuickPair<SpecialRow> EX = {
    Ex({3, 5, 5, 1, 3, 3, 3, 5, 5, 3, 1, 3, 3, 3, 3, 5, 5, 3, 1, 3, 3, 3, 3, 5, 5, 27, 3, 3}),
    Ex({3, 3, 3, 1, 2, 2, 2, 3, 3, 3, 1, 2, 2, 2, 2, 3, 3, 3, 1, 2, 2, 2, 2, 3, 3, 14, 2, 2}),
};
constexpr int32_t EX_AIM_STEPS[] = {9, 17};  // each following dash turned to the opponent on frame 2
constexpr int32_t EX_AIM_FRAME = 2;

// The hit mark: set at the start of any frame on which the attack has hit.
void MarkHit(Fighter* f, StateRecord* s) {
    // Runs before RunSpecial and is never cleared here, so once the mark is set it holds for the
    // rest of the state. Read it through Marked.
    if (f->attack.result == HIT_RESULT_HIT) s->knockback_dir = 1;
}
bool Marked(const StateRecord* s) { return s->knockback_dir != 0; }

// A rush that has come near the opponent, or passed it, strikes.
bool RushArrived(const Fighter* f) {
    // Signed, so the opponent on either side counts.
    const int32_t distance = f->opponent->pos_x - f->pos_x;
    // When opponent_side differs from facing, the rush has passed the opponent. Otherwise the gap
    // must be under RUSH_NEAR in either direction.
    return f->opponent_side != f->facing || (distance < RUSH_NEAR && distance > -RUSH_NEAR);
}

void StrikeOnArrival(Fighter* f, StateRecord* s) {
    // Acts only on the rush steps. Because it runs after RunSpecial, the jump to step 3 at frame 0
    // shows from the next frame. In EX only the first rush, steps 1 and 2, can be cut this way.
    if ((s->step == RUSH_FIRST || s->step == RUSH_LAST) && RushArrived(f)) {
        s->step = RUSH_LAST + 1;
        s->step_frame = 0;
    }
}

// ---- in the air ----

struct AirLauncher {
    // The step the landed row runs from at touchdown. Each is the long step of its air row: 18, 18
    // and 23 frames.
    int32_t landing_step;
    bool land_restarts;  // the landing restarts at landing_step even from a later step
};
// Weak lands into step 5 from any step, so touching down on step 6 goes back to 5. Strong and EX
// only jump forward: strong touching down on step 6 goes to 8, but on step 9 it stays on 9.
constexpr AirLauncher AIR_WEAK = {5, true};
constexpr AirLauncher AIR_STRONG = {8, false};
constexpr AirLauncher AIR_EX = {22, false};
// Stored in s->variant at touchdown; from then on every frame runs the landed rows.
constexpr int32_t LANDED_VARIANT = 1;
// Touchdown is not tested on steps 0 and 1: step 0 hangs, and the rising motion only starts on
// step 1.
constexpr int32_t LANDING_TESTED_FROM = 2;

// Shared by the three air rows: only special moves are allowed in the air, the end windows are the
// air ones, STATE_FALL follows keeping the variant, and ground throws are masked on every step.
constexpr SpecialRow AirRow(const StepTable& steps, bool ex) {
    SpecialRow row = {.move = SpecialMove(steps)};
    Open(&row, ex, ex);
    row.open.air_moves = AIR_MOVES_SPECIAL_ONLY;
    row.move.end_windows = WINDOWS_AIR;
    row.move.next = STATE_FALL;
    row.move.next_keeps_variant = 1;
    row.masks.airborne = EVERY_STEP;
    row.masks.ground_throw = EVERY_STEP;
    row.motions[0] = MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY);  // hangs on its first step
    return row;
}
// The same steps once landed: standing still on the landing picture, no attack.
constexpr SpecialRow LandedRow(const StepTable& steps, bool ex) {
    // Uses the same frame counts as the air row it replaces, so step numbers and timing carry over
    // when RunAirLauncher switches rows mid-state.
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.clear_attack = CLEAR_ATTACK_EVERY_FRAME;
    row.open = {.after_image = ex ? 5 : 0, .later_phase = 1};
    row.masks.air_throw = EVERY_STEP;
    row.motions[0] = STOP_EVERY_FRAME;
    return row;
}

template <size_t N>
constexpr SpecialRow AirWeak(const uint16_t (&frames)[N]) {
    // Eight steps with eight sprites. The rise starts on step 1 and the strike is out on steps 2
    // and 3.
    constexpr int16_t sprites[] = {290, 291, 292, 293, 294, 295, 296, 297};
    SpecialRow row = AirRow(EscSteps(LAYER_SPECIAL, frames, sprites, 401), false);
    row.move.sounds[0] = {.sound = 15, .step = 1};
    row.attacks[0] = {0, 0, Strike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 700, All(11, 10, 6, 3, 2))};
    row.active = StepRange(2, 3);
    row.clear_step = 4;
    row.masks.counter = StepRange(0, 3);
    row.motions[1] = StartAt(1, 0, -74, 0, 5, MOTION_GRAVITY);
    return row;
}
template <size_t N>
constexpr SpecialRow AirStrong(const uint16_t (&frames)[N]) {
    constexpr int16_t sprites[] = {290, 298, 299, 291, 292, 293, 294, 295, 296, 297};
    SpecialRow row = AirRow(EscSteps(LAYER_SPECIAL, frames, sprites, 409), false);
    row.move.sounds[0] = {.sound = 15, .step = 3};
    row.attacks[0] = {0, 0, RushStrike(ANY_GUARD, ATTACK_CLASS_SPECIAL, 1000)};
    row.active = StepRange(4, 5);
    row.clear_step = 6;
    row.masks.counter = StepRange(0, 5);
    row.motions[1] = StartAt(1, 115, -74, 0, 5, MOTION_GRAVITY);
    // The cancel opens at frame 0 of step 9, the last of this row's ten steps.
    row.cancel = {.step = 9, .frame = 0, .half_power_cancel = 3};
    return row;
}
template <size_t N>
constexpr SpecialRow AirEx(const uint16_t (&frames)[N]) {
    // 24 sprites for 24 steps: three cycles of rise and strike, active on 4–5, 11–12 and 18–19.
    // StartAt restarts each rise on steps 1, 10 and 17.
    constexpr int16_t sprites[] = {290, 298, 299, 291, 292, 293, 294, 295, 296, 300, 301, 302,
                                   303, 304, 305, 306, 290, 291, 292, 293, 294, 295, 296, 297};
    SpecialRow row = AirRow(EscSteps(LAYER_EX, frames, sprites, 419), true);
    row.flash_frame = 4;
    row.move.sounds[0] = {.sound = 15, .step = 3};
    row.move.sounds[1] = {.sound = 15, .step = 10};
    row.move.sounds[2] = {.sound = 15, .step = 17};
    row.attacks[0] = {0, 0, Strike(ANY_GUARD, ATTACK_CLASS_EX, 600, All(11, 6, -4, 3, 2))};
    row.attacks[1] = {11, 0, Strike(ANY_GUARD, ATTACK_CLASS_EX, 600, All(11, 6, -4, 3, 2))};
    row.attacks[2] = {18, 0, Strike(ANY_GUARD, ATTACK_CLASS_EX, 800, All(11, 6, 0, 4, 3))};
    row.active = StepRange(4, 5) | StepRange(11, 12) | StepRange(18, 19);
    row.clear_step = 20;
    // Strikes and air throws are masked only on steps 0 to 2; counter hits land through step 19.
    row.masks.strike = StepRange(0, 2);
    row.masks.air_throw = StepRange(0, 2);
    row.masks.counter = StepRange(0, 19);
    row.motions[1] = StartAt(1, 140, -74, 0, 5, MOTION_GRAVITY);
    row.motions[2] = StartAt(10, 140, -74, 0, 5, MOTION_GRAVITY);
    row.motions[3] = StartAt(17, 140, -74, 0, 5, MOTION_GRAVITY);
    return row;
}

// Repeats LANDING's sprite for all N steps and reuses both frame arrays of the air row, so the
// landed pair lines up step for step with the air pair.
template <size_t N>
constexpr QuickPair<SpecialRow> Landed(const uint16_t (&normal)[N], const uint16_t (&quick)[N], bool ex) {
    int16_t sprites[N] = {};
    for (size_t i = 0; i < N; ++i) sprites[i] = LANDING.sprite;
    return {LandedRow(EscSteps(ex ? LAYER_EX : LAYER_SPECIAL, normal, sprites, -1, LANDING.box), ex),
            LandedRow(EscSteps(ex ? LAYER_EX : LAYER_SPECIAL, quick, sprites, -1, LANDING.box), ex)};
}

// clang-format off
constexpr uint16_t AIR_WEAK_FRAMES[] = {6, 3, 3, 3, 3, 18, 5, 5};
constexpr uint16_t AIR_WEAK_QUICK[] = {3, 2, 2, 2, 2, 9, 3, 3};
constexpr uint16_t AIR_STRONG_FRAMES[] = {3, 5, 5, 3, 3, 3, 3, 5, 18, 5};
constexpr uint16_t AIR_STRONG_QUICK[] = {2, 3, 3, 2, 2, 2, 2, 3, 9, 3};
constexpr uint16_t AIR_EX_FRAMES[] = {5, 5, 5, 3, 3, 3, 3, 5, 3, 1, 3, 3, 3, 3, 5, 3, 1, 3, 3, 3, 3, 5, 23, 5};
constexpr uint16_t AIR_EX_QUICK[] = {5, 3, 3, 2, 2, 2, 2, 3, 3, 1, 2, 2, 2, 2, 3, 3, 1, 2, 2, 2, 2, 3, 12, 3};
// clang-format on
constexpr QuickPair<SpecialRow> AIR_WEAK_ROWS = {AirWeak(AIR_WEAK_FRAMES), AirWeak(AIR_WEAK_QUICK)};
constexpr QuickPair<SpecialRow> AIR_STRONG_ROWS = {AirStrong(AIR_STRONG_FRAMES), AirStrong(AIR_STRONG_QUICK)};
constexpr QuickPair<SpecialRow> AIR_EX_ROWS = {AirEx(AIR_EX_FRAMES), AirEx(AIR_EX_QUICK)};
constexpr QuickPair<SpecialRow> AIR_WEAK_LANDED = Landed(AIR_WEAK_FRAMES, AIR_WEAK_QUICK, false);
constexpr QuickPair<SpecialRow> AIR_STRONG_LANDED = Landed(AIR_STRONG_FRAMES, AIR_STRONG_QUICK, false);
constexpr QuickPair<SpecialRow> AIR_EX_LANDED = Landed(AIR_EX_FRAMES, AIR_EX_QUICK, true);
constexpr int32_t AIR_STRONG_PUSH_BEFORE = 9;
// Two steps before the rises at 10 and 17. The test reads the step and frame from before the frame
// runs.
constexpr int32_t AIR_EX_AIM_STEPS[] = {8, 15};

// True when the frame ran landed.
bool RunAirLauncher(Fighter* f, StateRecord* s, const AirLauncher& air, const QuickPair<SpecialRow>* rows,
                    const QuickPair<SpecialRow>* landed) {
    // A cleared motion is taken as touching down.
    const bool touched_down = s->step >= LANDING_TESTED_FROM && f->motion.mode == MOTION_CLEARED;
    // The variant check makes the effect, the sound and the step jump happen once per state.
    if (s->variant != LANDED_VARIANT && touched_down) {
        SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(4);
        s->variant = LANDED_VARIANT;
        // For example, strong touching down on step 5 has 5 < 8 and goes to step 8 at frame 0; on
        // step 9 it keeps running step 9.
        if (air.land_restarts || s->step < air.landing_step) {
            s->step = air.landing_step;
            s->step_frame = 0;
        }
    }
    if (s->variant == LANDED_VARIANT) {
        // The landed row is picked by the same power-up rule as the air row.
        const SpecialRow* row = ByEntryPowerUp(s, ESC_QUICK_MODE, landed);
        RunSpecial(f, s, row);
        // Set after RunSpecial on each landed frame, on the landed row's layer.
        SetSprite(f, LANDING.sprite, row->move.steps.layer, LANDING.box);
        return true;
    }
    const MoveFrame k = RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, rows));
    // On the air row's last frame, all four air move flags are set to 0.
    if (k.last) SetAirMoveFlags(f, 0, 0, 0, 0);
    return false;
}

}  // namespace

// Weak keeps no hit mark and sets no posture; the row does everything.
void esc_RunLauncherWeak(Fighter* f, StateRecord* s) { RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &WEAK)); }

void esc_RunLauncherStrong(Fighter* f, StateRecord* s) {
    // Marking comes first, so a hit reported this frame already counts for this frame's posture
    // and recovery skip.
    MarkHit(f, s);
    const MoveFrame k = RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &STRONG));
    // For example, after a hit on step 4 the third argument is 0 on steps 4 to 8, then 1 from step
    // 10 on.
    SetPosture(f, 0, 0, Marked(s) && k.step <= STRONG_PUSH_LAST ? 0 : 1);
    // Acts only when a step has ended and it is not the row's last frame; the writes to s->step
    // decide which step runs next.
    if (k.step_end && !k.last) {
        // The rush repeats until it arrives; a landed strike skips the recovery.
        if (k.step == RUSH_LAST) s->step = RUSH_FIRST;
        else if (k.step == STRONG_RECOVERY - 1 && Marked(s)) s->step = STRONG_RECOVERY + 1;
    }
    // Runs last, so an arrival overrides the loop back to step 1 set just above.
    StrikeOnArrival(f, s);
}

void esc_RunLauncherEx(Fighter* f, StateRecord* s) {
    MarkHit(f, s);
    const MoveFrame k = RunSpecial(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &EX));
    SetPosture(f, 0, 0, Marked(s) && k.step <= EX_PUSH_LAST ? 0 : 1);
    // Checked against the k of the frame just run: esc turns on frame 2 of steps 9 and 17.
    for (int32_t step : EX_AIM_STEPS) {
        if (At(k, step, EX_AIM_FRAME)) RequestTurnToOpponent(f);
    }
    // The EX row has no loop, so steps 1 and 2 run their full frames unless the opponent comes
    // near first.
    StrikeOnArrival(f, s);
}

void esc_RunAirLauncherWeak(Fighter* f, StateRecord* s) {
    // The weak air launcher keeps no hit mark and sets no posture.
    RunAirLauncher(f, s, AIR_WEAK, &AIR_WEAK_ROWS, &AIR_WEAK_LANDED);
}

void esc_RunAirLauncherStrong(Fighter* f, StateRecord* s) {
    MarkHit(f, s);
    // A landed frame returns before SetPosture, so once landed the mark no longer drives posture.
    if (RunAirLauncher(f, s, AIR_STRONG, &AIR_STRONG_ROWS, &AIR_STRONG_LANDED)) return;
    // The first argument is 1 in the air, where the ground launchers pass 0; after a hit the third
    // is 0 only on steps below 9.
    SetPosture(f, 1, 0, Marked(s) && s->step < AIR_STRONG_PUSH_BEFORE ? 0 : 1);
}

void esc_RunAirLauncherEx(Fighter* f, StateRecord* s) {
    MarkHit(f, s);
    // Saved before the run, because RunAirLauncher can move s->step through RunSpecial or at
    // touchdown; the aim test uses these earlier values.
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    if (RunAirLauncher(f, s, AIR_EX, &AIR_EX_ROWS, &AIR_EX_LANDED)) return;
    // There is no step limit here: after a hit the third argument stays 0 for the rest of the air
    // row.
    SetPosture(f, 1, 0, Marked(s) ? 0 : 1);
    for (int32_t aim : AIR_EX_AIM_STEPS) {
        if (step == aim && frame == EX_AIM_FRAME) RequestTurnToOpponent(f);
    }
}
