#pragma once
// The HUD over the battle picture, the banners and the pop-up texts.

#include "engine/battle.h"

struct GameState;

// The archive the HUD pictures come from.
constexpr const char* HUD_ARCHIVE = "data/prm.bin";
constexpr const char* HUD_PALETTE = "data/prm.pal";
// Picture numbers of the rows indexed by fighter id: portraits of side 0 and
// side 1, and the winner pictures.
constexpr int32_t HUD_PORTRAIT_LEFT_FIRST = 29;
constexpr int32_t HUD_PORTRAIT_RIGHT_FIRST = 51;
constexpr int32_t HUD_WINNER_FIRST = 121;
constexpr int32_t HUD_ARCHIVE_PICTURES = 234;

// Loaded by the battle load: the 172 slots of hud_images.
void LoadHudImages(BattleWorld* world);

void DrawHud(GameState* game, BattleWorld* world);
void DrawBattleBanners(BattleWorld* world);
void DrawPopupTexts(BattleWorld* world);
