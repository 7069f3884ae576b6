// Golden values of guarded and clean hits, worked out by hand, and the guard,
// knock-out and combo rules around them.

#include "engine/damage.h"

#include "contact_fixture.h"
#include "engine/fighter_hits.h"
#include "engine/round.h"

namespace {

class DamageTest : public ContactTest {};

TEST_F(DamageTest, PlainHitGoldenValues) {
    // ran (full life) hits shi (defence 92, full life) with a normal:
    // damage 800, strength 4, spark 13.
    f0->state.current = STATE_STAND_B;
    DeclareAttack(f0, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_NORMAL, 800, 4, 13);
    ResolveFighterHits(&Battle);

    // guts 100 %: 800 * 100 / 100 = 800; defence: 800 * 100 / 92 = 869 (80000 / 92 = 869.56);
    // shi's guts at full life 100 %: 869; first hit: no mash; no counter; scale 10000: 869.
    EXPECT_EQ(f1->life, 10000 - 869);
    EXPECT_EQ(f1->ko, 255);
    EXPECT_EQ(f1->guard_gauge, 10000);
    // Power: attacker 800 / 24 = 33, defender 800 / 12 = 66.
    EXPECT_EQ(f0->power, 33);
    EXPECT_EQ(f1->power, 66);
    // Hit freeze of kind 3: strength + 6 = 10 on all six requests.
    ExpectFreeze(f0, 10, 10, 10);
    ExpectFreeze(f1, 10, 10, 10);
    // Combo: one hit, scale 10000 * 88 / 100 = 8800; restore (10000 - 0) * (10 - 4) * 100 / 10000 = 600.
    EXPECT_EQ(f0->combo_hits, 1);
    EXPECT_EQ(f0->combo_moves[0], STATE_STAND_B);
    EXPECT_EQ(f0->damage_scale, 8800);
    EXPECT_EQ(f0->scale_restore, 600);
    // Stand case type 8 -> reaction 16: hit stun, variant 0, parameters from the case.
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f1->state.stun, 4);
    EXPECT_EQ(f1->state.knockback, 4);
    EXPECT_EQ(f1->state.knockback_dir, 1);
    EXPECT_EQ(f1->state.recovery, 1);
    EXPECT_EQ(f1->state.ko_hit, 0);
    EXPECT_EQ(f1->combo_end, 0);
    // The attack is used up and remembers where it landed: its box centre
    // (7000 + 20 * 30, 7599 + 20 * -50) lies inside shi's vulnerable box.
    EXPECT_EQ(f0->attack.active, 0);
    EXPECT_EQ(f0->attack.hits_left, 0);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(f0->attack.hit_x, 7600);
    EXPECT_EQ(f0->attack.hit_y, 6599);
    EXPECT_TRUE(HasPopup(f0, 8));  // first attack of the round
    EXPECT_EQ(f1->was_hit, 1);
    EXPECT_EQ(f1->flash_kind, 1);
    EXPECT_EQ(f1->vibrate, 1);
}

TEST_F(DamageTest, CounterHitGoldenValues) {
    f1->counter_window = 5;
    DeclareAttack(f0, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_NORMAL, 800, 4, 13);
    ResolveFighterHits(&Battle);

    // 869 as in the plain hit, then counter: 869 * 125 / 100 = 1086 (1086.25).
    EXPECT_EQ(f1->life, 10000 - 1086);
    // The counter case is unused (type 1): the stand case, stun 4 + 1.
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f1->state.stun, 5);
    EXPECT_EQ(f0->power, 33);
    EXPECT_EQ(f1->power, 66);
    ExpectFreeze(f1, 10, 10, 10);
    // Counter spark 27 (strength 4, tier 2: main 169 and 8 of kind 172) before spark 13.
    std::vector<int32_t> kinds = SpawnedKinds();
    ASSERT_EQ(kinds.size(), 9u + 11u);
    EXPECT_EQ(kinds[0], 169);
    EXPECT_EQ(kinds[1], 172);
    EXPECT_EQ(kinds[9], 59);
    EXPECT_EQ(Battle.camera.shake_x, 5);
    // Hit from the front: text 2, not the from-behind text 0.
    EXPECT_TRUE(HasPopup(f0, 2));
    EXPECT_FALSE(HasPopup(f0, 0));
}

TEST_F(DamageTest, DeepComboHitGoldenValues) {
    Setup(FIGHTER_RAN, FIGHTER_RAY);
    // ran at 2000 of 11000 life (decile 9000 / 1100 = 8: guts 106 %), fifth hit
    // of a combo at scale 4200 on ray (defence 100) at 4900 of 9800 life
    // (decile 4900 / 980 = 5: 85 %), knocked down already, mashing at level 3.
    f0->life = 2000;
    f0->combo_hits = 4;
    f0->damage_scale = 4200;
    f0->scale_restore = 300;
    f0->was_hit = 1;
    f1->was_hit = 1;
    f1->life = 4900;
    f1->combo_start_life = 9800;
    f1->down = 1;
    f1->mash_level = 3;
    f0->state.current = 104;
    DeclareAttack(f0, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 1200, 6, 13);
    ResolveFighterHits(&Battle);

    // 1200 * 106 / 100 = 1272; * 100 / 100 = 1272; * 85 / 100 = 1081 (1081.2);
    // mash 3: 1081 * 70 / 100 = 756 (756.7); scale: 756 * 4200 / 10000 = 317 (317.52);
    // down: 317 / 2 = 158.
    EXPECT_EQ(f1->life, 4900 - 158);
    // Scale: 4200 * 96 / 100 = 4032; restore grows (10000 - 600) * (10 - 6) * 50 / 10000 = 188.
    EXPECT_EQ(f0->damage_scale, 4032);
    EXPECT_EQ(f0->scale_restore, 488);
    EXPECT_EQ(f0->combo_hits, 5);
    EXPECT_EQ(f0->combo_moves[4], 104);
    EXPECT_EQ(f0->combo_display_hits, 5);
    EXPECT_EQ(f0->combo_display_damage, 9800 - 4742);
    EXPECT_EQ(f0->combo_display_scale, 4032);
    // Power: the defender is down, 1200 / 96 = 12 for ran; 1200 / 12 = 100 for ray.
    EXPECT_EQ(f0->power, 12);
    EXPECT_EQ(f1->power, 100);
    // Freeze 6 + 6 = 12; down halves the stun (6 / 2 = 3) and allows air recovery.
    ExpectFreeze(f0, 12, 12, 12);
    ExpectFreeze(f1, 12, 12, 12);
    EXPECT_EQ(f1->state.stun, 3);
    EXPECT_EQ(f1->state.recovery, 2);
    EXPECT_FALSE(HasPopup(f0, 8));
}

TEST_F(DamageTest, DamageFactorsTruncateStepByStep) {
    // fan at 500 of 10000 life (decile 9: 120 %) on a full-life shi, second hit of
    // a combo against mash level 2 at scale 9000:
    // 1200, 1304, 1304, 1108, 1108, 997.
    Setup(FIGHTER_FAN, FIGHTER_SHI);
    f0->life = 500;
    f0->combo_hits = 1;
    f0->damage_scale = 9000;
    f1->mash_level = 2;
    EXPECT_EQ(ApplyHitDamage(f0, 1000, ATTACK_GUARD_STAND), 0);
    EXPECT_EQ(f1->life, 10000 - 997);
}

TEST_F(DamageTest, GuardedSpecialGoldenValues) {
    // ran's special (damage 1000, strength 5: chip 125, guard damage 750) on
    // a standing guard by shi, ran's third guarded hit of the string.
    f0->guarded_hits = 2;
    f1->guard_flags = GUARD_STAND | GUARD_CROUCH;
    DeclareAttack(f0, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 1000, 5, 13);
    ResolveFighterHits(&Battle);

    EXPECT_EQ(f0->attack.result, HIT_RESULT_GUARD);
    // Chip 125 straight off the life; the life bar follows it at once.
    EXPECT_EQ(f1->life, 10000 - 125);
    EXPECT_EQ(f1->combo_start_life, 10000 - 125);
    // Guard gauge: 750 * 90 (ran, column 2) / 100 = 675.
    EXPECT_EQ(f1->guard_gauge, 10000 - 675);
    EXPECT_EQ(f0->guarded_hits, 3);
    EXPECT_EQ(f0->chip_hits, 1);
    EXPECT_EQ(f1->guard_regen_delay, 100);
    EXPECT_EQ(f1->guard_regen_rate, 20);
    // Power: 1000 / 48 = 20 for ran, 1000 / 96 = 10 for shi.
    EXPECT_EQ(f0->power, 20);
    EXPECT_EQ(f1->power, 10);
    // Guard freeze 5 + 7 = 12; guard stun with stun and knock-back = strength.
    ExpectFreeze(f0, 12, 12, 12);
    ExpectFreeze(f1, 12, 12, 12);
    EXPECT_EQ(f1->state.current, STATE_STAND_GUARD_IMPACT);
    EXPECT_EQ(f1->state.stun, 5);
    EXPECT_EQ(f1->state.knockback, 5);
    EXPECT_EQ(f1->state.launch, 0);
    // Special guard spark 8 at tier 3: main 49, ten of kind 52, sound 41.
    std::vector<int32_t> kinds = SpawnedKinds();
    ASSERT_EQ(kinds.size(), 11u);
    EXPECT_EQ(kinds[0], 49);
    EXPECT_EQ(kinds[10], 52);
    EXPECT_EQ(Battle.effect_sound_played[41], 1);
    EXPECT_EQ(f0->combo_hits, 0);
}

TEST_F(DamageTest, ChipKnockOutGoldenValues) {
    // Chip 125 against 100 life: life 0, no knock-out, ordinary guard stun.
    f1->life = 100;
    f1->guard_flags = GUARD_STAND | GUARD_CROUCH;
    DeclareAttack(f0, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 1000, 5, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->life, 0);
    EXPECT_EQ(f1->ko, 255);
    EXPECT_EQ(f1->state.current, STATE_STAND_GUARD_IMPACT);
    ExpectFreeze(f1, 12, 12, 12);

    // The next special's chip knocks out: launch with the air case.
    f1->action_freeze_request = f1->freeze_request = f1->object_freeze_request = 0;
    f0->action_freeze_request = f0->freeze_request = f0->object_freeze_request = 0;
    Rearm();
    DeclareAttack(f0, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 1000, 5, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->ko, 1);
    EXPECT_EQ(f1->life, 0);
    EXPECT_EQ(f1->combo_start_life, 0);
    // Chip knock-out freeze 2 * 5 + 7 = 17.
    ExpectFreeze(f0, 17, 17, 17);
    ExpectFreeze(f1, 17, 17, 17);
    // Air case: stun 5, knock-back 4, launch 4, recovery 4, type 11 -> reaction 19.
    EXPECT_EQ(f1->state.current, STATE_LAUNCHED);
    EXPECT_EQ(f1->state.variant, 0);
    EXPECT_EQ(f1->state.stun, 5);
    EXPECT_EQ(f1->state.knockback, 4);
    EXPECT_EQ(f1->state.launch, 4);
    EXPECT_EQ(f1->state.recovery, 4);
    EXPECT_EQ(f1->state.ko_hit, 1);
    // Guard gauge: 750 * 100 / 100, then 750 * 95 / 100 = 712.
    EXPECT_EQ(f1->guard_gauge, 10000 - 750 - 712);
    // Power: 20 + 20 for ran, 10 + 10 for shi.
    EXPECT_EQ(f0->power, 40);
    EXPECT_EQ(f1->power, 20);

    UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.round_result, 0);
}

TEST_F(DamageTest, NormalsDealNoChip) {
    f1->guard_flags = GUARD_CROUCH;
    f1->crouching = 1;
    DeclareAttack(f0, ATTACK_GUARD_CROUCH, ATTACK_CLASS_NORMAL, 1000, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_GUARD);
    EXPECT_EQ(f1->life, 10000);
    EXPECT_EQ(f1->state.current, STATE_CROUCH_GUARD_IMPACT);
    EXPECT_EQ(f0->chip_hits, 0);
}

TEST_F(DamageTest, GuardGaugeEmptiesThenCrushes) {
    f0->guarded_hits = 2;
    f1->guard_gauge = 300;
    f1->guard_flags = GUARD_STAND | GUARD_CROUCH;
    DeclareAttack(f0, ATTACK_GUARD_STAND, ATTACK_CLASS_NORMAL, 1000, 4, 13);
    SetAttackGuardGauge(f0, 1000, 6000, 0xffff, 0xffff);
    ResolveFighterHits(&Battle);
    // 1000 * 90 / 100 = 900 > 300: the gauge stops at 0, an ordinary guard.
    EXPECT_EQ(f1->guard_gauge, 0);
    EXPECT_EQ(f1->state.current, STATE_STAND_GUARD_IMPACT);

    ClearEffects();
    f1->state.current = STATE_STAND_GUARD;
    Rearm();
    DeclareAttack(f0, ATTACK_GUARD_STAND, ATTACK_CLASS_NORMAL, 1000, 4, 13);
    SetAttackGuardGauge(f0, 0xffff, 6000, 0xffff, 0xffff);
    ResolveFighterHits(&Battle);
    // The next guarded hit breaks it: crush, refilled gauge, hit stun with 5x stun.
    EXPECT_EQ(f0->attack.result, HIT_RESULT_GUARD);
    EXPECT_EQ(f1->guard_gauge, 10000);
    EXPECT_EQ(f0->damage_scale, 6000);
    EXPECT_TRUE(HasPopup(f1, 10));
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f1->state.stun, 20);
    EXPECT_EQ(f1->state.knockback, 2);
    EXPECT_EQ(f1->combo_end, 0);
    ASSERT_FALSE(SpawnedKinds().empty());
    EXPECT_EQ(SpawnedKinds()[0], 54);  // spark 11
    EXPECT_EQ(Battle.effect_sound_played[31], 1);
}

TEST_F(DamageTest, GuardWithoutStunKeepsTheState) {
    f1->guard_flags = GUARD_STAND | GUARD_CROUCH | GUARD_NO_STUN;
    f1->state.current = 110;
    f1->state.stun = 77;
    DeclareAttack(f0, ATTACK_GUARD_STAND, ATTACK_CLASS_SPECIAL, 800, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_GUARD);
    EXPECT_EQ(f1->life, 10000 - 100);
    EXPECT_EQ(f1->guard_gauge, 10000 - 600);
    EXPECT_EQ(f1->power, 8);
    ExpectFreeze(f1, 11, 11, 11);
    EXPECT_EQ(f1->state.current, 110);
    EXPECT_EQ(f1->state.stun, 77);
}

TEST_F(DamageTest, UnguardableAndAirGuardRules) {
    struct Case {
        uint32_t attack_flags;
        uint32_t guard_flags;
        uint8_t airborne;
        int32_t result;
    } cases[] = {
        {ATTACK_GUARD_STAND | ATTACK_UNGUARDABLE, GUARD_STAND, 0, HIT_RESULT_HIT},
        {ATTACK_GUARD_STAND, GUARD_CROUCH, 0, HIT_RESULT_HIT},  // low guard vs high-only
        {ATTACK_GUARD_STAND | ATTACK_GUARD_AIR, GUARD_STAND | GUARD_CROUCH, 1, HIT_RESULT_GUARD},
        {ATTACK_GUARD_STAND, GUARD_STAND | GUARD_CROUCH, 1, HIT_RESULT_HIT},  // not air-guardable
        {ATTACK_GUARD_STAND, GUARD_STAND | GUARD_CROUCH | GUARD_AIR_ANY, 1, HIT_RESULT_GUARD},
        {ATTACK_GUARD_AIR, GUARD_STAND | GUARD_AIR_ANY, 1, HIT_RESULT_HIT},  // needs both heights
    };
    for (const Case& c : cases) {
        Setup(FIGHTER_RAN, FIGHTER_HAT);
        f1->guard_flags = c.guard_flags;
        f1->airborne = c.airborne;
        DeclareAttack(f0, c.attack_flags, ATTACK_CLASS_NORMAL, 500, 3, 13);
        ResolveFighterHits(&Battle);
        EXPECT_EQ(f0->attack.result, c.result) << "attack " << c.attack_flags << " guard " << c.guard_flags;
        if (c.result == HIT_RESULT_GUARD && c.airborne == 1) {
            EXPECT_EQ(f1->state.current, STATE_AIR_GUARD_IMPACT);
        }
    }
}

TEST_F(DamageTest, TrainingModeNeverKnocksOut) {
    Game.game_mode = MODE_TRAINING;
    f1->life = 100;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 1000, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->life, 0);
    EXPECT_EQ(f1->ko, 255);
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
}

TEST_F(DamageTest, ExactLifeLeavesStandingAndNextHitLaunches) {
    // ray (defence 100) at 500 of 9800 life: decile 9300 / 980 = 9, ray's guts 73 %.
    // Base 685 deals 685 * 73 / 100 = 500 (500.05): exactly the life left.
    Setup(FIGHTER_RAN, FIGHTER_RAY);
    f1->life = 500;
    f1->combo_start_life = 500;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 685, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->life, 0);
    EXPECT_EQ(f1->ko, 255);
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);

    f0->action_freeze_request = f0->freeze_request = f0->object_freeze_request = 0;
    f1->action_freeze_request = f1->freeze_request = f1->object_freeze_request = 0;
    Rearm();
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 100, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->ko, 1);
    // A knock-out always launches: the air case (type 11) replaces the stand case.
    EXPECT_EQ(f1->state.current, STATE_LAUNCHED);
    EXPECT_EQ(f1->state.ko_hit, 1);
    EXPECT_EQ(f1->state.launch, 4);
    // Knock-out freeze of kind 3: 2 * 4 + 12 = 20.
    ExpectFreeze(f0, 20, 20, 20);
    EXPECT_TRUE(HasPopup(f0, 7));
}

TEST_F(DamageTest, DecidedRoundDealsNoDamageButStillReacts) {
    Battle.round_result = 0;
    DeclareAttack(f0, 0, ATTACK_CLASS_SPECIAL, 1000, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->life, 10000);
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    ExpectFreeze(f1, 10, 10, 10);

    f1->life = 0;
    f1->guard_flags = GUARD_STAND;
    f1->state.current = STATE_STAND_GUARD;
    Rearm();
    DeclareAttack(f0, ATTACK_GUARD_STAND, ATTACK_CLASS_SPECIAL, 1000, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_GUARD);
    EXPECT_EQ(f1->ko, 255);  // no chip knock-out either
}

TEST_F(DamageTest, ArmourTakesDamageWithoutReaction) {
    f1->guard_flags = GUARD_ARMOUR;
    f1->state.current = 115;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 920, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(f1->life, 10000 - 1000);  // 920 * 100 / 92
    EXPECT_EQ(f1->combo_start_life, f1->life);
    EXPECT_EQ(f0->combo_hits, 0);
    EXPECT_EQ(f1->state.current, 115);
    EXPECT_EQ(f1->vibrate, 0);
    EXPECT_EQ(f0->power, 0);
    EXPECT_EQ(f1->power, 0);
    ExpectFreeze(f1, 10, 10, 10);
}

TEST_F(DamageTest, HitCaseChoiceFirstMatchWins) {
    // Every case gets a reaction type of its own, so the state and variant
    // entered show which case the hit used: stand 8 and crouch 10 (hit stun
    // variants 0 and 2), air 11, down 12, counter 13, repeat 14 (launch
    // variants 0 to 3). Type 1 marks an unused down or counter case.
    struct Case {
        const char* name;
        uint8_t airborne, crouching, down;
        int16_t counter_window;
        int8_t attacker_side;  // 1: the attacker faces the defender
        int32_t down_type, counter_type;
        uint8_t repeat_limit;
        int32_t state, variant;
    } cases[] = {
        {"standing", 0, 0, 0, 0, 1, 12, 13, 255, STATE_HIT_STUN, 0},
        {"crouching", 0, 1, 0, 0, 1, 12, 13, 255, STATE_HIT_STUN, 2},
        {"undeclared crouch posture counts as crouching", 0, 255, 0, 0, 1, 12, 13, 255, STATE_HIT_STUN, 2},
        {"air before crouch", 1, 1, 0, 0, 1, 12, 13, 255, STATE_LAUNCHED, 0},
        {"down case", 0, 0, 1, 0, 1, 12, 13, 255, STATE_LAUNCHED, 1},
        {"down before air", 1, 0, 1, 0, 1, 12, 13, 255, STATE_LAUNCHED, 1},
        {"unused down case", 0, 0, 1, 0, 1, 1, 13, 255, STATE_HIT_STUN, 0},
        {"counter case", 0, 0, 0, 3, 1, 12, 13, 255, STATE_LAUNCHED, 2},
        {"counter before down", 0, 0, 1, 3, 1, 12, 13, 255, STATE_LAUNCHED, 2},
        {"unused counter case", 0, 1, 0, 3, 1, 12, 1, 255, STATE_HIT_STUN, 2},
        {"no counter from an attacker facing away", 0, 0, 0, 3, -1, 12, 13, 255, STATE_HIT_STUN, 0},
        {"repeat before counter and down", 1, 0, 1, 3, 1, 12, 13, 1, STATE_LAUNCHED, 3},
    };
    for (const Case& c : cases) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        f1->airborne = c.airborne;
        f1->crouching = c.crouching;
        f1->down = c.down;
        f1->counter_window = c.counter_window;
        f0->opponent_side = c.attacker_side;
        DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 100, 4, 13);
        SetDownHitReaction(f0, c.down_type, 4, 4, 0, 1);
        SetCounterHitReaction(f0, c.counter_type, 4, 4, 0, 1);
        SetRepeatHitReaction(f0, c.repeat_limit, 14, 4, 4, 0, 1);
        ResolveFighterHits(&Battle);
        EXPECT_EQ(f1->state.current, c.state) << c.name;
        EXPECT_EQ(f1->state.variant, c.variant) << c.name;
    }
}

TEST_F(DamageTest, RepeatLimitSendsLaterHitsToTheRepeatCase) {
    f0->state.current = STATE_STAND_A;
    for (int hit = 0; hit < 3; ++hit) {
        DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 100, 2, 13);
        SetRepeatHitReaction(f0, 2, 9, 7, 1, 0, 1);
        f1->state.current = STATE_STAND;
        Rearm();
        ResolveFighterHits(&Battle);
        EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
        EXPECT_EQ(f1->state.variant, hit == 0 ? 0 : 1) << "hit " << hit;
        EXPECT_EQ(f1->state.stun, hit == 0 ? 2 : 7) << "hit " << hit;
    }
    EXPECT_EQ(f0->combo_hits, 3);
}

TEST_F(DamageTest, RepeatLimitCountsObjectsByKind) {
    GameObject o{};
    o.type = 9;
    f0->combo_hits = 3;
    f0->combo_moves[0] = 137 + 9;
    f0->combo_moves[1] = STATE_STAND_A;
    f0->combo_moves[2] = 137 + 9;
    SetObjectRepeatHitReaction(&o, 3, 9, 7, 1, 0, 1);
    EXPECT_EQ(IsRepeatLimitReached(f0, &o), 1);
    SetObjectRepeatHitReaction(&o, 4, 9, 7, 1, 0, 1);
    EXPECT_EQ(IsRepeatLimitReached(f0, &o), 0);
    SetObjectRepeatHitReaction(&o, 255, 9, 7, 1, 0, 1);
    EXPECT_EQ(IsRepeatLimitReached(f0, &o), 0);
    // A combo longer than the move list reads only its first 100 entries.
    f0->combo_hits = 250;
    SetObjectRepeatHitReaction(&o, 3, 9, 7, 1, 0, 1);
    EXPECT_EQ(IsRepeatLimitReached(f0, &o), 1);
}

TEST_F(DamageTest, ComboScaleStopsAtTheFloor) {
    f0->damage_scale = 1100;
    f0->scale_restore = 40;
    f0->combo_hits = 6;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 100, 0, 13);
    ModifyAttack(f0, 255, 0xffff, 80, 0, 0);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->damage_scale, 1000);
    EXPECT_EQ(f0->scale_restore, 40);
}

TEST_F(DamageTest, TradeHitsBothWithoutFirstAttackTextOrConnect) {
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 3, 13);
    DeclareAttack(f1, 0, ATTACK_CLASS_NORMAL, 500, 3, 13);
    SetHitConnect(f0, 40);
    SetHitConnect(f1, 41);
    f0->push_motion = MotionRecord{30, 0, 0, 0, 0, MOTION_FRICTION_PUSH};
    f1->push_motion = MotionRecord{30, 0, 0, 0, 0, MOTION_FRICTION_PUSH};
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(f1->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(f0->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    EXPECT_LT(f0->life, 11000);
    EXPECT_LT(f1->life, 10000);
    EXPECT_FALSE(HasPopup(f0, 8));
    EXPECT_FALSE(HasPopup(f1, 8));
    EXPECT_EQ(f0->was_hit, 1);
    EXPECT_EQ(f1->was_hit, 1);
    // Neither connect step ran (it would end both push motions) and no hit
    // windows opened.
    EXPECT_EQ(f0->push_motion.mode, MOTION_FRICTION_PUSH);
    EXPECT_EQ(f1->push_motion.mode, MOTION_FRICTION_PUSH);
    EXPECT_EQ(f0->action_windows[ACTION_KIND_SPECIAL], 0);
    EXPECT_EQ(f1->action_windows[ACTION_KIND_SPECIAL], 0);
}

TEST_F(DamageTest, DoubleKnockOutInATrade) {
    f0->life = 10;
    f1->life = 10;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 3, 13);
    DeclareAttack(f1, 0, ATTACK_CLASS_NORMAL, 500, 3, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->ko, 1);
    EXPECT_EQ(f1->ko, 1);
    UpdateRoundResult(&Battle);
    EXPECT_EQ(Battle.round_result, 2);
}

TEST_F(DamageTest, FreezeKindTable) {
    struct Row {
        int32_t kind;
        int guard, chip_ko, hit, ko;
    } rows[] = {
        {FREEZE_MINIMAL, 12, 17, 1, 1},
        {FREEZE_SHORT, 12, 17, 4, 6},
        {FREEZE_STRENGTH, 12, 17, 11, 22},
        {FREEZE_LONG, 12, 17, 30, 60},
        {FREEZE_OBJECT, 0, 17, 0, 22},
        {0, 0, 0, 0, 0},
        {6, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        auto check = [&](void (*fn)(Fighter*, uint8_t, int32_t), int expected) {
            Setup(FIGHTER_RAN, FIGHTER_SHI);
            fn(f0, 5, r.kind);
            EXPECT_EQ(f0->freeze_request, expected) << "kind " << r.kind;
            EXPECT_EQ(f1->object_freeze_request, expected) << "kind " << r.kind;
        };
        check(SetGuardFreeze, r.guard);
        check(SetChipKoFreeze, r.chip_ko);
        check(SetHitFreeze, r.hit);
        check(SetKoFreeze, r.ko);
    }
}

TEST_F(DamageTest, ConnectTakesTheAttackerIntoItsFollowUp) {
    DeclareAttack(f0, ATTACK_NO_REACTION, ATTACK_CLASS_SPECIAL, 500, 3, 13);
    SetHitConnect(f0, 45);
    f0->push_motion = MotionRecord{30, 0, 0, 0, 0, MOTION_FRICTION_PUSH};
    f1->push_motion = MotionRecord{30, 0, 0, 0, 0, MOTION_FRICTION_PUSH};
    // The attacker's own motion acts at once, in this frame.
    f0->motion = MotionRecord{40, 0, 0, 0, 0, MOTION_STEP};
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->state.current, STATE_STAND);  // no reaction of its own
    EXPECT_EQ(f1->combo_end, 0);
    EXPECT_EQ(f0->push_motion.mode, MOTION_ENDED);
    EXPECT_EQ(f1->push_motion.mode, MOTION_ENDED);
    EXPECT_EQ(f0->pos_x, 7040);
}

}  // namespace
