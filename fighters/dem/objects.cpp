// dem's objects (kinds 262..270): the three summoned figures that dive in
// from beyond the screen edge, act on their own and leap away; the giant the
// strong figure drops; the charges of the EX figure, their orbs and the orbs'
// flashes; the blasts of the EX leap and the super. Each runs a script over
// its locals: locals[0] the frame within the step, locals[1] the step. A
// spawn that finds the object table full is simply lost.

#include "engine/objects.h"

#include <cstdlib>

#include "battle/services.h"
#include "fighters/dem/dem.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/random.h"

namespace {

constexpr int32_t SPEED_X_LOCAL = 2;  // figures and the giant; the orb's flash-spawned flag
constexpr int32_t SPEED_Y_LOCAL = 3;
constexpr int32_t SAFE_LOCAL = 4;      // the giant: frames until it can be hit again
constexpr int32_t ANSWERED_LOCAL = 5;  // the giant: hits already answered
constexpr int32_t FLASHED_LOCAL = 2;

constexpr int32_t FLOOR_Y = 7599;
constexpr int32_t GRAVITY = 5;
constexpr uint16_t WAITING = 255;   // a step held until something moves it on
constexpr int32_t UNTOUCHABLE = 7;  // param: fighters' attacks pass through
constexpr int32_t TOUCHABLE = 0;
constexpr int32_t HITTABLE = 4;  // param of a spawned figure or giant
constexpr int32_t ORB_PARAM = 5;
constexpr uint8_t CHILD_ARG = 3;

// The figures leave once this far from the fighters' mid-point, which is kept
// off the stage ends.
constexpr int32_t LEAVE_DISTANCE = 3700;
constexpr int32_t MIDPOINT_MIN = 3200;
constexpr int32_t MIDPOINT_MAX = 12800;
// The giant is gone once it has flown this high.
constexpr int32_t GIANT_GONE_Y = 3700;

constexpr uint32_t GUARD_S = ATTACK_GUARD_STAND;
constexpr uint32_t GUARD_SA = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;
constexpr uint32_t GUARD_SC = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
constexpr uint32_t GUARD_SCA = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;
constexpr uint8_t KEEP = 255;
constexpr uint16_t KEEP_CHIP = 0xffff;

constexpr ObjectLook FIGURE_LOOK = {1, 1, 0, 255};
constexpr ObjectLook GIANT_LOOK = {0, 1, 0, 255};  // behind the fighters
constexpr int32_t DRAW_BLEND = 1;
constexpr int32_t DRAW_ADD = 2;
constexpr uint8_t FRONT = 1;

int32_t& Frame(GameObject* o) { return o->locals[0]; }
int32_t& Step(GameObject* o) { return o->locals[1]; }
bool At(GameObject* o, int32_t step) { return ObjectAt(o, step); }

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr ObjectScript WEAK_FIGURE = Script(NO_STEP, 0, {
    {WAITING, 286, 242}, {3, 287, 243}, {3, 288, 244}, {3, 289, 245}, {5, 290, 246}, {5, 291, 247},
    {3, 292, 248}, {3, 293, 249}, {3, 294, 250}, {3, 295, 251}, {3, 296, 252}, {3, 297, 253}, {3, 298, 254},
    {3, 299, 255}, {3, 300, 256}, {3, 301, 257}, {3, 302, 258}, {3, 303, 259}, {3, 304, 260}, {3, 305, 261},
    {3, 306, 252}, {WAITING, 307, 253}, {3, 287, 254}, {3, 288, 255}, {3, 289, 256}, {WAITING, 308, 257},
});
constexpr ObjectScript STRONG_FIGURE = Script(NO_STEP, 0, {
    {WAITING, 286, 274}, {3, 287, 275}, {3, 288, 276}, {5, 326, 277}, {150, 327, 278}, {5, 326, 279},
    {3, 288, 280}, {3, 289, 281}, {WAITING, 308, 282},
});
constexpr ObjectScript ExFigure() {
    constexpr int16_t boxes[32] = {312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322,
                                   314, 315, 316, 317, 318, 319, 320, 321, 322,
                                   314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325};
    constexpr uint16_t charge[9] = {3, 3, 3, 3, 3, 5, 5, 5, 3};
    constexpr int16_t charge_sprites[9] = {328, 329, 330, 331, 332, 333, 334, 334, 288};
    ObjectScript script = {32, NO_STEP, 0, {}};
    script.rows[0] = {WAITING, 286, boxes[0]};
    script.rows[1] = {3, 287, boxes[1]};
    script.rows[2] = {3, 288, boxes[2]};
    for (int i = 0; i < 27; ++i) {
        script.rows[3 + i] = {charge[i % 9], charge_sprites[i % 9], boxes[3 + i]};
    }
    script.rows[30] = {3, 289, boxes[30]};
    script.rows[31] = {WAITING, 308, boxes[31]};
    return script;
}
constexpr ObjectScript EX_FIGURE = ExFigure();
constexpr ObjectScript Giant() {
    constexpr uint16_t frames[22] = {WAITING, 5, 5, 5, 5, 5, 5, 5, 8, 2, 2, 2, 2, 40, 5, 5, 5, 5, 5, 5, 5, WAITING};
    constexpr int16_t sprites[22] = {309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323,
                                     316, 315, 314, 313, 312, 324, 325};
    ObjectScript script = {22, NO_STEP, 0, {}};
    for (int i = 0; i < 22; ++i) script.rows[i] = {frames[i], sprites[i], (int16_t)(283 + i)};
    return script;
}
constexpr ObjectScript GIANT = Giant();
// clang-format on

// A figure's own numbers beside its script.
struct FigureRow {
    const ObjectScript* script;
    int32_t knock_off_step;
    int32_t last_step;  // waits to leave the field
};
constexpr FigureRow WEAK_ROW = {&WEAK_FIGURE, 21, 25};
constexpr FigureRow STRONG_ROW = {&STRONG_FIGURE, 6, 8};
constexpr FigureRow EX_ROW = {&EX_FIGURE, 29, 31};

bool Waiting(const ObjectScript* script, int32_t step) {
    return step >= 0 && step < script->count && script->rows[step].frames == WAITING;
}

void SetSpeed(GameObject* o, int32_t vx, int32_t vy) {
    o->locals[SPEED_X_LOCAL] = vx;
    o->locals[SPEED_Y_LOCAL] = vy;
}

// Falls under gravity to the floor, never below it.
void Move(GameObject* o) {
    o->pos_x = (int16_t)(o->pos_x + o->locals[SPEED_X_LOCAL]);
    o->locals[SPEED_Y_LOCAL] += GRAVITY;
    int32_t y = o->pos_y + o->locals[SPEED_Y_LOCAL];
    if (y > FLOOR_Y) y = FLOOR_Y;
    o->pos_y = (int16_t)y;
}

// Draws the step and counts its frame; a waiting step is held when it runs out.
void Advance(GameObject* o, const ObjectScript* script, const ObjectLook* look) {
    const int32_t step = Step(o);
    if (StepObject(o, script, look) && Waiting(script, step)) Step(o) = step;
}

void Effect(GameObject* o, int32_t kind, int32_t dx, int32_t dy = 0) {
    SpawnEffect(kind, o->direction, (int16_t)(o->pos_x + o->direction * dx), (int16_t)(o->pos_y + dy));
}

// Touching down at the end of a dive or a fall: on to the next step.
void LandOn(GameObject* o, int32_t waiting_step) {
    if (Step(o) == waiting_step && o->pos_y == FLOOR_Y) SetObjectStep(o, waiting_step + 1);
}

void Dive(GameObject* o) { SetSpeed(o, o->direction * 300, 300); }
void Touchdown(GameObject* o) {
    Effect(o, 3, 0);
    PlayEffectSound(4);
    SetSpeed(o, 0, 0);
}
void LeapAway(GameObject* o) {
    Effect(o, 2, -140);
    PlayEffectSound(3);
    SetSpeed(o, o->direction * -300, -300);
}

// Struck: no further hits, and off to the knock-off step unless already past
// it. Returns whether it was struck this frame.
bool KnockOff(GameObject* o, const FigureRow* row) {
    if (o->hits_taken == 0 || o->param == UNTOUCHABLE) return false;
    o->param = UNTOUCHABLE;
    Frame(o) = 0;
    if (Step(o) < row->knock_off_step) Step(o) = row->knock_off_step;
    return true;
}

// The mid-point of the two fighters, kept off the stage ends.
int32_t LimitedMidpoint(const Fighter* owner) {
    int32_t mid = (owner->pos_x + owner->opponent->pos_x) / 2;
    if (mid < MIDPOINT_MIN) mid = MIDPOINT_MIN;
    if (mid > MIDPOINT_MAX) mid = MIDPOINT_MAX;
    return mid;
}

void LeaveWhenFar(Fighter* owner, GameObject* o) {
    if (std::abs(o->pos_x - LimitedMidpoint(owner)) <= LEAVE_DISTANCE) return;
    SetDemFlag(owner, DEM_FLAG_FIGURE, 0);
    DeleteObject(o);
}

// The end of every figure's frame: motion, picture and step, then a hit or the
// leaving test.
void EndFigureFrame(Fighter* owner, GameObject* o, const FigureRow* row, uint8_t active) {
    Move(o);
    o->attack.active = active;
    Advance(o, row->script, &FIGURE_LOOK);
    if (!KnockOff(o, row) && Step(o) == row->last_step) LeaveWhenFar(owner, o);
}

void RunWeakFigure(Fighter* owner, GameObject* o) {
    LandOn(o, 0);
    LandOn(o, 21);
    if (At(o, 0)) {
        SetObjectAttack(o, GUARD_SA, ATTACK_CLASS_SPECIAL, 500, 6, 12);
        Dive(o);
    }
    if (At(o, 1) || At(o, 22)) Touchdown(o);
    if (At(o, 3)) RequestVoice(owner, 3, 5, 100);
    if (At(o, 4)) {
        Effect(o, 2, -140);
        PlayEffectSound(3);
        SetSpeed(o, o->direction * 50, -150);  // a hop
    }
    if (At(o, 6) || At(o, 13)) PlayEffectSound(15);
    if (At(o, 16)) SetObjectAttack(o, GUARD_SA, ATTACK_CLASS_SPECIAL, 500, 6, 13);
    if (At(o, 25)) LeapAway(o);
    const int32_t step = Step(o);
    const uint8_t active = (step == 9 || step == 10 || step == 16 || step == 17) ? 1 : 0;
    EndFigureFrame(owner, o, &WEAK_ROW, active);
}

void RunStrongFigure(Fighter* owner, GameObject* o) {
    LandOn(o, 0);
    if (At(o, 0)) {
        SetObjectAttackMarker(o);  // it never strikes itself
        Dive(o);
    }
    if (At(o, 1)) Touchdown(o);
    if (At(o, 3)) RequestVoice(owner, 3, 4, 100);
    if (At(o, 4)) {
        // One giant at a time; the latch is set only when a slot was free.
        if (DemFlag(owner, DEM_FLAG_GIANT) == 0 &&
            SpawnChildObject(o, owner, DEM_OBJ_GIANT, CHILD_ARG, HITTABLE, (int16_t)(o->pos_x - o->direction * 1400),
                             (int16_t)(o->pos_y - 5400), o->direction) != nullptr) {
            SetDemFlag(owner, DEM_FLAG_GIANT, 1);
        }
        PlayEffectSound(16);
    }
    if (At(o, 8)) LeapAway(o);
    EndFigureFrame(owner, o, &STRONG_ROW, 0);
}

void RunExFigure(Fighter* owner, GameObject* o) {
    LandOn(o, 0);
    if (At(o, 0)) {
        SetObjectAttackMarker(o);
        Dive(o);
    }
    if (At(o, 1)) Touchdown(o);
    if (At(o, 3)) {
        RequestVoice(owner, 3, 2, 100);
        PlayEffectSound(16);
    }
    if (At(o, 3) || At(o, 12) || At(o, 21)) {
        SpawnChildObject(o, owner, DEM_OBJ_CHARGE, CHILD_ARG, HITTABLE, (int16_t)(o->pos_x + o->direction * 500),
                         (int16_t)(o->pos_y - 1000), o->direction);
        SetDemFlag(owner, DEM_FLAG_EX_FIGURE_HIT, 0);
    }
    if (At(o, 5) || At(o, 14) || At(o, 23)) {
        Effect(o, 17, 500, -1000);
        PlayEffectSound(25);
    }
    if (At(o, 31)) LeapAway(o);
    Move(o);
    o->attack.active = 0;
    Advance(o, &EX_FIGURE, &FIGURE_LOOK);
    // Struck, it stops the charges still forming.
    if (KnockOff(o, &EX_ROW)) SetDemFlag(owner, DEM_FLAG_EX_FIGURE_HIT, 1);
    else if (Step(o) == EX_ROW.last_step) LeaveWhenFar(owner, o);
}

// The shock wave's points ahead of the giant, two a step on steps 10..13.
constexpr int32_t WAVE_FIRST = 2000;
constexpr int32_t WAVE_SPACING = 300;
constexpr int32_t WAVE_SPREAD = 300;  // each point's five sparks within this either side
constexpr int32_t WAVE_SPARKS = 5;

void RunGiant(Fighter* owner, GameObject* o) {
    LandOn(o, 0);
    const int32_t step = Step(o);
    const int32_t frame = Frame(o);
    if (At(o, 0)) {
        SetObjectAttack(o, GUARD_S, ATTACK_CLASS_SPECIAL, 2500, 8, 13);
        SetObjectHitReactions(o, 15, 8, 12, -8, 4);
        SetSpeed(o, 0, 300);
    }
    if (step == 1 && frame <= 2) {
        if (frame == 0) {
            SpawnEffect(2, o->direction, o->pos_x, o->pos_y);
            PlayEffectSound(5);
            SetSpeed(o, 0, 0);
        } else {
            const int16_t d = (int16_t)(320 * frame);  // dust spreading either side
            SpawnEffect(2, o->direction, (int16_t)(o->pos_x - d), o->pos_y);
            SpawnEffect(2, o->direction, (int16_t)(o->pos_x + d), o->pos_y);
        }
    }
    if (At(o, 8)) {
        PlayEffectSound(15);
        o->locals[SPEED_X_LOCAL] = o->direction * 200;
    }
    if (step >= 10 && step <= 13 && frame <= 1) {
        if (At(o, 10)) {
            SetScreenShakeY(20);
            PlayEffectSound(59);
        }
        const int32_t d = WAVE_FIRST + WAVE_SPACING * ((step - 10) * 2 + frame);
        Effect(o, 190, d);
        for (int i = 0; i < WAVE_SPARKS; ++i) {
            const int32_t r = GameRandom() % (2 * WAVE_SPREAD + 1) - WAVE_SPREAD;
            Effect(o, 191, d + r);
        }
    }
    if (At(o, 21)) {
        Effect(o, 2, -140);
        PlayEffectSound(3);
        SetSpeed(o, 0, -300);
    }
    // Its push slows to a stop.
    o->locals[SPEED_X_LOCAL] = o->locals[SPEED_X_LOCAL] * 80 / 100;
    Move(o);
    if (o->locals[SAFE_LOCAL] > 0 && --o->locals[SAFE_LOCAL] == 0) o->param = TOUCHABLE;
    o->attack.active = step == 10 ? 1 : 0;
    Advance(o, &GIANT, &GIANT_LOOK);
    // It takes every hit without reacting, and is safe for 3 frames after each.
    if (o->hits_taken > o->locals[ANSWERED_LOCAL] && o->param != UNTOUCHABLE) {
        o->param = UNTOUCHABLE;
        o->locals[SAFE_LOCAL] = 3;
        o->locals[ANSWERED_LOCAL] += 1;
    } else if (Step(o) == 21 && o->pos_y < GIANT_GONE_Y) {
        SetDemFlag(owner, DEM_FLAG_GIANT, 0);
        DeleteObject(o);
    }
}

constexpr int32_t CHARGE_STEP_FRAMES = 3;
constexpr int32_t CHARGE_BURST_STEP = 5;
struct OrbPlace {
    int16_t dx;
    int16_t dy;
};
constexpr OrbPlace ORBS[] = {{0, -1260}, {420, -880}, {460, -580}, {-80, -240}};

void RunCharge(Fighter* owner, GameObject* o) {
    if (Frame(o) == 0 && Step(o) == 0) SetObjectAttackMarker(o);
    SetObjectSprite(o, 335 + Step(o), FRONT, 0, DRAW_ADD, 128, (int16_t)(326 + Step(o)));
    if (++Frame(o) == CHARGE_STEP_FRAMES) {
        Frame(o) = 0;
        Step(o) += 1;
    }
    if (Step(o) >= CHARGE_BURST_STEP) {
        for (const OrbPlace& p : ORBS) {
            SpawnChildObject(o, owner, DEM_OBJ_ORB, CHILD_ARG, ORB_PARAM, (int16_t)(o->pos_x + o->direction * p.dx),
                             (int16_t)(o->pos_y + p.dy), o->direction);
        }
        DeleteObject(o);
    } else if (DemFlag(owner, DEM_FLAG_EX_FIGURE_HIT) == 1) {
        DeleteObject(o);  // its figure was struck before it burst
    }
}

constexpr int32_t ORB_LIFE = 16;
constexpr int32_t ORB_PULSE = 3;

void RunOrb(Fighter* owner, GameObject* o) {
    int32_t& count = Frame(o);
    if (count == 0) {
        SetObjectAttack(o, GUARD_SCA, ATTACK_CLASS_EX, 500, 6, 22);
        ModifyObjectAttack(o, KEEP, KEEP_CHIP, KEEP, 0, 4);
    }
    SetObjectSprite(o, 340 + Step(o), FRONT, 0, DRAW_ADD, (uint8_t)(128 - 8 * count), (int16_t)(331 + Step(o)));
    // One flash per orb, where it struck.
    if (o->attack.result == HIT_RESULT_HIT && o->locals[FLASHED_LOCAL] == 0) {
        o->locals[FLASHED_LOCAL] = 1;
        SpawnChildObject(o, owner, DEM_OBJ_ORB_FLASH, CHILD_ARG, UNTOUCHABLE, o->attack.hit_x, o->attack.hit_y,
                         o->direction);
    }
    count += 1;
    if (count % ORB_PULSE == 0) {
        Step(o) = 1;
        o->attack.active = 1;
    }
    if (count >= ORB_LIFE) DeleteObject(o);
}

void RunOrbFlash(GameObject* o) {
    SetObjectSprite(o, 367 + Step(o), FRONT, 0, DRAW_ADD, 128, 331);
    if (++Frame(o) == 3) {
        Frame(o) = 0;
        Step(o) += 1;
    }
    if (Step(o) >= 2) DeleteObject(o);
}

struct BlastRow {
    uint16_t damage;
    int8_t launch;
    int32_t recovery;
    int32_t sprite;
    int16_t box;
};
constexpr BlastRow BLAST_EX = {8000, 8, 3, 342, 415};
constexpr BlastRow BLAST_SUPER = {15000, 12, 4, 354, 520};
constexpr int32_t BLAST_STEP_FRAMES = 3;
constexpr int32_t BLAST_LAST_STEP = 11;

void RunBlast(GameObject* o, const BlastRow* row) {
    if (Frame(o) == 0 && Step(o) == 0) {
        SetObjectAttack(o, GUARD_SC, ATTACK_CLASS_SUPER, row->damage, 8, 33);
        SetObjectHitReactions(o, 11, 8, 4, row->launch, row->recovery);
    }
    if (++Frame(o) == BLAST_STEP_FRAMES) {
        o->attack.active = 1;
        Frame(o) = 0;
        Step(o) += 1;
    }
    SetObjectSprite(o, row->sprite + Step(o), FRONT, 0, DRAW_BLEND, 192, (int16_t)(row->box + Step(o)));
    if (Step(o) == BLAST_LAST_STEP && Frame(o) == 2) DeleteObject(o);
}

}  // namespace

void dem_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case DEM_OBJ_FIGURE_WEAK: RunWeakFigure(owner, object); break;
    case DEM_OBJ_FIGURE_STRONG: RunStrongFigure(owner, object); break;
    case DEM_OBJ_GIANT: RunGiant(owner, object); break;
    case DEM_OBJ_FIGURE_EX: RunExFigure(owner, object); break;
    case DEM_OBJ_CHARGE: RunCharge(owner, object); break;
    case DEM_OBJ_ORB: RunOrb(owner, object); break;
    case DEM_OBJ_ORB_FLASH: RunOrbFlash(object); break;
    case DEM_OBJ_BLAST_EX: RunBlast(object, &BLAST_EX); break;
    case DEM_OBJ_BLAST_SUPER: RunBlast(object, &BLAST_SUPER); break;
    default: break;  // not dem's
    }
}
