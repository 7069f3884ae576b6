// mak's objects, one short script per kind over the object's locals:
// locals[0] counts the frames of a step, locals[1] is the step, the others
// are the kind's own. Kinds without a script here do nothing.

#include "engine/objects.h"

#include <cstdlib>

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"

namespace {

constexpr int32_t FLOOR_Y = 7599;
constexpr uint8_t LAYER_BEHIND = 0;
constexpr uint8_t LAYER_FRONT = 1;  // in front of the fighters
constexpr int32_t DRAW_OPAQUE = 0;
constexpr int32_t DRAW_FADE = 1;
constexpr int32_t DRAW_GLOW = 2;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t GUARD_STANDING_OR_AIR = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;            // 5: not crouching

void MoveAhead(GameObject* o, int32_t speed) { o->pos_x = (int16_t)(o->pos_x + o->direction * speed); }

// 241: stand C's puff drifts up and ahead, growing and fading; it never strikes.
constexpr ObjectScript PUFF = Script(NO_LOOP, 0, {{15, 352, 136}});
constexpr int32_t PUFF_DRIFT = 50;

void RunPuff(GameObject* o) {
    const int32_t frame = ObjectFrame(o);
    MoveAhead(o, PUFF_DRIFT);
    o->pos_y = (int16_t)(o->pos_y - PUFF_DRIFT);
    o->attack.active = 0;
    const ObjectLook look = {LAYER_FRONT, 0, DRAW_GLOW, (uint8_t)(192 - 12 * frame)};
    StepObject(o, &PUFF, &look);
    const int16_t scale = (int16_t)(50 + 5 * frame);
    SetObjectScale(o, scale, scale, 0, 0, 0);  // after the sprite, which resets the scale
    if (ObjectStep(o) >= 1 || ObjectLeftField(o)) DeleteObject(o);
}

// 242, 243: dash C's shots, armed on step 1, fading on step 2. They go as
// soon as mak is struck, launched or held: the flurry is broken.
constexpr ObjectScript SHOT_HIGH = Script(NO_LOOP, 0, {{2, 337, 207}, {7, 338, 208}, {5, 338, 208}});
constexpr ObjectScript SHOT_LOW = Script(NO_LOOP, 0, {{2, 335, 205}, {7, 336, 206}, {5, 336, 206}});
constexpr int32_t SHOT_SPEED = 100;
constexpr int32_t SHOT_ARMED_STEP = 1;
constexpr int32_t SHOT_FADE_STEP = 2;
constexpr int32_t SHOT_STEPS = 3;

bool BrokenOff(const Fighter* owner) {
    const int32_t current = owner->state.current;
    return current == STATE_HIT_STUN || current == STATE_LAUNCHED || current == STATE_HELD_BY_OPPONENT;
}

void RunShot(Fighter* owner, GameObject* o, const ObjectScript* script) {
    if (BrokenOff(owner)) {
        DeleteObject(o);
        return;
    }
    if (ObjectAt(o, 0)) SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_NORMAL, 200, 4, 17);
    MoveAhead(o, SHOT_SPEED);
    const int32_t step = ObjectStep(o);
    o->attack.active = step == SHOT_ARMED_STEP ? 1 : 0;
    const ObjectLook look = step == SHOT_FADE_STEP
                                ? ObjectLook{LAYER_FRONT, 0, DRAW_FADE, (uint8_t)(255 - 50 * ObjectFrame(o))}
                                : ObjectLook{LAYER_FRONT, 1, DRAW_OPAQUE, 255};
    StepObject(o, script, &look);
    if (ObjectStep(o) >= SHOT_STEPS || ObjectLeftField(o)) DeleteObject(o);
}

// 244: forward + A's object. It flies in an arc that comes down about where
// the opponent stood, armed while it flies; on the floor it fades (step 3);
// any contact, its own or a fighter's strike on it, bursts it (steps 4..6).
// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr ObjectScript THROWN = Script(NO_LOOP, 0, {
    {20, 332, 136}, {20, 333, 137}, {255, 334, 138},  // 0..2: thrown, armed from step 1
    {15, 333, 139},                                   // 3: on the floor, fading
    {5, 348, 139}, {5, 349, 139}, {5, 350, 139},      // 4..6: the burst
});
// clang-format on
constexpr int32_t THROWN_FLYING_STEP = 2;
constexpr int32_t THROWN_FADE_STEP = 3;
constexpr int32_t THROWN_BURST_STEP = 4;
constexpr int32_t THROWN_STEPS = 7;
constexpr int32_t THROWN_NEAR = 1300;  // within this of the opponent: the slow throw
constexpr int32_t THROWN_SLOW_SPEED = 20;
constexpr int32_t THROWN_FLIGHT_FRAMES = 65;  // farther: the distance over these frames
constexpr int32_t THROWN_RISE = -45;
constexpr int32_t THROWN_GRAVITY = 3;

int32_t& ThrownSpeed(GameObject* o) { return o->locals[2]; }
int32_t& ThrownFall(GameObject* o) { return o->locals[3]; }

void RunThrown(Fighter* owner, GameObject* o) {
    const int32_t before = ObjectStep(o);
    if (before == THROWN_FLYING_STEP && o->pos_y > FLOOR_Y) SetObjectStep(o, THROWN_FADE_STEP);
    const bool flying = ObjectStep(o) == 1 || ObjectStep(o) == THROWN_FLYING_STEP;
    if (flying && (o->attack.result != HIT_RESULT_NONE || o->hits_taken > 0)) SetObjectStep(o, THROWN_BURST_STEP);
    if (ObjectAt(o, 0)) {
        SetObjectAttack(o, GUARD_STANDING_OR_AIR, ATTACK_CLASS_NORMAL, 200, 2, 16);
        const int32_t distance = std::abs(owner->opponent->pos_x - owner->pos_x);
        ThrownSpeed(o) = distance > THROWN_NEAR ? distance / THROWN_FLIGHT_FRAMES : THROWN_SLOW_SPEED;
        ThrownFall(o) = THROWN_RISE;
    }
    const int32_t step = ObjectStep(o);
    if (step != THROWN_FADE_STEP) {
        MoveAhead(o, ThrownSpeed(o));
        o->pos_y = (int16_t)(o->pos_y + ThrownFall(o));
        ThrownFall(o) += THROWN_GRAVITY;
    }
    o->attack.active = (step == 1 || step == THROWN_FLYING_STEP) ? 1 : 0;
    const ObjectLook look = step == THROWN_FADE_STEP
                                ? ObjectLook{LAYER_FRONT, 0, DRAW_FADE, (uint8_t)(255 - 17 * ObjectFrame(o))}
                                : ObjectLook{LAYER_FRONT, 1, DRAW_OPAQUE, 255};
    const bool advanced = StepObject(o, &THROWN, &look);
    // The fade is over when the advance itself reaches the burst's first step.
    const bool faded = advanced && ObjectAt(o, THROWN_BURST_STEP);
    if (faded || ObjectStep(o) >= THROWN_STEPS || ObjectLeftField(o)) DeleteObject(o);
}

// 245, 246: the EX command throw's figures behind mak. They play on through
// the start of the flash's freeze; when mak's throw has taken (its variant 1)
// as the figure reaches frame 1 of step 5, it turns to the follow-up of steps
// 11..26.
// clang-format off
constexpr uint16_t FIGURE_FRAMES[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 11, 3, 3, 3, 3,
                                      5, 5, 5, 5, 5, 30, 3, 3, 3, 3, 3};
constexpr int16_t FIGURE_SPRITES[] = {300, 301, 302, 303, 304, 305, 304, 303, 302, 301, 300, 306, 307, 308,
                                      309, 310, 311, 312, 313, 314, 315, 316, 304, 303, 302, 301, 300};
constexpr int16_t FIGURE_HELD_SPRITES[] = {300, 301, 302, 303, 317, 318, 317, 303, 302, 301, 300, 318, 319, 320,
                                           321, 322, 323, 324, 325, 326, 324, 327, 317, 303, 302, 301, 300};
// clang-format on
constexpr int16_t FIGURE_BOX = 307;
constexpr int32_t FIGURE_STEPS = 27;

template <size_t N>
consteval ObjectScript FigureScript(const int16_t (&sprites)[N]) {
    static_assert(N == FIGURE_STEPS, "a figure has a sprite for every step");
    ObjectScript script = {(uint8_t)N, NO_LOOP, 0, {}};
    for (size_t i = 0; i < N; ++i) script.rows[i] = {FIGURE_FRAMES[i], sprites[i], FIGURE_BOX};
    return script;
}
constexpr ObjectScript FIGURE = FigureScript(FIGURE_SPRITES);
constexpr ObjectScript FIGURE_HELD = FigureScript(FIGURE_HELD_SPRITES);
// The EX throw's flash freezes everything for 61 frames from the frame after
// the figure comes out, and mak tries the throw on the first frame after it.
// Exempt for the 15 frames after its first, the figure stands at frame 1 of
// step 5 through the rest of the freeze and reads mak's variant on the
// throw's own frame (objects run after the throws are resolved): one frame
// more and it would read it in the freeze, before any throw could take.
constexpr uint8_t FIGURE_FREEZE_EXEMPT = 15;
constexpr int32_t FIGURE_CHOICE_STEP = 5;  // on its frame 1 the figure reads mak's variant
constexpr int32_t FIGURE_FOLLOW_UP_STEP = 11;
constexpr int32_t FIGURE_STRIDE = 160;  // backwards on steps 16 and 17
constexpr int32_t THROW_TAKEN = 1;      // mak's variant once its throw has taken

void RunFigure(Fighter* owner, GameObject* o, const ObjectScript* script) {
    if (ObjectAt(o, 0)) o->freeze_exempt = FIGURE_FREEZE_EXEMPT;
    if (ObjectStep(o) == FIGURE_CHOICE_STEP && ObjectFrame(o) == 1 && owner->state.variant == THROW_TAKEN) {
        SetObjectStep(o, FIGURE_FOLLOW_UP_STEP);
    }
    if (ObjectStep(o) == 16 || ObjectStep(o) == 17) MoveAhead(o, -FIGURE_STRIDE);
    o->attack.active = 0;
    const ObjectLook look = {LAYER_BEHIND, 1, DRAW_OPAQUE, 255};
    const bool advanced = StepObject(o, script, &look);
    // Without the follow-up the figure goes as it reaches it.
    const bool played_out = advanced && ObjectAt(o, FIGURE_FOLLOW_UP_STEP);
    if (played_out || ObjectStep(o) >= FIGURE_STEPS) DeleteObject(o);
}

// 247..249: the projectiles' bursts, standing where they came out.
constexpr ObjectScript BurstScript(int16_t first_box) {
    ObjectScript script = {9, NO_LOOP, 0, {}};
    for (int16_t i = 0; i < 9; ++i) script.rows[i] = {3, (int16_t)(339 + i), (int16_t)(first_box + i)};
    return script;
}
constexpr ObjectScript BURST_WEAK = BurstScript(426);
constexpr ObjectScript BURST_STRONG = BurstScript(443);
constexpr ObjectScript BURST_EX = BurstScript(460);
constexpr int32_t BURST_STEPS = 9;
constexpr int32_t BURST_ARMED_FIRST = 2;
constexpr int32_t BURST_ARMED_LAST = 5;
constexpr uint8_t BURST_ALPHA = 192;

void RunBurst(GameObject* o, const ObjectScript* script, int32_t attack_class, uint16_t damage) {
    if (ObjectAt(o, 0)) {
        SetObjectAttack(o, GUARD_ANY, attack_class, damage, 6, 18);
        SetObjectHitReactions(o, 11, 6, 1, 8, 2);
    }
    const int32_t step = ObjectStep(o);
    o->attack.active = step >= BURST_ARMED_FIRST && step <= BURST_ARMED_LAST ? 1 : 0;
    const ObjectLook look = {LAYER_FRONT, 0, DRAW_FADE, BURST_ALPHA};
    StepObject(o, script, &look);
    if (ObjectStep(o) >= BURST_STEPS || ObjectLeftField(o)) DeleteObject(o);
}

// 250: the super's drop. It falls 1000 a frame through its first step and
// strikes from its fifth frame of life to the end of step 1.
constexpr ObjectScript SUPER_DROP = Script(NO_LOOP, 0, {{12, 328, 481}, {3, 329, 482}, {3, 330, 483}, {3, 331, 484},
                                                        {15, 328, 485}});
constexpr int32_t SUPER_STEPS = 5;
constexpr int32_t SUPER_FALL = 1000;
constexpr int32_t SUPER_HARMLESS_FRAMES = 4;
constexpr int32_t SUPER_FADE_STEP = 4;

int32_t& SuperAge(GameObject* o) { return o->locals[2]; }

void RunSuperDrop(GameObject* o) {
    if (ObjectAt(o, 0)) {
        SetObjectAttack(o, GUARD_STANDING_OR_AIR, ATTACK_CLASS_SUPER, 4500, 8, 20);
        SetObjectHitReactions(o, 21, 8, 1, -8, 4);
    }
    if (ObjectAt(o, 1)) PlayEffectSound(5);
    const int32_t step = ObjectStep(o);
    if (step == 0) o->pos_y = (int16_t)(o->pos_y + SUPER_FALL);
    o->attack.active = SuperAge(o) >= SUPER_HARMLESS_FRAMES && step <= 1 ? 1 : 0;
    const ObjectLook look = step == 0                 ? ObjectLook{LAYER_FRONT, 0, DRAW_OPAQUE, 255}
                            : step < SUPER_FADE_STEP ? ObjectLook{LAYER_FRONT, 1, DRAW_OPAQUE, 255}
                                                     : ObjectLook{LAYER_FRONT, 1, DRAW_FADE,
                                                                  (uint8_t)(255 - 16 * ObjectFrame(o))};
    StepObject(o, &SUPER_DROP, &look);
    SuperAge(o) += 1;
    if (ObjectStep(o) >= SUPER_STEPS) DeleteObject(o);
}

}  // namespace

void mak_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case MAK_OBJ_PUFF: RunPuff(object); break;
    case MAK_OBJ_SHOT_HIGH: RunShot(owner, object, &SHOT_HIGH); break;
    case MAK_OBJ_SHOT_LOW: RunShot(owner, object, &SHOT_LOW); break;
    case MAK_OBJ_THROWN: RunThrown(owner, object); break;
    case MAK_OBJ_FIGURE: RunFigure(owner, object, &FIGURE); break;
    case MAK_OBJ_FIGURE_HELD: RunFigure(owner, object, &FIGURE_HELD); break;
    case MAK_OBJ_BURST_WEAK: RunBurst(object, &BURST_WEAK, ATTACK_CLASS_SPECIAL, 300); break;
    case MAK_OBJ_BURST_STRONG: RunBurst(object, &BURST_STRONG, ATTACK_CLASS_SPECIAL, 300); break;
    case MAK_OBJ_BURST_EX: RunBurst(object, &BURST_EX, ATTACK_CLASS_EX, 200); break;
    case MAK_OBJ_SUPER: RunSuperDrop(object); break;
    default: break;
    }
}
