// The HUD pictures, loaded once per battle, and the gauges drawn over every
// battle frame. There is no round clock: the digits under the centre emblem
// show the frame rate.
#include "battle/hud.h"

#include <cstdlib>

#include "battle/draw_world.h"
#include "battle/hud_draw.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"

uint8_t OffscreenMarkerAlpha = 0;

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
    return slot + 62;  // result panel, demo label, pop-up texts and the pause menu: pictures 143..233
}

// ---- off-screen markers ----

// Fighters further apart vertically than this (tenths of a pixel) fade the
// markers in.
constexpr int32_t MARKER_FAR_APART = 4800;
constexpr int32_t MARKER_ALPHA_STEP = 10;
constexpr int32_t MARKER_ALPHA_MAX = 250;
// Screen rows outside which a fighter is off the view.
constexpr int32_t MARKER_VIEW_TOP = 100;
constexpr int32_t MARKER_VIEW_BOTTOM = 480;
// The marker row: high for a fighter above the middle of the screen.
constexpr int32_t MARKER_MIDDLE = 240;
constexpr int32_t MARKER_ROW_HIGH = 150;
constexpr int32_t MARKER_ROW_LOW = 420;

void FadeOffscreenMarkers(const BattleWorld* world) {
    const int32_t apart = std::abs(world->fighters[0].pos_y - world->fighters[1].pos_y);
    if (apart > MARKER_FAR_APART) {
        if (OffscreenMarkerAlpha < MARKER_ALPHA_MAX) OffscreenMarkerAlpha += MARKER_ALPHA_STEP;
    } else if (OffscreenMarkerAlpha > 0) {
        OffscreenMarkerAlpha -= MARKER_ALPHA_STEP;
    }
}

// The fighter's current picture at the size of its sprite (half its battle
// size) in the marker row, mirrored by its facing, and the side's tag above.
void DrawOffscreenMarker(const BattleWorld* world, int32_t side) {
    const Fighter* f = &world->fighters[side];
    const int32_t sy = f->pos_y / 10 - world->camera.y;
    if (sy >= MARKER_VIEW_TOP && sy <= MARKER_VIEW_BOTTOM) return;
    const int32_t sx = f->pos_x / 10 - world->camera.x;
    const int32_t yy = sy < MARKER_MIDDLE ? MARKER_ROW_HIGH : MARKER_ROW_LOW;
    const SpriteGeometry* g = FindSpriteGeometry(FighterIdRow(f), f->sprite);
    if (g != nullptr && f->sprite < FIGHTER_IMAGES) {
        const int32_t lx = sx + g->x_offset * f->facing;
        const int32_t rx = lx + g->width * f->facing;
        const int32_t ty = yy + g->y_offset;
        DrawQuadImage(lx, ty, rx, ty, rx, ty + g->height, lx, ty + g->height, f->images[f->sprite], 1);
    }
    const int32_t tx = sx - 48 + 32 * side;
    DrawHudQuad(world, HUD_MARKER_TAG + side, tx, yy - 96, tx + 64, yy - 32);
}

// ---- gauges ----

// A gauge's area on one side; side 0's bars grow rightwards from the left
// edge, side 1's leftwards from the right edge.
struct GaugeArea {
    int32_t left, right, top, bottom;
};

// clang-format off
constexpr GaugeArea LIFE_AREA[2]  = {{21, 257, 22, 30}, {382, 618, 22, 30}};
constexpr GaugeArea GUARD_AREA[2] = {{105, 253, 41, 46}, {386, 534, 41, 46}};
constexpr GaugeArea POWER_AREA[2] = {{54, 213, 460, 465}, {426, 585, 460, 465}};
constexpr GaugeArea POWER_UP_AREA[2] = {{26, 124, 72, 75}, {515, 613, 72, 75}};
// clang-format on

constexpr int32_t LIFE_BAR_SPAN = 235;   // w(life) = life * 235 / max + 1: 236 at full life
constexpr int32_t LIFE_SHADE_SPAN = 63;  // the bar's green and red grow by up to 63 with life
constexpr int32_t GUARD_FULL = 10000;
constexpr int32_t GUARD_BAR_SPAN = 147;
constexpr int32_t GUARD_SHADE_SPAN = 127;
constexpr int32_t POWER_MAX = 9000;
constexpr int32_t POWER_STOCK = 1000;
constexpr int32_t POWER_HALF_STOCK = 500;  // stock level 0 turns from grey to orange here
constexpr int32_t POWER_BAR_SPAN = 159;
constexpr int32_t POWER_UP_BAR_SPAN = 98;

// A bar of width w (drawn over w + 1 pixels) from the side's own edge.
void DrawGauge(const BattleWorld* world, int32_t slot, const GaugeArea* a, int32_t side, int32_t w) {
    if (side == 0) {
        DrawHudQuad(world, slot, a->left, a->top, a->left + w, a->bottom);
    } else {
        DrawHudQuad(world, slot, a->right - w, a->top, a->right, a->bottom);
    }
}

void BlinkArea(const BattleWorld* world, int32_t frame_count, const GaugeArea* a, int32_t r, int32_t g, int32_t b) {
    DrawBlink(world, frame_count, r, g, b, a->left, a->top, a->right, a->bottom);
}

void BlinkGauge(const BattleWorld* world, int32_t frame_count, const GaugeArea* a, int32_t side, int32_t w) {
    const GaugeArea bar = side == 0 ? GaugeArea{a->left, a->left + w, a->top, a->bottom}
                                    : GaugeArea{a->right - w, a->right, a->top, a->bottom};
    BlinkArea(world, frame_count, &bar, 255, 0, 0);
}

// Yellow when full, shading to orange as it empties; a dark red trailing
// section shows damage just taken while shown_life eases down to life.
void DrawLifeBar(const BattleWorld* world, int32_t frame_count, int32_t side) {
    const Fighter* f = &world->fighters[side];
    const GaugeArea* area = &LIFE_AREA[side];
    const int32_t max = MaxLifeTable[FighterIdRow(f)];
    const int32_t life = f->life, shown = f->shown_life;
    auto width = [max](int32_t v) { return v * LIFE_BAR_SPAN / max + 1; };
    auto shade = [max](int32_t v) { return v * LIFE_SHADE_SPAN / max; };
    if (life == 0 && f->ko == KO_STANDING) {  // empty but not knocked out
        BlinkArea(world, frame_count, area, 255, 0, 0);
        return;
    }
    if (shown > life) {
        SetDrawTint(128 + shade(shown), 0, 0);
        DrawGauge(world, HUD_PLAIN, area, side, width(shown));
    }
    const bool low = life < max / 3;
    if (shown < life) {  // refilling
        SetDrawTint(128, 192 + shade(life), 0);
        DrawGauge(world, HUD_GAUGE, area, side, width(life));
        SetDrawTint(255, 192 + shade(shown), 0);
        DrawGauge(world, HUD_GAUGE, area, side, width(shown));
        if (low) BlinkGauge(world, frame_count, area, side, width(shown));
    } else if (life > 0) {
        SetDrawTint(255, 192 + shade(life), 0);
        DrawGauge(world, HUD_GAUGE, area, side, width(life));
        if (low) BlinkGauge(world, frame_count, area, side, width(life));
    }
}

void DrawGuardGauge(const BattleWorld* world, int32_t frame_count, int32_t side) {
    const Fighter* f = &world->fighters[side];
    const GaugeArea* area = &GUARD_AREA[side];
    const int32_t g = f->guard_gauge;
    if (g == 0) {
        BlinkArea(world, frame_count, area, 255, 0, 0);
        return;
    }
    SetDrawTint(0, 64 + g * GUARD_SHADE_SPAN / GUARD_FULL, 255);
    DrawGauge(world, HUD_GAUGE, area, side, g * GUARD_BAR_SPAN / GUARD_FULL + 1);
}

// The colours of the power gauge's stock levels; a power-up's bar takes the
// colour of the stock level that pays for it.
struct Tint {
    int32_t r, g, b;
};
enum PowerColour : int32_t {
    POWER_GREY = 0,    // below half a stock; a free power-up
    POWER_ORANGE = 1,  // half a stock and more of level 0; a power-up for 500
    POWER_BLUE = 2,    // 1 stock; 1000
    POWER_GREEN = 3,   // 2 stocks; 2000
    POWER_YELLOW = 4,  // 3 and 4 stocks; 3000
    POWER_WHITE = 5,   // 5 stocks and more; 5000
};
// clang-format off
constexpr Tint POWER_TINTS[6] = {
    {128, 128, 128},  // POWER_GREY
    {224, 128, 0},    // POWER_ORANGE
    {128, 128, 224},  // POWER_BLUE
    {128, 224, 128},  // POWER_GREEN
    {224, 224, 64},   // POWER_YELLOW
    {224, 224, 224},  // POWER_WHITE
};
// clang-format on

void SetPowerTint(int32_t colour) {
    const Tint& t = POWER_TINTS[colour];
    SetDrawTint(t.r, t.g, t.b);
}

// The colour by the stock level of shown_power; level 0 by power itself.
int32_t StockColour(int32_t level, int32_t power) {
    if (level == 0) return power >= POWER_HALF_STOCK ? POWER_ORANGE : POWER_GREY;
    if (level <= 2) return POWER_ORANGE + level;
    if (level <= 4) return POWER_YELLOW;
    return POWER_WHITE;
}

// Full power blinks white; otherwise the bar shows the filled part of the
// current stock.
void DrawPowerBar(const BattleWorld* world, int32_t frame_count, int32_t side) {
    const Fighter* f = &world->fighters[side];
    const GaugeArea* area = &POWER_AREA[side];
    if (f->power == POWER_MAX) {
        BlinkArea(world, frame_count, area, 255, 255, 255);
        return;
    }
    if (f->shown_power == 0) return;
    SetPowerTint(StockColour(f->shown_power / POWER_STOCK, f->power));
    DrawGauge(world, HUD_GAUGE, area, side, f->shown_power % POWER_STOCK * POWER_BAR_SPAN / (POWER_STOCK - 1));
}

// The label, then a bar shrinking as phase 1 runs out, the stock icons, or a
// bar growing as phase 2 runs with its icon. A total of 0 or less has no bar.
void DrawPowerUpStatus(const BattleWorld* world, int32_t side) {
    const Fighter* f = &world->fighters[side];
    if (f->power_up_mode == POWER_UP_NONE) return;
    const GaugeArea* area = &POWER_UP_AREA[side];
    // The counters are -1 when not running.
    const int32_t frames = static_cast<int16_t>(f->power_up_frames);
    const int32_t total = static_cast<int16_t>(f->power_up_frames_start);
    const int32_t end_frames = static_cast<int16_t>(f->power_up_end_frames);
    const int32_t end_total = static_cast<int16_t>(f->power_up_end_frames_start);
    SetHudWhite();
    DrawHudPicture(world, HUD_POWER_UP_LABEL + side, side == 0 ? 23 : 489, 69);
    switch (f->power_up_mode) {
    case POWER_UP_FREE:
    case POWER_UP_COST_500:
    case POWER_UP_COST_1000:
    case POWER_UP_COST_2000:
    case POWER_UP_COST_3000:
    case POWER_UP_COST_5000: {
        const int32_t w = total > 0 ? frames * POWER_UP_BAR_SPAN / total : 0;
        if (w <= 0) break;
        SetPowerTint(f->power_up_mode - POWER_UP_FREE);
        DrawGauge(world, HUD_GAUGE, area, side, w);
        break;
    }
    case POWER_UP_STOCK: {
        const int32_t stocks = frames;  // this mode keeps the stocks here
        if (stocks <= 0) break;
        const int32_t step = POWER_UP_BAR_SPAN / (stocks + 1);
        SetDrawTint(224, 0, 224);
        for (int32_t i = 1; i <= stocks; ++i) {
            if (side == 0) {
                DrawHudQuad(world, HUD_ROUND_MARKER, 20 + i * step, 68, 32 + i * step, 80);
            } else {
                DrawHudQuad(world, HUD_ROUND_MARKER, 607 - i * step, 68, 619 - i * step, 80);
            }
        }
        break;
    }
    case POWER_UP_AFTER: {
        const int32_t w = end_total > 0 ? (end_total - end_frames) * POWER_UP_BAR_SPAN / end_total : 0;
        if (w > 0) {
            SetDrawTint(224, 0, 0);
            DrawGauge(world, HUD_GAUGE, area, side, w);
        }
        SetHudWhite();
        DrawHudPicture(world, HUD_POWER_UP_AFTER, side == 0 ? 59 : 551, 58);
        break;
    }
    default: break;
    }
}

// One small marker per round needed to win; a won round shows the full
// marker over it.
void DrawRoundMarkers(const GameState* game, const BattleWorld* world) {
    for (int32_t i = 0; i <= game->rounds; ++i) {
        DrawHudQuad(world, HUD_ROUND_MARKER, 256 - 16 * i, 63, 259 - 16 * i, 66);
        DrawHudQuad(world, HUD_ROUND_MARKER, 383 + 16 * i, 63, 386 + 16 * i, 66);
    }
    for (int32_t i = 0; i < world->fighters[0].round_wins; ++i)
        DrawHudPicture(world, HUD_ROUND_MARKER, 250 - 16 * i, 57);
    for (int32_t i = 0; i < world->fighters[1].round_wins; ++i)
        DrawHudPicture(world, HUD_ROUND_MARKER, 377 + 16 * i, 57);
}

}  // namespace

void LoadHudImages(BattleWorld* world) {
    // The fighters are linked to their slots only after the load, so the ids
    // come from the game state's slots.
    const int32_t id0 = Game.players[0].fighter_id;
    const int32_t id1 = Game.players[1].fighter_id;
    int32_t pictures[HUD_IMAGES];
    for (int32_t slot = 0; slot < HUD_IMAGES; ++slot) pictures[slot] = HudPicture(slot, id0, id1);
    LoadArchiveImageList(world->hud_images, pictures, HUD_IMAGES, HUD_ARCHIVE, HUD_PALETTE, 0);
}

void DrawHud(GameState* game, BattleWorld* world) {
    const int32_t frame = game->frame_count;
    FadeOffscreenMarkers(world);
    if (OffscreenMarkerAlpha > 0) {
        SetHudAlpha(OffscreenMarkerAlpha);
        DrawOffscreenMarker(world, 0);
        DrawOffscreenMarker(world, 1);
        SetHudNoBlend();
    }
    if (game->game_mode == MODE_DEMO) return;  // the demo battle shows only the markers

    DrawHudPicture(world, HUD_FRAME, 0, 0);
    DrawLifeBar(world, frame, 0);
    DrawLifeBar(world, frame, 1);
    DrawGuardGauge(world, frame, 0);
    DrawGuardGauge(world, frame, 1);
    SetHudNoBlend();

    SetHudWhite();
    DrawHudPicture(world, HUD_PORTRAIT + 0, 4, 40);
    DrawHudPicture(world, HUD_PORTRAIT + 1, 474, 40);
    DrawHudPicture(world, HUD_EMBLEM, 288, 20);
    DrawHudPicture(world, HUD_FPS_DIGIT + game->fps / 10 % 10, 300, 50);
    DrawHudPicture(world, HUD_FPS_DIGIT + game->fps % 10, 320, 50);
    DrawHudPicture(world, HUD_POWER_FRAME, 0, 421);

    DrawPowerBar(world, frame, 0);
    SetHudWhite();
    DrawPowerBar(world, frame, 1);
    SetHudWhite();
    // The digit follows power, the bar shown_power.
    DrawHudPicture(world, HUD_STOCK_DIGIT + world->fighters[0].power / POWER_STOCK, 17, 449);
    DrawHudPicture(world, HUD_STOCK_DIGIT + world->fighters[1].power / POWER_STOCK, 596, 449);

    DrawPowerUpStatus(world, 0);
    DrawPowerUpStatus(world, 1);

    SetHudNoBlend();
    SetHudWhite();
    DrawRoundMarkers(game, world);
}
