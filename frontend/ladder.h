#pragma once
// The opponent ladders of the story and arcade modes, and what every mode
// takes from the select scene into the battle: rounds and stage.
#include <cstdint>

#include "engine/enums.h"
#include "shell/game_state.h"

constexpr int32_t LADDER_NO_FIGHTER = 21;  // an empty ladder position
constexpr int STORY_LADDER_LENGTH = 8;
constexpr int ARCADE_LADDER_LENGTH = 12;
constexpr int STORY_CANDIDATES = 17;   // story opponents come from ids 0..16
constexpr int ARCADE_CANDIDATES = 12;  // arcade opponents from ids 0..11, plus side 1's pick
constexpr int STORY_RIVAL_ROWS = 21;   // by side 0's fighter id 0..20
constexpr int32_t STORY_RIVAL_POSITION[2] = {3, 7};
constexpr int32_t STORY_OWN_POSITION = 8;  // where the player's own fighter is moved out to

// The two rivals of each story fighter, met at positions 3 and 7.
extern const int32_t StoryRivalTable[STORY_RIVAL_ROWS][2];

// Phase 11 of the select scene: rounds and stage for every mode, the ladder
// and side 1's fighter and colour in story and arcade; then phase 13.
void SetUpLadder(GameState* game);

// The ladders alone, ladder[0..20] from the game's random sequence. playable
// says which ids may stand in the ladder: any id the mix leaves there that
// may not is replaced, in order, by the fightable ids the mix put after the
// ladder's end, and when those run out by the ladder's own fightable ids
// again, so a short roster repeats its fighters rather than leave a gap.
void BuildStoryLadder(int32_t* ladder, int32_t own_id, const bool* playable);
void BuildArcadeLadder(int32_t* ladder, int32_t first_id, int32_t own_id, const bool* playable);
