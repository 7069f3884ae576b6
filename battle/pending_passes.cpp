// Passes of the battle frame whose areas are still to come. Each is called at
// its place in the frame and does nothing yet; the branch that brings an
// area's real pass deletes its line here.
#include "battle/battle_scene.h"
#include "battle/battle_sound.h"
#include "battle/draw_world.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/pause_menu.h"
#include "battle/services.h"
#include "frontend/play_record.h"
#include "frontend/replay_data.h"

// clang-format off
void InitCameraAndParticles(BattleWorld* world) {}
void UpdateShakeAndParticles(BattleWorld* world) {}
void DrawStage(BattleWorld* world) {}
void DrawScreenEffects(BattleWorld* world) {}
void DrawParticlesBehind(BattleWorld* world) {}
void DrawSuperCutIn(BattleWorld* world) {}
void DrawObjectsBehind(BattleWorld* world) {}
void DrawAfterImages(BattleWorld* world) {}
void DrawFighters(BattleWorld* world, int32_t frame_count) {}
void DrawObjectsInFront(BattleWorld* world) {}
void DrawParticlesInFront(BattleWorld* world) {}
void DrawHud(GameState* game, BattleWorld* world) {}
void DrawBattleBanners(BattleWorld* world) {}
void DrawPopupTexts(BattleWorld* world) {}
void PlayAnnouncer(BattleWorld* world) {}
void PlayRequestedVoices(BattleWorld* world) {}
uint8_t UpdatePauseMenu(BattleWorld* world) { return PAUSE_STAY; }
void DrawPauseMenu(BattleWorld* world) {}
void RefillTrainingGauges(BattleWorld* world) {}
void RecordInputHistory(BattleWorld* world) {}
void DrawInputHistory(BattleWorld* world) {}
// clang-format on
