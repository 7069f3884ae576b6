/*
 * Keeps each fighter's life, power and guard gauges, freeze timers, air-move allowances and turn
 * and screen-effect requests, and runs the per-frame upkeep over both fighters of a BattleWorld.
 * Per-fighter calls mostly set fields or raise requests that the world passes later consume.
 * RequestFreeze raises the *_request fields, LatchFreezeRequests moves them into the timers, and
 * CountDownFreeze runs the timers down. RequestTurn feeds ApplyTurn, and SetComboEndFlag feeds
 * UpdateGaugesAndState. Several calls write the opponent's fields through the opponent pointer as
 * well.
 */
#include "engine/gauges.h"

#include "engine/state_machine.h"
#include "shell/game_state.h"

const uint16_t MaxLifeTable[FIGHTER_IDS] = {
    11000, 10000, 15000, 10000, 9800,  10000, 10000, 10000, 10000, 13000, 9600,
    10000, 10000, 9400,  10000, 10500, 10000, 10000, 20000, 30000, 20000, 20000,
};

void AddLife(Fighter* fighter, uint16_t amount) {
    if (fighter->ko != 255) return;  // a knocked-out fighter gains nothing
    // Summed wide so a large heal caps at the maximum instead of wrapping to a low life.
    uint32_t life = (uint32_t)fighter->life + amount;
    // Example: a life of 9500 healed by 2000 sums to 11500 and is cut to a cap of 10000.
    uint32_t cap = MaxLifeTable[FighterIdRow(fighter)];
    fighter->life = (uint16_t)(life > cap ? cap : life);
    // combo_start_life follows the heal because UpdateGaugesAndState eases the shown life bar
    // toward combo_start_life, not toward life.
    fighter->combo_start_life = fighter->life;
}

void AddPower(Fighter* fighter, uint16_t amount) {
    uint32_t gain = amount;
    // The rate is a percentage that applies only while power_rate_frames runs, so a gain of 300 at
    // rate 150 becomes 450.
    if (fighter->power_rate_frames != 0) gain = gain * fighter->power_rate / 100;
    // Summed wide so a large gain caps at full instead of wrapping to a low value.
    uint32_t power = (uint32_t)fighter->power + gain;
    // Anything above 8999 is set to 9000, so 9000 is the full gauge: 8950 plus 100 ends at 9000.
    if (power > 8999) power = 9000;
    fighter->power = (uint16_t)power;
}

void SpendPower(Fighter* fighter, uint16_t amount) {
    if (fighter->power < amount) fighter->power = 0;
    else fighter->power = (uint16_t)(fighter->power - amount);
}

void SetPowerRate(Fighter* fighter, uint16_t frames, uint16_t percent) {
    fighter->power_rate_frames = frames;
    fighter->power_rate = percent;
}

void SetAirMoveFlags(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special) {
    fighter->air_move_flags[0] = air_jump;
    fighter->air_move_flags[1] = air_dash;
    fighter->air_move_flags[2] = air_normal;
    fighter->air_move_flags[3] = air_special;
}

void SetAirMoveCounts(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special) {
    fighter->air_move_counts[0] = air_jump;
    fighter->air_move_counts[1] = air_dash;
    fighter->air_move_counts[2] = air_normal;
    fighter->air_move_counts[3] = air_special;
}

uint8_t CanAirMove(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special) {
    const uint8_t asked[4] = {air_jump, air_dash, air_normal, air_special};
    for (int k = 0; k < 4; ++k) {
        if (asked[k] == 0) continue;
        // Example: asking (1, 0, 0, 0) passes only when air_move_flags[0] is exactly 1 and
        // air_move_counts[0] is non-zero.
        if (fighter->air_move_flags[k] != asked[k] || fighter->air_move_counts[k] == 0) return 0;
    }
    return 1;
}

void UseAirMoves(Fighter* fighter, uint8_t air_jump, uint8_t air_dash, uint8_t air_normal, uint8_t air_special) {
    const uint8_t used[4] = {air_jump, air_dash, air_normal, air_special};
    for (int k = 0; k < 4; ++k) fighter->air_move_counts[k] = (uint8_t)(fighter->air_move_counts[k] - used[k]);
}

void SetComboEndFlag(Fighter* fighter, uint8_t value) { fighter->combo_end = value; }

void RequestTurnToOpponent(Fighter* fighter) {
    if (fighter->facing != fighter->opponent_side) fighter->turn_request = 1;
}

void RequestTurn(Fighter* fighter) { fighter->turn_request = 1; }

// Keeps the larger of the pending request and the new value, so when several requests arrive in
// one frame the longest wins.
static void Raise(uint8_t* request, uint8_t value) {
    if (*request < value) *request = value;
}

void RequestFreeze(Fighter* fighter, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f) {
    Fighter* o = fighter->opponent;
    Raise(&fighter->action_freeze_request, a);
    Raise(&fighter->freeze_request, b);
    Raise(&fighter->object_freeze_request, c);
    Raise(&o->action_freeze_request, d);
    Raise(&o->freeze_request, e);
    Raise(&o->object_freeze_request, f);
}

void RequestFreezeExempt(Fighter* fighter, uint8_t frames) { Raise(&fighter->freeze_exempt_request, frames); }

// Starts the fighter's effect at timer 0 and settles a clash with a running opponent effect by
// setting the loser's effect to 1. Tie-break example: with equal power, a fighter at x 100 and an
// opponent at x 200, the opponent's effect becomes 1.
void StartScreenEffect(Fighter* fighter, int32_t kind) {
    Fighter* o = fighter->opponent;
    fighter->screen_effect = kind;
    fighter->screen_effect_timer = 0;
    if (o->screen_effect == 0) return;
    if (o->screen_effect_timer > 0) {
        o->screen_effect = 1;  // the newer effect wins
        return;
    }
    // Both started this frame: more power wins, then the fighter further left.
    if (fighter->power > o->power) o->screen_effect = 1;
    else if (fighter->power < o->power) fighter->screen_effect = 1;
    else if (fighter->pos_x < o->pos_x) o->screen_effect = 1;
    else fighter->screen_effect = 1;
}

// UpdateGaugesAndState zeroes this count again when the opponent's combo ends.
void MarkPowerCancelUsed(Fighter* fighter) {
    fighter->power_cancels_used = (uint8_t)(fighter->power_cancels_used + 1);
    for (int16_t& m : fighter->combo_moves) m = 0;
}

void MarkHalfPowerCancelUsed(Fighter* fighter) {
    fighter->half_power_cancels_used = (uint8_t)(fighter->half_power_cancels_used + 1);
}

// Returns 1 while the opponent's own attack is active or flagged, or while any object not owned by
// this fighter's side has attack flags other than 0 and 255.
uint8_t IsUnderThreat(Fighter* fighter) {
    const Fighter* o = fighter->opponent;
    if (o->attack.active == 1 || o->attack.flags != 0) return 1;
    uint8_t side = FighterSide(fighter);
    for (const GameObject& obj : FighterWorld(fighter)->objects) {
        if (obj.type == 0) break;  // used slots are packed ahead of free ones
        if (obj.owner != side && obj.attack.flags != 0 && obj.attack.flags != 255) return 1;
    }
    return 0;
}

// C++ % keeps the sign of the sum, so a negative total would give a value from -65535 to -1.
int32_t SumFighterState(Fighter* fighter) {
    const Fighter* o = fighter->opponent;
    int32_t s = (int32_t)fighter->pos_x + o->pos_x + fighter->pos_y + o->pos_y;
    s += (int32_t)fighter->life + o->life + fighter->power + o->power;
    return s % 65536;
}

void ResetFighterFlags(Fighter* fighter) {
    uint8_t* b = fighter->fighter_flags;
    for (int i = 0; i <= 7; ++i) b[i] = 0;
    SetFighterFlagWord(fighter, FIGHTER_FLAG_RAY_TARGET_X, 255);
    // ray's target y (bytes 10 and 11) keeps its value across rounds
    b[12] = 255;
    for (int i = 13; i <= 16; ++i) b[i] = 0;
    for (int i = 17; i <= 19; ++i) b[i] = 255;
    for (int i = 20; i <= 23; ++i) b[i] = 0;
}

void UpdateBattleStats(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        const Fighter* o = f.opponent;
        if (world->round_call == 0xffff && world->round_result == 255) f.frames_fought += 1;
        if (world->decision_frames != 0xffff && world->decision_frames >= 300) continue;
        // Combo damage is the opponent's life lost since its combo_start_life: a drop from 10000
        // to 7600 records 2400.
        int32_t d = (int32_t)o->combo_start_life - (int32_t)o->life;
        if ((int32_t)f.best_combo_damage < d) f.best_combo_damage = (uint16_t)d;
        if (f.best_combo_hits < f.combo_hits) f.best_combo_hits = f.combo_hits;
        int32_t s = f.state.current;
        if (s < 0 || s >= STATE_COUNT) continue;  // no row for ids outside the plan
        // Column 0 marks a state as reached; column 1 marks it as reached while the attack result
        // is a hit.
        f.states_used[s][0] = 1;
        if (f.attack.result == HIT_RESULT_HIT) f.states_used[s][1] = 1;
    }
}

void CountDownFreeze(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (f.action_freeze != 0) f.action_freeze -= 1;
        if (f.freeze != 0) f.freeze -= 1;
        if (f.object_freeze != 0) f.object_freeze -= 1;
        if (f.freeze_exempt != 0) f.freeze_exempt -= 1;
    }
}

static void Latch(uint8_t* timer, uint8_t* request) {
    if (*request == 0) return;
    *timer = *request;  // a smaller request shortens a running freeze
    *request = 0;
}

// A non-zero request replaces the running timer outright and is then cleared, so requests raised
// by RequestFreeze take effect here.
void LatchFreezeRequests(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        Latch(&f.action_freeze, &f.action_freeze_request);
        Latch(&f.freeze, &f.freeze_request);
        Latch(&f.object_freeze, &f.object_freeze_request);
        Latch(&f.freeze_exempt, &f.freeze_exempt_request);
    }
}

// Moves the shown value toward the target by at most rise when below it, or by at most fall when
// above it, landing exactly once within one step. Example: shown 5000, target 5150, rise 100 gives
// 5100, then 5150.
static uint16_t Ease(uint16_t shown, uint16_t target, int rise, int fall) {
    if (target > shown) return (target - shown < rise) ? target : (uint16_t)(shown + rise);
    return (shown - target < fall) ? target : (uint16_t)(shown - fall);
}

void UpdateGaugesAndState(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        f.shown_life = Ease(f.shown_life, f.combo_start_life, 100, 20);
        f.shown_power = Ease(f.shown_power, f.power, 10, 50);
        // The shown gauges and the power-rate timer update before the freeze test, so they keep
        // moving while the fighter is frozen.
        if (f.power_rate_frames != 0) {
            f.power_rate_frames -= 1;
            if (f.power_rate_frames == 0) f.power_rate = 0;
        }
        if (IsFighterFrozen(&f)) continue;

        StateRecord* s = &f.state;
        s->previous = s->current;
        // pending_b is applied after pending_a, so it wins when both are set; neither is cleared
        // here.
        if (s->pending_a != 0) s->current = s->pending_a;
        if (s->pending_b != 0) s->current = s->pending_b;

        // On combo end, the fighter faces the opponent again and the opponent's combo counters,
        // damage scale and cancel counts restart. combo_start_life takes the current life, so the
        // shown life bar starts to drain.
        if (f.combo_end == 1) {
            Fighter* o = f.opponent;
            f.facing = f.opponent_side;
            o->combo_hits = 0;
            f.combo_start_life = f.life;
            o->damage_scale = 10000;
            o->scale_restore = 0;
            for (int16_t& m : o->combo_moves) m = 0;
            f.down = 0;
            o->chip_hits = 0;
            o->guarded_hits = 0;
            o->power_cancels_used = 0;
            o->half_power_cancels_used = 0;
            f.flash_kind = 1;
        }
        // combo_end is reset to 255 on each unfrozen frame, so a value of 1 acts once; a frozen
        // fighter keeps it until its next unfrozen frame.
        f.combo_end = 255;
    }
}

void RegenGuardGauge(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (IsFighterFrozen(&f)) continue;
        if (f.guard_regen_delay > 0) {
            f.guard_regen_delay -= 1;
            continue;
        }
        if (f.guard_gauge < 10000) {
            // Summed wide: a large rate fills the gauge instead of wrapping it low.
            uint32_t g = (uint32_t)f.guard_gauge + f.guard_regen_rate;
            // Example: a gauge of 9950 with a rate of 80 sums to 10030 and stops at 10000.
            f.guard_gauge = (uint16_t)(g > 9999 ? 10000 : g);
        }
    }
}

void ApplyTurn(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (IsFighterFrozen(&f) || f.turn_request != 1) continue;
        f.facing = (int8_t)-f.facing;
        f.turn_request = 0;
    }
}

void RunEmptyPass1(BattleWorld* world) {
    // Walks the windows of fighters with a real attack and touches nothing.
    for (Fighter& f : world->fighters) {
        if (f.attack.flags == 0 || f.attack.flags == 11) continue;
        for (int k = 0; k < ACTION_KIND_COUNT; ++k) (void)k;
    }
}

void RunEmptyPass2(BattleWorld* world) {
    for (Fighter& f : world->fighters) (void)f;
}
void RunEmptyPass3(BattleWorld* world) {
    for (Fighter& f : world->fighters) (void)f;
}
void RunEmptyPass4(BattleWorld* world) {
    for (Fighter& f : world->fighters) (void)f;
}
void RunEmptyPass5(BattleWorld* world) {
    for (Fighter& f : world->fighters) (void)f;
}
void RunEmptyPass6(BattleWorld* world) {
    for (Fighter& f : world->fighters) (void)f;
}
