// The two read-only pages of the options scene over the play record: one
// fighter's versus statistics, and the achievements with their levels.
#include "battle/win_rating.h"
#include "frontend/menu.h"
#include "frontend/options.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"

namespace {

constexpr int32_t NUMBER_DIGITS = 6;  // larger numbers show their low six digits
constexpr uint8_t ACHIEVEMENT_MAX_LEVEL = 3;

// clang-format off
// Label picture of each line of the records screen.
constexpr int32_t RECORD_LABELS[5] = {
    49,  // 0 versus matches played
    50,  // 1 versus matches won
    52,  // 2 best combo damage
    53,  // 3 best combo hits
    54,  // 4 best round rating
};
// clang-format on

bool FighterAvailable(int32_t id) { return Game.flags[FLAG_FIGHTER + id] == 1; }

// Steps the records cursor around the ring of ids 0..20 to the next
// available fighter; with none available it stays put.
int32_t NextAvailableFighter(int32_t from, int32_t step) {
    int32_t f = from;
    for (int32_t tries = 0; tries < RECORDS_FIGHTERS; ++tries) {
        f = StepInRing(f, step, RECORDS_FIGHTERS);
        if (FighterAvailable(f)) return f;
    }
    return from;
}

int32_t GradePicture(int32_t rating) { return PIC_GRADE_BEST + RatingGrade(rating); }

// Units first, right to left from x 256; leading zeros are left out.
void DrawNumber(const OptionsWork* work, uint32_t n, int32_t y) {
    uint32_t rest = n;
    for (int32_t k = 0; k < NUMBER_DIGITS; ++k) {
        if (k == 0 || rest > 0) DrawOptionsPicture(work, 256 - 32 * k, y, PIC_DIGIT + static_cast<int32_t>(rest % 10));
        rest /= 10;
    }
}

void DrawRecordsScreen(const OptionsWork* work) {
    const int32_t f = work->records_fighter;
    const PlayRecordRow* row = &Game.record.rows[f];
    DrawOptionsPicture(work, 0, 0, PIC_BACKGROUND);
    // The portrait fills the right of the screen, facing the other way.
    DrawImageOntoMirrored(128, 0, 639, 511, work->images[PIC_PORTRAIT + f]);
    DrawDarkBox(16, 16, 303, 399);
    // Mirror matches count in the rows but not in the totals shown.
    uint32_t played = 0;
    uint32_t won = 0;
    for (int32_t j = 0; j < PLAY_RECORD_FIGHTERS; ++j) {
        if (j == f) continue;
        played += row->played[j];
        won += row->won[j];
    }
    const uint32_t numbers[4] = {played, won, row->best_combo_damage, row->best_combo_hits};
    for (int32_t i = 0; i < 5; ++i) {
        DrawOptionsPicture(work, 32, 32 + 64 * i, RECORD_LABELS[i]);
        if (i < 4) {
            DrawNumber(work, numbers[i], 64 + 64 * i);
        } else {
            DrawOptionsPicture(work, 224, 320, GradePicture(row->best_rating));
        }
        SetDrawTint(255, 255, 255);
    }
}

void DrawAchievementsScreen(const OptionsWork* work) {
    const int32_t r = work->achievement_row;
    const int32_t t = work->achievement_top;
    DrawOptionsPicture(work, 0, 0, PIC_BACKGROUND);
    DrawDarkBox(16, 16, 207, 463);
    for (int32_t i = 0; i < ACHIEVEMENT_ROWS; ++i) {
        const int32_t k = t + i;
        DrawOptionsPicture(work, 32, 32 + 32 * i, PIC_ACHIEVEMENT_NAME + k);
        // A stored level above the highest has no badge to show.
        const uint8_t level = Game.record.achievements[k];
        if (level != 0 && level <= ACHIEVEMENT_MAX_LEVEL)
            DrawOptionsPicture(work, 160, 32 + 32 * i, PIC_ACHIEVEMENT_BADGE + level);
    }
    DrawRedMark(32, 32 + 32 * r, 159, 63 + 32 * r);
    DrawDarkBox(224, 176, 511, 463);
    DrawOptionsPicture(work, 240, 192, PIC_ACHIEVEMENT_DESCRIPTION + t + r);
}

// Confirm and back both leave a read-only page; true when one was pressed.
bool LeavePagePressed(const OptionsWork* work) {
    if (ConfirmPressed(&Game)) {
        PlayOptionsSound(work, OPTIONS_SOUND_CONFIRM);
        return true;
    }
    if (BackPressed(&Game)) {
        PlayOptionsSound(work, OPTIONS_SOUND_BACK);
        return true;
    }
    return false;
}

}  // namespace

void RunRecordsScreen(OptionsWork* work) {
    const bool to_menu = LeavePagePressed(work);
    if (!to_menu) {
        if (PressedOnEitherSide(&Game, INPUT_LEFT)) {
            PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
            work->records_fighter = NextAvailableFighter(work->records_fighter, -1);
        } else if (PressedOnEitherSide(&Game, INPUT_RIGHT)) {
            PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
            work->records_fighter = NextAvailableFighter(work->records_fighter, 1);
        }
    }
    DrawRecordsScreen(work);
    if (to_menu) ReturnToOptionsMainMenu();
}

void RunAchievementsScreen(OptionsWork* work) {
    const bool to_menu = LeavePagePressed(work);
    int32_t& r = work->achievement_row;
    int32_t& t = work->achievement_top;
    if (!to_menu && PressedOnEitherSide(&Game, INPUT_UP)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        if (r > 0) {
            r -= 1;
        } else if (t > 0) {
            t -= 1;
        } else {
            r = ACHIEVEMENT_ROWS - 1;
            t = ACHIEVEMENT_LAST_TOP;
        }
    } else if (!to_menu && PressedOnEitherSide(&Game, INPUT_DOWN)) {
        PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        if (r < ACHIEVEMENT_ROWS - 1) {
            r += 1;
        } else if (t < ACHIEVEMENT_LAST_TOP) {
            t += 1;
        } else {
            r = 0;
            t = 0;
        }
    }
    DrawAchievementsScreen(work);
    if (to_menu) ReturnToOptionsMainMenu();
}
