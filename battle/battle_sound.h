#pragma once
// Battle sound: the system and announcer sounds, the effect sounds and the
// announcer's calls. Fighter voices are requested through battle/services.h.

#include "engine/battle.h"

// Sounds 0 and 1 of "wave/prm.bin" are the menu sounds; announcer call k of
// voice a is sound 2 + 18k + a.
constexpr int32_t ANNOUNCER_VOICES = 18;
constexpr int32_t ANNOUNCER_RANDOM = 18;  // settings value: a random available voice
constexpr int32_t SYSTEM_ARCHIVE_SOUNDS = SYSTEM_SOUNDS + ANNOUNCER_SOUNDS * ANNOUNCER_VOICES;  // 182

// Loaded by the battle load.
void LoadSystemSounds(BattleWorld* world);
void LoadEffectSounds(BattleWorld* world);

void PlayAnnouncer(BattleWorld* world);
