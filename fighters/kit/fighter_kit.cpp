// The move runner: one frame of a state from its row.

#include "fighters/kit/fighter_kit.h"

#include <cstdio>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/roster.h"
#include "shell/random.h"

namespace {

bool IsBit(uint32_t set, int32_t kind) { return (set & KindBit(kind)) != 0; }

uint8_t Bit(uint32_t set, int32_t kind) { return IsBit(set, kind) ? 1 : 0; }

// The step whose picture and duration a frame reads: a step past the table
// (carried over from another state) reads the last one.
int32_t ReadableStep(const StepTable* steps, int32_t step) {
    if (step < 0) return 0;
    if (step >= steps->count) return steps->count - 1;
    return step;
}

bool IsAt(int32_t step, int32_t frame, uint8_t cue_step, uint8_t cue_frame) {
    return step == cue_step && frame == cue_frame;
}

bool OnSteps(int32_t step, uint8_t first, uint8_t last) { return step >= first && step <= last; }

void DeclarePosture(Fighter* f, uint8_t posture) {
    switch (posture) {
    case POSTURE_STANDING: SetPosture(f, 0, 0, 1); break;
    case POSTURE_CROUCHING: SetPosture(f, 0, 1, 1); break;
    case POSTURE_AIRBORNE: SetPosture(f, 1, 0, 1); break;
    default: break;  // the state declares its own
    }
}

void PlayCues(Fighter* f, const MoveRow* move, int32_t step, int32_t frame) {
    const VoiceCue* v = &move->voice;
    if (IsAt(step, frame, v->step, v->frame)) PlayVoiceCue(f, v);
    for (const SoundCue& s : move->sounds) {
        if (s.sound >= 0 && IsAt(step, frame, s.step, s.frame)) PlayEffectSound(s.sound);
    }
    for (const EffectCue& e : move->effects) {
        if (e.kind < 0 || !IsAt(step, frame, e.step, e.frame)) continue;
        int16_t x = (int16_t)(f->pos_x + f->facing * e.dx);
        int16_t y = (int16_t)(f->pos_y + e.dy);
        for (int i = 0; i < e.count; ++i) SpawnEffect(e.kind, f->facing, x, y);
    }
}

void SetCase(Fighter* f, const HitCaseRow* c, uint8_t repeat_limit) {
    if (c->cases & HIT_CASE_STAND) SetStandHitReaction(f, c->type, c->stun, c->knockback, c->launch, c->recovery);
    if (c->cases & HIT_CASE_CROUCH) SetCrouchHitReaction(f, c->type, c->stun, c->knockback, c->launch, c->recovery);
    if (c->cases & HIT_CASE_AIR) SetAirHitReaction(f, c->type, c->stun, c->knockback, c->launch, c->recovery);
    if (c->cases & HIT_CASE_COUNTER) {
        SetCounterHitReaction(f, c->type, c->stun, c->knockback, c->launch, c->recovery);
    }
    if (c->cases & HIT_CASE_DOWN) SetDownHitReaction(f, c->type, c->stun, c->knockback, c->launch, c->recovery);
    if (c->cases & HIT_CASE_REPEAT) {
        SetRepeatHitReaction(f, repeat_limit, c->type, c->stun, c->knockback, c->launch, c->recovery);
    }
}

void SetHitActionMask(Fighter* f, uint32_t kinds) {
    SetHitActionFlags(f, Bit(kinds, 0), Bit(kinds, 1), Bit(kinds, 2), Bit(kinds, 3), Bit(kinds, 4), Bit(kinds, 5),
                      Bit(kinds, 6), Bit(kinds, 7), Bit(kinds, 8), Bit(kinds, 9), Bit(kinds, 10), Bit(kinds, 11),
                      Bit(kinds, 12), Bit(kinds, 13), Bit(kinds, 14), Bit(kinds, 15), Bit(kinds, 16), Bit(kinds, 17),
                      Bit(kinds, 18), Bit(kinds, 19), Bit(kinds, 20), Bit(kinds, 21), Bit(kinds, 22));
}

// The attack is active on the steps of the first hit or of a further one.
bool AttackActiveOn(const MoveRow* move, int32_t step) {
    if (OnSteps(step, move->attack.active_first, move->attack.active_last)) return true;
    for (const HitRow& h : move->more_hits) {
        if (h.attack != nullptr && OnSteps(step, h.attack->active_first, h.attack->active_last)) return true;
    }
    return false;
}

// The follow-up on the last frame.
void EndMove(Fighter* f, const MoveRow* move) {
    DeclareWindows(f, move->end_windows);
    if (move->next_keeps_variant) RequestStateB(move->next, f);
    else RequestStateA(move->next, f);
}

// step_frame + 1; at the step's duration (or past it, for a frame carried
// over from another state) the next step, wrapping to the loop step.
void Advance(const StepTable* steps, int32_t* step, int32_t* frame) {
    *frame += 1;
    if (*frame >= steps->rows[ReadableStep(steps, *step)].frames) {
        *frame = 0;
        *step += 1;
    }
    if (*step >= steps->count && steps->loop != NO_LOOP) *step = steps->loop;
}

}  // namespace

void PlayVoiceCue(Fighter* f, const VoiceCue* v) {
    if (v->voice < 0) return;
    int32_t voice = v->voice;
    if (v->choices > 1) voice += GameRandom() % v->choices;
    RequestVoice(f, v->priority, voice, v->chance);
}

void DeclareMotions(Fighter* f, const MotionRow* rows, int count, int32_t step, int32_t frame) {
    for (int i = 0; i < count; ++i) {
        const MotionRow* m = &rows[i];
        if (m->mode == MOTION_CLEARED) continue;
        const bool now = m->once
                             ? (step == m->first && frame == 0)
                             : OnSteps(step, m->first, m->last) && frame >= m->first_frame && frame <= m->last_frame;
        if (now) SetMotion(f, (int16_t)((m->vx + m->slope * frame) * f->facing), m->vy, m->p1, m->p2, m->mode);
    }
}

void DeclareWindows(Fighter* fighter, uint32_t set) {
    if (set & WINDOWS_OWN) return;
    if (set & WINDOWS_SHUT) {
        CloseActionWindows(fighter->action_windows);
        return;
    }
    OpenBasicActionWindows(fighter, Bit(set, ACTION_KIND_MOVE), Bit(set, ACTION_KIND_JUMP), Bit(set, ACTION_KIND_D),
                           Bit(set, ACTION_KIND_POWER_UP), Bit(set, ACTION_KIND_SYSTEM));
    OpenAttackActionWindows(fighter, Bit(set, 2), Bit(set, 3), Bit(set, 4), Bit(set, 5), Bit(set, 6), Bit(set, 7),
                            Bit(set, 8), Bit(set, 9), Bit(set, 10), Bit(set, 11), Bit(set, 12), Bit(set, 13),
                            Bit(set, 14));
    OpenSpecialActionWindows(fighter, Bit(set, 17), Bit(set, 18), Bit(set, 19), Bit(set, 20), Bit(set, 21));
}

void DefineAttack(Fighter* fighter, const AttackRow* attack) {
    AddPower(fighter, attack->power);
    SetAttack(fighter, attack->flags, attack->attack_class, attack->damage, attack->strength, attack->spark);
    for (const HitCaseRow& c : attack->cases) SetCase(fighter, &c, attack->repeat_limit);
    if (attack->combo_percent != 255 || attack->freeze_kind != 0 || attack->spark_variant != 0) {
        ModifyAttack(fighter, 255, 0xffff, attack->combo_percent, attack->freeze_kind, attack->spark_variant);
    }
    if (attack->connect != 0) SetHitConnect(fighter, attack->connect);
    SetHitActionMask(fighter, attack->on_hit);
}

void DeclareAirborneDefence(Fighter* fighter, const MoveRow* move, const MoveFrame& k, bool airborne) {
    const int16_t counter = k.step < move->attack.counter_until ? 1 : 0;
    SetDefenceState(fighter, 0, airborne ? 1 : 0, airborne ? 0 : 1, counter, 0);
}

void LandMove(Fighter* fighter, const MoveRow* move) {
    DeclareLandingWithSound(fighter, move->landing.sprite, move->steps.layer, move->landing.box, 0,
                            move->landing_sound);
}

MoveFrame RunMoveOn(Fighter* f, const MoveRow* move, int32_t* step, int32_t* frame) {
    const StepTable* steps = &move->steps;
    const bool entry = *step == 0 && *frame == 0;
    // Cues are tested before the advance, also when it comes first.
    const int32_t cue_step = *step;
    const int32_t cue_frame = *frame;
    if (move->advance_first) Advance(steps, step, frame);
    MoveFrame k = {*step, *frame, entry, false, false, false};

    // 1. Airborne moves test for the landing before anything else: the jump's
    // gravity motion ended on the floor and was cleared.
    if (move->landing_from != NO_STEP && *step >= move->landing_from && f->motion.mode == MOTION_CLEARED) {
        LandMove(f, move);
        k.landed = true;
        return k;
    }

    const int32_t shown = ReadableStep(steps, *step);
    k.step_end = *frame >= steps->rows[shown].frames - 1;
    const AttackRow* attack = &move->attack;
    const bool strikes = attack->flags != 0;
    const bool looping = steps->loop != NO_LOOP;
    // The last frame of the last step, or a step carried past the table.
    k.last =
        move->next != STATE_NONE && !looping && (*step >= steps->count || (*step == steps->count - 1 && k.step_end));

    // 2. First-frame work and the one-shot cues.
    // The attack comes on the move's first frame, or a wind-up's steps later.
    const bool defines = move->attack_step == 0 ? k.first : (*step == move->attack_step && *frame == 0);
    if (strikes && defines) DefineAttack(f, attack);
    if (!strikes && k.first && move->clear_attack == CLEAR_ATTACK_FIRST_FRAME) ClearAttack(f);
    for (const HitRow& h : move->more_hits) {
        if (h.attack != nullptr && *frame == 0 && OnSteps(*step, h.first, h.last)) DefineAttack(f, h.attack);
    }
    PlayCues(f, move, cue_step, cue_frame);
    if (strikes && *step == attack->recovery_step && *frame == 0) ClearAttack(f);

    // 3. This frame's declarations.
    DeclareMotions(f, move->motion, MOTION_ROWS, *step, *frame);
    DeclarePosture(f, move->posture);
    const StepRow* row = &steps->rows[shown];
    if (row->sprite != OWN_PICTURE) SetSprite(f, row->sprite, steps->layer, row->box);
    if (strikes) {
        SetAttackActive(f, AttackActiveOn(move, *step) ? 1 : 0);
    } else {
        if (move->clear_attack == CLEAR_ATTACK_EVERY_FRAME) ClearAttack(f);
        SetAttackActive(f, 0);
    }
    const int16_t counter = *step < attack->counter_until ? 1 : 0;
    SetDefenceState(f, move->invuln.strike, move->invuln.ground_throw, move->invuln.air_throw, counter, 0);
    if (move->defence_allowed) SetDefenceAllowed(f, 1);

    // 4. Windows, and the follow-up on the last frame: requested now, it is
    // applied after the next frame's transition pass, which still sees the
    // end windows, so a move they allow starts without an idle frame.
    if (k.last) EndMove(f, move);
    else DeclareWindows(f, move->windows);

    // 5. Advance, unless it came first.
    if (!move->advance_first) Advance(steps, step, frame);
    return k;
}

MoveFrame RunMove(Fighter* fighter, StateRecord* state, const MoveRow* move) {
    return RunMoveOn(fighter, move, &state->step, &state->step_frame);
}

bool StateReportsQuiet = false;

void ReportStateWithoutEntry(const Fighter* fighter, int32_t state) {
    if (!REPORTS_STATES_WITHOUT_ENTRY || StateReportsQuiet) return;
    static uint8_t reported[FIGHTER_IDS][STATE_COUNT + 1];  // the last column: ids outside the plan
    const int32_t id = FighterIdRow(fighter);
    const int32_t column = (state >= 0 && state < STATE_COUNT) ? state : STATE_COUNT;
    if (reported[id][column]) return;
    reported[id][column] = 1;
    std::fprintf(stderr, "%s: state %d has no state function; nothing runs\n", FighterCodeTable[id], (int)state);
}
