// mar's command throws through the fight frame: each attempt reaches out on
// its own steps only and plays its whiff once; a throw that takes holds the
// opponent where the connect routine put it, walks it in and strikes it, and
// only the last blow lets it go (or knocks it out).

#include <map>
#include <utility>

#include "mar_fixture.h"

namespace {

using namespace mar_test;

class MarCommandThrows : public MarFight {
protected:
    // mar starts `state` with 3000 power and the opponent `pixels` ahead; the first frame has run.
    void Attempt(int32_t state, int pixels) {
        Start();
        Hold(0, 2);
        F0()->power = 3000;
        Close(pixels);
        Enter(state);
        Hold(0);
    }

    // Runs until the connect routine has switched mar into the throw.
    void UntilCaught() {
        for (int i = 0; i < 80 && F0()->state.variant == 0; ++i) Hold(0);
    }

    // The opponent relative to mar: facing * dx ahead, dy below (negative: above).
    static std::pair<int, int> Held() {
        return {(F1()->pos_x - F0()->pos_x) * F0()->facing, F1()->pos_y - F0()->pos_y};
    }
};

TEST_F(MarCommandThrows, AnAttemptReachesOutOnItsOwnStepsAndPlaysItsWhiffOnce) {
    struct Case {
        int32_t state;
        int frames;                                  // up to the one that asks for the stand
        std::map<int, std::pair<int, int>> reaches;  // reach ahead -> {first frame, frames}
        int power_after;
    };
    // 115: 6, 2, 2, 3, 3 before step 5; 116 and 117: 12 or 5, 2, 2, 3 before step 4.
    const Case cases[] = {
        {MAR_COMMAND_THROW_WEAK, 53, {{2500, {17, 3}}}, 3064},
        {MAR_COMMAND_THROW_STRONG, 72, {{3600, {23, 3}}, {4600, {26, 3}}}, 3064},
        // The EX pays on its fifth frame even though it then catches nothing.
        {MAR_COMMAND_THROW_EX, 65, {{2600, {13, 3}}, {3600, {16, 3}}, {4600, {19, 3}}}, 2000},
    };
    for (const Case& c : cases) {
        Attempt(c.state, -100);  // behind mar: no throw catches it
        std::map<int, std::pair<int, int>> reaches;
        int frames = 1;
        for (; frames < 120 && F0()->state.pending_a == 0; ++frames) {
            if (F0()->throw_reaction != 0) {
                EXPECT_EQ(F0()->throw_reaction, 48 + c.state - MAR_COMMAND_THROW_WEAK) << c.state;
                EXPECT_EQ(F0()->throw_reach_x, 300) << c.state;
                auto& r = reaches[(F0()->throw_x - F0()->pos_x) * F0()->facing];
                if (r.second++ == 0) r.first = frames;
            }
            Hold(0);
        }
        EXPECT_EQ(frames, c.frames) << c.state;
        EXPECT_EQ(reaches, c.reaches) << c.state;
        EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.state;
        EXPECT_EQ(F0()->power, c.power_after) << c.state;
        EXPECT_EQ(F1()->state.current, STATE_STAND) << c.state;
    }
}

TEST_F(MarCommandThrows, ACaughtOpponentIsWalkedInAndStruckUntilTheLastBlowLetsGo) {
    struct Case {
        int32_t state;
        int pixels;                   // the opponent where one of the attempt's reaches finds it
        std::pair<int, int> held[4];  // on the first frame of steps 0..3 of the throw
        size_t blows;
    };
    const Case cases[] = {
        {MAR_COMMAND_THROW_WEAK, 250, {{2600, -500}, {1800, -500}, {1500, -500}, {1000, -200}}, 5},
        {MAR_COMMAND_THROW_STRONG, 460, {{4600, -500}, {3400, -500}, {1500, -500}, {1000, -200}}, 1},
        {MAR_COMMAND_THROW_EX, 260, {{4600, -500}, {3400, -500}, {1500, -500}, {1000, -200}}, 1},
    };
    for (const Case& c : cases) {
        Attempt(c.state, c.pixels);
        UntilCaught();
        ASSERT_EQ(F0()->state.current, c.state);
        ASSERT_EQ(F0()->state.variant, 1) << c.state;
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state;
        EXPECT_EQ(Held(), c.held[0]) << c.state << " placed by the connect routine";
        for (int step = 0; step < 4; ++step) {
            ASSERT_EQ(F0()->state.step, step) << c.state;
            ASSERT_EQ(F0()->state.step_frame, 0) << c.state;
            Hold(0);
            EXPECT_EQ(Held(), c.held[step]) << c.state << " step " << step;
            while (step < 3 && F0()->state.step == step) Hold(0);
        }
        int frames = 0;
        const std::vector<int> blows = HitsUntilOut(c.state, &frames);
        EXPECT_EQ(blows.size(), c.blows) << c.state;
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.state;
    }
}

TEST_F(MarCommandThrows, TheWeakThrowsBlowsSparkStepByStepAndOnlyTheLastKnocksOut) {
    Attempt(MAR_COMMAND_THROW_WEAK, 250);
    UntilCaught();
    ASSERT_EQ(F0()->state.variant, 1);
    F1()->life = 1;
    constexpr int32_t BLOW_SPARK = 142;  // spark 22's main effect
    std::vector<int> spark_dx;
    int knocked_out_on_step = -1;
    while (F0()->state.current == MAR_COMMAND_THROW_WEAK && spark_dx.size() < 10) {
        const int32_t step = F0()->state.step;
        const uint8_t before = Battle.effect_write_index;
        Hold(0);
        for (uint8_t i = before; i != Battle.effect_write_index; i = (uint8_t)((i + 1) % EFFECT_SLOTS)) {
            const Effect& e = Battle.effects[i];
            if (e.kind != BLOW_SPARK) continue;
            spark_dx.push_back((e.pos_x - F0()->pos_x) * F0()->facing);
            EXPECT_EQ(e.pos_y, F0()->pos_y - 700);
        }
        if (knocked_out_on_step < 0 && F1()->ko == KO_DOWN) knocked_out_on_step = step;
    }
    EXPECT_EQ(spark_dx, (std::vector<int>{1200, 1400, 1600, 1800, 2000}));
    EXPECT_EQ(knocked_out_on_step, 9) << "the four pinning blows cannot knock out";
}

TEST_F(MarCommandThrows, AnUnknownVariantRunsNothing) {
    Attempt(MAR_COMMAND_THROW_STRONG, -100);
    Fighter* f = F0();
    f->state.variant = 2;
    const int32_t step = f->state.step;
    const int32_t frame = f->state.step_frame;
    Hold(0, 3);
    EXPECT_EQ(f->state.current, MAR_COMMAND_THROW_STRONG);
    EXPECT_EQ(f->state.step, step);
    EXPECT_EQ(f->state.step_frame, frame);
    EXPECT_EQ(f->state.pending_a, 0);
}

}  // namespace
