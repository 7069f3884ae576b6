// The short-lived pictures over the middle of the battle: combo counters,
// the round call, the decision and winner banners, the result panel, the
// demo label, and the fighters' pop-up texts.
#include <cstdlib>

#include "battle/hud.h"
#include "battle/hud_draw.h"
#include "battle/win_rating.h"
#include "engine/gauges.h"
#include "engine/round.h"
#include "engine/state_machine.h"
#include "frontend/replay_data.h"
#include "shell/draw.h"
#include "shell/game_state.h"

namespace {

// ---- combo counters ----

constexpr uint8_t COMBO_NONE = 255;        // combo_display_timer when no counter shows
constexpr uint8_t COMBO_SHOWN_FOR = 90;    // frames a counter stays after the hit that set it
constexpr int32_t COMBO_SIDE_SHIFT = 403;  // side 1's counter stands this far right of side 0's

// The damage percent of side 0's combo, in training and replays with the
// damage display on.
bool ShowDamage() {
    if (Game.game_mode == MODE_TRAINING) return Game.show_damage == 1;
    if (Game.game_mode == MODE_REPLAY) return ReplayBuffer.show_damage == 1;
    return false;
}

void DrawComboDamage(const BattleWorld* world, const Fighter* f) {
    if (f->combo_display_damage <= 0) return;
    const int32_t max = MaxLifeTable[FighterIdRow(f->opponent)];
    // Whole percent of the opponent's maximum life, rounded down.
    const int32_t percent = f->combo_display_damage * 10000 / max / 100;
    DrawHudNumber(world, HUD_PERCENT_DIGIT, percent, 3, 140, 16, 152);
    DrawHudPicture(world, HUD_PERCENT_SIGN, 156, 152);
}

// A standing digit: its picture tinted black as a shadow, then the digit.
void DrawStandingDigit(const BattleWorld* world, int32_t slot, int32_t x, int32_t y) {
    DrawHudShade(world, slot, HUD_SHADE_ALPHA, x + 4, y + 2, x + 67, y + 65);
    DrawHudQuad(world, slot, x, y, x + 63, y + 63);
}

// A digit zooming in from its centre (cx, cy) over its first 16 frames.
void DrawZoomingDigit(const BattleWorld* world, int32_t slot, int32_t t, int32_t cx, int32_t cy) {
    SetHudAlpha(16 * t);
    DrawHudQuad(world, slot, cx - 2 * t, cy - 2 * t, cx + 3 + 2 * t, cy + 3 + 2 * t);
    SetHudNoBlend();
}

// The hit count in one or two digits and the label; a digit that changed
// with the hit zooms in, so a 10th hit zooms both and an 11th only the ones.
void DrawComboCounter(BattleWorld* world, int32_t side) {
    Fighter* f = &world->fighters[side];
    const int32_t t = f->combo_display_timer;
    if (t == COMBO_NONE) return;
    const int32_t dx = COMBO_SIDE_SHIFT * side;
    const int32_t tens = f->combo_display_hits / 10 % 10;
    const int32_t ones = f->combo_display_hits % 10;
    const bool zooming = t < GROWTH_FRAMES;
    if (tens > 0) {
        if (zooming && ones == 0) {
            DrawZoomingDigit(world, HUD_COMBO_DIGIT + tens, t, 62 + dx, 107);
        } else {
            DrawStandingDigit(world, HUD_COMBO_DIGIT + tens, 32 + dx, 77);
        }
    }
    if (zooming) {
        if (tens > 0) {
            DrawZoomingDigit(world, HUD_COMBO_DIGIT + ones, t, 102 + dx, 117);
        } else {
            DrawZoomingDigit(world, HUD_COMBO_DIGIT + ones, t, 82 + dx, 112);
        }
    } else if (tens > 0) {
        DrawStandingDigit(world, HUD_COMBO_DIGIT + ones, 72 + dx, 87);
    } else {
        DrawStandingDigit(world, HUD_COMBO_DIGIT + ones, 52 + dx, 82);
    }
    DrawHudPicture(world, HUD_COMBO_LABEL, 108 + dx, 92);
    if (side == 0 && ShowDamage()) DrawComboDamage(world, f);
    f->combo_display_timer = static_cast<uint8_t>(t + 1 == COMBO_SHOWN_FOR ? COMBO_NONE : t + 1);
}

// ---- round call ----

constexpr int32_t FINAL_ROUND_WINS = 4;  // two wins each: the final round
// clang-format off
constexpr int32_t ROUND_ROW[5] = {HUD_LETTER_R, HUD_LETTER_O, HUD_LETTER_U, HUD_LETTER_N, HUD_LETTER_D};
constexpr int32_t FINAL_ROW[10] = {
    HUD_LETTER_F, HUD_LETTER_I, HUD_LETTER_N, HUD_LETTER_A, HUD_LETTER_L,
    HUD_LETTER_R, HUD_LETTER_O, HUD_LETTER_U, HUD_LETTER_N, HUD_LETTER_D,
};
// clang-format on
constexpr int32_t FIRST_WORD_PICTURES = 5;
constexpr int32_t BURST_FRAMES = 8;  // the start word's burst, then nothing

// A letter opening sideways from its centre, `start` frames into the call.
void DrawLetter(const BattleWorld* world, int32_t slot, int32_t c, int32_t start, int32_t left, int32_t pitch,
                int32_t k) {
    if (c <= start) return;
    const int32_t e = c - start < GROWTH_FRAMES ? c - start : GROWTH_FRAMES;
    SetHudAlpha(GrowthAlpha(e));
    DrawHudQuad(world, slot, left + pitch * k - 2 * e, 180, left - 1 + pitch * k + 2 * e, 243);
}

// The start word standing, with a copy bursting outwards over it for
// BURST_FRAMES frames; `right` and `bottom` are the burst's corner at b = 0.
void DrawStartWord(const BattleWorld* world, int32_t b, int32_t right, int32_t bottom) {
    SetHudNoBlend();
    DrawHudPicture(world, HUD_START_WORD, 64, 150);
    if (b > BURST_FRAMES) b = 16;
    SetHudAlpha(b == 0 ? 255 : (256 - 32 * b) & 0xff);
    DrawHudQuad(world, HUD_START_WORD, 64 - 16 * b, 150 - 16 * b, right + 16 * b, bottom + 16 * b);
}

void DrawRoundCall(const BattleWorld* world) {
    const int32_t c = world->round_call;
    if (c == ROUND_CALL_OVER) return;
    const int32_t wins = world->fighters[0].round_wins + world->fighters[1].round_wins;
    if (c > 0 && c < ROUND_CALL_WORD_FRAME) {
        if (wins < FINAL_ROUND_WINS) {
            for (int32_t k = 0; k < 5; ++k) DrawLetter(world, ROUND_ROW[k], c, 8 * k, 160, 64, k);
            DrawLetter(world, HUD_ROUND_NUMBER + wins, c, 8 * 5, 160, 64, 5);
        } else {
            for (int32_t k = 0; k < 10; ++k) DrawLetter(world, FINAL_ROW[k], c, 4 * k, 72, 56, k);
        }
    }
    if (wins == 0) {  // the first round of the match
        if (c >= ROUND_CALL_WORD_FRAME && c < ROUND_CALL_FIRST_START_FRAME) {
            const int32_t e = c - ROUND_CALL_WORD_FRAME < GROWTH_FRAMES ? c - ROUND_CALL_WORD_FRAME : GROWTH_FRAMES;
            SetHudAlpha(GrowthAlpha(e));
            for (int32_t k = 0; k < FIRST_WORD_PICTURES; ++k)
                DrawHudQuad(world, HUD_FIRST_WORD + k, 160 + 64 * k, 212 - 2 * e, 223 + 64 * k, 211 + 2 * e);
        } else if (c >= ROUND_CALL_FIRST_START_FRAME && c < ROUND_CALL_FIRST_FRAMES) {
            DrawStartWord(world, c - ROUND_CALL_FIRST_START_FRAME, 575, 273);
        }
    } else if (c >= ROUND_CALL_WORD_FRAME && c < ROUND_CALL_LATER_FRAMES) {
        DrawStartWord(world, c - ROUND_CALL_WORD_FRAME, 576, 274);
    }
    SetHudNoBlend();
}

// ---- decision, winner and result panel ----

constexpr uint16_t DECISION_BANNER_FRAMES = 64;
constexpr uint16_t DECISION_SLIDE_FRAMES = 8;
constexpr uint16_t WINNER_FROM = 300;     // the winner shows after this decision frame
constexpr uint16_t PANEL_OPENED = 316;    // the band and the panel have opened
constexpr uint16_t WINNER_ARRIVED = 332;  // the winner banner has slid in
constexpr int32_t PANEL_WIDTH = 320;
constexpr int32_t PANEL_LINES[5] = {236, 268, 300, 332, 396};

void DrawDecisionBanner(const BattleWorld* world) {
    const int32_t d = world->decision_frames;
    if (d == DECISION_NOT_YET || d >= DECISION_BANNER_FRAMES) return;
    int32_t slot;
    if (world->round_result == ROUND_DOUBLE_KO) {
        slot = HUD_DOUBLE_KO;
    } else if (world->round_result <= 1) {
        slot = WonPerfectly(&world->fighters[world->round_result]) ? HUD_PERFECT : HUD_KO;
    } else {
        return;
    }
    if (d < DECISION_SLIDE_FRAMES) {  // two copies sliding in from both sides
        SetHudAlpha(16 * d);
        DrawHudPicture(world, slot, 64 * d - 448, 112);
        DrawHudPicture(world, slot, 576 - 64 * d, 112);
        SetHudNoBlend();
    } else {
        DrawHudPicture(world, slot, 64, 112);
    }
}

// Hours, minutes and seconds of the winner's fight frames at 60 a second.
void DrawPanelTime(const BattleWorld* world, int32_t px, int32_t f) {
    DrawHudPicture(world, HUD_PANEL_TIME, px + 8, 208);
    DrawHudPicture(world, HUD_PANEL_DIGIT + f / 216000 % 10, px + 200, 208);
    DrawHudPicture(world, HUD_PANEL_SEPARATOR, px + 216, 208);
    DrawHudPicture(world, HUD_PANEL_DIGIT + f / 36000 % 6, px + 232, 208);
    DrawHudPicture(world, HUD_PANEL_DIGIT + f / 3600 % 10, px + 248, 208);
    DrawHudPicture(world, HUD_PANEL_SEPARATOR, px + 264, 208);
    DrawHudPicture(world, HUD_PANEL_DIGIT + f / 600 % 6, px + 280, 208);
    DrawHudPicture(world, HUD_PANEL_DIGIT + f / 60 % 10, px + 296, 208);
}

// A human winner's round in numbers and its grade, in the half of the screen
// away from the winner.
void DrawResultPanel(const BattleWorld* world, const Fighter* winner, int32_t d) {
    const int32_t px = winner->pos_x / 10 - world->camera.x < 320 ? 304 : 16;
    if (d < PANEL_OPENED) {
        DrawHudShade(world, HUD_PLAIN, HUD_SHADE_ALPHA, px, 200, px + PANEL_WIDTH - 1, 200 + 13 * (d - WINNER_FROM));
        return;
    }
    DrawHudShade(world, HUD_PLAIN, HUD_SHADE_ALPHA, px, 200, px + PANEL_WIDTH - 1, 407);
    SetHudAlpha(HUD_SHADE_ALPHA);
    SetDrawTint(128, 0, 255);
    for (int32_t y : PANEL_LINES) DrawHudQuad(world, HUD_PLAIN, px + 8, y, px + 311, y + 3);
    SetHudWhite();
    SetHudNoBlend();

    DrawPanelTime(world, px, winner->frames_fought);
    DrawHudPicture(world, HUD_PANEL_DAMAGE, px + 8, 240);
    DrawHudNumber(world, HUD_PANEL_DIGIT, winner->best_combo_damage, 5, px + 296, 16, 240);
    DrawHudPicture(world, HUD_PANEL_HITS, px + 8, 272);
    DrawHudNumber(world, HUD_PANEL_DIGIT, winner->best_combo_hits, 3, px + 296, 16, 272);
    DrawHudPicture(world, HUD_PANEL_MOVES, px + 8, 304);
    DrawHudNumber(world, HUD_PANEL_DIGIT, CountMovesUsed(winner), 3, px + 296, 16, 304);
    DrawHudPicture(world, HUD_PANEL_RATING, px + 8, 368);
    DrawHudPicture(world, HUD_GRADE + RatingGrade(ComputeWinRating()), px + 248, 336);
}

void DrawWinner(const BattleWorld* world) {
    const int32_t d = world->decision_frames;
    const int32_t w = world->round_result;
    if (w > 1 || d == DECISION_NOT_YET || d <= WINNER_FROM) return;
    // A dark band opening evenly up and down about y 160.
    if (d < PANEL_OPENED) {
        DrawHudShade(world, HUD_PLAIN, HUD_SHADE_ALPHA, 0, 759 - 2 * d, 639, 2 * d - 440);
    } else {
        DrawHudShade(world, HUD_PLAIN, HUD_SHADE_ALPHA, 0, 128, 639, 191);
    }
    if (d < WINNER_ARRIVED) {
        const int32_t m = d - WINNER_FROM;
        SetHudAlpha(8 * m);
        DrawHudPicture(world, HUD_WINNER_LABEL, 192 - 4 * m, 136);
        DrawHudPicture(world, HUD_WINNER_PICTURE + w, 192 + 4 * m, 136);
        SetHudNoBlend();
    } else {
        DrawHudPicture(world, HUD_WINNER_LABEL, 64, 136);
        DrawHudPicture(world, HUD_WINNER_PICTURE + w, 320, 136);
    }
    const Fighter* winner = &world->fighters[w];
    if (winner->player->cpu == 0) DrawResultPanel(world, winner, d);
}

// Pulsing between 5 and 255 every 101 frames.
void DrawDemoLabel(const BattleWorld* world) {
    if (Game.game_mode != MODE_DEMO) return;
    SetHudAlpha(5 + 5 * std::abs(50 - world->demo_frames % 101));
    DrawHudQuad(world, HUD_DEMO_LABEL, 64, 108, 575, 171);
    SetHudNoBlend();
}

// ---- pop-up texts ----

constexpr int32_t POPUP_TEXT_IDS = HUD_IMAGES - HUD_POPUP_TEXT;  // 0..67 have a picture
constexpr int32_t POPUP_OPENED = 16;
constexpr int32_t POPUP_CLOSING = 128;
constexpr int32_t POPUP_GONE = 144;
constexpr int32_t POPUP_ROW = 30;  // each queue slot's row lies this far below the one before

// Draws one text on its t-th pass: opening and closing vertically about the
// middle of its row.
void DrawPopupText(const BattleWorld* world, int32_t slot, int32_t x, int32_t j, int32_t t) {
    const int32_t row = POPUP_ROW * j;
    if (t < POPUP_OPENED) {
        SetHudAlpha(16 * t);
        DrawHudQuad(world, slot, x, 166 + row - t, x + 127, 165 + row + t);
    } else if (t < POPUP_CLOSING) {
        SetHudNoBlend();
        DrawHudQuad(world, slot, x, 150 + row, x + 127, 181 + row);
    } else {
        SetHudAlpha(255 - 16 * (t - POPUP_CLOSING));
        DrawHudQuad(world, slot, x, 22 + row + t, x + 127, 309 + row - t);
    }
}

}  // namespace

void DrawBattleBanners(BattleWorld* world) {
    DrawComboCounter(world, 0);
    DrawComboCounter(world, 1);
    DrawRoundCall(world);
    DrawDecisionBanner(world);
    DrawWinner(world);
    DrawDemoLabel(world);
}

void DrawPopupTexts(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        const int32_t x = f.player->side == 0 ? 20 : 490;
        for (int32_t j = 0; j < POPUP_SLOTS; ++j) {
            PopupText* p = &f.popup_messages[j];
            if (p->timer == 0) continue;
            p->timer = static_cast<uint8_t>(p->timer + 1);
            const int32_t t = p->timer;  // 2 on the first pass that draws
            if (t >= POPUP_GONE) {
                p->timer = 0;
                p->text = 255;
                continue;
            }
            // A text without a picture ages like the others but shows nothing.
            if (p->text >= 0 && p->text < POPUP_TEXT_IDS) DrawPopupText(world, HUD_POPUP_TEXT + p->text, x, j, t);
        }
        SetHudNoBlend();
    }
}

void DarkenScreen(BattleWorld* world) { DrawHudShade(world, HUD_PLAIN, 32, 0, 0, 639, 479); }
