// The battle's phase machine and the order of every pass of its frames. The
// world is stepped first, drawn next, and the hit tests run only after the
// drawing: fighters, objects and effects show the world before this frame's
// hits, while the HUD, drawn after the hit tests, already shows their result.
#include "battle/battle_scene.h"

#include "battle/battle_load.h"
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

namespace {

// Freeze latches, gauges and the defence-system timers, then which side each
// opponent is on: the start of every stepping frame after its round passes.
void UpdateTimers(BattleWorld* world) {
    CountDownFreeze(world);
    LatchFreezeRequests(world);  // a freeze requested last frame starts now
    UpdateGaugesAndState(world);
    UpdatePowerUp(world);
    UpdateTimedGuard(world);
    UpdateParry(world);
    UpdatePushGuard(world);
    UpdateOpponentSide(world);
}

// The world step of the intro, fight and round-end frames.
void StepWorld(BattleWorld* world) {
    // Requests made by the action checks are dropped; those of the state
    // functions and the hit tests below are played at the end of the frame.
    ClearVoiceRequests(world);
    RegenGuardGauge(world);
    CompactObjects(world);
    ApplyTurn(world);
    ApplyPendingStateA(world);
    ApplyPendingStateB(world);
    // Declarations are reset here and made again by the state functions.
    ResetFrameMotion(world);
    ResetPosture(world);
    ClearSprites(world);
    CountDownActionWindows(world);
    ClearAttackActive(world);
    ClearThrow(world);
    CountDownDefence(world);
    ClearVibrate(world);
    RunFighterStates(world);
    RecordAfterImages(world);
    // The camera aims at the positions before this frame's motion.
    UpdateCamera(world);
    ApplyMotions(world);
    PushFightersApart(world);
    ResolveThrows(world);
    RunObjects(world);
    DefaultUnsetSprites(world);
    ExpireActionWindows(world);
    UpdateShakeAndParticles(world);
    UpdateScreenEffects(world);
    UpdateEffects(world);
}

// Every phase draws the world, back to front.
void DrawWorld(GameState* game, BattleWorld* world) {
    DrawStage(world);
    DrawScreenEffects(world);
    DrawParticlesBehind(world);
    DrawSuperCutIn(world);
    DrawPopupTexts(world);
    DrawObjectsBehind(world);
    DrawAfterImages(world);
    DrawFighters(world, game->frame_count);
    DrawObjectsInFront(world);
    DrawEffects(world);
    DrawParticlesInFront(world);
}

// The HUD layer over the world, in every phase.
void DrawHudLayer(GameState* game, BattleWorld* world) {
    DrawHud(game, world);
    DrawInputHistory(world);
    DrawBattleBanners(world);
}

// The announcer and the voices requested in the frame; the pause starts neither.
void PlayFrameSounds(BattleWorld* world) {
    PlayAnnouncer(world);
    PlayRequestedVoices(world);
}

bool PausePressed(const GameState* game) {
    return game->players[0].pressed[INPUT_PAUSE] == 1 || game->players[1].pressed[INPUT_PAUSE] == 1;
}

// A round winner (side 0 or 1) who has now won the match.
bool WinnerTookMatch(const GameState* game, const BattleWorld* world) {
    const uint8_t winner = world->round_result;
    return winner <= 1 && world->fighters[winner].round_wins == game->rounds + 1;
}

void QuitToRoundEnd(GameState* game, BattleWorld* world, uint8_t result) {
    world->match_result = result;
    SetBattlePhase(game, BATTLE_PHASE_ROUND_END);
}

// The replay's end, when a replay is being played back or recorded; false
// leaves the frame to the pause test.
bool ReplayEnded(const GameState* game, const BattleWorld* world) {
    // An empty replay (frame_count 0) never matches: ReplayFrame is never negative.
    if (ReplayPlaySlot != REPLAY_SLOT_NONE && ReplayFrame == ReplayBuffer.frame_count - 1) return true;
    return world->decision_frames == REPLAY_DECISION_END_FRAMES && WinnerTookMatch(game, world);
}

}  // namespace

// Only the fight tests its hits.
void ResolveHits(BattleWorld* world) {
    ResolveHitsOnObjects(world);
    ResolveFighterHits(world);
    ResolveAttackClash(world);
    ResolveClashBoxHits(world);
    ResolveObjectClash(world);
    ResolveObjectHits(world);
}

void SetBattlePhase(GameState* game, int32_t phase) {
    game->phase = phase;
    game->phase_counter = 0;
}

void RunBattleScene(GameState* game) {
    BattleWorld* world = &Battle;
    switch (game->phase) {
    case BATTLE_PHASE_LOAD: LoadBattle(game, world); break;
    case BATTLE_PHASE_MATCH_INIT: InitMatch(game, world); break;
    case BATTLE_PHASE_ROUND_INIT: InitRound(game, world); break;
    case BATTLE_PHASE_ROUND_INTRO: RunRoundIntro(game, world); break;
    case BATTLE_PHASE_FIGHT: RunFight(game, world); break;
    case BATTLE_PHASE_ROUND_END: RunRoundEnd(game, world); break;
    case BATTLE_PHASE_PAUSE: RunPause(game, world); break;
    case BATTLE_PHASE_MATCH_END: EndMatch(game, world); break;
    default: break;
    }
}

void RunIntroFrame(GameState* game, BattleWorld* world) {
    ClearEffectSoundFlags(world);
    UpdateTimers(world);
    ClearInputs(world);  // no input reaches the fighters in the intro
    StepWorld(world);
    DrawWorld(game, world);
    DrawHudLayer(game, world);
    PlayFrameSounds(world);
}

void RunFightFrame(GameState* game, BattleWorld* world) {
    ClearEffectSoundFlags(world);
    UpdateRoundCall(world);
    UpdateRoundResult(world);
    UpdateBattleStats(world);
    RefillTrainingGauges(world);
    RefillReplayGauges(world);
    UpdateTimers(world);
    SampleInputs(world);
    RecordReplayFrame(world);
    RecognizeCommands(&world->fighters[0]);
    RecognizeCommands(&world->fighters[1]);
    RecordInputHistory(world);
    RecordLearningTable(&world->fighters[0]);
    RecordLearningTable(&world->fighters[1]);
    RunCpuPlayers(world);
    // While the round call runs only directions and the dashes work; once the
    // round is decided nothing does.
    ClearButtonsDuringCall(world);
    ClearCommandsDuringCall(world);
    ClearInputsAfterDecision(world);
    ClearCommandsAfterDecision(world);
    RunTransitions(&world->fighters[0]);
    RunTransitions(&world->fighters[1]);
    StepWorld(world);
    DrawWorld(game, world);
    ResolveHits(world);
    DrawHudLayer(game, world);
    PlayFrameSounds(world);
}

void RunRoundEndFrame(GameState* game, BattleWorld* world) {
    ClearEffectSoundFlags(world);
    // The round call and the decision count go on while the round fades out.
    UpdateRoundCall(world);
    UpdateRoundResult(world);
    UpdateTimers(world);
    ClearInputs(world);
    StepWorld(world);
    DrawWorld(game, world);
    DrawHudLayer(game, world);
    PlayFrameSounds(world);
}

void RunPauseFrame(GameState* game, BattleWorld* world) {
    // The world stands still but stays drawn.
    DefaultUnsetSprites(world);
    ExpireActionWindows(world);
    DrawWorld(game, world);
    DrawHudLayer(game, world);
    DrawPauseMenu(world);
    // No voice and no announcer call: the last fight frame played its own.
}

void RunRoundIntro(GameState* game, BattleWorld* world) {
    RunIntroFrame(game, world);
    game->fade -= 1;
    if (game->fade > 0) return;
    world->round_call = game->game_mode == MODE_TRAINING ? ROUND_CALL_START_TRAINING : ROUND_CALL_START;
    SetBattlePhase(game, BATTLE_PHASE_FIGHT);
}

void RunFight(GameState* game, BattleWorld* world) {
    RunFightFrame(game, world);
    // The end-of-frame tests: the first that applies decides.
    const bool decided = world->round_result != ROUND_UNDECIDED && world->decision_frames == DECISION_END_FRAMES;
    const bool double_ko = world->round_result == ROUND_DOUBLE_KO && world->decision_frames == DOUBLE_KO_END_FRAMES;
    if (decided || double_ko) {
        SetBattlePhase(game, BATTLE_PHASE_ROUND_END);
        return;
    }
    if (game->game_mode == MODE_REPLAY && ReplayEnded(game, world)) {
        QuitToRoundEnd(game, world, MATCH_RESULT_QUIT_TO_REPLAY_MENU);
        return;
    }
    if (game->game_mode == MODE_DEMO) {
        // Either side's pause button ends the demo instead of pausing it.
        world->demo_frames += 1;
        if (PausePressed(game) || world->demo_frames == DEMO_FRAMES || world->round_result != ROUND_UNDECIDED) {
            QuitToRoundEnd(game, world, MATCH_RESULT_QUIT_TO_TITLE);
        }
        return;
    }
    if (PausePressed(game)) {
        RestartSound(world->system_sounds[1]);
        SetBattlePhase(game, BATTLE_PHASE_PAUSE);
        game->pause_cursor = 0;
    }
}

void RunRoundEnd(GameState* game, BattleWorld* world) {
    RunRoundEndFrame(game, world);
    game->fade += 1;
    if (game->fade < BATTLE_FADE_STEPS) return;
    if (world->match_result != MATCH_RESULT_NONE) {
        SetBattlePhase(game, BATTLE_PHASE_MATCH_END);
        return;
    }
    // A double knock-out is fought again: nobody gains a round and the play
    // record is not touched.
    if (world->round_result > 1) {
        SetBattlePhase(game, BATTLE_PHASE_ROUND_INIT);
        return;
    }
    UpdatePlayRecord();
    if (WinnerTookMatch(game, world)) {
        world->match_result = MATCH_RESULT_DECIDED;
        SetBattlePhase(game, BATTLE_PHASE_MATCH_END);
    } else {
        SetBattlePhase(game, BATTLE_PHASE_ROUND_INIT);
    }
}

void RunPause(GameState* game, BattleWorld* world) {
    const uint8_t choice = UpdatePauseMenu(world);
    RunPauseFrame(game, world);
    switch (choice) {
    case PAUSE_RESUME:
        // The training levels chosen in the pause are what a recorded replay refills to.
        if (game->game_mode == MODE_REPLAY && ReplayRecordSlot != REPLAY_SLOT_NONE) {
            ReplayBuffer.training_life = game->training_life;
            ReplayBuffer.training_power = game->training_power;
            ReplayBuffer.show_damage = game->show_damage;
        }
        SetBattlePhase(game, BATTLE_PHASE_FIGHT);
        break;
    case PAUSE_QUIT_TO_SELECT:
        QuitToRoundEnd(game, world,
                       game->game_mode == MODE_REPLAY ? MATCH_RESULT_QUIT_TO_REPLAY_MENU : MATCH_RESULT_QUIT_TO_SELECT);
        break;
    case PAUSE_QUIT_TO_TITLE: QuitToRoundEnd(game, world, MATCH_RESULT_QUIT_TO_TITLE); break;
    default: break;  // the pause goes on
    }
}
