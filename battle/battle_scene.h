#pragma once
// The battle scene (SCENE_BATTLE): one battle from the load of its assets to
// the switch to the next scene, and the order of every pass of its frames.
// Every routine takes the game state and the battle world.

#include <cstdint>

#include "engine/battle.h"

struct GameState;

// The game state's phase while the scene is SCENE_BATTLE.
enum BattlePhase : int32_t {
    BATTLE_PHASE_LOAD = 0,         // LoadBattle, one frame
    BATTLE_PHASE_MATCH_INIT = 1,   // InitMatch, one frame
    BATTLE_PHASE_ROUND_INIT = 2,   // InitRound, one frame
    BATTLE_PHASE_ROUND_INTRO = 3,  // RunRoundIntro, 25 frames
    BATTLE_PHASE_FIGHT = 4,        // RunFight, until a decision, a replay or demo end, or the pause button
    BATTLE_PHASE_ROUND_END = 5,    // RunRoundEnd, 25 frames
    BATTLE_PHASE_PAUSE = 6,        // RunPause, until the pause menu gives 0, 1 or 2
    BATTLE_PHASE_MATCH_END = 7,    // EndMatch, one frame: it switches the scene
};

// The world's match_result: how the match ends, and so the next scene.
enum MatchResult : uint8_t {
    MATCH_RESULT_DECIDED = 0,              // a side won the rounds to win: select
    MATCH_RESULT_QUIT_TO_SELECT = 1,       // pause menu: select
    MATCH_RESULT_QUIT_TO_TITLE = 2,        // pause menu, or the end of a demo: title
    MATCH_RESULT_QUIT_TO_REPLAY_MENU = 3,  // pause menu in a replay, or the replay's end: replay menu
    MATCH_RESULT_NONE = 255,               // the match goes on
};

// Results of the pause menu (UpdatePauseMenu).
constexpr uint8_t PAUSE_RESUME = 0;
constexpr uint8_t PAUSE_QUIT_TO_SELECT = 1;
constexpr uint8_t PAUSE_QUIT_TO_TITLE = 2;
constexpr uint8_t PAUSE_STAY = 255;

// The intro fades the round in from black and the round end fades it out,
// one fade step per frame.
constexpr int32_t BATTLE_FADE_STEPS = 25;
// The round call starts when the intro ends; training starts it at its last
// frame, so the fight is on from the first fight frame.
constexpr uint16_t ROUND_CALL_START = 0;
constexpr uint16_t ROUND_CALL_START_TRAINING = 185;
// Decision frames that end the fight: a decided round shows its result for
// ten seconds, a double knock-out for five before the round is fought again.
constexpr uint16_t DECISION_END_FRAMES = 600;
constexpr uint16_t DOUBLE_KO_END_FRAMES = 300;
// A replay leaves its deciding round a little earlier.
constexpr uint16_t REPLAY_DECISION_END_FRAMES = 590;
// A demo battle lasts one minute of fight frames.
constexpr uint16_t DEMO_FRAMES = 3600;
// Where each round starts, tenths of a pixel.
constexpr int16_t START_X_SIDE0 = 6600;
constexpr int16_t START_X_SIDE1 = 9600;
constexpr int16_t START_Y = 7599;

// Frame function of the battle scene: the routine of the game state's phase;
// a phase outside 0..7 runs nothing.
void RunBattleScene(GameState* game);

// The phase routines, each run once per frame while its phase lasts.
void InitMatch(GameState* game, BattleWorld* world);
void InitRound(GameState* game, BattleWorld* world);
void RunRoundIntro(GameState* game, BattleWorld* world);
void RunFight(GameState* game, BattleWorld* world);
void RunRoundEnd(GameState* game, BattleWorld* world);
void RunPause(GameState* game, BattleWorld* world);
void EndMatch(GameState* game, BattleWorld* world);

// One frame's passes of each stepping phase, in the frame's order, without
// the phase's own bookkeeping (fade, end-of-frame tests, the pause menu's
// answer). The phase routines run them; the headless test harness steps them.
void RunIntroFrame(GameState* game, BattleWorld* world);
void RunFightFrame(GameState* game, BattleWorld* world);
void RunRoundEndFrame(GameState* game, BattleWorld* world);
void RunPauseFrame(GameState* game, BattleWorld* world);

// The six hit resolvers of the fight frame, in the frame's order.
void ResolveHits(BattleWorld* world);

// The match set-up the battle is about to use: fighter ids with code of their
// own, colours 0..3 and rounds 0..2. A bad value gets one stderr line naming
// the caller and exit code EXIT_LOAD_FAILED; returns whether all were good.
bool CheckMatchSetUp(GameState* game, const char* caller);

// The per-match part of InitMatch without its check: links both fighters to
// their player slots and to each other and resets power, round wins and the
// voice state. The test harness also runs it for ids without fighter code.
void SetUpMatchFighters(GameState* game, BattleWorld* world);

// Sets the phase and starts its frame count again.
void SetBattlePhase(GameState* game, int32_t phase);
