/*
 * Prints one line built from the shared Game state alone, naming the scene the run ended in and
 * the match the front-end menus set up.
 */
#include "tools/headless/front_summary.h"

#include <cstdio>

#include "shell/game_state.h"

void PrintFrontEndSummary() {
    const PlayerSlot* p0 = &Game.players[0];
    const PlayerSlot* p1 = &Game.players[1];
    std::printf(
        "front end: scene %d, mode %d, stage %d, rounds %d, side 0 fighter %d colour %d cpu %d, side 1 fighter %d "
        "colour %d cpu %d\n",
        Game.scene, Game.game_mode, Game.stage, Game.rounds, p0->fighter_id, p0->colour, p0->cpu, p1->fighter_id,
        p1->colour, p1->cpu);
}
