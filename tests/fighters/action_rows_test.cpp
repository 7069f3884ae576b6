// Action checks that several fighters have, offered through the fight's
// dispatch by kind: one table per behaviour, each row naming the fighters it
// holds for, the rows of one fighter together. A fighter's own rules (its
// follow-up choices, re-aims, chains) stay in that fighter's checks test;
// check_rules_test.cpp holds the move rules and the power-up prices.

#include "engine/gauges.h"
#include "fighters/check_fixture.h"
#include "fighters/han/han.h"
#include "fighters/hat/hat.h"
#include "fighters/mak/mak.h"
#include "fighters/mar/mar.h"
#include "fighters/men/men.h"
#include "fighters/mik/mik.h"
#include "fighters/pat/pat.h"
#include "fighters/sat/sat.h"
#include "fighters/see/see.h"
#include "fighters/shi/shi.h"
#include "fighters/tad/tad.h"
#include "fighters/tig/tig.h"
#include "fighters/zov/zov.h"

namespace {

using namespace check_test;

// Short aliases keep each designated-initializer row on one line. SP, EX and SU are the special,
// EX special and super kinds passed as a row's .kind.
constexpr uint8_t CROUCH_B = ACTION_KIND_CROUCH_B;
constexpr uint8_t CN1 = ACTION_KIND_COMMAND_NORMAL_1;
constexpr uint8_t CN2 = ACTION_KIND_COMMAND_NORMAL_2;
constexpr uint8_t CN3 = ACTION_KIND_COMMAND_NORMAL_3;
// The air command normal kind, used by rows that need a fighter in the air, given as .y, for the
// move.
constexpr uint8_t AIR_CN = ACTION_KIND_AIR_COMMAND_NORMAL;
constexpr uint8_t PU = ACTION_KIND_POWER_UP;
constexpr uint8_t SP = ACTION_KIND_SPECIAL;
constexpr uint8_t EX = ACTION_KIND_EX_SPECIAL;
constexpr uint8_t SU = ACTION_KIND_SUPER;

// Runs each table through the CheckFight fixture's Run, which offers the row's kind for every
// fighter its .fighters mask names.
class ActionRows : public CheckFight {
protected:
    // The fixture's base is built with FIGHTER_RAN; each row's .fighters mask chooses which
    // fighters that row is run for.
    ActionRows() : CheckFight(FIGHTER_RAN) {}
};

// ---- jump (kind 1): ground jumps, air jumps, air dashes, air absorb, air guard ----

TEST_F(ActionRows, JumpCheck) {
    // clang-format off
    const ActionRow rows[] = {
        // on the ground
        {.fighters = PAT | MAK | SAT, .what = "up", .held = UP, .expect = {STATE_JUMP_UP, 0, M}},
        {.fighters = PAT | MAK | TIG, .what = "up-back", .held = UP | BACK, .expect = {STATE_JUMP_BACK, 0, M}},
        {.fighters = SEE | SAT, .what = "up-forward", .held = UP | FWD, .expect = {STATE_JUMP_FORWARD, 0, M}},
        {.fighters = MAK, .what = "up-forward walking", .current = STATE_WALK_FORWARD, .held = UP | FWD, .expect = {STATE_JUMP_FORWARD, 0, M}},
        {.fighters = TAD, .what = "up-forward pressed: forward first", .held = UP | FWD, .pressed = UP, .expect = {STATE_JUMP_FORWARD, 0, M}},
        {.fighters = PAT, .what = "super jump up", .held = UP, .ready = {7}, .expect = {STATE_SUPER_JUMP_UP, 0, M}},
        {.fighters = PAT, .what = "super jump forward", .held = UP | FWD, .ready = {8}, .expect = {STATE_SUPER_JUMP_FORWARD, 0, M}},
        {.fighters = PAT, .what = "super jump back", .held = UP | BACK, .ready = {9}, .expect = {STATE_SUPER_JUMP_BACK, 0, M}},
        {.fighters = PAT, .what = "super jump command, up let go", .ready = {7}},
        // the air jump below its line, pressed, with one left
        {.fighters = PAT | ZOV | MIK | MAK | DEM, .what = "air jump at 6959", .y = 6959, .held = UP, .pressed = UP, .expect = {STATE_AIR_JUMP_UP, 0, T}},
        {.fighters = PAT | ZOV | MIK | MAK | TIG | SAT | DEM | HAT, .what = "air jump at 6960", .y = 6960, .held = UP, .pressed = UP},
        {.fighters = MEN | TIG | SAT, .what = "air jump forward at 6959", .y = 6959, .held = UP | FWD, .pressed = UP, .expect = {STATE_AIR_JUMP_FORWARD, 0, T}},
        {.fighters = MEN, .what = "air jump forward at 6960", .y = 6960, .held = UP | FWD, .pressed = UP},
        {.fighters = MAK, .what = "air jump forward", .y = 6000, .held = UP | FWD, .pressed = UP, .expect = {STATE_AIR_JUMP_FORWARD, 0, T}},
        {.fighters = SEE, .what = "air jump up", .y = 6000, .held = UP, .pressed = UP, .expect = {STATE_AIR_JUMP_UP, 0, T}},
        {.fighters = SHI, .what = "air jump back", .y = 5000, .held = UP | BACK, .pressed = UP, .expect = {STATE_AIR_JUMP_BACK, 0, T}},
        {.fighters = PAT | TIG, .what = "up held in the air, not pressed", .y = 5000, .held = UP},
        {.fighters = MAK | HAT, .what = "up held in the air, not pressed", .y = 6000, .held = UP},
        {.fighters = PAT, .what = "air jump used up", .y = 5000, .left = {.jumps = 0}, .held = UP | FWD, .pressed = UP},
        {.fighters = HAN, .what = "no air jump above 3801 under the free power-up", .y = 3800, .held = UP, .pressed = UP, .mode = POWER_UP_FREE},
        {.fighters = HAN, .what = "air jump at 3801 under the free power-up", .y = 3801, .held = UP, .pressed = UP, .mode = POWER_UP_FREE, .expect = {STATE_AIR_JUMP_UP, 0, T}},
        {.fighters = HAN, .what = "air jump at 3800 without it", .y = 3800, .held = UP, .pressed = UP, .expect = {STATE_AIR_JUMP_UP, 0, T}},
        // hat: the air dodge replaces the air dash of the same frame
        {.fighters = HAT, .what = "up held on the ground", .held = UP | FWD, .expect = {STATE_JUMP_FORWARD, 0, M}},
        {.fighters = HAT, .what = "dash command at 6959", .y = 6959, .dash = true, .expect = {STATE_AIR_DASH, 0, P}},
        {.fighters = HAT, .what = "dash command at 6960", .y = 6960, .dash = true},
        {.fighters = HAT, .what = "dash command facing away", .y = 6959, .dash = true, .facing_away = true, .expect = {STATE_AIR_BACK_DASH, 0, P}},
        {.fighters = HAT, .what = "back dash command", .y = 6000, .ready = {5}, .expect = {STATE_AIR_BACK_DASH, 0, P}},
        {.fighters = HAT, .what = "dash command in the air guard", .current = STATE_AIR_GUARD, .y = 6000, .dash = true, .expect = {0, STATE_FALL, V}},
        {.fighters = HAT, .what = "back dash command facing away", .y = 6000, .ready = {5}, .facing_away = true, .expect = {STATE_AIR_DASH, 0, P}},
        {.fighters = HAT, .what = "dash command in an air normal", .current = STATE_AIR_A, .y = 6000, .dash = true},
        {.fighters = HAT, .what = "dash command and D", .y = 6000, .pressed = D, .dash = true, .expect = {STATE_AIR_DODGE_FORWARD, 0, S}},
        {.fighters = HAT, .what = "D back", .current = STATE_AIR_GUARD, .y = 6000, .held = BACK, .pressed = D, .expect = {STATE_AIR_DODGE_BACK, 0, S}},
        {.fighters = HAT, .what = "D at 6960", .y = 6960, .pressed = D},
        {.fighters = HAT, .what = "D with down", .y = 6000, .held = DOWN, .pressed = D},
        {.fighters = HAT, .what = "D in an air normal", .current = STATE_AIR_A, .y = 6000, .pressed = D},
        {.fighters = HAT, .what = "up pressed in the air", .y = 6000, .held = UP | BACK, .pressed = UP, .expect = {STATE_AIR_JUMP_BACK, 0, T}},
        {.fighters = HAT, .what = "no air jump left", .y = 6000, .left = {.jumps = 0}, .held = UP, .pressed = UP},
        {.fighters = HAT, .what = "no air dash left", .y = 6000, .left = {.dashes = 0}, .dash = true},
        {.fighters = HAT, .what = "no air attack left: no air dodge", .y = 6000, .left = {.normals = 0}, .held = D, .pressed = D},
        // sat's air dodge: D below the line with an air normal left
        {.fighters = SAT, .what = "D at 6959", .y = 6959, .pressed = D, .expect = {STATE_AIR_DODGE_FORWARD, 0, S}},
        {.fighters = SAT, .what = "D with back at 6959", .y = 6959, .held = BACK, .pressed = D, .expect = {STATE_AIR_DODGE_BACK, 0, S}},
        {.fighters = SAT, .what = "D from the air guard", .current = STATE_AIR_GUARD, .y = 6959, .held = FWD, .pressed = D, .expect = {STATE_AIR_DODGE_FORWARD, 0, S}},
        {.fighters = SAT, .what = "D at 6960", .y = 6960, .pressed = D},
        {.fighters = SAT, .what = "D without an air normal", .y = 6959, .left = {.normals = 0}, .pressed = D},
        // D ends the check: the air jump pressed with it is not taken.
        {.fighters = SAT, .what = "D in an air normal", .current = STATE_AIR_A, .y = 6959, .pressed = D | UP},
        {.fighters = SAT, .what = "D with up held is no dodge", .y = 6959, .held = UP, .pressed = D | UP, .expect = {STATE_AIR_JUMP_UP, 0, T}},
        // the air dash
        {.fighters = SHI, .what = "dash command", .y = 5000, .dash = true, .expect = {STATE_AIR_DASH, 0, P}},
        {.fighters = SHI, .what = "dash command facing away", .y = 5000, .dash = true, .facing_away = true, .expect = {STATE_AIR_BACK_DASH, 0, P}},
        {.fighters = SHI, .what = "back dash command in the air guard", .current = STATE_AIR_GUARD, .y = 5000, .ready = {5}, .expect = {STATE_AIR_BACK_DASH, 0, P}},
        {.fighters = SHI, .what = "dash command too low", .y = 6960, .pressed = UP, .dash = true},
        {.fighters = SHI, .what = "dash command in an air normal ends the check", .current = STATE_AIR_A, .y = 5000, .pressed = UP, .dash = true},
        {.fighters = DEM, .what = "dash command at 6959", .y = 6959, .dash = true, .expect = {STATE_AIR_DASH, 0, P}},
        {.fighters = DEM, .what = "dash command at 6960", .y = 6960, .dash = true},
        {.fighters = DEM, .what = "back dash command at 6959", .y = 6959, .ready = {5}, .expect = {STATE_AIR_BACK_DASH, 0, P}},
        {.fighters = SHI, .what = "no air dash left", .y = 5000, .left = {.dashes = 0}, .dash = true},
        {.fighters = MAR, .what = "no air dash left", .y = 6000, .left = {.dashes = 0}, .dash = true},
        // the air absorb
        {.fighters = MAK, .what = "absorb from a fall at 6959", .y = 6959, .ready = {23}, .expect = {STATE_AIR_ABSORB_STANCE, 0, T}},
        {.fighters = MAK, .what = "absorb from the air guard", .current = STATE_AIR_GUARD, .y = 6000, .ready = {23}, .expect = {STATE_AIR_ABSORB_STANCE, 0, T}},
        // Ready but refused: the check ends, the air jump is not tried.
        {.fighters = MAK, .what = "absorb from an air normal", .current = STATE_AIR_A, .y = 6000, .held = UP, .pressed = UP, .ready = {23}},
        {.fighters = MAK, .what = "absorb without an air normal left", .y = 6000, .left = {.normals = 0}, .held = UP, .pressed = UP, .ready = {23}},
        {.fighters = MAK, .what = "absorb at 6960: the air jump is too low as well", .y = 6960, .held = UP, .pressed = UP, .ready = {23}},
        {.fighters = MAR, .what = "absorb without an air normal left", .y = 6000, .left = {.normals = 0}, .ready = {23}},
        {.fighters = MIK, .what = "absorb falling at 6959", .y = 6959, .held = DOWN | BACK, .pressed = D, .ready = {23}, .expect = {STATE_AIR_ABSORB_STANCE, 0, T}},
        {.fighters = MIK, .what = "absorb in the air guard at 6959", .current = STATE_AIR_GUARD, .y = 6959, .held = DOWN | BACK, .pressed = D, .ready = {23}, .expect = {STATE_AIR_ABSORB_STANCE, 0, T}},
        // Too low: the command is not looked at, an up press would give the air jump.
        {.fighters = MIK, .what = "absorb falling at 6960", .y = 6960, .held = DOWN | BACK, .pressed = D, .ready = {23}},
        // The command ends the check here, so no air jump either.
        {.fighters = MIK, .what = "absorb with no air normal left", .y = 6000, .left = {.normals = 0}, .held = DOWN | BACK, .pressed = D, .ready = {23}},
        {.fighters = MIK, .what = "absorb out of an air normal", .current = STATE_AIR_A, .y = 6000, .held = DOWN | BACK, .pressed = D, .ready = {23}},
        // the air guard: back under threat while falling, let go without one
        {.fighters = PAT, .what = "air guard from a fall", .y = 5000, .held = BACK, .threat = true, .expect = {0, STATE_AIR_GUARD, V}},
        {.fighters = MAK | SAT | HAT, .what = "air guard from a fall", .y = 6000, .held = BACK, .threat = true, .expect = {0, STATE_AIR_GUARD, V}},
        {.fighters = TIG, .what = "air guard from a fall", .y = 5000, .held = BACK, .threat = true, .expect = {0, STATE_AIR_GUARD, V}},
        {.fighters = SEE, .what = "air guard from fall variant 4", .variant = 4, .y = 6000, .held = BACK, .threat = true, .expect = {0, STATE_AIR_GUARD, V}},
        {.fighters = MEN | SHI, .what = "air guard from fall variant 4", .variant = 4, .y = 5000, .held = BACK, .threat = true, .expect = {0, STATE_AIR_GUARD, V}},
        {.fighters = SHI, .what = "air guard after an air dash", .current = STATE_AIR_DASH_FALL, .variant = 1, .y = 5000, .held = BACK, .threat = true, .expect = {0, STATE_AIR_GUARD, V}},
        {.fighters = SEE, .what = "no air guard from fall variant 5", .variant = 5, .y = 6000, .held = BACK, .threat = true},
        {.fighters = MEN | SHI, .what = "no air guard from fall variant 5", .variant = 5, .y = 5000, .held = BACK, .threat = true},
        {.fighters = SEE | HAT, .what = "no air guard in an air normal", .current = STATE_AIR_A, .y = 6000, .held = BACK, .threat = true},
        {.fighters = MEN | TIG, .what = "no air guard in an air normal", .current = STATE_AIR_B, .y = 5000, .held = BACK, .threat = true},
        {.fighters = MAK, .what = "no air guard without an air normal", .y = 6000, .left = {.normals = 0}, .held = BACK, .threat = true},
        {.fighters = MEN | TIG, .what = "no air guard without an air normal", .y = 5000, .left = {.normals = 0}, .held = BACK, .threat = true},
        {.fighters = MEN, .what = "back without a threat while falling", .y = 5000, .held = BACK},
        {.fighters = TIG, .what = "back under threat, air-guarding", .current = STATE_AIR_GUARD, .y = 5000, .held = BACK, .threat = true},
        {.fighters = PAT | TIG, .what = "air guard let go", .current = STATE_AIR_GUARD, .y = 5000, .expect = {0, STATE_FALL, V}},
        {.fighters = MAK, .what = "air guard let go", .current = STATE_AIR_GUARD, .y = 6000, .expect = {0, STATE_FALL, V}},
        {.fighters = SHI, .what = "air guard let go", .current = STATE_AIR_GUARD, .variant = 1, .y = 5000, .expect = {0, STATE_FALL, V}},
        {.fighters = SEE | SAT | HAT, .what = "back in the air guard, the threat gone", .current = STATE_AIR_GUARD, .y = 6000, .held = BACK, .expect = {0, STATE_FALL, V}},
        {.fighters = MEN, .what = "back in the air guard, the threat gone", .current = STATE_AIR_GUARD, .variant = 1, .y = 5000, .held = BACK, .expect = {0, STATE_FALL, V}},
    };
    // clang-format on
    Run(ACTION_KIND_JUMP, rows);
}

// ---- command normals (kinds 8..11), and mar's crouching B (kind 6) ----

TEST_F(ActionRows, CommandNormals) {
    // clang-format off
    const ActionRow rows[] = {
        {.fighters = ZOV | TIG, .what = "forward + A", .kind = CN1, .held = FWD, .pressed = A, .expect = {STATE_COMMAND_NORMAL_1, 0, S}},
        {.fighters = ZOV | TIG | MAK, .what = "up-forward + A", .kind = CN1, .held = FWD | UP, .pressed = A},
        {.fighters = ZOV, .what = "down-forward + C", .kind = CN2, .held = FWD | DOWN, .pressed = C, .expect = {STATE_COMMAND_NORMAL_2, 0, S}},
        {.fighters = ZOV, .what = "up-down-forward + C", .kind = CN2, .held = FWD | DOWN | UP, .pressed = C, .expect = {STATE_COMMAND_NORMAL_2, 0, S}},
        {.fighters = ZOV, .what = "forward + C", .kind = CN2, .held = FWD, .pressed = C},
        {.fighters = ZOV, .what = "forward + B", .kind = CN3, .held = FWD, .pressed = B, .expect = {STATE_COMMAND_NORMAL_3, 0, S}},
        {.fighters = ZOV, .what = "down-forward + B", .kind = CN3, .held = FWD | DOWN, .pressed = B},
        {.fighters = ZOV, .what = "down + B on the ground", .kind = AIR_CN, .held = DOWN, .pressed = B},
        {.fighters = ZOV, .what = "air down + B at 7279", .kind = AIR_CN, .y = 7279, .held = DOWN, .pressed = B, .expect = {STATE_AIR_COMMAND_NORMAL, 0, S}},
        {.fighters = ZOV, .what = "air down + B at 7280", .kind = AIR_CN, .y = 7280, .held = DOWN, .pressed = B},
        {.fighters = ZOV, .what = "air down-forward + B", .kind = AIR_CN, .y = 6000, .held = DOWN | FWD, .pressed = B},
        {.fighters = TIG | SEE, .what = "forward + A in the air", .kind = CN1, .y = 6000, .held = FWD, .pressed = A},
        {.fighters = TIG, .what = "forward + B", .kind = CN2, .held = FWD, .pressed = B, .expect = {STATE_COMMAND_NORMAL_2, 0, S}},
        {.fighters = TIG, .what = "down-forward + B", .kind = CN2, .held = FWD | DOWN, .pressed = B},
        {.fighters = TIG, .what = "down-forward + C", .kind = CN3, .held = FWD | DOWN, .pressed = C, .expect = {STATE_COMMAND_NORMAL_3, 0, S}},
        {.fighters = TIG, .what = "forward + C", .kind = CN3, .held = FWD, .pressed = C},
        {.fighters = SEE | MAK | FAN, .what = "forward + A", .kind = CN1, .held = FWD, .pressed = A, .expect = {STATE_COMMAND_NORMAL_1, 0, M}},
        {.fighters = SEE | MAK | FAN, .what = "down-forward + A", .kind = CN1, .held = FWD | DOWN, .pressed = A},
        {.fighters = SEE, .what = "forward + C", .kind = CN2, .held = FWD, .pressed = C, .expect = {STATE_COMMAND_NORMAL_2, 0, M}},
        {.fighters = SEE | FAN, .what = "up-forward + C", .kind = CN2, .held = FWD | UP, .pressed = C},
        {.fighters = SEE | FAN, .what = "back + C", .kind = CN2, .held = BACK, .pressed = C},
        {.fighters = FAN, .what = "forward + C in the dash stop", .kind = CN2, .current = STATE_DASH_STOP, .held = FWD, .pressed = C, .expect = {STATE_COMMAND_NORMAL_2, 0, M}},
        {.fighters = FAN, .what = "forward + C walking", .kind = CN2, .current = STATE_WALK_FORWARD, .held = FWD, .pressed = C, .expect = {STATE_COMMAND_NORMAL_3, 0, M}},
        {.fighters = FAN, .what = "forward + C dashing", .kind = CN2, .current = STATE_DASH, .held = FWD, .pressed = C, .expect = {STATE_COMMAND_NORMAL_3, 0, M}},
        {.fighters = PAT, .what = "forward + C", .kind = CN1, .held = FWD, .pressed = C, .expect = {STATE_COMMAND_NORMAL_1, 0, M}},
        {.fighters = PAT, .what = "back + C", .kind = CN1, .held = BACK, .pressed = C},
        {.fighters = PAT, .what = "down-forward + C", .kind = CN1, .held = FWD | DOWN, .pressed = C},
        {.fighters = PAT, .what = "forward + C in the air", .kind = CN1, .y = 5000, .held = FWD, .pressed = C},
        {.fighters = PAT, .what = "dive at 7279", .kind = CN2, .y = 7279, .held = DOWN, .pressed = C, .expect = {0, STATE_COMMAND_NORMAL_2, V}},
        {.fighters = PAT, .what = "dive at 7280", .kind = CN2, .y = 7280, .held = DOWN, .pressed = C},
        {.fighters = PAT, .what = "down-forward + C in the air", .kind = CN2, .y = 5000, .held = DOWN | FWD, .pressed = C},
        {.fighters = PAT, .what = "down + C on the ground", .kind = CN2, .held = DOWN, .pressed = C},
        {.fighters = PAT, .what = "dive with the air attack used", .kind = CN2, .y = 5000, .left = {.normals = 0}, .held = DOWN, .pressed = C},
        {.fighters = MAK, .what = "forward + A held, not pressed", .kind = CN1, .held = FWD | A},
        {.fighters = MAK, .what = "forward + A in the air", .kind = CN1, .y = 6000, .held = FWD, .pressed = A},
        {.fighters = MAK, .what = "forward + A, its object still out", .kind = CN1, .held = FWD, .pressed = A, .out = {MAK_OBJ_THROWN}},
        {.fighters = MAK, .what = "down + B at 7279", .kind = CN2, .y = 7279, .held = DOWN, .pressed = B, .expect = {0, STATE_COMMAND_NORMAL_2, P}},
        {.fighters = MAK, .what = "down + B at 7280", .kind = CN2, .y = 7280, .held = DOWN, .pressed = B},
        {.fighters = MAK, .what = "down + C at 7279", .kind = CN3, .y = 7279, .held = DOWN, .pressed = C, .expect = {0, STATE_COMMAND_NORMAL_3, P}},
        {.fighters = MAK, .what = "down + C at 7280", .kind = CN3, .y = 7280, .held = DOWN, .pressed = C},
        {.fighters = MAK, .what = "down-left + C", .kind = CN3, .y = 6000, .held = DOWN | LEFT, .pressed = C},
        {.fighters = MAK, .what = "down + C pressed to the B check", .kind = CN2, .y = 6000, .held = DOWN, .pressed = C},
        {.fighters = MAK, .what = "down + B, no air normal left", .kind = CN2, .y = 6000, .left = {.normals = 0}, .held = DOWN, .pressed = B},
        {.fighters = MAK, .what = "down + B on the ground", .kind = CN2, .held = DOWN, .pressed = B},
        {.fighters = MEN, .what = "B in stand B", .kind = CN1, .current = STATE_STAND_B, .pressed = B, .expect = {STATE_COMMAND_NORMAL_1, 0, M}},
        {.fighters = MEN, .what = "B in stand A", .kind = CN1, .current = STATE_STAND_A, .pressed = B},
        {.fighters = MEN, .what = "B standing", .kind = CN1, .pressed = B},
        {.fighters = MEN, .what = "forward + A at 7279", .kind = CN2, .y = 7279, .held = FWD, .pressed = A, .expect = {0, STATE_COMMAND_NORMAL_2, V}},
        {.fighters = MEN, .what = "forward + A at 7280", .kind = CN2, .y = 7280, .held = FWD, .pressed = A},
        {.fighters = MEN, .what = "forward + A, no air normal left", .kind = CN2, .y = 5000, .left = {.normals = 0}, .held = FWD, .pressed = A},
        {.fighters = MEN, .what = "down-forward + A in the air", .kind = CN2, .y = 5000, .held = FWD | DOWN, .pressed = A},
        {.fighters = MEN, .what = "A alone in the air", .kind = CN2, .y = 5000, .pressed = A},
        {.fighters = MEN, .what = "forward + A on the ground", .kind = CN2, .held = FWD, .pressed = A},
        {.fighters = MEN, .what = "B in air B", .kind = CN3, .current = STATE_AIR_B, .y = 5000, .pressed = B, .expect = {0, STATE_COMMAND_NORMAL_3, V}},
        {.fighters = MEN, .what = "B in air A", .kind = CN3, .current = STATE_AIR_A, .y = 5000, .pressed = B},
        {.fighters = MEN, .what = "B falling", .kind = CN3, .y = 5000, .pressed = B},
        {.fighters = MEN, .what = "B in air B at 7280", .kind = CN3, .current = STATE_AIR_B, .y = 7280, .pressed = B},
        {.fighters = HAN | TAD, .what = "down-forward + C", .kind = CN1, .held = DOWN | FWD | C, .pressed = C, .expect = {STATE_COMMAND_NORMAL_1, 0, M}},
        {.fighters = HAN, .what = "forward + C", .kind = CN1, .held = FWD | C, .pressed = C},
        {.fighters = HAN, .what = "down + C in the air", .kind = CN2, .y = 6000, .held = DOWN | C, .pressed = C, .expect = {0, STATE_COMMAND_NORMAL_2, P}},
        {.fighters = HAN, .what = "down-forward + C in the air", .kind = CN2, .y = 6000, .held = DOWN | FWD | C, .pressed = C},
        {.fighters = TAD, .what = "up-down-forward + C", .kind = CN1, .held = UP | DOWN | FWD | C, .pressed = C},
        {.fighters = TAD, .what = "down + C at 7279", .kind = CN2, .y = 7279, .held = DOWN | C, .pressed = C, .expect = {0, STATE_COMMAND_NORMAL_2, P}},
        {.fighters = TAD, .what = "down + C at 7280", .kind = CN2, .y = 7280, .held = DOWN | C, .pressed = C},
        {.fighters = TAD, .what = "down-back + C in the air", .kind = CN2, .y = 6000, .held = DOWN | BACK | C, .pressed = C},
        {.fighters = MAR, .what = "crouch B", .kind = CROUCH_B, .held = DOWN, .pressed = B, .expect = {STATE_CROUCH_B, 0, M}},
        {.fighters = MAR, .what = "crouch B, a burst out", .kind = CROUCH_B, .held = DOWN, .pressed = B, .out = {MAR_OBJ_CROUCH_BURST}},
        {.fighters = MAR, .what = "crouch B, a shot out", .kind = CROUCH_B, .held = DOWN, .pressed = B, .out = {MAR_OBJ_COMMAND_SHOT}, .expect = {STATE_CROUCH_B, 0, M}},
        {.fighters = MAR, .what = "back + C", .kind = CN1, .held = BACK, .pressed = C, .expect = {STATE_COMMAND_NORMAL_1, 0, M}},
        {.fighters = MAR, .what = "back + C, a shot out", .kind = CN1, .held = BACK, .pressed = C, .out = {MAR_OBJ_COMMAND_SHOT}},
        {.fighters = MAR, .what = "back + C, a struck shot out", .kind = CN1, .held = BACK, .pressed = C, .out = {MAR_OBJ_SHOT_FALLING}},
        {.fighters = MAR, .what = "back + C, a throw shot out", .kind = CN1, .held = BACK, .pressed = C, .out = {MAR_OBJ_THROW_SHOT}, .expect = {STATE_COMMAND_NORMAL_1, 0, M}},
        {.fighters = MAR, .what = "down-back + C", .kind = CN1, .held = BACK | DOWN, .pressed = C},
        {.fighters = MAR, .what = "forward + C", .kind = CN1, .held = FWD, .pressed = C},
        {.fighters = SHI, .what = "air down-forward + B", .kind = CN1, .y = 5000, .held = DOWN | FWD, .pressed = B, .expect = {0, STATE_COMMAND_NORMAL_1, P}},
        {.fighters = SHI, .what = "air down-forward + B, dive shot out", .kind = CN1, .y = 5000, .held = DOWN | FWD, .pressed = B, .out = {SHI_OBJ_DIVE_SHOT}},
        {.fighters = SHI, .what = "air down-forward + B, too low", .kind = CN1, .y = 7280, .held = DOWN | FWD, .pressed = B},
        {.fighters = SHI, .what = "air forward + C", .kind = CN2, .y = 5000, .held = FWD, .pressed = C, .expect = {0, STATE_COMMAND_NORMAL_2, V}},
        {.fighters = SHI, .what = "air forward + C, dive shot out: no object rule", .kind = CN2, .y = 5000, .held = FWD, .pressed = C, .out = {SHI_OBJ_DIVE_SHOT}, .expect = {0, STATE_COMMAND_NORMAL_2, V}},
        {.fighters = SHI, .what = "air up-forward + C", .kind = CN2, .y = 5000, .held = FWD | UP, .pressed = C},
        {.fighters = SAT, .what = "air forward + C at the ceiling", .kind = CN3, .y = 7280, .held = FWD, .pressed = C},
        {.fighters = SAT, .what = "air forward + C, no air normal left", .kind = CN3, .y = 7279, .left = {.normals = 0}, .held = FWD, .pressed = C},
        {.fighters = HAT, .what = "air B, B again", .kind = CN1, .current = STATE_AIR_B, .y = 7000, .pressed = B, .power = 0, .expect = {0, STATE_COMMAND_NORMAL_1, V}},
        {.fighters = HAT, .what = "air B, B again at 7280", .kind = CN1, .current = STATE_AIR_B, .y = 7280, .pressed = B, .power = 0},
        {.fighters = HAT, .what = "B in air A", .kind = CN1, .current = STATE_AIR_A, .y = 7000, .pressed = B, .power = 0},
        {.fighters = HAT, .what = "air down-forward C", .kind = CN2, .y = 7000, .held = DOWN | FWD, .pressed = C, .power = 0, .expect = {0, STATE_COMMAND_NORMAL_2, V}},
        {.fighters = HAT, .what = "air forward C", .kind = CN2, .y = 7000, .held = FWD, .pressed = C, .power = 0},
        {.fighters = DEM, .what = "air down + C at 7279", .kind = CN3, .y = 7279, .held = DOWN, .pressed = C, .expect = {STATE_COMMAND_NORMAL_3, 0, P}},
        {.fighters = DEM, .what = "air down + C at 7280", .kind = CN3, .y = 7280, .held = DOWN, .pressed = C},
    };
    // clang-format on
    Run(TABLE_KIND, rows);
}

// ---- specials, EX specials and supers (kinds 17..19): the order of each
// fighter's rows, their price, the states they are not started from, the
// objects that refuse them, and their height in the air ----

TEST_F(ActionRows, SpecialExAndSuperRows) {
    // clang-format off
    const ActionRow rows[] = {
        // zov
        {.fighters = ZOV, .what = "command throw before the others", .kind = SP, .ready = {63, 16, 20}, .power = 0, .expect = {109, 0, M}},
        {.fighters = ZOV, .what = "command throw strong with C", .kind = SP, .ready = {65}, .power = 0, .expect = {110, 0, M}},
        {.fighters = ZOV, .what = "in 109, on to the next ready row", .kind = SP, .current = 109, .ready = {63, 64}, .power = 0, .expect = {110, 0, M}},
        {.fighters = ZOV, .what = "in 109 with only its own row", .kind = SP, .current = 109, .ready = {63}, .power = 0},
        {.fighters = ZOV, .what = "charge strike strong with C", .kind = SP, .ready = {18}, .power = 0, .expect = {104, 0, M}},
        {.fighters = ZOV, .what = "wall dive stops the motion", .kind = SP, .ready = {66}, .power = 0, .expect = {106, 0, S}},
        {.fighters = ZOV, .what = "hop strike", .kind = SP, .ready = {20}, .power = 0, .expect = {115, 0, S}},
        {.fighters = ZOV, .what = "hop strike, not in the air strike", .kind = SP, .current = 118, .ready = {20}, .power = 0},
        {.fighters = ZOV, .what = "EX command throw first", .kind = EX, .ready = {65, 18}, .power = 1000, .expect = {111, 0, M}},
        {.fighters = ZOV, .what = "EX short of power", .kind = EX, .ready = {65}, .power = 999},
        {.fighters = ZOV, .what = "EX wall dive, not from the air one", .kind = EX, .current = 114, .ready = {68, 22}, .power = 1000, .expect = {117, 0, S}},
        {.fighters = ZOV, .what = "super", .kind = SU, .ready = {84}, .power = 3000, .expect = {STATE_SUPER_1, 0, M}},
        {.fighters = ZOV, .what = "super short of power", .kind = SU, .ready = {84}, .power = 2999},
        {.fighters = ZOV, .what = "super not from itself", .kind = SU, .current = STATE_SUPER_1, .ready = {84}, .power = 9000},
        {.fighters = ZOV, .what = "air wall dive at 7279", .kind = SP, .y = 7279, .ready = {67}, .power = 0, .expect = {113, 0, S}},
        {.fighters = ZOV, .what = "air wall dive at 7280", .kind = SP, .y = 7280, .ready = {67}, .power = 0},
        {.fighters = ZOV, .what = "air strike at 7279", .kind = SP, .y = 7279, .ready = {20}, .power = 0, .expect = {118, 0, S}},
        {.fighters = ZOV, .what = "air strike at 7280", .kind = SP, .y = 7280, .ready = {20}, .power = 0},
        {.fighters = ZOV, .what = "air strike, not in the hop strike, at 7279", .kind = SP, .current = 115, .y = 7279, .ready = {20}, .power = 0},
        {.fighters = ZOV, .what = "air strike, not in the hop strike, at 7280", .kind = SP, .current = 115, .y = 7280, .ready = {20}, .power = 0},
        {.fighters = ZOV, .what = "no command throw in the air at 7279", .kind = SP, .y = 7279, .ready = {63}, .power = 0},
        {.fighters = ZOV, .what = "no command throw in the air at 7280", .kind = SP, .y = 7280, .ready = {63}, .power = 0},
        {.fighters = ZOV, .what = "air EX strike at 7279", .kind = EX, .y = 7279, .ready = {22}, .power = 1000, .expect = {120, 0, S}},
        {.fighters = ZOV, .what = "air EX strike at 7280", .kind = EX, .y = 7280, .ready = {22}, .power = 1000},
        {.fighters = ZOV, .what = "no super in the air at 7279", .kind = SU, .y = 7279, .ready = {84}, .power = 9000},
        {.fighters = ZOV, .what = "no super in the air at 7280", .kind = SU, .y = 7280, .ready = {84}, .power = 9000},
        // mar
        {.fighters = MAR, .what = "charge rush before every other", .kind = SP, .ready = {30, 24, 16}, .power = 0, .expect = {106, 0, M}},
        {.fighters = MAR, .what = "charge rush with C", .kind = SP, .ready = {32}, .power = 0, .expect = {107, 0, M}},
        {.fighters = MAR, .what = "high blast weak", .kind = SP, .ready = {24, 16}, .power = 0, .expect = {118, 0, M}},
        {.fighters = MAR, .what = "high blast weak out: nothing, blast untried", .kind = SP, .ready = {24, 16}, .power = 0, .out = {MAR_OBJ_HIGH_BLAST_WEAK}},
        {.fighters = MAR, .what = "high blast strong with C, its blast out", .kind = SP, .ready = {26}, .power = 0, .out = {MAR_OBJ_HIGH_BLAST_STRONG}},
        {.fighters = MAR, .what = "blast strong with C", .kind = SP, .ready = {18}, .power = 0, .expect = {104, 0, M}},
        {.fighters = MAR, .what = "blast weak with a strong blast out", .kind = SP, .ready = {16}, .power = 0, .out = {MAR_OBJ_BLAST_STRONG}, .expect = {103, 0, M}},
        {.fighters = MAR, .what = "command throw before the spin", .kind = SP, .ready = {67, 21}, .power = 0, .expect = {116, 0, M}},
        {.fighters = MAR, .what = "spin, from itself", .kind = SP, .current = 109, .ready = {20}, .power = 0, .expect = {109, 0, M}},
        {.fighters = MAR, .what = "EX rush first", .kind = EX, .ready = {32, 26, 18}, .power = 1000, .expect = {108, 0, M}},
        {.fighters = MAR, .what = "EX rush not from itself: the next", .kind = EX, .current = 108, .ready = {32, 26}, .power = 1000, .expect = {120, 0, M}},
        {.fighters = MAR, .what = "EX blast out", .kind = EX, .ready = {18, 22}, .power = 1000, .out = {MAR_OBJ_BLAST_EX}},
        {.fighters = MAR, .what = "EX short of power", .kind = EX, .ready = {22}, .power = 999},
        {.fighters = MAR, .what = "EX spin", .kind = EX, .ready = {22}, .power = 1000, .expect = {111, 0, M}},
        {.fighters = MAR, .what = "super", .kind = SU, .ready = {65}, .power = 3000, .expect = {STATE_SUPER_1, 0, M}},
        {.fighters = MAR, .what = "super short of power", .kind = SU, .ready = {65}, .power = 2999},
        {.fighters = MAR, .what = "super, its burst out", .kind = SU, .ready = {65}, .power = 9000, .out = {MAR_OBJ_SUPER_BURST}},
        {.fighters = MAR, .what = "super not from itself", .kind = SU, .current = STATE_SUPER_1, .ready = {65}, .power = 9000},
        {.fighters = MAR, .what = "air spin at 7279", .kind = SP, .y = 7279, .ready = {21}, .power = 0, .expect = {113, 0, P}},
        {.fighters = MAR, .what = "air spin at 7280", .kind = SP, .y = 7280, .ready = {21}, .power = 0},
        {.fighters = MAR, .what = "no blast in the air at 7279", .kind = SP, .y = 7279, .ready = {16}, .power = 0},
        {.fighters = MAR, .what = "no blast in the air at 7280", .kind = SP, .y = 7280, .ready = {16}, .power = 0},
        {.fighters = MAR, .what = "air EX spin at 7279", .kind = EX, .y = 7279, .ready = {22}, .power = 1000, .expect = {114, 0, P}},
        {.fighters = MAR, .what = "air EX spin at 7280", .kind = EX, .y = 7280, .ready = {22}, .power = 1000},
        {.fighters = MAR, .what = "air EX spin not from itself at 7279", .kind = EX, .current = 114, .y = 7279, .ready = {22}, .power = 1000},
        {.fighters = MAR, .what = "air EX spin not from itself at 7280", .kind = EX, .current = 114, .y = 7280, .ready = {22}, .power = 1000},
        {.fighters = MAR, .what = "no super in the air at 7279", .kind = SU, .y = 7279, .ready = {65}, .power = 9000},
        {.fighters = MAR, .what = "no super in the air at 7280", .kind = SU, .y = 7280, .ready = {65}, .power = 9000},
        // mak
        {.fighters = MAK, .what = "33 before 30", .kind = SP, .ready = {33, 30}, .expect = {MAK_PROJECTILE_WEAK, 0, M}},
        // A live burst stops the whole check: no later row fires.
        {.fighters = MAK, .what = "33 with its burst out stops every later row", .kind = SP, .ready = {33, 30, 16}, .out = {MAK_OBJ_BURST_WEAK}},
        {.fighters = MAK, .what = "35 with the strong burst out", .kind = SP, .ready = {35, 18}, .out = {MAK_OBJ_BURST_STRONG}},
        {.fighters = MAK, .what = "35", .kind = SP, .ready = {35}, .expect = {MAK_PROJECTILE_STRONG, 0, M}},
        {.fighters = MAK, .what = "the weak burst does not stop 34", .kind = SP, .ready = {34}, .out = {MAK_OBJ_BURST_WEAK}, .expect = {MAK_PROJECTILE_STRONG, 0, M}},
        {.fighters = MAK, .what = "32 before 26", .kind = SP, .ready = {32, 26}, .expect = {MAK_LEAP_GRAB_STRONG, 0, M}},
        {.fighters = MAK, .what = "24 before 16", .kind = SP, .ready = {24, 16}, .expect = {MAK_LEAP_STRIKE_WEAK, 0, M}},
        {.fighters = MAK, .what = "18 before 66", .kind = SP, .ready = {18, 66}, .expect = {MAK_SPECIAL_DASH_STRONG, 0, M}},
        {.fighters = MAK, .what = "68", .kind = SP, .ready = {68}, .expect = {MAK_COMMAND_THROW_STRONG, 0, M}},
        {.fighters = MAK, .what = "air 30 at 7279", .kind = SP, .y = 7279, .ready = {30}, .expect = {MAK_AIR_GRAB_WEAK, 0, S}},
        {.fighters = MAK, .what = "air 18", .kind = SP, .y = 6000, .ready = {18}, .expect = {MAK_AIR_SPECIAL_DASH_STRONG, 0, S}},
        {.fighters = MAK, .what = "air 30 at 7280", .kind = SP, .y = 7280, .ready = {30}},
        {.fighters = MAK, .what = "no 33 in the air", .kind = SP, .y = 6000, .ready = {33}},
        {.fighters = MAK, .what = "EX 35 at 1000", .kind = EX, .ready = {35}, .power = 1000, .expect = {MAK_PROJECTILE_EX, 0, M}},
        {.fighters = MAK, .what = "EX 35 at 999", .kind = EX, .ready = {35}, .power = 999},
        {.fighters = MAK, .what = "EX 35 with the EX burst out stops 18", .kind = EX, .ready = {35, 18}, .power = 1000, .out = {MAK_OBJ_BURST_EX}},
        {.fighters = MAK, .what = "EX 32 in 117 passes on to 18", .kind = EX, .current = MAK_RISING_STRIKE_EX, .ready = {32, 18}, .power = 1000, .expect = {MAK_SPECIAL_DASH_EX, 0, M}},
        {.fighters = MAK, .what = "EX 26", .kind = EX, .ready = {26}, .power = 1000, .expect = {MAK_LEAP_STRIKE_EX, 0, M}},
        {.fighters = MAK, .what = "EX 68 with a figure out", .kind = EX, .ready = {68}, .power = 1000, .out = {MAK_OBJ_FIGURE_HELD}},
        {.fighters = MAK, .what = "EX 68", .kind = EX, .ready = {68}, .power = 1000, .expect = {MAK_COMMAND_THROW_EX, 0, M}},
        {.fighters = MAK, .what = "air EX: 32 before 18", .kind = EX, .y = 6000, .ready = {32, 18}, .power = 1000, .expect = {MAK_AIR_RISING_STRIKE_EX, 0, S}},
        {.fighters = MAK, .what = "super at 3000", .kind = SU, .ready = {82}, .power = 3000, .expect = {STATE_SUPER_1, 0, M}},
        {.fighters = MAK, .what = "super at 2999", .kind = SU, .ready = {82}, .power = 2999},
        {.fighters = MAK, .what = "super not from itself", .kind = SU, .current = STATE_SUPER_1, .ready = {82}, .power = 9000},
        {.fighters = MAK, .what = "super with its object out", .kind = SU, .ready = {82}, .power = 9000, .out = {MAK_OBJ_SUPER}},
        // tig
        {.fighters = TIG, .what = "burst before the dive", .kind = SP, .ready = {33, 16}, .power = 0, .expect = {112, 0, M}},
        {.fighters = TIG, .what = "burst out stops the check", .kind = SP, .ready = {33, 16}, .power = 0, .out = {229}},
        {.fighters = TIG, .what = "strong burst with C", .kind = SP, .ready = {35}, .power = 0, .expect = {113, 0, M}},
        {.fighters = TIG, .what = "strong burst out", .kind = SP, .ready = {35, 20}, .power = 0, .out = {230}},
        {.fighters = TIG, .what = "strong dive with C", .kind = SP, .ready = {18}, .power = 0, .expect = {104, 0, M}},
        {.fighters = TIG, .what = "strong orb with C", .kind = SP, .ready = {29}, .power = 0, .expect = {116, 0, M}},
        {.fighters = TIG, .what = "weak orb out", .kind = SP, .ready = {27, 20}, .power = 0, .out = {233}},
        {.fighters = TIG, .what = "chain stops the motion", .kind = SP, .ready = {20}, .power = 0, .expect = {109, 0, S}},
        {.fighters = TIG, .what = "strong chain with C", .kind = SP, .ready = {22}, .power = 0, .expect = {110, 0, S}},
        {.fighters = TIG, .what = "EX burst", .kind = EX, .ready = {35, 18}, .power = 1000, .expect = {114, 0, M}},
        {.fighters = TIG, .what = "EX burst's second object out", .kind = EX, .ready = {35, 18}, .power = 1000, .out = {232}},
        {.fighters = TIG, .what = "EX burst from itself, on to the dive", .kind = EX, .current = 114, .ready = {35, 18}, .power = 1000, .expect = {105, 0, M}},
        {.fighters = TIG, .what = "EX dive not from the air EX dive", .kind = EX, .current = 108, .ready = {18}, .power = 9000},
        {.fighters = TIG, .what = "EX orb out", .kind = EX, .ready = {29, 22}, .power = 1000, .out = {235}},
        {.fighters = TIG, .what = "EX chain", .kind = EX, .ready = {22}, .power = 1000, .expect = {111, 0, S}},
        {.fighters = TIG, .what = "EX chain not from itself", .kind = EX, .current = 111, .ready = {22}, .power = 9000},
        {.fighters = TIG, .what = "EX short of power", .kind = EX, .ready = {22}, .power = 999},
        {.fighters = TIG | MIK | DEM, .what = "super", .kind = SU, .ready = {68}, .power = 3000, .expect = {STATE_SUPER_1, 0, M}},
        {.fighters = TIG | MIK, .what = "super short of power", .kind = SU, .ready = {68}, .power = 2999},
        {.fighters = TIG, .what = "super with its object out", .kind = SU, .ready = {68}, .power = 9000, .out = {236}},
        {.fighters = TIG, .what = "air dive", .kind = SP, .y = 5000, .ready = {16, 33}, .power = 0, .expect = {106, 0, S}},
        {.fighters = TIG, .what = "strong air dive with C", .kind = SP, .y = 5000, .ready = {18}, .power = 0, .expect = {107, 0, S}},
        {.fighters = TIG, .what = "no chain in the air", .kind = SP, .y = 5000, .ready = {20}, .power = 0},
        {.fighters = TIG, .what = "air EX dive", .kind = EX, .y = 5000, .ready = {18}, .power = 1000, .expect = {108, 0, S}},
        {.fighters = TIG, .what = "no EX chain in the air", .kind = EX, .y = 5000, .ready = {22}, .power = 1000},
        {.fighters = TIG, .what = "no super in the air", .kind = SU, .y = 5000, .ready = {68}, .power = 9000},
        // pat: a fired row resets its group
        {.fighters = PAT, .what = "A full turn before the rest", .kind = SP, .ready = {39, 27, 16}, .power = 0, .expect = {PAT_GRAB_SLAM_WEAK, 0, M}, .resets = true},
        {.fighters = PAT, .what = "C full turn, no power", .kind = SP, .ready = {62}, .power = 0, .expect = {PAT_GRAB_SLAM_STRONG, 0, M}, .resets = true},
        {.fighters = PAT, .what = "C full turn, 1000 power", .kind = EX, .ready = {55}, .power = 1000, .expect = {PAT_GRAB_SLAM_EX, 0, M}, .resets = true},
        {.fighters = PAT, .what = "C full turn, 999 power", .kind = EX, .ready = {55}, .power = 999},
        {.fighters = PAT, .what = "leap-grab before rising strike", .kind = SP, .ready = {28, 25}, .power = 0, .expect = {PAT_LEAP_GRAB_STRONG, 0, M}, .resets = true},
        {.fighters = PAT, .what = "rising strike before lunge", .kind = SP, .ready = {24, 16}, .power = 0, .expect = {PAT_RISING_STRIKE_WEAK, 0, M}, .resets = true},
        {.fighters = PAT, .what = "lunge C", .kind = SP, .ready = {18}, .power = 0, .expect = {PAT_LUNGE_STRONG, 0, M}, .resets = true},
        {.fighters = PAT, .what = "EX: leap-grab before lunge", .kind = EX, .ready = {18, 29}, .power = 9000, .expect = {PAT_LEAP_GRAB_EX, 0, M}, .resets = true},
        {.fighters = PAT, .what = "EX: rising strike before lunge", .kind = EX, .ready = {18, 26}, .power = 9000, .expect = {PAT_RISING_STRIKE_EX, 0, M}, .resets = true},
        {.fighters = PAT, .what = "EX: A commands are not EX", .kind = EX, .ready = {16, 24, 27}, .power = 9000},
        {.fighters = PAT, .what = "air: longest A hold", .kind = SP, .y = 5000, .ready = {70, 73}, .power = 0, .expect = {PAT_AIR_STRIKE_1200, 0, S}, .resets = true},
        {.fighters = PAT, .what = "air: A before B", .kind = SP, .y = 5000, .ready = {77, 70}, .power = 0, .expect = {PAT_AIR_STRIKE_60, 0, S}, .resets = true},
        {.fighters = PAT, .what = "air: ground commands", .kind = SP, .y = 5000, .ready = {16, 39, 27}, .power = 0},
        {.fighters = PAT, .what = "air EX: C held 300", .kind = EX, .y = 5000, .ready = {79}, .power = 1000, .expect = {PAT_AIR_STRIKE_EX_300, 0, S}, .resets = true},
        {.fighters = PAT, .what = "air EX: A held", .kind = EX, .y = 5000, .ready = {73}, .power = 1000},
        // variant 1: past the phases that listen for a release
        {.fighters = PAT, .what = "running EX grab slam", .kind = EX, .current = PAT_GRAB_SLAM_EX, .variant = 1, .ready = {55}, .power = 9000},
        {.fighters = PAT, .what = "running EX leap-grab", .kind = EX, .current = PAT_LEAP_GRAB_EX, .variant = 1, .ready = {29}, .power = 9000},
        {.fighters = PAT, .what = "running EX rising strike", .kind = EX, .current = PAT_RISING_STRIKE_EX, .variant = 1, .ready = {26}, .power = 9000},
        {.fighters = PAT, .what = "running EX lunge", .kind = EX, .current = PAT_LUNGE_EX, .variant = 1, .ready = {18}, .power = 9000},
        {.fighters = PAT, .what = "running air EX strike 60", .kind = EX, .current = PAT_AIR_STRIKE_EX_60, .variant = 1, .y = 5000, .ready = {81}, .power = 9000},
        {.fighters = PAT, .what = "running air EX strike 1200", .kind = EX, .current = PAT_AIR_STRIKE_EX_1200, .variant = 1, .y = 5000, .ready = {78}, .power = 9000},
        {.fighters = PAT, .what = "super", .kind = SU, .ready = {84}, .power = 3000, .expect = {PAT_CHAIN_SUPER, 0, M}},
        {.fighters = PAT, .what = "super short of power", .kind = SU, .ready = {84}, .power = 2999},
        {.fighters = PAT, .what = "no super in the air", .kind = SU, .y = 5000, .ready = {84}, .power = 9000},
        // see: kinds 19 down to 16, the first that fills wins
        {.fighters = SEE, .what = "24", .kind = SPECIAL_KINDS, .ready = {24}, .power = 0, .expect = {SEE_RISING_STRIKE_WEAK, 0, M}},
        {.fighters = SEE, .what = "26 without power", .kind = SPECIAL_KINDS, .ready = {26}, .power = 999, .expect = {SEE_RISING_STRIKE_STRONG, 0, M}},
        {.fighters = SEE, .what = "26 with 1000", .kind = SPECIAL_KINDS, .ready = {26}, .power = 1000, .expect = {SEE_RISING_STRIKE_EX, 0, M}},
        {.fighters = SEE, .what = "26 with 1000 in its EX", .kind = SPECIAL_KINDS, .current = SEE_RISING_STRIKE_EX, .ready = {26}, .power = 1000, .expect = {SEE_RISING_STRIKE_STRONG, 0, M}},
        {.fighters = SEE, .what = "36 with object 29, 16 ready too", .kind = SPECIAL_KINDS, .ready = {36, 16}, .power = 0, .out = {SEE_OBJECT_ERUPTION}},
        {.fighters = SEE, .what = "36 with object 32", .kind = SPECIAL_KINDS, .ready = {36, 16}, .power = 0, .out = {SEE_OBJECT_ERUPTION_STRONG}, .expect = {SEE_ERUPTION_WEAK, 0, M}},
        {.fighters = SEE, .what = "37 with object 32", .kind = SPECIAL_KINDS, .ready = {37}, .power = 0, .out = {SEE_OBJECT_ERUPTION_STRONG}},
        {.fighters = SEE, .what = "38 with 1000 and object 33", .kind = SPECIAL_KINDS, .ready = {38}, .power = 1000, .out = {SEE_OBJECT_ERUPTION_EX}, .expect = {SEE_ERUPTION_STRONG, 0, M}},
        {.fighters = SEE, .what = "38 with 1000 and object 32", .kind = SPECIAL_KINDS, .ready = {38}, .power = 1000, .out = {SEE_OBJECT_ERUPTION_STRONG}, .expect = {SEE_ERUPTION_EX, 0, M}},
        {.fighters = SEE, .what = "24 before 36 before 16", .kind = SPECIAL_KINDS, .ready = {16, 36, 24}, .power = 0, .expect = {SEE_RISING_STRIKE_WEAK, 0, M}},
        {.fighters = SEE, .what = "18 with 1500", .kind = SPECIAL_KINDS, .ready = {18}, .power = 1500, .expect = {SEE_DASH_STRIKE_STRONG, 0, M}},
        {.fighters = SEE, .what = "18 with 2000", .kind = SPECIAL_KINDS, .ready = {18}, .power = 2000, .expect = {SEE_DASH_STRIKE_EX, 0, M}},
        {.fighters = SEE, .what = "66 before 20", .kind = SPECIAL_KINDS, .ready = {20, 66}, .power = 0, .expect = {SEE_SLIDE_WEAK, 0, M}},
        {.fighters = SEE, .what = "68", .kind = SPECIAL_KINDS, .ready = {68}, .power = 0, .expect = {SEE_SLIDE_STRONG, 0, M}},
        {.fighters = SEE, .what = "20", .kind = SPECIAL_KINDS, .ready = {20}, .power = 0, .expect = {SEE_SHOT, 0, M}},
        {.fighters = SEE, .what = "20 with object 25, 21 ready too", .kind = SPECIAL_KINDS, .ready = {20, 21}, .power = 0, .out = {SEE_OBJECT_SHOT}},
        {.fighters = SEE, .what = "22 with 1000 and object 28", .kind = SPECIAL_KINDS, .ready = {22}, .power = 1000, .out = {SEE_OBJECT_BURST_EX}, .expect = {SEE_BURST, 0, M}},
        {.fighters = SEE, .what = "22 with 1000", .kind = SPECIAL_KINDS, .ready = {22}, .power = 1000, .expect = {SEE_BURST_EX, 0, M}},
        {.fighters = SEE, .what = "86 with 3000", .kind = SPECIAL_KINDS, .ready = {86, 16}, .power = 3000, .expect = {SEE_GRAB_SUPER, 0, S}},
        {.fighters = SEE, .what = "86 with 2999", .kind = SPECIAL_KINDS, .ready = {86, 16}, .power = 2999, .expect = {SEE_DASH_STRIKE_WEAK, 0, M}},
        {.fighters = SEE, .what = "19 with 500", .kind = SPECIAL_KINDS, .ready = {19}, .power = 500, .expect = {STATE_POWER_UP, 0, S}},
        {.fighters = SEE, .what = "16 in the air", .kind = SPECIAL_KINDS, .y = 6000, .ready = {16}, .power = 0, .expect = {SEE_AIR_STRIKE_WEAK, 0, S}},
        {.fighters = SEE, .what = "18 with 1500 in the air", .kind = SPECIAL_KINDS, .y = 6000, .ready = {18}, .power = 1500, .expect = {SEE_AIR_STRIKE_EX, 0, S}},
        {.fighters = SEE, .what = "18 with 999 in the air", .kind = SPECIAL_KINDS, .y = 6000, .ready = {18}, .power = 999, .expect = {SEE_AIR_STRIKE_STRONG, 0, S}},
        {.fighters = SEE, .what = "16 in the air at 7280", .kind = SPECIAL_KINDS, .y = 7280, .ready = {16}, .power = 0},
        {.fighters = SEE, .what = "24 in the air", .kind = SPECIAL_KINDS, .y = 6000, .ready = {24}, .power = 0},
        {.fighters = SEE, .what = "86 with 3000 in the air", .kind = SPECIAL_KINDS, .y = 6000, .ready = {86}, .power = 3000},
        // mik
        {.fighters = MIK, .what = "air lunge at 7279", .kind = SP, .y = 7279, .ready = {24}, .power = 0, .expect = {MIK_AIR_LUNGE_WEAK, 0, V}},
        {.fighters = MIK, .what = "air lunge at 7280", .kind = SP, .y = 7280, .ready = {24}, .power = 0},
        {.fighters = MIK, .what = "C: the strong air lunge", .kind = SP, .y = 7279, .ready = {26}, .power = 0, .expect = {MIK_AIR_LUNGE_STRONG, 0, V}},
        {.fighters = MIK, .what = "no air special left", .kind = SP, .y = 7000, .left = {.specials = 0}, .ready = {25}, .power = 0},
        {.fighters = MIK, .what = "no air shot", .kind = SP, .y = 7000, .ready = {16}, .power = 0},
        {.fighters = MIK, .what = "EX air lunge at 7279", .kind = EX, .y = 7279, .ready = {26}, .power = 1000, .expect = {MIK_AIR_LUNGE_EX, 0, V}},
        {.fighters = MIK, .what = "EX air lunge at 7280", .kind = EX, .y = 7280, .ready = {26}, .power = 1000},
        {.fighters = MIK, .what = "EX air lunge with 999", .kind = EX, .y = 7000, .ready = {26}, .power = 999},
        {.fighters = MIK, .what = "EX with 999 power", .kind = EX, .ready = {65}, .power = 999},
        {.fighters = MIK, .what = "EX scatter", .kind = EX, .ready = {65, 26}, .power = 1000, .expect = {MIK_SCATTER_EX, 0, M}},
        {.fighters = MIK, .what = "out of the EX scatter: the EX lunge", .kind = EX, .current = MIK_SCATTER_EX, .ready = {65, 26}, .power = 1000, .expect = {MIK_LUNGE_EX, 0, M}},
        {.fighters = MIK, .what = "EX shot", .kind = EX, .ready = {18, 22}, .power = 1000, .expect = {MIK_SHOT_EX, 0, M}},
        {.fighters = MIK, .what = "EX shot out: nothing, not the strike", .kind = EX, .ready = {18, 22}, .power = 1000, .out = {MIK_OBJ_SHOT_EX}},
        {.fighters = MIK, .what = "EX strike", .kind = EX, .ready = {22}, .power = 1000, .expect = {MIK_STRIKE_EX, 0, M}},
        // With 999 power C still reaches the strong special through kind 17.
        {.fighters = MIK, .what = "C with 999: kind 18 gives nothing, kind 17 the strong shot", .kind = SPECIAL_KINDS, .ready = {18}, .power = 999, .expect = {MIK_SHOT_STRONG, 0, M}},
        // tad
        {.fighters = TAD, .what = "charge first", .kind = SP, .ready = {30}, .power = 0, .expect = {TAD_CHARGE_WEAK, 0, M}},
        {.fighters = TAD, .what = "rising shot blocked by its object", .kind = SP, .ready = {28}, .power = 0, .out = {TAD_OBJ_RISING_SHOT_STRONG}},
        {.fighters = TAD, .what = "shot", .kind = SP, .ready = {22}, .power = 0, .expect = {TAD_SHOT_STRONG, 0, M}},
        {.fighters = TAD, .what = "air rush", .kind = SP, .y = 7279, .ready = {18}, .power = 0, .expect = {TAD_AIR_AIMED_STRONG, 0, S}},
        {.fighters = TAD, .what = "air rush at 7280", .kind = SP, .y = 7280, .ready = {16}, .power = 0},
        {.fighters = TAD, .what = "air shot", .kind = SP, .y = 6000, .ready = {21}, .power = 0, .expect = {TAD_AIR_SHOT_STRONG, 0, S}},
        {.fighters = TAD, .what = "air shot with its shot out", .kind = SP, .y = 6000, .ready = {20}, .power = 0, .out = {TAD_OBJ_SHOT_WEAK}},
        {.fighters = TAD, .what = "EX rush", .kind = EX, .ready = {18}, .power = 1000, .expect = {TAD_AIMED_EX, 0, M}},
        {.fighters = TAD, .what = "EX rush short of power", .kind = EX, .ready = {18}, .power = 999},
        {.fighters = TAD, .what = "EX summon with its summon out", .kind = EX, .ready = {26}, .power = 1000, .out = {TAD_OBJ_SUMMON_EX}},
        {.fighters = TAD, .what = "EX rising shot with one of four out", .kind = EX, .ready = {29}, .power = 1000, .out = {302}},
        {.fighters = TAD, .what = "EX air rush", .kind = EX, .y = 6000, .ready = {18}, .power = 1000, .expect = {TAD_AIR_AIMED_EX, 0, S}},
        {.fighters = TAD, .what = "EX air shot", .kind = EX, .y = 6000, .ready = {22}, .power = 1000, .expect = {TAD_AIR_SHOT_EX, 0, S}},
        {.fighters = TAD, .what = "EX air shot with one of eight out", .kind = EX, .y = 6000, .ready = {22}, .power = 1000, .out = {297}},
        {.fighters = TAD, .what = "EX shot with one of eight out", .kind = EX, .ready = {22}, .power = 1000, .out = {290}},
        // Already in the EX it asks for, the EX check passes the row over.
        {.fighters = TAD, .what = "EX charge from itself", .kind = EX, .current = TAD_CHARGE_EX, .ready = {32, 18}, .power = 1000, .expect = {TAD_AIMED_EX, 0, M}},
        // han: the EX check is offered first; without the power the special takes the command
        {.fighters = HAN, .what = "18 with 999", .kind = SPECIAL_KINDS, .ready = {18}, .power = 999, .expect = {HAN_AIMED_STRONG, 0, M}},
        {.fighters = HAN, .what = "18 with 1000", .kind = SPECIAL_KINDS, .ready = {18}, .power = 1000, .expect = {HAN_AIMED_EX, 0, M}},
        {.fighters = HAN, .what = "26 with 999", .kind = SPECIAL_KINDS, .ready = {26}, .power = 999, .expect = {HAN_SUMMON_STRONG, 0, M}},
        {.fighters = HAN, .what = "26 with 1000", .kind = SPECIAL_KINDS, .ready = {26}, .power = 1000, .expect = {HAN_SUMMON_EX, 0, M}},
        {.fighters = HAN, .what = "29 with 999", .kind = SPECIAL_KINDS, .ready = {29}, .power = 999, .expect = {HAN_ANTI_AIR_STRONG, 0, M}},
        {.fighters = HAN, .what = "29 with 1000", .kind = SPECIAL_KINDS, .ready = {29}, .power = 1000, .expect = {HAN_ANTI_AIR_EX, 0, M}},
        {.fighters = HAN, .what = "22 with 999", .kind = SPECIAL_KINDS, .ready = {22}, .power = 999, .expect = {HAN_SHOT_STRONG, 0, M}},
        {.fighters = HAN, .what = "22 with 1000", .kind = SPECIAL_KINDS, .ready = {22}, .power = 1000, .expect = {HAN_SHOT_EX, 0, M}},
        {.fighters = HAN, .what = "32 with 999", .kind = SPECIAL_KINDS, .ready = {32}, .power = 999, .expect = {HAN_CHARGE_STRONG, 0, M}},
        {.fighters = HAN, .what = "32 with 1000", .kind = SPECIAL_KINDS, .ready = {32}, .power = 1000, .expect = {HAN_CHARGE_EX, 0, M}},
        {.fighters = HAN, .what = "air EX", .kind = EX, .y = 6000, .ready = {18}, .power = 1000, .expect = {HAN_AIR_AIMED_EX, 0, S}},
        // hat
        {.fighters = HAT, .what = "rush weak", .kind = SP, .ready = {16, 27}, .power = 0, .expect = {HAT_RUSH_WEAK, 0, M}},
        {.fighters = HAT, .what = "grab C is the strong grab", .kind = SP, .ready = {29}, .power = 5000, .expect = {HAT_GRAB_STRONG, 0, M}},
        // an object of kind 21 out: a ready command 10 stops the check before 11 and 12
        {.fighters = HAT, .what = "burst A with its object out", .kind = SP, .ready = {10, 11, 12}, .power = 0, .out = {HAT_OBJ_BURST_A}},
        {.fighters = HAT, .what = "burst B with A's object out", .kind = SP, .ready = {11, 12}, .power = 0, .out = {HAT_OBJ_BURST_A}, .expect = {HAT_BURST_B, 0, M}},
        {.fighters = HAT, .what = "air grab before air burst", .kind = SP, .y = 7000, .ready = {10, 27}, .power = 0, .expect = {HAT_AIR_GRAB_WEAK, 0, S}},
        {.fighters = HAT, .what = "air burst C", .kind = SP, .y = 7000, .ready = {12}, .power = 0, .expect = {HAT_AIR_BURST_C, 0, T}},
        // 1500 power: the breaker's EX needs 2000, so kind 17 gives the strong one
        {.fighters = HAT, .what = "breaker C, 1500 power, EX", .kind = EX, .ready = {22}, .power = 1500},
        {.fighters = HAT, .what = "breaker C, 1500 power", .kind = SP, .ready = {22}, .power = 1500, .expect = {HAT_BREAKER_STRONG, 0, M}},
        {.fighters = HAT, .what = "breaker C, 2000 power, EX", .kind = EX, .ready = {22}, .power = 2000, .expect = {HAT_BREAKER_EX, 0, M}},
        {.fighters = HAT, .what = "EX rush from the EX rush passes on", .kind = EX, .current = HAT_RUSH_EX, .ready = {18, 29}, .power = 1000, .expect = {HAT_GRAB_EX, 0, M}},
        {.fighters = HAT, .what = "air EX grab", .kind = EX, .y = 7000, .ready = {29}, .power = 1000, .expect = {HAT_AIR_GRAB_EX, 0, S}},
        {.fighters = HAT, .what = "super", .kind = SU, .ready = {68}, .power = 3000, .expect = {HAT_SUPER, 0, M}},
        {.fighters = HAT, .what = "super, 2999 power", .kind = SU, .ready = {68}, .power = 2999},
        {.fighters = HAT, .what = "super in the air", .kind = SU, .y = 7000, .ready = {68}, .power = 3000},
    };
    // clang-format on
    Run(TABLE_KIND, rows);
}

}  // namespace
