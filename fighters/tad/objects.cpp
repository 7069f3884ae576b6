// tad's objects (kinds 281..314), a script per kind over the object's locals:
// locals[0] the frame within the step, locals[1] the step, locals[2] and [3]
// a thrown-back summon's speeds (the EX summon's jump keeps its vertical speed
// in [2]). The summons clear their latch only when they (or their broken
// forms) end on their own; the shots burst on any contact; the roulette's
// pictures follow tad's fighter flags.

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/roulette_fighters.h"
#include "fighters/tad/tad.h"

namespace {

constexpr int32_t SPEED_X_LOCAL = 2;  // also the EX summon's vertical speed
constexpr int32_t SPEED_Y_LOCAL = 3;

constexpr int16_t FLOOR_Y = 7599;
constexpr uint16_t UNTIL_DONE = 65535;  // a step ended by the script, not by its length
constexpr int32_t STRUCK_PARAM = 7;     // a broken summon: fighters' attacks pass through it

constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t GUARD_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                       // 5
constexpr uint32_t UNGUARDABLE_HIGH = ATTACK_GUARD_STAND | ATTACK_UNGUARDABLE;               // 513

constexpr ObjectLook SUMMON_LOOK = {0, 1, 0, 255};  // behind the fighters, shadowed
constexpr ObjectLook SHOT_LOOK = {1, 0, 2, 128};    // in front, additive
constexpr ObjectLook BOARD_LOOK = {1, 0, 0, 255};

constexpr int32_t SUMMON_VOICE_PRIORITY = 3;
constexpr int32_t SHOT_SOUND = 28;
constexpr int16_t FRAME_BOX = 423;  // the pictures that touch nothing

// The mean x of the two fighters, held 3200 off the stage ends: the middle
// of the view the summons walk out of and the roulette board stands in.
constexpr int32_t CENTRE_MIN = 3200;
constexpr int32_t CENTRE_MAX = 12800;
int32_t ClampedCentre(const Fighter* owner) {
    int32_t c = (owner->pos_x + owner->opponent->pos_x) / 2;
    if (c < CENTRE_MIN) c = CENTRE_MIN;
    if (c > CENTRE_MAX) c = CENTRE_MAX;
    return c;
}

int32_t& Local(GameObject* o, int32_t i) { return o->locals[i]; }
bool Fresh(const GameObject* o) { return ObjectAt(o, 0); }
bool OnSteps(const GameObject* o, int32_t first, int32_t last) {
    return ObjectStep(o) >= first && ObjectStep(o) <= last;
}
void Move(GameObject* o, int32_t dx, int32_t dy) {
    o->pos_x = (int16_t)(o->pos_x + dx);
    o->pos_y = (int16_t)(o->pos_y + dy);
}

void EndSummon(Fighter* owner, GameObject* o, uint8_t latch) {
    owner->fighter_flags[latch] = 0;
    DeleteObject(o);
}

// ---- summons ----

constexpr ObjectScript SummonExScript() {
    ObjectScript script = {37, 36, 29, {}};
    for (int i = 0; i < 29; ++i) script.rows[i] = {5, (int16_t)(313 + i), (int16_t)(320 + i)};
    for (int i = 29; i < 37; ++i) script.rows[i] = {5, (int16_t)(313 + i - 29), (int16_t)(320 + i - 29)};
    return script;
}
constexpr ObjectScript SUMMON_EX = SummonExScript();

constexpr int32_t SUMMON_WEAK_LAST = 14;
constexpr int32_t SUMMON_EX_TURN_STEP = 28;
constexpr int32_t SUMMON_EX_WALK_OFF = 29;
constexpr int32_t STRONG_SUMMON_RISE = 4800;  // above the fighters' mean height it is gone
constexpr int32_t EX_SUMMON_REACH = 3700;     // this far from the view's middle it is gone

// A fighter's hit breaks a summon at once into its thrown-back form, which
// strikes nothing; the latch stays set until that form ends.
bool BreakIfStruck(GameObject* o) {
    if (o->hits_taken == 0) return false;
    o->param = STRUCK_PARAM;
    Local(o, SPEED_X_LOCAL) = 0;
    ChangeObjectKind(o, o->type + 1);
    return true;
}

void RunSummonWeak(Fighter* owner, GameObject* o) {
    if (Fresh(o)) SetObjectAttack(o, GUARD_HIGH, ATTACK_CLASS_SPECIAL, 1000, 4, 17);
    if (ObjectAt(o, 5)) RequestVoice(owner, SUMMON_VOICE_PRIORITY, 62, 100);
    const bool diving = OnSteps(o, 5, 8);
    if (diving) Move(o, o->direction * 100, 100);  // forward and down onto the opponent
    o->attack.active = diving ? 1 : 0;
    StepObject(o, &ROULETTE_SUMMON_WEAK, &SUMMON_LOOK);
    if (BreakIfStruck(o)) return;
    if (ObjectStep(o) > SUMMON_WEAK_LAST) EndSummon(owner, o, FIGHTER_FLAG_SUMMON_LATCH_FIRST);
}

void RunSummonStrong(Fighter* owner, GameObject* o) {
    if (Fresh(o)) SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_SPECIAL, 1000, 4, 17);
    if (ObjectAt(o, 6)) RequestVoice(owner, SUMMON_VOICE_PRIORITY, 63, 100);
    const bool rising = ObjectStep(o) >= 6;
    if (rising) Move(o, o->direction * 100, -100);
    o->attack.active = rising ? 1 : 0;
    StepObject(o, &ROULETTE_SUMMON_STRONG, &SUMMON_LOOK);
    if (BreakIfStruck(o)) return;
    const int32_t mean_y = (owner->pos_y + owner->opponent->pos_y) / 2;
    if (mean_y - o->pos_y > STRONG_SUMMON_RISE) EndSummon(owner, o, FIGHTER_FLAG_SUMMON_LATCH_STRONG);
}

bool FarFromCentre(const Fighter* owner, const GameObject* o) {
    const int32_t d = ClampedCentre(owner) - o->pos_x;
    return d > EX_SUMMON_REACH || d < -EX_SUMMON_REACH;
}

void RunSummonEx(Fighter* owner, GameObject* o) {
    if (Fresh(o)) {
        SetObjectAttack(o, UNGUARDABLE_HIGH, ATTACK_CLASS_EX, 1000, 4, 13);
        SetObjectHitReactions(o, 22, 4, 2, -4, 3);
    }
    if (ObjectAt(o, 9)) RequestVoice(owner, SUMMON_VOICE_PRIORITY, 64, 100);
    if (ObjectAt(o, 8)) Local(o, SPEED_X_LOCAL) = -195;
    if (ObjectAt(o, SUMMON_EX_TURN_STEP)) o->direction = (int8_t)-o->direction;
    const int32_t step = ObjectStep(o);
    if (step <= 7) {
        Move(o, o->direction * 75, 0);
    } else if (step >= 9 && step <= 16) {
        // A jump that comes back to its starting height: -195 rising by 10 over 40 frames.
        Move(o, o->direction * 75, Local(o, SPEED_X_LOCAL));
        Local(o, SPEED_X_LOCAL) += 10;
    } else if (step >= SUMMON_EX_WALK_OFF) {
        Move(o, o->direction * 150, 0);
    }
    o->attack.active = OnSteps(o, 17, 20) ? 1 : 0;
    StepObject(o, &SUMMON_EX, &SUMMON_LOOK);
    if (BreakIfStruck(o)) return;
    if (step >= SUMMON_EX_WALK_OFF && FarFromCentre(owner, o)) EndSummon(owner, o, FIGHTER_FLAG_SUMMON_LATCH_EX);
}

// ---- broken summons ----

constexpr ObjectScript BrokenScript(int16_t box) {
    const uint16_t frames[8] = {20, 5, UNTIL_DONE, 5, 5, 5, 5, 5};
    const int16_t sprites[8] = {306, 308, 307, 308, 309, 310, 311, 312};
    ObjectScript script = {8, NO_LOOP, 0, {}};
    for (int i = 0; i < 8; ++i) script.rows[i] = {frames[i], sprites[i], box};
    return script;
}
constexpr ObjectScript BROKEN_WEAK = BrokenScript(425);
constexpr ObjectScript BROKEN_STRONG = BrokenScript(426);
constexpr ObjectScript BrokenExScript() {
    const uint16_t frames[13] = {16, UNTIL_DONE, 30, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    ObjectScript script = {13, 12, 5, {}};
    for (int i = 0; i < 13; ++i) script.rows[i] = {frames[i], (int16_t)(342 + i), 427};
    return script;
}
constexpr ObjectScript BROKEN_EX = BrokenExScript();

// Thrown back up and away from the opponent until it lands on `landed_step`;
// the step before it lasts until then.
void ThrownBack(GameObject* o, int32_t landed_step) {
    if (ObjectStep(o) >= landed_step) return;
    if (Fresh(o)) {
        Local(o, SPEED_X_LOCAL) = o->direction * -50;
        Local(o, SPEED_Y_LOCAL) = -80;
    }
    Local(o, SPEED_Y_LOCAL) += 5;
    Move(o, Local(o, SPEED_X_LOCAL), Local(o, SPEED_Y_LOCAL));
    if (o->pos_y > FLOOR_Y) {
        o->pos_y = FLOOR_Y;
        SetObjectStep(o, landed_step);
    } else if (ObjectStep(o) == landed_step - 1) {
        Local(o, 0) = 0;  // the falling step never runs out
    }
}

void RunBroken(Fighter* owner, GameObject* o, const ObjectScript* script, uint8_t latch) {
    ThrownBack(o, 3);
    StepObject(o, script, &SUMMON_LOOK);
    if (ObjectStep(o) >= script->count) EndSummon(owner, o, latch);
}

void RunBrokenEx(Fighter* owner, GameObject* o) {
    ThrownBack(o, 2);
    if (ObjectAt(o, 3)) o->direction = (int8_t)-o->direction;
    const bool walking = ObjectStep(o) >= 5;
    if (walking) Move(o, o->direction * 80, 0);
    StepObject(o, &BROKEN_EX, &SUMMON_LOOK);
    if (walking && FarFromCentre(owner, o)) EndSummon(owner, o, FIGHTER_FLAG_SUMMON_LATCH_EX);
}

// ---- shots ----

struct ShotRow {
    uint8_t steps;  // 4: steps 2 and 3 repeat; 3: step 2 holds
    int16_t sprite;
    int16_t box;
    int32_t attack_class;
    uint16_t damage;
    uint8_t strength;
    uint8_t own_reaction;  // 289's lighter hit
    int16_t dx;            // per frame, times direction
    int16_t dy;
    int32_t burst;
    uint8_t vertical;  // 1: gone also above or below the field
};
constexpr int32_t SHOT_FIRST = 287;
constexpr int32_t SP = ATTACK_CLASS_SPECIAL;
constexpr int32_t EX = ATTACK_CLASS_EX;
// clang-format off
// {steps, sprite, box, class, damage, strength, own reaction, dx, dy, burst, vertical}
constexpr ShotRow SHOTS[] = {
    {4, 355, 356, SP, 440, 4, 0,  150,    0, 308, 0},  // 287 weak shot
    {4, 355, 356, SP, 220, 4, 0,  200,    0, 308, 0},  // 288 strong pair, first
    {4, 359, 368, SP, 100, 4, 1,  200,    0, 308, 0},  // 289 strong pair, second
    {3, 359, 368, EX, 400, 6, 0,  200,    0, 308, 1},  // 290 ring of eight: forward
    {3, 363, 386, EX, 400, 6, 0,  140,  140, 309, 1},  // 291 forward and down
    {3, 366, 389, EX, 400, 6, 0,    0,  200, 310, 1},  // 292 down
    {3, 369, 392, EX, 400, 6, 0, -140,  140, 311, 1},  // 293 back and down
    {3, 359, 368, EX, 400, 6, 0, -200,    0, 308, 1},  // 294 back
    {3, 363, 386, EX, 400, 6, 0, -140, -140, 309, 1},  // 295 back and up
    {3, 366, 389, EX, 400, 6, 0,    0, -200, 310, 1},  // 296 up
    {3, 369, 392, EX, 400, 6, 0,  140, -140, 311, 1},  // 297 forward and up
    {4, 372, 437, SP, 400, 6, 0,  140, -140, 312, 1},  // 298 weak rising shot
    {4, 376, 368, SP, 400, 6, 0,    0, -200, 313, 1},  // 299 strong rising shot
    {3, 380, 467, EX, 600, 6, 0,  140, -140, 312, 1},  // 300 EX rising shots
    {3, 383, 470, EX, 600, 6, 0,   40, -170, 313, 1},  // 301
    {3, 383, 470, EX, 600, 6, 0,  -40, -170, 313, 1},  // 302
    {3, 386, 473, EX, 600, 6, 0, -140, -140, 314, 1},  // 303
};
// clang-format on
static_assert(sizeof SHOTS / sizeof SHOTS[0] == TAD_OBJ_EX_RISING_SHOT_LAST - SHOT_FIRST + 1);

constexpr ObjectScript ShotScript(const ShotRow& row) {
    ObjectScript script = {row.steps, 0, 2, {}};
    script.loop_last = (uint8_t)(row.steps - 1);
    for (int i = 0; i < row.steps; ++i) script.rows[i] = {3, (int16_t)(row.sprite + i), (int16_t)(row.box + i)};
    return script;
}
constexpr ObjectScript ShotScriptOf(int i) { return ShotScript(SHOTS[i]); }
constexpr ObjectScript SHOT_SCRIPTS[] = {
    ShotScriptOf(0),  ShotScriptOf(1),  ShotScriptOf(2),  ShotScriptOf(3),  ShotScriptOf(4),  ShotScriptOf(5),
    ShotScriptOf(6),  ShotScriptOf(7),  ShotScriptOf(8),  ShotScriptOf(9),  ShotScriptOf(10), ShotScriptOf(11),
    ShotScriptOf(12), ShotScriptOf(13), ShotScriptOf(14), ShotScriptOf(15), ShotScriptOf(16),
};

constexpr int32_t SHOT_LIVE_STEP = 2;
constexpr int32_t FIELD_MIDDLE_Y = 4000;
constexpr int32_t FIELD_HALF_HEIGHT = 5000;

bool OffField(const GameObject* o, bool vertical) {
    if (ObjectLeftField(o)) return true;
    const int32_t dy = o->pos_y - FIELD_MIDDLE_Y;
    return vertical && (dy > FIELD_HALF_HEIGHT || dy < -FIELD_HALF_HEIGHT);
}

void RunShot(GameObject* o, int index) {
    const ShotRow* row = &SHOTS[index];
    if (Fresh(o)) {
        SetObjectAttack(o, GUARD_ANY, row->attack_class, row->damage, row->strength, 25);
        if (row->own_reaction) SetObjectHitReactions(o, 20, 4, 4, 4, 2);
        PlayEffectSound(SHOT_SOUND);
    }
    Move(o, o->direction * row->dx, row->dy);
    o->attack.active = ObjectStep(o) >= SHOT_LIVE_STEP ? 1 : 0;
    StepObject(o, &SHOT_SCRIPTS[index], &SHOT_LOOK);
    // A hit, a guard or a clash bursts it alike.
    if (o->attack.result != HIT_RESULT_NONE) ChangeObjectKind(o, row->burst);
    if (OffField(o, row->vertical != 0)) DeleteObject(o);
}

constexpr int32_t BURST_FIRST = 308;
void RunBurst(GameObject* o) {
    const int16_t sprite = (int16_t)(395 + 2 * (o->type - BURST_FIRST));
    const ObjectScript script = {2, NO_LOOP, 0, {{3, sprite, FRAME_BOX}, {3, (int16_t)(sprite + 1), FRAME_BOX}}};
    StepObject(o, &script, &SHOT_LOOK);
    if (ObjectStep(o) >= script.count) DeleteObject(o);
}

// ---- the roulette super's pictures ----

constexpr ObjectScript RisingFlashScript() {
    ObjectScript script = {19, NO_LOOP, 0, {}};
    script.rows[0] = {3, 389, FRAME_BOX};
    for (int i = 0; i < 15; ++i) script.rows[1 + i] = {3, (int16_t)(390 + i % 3), FRAME_BOX};
    for (int i = 0; i < 3; ++i) script.rows[16 + i] = {3, (int16_t)(409 + i), FRAME_BOX};
    return script;
}
constexpr ObjectScript RISING_FLASH = RisingFlashScript();

void RunRisingFlash(GameObject* o) {
    Move(o, 0, -50);
    StepObject(o, &RISING_FLASH, &SHOT_LOOK);
    if (ObjectStep(o) >= RISING_FLASH.count) DeleteObject(o);
}

constexpr ObjectScript PRIZE_PICTURE = Script(
    NO_LOOP, 0, {{10, 393, FRAME_BOX}, {40, 393, FRAME_BOX}, {UNTIL_DONE, 394, FRAME_BOX}, {10, 393, FRAME_BOX}});
constexpr int32_t PRIZE_SHOWN_STEP = 2;  // until the roulette stops

bool RouletteStopped(const Fighter* owner) { return owner->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP] == 1; }

void RunPrizePicture(Fighter* owner, GameObject* o) {
    const int32_t step = ObjectStep(o);
    const int32_t fade = ObjectFrame(o) * 25;
    ObjectLook look = {1, 1, 0, 255};
    if (step == 0) {
        Move(o, 0, 200);
        look = {1, 0, 1, (uint8_t)fade};
    } else if (step == 3) {
        look = {1, 0, 1, (uint8_t)(255 - fade)};
    }
    if (step == PRIZE_SHOWN_STEP) {
        if (RouletteStopped(owner)) SetObjectStep(o, PRIZE_SHOWN_STEP + 1);
        else Local(o, 0) = 0;
    }
    StepObject(o, &PRIZE_PICTURE, &look);
    if (ObjectStep(o) >= PRIZE_PICTURE.count) DeleteObject(o);
}

constexpr int16_t BOARD_Y = 3200;
constexpr int32_t BOARD_SPRITE = 273;  // the board of each roulette class, 273..277
constexpr int32_t CURSOR_SPRITE = 278;
constexpr int16_t CURSOR_STEP_Y = 20;

// The board and its cursor stand in the view's middle, each class its own board.
void RunBoardOrCursor(Fighter* owner, GameObject* o) {
    if (RouletteStopped(owner)) {
        DeleteObject(o);
        return;
    }
    o->pos_x = (int16_t)(ClampedCentre(owner) - CENTRE_MIN);
    const uint8_t position = owner->fighter_flags[FIGHTER_FLAG_ROULETTE_COUNTER];
    o->pos_y = o->type == TAD_OBJ_ROULETTE_CURSOR ? (int16_t)(BOARD_Y + CURSOR_STEP_Y * position) : BOARD_Y;
    int32_t sprite = CURSOR_SPRITE;
    if (o->type == TAD_OBJ_ROULETTE_BOARD) {
        // Only the five classes have a board; anything else shows none.
        const uint8_t roulette_class = owner->fighter_flags[FIGHTER_FLAG_ROULETTE_OUTCOME];
        sprite = roulette_class < ROULETTE_CLASSES ? BOARD_SPRITE + roulette_class : -1;
    }
    SetObjectSprite(o, sprite, BOARD_LOOK.layer, BOARD_LOOK.shadow, BOARD_LOOK.draw_mode, BOARD_LOOK.alpha, FRAME_BOX);
}

}  // namespace

void tad_RunObject(Fighter* owner, GameObject* o) {
    const int32_t kind = o->type;
    if (kind >= SHOT_FIRST && kind <= TAD_OBJ_EX_RISING_SHOT_LAST) {
        RunShot(o, kind - SHOT_FIRST);
        return;
    }
    if (kind >= BURST_FIRST && kind <= TAD_OBJ_LAST) {
        RunBurst(o);
        return;
    }
    switch (kind) {
    case TAD_OBJ_SUMMON_WEAK: RunSummonWeak(owner, o); break;
    case TAD_OBJ_SUMMON_WEAK + 1: RunBroken(owner, o, &BROKEN_WEAK, FIGHTER_FLAG_SUMMON_LATCH_FIRST); break;
    case TAD_OBJ_SUMMON_STRONG: RunSummonStrong(owner, o); break;
    case TAD_OBJ_SUMMON_STRONG + 1: RunBroken(owner, o, &BROKEN_STRONG, FIGHTER_FLAG_SUMMON_LATCH_STRONG); break;
    case TAD_OBJ_SUMMON_EX: RunSummonEx(owner, o); break;
    case TAD_OBJ_SUMMON_EX + 1: RunBrokenEx(owner, o); break;
    case TAD_OBJ_ROULETTE: RunRisingFlash(o); break;
    case TAD_OBJ_PRIZE: RunPrizePicture(owner, o); break;
    case TAD_OBJ_ROULETTE_BOARD:
    case TAD_OBJ_ROULETTE_CURSOR: RunBoardOrCursor(owner, o); break;
    default: break;  // not one of tad's
    }
}
