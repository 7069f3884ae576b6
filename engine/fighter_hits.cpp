/*
 * Resolves contact between the two fighters' attacks and sends each connecting attack through the
 * defender's defence system, then the ordinary guard, then the clean hit. ResolveFighterBoxHits
 * detects contact for both sides before changing anything. It then calls RunHitChain for each side
 * that connected, and RunHitChain picks the defence from DefenceSystemTable by the defender's row.
 * Each later step runs only while the earlier ones answered HIT_RESULT_NONE. The defence handlers
 * share SetReactionParams, which fills the defender's state record from the chosen HitCase, and
 * some of them overwrite its fields afterwards. A connecting frame ends the attack and records the
 * result and the hit point.
 */
#include "engine/fighter_hits.h"

#include "battle/services.h"
#include "engine/boxes.h"
#include "engine/damage.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/reactions.h"
#include "engine/sparks.h"
#include "engine/transitions.h"
#include "shell/game_state.h"

// Indexed by the defender's FighterTableRow. The dodge and none systems have no handler in
// RunHitChain, so those fighters go straight to the ordinary guard.
const uint8_t DefenceSystemTable[FIGHTER_IDS] = {
    DEFENCE_PARRY,        // 0 ran
    DEFENCE_DODGE,        // 1 hat
    DEFENCE_PARRY,        // 2 pat
    DEFENCE_TIMED_GUARD,  // 3 see
    DEFENCE_DODGE,        // 4 ray
    DEFENCE_PARRY,        // 5 zov
    DEFENCE_ABSORB,       // 6 mar
    DEFENCE_PUSH_GUARD,   // 7 shi
    DEFENCE_TIMED_GUARD,  // 8 fan
    DEFENCE_ABSORB,       // 9 mik
    DEFENCE_PUSH_GUARD,   // 10 men
    DEFENCE_ABSORB,       // 11 han
    DEFENCE_DODGE,        // 12 sat
    DEFENCE_PARRY,        // 13 tig
    DEFENCE_PUSH_GUARD,   // 14 esc
    DEFENCE_ABSORB,       // 15 mak
    DEFENCE_PUSH_GUARD,   // 16 qiv
    DEFENCE_NONE,         // 17 nal
    DEFENCE_PARRY,        // 18 dem
    DEFENCE_ABSORB,       // 19 lit
    DEFENCE_ABSORB,       // 20 tad
    DEFENCE_NONE,         // 21 fna
};

// 1 makes SetReactionParams push the defender along the attack direction, and 0 pushes it away
// from the side its opponent stands on. Only rows 17 and 21 hold 0.
const uint8_t KnockbackModeTable[FIGHTER_IDS] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0,
};

// A missing player or an id outside 0..21 falls back to the last row, 21, which has defence none
// and knockback mode 0.
int32_t FighterTableRow(const Fighter* fighter) {
    if (fighter->player == nullptr) return FIGHTER_IDS - 1;
    int32_t id = fighter->player->fighter_id;
    if (id < 0 || id >= FIGHTER_IDS) return FIGHTER_IDS - 1;
    return id;
}

// Keeps a within half_extent of b: returns a when it already lies there, else the edge of that
// range nearest to a. With a 100, b 40 and half_extent 30, d is 60, so the result is 40 + 30 = 70.
int16_t ClampHitPoint(int16_t a, int16_t b, int16_t half_extent) {
    int32_t d = a - b;
    int32_t ad = d < 0 ? -d : d;
    if (ad <= half_extent) return a;
    int32_t sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
    return static_cast<int16_t>(b + half_extent * sign);
}

namespace {

// Guard-height bits shared by AttackFlag and GuardFlag.
constexpr uint32_t kStandBit = 0x1;
constexpr uint32_t kCrouchBit = 0x2;
// Both heights together mean air cover in the stance and parry tests.
constexpr uint32_t kHighLowBits = kStandBit | kCrouchBit;

constexpr HeightReactions kTimedGuardReactions{REACTION_STAND_TIMED_GUARD, REACTION_CROUCH_TIMED_GUARD,
                                               REACTION_AIR_TIMED_GUARD};
constexpr HeightReactions kPushGuardReactions{REACTION_STAND_PUSH_GUARD, REACTION_CROUCH_PUSH_GUARD,
                                              REACTION_AIR_PUSH_GUARD};

// 0 and 255 both mean closed, so only 1..254 counts as open.
bool IsWindowOpen(uint8_t window) { return window != 0 && window != 255; }

// A defence stance declared in the guard flags: in the air it needs both
// heights; on the ground the height the attack shares with it.
HitCase* GuardCaseByStance(AttackData* attack, uint8_t airborne, uint32_t guard, const HeightReactions& reactions,
                           int32_t* reaction) {
    uint32_t flags = attack->flags;
    // Air cover needs an attack with any height and a stance that holds both heights.
    bool air = (flags & kHighLowBits) != 0 && (guard & kHighLowBits) == kHighLowBits;
    return PickGuardCase(attack, airborne, air, (flags & guard & kStandBit) != 0, (flags & guard & kCrouchBit) != 0,
                         reactions, reaction);
}

// A defence by this frame's inputs: back held, and down held for the crouch.
HitCase* GuardCaseByInputs(AttackData* attack, uint8_t airborne, uint8_t down, uint8_t back,
                           const HeightReactions& reactions, int32_t* reaction) {
    uint32_t flags = attack->flags;
    // In the air, holding back is enough for any attack with a height. On the ground, down picks
    // crouch and no down picks stand.
    bool air = (flags & kHighLowBits) != 0 && back == 1;
    bool stand = (flags & kStandBit) != 0 && down == 0 && back == 1;
    bool crouch = (flags & kCrouchBit) != 0 && down == 1 && back == 1;
    return PickGuardCase(attack, airborne, air, stand, crouch, reactions, reaction);
}

// A defence-system guard: by the stance in the guard flags when `by_stance`,
// else by this frame's inputs when `by_inputs`.
HitCase* DefenceCase(AttackData* attack, const Fighter* d, bool by_stance, bool by_inputs, uint8_t down, uint8_t back,
                     const HeightReactions& reactions, int32_t* reaction) {
    HitCase* use = nullptr;
    if (by_stance) use = GuardCaseByStance(attack, d->airborne, d->guard_flags, reactions, reaction);
    // The inputs are tried only when the stance gave no case.
    if (use == nullptr && by_inputs) use = GuardCaseByInputs(attack, d->airborne, down, back, reactions, reaction);
    return use;
}

}  // namespace

// An airborne defender can only get the air case, whatever stand and crouch say. On the ground,
// stand wins over crouch when both hold. *reaction is written only when a case is returned, so
// callers start it at 0.
HitCase* PickGuardCase(AttackData* attack, uint8_t airborne, bool air, bool stand, bool crouch,
                       const HeightReactions& reactions, int32_t* reaction) {
    if (airborne == 1) {
        if (!air) return nullptr;
        *reaction = reactions.air;
        return &attack->air_case;
    }
    if (stand) {
        *reaction = reactions.stand;
        return &attack->stand_case;
    }
    if (crouch) {
        *reaction = reactions.crouch;
        return &attack->crouch_case;
    }
    return nullptr;
}

// ---- timed guard (system 1) ----

int32_t TryTimedGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction,
                      AttackData* attack) {
    Fighter* d = attacker->opponent;
    uint32_t guard = d->guard_flags;
    bool window_open = IsWindowOpen(d->timed_guard_window);
    // Ready means an open window with back held, or a stance declaring timed guard with both
    // heights. Readiness gates the stance test, while the input test needs defence_allowed and an
    // open window instead.
    bool ready = (window_open && d->timed_guard_back == 1) ||
                 (guard & (GUARD_TIMED | kHighLowBits)) == (GUARD_TIMED | kHighLowBits);
    int32_t reaction = 0;
    HitCase* use = DefenceCase(attack, d, ready, d->defence_allowed == 1 && window_open, d->timed_guard_down,
                               d->timed_guard_back, kTimedGuardReactions, &reaction);
    if (use == nullptr) return HIT_RESULT_NONE;
    ApplyTimedGuard(attacker, object, x, y, direction, attack, use, reaction);
    return HIT_RESULT_TIMED_GUARD;
}

void ApplyTimedGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                     HitCase* hit_case, int32_t reaction) {
    Fighter* d = attacker->opponent;
    uint8_t s = attack->strength;
    d->timed_guard_reset = 1;
    // Power gained is the stand damage over 24, so 480 gives 20.
    AddPower(d, static_cast<uint16_t>(attack->stand_case.damage / 24));
    RequestTurnToOpponent(d);
    ClearSavedMotion(d);
    // This must run before the lines below, which overwrite its knockback direction, stun,
    // knockback, launch and recovery.
    SetReactionParams(d, direction, hit_case, object);
    d->state.knockback_dir = -d->opponent_side;
    // Strength 3 gives stun and knockback 1; strength 0 or 1 gives 0.
    int32_t push = s > 1 ? s - 2 : 0;
    d->state.stun = push;
    d->state.knockback = push;
    d->state.launch = 0;
    d->state.recovery = 1;
    SpawnHitSpark(s, 2, 1, direction, x, y);
    SetHitFlash(d, 2);
    // A fighter's hit sets all six freeze fields to strength + 10. An object's hit sets only the
    // middle three, to strength + 1.
    if (object == nullptr) {
        uint8_t n = static_cast<uint8_t>(s + 10);
        RequestFreeze(attacker, n, n, n, n, n, n);
    } else {
        uint8_t n = static_cast<uint8_t>(s + 1);
        RequestFreeze(attacker, 0, 0, n, n, n, 0);
    }
    PushPopupText(d, d->timed_guard_kind == 3 ? 12 : 15);
    ApplyReaction(d, reaction);
}

// ---- parry (system 2) ----

int32_t TryParry(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack) {
    Fighter* d = attacker->opponent;
    uint32_t flags = attack->flags;
    // Ready means an open parry window with defences allowed, or a stance declaring parry with
    // both heights.
    bool ready = (d->defence_allowed == 1 && d->parry_window >= 1 && d->parry_window <= 254) ||
                 (d->guard_flags & (GUARD_PARRY | kHighLowBits)) == (GUARD_PARRY | kHighLowBits);
    if (!ready) return HIT_RESULT_NONE;
    // The parry type doubles as height bits: 5 stand, 6 crouch, 7 both (air).
    uint32_t type = static_cast<uint32_t>(d->parry_type);
    int32_t reaction = 0;
    // On the ground stand is tested before crouch. In the air the parry type must cover both
    // heights.
    if (d->airborne == 0) {
        if ((flags & kStandBit) != 0 && (type & kStandBit) != 0) {
            reaction = REACTION_STAND_PARRY;
        } else if ((flags & kCrouchBit) != 0 && (type & kCrouchBit) != 0) {
            reaction = REACTION_CROUCH_PARRY;
        }
    } else if ((flags & kHighLowBits) != 0 && (type & kHighLowBits) == kHighLowBits) {
        reaction = REACTION_AIR_PARRY;
    }
    if (reaction == 0) return HIT_RESULT_NONE;
    // Context 3 picks spark variant 4 and popup 9 instead of 3 and 1.
    bool from_guard = d->parry_context == 3;
    d->parry_reset = 1;
    // Parry does not call SetReactionParams; only hit_by_object is set in the state record here.
    d->state.hit_by_object = object != nullptr ? 1 : 0;
    RequestTurnToOpponent(d);
    ClearSavedMotion(d);
    SpawnHitSpark(0, from_guard ? 4 : 3, 1, direction, x, y);
    SetHitFlash(d, 3);
    // A fighter's hit freezes the attacker for 16 and an object's hit for 8, with a matching
    // exemption requested for the defender.
    if (object == nullptr) {
        RequestFreeze(attacker, 16, 16, 16, 16, 16, 16);
        RequestFreezeExempt(d, 16);
    } else {
        RequestFreeze(attacker, 0, 0, 8, 8, 8, 0);
        RequestFreezeExempt(d, 8);
    }
    PushPopupText(d, from_guard ? 9 : 1);
    ApplyReaction(d, reaction);
    return HIT_RESULT_PARRY;
}

// ---- push guard (system 3) ----

int32_t TryPushGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction,
                     AttackData* attack) {
    Fighter* d = attacker->opponent;
    // A request of 255 rules push guard out. Otherwise it costs 100 power unless the free flag is
    // 1.
    bool affordable = d->push_guard_request != 255 && (d->push_guard_free == 1 || d->power >= 100);
    if (!affordable) return HIT_RESULT_NONE;
    int32_t reaction = 0;
    // The stance test always runs; the input test also needs defence_allowed.
    HitCase* use = DefenceCase(attack, d, true, d->defence_allowed == 1, d->push_guard_down, d->push_guard_back,
                               kPushGuardReactions, &reaction);
    if (use == nullptr) return HIT_RESULT_NONE;
    ApplyPushGuard(attacker, object, x, y, direction, attack, use, reaction);
    return HIT_RESULT_PUSH_GUARD;
}

void ApplyPushGuard(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                    HitCase* hit_case, int32_t reaction) {
    Fighter* d = attacker->opponent;
    uint8_t s = attack->strength;
    // Normal and special attacks give the attacker the stand damage over 48, so 480 gives 10. EX
    // and super attacks give nothing.
    if (attack->attack_class < ATTACK_CLASS_EX) {
        AddPower(attacker, static_cast<uint16_t>(attack->stand_case.damage / 48));
    }
    // The free flag is read before the spend. A free push guard shows popup 11, and power is spent
    // only when the flag is 0.
    bool free_request = d->push_guard_free == 1;
    if (d->push_guard_free == 0) SpendPower(d, 100);
    RequestTurnToOpponent(d);
    ClearSavedMotion(d);
    SetReactionParams(d, direction, hit_case, object);
    // Knockback is zeroed after SetReactionParams filled it from the case.
    d->state.knockback = 0;
    SpawnHitSpark(s, 5, 1, direction, x, y);
    SetHitFlash(d, 1);
    SetPushGuardFreeze(attacker, s, attack->freeze_kind);
    if (free_request) PushPopupText(d, 11);
    ApplyReaction(d, reaction);
}

// Kinds 1..4 set all six freeze fields to strength + 8. The object kind requests a freeze of 0,
// and any other kind requests nothing.
void SetPushGuardFreeze(Fighter* attacker, uint8_t strength, int32_t freeze_kind) {
    uint8_t n;
    if (freeze_kind >= FREEZE_MINIMAL && freeze_kind <= FREEZE_LONG) {
        n = static_cast<uint8_t>(strength + 8);
    } else if (freeze_kind == FREEZE_OBJECT) {
        n = 0;
    } else {
        return;
    }
    RequestFreeze(attacker, n, n, n, n, n, n);
}

// ---- absorb stance (system 4) ----

int32_t TryAbsorb(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack) {
    Fighter* d = attacker->opponent;
    // Absorb needs only the stance flag; it tests no height and no window.
    if ((d->guard_flags & GUARD_ABSORB) == 0) return HIT_RESULT_NONE;
    RequestTurnToOpponent(d);
    ClearSavedMotion(d);
    SpawnHitSpark(0, 6, 1, direction, x, y);
    if (object == nullptr) {
        RequestFreeze(attacker, 14, 14, 14, 14, 14, 14);
    } else {
        RequestFreeze(attacker, 0, 0, 7, 7, 7, 0);
    }
    bool air = d->airborne == 1;
    // The air case when airborne, else the stand case, even for a crouching defender.
    SetReactionParams(d, direction, air ? &attack->air_case : &attack->stand_case, object);
    ApplyReaction(d, air ? REACTION_AIR_ABSORB : REACTION_ABSORB);
    return HIT_RESULT_ABSORB;
}

// ---- shared steps ----

void SetReactionParams(Fighter* defender, int8_t direction, HitCase* hit_case, GameObject* object) {
    StateRecord* st = &defender->state;
    // Clears the step frame and the frame locals so the reaction state starts fresh.
    st->step_frame = 0;
    for (int32_t& local : st->frame_locals) local = 0;
    // Mode 1 pushes along the attack direction; mode 0 pushes away from the opponent's side.
    st->knockback_dir = KnockbackModeTable[FighterTableRow(defender)] == 1 ? direction : -defender->opponent_side;
    st->stun = hit_case->stun;
    st->knockback = hit_case->knockback;
    st->launch = hit_case->launch;
    st->recovery = hit_case->recovery;
    st->hit_by_object = object != nullptr ? 1 : 0;
    st->ko_hit = 0;
    st->reaction_locals[0] = 0;
    st->reaction_locals[1] = -1;
    st->reaction_locals[2] = -1;
    Fighter* a = defender->opponent;
    // Adds 1 stun when the attacker faces its opponent and the defender's counter window is
    // non-zero. This comes before the down halving, so stun 9 becomes 10 and then 5.
    if (a->facing == a->opponent_side && defender->counter_window != 0) st->stun += 1;
    // A downed defender takes half the stun, three quarters of the launch (8 becomes 6) and
    // recovery 2.
    if (defender->down == 1) {
        st->stun = st->stun / 2;
        st->launch = st->launch * 3 / 4;
        st->recovery = 2;
    }
}

void SetHitFlash(Fighter* defender, int32_t spark_variant) {
    // Every variant vibrates. Variants 1..8 flash with their own number, 9 maps to flash 1 and 10
    // to flash 9; any other variant flashes nothing.
    SetVibrate(defender, 1);
    if (spark_variant >= 1 && spark_variant <= 8) {
        SetFlash(defender, spark_variant);
    } else if (spark_variant == 9) {
        SetFlash(defender, 1);
    } else if (spark_variant == 10) {
        SetFlash(defender, 9);
    }
}

int32_t RunHitChain(Fighter* attacker, GameObject* object, int16_t x, int16_t y, int8_t direction, AttackData* attack,
                    uint8_t trade) {
    int32_t answer = HIT_RESULT_NONE;
    // The defender is the attacker's opponent, and its row picks the defence.
    switch (DefenceSystemTable[FighterTableRow(attacker->opponent)]) {
    case DEFENCE_TIMED_GUARD: answer = TryTimedGuard(attacker, object, x, y, direction, attack); break;
    case DEFENCE_PARRY: answer = TryParry(attacker, object, x, y, direction, attack); break;
    case DEFENCE_PUSH_GUARD: answer = TryPushGuard(attacker, object, x, y, direction, attack); break;
    case DEFENCE_ABSORB: answer = TryAbsorb(attacker, object, x, y, direction, attack); break;
    default: break;  // dodge and none have no handler
    }
    // ApplyCleanHit is the last step and is the only one that receives the trade flag.
    if (answer == HIT_RESULT_NONE) answer = TryGuard(attacker, object, x, y, direction, attack);
    if (answer == HIT_RESULT_NONE) answer = ApplyCleanHit(attacker, object, x, y, direction, attack, trade);
    return answer;
}

// ---- the fighter hit test ----

void EndAttack(AttackData* attack, int32_t result) {
    // ResolveFighterBoxHits calls this only for attacks with hits_left above 0.
    attack->active = 0;
    attack->hits_left = static_cast<uint8_t>(attack->hits_left - 1);
    attack->result = result;
}

// Box offsets are in units of 20, and x is mirrored by facing. The hit point is the attacker box's
// centre clamped into the defender box's extent. For example, a at 1000 with box x 3 facing 1
// gives 1060, and b at 1200 with box x -2 facing -1 gives 1240. Half_width 1 gives 20, so x is
// 1220.
Contact FindContact(const PlacedFrame& a, int32_t a_first, const PlacedFrame& b, int32_t b_first, bool auto_hit) {
    int32_t i = 0;
    int32_t j = 0;
    // i and j receive the indices of the touching boxes.
    if (!FindTouchingBoxes(a, a_first, b, b_first, auto_hit, &i, &j)) return Contact{false, 0, 0};
    const Box* ab = &a.frame->boxes[i];
    const Box* bb = &b.frame->boxes[j];
    int16_t x =
        ClampHitPoint(static_cast<int16_t>(a.x + 20 * ab->x * a.facing),
                      static_cast<int16_t>(b.x + 20 * bb->x * b.facing), static_cast<int16_t>(20 * bb->half_width));
    int16_t y = ClampHitPoint(static_cast<int16_t>(a.y + 20 * ab->y), static_cast<int16_t>(b.y + 20 * bb->y),
                              static_cast<int16_t>(20 * bb->half_height));
    return Contact{true, x, y};
}

namespace {

// First contact of a's active attack with d's boxes first_box..first_box + 3.
Contact DetectContact(Fighter* a, Fighter* d, int32_t first_box) {
    // A frozen attacker hits only when exempt, and strike invulnerability yields only to
    // ATTACK_IGNORE_INVULN.
    if (a->freeze != 0 && a->freeze_exempt == 0) return Contact{false, 0, 0};
    if (a->attack.active != 1) return Contact{false, 0, 0};
    uint32_t flags = a->attack.flags;
    if (d->strike_invuln != 0 && (flags & ATTACK_IGNORE_INVULN) == 0) return Contact{false, 0, 0};
    // The attacker's boxes are searched from index 1 and the defender's from first_box.
    return FindContact(PlaceFighterFrame(a), 1, PlaceFighterFrame(d), first_box, (flags & ATTACK_AUTO_HIT) != 0);
}

}  // namespace

void ResolveFighterBoxHits(BattleWorld* world, int32_t first_box) {
    Contact contacts[2];
    // Both sides are detected before anything changes.
    for (int32_t side = 0; side < 2; ++side) {
        contacts[side] = DetectContact(&world->fighters[side], &world->fighters[1 - side], first_box);
    }
    // Side 0 resolves first, so its reaction is applied before side 1's hit runs. An answer of
    // HIT_RESULT_NONE leaves the attack active.
    for (int32_t side = 0; side < 2; ++side) {
        Fighter* a = &world->fighters[side];
        const Contact& c = contacts[side];
        if (!c.found || a->attack.hits_left == 0) continue;
        // A trade means both sides connected in the same frame. It is passed to the clean hit and
        // holds back the hit action windows.
        bool trade = contacts[1 - side].found;
        // Fighter hits pass no object, so the handlers take their fighter freeze paths.
        int32_t answer = RunHitChain(a, nullptr, c.x, c.y, a->facing, &a->attack, trade ? 1 : 0);
        if (answer == HIT_RESULT_NONE) continue;
        EndAttack(&a->attack, answer);
        a->attack.hit_x = c.x;
        a->attack.hit_y = c.y;
        if (!trade) OpenHitActionWindows(a);
    }
}

// The defender's boxes are searched from index 5.
void ResolveFighterHits(BattleWorld* world) { ResolveFighterBoxHits(world, 5); }
