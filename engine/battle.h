#pragma once
// The battle world: enums, records and the one global world every pass works on.

#include <cstddef>
#include <type_traits>

#include "engine/enums.h"
#include "engine/records.h"

extern BattleWorld Battle;

// Whole worlds are copied and compared byte for byte (replays, determinism tests).
static_assert(std::is_trivial_v<BattleWorld> && std::is_standard_layout_v<BattleWorld>);
static_assert(std::is_trivially_copyable_v<Fighter> && std::is_trivially_copyable_v<GameObject>);
static_assert(sizeof(Box) == 8 && sizeof(BoxFrame) == 104);
static_assert(sizeof(StateRecord) == 36 * 4);
static_assert(sizeof(CommandState) == 4);
static_assert(sizeof(ActionWindows) == ACTION_KIND_COUNT);
static_assert(sizeof(Camera) == 6);
static_assert(sizeof(Fighter::images) / sizeof(int32_t) == FIGHTER_IMAGES);
static_assert(sizeof(Fighter::voice_sounds) / sizeof(int32_t) == FIGHTER_VOICES);
static_assert(sizeof(Fighter::box_frames) == BOX_FRAMES * 104);
static_assert(sizeof(Fighter::fighter_flags) == 24);
static_assert(sizeof(BattleWorld::hud_images) / sizeof(int32_t) == HUD_IMAGES);
static_assert(sizeof(BattleWorld::effect_sounds) / sizeof(int32_t) == 198);

// The world a fighter belongs to. The two fighters lie side by side in their
// world, side 0 first, so the fighter and its opponent say where it starts.
// Helpers that take a fighter use it, so that a pass given a world never
// reaches into another one.
inline BattleWorld* FighterWorld(const Fighter* fighter) {
    const Fighter* first = fighter->opponent != nullptr && fighter->opponent < fighter ? fighter->opponent : fighter;
    return reinterpret_cast<BattleWorld*>(reinterpret_cast<uintptr_t>(first) - offsetof(BattleWorld, fighters));
}
