// mik's ground throw (98) and air throw (99): the usual hold (step 0, counted
// in step_frame) in which the opponent may escape, then the throw itself, its
// steps counted in frame_locals[0] and their frames in step_frame. The hit
// lands without box contact on one frame.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/mik/mik.h"
#include "fighters/mik/mik_states.h"
#include "states/common.h"

namespace {

constexpr uint16_t MARGIN_BACK = 150;
constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {247, 298}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 1200, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 3, 4}}, .combo_percent = 30, .freeze_kind = 1,
});
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {253, 299}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 900, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 3, 4}}, .combo_percent = 30, .freeze_kind = 1,
    });
    row.drop_gravity = 5;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: the hit on the first frame, the opponent tossed up and ahead with it.
constexpr MoveRow THROW_MOVE = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 248, 298}, {5, 249, 298}, {5, 250, 298}, {5, 251, 298}, {5, 252, 298}, {5, 247, 298},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {STOP_EVERY_FRAME},
    .voice = {.voice = 25, .choices = 2},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr uint16_t THROW_MARGIN_FRONT = 750;
constexpr int16_t TOSS_DX = 600;
constexpr int16_t TOSS_DY = -200;

// 99: mik hangs in the air; the hit on the second step's first frame, then
// down into the fall with no air move left.
constexpr MoveRow AIR_THROW_MOVE = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 254, 299}, {3, 255, 299}, {3, 256, 299}, {3, 257, 299}, {3, 258, 299}, {3, 259, 299}, {3, 260, 299},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY)},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
// clang-format on
constexpr uint16_t AIR_MARGIN_FRONT = 600;
constexpr uint8_t AIR_THROW_HIT_STEP = 1;
constexpr int16_t AIR_HOLD_DX = 450;
constexpr uint8_t AIR_DROP_GRAVITY = 5;

constexpr TossThrowRow THROW = {GROUND_HOLD, THROW_MOVE, THROW_MARGIN_FRONT, MARGIN_BACK, TOSS_DX, TOSS_DY};
constexpr HangAirThrowRow AIR_THROW = {
    AIR_HOLD, AIR_THROW_MOVE, AIR_MARGIN_FRONT, MARGIN_BACK, AIR_THROW_HIT_STEP, AIR_HOLD_DX, AIR_DROP_GRAVITY};

}  // namespace

void mik_RunThrow(Fighter* f, StateRecord* s) { RunTossThrow(f, s, &THROW); }
void mik_RunAirThrow(Fighter* f, StateRecord* s) { RunHangAirThrow(f, s, &AIR_THROW); }
