// lit's pillars (112-114, a row of pillars along the ground), air rush
// (115-117, the rush from a jump, finishing wherever it is) and super (130,
// a leap to the middle of the view that lets go the blast, its only strike).

#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

namespace {

// clang-format off
constexpr ShotLungeSpecial PILLAR_WEAK = PillarRowSpecial(
    {3, 3, 3, 3, 3, 3, 3, 5, 5, 15, 5}, 0, LIT_OBJ_PILLAR_WEAK);
constexpr ShotLungeSpecial PILLAR_STRONG = PillarRowSpecial(
    {3, 3, 3, 3, 3, 3, 3, 5, 5, 25, 5}, 1, LIT_OBJ_PILLAR_STRONG);
constexpr ShotLungeSpecial PILLAR_EX = PillarRowSpecial(
    {2, 2, 2, 2, 2, 2, 2, 5, 5, 35, 5}, 2, LIT_OBJ_PILLAR_EX);

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow AIR_RUSH_SECOND =
    AirLungeBlow(1520, 6, 18, {HIT_CASES_ALL_HEIGHTS, 15, 6, 8, -8, 4}, 3, LIT_SPARK_VARIANT);
constexpr AirLungeRow AIR_RUSH_WEAK = TwoBlowAirLunge(
    {10, 5, 5, 5, 5, 5, 5, 6}, 0, AIR_RUSH_SECOND, LIT_SPARK_VARIANT);
constexpr AirLungeRow AIR_RUSH_STRONG = TwoBlowAirLunge(
    {10, 5, 5, 5, 5, 5, 5, 10}, 1, AIR_RUSH_SECOND, LIT_SPARK_VARIANT);

// 117 on the EX rush's pictures.
constexpr uint16_t AIR_EX_FRAMES[] = {7, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                      3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 3, 4};
// clang-format on

// The leap to the view's middle takes twice the usual time, rising twice as fast.
constexpr uint16_t LEAP_FRAMES = 40;
constexpr int16_t LEAP_LIFT = 20;

}  // namespace

constexpr ShotLungeSuperMoves LIT_SUPER_MOVES = {
    .ground = {PILLAR_WEAK, PILLAR_STRONG, PILLAR_EX},
    .air = {AIR_RUSH_WEAK, AIR_RUSH_STRONG, AirExLungeSpecial(AIR_EX_FRAMES, 1200, LIT_SPARK_VARIANT)},
    .super = ShotLungeSuper(LEAP_FRAMES, LEAP_LIFT, LIT_SUPER_COST, LIT_OBJ_BLAST),
};
