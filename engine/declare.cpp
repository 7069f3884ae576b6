/*
 * Builds and edits a fighter's attack records and other per-state declarations. SetAttackRecord
 * fills every field from a damage and a strength, and the Modify, guard-gauge and reaction setters
 * then overwrite only the fields they are given. In the Modify and guard-gauge setters, 255,
 * 0xffff or 0 mean the field is left as it is. The Fighter wrappers apply these to
 * fighter->attack, while the throw, defence and power-up setters write fighter fields directly.
 * UpdatePowerUp steps the power-up timers of each unfrozen fighter once per call.
 */
#include "engine/declare.h"

#include "engine/state_machine.h"

// Writes all six fields of a hit case, with no sentinel checks.
static void SetCase(HitCase* c, uint16_t damage, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                    int32_t recovery) {
    c->damage = damage;
    c->type = type;
    c->stun = stun;
    c->knockback = knockback;
    c->launch = launch;
    c->recovery = recovery;
}

// Cleared hit case: damage 0xffff, type 0, stun/knock-back/launch 255, recovery 0.
static void ClearCase(HitCase* c) { SetCase(c, 0xffff, 0, 255, (int8_t)-1, (int8_t)-1, 0); }

// Puts every field at its undeclared value: 255 or 0xffff for counts and damages, cleared cases, a
// -1 hit position, and connect 0. The given flags say which kind of empty record it is.
void ClearAttackRecord(AttackData* a, uint32_t flags) {
    a->flags = flags;
    a->attack_class = 0;
    a->hits_left = 255;
    a->chip_damage = 0xffff;
    a->guard_damage = 0xffff;
    a->crush_scale = 0xffff;
    a->guard_regen_delay = 0xffff;
    a->guard_regen_rate = 0xffff;
    a->combo_percent = 255;
    a->strength = 255;
    ClearCase(&a->stand_case);
    ClearCase(&a->crouch_case);
    ClearCase(&a->air_case);
    ClearCase(&a->down_case);
    ClearCase(&a->counter_case);
    a->repeat_limit = 255;
    ClearCase(&a->repeat_case);
    a->freeze_kind = 0;
    a->spark_kind = 0;
    a->spark_variant = 0;
    a->result = 0;
    a->hit_x = -1;
    a->hit_y = -1;
    a->connect = 0;
}

// Also switches the attack off and sets every hit_action_flags entry to 255, which
// ClearAttackRecord alone leaves untouched.
void ResetAttackOnStateEntry(AttackData* attack) {
    ClearAttackRecord(attack, ATTACK_FLAGS_UNDECLARED);
    attack->active = 0;
    for (uint8_t& h : attack->hit_action_flags) h = 255;
}

void SetAttackRecord(AttackData* a, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                     int32_t spark_kind, int32_t freeze_kind) {
    // Classes above normal count as special for chip damage and combo scaling.
    bool special = attack_class > ATTACK_CLASS_NORMAL;
    a->flags = flags;
    a->attack_class = attack_class;
    a->hits_left = 1;
    // Example for damage 800 and strength 5: chip is 100 when special, else 0; guard damage is
    // 600, regen delay 100, and combo percent 95 for special or 90 for normal.
    a->chip_damage = special ? (uint16_t)(damage / 8) : 0;
    // damage * 3 is done in int, so it does not wrap before the division.
    a->guard_damage = (uint16_t)(damage * 3 / 4);
    a->crush_scale = 10000;
    // Strength 13 gives 260, which the cast turns into 4.
    a->guard_regen_delay = (uint8_t)(strength * 20);  // kept to 8 bits
    a->guard_regen_rate = 20;
    a->combo_percent = special ? (uint8_t)(strength + 90) : (uint8_t)(2 * strength + 80);
    a->strength = strength;
    // Default cases: type 8 stand and type 10 crouch with strength as stun and knock-back; type 11
    // in the air with fixed travel 4 and recovery 2; and type 1 for the down, counter and repeat
    // cases.
    SetCase(&a->stand_case, damage, 8, strength, (int8_t)strength, 0, 1);
    SetCase(&a->crouch_case, damage, 10, strength, (int8_t)strength, 0, 1);
    SetCase(&a->air_case, damage, 11, strength, 4, 4, 2);
    SetCase(&a->down_case, damage, 1, 0, 0, 0, 1);
    SetCase(&a->counter_case, damage, 1, 0, 0, 0, 1);
    // 255 leaves the repeat case off until SetRepeatHitReaction sets a limit.
    a->repeat_limit = 255;
    SetCase(&a->repeat_case, damage, 1, 0, 0, 0, 1);
    a->freeze_kind = freeze_kind;
    a->spark_kind = spark_kind;
    a->spark_variant = 1;
    a->result = HIT_RESULT_NONE;
    a->hit_x = -1;
    a->hit_y = -1;
    // connect 1 means ApplyCleanHit plays no reaction on the attacker when the hit lands.
    a->connect = 1;
}

void ModifyAttackRecord(AttackData* a, uint8_t hits_left, uint16_t chip_damage, uint8_t combo_percent,
                        int32_t freeze_kind, int32_t spark_variant) {
    // The sentinels mean keep: 255 for hits and combo percent, 0xffff for chip, and 0 for freeze
    // and spark. Those exact values therefore cannot be set here.
    if (hits_left != 255) a->hits_left = hits_left;
    if (chip_damage != 0xffff) a->chip_damage = chip_damage;
    if (combo_percent != 255) a->combo_percent = combo_percent;
    if (freeze_kind != 0) a->freeze_kind = freeze_kind;
    if (spark_variant != 0) a->spark_variant = spark_variant;
}

void SetAttackRecordGuardGauge(AttackData* a, uint16_t guard_damage, uint16_t crush_scale, uint16_t guard_regen_delay,
                               uint16_t guard_regen_rate) {
    // Each 0xffff argument keeps the current value.
    if (guard_damage != 0xffff) a->guard_damage = guard_damage;
    if (crush_scale != 0xffff) a->crush_scale = crush_scale;
    if (guard_regen_delay != 0xffff) a->guard_regen_delay = guard_regen_delay;
    if (guard_regen_rate != 0xffff) a->guard_regen_rate = guard_regen_rate;
}

void SetCaseReaction(HitCase* c, int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery,
                     bool zero_type_keeps) {
    // With zero_type_keeps, a type of 0 keeps the case's type; the other four fields are always
    // written.
    if (!(zero_type_keeps && type == 0)) c->type = type;
    c->stun = stun;
    c->knockback = knockback;
    c->launch = launch;
    c->recovery = recovery;
}

void SetAttackRecordHitReactions(AttackData* a, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                 int32_t recovery) {
    // Only the stand, crouch and air cases change, and type is written even when it is 0.
    SetCaseReaction(&a->stand_case, type, stun, knockback, launch, recovery, false);
    SetCaseReaction(&a->crouch_case, type, stun, knockback, launch, recovery, false);
    SetCaseReaction(&a->air_case, type, stun, knockback, launch, recovery, false);
}

void SetAttackRecordRepeatReaction(AttackData* a, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback,
                                   int8_t launch, int32_t recovery) {
    a->repeat_limit = limit;
    SetCaseReaction(&a->repeat_case, type, stun, knockback, launch, recovery, false);
}

void SetAttack(Fighter* fighter, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
               int32_t spark_kind) {
    // Attacks declared through the fighter always start with FREEZE_STRENGTH; ModifyAttack can
    // change it afterwards.
    SetAttackRecord(&fighter->attack, flags, attack_class, damage, strength, spark_kind, FREEZE_STRENGTH);
}

void ModifyAttack(Fighter* fighter, uint8_t hits_left, uint16_t chip_damage, uint8_t combo_percent, int32_t freeze_kind,
                  int32_t spark_variant) {
    ModifyAttackRecord(&fighter->attack, hits_left, chip_damage, combo_percent, freeze_kind, spark_variant);
}

void SetAttackGuardGauge(Fighter* fighter, uint16_t guard_damage, uint16_t crush_scale, uint16_t guard_regen_delay,
                         uint16_t guard_regen_rate) {
    SetAttackRecordGuardGauge(&fighter->attack, guard_damage, crush_scale, guard_regen_delay, guard_regen_rate);
}

void SetHitReactions(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    SetAttackRecordHitReactions(&fighter->attack, type, stun, knockback, launch, recovery);
}

void SetStandHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                         int32_t recovery) {
    // The single-case setters for stand, crouch and air keep the type when passed 0; the down and
    // counter setters always write it.
    SetCaseReaction(&fighter->attack.stand_case, type, stun, knockback, launch, recovery, true);
}

void SetCrouchHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                          int32_t recovery) {
    SetCaseReaction(&fighter->attack.crouch_case, type, stun, knockback, launch, recovery, true);
}

void SetAirHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                       int32_t recovery) {
    SetCaseReaction(&fighter->attack.air_case, type, stun, knockback, launch, recovery, true);
}

void SetDownHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                        int32_t recovery) {
    SetCaseReaction(&fighter->attack.down_case, type, stun, knockback, launch, recovery, false);
}

void SetCounterHitReaction(Fighter* fighter, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                           int32_t recovery) {
    SetCaseReaction(&fighter->attack.counter_case, type, stun, knockback, launch, recovery, false);
}

void SetRepeatHitReaction(Fighter* fighter, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                          int32_t recovery) {
    SetAttackRecordRepeatReaction(&fighter->attack, limit, type, stun, knockback, launch, recovery);
}

// Any value but 1 makes ApplyCleanHit play it as a reaction on the attacker.
void SetHitConnect(Fighter* fighter, int32_t reaction) { fighter->attack.connect = reaction; }

void SetAttackActive(Fighter* fighter, uint8_t value) { fighter->attack.active = value; }

// ClearAttack and SetAttackMarker differ only in the flags left in the record.
void ClearAttack(Fighter* fighter) { ClearAttackRecord(&fighter->attack, ATTACK_FLAGS_NONE); }

void SetAttackMarker(Fighter* fighter) { ClearAttackRecord(&fighter->attack, ATTACK_FLAGS_MARKER); }

void SetThrow(Fighter* fighter, uint8_t priority, int16_t x, int16_t y, int16_t reach_x, int16_t reach_y,
              int32_t reaction) {
    fighter->throw_priority = priority;
    fighter->throw_x = x;
    fighter->throw_y = y;
    fighter->throw_reach_x = reach_x;
    fighter->throw_reach_y = reach_y;
    fighter->throw_reaction = reaction;
}

// A running invulnerability is never shortened; the expired marker counts lowest.
static void DeclareInvuln(uint16_t* timer, uint16_t value) {
    // 0xffff counts as expired, so any value replaces it; otherwise the larger value wins. A timer
    // of 5 with value 3 stays 5, and a timer of 2 with value 3 becomes 3.
    if (*timer == 0xffff || *timer < value) *timer = value;
}

void SetDefenceState(Fighter* fighter, uint16_t strike_invuln, uint16_t ground_throw_invuln, uint16_t air_throw_invuln,
                     int16_t counter_window, uint32_t guard_flags) {
    DeclareInvuln(&fighter->strike_invuln, strike_invuln);
    DeclareInvuln(&fighter->ground_throw_invuln, ground_throw_invuln);
    DeclareInvuln(&fighter->air_throw_invuln, air_throw_invuln);
    // The counter window and guard flags are replaced outright, unlike the invulnerability timers.
    fighter->counter_window = counter_window;
    fighter->guard_flags = guard_flags;
}

void SetDefenceAllowed(Fighter* fighter, uint8_t value) { fighter->defence_allowed = value; }

void StartPowerUp(Fighter* fighter, int32_t mode, uint16_t phase1_frames, uint16_t phase2_frames) {
    // The start copies keep the full length of each phase beside the counters.
    fighter->power_up_mode = mode;
    fighter->power_up_frames = phase1_frames;
    fighter->power_up_frames_start = phase1_frames;
    fighter->power_up_end_frames = phase2_frames;
    fighter->power_up_end_frames_start = phase2_frames;
}

void UpdatePowerUp(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        // A frozen fighter's power-up timers stay unchanged that frame.
        if (IsFighterFrozen(&f)) continue;
        int32_t mode = f.power_up_mode;
        // Modes FREE to COST_5000 count the first phase down to 0, then switch to POWER_UP_AFTER
        // for the second phase.
        if (mode >= POWER_UP_FREE && mode <= POWER_UP_COST_5000) {
            f.power_up_frames = (uint16_t)(f.power_up_frames - 1);
            if (f.power_up_frames == 0) f.power_up_mode = POWER_UP_AFTER;
        } else if (mode == POWER_UP_AFTER) {
            f.power_up_end_frames = (uint16_t)(f.power_up_end_frames - 1);
            if (f.power_up_end_frames == 0) {
                // At the end of the second phase, mode returns to NONE and all four timers return
                // to 0xffff.
                f.power_up_mode = POWER_UP_NONE;
                f.power_up_frames = 0xffff;
                f.power_up_frames_start = 0xffff;
                f.power_up_end_frames = 0xffff;
                f.power_up_end_frames_start = 0xffff;
            }
        }
    }
}
