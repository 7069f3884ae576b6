// mik's scatter (112-114, a row of pillars along the ground), air lunge
// (115-117, the lunge from a jump, finishing wherever it is) and super (130, a
// leap to the middle of the view that lets go one large orb, its only strike).

#include "fighters/mik/mik.h"
#include "fighters/mik/mik_states.h"
#include "fighters/mik/mik_techniques.h"

namespace {

// clang-format off
constexpr ShotLungeSpecial SCATTER_WEAK = PillarRowSpecial(
    {2, 2, 2, 2, 2, 2, 2, 5, 5, 15, 5}, 0, MIK_OBJ_PILLAR_WEAK);
constexpr ShotLungeSpecial SCATTER_STRONG = PillarRowSpecial(
    {2, 2, 2, 2, 2, 2, 2, 5, 5, 25, 5}, 1, MIK_OBJ_PILLAR_STRONG);
constexpr ShotLungeSpecial SCATTER_EX = PillarRowSpecial(
    {1, 1, 1, 1, 1, 1, 1, 5, 5, 35, 5}, 2, MIK_OBJ_PILLAR_EX);

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow AIR_LUNGE_SECOND =
    AirLungeBlow(1020, 6, 18, {HIT_CASES_ALL_HEIGHTS, 22, 8, 2, -8, 2}, 3, MIK_SPARK_VARIANT);
constexpr AirLungeRow AIR_LUNGE_WEAK = TwoBlowAirLunge(
    {10, 3, 3, 3, 3, 3, 3, 6}, 0, AIR_LUNGE_SECOND, MIK_SPARK_VARIANT);
constexpr AirLungeRow AIR_LUNGE_STRONG = TwoBlowAirLunge(
    {10, 3, 3, 3, 3, 3, 3, 10}, 1, AIR_LUNGE_SECOND, MIK_SPARK_VARIANT);

// 117 on the EX lunge's pictures.
constexpr uint16_t AIR_EX_FRAMES[] = {7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                      3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 8, 3, 4};
// clang-format on

}  // namespace

constexpr ShotLungeSuperMoves MIK_SUPER_MOVES = {
    .ground = {SCATTER_WEAK, SCATTER_STRONG, SCATTER_EX},
    .air = {AIR_LUNGE_WEAK, AIR_LUNGE_STRONG, AirExLungeSpecial(AIR_EX_FRAMES, 600, MIK_SPARK_VARIANT)},
    .super = ShotLungeSuper(LEAP_TO_VIEW_FRAMES, LEAP_TO_VIEW_LIFT, MIK_SUPER_COST, MIK_OBJ_ORB),
};
