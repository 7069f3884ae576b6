// men's supers 130 (from the ground) and 131 (from the air): a start-up, a
// spin and a flash, then up to five dives. A dive that struck the opponent
// and meets a screen side, the ceiling band or the floor bounces off it into
// the next dive, aimed at the opponent; the parity of SumFighterState decides
// whether the bounce first rebounds off the boundary. The first dive's line
// can be chosen with A, B or C during the start-up (men_CheckSuper keeps the
// choice in knockback_dir).
//
// State record: variant the phase, step the spin pose, step_frame the frames
// of the phase; frame_locals 1 and 2 the dive's speed (in a contact, local 1
// says it came from a rebound), 3 the direction class, 4 the dives done.

#include <cmath>
#include <cstdlib>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/men/men.h"
#include "fighters/men/men_states.h"
#include "fighters/men/men_techniques.h"
#include "shell/draw.h"
#include "shell/random.h"

namespace {

enum SuperPhase : int32_t {
    PHASE_START = 0,
    PHASE_SPIN = 1,
    PHASE_FLASH = 2,
    PHASE_DIVE = 3,
    PHASE_CONTACT = 4,
    PHASE_REBOUND = 5,
    PHASE_FINISH = 6,
};

constexpr int32_t VX_LOCAL = 1;  // in a contact: 1 when it ended a rebound
constexpr int32_t VY_LOCAL = 2;
constexpr int32_t CLASS_LOCAL = 3;
constexpr int32_t DIVES_LOCAL = 4;

constexpr int32_t LAST_DIVE = 4;  // dive counts 0..4: five dives at most
constexpr int32_t GROUND_START_FRAMES = 5;
constexpr int32_t AIR_START_FRAMES = 3;
constexpr int32_t SPIN_FRAMES = 20;
constexpr int32_t SPIN_POSE_FRAMES = 3;
constexpr int32_t SPIN_POSES = 8;
constexpr int32_t FLASH_FRAMES = 3;
constexpr int32_t CONTACT_FRAMES = 5;
constexpr int32_t BOUNDARY_AFTER = 3;      // boundaries count from a dive's fifth frame
constexpr int32_t FIFTH_DIVE_FRAMES = 15;  // a dive that bounces no more ends after 16 frames
constexpr uint8_t SUPER_LAYER = 8;

constexpr int16_t FLOOR_Y = 7599;
constexpr int32_t CEILING_BAND = 1200;  // below the view's top
constexpr int32_t FLOOR_BAND = 4400;
constexpr int32_t VIEW_HALF_WIDTH = 3200;

constexpr int16_t DIVE_SPRITES[5] = {290, 291, 137, 292, 293};
constexpr int16_t DIVE_BOXES[5] = {523, 524, 525, 526, 527};
constexpr int16_t CONTACT_SPRITES[5] = {289, 289, 289, 295, 294};
constexpr int16_t CONTACT_BOXES[5] = {528, 528, 528, 530, 529};
constexpr int16_t REBOUND_BOX = 528;

constexpr uint32_t SUPER_WINDOW = KindBit(ACTION_KIND_SUPER);  // men_CheckSuper takes the choice
constexpr int32_t REVERSAL_TEXT = 18;

// The first dive's strike, and that of dives 2 to 4.
constexpr AttackRow DIVE = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR,
                            .attack_class = ATTACK_CLASS_SUPER,
                            .damage = 850,
                            .strength = 6,
                            .spark = 18,
                            .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 4, 4}},
                            .combo_percent = 100,
                            .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
// The fifth dive strikes at half the combo and throws by its direction.
constexpr HitCaseRow LAST_DIVE_CASES[5] = {
    {HIT_CASES_ALL_HEIGHTS, 17, 6, 8, -4, 3},  // 0 down
    {HIT_CASES_ALL_HEIGHTS, 17, 6, 8, 4, 3},   // 1 up
    {HIT_CASES_ALL_HEIGHTS, 17, 6, 8, 2, 3},   // 2 level
    {HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 8, 3},   // 3 straight up
    {HIT_CASES_ALL_HEIGHTS, 22, 6, 2, -8, 3},  // 4 straight down
};
constexpr uint8_t LAST_DIVE_COMBO_PERCENT = 50;

constexpr FlashCue SUPER_FLASH = {
    .cost = 3000, .screen_effect = 5, .freeze = 60, .effect = 222, .dx = 0, .dy = -1280, .sound = 62, .popup = 20};
constexpr FlashCue FREE_SUPER_FLASH = {
    .cost = 0, .screen_effect = 5, .freeze = 60, .effect = 222, .dx = 0, .dy = -1280, .sound = 62, .popup = 20};
constexpr uint16_t AFTER_PHASE_FRAMES = 1200;  // not counted in the after-phase
constexpr uint16_t AFTER_END_FRAMES = 600;

int32_t& Local(StateRecord* s, int32_t i) { return s->frame_locals[i]; }

void ToPhase(StateRecord* s, int32_t phase) {
    s->variant = phase;
    s->step_frame = 0;
}

void Finish(StateRecord* s) {
    ToPhase(s, PHASE_FINISH);
    Local(s, VX_LOCAL) = 0;
    Local(s, VY_LOCAL) = 0;
    Local(s, CLASS_LOCAL) = 0;
}

void Voice(Fighter* f, int32_t first) { RequestVoice(f, 5, first + GameRandom() % 2, 100); }

void DeclareFrame(Fighter* f, int16_t sprite, int16_t box, uint32_t windows) {
    DeclareWindows(f, windows);
    SetSprite(f, sprite, SUPER_LAYER, box);
}

// The boundary a dive or a rebound meets, tested in this order; 0 none.
int32_t BoundaryMet(Fighter* f, const StateRecord* s) {
    const Camera* camera = &FighterWorld(f)->camera;
    const int32_t vx = s->frame_locals[VX_LOCAL];
    const int32_t vy = s->frame_locals[VY_LOCAL];
    if (IsAtScreenEdge(f) && vx != 0) return MEN_DIVE_SIDE;
    if (vy < 0 && f->pos_y < camera->y * 10 + CEILING_BAND) return MEN_DIVE_CEILING;
    if ((vy > 0 && f->pos_y > camera->y * 10 + FLOOR_BAND) || f->pos_y == FLOOR_Y) return MEN_DIVE_FLOOR;
    return 0;
}

void EnterContact(Fighter* f, StateRecord* s, int32_t boundary, int32_t from_rebound) {
    RequestTurnToOpponent(f);
    ToPhase(s, PHASE_CONTACT);
    Local(s, VX_LOCAL) = from_rebound;
    Local(s, VY_LOCAL) = 0;
    Local(s, CLASS_LOCAL) = boundary;
}

void RunStart(Fighter* f, StateRecord* s, bool air) {
    if (s->step_frame == 0) {
        SetAirMoveFlags(f, 0, 0, 0, 1);
        if (!air) SetAirMoveCounts(f, 0, 0, 0, 1);
        SetAfterImage(f, 7, 255);
        if (WasInReaction(f)) PushPopupText(f, REVERSAL_TEXT);
        DefineAttack(f, &DIVE);
    }
    const int32_t frames = air ? AIR_START_FRAMES : GROUND_START_FRAMES;
    const bool last = s->step_frame == frames - 1;
    if (air) {
        if (last) SetMotion(f, (int16_t)(f->facing * -200), -100, 0, 6, MOTION_GRAVITY);
        else SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);  // hovering
        SetPosture(f, 1, 0, 1);
        DeclareFrame(f, 30, 21, SUPER_WINDOW);
    } else {
        if (last) {
            SpawnEffect(2, f->facing, f->pos_x, f->pos_y);
            PlayEffectSound(3);
            SetMotion(f, (int16_t)(f->facing * -200), -200, 0, 6, MOTION_GRAVITY);  // a jump back
        } else {
            SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
        }
        SetPosture(f, last ? 1 : 0, 0, 1);
        DeclareFrame(f, 288, 513, SUPER_WINDOW);
    }
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 1, 0);
    if (++s->step_frame >= frames) ToPhase(s, PHASE_SPIN);
}

void RunSpin(Fighter* f, StateRecord* s) {
    if (f->motion.mode == MOTION_CLEARED) SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);
    SetPosture(f, 1, 0, 0);
    DeclareFrame(f, (int16_t)(80 - s->step), (int16_t)(514 + s->step), SUPER_WINDOW);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 1, 0);
    ++s->step_frame;
    if (s->step_frame % SPIN_POSE_FRAMES == 0) s->step = (s->step + 1) % SPIN_POSES;
    if (s->step_frame >= SPIN_FRAMES) {
        ToPhase(s, PHASE_FLASH);
        s->step = 0;
    }
}

void RunFlash(Fighter* f, StateRecord* s) {
    if (s->step_frame == 0) {
        // Taken during men's power-up the super costs nothing but ends the
        // free phase at once.
        const bool free = s->entry_power_up == POWER_UP_COST_5000;
        if (free) StartPowerUp(f, POWER_UP_AFTER, AFTER_PHASE_FRAMES, AFTER_END_FRAMES);
        Flash(f, free ? &FREE_SUPER_FLASH : &SUPER_FLASH);
        Voice(f, 63);
    }
    SetMotion(f, (int16_t)(f->facing * -1000), -1, 0, 1, MOTION_GRAVITY);  // back to the screen side behind
    SetPosture(f, 1, 0, 1);
    DeclareFrame(f, 289, 522, SUPER_WINDOW);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 1, 0);
    if (++s->step_frame >= FLASH_FRAMES) ToPhase(s, PHASE_DIVE);
}

// A dive's speed on its first frame.
void AimDive(Fighter* f, StateRecord* s) {
    int32_t vx = 0;
    int32_t vy = 0;
    const int32_t choice = s->knockback_dir;
    if (Local(s, DIVES_LOCAL) == 0 && choice >= MEN_SUPER_CHOICE_A && choice <= MEN_SUPER_CHOICE_C) {
        constexpr int32_t CHOSEN[3][2] = {{464, 184}, {500, 0}, {464, -184}};  // down, level, up
        vx = f->facing * CHOSEN[choice - 1][0];
        vy = CHOSEN[choice - 1][1];
    } else {
        const Fighter* o = f->opponent;
        men_AimDive(o->pos_x - f->pos_x, o->pos_y - f->pos_y, &vx, &vy);
    }
    Local(s, VX_LOCAL) = vx;
    Local(s, VY_LOCAL) = vy;
    Local(s, CLASS_LOCAL) = men_DiveClass(vx, vy);
}

void RunDive(Fighter* f, StateRecord* s) {
    const int32_t dives = Local(s, DIVES_LOCAL);
    if (s->step_frame == 0) {
        AimDive(f, s);
        if (dives == 0) {
            Voice(f, 65);  // the first dive keeps the start-up's strike
        } else {
            AttackRow strike = DIVE;
            if (dives == LAST_DIVE) {
                strike.cases[0] = LAST_DIVE_CASES[Local(s, CLASS_LOCAL)];
                strike.combo_percent = LAST_DIVE_COMBO_PERCENT;
            }
            DefineAttack(f, &strike);
        }
    }
    const int32_t c = Local(s, CLASS_LOCAL);
    SetMotion(f, (int16_t)Local(s, VX_LOCAL), (int16_t)Local(s, VY_LOCAL), 0, 1, MOTION_GRAVITY);
    SetPosture(f, 1, 0, 0);
    DeclareFrame(f, DIVE_SPRITES[c], DIVE_BOXES[c], WINDOWS_NONE);
    SetAttackActive(f, 1);
    const uint8_t first = dives == 0 ? 1 : 0;
    SetDefenceState(f, first, 1, first, 1, 0);

    ++s->step_frame;
    const int32_t r = f->attack.result;
    if (r == HIT_RESULT_HIT && dives == LAST_DIVE) {
        Finish(s);
    } else if (r != HIT_RESULT_NONE && r != HIT_RESULT_HIT) {
        Finish(s);  // guarded, or met some other defence
    } else if (s->step_frame > BOUNDARY_AFTER && dives < LAST_DIVE) {
        const int32_t boundary = BoundaryMet(f, s);
        if (boundary == 0) return;
        // Only a dive that struck bounces on.
        if (r == HIT_RESULT_NONE) Finish(s);
        else EnterContact(f, s, boundary, 0);
    } else if (s->step_frame > FIFTH_DIVE_FRAMES) {
        Finish(s);
    }
}

void RunContact(Fighter* f, StateRecord* s) {
    const int32_t c = Local(s, CLASS_LOCAL);
    switch (c) {
    case MEN_DIVE_SIDE: {
        // Pressed against the nearer screen side.
        const int32_t middle = FighterWorld(f)->camera.x * 10 + VIEW_HALF_WIDTH;
        SetMotion(f, (int16_t)(Sign(f->pos_x - middle) * 1000), -1, 0, 1, MOTION_GRAVITY);
        break;
    }
    case MEN_DIVE_CEILING: SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY); break;
    default: SetMotion(f, 0, 1000, 0, 1, MOTION_GRAVITY); break;
    }
    SetPosture(f, 1, 0, 0);
    DeclareFrame(f, CONTACT_SPRITES[c], CONTACT_BOXES[c], WINDOWS_NONE);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 0, 1, 0);
    if (++s->step_frame < CONTACT_FRAMES) return;
    s->step_frame = 0;
    const int32_t sum = SumFighterState(f);
    if (Local(s, VX_LOCAL) == 1) {
        // This contact ended a rebound: the next dive.
        s->variant = PHASE_DIVE;
        Local(s, DIVES_LOCAL) += 1;
        Local(s, VX_LOCAL) = 0;
    } else if (sum % 2 != 0) {
        s->variant = PHASE_DIVE;
        Local(s, DIVES_LOCAL) += 1;
    } else {
        s->variant = PHASE_REBOUND;
        // The sum is even here: off the ceiling or the floor men turns round.
        if (c != MEN_DIVE_SIDE) RequestTurn(f);
    }
}

void RunRebound(Fighter* f, StateRecord* s) {
    if (s->step_frame == 0) {
        int32_t vy = 300;
        switch (Local(s, CLASS_LOCAL)) {
        case MEN_DIVE_SIDE: vy = SumFighterState(f) % 2 == 0 ? -300 : 300; break;
        case MEN_DIVE_CEILING: vy = 300; break;
        default: vy = -300; break;
        }
        Local(s, VX_LOCAL) = f->facing * 300;
        Local(s, VY_LOCAL) = vy;
        Local(s, CLASS_LOCAL) = vy > 0 ? 0 : 1;
    }
    const int32_t c = Local(s, CLASS_LOCAL);
    SetMotion(f, (int16_t)Local(s, VX_LOCAL), (int16_t)Local(s, VY_LOCAL), 0, 1, MOTION_GRAVITY);
    SetPosture(f, 1, 0, 0);
    DeclareFrame(f, DIVE_SPRITES[c], REBOUND_BOX, WINDOWS_NONE);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 0, 1, 0);
    // No frame limit: the rebound flies on until it meets a boundary.
    if (++s->step_frame <= BOUNDARY_AFTER) return;
    const int32_t boundary = BoundaryMet(f, s);
    if (boundary != 0) EnterContact(f, s, boundary, 1);
}

void RunFinish(Fighter* f, StateRecord* s) {
    if (Local(s, DIVES_LOCAL) < LAST_DIVE) Voice(f, 67);
    SetMotion(f, (int16_t)(f->facing * -30), -120, 0, 5, MOTION_GRAVITY);
    SetPosture(f, 1, 0, 0);
    DeclareFrame(f, 36, 531, WINDOWS_AIR);
    ClearAttack(f);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 0, 0, 0);
    SetAirMoveFlags(f, 0, 0, 0, 0);
    SetAfterImage(f, 0, 255);
    s->variant = MEN_FALL_BACK_JUMP;  // the fall shows the back jump's poses
    RequestStateB(STATE_FALL, f);
}

void RunSuper(Fighter* f, StateRecord* s, bool air) {
    if (s->variant != PHASE_FINISH) SetCameraMode(f, CAMERA_HOLD);
    switch (s->variant) {
    case PHASE_START: RunStart(f, s, air); break;
    case PHASE_SPIN: RunSpin(f, s); break;
    case PHASE_FLASH: RunFlash(f, s); break;
    case PHASE_DIVE: RunDive(f, s); break;
    case PHASE_CONTACT: RunContact(f, s); break;
    case PHASE_REBOUND: RunRebound(f, s); break;
    case PHASE_FINISH: RunFinish(f, s); break;
    default: break;
    }
}

}  // namespace

void men_AimDive(int32_t dx, int32_t dy, int32_t* vx, int32_t* vy) {
    constexpr double DIVE_SPEED = 500.0;
    const double a = std::atan2((double)dy, (double)dx);
    // A double converted to an integer truncates toward zero.
    *vx = (int32_t)(std::cos(a) * DIVE_SPEED);
    *vy = (int32_t)(std::sin(a) * DIVE_SPEED);
}

int32_t men_DiveClass(int32_t vx, int32_t vy) {
    constexpr int32_t STEEP = 150;  // below this the dive counts as straight up, down or level
    if (std::abs(vx) < STEEP) return vy > 0 ? MEN_DIVE_STRAIGHT_DOWN : MEN_DIVE_STRAIGHT_UP;
    if (std::abs(vy) < STEEP) return MEN_DIVE_LEVEL;
    return vy > 0 ? MEN_DIVE_DOWN : MEN_DIVE_UP;
}

void men_RunSuperGround(Fighter* f, StateRecord* s) { RunSuper(f, s, false); }
void men_RunSuperAir(Fighter* f, StateRecord* s) { RunSuper(f, s, true); }
