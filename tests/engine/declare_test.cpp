// Attack, throw and defence declarations, their defaults and the power-up phases.
#include "engine/declare.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/defence_timers.h"
#include "engine/state_machine.h"
#include "harness/harness.h"

namespace {

// Each test starts from a round that HarnessStartRound has begun and HarnessStepFight has advanced
// by one fight frame.
class Declare : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        HarnessStepFight();
    }
};

// The expected values fit three rules. Guard damage is three quarters of the damage, truncated:
// 1000 gives 750, 65535 gives 49151 and 7 gives 5. Chip damage is an eighth for classes 3 and 5
// (1000 gives 125, 65535 gives 8191) and zero for class 2. The regen delay is strength times 20,
// so 4 gives 80 and 8 gives 160. Every check after the first four expects the same value for every
// case.
TEST_F(Declare, SetAttackDerivesFromClassDamageAndStrength) {
    struct Case {
        int32_t cls;
        uint16_t damage;
        uint8_t strength;
        uint16_t chip, guard;
        uint8_t combo_percent;
        uint16_t regen_delay;
    } cases[] = {
        {2, 1000, 4, 0, 750, 88, 80},
        {3, 1000, 4, 125, 750, 94, 80},
        {5, 65535, 8, 8191, 49151, 98, 160},
        {2, 7, 13, 0, 5, 106, 4},  // strength 13: 260 kept to 8 bits
    };
    for (const Case& c : cases) {
        Fighter* f = F0();
        // active and hit_action_flags[3] are set before the call so the checks can show that
        // SetAttack leaves them as they were.
        f->attack.active = 1;
        f->attack.hit_action_flags[3] = 7;
        SetAttack(f, 0x3, c.cls, c.damage, c.strength, 21);
        const AttackData& a = f->attack;
        EXPECT_EQ(a.chip_damage, c.chip);
        EXPECT_EQ(a.guard_damage, c.guard);
        EXPECT_EQ(a.combo_percent, c.combo_percent);
        EXPECT_EQ(a.guard_regen_delay, c.regen_delay);
        EXPECT_EQ(a.active, 1);  // kept
        EXPECT_EQ(a.hit_action_flags[3], 7);
        EXPECT_EQ(a.hits_left, 1);
        EXPECT_EQ(a.crush_scale, 10000);
        EXPECT_EQ(a.guard_regen_rate, 20);
        EXPECT_EQ(a.freeze_kind, 3);
        EXPECT_EQ(a.spark_kind, 21);
        EXPECT_EQ(a.spark_variant, 1);
        EXPECT_EQ(a.result, HIT_RESULT_NONE);
        EXPECT_EQ(a.connect, 1);
        EXPECT_EQ(a.repeat_limit, 255);
        // All six hit cases carry the declared damage, whatever their type, knockback, launch and
        // recovery turn out to be.
        const HitCase* cases6[6] = {&a.stand_case, &a.crouch_case,  &a.air_case,
                                    &a.down_case,  &a.counter_case, &a.repeat_case};
        for (const HitCase* hc : cases6) EXPECT_EQ(hc->damage, c.damage);
        EXPECT_EQ(a.stand_case.type, 8);
        EXPECT_EQ(a.stand_case.knockback, (int8_t)c.strength);
        EXPECT_EQ(a.crouch_case.type, 10);
        EXPECT_EQ(a.air_case.type, 11);
        EXPECT_EQ(a.air_case.knockback, 4);
        EXPECT_EQ(a.air_case.launch, 4);
        EXPECT_EQ(a.air_case.recovery, 2);
        EXPECT_EQ(a.down_case.type, 1);
        EXPECT_EQ(a.counter_case.recovery, 1);
    }
}

// ClearAttack zeroes the flags and fills damage, stun, knockback and the hit point with all-ones
// markers. SetAttackMarker then sets flags to 11 and strength to 255. The applied state change is
// what resets active, the flags and hit_action_flags.
TEST_F(Declare, ClearMarkerAndStateChangeDefaults) {
    Fighter* f = F0();
    SetAttack(f, 0x3, 3, 800, 5, 2);
    f->attack.active = 1;
    f->attack.hit_action_flags[0] = 1;
    ClearAttack(f);
    EXPECT_EQ(f->attack.flags, 0u);
    EXPECT_EQ(f->attack.active, 1);               // ClearAttack leaves activity
    EXPECT_EQ(f->attack.hit_action_flags[0], 1);  // and the on-hit flags
    EXPECT_EQ(f->attack.chip_damage, 0xffff);
    EXPECT_EQ(f->attack.stand_case.damage, 0xffff);
    EXPECT_EQ(f->attack.stand_case.stun, 255);
    EXPECT_EQ(f->attack.stand_case.knockback, -1);
    EXPECT_EQ(f->attack.hit_x, -1);
    SetAttackMarker(f);
    EXPECT_EQ(f->attack.flags, 11u);
    EXPECT_EQ(f->attack.strength, 255);
    // The state-change defaults are checked only after ApplyPendingStateA has applied the request
    // on the shared Battle.
    RequestStateA(STATE_STAND_B, f);
    ApplyPendingStateA(&Battle);
    EXPECT_EQ(f->attack.flags, 255u);
    EXPECT_EQ(f->attack.active, 0);
    EXPECT_EQ(f->attack.hit_action_flags[0], 255);
}

// ModifyAttack treats 255 and 0xffff as keep-markers for its first three fields and 0 for its last
// two, and SetAttackGuardGauge keeps on 0xffff. A bytewise compare against a copy taken beforehand
// proves that neither call writes anything.
TEST_F(Declare, ModifiersKeepOnTheirMarkerValues) {
    Fighter* f = F0();
    SetAttack(f, 0x3, 3, 800, 5, 2);
    AttackData before = f->attack;
    ModifyAttack(f, 255, 0xffff, 255, 0, 0);
    SetAttackGuardGauge(f, 0xffff, 0xffff, 0xffff, 0xffff);
    EXPECT_EQ(std::memcmp(&before, &f->attack, sizeof before), 0);
    // ModifyAttack's arguments land, in order, in hits_left, chip_damage, combo_percent,
    // freeze_kind and spark_variant.
    ModifyAttack(f, 3, 50, 70, 4, 6);
    EXPECT_EQ(f->attack.hits_left, 3);
    EXPECT_EQ(f->attack.chip_damage, 50);
    EXPECT_EQ(f->attack.combo_percent, 70);
    EXPECT_EQ(f->attack.freeze_kind, 4);
    EXPECT_EQ(f->attack.spark_variant, 6);
}

// A zero type passed to SetStandHitReaction keeps the 8 that SetAttack chose, whereas
// SetDownHitReaction stores the zero. None of these setters change the damage, and SetHitReactions
// leaves the down case alone.
TEST_F(Declare, HitCaseSettersKeepDamageAndOnlyTheCaseSettersKeepAZeroType) {
    Fighter* f = F0();
    SetAttack(f, 0x3, 2, 600, 3, 2);
    // The values after the fighter are type 0, stun 9 and knockback -3.
    SetStandHitReaction(f, 0, 9, -3, 2, 2);
    EXPECT_EQ(f->attack.stand_case.type, 8);
    EXPECT_EQ(f->attack.stand_case.stun, 9);
    EXPECT_EQ(f->attack.stand_case.knockback, -3);
    EXPECT_EQ(f->attack.stand_case.damage, 600);
    SetDownHitReaction(f, 0, 1, 1, 1, 1);
    EXPECT_EQ(f->attack.down_case.type, 0);
    SetHitReactions(f, 14, 6, 5, 40, 2);
    EXPECT_EQ(f->attack.crouch_case.type, 14);
    EXPECT_EQ(f->attack.air_case.launch, 40);
    EXPECT_EQ(f->attack.down_case.type, 0);  // not one of the three
    // SetRepeatHitReaction takes the repeat limit first and the repeat case's type second.
    SetRepeatHitReaction(f, 2, 12, 1, 1, 1, 1);
    EXPECT_EQ(f->attack.repeat_limit, 2);
    EXPECT_EQ(f->attack.repeat_case.type, 12);
    EXPECT_EQ(f->attack.repeat_case.damage, 600);
}

// SetDefenceState's first and third arguments feed the strike and air-throw invulnerability. The
// cases fit keeping the larger of timer and declaration, except that a timer at the expired marker
// 0xffff takes the declaration outright. So 20 against 10 stays 20, 0xffff against 0 becomes 0,
// and 3 against 0xffff becomes 0xffff.
TEST_F(Declare, DefenceStateNeverShortensARunningInvulnerability) {
    Fighter* f = F0();
    struct Case {
        uint16_t timer, declared, expect;
    } cases[] = {{20, 10, 20}, {0xffff, 10, 10}, {0xffff, 0, 0}, {0, 5, 5}, {5, 0, 5}, {3, 0xffff, 0xffff}};
    for (const Case& c : cases) {
        f->strike_invuln = c.timer;
        f->air_throw_invuln = c.timer;
        SetDefenceState(f, c.declared, 0, c.declared, 4, 0x13);
        EXPECT_EQ(f->strike_invuln, c.expect) << c.timer << " " << c.declared;
        EXPECT_EQ(f->air_throw_invuln, c.expect);
    }
    // Unlike the invulnerability timers, the fourth argument sets counter_window and the fifth
    // sets guard_flags with no comparison.
    f->counter_window = 9;
    SetDefenceState(f, 0, 0, 0, 2, 0x3);
    EXPECT_EQ(f->counter_window, 2);  // replaced outright
    EXPECT_EQ(f->guard_flags, 0x3u);
}

// StartPowerUp takes the mode, the start-phase length and the end-phase length. With 2 and 3, two
// updates move the mode to POWER_UP_AFTER and a frozen update leaves the end count at 3. Three
// more updates then finish the phase and leave the counters at the 0xffff marker.
TEST_F(Declare, PowerUpPhases) {
    Fighter* f = F0();
    StartPowerUp(f, POWER_UP_COST_1000, 2, 3);
    EXPECT_EQ(f->power_up_frames_start, 2);
    UpdatePowerUp(&Battle);
    EXPECT_EQ(f->power_up_mode, POWER_UP_COST_1000);
    UpdatePowerUp(&Battle);
    EXPECT_EQ(f->power_up_mode, POWER_UP_AFTER);
    f->freeze = 1;  // frozen: phase time stands still
    UpdatePowerUp(&Battle);
    EXPECT_EQ(f->power_up_end_frames, 3);
    f->freeze = 0;
    for (int i = 0; i < 3; ++i) UpdatePowerUp(&Battle);
    EXPECT_EQ(f->power_up_mode, POWER_UP_NONE);
    EXPECT_EQ(f->power_up_frames, 0xffff);
    EXPECT_EQ(f->power_up_end_frames_start, 0xffff);

    StartPowerUp(f, POWER_UP_STOCK, 2, 0);  // pat's stock is not counted
    UpdatePowerUp(&Battle);
    EXPECT_EQ(f->power_up_frames, 2);
    StartPowerUp(f, POWER_UP_FREE, 0, 10);  // 0 wraps: a 65535-frame phase
    UpdatePowerUp(&Battle);
    EXPECT_EQ(f->power_up_frames, 0xffff);
    EXPECT_EQ(f->power_up_mode, POWER_UP_FREE);
}

// ClearAttackActive, ClearThrow and CountDownDefence each run once over both fighters. The
// unfrozen fighter loses its attack activity, its throw declaration (priority 255, x -1, reaction
// 0), its guard flags (255) and its defence permission. The fighter with freeze 4 keeps all of
// them.
TEST_F(Declare, PerFrameResetsSkipFrozenFighters) {
    for (Fighter* f : {F0(), F1()}) {
        f->attack.active = 1;
        // From this declaration only the priority of 3 and the reach of 500 are checked.
        SetThrow(f, 3, 7000, 7000, 500, 0, 32);
        SetDefenceState(f, 0, 0, 0, 0, 0x13);
        SetDefenceAllowed(f, 1);
    }
    F1()->freeze = 4;
    ClearAttackActive(&Battle);
    ClearThrow(&Battle);
    CountDownDefence(&Battle);
    EXPECT_EQ(F0()->attack.active, 0);
    EXPECT_EQ(F0()->throw_priority, 255);
    EXPECT_EQ(F0()->throw_x, -1);
    EXPECT_EQ(F0()->throw_reaction, 0);
    EXPECT_EQ(F0()->guard_flags, 255u);
    EXPECT_EQ(F0()->defence_allowed, 0);
    // The frozen fighter keeps the declarations it had when the freeze began.
    EXPECT_EQ(F1()->attack.active, 1);
    EXPECT_EQ(F1()->throw_priority, 3);
    EXPECT_EQ(F1()->throw_reach_x, 500);
    EXPECT_EQ(F1()->guard_flags, 0x13u);
    EXPECT_EQ(F1()->defence_allowed, 1);
    // An exempt fighter is reset like an unfrozen one.
    F1()->freeze_exempt = 2;
    // freeze is still 4 here, so freeze_exempt alone is what makes ClearThrow reset the throw.
    ClearThrow(&Battle);
    EXPECT_EQ(F1()->throw_priority, 255);
}

}  // namespace
