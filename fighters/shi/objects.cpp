// shi's objects: the shots of its normal attacks, the thrown shot (76) and
// what it breaks into (77), the hover shot (78) and the dive shot (79); the
// burst carriers and their shards (80..88), the delayed blasts (89..91,
// 95..97), the barriers (92..94), the super's zone (98) and the hit flashes
// (99, 100). Each keeps its frame counter in locals[0] and its step in
// locals[1].

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"

namespace {

constexpr int32_t FRAME = 0;  // GameObject.locals
constexpr int32_t STEP = 1;
constexpr int32_t LOCAL_2 = 2;  // the thrown shot: first cycle done; the hover shot: age
constexpr int32_t LOCAL_3 = 3;

constexpr uint8_t OBJECT_LAYER = 1;  // in front of the fighters
constexpr int32_t DRAW_ADDITIVE = 2;
constexpr uint8_t SHOT_ALPHA = 192;
constexpr int16_t FLOOR_Y = 7599;

constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;

// One hit of the shot: the result goes back to HIT_RESULT_NONE until a contact.
void DeclareShotAttack(GameObject* o, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                       int32_t variant) {
    SetObjectAttack(o, ANY_GUARD, attack_class, damage, strength, spark);
    ModifyObjectAttack(o, 255, 0xffff, 255, 0, variant);
}

void Draw(GameObject* o, int32_t sprite, int16_t box, uint8_t alpha = SHOT_ALPHA) {
    SetObjectSprite(o, sprite, OBJECT_LAYER, 0, DRAW_ADDITIVE, alpha, box);
}

bool Touched(const GameObject* o) { return o->attack.result != HIT_RESULT_NONE; }

void Move(GameObject* o, int16_t dx, int16_t dy) {
    o->pos_x = (int16_t)(o->pos_x + o->direction * dx);
    o->pos_y = (int16_t)(o->pos_y + dy);
}

// 76: three pictures of 3 frames, flying 100 a frame; harmless on its first two frames.
constexpr int32_t THROWN_SHOT_FRAMES = 3;
constexpr int32_t THROWN_SHOT_STEPS = 3;
constexpr int16_t THROWN_SHOT_SPEED = 100;
constexpr int32_t THROWN_SHOT_SPRITE = 300;
constexpr int16_t THROWN_SHOT_BOX = 184;
constexpr int32_t THROWN_SHOT_SOUND = 25;

// 77: two pictures of 6 frames, gone on the 11th update.
constexpr int32_t SHOT_BREAK_FRAMES = 6;
constexpr int32_t SHOT_BREAK_LAST_FRAME = 5;
constexpr int32_t SHOT_BREAK_SPRITE = 342;

// 78 and 79: 5 frames a step; they fall 75 down and 75 on a frame while they dive.
constexpr int32_t SHOT_STEP_FRAMES = 5;
constexpr int16_t DIVE_SPEED = 75;
constexpr int32_t DIVE_SHOT_SOUND = 27;

// 78: steps 0..2 hover (looping), 3..5 dive (looping), 6 and 7 break.
// {sprite, box frame} by step.
constexpr int32_t HOVER_SPRITES[] = {303, 304, 305, 306, 307, 308, 344, 345};
constexpr int16_t HOVER_BOXES[] = {249, 250, 251, 252, 253, 254, 254, 254};
constexpr int32_t HOVER_DIVE = 3;
constexpr int32_t HOVER_BREAK = 6;
constexpr int32_t HOVER_END = 8;
constexpr int32_t HOVER_AGE = 60;  // frames before it dives by itself

// 79: step 0 sets out, 1..3 dive (looping), 4 and 5 break.
constexpr int32_t DIVE_SPRITES[] = {303, 306, 307, 308, 344, 345};
constexpr int16_t DIVE_BOXES[] = {249, 264, 265, 266, 254, 254};
constexpr int32_t DIVE_FIRST = 1;
constexpr int32_t DIVE_BREAK = 4;
constexpr int32_t DIVE_END = 6;

// The dive shots' attack: a special's class, renewed on every return to step 0.
void DeclareDiveAttack(GameObject* o) {
    DeclareShotAttack(o, ATTACK_CLASS_SPECIAL, 400, 4, 24, 6);
    PlayEffectSound(DIVE_SHOT_SOUND);
}

}  // namespace

void shi_RunThrownShot(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0 && l[LOCAL_2] == 0) {
        DeclareShotAttack(o, ATTACK_CLASS_NORMAL, 550, 6, 22, 4);
        PlayEffectSound(THROWN_SHOT_SOUND);
    }
    Move(o, THROWN_SHOT_SPEED, 0);
    l[FRAME] += 1;
    if (l[FRAME] == THROWN_SHOT_FRAMES) {
        o->attack.active = 1;
        l[FRAME] = 0;
        l[STEP] += 1;
        if (l[STEP] == THROWN_SHOT_STEPS) {
            l[STEP] = 0;
            l[LOCAL_2] = 1;
        }
    }
    Draw(o, THROWN_SHOT_SPRITE + l[STEP], (int16_t)(THROWN_SHOT_BOX + l[STEP]));
    // Any contact breaks it: a hit, a guard, a parry or a clash alike.
    if (Touched(o)) {
        l[FRAME] = 0;
        l[STEP] = 0;
        l[LOCAL_2] = 0;
        SetObjectKind(o, SHI_OBJ_SHOT_BREAK);
    }
    if (ObjectLeftField(o)) DeleteObject(o);
}

void shi_RunShotBreak(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    l[FRAME] += 1;
    if (l[FRAME] == SHOT_BREAK_FRAMES) {
        l[FRAME] = 0;
        l[STEP] += 1;
    }
    Draw(o, SHOT_BREAK_SPRITE + l[STEP], (int16_t)(THROWN_SHOT_BOX + l[STEP]));
    if (l[STEP] == 1 && l[FRAME] == SHOT_BREAK_LAST_FRAME) DeleteObject(o);
}

void shi_RunHoverShot(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0) DeclareDiveAttack(o);
    Draw(o, HOVER_SPRITES[l[STEP]], HOVER_BOXES[l[STEP]]);
    // Untouchable while it hovers: inactive, and fighters' attacks pass through it.
    const bool diving = l[STEP] >= HOVER_DIVE && l[STEP] < HOVER_BREAK;
    if (diving) Move(o, DIVE_SPEED, DIVE_SPEED);
    o->attack.active = diving ? 1 : 0;
    l[FRAME] += 1;
    l[LOCAL_2] += 1;
    if (l[FRAME] == SHOT_STEP_FRAMES) {
        l[FRAME] = 0;
        l[STEP] += 1;
        if (l[STEP] == HOVER_DIVE) l[STEP] = 0;
        else if (l[STEP] == HOVER_BREAK) l[STEP] = HOVER_DIVE;
    }
    if (l[LOCAL_2] == HOVER_AGE) {
        l[FRAME] = 0;
        l[STEP] = HOVER_DIVE;
    }
    if (l[STEP] < HOVER_BREAK && (Touched(o) || o->pos_y > FLOOR_Y)) {
        l[FRAME] = 0;
        l[STEP] = HOVER_BREAK;
    }
    if (ObjectLeftField(o) || l[STEP] == HOVER_END) DeleteObject(o);
}

void shi_RunDiveShot(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0) DeclareDiveAttack(o);
    Draw(o, DIVE_SPRITES[l[STEP]], DIVE_BOXES[l[STEP]]);
    const bool diving = l[STEP] >= DIVE_FIRST && l[STEP] < DIVE_BREAK;
    if (diving) Move(o, DIVE_SPEED, DIVE_SPEED);
    o->attack.active = diving ? 1 : 0;
    l[FRAME] += 1;
    if (l[FRAME] == SHOT_STEP_FRAMES) {
        l[FRAME] = 0;
        l[STEP] += 1;
        if (l[STEP] == DIVE_BREAK) l[STEP] = DIVE_FIRST;
    }
    if (l[STEP] < DIVE_BREAK && (Touched(o) || o->pos_y > FLOOR_Y)) {
        l[FRAME] = 0;
        l[STEP] = DIVE_BREAK;
    }
    if (ObjectLeftField(o) || l[STEP] == DIVE_END) DeleteObject(o);
}

// ---- the specials' objects ----

namespace {

constexpr uint8_t GLOW_ALPHA = 128;
constexpr ObjectLook GLOW_LOOK = {OBJECT_LAYER, 0, DRAW_ADDITIVE, GLOW_ALPHA};

// Every special object strikes at strength 6.
constexpr uint8_t SPECIAL_STRENGTH = 6;
void DeclareSpecialAttack(GameObject* o, int32_t attack_class, uint16_t damage, int32_t spark, int32_t variant) {
    DeclareShotAttack(o, attack_class, damage, SPECIAL_STRENGTH, spark, variant);
}

bool OwnerHit(const Fighter* owner) {
    const int32_t state = owner->state.current;
    return state == STATE_HIT_STUN || state == STATE_LAUNCHED || state == STATE_HELD_BY_OPPONENT;
}

// A clean hit shows a flash where it landed, once while `flag` stays set.
constexpr uint8_t FLASH_ARG = 3;
constexpr int32_t FLASH_PARAM = 7;  // nothing hits it, clashes with it or takes it over
void FlashOnce(Fighter* owner, GameObject* o, int32_t flash_kind, int32_t flag) {
    if (o->attack.result != HIT_RESULT_HIT || o->locals[flag] != 0) return;
    o->locals[flag] = 1;
    SpawnObject(owner, flash_kind, FLASH_ARG, FLASH_PARAM, o->attack.hit_x, o->attack.hit_y, o->direction);
}

GameObject* SpawnAhead(Fighter* owner, const GameObject* from, int32_t kind, uint8_t arg, int16_t dx, int16_t dy) {
    return SpawnObject(owner, kind, arg, 5, (int16_t)(from->pos_x + from->direction * dx), (int16_t)(from->pos_y + dy),
                       from->direction);
}

constexpr int32_t SHARD_SOUND = 25;
constexpr int32_t BLAST_SOUND = 27;
constexpr int32_t BARRIER_SOUND = 29;

// ---- burst carriers ----

struct Shard {
    int32_t kind;
    uint8_t arg;
    int16_t dx;
    int16_t dy;
};
struct Carrier {
    ObjectScript script;  // four steps, then the split
    Shard shards[4];
};
constexpr int32_t CARRIER_STEPS = 4;

constexpr ObjectScript CarrierScript(uint16_t frames, const int16_t (&sprites)[4], int16_t box) {
    ObjectScript script = {4, NO_LOOP, 0, {}};
    for (int i = 0; i < 4; ++i) script.rows[i] = {frames, sprites[i], (int16_t)(box + i)};
    return script;
}

// clang-format off
// 80
constexpr Carrier WEAK_CARRIER = {CarrierScript(5, {309, 310, 311, 312}, 284),
    {{81, 3, 440, -480}, {81, 3, 600, -140}, {81, 3, 600, 140}, {81, 3, 440, 500}}};
// 82
constexpr Carrier STRONG_CARRIER = {CarrierScript(8, {309, 310, 316, 317}, 291),
    {{83, 3, 220, -880}, {84, 3, 560, -500}, {85, 3, 580, 400}, {86, 3, 280, 900}}};
// 87
constexpr Carrier EX_CARRIER = {CarrierScript(5, {309, 310, 319, 320}, 291),
    {{88, 4, -620, -1420}, {88, 4, 640, -760}, {88, 4, 160, 380}, {88, 4, -640, 860}}};
// clang-format on

void RunCarrier(Fighter* owner, GameObject* o, const Carrier* carrier) {
    if (ObjectAt(o, 0)) SetObjectAttackMarker(o);
    StepObject(o, &carrier->script, &GLOW_LOOK);
    if (ObjectStep(o) == CARRIER_STEPS) {
        // A full table places only the shards it has room for.
        for (const Shard& s : carrier->shards) SpawnAhead(owner, o, s.kind, s.arg, s.dx, s.dy);
        PlayEffectSound(SHARD_SOUND);
        DeleteObject(o);
    } else if (OwnerHit(owner)) {
        DeleteObject(o);
    }
}

// ---- shards ----

constexpr int32_t SHARD_SPARK = 22;
constexpr int32_t SHARD_VARIANT = 4;

// 81: three pictures of 3 frames, striking from its third frame, gone after 16.
constexpr int32_t WEAK_SHARD_RATE = 3;
constexpr int32_t WEAK_SHARD_LAST_STEP = 2;
constexpr int32_t WEAK_SHARD_FRAMES = 16;

void RunWeakShard(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0) DeclareSpecialAttack(o, ATTACK_CLASS_SPECIAL, 500, SHARD_SPARK, SHARD_VARIANT);
    Draw(o, 313 + l[STEP], (int16_t)(288 + l[STEP]), (uint8_t)(GLOW_ALPHA - 8 * l[FRAME]));
    FlashOnce(owner, o, SHI_OBJ_HIT_FLASH, LOCAL_2);
    l[FRAME] += 1;  // never reset: it counts the shard's life
    if (l[FRAME] % WEAK_SHARD_RATE == 0) {
        if (l[STEP] < WEAK_SHARD_LAST_STEP) l[STEP] += 1;
        o->attack.active = 1;
    }
    if (l[FRAME] == WEAK_SHARD_FRAMES) DeleteObject(o);
}

// 83..86: a wait of its own, then the strong shard's pictures; local 2 counts
// the frames since the wait, local 3 is the flash flag.
constexpr int32_t STRONG_SHARD_SPRITES[] = {318, 313, 314, 315};
constexpr int16_t STRONG_SHARD_BOX = 295;
constexpr int32_t STRONG_SHARD_ACTIVE_STEP = 2;
constexpr int32_t FADE_FRAMES = 16;

int32_t StrongShardWait(int32_t kind) {
    switch (kind) {
    case SHI_OBJ_BURST_SHARD_STRONG_1: return 1;
    case SHI_OBJ_BURST_SHARD_STRONG_2: return 10;
    case SHI_OBJ_BURST_SHARD_STRONG_3: return 5;
    default: return 15;
    }
}

void RunStrongShard(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    if (l[FRAME] == 0 && l[STEP] == 0) DeclareSpecialAttack(o, ATTACK_CLASS_SPECIAL, 500, SHARD_SPARK, SHARD_VARIANT);
    Draw(o, STRONG_SHARD_SPRITES[l[STEP] & 3], (int16_t)(STRONG_SHARD_BOX + l[STEP]),
         (uint8_t)(GLOW_ALPHA - 8 * l[LOCAL_2]));
    FlashOnce(owner, o, SHI_OBJ_HIT_FLASH, LOCAL_3);
    l[FRAME] += 1;
    if (l[STEP] > 0) l[LOCAL_2] += 1;
    const int32_t durations[] = {StrongShardWait(o->type), 3, 3, 255};
    if (l[FRAME] == durations[l[STEP] & 3]) {
        l[FRAME] = 0;
        l[STEP] += 1;
        if (l[STEP] == STRONG_SHARD_ACTIVE_STEP) o->attack.active = 1;
    }
    if (l[LOCAL_2] == FADE_FRAMES) DeleteObject(o);
}

// 88: two steps of 5, then it fades over 32 frames; local 2 the fade, local 3
// the flash flag.
constexpr int32_t EX_SHARD_SPRITES[] = {313, 321, 322};
constexpr int32_t EX_SHARD_DURATIONS[] = {5, 5, 255};
constexpr int16_t EX_SHARD_BOX = 303;
constexpr int32_t EX_SHARD_FADE = 32;

void RunExShard(Fighter* owner, GameObject* o) {
    int32_t* l = o->locals;
    const int32_t step = l[STEP] < 2 ? l[STEP] : 2;
    if (l[FRAME] == 0 && l[STEP] == 0) DeclareSpecialAttack(o, ATTACK_CLASS_EX, 800, SHARD_SPARK, SHARD_VARIANT);
    Draw(o, EX_SHARD_SPRITES[step], (int16_t)(EX_SHARD_BOX + step), (uint8_t)(GLOW_ALPHA - 4 * l[LOCAL_2]));
    FlashOnce(owner, o, SHI_OBJ_HIT_FLASH, LOCAL_3);
    l[FRAME] += 1;
    if (l[STEP] > 1) l[LOCAL_2] += 1;
    if (l[FRAME] == EX_SHARD_DURATIONS[step]) {
        l[FRAME] = 0;
        l[STEP] += 1;
        o->attack.active = 1;
    }
    if (l[LOCAL_2] == EX_SHARD_FADE) DeleteObject(o);
}

// ---- delayed blasts ----

struct Blast {
    ObjectScript script;  // the wait, then 3 frames a step
    int32_t attack_class;
    uint16_t damage;
    int32_t active_first;
    int32_t active_last;
};
constexpr int32_t BLAST_SPARK = 24;
constexpr int32_t BLAST_VARIANT = 6;

// The blast's attack is declared on step 1 (with its sound) and renewed on
// steps 3 to 6, one hit each.
constexpr uint32_t BLAST_RENEWALS = (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6);

constexpr Blast BlastOf(uint16_t wait, bool ex) {
    // clang-format off
    constexpr int16_t BOXES[] = {313, 313, 314, 315, 316, 317, 318};
    constexpr int16_t EX_SPRITES[] = {323, 324, 325, 326, 327, 325, 327, 328, 329};
    constexpr int16_t EX_BOXES[] = {326, 326, 327, 328, 329, 330, 331, 332, 333};
    // clang-format on
    Blast b = {{(uint8_t)(ex ? 9 : 7), NO_LOOP, 0, {}},
               ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL,
               (uint16_t)(ex ? 300 : 200),
               2,
               ex ? 6 : 4};
    for (int i = 0; i < b.script.count; ++i) {
        const uint16_t frames = i == 0 ? wait : 3;
        b.script.rows[i] = ex ? ObjectStepRow{frames, EX_SPRITES[i], EX_BOXES[i]}
                              : ObjectStepRow{frames, (int16_t)(323 + i), BOXES[i]};
    }
    return b;
}
constexpr uint16_t BLAST_WAIT = 60;
constexpr uint16_t LONG_BLAST_WAIT = 120;
constexpr Blast BLAST = BlastOf(BLAST_WAIT, false);              // 89, 90
constexpr Blast EX_BLAST = BlastOf(BLAST_WAIT, true);            // 91
constexpr Blast LONG_BLAST = BlastOf(LONG_BLAST_WAIT, false);    // 95, 96
constexpr Blast LONG_EX_BLAST = BlastOf(LONG_BLAST_WAIT, true);  // 97

void RunBlast(GameObject* o, const Blast* b) {
    const int32_t step = ObjectStep(o);
    if (ObjectFrame(o) == 0 && (step == 1 || (step < 32 && (BLAST_RENEWALS & (1u << step)) != 0))) {
        DeclareSpecialAttack(o, b->attack_class, b->damage, BLAST_SPARK, BLAST_VARIANT);
        if (step == 1) PlayEffectSound(BLAST_SOUND);
    }
    o->attack.active = step >= b->active_first && step <= b->active_last ? 1 : 0;
    if (StepObject(o, &b->script, &GLOW_LOOK) && ObjectStep(o) == b->script.count) DeleteObject(o);
}

// ---- barriers ----

constexpr int32_t BARRIER_SPARK = 25;
constexpr int32_t BARRIER_VARIANT = 7;

// clang-format off
constexpr ObjectScript WEAK_BARRIER = Script(NO_LOOP, 0, {{5, 330, 358}, {5, 331, 359}, {5, 332, 360}});
constexpr ObjectScript STRONG_BARRIER = Script(NO_LOOP, 0, {
    {5, 330, 358}, {5, 331, 359}, {5, 332, 360}, {5, 330, 358}, {5, 331, 359}, {5, 332, 360},
    {5, 330, 358}, {5, 331, 359}, {5, 332, 360}});
// 94: steps 1..3 loop until its age or its contacts end it.
constexpr ObjectScript EX_BARRIER = Script(3, 1, {{5, 330, 358}, {5, 331, 359}, {5, 332, 360}, {5, 330, 360}});
// clang-format on

void RunBarrier(GameObject* o, const ObjectScript* script) {
    if (ObjectAt(o, 0)) {
        DeclareSpecialAttack(o, ATTACK_CLASS_SPECIAL, 300, BARRIER_SPARK, BARRIER_VARIANT);
        SetObjectHitReactions(o, 12, 6, 4, 4, 4);
        SetObjectRepeatHitReaction(o, 2, 11, 6, 4, 4, 2);
        PlayEffectSound(BARRIER_SOUND);
    }
    if (!StepObject(o, script, &GLOW_LOOK)) return;
    o->attack.active = 1;
    if (ObjectStep(o) == script->count) DeleteObject(o);
}

// The EX barrier's hit; from the fifth contact on it knocks further.
constexpr int32_t EX_BARRIER_FAR_CONTACT = 5;
constexpr int32_t EX_BARRIER_LAST_CONTACT = 6;
constexpr int32_t EX_BARRIER_AGE = 720;
void DeclareExBarrier(GameObject* o, int8_t knockback, int8_t launch) {
    DeclareSpecialAttack(o, ATTACK_CLASS_EX, 200, BARRIER_SPARK, BARRIER_VARIANT);
    SetObjectHitReactions(o, 12, 6, knockback, launch, 4);
    SetObjectRepeatHitReaction(o, 6, 11, 6, 4, 4, 2);
}

// Local 2 its age, local 3 its contacts.
void RunExBarrier(GameObject* o) {
    int32_t* l = o->locals;
    if (ObjectAt(o, 0)) {
        DeclareExBarrier(o, 1, 1);
        PlayEffectSound(BARRIER_SOUND);
    } else if (o->attack.result != HIT_RESULT_NONE) {
        // Any contact, a guard or a clash too, is counted and renewed.
        l[LOCAL_3] += 1;
        if (l[LOCAL_3] < EX_BARRIER_FAR_CONTACT) DeclareExBarrier(o, 1, 1);
        else if (l[LOCAL_3] == EX_BARRIER_FAR_CONTACT) DeclareExBarrier(o, 4, 4);
    }
    o->attack.active = ObjectStep(o) >= 2 ? 1 : 0;
    StepObject(o, &EX_BARRIER, &GLOW_LOOK);
    l[LOCAL_2] += 1;
    if (l[LOCAL_2] == EX_BARRIER_AGE || l[LOCAL_3] == EX_BARRIER_LAST_CONTACT) DeleteObject(o);
}

// ---- the super's zone ----

// clang-format off
constexpr ObjectScript ZONE = Script(NO_LOOP, 0, {
    {3, 333, 482}, {5, 333, 482}, {5, 334, 483}, {5, 334, 483}, {5, 335, 484}, {5, 335, 484}, {5, 336, 485},
    {5, 337, 486}, {5, 338, 487}, {5, 339, 488}, {5, 337, 486}, {5, 338, 487}, {5, 339, 488},
    {5, 337, 486}, {5, 338, 487}, {5, 339, 488}, {5, 337, 486}, {5, 338, 487}, {5, 339, 488},
    {5, 337, 486}, {5, 338, 487}, {5, 339, 488},
    {5, 340, 489}, {5, 341, 490}});
// clang-format on
constexpr int32_t ZONE_FINAL_HIT = 19;  // the hit that knocks away; none after it
constexpr int16_t ZONE_AHEAD = 500;

// Local 2: the flash flag of the current step.
void RunSuperZone(Fighter* owner, GameObject* o) {
    const int32_t step = ObjectStep(o);
    if (ObjectFrame(o) == 0) {
        if (step <= ZONE_FINAL_HIT) {
            DeclareSpecialAttack(o, ATTACK_CLASS_SUPER, 350, BARRIER_SPARK, BARRIER_VARIANT);
            if (step == ZONE_FINAL_HIT) SetObjectHitReactions(o, 11, 6, 12, 4, 4);
            else SetObjectHitReactions(o, 11, 6, 2, 1, 2);
        }
        o->locals[LOCAL_2] = 0;
    }
    o->pos_x = (int16_t)(owner->pos_x + o->direction * ZONE_AHEAD);
    FlashOnce(owner, o, SHI_OBJ_SUPER_HIT_FLASH, LOCAL_2);
    o->attack.active = step >= 1 ? 1 : 0;
    StepObject(o, &ZONE, &GLOW_LOOK);
    if (ObjectStep(o) == ZONE.count || owner->state.current != SHI_SUPER) DeleteObject(o);
}

// ---- hit flashes ----

constexpr ObjectScript HIT_FLASH = Script(1, 0, {{3, 346, 288}, {3, 347, 288}});  // two cycles: 12 updates
constexpr int32_t HIT_FLASH_CYCLES = 2;
constexpr ObjectScript SUPER_HIT_FLASH =
    Script(NO_LOOP, 0, {{2, 352, 490}, {2, 353, 490}, {2, 354, 490}, {2, 355, 490}});

// Local 2 counts the cycles.
void RunHitFlash(GameObject* o) {
    const bool last_step = ObjectStep(o) == 1;
    if (StepObject(o, &HIT_FLASH, &GLOW_LOOK) && last_step) o->locals[LOCAL_2] += 1;
    if (o->locals[LOCAL_2] == HIT_FLASH_CYCLES) DeleteObject(o);
}

void RunSuperHitFlash(GameObject* o) {
    if (StepObject(o, &SUPER_HIT_FLASH, &GLOW_LOOK) && ObjectStep(o) == SUPER_HIT_FLASH.count) DeleteObject(o);
}

}  // namespace

void shi_RunSpecialObject(Fighter* owner, GameObject* o) {
    switch (o->type) {
    case SHI_OBJ_BURST_WEAK: RunCarrier(owner, o, &WEAK_CARRIER); break;
    case SHI_OBJ_BURST_STRONG: RunCarrier(owner, o, &STRONG_CARRIER); break;
    case SHI_OBJ_BURST_EX: RunCarrier(owner, o, &EX_CARRIER); break;
    case SHI_OBJ_BURST_SHARD_WEAK: RunWeakShard(owner, o); break;
    case SHI_OBJ_BURST_SHARD_STRONG_1:
    case SHI_OBJ_BURST_SHARD_STRONG_2:
    case SHI_OBJ_BURST_SHARD_STRONG_3:
    case SHI_OBJ_BURST_SHARD_STRONG_4: RunStrongShard(owner, o); break;
    case SHI_OBJ_BURST_SHARD_EX: RunExShard(owner, o); break;
    case SHI_OBJ_DELAYED_BLAST_WEAK:
    case SHI_OBJ_DELAYED_BLAST_STRONG: RunBlast(o, &BLAST); break;
    case SHI_OBJ_DELAYED_BLAST_EX: RunBlast(o, &EX_BLAST); break;
    case SHI_OBJ_LONG_BLAST_WEAK:
    case SHI_OBJ_LONG_BLAST_STRONG: RunBlast(o, &LONG_BLAST); break;
    case SHI_OBJ_LONG_BLAST_EX: RunBlast(o, &LONG_EX_BLAST); break;
    case SHI_OBJ_BARRIER_WEAK: RunBarrier(o, &WEAK_BARRIER); break;
    case SHI_OBJ_BARRIER_STRONG: RunBarrier(o, &STRONG_BARRIER); break;
    case SHI_OBJ_BARRIER_EX: RunExBarrier(o); break;
    case SHI_OBJ_SUPER_ZONE: RunSuperZone(owner, o); break;
    case SHI_OBJ_HIT_FLASH: RunHitFlash(o); break;
    case SHI_OBJ_SUPER_HIT_FLASH: RunSuperHitFlash(o); break;
    default: break;
    }
}
