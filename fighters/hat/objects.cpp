// hat's object updater: the burst objects (21, 22, 23), which wait on their
// button's latch and strike once it is let go, and the super's aura (24),
// which follows hat through the hold. None moves on its own.

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/hat/hat.h"
#include "fighters/kit/objects.h"
#include "shell/input.h"

namespace {

// The bursts run a script on locals[0] (frame inside the step) and locals[1]
// (the step); the aura counts its frames since the spawn in locals[0].
constexpr int32_t FRAME_LOCAL = 0;

// ---- bursts ----

constexpr int BURST_STEPS = 9;
constexpr int32_t WAITING = 0;   // drawn, harmless, until the latch clears
constexpr int32_t OPENING = 1;   // the attack is defined as it opens
constexpr int32_t STRIKING = 3;  // 30 active frames
constexpr int32_t BREAKING = 7;  // struck: steps 7 and 8, then gone
constexpr int32_t GONE = 9;
constexpr int32_t BROKEN_PARAM = 0x7;  // out of the fighters' reach and of object clashes
constexpr uint8_t LAYER_IN_FRONT = 1;
constexpr ObjectLook BURST_LOOK = {LAYER_IN_FRONT, 0, 0, 255};

// The waiting step loops on itself: only the latch or a hit ends it.
// clang-format off
constexpr ObjectScript BURST = Script(WAITING, WAITING, {
    {255, 361, 321},  // 0 waiting
    {3, 362, 322},    // 1 opening
    {3, 363, 323},    // 2
    {30, 364, 324},   // 3 striking
    {60, 364, 325},   // 4 standing
    {6, 363, 325},    // 5 closing
    {6, 362, 326},    // 6
    {5, 365, 327},    // 7 breaking
    {5, 366, 328},    // 8
});
// clang-format on
static_assert(BURST.count == BURST_STEPS);

// The button whose latch keeps a burst kind waiting.
int32_t LatchLine(int32_t kind) {
    switch (kind) {
    case HAT_OBJ_BURST_A: return INPUT_A;
    case HAT_OBJ_BURST_B: return INPUT_B;
    default: return INPUT_C;
    }
}

void RunBurst(Fighter* owner, GameObject* o) {
    if (ObjectStep(o) < 0 || ObjectStep(o) >= BURST_STEPS) {
        DeleteObject(o);
        return;
    }
    if (ObjectAt(o, OPENING)) {
        SetObjectAttack(o, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR, ATTACK_CLASS_SPECIAL, 200, 4,
                        21);
        SetObjectHitReactions(o, 20, 12, 0, 2, 2);
        SetObjectRepeatHitReaction(o, 2, 11, 4, 4, 4, 2);
        PlayEffectSound(17);
    }
    o->attack.active = ObjectStep(o) == STRIKING ? 1 : 0;
    StepObject(o, &BURST, &BURST_LOOK);

    const int32_t step = ObjectStep(o);
    const bool struck = o->hits_taken > 0;
    if (step <= BREAKING - 1 && struck) {
        o->param = BROKEN_PARAM;
        SetObjectStep(o, BREAKING);
    } else if (step == WAITING) {
        if (*hat_Latch(owner, LatchLine(o->type)) == 0) SetObjectStep(o, OPENING);
    } else if (ObjectAt(o, BREAKING) || step == GONE) {
        DeleteObject(o);
    }
}

// ---- aura ----

constexpr int32_t AURA_FADE_IN = 64;
constexpr int32_t AURA_FADE_OUT = 212;
constexpr int32_t AURA_FRAMES = 228;
constexpr int16_t AURA_SPRITE = 384;
constexpr int16_t AURA_BOX = 374;
constexpr int16_t AURA_SCALE = 300;  // percent, both ways
constexpr int32_t DRAW_BLENDED = 1;

uint8_t AuraAlpha(int32_t c) {
    if (c < AURA_FADE_IN) return (uint8_t)(c * 4);
    if (c < AURA_FADE_OUT) return 255;
    return (uint8_t)(255 - (c - AURA_FADE_OUT) * 16);
}

void RunAura(Fighter* owner, GameObject* o) {
    const int32_t c = o->locals[FRAME_LOCAL];
    o->pos_x = owner->pos_x;
    o->pos_y = owner->pos_y;
    SetObjectSprite(o, AURA_SPRITE, LAYER_IN_FRONT, 0, DRAW_BLENDED, AuraAlpha(c), AURA_BOX);
    SetObjectScale(o, AURA_SCALE, AURA_SCALE, 0, 0, 0);
    o->locals[FRAME_LOCAL] = c + 1;
    if (c + 1 >= AURA_FRAMES) DeleteObject(o);
}

}  // namespace

void hat_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case HAT_OBJ_BURST_A:
    case HAT_OBJ_BURST_B:
    case HAT_OBJ_BURST_C: RunBurst(owner, object); break;
    case HAT_OBJ_AURA: RunAura(owner, object); break;
    default: break;  // not hat's
    }
}
