// The shot-and-lunge fighters' moves and objects: one script each, fed by
// the fighter's rows.

#include "fighters/kit/shot_lunge.h"

#include "battle/services.h"
#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"

// ---- the action checks ----

namespace {

bool AirSpecialAllowed(Fighter* f) {
    return f->airborne == 1 && f->pos_y < AIR_ATTACK_CEILING_Y && CanAirMove(f, 0, 0, 0, 1);
}

}  // namespace

void CheckShotLungeSpecial(Fighter* f, TransitionResult* result, const ShotLungeChecks* c) {
    if (f->airborne == 0) TryCommandRules(f, result, c->ground, c->ground_count);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, c->air, c->air_count);
}

void CheckShotLungeExSpecial(Fighter* f, TransitionResult* result, const ShotLungeChecks* c) {
    // The EX states spend the power themselves.
    if (f->power < SHOT_LUNGE_EX_COST) return;
    if (f->airborne == 0) TryCommandRules(f, result, c->ground_ex, c->ground_ex_count);
    else if (AirSpecialAllowed(f)) TryCommandRules(f, result, c->air_ex, c->air_ex_count);
}

void CheckShotLungeSuper(Fighter* f, TransitionResult* result, const ShotLungeChecks* c) {
    if (f->airborne == 0 && f->power >= c->super_cost && f->state.current != STATE_SUPER_1 &&
        CommandReady(f, c->super_command)) {
        SetTransitionResult(result, STATE_SUPER_1, 0, CHECK_SAVE_TURN);
        ResetCommandGroup(f, c->super_command);
    }
}

// ---- normals that strike several times ----

void ArmHits(Fighter* f, const MoveFrame& k, const AttackRow* hit, StepMask armed, StepMask active) {
    if (k.landed || k.last) return;
    if (k.frame == 0 && OnStep(armed, k.step)) DefineAttack(f, hit);
    SetAttackActive(f, OnStep(active, k.step) ? 1 : 0);
}

// ---- the specials ----

namespace {

constexpr uint32_t EX_OR_SUPER = KindBit(ACTION_KIND_EX_SPECIAL) | KindBit(ACTION_KIND_SUPER);

void Spawn(Fighter* f, const SpawnCue* o) {
    // A full object table drops the object; the move goes on as it is.
    SpawnObject(f, o->kind, o->arg, o->param, (int16_t)(f->pos_x + f->facing * o->dx), (int16_t)(f->pos_y + o->dy),
                f->facing);
}

}  // namespace

MoveFrame RunShotLungeSpecial(Fighter* f, StateRecord* s, const ShotLungeSpecial* row) {
    const MoveFrame k = RunAbsorbSpecial(f, s, &row->special);
    for (const SpawnCue& o : row->objects) {
        if (o.kind == 0 || !At(k, o.step, o.frame)) continue;
        Spawn(f, &o);
    }
    if (k.frame == 0 && OnStep(row->rearm, k.step)) DefineAttack(f, &row->rearm_attack);
    if (k.frame == 0 && OnStep(row->rearm_second, k.step)) DefineAttack(f, &row->rearm_second_attack);
    if (!k.last && OnStep(row->ex_window, k.step)) DeclareWindows(f, EX_OR_SUPER);
    return k;
}

// ---- the air lunge ----

namespace {

// The variant: 0 while airborne, 1 once the jump's motion has touched down.
constexpr int32_t AIRBORNE = 0;
constexpr int32_t LANDED = 1;
constexpr int16_t LANDED_STEP_VX = 100;

}  // namespace

void RunAirLunge(Fighter* f, StateRecord* s, const AirLungeRow* lunge) {
    if (f->motion.mode == MOTION_CLEARED) s->variant = LANDED;
    const bool landed = s->variant == LANDED;
    const SpecialRow* row = &lunge->row.special;
    const MoveFrame k = RunShotLungeSpecial(f, s, &lunge->row);
    // Airborne the jump's motion goes on; landed, the moving steps step on.
    if (landed) {
        if (k.step >= 1 && k.step <= lunge->moving_last) {
            SetMotion(f, (int16_t)(f->facing * LANDED_STEP_VX), 0, 1, 0, MOTION_STEP);
        } else {
            StopMotion(f);
        }
    }
    SetPosture(f, landed ? 0 : 1, 0, 1);
    SetDefenceState(f, 0, landed ? 0 : 1, landed ? 1 : 0, k.step < lunge->counter_until ? 1 : 0, 0);
    const bool last = k.step == row->move.steps.count - 1 && k.step_end;
    if (!last) return;
    SetAfterImage(f, 0, 255);
    if (landed) {
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
        return;
    }
    // Still in the air: falling on with no air move left in this jump.
    SetAirMoveFlags(f, 0, 0, 0, 0);
    DeclareWindows(f, WINDOWS_AIR);
    s->variant = AIRBORNE;
    RequestStateB(STATE_FALL, f);
}

// ---- the leap to the view's middle ----

void RunLeapSuper(Fighter* f, StateRecord* s, const LeapSuperRow* row) {
    // The drop loops on its two steps until the leap's motion touches down.
    if ((s->step == row->fall_loop_first || s->step == row->fall_loop_first + 1) && f->motion.mode == MOTION_CLEARED) {
        s->step = row->landed_step;
        s->step_frame = 0;
    }
    if (s->step < row->camera_held_steps) SetCameraMode(f, CAMERA_HOLD);
    const MoveFrame k = RunAbsorbSpecial(f, s, &row->super);
    SetAttackActive(f, 0);  // the strike it lets go strikes, never the fighter
    if (At(k, row->leap_step, 0)) LeapToViewMiddle(f, row->leap_frames, row->leap_lift);
    if (At(k, row->flash_step, 0)) Spawn(f, &row->strike);
    if (k.step == row->fall_loop_first + 1 && s->step == row->landed_step) s->step = row->fall_loop_first;
}

// ---- throws ----

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over

}  // namespace

void RunTossThrow(Fighter* f, StateRecord* s, const TossThrowRow* row) {
    if (RunUsualThrowHold(f, s, &row->hold)) return;
    const MoveFrame k = RunMoveOn(f, &row->move, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, row->margin_front, row->margin_back);
    SetPosture(f, 0, 0, 0);
    if (At(k, 0, 0)) {
        SetAttackActive(f, 1);
        PlaceHeldOpponent(f, row->toss_dx, row->toss_dy, HELD_POSE_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (At(k, 1, 0)) ClearAttack(f);
}

void RunHangAirThrow(Fighter* f, StateRecord* s, const HangAirThrowRow* row) {
    if (RunUsualThrowHold(f, s, &row->hold)) return;
    const MoveFrame k = RunMoveOn(f, &row->move, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, row->margin_front, row->margin_back);
    SetPosture(f, 1, 0, 0);
    if (At(k, row->hit_step, 0)) SetAttackActive(f, 1);
    if (k.step < row->hit_step || At(k, row->hit_step, 0)) {
        PlaceHeldOpponent(f, row->hold_dx, 0, HELD_POSE_AIR_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last) {
        SetMotion(f, 0, 0, 0, row->drop_gravity, MOTION_GRAVITY);
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = 0;
    }
}

// ---- objects ----

namespace {

constexpr int32_t LOOP_LOCAL = 2;    // the shots' flight cycles (and the EX shot's contacts)
constexpr int32_t AGE_LOCAL = 3;     // the shots' age; the EX shot's pause
constexpr int32_t EX_AGE_LOCAL = 4;  // the EX shot's age

constexpr uint8_t KEEP = 255;
constexpr uint16_t KEEP_CHIP = 0xffff;
constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint32_t GUARD_MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                     // 3

constexpr uint8_t ALPHA = SHOT_LUNGE_OBJECT_ALPHA;
constexpr ObjectLook LOOK = {1, 0, 2, ALPHA};  // in front, no shadow, additive

constexpr int32_t FLIGHT_STEPS = 4;  // the shots fly on steps 0..3
constexpr int32_t BURST_STEP = 4;

bool Contact(const GameObject* o) { return o->attack.result != HIT_RESULT_NONE; }

// Draws and advances; the object is gone once its script has run out.
void Step(GameObject* o, const ObjectScript* script, uint8_t alpha) {
    const ObjectLook look = {LOOK.layer, LOOK.shadow, LOOK.draw_mode, alpha};
    StepObject(o, script, &look);
    if (ObjectStep(o) >= script->count) DeleteObject(o);
}

constexpr int32_t SHOT_ACTIVE_AGE = 2;
constexpr int32_t SHOT_FADE_AGE = 23;  // inactive from here, fading out a frame later
constexpr int32_t SHOT_LIFE = 30;
constexpr int32_t FADE_STEP = 16;

uint8_t FadeAlpha(int32_t age, int32_t from) {
    if (age <= from) return ALPHA;
    const int32_t alpha = ALPHA - (age - from) * FADE_STEP;
    return (uint8_t)(alpha < 0 ? 0 : alpha);
}

// A flight step that wraps back to step 0 counts a cycle.
bool AdvanceFlight(GameObject* o, const ObjectScript* script, uint8_t alpha) {
    const bool in_flight = ObjectStep(o) < FLIGHT_STEPS;
    Step(o, script, alpha);
    return in_flight && ObjectStep(o) == 0 && ObjectFrame(o) == 0;
}

constexpr int32_t EX_ACTIVE_AGE = 2;
constexpr int32_t EX_LATE_AGE = 33;  // contacts no longer counted, inactive, fading a frame later
constexpr int32_t EX_LIFE = 40;
constexpr int32_t EX_PAUSE = 3;
constexpr int32_t EX_CONTACTS = 5;  // bursts at this many contacts (flight cycles count too)
constexpr int16_t EX_SPEED = 60;

void ArmExShot(GameObject* o) {
    SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_EX, 500, 6, 24);
    ModifyObjectAttack(o, KEEP, KEEP_CHIP, KEEP, 0, 6);
}

constexpr int32_t PILLAR_STRIKE_STEP = 5;

constexpr uint8_t BLAST_FREEZE_EXEMPT = 60;  // it runs on through the super's freeze
constexpr int32_t BLAST_HIT_EVERY = 5;
constexpr int32_t BLAST_LAST_HIT_FRAME = 55;
constexpr int32_t BLAST_FINISHER_FRAME = 60;
constexpr int32_t BLAST_FADE_FROM = 65;
constexpr int32_t BLAST_LAST_STEP = 4;

void ArmBlast(GameObject* o, const BlastObjectRow* row) {
    SetObjectAttack(o, GUARD_MID, ATTACK_CLASS_SUPER, row->damage, 6, 18);
    ModifyObjectAttack(o, KEEP, KEEP_CHIP, KEEP, 3, row->spark_variant);
    SetObjectHitReactions(o, 11, 6, 4, 4, 4);
}

// The strike gives out while its owner is struck down or held.
bool OwnerFelled(const Fighter* owner) {
    const int32_t state = owner->state.current;
    return state == STATE_HIT_STUN || state == STATE_LAUNCHED || state == STATE_HELD_BY_OPPONENT;
}

}  // namespace

void RunSparkObject(GameObject* o, const ObjectScript* script) { Step(o, script, ALPHA); }

void RunShotObject(GameObject* o, const ShotObjectRow* row) {
    int32_t& age = o->locals[AGE_LOCAL];
    if (ObjectFrame(o) == 0 && ObjectStep(o) == 0 && o->locals[LOOP_LOCAL] == 0 && age == 0) {
        SetObjectAttack(o, row->flags, ATTACK_CLASS_SPECIAL, row->damage, 6, row->spark);
        ModifyObjectAttack(o, KEEP, KEEP_CHIP, row->combo_percent, 0, row->spark_variant);
        const HitCaseRow& r = row->reaction;
        if (r.type != 0) SetObjectHitReactions(o, r.type, r.stun, r.knockback, r.launch, r.recovery);
    }
    if (ObjectStep(o) < FLIGHT_STEPS) {
        // Any contact (hit, guard, clash) stops the shot and bursts it.
        if (!Contact(o)) o->pos_x = (int16_t)(o->pos_x + o->direction * row->speed);
        else SetObjectStep(o, BURST_STEP);
    }
    if (age == SHOT_ACTIVE_AGE) o->attack.active = 1;
    if (age == SHOT_FADE_AGE) o->attack.active = 0;
    if (AdvanceFlight(o, row->script, FadeAlpha(age, SHOT_FADE_AGE - 1))) o->locals[LOOP_LOCAL] += 1;
    age += 1;
    if (age >= SHOT_LIFE || ObjectLeftField(o)) DeleteObject(o);
}

void RunExShotObject(GameObject* o, const ObjectScript* script) {
    int32_t& age = o->locals[EX_AGE_LOCAL];
    int32_t& pause = o->locals[AGE_LOCAL];
    int32_t& contacts = o->locals[LOOP_LOCAL];
    if (ObjectFrame(o) == 0 && ObjectStep(o) == 0 && contacts == 0 && age == 0) ArmExShot(o);
    if (ObjectStep(o) < FLIGHT_STEPS) {
        if (Contact(o) && age < EX_LATE_AGE) {
            contacts += 1;
            if (contacts < EX_CONTACTS) {
                pause = EX_PAUSE;
                ArmExShot(o);  // a fresh hit
            } else {
                SetObjectStep(o, BURST_STEP);
            }
        } else if (pause > 0) {
            pause -= 1;
        } else {
            o->attack.active = 1;
            o->pos_x = (int16_t)(o->pos_x + o->direction * EX_SPEED);
        }
    }
    if (age == EX_ACTIVE_AGE) o->attack.active = 1;
    if (age == EX_LATE_AGE) o->attack.active = 0;
    if (AdvanceFlight(o, script, FadeAlpha(age, EX_LATE_AGE - 1))) contacts += 1;
    age += 1;
    if (age >= EX_LIFE || ObjectLeftField(o)) DeleteObject(o);
}

void RunPillarObject(GameObject* o, const PillarObjectRow* row) {
    if (ObjectAt(o, 0)) {
        // Class 3 for the EX pillars too.
        SetObjectAttack(o, GUARD_ANY, ATTACK_CLASS_SPECIAL, row->damage, row->strength, row->spark);
        ModifyObjectAttack(o, KEEP, KEEP_CHIP, row->combo_percent, 0, row->spark_variant);
        SetObjectHitReactions(o, 11, 10, row->knockback, 6, 2);
        PlayEffectSound(9);
    }
    if (ObjectStep(o) == PILLAR_STRIKE_STEP) o->attack.active = 1;
    if (ObjectStep(o) == PILLAR_STRIKE_STEP + 1) o->attack.active = 0;
    Step(o, row->script, ALPHA);
    if (ObjectLeftField(o)) DeleteObject(o);
}

void RunBlastObject(Fighter* owner, GameObject* o, const BlastObjectRow* row) {
    const int32_t step = ObjectStep(o);
    const int32_t frame = ObjectFrame(o);
    if (ObjectAt(o, 0)) {
        o->freeze_exempt = BLAST_FREEZE_EXEMPT;
        ArmBlast(o, row);
        PlayEffectSound(29);
    }
    if (ObjectAt(o, 3)) PlayEffectSound(25);
    if (step == BLAST_LAST_STEP) {
        if (frame % BLAST_HIT_EVERY == 0 && frame <= BLAST_LAST_HIT_FRAME) ArmBlast(o, row);
        if (frame == BLAST_FINISHER_FRAME) {
            SetObjectAttack(o, GUARD_MID, ATTACK_CLASS_SUPER, row->finisher_damage, 8, 20);
            ModifyObjectAttack(o, KEEP, KEEP_CHIP, 10, 4, row->spark_variant);
            SetObjectHitReactions(o, 11, 6, 6, 10, 4);
        }
    }
    // Shrinks in, shows, swells, then spins in front until it fades.
    int16_t scale = 100;
    int16_t spin = 0;
    uint8_t alpha = ALPHA;
    switch (step) {
    case 0: scale = (int16_t)(300 - 5 * frame); break;
    case 1: scale = 100; break;
    case 2: scale = (int16_t)(50 + 15 * frame); break;
    case 3: scale = (int16_t)(100 + 3 * frame); break;
    default:
        scale = (int16_t)(110 + frame);
        spin = (int16_t)((3 * frame) % 360);
        if (frame >= BLAST_FADE_FROM) alpha = (uint8_t)(640 - 8 * frame);
        break;
    }
    o->attack.active = step > 2 ? 1 : 0;
    Step(o, row->script, alpha);
    if (step == BLAST_LAST_STEP) {
        // The last step flickers between its picture and the one before every 3 frames.
        const ObjectStepRow* last = &row->script->rows[BLAST_LAST_STEP];
        const int16_t sprite = (frame / 3) % 2 == 0 ? last->sprite : row->script->rows[BLAST_LAST_STEP - 1].sprite;
        SetObjectSprite(o, sprite, LOOK.layer, LOOK.shadow, LOOK.draw_mode, alpha, last->box);
    }
    SetObjectScale(o, scale, scale, 0, 0, spin);
    if (OwnerFelled(owner)) DeleteObject(o);
}
