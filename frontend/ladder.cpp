#include "frontend/ladder.h"

#include "fighters/roster.h"
#include "frontend/menu.h"
#include "frontend/select_scene.h"
#include "shell/random.h"

// clang-format off
const int32_t StoryRivalTable[STORY_RIVAL_ROWS][2] = {
    /*  0 */ {4, 1},  // ran
    /*  1 */ {3, 5},  // hat
    /*  2 */ {4, 1},  // pat
    /*  3 */ {7, 0},  // see
    /*  4 */ {1, 3},  // ray
    /*  5 */ {6, 8},  // zov
    /*  6 */ {7, 0},  // mar
    /*  7 */ {0, 6},  // shi
    /*  8 */ {5, 9},  // fan
    /*  9 */ {2, 11}, // mik
    /* 10 */ {2, 0},  // men
    /* 11 */ {6, 10}, // han
    /* 12 */ {4, 1},  // sat
    /* 13 */ {5, 9},  // tig
    /* 14 */ {0, 0},  // esc
    /* 15 */ {0, 0},  // mak
    /* 16 */ {0, 0},  // qiv
    /* 17 */ {0, 0},  // nal
    /* 18 */ {0, 0},  // dem
    /* 19 */ {0, 0},  // lit
    /* 20 */ {0, 0},  // tad
};
// clang-format on

namespace {

void Swap(int32_t* a, int32_t* b) {
    const int32_t t = *a;
    *a = *b;
    *b = t;
}

// Swaps the one position holding id with position to.
void MoveIdTo(int32_t* ladder, int32_t id, int32_t to) {
    for (int32_t j = 0; j < LADDER_SIZE; ++j)
        if (ladder[j] == id) Swap(&ladder[j], &ladder[to]);
}

// The ids 0..20 in order, then each of the first `candidates` positions in
// turn swapped with one drawn by rand modulo `candidates` (not a uniform
// shuffle: the order of the draws decides the ladder).
void MixLadder(int32_t* ladder, int32_t candidates) {
    for (int32_t i = 0; i < LADDER_SIZE; ++i) ladder[i] = i;
    for (int32_t i = 0; i < candidates; ++i) Swap(&ladder[i], &ladder[GameRandom() % candidates]);
}

bool Fightable(int32_t id, int32_t excluded, const bool* playable) {
    return id >= 0 && id < FIGHTER_IDS && id != excluded && playable[id];
}

// Cuts the mixed ladder to its length and fills the positions it may not
// keep (see BuildStoryLadder); positions from `reserve_from` on are the
// reserve, kept in the order the mix left them. fallback stands in
// everywhere when no id at all may be fought.
void CutLadder(int32_t* ladder, int32_t length, int32_t reserve_from, int32_t excluded, int32_t fallback,
               const bool* playable) {
    int32_t next_reserve = reserve_from;
    bool gaps = false;
    for (int32_t p = 0; p < length; ++p) {
        if (Fightable(ladder[p], excluded, playable)) continue;
        while (next_reserve < LADDER_SIZE && !Fightable(ladder[next_reserve], excluded, playable)) ++next_reserve;
        if (next_reserve < LADDER_SIZE) {
            ladder[p] = ladder[next_reserve++];
        } else {
            ladder[p] = LADDER_NO_FIGHTER;
            gaps = true;
        }
    }
    for (int32_t p = length; p < LADDER_SIZE; ++p) ladder[p] = LADDER_NO_FIGHTER;
    if (!gaps) return;
    // The gaps take the ladder's own fighters again, from the top.
    int32_t kept[LADDER_SIZE];
    int32_t kept_count = 0;
    for (int32_t p = 0; p < length; ++p)
        if (ladder[p] != LADDER_NO_FIGHTER) kept[kept_count++] = ladder[p];
    int32_t repeat = 0;
    for (int32_t p = 0; p < length; ++p) {
        if (ladder[p] != LADDER_NO_FIGHTER) continue;
        ladder[p] = kept_count > 0 ? kept[repeat++ % kept_count] : fallback;
    }
}

void SetRoundsAndStage(GameState* game, uint8_t stage) {
    game->rounds = game->settings.values[SETTING_ROUNDS];
    game->stage = stage;
}

}  // namespace

void BuildStoryLadder(int32_t* ladder, int32_t own_id, const bool* playable) {
    MixLadder(ladder, STORY_CANDIDATES);
    if (own_id >= 0 && own_id < STORY_RIVAL_ROWS) {
        // With both rivals the same id it ends at 7, and 3 takes what stood there.
        for (int32_t k = 0; k < 2; ++k) MoveIdTo(ladder, StoryRivalTable[own_id][k], STORY_RIVAL_POSITION[k]);
    }
    MoveIdTo(ladder, own_id, STORY_OWN_POSITION);
    // Only a roster of the player's fighter alone makes a mirror ladder.
    CutLadder(ladder, STORY_LADDER_LENGTH, STORY_OWN_POSITION + 1, own_id, own_id, playable);
}

void BuildArcadeLadder(int32_t* ladder, int32_t first_id, int32_t own_id, const bool* playable) {
    MixLadder(ladder, ARCADE_CANDIDATES);
    MoveIdTo(ladder, first_id, 0);
    // The player's own fighter may come up later in arcade.
    CutLadder(ladder, ARCADE_LADDER_LENGTH, ARCADE_LADDER_LENGTH, -1, own_id, playable);
}

void SetUpLadder(GameState* game) {
    PlayerSlot* p0 = &game->players[0];
    PlayerSlot* p1 = &game->players[1];
    switch (game->game_mode) {
    case MODE_STORY:
        game->ladder_pos = 0;
        BuildStoryLadder(game->ladder, p0->fighter_id, FighterPlayableTable);
        p1->fighter_id = game->ladder[0];
        p1->colour = 0;
        AvoidColourClash(p1, p0);  // only a mirror ladder can clash
        // The first opponent's id doubles as the stage.
        SetRoundsAndStage(game, static_cast<uint8_t>(game->ladder[0]));
        break;
    case MODE_ARCADE:
        game->ladder_pos = 0;
        BuildArcadeLadder(game->ladder, p1->fighter_id, p0->fighter_id, FighterPlayableTable);
        p1->fighter_id = game->ladder[0];
        p1->colour = static_cast<uint8_t>(GameRandom() % 4);
        AvoidColourClash(p1, p0);
        SetRoundsAndStage(game, StageCursor);
        break;
    case MODE_VERSUS:
    case MODE_TRAINING:
    case MODE_REPLAY: SetRoundsAndStage(game, StageCursor); break;
    default: break;
    }
    GoToPhase(game, SELECT_LEAVE_TO_BATTLE);
}
