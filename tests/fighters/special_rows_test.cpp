// mak's projectile specials and dem's leap strikes through the fight frame,
// each played alone from its first frame until it asks for the stand: one
// table per behaviour, a row a move, its frames counted from the move's steps.

#include <vector>

#include "fighters/dem/dem.h"
#include "fighters/mak/mak.h"
#include "fighters/move_trace.h"

namespace {

using namespace move_test;

class SpecialRows : public MoveFight {
protected:
    SpecialRows() : MoveFight(FIGHTER_MAK) {}

    MoveTrace PlayMove(int32_t fighter, int32_t state, uint16_t power = 3000) {
        return PlayAlone(fighter, state, power);
    }
};

TEST_F(SpecialRows, InvulnerableCounterableStrikingAndAirborneSteps) {
    // clang-format off
    const ProfileRow rows[] = {
        // mak's projectiles: 3 + 3 + 10 x 5 + 8 + 5 = 69; 12 x 5 + 8 + 5 = 73; 3 + 3 + 14 x 5 + 13 + 5 = 94.
        {FIGHTER_MAK, MAK_PROJECTILE_WEAK, Steps(0, 13), 69,
         {Steps(0, 1), Steps(0, 1), Steps(0, 13), Steps(0, 2), Step(2), NEVER, NEVER}},
        {FIGHTER_MAK, MAK_PROJECTILE_STRONG, Steps(0, 13), 73,
         {Steps(0, 2), Steps(0, 2), Steps(0, 13), Steps(0, 2), Step(2), NEVER, NEVER}},
        {FIGHTER_MAK, MAK_PROJECTILE_EX, Steps(0, 17), 94,
         {Steps(0, 4), Steps(0, 4), Steps(0, 17), Steps(0, 8), Step(2), NEVER, NEVER}},
        // dem's leaps: ground throws miss them in the air, air throws on the ground.
        // 5 + 11 + 8 x 3 + 5 x 2 = 50; 5 + 16 + 12 x 3 + 6 = 63; 5 x 5 + 10 + 5 x 3 + 16 x 5 = 130.
        {FIGHTER_DEM, DEM_LEAP_WEAK, Steps(0, 14), 50,
         {NEVER, Steps(1, 5), Step(0) | Steps(6, 14), Steps(0, 6), Steps(3, 6), Steps(1, 5), NEVER}},
        {FIGHTER_DEM, DEM_LEAP_STRONG, Steps(0, 14), 63,
         {NEVER, Steps(1, 5), Step(0) | Steps(6, 14), Steps(0, 6), Steps(3, 6), Steps(1, 5), NEVER}},
        {FIGHTER_DEM, DEM_LEAP_EX, Steps(0, 26), 130,
         {Step(0), Steps(1, 9), Step(0) | Steps(10, 26), Steps(0, 10), Steps(9, 10), Steps(1, 9), NEVER}},
    };
    // clang-format on
    for (const ProfileRow& r : rows) ExpectProfileRow(PlayMove(r.fighter, r.state), r);
}

TEST_F(SpecialRows, DeclaredStrikePowerFlashAndCancel) {
    constexpr uint32_t S = ATTACK_GUARD_STAND;
    constexpr uint32_t SC = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    constexpr int32_t SPECIAL = ATTACK_CLASS_SPECIAL;
    constexpr int32_t EX = ATTACK_CLASS_EX;
    const KindSet cancels = Kinds({ACTION_KIND_EX_SPECIAL, ACTION_KIND_SUPER, ACTION_KIND_POWER_CANCEL});
    // Declared: flags, class, damage, strength, spark; reactions; combo percent,
    // freeze kind, spark variant; repeat limit and reaction.
    // clang-format off
    const PriceRow rows[] = {
        // The weak and strong specials gain 64 on their first frame.
        {FIGHTER_MAK, MAK_PROJECTILE_WEAK, 0, {SC, SPECIAL, 1000, 6, 18, {11, 6, 1, 4, 3}}, cancels, 64, 0, 0, 0, {}},
        // The strong one offers the half power cancel on step 3's first frame for 3 frames: 3 x 5 frames in.
        {FIGHTER_MAK, MAK_PROJECTILE_STRONG, 0, {SC, SPECIAL, 1500, 6, 18, {11, 6, 1, 4, 3}}, cancels, 64, 0, 0, 0,
         {15, 16, 17}},
        // The EX pays 1000 on step 1, 3 frames in.
        {FIGHTER_MAK, MAK_PROJECTILE_EX, 1500, {SC, EX, 1500, 6, 18, {11, 6, 1, 4, 3}}, cancels, 500, 3, 60, 60, {}},
        {FIGHTER_DEM, DEM_LEAP_WEAK, 0, {S, SPECIAL, 800, 4, 13, {22, 4, 2, -4, 3}, 0, 0, 8, 2, {11, 4, 4, 4, 2}},
         cancels, 64, 0, 0, 0, {}},
        // The strong one offers it on step 12: 5 + 16 + 10 x 3 frames in.
        {FIGHTER_DEM, DEM_LEAP_STRONG, 0, {S, SPECIAL, 1600, 6, 13, {22, 6, 2, -6, 3}, 0, 0, 8, 2, {11, 6, 4, 4, 2}},
         cancels, 64, 0, 0, 0, {51, 52, 53}},
        // The EX leap pays 2000 on frame 4 of step 0; it keeps its declaration's reactions.
        {FIGHTER_DEM, DEM_LEAP_EX, 3000, {S, EX, 700, 6, 13, {}, 0, 0, 8, 0, {}, true}, cancels, 1000, 4, 60, 60, {}},
    };
    // clang-format on
    for (const PriceRow& r : rows) ExpectPriceRow(PlayMove(r.fighter, r.state, r.power), r);
}

// Every object here starts at the fighter's feet with param 5 (fighters'
// strikes pass through it) and does not move.
TEST_F(SpecialRows, ObjectsComeOutOnTheirFrameAtTheirPlace) {
    constexpr int32_t BURST = MAK_OBJ_BURST_EX;
    // clang-format off
    const OutRow rows[] = {
        // On step 2: 3 + 3 and 5 + 5 frames in.
        {FIGHTER_MAK, MAK_PROJECTILE_WEAK, {{6, MAK_OBJ_BURST_WEAK, 3, 5, false, 0, 0}}},
        {FIGHTER_MAK, MAK_PROJECTILE_STRONG, {{10, MAK_OBJ_BURST_STRONG, 3, 5, false, 0, 0}}},
        // Four waves on steps 2, 4, 6 and 8: 6, 16, 26 and 36 frames in, the freeze not counted.
        {FIGHTER_MAK, MAK_PROJECTILE_EX, {{6, BURST, 4, 5, false, 0, 0},
                                          {16, BURST, 4, 5, false, 1000, 0},
                                          {16, BURST, 4, 5, false, 0, 0},
                                          {16, BURST, 4, 5, false, -1000, 0},
                                          {26, BURST, 4, 5, false, 500, 0},
                                          {26, BURST, 4, 5, false, -500, 0},
                                          {36, BURST, 4, 5, false, 1500, 0},
                                          {36, BURST, 4, 5, false, 500, 0},
                                          {36, BURST, 4, 5, false, -500, 0},
                                          {36, BURST, 4, 5, false, -1500, 0}}},
        {FIGHTER_DEM, DEM_LEAP_WEAK, {}},
        {FIGHTER_DEM, DEM_LEAP_STRONG, {}},
        // The blast on landing, step 10: 5 x 5 + 10 + 4 x 3 frames in.
        {FIGHTER_DEM, DEM_LEAP_EX, {{47, DEM_OBJ_BLAST_EX, 4, 5, false, 800, 0}}},
    };
    // clang-format on
    for (const OutRow& r : rows) ExpectOutRow(PlayMove(r.fighter, r.state), r);
}

TEST_F(SpecialRows, TheLeapsHopAtTheirSpeed) {
    // On the first frame of step 1, the gravity of 6 added to vy before the move.
    const FirstMoveRow rows[] = {{FIGHTER_DEM, DEM_LEAP_WEAK, 1, 30, -70 + 6},
                                 {FIGHTER_DEM, DEM_LEAP_STRONG, 1, 40, -85 + 6},
                                 {FIGHTER_DEM, DEM_LEAP_EX, 1, 50, -100 + 6}};
    for (const FirstMoveRow& r : rows) {
        ExpectFirstMove(PlayMove(r.fighter, r.state), r.step, r.dx, r.dy, MoveLabel(r.fighter, r.state));
    }
}

}  // namespace
