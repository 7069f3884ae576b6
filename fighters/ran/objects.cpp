// ran's objects: the companion (kinds 2 to 12, one object that moves from
// kind to kind), its flashes and shots (13 to 18) and the super's bursts (19,
// 20). Each frame a kind's events run, then its motion, then its script's
// step (the kit's StepObject); the checks that change the kind come last.

#include "engine/objects.h"

#include "battle/services.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "shell/draw.h"  // Sign

namespace {

// ---- looks ----

constexpr int16_t COMPANION_BOX = 357;
constexpr int16_t HEALER_BOX = 372;
constexpr ObjectLook COMPANION_LOOK = {0, 1, 0, 255};  // behind the fighters, with a shadow
constexpr ObjectLook SHOT_LOOK = {1, 0, 2, 128};       // in front, blended
constexpr ObjectLook BURST_LOOK = {1, 0, 1, 192};

// ---- the companion's numbers ----

constexpr uint8_t OBJECT_ARG = 3;     // clash strength of every object but the bursts
constexpr int32_t FLASH_PARAM = 7;    // no fighter hits it, no clash, no take-over
constexpr int32_t SHOT_PARAM = 1;     // fighters' attacks pass through it
constexpr int32_t KNOCKED_PARAM = 7;  // a companion once hit: out of reach while it leaves
constexpr int32_t IDLE_PARAM = 0;

constexpr int16_t RUN_SPEED = 30;    // kinds 2..4 and 10, per frame
constexpr int16_t RUN_REACH = 2000;  // a called companion stops this far from where it came in
constexpr int16_t ARRIVED = 70;
constexpr uint8_t RUN_STEPS = 8;  // steps 0..7: the run cycle; the attack starts at step 8
constexpr int16_t LEAVING_SPEED = 80;
constexpr int32_t LEAVING_CYCLE = 40;
constexpr int16_t OFF_SCREEN = 3700;  // from the fighters' clamped mid-point
constexpr int16_t MID_LEFT = 3200;
constexpr int16_t MID_RIGHT = 12800;
constexpr int16_t KNOCK_SPEED = 50;
constexpr int16_t KNOCK_RISE = -80;
constexpr int16_t KNOCK_GRAVITY = 5;
constexpr int16_t FLOOR_Y = 7599;
constexpr uint8_t KNOCK_END_STEP = 5;
constexpr int16_t FOLLOW_DISTANCE = 1500;  // the power-up's companion walks back beyond this
constexpr int16_t MUZZLE_DX = 500;         // flashes and shots start ahead of the companion's middle
constexpr int16_t MUZZLE_DY = -1000;

constexpr uint8_t HEAL_FIRST_STEP = 3;
constexpr uint8_t HEAL_LAST_STEP = 23;
constexpr uint16_t HEAL_PER_FRAME = 24;

constexpr uint8_t SHOT_BURST_STEP = 5;
constexpr uint8_t SHOT_END_STEP = 7;
constexpr int32_t EX_SHOT_CONTACTS = 5;
constexpr int32_t EX_SHOT_PAUSE = 3;

constexpr int32_t BURST_RATE = 3;  // frames per burst step
constexpr int32_t BURST_LAST_STEP = 11;

// The attacks of one strength: what the companion (kinds 2..4 or 11) fires.
struct Strength {
    int32_t flash;
    uint8_t voice_priority;
    int32_t voice;
    int32_t shot;
    int32_t effect;
    int32_t sound;
};
enum StrengthIndex : int32_t { WEAK = 0, STRONG = 1, EX = 2 };
// clang-format off
constexpr Strength STRENGTHS[3] = {
    {RAN_OBJ_FLASH_WEAK, 3, 5, RAN_OBJ_SHOT_WEAK, 17, 25},      // weak
    {RAN_OBJ_FLASH_STRONG, 3, 4, RAN_OBJ_SHOT_STRONG, 20, 26},  // strong
    {RAN_OBJ_FLASH_EX, 4, 3, RAN_OBJ_SHOT_EX, 23, 27},          // EX
};
// clang-format on

// ---- scripts ----

constexpr ObjectStepRow C(uint16_t frames, int16_t sprite) { return {frames, sprite, COMPANION_BOX}; }

// clang-format off
// Called companions: the run cycle 0..7, then the attack.
constexpr ObjectScript CALL_WEAK_SCRIPT = Script(7, 0, {
    C(5, 260), C(5, 261), C(5, 262), C(5, 263), C(5, 264), C(5, 265), C(5, 266), C(5, 267),
    C(5, 268), C(5, 269), C(5, 270), C(5, 271), C(5, 272),
    C(3, 271), C(5, 270), C(5, 271), C(5, 272),                                      // 13: the flash
    C(5, 273), C(5, 274), C(5, 273), C(5, 274), C(5, 273), C(5, 274),                // 17: the shot
});
constexpr ObjectScript CALL_STRONG_SCRIPT = Script(7, 0, {
    C(5, 260), C(5, 261), C(5, 262), C(5, 263), C(5, 264), C(5, 265), C(5, 266), C(5, 267),
    C(5, 268), C(5, 269), C(5, 270), C(5, 271), C(5, 272),
    C(5, 271), C(5, 270), C(5, 271), C(5, 272), C(5, 271), C(5, 270), C(5, 271), C(5, 272),  // 17: the flash
    C(5, 273), C(5, 274), C(5, 273), C(5, 274), C(5, 273), C(5, 274), C(5, 273), C(5, 274),  // 21: the shot
});
constexpr ObjectScript CALL_EX_SCRIPT = Script(7, 0, {
    C(5, 260), C(5, 261), C(5, 262), C(5, 263), C(5, 264), C(5, 265), C(5, 266), C(5, 267),
    C(5, 268), C(5, 269), C(5, 270), C(5, 271), C(5, 272),
    C(3, 271), C(5, 270), C(5, 271), C(5, 272),                                      // 13: the flash
    C(5, 273), C(5, 274), C(5, 273), C(5, 274), C(5, 273), C(5, 274), C(5, 273), C(5, 274),
    C(5, 273), C(5, 274),                                                            // 17: the shot
});

constexpr ObjectStepRow H(uint16_t frames, int16_t sprite) { return {frames, sprite, HEALER_BOX}; }
constexpr ObjectScript HEALER_SCRIPT = Script(NO_LOOP, 0, {
    H(10, 275), H(10, 276),
    H(5, 277), H(5, 278), H(5, 279), H(5, 277), H(5, 278), H(5, 279), H(5, 277), H(5, 278), H(5, 279),
    H(5, 277), H(5, 278), H(5, 279), H(5, 277), H(5, 278), H(5, 279), H(5, 277), H(5, 278), H(5, 279),
    H(5, 277), H(5, 278), H(5, 279),
    H(60, 280),
});

constexpr ObjectScript KNOCKED_SCRIPT = Script(NO_LOOP, 0, {C(32, 281), C(3, 282), C(5, 283), C(5, 284), C(5, 285)});
constexpr ObjectScript IDLE_SCRIPT = Script(3, 0, {C(10, 286), C(10, 287), C(10, 288), C(10, 287)});
constexpr ObjectScript WALKING_SCRIPT = Script(7, 0, {
    C(5, 260), C(5, 261), C(5, 262), C(5, 263), C(5, 264), C(5, 265), C(5, 266), C(5, 267),
});
constexpr ObjectScript ORDERED_SCRIPT = Script(NO_LOOP, 0, {
    C(5, 268), C(5, 269), C(5, 270), C(5, 271), C(5, 272),
    C(3, 271), C(5, 270), C(5, 271), C(5, 272),                                      // 5: the flash
    C(5, 273), C(5, 274), C(5, 273), C(5, 274), C(5, 273), C(5, 274), C(5, 273), C(5, 274),
    C(5, 273), C(5, 274),                                                            // 9: the shot
});
// A step of 65535 frames: the companion stays beside ran until it moves.
constexpr ObjectScript WAITING_SCRIPT = Script(NO_LOOP, 0, {C(5, 285), C(65535, 275)});

constexpr ObjectScript FLASH_WEAK_SCRIPT = Script(NO_LOOP, 0, {
    {3, 289, 378}, {3, 290, 379}, {3, 291, 380}, {3, 292, 381}, {3, 293, 382}, {3, 294, 383},
});
constexpr ObjectScript FLASH_STRONG_SCRIPT = Script(NO_LOOP, 0, {{5, 301, 390}, {5, 302, 391}, {5, 303, 392},
                                                                {3, 304, 393}});
constexpr ObjectScript FLASH_EX_SCRIPT = Script(NO_LOOP, 0, {
    {3, 311, 400}, {3, 312, 401}, {3, 313, 402}, {3, 314, 403}, {2, 315, 404}, {2, 316, 405}, {2, 317, 406},
});

// Shots: step 0 the launch, 1..4 the flight (looping), 5 and 6 the burst.
constexpr ObjectScript SHOT_WEAK_SCRIPT = Script(4, 1, {
    {1, 294, 378}, {3, 295, 384}, {3, 296, 385}, {3, 297, 386}, {3, 298, 387}, {5, 299, 388}, {5, 300, 389},
});
constexpr ObjectScript SHOT_STRONG_SCRIPT = Script(4, 1, {
    {1, 304, 393}, {3, 305, 394}, {3, 306, 395}, {3, 307, 396}, {3, 308, 397}, {5, 309, 398}, {5, 310, 399},
});
constexpr ObjectScript SHOT_EX_SCRIPT = Script(4, 1, {
    {1, 317, 406}, {3, 318, 407}, {3, 319, 408}, {3, 320, 409}, {3, 321, 410}, {5, 322, 411}, {5, 323, 412},
});
// clang-format on

struct CalledRow {
    const ObjectScript* script;
    int32_t strength;
    uint8_t flash_step;
    uint8_t shot_step;
    uint8_t end_step;
};
constexpr CalledRow CALLED_WEAK = {&CALL_WEAK_SCRIPT, WEAK, 13, 17, 23};
constexpr CalledRow CALLED_STRONG = {&CALL_STRONG_SCRIPT, STRONG, 17, 21, 29};
constexpr CalledRow CALLED_EX = {&CALL_EX_SCRIPT, EX, 13, 17, 27};

struct ShotRow {
    const ObjectScript* script;
    int16_t speed;
};
constexpr ShotRow SHOT_WEAK = {&SHOT_WEAK_SCRIPT, 100};
constexpr ShotRow SHOT_STRONG = {&SHOT_STRONG_SCRIPT, 35};
constexpr ShotRow SHOT_EX = {&SHOT_EX_SCRIPT, 60};

// ---- helpers ----

int32_t Distance(int32_t a, int32_t b) { return a > b ? a - b : b - a; }

bool WasHit(const GameObject* o) { return o->hits_taken > 0; }

// A companion that was hit flies off, out of reach.
void KnockAway(GameObject* o) {
    o->param = KNOCKED_PARAM;
    ChangeObjectKind(o, RAN_OBJ_KNOCKED);
}

// Whether it does not face the point at x. Standing exactly on it counts:
// the companion then turns about every frame until one of them moves, a
// little dance on the spot.
bool Behind(const GameObject* o, int32_t x) { return Sign(x - o->pos_x) != o->direction; }

bool AnyOrder(const Fighter* ran) {
    return ran->fighter_flags[RAN_FLAG_ORDER_EX] != 0 || ran->fighter_flags[RAN_FLAG_ORDER_STRONG] != 0 ||
           ran->fighter_flags[RAN_FLAG_ORDER_WEAK] != 0;
}

bool PoweredUp(const Fighter* ran) { return ran->power_up_mode == POWER_UP_COST_2000; }

void TurnAbout(GameObject* o) { o->direction = (int8_t)-o->direction; }

int16_t MuzzleX(const GameObject* o) { return (int16_t)(o->pos_x + o->direction * MUZZLE_DX); }
int16_t MuzzleY(const GameObject* o) { return (int16_t)(o->pos_y + MUZZLE_DY); }

void Fire(Fighter* ran, const GameObject* o, const Strength* s) {
    SpawnObject(ran, s->shot, OBJECT_ARG, SHOT_PARAM, MuzzleX(o), MuzzleY(o), o->direction);
    SpawnEffect(s->effect, ran->facing, MuzzleX(o), MuzzleY(o));
    PlayEffectSound(s->sound);
}

void FlashMuzzle(Fighter* ran, const GameObject* o, const Strength* s) {
    SpawnObject(ran, s->flash, OBJECT_ARG, FLASH_PARAM, MuzzleX(o), MuzzleY(o), o->direction);
    RequestVoice(ran, s->voice_priority, s->voice, 100);
}

// ---- the companion ----

void RunCalled(Fighter* ran, GameObject* o, const CalledRow* row) {
    const Strength* s = &STRENGTHS[row->strength];
    if (ObjectStep(o) == 0 && o->locals[2] == 0) {
        SetObjectAttackMarker(o);
        o->locals[2] = o->pos_x + o->direction * RUN_REACH;  // where it stops running
    }
    if (ObjectAt(o, row->flash_step)) FlashMuzzle(ran, o, s);
    if (ObjectAt(o, row->shot_step)) Fire(ran, o, s);
    if (ObjectStep(o) < RUN_STEPS) o->pos_x = (int16_t)(o->pos_x + o->direction * RUN_SPEED);

    if (StepObject(o, row->script, &COMPANION_LOOK) && ObjectStep(o) < RUN_STEPS &&
        Distance(o->pos_x, o->locals[2]) < ARRIVED) {
        SetObjectStep(o, RUN_STEPS);
    }
    if (WasHit(o)) KnockAway(o);
    else if (ObjectStep(o) >= row->end_step) ChangeObjectKind(o, RAN_OBJ_LEAVING);
}

void RunHealer(Fighter* ran, GameObject* o) {
    const int32_t step = ObjectStep(o);
    if (ObjectAt(o, HEAL_FIRST_STEP)) {
        RequestVoice(ran, 1, 29, 100);
        SpawnEffect(233, ran->facing, ran->pos_x, (int16_t)(ran->pos_y - 960));
        PlayEffectSound(65);
    }
    // AddLife caps the life and gives nothing to a knocked-out fighter.
    if (step >= HEAL_FIRST_STEP && step <= HEAL_LAST_STEP) AddLife(ran, HEAL_PER_FRAME);
    StepObject(o, &HEALER_SCRIPT, &COMPANION_LOOK);
    if (WasHit(o)) KnockAway(o);
    else if (ObjectStep(o) >= HEALER_SCRIPT.count || ran->state.current != STATE_HEAL) {
        ChangeObjectKind(o, RAN_OBJ_LEAVING);
    }
}

void RunLeaving(Fighter* ran, GameObject* o) {
    // It turns about once, on entering; its 40-frame walk cycle runs in locals[0].
    if (o->locals[0] == 0) TurnAbout(o);
    else if (o->locals[0] == LEAVING_CYCLE) o->locals[0] = 0;
    o->pos_x = (int16_t)(o->pos_x + o->direction * LEAVING_SPEED);
    const int32_t picture = o->locals[0] / 5;
    SetObjectSprite(o, 260 + picture, COMPANION_LOOK.layer, COMPANION_LOOK.shadow, COMPANION_LOOK.draw_mode,
                    COMPANION_LOOK.alpha, (int16_t)(COMPANION_BOX + picture));
    o->locals[0] += 1;
    if (WasHit(o)) {
        TurnAbout(o);
        KnockAway(o);
        return;
    }
    int32_t mid = (ran->pos_x + ran->opponent->pos_x) / 2;
    if (mid < MID_LEFT) mid = MID_LEFT;
    if (mid > MID_RIGHT) mid = MID_RIGHT;
    if (Distance(mid, o->pos_x) > OFF_SCREEN) {
        ran->fighter_flags[RAN_FLAG_COMPANION] = 0;
        DeleteObject(o);
    }
}

void RunKnocked(Fighter* ran, GameObject* o) {
    if (ObjectAt(o, 0)) {
        ClearObjectAttack(o);
        o->locals[2] = -o->direction * KNOCK_SPEED;
        o->locals[3] = KNOCK_RISE;
    }
    if (ObjectStep(o) == 0) {
        // Back against its facing in an arc; the floor stops it.
        o->pos_x = (int16_t)(o->pos_x + o->locals[2]);
        o->locals[3] += KNOCK_GRAVITY;
        int32_t y = o->pos_y + o->locals[3];
        if (y > FLOOR_Y) y = FLOOR_Y;
        o->pos_y = (int16_t)y;
    }
    StepObject(o, &KNOCKED_SCRIPT, &COMPANION_LOOK);
    if (ObjectStep(o) < KNOCK_END_STEP) return;
    o->hits_taken = 0;
    for (int i = 0; i < 4; ++i) o->locals[i] = 0;
    if (!PoweredUp(ran)) {
        ChangeObjectKind(o, RAN_OBJ_LEAVING);
    } else {
        o->param = IDLE_PARAM;  // hittable again beside ran
        ChangeObjectKind(o, RAN_OBJ_IDLE);
    }
}

// The power-up's companion, hit or left without the power-up: true when it
// was knocked away or turned to leave.
bool KnockedOrDismissed(Fighter* ran, GameObject* o) {
    if (WasHit(o)) {
        KnockAway(o);
    } else if (!PoweredUp(ran)) {
        TurnAbout(o);
        ChangeObjectKind(o, RAN_OBJ_LEAVING);
    } else {
        return false;
    }
    return true;
}

// An order waiting: it turns to the opponent and carries it out.
bool SentOnOrder(Fighter* ran, GameObject* o) {
    if (!AnyOrder(ran)) return false;
    if (Sign(ran->opponent->pos_x - o->pos_x) != o->direction) TurnAbout(o);
    ChangeObjectKind(o, RAN_OBJ_ORDERED);
    return true;
}

void RunIdle(Fighter* ran, GameObject* o) {
    if (ObjectAt(o, 0)) ClearObjectAttack(o);
    StepObject(o, &IDLE_SCRIPT, &COMPANION_LOOK);
    if (KnockedOrDismissed(ran, o)) return;
    if (ran->state.current == STATE_DOWN && ran->ko == KO_DOWN) {
        ChangeObjectKind(o, RAN_OBJ_WAITING);  // stays beside ran knocked out
        return;
    }
    if (SentOnOrder(ran, o)) return;
    if (Behind(o, ran->pos_x)) TurnAbout(o);
    else if (Distance(ran->pos_x, o->pos_x) >= FOLLOW_DISTANCE) ChangeObjectKind(o, RAN_OBJ_WALKING);
}

void RunWalking(Fighter* ran, GameObject* o) {
    o->pos_x = (int16_t)(o->pos_x + o->direction * RUN_SPEED);
    StepObject(o, &WALKING_SCRIPT, &COMPANION_LOOK);
    if (KnockedOrDismissed(ran, o) || SentOnOrder(ran, o)) return;
    if (Behind(o, ran->pos_x)) {
        TurnAbout(o);  // walking away from ran
    } else if (Distance(ran->pos_x, o->pos_x) < FOLLOW_DISTANCE) {
        ChangeObjectKind(o, RAN_OBJ_IDLE);
    }
}

// Takes the most pressing order: EX, strong, weak; later orders wait for the
// companion's next pass through kind 9 or 10.
void TakeOrder(Fighter* ran, GameObject* o) {
    const int32_t flags[3] = {RAN_FLAG_ORDER_EX, RAN_FLAG_ORDER_STRONG, RAN_FLAG_ORDER_WEAK};
    const int32_t strengths[3] = {EX, STRONG, WEAK};
    for (int i = 0; i < 3; ++i) {
        if (ran->fighter_flags[flags[i]] == 0) continue;
        ran->fighter_flags[flags[i]] = 0;
        o->locals[2] = strengths[i];
        return;
    }
}

constexpr uint8_t ORDER_FLASH_STEP = 5;
constexpr uint8_t ORDER_SHOT_STEP = 9;

void RunOrdered(Fighter* ran, GameObject* o) {
    if (ObjectAt(o, 0)) {
        SetObjectAttackMarker(o);
        TakeOrder(ran, o);
    }
    const Strength* s = &STRENGTHS[o->locals[2] >= WEAK && o->locals[2] <= EX ? o->locals[2] : WEAK];
    if (ObjectAt(o, ORDER_FLASH_STEP)) FlashMuzzle(ran, o, s);
    if (ObjectAt(o, ORDER_SHOT_STEP)) Fire(ran, o, s);
    StepObject(o, &ORDERED_SCRIPT, &COMPANION_LOOK);
    if (WasHit(o)) {
        o->locals[2] = 0;
        KnockAway(o);
    } else if (ObjectStep(o) >= ORDERED_SCRIPT.count) {
        o->locals[2] = 0;
        ChangeObjectKind(o, RAN_OBJ_IDLE);
    }
}

void RunWaiting(Fighter* ran, GameObject* o) {
    StepObject(o, &WAITING_SCRIPT, &COMPANION_LOOK);
    if (WasHit(o)) {
        KnockAway(o);
        return;
    }
    if (Behind(o, ran->pos_x)) TurnAbout(o);
    else if (Distance(ran->pos_x, o->pos_x) >= FOLLOW_DISTANCE) ChangeObjectKind(o, RAN_OBJ_WALKING);
}

// ---- the companion's attacks ----

void RunFlash(GameObject* o, const ObjectScript* script) {
    StepObject(o, script, &SHOT_LOOK);
    if (ObjectStep(o) >= script->count) DeleteObject(o);
}

void DefineShotAttack(GameObject* o) {
    switch (o->type) {
    case RAN_OBJ_SHOT_WEAK:
        SetObjectAttack(o, 7, ATTACK_CLASS_SPECIAL, 800, 6, 22);
        ModifyObjectAttack(o, 255, 0xffff, 255, 0, 4);
        break;
    case RAN_OBJ_SHOT_STRONG:
        SetObjectAttack(o, 7, ATTACK_CLASS_SPECIAL, 200, 6, 23);
        ModifyObjectAttack(o, 255, 0xffff, 70, 0, 5);
        SetObjectRepeatHitReaction(o, 3, 11, 6, 4, 4, 2);
        SetObjectHitReactions(o, 19, 15, 2, 2, 4);
        break;
    default:  // the EX shot
        SetObjectAttack(o, 7, ATTACK_CLASS_EX, 500, 6, 24);
        ModifyObjectAttack(o, 255, 0xffff, 255, 0, 6);
        break;
    }
}

void RunShot(GameObject* o, const ShotRow* row) {
    if (ObjectAt(o, 0)) DefineShotAttack(o);
    const int32_t step = ObjectStep(o);
    if (step >= 1 && step <= 4) {
        if (o->type != RAN_OBJ_SHOT_EX) {
            // One contact, with a fighter or in a clash, and it bursts.
            if (o->attack.result == HIT_RESULT_NONE) {
                o->attack.active = 1;
                o->pos_x = (int16_t)(o->pos_x + o->direction * row->speed);
            } else {
                SetObjectStep(o, SHOT_BURST_STEP);
            }
        } else if (o->attack.result == HIT_RESULT_NONE) {
            // The EX shot strikes up to five times, pausing after each contact.
            if (o->locals[3] == 0) {
                o->attack.active = 1;
                o->pos_x = (int16_t)(o->pos_x + o->direction * row->speed);
            } else {
                o->locals[3] -= 1;
            }
        } else {
            o->locals[4] += 1;
            if (o->locals[4] >= EX_SHOT_CONTACTS) {
                SetObjectStep(o, SHOT_BURST_STEP);
            } else {
                o->locals[3] = EX_SHOT_PAUSE;
                DefineShotAttack(o);
            }
        }
    }
    StepObject(o, row->script, &SHOT_LOOK);
    if (ObjectStep(o) >= SHOT_END_STEP || ObjectLeftField(o)) DeleteObject(o);
}

// ---- the super's bursts ----

void RunBurst(GameObject* o) {
    const bool strong = o->type == RAN_OBJ_BURST_STRONG;
    if (o->locals[0] == 0 && o->locals[1] == 0) {
        SetObjectAttack(o, 3, ATTACK_CLASS_SUPER, strong ? 15000 : 8000, 8, 33);
        SetObjectHitReactions(o, 11, 8, 4, strong ? 12 : 8, 4);
    }
    o->locals[0] += 1;
    if (o->locals[0] == BURST_RATE) {
        o->attack.active = 1;
        o->locals[0] = 0;
        o->locals[1] += 1;
    }
    SetObjectSprite(o, (strong ? 336 : 324) + o->locals[1], BURST_LOOK.layer, BURST_LOOK.shadow, BURST_LOOK.draw_mode,
                    BURST_LOOK.alpha, (int16_t)(413 + o->locals[1]));
    if (o->locals[1] == BURST_LAST_STEP && o->locals[0] == 2) DeleteObject(o);
}

}  // namespace

void ran_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case RAN_OBJ_CALL_WEAK: RunCalled(owner, object, &CALLED_WEAK); break;
    case RAN_OBJ_CALL_STRONG: RunCalled(owner, object, &CALLED_STRONG); break;
    case RAN_OBJ_CALL_EX: RunCalled(owner, object, &CALLED_EX); break;
    case RAN_OBJ_HEALER: RunHealer(owner, object); break;
    case RAN_OBJ_LEAVING: RunLeaving(owner, object); break;
    case RAN_OBJ_KNOCKED: RunKnocked(owner, object); break;
    case RAN_OBJ_IDLE: RunIdle(owner, object); break;
    case RAN_OBJ_WALKING: RunWalking(owner, object); break;
    case RAN_OBJ_ORDERED: RunOrdered(owner, object); break;
    case RAN_OBJ_WAITING: RunWaiting(owner, object); break;
    case RAN_OBJ_FLASH_WEAK: RunFlash(object, &FLASH_WEAK_SCRIPT); break;
    case RAN_OBJ_FLASH_STRONG: RunFlash(object, &FLASH_STRONG_SCRIPT); break;
    case RAN_OBJ_FLASH_EX: RunFlash(object, &FLASH_EX_SCRIPT); break;
    case RAN_OBJ_SHOT_WEAK: RunShot(object, &SHOT_WEAK); break;
    case RAN_OBJ_SHOT_STRONG: RunShot(object, &SHOT_STRONG); break;
    case RAN_OBJ_SHOT_EX: RunShot(object, &SHOT_EX); break;
    case RAN_OBJ_BURST:
    case RAN_OBJ_BURST_STRONG: RunBurst(object); break;
    default: break;  // kind 8 and kinds of other fighters: nothing
    }
}
