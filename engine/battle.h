#pragma once
// The battle world: enums, records and the one global world every pass works on.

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
