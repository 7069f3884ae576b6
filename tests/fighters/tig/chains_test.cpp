// tig's chain moves through the fight frame: when a follow-up picked during
// the opener is taken, the path of each follow-up, the openers' damage, and
// the EX chain's grab whose clean hit runs connect 44 into the held combo.

#include <vector>

#include "tig_fixture.h"

namespace {

using namespace tig_test;

class TigChains : public TigFight {
protected:
    void EnterFar(int32_t state) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 6000);
        F0()->opponent_side = 1;
        F0()->power = 3000;
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, state);
    }
    // Runs the state out, `pad` held; the variants it went through in order,
    // and tig's facing as it left the last but one (or the state).
    std::vector<int32_t> Variants(int32_t state, uint8_t pad = 0, int8_t* facing_after_run = nullptr) {
        std::vector<int32_t> seen = {F0()->state.variant};
        for (int i = 0; i < 300 && F0()->state.current == state; ++i) {
            Hold(pad);
            if (F0()->state.current == state && F0()->state.variant != seen.back()) {
                seen.push_back(F0()->state.variant);
                if (facing_after_run != nullptr) *facing_after_run = F0()->facing;
            }
        }
        if (facing_after_run != nullptr && seen.size() <= 2 && seen.back() != 3) *facing_after_run = F0()->facing;
        return seen;
    }
};

TEST_F(TigChains, AFollowUpIsTakenWhenTheOpenersStepFiveEndsIfPickedBeforeThen) {
    struct Case {
        int32_t step;  // the choice is written before this frame of the opener runs
        int32_t frame;
        bool taken;
    };
    const Case cases[] = {{0, 1, true}, {2, 0, true},  {4, 2, true}, {5, 0, true},
                          {5, 4, true}, {6, 0, false}, {6, 3, false}};
    for (const Case& c : cases) {
        EnterFar(TIG_CHAIN_WEAK);
        StateRecord* s = &F0()->state;
        for (int i = 0; i < 60 && !(s->step == c.step && s->step_frame == c.frame); ++i) Hold(0);
        ASSERT_EQ(s->variant, 0);
        *tig_FollowUpChoice(s) = 2;
        const std::vector<int32_t> seen = Variants(TIG_CHAIN_WEAK);
        EXPECT_EQ(seen, c.taken ? std::vector<int32_t>({0, 2, 3}) : std::vector<int32_t>({0}))
            << c.step << "/" << c.frame;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(TigChains, ThePicksInputOpensInTheOpenersOwnWindow) {
    EnterFar(TIG_CHAIN_STRONG);
    Hold(0, 3);
    Hold(PAD_B);  // B with no direction: the overhead
    EXPECT_EQ(*tig_FollowUpChoice(&F0()->state), 2);
    Hold(FWD | PAD_A);  // a later pick does not overwrite it
    EXPECT_EQ(Variants(TIG_CHAIN_STRONG), std::vector<int32_t>({0, 2, 3}));
}

TEST_F(TigChains, APickThroughTheOpenersOnHitWindowCountsOnlyWithinStepFive) {
    for (const int32_t pick_step : {5, 6}) {
        Start();
        Hold(0, 2);
        Close(80);
        Enter(TIG_CHAIN_WEAK);
        Hold(0);
        const uint16_t life = F1()->life;
        StateRecord* s = &F0()->state;
        // Within step 5 once its strike has landed and the hit stop is over,
        // or as step 6 begins.
        const int32_t from_frame = pick_step == 5 ? 1 : 0;
        for (int i = 0; i < 100 && !(s->step == pick_step && s->step_frame >= from_frame && !IsFighterFrozen(F0()));
             ++i) {
            Hold(0);
        }
        ASSERT_LT(F1()->life, life) << "the opener hit";
        ASSERT_EQ(*tig_FollowUpChoice(s), 0);
        Hold(PAD_A);  // A with no direction: the slide
        EXPECT_EQ(*tig_FollowUpChoice(s), 1) << "the hit opened the special window, step " << pick_step;
        EXPECT_EQ(Variants(TIG_CHAIN_WEAK),
                  pick_step == 5 ? std::vector<int32_t>({0, 1, 3}) : std::vector<int32_t>({0}))
            << pick_step;
    }
}

TEST_F(TigChains, EachFollowUpsPathEvenAfterAMissedOpener) {
    struct Case {
        int32_t choice;
        std::vector<int32_t> variants;
        bool turned;  // the run through the opponent turns tig about
    };
    const Case cases[] = {
        {0, {0}, false},      {1, {0, 1, 3}, false}, {2, {0, 2, 3}, false}, {3, {0, 3}, false},
        {4, {0, 4, 3}, true}, {5, {0, 5, 3}, true},  {6, {0, 6}, true},
    };
    for (const int32_t state : {TIG_CHAIN_WEAK, TIG_CHAIN_STRONG}) {
        for (const Case& c : cases) {
            EnterFar(state);
            const int8_t facing = F0()->facing;
            const uint16_t life = F1()->life;
            *tig_FollowUpChoice(&F0()->state) = c.choice;
            int8_t facing_after_run = facing;
            EXPECT_EQ(Variants(state, 0, &facing_after_run), c.variants) << state << " choice " << c.choice;
            // Standing, or already turning back to the opponent it ran away from.
            EXPECT_TRUE(F0()->state.current == STATE_STAND || F0()->state.current == STATE_TURN)
                << state << " choice " << c.choice;
            EXPECT_EQ(facing_after_run != facing, c.turned) << state << " choice " << c.choice;
            EXPECT_EQ(F1()->life, life) << "nothing was in reach";
        }
    }
}

TEST_F(TigChains, AVariantWithoutALinkRunsNothing) {
    for (const int32_t state : {TIG_CHAIN_WEAK, TIG_CHAIN_STRONG, TIG_CHAIN_EX}) {
        EnterFar(state);
        ExpectUnknownVariantRunsNothing(state == TIG_CHAIN_EX ? 2 : 7);
        ExpectUnknownVariantRunsNothing(-1);
    }
}

TEST_F(TigChains, TheStrongOpenerStrikesForLessThanTheWeak) {
    for (const auto& [state, damage] : {std::pair{TIG_CHAIN_WEAK, 1000}, std::pair{TIG_CHAIN_STRONG, 200}}) {
        EnterFar(state);
        EXPECT_EQ(F0()->attack.stand_case.damage, damage) << state;
    }
}

TEST_F(TigChains, TheExGrabsCleanHitHoldsTheOpponentForNineHitsThatCannotKnockOut) {
    for (const uint16_t start_life : {(uint16_t)0, (uint16_t)1}) {
        Start();
        Hold(0, 2);
        Close(80);
        F0()->power = 1000;
        Enter(TIG_CHAIN_EX);
        for (int i = 0; i < 120 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++i) Hold(0);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
        ASSERT_EQ(F0()->state.current, TIG_CHAIN_EX);
        EXPECT_EQ(F0()->state.variant, 1);
        EXPECT_EQ(F0()->power, 0) << "the grab's flash spent the power";

        // Out of every box's reach: the held hits land anyway; with one life
        // point left they take it but do not knock out.
        TakeVulnerableBoxes(F1());
        if (start_life != 0) F1()->life = start_life;
        int held_hits = 0;
        uint16_t life = F1()->life;
        for (int i = 0; i < 400 && F0()->state.current == TIG_CHAIN_EX && F0()->state.step < 61; ++i) {
            Hold(0);
            if (F1()->life != life) ++held_hits;
            life = F1()->life;
            ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << "step " << F0()->state.step;
        }
        if (start_life == 0) {
            EXPECT_EQ(held_hits, 9);
        }
        EXPECT_EQ(F1()->ko, 255) << start_life;
        for (int i = 0; i < 200 && F0()->state.current == TIG_CHAIN_EX; ++i) Hold(0);
        if (start_life != 0) {
            EXPECT_EQ(F1()->ko, 1) << "the tenth hit knocks out";
        } else {
            EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << "the tenth hit lets go";
        }
    }
}

}  // namespace
