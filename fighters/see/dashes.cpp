// see's dash strikes (109, 110, 111): a slide that turns into a strike once
// the opponent is close in front or the slide step runs out, played in
// phases kept in the variant. The EX version freezes the screen, is
// invulnerable over its first ten frames played, and after any contact of
// its strike follows on with a flurry that hits more often at low life.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"
#include "states/common.h"

namespace {

// The phase of 109, 110 and 111, kept in s->variant: RunDash moves on to STRIKE, and only the EX
// strike moves on to FOLLOW_UP. Both moves go through SwitchTo.
constexpr int32_t DASH = 0;  // variants
constexpr int32_t STRIKE = 1;
constexpr int32_t FOLLOW_UP = 2;

// Draw layers: LAYER_SPECIAL for the 109 and 110 tables, and LAYER_EX for every table of 111, the
// flurry included.
constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
// Guarded standing or crouching; every row built by Strike takes these flags.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
// Every row built by Strike opens the kinds from the EX special to the power cancel when it lands.
constexpr uint32_t SPECIAL_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
// The dash's second step. The slide sound, dust and motion start here, and only on this step does
// RunDash count the slide and test for the switch.
constexpr uint8_t SLIDE_STEP = 1;
// An index into the strike table. STRIKE_FRAMES holds 0 at this index, and RunStrikePhase writes
// the length from recovery_base and the slide count.
constexpr uint8_t RECOVERY_STEP = 5;  // 109, 110: shorter the longer the slide

// The slide count n and, in 111's strike, the contact mark.
inline int32_t* Mark(StateRecord* s) { return &s->knockback_dir; }
// 111's frames played, all phases together.
inline int32_t* Played(StateRecord* s) { return &s->frame_locals[0]; }
// Compared with *Played before it is incremented, so calls 0 to 9 of 111 get the defence state.
constexpr int32_t EX_INVULNERABLE_FRAMES = 10;

// Builds a HitCaseRow in the order {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr HitCaseRow Row(uint8_t cases, int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {cases, type, stun, knockback, launch, recovery};
}
// The first hit case of 109 and 110: opponents standing or crouching.
constexpr uint8_t STAND_CROUCH = HIT_CASE_STAND | HIT_CASE_CROUCH;

// Builds a MID attack row with up to four hit cases. Cases not passed stay value-initialised, and
// every row gets SPECIAL_ON_HIT. Each row has its own repeat limit: 2 for the dashes, 3 for the
// flurry and 7 for its extra hits.
constexpr AttackRow Strike(int32_t cls, uint16_t damage, uint8_t strength, int32_t spark, uint8_t repeat_limit,
                           HitCaseRow a, HitCaseRow b = {}, HitCaseRow c = {}, HitCaseRow d = {}) {
    AttackRow row = {.flags = MID, .attack_class = cls, .damage = damage, .strength = strength, .spark = spark};
    row.cases[0] = a;
    row.cases[1] = b;
    row.cases[2] = c;
    row.cases[3] = d;
    row.repeat_limit = repeat_limit;
    row.on_hit = SPECIAL_ON_HIT;
    return row;
}
// Adds a freeze kind and a combo percent. Only FLURRY_ATTACK passes a percent (50); the other two
// keep 255.
constexpr AttackRow WithFreeze(AttackRow row, int32_t freeze_kind, uint8_t combo = 255) {
    row.freeze_kind = freeze_kind;
    row.combo_percent = combo;
    return row;
}

// Wraps SpecialMove(steps) with at most one voice, one sound in slot 0 and one effect in slot 0,
// all empty by default.
constexpr MoveRow Phase(const StepTable& steps, VoiceCue voice = {}, SoundCue sound = {}, EffectCue effect = {}) {
    MoveRow row = SpecialMove(steps);
    row.voice = voice;
    row.sounds[0] = sound;
    row.effects[0] = effect;
    return row;
}
// Every dash table goes through here, 111's included, so the dash phase is left only through
// RunDash's SwitchTo.
constexpr MoveRow Dashing(MoveRow row) {
    row.next = STATE_NONE;  // the dash ends by switching to the strike
    return row;
}

// Keyed to SLIDE_STEP, like the sound below, so the dust starts together with the slide motion.
constexpr EffectCue SLIDE_DUST = {.kind = 5, .dx = -640, .step = SLIDE_STEP};
constexpr SoundCue SLIDE_SOUND = {.sound = 8, .step = SLIDE_STEP};
// Air-throw and counter flags on every dash step, shared by all three dashes.
constexpr StepMasks DASH_MASKS = {.air_throw = EVERY_STEP, .counter = EVERY_STEP};

// One row per strength. RunDashStrike hands the dash row to RunDash, and the strike row to
// RunStrikePhase, or to RunExStrike for 111.
struct DashStrikeRow {
    SpecialRow dash;
    SpecialRow strike;
    int32_t switch_distance;
    uint8_t recovery_base;  // step 5 of the strike lasts recovery_base - 2n; 0: the table's own
};

// clang-format off
constexpr uint16_t WEAK_DASH_FRAMES[] = {10, 7};
// Step 0, then the slide step. The slide's length (7 weak, 14 strong) is the most frames RunDash
// can count n on before step_end forces the strike.
constexpr uint16_t STRONG_DASH_FRAMES[] = {28, 14};
// Shared by the weak and strong dash; their strike tables differ only in the box frame (265, 274).
constexpr int16_t DASH_SPRITES[] = {200, 193};
constexpr uint16_t STRIKE_FRAMES[] = {1, 1, 3, 3, 3, 0, 5};  // step 5: from the slide count
constexpr int16_t STRIKE_SPRITES[] = {194, 195, 196, 197, 198, 199, 200};
constexpr VoiceCue STRIKE_VOICE = {.voice = 38, .choices = 3, .priority = 3, .step = 2};  // 38-40

// The 109 and 110 dash: power 64 on opening, one attack row keyed {0, 0}, and a slide motion from
// SLIDE_STEP at the given speed (175 weak, 375 strong).
constexpr SpecialRow DashPhase(const StepTable& steps, int16_t speed, AttackRow attack) {
    return SpecialRow{.move = Dashing(Phase(steps, {}, SLIDE_SOUND, SLIDE_DUST)),
            .open = {.power = 64},
            .masks = DASH_MASKS,
            .attacks = {{0, 0, attack}},
            .motions = {StartAt(SLIDE_STEP, speed, 0, 95, 0, MOTION_SLIDE)}};
}
// The 109 and 110 strike. It can be countered on steps 0 to 2, is active only on step 2 where its
// voice and sound play, and names step 3 as clear_step.
constexpr SpecialRow StrikePhase(const StepTable& steps) {
    return SpecialRow{.move = Phase(steps, STRIKE_VOICE, {.sound = 15, .step = 2}),
            .masks = StepMasks{.air_throw = EVERY_STEP, .counter = StepRange(0, 2)},
            .active = StepBit(2),
            .clear_step = 3};
}

// 109 the weak dash strike
constexpr DashStrikeRow DASH_WEAK = {
    .dash = DashPhase(StepsFromBox(LAYER_SPECIAL, NO_LOOP, WEAK_DASH_FRAMES, DASH_SPRITES, 263), 175,
                      Strike(ATTACK_CLASS_SPECIAL, 1648, 6, 32, 2,
                             Row(STAND_CROUCH, 12, 6, 7, 3, 4), Row(HIT_CASE_AIR, 11, 6, 5, 5, 2),
                             Row(HIT_CASE_DOWN, 11, 6, 4, 4, 2), Row(HIT_CASE_REPEAT, 11, 6, 4, 4, 2))),
    .strike = StrikePhase(StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRIKE_FRAMES, STRIKE_SPRITES, 265)),
    .switch_distance = 2560,
    .recovery_base = 26,
};

// 110 the strong dash strike
constexpr DashStrikeRow DASH_STRONG = {
    .dash = DashPhase(StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRONG_DASH_FRAMES, DASH_SPRITES, 272), 375,
                      Strike(ATTACK_CLASS_SPECIAL, 2463, 8, 32, 2,
                             Row(STAND_CROUCH, 15, 8, 8, 4, 4), Row(HIT_CASE_AIR, 11, 8, 6, 6, 4),
                             Row(HIT_CASE_DOWN, 11, 8, 4, 4, 2), Row(HIT_CASE_REPEAT, 11, 8, 4, 4, 2))),
    .strike = StrikePhase(StepsFromBox(LAYER_SPECIAL, NO_LOOP, STRIKE_FRAMES, STRIKE_SPRITES, 274)),
    .switch_distance = 2880,
    .recovery_base = 37,
};

// 111 the EX dash strike
constexpr uint16_t EX_DASH_FRAMES[] = {5, 21};
constexpr int16_t EX_DASH_SPRITES[] = {200, 201};
// Nine steps: active on step 4, its contact read at step 5 frame 0, and the follow-up chosen when
// step 6 ends.
constexpr uint16_t EX_STRIKE_FRAMES[] = {1, 1, 2, 2, 3, 3, 3, 10, 5};
constexpr int16_t EX_STRIKE_SPRITES[] = {202, 203, 194, 195, 204, 205, 198, 199, 200};
// Twelve steps. Overlays are drawn on steps 1 to 9, the attack is active on steps 3 to 5, and the
// low-life extras fall on step 3 frames 1 and 2 and step 4 frames 0 and 1.
constexpr uint16_t FLURRY_FRAMES[] = {1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 32, 5};
constexpr int16_t FLURRY_SPRITES[] = {206, 207, 208, 209, 210, 211, 211, 211, 211, 211, 211, 212};

// The second hit case, shared by all three EX attack rows.
constexpr HitCaseRow EX_REPEAT = Row(HIT_CASE_REPEAT, 11, 8, 4, 4, 2);
// The hit of 111's dash: freeze kind 4, with all heights as its first case.
constexpr AttackRow EX_DASH_ATTACK = WithFreeze(
    Strike(ATTACK_CLASS_EX, 1824, 8, 32, 2, Row(HIT_CASES_ALL_HEIGHTS, 11, 8, 4, 4, 4), EX_REPEAT), 4);
// The flurry's main hit: freeze kind 0, combo percent 50, repeat limit 3.
constexpr AttackRow FLURRY_ATTACK = WithFreeze(
    Strike(ATTACK_CLASS_EX, 1776, 8, 14, 3, Row(HIT_CASES_ALL_HEIGHTS, 15, 8, 8, 5, 4), EX_REPEAT), 0, 50);
// Below a third of see's life: four more, one on each of four frames.
constexpr AttackRow FLURRY_EXTRA = WithFreeze(
    Strike(ATTACK_CLASS_EX, 358, 8, 14, 7, Row(HIT_CASES_ALL_HEIGHTS, 15, 8, 8, 5, 4), EX_REPEAT), 2);

// RunDashStrike never sends 111 to RunStrikePhase, so recovery_base is not read here. The flash
// fires at step 0, frame 4, with a cost of 2000 and a freeze of 60.
constexpr DashStrikeRow DASH_EX = {
    .dash = {.move = Dashing(Phase(StepsFromBox(LAYER_EX, NO_LOOP, EX_DASH_FRAMES, EX_DASH_SPRITES, 281), {},
                                   SLIDE_SOUND, SLIDE_DUST)),
             .open = {.after_image = 6},
             .masks = DASH_MASKS,
             .attacks = {{0, 0, EX_DASH_ATTACK}},
             .motions = {StartAt(SLIDE_STEP, 325, 0, 95, 0, MOTION_SLIDE)},
             .flash = {.cost = 2000, .screen_effect = 4, .freeze = 60, .effect = 220, .dy = -960, .sound = 61,
                       .popup = 6},
             .flash_step = 0,
             .flash_frame = 4,
             .flash_voice = {.voice = 41, .priority = 4}},
    .strike = {.move = Phase(StepsFromBox(LAYER_EX, NO_LOOP, EX_STRIKE_FRAMES, EX_STRIKE_SPRITES, 283),
                             {.voice = 42, .priority = 4, .step = 4}, {.sound = 15, .step = 4}),
               .masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 4)},
               .active = StepBit(4)},
    .switch_distance = 3200,
    .recovery_base = 0,
};

// The flurry stops every frame, can be countered on steps 0 to 5, has its attack row keyed {3, 0},
// and names step 6 as clear_step.
constexpr SpecialRow FLURRY = [] {
    SpecialRow row = {.move = Phase(StepsFromBox(LAYER_EX, NO_LOOP, FLURRY_FRAMES, FLURRY_SPRITES, 292), {},
                                    {.sound = 15}),
                      .masks = {.air_throw = EVERY_STEP, .counter = StepRange(0, 5)},
                      .active = StepRange(3, 5),
                      .attacks = {{3, 0, FLURRY_ATTACK}},
                      .clear_step = 6,
                      .motions = {STOP_EVERY_FRAME}};
    return row;
}();
// clang-format on

constexpr int32_t FLURRY_OVERLAY_FIRST = 353;  // on steps 1..9
// Step 4's result is read at frame 0 of this step, before ClearAttack wipes it.
constexpr int32_t EX_STRIKE_CONTACT_STEP = 5;
// A strike that made contact switches to the flurry when this step ends.
constexpr int32_t EX_STRIKE_LAST_HIT_STEP = 6;

// Restarts step and frame so the next phase's table begins at step 0. *Mark and *Played are left
// alone, so the slide count reaches the strike's recovery and the invulnerable window spans the
// phases.
void SwitchTo(StateRecord* s, int32_t variant) {
    s->variant = variant;
    s->step = 0;
    s->step_frame = 0;
}

// Ends the fighter's motion once its mode reads MOTION_CLEARED; each phase calls this after
// RunSpecial.
void StopWhenStill(Fighter* f) {
    if (f->motion.mode == MOTION_CLEARED) StopMotion(f);
}

// The dash: on its slide step it turns into the strike once the opponent is
// close in front, or on the step's last frame.
void RunDash(Fighter* f, StateRecord* s, const DashStrikeRow* row, bool ex) {
    // Runs only on the very first frame of the dash. The argument is true for 109 and 110 and
    // false for 111.
    if (s->step == 0 && s->step_frame == 0) see_AnnounceTimedGuard(f, !ex);
    const MoveFrame k = RunSpecial(f, s, &row->dash);
    // Applied to this phase's attacks for the frame that RunSpecial returned.
    see_HalveChipOfStepAttacks(f, s, &row->dash, k);
    StopWhenStill(f);
    // The counting and the switch test happen only while RunSpecial reports the slide step.
    if (k.step != SLIDE_STEP) return;
    // 109 and 110 add one per slide frame; 111 keeps *Mark for its strike's contact mark.
    if (!ex) *Mark(s) += 1;
    const int32_t apart = f->pos_x - f->opponent->pos_x;
    // The absolute x gap must be below switch_distance, with the opponent on the side see faces.
    // For 109, a gap of 2000 with the opponent ahead switches, 2000 behind does not, and 2600
    // never does.
    const bool close_in_front = (apart < 0 ? -apart : apart) < row->switch_distance && f->opponent_side == f->facing;
    // step_end forces the strike on the slide's last frame even when the opponent was never close.
    if (close_in_front || k.step_end) SwitchTo(s, STRIKE);
}

void RunStrikePhase(Fighter* f, StateRecord* s, const DashStrikeRow* row) {
    // recovery_base 0 runs the table exactly as written.
    if (row->recovery_base == 0) {
        RunSpecial(f, s, &row->strike);
    } else {
        // A longer slide leaves a shorter recovery.
        SpecialRow strike = row->strike;
        // Weak with n = 3: 26 - 6 = 20 frames. Strong with n = 14: 37 - 28 = 9 frames.
        strike.move.steps.rows[RECOVERY_STEP].frames = (uint16_t)(row->recovery_base - 2 * *Mark(s));
        RunSpecial(f, s, &strike);
    }
    StopWhenStill(f);
}

void RunExStrike(Fighter* f, StateRecord* s) {
    // Step and frame are taken before RunSpecial advances them.
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    // Any result other than none marks contact, a guard included. This test must come before the
    // ClearAttack on the next line.
    if (step == EX_STRIKE_CONTACT_STEP && frame == 0 && f->attack.result != HIT_RESULT_NONE) *Mark(s) = 1;
    if (step == EX_STRIKE_CONTACT_STEP && frame == 0) ClearAttack(f);
    const MoveFrame k = RunSpecial(f, s, &DASH_EX.strike);
    StopWhenStill(f);
    // On contact, see's motion stops at the start of step 5.
    if (At(k, EX_STRIKE_CONTACT_STEP, 0) && *Mark(s) == 1) StopMotion(f);
    // A strike that made any contact follows on.
    if (k.step == EX_STRIKE_LAST_HIT_STEP && k.step_end && *Mark(s) == 1) SwitchTo(s, FOLLOW_UP);
}

// Integer division: with a maximum of 10000, any life under 3333 counts as low.
bool LowLife(const Fighter* f) { return f->life < MaxLifeTable[f->player->fighter_id] / 3; }

void RunFlurry(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunSpecial(f, s, &FLURRY);
    see_HalveChipOfStepAttacks(f, s, &FLURRY, k);
    // Four frames in all: frames 1 and 2 of step 3, then frames 0 and 1 of step 4.
    const bool extra_frame = (k.step == 3 && (k.frame == 1 || k.frame == 2)) || (k.step == 4 && k.frame <= 1);
    if (extra_frame && LowLife(f)) {
        // On each such frame the attack is redefined as FLURRY_EXTRA, its chip is halved while
        // powered, and it is made active.
        DefineAttack(f, &FLURRY_EXTRA);
        see_HalveChipWhenPowered(f, s);
        SetAttackActive(f, 1);
    }
    // Step 1 draws overlay 353 and step 9 draws 361, both at see's position.
    if (k.step >= 1 && k.step <= 9) SetOverlaySprite(f, FLURRY_OVERLAY_FIRST + k.step - 1, f->pos_x, f->pos_y, 0, 255);
}

// Runs the current phase, then the parts shared by every phase.
void RunDashStrike(Fighter* f, StateRecord* s, const DashStrikeRow* row, bool ex) {
    switch (s->variant) {
    case DASH: RunDash(f, s, row, ex); break;
    case STRIKE:
        if (ex) RunExStrike(f, s);
        else RunStrikePhase(f, s, row);
        break;
    case FOLLOW_UP: RunFlurry(f, s); break;
    default: break;
    }
    // Draws the after-image whenever pending_a is non-zero, in any phase.
    if (f->state.pending_a != 0) SetAfterImage(f, 0, 255);
    // For 109 and 110 nothing more is done; the rest counts 111's calls across all of its phases.
    if (!ex) return;
    // The first ten frames played are out of reach of strikes and ground throws.
    if (*Played(s) < EX_INVULNERABLE_FRAMES) SetDefenceState(f, 1, 1, 0, 0, 0);
    *Played(s) += 1;
}

}  // namespace

// One entry point per state; only 111 passes ex = true.
void see_RunDashStrikeWeak(Fighter* f, StateRecord* s) { RunDashStrike(f, s, &DASH_WEAK, false); }
void see_RunDashStrikeStrong(Fighter* f, StateRecord* s) { RunDashStrike(f, s, &DASH_STRONG, false); }
void see_RunDashStrikeEx(Fighter* f, StateRecord* s) { RunDashStrike(f, s, &DASH_EX, true); }
