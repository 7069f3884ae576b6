/*
 * Draws a stun row's column, counter×10/total (count 7 of a total of 14 gives column 5), on layer
 * 4, and opens the windows an air reaction offers as it falls.
 */
#include "states/defence_frame.h"

#include "battle/services.h"
#include "engine/transitions.h"

void ShowStunColumn(Fighter* fighter, const StunPictures* row, int32_t counter, int32_t total) {
    int32_t column = StunColumn(counter, total);
    SetSprite(fighter, row->sprites[column], 4, row->boxes[column]);
}

void OpenAirRecoveryWindows(Fighter* fighter) {
    OpenBasicActionWindows(fighter, 0, 1, 1, 1, 0);
    OpenAttackActionWindows(fighter, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0);
    OpenSpecialActionWindows(fighter, 1, 1, 1, 0, 0);
}
