/*
 * Helpers the story scenes share: the stage picture loaded and drawn as a backdrop, phases and
 * waiting pages stepped through game->phase_counter, and a fighter's win or last-battle music.
 */
#include "frontend/story_common.h"

#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"

namespace {

constexpr int32_t MUSIC_TRACKS_PER_FIGHTER = 14;  // WIN00..13 and last00..13

// The stage picture is 2048 x 1024 on screen, its middle behind the fight.
constexpr int32_t BACKDROP_LEFT = -480, BACKDROP_RIGHT = 1567;
constexpr int32_t BACKDROP_TOP = -320, BACKDROP_BOTTOM = 703;

}  // namespace

void DrawStageBackdrop(int32_t stage_image) {
    DrawImageOnto(BACKDROP_LEFT, BACKDROP_TOP, BACKDROP_RIGHT, BACKDROP_BOTTOM, stage_image);
}

int32_t LoadStagePicture(const GameState* game) {
    return LoadArchiveImage("data\\stg.bin", "data\\stg.pal", game->stage, 0);
}

// With frames 25, calls that find the counter at 0 to 23 raise it, and the call that finds 24
// enters next_phase instead.
void RunTimedPhase(GameState* game, int32_t frames, int32_t next_phase) {
    if (game->phase_counter >= frames - 1) {
        GoToPhase(game, next_phase);
    } else {
        game->phase_counter += 1;
    }
}

bool PageEnds(GameState* game, int32_t press_from, int32_t time_out) {
    game->phase_counter += 1;
    if (game->phase_counter >= time_out) return true;
    return game->phase_counter >= press_from && ConfirmPressed(game);
}

// Any id below 0 or above 13 gets MUSIC_WIN itself, the first fighter's track.
int32_t WinMusicTrack(int32_t fighter_id) {
    const bool has_own = fighter_id >= 0 && fighter_id < MUSIC_TRACKS_PER_FIGHTER;
    return MUSIC_WIN + (has_own ? fighter_id : 0);
}

int32_t LastBattleMusicTrack(int32_t fighter_id) {
    const bool has_own = fighter_id >= 0 && fighter_id < MUSIC_TRACKS_PER_FIGHTER;
    return MUSIC_LAST + (has_own ? fighter_id : 0);
}
