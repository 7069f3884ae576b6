#pragma once
// What zov's special states and super share: the runner with zov's own
// on-hit declaration, the close-out, and the flashes left at impact.

#include "fighters/kit/fighter_kit.h"

constexpr uint8_t ZOV_LAYER_SPECIAL = 6;
constexpr uint8_t ZOV_LAYER_EX = 7;
constexpr uint8_t ZOV_LAYER_SUPER = 8;
constexpr uint16_t ZOV_SPECIAL_POWER = 64;  // gained by the weak and strong versions
constexpr int32_t ZOV_EX_AFTER_IMAGE = 5;
constexpr int16_t ZOV_FLOOR_Y = 7600;  // where a dive aims: one below the standing height

// A landed special may go on into an EX special, the super or a power cancel.
constexpr uint32_t ZOV_SPECIAL_ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// The strike of one of zov's specials: flags, class, damage, strength and
// spark, its on-hit windows and up to three hit-case rows.
constexpr AttackRow ZovStrike(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                              uint32_t on_hit, HitCaseRow a = {}, HitCaseRow b = {}, HitCaseRow c = {}) {
    AttackRow row = {.flags = flags,
                     .attack_class = attack_class,
                     .damage = damage,
                     .strength = strength,
                     .spark = spark,
                     .on_hit = on_hit};
    row.cases[0] = a;
    row.cases[1] = b;
    row.cases[2] = c;
    return row;
}
// One reaction standing, crouching and in the air alike (SetHitReactions).
constexpr HitCaseRow ZovCases(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, type, stun, knockback, launch, recovery};
}
// The reaction once the move has hit `limit` times in the combo.
constexpr AttackRow ZovWithRepeat(AttackRow row, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback,
                                  int8_t launch, int32_t recovery) {
    row.repeat_limit = limit;
    row.cases[3] = {HIT_CASE_REPEAT, type, stun, knockback, launch, recovery};
    return row;
}

// The flash of zov's EX moves, and the glow of the EX air strike (no
// background, no freeze).
constexpr FlashCue ZOV_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dy = -1280, .sound = 61, .popup = 6};

// RunSpecial, with the attacks' on-hit windows as zov_SetHitActionFlags has
// them: in the power-up's first phase a special that opens the power cancel
// opens the special, EX and super windows too.
MoveFrame zov_RunSpecial(Fighter* fighter, StateRecord* state, const SpecialRow* row);
// The same substitution on the on-hit flags declared so far.
void zov_FollowPowerCancel(Fighter* fighter);

// The standard close-out: the standard windows, standing next.
void zov_CloseOut(Fighter* fighter);

// One of zov's flashes (ZovObject) at (x + facing * dx, y + dy).
void zov_SpawnFlash(Fighter* fighter, int32_t kind, int16_t dx, int16_t dy);
