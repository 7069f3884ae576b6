#include "frontend/replay_data.h"

ReplayData ReplayBuffer;
uint8_t ReplayPlaySlot = REPLAY_SLOT_NONE;
uint8_t ReplayRecordSlot = REPLAY_SLOT_NONE;
uint16_t ReplayFrame;
