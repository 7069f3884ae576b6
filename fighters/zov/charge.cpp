// zov's charge strikes. The weak (103) and strong (104) ones hold a stance
// while their button stays held: letting go releases a lunge that hits the
// harder the longer it was held, and D breaks the stance off. The EX one
// (105) has no stance: a long armoured wind-up under its own flash, then an
// unguardable lunge that leaves two flashes behind.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"
#include "fighters/zov/zov_techniques.h"

namespace {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr int32_t W = ATTACK_CLASS_SPECIAL;

// The steps of 103 and 104, as the state record counts them: the wind-up,
// the stance of 80 five-frame steps, the strike and the broken-off stance.
constexpr int32_t STANCE_FIRST = 2;
constexpr int32_t STANCE_LAST = 81;
constexpr int32_t STRIKE_FIRST = 82;
constexpr int32_t STRIKE_SLIDE = 83;
constexpr int32_t STRIKE_SOUND = 84;  // and the strong one's half power cancel
constexpr int32_t STRIKE_ACTIVE = 85;
constexpr int32_t STRIKE_CLEAR = 86;  // the counter window closes here too
constexpr int32_t STRIKE_LAST = 90;
constexpr int32_t BROKEN_FIRST = 91;
constexpr int32_t BROKEN_LAST = 93;
// Held into these steps, the released strike is the medium and the full one.
constexpr int32_t MEDIUM_FROM = 12;
constexpr int32_t FULL_FROM = 39;

// The follow-up choice zov_CheckSpecial stores in the variant.
constexpr int32_t CHOICE_RELEASED = 1;
constexpr int32_t CHOICE_BROKEN_OFF = 2;

// The step table holds the stance's four-step cycle once: 18 rows stand for
// the 94 steps.
constexpr int32_t STANCE_CYCLE = 4;
constexpr int32_t STRIKE_ROW = STANCE_FIRST + STANCE_CYCLE;  // row of step 82
int32_t RowOf(int32_t step) {
    if (step < STANCE_FIRST) return step;
    if (step <= STANCE_LAST) return STANCE_FIRST + (step - STANCE_FIRST) % STANCE_CYCLE;
    return STRIKE_ROW + (step - STRIKE_FIRST);
}

constexpr int16_t LUNGE_STEP = 20;
constexpr int16_t LUNGE_SLIDE = 400;
constexpr int16_t LUNGE_FRICTION = 80;
constexpr int16_t DUST_BEHIND = 640;
constexpr VoiceCue STRIKE_VOICE = {.voice = 0, .choices = 2, .priority = 3};

struct ChargeStrike {
    MoveRow move;  // the 18 rows, declaring nothing but pictures
    AttackRow entry;
    AttackRow medium;
    AttackRow full;
    uint8_t half_power_cancel;  // frames from the first frame of step 84; 0 none
};

// Every charge strike is guarded standing or crouching.
constexpr AttackRow Strike(uint16_t damage, uint8_t strength, int32_t spark, HitCaseRow cases = {},
                           HitCaseRow counter = {}) {
    return ZovStrike(MID, W, damage, strength, spark, ZOV_SPECIAL_ON_HIT, cases, counter);
}
constexpr HitCaseRow LAUNCH = ZovCases(16, 6, 8, 4, 4);

constexpr MoveRow ChargeMove(const uint16_t (&strike_frames)[9], int16_t first_box, int16_t stance_box,
                             int16_t strike_box) {
    MoveRow row = {};
    row.steps = {18, NO_LOOP, ZOV_LAYER_SPECIAL, {}};
    constexpr int16_t sprites[18] = {200, 250, 251, 252, 253, 252, 254, 255, 256,
                                     257, 258, 259, 258, 259, 200, 251, 250, 200};
    for (int i = 0; i < 18; ++i) {
        uint16_t frames = 5;
        int16_t box = 0;
        if (i < STANCE_FIRST) frames = 3, box = (int16_t)(first_box + i);
        else if (i < STRIKE_ROW) box = (int16_t)(stance_box + i - STANCE_FIRST);
        else if (i < STRIKE_ROW + 9)
            frames = strike_frames[i - STRIKE_ROW], box = (int16_t)(strike_box + i - STRIKE_ROW);
        else box = (int16_t)(309 + i - STRIKE_ROW - 9);
        row.steps.rows[i] = {frames, sprites[i], box};
    }
    row.posture = POSTURE_STANDING;
    row.invuln = GROUND_MOVE_INVULN;
    row.clear_attack = CLEAR_ATTACK_NEVER;
    row.windows = WINDOWS_OWN;
    return row;
}

constexpr uint16_t WEAK_STRIKE_FRAMES[9] = {2, 2, 3, 3, 4, 4, 3, 3, 3};
constexpr uint16_t STRONG_STRIKE_FRAMES[9] = {5, 6, 3, 3, 7, 7, 7, 7, 7};

constexpr ChargeStrike WEAK = {
    // 103
    .move = ChargeMove(WEAK_STRIKE_FRAMES, 279, 281, 285),
    .entry = Strike(1200, 4, 17),
    .medium = Strike(1700, 6, 18),
    .full = Strike(2200, 6, 18, LAUNCH),
    .half_power_cancel = 0,
};
constexpr ChargeStrike STRONG = {
    // 104
    .move = ChargeMove(STRONG_STRIKE_FRAMES, 294, 296, 300),
    .entry = Strike(1400, 6, 18, ZovCases(11, 6, 8, 3, 2), {HIT_CASE_COUNTER, 16, 6, 8, 3, 3}),
    .medium = Strike(2000, 6, 18, ZovCases(11, 6, 8, 3, 2)),
    .full = Strike(2600, 6, 18, LAUNCH),
    .half_power_cancel = 3,
};

// The release sets the strike held for so long; held for fewer than 12
// steps the entry's strike goes out.
void Release(Fighter* f, int32_t step, const ChargeStrike* c) {
    if (step >= FULL_FROM) DefineAttack(f, &c->full);
    else if (step >= MEDIUM_FROM) DefineAttack(f, &c->medium);
}

void DeclareLunge(Fighter* f, int32_t step) {
    if (step == STRIKE_FIRST) SetMotion(f, (int16_t)(LUNGE_STEP * f->facing), 0, 1, 0, MOTION_STEP);
    else if (step == STRIKE_SLIDE) SetMotion(f, (int16_t)(LUNGE_SLIDE * f->facing), 0, LUNGE_FRICTION, 0, MOTION_SLIDE);
    else if (step != STRIKE_SOUND && step != STRIKE_ACTIVE) StopMotion(f);  // the slide runs on through 84 and 85
}

void RunChargeStrike(Fighter* f, StateRecord* s, const ChargeStrike* c) {
    // The choice made in the stance, read first: the strike's first step
    // runs on this same frame.
    if (s->step >= STANCE_FIRST && s->step <= STANCE_LAST) {
        if (s->variant == CHOICE_RELEASED) {
            Release(f, s->step, c);
            s->step = STRIKE_FIRST;
            s->step_frame = 0;
        } else if (s->variant == CHOICE_BROKEN_OFF) {
            s->step = BROKEN_FIRST;
            s->step_frame = 0;
        }
    }
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    if (step == 0 && frame == 0) {
        AddPower(f, ZOV_SPECIAL_POWER);
        AnnounceReversal(f);
        DefineAttack(f, &c->entry);
    }
    if (frame == 0) {
        switch (step) {
        case STRIKE_FIRST:
            PlayVoiceCue(f, &STRIKE_VOICE);
            SpawnEffect(4, f->facing, (int16_t)(f->pos_x - f->facing * DUST_BEHIND), f->pos_y);
            PlayEffectSound(7);
            break;
        case STRIKE_SOUND: PlayEffectSound(18); break;
        case STRIKE_CLEAR:
        case BROKEN_FIRST: ClearAttack(f); break;
        default: break;
        }
    }

    // The pictures, on the row that stands for this step.
    int32_t row = RowOf(step);
    const int32_t row_before = row;
    const MoveFrame k = RunMoveOn(f, &c->move, &row, &s->step_frame);
    if (row != row_before) s->step = step + 1;

    DeclareLunge(f, step);
    SetAttackActive(f, step == STRIKE_ACTIVE ? 1 : 0);
    SetDefenceState(f, 0, 0, 1, step < STRIKE_CLEAR ? 1 : 0, 0);
    if ((step == STRIKE_LAST || step == BROKEN_LAST) && k.step_end) {
        zov_CloseOut(f);
    } else if (step >= STANCE_FIRST && step <= STANCE_LAST) {
        // Open for the follow-up choice, which starts nothing.
        DeclareWindows(f, KindBit(ACTION_KIND_SPECIAL));
    } else {
        DeclareWindows(f, WINDOWS_NONE);
        if (step == STRIKE_SOUND && frame == 0 && c->half_power_cancel != 0) {
            OpenPowerCancelWindows(f, 0, c->half_power_cancel);
        }
    }
    zov_FollowPowerCancel(f);
}

// ---- 105 ----

// clang-format off
constexpr uint16_t EX_FRAMES[] = {20, 5, 5, 5, 5, 5, 21, 5, 5, 5, 3, 6, 6, 6, 3, 3, 7, 7, 7, 7};
constexpr int16_t EX_SPRITES[] = {261, 262, 263, 264, 265, 266, 267, 266, 265, 268,
                                  251, 254, 255, 256, 257, 258, 259, 258, 260, 200};
// clang-format on
constexpr uint8_t EX_FLASH_FRAME = 4;
constexpr uint8_t EX_FREE_FRAMES = 60;  // zov runs on through its own flash
constexpr int32_t EX_ACTIVE = 14;       // the flashes come out as it strikes
constexpr int32_t EX_ARMOUR_UNTIL = 15;
constexpr int32_t EX_INVULN_UNTIL = 9;

constexpr MoveRow ExMove() {
    MoveRow row = SpecialMove(StepsFromBox(ZOV_LAYER_EX, NO_LOOP, EX_FRAMES, EX_SPRITES, 312));
    row.voice = {.voice = 4, .choices = 2, .priority = 4};
    row.sounds[0] = {.sound = 7, .step = 11};
    row.sounds[1] = {.sound = 18, .step = 13};
    row.effects[0] = {.kind = 4, .dx = -DUST_BEHIND, .step = 11};
    return row;
}

constexpr SpecialRow EX = {
    .move = ExMove(),
    .open = {.after_image = ZOV_EX_AFTER_IMAGE},
    .masks = {.strike = StepRange(0, EX_INVULN_UNTIL - 1),
              .ground_throw = StepRange(0, EX_INVULN_UNTIL - 1),
              .air_throw = EVERY_STEP,
              .counter = StepRange(0, EX_ARMOUR_UNTIL - 1)},
    .active = StepBit(EX_ACTIVE),
    // Never cleared in the state: it lapses when the state is left.
    .attacks = {{0, 0,
                 ZovStrike(MID | ATTACK_UNGUARDABLE, ATTACK_CLASS_EX, 4000, 8, 20, ZOV_SPECIAL_ON_HIT,
                           ZovCases(16, 8, 12, 4, 4))}},
    .motions = {StopOn(0, 9), StepForwardOn(10, LUNGE_STEP, 0),
                MoveOn(11, 13, LUNGE_SLIDE, 0, LUNGE_FRICTION, 0, MOTION_SLIDE), StopOn(16, TO_LAST_STEP)},
    .flash = ZOV_EX_FLASH,
    .flash_step = 0,
    .flash_frame = EX_FLASH_FRAME,
};

}  // namespace

void zov_RunChargeStrikeWeak(Fighter* f, StateRecord* s) { RunChargeStrike(f, s, &WEAK); }
void zov_RunChargeStrikeStrong(Fighter* f, StateRecord* s) { RunChargeStrike(f, s, &STRONG); }

void zov_RunChargeStrikeEx(Fighter* f, StateRecord* s) {
    const MoveFrame k = zov_RunSpecial(f, s, &EX);
    if (At(k, 0, EX_FLASH_FRAME)) RequestFreezeExempt(f, EX_FREE_FRAMES);
    if (At(k, EX_ACTIVE, 0)) {
        zov_SpawnFlash(f, ZOV_OBJ_EX_STRIKE_FLASH_1, 0, -960);
        zov_SpawnFlash(f, ZOV_OBJ_EX_STRIKE_FLASH_2, 0, -960);
    }
    // Armoured through the wind-up and the strike.
    if (k.step < EX_ARMOUR_UNTIL) {
        const uint16_t invuln = k.step < EX_INVULN_UNTIL ? 1 : 0;
        SetDefenceState(f, invuln, invuln, 1, 1, GUARD_ARMOUR);
    }
}
