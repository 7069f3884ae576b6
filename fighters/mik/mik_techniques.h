#pragma once
// What mik's special states share beyond the kit's special runner: the EX
// flash, the objects a move lets go and the frames on which an EX special or
// the super may replace it.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"

// The EX flash of mik's EX specials: 1000 power, both sides and their objects
// frozen 60 frames.
constexpr FlashCue MIK_EX_FLASH = {
    .cost = 1000, .screen_effect = 3, .freeze = 60, .effect = 218, .dx = 0, .dy = -960, .sound = 61, .popup = 6};
constexpr int32_t MIK_EX_AFTER_IMAGE = 5;
constexpr uint16_t MIK_SPECIAL_POWER = 64;  // what a weak or strong special gains on entry
constexpr uint8_t MIK_LAYER_SPECIAL = 6;
constexpr uint8_t MIK_LAYER_EX = 7;
constexpr int32_t MIK_SPARK_VARIANT = 7;  // the usual sparks of mik's strikes
// Every strike of a special opens these when it lands: EX special, super, power cancel.
constexpr uint32_t MIK_SPECIAL_CANCELS = KindRange(ACTION_KIND_EX_SPECIAL, ACTION_KIND_POWER_CANCEL);

// An object mik lets go on frame `frame` of step `step`, at (x + facing * dx,
// y + dy), facing as mik does.
struct MikSpawnCue {
    uint8_t step = NO_STEP;
    uint8_t frame = 0;
    int32_t kind = 0;
    uint8_t arg = 3;  // clash strength: 3 weak and strong, 4 EX, 5 the super's orb
    int32_t param = 1;
    int16_t dx = 0;
    int16_t dy = 0;
};
constexpr int MIK_SPAWN_CUES = 5;

struct MikSpecial {
    SpecialRow special;
    StepMask ex_window = 0;  // kinds 18 and 19 open on these steps
    MikSpawnCue objects[MIK_SPAWN_CUES];
    // An attack armed again on the first frame of each of these steps (more
    // than the row's attacks hold), active as the row says.
    StepMask rearm = 0;
    AttackRow rearm_attack = {};
    StepMask rearm_second = 0;
    AttackRow rearm_second_attack = {};
};

// The opening of a weak or strong special (the power it gains, voice priority
// 3) or of an EX one (its after-image, voice priority 4, the flash on frame
// `flash_frame` of step `flash_step`).
constexpr void OpenMikSpecial(MikSpecial* row, bool ex, uint8_t flash_step, uint8_t flash_frame) {
    SpecialRow& s = row->special;
    s.move.steps.layer = ex ? MIK_LAYER_EX : MIK_LAYER_SPECIAL;
    s.move.voice.priority = ex ? 4 : 3;
    if (!ex) {
        s.open.power = MIK_SPECIAL_POWER;
        return;
    }
    s.open.after_image = MIK_EX_AFTER_IMAGE;
    s.flash = MIK_EX_FLASH;
    s.flash_step = flash_step;
    s.flash_frame = flash_frame;
}

// A strike of a special: damage and strength with its guards, class, spark,
// the usual spark variant (unless plain) and the special's on-hit windows.
constexpr AttackRow MikStrike(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                              bool plain = false) {
    AttackRow a = {
        .flags = flags, .attack_class = attack_class, .damage = damage, .strength = strength, .spark = spark};
    if (!plain) a.spark_variant = MIK_SPARK_VARIANT;
    a.on_hit = MIK_SPECIAL_CANCELS;
    return a;
}

// One frame of a special: the kit's absorb special runner, then mik's objects,
// the re-armed hits and the EX windows.
MoveFrame mik_RunSpecial(Fighter* fighter, StateRecord* state, const MikSpecial* row);
