/*
 * Resolves the damage end of a hit. TryGuard picks a guard case and hands it to ApplyGuard, which
 * applies chip damage, guard-gauge damage, power, and then either a guard crush or a blockstun
 * reaction. ApplyCleanHit picks a hit case, calls ApplyHitDamage, and updates the attacker's combo
 * record and the defender's reaction. Damage passes through the per-fighter tables below, and each
 * step is cut to 16 bits. The attacker's combo_hits, combo_moves, damage_scale and guarded_hits
 * carry state from hit to hit, and the freeze helpers set each outcome's freeze from the attack's
 * strength and freeze kind.
 */
#include "engine/damage.h"

#include "battle/services.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/reactions.h"
#include "engine/sparks.h"
#include "shell/game_state.h"

// Percent of damage taken, by fighter id: damage is multiplied by 100 / defence.
const uint8_t DefencePercentTable[FIGHTER_IDS] = {
    100, 98, 100, 107, 100, 97,  120, 92,  97,  95,  100,  // ran .. men
    90,  91, 100, 94,  100, 140, 100, 100, 100, 120, 100,  // han .. fna
};

namespace {
// Each macro is one eleven-entry percentage row, indexed 0..10 by a decile or a capped hit count;
// 100 leaves the value unchanged.
#define QV_GUTS_RISE 100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110
#define QV_GUTS_FAN 100, 100, 100, 100, 100, 100, 105, 110, 115, 120, 125
#define QV_GUTS_FLAT 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100
#define QV_DEF_NORMAL 100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50
#define QV_GUARD_A 100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50
#define QV_GUARD_B 100, 90, 80, 70, 60, 50, 45, 40, 35, 30, 25
#define QV_GUARD_C 50, 45, 40, 35, 30, 25, 23, 21, 19, 17, 15
#define QV_GUARD_SEE 40, 38, 36, 34, 32, 30, 28, 26, 24, 22, 20
}  // namespace

// Attackers hit harder as they lose life; by the attacker's lost-life decile.
const uint8_t AttackerGutsTable[FIGHTER_IDS][11] = {
    {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE},  // 0-5
    {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_FAN},  {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE},  // 6-11
    {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE}, {QV_GUTS_RISE},  // 12-17
    {QV_GUTS_FLAT}, {QV_GUTS_FLAT}, {QV_GUTS_FLAT}, {QV_GUTS_FLAT},                                  // 18-21
};

// Defenders take less as they lose life; by the defender's lost-life decile.
const uint8_t DefenderGutsTable[FIGHTER_IDS][11] = {
    {QV_DEF_NORMAL},                                // 0 ran
    {100, 96, 92, 88, 84, 80, 76, 72, 68, 64, 60},  // 1 hat
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},                                // 2 pat, 3 see
    {100, 97, 94, 91, 88, 85, 82, 79, 76, 73, 70},  // 4 ray
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},  // 5-7
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},  // 8-10
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},                                // 11, 12
    {100, 98, 96, 94, 92, 90, 80, 70, 60, 50, 40},  // 13 tig
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},                                // 14-16
    {100, 95, 90, 85, 80, 75, 70, 60, 50, 40, 30},  // 17 nal
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},
    {QV_DEF_NORMAL},  // 18-21
};

// Guard-gauge damage falls off over a blockstring; by the attacker's guarded_hits.
const uint8_t GuardDamageTable[FIGHTER_IDS][11] = {
    {QV_GUARD_A},    // 0 ran
    {QV_GUARD_A},    // 1 hat
    {QV_GUARD_B},    // 2 pat
    {QV_GUARD_SEE},  // 3 see
    {QV_GUARD_A},    // 4 ray
    {QV_GUARD_C},    // 5 zov
    {QV_GUARD_A},    // 6 mar
    {QV_GUARD_B},    // 7 shi
    {QV_GUARD_A},    // 8 fan
    {QV_GUARD_B},    // 9 mik
    {QV_GUARD_C},    // 10 men
    {QV_GUARD_A},    // 11 han
    {QV_GUARD_A},    // 12 sat
    {QV_GUARD_A},    // 13 tig
    {QV_GUARD_A},    // 14 esc
    {QV_GUARD_B},    // 15 mak
    {QV_GUARD_A},    // 16 qiv
    {QV_GUTS_FLAT},  // 17 nal
    {QV_GUARD_B},    // 18 dem
    {QV_GUARD_C},    // 19 lit
    {QV_GUARD_A},    // 20 tad
    {QV_GUTS_FLAT},  // 21 fna
};

// This is the lowest damage_scale a combo can fall to, out of 10000. Every row here is 1000, so
// scaling never drops a hit below a tenth of its unscaled damage.
const uint16_t ComboFloorTable[FIGHTER_IDS] = {
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
};

#undef QV_GUTS_RISE
#undef QV_GUTS_FAN
#undef QV_GUTS_FLAT
#undef QV_DEF_NORMAL
#undef QV_GUARD_A
#undef QV_GUARD_B
#undef QV_GUARD_C
#undef QV_GUARD_SEE

namespace {

// Stand and crouch are tested as bits 0 and 1 of both the attack flags and the defender's guard
// flags.
constexpr uint32_t kStandBit = 0x1;
constexpr uint32_t kCrouchBit = 0x2;

// These are the reactions handed to PickGuardCase for a standing, crouching and air guard.
constexpr HeightReactions kGuardReactions{REACTION_STAND_GUARD, REACTION_CROUCH_GUARD, REACTION_AIR_GUARD};

bool IsTraining() { return Game.game_mode == MODE_TRAINING; }

// A counter hit needs the attacker facing the opponent's side and the defender inside a counter
// window. ApplyCleanHit and ApplyHitDamage both test it, so the case choice and the 125% bonus
// agree.
bool IsCounterHit(const Fighter* a, const Fighter* d) {
    return a->facing == a->opponent_side && d->counter_window != 0;
}

// Lost-life decile 0..10 of a fighter for the guts tables.
int32_t LifeDecile(const Fighter* f) {
    int32_t max_life = MaxLifeTable[FighterTableRow(f)];
    // Example: max life 10000 gives step 1000, so life 6500 gives (10000 - 6500) / 1000 = 3. A max
    // life under 10 gives step 0 and decile 0, and life above max clamps to 0.
    int32_t step = max_life / 10;
    if (step <= 0) return 0;
    int32_t decile = (max_life - static_cast<int32_t>(f->life)) / step;
    if (decile < 0) return 0;
    if (decile > 10) return 10;
    return decile;
}

// Every damage step keeps its result at 16 bits.
uint16_t Step(uint32_t value) { return static_cast<uint16_t>(value); }

// The amount is cut to 8 bits and passed as all six arguments of RequestFreeze.
void RequestEqualFreeze(Fighter* a, uint32_t amount) {
    uint8_t n = static_cast<uint8_t>(amount);
    RequestFreeze(a, n, n, n, n, n, n);
}

// Projectile hits are recorded as 137 plus the object type and the fighter's own moves as its
// current state, so both share the combo_moves record.
int32_t MoveId(const Fighter* a, const GameObject* object) {
    return object != nullptr ? 137 + object->type : a->state.current;
}

// The defender's motion is kept only while a friction push runs; any other motion is dropped
// before a new reaction starts.
void SaveOrClearMotion(Fighter* d) {
    if (d->motion.mode == MOTION_FRICTION_PUSH) {
        SaveMotion(d);
    } else {
        ClearSavedMotion(d);
    }
}

}  // namespace

// ---- guard ----

int32_t TryGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack) {
    Fighter* d = attacker->opponent;
    uint32_t flags = attack->flags;
    uint32_t guard = d->guard_flags;
    // An unguardable attack skips every check and changes nothing.
    if ((flags & ATTACK_UNGUARDABLE) != 0) return HIT_RESULT_NONE;
    // In the air a guard of both heights, against an air-guardable attack or
    // with the guard that takes anything in the air.
    bool high_low = (guard & (GUARD_STAND | GUARD_CROUCH)) == (GUARD_STAND | GUARD_CROUCH);
    bool air = high_low && ((flags & ATTACK_GUARD_AIR) != 0 || (guard & GUARD_AIR_ANY) != 0);
    int32_t reaction = 0;
    // PickGuardCase chooses the guard case and writes the reaction to play. A null case means no
    // guard fits, and then nothing is changed.
    HitCase* use = PickGuardCase(attack, d->airborne, air, (flags & guard & kStandBit) != 0,
                                 (flags & guard & kCrouchBit) != 0, kGuardReactions, &reaction);
    if (use == nullptr) return HIT_RESULT_NONE;
    ApplyGuard(attacker, object, x, y, direction, attack, use, reaction);
    return HIT_RESULT_GUARD;
}

void ApplyGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                HitCase* hit_case, int32_t reaction) {
    Fighter* a = attacker;
    Fighter* d = attacker->opponent;
    uint8_t s = attack->strength;
    uint16_t stand_damage = attack->stand_case.damage;

    // Chip damage, chip_hits and the combo-start reset apply only to classes above normal.
    // Resetting combo_start_life keeps chip from counting in a later combo's shown damage.
    uint8_t chip_ko = 0;
    if (attack->attack_class > ATTACK_CLASS_NORMAL) {
        chip_ko = ApplyChipDamage(a, attack->chip_damage, attack->flags);
        a->chip_hits = static_cast<uint8_t>(a->chip_hits + 1);
        d->combo_start_life = d->life;
    }
    // The gauge is hit before guarded_hits is counted, so the first blocked hit uses column 0 of
    // GuardDamageTable.
    ApplyGuardGaugeDamage(a, attack->guard_damage);
    a->guarded_hits = static_cast<uint8_t>(a->guarded_hits + 1);
    d->guard_regen_delay = attack->guard_regen_delay;
    d->guard_regen_rate = attack->guard_regen_rate;
    // Power comes from the standing damage: 960 gives the attacker 20 (none for EX class and
    // above) and the defender 10.
    if (attack->attack_class < ATTACK_CLASS_EX) AddPower(a, static_cast<uint16_t>(stand_damage / 48));
    AddPower(d, static_cast<uint16_t>(stand_damage / 96));

    // ApplyGuardGaugeDamage sets 0xffff only when a hit lands on an already empty gauge. A crush
    // therefore takes one hit to empty the gauge and another to break it.
    bool broken = d->guard_gauge == 0xffff;
    bool no_stun = (d->guard_flags & GUARD_NO_STUN) != 0;
    // Blockstun is set up unless the guard has GUARD_NO_STUN; a chip knock-out or a crush
    // overrides that flag.
    if (chip_ko || broken || !no_stun) {
        RequestTurnToOpponent(d);
        SaveOrClearMotion(d);
        SetReactionParams(d, direction, hit_case, object);
        StateRecord* st = &d->state;
        // A chip knock-out takes the air case's stun and travel and marks the hit as a KO. A plain
        // block uses the strength for both stun and knock-back.
        if (chip_ko) {
            st->stun = attack->air_case.stun;
            st->knockback = attack->air_case.knockback;
            st->launch = attack->air_case.launch;
            st->recovery = 4;
            st->ko_hit = 1;
        } else {
            st->stun = s;
            st->knockback = s;
            st->launch = 0;
            st->recovery = 1;
            st->ko_hit = 0;
        }
    }

    // The spark kind depends on crush, special class, and whether a projectile struck.
    int32_t spark;
    if (broken) {
        spark = 11;
    } else if (attack->attack_class > ATTACK_CLASS_NORMAL) {
        spark = object != nullptr ? 10 : 8;
    } else {
        spark = object != nullptr ? 9 : 7;
    }
    SpawnHitSpark(s, spark, 1, direction, x, y);
    SetHitFlash(d, 1);
    if (chip_ko) {
        SetChipKoFreeze(a, s, attack->freeze_kind);
    } else {
        SetGuardFreeze(a, s, attack->freeze_kind);
    }
    if (broken) PushPopupText(d, 10);

    // Only launch types 11..23 give a chip knock-out its reaction, shifted by 8 as in clean hits.
    if (chip_ko) {
        int32_t t = attack->air_case.type;
        if (t >= 11 && t <= 23) ApplyReaction(d, t + 8);
    } else if (broken) {
        // Guard crush: the gauge refills and the defender is opened up.
        d->guard_gauge = 10000;
        // The crush sets the attacker's damage_scale to crush_scale for the follow-up; crush_scale
        // is 10000 unless the move set it.
        a->damage_scale = attack->crush_scale;
        d->turn_request = 0;
        SetComboEndFlag(d, 0);
        SetAfterImage(d, 0, 255);
        StateRecord* st = &d->state;
        // Crush stun is five times the hit case's stun, and knock-back and launch are halved.
        st->stun = hit_case->stun * 5;
        st->knockback = hit_case->knockback / 2;
        st->launch = hit_case->launch / 2;
        int32_t t = hit_case->type;
        // Types 8..10 map to reaction type + 8, as in a clean hit.
        if (t >= 8 && t <= 10) {
            ApplyReaction(d, t + 8);
        } else if (t >= 11 && t <= 23) {
            // Every launch type becomes the same launch, variant 3.
            ApplyReaction(d, REACTION_LAUNCH_FIRST + 3);
        }
    } else if (!no_stun) {
        // Plain blockstun plays the reaction chosen by PickGuardCase.
        ApplyReaction(d, reaction);
    }
}

uint8_t ApplyChipDamage(Fighter* attacker, uint16_t chip_damage, uint32_t flags) {
    Fighter* d = attacker->opponent;
    // Once the round is decided, chip changes nothing.
    if (FighterWorld(attacker)->round_result != ROUND_UNDECIDED) return 0;
    if (d->life != 0) {
        // Chip damage never knocks out by itself.
        d->life = d->life < chip_damage ? 0 : static_cast<uint16_t>(d->life - chip_damage);
        return 0;
    }
    // A chip knock-out happens only when the defender is already at 0 life: life 30 under 50 chip
    // drops to 0 and returns 0, and the next chip returns 1. It also needs ko still 255, no
    // ATTACK_NO_KO flag, and a mode other than training.
    if (d->ko == 255 && (flags & ATTACK_NO_KO) == 0 && !IsTraining()) {
        d->ko = 1;
        d->combo_start_life = d->life;
        return 1;
    }
    return 0;
}

void ApplyGuardGaugeDamage(Fighter* attacker, uint16_t guard_damage) {
    Fighter* d = attacker->opponent;
    // Columns stop at 10, so blockstrings of 10 or more hits all use the last column.
    int32_t column = attacker->guarded_hits < 10 ? attacker->guarded_hits : 10;
    // Example: guard_damage 720 on a QV_GUARD_B row with 3 prior blocked hits gives 720 * 70 / 100
    // = 504.
    uint16_t n = Step(static_cast<uint32_t>(guard_damage) * GuardDamageTable[FighterTableRow(attacker)][column] / 100);
    // An empty gauge is marked 0xffff, which ApplyGuard reads as a guard crush; a hit larger than
    // what remains stops at 0.
    if (d->guard_gauge == 0) {
        d->guard_gauge = 0xffff;
    } else if (d->guard_gauge < n) {
        d->guard_gauge = 0;
    } else {
        d->guard_gauge = static_cast<uint16_t>(d->guard_gauge - n);
    }
}

// ---- clean hit ----

int32_t ApplyCleanHit(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                      uint8_t trade) {
    Fighter* a = attacker;
    Fighter* d = attacker->opponent;
    uint8_t s = attack->strength;
    bool counter = IsCounterHit(a, d);

    // Cases are tried in order: repeat limit, counter, down, air, stand, crouch. The counter and
    // down cases count only when their type is not HIT_REACTION_UNUSED.
    HitCase* use;
    if (IsRepeatLimitReached(a, object)) {
        use = &attack->repeat_case;
    } else if (attack->counter_case.type != HIT_REACTION_UNUSED && counter) {
        use = &attack->counter_case;
    } else if (attack->down_case.type != HIT_REACTION_UNUSED && d->down == 1) {
        use = &attack->down_case;
    } else if (d->airborne == 1) {
        use = &attack->air_case;
    } else if (d->crouching == 0) {
        use = &attack->stand_case;
    } else {
        use = &attack->crouch_case;
    }

    uint8_t ko = ApplyHitDamage(a, use->damage, attack->flags);
    // A knock-out always launches.
    if (ko && use->type < 11) use = &attack->air_case;

    // Armour without a knock-out skips the combo record and the reaction, but the hit still deals
    // damage, sparks and freeze.
    bool armour = (d->guard_flags & GUARD_ARMOUR) != 0;
    if (ko || !armour) {
        // Moves past COMBO_MOVES are counted but not recorded, so IsRepeatLimitReached sees only
        // the first COMBO_MOVES.
        if (a->combo_hits < COMBO_MOVES) a->combo_moves[a->combo_hits] = static_cast<int16_t>(MoveId(a, object));
        a->combo_hits = static_cast<uint8_t>(a->combo_hits + 1);
        // Example: scale 10000 and a normal strength-3 move (combo_percent 86) leave 8600.
        a->damage_scale = Step(static_cast<uint32_t>(a->damage_scale) * attack->combo_percent / 100);
        uint16_t floor = ComboFloorTable[FighterTableRow(a)];
        if (a->damage_scale < floor) {
            a->damage_scale = floor;
        } else {
            // Growth applies only above the floor. With scale_restore 0, strength 3 and normal
            // class, the growth is (10000 - 0) * 7 * 100 / 10000 = 700; the next such hit adds
            // (10000 - 1400) * 7 * 100 / 10000 = 602. Specials grow half as fast.
            int32_t k = attack->attack_class > ATTACK_CLASS_NORMAL ? 50 : 100;
            int32_t growth = (10000 - 2 * a->scale_restore) * (10 - s) * k / 10000;
            a->scale_restore = static_cast<int16_t>(a->scale_restore + growth);
        }
        if (a->combo_hits > 1) {
            a->combo_display_timer = 0;
            a->combo_display_hits = a->combo_hits;
            // Shown damage is the life lost since combo_start_life, which guards and armour hits
            // reset.
            a->combo_display_damage = static_cast<int16_t>(d->combo_start_life - d->life);
            a->combo_display_scale = a->damage_scale;
        }
    } else {
        // Armour resets the combo start, so absorbed hits are not counted in a later display.
        d->combo_start_life = d->life;
    }

    // ATTACK_AUTO_HIT suppresses both sparks; a counter adds a second spark whose kind depends on
    // the defender's row.
    if ((attack->flags & ATTACK_AUTO_HIT) == 0) {
        if (counter) SpawnHitSpark(s, FighterTableRow(d) == 6 ? 28 : 27, 1, direction, x, y);
        SpawnHitSpark(s, attack->spark_kind, attack->spark_variant, direction, x, y);
    }
    if (ko || !armour) SetHitFlash(d, attack->spark_variant);
    if (ko) {
        SetKoFreeze(a, s, attack->freeze_kind);
    } else {
        SetHitFreeze(a, s, attack->freeze_kind);
    }
    // The first-hit popup goes to the attacker only if it has not been hit itself and this is no
    // trade; was_hit stops it from repeating.
    if (d->was_hit == 0) {
        if (a->was_hit == 0 && trade == 0) PushPopupText(a, 8);
        d->was_hit = 1;
    }
    if (counter) {
        SetScreenShakeX(static_cast<int8_t>(direction * 5));
        PushPopupText(a, (a->facing == d->facing && a->combo_hits == 1) ? 0 : 2);
    }
    if (ko) PushPopupText(a, 7);

    // A knock-out always gets its reaction; otherwise ATTACK_NO_REACTION or armour skips it.
    if (ko || ((attack->flags & ATTACK_NO_REACTION) == 0 && !armour)) {
        uint16_t stand_damage = attack->stand_case.damage;
        if (attack->attack_class < ATTACK_CLASS_EX && (attack->flags & ATTACK_IGNORE_INVULN) == 0) {
            // Attacker power is 1/24 of the standing damage, or 1/96 on a downed defender, and
            // none for EX class and up or ATTACK_IGNORE_INVULN. The defender gets 1/12.
            AddPower(a, static_cast<uint16_t>(d->down == 1 ? stand_damage / 96 : stand_damage / 24));
        }
        AddPower(d, static_cast<uint16_t>(stand_damage / 12));
        d->turn_request = 0;
        SetComboEndFlag(d, 0);
        SetAfterImage(d, 0, 255);
        SetReactionParams(d, direction, use, object);
        d->state.ko_hit = ko ? 1 : 0;
        SaveOrClearMotion(d);
        // Types 8..23 map to reaction type + 8. Type 1, the default of the down, counter and
        // repeat cases, starts no reaction here.
        if (use->type >= 8 && use->type <= 23) ApplyReaction(d, use->type + 8);
    }

    // A connect value other than 1 (the default from SetAttackRecord) plays that reaction on the
    // attacker and clears both fighters' saved and push motion, unless the hit is a trade.
    if (attack->connect != 1 && trade == 0) {
        d->turn_request = 0;
        SetComboEndFlag(d, 0);
        SetAfterImage(d, 0, 255);
        ClearSavedMotion(a);
        ClearSavedMotion(d);
        ClearPushMotion(a);
        ClearPushMotion(d);
        ApplyReaction(a, attack->connect);
        ApplyOwnMotion(a);
        if (!armour) ApplyOwnMotion(d);
    }
    return HIT_RESULT_HIT;
}

uint8_t IsRepeatLimitReached(Fighter* attacker, GameObject* object) {
    // The limit is read from the projectile's record when one struck.
    const AttackData* attack = object != nullptr ? &object->attack : &attacker->attack;
    uint8_t limit = attack->repeat_limit;
    if (limit == 255) return 0;
    int32_t move = MoveId(attacker, object);
    int32_t seen = attacker->combo_hits < COMBO_MOVES ? attacker->combo_hits : COMBO_MOVES;
    // The count starts at 1 for the current hit, which ApplyCleanHit records only afterwards.
    // Limit 3 with the move twice in combo_moves gives 3 and selects the repeat case; limit 255
    // never triggers.
    int32_t count = 1;
    for (int32_t i = 0; i < seen; ++i) {
        if (attacker->combo_moves[i] == move) ++count;
    }
    return count >= limit ? 1 : 0;
}

uint8_t ApplyHitDamage(Fighter* attacker, uint16_t damage, uint32_t flags) {
    Fighter* a = attacker;
    Fighter* d = attacker->opponent;
    // Example through every step: 1000 damage at attacker decile 0 (100%), defence 100, and
    // defender decile 2 on a normal row (90%) gives 900. A counter makes it 1125, and damage_scale
    // 8600 makes 967.
    uint16_t v = Step(static_cast<uint32_t>(damage) * AttackerGutsTable[FighterTableRow(a)][LifeDecile(a)] / 100);
    // The defence table has no zero; a zeroed record must not divide by zero.
    if (d->defence != 0) v = Step(static_cast<uint32_t>(v) * 100 / d->defence);
    v = Step(static_cast<uint32_t>(v) * DefenderGutsTable[FighterTableRow(d)][LifeDecile(d)] / 100);
    // Mash reduction applies only from the second hit of a combo, and not for ATTACK_IGNORE_INVULN
    // attacks.
    if ((flags & ATTACK_IGNORE_INVULN) == 0 && a->combo_hits > 0) {
        switch (d->mash_level) {
        case 1: v = Step(static_cast<uint32_t>(v) * 95 / 100); break;
        case 2: v = Step(static_cast<uint32_t>(v) * 85 / 100); break;
        case 3: v = Step(static_cast<uint32_t>(v) * 70 / 100); break;
        default: break;
        }
    }
    if (IsCounterHit(a, d)) v = Step(static_cast<uint32_t>(v) * 125 / 100);
    v = Step(static_cast<uint32_t>(v) * a->damage_scale / 10000);
    // Downed defenders take half, rounded down.
    if (d->down == 1) v = static_cast<uint16_t>(v / 2);
    // The value is computed but not applied once the round is decided.
    if (FighterWorld(attacker)->round_result != ROUND_UNDECIDED) return 0;
    // Only damage above the remaining life knocks out; damage equal to it leaves life at 0 through
    // the subtraction below, with no KO.
    if (d->life < v) {
        d->life = 0;
        if (d->ko == 255 && (flags & ATTACK_NO_KO) == 0 && !IsTraining()) {
            d->ko = 1;
            d->combo_start_life = 0;
            return 1;
        }
        return 0;
    }
    d->life = static_cast<uint16_t>(d->life - v);
    return 0;
}

// ---- freezes ----

void SetGuardFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind) {
    // MINIMAL..LONG give strength + 7, so 10 for strength 3. Object freezes give 0, and other
    // kinds request nothing.
    if (freeze_kind >= FREEZE_MINIMAL && freeze_kind <= FREEZE_LONG) {
        RequestEqualFreeze(attacker, strength + 7u);
    } else if (freeze_kind == FREEZE_OBJECT) {
        RequestEqualFreeze(attacker, 0);
    }
}

// Any kind from MINIMAL to OBJECT gives 2 * strength + 7, which is 13 for strength 3.
void SetChipKoFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind) {
    if (freeze_kind >= FREEZE_MINIMAL && freeze_kind <= FREEZE_OBJECT) {
        RequestEqualFreeze(attacker, 2u * strength + 7u);
    }
}

// Only FREEZE_STRENGTH scales, so strength 3 gives 9; unknown kinds request nothing.
void SetHitFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind) {
    switch (freeze_kind) {
    case FREEZE_MINIMAL: RequestEqualFreeze(attacker, 1); break;
    case FREEZE_SHORT: RequestEqualFreeze(attacker, 4); break;
    case FREEZE_STRENGTH: RequestEqualFreeze(attacker, strength + 6u); break;
    case FREEZE_LONG: RequestEqualFreeze(attacker, 30); break;
    case FREEZE_OBJECT: RequestEqualFreeze(attacker, 0); break;
    default: break;
    }
}

// Knock-out freezes are longer than hit freezes of the same kind. The strength and object kinds
// both give 2 * strength + 12, which is 18 for strength 3.
void SetKoFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind) {
    switch (freeze_kind) {
    case FREEZE_MINIMAL: RequestEqualFreeze(attacker, 1); break;
    case FREEZE_SHORT: RequestEqualFreeze(attacker, 6); break;
    case FREEZE_STRENGTH: RequestEqualFreeze(attacker, 2u * strength + 12u); break;
    case FREEZE_LONG: RequestEqualFreeze(attacker, 60); break;
    case FREEZE_OBJECT: RequestEqualFreeze(attacker, 2u * strength + 12u); break;
    default: break;
    }
}
