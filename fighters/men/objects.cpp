// men's objects (kinds 152..170): the shots of its ground and air shot
// specials and the shapes they turn into. Every step lasts 3 frames. locals[0]
// is the frame within the step, locals[1] the step, locals[2] the steps done
// by a flying shot (so its attack is declared on its very first frame only)
// or, on the EX shot's first stage and its end, the second stage to launch.
// A contact is read from the attack's result; a spawn that finds the object
// table full is lost.

#include "engine/objects.h"

#include "fighters/kit/fighter_kit.h"
#include "fighters/men/men.h"

namespace {

int32_t& Frame(GameObject* o) { return o->locals[0]; }
int32_t& Step(GameObject* o) { return o->locals[1]; }
int32_t& Done(GameObject* o) { return o->locals[2]; }  // or the second stage's choice

constexpr int32_t STEP_FRAMES = 3;
constexpr int32_t FLYING_STEPS = 3;
constexpr int32_t FLOOR_Y = 7600;  // an air shot at or below this has reached the floor

constexpr uint8_t LAYER_FRONT = 1;
constexpr int32_t DRAW_ADDITIVE = 2;
constexpr uint8_t ALPHA = 255;

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint8_t STRENGTH = 6;
constexpr int32_t SPARK = 18;

struct ShotAttack {
    uint32_t flags;
    int32_t attack_class;
    uint16_t damage;
    bool reactions;  // with the shots' own reactions, else the attack's defaults
};

void DeclareAttack(GameObject* o, const ShotAttack* a) {
    SetObjectAttack(o, a->flags, a->attack_class, a->damage, STRENGTH, SPARK);
    if (a->reactions) SetObjectHitReactions(o, 11, 6, 4, 4, 2);
}

void Draw(GameObject* o, int32_t sprite, int32_t box) {
    SetObjectSprite(o, sprite, LAYER_FRONT, 0, DRAW_ADDITIVE, ALPHA, (int16_t)box);
}

// The new kind's script from its start.
void Become(GameObject* o, int32_t kind) {
    o->locals[0] = 0;
    o->locals[1] = 0;
    o->locals[2] = 0;
    SetObjectKind(o, kind);
}

// ---- flying shots ----

struct FlyingShot {
    int32_t kind;
    int16_t speed;
    bool diagonal;  // down and forward
    int32_t sprite;
    int32_t box;
    ShotAttack attack;
    int32_t vanish;
    int32_t burst;  // at the floor; 0 none
};
// clang-format off
// {kind, speed, diagonal, sprites from, box frames from, attack, vanish kind, floor burst kind}
constexpr FlyingShot FLYING_SHOTS[] = {
    {MEN_OBJ_SHOT_WEAK,              150, false, 324, 254, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 520, false},
     MEN_OBJ_SHOT_WEAK_VANISH, 0},
    {MEN_OBJ_SHOT_STRONG,            250, false, 327, 268, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 520, false},
     MEN_OBJ_SHOT_STRONG_VANISH, 0},
    {MEN_OBJ_SHOT_EX_SECOND,         350, false, 332, 293, {MID, ATTACK_CLASS_EX, 2200, true},
     MEN_OBJ_SHOT_EX_SECOND_VANISH, 0},
    {MEN_OBJ_SHOT_EX_SECOND_TOUCHED, 350, false, 327, 268, {MID, ATTACK_CLASS_EX, 1600, true},
     MEN_OBJ_SHOT_EX_SECOND_TOUCHED_VANISH, 0},
    {MEN_OBJ_AIR_SHOT_WEAK,          100, true,  335, 306, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 240, true},
     MEN_OBJ_AIR_SHOT_VANISH, MEN_OBJ_AIR_SHOT_BURST},
    {MEN_OBJ_AIR_SHOT_STRONG,        200, true,  335, 306, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 240, true},
     MEN_OBJ_AIR_SHOT_VANISH, MEN_OBJ_AIR_SHOT_BURST},
    {MEN_OBJ_AIR_SHOT_EX,            300, true,  338, 309, {ANY_GUARD, ATTACK_CLASS_EX, 2200, true},
     MEN_OBJ_AIR_SHOT_EX_VANISH, MEN_OBJ_AIR_SHOT_EX_BURST},
};
// clang-format on

static_assert(FLYING_SHOTS[0].kind == MEN_OBJ_SHOT_WEAK && FLYING_SHOTS[3].kind == MEN_OBJ_SHOT_EX_SECOND_TOUCHED &&
              FLYING_SHOTS[6].kind == MEN_OBJ_AIR_SHOT_EX);

// Live from its third frame, and again every third frame; it vanishes on any
// contact (hit, guard, parry, clash), an air shot bursts on the floor, and
// one that leaves the field is deleted.
void RunFlyingShot(GameObject* o, const FlyingShot* f) {
    if (Frame(o) == 0 && Step(o) == 0 && Done(o) == 0) DeclareAttack(o, &f->attack);
    o->pos_x = (int16_t)(o->pos_x + o->direction * f->speed);
    if (f->diagonal) o->pos_y = (int16_t)(o->pos_y + f->speed);
    Draw(o, f->sprite + Step(o), f->box + Step(o));
    if (++Frame(o) == STEP_FRAMES) {
        o->attack.active = 1;
        Frame(o) = 0;
        Step(o) = (Step(o) + 1) % FLYING_STEPS;
        ++Done(o);
    }
    bool changed = false;
    if (o->attack.result != HIT_RESULT_NONE) {
        Become(o, f->vanish);
        changed = true;
    } else if (f->diagonal && o->pos_y >= FLOOR_Y) {
        Become(o, f->burst);
        changed = true;
    }
    if ((!f->diagonal || !changed) && ObjectLeftField(o)) DeleteObject(o);
}

// ---- vanishing shapes and bursts ----

struct Shape {
    int32_t kind;
    int32_t sprites[2];
    int32_t boxes[2];
    ShotAttack attack;  // flags 0: none
};
// clang-format off
constexpr Shape SHAPES[] = {
    {MEN_OBJ_SHOT_WEAK_VANISH,              {341, 342}, {254, 255}, {}},
    {MEN_OBJ_SHOT_STRONG_VANISH,            {343, 344}, {268, 269}, {}},
    {MEN_OBJ_SHOT_EX_END,                   {341, 342}, {254, 255}, {}},
    {MEN_OBJ_SHOT_EX_SECOND_VANISH,         {345, 346}, {293, 294}, {}},
    {MEN_OBJ_SHOT_EX_SECOND_TOUCHED_VANISH, {343, 344}, {268, 269}, {}},
    {MEN_OBJ_AIR_SHOT_VANISH,               {341, 342}, {254, 255}, {}},
    {MEN_OBJ_AIR_SHOT_EX_VANISH,            {341, 342}, {254, 255}, {}},
    {MEN_OBJ_AIR_SHOT_BURST,                {341, 342}, {254, 255}, {ANY_GUARD, ATTACK_CLASS_SPECIAL, 240, true}},
    {MEN_OBJ_AIR_SHOT_EX_BURST,             {341, 342}, {254, 255}, {ANY_GUARD, ATTACK_CLASS_EX, 240, true}},
};
// clang-format on

static_assert(SHAPES[2].kind == MEN_OBJ_SHOT_EX_END && SHAPES[8].kind == MEN_OBJ_AIR_SHOT_EX_BURST);

// Two steps, then gone; a burst strikes from its third frame to its sixth.
void RunShape(GameObject* o, const Shape* s) {
    const bool strikes = s->attack.flags != 0;
    if (strikes && Frame(o) == 0 && Step(o) == 0) DeclareAttack(o, &s->attack);
    const int32_t step = Step(o) < 2 ? Step(o) : 1;
    Draw(o, s->sprites[step], s->boxes[step]);
    if (++Frame(o) < STEP_FRAMES) return;
    if (strikes) o->attack.active = 1;
    Frame(o) = 0;
    if (++Step(o) >= 2) DeleteObject(o);
}

// ---- the EX shot ----

constexpr ShotAttack EX_FIRST_STAGE = {MID, ATTACK_CLASS_EX, 1100, false};
constexpr int32_t EX_FIRST_STAGE_SPRITE = 324;
constexpr int32_t EX_FIRST_STAGE_BOX = 288;
constexpr int32_t EX_FIRST_STAGE_STEPS = 3;
constexpr int32_t SECOND_STAGE_NONE = 0;
constexpr int32_t SECOND_STAGE_AFTER_MISS = 1;
constexpr int32_t SECOND_STAGE_AFTER_TOUCH = 2;
constexpr uint8_t EX_ARG = 4;
constexpr int32_t EX_PARAM = 1;
constexpr int16_t SECOND_STAGE_DX = 600;  // from men, where men is when it launches
constexpr int16_t SECOND_STAGE_DY = -850;

// A close strike that stays put; at its end, with men still in the EX shot,
// the second stage is chosen by whether it touched anything.
void RunExFirstStage(Fighter* owner, GameObject* o) {
    if (Frame(o) == 0 && Step(o) == 0) DeclareAttack(o, &EX_FIRST_STAGE);
    Draw(o, EX_FIRST_STAGE_SPRITE + Step(o), EX_FIRST_STAGE_BOX + Step(o));
    if (++Frame(o) < STEP_FRAMES) return;
    o->attack.active = 1;
    Frame(o) = 0;
    if (++Step(o) < EX_FIRST_STAGE_STEPS) return;
    o->locals[0] = 0;
    o->locals[1] = 0;
    o->locals[2] = SECOND_STAGE_NONE;
    if (owner->state.current == MEN_SHOT_EX) {
        o->locals[2] = o->attack.result == HIT_RESULT_NONE ? SECOND_STAGE_AFTER_MISS : SECOND_STAGE_AFTER_TOUCH;
    }
    SetObjectKind(o, MEN_OBJ_SHOT_EX_END);  // keeps the choice in locals[2]
}

// On its first frame the end launches the chosen second stage, as a child
// of the shot: a reflected shot's second stage still comes back to this
// updater and ends.
void LaunchSecondStage(Fighter* owner, GameObject* o) {
    if (Frame(o) != 0 || Step(o) != 0 || Done(o) == SECOND_STAGE_NONE) return;
    const int32_t kind = Done(o) == SECOND_STAGE_AFTER_MISS ? MEN_OBJ_SHOT_EX_WIND_UP : MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED;
    SpawnChildObject(o, owner, kind, EX_ARG, EX_PARAM, (int16_t)(owner->pos_x + owner->facing * SECOND_STAGE_DX),
                     (int16_t)(owner->pos_y + SECOND_STAGE_DY), owner->facing);
}

constexpr int32_t WIND_UP_SPRITE = 330;
constexpr int32_t WIND_UP_BOX = 291;

// Two steps in place, then the second stage flies; its step count starts
// again from the wind-up's.
void RunWindUp(GameObject* o) {
    Draw(o, WIND_UP_SPRITE + Step(o), WIND_UP_BOX + Step(o));
    if (++Frame(o) < STEP_FRAMES) return;
    Frame(o) = 0;
    if (++Step(o) < 2) return;
    Step(o) = 0;
    SetObjectKind(o, o->type == MEN_OBJ_SHOT_EX_WIND_UP ? MEN_OBJ_SHOT_EX_SECOND : MEN_OBJ_SHOT_EX_SECOND_TOUCHED);
}

}  // namespace

void men_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case MEN_OBJ_SHOT_WEAK: RunFlyingShot(object, &FLYING_SHOTS[0]); break;
    case MEN_OBJ_SHOT_STRONG: RunFlyingShot(object, &FLYING_SHOTS[1]); break;
    case MEN_OBJ_SHOT_EX_SECOND: RunFlyingShot(object, &FLYING_SHOTS[2]); break;
    case MEN_OBJ_SHOT_EX_SECOND_TOUCHED: RunFlyingShot(object, &FLYING_SHOTS[3]); break;
    case MEN_OBJ_AIR_SHOT_WEAK: RunFlyingShot(object, &FLYING_SHOTS[4]); break;
    case MEN_OBJ_AIR_SHOT_STRONG: RunFlyingShot(object, &FLYING_SHOTS[5]); break;
    case MEN_OBJ_AIR_SHOT_EX: RunFlyingShot(object, &FLYING_SHOTS[6]); break;
    case MEN_OBJ_SHOT_WEAK_VANISH: RunShape(object, &SHAPES[0]); break;
    case MEN_OBJ_SHOT_STRONG_VANISH: RunShape(object, &SHAPES[1]); break;
    case MEN_OBJ_SHOT_EX_END:
        LaunchSecondStage(owner, object);
        RunShape(object, &SHAPES[2]);  // then it vanishes like the others
        break;
    case MEN_OBJ_SHOT_EX_SECOND_VANISH: RunShape(object, &SHAPES[3]); break;
    case MEN_OBJ_SHOT_EX_SECOND_TOUCHED_VANISH: RunShape(object, &SHAPES[4]); break;
    case MEN_OBJ_AIR_SHOT_VANISH: RunShape(object, &SHAPES[5]); break;
    case MEN_OBJ_AIR_SHOT_EX_VANISH: RunShape(object, &SHAPES[6]); break;
    case MEN_OBJ_AIR_SHOT_BURST: RunShape(object, &SHAPES[7]); break;
    case MEN_OBJ_AIR_SHOT_EX_BURST: RunShape(object, &SHAPES[8]); break;
    case MEN_OBJ_SHOT_EX: RunExFirstStage(owner, object); break;
    case MEN_OBJ_SHOT_EX_WIND_UP:
    case MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED: RunWindUp(object); break;
    default: break;  // not men's
    }
}
