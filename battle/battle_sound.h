#pragma once
// Battle sound: the system and announcer sounds, the effect sounds and the
// announcer's calls. Fighter voices and effect sounds are requested through
// battle/services.h; this file plays them.

#include "engine/battle.h"

// Sounds 0 and 1 of "wave/prm.bin" are the menu sounds; announcer call k of
// voice a is sound 2 + 18k + a.
constexpr int32_t ANNOUNCER_VOICES = 18;
constexpr int32_t ANNOUNCER_RANDOM = 18;  // settings value: a random available voice
constexpr int32_t SYSTEM_ARCHIVE_SOUNDS = SYSTEM_SOUNDS + ANNOUNCER_SOUNDS * ANNOUNCER_VOICES;  // 182

// The menu sounds of the battle: the cursor, and the confirm that also
// sounds when the fight pauses.
constexpr int32_t SYSTEM_SOUND_CURSOR = 0;
constexpr int32_t SYSTEM_SOUND_CONFIRM = 1;

// The announcer's calls, by index of announcer_sounds.
constexpr int32_t ANNOUNCER_CALL_ROUND = 0;       // + both sides' round wins: the round number, 0..4
constexpr int32_t ANNOUNCER_CALL_FIRST_WORD = 5;  // the first round's opening word
constexpr int32_t ANNOUNCER_CALL_START = 6;       // the start of every round
constexpr int32_t ANNOUNCER_CALL_KO = 7;          // a knock-out
constexpr int32_t ANNOUNCER_CALL_DOUBLE_KO = 8;   // both fell together
constexpr int32_t ANNOUNCER_CALL_PERFECT = 9;     // the winner took no clean hit and kept full life

// RestartSound for a battle sound; one that failed to load (-1) stays
// silent without reaching the kit.
void RestartBattleSound(int32_t sound);

// The announcer voice of the settings; the random choice draws a start and
// takes the first available fighter's voice from there, or voice 0 when no
// fighter 0..17 is available.
int32_t ChooseAnnouncerVoice();

// Loaded by the battle load.
void LoadSystemSounds(BattleWorld* world);
void LoadEffectSounds(BattleWorld* world);

// After the HUD in every intro, fight and round-end frame: the calls due at
// this frame of the round call and of the decision. Nothing while the
// extra-voice volume setting is 0.
void PlayAnnouncer(BattleWorld* world);
