// The heal through the fight frame as several fighters build it from the
// kit: its life and windows, its early end with D again, and a heal end
// carried past its steps; the quarter-circle power-up paid once, and the free
// power-up entered directly. One table per behaviour, each row naming its
// fighter; each fighter's own D moves stay in its own D moves test.

#include <vector>

#include "engine/gauges.h"
#include "fighters/fight_fixture.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/roster.h"
#include "states/effect_spawns.h"

namespace {

using fight_test::EffectsOfFrame;

class FighterDMoves : public fight_test::FighterFight {
protected:
    FighterDMoves() : FighterFight(FIGHTER_SEE) {}
};

TEST_F(FighterDMoves, HealGivesItsLifeFromItsFirstLifeFrame) {
    struct Case {
        int32_t fighter;
        uint16_t life;
        uint16_t after;
        int heal_frames;
        int first_life_frame;
        int voice_frame;    // the frame its voice is asked for, -1 unchecked
        uint8_t voices[2];  // either of them
        int32_t effect;     // spawned once by the first life frame (and no more by the end with `effect_at_end`), 0 none
        bool effect_at_end;
    };
    const Case cases[] = {
        // see: 75 on each of the 30 frames of steps 6..11, up to the maximum of 10000.
        {FIGHTER_SEE, 5000, 5000 + 2250, 13 * 5 + 45 + 5 + 5, 6 * 5, 10, {45, 45}, 233, true},
        {FIGHTER_SEE, 9000, 10000, 13 * 5 + 45 + 5 + 5, 6 * 5, 10, {45, 45}, 233, true},
        // zov: 25 on each of the 54 frames of steps 1..18, up to the maximum of 10000.
        {FIGHTER_ZOV, 5000, 5000 + 1350, 15 + 18 * 3 + 5 + 5, 15, 15, {33, 34}, 0, false},
        {FIGHTER_ZOV, 9000, 10000, 15 + 18 * 3 + 5 + 5, 15, 15, {33, 34}, 0, false},
        // pat: 24 on each of the 75 frames of steps 3..17, up to the maximum of 15000.
        {FIGHTER_PAT, 5000, 5000 + 1800, 5 + 5 + 10 + 15 * 5 + 3 * 3, 5 + 5 + 10, -1, {0, 0}, 0, false},
        {FIGHTER_PAT, 14000, 15000, 5 + 5 + 10 + 15 * 5 + 3 * 3, 5 + 5 + 10, -1, {0, 0}, 0, false},
        // fan: all its life at once on step 14's first frame.
        {FIGHTER_FAN, 5000, 8333, 5 + 5 + 20 + 16 * 5 + 50 + 5 + 5, 5 + 5 + 20 + 11 * 5, -1, {0, 0}, 233, false},
        {FIGHTER_FAN, 9000, 10000, 5 + 5 + 20 + 16 * 5 + 50 + 5 + 5, 5 + 5 + 20 + 11 * 5, -1, {0, 0}, 233, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        StartHeal(c.life);
        int first_gain = -1;
        int frame = 0;
        for (; frame < 200 && F0()->state.current == STATE_HEAL; ++frame) {
            const Fighter* f = F0();
            if (first_gain < 0 && f->life != c.life) first_gain = frame;
            if (frame == c.voice_frame) {
                EXPECT_TRUE(f->voice_request == c.voices[0] || f->voice_request == c.voices[1]) << f->voice_request;
            }
            if (frame == c.first_life_frame && c.effect != 0) {
                EXPECT_EQ(CountEffects(c.effect), 1);
            }
            // D alone on step 1 (frames 5..9); every window on the heal's last frame.
            const bool d = frame >= 5 && frame <= 9;
            const bool last = frame == c.heal_frames - 1;
            EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || last) ? 1 : 0) << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
            Hold(0);
        }
        EXPECT_EQ(frame, c.heal_frames);
        EXPECT_EQ(first_gain, c.first_life_frame) << c.life;
        EXPECT_EQ(F0()->life, c.after) << c.life;
        if (c.effect_at_end) {
            EXPECT_EQ(CountEffects(c.effect), 1);
        }
        if (c.fighter != FIGHTER_FAN) {
            EXPECT_EQ(F0()->state.current, STATE_STAND);
        }
    }
}

TEST_F(FighterDMoves, SecondDEndsTheHealBeforeAnyLife) {
    // What the heal end spawns as it starts.
    enum Effects : uint8_t {
        EFFECTS_UNCHECKED,
        EFFECTS_NONE,           // nothing from the press to its end
        EFFECT_234_THAT_FRAME,  // exactly its own effect on that frame
        EFFECT_234_ONCE,        // its own effect, once, by its end
    };
    struct Case {
        int32_t fighter;
        int press;       // heal frame on which D is pressed again
        int end_frames;  // frames of the heal end until the stand, 0: D does nothing
        int32_t sprite;  // the heal end's first picture, -1 unchecked
        Effects effects;
    };
    // The window declared on frames 5..9 is seen one frame later; the heal
    // end carries the heal's step and frame on.
    const Case cases[] = {
        // see: through its steps of 5, 5, 11
        {FIGHTER_SEE, 5, 0, -1, EFFECTS_UNCHECKED},
        {FIGHTER_SEE, 6, 4 + 11, 274, EFFECT_234_ONCE},
        {FIGHTER_SEE, 10, 11, 273, EFFECT_234_ONCE},
        {FIGHTER_SEE, 11, 0, -1, EFFECTS_UNCHECKED},
        // zov: on to frame 20
        {FIGHTER_ZOV, 5, 0, -1, EFFECTS_UNCHECKED},
        {FIGHTER_ZOV, 6, 15, 21, EFFECTS_UNCHECKED},
        {FIGHTER_ZOV, 10, 11, 21, EFFECTS_UNCHECKED},
        {FIGHTER_ZOV, 11, 0, -1, EFFECTS_UNCHECKED},
        // fan: in step 1 at frames 1..4 (15 to 12 frames) or at step 2's first frame (11)
        {FIGHTER_FAN, 5, 0, -1, EFFECTS_UNCHECKED},
        {FIGHTER_FAN, 6, 15, -1, EFFECTS_NONE},
        {FIGHTER_FAN, 9, 12, -1, EFFECTS_NONE},
        {FIGHTER_FAN, 10, 11, -1, EFFECTS_NONE},
        {FIGHTER_FAN, 11, 0, -1, EFFECTS_UNCHECKED},
        // men: on in step 1 (the rest of its 11 frames, then 5) or step 2 alone
        {FIGHTER_MEN, 5, 0, -1, EFFECTS_UNCHECKED},
        {FIGHTER_MEN, 6, 10 + 5, -1, EFFECT_234_THAT_FRAME},
        {FIGHTER_MEN, 9, 7 + 5, -1, EFFECT_234_THAT_FRAME},
        {FIGHTER_MEN, 10, 5, -1, EFFECT_234_THAT_FRAME},
        {FIGHTER_MEN, 11, 0, -1, EFFECTS_UNCHECKED},
        // pat: through step 2 (11 frames)
        {FIGHTER_PAT, 5, 0, -1, EFFECTS_UNCHECKED},
        {FIGHTER_PAT, 6, 4 + 11, -1, EFFECTS_UNCHECKED},
        {FIGHTER_PAT, 10, 11, -1, EFFECTS_UNCHECKED},
        {FIGHTER_PAT, 11, 0, -1, EFFECTS_UNCHECKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        StartHeal(5000);
        Hold(0, c.press - 1);
        const uint8_t effects = Battle.effect_write_index;
        Hold(PAD_D);
        if (c.end_frames == 0) {
            EXPECT_EQ(F0()->state.current, STATE_HEAL) << c.press;
            continue;
        }
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << c.press;
        if (c.sprite >= 0) {
            EXPECT_EQ(F0()->sprite, c.sprite) << c.press;
        }
        if (c.effects == EFFECT_234_THAT_FRAME) {
            EXPECT_EQ(EffectsOfFrame(effects), std::vector<int32_t>{234}) << c.press;
        }
        EXPECT_EQ(FramesIn(STATE_HEAL_END, 40), c.end_frames) << c.press;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.press;
        if (c.effects == EFFECTS_NONE) {
            EXPECT_EQ(Battle.effect_write_index, effects) << "no effect of its own";
        }
        if (c.effects == EFFECT_234_ONCE) {
            EXPECT_EQ(CountEffects(234), 1) << "the heal end's effect, once";
        }
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(FighterDMoves, HealEndCarriedPastItsStepsEndsAtOnce) {
    struct Case {
        int32_t fighter;
        int heal_frames;  // D taken on the heal's last frame under a hit stop; 0: entered directly
        int32_t step;     // the heal's step it carries
        int32_t frame;    // and frame, when entered directly
    };
    const Case cases[] = {
        {FIGHTER_SEE, 13 * 5 + 45 + 5 + 5, 16, 0},
        {FIGHTER_ZOV, 15 + 18 * 3 + 5 + 5, 21, 0},
        {FIGHTER_FAN, 0, 22, 0},  // past its four steps
        {FIGHTER_MEN, 0, 9, 3},
        {FIGHTER_MIK, 0, 27, 0},
        {FIGHTER_RAY, 0, 15, 0},  // past its one-entry table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        if (c.heal_frames != 0) {
            // The heal's last frame opens the standard windows, D among them. A
            // hit stop on the next frame keeps the heal current while the
            // transition pass takes D for the heal end, which starts with the
            // heal's last step.
            StartHeal(5000);
            Hold(0, c.heal_frames - 1);
            ASSERT_EQ(F0()->state.pending_a, STATE_STAND);
            F0()->freeze_request = 2;
            Hold(PAD_D);
            ASSERT_EQ(F0()->state.pending_b, STATE_HEAL_END);
            ASSERT_EQ(RunUntil(STATE_HEAL_END, 5), 2);
            EXPECT_EQ(*HealStep(&F0()->state), c.step);
        } else {
            Hold(0, 2);
            Enter(STATE_HEAL);
            Hold(0);
            *HealStep(&F0()->state) = c.step;
            *HealFrame(&F0()->state) = c.frame;
            Enter(STATE_HEAL_END, true);
            Hold(0);
            ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
        }
        EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "its only frame";
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << "the standard windows";
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1) << "the standard windows";
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(FighterDMoves, QuarterCirclePowerUpIsPaidOnceOnItsFrame) {
    // From 2500 power; the frames after the one that started it, 0 the start
    // itself. Its effects all come on the start: one of the first kind, twenty
    // of the second.
    struct Case {
        int32_t fighter;
        int paid_on;  // the frame it is paid and its mode starts
        int32_t mode;
        uint16_t power_after;
        int32_t first_effect;
        int32_t other_effect;
    };
    constexpr int POWER_UP_FRAMES = 15;
    const Case cases[] = {
        {FIGHTER_SEE, 0, POWER_UP_COST_500, 2000, 196, 197},                    // on its first frame
        {FIGHTER_ZOV, POWER_UP_FRAMES - 1, POWER_UP_COST_2000, 500, 199, 200},  // on its last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        F0()->power = 2500;
        const uint8_t effects = Battle.effect_write_index;
        StartQuarterCirclePowerUp();
        EXPECT_EQ(CountEffects(c.first_effect), 1);
        EXPECT_EQ(CountEffects(c.other_effect), 20);
        EXPECT_EQ((uint8_t)(Battle.effect_write_index - effects), 21);
        for (int frame = 0; frame < POWER_UP_FRAMES; ++frame) {
            if (frame > 0) Hold(0);
            const bool paid = frame >= c.paid_on;
            EXPECT_EQ(F0()->power, paid ? c.power_after : 2500) << frame;
            EXPECT_EQ(F0()->power_up_mode, paid ? c.mode : POWER_UP_NONE) << frame;
            if (frame == c.paid_on) {
                EXPECT_EQ(F0()->power_up_frames, 600);
                EXPECT_EQ(F0()->power_up_end_frames, 300);
            }
        }
        EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_STAND) << "after its fifteen frames";
        EXPECT_EQ(F0()->power, c.power_after) << "paid once";
    }
}

TEST_F(FighterDMoves, PowerUpEnteredDirectlyIsFree) {
    // No input asks for these fighters' power-up, but entered it runs as built.
    for (int32_t fighter : {FIGHTER_HAN, FIGHTER_TAD}) {
        SCOPED_TRACE(FighterCodeTable[fighter]);
        As(fighter);
        Hold(0, 2);
        F0()->power = 4000;
        Enter(STATE_POWER_UP);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
        EXPECT_EQ(FramesIn(STATE_POWER_UP, 60), 30);  // six steps of 5
        EXPECT_EQ(F0()->power_up_mode, POWER_UP_FREE);
        EXPECT_EQ(F0()->power_up_frames_start, 600);
        EXPECT_EQ(F0()->power_up_end_frames_start, 300);
        EXPECT_EQ(F0()->power, 4000) << "nothing spent";
    }
}

}  // namespace
