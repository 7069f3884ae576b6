#pragma once
// What men's special states share beyond the kit's special runner: the EX
// flash (free for a state entered during men's power-up), the shot a move
// lets go, the cancel windows it offers on some steps, and the landing of the
// moves that fall back to the floor.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

constexpr uint8_t MEN_LAYER_SPECIAL = 6;
constexpr uint8_t MEN_LAYER_EX = 7;
constexpr uint16_t MEN_SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
constexpr int32_t MEN_EX_AFTER_IMAGE = 5;
constexpr uint8_t MEN_SHOT_ARG = 3;  // clash strength of the weak and strong shots
constexpr uint8_t MEN_EX_SHOT_ARG = 4;

// The EX specials pay 1000 with a screen effect and a freeze of both sides;
// during men's power-up only the free flash shows.
constexpr FlashCue MEN_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr FlashCue MEN_FREE_FLASH = {
    .cost = 0, .screen_effect = 0, .freeze = 0, .effect = 219, .dx = 0, .dy = -960, .sound = 61, .popup = 6};

// The EX flash on frame `frame` of step `step`, waived in men's power-up.
constexpr void MenExFlash(SpecialRow* s, uint8_t step, uint8_t frame, const FlashCue& paid = MEN_EX_FLASH,
                          const FlashCue& free = MEN_FREE_FLASH) {
    s->flash = paid;
    s->free_flash = free;
    s->free_mode = POWER_UP_COST_5000;
    s->flash_step = step;
    s->flash_frame = frame;
}

// What men's special rows are built from, shared by the ground and the air
// specials.
namespace men_special {

constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
// EX special, super and power cancel open when a special's strike lands.
constexpr uint32_t ON_HIT = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

constexpr int16_t STEP_SOUND = 14;
constexpr int16_t STRIKE_SOUND = 15;

constexpr AttackRow Strike(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                           HitCaseRow cases = {}) {
    AttackRow a = {.flags = flags,
                   .attack_class = attack_class,
                   .damage = damage,
                   .strength = strength,
                   .spark = spark,
                   .on_hit = ON_HIT};
    a.cases[0] = cases;
    return a;
}
constexpr HitCaseRow Reactions(int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    return {HIT_CASES_ALL_HEIGHTS, type, stun, knockback, launch, recovery};
}
constexpr VoiceCue Voice(int16_t first, uint8_t priority, uint8_t step = 0) {
    return {.voice = first, .choices = 2, .chance = 100, .priority = priority, .step = step};
}

}  // namespace men_special

// A shot let go on the first frame of `step` at (x + facing * dx, y + dy).
struct ShotCue {
    uint8_t step = NO_STEP;
    int32_t kind = 0;
    uint8_t arg = MEN_SHOT_ARG;
    int16_t dx = 0;
    int16_t dy = 0;
};

struct MenSpecial {
    SpecialRow special;
    ShotCue shot = {};
    VoiceCue voices[2] = {};  // voices beyond the row's own
    // EX special and super (kinds 18, 19) open on every frame of these steps.
    uint8_t cancel_first = NO_STEP;
    uint8_t cancel_last = NO_STEP;
    // Falling back: on steps landing_first..landing_last a motion that has
    // touched down sends the move to landing_step; the fall poses after
    // loop_last go back to loop_to until then.
    uint8_t landing_first = NO_STEP;
    uint8_t landing_last = NO_STEP;
    uint8_t landing_step = NO_STEP;
    uint8_t loop_last = NO_STEP;
    uint8_t loop_to = NO_STEP;
    // Air lunges: still in the air on the last frame of this step, the move
    // ends falling with no air move left.
    uint8_t air_end_step = NO_STEP;
};

namespace men_special {

// A weak or strong special gains power; an EX one leaves after-images.
constexpr MenSpecial Special(const StepTable& steps, bool ex) {
    MenSpecial row = {.special = {.move = SpecialMove(steps)}};
    if (ex) row.special.open.after_image = MEN_EX_AFTER_IMAGE;
    else row.special.open.power = MEN_SPECIAL_POWER;
    return row;
}

}  // namespace men_special

MoveFrame men_RunSpecial(Fighter* fighter, StateRecord* state, const MenSpecial* row);
