#pragma once
// The HUD over the battle picture, the banners, the result panel and the
// pop-up texts, all drawn from the battle's HUD pictures.

#include "engine/battle.h"

struct GameState;

// The archive the HUD pictures come from.
constexpr const char* HUD_ARCHIVE = "data/prm.bin";
constexpr const char* HUD_PALETTE = "data/prm.pal";
// Picture numbers of the rows indexed by fighter id: portraits of side 0 and
// side 1, and the winner pictures.
constexpr int32_t HUD_PORTRAIT_LEFT_FIRST = 29;
constexpr int32_t HUD_PORTRAIT_RIGHT_FIRST = 51;
constexpr int32_t HUD_WINNER_FIRST = 121;
constexpr int32_t HUD_ARCHIVE_PICTURES = 234;

// Slots of hud_images. Slot k from 81 on is archive picture k + 62.
enum HudSlot : int32_t {
    HUD_PLAIN = 0,                // plain bar for tinted overlays, bands and panels
    HUD_GAUGE = 1,                // plain bar for tinted gauges
    HUD_FRAME = 2,                // the frame around the gauges, drawn at (0, 0)
    HUD_EMBLEM = 3,               // centre emblem
    HUD_FPS_DIGIT = 4,            // + 0..9: the frame-rate digits
    HUD_POWER_UP_LABEL = 14,      // + side
    HUD_POWER_UP_AFTER = 16,      // the after-phase icon of a power-up
    HUD_POWER_FRAME = 17,         // the frame around both power bars
    HUD_STOCK_DIGIT = 18,         // + 0..9: power stocks
    HUD_ROUND_MARKER = 28,        // round markers and power-up stock icons
    HUD_PORTRAIT = 29,            // + side
    HUD_COMBO_LABEL = 31,         // beside the combo hit count
    HUD_COMBO_DIGIT = 32,         // + 0..9
    HUD_PERCENT_DIGIT = 42,       // + 0..9: combo damage in percent
    HUD_PERCENT_SIGN = 53,        //
    HUD_MARKER_TAG = 54,          // + side: the off-screen marker's tag
    HUD_LETTER_R = 56,            // R, O, U, N, D of the round call: 56..60
    HUD_LETTER_O = 57,            //
    HUD_LETTER_U = 58,            //
    HUD_LETTER_N = 59,            // also the N of FINAL
    HUD_LETTER_D = 60,            //
    HUD_ROUND_NUMBER = 61,        // + 0..3: round numbers 1..4
    HUD_LETTER_F = 65,            // F, I, A, L of FINAL
    HUD_LETTER_I = 66,            //
    HUD_LETTER_A = 67,            //
    HUD_LETTER_L = 68,            //
    HUD_FIRST_WORD = 69,          // + 0..4: the first round's opening word
    HUD_START_WORD = 74,          // the start word of every round
    HUD_KO = 75,                  //
    HUD_DOUBLE_KO = 76,           //
    HUD_PERFECT = 77,             //
    HUD_WINNER_LABEL = 78,        //
    HUD_WINNER_PICTURE = 79,      // + side
    HUD_PANEL_TIME = 81,          // result panel labels: time ...
    HUD_PANEL_SEPARATOR = 82,     // ... the separator of hours, minutes and seconds ...
    HUD_PANEL_DAMAGE = 83,        // ... best combo damage ...
    HUD_PANEL_HITS = 84,          // ... best combo hits ...
    HUD_PANEL_MOVES = 85,         // ... moves used ...
    HUD_PANEL_RATING = 86,        // ... and rating
    HUD_GRADE = 87,               // + RatingGrade: 87 the best .. 92 the worst
    HUD_PANEL_DIGIT = 93,         // + 0..9
    HUD_DEMO_LABEL = 103,         //
    HUD_POPUP_TEXT = 104,         // + pop-up text id 0..67
    HUD_PAUSE_LABEL = 128,        // + pause item 0..10
    HUD_PAUSE_DIGIT = 139,        // + 0..9
    HUD_PAUSE_PERCENT = 149,      // after the life level
    HUD_PAUSE_STOCKS = 150,       // before the power level
    HUD_PAUSE_ON = 151,           // a switch that is on
    HUD_PAUSE_OFF = 152,          // any item at 0; + value: the air recovery's pictures
    HUD_PAUSE_GROUND = 153,       // + value 1..3: the ground recovery's pictures
    HUD_PAUSE_STANCE = 156,       // + value 1..3: the stance's pictures
    HUD_HISTORY_DIRECTION = 159,  // + direction code 1..8
    HUD_HISTORY_BUTTON = 168,     // + button 0..3 (A..D)
};
static_assert(HUD_HISTORY_BUTTON + 3 == HUD_IMAGES - 1);

// The round call's timeline, in frames of round_call: the announcer speaks
// what the banners show.
constexpr uint16_t ROUND_CALL_NUMBER_FRAME = 1;         // the round's number
constexpr uint16_t ROUND_CALL_WORD_FRAME = 90;          // the opening word, or a later round's start
constexpr uint16_t ROUND_CALL_FIRST_START_FRAME = 153;  // the first round's start

// Blend value of the off-screen markers, 0..250 in steps of 10: it fades in
// while the fighters are far apart vertically and out again. Kept from frame
// to frame and from one battle to the next.
extern uint8_t OffscreenMarkerAlpha;

// Loaded by the battle load: the 172 slots of hud_images.
void LoadHudImages(BattleWorld* world);

// The gauges, portraits, frame-rate digits, power-up status, round markers
// and off-screen markers of the frame. Leaves no blend and a white tint.
void DrawHud(GameState* game, BattleWorld* world);

// Combo counters, round call, decision and winner banners, the result panel
// and the demo label; advances both combo display timers.
void DrawBattleBanners(BattleWorld* world);
// Draws and ages both fighters' pop-up texts.
void DrawPopupTexts(BattleWorld* world);
// Darkens the whole screen a little; no battle pass uses it.
void DarkenScreen(BattleWorld* world);
