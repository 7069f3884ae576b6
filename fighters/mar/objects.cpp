// mar's objects, one short script per kind over the object's locals:
// locals[0] counts the frames of a step (or of the whole life), locals[1] is
// the step, the others are the kind's own. A spawn that finds the table full
// is simply lost.

#include "engine/objects.h"

#include <cstdlib>

#include "battle/services.h"
#include "fighters/mar/mar.h"

namespace {

constexpr int32_t FLOOR_Y = 7599;
constexpr int32_t FIELD_CENTRE_X = 8000;
constexpr int32_t FIELD_BOUND = 9000;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 0x7
constexpr uint16_t KEEP_CHIP = 0xffff;
constexpr uint8_t LAYER_FRONT = 1;  // in front of the fighters
constexpr uint8_t LAYER_BEHIND = 0;
constexpr int32_t DRAW_PLAIN = 0;
constexpr int32_t DRAW_FADE = 1;
constexpr int32_t DRAW_GLOW = 2;

int32_t& Frame(GameObject* o) { return o->locals[0]; }
int32_t& Step(GameObject* o) { return o->locals[1]; }

bool OffField(const GameObject* o) { return std::abs(o->pos_x - FIELD_CENTRE_X) > FIELD_BOUND; }

void MoveAhead(GameObject* o, int32_t speed) { o->pos_x = (int16_t)(o->pos_x + o->direction * speed); }

// 63: four hits in place, one per step of 5 frames; 20 calls.
void RunCrouchBurst(GameObject* o) {
    if (Frame(o) == 0) {
        SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_NORMAL, 280, 4, 22);
        ModifyObjectAttack(o, 255, KEEP_CHIP, 255, 0, 4);
        SetObjectHitReactions(o, 11, 4, 0, 2, 2);
        PlayEffectSound(25);
    }
    SetObjectSprite(o, 158 + Step(o), LAYER_FRONT, 0, DRAW_GLOW, 128, (int16_t)(160 + Step(o)));
    o->attack.active = 1;
    if (++Frame(o) == 5) {
        Frame(o) = 0;
        ++Step(o);
    }
    if (Step(o) == 4 && Frame(o) == 0) DeleteObject(o);
}

// 64: a flying shot, two pictures of 3 frames in turn; armed once, and active
// from its fourth call. Struck by a fighter's attack it falls away as 65.
void RunCommandShot(GameObject* o) {
    int32_t& cycled = o->locals[2];
    if (Frame(o) == 0 && Step(o) == 0 && cycled == 0) {
        SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_NORMAL, 1000, 6, 18);
        PlayEffectSound(20);
    }
    MoveAhead(o, 300);
    SetObjectSprite(o, 162 + Step(o), LAYER_FRONT, 0, DRAW_PLAIN, 255, (int16_t)(216 + Step(o)));
    if (++Frame(o) == 3) {
        o->attack.active = 1;
        Frame(o) = 0;
        if (++Step(o) == 2) {
            Step(o) = 0;
            cycled = 1;
        }
    }
    if (o->hits_taken > 0) {
        o->param = 7;  // no longer hit, clashing or taken over
        Frame(o) = Step(o) = cycled = 0;
        SetObjectKind(o, MAR_OBJ_SHOT_FALLING);  // its attack undeclared: the contact is not its own
    } else if (OffField(o)) {
        DeleteObject(o);
    }
}

// 65: the struck shot tumbles back and up, bounces, fades from age 60 and is
// gone after 91 calls; it never strikes.
void RunShotFalling(GameObject* o) {
    int32_t& vx = o->locals[2];
    int32_t& vy = o->locals[3];
    int32_t& age = o->locals[4];
    static constexpr int16_t SPRITES[5] = {164, 165, 166, 167, 168};
    if (Frame(o) == 0 && Step(o) == 0 && age == 0) {
        vx = o->direction * -40;
        vy = -40;
    }
    o->pos_x = (int16_t)(o->pos_x + vx);
    vy += 5;
    o->pos_y = (int16_t)(o->pos_y + vy);
    if (o->pos_y > FLOOR_Y) {
        o->pos_y = FLOOR_Y;
        vy = -vy * 75 / 100;
        if (age < 60) PlayEffectSound(5);
    }
    const int16_t sprite = SPRITES[Step(o) % 5];
    if (age < 60) SetObjectSprite(o, sprite, LAYER_BEHIND, 1, DRAW_PLAIN, 255, 218);
    else SetObjectSprite(o, sprite, LAYER_BEHIND, 1, DRAW_FADE, (uint8_t)(735 - 8 * age), 218);
    ++age;
    if (++Frame(o) == 5) {
        Frame(o) = 0;
        Step(o) = (Step(o) + 1) % 5;
    }
    if (age > 90) DeleteObject(o);
}

// 74: the command shot's look-alike the throw tosses: never armed.
void RunThrowShot(GameObject* o) {
    MoveAhead(o, 300);
    SetObjectSprite(o, 162 + Step(o), LAYER_FRONT, 1, DRAW_PLAIN, 255, (int16_t)(216 + Step(o)));
    if (++Frame(o) == 3) {
        Frame(o) = 0;
        if (++Step(o) == 2) {
            Step(o) = 0;
            o->locals[2] = 1;
        }
    }
    if (OffField(o)) DeleteObject(o);
}

}  // namespace

void mar_RunObject(Fighter* owner, GameObject* object) {
    (void)owner;
    switch (object->type) {
    case MAR_OBJ_CROUCH_BURST: RunCrouchBurst(object); break;
    case MAR_OBJ_COMMAND_SHOT: RunCommandShot(object); break;
    case MAR_OBJ_SHOT_FALLING: RunShotFalling(object); break;
    case MAR_OBJ_THROW_SHOT: RunThrowShot(object); break;
    default: break;  // the blasts, the super's and the hit flash come with their states
    }
}
