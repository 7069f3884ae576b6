// hat's connect routines: a grab's clean hit (or the EX breaker's throw)
// turns into a hold at once. hat goes back into the move in variant 1 and the
// opponent is held in state 77 where the move's first hold phase wants it.

#include "fighters/hat/hat.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr int32_t POSE_GRABBED = 2;
constexpr int32_t POSE_TOSSED = 8;

// clang-format off
// {state, hover, front margin, airborne, {sprite, box frame}, layer, opponent stays, dx, dy, pose}
constexpr ConnectRow CONNECT_39 = {HAT_GRAB_WEAK, 0, 3350, 0, {203, 275}, 6, 0, 3200, 0, POSE_GRABBED};
constexpr ConnectRow CONNECT_40 = {HAT_GRAB_STRONG, 0, 3150, 0, {216, 275}, 6, 0, 3000, -2400, POSE_TOSSED};
constexpr ConnectRow CONNECT_41 = {HAT_GRAB_EX, 0, 3150, 0, {227, 275}, 7, 0, 3000, -2400, POSE_TOSSED};
constexpr ConnectRow CONNECT_44 = {HAT_BREAKER_EX, 0, 1050, 0, {174, 312}, 7, 0, 900, 0, POSE_GRABBED};
constexpr ConnectRow CONNECT_51 = {HAT_AIR_GRAB_WEAK, 1, 1250, 1, {290, 337}, 6, 0, 1100, 2600, POSE_TOSSED};
constexpr ConnectRow CONNECT_52 = {HAT_AIR_GRAB_STRONG, 1, 3150, 1, {303, 346}, 6, 0, 3300, -100, POSE_TOSSED};
constexpr ConnectRow CONNECT_53 = {HAT_AIR_GRAB_EX, 1, 1650, 1, {312, 355}, 7, 0, 1500, 1800, POSE_TOSSED};
constexpr ConnectRow CONNECT_63 = {HAT_SUPER, 0, NO_MARGIN, 1, {330, 374}, 8, 1, 0, 0, POSE_TOSSED};
// clang-format on

}  // namespace

void hat_Connect39(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_39); }
void hat_Connect40(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_40); }
void hat_Connect41(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_41); }
void hat_Connect44(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_44); }
void hat_Connect51(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_51); }
void hat_Connect52(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_52); }
void hat_Connect53(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_53); }
void hat_Connect63(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_63); }
