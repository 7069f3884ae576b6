// Normal moves through the fight frame as several fighters build them from
// the kit: their length, counter window and what follows, the hits they
// land, the throw attempts armed only when not cancelled out of a normal, a
// dash A that strikes again only after a contact, the repeat limit's hit
// taking the repeat case, the step that declares the attack and the box
// frames of rows that do not simply count up.
// One table per behaviour with each fighter's rows; what only one fighter's
// normals do stays in its own normals test.

#include <vector>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/fight_fixture.h"
#include "fighters/kit/basic.h"
#include "fighters/roster.h"

namespace {

class FighterNormals : public fight_test::FighterFight {
protected:
    FighterNormals() : FighterFight(FIGHTER_SEE) {}
};

TEST_F(FighterNormals, LengthCounterWindowAndWhatFollows) {
    // How each fighter's moves were set going: where the opponent stands so
    // that nothing is struck (and hit stop never comes), and what is asked at the end.
    struct Profile {
        int32_t fighter;
        int16_t opponent_at;      // from side 0, tenths of a pixel
        bool no_vulnerable;       // the opponent's vulnerable boxes taken away too
        bool air_keeps_variant;   // an air move entered through pending state B
        bool windows_at_the_end;  // its end offers the attacks again
        uint8_t air_dashes;       // left while it hangs for an air move
    };
    const Profile profiles[] = {
        {FIGHTER_SEE, 5990, false, false, true, 0},
        {FIGHTER_ZOV, 5990, false, false, true, 0},
        {FIGHTER_TIG, 5990, false, false, true, 0},
        {FIGHTER_PAT, -900, false, true, false, 0},  // behind: the slides hit nothing
        {FIGHTER_SAT, 5990, true, false, false, 0},
        {FIGHTER_FAN, 5990, false, false, false, 1},
        {FIGHTER_MAK, 5990, false, false, false, 0},
        {FIGHTER_MAR, 5990, false, false, false, 0},
    };
    constexpr int UNCHECKED = -1;
    struct Case {
        int32_t fighter;
        int32_t state;
        bool air;
        int frames;          // up to the one that asks for the next state
        int counter_frames;  // frames of the steps before the counter limit
        int32_t next_a;
        int32_t next_b;
    };
    const Case cases[] = {
        // see
        {FIGHTER_SEE, STATE_STAND_A, false, 17, 3 + 2 + 5, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_STAND_B, false, 34, 3 + 5 + 3 + 3 + 3, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_STAND_C, false, 43, 3 * 5, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_THROW_ATTEMPT, false, 43, 3 * 5, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_CROUCH_A, false, 16, 5 + 5, STATE_CROUCH, 0},
        {FIGHTER_SEE, STATE_CROUCH_B, false, 29, 6 + 3, STATE_CROUCH, 0},
        {FIGHTER_SEE, STATE_CROUCH_C, false, 42, 2 + 3 * 5, STATE_CROUCH, 0},
        {FIGHTER_SEE, STATE_AIR_A, true, 27, 6 + 9, 0, STATE_FALL},
        {FIGHTER_SEE, STATE_AIR_B, true, 37, 2 + 3 * 3, 0, STATE_FALL},
        {FIGHTER_SEE, STATE_AIR_C, true, 44, 3 * 3 + 1 + 3 * 2, 0, STATE_FALL},
        {FIGHTER_SEE, STATE_DASH_A, false, 23, 8 + 5, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_DASH_B, false, 41, 3 + 7 + 3 * 3, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_DASH_C, false, 52, 10 + 3 * 3, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_COMMAND_NORMAL_1, false, 31, 2 * 3 + 1 + 1 + 5, STATE_STAND, 0},
        {FIGHTER_SEE, STATE_COMMAND_NORMAL_2, false, 43, 6 + 3 * 3, STATE_STAND, 0},
        // zov
        {FIGHTER_ZOV, STATE_STAND_A, false, 14, 2 + 2 + 2 + 2, STATE_STAND, 0},
        {FIGHTER_ZOV, STATE_STAND_B, false, 44, 1 + 2 + 2 + 2 + 5 + 8 * 2, STATE_STAND, 0},
        {FIGHTER_ZOV, STATE_STAND_C, false, 51, 3 + 3 + 4 + 4 + 3, STATE_STAND, 0},
        {FIGHTER_ZOV, STATE_CROUCH_A, false, 15, 2 + 2 + 5, STATE_CROUCH, 0},
        {FIGHTER_ZOV, STATE_CROUCH_B, false, 36, 2 * 4 + 3 * 4, STATE_CROUCH, 0},
        {FIGHTER_ZOV, STATE_CROUCH_C, false, 55, 8 + 3 + 2 + 5 + 3 * 5, STATE_CROUCH, 0},
        {FIGHTER_ZOV, STATE_AIR_A, true, 21, 2 + 3 + 5, 0, STATE_FALL},
        {FIGHTER_ZOV, STATE_AIR_B, true, 38, 2 * 3 + 3 * 4, 0, STATE_FALL},
        {FIGHTER_ZOV, STATE_AIR_C, true, 57, 3 + 6 + 2 + 2, 0, STATE_FALL},
        {FIGHTER_ZOV, STATE_DASH_A, false, 47, 5 + 15 + 3 + 5, STATE_STAND, 0},
        {FIGHTER_ZOV, STATE_DASH_B, false, 48, 3 * 3 + 2 * 2 + 15, STATE_CROUCH, 0},
        {FIGHTER_ZOV, STATE_DASH_C, false, 47, 5 + 5 + 3 * 4, STATE_STAND, 0},
        {FIGHTER_ZOV, STATE_COMMAND_NORMAL_1, false, 62, 5 + 5 + 6 * 3 + 7 + 6 * 2, STATE_STAND, 0},
        {FIGHTER_ZOV, STATE_COMMAND_NORMAL_2, false, 46, 3 * 3 + 2 * 3 + 5 + 21, STATE_STAND, 0},
        {FIGHTER_ZOV, STATE_COMMAND_NORMAL_3, false, 24, 4 + 3 + 3, STATE_STAND, 0},
        // tig
        {FIGHTER_TIG, STATE_STAND_A, false, 17, 2 + 3 + 5, STATE_STAND, 0},
        {FIGHTER_TIG, STATE_STAND_B, false, 27, 1 + 2 * 4 + 3 * 2, STATE_STAND, 0},
        {FIGHTER_TIG, STATE_STAND_C, false, 46, 1 + 6 + 2 + 2 + 3 + 2, STATE_STAND, 0},
        {FIGHTER_TIG, STATE_CROUCH_A, false, 17, 5 + 5, STATE_CROUCH, 0},
        {FIGHTER_TIG, STATE_CROUCH_B, false, 39, 6 + 3 + 3 + 5, STATE_CROUCH, 0},
        {FIGHTER_TIG, STATE_CROUCH_C, false, 36, 2 + 3 + 3 + 5, STATE_CROUCH, 0},
        {FIGHTER_TIG, STATE_AIR_A, true, 23, 6 + 5, 0, STATE_FALL},
        {FIGHTER_TIG, STATE_AIR_B, true, 30, 2 + 2 + 3 + 3 + 2, 0, STATE_FALL},
        {FIGHTER_TIG, STATE_AIR_C, true, 35, 3 * 5, 0, STATE_FALL},
        {FIGHTER_TIG, STATE_DASH_A, false, 46, 5 * 3 + 2 * 3, STATE_STAND, 0},
        {FIGHTER_TIG, STATE_DASH_B, false, 43, 3 * 3 + 5 + 3 * 3, STATE_CROUCH, 0},
        {FIGHTER_TIG, STATE_DASH_C, false, 68, 2 + 5 * 3 + 1 * 6 + 5 * 5, STATE_STAND, 0},
        {FIGHTER_TIG, STATE_COMMAND_NORMAL_1, false, 40, 17 + 3 + 5, STATE_STAND, 0},
        {FIGHTER_TIG, STATE_COMMAND_NORMAL_2, false, 34, 3 * 4 + 2, STATE_STAND, 0},
        {FIGHTER_TIG, STATE_COMMAND_NORMAL_3, false, 42, 6 + 1 + 3 + 2, STATE_STAND, 0},
        // pat
        {FIGHTER_PAT, STATE_STAND_A, false, 18, 6 + 5, STATE_STAND, 0},
        {FIGHTER_PAT, STATE_STAND_B, false, 34, 4 + 5 + 2 + 2 + 11, STATE_STAND, 0},
        {FIGHTER_PAT, STATE_STAND_C, false, 51, 4 + 5 + 4 + 2 + 2 + 2 + 20, STATE_STAND, 0},
        {FIGHTER_PAT, STATE_CROUCH_A, false, 17, 6 + 5, STATE_CROUCH, 0},
        {FIGHTER_PAT, STATE_CROUCH_B, false, 36, 5 + 5 + 2 + 2 + 6, STATE_CROUCH, 0},
        {FIGHTER_PAT, STATE_CROUCH_C, false, 38, 6 + 6 + 2, STATE_CROUCH, 0},
        {FIGHTER_PAT, STATE_AIR_A, true, 27, 3 + 4 + 7, 0, STATE_FALL},
        {FIGHTER_PAT, STATE_AIR_B, true, 38, 2 + 2 + 2 + 3 + 3 + 3 + 5 + 3, 0, STATE_FALL},
        {FIGHTER_PAT, STATE_AIR_C, true, 51, 5 + 8 + 2 + 2 + 2 + 2 + 5, 0, STATE_FALL},
        {FIGHTER_PAT, STATE_DASH_A, false, 29, 3 + 3 + 3 + 2 + 3, STATE_STAND, 0},
        {FIGHTER_PAT, STATE_DASH_B, false, 36, 3 + 5 + 5 + 5 + 3 + 3, STATE_STAND, 0},
        {FIGHTER_PAT, STATE_DASH_C, false, 47, 2 + 4 + 4 + 2 + 20, STATE_STAND, 0},
        {FIGHTER_PAT, STATE_COMMAND_NORMAL_1, false, 58, 5 + 8 + 8 + 1 + 1 + 5, STATE_STAND, 0},
        // sat
        {FIGHTER_SAT, STATE_STAND_A, false, 6 + 5 + 5, 11, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_STAND_B, false, 9 + 2 * 12 + 14, 9 + 2 * 12, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_STAND_C, false, 4 + 4 + 3 * 5 + 18, 17, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_THROW_ATTEMPT, false, 4 + 4 + 3 * 5 + 18, 17, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_CROUCH_A, false, 15, 10, STATE_CROUCH, 0},
        {FIGHTER_SAT, STATE_CROUCH_B, false, 10 + 3 + 2 * 8 + 18 + 6, 29, STATE_CROUCH, 0},
        {FIGHTER_SAT, STATE_CROUCH_C, false, 10 + 3 + 2 * 6 + 23 + 6, 25, STATE_CROUCH, 0},
        {FIGHTER_SAT, STATE_AIR_A, true, 21, 10, 0, STATE_FALL},
        {FIGHTER_SAT, STATE_AIR_B, true, 8 + 3 + 2 * 8 + 20 + 8, 27, 0, STATE_FALL},
        {FIGHTER_SAT, STATE_AIR_C, true, 10 + 3 * 4 + 16, 19, 0, STATE_FALL},
        {FIGHTER_SAT, STATE_AIR_THROW_ATTEMPT, true, 10 + 3 * 4 + 16, 19, 0, STATE_FALL},
        {FIGHTER_SAT, STATE_DASH_A, false, 38, 28, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_DASH_B, false, 40, 27, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_DASH_C, false, 8 + 3 * 5 + 5 * 5, 17, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_COMMAND_NORMAL_1, false, 5 + 3 + 5 * 5 + 20 + 5, 28, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_COMMAND_NORMAL_2, false, 6 * 8, 16, STATE_STAND, 0},
        {FIGHTER_SAT, STATE_COMMAND_NORMAL_3, true, 5 * 4 + 15 + 10, 20, 0, STATE_FALL},
        {FIGHTER_SAT, STATE_AIR_COMMAND_NORMAL, true, 5 * 4 + 15 + 10, 20, 0, STATE_FALL},
        // fan
        {FIGHTER_FAN, STATE_STAND_A, false, 4 + 5 + 5, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_STAND_B, false, 2 + 5 + 1 + 3 + 3 + 14 + 4, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_STAND_C, false, 3 + 3 + 3 + 1 + 2 + 2 + 2 + 21 + 5, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_CROUCH_A, false, 14, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_FAN, STATE_CROUCH_B, false, 2 + 6 + 1 + 1 + 3 + 3 + 16 + 5, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_FAN, STATE_CROUCH_C, false, 5 + 3 + 3 + 10 + 2 * 5 + 11 + 5, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_FAN, STATE_AIR_A, true, 4 + 1 + 5 + 11, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_FAN, STATE_AIR_B, true, 2 + 5 + 1 + 3 + 2 + 2 + 5 + 15 + 5, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_FAN, STATE_AIR_C, true, 2 + 5 + 5 + 3 * 4 + 19 + 5, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_FAN, STATE_DASH_A, false, 15 + 3 + 5 + 3 + 3, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_DASH_B, false, 3 * 3 + 1 + 3 + 2 + 4 + 6 + 1 + 3 + 2 + 5 + 7 + 4, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_DASH_C, false, 5 * 4 + 3 * 4 + 5 + 8 + 5, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_COMMAND_NORMAL_1, false, 3 * 4 + 18 + 5, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_COMMAND_NORMAL_2, false, 6 + 7 + 7 + 2 * 3 + 16 + 5 + 5, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_FAN, STATE_COMMAND_NORMAL_3, false, 52, UNCHECKED, STATE_STAND, 0},
        // mak
        {FIGHTER_MAK, STATE_STAND_A, false, 16, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAK, STATE_STAND_B, false, 30, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAK, STATE_STAND_C, false, 49, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAK, STATE_CROUCH_A, false, 16, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_MAK, STATE_CROUCH_B, false, 33, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_MAK, STATE_CROUCH_C, false, 49, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_MAK, STATE_AIR_A, true, 23, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_MAK, STATE_AIR_B, true, 37, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_MAK, STATE_AIR_C, true, 50, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_MAK, STATE_DASH_A, false, 51, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAK, STATE_DASH_B, false, 48, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAK, STATE_DASH_C, false, 3 * 13 + 22 + 6, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAK, STATE_COMMAND_NORMAL_1, false, 45, UNCHECKED, STATE_STAND, 0},
        // mar
        {FIGHTER_MAR, STATE_STAND_A, false, 18, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAR, STATE_STAND_B, false, 31, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAR, STATE_STAND_C, false, 53, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAR, STATE_CROUCH_A, false, 18, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_MAR, STATE_CROUCH_B, false, 63, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_MAR, STATE_CROUCH_C, false, 51, UNCHECKED, STATE_CROUCH, 0},
        {FIGHTER_MAR, STATE_AIR_A, true, 23, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_MAR, STATE_AIR_C, true, 8 + 12 * 3 + 15, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_MAR, STATE_DASH_A, false, 15, UNCHECKED, 0, STATE_FALL},
        {FIGHTER_MAR, STATE_DASH_B, false, 8 + 12 * 3 + 11, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAR, STATE_DASH_C, false, 61, UNCHECKED, STATE_STAND, 0},
        {FIGHTER_MAR, STATE_COMMAND_NORMAL_1, false, 53, UNCHECKED, STATE_STAND, 0},
    };
    for (const Case& c : cases) {
        const Profile* p = nullptr;
        for (const Profile& each : profiles) p = each.fighter == c.fighter ? &each : p;
        ASSERT_NE(p, nullptr) << c.fighter;
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        if (c.air) Hanging(p->air_dashes);
        else Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + p->opponent_at);
        if (p->no_vulnerable) fight_test::TakeVulnerableBoxes(F1());
        Enter(c.state, c.air && p->air_keeps_variant);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        int frames = 0;
        int counter_frames = 0;
        Measure(c.state, &frames, &counter_frames);
        // The first frame ran in the frame after Enter's.
        EXPECT_EQ(frames + 1, c.frames) << c.state;
        if (c.counter_frames != UNCHECKED) {
            EXPECT_EQ(counter_frames + 1, c.counter_frames) << c.state;
        }
        EXPECT_EQ(F0()->state.pending_a, c.next_a) << c.state;
        EXPECT_EQ(F0()->state.pending_b, c.next_b) << c.state;
        if (p->windows_at_the_end) {
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << c.state << ": its end offers the attacks again";
        }
    }
}

TEST_F(FighterNormals, StrikesLandTheirHits) {
    struct Case {
        int32_t fighter;
        int32_t state;
        int hits;  // on the opponent 80 pixels away
    };
    const Case cases[] = {
        // see: stand C strikes twice, the others once
        {FIGHTER_SEE, STATE_STAND_A, 1},
        {FIGHTER_SEE, STATE_STAND_C, 2},
        {FIGHTER_SEE, STATE_CROUCH_C, 1},
        {FIGHTER_SEE, STATE_DASH_C, 1},
        // zov: the moves that strike again hit once a strike
        {FIGHTER_ZOV, STATE_STAND_A, 1},
        {FIGHTER_ZOV, STATE_STAND_B, 2},
        {FIGHTER_ZOV, STATE_STAND_C, 2},
        {FIGHTER_ZOV, STATE_CROUCH_B, 4},
        // han
        {FIGHTER_HAN, STATE_STAND_A, 1},
        {FIGHTER_HAN, STATE_STAND_B, 1},
        {FIGHTER_HAN, STATE_STAND_C, 2},
        {FIGHTER_HAN, STATE_CROUCH_A, 1},
        {FIGHTER_HAN, STATE_CROUCH_B, 1},
        {FIGHTER_HAN, STATE_DASH_C, 3},
        {FIGHTER_HAN, STATE_COMMAND_NORMAL_1, 1},
        // tad: dash C is one strike active in three bursts, it lands once
        {FIGHTER_TAD, STATE_STAND_A, 1},
        {FIGHTER_TAD, STATE_STAND_B, 1},
        {FIGHTER_TAD, STATE_STAND_C, 2},
        {FIGHTER_TAD, STATE_CROUCH_A, 1},
        {FIGHTER_TAD, STATE_CROUCH_B, 1},
        {FIGHTER_TAD, STATE_DASH_C, 1},
        {FIGHTER_TAD, STATE_COMMAND_NORMAL_1, 1},
    };
    for (const Case& c : cases) {
        own_id = opponent_id = c.fighter;
        EXPECT_EQ(HitsOn(c.state), c.hits) << FighterCodeTable[c.fighter] << " " << c.state;
    }
}

TEST_F(FighterNormals, ThrowAttemptIsArmedUnlessCancelledOutOfANormal) {
    struct Profile {
        int32_t fighter;
        bool alone;               // the opponent far away with no vulnerable boxes
        bool first_frame_only;    // the next frame has the throw declared no more
        int32_t sprites[2];       // on the ground, in the air: the strike's picture either way; 0 unchecked
        bool sprite_after_first;  // the picture looked at on the first frame, else on the second
        bool reach;               // the throw's reach and height looked at
        bool priority;            // the throw's priority looked at: 3 armed, 255 not
    };
    const Profile profiles[] = {
        {FIGHTER_SEE, false, true, {0, 0}, false, false, false},
        {FIGHTER_ZOV, false, true, {129, 178}, false, false, false},
        {FIGHTER_HAN, true, false, {84, 85}, true, true, false},
        {FIGHTER_TAD, true, false, {84, 85}, true, true, false},
        {FIGHTER_RAN, false, true, {0, 0}, false, false, true},
    };
    struct Case {
        uint32_t fighters;  // FighterBit set
        const char* what;
        int32_t attempt;
        bool air;
        bool out_of_a_normal;
        int32_t reaction;  // the throw declared on the first frame; 0 none
    };
    constexpr uint32_t ALL = FighterBit(FIGHTER_SEE) | FighterBit(FIGHTER_ZOV) | FighterBit(FIGHTER_HAN) |
                             FighterBit(FIGHTER_TAD) | FighterBit(FIGHTER_RAN);
    const Case cases[] = {
        {ALL, "83 from standing", STATE_THROW_ATTEMPT, false, false, REACTION_THROW},
        {ALL, "83 out of stand A", STATE_THROW_ATTEMPT, false, true, 0},
        {FighterBit(FIGHTER_SEE), "95 from standing", STATE_COMMAND_NORMAL_2, false, false, REACTION_THROW},
        {FighterBit(FIGHTER_SEE), "95 out of stand A", STATE_COMMAND_NORMAL_2, false, true, 0},
        {ALL, "90 from falling", STATE_AIR_THROW_ATTEMPT, true, false, REACTION_AIR_THROW},
        {ALL, "90 out of air A", STATE_AIR_THROW_ATTEMPT, true, true, 0},
        {ALL & ~FighterBit(FIGHTER_TAD), "82 never throws", STATE_STAND_C, false, false, 0},
        {FighterBit(FIGHTER_SEE), "93 never throws", STATE_DASH_C, false, false, 0},
        {FighterBit(FIGHTER_RAN), "89 never throws", STATE_AIR_C, true, false, 0},
    };
    for (const Case& c : cases) {
        for (const Profile& p : profiles) {
            if (!InFighterSet(c.fighters, p.fighter)) continue;
            SCOPED_TRACE(FighterCodeTable[p.fighter]);
            As(p.fighter);
            if (c.air) Hanging();
            else Hold(0, 2);
            if (p.alone) {
                F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
                fight_test::TakeVulnerableBoxes(F1());
            }
            if (c.out_of_a_normal) {
                Enter(c.air ? STATE_AIR_A : STATE_STAND_A);
                Hold(0);
            }
            Enter(c.attempt);
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.attempt) << c.what;
            EXPECT_EQ(F0()->throw_reaction, c.reaction) << c.what;
            if (p.priority) {
                EXPECT_EQ(F0()->throw_priority, c.reaction != 0 ? 3 : 255) << c.what;
            }
            if (p.reach && c.reaction != 0) {
                EXPECT_EQ(F0()->throw_reach_x, 500) << c.what;
                EXPECT_EQ(F0()->throw_y, F0()->pos_y - (c.air ? 1000 : 0)) << c.what;
            }
            const int32_t sprite = p.sprites[c.air ? 1 : 0];
            if (sprite != 0 && p.sprite_after_first) {
                EXPECT_EQ(F0()->sprite, sprite) << c.what << ": the strike's first picture either way";
            }
            if (!p.first_frame_only && (sprite == 0 || p.sprite_after_first)) continue;
            Hold(0);
            if (p.first_frame_only) {
                EXPECT_EQ(F0()->throw_reaction, 0) << c.what << ": on the first frame only";
            }
            if (sprite != 0 && !p.sprite_after_first) {
                EXPECT_EQ(F0()->sprite, sprite) << c.what << ": the C attack's pictures either way";
            }
        }
    }
}

TEST_F(FighterNormals, DashAStrikesAgainOnlyAfterAContact) {
    struct Case {
        int32_t fighter;
        uint16_t life;  // the opponent's, untouched by a whiff
    };
    const Case cases[] = {{FIGHTER_HAN, 10000}, {FIGHTER_TAD, 20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        own_id = opponent_id = c.fighter;
        // Connecting: the first hit and three more; the re-arm counter in knockback_dir.
        EXPECT_EQ(HitsOn(STATE_DASH_A), 4);
        // Whiffing: the one definition stays, never re-armed.
        EnterAlone(STATE_DASH_A);
        int frames = 0;
        for (; frames < 60; ++frames) {
            Hold(0);
            if (F0()->state.current != STATE_DASH_A) break;
            EXPECT_EQ(F0()->state.knockback_dir, 0) << frames;
        }
        EXPECT_EQ(frames, 40) << "eight steps of 5 frames";
        EXPECT_EQ(F1()->life, c.life);
    }
}

TEST_F(FighterNormals, TheAttackAndItsPowerComeOnTheStepThatDeclaresThem) {
    // Before that step the move has declared nothing: its attack is as the
    // state change left it and no power is gained.
    struct Row {
        int32_t fighter;
        int32_t state;
        int32_t step;  // whose first frame declares the attack
        int32_t power;
        uint32_t flags;
    };
    constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    const Row rows[] = {
        // dem's stand C and the throw attempt wind up for a whole step.
        {FIGHTER_DEM, STATE_STAND_C, 1, 16, MID},
        {FIGHTER_DEM, STATE_THROW_ATTEMPT, 1, 16, MID},
        {FIGHTER_DEM, STATE_STAND_A, 0, 2, MID},
        {FIGHTER_DEM, STATE_CROUCH_C, 0, 16, ATTACK_GUARD_CROUCH},  // its voice waits for step 2, not the attack
        {FIGHTER_ESC, STATE_STAND_C, 0, 16, MID},
    };
    constexpr int32_t START_POWER = 1000;
    for (const Row& r : rows) {
        SCOPED_TRACE(FighterCodeTable[r.fighter]);
        AsAlone(r.fighter);
        F0()->power = START_POWER;
        Enter(r.state);
        // Every frame of the steps before, then the first of the declaring step.
        bool reached = false;
        for (int32_t step = 0; step <= r.step; step = F0()->state.step) {
            Hold(0);
            ASSERT_EQ(F0()->state.current, r.state);
            reached = step == r.step;
            EXPECT_EQ(F0()->power, reached ? START_POWER + r.power : START_POWER) << r.state << " step " << step;
            EXPECT_EQ(F0()->attack.flags, reached ? r.flags : ATTACK_FLAGS_UNDECLARED) << r.state << " step " << step;
            if (reached) break;
        }
        EXPECT_TRUE(reached) << r.state << ": step " << r.step << " passed over";
    }
}

TEST_F(FighterNormals, StepsShowTheBoxFramesOfTheirRows) {
    // Where a row's box frames do not simply count up, step by step; the
    // power-up's quick rows keep the pictures and boxes of the normal ones.
    struct Row {
        int32_t fighter;
        int32_t state;
        int32_t power_up;  // the mode the state is entered in
        std::vector<int32_t> boxes;
    };
    const Row rows[] = {
        // esc's dash A: a hop between two standing frames.
        {FIGHTER_ESC, STATE_DASH_A, POWER_UP_NONE, {19, 210, 211, 212, 213, 214, 19}},
        {FIGHTER_ESC, STATE_DASH_A, POWER_UP_COST_3000, {19, 210, 211, 212, 213, 214, 19}},
        // dem's dash A holds its first box through the slide's start; dash B
        // lands on the box it took off from.
        {FIGHTER_DEM, STATE_DASH_A, POWER_UP_NONE, {195, 195, 196, 197}},
        {FIGHTER_DEM, STATE_DASH_B, POWER_UP_NONE, {203, 198, 199, 200, 201, 202, 203, 203}},
        // tig's crouch A comes back to its first picture; dash C's hop and
        // lunge each swing between two.
        {FIGHTER_TIG, STATE_CROUCH_A, POWER_UP_NONE, {166, 167, 166}},
        {FIGHTER_TIG, STATE_DASH_C, POWER_UP_NONE,
         {207, 208, 209, 208, 209, 210, 211, 212, 213, 214, 215, 216, 215, 216, 215, 217, 218, 219}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(FighterCodeTable[r.fighter]);
        AsAlone(r.fighter);
        if (r.power_up != POWER_UP_NONE) StartPowerUp(F0(), r.power_up, 600, 300);
        EXPECT_EQ(BoxFramesOfSteps(r.state), r.boxes) << r.state << " in power-up mode " << r.power_up;
    }
}

TEST_F(FighterNormals, TheRepeatLimitsHitAndLaterTakeTheRepeatCase) {
    // The engine counts the hit being made: with a repeat limit of N the N-th
    // and later hits of a combo take the repeat case. The launched opponent is
    // held in reach, high enough not to land, so the combo goes on.
    struct Row {
        int32_t fighter;
        int32_t state;
        std::vector<int8_t> knockbacks;  // of each hit in turn
        bool launches;                   // every hit leaves the opponent launched
    };
    const Row rows[] = {
        // Repeat limit 4: dash C's own case (knock-back 8), then the repeat case (4).
        {FIGHTER_PAT, STATE_DASH_C, {8, 8, 8, 4, 4}, false},
        // 95's repeat limit is 2: its own case launches (knock-back 10), then the repeat case (4).
        {FIGHTER_RAN, STATE_COMMAND_NORMAL_2, {10, 4, 4}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(FighterCodeTable[r.fighter]);
        As(r.fighter);
        Hold(0, 2);
        for (BoxFrame& frame : F1()->box_frames) frame.boxes[5].half_height = 400;
        for (int8_t knockback : r.knockbacks) {
            Enter(r.state);
            F1()->state.knockback = 0;
            int i = 0;
            for (; i < 60 && F1()->state.knockback == 0; ++i) {
                F1()->pos_x = (int16_t)(F0()->pos_x + 800);
                if (F1()->state.current == STATE_LAUNCHED) F1()->pos_y = 6000;
                Hold(0);
            }
            ASSERT_LT(i, 60);
            if (r.launches) {
                EXPECT_EQ(F1()->state.current, STATE_LAUNCHED);
            }
            EXPECT_EQ(F1()->state.knockback, knockback) << "hit " << F0()->combo_hits;
            Hold(0);
            while (IsFighterFrozen(F0())) Hold(0);
        }
        EXPECT_EQ(F0()->combo_hits, (int)r.knockbacks.size());
    }
}

}  // namespace
