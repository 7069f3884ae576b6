// The D-button pair (heal, heal end) and the power-up, on a fighter's own rows.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"

// Returns null and spawns nothing when the row's kind is NO_COMPANION. The x offset is mirrored by
// facing: pos_x 1000, facing -1 and dx 200 place the object at 800.
GameObject* SpawnCompanion(Fighter* fighter, const SpawnRow* spawn, uint8_t companion_flag) {
    if (spawn->kind == NO_COMPANION) return nullptr;
    GameObject* object =
        SpawnObject(fighter, spawn->kind, spawn->arg, 0, (int16_t)(fighter->pos_x + fighter->facing * spawn->dx),
                    (int16_t)(fighter->pos_y + spawn->dy), fighter->facing);
    // The flag is raised only when an object was actually spawned and the row names a flag.
    if (object != nullptr && companion_flag != NO_COMPANION_FLAG) fighter->fighter_flags[companion_flag] = 1;
    return object;
}

// Runs on the heal's own counters (HealStep, HealFrame) rather than the state's step, so
// RunHealEnd can carry them on.
MoveFrame RunHeal(Fighter* fighter, StateRecord* state, const HealRow* row) {
    const MoveFrame k = RunMoveOn(fighter, &row->heal, HealStep(state), HealFrame(state));
    // D again on these frames is the only way out before the end.
    if (!k.last) {
        // With d_frames_from_start every step qualifies and the frame is counted from the move's
        // start. Otherwise only step d_step qualifies, with its own frame.
        const bool in_step = row->d_frames_from_start || k.step == row->d_step;
        // Example: steps of 10 and 8 frames, at step 1 frame 3, give 10 + 3 = 13.
        const int32_t frame = row->d_frames_from_start ? FramesBefore(&row->heal.steps, k.step) + k.frame : k.frame;
        const bool d = in_step && frame >= row->d_first_frame && frame <= row->d_last_frame;
        // Outside the D window, WINDOWS_SHUT closes every kind, on-hit windows included. The last
        // frame is skipped so the move's end windows stand.
        DeclareWindows(fighter, d ? KindBit(ACTION_KIND_D) : WINDOWS_SHUT);
    }
    // The companion is spawned once, on frame 0 of spawn_step.
    if (At(k, row->spawn_step, 0)) SpawnCompanion(fighter, &row->companion, row->companion_flag);
    // With life_once, life is gained on one frame only (frame 0 of life_first_step). Otherwise it
    // is gained on every frame of steps life_first_step..life_last_step inclusive.
    const bool gains = row->life_once ? At(k, row->life_first_step, 0)
                                      : (k.step >= row->life_first_step && k.step <= row->life_last_step);
    if (gains) AddLife(fighter, row->life_per_frame);
    return k;
}

// Plays the end effect once, on the first frame, then runs heal_end on the heal's counters. An
// effect kind below 0 means no effect.
MoveFrame RunHealEnd(Fighter* fighter, StateRecord* state, const HealRow* row) {
    // The heal's counters carry on in stun and knockback_dir; step_frame,
    // cleared on entry, only marks the first frame.
    if (state->step_frame == 0) {
        const EffectCue* e = &row->end_effect;
        if (e->kind >= 0) {
            SpawnEffect(e->kind, fighter->facing, (int16_t)(fighter->pos_x + fighter->facing * e->dx),
                        (int16_t)(fighter->pos_y + e->dy));
        }
        // Marks the entry frame as done so the effect is not spawned again on later frames.
        state->step_frame = 1;
    }
    return RunMoveOn(fighter, &row->heal_end, HealStep(state), HealFrame(state));
}

MoveFrame RunPowerUp(Fighter* fighter, StateRecord* state, const PowerUpRow* row) {
    const MoveFrame k = RunMove(fighter, state, &row->move);
    // The check asked for the cost when the move was requested; it is paid here.
    if (At(k, row->start_step, row->start_frame)) {
        // A stock limit takes precedence over a stack limit. With neither, a plain timed power-up
        // starts. The cost and the companion follow on the same frame in every case.
        if (row->stock_limit != 0) {
            AddStock(fighter, row->mode, row->stock_limit, row->after_frames);
        } else if (row->stack_limit != 0) {
            StackPowerUp(fighter, row->mode, row->stack_flag, row->stack_limit, row->frames, row->after_frames);
        } else {
            StartPowerUp(fighter, row->mode, row->frames, row->after_frames);
        }
        SpendPower(fighter, row->cost);
        SpawnCompanion(fighter, &row->companion, row->companion_flag);
    }
    return k;
}

// The screen effect and freeze fire on frame 0 of start_step, which can come before the power-up
// itself at start_frame.
MoveFrame RunFlashPowerUp(Fighter* fighter, StateRecord* state, const PowerUpRow* row, int32_t screen_effect,
                          uint8_t freeze, int32_t guarded_steps) {
    const MoveFrame k = RunPowerUp(fighter, state, row);
    if (At(k, row->start_step, 0)) {
        StartScreenEffect(fighter, screen_effect);
        RequestFreeze(fighter, freeze, freeze, freeze, freeze, freeze, freeze);
    }
    // Every step numbered below guarded_steps gets the defence state on each of its frames.
    if (k.step < guarded_steps) SetDefenceState(fighter, 1, 1, 1, 0, 0);
    return k;
}

// When the mode matches, power_up_frames holds the stock count, not a timer.
int32_t StockCount(const Fighter* fighter, int32_t mode) {
    return fighter->power_up_mode == mode ? fighter->power_up_frames : 0;
}

// Fails if another mode is active or the stock is full. With limit 3, a count of 2 becomes 3 and a
// count of 3 returns false. The new count goes in as the frames argument.
bool AddStock(Fighter* fighter, int32_t mode, uint8_t limit, uint16_t end_frames) {
    if (fighter->power_up_mode != POWER_UP_NONE && fighter->power_up_mode != mode) return false;
    const int32_t count = StockCount(fighter, mode);
    if (count >= limit) return false;
    StartPowerUp(fighter, mode, (uint16_t)(count + 1), end_frames);
    return true;
}

bool EnteredWithStock(const Fighter* fighter, int32_t mode) { return fighter->state.entry_power_up == mode; }

void TakeStock(Fighter* fighter, int32_t mode, uint16_t after_frames, uint16_t after_end_frames) {
    // Only a state entered with this stock, while the mode is still running, spends one.
    if (!EnteredWithStock(fighter, mode) || fighter->power_up_mode != mode) return;
    fighter->power_up_frames = (uint16_t)(fighter->power_up_frames - 1);
    // Spending the last stock moves the fighter into POWER_UP_AFTER.
    if (fighter->power_up_frames == 0) StartPowerUp(fighter, POWER_UP_AFTER, after_frames, after_end_frames);
}

// Allowed when no power-up is active, or when the same mode is active and its count in
// fighter_flags is below the limit.
bool CanStackPowerUp(const Fighter* fighter, int32_t mode, uint8_t count_flag, uint8_t limit) {
    if (fighter->power_up_mode == POWER_UP_NONE) return true;
    return fighter->power_up_mode == mode && fighter->fighter_flags[count_flag] < limit;
}

void StackPowerUp(Fighter* fighter, int32_t mode, uint8_t count_flag, uint8_t limit, uint16_t frames,
                  uint16_t after_frames) {
    uint8_t* count = &fighter->fighter_flags[count_flag];
    // A fresh start resets the count to 0. At the limit nothing changes.
    if (fighter->power_up_mode == POWER_UP_NONE) {
        StartPowerUp(fighter, mode, frames, after_frames);
        *count = 0;
    } else if (*count < limit) {
        // Whatever phase runs now (the first may have ended during the move),
        // its timers stay as they are.
        *count = (uint8_t)(*count + 1);
    }
}
