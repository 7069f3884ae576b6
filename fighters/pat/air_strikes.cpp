// pat's air strikes (115 to 122): a button held alone in the air and let go
// gives a strike whose power grows with the hold; the EX ones use C and 1000
// power. pat hangs, lunges forward in the air with one strike and falls.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"

namespace {

constexpr uint32_t HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;
constexpr uint32_t CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);
constexpr uint8_t COUNTER_UNTIL = 5;
constexpr uint8_t ARMOUR_UNTIL = 5;
constexpr int32_t LEVELS = 8;
// The end: the air normals and the air special again, no air jump or dash.
constexpr uint32_t AIR_STRIKE_END =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;

constexpr int16_t SPRITES[] = {249, 250, 251, 252, 253, 254, 255};
constexpr uint16_t FRAMES[] = {4, 4, 4, 4, 4, 8, 8};
constexpr uint16_t EX_FRAMES[] = {4, 2, 2, 2, 2, 6, 6};

struct Level {
    int16_t first_box;
    uint16_t damage;
    int8_t knockback;
    int8_t launch;
    uint8_t recovery;
    int16_t speed;
};
// clang-format off
// {first box frame, damage, knock-back, launch, recovery, forward speed}
constexpr Level LEVEL[LEVELS] = {
    {582, 1000, 4, 4, 2, 69},    // 115 held 60 frames
    {589, 1500, 12, 4, 2, 99},   // 116 300
    {596, 2500, 12, 4, 3, 129},  // 117 600
    {603, 4000, 12, 4, 4, 159},  // 118 1200
    {610, 1500, 12, 4, 2, 129},  // 119 EX, 60
    {618, 2500, 12, 4, 3, 189},  // 120 EX, 300
    {626, 4000, 12, 4, 4, 249},  // 121 EX, 600
    {634, 6000, 12, 8, 4, 309},  // 122 EX, 1200
};
// clang-format on

constexpr SpecialRow AirStrike(int32_t i) {
    const bool ex = i >= 4;
    const Level& l = LEVEL[i];
    StepTable steps =
        ex ? StepsFromBox(7, NO_LOOP, EX_FRAMES, SPRITES, 0) : StepsFromBox(6, NO_LOOP, FRAMES, SPRITES, 0);
    for (int s = 0; s < steps.count; ++s) steps.rows[s].box = (int16_t)(l.first_box + s);
    SpecialRow row = {.move = SpecialMove(steps)};
    row.move.sounds[0] = {.sound = 7, .step = 3};
    row.move.effects[0] = {.kind = 13, .dx = 1400, .dy = -1000, .step = 3};
    row.move.effects[1] = {.kind = 14, .dx = 1400, .dy = -1000, .count = 20, .step = 3};
    row.move.end_windows = AIR_STRIKE_END;
    row.move.next = STATE_FALL;
    row.move.next_keeps_variant = 1;
    row.open = {.power = (uint16_t)(ex ? 0 : 64), .after_image = ex ? 5 : 0, .air_moves = AIR_MOVES_SPECIAL_ONLY};
    row.masks.airborne = EVERY_STEP;
    row.masks.ground_throw = EVERY_STEP;
    row.masks.strike = ex ? StepBit(0) : 0;
    row.masks.air_throw = ex ? StepBit(0) : 0;
    row.masks.counter = StepRange(0, COUNTER_UNTIL - 1);
    row.active = StepRange(3, 4);
    row.attacks[0] = {.step = 0,
                      .frame = 0,
                      .attack = {.flags = HIGH,
                                 .attack_class = ex ? ATTACK_CLASS_EX : ATTACK_CLASS_SPECIAL,
                                 .damage = l.damage,
                                 .strength = 6,
                                 .spark = 18,
                                 .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, l.knockback, l.launch, l.recovery}},
                                 .on_hit = CANCELS}};
    const uint8_t last_frame = (uint8_t)(steps.rows[6].frames - 1);
    row.motions[0] = MoveOn(0, 0, 0, -2, 0, 2, MOTION_GRAVITY);  // hanging almost still
    row.motions[1] = StartAt(1, l.speed, (int16_t)(ex ? -20 : -32), 0, 2, MOTION_GRAVITY);
    row.motions[2] = MoveOnFrames(6, last_frame, last_frame, 39, 0, 0, 5, MOTION_GRAVITY);  // the fall that follows
    if (ex) {
        row.flash = PAT_EX_FLASH;
        row.flash_step = 0;
        row.flash_frame = 3;
    }
    return row;
}

constexpr SpecialRow AIR_STRIKES[LEVELS] = {AirStrike(0), AirStrike(1), AirStrike(2), AirStrike(3),
                                            AirStrike(4), AirStrike(5), AirStrike(6), AirStrike(7)};

}  // namespace

void pat_RunAirStrike(Fighter* f, StateRecord* s) {
    int32_t i = s->current - PAT_AIR_STRIKE_60;
    if (i < 0 || i >= LEVELS) i = 0;
    if (s->step == 0 && s->step_frame == 0) pat_UseStock(f);
    const MoveFrame k = RunSpecial(f, s, &AIR_STRIKES[i]);
    SetDefenceState(f, i >= 4 && k.step == 0 ? 1 : 0, 1, i >= 4 && k.step == 0 ? 1 : 0, k.step < COUNTER_UNTIL ? 1 : 0,
                    pat_Armour(pat_IsStockPowered(f) && k.step < ARMOUR_UNTIL));
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        SetAfterImage(f, 0, 255);
        s->variant = 0;
    }
}
