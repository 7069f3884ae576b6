// The HUD pictures, loaded once per battle.
#include "battle/hud.h"

#include "shell/archive.h"
#include "shell/game_state.h"

namespace {

// The archive picture behind each HUD slot. Only the portraits and winner
// pictures of the two fighters in the battle are loaded.
int32_t HudPicture(int32_t slot, int32_t id0, int32_t id1) {
    if (slot <= 28) return slot;  // bars, frame, emblem, digits, labels, round marker
    if (slot == 29) return HUD_PORTRAIT_LEFT_FIRST + id0;
    if (slot == 30) return HUD_PORTRAIT_RIGHT_FIRST + id1;
    if (slot <= 78) return slot + 42;  // banners and the off-screen marker tags: pictures 73..120
    if (slot == 79) return HUD_WINNER_FIRST + id0;
    if (slot == 80) return HUD_WINNER_FIRST + id1;
    return slot + 62;  // result panel, demo label and pop-up texts: pictures 143..233
}

}  // namespace

void LoadHudImages(BattleWorld* world) {
    // The fighters are linked to their slots only after the load, so the ids
    // come from the game state's slots.
    const int32_t id0 = Game.players[0].fighter_id;
    const int32_t id1 = Game.players[1].fighter_id;
    for (int32_t slot = 0; slot < HUD_IMAGES; ++slot) {
        world->hud_images[slot] = LoadArchiveImage(HUD_ARCHIVE, HUD_PALETTE, HudPicture(slot, id0, id1), 0);
    }
}
