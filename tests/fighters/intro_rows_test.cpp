// The intro as several fighters play it, through the intro's own step: its
// length and the voice asked for on its first frame by the opponent's id,
// out of reach of strikes throughout, standing after. One table with each
// fighter's rows; a fighter's own intro (its pictures) stays in its own basic
// test.

#include "fighters/fight_fixture.h"
#include "fighters/roster.h"

namespace {

constexpr int32_t EITHER_SHORT_VOICE = -2;  // voice 0 or 1, picked at random

class FighterIntros : public fight_test::FighterFight {
protected:
    FighterIntros() : FighterFight(FIGHTER_FAN) {}
};

TEST_F(FighterIntros, LengthAndVoiceFollowTheOpponent) {
    struct Row {
        int32_t fighter;
        int32_t opponent;
        int frames;
        int32_t voice;  // asked for on the first frame
    };
    const Row rows[] = {
        // fan: 120 + 7 x 5 + 25 + 5 with the long voice, or 170 + 10 + 10.
        {FIGHTER_FAN, FIGHTER_FAN, 185, 2},
        {FIGHTER_FAN, FIGHTER_MIK, 185, 2},
        {FIGHTER_FAN, FIGHTER_NAL, 185, 2},
        {FIGHTER_FAN, FIGHTER_DEM, 185, 2},
        {FIGHTER_FAN, FIGHTER_LIT, 185, 2},
        {FIGHTER_FAN, FIGHTER_RAN, 190, EITHER_SHORT_VOICE},
        {FIGHTER_FAN, FIGHTER_SHI, 190, EITHER_SHORT_VOICE},
        // zov: 170 + 5 x 5 or 170 + 4 x 5.
        {FIGHTER_ZOV, FIGHTER_RAN, 195, 37},
        {FIGHTER_ZOV, FIGHTER_TAD, 195, 37},
        {FIGHTER_ZOV, FIGHTER_HAT, 190, 38},
        {FIGHTER_ZOV, FIGHTER_ZOV, 190, 38},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(FighterCodeTable[r.fighter]) + " against " + FighterCodeTable[r.opponent]);
        own_id = r.fighter;
        Start(r.opponent, STATE_INTRO);
        int frames = 0;
        int32_t voice = -1;
        for (int i = 0; i < 300; ++i) {
            HarnessStepIntro();
            if (F0()->state.current != STATE_INTRO) break;
            if (i == 0) voice = F0()->voice_request;
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            ++frames;
        }
        EXPECT_EQ(frames, r.frames);
        if (r.voice == EITHER_SHORT_VOICE) {
            EXPECT_TRUE(voice == 0 || voice == 1) << voice;
        } else {
            EXPECT_EQ(voice, r.voice) << "on the first frame";
        }
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

}  // namespace
