// han's objects (kinds 171..204), a script per family over the object's
// locals: locals[0] the frame within the step, locals[1] the step, locals[2]
// and locals[3] a velocity (x, y) where a kind has one. A summon that is hit
// turns into its knocked-out form; a shot that touches anything (a hit, a
// guard, a clash) turns into its impact flash. Whichever form ends a summon
// clears the latch its special set, so the special is offered again.

#include "engine/objects.h"

#include <cstdlib>

#include "battle/services.h"
#include "fighters/han/han.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/roulette_fighters.h"

namespace {

constexpr int32_t VX_LOCAL = 2;
constexpr int32_t VY_LOCAL = 3;

constexpr uint8_t KEEP = 255;
constexpr uint16_t KEEP_CHIP = 0xffff;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t GUARD_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                       // 5
constexpr int32_t SHOT_SPARK = 25;
constexpr int32_t SHOT_SPARK_VARIANT = 7;
constexpr int32_t SHOT_SOUND = 28;
constexpr int32_t IMMUNE_PARAM = 7;  // bit 0: the fighters' attacks pass through it
constexpr int16_t FLOOR_Y = 7599;
constexpr int16_t PICTURE_BOX = 423;

constexpr ObjectLook BEHIND = {0, 1, 0, 255};   // the summons: behind the fighters, with a shadow
constexpr ObjectLook BLENDED = {1, 0, 2, 128};  // shots and flashes: in front, additive

void Advance(GameObject* o, uint16_t frames) {
    if (++o->locals[0] < frames) return;
    o->locals[0] = 0;
    ++o->locals[1];
}

bool Fresh(const GameObject* o) { return o->locals[0] == 0 && o->locals[1] == 0; }

void ClearLatch(Fighter* owner, int32_t latch) { owner->fighter_flags[latch] = 0; }

// The fighters' mean x kept 3200 inside the stage's ends: the middle of the
// view as the summons leaving and the roulette's pictures see it.
int32_t MeanX(const Fighter* owner) {
    int32_t m = (owner->pos_x + owner->opponent->pos_x) / 2;
    if (m < HAN_VIEW_MIDDLE_MIN_X) m = HAN_VIEW_MIDDLE_MIN_X;
    if (m > HAN_VIEW_MIDDLE_MAX_X) m = HAN_VIEW_MIDDLE_MAX_X;
    return m;
}

constexpr int32_t OFF_SCREEN_REACH = 3700;
bool OffScreen(const Fighter* owner, const GameObject* o) {
    return std::abs(MeanX(owner) - o->pos_x) > OFF_SCREEN_REACH;
}

void MoveBy(GameObject* o, int32_t dx, int32_t dy) {
    o->pos_x = (int16_t)(o->pos_x + dx);
    o->pos_y = (int16_t)(o->pos_y + dy);
}

// ---- 171, 173, 175: the summons ----

constexpr ObjectScript SummonExScript() {
    constexpr uint16_t frames[37] = {3, 3, 3, 3, 3, 3, 3, 3,  4, 3, 3, 3, 3, 16, 3, 2, 2, 3, 3,
                                     3, 3, 3, 3, 3, 3, 3, 20, 5, 5, 5, 5, 5, 5,  5, 5, 5, 5};
    ObjectScript script = {37, 36, 29, {}};
    for (int i = 0; i < 37; ++i) {
        const int16_t n = (int16_t)(i <= 28 ? i : i - 29);
        script.rows[i] = {frames[i], (int16_t)(313 + n), (int16_t)(320 + n)};
    }
    return script;
}
constexpr ObjectScript SUMMON_EX = SummonExScript();

struct SummonRow {
    const ObjectScript* script;
    uint32_t flags;
    int32_t attack_class;
    int32_t spark;
    int32_t voice;
    int32_t voice_step;
    int32_t knocked_out;
    int32_t latch;
};
// clang-format off
// {script, guard flags, class, spark, voice, voice step, knocked-out kind, latch}
constexpr SummonRow WEAK_SUMMON = {&ROULETTE_SUMMON_WEAK, GUARD_HIGH, ATTACK_CLASS_SPECIAL, 17, 62, 5,
                                   HAN_OBJ_SUMMON_WEAK_OUT, FIGHTER_FLAG_SUMMON_LATCH_FIRST};       // 171
constexpr SummonRow STRONG_SUMMON = {&ROULETTE_SUMMON_STRONG, GUARD_ANY, ATTACK_CLASS_SPECIAL, 17, 63, 6,
                                     HAN_OBJ_SUMMON_STRONG_OUT, FIGHTER_FLAG_SUMMON_LATCH_STRONG};  // 173
// It cannot be guarded.
constexpr SummonRow EX_SUMMON = {&SUMMON_EX, ATTACK_GUARD_STAND | ATTACK_UNGUARDABLE, ATTACK_CLASS_EX, 13, 64, 9,
                                 HAN_OBJ_SUMMON_EX_OUT, FIGHTER_FLAG_SUMMON_LATCH_EX};              // 175
// clang-format on
constexpr uint16_t SUMMON_DAMAGE = 1000;
constexpr uint8_t SUMMON_STRENGTH = 4;
constexpr int32_t SUMMON_SPEED = 100;
constexpr int32_t RISE_OUT_OF_SIGHT = 4800;

// The EX summon's leap at step 8: toward an opponent at least 850 ahead,
// fast enough to cover the gap in 34 frames, at most 100; else a short hop.
constexpr int32_t LEAP_AIM_STEP = 8;
constexpr int32_t LEAP_NEAREST = 850;
constexpr int32_t LEAP_FARTHEST = 3400;
constexpr int32_t LEAP_FRAMES = 34;
constexpr int32_t LEAP_FAST = 100;
constexpr int32_t LEAP_SHORT = 25;
constexpr int32_t LEAP_RISE = -170;
constexpr int32_t LEAP_GRAVITY = 10;
constexpr int32_t EX_TURN_STEP = 28;
constexpr int32_t EX_WALK_FROM = 29;
constexpr int32_t EX_WALK_SPEED = 150;

// A hit knocks the summon out: no longer hittable, and the knocked-out kind
// plays from its start.
bool KnockedOut(GameObject* o, const SummonRow* row) {
    if (o->hits_taken == 0) return false;
    o->param = IMMUNE_PARAM;
    o->locals[VX_LOCAL] = 0;
    o->locals[VY_LOCAL] = 0;
    ChangeObjectKind(o, row->knocked_out);
    return true;
}

void MoveExSummon(Fighter* owner, GameObject* o) {
    const int32_t step = ObjectStep(o);
    if (step <= 7) {
        MoveBy(o, o->direction * SUMMON_SPEED, 0);
    } else if (ObjectAt(o, LEAP_AIM_STEP)) {
        const int32_t dx = owner->opponent->pos_x - o->pos_x;
        const int32_t gap = std::abs(dx);
        const bool ahead = dx != 0 && (dx > 0 ? 1 : -1) == o->direction;
        int32_t speed = LEAP_SHORT;
        if (ahead && gap >= LEAP_NEAREST) speed = gap <= LEAP_FARTHEST ? gap / LEAP_FRAMES : LEAP_FAST;
        o->locals[VX_LOCAL] = speed;
        o->locals[VY_LOCAL] = LEAP_RISE;
    } else if (step >= 9 && step <= 16) {
        MoveBy(o, o->direction * o->locals[VX_LOCAL], o->locals[VY_LOCAL]);
        o->locals[VY_LOCAL] += LEAP_GRAVITY;
    } else if (ObjectAt(o, EX_TURN_STEP)) {
        o->direction = (int8_t)-o->direction;
    } else if (step >= EX_WALK_FROM) {
        MoveBy(o, o->direction * EX_WALK_SPEED, 0);
    }
}

void RunSummon(Fighter* owner, GameObject* o, const SummonRow* row) {
    if (Fresh(o)) {
        SetObjectAttack(o, row->flags, row->attack_class, SUMMON_DAMAGE, SUMMON_STRENGTH, row->spark);
        if (o->type == HAN_OBJ_SUMMON_EX) SetObjectHitReactions(o, 11, 4, 2, 8, 3);
    }
    if (ObjectAt(o, row->voice_step)) RequestVoice(owner, 3, row->voice, 100);
    const int32_t step = ObjectStep(o);
    switch (o->type) {
    case HAN_OBJ_SUMMON_WEAK:
        // Swoops down and forward.
        if (step >= 5 && step <= 8) MoveBy(o, o->direction * SUMMON_SPEED, SUMMON_SPEED);
        o->attack.active = step >= 5 && step <= 8 ? 1 : 0;
        break;
    case HAN_OBJ_SUMMON_STRONG:
        // Rises forward.
        if (step >= 6 && step <= 9) MoveBy(o, o->direction * SUMMON_SPEED, -SUMMON_SPEED);
        o->attack.active = step >= 6 && step <= 9 ? 1 : 0;
        break;
    default:
        MoveExSummon(owner, o);
        // It strikes through its whole life: the approach, the leap, the
        // pause, the turn and the walk away.
        o->attack.active = 1;
        break;
    }
    StepObject(o, row->script, &BEHIND);
    // The hit comes before the end: a summon hit on its last frame is knocked out.
    if (KnockedOut(o, row)) return;
    bool gone = false;
    switch (o->type) {
    case HAN_OBJ_SUMMON_WEAK: gone = ObjectStep(o) >= row->script->count; break;
    case HAN_OBJ_SUMMON_STRONG:
        gone = (owner->pos_y + owner->opponent->pos_y) / 2 - o->pos_y > RISE_OUT_OF_SIGHT;
        break;
    default: gone = ObjectStep(o) >= EX_WALK_FROM && OffScreen(owner, o); break;
    }
    if (gone) {
        ClearLatch(owner, row->latch);
        DeleteObject(o);
    }
}

// ---- 172, 174, 176: the knocked-out summons ----

// clang-format off
constexpr ObjectScript OUT_WEAK = Script(NO_LOOP, 0, {
    {20, 306, 425}, {5, 308, 425}, {255, 307, 425}, {5, 308, 425}, {5, 309, 425}, {5, 310, 425}, {5, 311, 425},
    {5, 312, 425}});
constexpr ObjectScript OUT_STRONG = Script(NO_LOOP, 0, {
    {20, 306, 426}, {5, 308, 426}, {255, 307, 426}, {5, 308, 426}, {5, 309, 426}, {5, 310, 426}, {5, 311, 426},
    {5, 312, 426}});
// clang-format on
constexpr ObjectScript OutExScript() {
    constexpr uint16_t frames[13] = {16, 255, 30, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    ObjectScript script = {13, 12, 5, {}};
    for (int i = 0; i < 13; ++i) script.rows[i] = {frames[i], (int16_t)(342 + i), 427};
    return script;
}
constexpr ObjectScript OUT_EX = OutExScript();

constexpr int32_t KNOCK_BACK = -50;
constexpr int32_t KNOCK_UP = -80;
constexpr int32_t KNOCK_GRAVITY = 5;
constexpr int32_t OUT_EX_TURN_STEP = 3;
constexpr int32_t OUT_EX_WALK_FROM = 5;
constexpr int32_t OUT_EX_WALK_SPEED = 80;

void RunKnockedOut(Fighter* owner, GameObject* o) {
    const bool ex = o->type == HAN_OBJ_SUMMON_EX_OUT;
    const int32_t landing_step = ex ? 2 : 3;
    if (Fresh(o)) {
        ClearObjectAttack(o);
        o->locals[VX_LOCAL] = o->direction * KNOCK_BACK;
        o->locals[VY_LOCAL] = KNOCK_UP;
    }
    bool falling = ObjectStep(o) < landing_step;
    if (falling) {
        o->locals[VY_LOCAL] += KNOCK_GRAVITY;
        MoveBy(o, o->locals[VX_LOCAL], o->locals[VY_LOCAL]);
        if (o->pos_y > FLOOR_Y) {
            o->pos_y = FLOOR_Y;
            SetObjectStep(o, landing_step);
            falling = false;
        }
    }
    if (ex) {
        if (ObjectAt(o, OUT_EX_TURN_STEP)) o->direction = (int8_t)-o->direction;
        if (ObjectStep(o) >= OUT_EX_WALK_FROM) MoveBy(o, o->direction * OUT_EX_WALK_SPEED, 0);
    }
    const ObjectScript* script = ex ? &OUT_EX : o->type == HAN_OBJ_SUMMON_WEAK_OUT ? &OUT_WEAK : &OUT_STRONG;
    StepObject(o, script, &BEHIND);
    // Still in the air at the end of the falling steps: the last of them holds.
    if (falling && ObjectStep(o) == landing_step) SetObjectStep(o, landing_step - 1);
    bool gone = false;
    int32_t latch = FIGHTER_FLAG_SUMMON_LATCH_EX;
    if (ex) {
        gone = ObjectStep(o) >= OUT_EX_WALK_FROM && OffScreen(owner, o);
    } else {
        gone = ObjectStep(o) >= script->count;
        latch = o->type == HAN_OBJ_SUMMON_WEAK_OUT ? FIGHTER_FLAG_SUMMON_LATCH_FIRST : FIGHTER_FLAG_SUMMON_LATCH_STRONG;
    }
    if (gone) {
        ClearLatch(owner, latch);
        DeleteObject(o);
    }
}

// ---- 177..193: the shots ----

struct ShotRow {
    int32_t attack_class;
    uint16_t damage;
    uint8_t strength;
    int16_t vx;  // times direction
    int16_t vy;
    int32_t impact;      // the kind it becomes on contact
    uint8_t cycles;      // 1: four steps, after the last back to step 2; 0: three, the last holds
    uint8_t field_only;  // 1: only leaving the field sideways ends it
    int16_t sprites[4];
    int16_t boxes[4];
};
// clang-format off
constexpr ShotRow SHOTS[] = {
    {3, 440, 4, 150, 0, HAN_OBJ_FLASH_FIRST, 1, 1, {355, 356, 357, 358}, {356, 357, 358, 359}},     // 177
    {3, 220, 4, 200, 0, HAN_OBJ_FLASH_FIRST, 1, 1, {355, 356, 357, 358}, {356, 357, 358, 359}},     // 178
    {3, 100, 4, 200, 0, HAN_OBJ_FLASH_FIRST, 1, 1, {359, 360, 361, 362}, {368, 369, 370, 371}},     // 179
    {4, 400, 6, 200, 0, 198, 0, 0, {359, 360, 361}, {368, 369, 370}},                               // 180
    {4, 400, 6, 140, 140, 199, 0, 0, {363, 364, 365}, {386, 387, 388}},                             // 181
    {4, 400, 6, 0, 200, 200, 0, 0, {366, 367, 368}, {389, 390, 391}},                               // 182
    {4, 400, 6, -140, 140, 201, 0, 0, {369, 370, 371}, {392, 393, 394}},                            // 183
    {4, 400, 6, -200, 0, 198, 0, 0, {359, 360, 361}, {368, 369, 370}},                              // 184
    {4, 400, 6, -140, -140, 199, 0, 0, {363, 364, 365}, {386, 387, 388}},                           // 185
    {4, 400, 6, 0, -200, 200, 0, 0, {366, 367, 368}, {389, 390, 391}},                              // 186
    {4, 400, 6, 140, -140, 201, 0, 0, {369, 370, 371}, {392, 393, 394}},                            // 187
    {3, 400, 6, 140, -140, 202, 1, 0, {372, 373, 374, 375}, {437, 438, 439, 440}},                  // 188
    {3, 400, 6, 0, -200, 203, 1, 0, {376, 377, 378, 379}, {448, 449, 450, 451}},                    // 189
    {4, 250, 6, 140, -140, 202, 0, 0, {380, 381, 382}, {467, 468, 469}},                            // 190
    {4, 250, 6, 40, -170, 203, 0, 0, {383, 384, 385}, {470, 471, 472}},                             // 191
    {4, 250, 6, -40, -170, 203, 0, 0, {383, 384, 385}, {470, 471, 472}},                            // 192
    {4, 250, 6, -140, -140, 204, 0, 0, {386, 387, 388}, {473, 474, 475}},                           // 193
};
// clang-format on
constexpr int32_t SHOT_STEP_FRAMES = 3;
constexpr int32_t SHOT_LIVE_STEP = 2;
constexpr int32_t FIELD_MIDDLE_Y = 4000;
constexpr int32_t FIELD_HALF_HEIGHT = 5000;

void RunShot(GameObject* o) {
    const ShotRow* row = &SHOTS[o->type - HAN_OBJ_SHOT_WEAK];
    if (Fresh(o)) {
        SetObjectAttack(o, GUARD_ANY, row->attack_class, row->damage, row->strength, SHOT_SPARK);
        ModifyObjectAttack(o, KEEP, KEEP_CHIP, KEEP, 0, SHOT_SPARK_VARIANT);
        if (o->type == HAN_OBJ_SHOT_STRONG_LAST) SetObjectHitReactions(o, 20, 8, 4, 4, 2);
        PlayEffectSound(SHOT_SOUND);
    }
    MoveBy(o, o->direction * row->vx, row->vy);
    const int32_t step = ObjectStep(o);
    o->attack.active = step >= SHOT_LIVE_STEP ? 1 : 0;
    const int32_t shown = step < (row->cycles ? 4 : 3) ? step : SHOT_LIVE_STEP;
    SetObjectSprite(o, row->sprites[shown], BLENDED.layer, BLENDED.shadow, BLENDED.draw_mode, BLENDED.alpha,
                    row->boxes[shown]);
    Advance(o, SHOT_STEP_FRAMES);
    if (row->cycles ? ObjectStep(o) > 3 : ObjectStep(o) > SHOT_LIVE_STEP) o->locals[1] = SHOT_LIVE_STEP;
    // A hit, a guard and a clash alike end the shot in its flash.
    if (o->attack.result != HIT_RESULT_NONE) {
        ChangeObjectKind(o, row->impact);
        return;
    }
    const bool below_or_above = !row->field_only && std::abs(o->pos_y - FIELD_MIDDLE_Y) > FIELD_HALF_HEIGHT;
    if (ObjectLeftField(o) || below_or_above) DeleteObject(o);
}

// ---- 198..204: the impact flashes ----

void RunFlash(GameObject* o) {
    const int16_t first = (int16_t)(395 + 2 * (o->type - HAN_OBJ_FLASH_FIRST));
    SetObjectSprite(o, first + ObjectStep(o), BLENDED.layer, BLENDED.shadow, BLENDED.draw_mode, BLENDED.alpha,
                    PICTURE_BOX);
    Advance(o, SHOT_STEP_FRAMES);
    if (ObjectStep(o) > 1) DeleteObject(o);
}

// ---- 194..197: the super's pictures ----

constexpr int16_t REACH_SPRITES[19] = {389, 390, 391, 392, 390, 391, 392, 390, 391, 392,
                                       390, 391, 392, 390, 391, 392, 409, 410, 411};
constexpr int32_t REACH_RISE = -50;

void RunReach(GameObject* o) {
    MoveBy(o, 0, REACH_RISE);
    SetObjectSprite(o, REACH_SPRITES[ObjectStep(o)], BLENDED.layer, BLENDED.shadow, BLENDED.draw_mode, BLENDED.alpha,
                    PICTURE_BOX);
    Advance(o, SHOT_STEP_FRAMES);
    if (ObjectStep(o) > 18) DeleteObject(o);
}

bool RouletteStopped(const Fighter* owner) { return owner->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] == 1; }

constexpr uint16_t BANNER_FRAMES[4] = {10, 40, 1, 10};
constexpr int32_t BANNER_DROP = 200;
constexpr int32_t BANNER_FADE = 25;
constexpr int32_t BANNER_HOLD_STEP = 2;

// Drops in fading in, hangs while the roulette runs, fades out once stopped.
void RunBanner(Fighter* owner, GameObject* o) {
    const int32_t step = ObjectStep(o);
    const int32_t frame = ObjectFrame(o);
    switch (step) {
    case 0:
        MoveBy(o, 0, BANNER_DROP);
        SetObjectSprite(o, 393, 1, 0, 1, (uint8_t)(frame * BANNER_FADE), PICTURE_BOX);
        break;
    case 1: SetObjectSprite(o, 393, 1, 1, 0, 255, PICTURE_BOX); break;
    case 2: SetObjectSprite(o, 394, 1, 1, 0, 255, PICTURE_BOX); break;
    default: SetObjectSprite(o, 393, 1, 0, 1, (uint8_t)(255 - frame * BANNER_FADE), PICTURE_BOX); break;
    }
    if (step == BANNER_HOLD_STEP && !RouletteStopped(owner)) return;
    Advance(o, BANNER_FRAMES[step < 4 ? step : 3]);
    if (ObjectStep(o) > 3) DeleteObject(o);
}

constexpr int32_t GAUGE_TOP_Y = 3200;
constexpr int32_t COUNTER_STEP_Y = 20;
constexpr int16_t GAUGE_FACES = 273;  // one per outcome class
constexpr int16_t GAUGE_POINTER = 278;

// The gauge keeps its place on the screen while the fighters move.
void RunGauge(Fighter* owner, GameObject* o) {
    if (RouletteStopped(owner)) {
        DeleteObject(o);
        return;
    }
    o->pos_x = (int16_t)(MeanX(owner) - HAN_VIEW_MIDDLE_MIN_X);
    if (o->type == HAN_OBJ_ROULETTE_FACE) {
        o->pos_y = GAUGE_TOP_Y;
        const int32_t outcome = owner->fighter_flags[FIGHTER_FLAG_ROULETTE_OUTCOME];
        SetObjectSprite(o, GAUGE_FACES + (outcome <= 4 ? outcome : 0), 1, 0, 0, 255, PICTURE_BOX);
    } else {
        o->pos_y = (int16_t)(owner->fighter_flags[FIGHTER_FLAG_ROULETTE_COUNTER] * COUNTER_STEP_Y + GAUGE_TOP_Y);
        SetObjectSprite(o, GAUGE_POINTER, 1, 0, 0, 255, PICTURE_BOX);
    }
    Advance(o, 255);
}

}  // namespace

void han_RunObject(Fighter* owner, GameObject* o) {
    switch (o->type) {
    case HAN_OBJ_SUMMON_WEAK: RunSummon(owner, o, &WEAK_SUMMON); break;
    case HAN_OBJ_SUMMON_STRONG: RunSummon(owner, o, &STRONG_SUMMON); break;
    case HAN_OBJ_SUMMON_EX: RunSummon(owner, o, &EX_SUMMON); break;
    case HAN_OBJ_SUMMON_WEAK_OUT:
    case HAN_OBJ_SUMMON_STRONG_OUT:
    case HAN_OBJ_SUMMON_EX_OUT: RunKnockedOut(owner, o); break;
    case HAN_OBJ_ROULETTE: RunReach(o); break;
    case HAN_OBJ_ROULETTE_BANNER: RunBanner(owner, o); break;
    case HAN_OBJ_ROULETTE_FACE:
    case HAN_OBJ_ROULETTE_POINTER: RunGauge(owner, o); break;
    default:
        if (o->type >= HAN_OBJ_SHOT_WEAK && o->type <= HAN_OBJ_EX_ANTI_AIR_LAST) RunShot(o);
        else if (o->type >= HAN_OBJ_FLASH_FIRST && o->type <= HAN_OBJ_LAST) RunFlash(o);
        break;
    }
}
