// The states the roulette fighters share: the basic moves on the rows built
// from each fighter's numbers, and the throws and D-button moves, alike to
// the frame for both.
//
// The ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its sub-steps and their frames counted in the first two frame locals),
// lifting the opponent up to the single hit that lets it go.
//
// The D-button moves: the heal, its early end, and the power-up, on the
// kit's heal pair and power-up. No check of theirs asks for the power-up; it
// is there for whatever enters it.

#include "fighters/kit/roulette_fighters.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "shell/input.h"
#include "states/common.h"

namespace {

// ---- basic moves ----

constexpr StepMasks DASH_MASKS = {
    .unpushable = StepRange(ROULETTE_DASH_MOVING_FIRST, ROULETTE_DASH_MOVING_LAST),
    .strike = StepRange(ROULETTE_DASH_MOVING_FIRST, ROULETTE_DASH_MOVING_LAST),
    .air_throw = EVERY_STEP,
};
constexpr Picture AIR_DASH_PICTURE = {12, 47};
constexpr StepMasks AIR_DASH_FALL_MASKS = {
    .airborne = EVERY_STEP,
    .unpushable = StepRange(ROULETTE_DASH_MOVING_FIRST, ROULETTE_DASH_MOVING_LAST),
    .strike = StepRange(ROULETTE_DASH_MOVING_FIRST, ROULETTE_DASH_MOVING_LAST),
    .ground_throw = EVERY_STEP,
};

void RunAirJump(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    // Under the free power-up the air jump is not used up.
    const uint8_t air_jumps_left = f->air_move_counts[0];
    RunAirJumpRow(f, s, &m->jump);
    if (f->power_up_mode == POWER_UP_FREE) f->air_move_counts[0] = air_jumps_left;
}

void RunDash(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    const MoveFrame k = RunMove(f, s, &m->dash);
    DeclareStepMasks(f, k.step, &DASH_MASKS);
    if (k.last) return;
    if (k.step < ROULETTE_DASH_MOVING_FIRST) DeclareWindows(f, m->numbers.dash_start_windows);
    else if (k.step > ROULETTE_DASH_MOVING_LAST) DeclareWindows(f, m->numbers.dash_end_windows);
    else DeclareWindows(f, m->numbers.dash_run_windows);
}

void RunBackDash(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    const MoveFrame k = RunMove(f, s, &m->back_dash);
    DeclareStepMasks(f, k.step, &DASH_MASKS);
}

void RunAirDash(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    UseAirMoves(f, 0, 1, 0, 0);
    RunMove(f, s, &m->air_dash);
    HoldInPlace(f);
    SetSprite(f, AIR_DASH_PICTURE.sprite, LAYER_KEEP, AIR_DASH_PICTURE.box);
}

void RunAirDashFall(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    const MoveFrame k = RunMove(f, s, &m->air_dash_fall);
    DeclareStepMasks(f, k.step, &AIR_DASH_FALL_MASKS);
    FlyLevelAirDash(f, s, k, &m->air_dash_flight);
}

void RunWin(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    // The pose is chosen on its first frame: above half the maximum life the fresh one.
    RunChosenPose(f, s, f->life <= MaxLifeTable[m->numbers.fighter_id] / 2, &m->win_fresh, &m->win_worn);
}

// ---- normals ----

constexpr uint8_t SLIDE_DUST_EVERY = 10;
constexpr int16_t SLIDE_DUST_DX = -320;  // behind the feet

void RunSlidingKick(Fighter* f, StateRecord* s, const MoveRow* row) {
    const MoveFrame k = RunMove(f, s, row);
    SpawnDustBehindSlide(f, k, roulette_rows::SLIDE_FIRST_STEP, roulette_rows::SLIDE_LAST_STEP, SLIDE_DUST_EVERY,
                         SLIDE_DUST_DX);
}

void RunStrikeOrThrowAttempt(Fighter* f, StateRecord* s, const MoveRow* row) {
    if (RunMove(f, s, row).first) ArmThrowAttempt(f, s);
}

void RunDashA(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    // Struck again only after a contact since the last definition.
    RearmAfterContact(f, s, ROULETTE_DASH_A_REARM_FIRST, ROULETTE_DASH_A_REARM_LAST, ROULETTE_DASH_A_REARMS,
                      &ROULETTE_DASH_A_HIT);
    RunMove(f, s, &m->dash_a);
}

// ---- throws ----

constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {148, 246}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 300, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 8, 2}}, .combo_percent = 30, .freeze_kind = 1,
});
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {148, 424}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 780, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 6, 4}}, .combo_percent = 30, .freeze_kind = 1,
    });
    row.drop_gravity = 10;
    row.drop_needs_mark = 1;  // nothing marked: the hover goes on through the escape frame
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: six sub-steps of 5 frames, still and out of reach, the opponent lifted
// 200 up to the hit, then standing.
constexpr LiftThrowRow THROW = {
    .move = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {
            {5, 149, 246}, {5, 150, 246}, {5, 151, 246}, {5, 152, 246}, {5, 153, 246}, {5, 154, 246},
        }),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
        .motion = {STOP_EVERY_FRAME},
        .end_windows = WINDOWS_STANDARD,
        .next = STATE_STAND,
    },
    .air = 0, .margin_last_step = 1, .margin_front = 600, .margin_back = 150,
    .hit_step = 2, .clear_step = 3, .held_dx = 450, .held_dy = -200, .held_pose = HELD_POSE_GRABBED,
};

// 99: seven sub-steps of 5 frames, hovering until a hop back on sub-step 4,
// then falling on with no air move left.
constexpr LiftThrowRow AIR_THROW = {
    .move = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {
            {5, 149, 424}, {5, 150, 424}, {5, 151, 424}, {5, 155, 424}, {5, 38, 424}, {5, 39, 424}, {5, 40, 424},
        }),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,
        .motion = {MoveOn(0, 3, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(4, -40, -60, 0, 3, MOTION_GRAVITY)},
        .end_windows = WINDOWS_AIR_PLAIN,
        .next = STATE_FALL,
        .next_keeps_variant = 1,
    },
    .air = 1, .margin_last_step = 1, .margin_front = 600, .margin_back = 150,
    .hit_step = 2, .clear_step = 3, .held_dx = 450, .held_dy = 0, .held_pose = HELD_POSE_AIR_GRABBED,
};
// clang-format on
constexpr int32_t AIR_THROW_FALL_VARIANT = 0;

void RunThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) RequestVoice(f, 2, 23, 100);
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    RunLiftThrowPhase(f, s, &THROW);
}

void RunAirThrow(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    if (s->step == 0) {
        const uint8_t hold = RunThrowHold(f, s, &AIR_HOLD);
        if (hold == THROW_ESCAPED) {
            LetGoAfterEscape(f, s, 1);
            DeclareWindows(f, m->numbers.air_throw_escaped_windows);
        }
        return;
    }
    const MoveFrame k = RunLiftThrowPhase(f, s, &AIR_THROW);
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = AIR_THROW_FALL_VARIANT;
    }
}

// ---- D-button moves ----

// clang-format off
// Steps: {frames, sprite, box frame}.
// 100: twenty-three steps of 10 frames; D again on frames 5..9 of step 0
// ends it early, life comes back on every frame from step 1 on.
constexpr StepTable HEAL_STEPS = StepColumns(LAYER_KEEP, NO_LOOP,
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {279, 280, 281, 282, 283, 15, 284, 285, 280, 281, 282, 283, 15, 284, 285, 280, 281, 282, 283, 15, 284, 285, 284},
    {137, 138, 139, 140, 141, 142, 143, 144, 145, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152});
// 101 carries the heal's step and frame on: the rest of step 0, then 11 frames.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 279, 137}, {11, 280, 138}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 257, 0}, {5, 258, 0}, {5, 259, 0}, {5, 258, 0}, {5, 259, 0}, {5, 260, 0},
});
// clang-format on

// The glow above the fighter on step 1; life back on steps 1..22, 27 a frame:
// 220 frames, 5940 at most.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 41, .choices = 2, .priority = 1, .step = 1}, 1,
                                  27, 1, 22, {.step = 0, .first = 5, .last = 9});

// Free, started on its last frame: 600 frames and then 300 of the after-phase.
constexpr PowerUpRow POWER_UP =
    TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 18}, {.kind = 198}), 5, POWER_UP_FREE, 0, 600, 300, 4);

// ---- the action checks ----

bool AirSpecialAllowed(Fighter* f) {
    return f->airborne == 1 && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1);
}

// The rush of `strength` (0 weak, 1 strong, 2 EX) steered, when it flies.
bool SteerFlyingRush(Fighter* f, const RouletteChecks* c, int strength) {
    constexpr int32_t BUTTONS[3] = {INPUT_A, INPUT_B, INPUT_C};
    const int32_t current = f->state.current;
    if (current != ROULETTE_AIMED + strength && current != ROULETTE_AIR_AIMED + strength) return false;
    if (c->counted_reaims) ReaimCountedRush(f, BUTTONS[strength], c->neutral_aim[strength]);
    else ReaimRush(f, BUTTONS[strength]);
    return true;
}

}  // namespace

void ReaimCountedRush(Fighter* f, int32_t button, int32_t neutral_aim) {
    StateRecord* s = &f->state;
    if (!Pressed(f, button) || s->knockback_dir <= 0 || s->variant != s->locals[RUSH_AIM_LOCAL]) return;
    int32_t aim = neutral_aim;
    AimOfStick(f, &aim);  // leaves neutral_aim for a stick with no aim
    s->knockback_dir -= 1;
    s->locals[RUSH_AIM_LOCAL] = aim;
}

void CheckRouletteSpecial(Fighter* f, TransitionResult* result, const RouletteChecks* c) {
    if (SteerFlyingRush(f, c, 0) || SteerFlyingRush(f, c, 1)) return;
    if (f->airborne == 0) {
        TryCommandRules(f, result, c->ground.specials);
    } else if (AirSpecialAllowed(f)) {
        TryCommandRules(f, result, c->air, c->air_count);
    }
}

void CheckRouletteExSpecial(Fighter* f, TransitionResult* result, const RouletteChecks* c) {
    if (SteerFlyingRush(f, c, 2)) return;
    if (f->power < ROULETTE_EX_COST) return;
    if (f->airborne == 0) TryCommandRules(f, result, c->ground.ex_specials);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, c->air_ex, c->air_ex_count);
}

void CheckRouletteFighterSuper(Fighter* f, TransitionResult* result, const RouletteChecks* c) {
    // C stops the spinning roulette; the super itself goes on.
    CheckRouletteSuper(f, result, c->roulette_object, c->spinning_variant, ROULETTE_SUPER_COST);
}

bool RunRouletteState(Fighter* f, StateRecord* s, const RouletteMoves* m) {
    switch (s->current) {
    case STATE_INTRO: RunMove(f, s, &m->intro); break;
    case STATE_STAND: RunMove(f, s, &m->stand); break;
    case STATE_TURN: RunMove(f, s, &m->turn); break;
    case STATE_WALK_FORWARD: RunMove(f, s, &m->walk_forward); break;
    case STATE_WALK_BACK: RunMove(f, s, &m->walk_back); break;
    case STATE_CROUCH_DOWN: RunMove(f, s, &m->crouch_down); break;
    case STATE_CROUCH: RunMove(f, s, &m->crouch); break;
    case STATE_STAND_UP: RunMove(f, s, &m->stand_up); break;
    case STATE_CROUCH_TURN: RunMove(f, s, &m->crouch_turn); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: RunJumpRow(f, s, &m->jump); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: RunAirJump(f, s, m); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: RunJumpRow(f, s, &m->super_jump); break;
    case STATE_FALL: RunFallRow(f, s, &m->fall); break;
    case STATE_LAND: RunLanding(f, s, &m->land); break;
    case STATE_DASH: RunDash(f, s, m); break;
    case STATE_DASH_STOP: RunMove(f, s, &m->dash_stop); break;
    case STATE_BACK_DASH: RunBackDash(f, s, m); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: RunAirDash(f, s, m); break;
    case STATE_AIR_DASH_FALL: RunAirDashFall(f, s, m); break;
    case STATE_STAND_A: RunMove(f, s, &m->stand_a); break;
    case STATE_STAND_B: RunMove(f, s, &m->stand_b); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: RunStrikeOrThrowAttempt(f, s, &m->stand_c); break;
    case STATE_CROUCH_A: RunMove(f, s, &m->crouch_a); break;
    case STATE_CROUCH_B: RunMove(f, s, &m->crouch_b); break;
    case STATE_CROUCH_C: RunSlidingKick(f, s, &m->crouch_c); break;
    case STATE_AIR_A: RunMove(f, s, &m->air_a); break;
    case STATE_AIR_B: RunMove(f, s, &m->air_b); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: RunStrikeOrThrowAttempt(f, s, &m->air_c); break;
    case STATE_DASH_A: RunDashA(f, s, m); break;
    case STATE_COMMAND_NORMAL_1: RunSlidingKick(f, s, &m->command_normal); break;
    case STATE_COMMAND_NORMAL_2: RunDiveAndLanding(f, s, &m->dive, &m->dive_landing); break;
    case STATE_THROW: RunThrow(f, s); break;
    case STATE_AIR_THROW: RunAirThrow(f, s, m); break;
    case STATE_HEAL: RunHeal(f, s, &HEAL); break;
    case STATE_HEAL_END: RunHealEnd(f, s, &HEAL); break;
    case STATE_POWER_UP: RunPowerUp(f, s, &POWER_UP); break;
    case STATE_WIN: RunWin(f, s, m); break;
    default: return false;
    }
    return true;
}
