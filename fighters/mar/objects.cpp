// mar's objects, one short script per kind over the object's locals:
// locals[0] counts the frames of a step (or of the whole life), locals[1] is
// the step, the others are the kind's own. A spawn that finds the table full
// is simply lost.

#include "engine/objects.h"

#include <cstdlib>

#include "battle/services.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"

namespace {

constexpr int32_t FLOOR_Y = 7599;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 0x7
constexpr uint32_t GUARD_LOW = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                     // 0x3: not in the air
constexpr uint16_t KEEP_CHIP = 0xffff;
constexpr uint8_t OBJECT_ARG = 3;
constexpr int32_t FLASH_PARAM = 7;  // no fighter hits it, no clash, no take-over
constexpr uint8_t LAYER_FRONT = 1;  // in front of the fighters
constexpr uint8_t LAYER_BEHIND = 0;
constexpr int32_t DRAW_PLAIN = 0;
constexpr int32_t DRAW_FADE = 1;
constexpr int32_t DRAW_GLOW = 2;

int32_t& Frame(GameObject* o) { return o->locals[0]; }
int32_t& Step(GameObject* o) { return o->locals[1]; }

void MoveAhead(GameObject* o, int32_t speed) { o->pos_x = (int16_t)(o->pos_x + o->direction * speed); }

// 63: four hits in place, one per step of 5 frames; 20 calls.
constexpr ObjectScript CROUCH_BURST_SCRIPT =
    Script(NO_LOOP, 0, {{5, 158, 160}, {5, 159, 161}, {5, 160, 162}, {5, 161, 163}});
constexpr int32_t CROUCH_BURST_STEPS = 4;
constexpr ObjectLook GLOWING = {LAYER_FRONT, 0, DRAW_GLOW, 128};
void RunCrouchBurst(GameObject* o) {
    if (Frame(o) == 0) {
        SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_NORMAL, 280, 4, 22);
        ModifyObjectAttack(o, 255, KEEP_CHIP, 255, 0, 4);
        SetObjectHitReactions(o, 11, 4, 0, 2, 2);
        PlayEffectSound(25);
    }
    o->attack.active = 1;
    if (StepObject(o, &CROUCH_BURST_SCRIPT, &GLOWING) && ObjectStep(o) == CROUCH_BURST_STEPS) DeleteObject(o);
}

// 64 and 74: two pictures of 3 frames in turn.
constexpr ObjectScript SHOT_SCRIPT = Script(1, 0, {{3, 162, 216}, {3, 163, 217}});

// 64: a flying shot; armed once, and active from its fourth call. Struck by a
// fighter's attack it falls away as 65.
void RunCommandShot(GameObject* o) {
    int32_t& cycled = o->locals[2];
    if (Frame(o) == 0 && Step(o) == 0 && cycled == 0) {
        SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_NORMAL, 1000, 6, 18);
        PlayEffectSound(20);
    }
    MoveAhead(o, 300);
    constexpr ObjectLook look = {LAYER_FRONT, 0, DRAW_PLAIN, 255};
    if (StepObject(o, &SHOT_SCRIPT, &look)) {
        o->attack.active = 1;
        if (ObjectStep(o) == 0) cycled = 1;
    }
    if (o->hits_taken > 0) {
        o->param = 7;  // no longer hit, clashing or taken over
        cycled = 0;
        ChangeObjectKind(o, MAR_OBJ_SHOT_FALLING);  // its attack undeclared: the contact is not its own
    } else if (ObjectLeftField(o)) {
        DeleteObject(o);
    }
}

// 65: the struck shot tumbles back and up, bounces, fades from age 60 and is
// gone after 91 calls; it never strikes.
void RunShotFalling(GameObject* o) {
    int32_t& vx = o->locals[2];
    int32_t& vy = o->locals[3];
    int32_t& age = o->locals[4];
    static constexpr ObjectScript SCRIPT =
        Script(4, 0, {{5, 164, 218}, {5, 165, 218}, {5, 166, 218}, {5, 167, 218}, {5, 168, 218}});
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
    const ObjectLook look = age < 60 ? ObjectLook{LAYER_BEHIND, 1, DRAW_PLAIN, 255}
                                     : ObjectLook{LAYER_BEHIND, 1, DRAW_FADE, (uint8_t)(735 - 8 * age)};
    StepObject(o, &SCRIPT, &look);
    ++age;
    if (age > 90) DeleteObject(o);
}

// 74: the command shot's look-alike the throw tosses: never armed.
void RunThrowShot(GameObject* o) {
    MoveAhead(o, 300);
    constexpr ObjectLook look = {LAYER_FRONT, 1, DRAW_PLAIN, 255};
    if (StepObject(o, &SHOT_SCRIPT, &look) && ObjectStep(o) == 0) o->locals[2] = 1;
    if (ObjectLeftField(o)) DeleteObject(o);
}

// A clean hit leaves a small flash at the contact point.
void FlashContact(Fighter* owner, const GameObject* o) {
    SpawnChildObject(o, owner, MAR_OBJ_HIT_FLASH, OBJECT_ARG, FLASH_PARAM, o->attack.hit_x, o->attack.hit_y,
                     o->direction);
}

void ArmBlast(GameObject* o, int32_t attack_class, uint16_t damage) {
    SetObjectAttack(o, GUARD_ANY, attack_class, damage, 6, 25);
    ModifyObjectAttack(o, 255, KEEP_CHIP, 255, 0, 7);
}

// 66 and 69: a travelling blast with one hit, harmless on its first two calls.
void RunBlastWeak(Fighter* owner, GameObject* o, int16_t box) {
    int32_t& flashed = o->locals[2];
    if (Frame(o) == 0 && Step(o) == 0) ArmBlast(o, ATTACK_CLASS_SPECIAL, 800);
    MoveAhead(o, 400);
    SetObjectSprite(o, 169, LAYER_FRONT, 0, DRAW_GLOW, 128, box);
    if (o->attack.result == HIT_RESULT_HIT && flashed == 0) {
        flashed = 1;
        FlashContact(owner, o);
    }
    if (++Frame(o) == 3) {
        Step(o) = 1;
        o->attack.active = 1;
    }
    if (ObjectLeftField(o)) DeleteObject(o);
}

// 67, 68, 70, 71: a blast that stays where it was let go and arms again after
// each contact; it lives only while mar stays in the state that let it go.
struct StationaryBlast {
    int32_t kind;
    int32_t attack_class;
    int32_t arms;
    int16_t sprite;  // and the next one from the third call on
    int16_t box;     // likewise
    int32_t fade_from;
    int32_t lifetime;
    int32_t state;
};
// clang-format off
constexpr StationaryBlast STATIONARY_BLASTS[] = {
    {MAR_OBJ_BLAST_STRONG,      ATTACK_CLASS_SPECIAL, 3, 169, 249, 10, 16, MAR_BLAST_STRONG},
    {MAR_OBJ_BLAST_EX,          ATTACK_CLASS_EX,      8, 171, 264, 58, 64, MAR_BLAST_EX},
    {MAR_OBJ_HIGH_BLAST_STRONG, ATTACK_CLASS_SPECIAL, 3, 169, 381, 10, 16, MAR_HIGH_BLAST_STRONG},
    {MAR_OBJ_HIGH_BLAST_EX,     ATTACK_CLASS_EX,      8, 171, 390, 58, 64, MAR_HIGH_BLAST_EX},
};
// clang-format on

void RunStationaryBlast(Fighter* owner, GameObject* o, const StationaryBlast* b) {
    int32_t& since_armed = o->locals[1];
    int32_t& armed = o->locals[2];
    int32_t& handled = o->locals[3];
    if (Frame(o) == 0 && since_armed == 0) {
        ArmBlast(o, b->attack_class, 400);
        ++armed;
    }
    const int32_t second = Frame(o) > 2 ? 1 : 0;
    const int32_t alpha = Frame(o) < b->fade_from ? 128 : 128 - (Frame(o) - (b->fade_from - 1)) * 18;
    SetObjectSprite(o, b->sprite + second, LAYER_FRONT, 0, DRAW_GLOW, (uint8_t)alpha, (int16_t)(b->box + second));
    if (o->attack.result != HIT_RESULT_NONE) {
        if (handled < armed) {
            if (o->attack.result == HIT_RESULT_HIT) FlashContact(owner, o);
            ++handled;
        }
        if (armed < b->arms) {
            ArmBlast(o, b->attack_class, 400);
            ++armed;
            since_armed = 0;
        }
    }
    o->attack.active = since_armed > 2 ? 1 : 0;  // 3 calls to settle after each arming
    ++Frame(o);
    ++since_armed;
    if (Frame(o) == b->lifetime || owner->state.current != b->state) DeleteObject(o);
}

// 72: the super's shot. A first pass; when it hit cleanly a pause with the
// burst, then a forward flight that keeps striking while mar is low on life;
// otherwise (or at a third of mar's life or more) it flies back.
// The steps run in order; where the next step depends on the flight,
// RunSuperShot picks it.
// clang-format off
constexpr ObjectScript SUPER_SHOT_SCRIPT = Script(NO_LOOP, 0, {
    {5, 173, 392}, {5, 174, 392}, {5, 175, 392}, {5, 173, 392}, {5, 174, 392}, {5, 175, 392}, {2, 173, 392},  //  0: the pass
    {5, 176, 393}, {5, 177, 393}, {5, 175, 393}, {5, 178, 393}, {15, 179, 393},                               //  7: the burst
    {5, 180, 393}, {5, 181, 393}, {5, 182, 393}, {5, 176, 393}, {5, 177, 393}, {50, 175, 393},                // 12: the pause
    {5, 173, 394}, {5, 174, 394}, {5, 175, 394},                                                              // 18: forward
    {5, 175, 395}, {5, 174, 395}, {5, 173, 395},                                                              // 21: back
});
// clang-format on
constexpr int32_t SHOT_BURST_STEP = 11;
constexpr int32_t SHOT_FOLLOW_STEP = 7;
constexpr int32_t SHOT_MISSED_STEP = 15;
constexpr int32_t SHOT_FORWARD_STEP = 18;
constexpr int32_t SHOT_BACK_STEP = 21;
constexpr int32_t SHOT_STEPS = 24;
constexpr int32_t FIELD_CENTRE_X = 8000;
constexpr int32_t SUPER_FIELD_BOUND = 12000;
constexpr int32_t LOW_LIFE_PART = 3;

void ArmSuperShot(GameObject* o, uint16_t damage, uint8_t strength, uint8_t spark, int8_t launch) {
    SetObjectAttack(o, GUARD_LOW, ATTACK_CLASS_SUPER, damage, strength, spark);
    SetObjectHitReactions(o, 11, 6, 0, launch, 4);
}

void RunSuperShot(Fighter* owner, GameObject* o) {
    int32_t& follow = o->locals[2];
    const int32_t step = Step(o);
    if (Frame(o) == 0) {
        if (step == 0) {
            SetObjectAttack(o, GUARD_LOW, ATTACK_CLASS_SUPER, 1500, 8, 20);
            SetObjectHitReactions(o, 11, 8, 8, 8, 4);
            PlayEffectSound(2);
        } else if (step == SHOT_BURST_STEP) {
            const int16_t x = (int16_t)(o->pos_x + o->direction * 1750);
            const int16_t y = (int16_t)(o->pos_y - 2650);
            SpawnChildObject(o, owner, MAR_OBJ_SUPER_BURST, 5, 5, x, y, o->direction);
            SpawnEffect(28, o->direction, x, y);
        } else if (step == SHOT_FOLLOW_STEP) {
            if (follow == 1) ArmSuperShot(o, 150, 6, 18, 0);
        } else if (step >= SHOT_FORWARD_STEP && step < SHOT_BACK_STEP) {
            if (follow == 1) ArmSuperShot(o, 100, 6, 18, 2);
        }
    }
    if (step <= 4) MoveAhead(o, 200);
    else if (step <= 6) MoveAhead(o, (int16_t)(200 / (Frame(o) - 25)));  // a slight drift back
    else if (step >= SHOT_FORWARD_STEP && step < SHOT_BACK_STEP) MoveAhead(o, 200);
    else if (step >= SHOT_BACK_STEP) MoveAhead(o, -200);
    o->attack.active = ((step >= 1 && step <= 4) || (step >= SHOT_FORWARD_STEP && step < SHOT_BACK_STEP)) ? 1 : 0;
    constexpr ObjectLook look = {LAYER_BEHIND, 1, DRAW_PLAIN, 255};
    if (StepObject(o, &SUPER_SHOT_SCRIPT, &look)) {
        int32_t next = step + 1;
        if (next == SHOT_FOLLOW_STEP) {
            if (o->attack.result == HIT_RESULT_HIT) {
                if (owner->life < MaxLifeTable[FighterIdRow(owner)] / LOW_LIFE_PART) follow = 1;
            } else {
                next = SHOT_MISSED_STEP;  // missed or guarded: no burst
                follow = 0;
            }
        } else if (next == SHOT_FORWARD_STEP && follow == 0) {
            next = SHOT_BACK_STEP;
        } else if (next == SHOT_BACK_STEP) {
            next = SHOT_FORWARD_STEP;  // the forward flight goes on
        } else if (next == SHOT_STEPS) {
            next = SHOT_BACK_STEP;
        }
        SetObjectStep(o, next);
    }
    // The field is tested on the step just reached: the frame that starts the
    // flight already counts.
    if (Step(o) >= SHOT_FORWARD_STEP && std::abs(o->pos_x - FIELD_CENTRE_X) > SUPER_FIELD_BOUND) DeleteObject(o);
}

// 73: the super's burst, one heavy hit offered every third call.
void RunSuperBurst(Fighter* owner, GameObject* o) {
    int32_t& flashed = o->locals[2];
    if (Frame(o) == 0) {
        SetObjectAttack(o, GUARD_LOW, ATTACK_CLASS_SUPER, 4500, 6, 25);
        ModifyObjectAttack(o, 255, KEEP_CHIP, 255, 0, 7);
        SetObjectHitReactions(o, 11, 6, 8, 8, 4);
        PlayEffectSound(24);
    }
    const int32_t second = Frame(o) > 2 ? 1 : 0;
    SetObjectSprite(o, 183 + second, LAYER_FRONT, 0, DRAW_GLOW, (uint8_t)(128 - 4 * Frame(o)), (int16_t)(396 + second));
    if (o->attack.result == HIT_RESULT_HIT && flashed == 0) {
        flashed = 1;
        FlashContact(owner, o);
    }
    if (++Frame(o) % 3 == 0) o->attack.active = 1;
    if (Frame(o) == 32) DeleteObject(o);
}

// 75: the flash of a clean hit, two pictures twice over; 12 calls.
void RunHitFlash(GameObject* o) {
    static constexpr ObjectScript SCRIPT = Script(1, 0, {{3, 185, 236}, {3, 186, 237}});
    if (StepObject(o, &SCRIPT, &GLOWING) && ObjectStep(o) == 0) ++o->locals[2];
    if (o->locals[2] == 2) DeleteObject(o);
}

}  // namespace

void mar_RunObject(Fighter* owner, GameObject* object) {
    for (const StationaryBlast& b : STATIONARY_BLASTS) {
        if (object->type == b.kind) {
            RunStationaryBlast(owner, object, &b);
            return;
        }
    }
    switch (object->type) {
    case MAR_OBJ_CROUCH_BURST: RunCrouchBurst(object); break;
    case MAR_OBJ_COMMAND_SHOT: RunCommandShot(object); break;
    case MAR_OBJ_SHOT_FALLING: RunShotFalling(object); break;
    case MAR_OBJ_BLAST_WEAK: RunBlastWeak(owner, object, 234); break;
    case MAR_OBJ_HIGH_BLAST_WEAK: RunBlastWeak(owner, object, 372); break;
    case MAR_OBJ_SUPER_SHOT: RunSuperShot(owner, object); break;
    case MAR_OBJ_SUPER_BURST: RunSuperBurst(owner, object); break;
    case MAR_OBJ_THROW_SHOT: RunThrowShot(object); break;
    case MAR_OBJ_HIT_FLASH: RunHitFlash(object); break;
    default: break;  // not mar's
    }
}
