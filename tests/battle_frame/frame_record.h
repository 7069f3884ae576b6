#pragma once
// What the recording stand-ins of frame_stubs.cpp noted.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/battle.h"

extern std::vector<std::string> FramePasses;         // pass names in call order; "X 0" for side 0
extern std::vector<const BattleWorld*> FrameWorlds;  // the world each pass was given
extern uint8_t PauseMenuAnswer;                      // what UpdatePauseMenu answers
extern std::vector<int32_t> RestartedSounds;         // handles given to RestartSound

void ClearFrameRecord();
