/*
 * Advances the per-frame round bookkeeping on the battle world. It runs the round-start call
 * counter, sets the round result and its decision timer, awards the round win, and pushes
 * overlapping fighter bodies apart. The round call uses 0xffff as its finished marker and
 * round_result uses 255 for undecided. The push compares box 0 of each fighter's current box
 * frame. It moves both fighters one unit per pass until the boxes part, either fighter is
 * unpushable, or the pass bound runs out.
 */
#include "engine/round.h"

#include "engine/boxes.h"
#include "engine/gauges.h"

void UpdateRoundCall(BattleWorld* world) {
    // 0xffff marks a finished call, and nothing in this function restarts it.
    if (world->round_call == 0xffff) return;
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    // The call holds while a fighter still plays its intro.
    if (f0->state.current == STATE_INTRO || f1->state.current == STATE_INTRO) return;
    // Starting from 0, the 186th counted first-round frame brings the counter to 186 and ends the
    // call.
    world->round_call = static_cast<uint16_t>(world->round_call + 1);
    // A round after a double knock-out with no winner yet counts as a first round.
    uint16_t length = (f0->round_wins == 0 && f1->round_wins == 0) ? ROUND_CALL_FIRST_FRAMES : ROUND_CALL_LATER_FRAMES;
    if (world->round_call >= length) world->round_call = 0xffff;
}

void UpdateRoundResult(BattleWorld* world) {
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    // Knock-outs are read only while the result is undecided, so a knock-out after the decision
    // does not change it.
    if (world->round_result == 255) {
        bool ko0 = f0->ko == 1;
        bool ko1 = f1->ko == 1;
        // The result is the index of the surviving fighter, since it is later used to pick the
        // winner; a double knock-out gives 2, which names neither fighter.
        if (ko0 && ko1) {
            world->round_result = 2;
            world->decision_frames = 0;
        } else if (ko0) {
            world->round_result = 1;
            world->decision_frames = 0;
        } else if (ko1) {
            world->round_result = 0;
            world->decision_frames = 0;
        }
    }
    if (world->round_result == 255) return;
    // The counter starts at 1 on the deciding frame, so the win is added on the frame it equals
    // ROUND_WIN_FRAME.
    world->decision_frames = static_cast<uint16_t>(world->decision_frames + 1);
    // Result 2 gives no fighter a round win.
    if (world->decision_frames == ROUND_WIN_FRAME && world->round_result <= 1) {
        Fighter* winner = &world->fighters[world->round_result];
        winner->round_wins = static_cast<uint8_t>(winner->round_wins + 1);
    }
}

namespace {

// Takes an int32_t so the result of pos_x minus a side clamps to 500..15499 instead of wrapping.
int16_t ClampPushX(int32_t x) {
    if (x < PUSH_MIN_X) return PUSH_MIN_X;
    if (x > PUSH_MAX_X) return PUSH_MAX_X;
    return static_cast<int16_t>(x);
}

// Only box 0 of each current box frame is tested, placed by the fighter's position and facing.
bool BodiesOverlap(const Fighter* f0, const Fighter* f1) {
    const Box* b0 = &GetFighterBoxFrame(f0)->boxes[0];
    const Box* b1 = &GetFighterBoxFrame(f1)->boxes[0];
    return PlacedBoxesOverlap(f0->pos_x, f0->pos_y, f0->facing, b0, f1->pos_x, f1->pos_y, f1->facing, b1);
}

}  // namespace

void PushFightersApart(BattleWorld* world) {
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    // Example: f0 at 1000 with opponent_side +1 and f1 at 1010 with -1 become 999 and 1011 after
    // one pass, and passes repeat until the boxes no longer overlap.
    for (int32_t pass = 0; pass < PUSH_APART_MAX_PASSES; ++pass) {
        // If either fighter is unpushable, the push stops and leaves any overlap in place.
        if (f0->pushable != 1 || f1->pushable != 1) return;
        if (!BodiesOverlap(f0, f1)) return;
        int8_t d0 = f0->opponent_side;
        int8_t d1 = f1->opponent_side;
        if (d0 == d1) {
            // Both believe the opponent lies on the same side, as after a
            // cross-up: settle who turns round before pushing.
            if (f0->facing != f1->facing) {
                // With facings of +1 and -1, each fighter takes its facing as the opponent's side,
                // so the two sides become opposite.
                f0->opponent_side = f0->facing;
                f1->opponent_side = f1->facing;
                d0 = f0->opponent_side;
                d1 = f1->opponent_side;
            } else if (f0->pos_y < f1->pos_y) {
                f0->opponent_side = static_cast<int8_t>(-f0->opponent_side);
                d0 = f0->opponent_side;
            } else if (f1->pos_y < f0->pos_y) {
                f1->opponent_side = static_cast<int8_t>(-f1->opponent_side);
                d1 = f1->opponent_side;
            } else {
                // An odd negative sum gives remainder -1; it names side 1 like +1.
                int32_t side = SumFighterState(f0) % 2;
                if (side == 0) {
                    f0->opponent_side = static_cast<int8_t>(-f0->opponent_side);
                    d0 = f0->opponent_side;
                } else {
                    f1->opponent_side = static_cast<int8_t>(-f1->opponent_side);
                    d1 = f1->opponent_side;
                }
            }
        }
        // Subtracting the side moves a fighter away from its opponent. Side +1 at x 1000 moves to
        // 999, and a fighter already at 500 stays there.
        f0->pos_x = ClampPushX(f0->pos_x - d0);
        f1->pos_x = ClampPushX(f1->pos_x - d1);
    }
}
