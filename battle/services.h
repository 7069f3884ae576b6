#pragma once
// What the battle scene gives the engine, the shared states and the fighters:
// effects, sounds and voices, the presentation setters and a few passes.

#include <cstdint>

#include "engine/battle.h"

// Box frames the battle load reads from each fighter's box table.
extern const uint16_t BoxFrameCountTable[FIGHTER_IDS];

// Writes the next ring slot, live or not.
void SpawnEffect(int32_t kind, int8_t direction, int16_t x, int16_t y);
// This frame's voice request of the fighter, played at the end of the frame
// (battle/battle_sound.cpp). Taken when rand() % (100 / chance) is 0, so any
// chance above 50 is sure; a chance of 0 or less does nothing and draws no
// random number, 100 or more is always taken. A voice the fighter's voice
// archive does not hold is not requested. A taken request replaces the
// frame's earlier one, whatever their priorities.
void RequestVoice(Fighter* fighter, int32_t priority, int32_t voice, int32_t chance);
void PlayEffectSound(int32_t kind);  // at most once per kind per frame
extern uint8_t EffectSoundVariant;   // variant the next played kind gets: 0, 1, 2 in turn
void ClearEffectSoundFlags(BattleWorld* world);
void ClearVoiceRequests(BattleWorld* world);
void PlayRequestedVoices(BattleWorld* world);

void SetScreenShakeX(int8_t amount);
void SetScreenShakeY(int8_t amount);
void SetAfterImage(Fighter* fighter, int32_t mode, uint8_t frames);  // frames 255 = until switched off
// Layer 3 keeps the current layer; clears the overlay; box frame kept to 16 bits.
void SetSprite(Fighter* fighter, int32_t sprite, int32_t layer, int32_t box_frame);
void SetOverlaySprite(Fighter* fighter, int32_t sprite, int16_t x, int16_t y, int32_t blend, uint8_t alpha);
void SetVibrate(Fighter* fighter, uint8_t value);
void SetFlash(Fighter* fighter, int32_t kind);  // 1 ends a running flash
void PushPopupText(Fighter* fighter, int32_t text);
void ClearPopupTexts(Fighter* fighter);

void ClearSprites(BattleWorld* world);
void ClearVibrate(BattleWorld* world);
void DefaultUnsetSprites(BattleWorld* world);
void RecordAfterImages(BattleWorld* world);
void UpdateCamera(BattleWorld* world);
void UpdateScreenEffects(BattleWorld* world);
