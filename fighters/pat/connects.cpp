// pat's connect routines: a command throw's success, a leap-grab's catch or
// the super's launcher turns into a hold at once. pat goes back into the move
// in the variant that plays the throw, and the opponent is held in state 77.

#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"

namespace {

constexpr int32_t POSE_GRABBED = 2;
constexpr int32_t POSE_HELD_LOW = 7;
constexpr int32_t POSE_TOSSED = 8;
constexpr uint16_t HOLD_FRONT = 600;
constexpr int32_t THROW_VARIANT = 1;  // the grab-slams' throw
constexpr int32_t CARRY_VARIANT = 2;  // the leap-grabs' carry and slam
constexpr int32_t RISE_VARIANT = 12;  // the super's rise

// clang-format off
// {state, hover, front margin, airborne, {sprite, box frame}, layer, opponent stays, dx, dy, pose,
//  variant, opponent airborne, keeps motion}
constexpr ConnectRow CONNECT_42 = {PAT_GRAB_SLAM_WEAK, 0, HOLD_FRONT, 0, {211, 324}, 6, 0, 450, 0, POSE_GRABBED,
                                   THROW_VARIANT, 0, 0};
constexpr ConnectRow CONNECT_43 = {PAT_GRAB_SLAM_STRONG, 0, HOLD_FRONT, 0, {211, 324}, 6, 0, 450, 0, POSE_GRABBED,
                                   THROW_VARIANT, 0, 0};
constexpr ConnectRow CONNECT_44 = {PAT_GRAB_SLAM_EX, 0, HOLD_FRONT, 0, {211, 324}, 7, 0, 450, 0, POSE_GRABBED,
                                   THROW_VARIANT, 0, 0};
// The leap-grabs catch the opponent 100 pixels above pat.
constexpr ConnectRow CONNECT_45 = {PAT_LEAP_GRAB_WEAK, 0, HOLD_FRONT, 1, {235, 521}, 6, 0, 450, -1000, POSE_TOSSED,
                                   CARRY_VARIANT, 1, 0};
constexpr ConnectRow CONNECT_46 = {PAT_LEAP_GRAB_STRONG, 0, HOLD_FRONT, 1, {235, 521}, 6, 0, 450, -1000, POSE_TOSSED,
                                   CARRY_VARIANT, 1, 0};
constexpr ConnectRow CONNECT_47 = {PAT_LEAP_GRAB_EX, 0, HOLD_FRONT, 1, {235, 521}, 7, 0, 450, -1000, POSE_TOSSED,
                                   CARRY_VARIANT, 1, 0};
// The launcher's rise goes on with the opponent in tow.
constexpr ConnectRow CONNECT_63 = {PAT_CHAIN_SUPER, 0, HOLD_FRONT, 1, {222, 489}, 8, 0, 450, 0, POSE_HELD_LOW,
                                   RISE_VARIANT, 1, 1};
// clang-format on

}  // namespace

void pat_Connect42(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_42); }
void pat_Connect43(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_43); }
void pat_Connect44(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_44); }
void pat_Connect45(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_45); }
void pat_Connect46(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_46); }
void pat_Connect47(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_47); }
void pat_Connect63(Fighter* fighter) { HoldOnConnect(fighter, &CONNECT_63); }
