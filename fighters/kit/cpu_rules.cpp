// The rule-row computer opponent.

#include "fighters/kit/cpu_rules.h"

#include <cstdlib>

#include "engine/cpu.h"
#include "shell/input.h"
#include "shell/random.h"

namespace {

// Compared exactly, so an opponent even one tenth above the floor does not count as on it.
constexpr int16_t FLOOR_Y = 7599;
constexpr uint8_t NO_PARRY = 255;  // parry_type while no parry waits for a hit
// A guard against attacks guarded standing only must stand.
constexpr uint32_t GUARD_BITS = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;

// The bounds are exclusive upward: a distance equal to CPU_NEAR_BELOW is already middle, and one
// equal to CPU_FAR_FROM is far.
uint8_t BandOf(int32_t distance) {
    if (distance < CPU_NEAR_BELOW) return CPU_NEAR;
    if (distance < CPU_FAR_FROM) return CPU_MIDDLE;
    return CPU_FAR;
}

// Lines 0..7 in the computer helpers' numbering, from a CPU_... mask.
void GiveLines(Fighter* f, uint8_t lines) {
    // Bit n of the mask is line n: direction lines are held, button lines tapped.
    for (int32_t line = INPUT_UP; line <= INPUT_RIGHT; ++line) {
        if (lines & (1u << line)) HoldCpuInput(f, line);
    }
    for (int32_t line = INPUT_A; line <= INPUT_D; ++line) {
        if (lines & (1u << line)) TapCpuInput(f, line);
    }
}

void Guard(Fighter* f, uint8_t guard) {
    // Only a threat with the stand bit set and the crouch bit clear counts; a threat with both
    // bits, or neither, lets the fighter crouch.
    const bool standing_only = (GetCpuThreat(f) & GUARD_BITS) == ATTACK_GUARD_STAND;
    // This guard gives a single line: back against a standing-only threat, else down alone.
    if (guard == CPU_GUARD_DOWN_OR_BACK) {
        HoldCpuInput(f, standing_only ? INPUT_LEFT : INPUT_DOWN);
        return;
    }
    // Any other guard value holds down and back together, dropping down against a standing-only
    // threat.
    if (!standing_only) HoldCpuInput(f, INPUT_DOWN);
    HoldCpuInput(f, INPUT_LEFT);  // back
}

// A gate kind not listed holds, so such a step depends only on min_power, which every gate must
// also meet.
bool GateHolds(Fighter* f, const CpuStep* step) {
    const Fighter* o = f->opponent;
    bool holds = true;
    switch (step->gate) {
    case CPU_CHANCE: holds = RollCpuChance(step->value) != 0; break;
    case CPU_OWN_STATE: holds = f->state.current == step->value; break;
    case CPU_LOW_LIFE_READY: holds = f->life < step->value && f->power_up_mode == POWER_UP_NONE; break;
    case CPU_OWN_VARIANT_AT_MOST: holds = f->state.variant <= step->value; break;
    case CPU_PARRY_IDLE: holds = f->parry_type == NO_PARRY; break;
    case CPU_OWN_PREVIOUS: holds = f->state.previous == step->value; break;
    case CPU_OWN_STATE_OR: holds = f->state.current == step->value || f->state.current == step->value2; break;
    case CPU_NO_OPEN_PARRY: holds = f->parry_type == NO_PARRY || f->parry_window == 0; break;
    case CPU_LEVEL_WITHIN: holds = std::abs((int32_t)f->pos_y - (int32_t)o->pos_y) < step->value; break;
    case CPU_CLOSER_THAN: holds = std::abs((int32_t)f->pos_x - (int32_t)o->pos_x) < step->value; break;
    case CPU_OWN_RECOVERY: holds = f->state.recovery == step->value; break;
    // With y growing downwards, this holds while the opponent is less than value below the
    // fighter: value 100 with the fighter at 7000 holds for an opponent at 7099, not at 7100.
    case CPU_OPPONENT_NOT_FAR_BELOW: holds = (int32_t)f->pos_y + step->value > (int32_t)o->pos_y; break;
    case CPU_NO_POWER_UP: holds = f->power_up_mode == POWER_UP_NONE; break;
    default: break;
    }
    return holds && f->power >= step->min_power;
}

// From step 0, a holding gate acts and moves to then, a failing one moves to other; an index
// outside 0..CPU_RULE_STEPS-1 (such as -1) ends the walk, and the guard count caps it at
// CPU_RULE_STEPS passes.
void RunSteps(Fighter* f, const CpuStep* steps) {
    // Steps only jump forward, so at most CPU_RULE_STEPS run.
    int32_t i = 0;
    for (int guard = 0; guard < CPU_RULE_STEPS && i >= 0 && i < CPU_RULE_STEPS; ++guard) {
        const CpuStep* step = &steps[i];
        if (!GateHolds(f, step)) {
            i = step->other;
            continue;
        }
        // One random mask from picks is given before the step's fixed lines.
        if (step->pick_count > 0) GiveLines(f, step->picks[GameRandom() % step->pick_count]);
        GiveLines(f, step->lines);
        // Directions in tap_directions are tapped rather than held.
        for (int32_t line = INPUT_UP; line <= INPUT_RIGHT; ++line) {
            if (step->tap_directions & (1u << line)) TapCpuInput(f, line);
        }
        // The order is command, parry, guard, then held buttons.
        if (step->command >= 0) TriggerCpuCommand(f, step->command);
        if (step->parry) StartCpuParry(f);
        if (step->guard != CPU_NO_GUARD) Guard(f, step->guard);
        for (int32_t line = INPUT_A; line <= INPUT_D; ++line) {
            if (step->hold_buttons & (1u << line)) HoldCpuInput(f, line);
        }
        i = step->then;
    }
}

bool InStateSet(const CpuStateSet& set, int32_t state) {
    // CPU_ANY_STATE in the first slot matches every state; in a later slot it only marks the slot
    // empty.
    if (set.states[0] == CPU_ANY_STATE) return true;
    for (int16_t s : set.states) {
        if (s != CPU_ANY_STATE && s == state) return true;
    }
    return false;
}

// Each test rejects at once, so a rule matches only when every field it sets agrees.
bool ConditionHolds(Fighter* f, const CpuRule* rule, int32_t distance) {
    const Fighter* o = f->opponent;
    if (rule->band != CPU_ANY && rule->band != BandOf(distance)) return false;
    if (rule->own_state != CPU_ANY_STATE && f->state.current != rule->own_state) return false;
    if (rule->own_recovery >= 0 && f->state.recovery != rule->own_recovery) return false;
    // The previous state must lie in from..to, both ends included.
    if (rule->own_previous_from != CPU_ANY_STATE &&
        (f->state.previous < rule->own_previous_from || f->state.previous > rule->own_previous_to)) {
        return false;
    }
    if (rule->opponent_fighter >= 0 && o->player->fighter_id != rule->opponent_fighter) return false;
    if (rule->opponent_fighters != 0) {
        const int32_t id = o->player->fighter_id;
        // Bit n of opponent_fighters stands for fighter id n; an id outside 0..31 never matches.
        if (id < 0 || id >= 32 || ((rule->opponent_fighters >> id) & 1) == 0) return false;
    }
    if (rule->opponent_state != CPU_ANY_STATE && o->state.current != rule->opponent_state) return false;
    if (rule->opponent_higher && o->pos_y >= f->pos_y) return false;
    if (!InStateSet(rule->opponent_states, o->state.current)) return false;
    if (rule->threatened && GetCpuThreat(f) == 0) return false;
    // A closer_than or height_below of 0 skips its test.
    if (rule->closer_than > 0 && distance >= rule->closer_than) return false;
    if (rule->opponent_on_floor && o->pos_y != FLOOR_Y) return false;
    if (rule->height_below > 0 && std::abs((int32_t)f->pos_y - (int32_t)o->pos_y) >= rule->height_below) return false;
    if (f->power < rule->min_power) return false;
    // The chance is drawn last, only when everything before it holds.
    return rule->chance == CPU_NO_CHANCE || RollCpuChance(rule->chance) != 0;
}

}  // namespace

void RunCpuRules(Fighter* fighter, const CpuRule* rules, int count) {
    // The horizontal distance is measured once and shared by every rule's band and closer_than
    // tests.
    const int32_t distance = std::abs((int32_t)fighter->pos_x - (int32_t)fighter->opponent->pos_x);
    for (int i = 0; i < count; ++i) {
        if (!ConditionHolds(fighter, &rules[i], distance)) continue;
        RunSteps(fighter, rules[i].steps);
        // A matching rule without continues ends the pass; with it, later rules are still tried
        // and may add their own input.
        if (!rules[i].continues) return;
    }
}
