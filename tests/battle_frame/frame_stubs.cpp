// Recording stand-ins for everything the battle scene's frames call, linked
// in place of the real passes: each notes its name and the world it was
// given, so the tests see the order of the passes and nothing else moves.
#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "battle/battle_sound.h"
#include "battle/draw_world.h"
#include "battle/effects.h"
#include "battle/hud.h"
#include "battle/pause_menu.h"
#include "battle/services.h"
#include "engine/clash.h"
#include "engine/commands.h"
#include "engine/cpu.h"
#include "engine/declare.h"
#include "engine/defence_timers.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/input_sampling.h"
#include "engine/learning.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/round.h"
#include "engine/state_machine.h"
#include "engine/throws.h"
#include "engine/transitions.h"
#include "frontend/play_record.h"
#include "frontend/replay_data.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "tests/battle_frame/frame_record.h"

// The global world that RunBattleScene hands to its routines; the tests' own world is kept apart
// from it.
BattleWorld Battle;
// The game state that the fixture resets in SetUp and whose phase the scene reads.
GameState Game;
ReplayData ReplayBuffer;
// Both slots start at none, so replay playback and recording are off until a test sets one.
uint8_t ReplayPlaySlot = REPLAY_SLOT_NONE;
uint8_t ReplayRecordSlot = REPLAY_SLOT_NONE;
// Playback position, zero at start; the fight cases set it together with the replay length to
// reach the last frame.
uint16_t ReplayFrame;

// Filled by Record in call order; cleared only by ClearFrameRecord.
std::vector<std::string> FramePasses;
std::vector<const BattleWorld*> FrameWorlds;
// Starts at stay, so a pause frame keeps the pause unless a test sets another answer.
uint8_t PauseMenuAnswer = PAUSE_STAY;
// Filled by RestartSound alone, which adds no pass name.
std::vector<int32_t> RestartedSounds;

// Empties the three logs; PauseMenuAnswer is left as it is and reset by the fixture's SetUp
// instead.
void ClearFrameRecord() {
    FramePasses.clear();
    FrameWorlds.clear();
    RestartedSounds.clear();
}

// Pushes to both logs together, so FramePasses[i] and FrameWorlds[i] always describe the same
// call.
static void Record(const char* name, const BattleWorld* world) {
    FramePasses.push_back(name);
    FrameWorlds.push_back(world);
}

// A pass on one fighter notes its side.
static void RecordSide(const char* name, const Fighter* fighter) {
    // The world comes from FighterWorld, so per-fighter passes are checked against the same world
    // pointer as the world passes.
    const BattleWorld* world = FighterWorld(fighter);
    Record(name, world);
    // Any fighter that is not fighters[0] of its world is recorded as side 1, giving names such as
    // "RunTransitions 0" that the test table lists.
    FramePasses.back() += fighter == &world->fighters[0] ? " 0" : " 1";
}

// clang-format off
void ClearEffectSoundFlags(BattleWorld* world) { Record("ClearEffectSoundFlags", world); }
// Each world pass here only records its name and the world it was given and leaves the world
// untouched, so the tests observe the call order and the phase logic alone.
void UpdateRoundCall(BattleWorld* world) { Record("UpdateRoundCall", world); }
void UpdateRoundResult(BattleWorld* world) { Record("UpdateRoundResult", world); }
void UpdateBattleStats(BattleWorld* world) { Record("UpdateBattleStats", world); }
void RefillTrainingGauges(BattleWorld* world) { Record("RefillTrainingGauges", world); }
void RefillReplayGauges(BattleWorld* world) { Record("RefillReplayGauges", world); }
void CountDownFreeze(BattleWorld* world) { Record("CountDownFreeze", world); }
void LatchFreezeRequests(BattleWorld* world) { Record("LatchFreezeRequests", world); }
void UpdateGaugesAndState(BattleWorld* world) { Record("UpdateGaugesAndState", world); }
void UpdatePowerUp(BattleWorld* world) { Record("UpdatePowerUp", world); }
void UpdateTimedGuard(BattleWorld* world) { Record("UpdateTimedGuard", world); }
void UpdateParry(BattleWorld* world) { Record("UpdateParry", world); }
void UpdatePushGuard(BattleWorld* world) { Record("UpdatePushGuard", world); }
void UpdateOpponentSide(BattleWorld* world) { Record("UpdateOpponentSide", world); }
void SampleInputs(BattleWorld* world) { Record("SampleInputs", world); }
void RecordReplayFrame(BattleWorld* world) { Record("RecordReplayFrame", world); }
void RecordInputHistory(BattleWorld* world) { Record("RecordInputHistory", world); }
void RunCpuPlayers(BattleWorld* world) { Record("RunCpuPlayers", world); }
void ClearButtonsDuringCall(BattleWorld* world) { Record("ClearButtonsDuringCall", world); }
void ClearCommandsDuringCall(BattleWorld* world) { Record("ClearCommandsDuringCall", world); }
void ClearInputsAfterDecision(BattleWorld* world) { Record("ClearInputsAfterDecision", world); }
void ClearCommandsAfterDecision(BattleWorld* world) { Record("ClearCommandsAfterDecision", world); }
// Recorded in the intro and round-end frames, where the fight runs its input passes instead, as
// the test table lists.
void ClearInputs(BattleWorld* world) { Record("ClearInputs", world); }
void ClearVoiceRequests(BattleWorld* world) { Record("ClearVoiceRequests", world); }
void RegenGuardGauge(BattleWorld* world) { Record("RegenGuardGauge", world); }
void CompactObjects(BattleWorld* world) { Record("CompactObjects", world); }
void ApplyTurn(BattleWorld* world) { Record("ApplyTurn", world); }
void ApplyPendingStateA(BattleWorld* world) { Record("ApplyPendingStateA", world); }
void ApplyPendingStateB(BattleWorld* world) { Record("ApplyPendingStateB", world); }
void ResetFrameMotion(BattleWorld* world) { Record("ResetFrameMotion", world); }
void ResetPosture(BattleWorld* world) { Record("ResetPosture", world); }
void ClearSprites(BattleWorld* world) { Record("ClearSprites", world); }
void CountDownActionWindows(BattleWorld* world) { Record("CountDownActionWindows", world); }
void ClearAttackActive(BattleWorld* world) { Record("ClearAttackActive", world); }
void ClearThrow(BattleWorld* world) { Record("ClearThrow", world); }
void CountDownDefence(BattleWorld* world) { Record("CountDownDefence", world); }
void ClearVibrate(BattleWorld* world) { Record("ClearVibrate", world); }
void RunFighterStates(BattleWorld* world) { Record("RunFighterStates", world); }
void RecordAfterImages(BattleWorld* world) { Record("RecordAfterImages", world); }
void UpdateCamera(BattleWorld* world) { Record("UpdateCamera", world); }
void ApplyMotions(BattleWorld* world) { Record("ApplyMotions", world); }
void PushFightersApart(BattleWorld* world) { Record("PushFightersApart", world); }
void ResolveThrows(BattleWorld* world) { Record("ResolveThrows", world); }
void RunObjects(BattleWorld* world) { Record("RunObjects", world); }
void DefaultUnsetSprites(BattleWorld* world) { Record("DefaultUnsetSprites", world); }
void ExpireActionWindows(BattleWorld* world) { Record("ExpireActionWindows", world); }
void UpdateShakeAndParticles(BattleWorld* world) { Record("UpdateShakeAndParticles", world); }
void UpdateScreenEffects(BattleWorld* world) { Record("UpdateScreenEffects", world); }
void UpdateEffects(BattleWorld* world) { Record("UpdateEffects", world); }
void DrawStage(BattleWorld* world) { Record("DrawStage", world); }
void DrawScreenEffects(BattleWorld* world) { Record("DrawScreenEffects", world); }
void DrawParticlesBehind(BattleWorld* world) { Record("DrawParticlesBehind", world); }
void DrawSuperCutIn(BattleWorld* world) { Record("DrawSuperCutIn", world); }
void DrawPopupTexts(BattleWorld* world) { Record("DrawPopupTexts", world); }
void DrawObjectsBehind(BattleWorld* world) { Record("DrawObjectsBehind", world); }
void DrawAfterImages(BattleWorld* world) { Record("DrawAfterImages", world); }
void DrawObjectsInFront(BattleWorld* world) { Record("DrawObjectsInFront", world); }
void DrawEffects(BattleWorld* world) { Record("DrawEffects", world); }
void DrawParticlesInFront(BattleWorld* world) { Record("DrawParticlesInFront", world); }
// The hit passes come after the drawing passes in the test table and run only in the fight.
void ResolveHitsOnObjects(BattleWorld* world) { Record("ResolveHitsOnObjects", world); }
void ResolveFighterHits(BattleWorld* world) { Record("ResolveFighterHits", world); }
void ResolveAttackClash(BattleWorld* world) { Record("ResolveAttackClash", world); }
void ResolveClashBoxHits(BattleWorld* world) { Record("ResolveClashBoxHits", world); }
void ResolveObjectClash(BattleWorld* world) { Record("ResolveObjectClash", world); }
void ResolveObjectHits(BattleWorld* world) { Record("ResolveObjectHits", world); }
void DrawInputHistory(BattleWorld* world) { Record("DrawInputHistory", world); }
void DrawBattleBanners(BattleWorld* world) { Record("DrawBattleBanners", world); }
void PlayAnnouncer(BattleWorld* world) { Record("PlayAnnouncer", world); }
void PlayRequestedVoices(BattleWorld* world) { Record("PlayRequestedVoices", world); }
void DrawPauseMenu(BattleWorld* world) { Record("DrawPauseMenu", world); }
// The per-fighter passes record through RecordSide, so each call carries its side.
void RecognizeCommands(Fighter* fighter) { RecordSide("RecognizeCommands", fighter); }
void RecordLearningTable(Fighter* fighter) { RecordSide("RecordLearningTable", fighter); }
void RunTransitions(Fighter* fighter) { RecordSide("RunTransitions", fighter); }
// The frame count is not recorded; only the name and the world are.
void DrawFighters(BattleWorld* world, int32_t frame_count) { Record("DrawFighters", world); }
// Given the game state too, but only the world is recorded.
void DrawHud(GameState* game, BattleWorld* world) { Record("DrawHud", world); }
// Records the call, then returns whatever answer the test put in PauseMenuAnswer, which decides
// the pause frame's outcome.
uint8_t UpdatePauseMenu(BattleWorld* world) { Record("UpdatePauseMenu", world); return PauseMenuAnswer; }
// Given no world, it records the global Battle; the round-end test checks only its name, as the
// last pass of the frame.
void UpdatePlayRecord() { Record("UpdatePlayRecord", &Battle); }
// Notes the sound handle without a pass entry, so sounds never change FramePasses; the fight cases
// expect 77 here on entering the pause.
void RestartSound(int32_t sound) { RestartedSounds.push_back(sound); }
// The phase routines that the scene test reaches through RunBattleScene also record their names,
// so each phase that dispatches to one leaves a non-empty record.
void LoadBattle(GameState* game, BattleWorld* world) { Record("LoadBattle", world); }
void InitMatch(GameState* game, BattleWorld* world) { Record("InitMatch", world); }
void InitRound(GameState* game, BattleWorld* world) { Record("InitRound", world); }
void EndMatch(GameState* game, BattleWorld* world) { Record("EndMatch", world); }
// clang-format on
