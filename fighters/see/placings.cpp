// see's specials that strike only through the objects they place: the shot
// (103), the burst (118), the EX burst (120) and the eruptions (121, 122,
// 123). Each is a special row run by the kit; what see adds is the timed
// guard's pop-up, the objects, and the EX and super windows around the
// moment the object comes out.

#include <initializer_list>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"

namespace {

constexpr uint8_t LAYER_SPECIAL = 6;
constexpr uint8_t LAYER_EX = 7;
constexpr uint16_t SPECIAL_POWER = 64;
constexpr int32_t EX_AFTER_IMAGE = 5;
constexpr int32_t TIMED_GUARD_AFTER_IMAGE = 2;
constexpr int32_t TIMED_GUARD_TEXT = 16;

constexpr SpecialOpen OPEN = {.power = SPECIAL_POWER};
constexpr SpecialOpen EX_OPEN = {.after_image = EX_AFTER_IMAGE};

// The glow of see's EX moves: power and look without a freeze or the background.
constexpr FlashCue GLOW = {.cost = 1000, .effect = 219, .dy = -960, .sound = 61, .popup = 6};

// The objects: clash strength 3 (4 for the EX ones); the shot passes through
// fighters' attacks, the others take part in no clash and cannot be taken over.
constexpr int32_t SHOT_PARAM = 1;
constexpr int32_t PLACED_PARAM = 5;

// The stand-in for a strike: threat tests see an attack from the first frame.
constexpr StepAttack MARKER = {0, 0, MARKER_ATTACK};

constexpr StepMasks Masks(StepMask counter, StepMask invulnerable = 0) {
    return {.strike = invulnerable, .ground_throw = invulnerable, .air_throw = EVERY_STEP, .counter = counter};
}

// Up to three objects placed on frame 0 of one step, each dx ahead and dy below see.
struct Placing {
    uint8_t step;
    int32_t kinds[3];
    int16_t dx[3];
    int16_t dy;
    uint8_t arg;
    int32_t param;
};

// Windows opened around the placing: `kinds` on every frame from first_step
// to last_step, the last only up to its frame last_frame.
struct CancelSpan {
    uint8_t first_step;
    uint8_t last_step;
    uint8_t last_frame;
    uint32_t kinds;
};

constexpr uint32_t EX_AND_SUPER = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_SUPER);
constexpr uint32_t SUPER_ONLY = KindBit(ACTION_KIND_SUPER);

struct PlacingRow {
    SpecialRow special;
    Placing placing;
    CancelSpan span;
};

template <size_t N>
constexpr MoveRow Move(const StepTable& steps, VoiceCue voice, const SoundCue (&sounds)[N],
                       std::initializer_list<EffectCue> effects) {
    MoveRow row = SpecialMove(steps);
    row.voice = voice;
    for (size_t i = 0; i < N; ++i) row.sounds[i] = sounds[i];
    int i = 0;
    for (const EffectCue& e : effects) row.effects[i++] = e;
    return row;
}
constexpr MoveRow Move(const StepTable& steps, VoiceCue voice) { return Move(steps, voice, {SoundCue{}}, {}); }

// clang-format off
constexpr uint16_t SHOT_FRAMES[] = {4, 4, 10, 4, 4, 15, 4, 4};
constexpr int16_t SHOT_SPRITES[] = {157, 158, 159, 160, 161, 162, 157, 163};
constexpr uint16_t BURST_FRAMES[] = {1, 7, 3, 3, 3, 3, 3, 3, 9, 3};
constexpr int16_t BURST_SPRITES[] = {230, 231, 232, 233, 234, 234, 234, 234, 234, 235};
constexpr uint16_t BURST_EX_FRAMES[] = {3, 10, 3, 3, 5, 5, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr int16_t BURST_EX_SPRITES[] = {230, 231, 235, 236, 237, 238, 239, 240, 240, 241, 242,
                                        243, 243, 243, 243, 243, 244, 245};
constexpr uint16_t ERUPTION_WEAK_FRAMES[] = {3, 5, 3, 5, 25, 5};
constexpr uint16_t ERUPTION_STRONG_FRAMES[] = {3, 14, 3, 5, 17, 5};
constexpr int16_t ERUPTION_SPRITES[] = {194, 195, 194, 246, 247, 248};
constexpr uint16_t ERUPTION_EX_FRAMES[] = {3, 1, 25, 3, 3, 3, 35, 5};
constexpr int16_t ERUPTION_EX_SPRITES[] = {249, 250, 250, 249, 251, 252, 253, 248};

constexpr VoiceCue SHOT_VOICE = {.voice = 28, .choices = 3, .priority = 3, .step = 5};  // 28-30
constexpr EffectCue Dust(uint8_t step) { return {.kind = 1, .dx = -640, .step = step}; }

// 103 the shot
constexpr PlacingRow SHOT = {
    .special = {.move = Move(StepsFromBox(LAYER_SPECIAL, NO_LOOP, SHOT_FRAMES, SHOT_SPRITES, 186), SHOT_VOICE,
                             {SoundCue{.sound = 29, .step = 5}}, {{.kind = 26, .dx = 440, .dy = -1180, .step = 5}}),
                .open = OPEN,
                .masks = Masks(StepRange(0, 5)),
                .attacks = {MARKER},
                .clear_step = 6,
                .motions = {STOP_EVERY_FRAME}},
    .placing = {5, {SEE_OBJECT_SHOT}, {440}, -1180, 3, SHOT_PARAM},
    .span = {5, 5, 4, EX_AND_SUPER},
};

// 118 the burst: a short slide, then the burst around see
constexpr PlacingRow BURST = {
    .special = {.move = Move(StepsFromBox(LAYER_SPECIAL, NO_LOOP, BURST_FRAMES, BURST_SPRITES, 344), {},
                             {SoundCue{.sound = 1, .step = 1}, SoundCue{.sound = 17, .step = 2}}, {Dust(1)}),
                .open = OPEN,
                .masks = Masks(StepRange(0, 3)),
                .attacks = {MARKER},
                .clear_step = 4,
                .motions = {StopOn(0, 0), MoveOn(1, 1, 154, 0, 80, 0, MOTION_SLIDE), StopOn(5, TO_LAST_STEP)},
                .cancel = {.step = 3, .half_power_cancel = 3}},
    .placing = {3, {SEE_OBJECT_BURST}, {0}, 0, 3, PLACED_PARAM},
    .span = {3, 4, 1, EX_AND_SUPER},
};

// 120 the EX burst: a shorter slide and the burst that stays
constexpr PlacingRow BURST_EX = {
    .special = {.move = Move(StepsFromBox(LAYER_EX, NO_LOOP, BURST_EX_FRAMES, BURST_EX_SPRITES, 354), {},
                             {SoundCue{.sound = 1, .step = 1}, SoundCue{.sound = 18, .step = 6}}, {Dust(1)}),
                .open = EX_OPEN,
                .masks = Masks(StepRange(0, 8), StepBit(0)),
                .attacks = {MARKER},
                .clear_step = 9,
                .motions = {StopOn(0, 0), MoveOn(1, 1, 104, 0, 80, 0, MOTION_SLIDE), StopOn(4, TO_LAST_STEP)},
                .flash = GLOW,
                .flash_step = 1},
    .placing = {6, {SEE_OBJECT_BURST_EX}, {0}, 0, 4, PLACED_PARAM},
    .span = {6, 7, 1, EX_AND_SUPER},
};

// 121 the weak eruption, one at 1600 ahead
constexpr PlacingRow ERUPTION_WEAK = {
    .special = {.move = Move(StepsFromBox(LAYER_SPECIAL, NO_LOOP, ERUPTION_WEAK_FRAMES, ERUPTION_SPRITES, 372),
                             VoiceCue{.voice = 33, .choices = 3, .priority = 3, .step = 3}),
                .open = OPEN,
                .masks = Masks(StepRange(0, 3)),
                .attacks = {MARKER},
                .clear_step = 4,
                .motions = {STOP_EVERY_FRAME}},
    .placing = {3, {SEE_OBJECT_ERUPTION}, {1600}, 0, 3, PLACED_PARAM},
    .span = {3, 3, 255, EX_AND_SUPER},
};

// 122 the strong eruption, three in a row
constexpr PlacingRow ERUPTION_STRONG = {
    .special = {.move = Move(StepsFromBox(LAYER_SPECIAL, NO_LOOP, ERUPTION_STRONG_FRAMES, ERUPTION_SPRITES, 378),
                             VoiceCue{.voice = 33, .choices = 3, .priority = 3, .step = 2}),
                .open = OPEN,
                .masks = Masks(StepRange(0, 3)),
                .attacks = {MARKER},
                .clear_step = 5,
                .motions = {STOP_EVERY_FRAME},
                .cancel = {.step = 3, .frame = 2, .half_power_cancel = 3}},
    .placing = {2, {SEE_OBJECT_ERUPTION_NEAR, SEE_OBJECT_ERUPTION_MIDDLE, SEE_OBJECT_ERUPTION_STRONG},
                {1600, 1800, 2000}, 0, 3, PLACED_PARAM},
    .span = {2, 3, 1, EX_AND_SUPER},
};

// 123 the EX eruption, one tall one at 800
constexpr PlacingRow ERUPTION_EX = {
    .special = {.move = Move(StepsFromBox(LAYER_EX, NO_LOOP, ERUPTION_EX_FRAMES, ERUPTION_EX_SPRITES, 384),
                             VoiceCue{.voice = 37, .priority = 4, .step = 4}),
                .open = EX_OPEN,
                .masks = Masks(StepRange(0, 4), StepRange(0, 1)),
                .attacks = {MARKER},
                .clear_step = 5,
                .motions = {STOP_EVERY_FRAME},
                .flash = GLOW,
                .flash_step = 1,
                .flash_voice = {.voice = 36, .priority = 4}},
    .placing = {4, {SEE_OBJECT_ERUPTION_EX}, {800}, 0, 4, PLACED_PARAM},
    .span = {4, 5, 1, SUPER_ONLY},
};
// clang-format on

bool InSpan(const CancelSpan* span, const MoveFrame& k) {
    if (k.step < span->first_step || k.step > span->last_step) return false;
    return k.step < span->last_step || k.frame <= span->last_frame;
}

// With a full object table a placing gives nothing and the move goes on.
void Place(Fighter* f, const Placing* p) {
    for (int i = 0; i < 3 && p->kinds[i] != 0; ++i) {
        SpawnObject(f, p->kinds[i], p->arg, p->param, (int16_t)(f->pos_x + f->facing * p->dx[i]),
                    (int16_t)(f->pos_y + p->dy), f->facing);
    }
}

void RunPlacing(Fighter* f, StateRecord* state, const PlacingRow* row) {
    if (state->step == 0 && state->step_frame == 0) see_AnnounceTimedGuard(f, row->special.open.after_image == 0);
    const MoveFrame k = RunSpecial(f, state, &row->special);
    if (At(k, row->placing.step, 0)) Place(f, &row->placing);
    if (k.last) {
        SetAfterImage(f, 0, 255);
    } else if (InSpan(&row->span, k)) {
        DeclareWindows(f, row->span.kinds);
    }
}

}  // namespace

void see_AnnounceTimedGuard(Fighter* f, bool after_image) {
    if (!WasInTimedGuardImpact(f)) return;
    if (after_image) SetAfterImage(f, TIMED_GUARD_AFTER_IMAGE, 255);
    PushPopupText(f, TIMED_GUARD_TEXT);
}

void see_HalveChipWhenPowered(Fighter* f, const StateRecord* state) {
    if (state->entry_power_up != POWER_UP_COST_500) return;
    ModifyAttack(f, 255, (uint16_t)(f->attack.stand_case.damage / 2), 255, 0, 0);
}

void see_RunShot(Fighter* f, StateRecord* s) { RunPlacing(f, s, &SHOT); }
void see_RunBurst(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BURST); }
void see_RunBurstEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &BURST_EX); }
void see_RunEruptionWeak(Fighter* f, StateRecord* s) { RunPlacing(f, s, &ERUPTION_WEAK); }
void see_RunEruptionStrong(Fighter* f, StateRecord* s) { RunPlacing(f, s, &ERUPTION_STRONG); }
void see_RunEruptionEx(Fighter* f, StateRecord* s) { RunPlacing(f, s, &ERUPTION_EX); }
