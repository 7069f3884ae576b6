/*
 * Moves the two fighters each frame using three motion records per fighter: own, saved and push.
 * The setters fill a record with two velocities, two parameters and a mode, and reset its counter.
 * ApplyMotions sorts all six records by mode and steps each one through its mode rule, which ends
 * the record once its condition is met. Every step clamps the position to the screen bounds
 * narrowed by the fighter's margins, to the floor and ceiling lines, and to a gap of at most 6000
 * from the opponent. ResetFrameMotion and ResetPosture clear the per-frame camera mode, ended
 * records, margins and posture flags.
 */
#include "engine/motion.h"

#include <cstdlib>

#include "engine/state_machine.h"

// Larger y is lower. MoveFighterY clamps to this line and reports a landing only when a step would
// pass below it.
constexpr int32_t FLOOR_Y = 7599;
constexpr int32_t CEILING_Y = -22800;
constexpr int32_t MAX_APART = 6000;

// The record is zeroed first, so an ended record keeps no stale velocities. ResetFrameMotion later
// turns it into a plain zero record.
static void EndRecord(MotionRecord* m) {
    *m = MotionRecord{};
    m->mode = MOTION_ENDED;
}

// The counter is reset so the slide and dash-fall modes start again from their first phase.
static void WriteRecord(MotionRecord* m, int16_t vx, int16_t vy, int16_t p1, int16_t p2, int32_t mode) {
    m->vx = vx;
    m->vy = vy;
    m->p1 = p1;
    m->p2 = p2;
    m->counter = 0;
    m->mode = mode;
}

void SetMotion(Fighter* fighter, int16_t vx, int16_t vy, int16_t p1, int16_t p2, int32_t mode) {
    WriteRecord(&fighter->motion, vx, vy, p1, p2, mode);
}

void SaveMotion(Fighter* fighter) {
    // An ended own record is not moved into the saved slot, so whatever was saved earlier
    // survives.
    if (fighter->motion.mode == MOTION_ENDED) return;
    fighter->saved_motion = fighter->motion;
    EndRecord(&fighter->motion);
}

void ClearMotion(Fighter* fighter) { EndRecord(&fighter->motion); }
void ClearSavedMotion(Fighter* fighter) { EndRecord(&fighter->saved_motion); }
void ClearPushMotion(Fighter* fighter) { EndRecord(&fighter->push_motion); }

void PushOpponent(Fighter* fighter, int16_t vx, int16_t vy, int16_t p1, int16_t p2, int32_t mode) {
    WriteRecord(&fighter->opponent->push_motion, vx, vy, p1, p2, mode);
}

void SetPosture(Fighter* fighter, uint8_t airborne, uint8_t crouching, uint8_t pushable) {
    fighter->airborne = airborne;
    fighter->crouching = crouching;
    fighter->pushable = pushable;
}

void SetCameraMode(Fighter* fighter, int32_t mode) { fighter->camera_mode = mode; }

void SetBoundMargins(Fighter* fighter, uint16_t front, uint16_t back) {
    fighter->bound_margin_front = front;
    fighter->bound_margin_back = back;
}

struct Bounds {
    int32_t left;
    int32_t right;
};

// The visible part of the stage, 30 pixels in from either edge of the view.
static Bounds ScreenBounds(const Fighter* f) {
    // Camera x is scaled by 10 into position units. For example, camera.x 100 gives bounds
    // 1300..7100. Camera.x 1000 gives a right bound of 16100, which is clamped to 15499.
    int32_t cam = (int32_t)FighterWorld(f)->camera.x * 10;
    Bounds b{cam + 300, cam + 6100};
    if (b.left < 500) b.left = 500;
    if (b.right > 15499) b.right = 15499;
    return b;
}

static Bounds FighterBounds(const Fighter* f) {
    Bounds b = ScreenBounds(f);
    // 0xffff means no margins were set this frame, since ResetFrameMotion puts that value back.
    if (f->bound_margin_front == 0xffff) return b;
    int32_t front = f->bound_margin_front;
    int32_t back = f->bound_margin_back;
    // The side shrunk by subtraction loses one unit more than its margin.
    if (f->facing == 1) {
        // Example: facing 1, screen 1300..7100, front 200 and back 100 give left 1400 and right
        // 6899.
        b.right = b.right - front - 1;
        b.left = b.left + back;
    } else {
        b.left = b.left + front;
        b.right = b.right - back - 1;
    }
    return b;
}

// Positions are summed wide and clamped before they are stored, so a long move
// ends at the bound rather than wrapping round the 16-bit range.
uint8_t MoveFighterX(Fighter* fighter, int16_t dx, uint8_t push) {
    Fighter* o = fighter->opponent;
    Bounds b = FighterBounds(fighter);
    int32_t fx = fighter->pos_x;
    // With push on, a fighter already at a bound and still moving outward stays put. The opponent
    // moves by -dx instead, clamped to this fighter's bounds and the distance limit.
    if (push == 1 && ((fx == b.left && dx < 0) || (fx == b.right && dx > 0))) {
        int32_t ox = (int32_t)o->pos_x - dx;
        uint8_t limited = 1;
        if (ox < b.left) ox = b.left;
        else if (ox > b.right) ox = b.right;
        else if (std::abs(ox - fx) > MAX_APART) ox = fx - o->opponent_side * MAX_APART;
        else limited = 0;
        o->pos_x = (int16_t)ox;
        return limited;
    }
    fx += dx;
    uint8_t limited = 1;
    if (fx < b.left) fx = b.left;
    else if (fx > b.right) fx = b.right;
    else if (std::abs(fx - o->pos_x) > MAX_APART) fx = o->pos_x - fighter->opponent_side * MAX_APART;
    else limited = 0;
    fighter->pos_x = (int16_t)fx;
    return limited;
}

uint8_t MoveFighterY(Fighter* fighter, int16_t dy) {
    // The sum is taken in 32 bits, so a large dy is clamped rather than wrapped.
    int32_t y = (int32_t)fighter->pos_y + dy;
    uint8_t landed = 0;
    if (y < CEILING_Y) {
        y = CEILING_Y;
    } else if (y > FLOOR_Y) {
        y = FLOOR_Y;
        landed = 1;  // reaching the floor exactly is not yet a landing
    }
    fighter->pos_y = (int16_t)y;
    return landed;
}

uint8_t IsAtScreenEdge(Fighter* fighter) {
    Bounds b = ScreenBounds(fighter);
    return (fighter->pos_x == b.left || fighter->pos_x == b.right) ? 1 : 0;
}

uint8_t IsNearScreenTop(Fighter* fighter) {
    // Near the top means within 800 units below the scaled camera y.
    return fighter->pos_y <= (int32_t)FighterWorld(fighter)->camera.y * 10 + 800 ? 1 : 0;
}

static uint8_t MoveBy(Fighter* f, int16_t dx, int16_t dy, uint8_t push) {
    MoveFighterX(f, dx, push);
    return MoveFighterY(f, dy);
}

// Truncates toward zero. For example, vx 100 at 90 percent gives 90, then 81, then 72, and so on
// until Slow ends the record below 10.
static int16_t Scale(int16_t v, int32_t percent) { return (int16_t)((int32_t)v * percent / 100); }

static bool Slow(int16_t vx) { return std::abs((int32_t)vx) < 10; }

// One frame of a record's mode rule. on_ground decides the slide's branch.
static void StepRecord(Fighter* f, MotionRecord* m, bool on_ground) {
    switch (m->mode) {
    case MOTION_STOP:
        MoveBy(f, 0, 0, 0);  // still applies the bounds and the 6000 limit
        EndRecord(m);
        break;
    case MOTION_STEP:
        MoveBy(f, m->vx, m->vy, 0);
        EndRecord(m);
        break;
    case MOTION_STEP_FRAMES:
        MoveBy(f, m->vx, m->vy, 0);
        m->p1 = (int16_t)(m->p1 - 1);
        if (m->p1 == 0) EndRecord(m);
        break;
    case MOTION_GRAVITY:
        // Gravity p2 is added to vy before the move. The record ends on the frame the fighter
        // lands.
        m->vy = (int16_t)(m->vy + m->p2);
        if (MoveBy(f, m->vx, m->vy, 0)) EndRecord(m);
        break;
    case MOTION_SLIDE:
        // On the ground, vx is scaled by p1 percent every frame. In the air it is cut to a quarter
        // once, and counter records that the cut was done.
        if (on_ground) {
            m->vx = Scale(m->vx, m->p1);
        } else if (m->counter == 0) {
            m->vx = Scale(m->vx, 25);
            m->counter = 1;
        }
        MoveBy(f, m->vx, m->vy, 0);
        if (Slow(m->vx)) EndRecord(m);
        break;
    case MOTION_FRICTION:
        m->vx = Scale(m->vx, m->p1);
        MoveBy(f, m->vx, m->vy, 0);
        if (Slow(m->vx)) EndRecord(m);
        break;
    case MOTION_DASH_FALL:
        // First phase: p1 frames of horizontal movement only. Second phase: vx is quartered and
        // the fighter falls with gravity p2 until landing.
        if (m->counter == 0) {
            m->p1 = (int16_t)(m->p1 - 1);
            MoveFighterX(f, m->vx, 0);
            if (m->p1 == 0) {
                m->vx = Scale(m->vx, 25);
                m->counter += 1;
            }
        } else {
            m->vy = (int16_t)(m->vy + m->p2);
            if (MoveBy(f, m->vx, m->vy, 0)) EndRecord(m);
        }
        break;
    case MOTION_TO_POSITION:
        // vx and vy hold an absolute target here, and the move is still bounded and
        // distance-limited.
        MoveBy(f, (int16_t)(m->vx - f->pos_x), (int16_t)(m->vy - f->pos_y), 0);
        EndRecord(m);
        break;
    case MOTION_TO_OPPONENT: {
        const Fighter* o = f->opponent;
        // vx and vy are an offset from the opponent's current position.
        int16_t dx = (int16_t)(m->vx + o->pos_x - f->pos_x);
        int16_t dy = (int16_t)(m->vy + o->pos_y - f->pos_y);
        MoveBy(f, dx, dy, 0);
        EndRecord(m);
        break;
    }
    case MOTION_FRICTION_PUSH:
        m->vx = Scale(m->vx, m->p1);
        // Pushing the opponent happens only when p2 is exactly 1.
        MoveBy(f, m->vx, m->vy, m->p2 == 1 ? 1 : 0);
        if (Slow(m->vx)) EndRecord(m);
        break;
    case MOTION_GRAVITY_PUSH:
        m->vy = (int16_t)(m->vy + m->p2);
        // Pushing happens only when p1 is 1 and the fighter is still rising, that is, when vy is
        // negative.
        if (MoveBy(f, m->vx, m->vy, (m->p1 == 1 && m->vy < 0) ? 1 : 0)) EndRecord(m);
        break;
    default: break;  // cleared, ended and unknown modes do nothing
    }
}

void ApplyOwnMotion(Fighter* fighter) {
    // Used mid-frame by throws and clean hits; the slide tests the floor, not the posture.
    StepRecord(fighter, &fighter->motion, fighter->pos_y == FLOOR_Y);
}

void UpdateOpponentSide(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        const Fighter* o = f.opponent;
        // When both x positions are equal, the side falls back to the facing.
        if (o->pos_x > f.pos_x) f.opponent_side = 1;
        else if (o->pos_x < f.pos_x) f.opponent_side = -1;
        else f.opponent_side = f.facing;
    }
}

// The frame resets honour the freeze exemption; the motion pass does not.
static bool RunsFrameResets(const Fighter* f) { return f->freeze == 0 || f->freeze_exempt != 0; }

void ResetFrameMotion(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        // A frozen fighter that is not exempt keeps its ended records, margins and camera mode
        // until a frame where the resets run.
        if (!RunsFrameResets(&f)) continue;
        f.camera_mode = CAMERA_FOLLOW;
        MotionRecord* records[3] = {&f.motion, &f.saved_motion, &f.push_motion};
        for (MotionRecord* m : records) {
            if (m->mode == MOTION_ENDED) *m = MotionRecord{};
        }
        f.bound_margin_front = 0xffff;
        f.bound_margin_back = 0xffff;
    }
}

void ResetPosture(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (!RunsFrameResets(&f)) continue;
        f.airborne = POSTURE_UNSET;
        f.crouching = POSTURE_UNSET;
        f.pushable = POSTURE_UNSET;
    }
}

void ApplyMotions(BattleWorld* world) {
    struct Entry {
        Fighter* fighter;
        MotionRecord* record;
    };
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    // All six records go into one list, so records of both fighters interleave by mode and are not
    // grouped by fighter.
    Entry list[6] = {
        {f0, &f0->push_motion},  {f1, &f1->push_motion}, {f0, &f0->saved_motion},
        {f1, &f1->saved_motion}, {f0, &f0->motion},      {f1, &f1->motion},
    };
    // This exact exchange sort (not a stable one) decides who moves first, and so
    // who is pushed or held at the 6000 limit.
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            if (list[i].record->mode > list[j].record->mode) {
                Entry t = list[i];
                list[i] = list[j];
                list[j] = t;
            }
        }
    }
    for (Entry& e : list) {
        if (e.fighter->freeze != 0) continue;  // exempt or not
        // on_ground here comes from the airborne posture flag, unlike ApplyOwnMotion, which tests
        // the floor line.
        StepRecord(e.fighter, e.record, e.fighter->airborne == 0);
    }
}

void RunEmptyPass7(BattleWorld* world) {
    for (Fighter& f : world->fighters) (void)f;
}

void RunEmptyPass8(BattleWorld* world) {
    for (Fighter& f : world->fighters) (void)f;
}
