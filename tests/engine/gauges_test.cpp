// Gauges, freeze timers and their latch, combo hand-over and statistics.
#include "engine/gauges.h"

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "engine/state_machine.h"
#include "harness/harness.h"

namespace {

// Each test starts a round with two fighters whose maximum life differs and steps one fight frame,
// so F0 and F1 are live fighters in Battle with real per-fighter limits.
class Gauges : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessSetup setup;
        setup.fighter_id[0] = FIGHTER_RAN;  // max life 11000
        setup.fighter_id[1] = FIGHTER_LIT;  // max life 30000
        HarnessStartRound(setup);
        HarnessStepFight();
    }
};

TEST_F(Gauges, LifeIsCappedByFighterAndKnockedOutFightersGainNothing) {
    Fighter* f = F0();
    f->life = 10900;
    f->combo_start_life = 5;
    // The heal is capped at this fighter's own maximum, and combo_start_life is moved to the new
    // life, here from 5 to 11000.
    AddLife(f, 500);
    EXPECT_EQ(f->life, 11000);
    EXPECT_EQ(f->combo_start_life, 11000);
    F1()->life = 20000;
    AddLife(F1(), 500);
    EXPECT_EQ(F1()->life, 20500);  // lit's row, not ran's
    F1()->life = 20000;
    AddLife(F1(), 50000);  // a huge heal caps, never wraps low
    EXPECT_EQ(F1()->life, 30000);

    f->life = 100;
    f->combo_start_life = 7;
    // With ko set, AddLife leaves both life and combo_start_life untouched, so a knocked-out
    // fighter cannot be healed back.
    f->ko = 1;
    AddLife(f, 500);
    EXPECT_EQ(f->life, 100);
    EXPECT_EQ(f->combo_start_life, 7);
}

// With rate 10 over 120 frames the gain is scaled down: 64 gives 6 and 9 gives 0, which matches
// add times rate over 100, rounded down. With rate 0 the gain is used as is, and the total is
// capped at 9000.
TEST_F(Gauges, PowerGainRateCapAndFloor) {
    struct Case {
        uint16_t power, rate_frames, rate, add, expect;
    } cases[] = {
        {0, 120, 10, 64, 6},   {0, 120, 10, 9, 0},       {8995, 0, 0, 100, 9000},
        {8999, 0, 0, 0, 8999}, {100, 0, 0, 65535, 9000},  // a huge gain caps, never wraps low
    };
    for (const Case& c : cases) {
        F0()->power = c.power;
        SetPowerRate(F0(), c.rate_frames, c.rate);
        AddPower(F0(), c.add);
        EXPECT_EQ(F0()->power, c.expect) << c.power << "+" << c.add;
    }
    // SpendPower floors at 0, so 600 minus 1000 gives 0, while 1600 minus 1000 gives 600.
    F0()->power = 600;
    SpendPower(F0(), 1000);
    EXPECT_EQ(F0()->power, 0);
    F0()->power = 1600;
    SpendPower(F0(), 1000);
    EXPECT_EQ(F0()->power, 600);
}

// A two-frame window keeps rate 10 through the first update. On the second update both the frame
// count and the rate reach 0.
TEST_F(Gauges, PowerRateRunsOutAndDropsTheRate) {
    SetPowerRate(F0(), 2, 10);
    UpdateGaugesAndState(&Battle);
    EXPECT_EQ(F0()->power_rate, 10);
    UpdateGaugesAndState(&Battle);
    EXPECT_EQ(F0()->power_rate_frames, 0);
    EXPECT_EQ(F0()->power_rate, 0);
}

TEST_F(Gauges, AirMoves) {
    Fighter* f = F0();
    // Flags and counts are stored per slot. CanAirMove needs an exact match of the stored flag and
    // a count above 0 in the slot asked for.
    SetAirMoveFlags(f, 1, 2, 0, 1);
    SetAirMoveCounts(f, 1, 1, 0, 0);
    EXPECT_EQ(CanAirMove(f, 0, 0, 0, 0), 1);
    EXPECT_EQ(CanAirMove(f, 1, 0, 0, 0), 1);
    EXPECT_EQ(CanAirMove(f, 0, 1, 0, 0), 0);  // flag 2 stored, 1 asked
    EXPECT_EQ(CanAirMove(f, 0, 2, 0, 0), 1);
    EXPECT_EQ(CanAirMove(f, 0, 0, 0, 1), 0);  // no count left
    // Slot 0 goes from 1 to 0, and slot 2, already 0, wraps.
    UseAirMoves(f, 1, 0, 1, 0);
    EXPECT_EQ(f->air_move_counts[0], 0);
    EXPECT_EQ(f->air_move_counts[2], 255);  // 8-bit, no floor
}

TEST_F(Gauges, FreezeRequestHoldsTheFollowingFrames) {
    // A request of n made in frame N keeps the fighter frozen in frames N+1..N+n.
    RequestFreeze(F0(), 4, 0, 0, 0, 3, 5);  // own action freeze 4; opponent frozen 3, its objects 5
    EXPECT_EQ(F1()->freeze_request, 3);
    // Each loop pass is one frame, in this order: count the running freezes down, then latch
    // pending requests. F0 stays unfrozen because its own freeze argument was 0, and the action
    // freeze of 4 does not freeze the fighter.
    int frozen_frames = 0;
    for (int i = 0; i < 6; ++i) {
        CountDownFreeze(&Battle);
        LatchFreezeRequests(&Battle);
        if (IsFighterFrozen(F1())) ++frozen_frames;
        EXPECT_FALSE(IsFighterFrozen(F0()));
    }
    EXPECT_EQ(frozen_frames, 3);
    // After six frames both the action freeze of 4 and the object freeze of 5 have run out.
    EXPECT_EQ(F0()->action_freeze, 0);
    EXPECT_EQ(F1()->object_freeze, 0);
}

TEST_F(Gauges, RequestsOnlyGrowButLatchingShortensARunningFreeze) {
    RequestFreeze(F0(), 0, 10, 0, 0, 0, 0);
    // Pending requests keep the larger of the two, so 10 survives the later 4.
    RequestFreeze(F0(), 0, 4, 0, 0, 0, 0);
    EXPECT_EQ(F0()->freeze_request, 10);
    CountDownFreeze(&Battle);
    LatchFreezeRequests(&Battle);
    EXPECT_EQ(F0()->freeze, 10);
    // Once a freeze is running, a latched request replaces it rather than taking the larger, so
    // the running 10 drops to 3.
    RequestFreeze(F0(), 0, 3, 0, 0, 0, 0);
    CountDownFreeze(&Battle);
    LatchFreezeRequests(&Battle);
    EXPECT_EQ(F0()->freeze, 3);
    RequestFreezeExempt(F0(), 2);
    RequestFreezeExempt(F0(), 1);
    EXPECT_EQ(F0()->freeze_exempt_request, 2);
}

TEST_F(Gauges, ExemptionLetsStatesRunButMotionWaits) {
    // F0 is frozen twice for 10 frames, once by F1's opponent argument and once by its own
    // request, and is also made exempt for 10 frames.
    RequestFreeze(F1(), 0, 0, 0, 0, 10, 0);
    RequestFreeze(F0(), 0, 10, 0, 0, 0, 0);
    RequestFreezeExempt(F0(), 10);
    HarnessStepFight();  // frozen and exempt from here
    HarnessPad[0] = PAD_RIGHT;
    int16_t x = F0()->pos_x;
    HarnessStepFight();                                  // stand reads forward
    HarnessStepFight();                                  // walk entered
    EXPECT_EQ(F0()->state.current, STATE_WALK_FORWARD);  // entered while exempt
    EXPECT_EQ(F0()->motion.mode, MOTION_STEP);           // declared its step
    EXPECT_EQ(F0()->pos_x, x);                           // but did not move
    // After the freezes end, the declared step is carried out and the position moves forward.
    HarnessRunFights(8);
    EXPECT_GT(F0()->pos_x, x);
}

TEST_F(Gauges, ShownBarsEase) {
    Fighter* f = F0();
    f->shown_life = 5000;
    f->combo_start_life = 10000;
    int frames = 0;
    // The cap of 100 frames ends the loop if the bar never arrives, so the test fails instead of
    // hanging.
    while (f->shown_life != 10000 && frames < 100) {
        UpdateGaugesAndState(&Battle);
        ++frames;
    }
    // Shown life climbs from 5000 to the combo start life of 10000 in exactly 50 updates, and
    // comes down the 150 to 9850 in 8.
    EXPECT_EQ(frames, 50);
    f->combo_start_life = 9850;
    frames = 0;
    while (f->shown_life != 9850 && frames < 100) {
        UpdateGaugesAndState(&Battle);
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    f->power = 25;
    f->shown_power = 0;
    UpdateGaugesAndState(&Battle);
    UpdateGaugesAndState(&Battle);
    // Shown power rises by 10 per update and stops on 25, but drops to a lower power in a single
    // update.
    EXPECT_EQ(f->shown_power, 20);
    UpdateGaugesAndState(&Battle);
    EXPECT_EQ(f->shown_power, 25);
    f->power = 0;
    UpdateGaugesAndState(&Battle);
    EXPECT_EQ(f->shown_power, 0);
}

TEST_F(Gauges, ComboEndHandsOverAtTheNextUnfrozenFrame) {
    Fighter* defender = F1();
    Fighter* attacker = F0();
    attacker->combo_hits = 5;
    attacker->damage_scale = 7000;
    attacker->scale_restore = 300;
    attacker->combo_moves[42] = 81;
    attacker->chip_hits = attacker->guarded_hits = attacker->power_cancels_used = attacker->half_power_cancels_used = 2;
    defender->life = 6000;
    defender->down = 1;
    defender->flash_kind = 4;
    defender->facing = 1;  // knocked around: facing away
    defender->opponent_side = -1;
    // The flag is set on the defender, but the counters cleared are the attacker's, reached
    // through the defender's opponent.
    SetComboEndFlag(defender, 1);
    defender->freeze = 2;  // still in hit stop
    // While the defender is still frozen, the update leaves the flag at 1 and the attacker's combo
    // untouched.
    UpdateGaugesAndState(&Battle);
    EXPECT_EQ(attacker->combo_hits, 5);
    EXPECT_EQ(defender->combo_end, 1);
    defender->freeze = 0;
    // At the first unfrozen update the hand-over runs. The flag goes idle, the defender turns to
    // face opponent_side, and its combo start life catches up with its life. Down is cleared,
    // flash_kind becomes 1, and the attacker's hits, scaling, restore, move record and cancel
    // counters go back to their start values.
    UpdateGaugesAndState(&Battle);
    EXPECT_EQ(defender->combo_end, 255);
    EXPECT_EQ(defender->facing, -1);
    EXPECT_EQ(defender->combo_start_life, 6000);
    EXPECT_EQ(defender->down, 0);
    EXPECT_EQ(defender->flash_kind, 1);
    EXPECT_EQ(attacker->combo_hits, 0);
    EXPECT_EQ(attacker->damage_scale, 10000);
    EXPECT_EQ(attacker->scale_restore, 0);
    EXPECT_EQ(attacker->combo_moves[42], 0);
    EXPECT_EQ(
        attacker->chip_hits + attacker->guarded_hits + attacker->power_cancels_used + attacker->half_power_cancels_used,
        0);
    // A flag of 0 (just hit) is also set back to idle, with no hand-over.
    attacker->combo_hits = 3;
    SetComboEndFlag(defender, 0);
    UpdateGaugesAndState(&Battle);
    EXPECT_EQ(defender->combo_end, 255);
    EXPECT_EQ(attacker->combo_hits, 3);
}

TEST_F(Gauges, GuardGaugeRegeneration) {
    Fighter* f = F0();
    f->guard_gauge = 9990;
    // The delay holds for two updates. The third update adds the rate, capped at 10000, so 9990
    // plus 20 gives 10000.
    f->guard_regen_delay = 2;
    f->guard_regen_rate = 20;
    RegenGuardGauge(&Battle);
    RegenGuardGauge(&Battle);
    EXPECT_EQ(f->guard_gauge, 9990);
    RegenGuardGauge(&Battle);
    EXPECT_EQ(f->guard_gauge, 10000);
    f->guard_gauge = 0xffff;  // broken: not touched
    RegenGuardGauge(&Battle);
    EXPECT_EQ(f->guard_gauge, 0xffff);
    f->guard_gauge = 5000;  // a rate left at the cleared value fills, it does not wrap
    f->guard_regen_rate = 0xffff;
    RegenGuardGauge(&Battle);
    EXPECT_EQ(f->guard_gauge, 10000);
    f->guard_gauge = 5000;
    // A frozen fighter does not regenerate.
    f->freeze = 3;
    RegenGuardGauge(&Battle);
    EXPECT_EQ(f->guard_gauge, 5000);
}

TEST_F(Gauges, ScreenEffectClaims) {
    Fighter* a = F0();
    Fighter* b = F1();
    // While b's effect runs on a nonzero timer, a later claim by a takes the screen, and b is set
    // to 1.
    StartScreenEffect(b, 3);
    b->screen_effect_timer = 5;  // started earlier
    StartScreenEffect(a, 2);
    EXPECT_EQ(a->screen_effect, 2);
    EXPECT_EQ(b->screen_effect, 1);  // the newer effect wins

    struct Case {
        uint16_t power_b, power_a;
        int16_t x_b, x_a;
        bool b_keeps;  // b starts first, a second, in the same frame
    } cases[] = {
        {3000, 2000, 9000, 6000, true},                                   // more power keeps it
        {2000, 3000, 9000, 6000, false}, {2000, 2000, 6000, 9000, true},  // equal power: the one further left
        {2000, 2000, 9000, 6000, false}, {2000, 2000, 7000, 7000, true},  // equal x too: the one started first
    };
    for (const Case& c : cases) {
        b->power = c.power_b;
        a->power = c.power_a;
        b->pos_x = c.x_b;
        a->pos_x = c.x_a;
        // Each case starts with neither fighter holding an effect, and both claims are made in the
        // same frame. Ties are broken first by more power, then by the smaller x, then by the
        // earlier claim.
        a->screen_effect = b->screen_effect = 0;
        StartScreenEffect(b, 4);
        StartScreenEffect(a, 5);
        EXPECT_EQ(b->screen_effect, c.b_keeps ? 4 : 1);
        EXPECT_EQ(a->screen_effect, c.b_keeps ? 1 : 5);
    }
}

TEST_F(Gauges, ThreatComesFromTheOpponentsAttackOrObjects) {
    Fighter* f = F0();
    Fighter* o = F1();
    // With no active attack, the opponent's attack flags decide: 0 is no threat, and any nonzero
    // value, even 255, is a threat.
    o->attack.active = 0;
    o->attack.flags = 0;
    EXPECT_EQ(IsUnderThreat(f), 0);
    o->attack.flags = 255;  // undeclared after a state change counts
    EXPECT_EQ(IsUnderThreat(f), 1);
    o->attack.flags = 0;
    // For objects it is the other way round. An object counts only if the opponent owns it and its
    // flags are nonzero and not 255.
    Battle.objects[0].type = 5;
    Battle.objects[0].owner = 0;  // own object
    Battle.objects[0].attack.flags = 3;
    Battle.objects[1].type = 5;
    Battle.objects[1].owner = 1;
    Battle.objects[1].attack.flags = 255;  // undeclared: no threat
    EXPECT_EQ(IsUnderThreat(f), 0);
    Battle.objects[3].type = 5;  // beyond the first free slot: not scanned
    Battle.objects[3].owner = 1;
    Battle.objects[3].attack.flags = 3;
    EXPECT_EQ(IsUnderThreat(f), 0);
    // Filling slot 2 closes the gap, so the scan reaches the opponent's object and the threat
    // shows.
    Battle.objects[2] = Battle.objects[3];
    EXPECT_EQ(IsUnderThreat(f), 1);
}

TEST_F(Gauges, SumFighterStateKeepsTheSign) {
    F0()->pos_x = -30000;
    F1()->pos_x = -30000;
    F0()->pos_y = -20000;
    F1()->pos_y = -20000;
    F0()->life = F1()->life = 0;
    F0()->power = F1()->power = 0;
    // Power is held at 0, so the expected values are the sums of both fighters' x, y and life,
    // taken modulo 65536 with C++'s sign-keeping remainder. So -100000 gives -34464, and 135198
    // gives 4126.
    EXPECT_EQ(SumFighterState(F0()), -100000 % 65536);
    EXPECT_LT(SumFighterState(F0()), 0);
    F0()->pos_x = 30000;
    F1()->pos_x = 30000;
    F0()->pos_y = F1()->pos_y = 7599;
    F0()->life = F1()->life = 30000;
    EXPECT_EQ(SumFighterState(F0()), (60000 + 15198 + 60000) % 65536);
}

TEST_F(Gauges, StatisticsStopAtTheDecisionAnd300FramesAfter) {
    Fighter* f = F0();
    int32_t fought = f->frames_fought;
    F1()->combo_start_life = 10000;
    F1()->life = 7000;
    f->combo_hits = 4;
    f->attack.result = HIT_RESULT_HIT;
    // Best combo damage is the opponent's combo start life minus its life, here 10000 minus 7000,
    // or 3000. With a hit result, the current state is marked in both columns of states_used.
    UpdateBattleStats(&Battle);
    EXPECT_EQ(f->frames_fought, fought + 1);
    EXPECT_EQ(f->best_combo_damage, 3000);
    EXPECT_EQ(f->best_combo_hits, 4);
    EXPECT_EQ(f->states_used[STATE_STAND][0], 1);
    EXPECT_EQ(f->states_used[STATE_STAND][1], 1);

    Battle.round_result = 0;
    Battle.decision_frames = 299;
    F1()->life = 6000;
    UpdateBattleStats(&Battle);
    EXPECT_EQ(f->frames_fought, fought + 1);  // the decision stops the count
    EXPECT_EQ(f->best_combo_damage, 4000);    // statistics go on for 300 frames
    // At 300 decision frames the update stops, so the drop to 1000, which would give 9000, is not
    // recorded.
    Battle.decision_frames = 300;
    F1()->life = 1000;
    UpdateBattleStats(&Battle);
    EXPECT_EQ(f->best_combo_damage, 4000);

    Battle.decision_frames = 0xffff;
    Battle.round_result = 255;
    Battle.round_call = 30;  // no frames fought during the round call
    f->state.current = 300;  // an id outside the plan marks nothing and stays in bounds
    UpdateBattleStats(&Battle);
    EXPECT_EQ(f->frames_fought, fought + 1);
}

TEST_F(Gauges, TurningAndFlagReset) {
    Fighter* f = F0();
    f->facing = 1;
    f->opponent_side = 1;
    // Facing already equals opponent_side, so no turn is requested.
    RequestTurnToOpponent(f);
    EXPECT_EQ(f->turn_request, 0);
    RequestTurn(f);
    f->freeze = 2;
    // The turn waits while the fighter is frozen. Once the freeze is over, facing flips and the
    // request is cleared.
    ApplyTurn(&Battle);
    EXPECT_EQ(f->facing, 1);  // frozen: waits
    f->freeze = 0;
    ApplyTurn(&Battle);
    EXPECT_EQ(f->facing, -1);
    EXPECT_EQ(f->turn_request, 0);

    for (uint8_t& b : f->fighter_flags) b = 7;
    // Every byte starts at 7. The reset writes 0 or 255 into each slot except 10 and 11, which
    // keep their value.
    ResetFighterFlags(f);
    const uint8_t expect[24] = {0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 7, 7, 255, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 0};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(f->fighter_flags[i], expect[i]) << i;
}

TEST_F(Gauges, PowerCancelCounters) {
    Fighter* f = F0();
    f->combo_moves[0] = 81;
    f->combo_moves[99] = 90;
    // Each mark adds one use to its counter. As the checks on slots 0 and 99 show, the marks also
    // clear the combo move record.
    MarkPowerCancelUsed(f);
    MarkHalfPowerCancelUsed(f);
    EXPECT_EQ(f->power_cancels_used, 1);
    EXPECT_EQ(f->half_power_cancels_used, 1);
    EXPECT_EQ(f->combo_moves[0], 0);
    EXPECT_EQ(f->combo_moves[99], 0);
}

}  // namespace
