// The D-button pair (heal, heal end) and the power-up, on a fighter's own rows.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"

GameObject* SpawnCompanion(Fighter* fighter, const SpawnRow* spawn, uint8_t companion_flag) {
    if (spawn->kind == NO_COMPANION) return nullptr;
    GameObject* object =
        SpawnObject(fighter, spawn->kind, spawn->arg, 0, (int16_t)(fighter->pos_x + fighter->facing * spawn->dx),
                    (int16_t)(fighter->pos_y + spawn->dy), fighter->facing);
    if (object != nullptr && companion_flag != NO_COMPANION_FLAG) fighter->fighter_flags[companion_flag] = 1;
    return object;
}

MoveFrame RunHeal(Fighter* fighter, StateRecord* state, const HealRow* row) {
    const MoveFrame k = RunMoveOn(fighter, &row->heal, HealStep(state), HealFrame(state));
    // D again on these frames is the only way out before the end.
    if (!k.last) {
        const bool d = k.step == row->d_step && k.frame >= row->d_first_frame && k.frame <= row->d_last_frame;
        DeclareWindows(fighter, d ? KindBit(ACTION_KIND_D) : WINDOWS_SHUT);
    }
    if (At(k, row->spawn_step, 0)) SpawnCompanion(fighter, &row->companion, row->companion_flag);
    const bool gains = row->life_once ? At(k, row->life_first_step, 0)
                                      : (k.step >= row->life_first_step && k.step <= row->life_last_step);
    if (gains) AddLife(fighter, row->life_per_frame);
    return k;
}

MoveFrame RunHealEnd(Fighter* fighter, StateRecord* state, const HealRow* row) {
    // The heal's counters carry on in stun and knockback_dir; step_frame,
    // cleared on entry, only marks the first frame.
    if (state->step_frame == 0) {
        const EffectCue* e = &row->end_effect;
        if (e->kind >= 0) {
            SpawnEffect(e->kind, fighter->facing, (int16_t)(fighter->pos_x + fighter->facing * e->dx),
                        (int16_t)(fighter->pos_y + e->dy));
        }
        state->step_frame = 1;
    }
    return RunMoveOn(fighter, &row->heal_end, HealStep(state), HealFrame(state));
}

MoveFrame RunPowerUp(Fighter* fighter, StateRecord* state, const PowerUpRow* row) {
    const MoveFrame k = RunMove(fighter, state, &row->move);
    // The check asked for the cost when the move was requested; it is paid here.
    if (At(k, row->start_step, row->start_frame)) {
        StartPowerUp(fighter, row->mode, row->frames, row->after_frames);
        SpendPower(fighter, row->cost);
        SpawnCompanion(fighter, &row->companion, row->companion_flag);
    }
    return k;
}
