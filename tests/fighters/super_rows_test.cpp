// The supers of the fighters whose computer opponent never uses them, and
// mak's, through the fight frame, each played alone from its first frame to
// its stand: one table per behaviour, a row a super, the values those of the
// super's own step table.

#include <vector>

#include "fighters/dem/dem.h"
#include "fighters/esc/esc_states.h"
#include "fighters/lit/lit.h"
#include "fighters/mak/mak.h"
#include "fighters/mik/mik.h"
#include "fighters/move_trace.h"
#include "fighters/sat/sat.h"
#include "fighters/tig/tig.h"

namespace {

using namespace move_test;

class SuperRows : public MoveFight {
protected:
    SuperRows() : MoveFight(FIGHTER_MAK) {}

    // The super from its first frame to the frame that asks for the stand,
    // with a full gauge; esc's air super high up in the air.
    MoveTrace PlaySuper(int32_t fighter, int32_t state, uint16_t power = 9000) {
        return PlayAlone(fighter, state, power, state == ESC_AIR_SUPER);
    }
};

// Where each super is out of reach of strikes and throws, can be countered,
// strikes with its own body, is in the air or cannot be pushed.
TEST_F(SuperRows, InvulnerableCounterableStrikingAndAirborneSteps) {
    // clang-format off
    const ProfileRow rows[] = {
        // esc: the hop from step 8 (vy -80, gravity 3) lands on its 53rd frame, the
        // first with 1.5 k (k + 1) >= 80 k; steps 0-7 take 28 frames, so the landing
        // is frame 80 and step 18's five frames are 81-85.
        {FIGHTER_ESC, ESC_SUPER, Steps(0, 18), 86,
         {Steps(0, 10), Steps(8, 17), Steps(0, 7) | Step(18), Steps(0, 9), NEVER, Steps(8, 17), NEVER}},
        // High up its fall lasts: the frames are not counted.
        {FIGHTER_ESC, ESC_AIR_SUPER, Steps(0, 18), 0,
         {Steps(0, 10), Steps(0, 17), Step(18), Steps(0, 9), NEVER, Steps(0, 17), NEVER}},
        // dem: 5 + 4 x 3 + 9 + 4 x 3 + 13 x 5 = 103.
        {FIGHTER_DEM, STATE_SUPER_1, Steps(0, 22), 103,
         {Steps(0, 9), Steps(0, 9), Steps(0, 22), Steps(0, 11), Step(11), Steps(1, 9), NEVER}},
        // mik and lit leap at the view's middle height, 3190 + 2400 with the
        // camera at the bottom (y 319), from 7599: mik with vy (5590 - 7599) / 20
        // + 10 = -90 and lit with / 40 + 20 = -30, gravity 1, over the leap's
        // step and the flash's frame (21 and 41 frames): mik rises
        // 89 + ... + 69 = 1659 to 5940, lit 29 + ... + (-11) = 369 to 7230. The
        // dive (vy 50, gravity 6) falls 50 k + 3 k (k + 1): mik lands on its 17th
        // frame, in the loop's second pass of step 35, lit on its 6th, in step
        // 35, so lit never runs step 36. The dive starts 9 + 20 (40) + 9 + 21 x 3
        // frames in; the landing's steps take 2 + 3 + 40 + 3 more frames:
        // mik 101 + 17 + 48 = 166, lit 121 + 6 + 48 = 175.
        {FIGHTER_MIK, STATE_SUPER_1, Steps(0, 40), 166,
         {Steps(0, 14), Steps(0, 36), Steps(0, 14) | Steps(37, 40), Steps(0, 4), NEVER, Steps(3, 36), Steps(3, 37)}},
        {FIGHTER_LIT, STATE_SUPER_1, Steps(0, 35) | Steps(37, 40), 175,
         {Steps(0, 14), Steps(0, 36), Steps(0, 14) | Steps(37, 40), Steps(0, 4), NEVER, Steps(3, 36), Steps(3, 37)}},
        // sat: 5 + 50 + 5.
        {FIGHTER_SAT, STATE_SUPER_1, Steps(0, 2), 60, {Step(0), Step(0), Steps(0, 2), Steps(0, 1), NEVER, NEVER, NEVER}},
        // tig, C let go on the first pass of steps 3-5: 4 + 5 + 17 x 3 + 19 + 36 + 3 + 3 + 3 + 8 + 7 = 139.
        // Unpushable only after a clean hit, so never alone.
        {FIGHTER_TIG, STATE_SUPER_1, Steps(0, 25), 139,
         {Steps(0, 2) | Step(10), Steps(0, 2) | Step(10), Steps(0, 25), Steps(0, 18), Steps(14, 18), NEVER, NEVER}},
        // mak: 10 x 3 + 50 + 5 = 85.
        {FIGHTER_MAK, STATE_SUPER_1, Steps(0, 11), 85,
         {Steps(0, 6), Steps(0, 6), Steps(0, 11), Steps(0, 7), Step(5), NEVER, NEVER}},
    };
    // clang-format on
    for (const ProfileRow& r : rows) ExpectProfileRow(PlaySuper(r.fighter, r.state), r);
}

// What each super declares on its first frame, what it pays and when, how
// long its flash holds both fighters, and the half power cancel it offers.
TEST_F(SuperRows, DeclaredStrikePriceFlashAndCancel) {
    constexpr uint32_t S = ATTACK_GUARD_STAND;
    constexpr uint32_t SC = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    constexpr uint32_t SCA = SC | ATTACK_GUARD_AIR;
    constexpr int32_t SUPER = ATTACK_CLASS_SUPER;
    // Declared: flags, class, damage, strength, spark; reactions; combo percent,
    // freeze kind, spark variant; repeat limit and reaction.
    // clang-format off
    const PriceRow rows[] = {
        // esc pays on frame 4 of step 0 and runs 20 of the 60 frozen frames.
        {FIGHTER_ESC, ESC_SUPER, 3000, MARKER, 0, 0, 4, 60 - 20, 60, {}},
        {FIGHTER_ESC, ESC_AIR_SUPER, 3500, MARKER, 0, 500, 4, 60 - 20, 60, {}},
        // dem: the default reactions, the fifth hit of a combo the repeat case; pays on frame 4 of step 0.
        {FIGHTER_DEM, STATE_SUPER_1, 3000, {S, SUPER, 600, 6, 13, {}, 0, 0, 0, 4, {11, 6, 4, 4, 2}, true}, Kinds({20}),
         0, 4, 60, 60, {}},
        // mik and lit pay on the first frame of step 4, 3 + 3 + 3 + 20 and 3 + 3 + 3 + 40 frames in,
        // and offer the half power cancel from the first frame of step 5 for 3 frames.
        {FIGHTER_MIK, STATE_SUPER_1, 3000, {SCA, SUPER, 800, 6, 18, {11, 6, 6, 10, 4}, 0, FREEZE_SHORT}, 0, 0, 29,
         60, 60, {30, 31, 32}},
        {FIGHTER_LIT, STATE_SUPER_1, 9000, {SCA, SUPER, 800, 6, 18, {11, 6, 6, 10, 4}, 0, FREEZE_SHORT}, 0, 0, 49,
         60, 60, {50, 51, 52}},
        {FIGHTER_SAT, STATE_SUPER_1, 3000, MARKER, 0, 0, 4, 60, 60, {}},
        // tig pays on step 1 (4 frames in) and flashes again on step 10 (4 + 5 + 8 x 3 = 33 in).
        {FIGHTER_TIG, STATE_SUPER_1, 3000,
         {ATTACK_UNGUARDABLE | SC, SUPER, 8000, 8, 34, {11, 8, -8, 6, 4}, 0, FREEZE_LONG, 4}, Kinds({20}), 0, 4,
         120, 120, {}},
        // mak pays on step 2: 3 + 3 frames in.
        {FIGHTER_MAK, STATE_SUPER_1, 3000, {SC, SUPER, 500, 6, 18, {11, 6, 6, 6, 4}}, Kinds({20}), 0, 6, 60, 60, {}},
    };
    // clang-format on
    for (const PriceRow& r : rows) ExpectPriceRow(PlaySuper(r.fighter, r.state, r.power), r);
}

// The objects each super lets out: on which of its frames, of what kind and
// clash strength, where from the fighter (or from the view's left edge).
TEST_F(SuperRows, ObjectsComeOutWhereAndWhenTheSuperSays) {
    // clang-format off
    const OutRow rows[] = {
        // esc: step 9 opens after 5 + 3 + 3 + 3 + 3 + 3 + 5 + 3 + 3 = 31 frames.
        {FIGHTER_ESC, ESC_SUPER, {{31, ESC_OBJ_BURST, 4, 1, false, 960, -960}}},
        {FIGHTER_ESC, ESC_AIR_SUPER, {{31, ESC_OBJ_BURST, 4, 1, false, 960, -960}}},
        // dem: the blast on landing, step 10: 5 + 4 x 3 + 9 + 4 x 3 = 38 frames in.
        {FIGHTER_DEM, STATE_SUPER_1, {{38, DEM_OBJ_BLAST_SUPER, 5, 5, false, 800, 0}}},
        {FIGHTER_MIK, STATE_SUPER_1, {{29, MIK_OBJ_ORB, 5, 5, false, 10, -1000}}},
        {FIGHTER_LIT, STATE_SUPER_1, {{49, LIT_OBJ_BLAST, 5, 5, false, 10, -1000}}},
        // sat on step 1 (5 frames in), from the view's middle (left edge + 3200):
        // the picture 2800 behind it and 2000 up, the wave 11200 behind it,
        // seen after its first frame's 550.
        {FIGHTER_SAT, STATE_SUPER_1, {{5, SAT_OBJ_SUPER_PICTURE, 3, 7, true, 3200 - 2800, -2000},
                                      {5, SAT_OBJ_SUPER_WAVE, 5, 5, true, 3200 - 11200 + 550, 0}}},
        {FIGHTER_TIG, STATE_SUPER_1, {{9, TIG_OBJ_SUPER, 5, 5, false, 0, 0}}},
        // mak on step 7 (7 x 3 frames in), 320 pixels ahead and 1200 up,
        // falling 1000 on its first frame.
        {FIGHTER_MAK, STATE_SUPER_1, {{21, MAK_OBJ_SUPER, 5, 5, false, 3200, -12000 + 1000}}},
    };
    // clang-format on
    for (const OutRow& r : rows) ExpectOutRow(PlaySuper(r.fighter, r.state), r);
}

// The moves inside supers: the first frame of a hop or a slide.
TEST_F(SuperRows, HopsAndSlidesStartAtTheirSpeed) {
    // clang-format off
    const FirstMoveRow rows[] = {
        // A gravity motion adds its pull before it moves: vy + p2.
        {FIGHTER_ESC, ESC_SUPER, 8, 60, -80 + 3},
        {FIGHTER_DEM, STATE_SUPER_1, 1, 70, -100 + 6},
        // A slide on the ground slows before it moves: 500 x 90 / 100.
        {FIGHTER_TIG, STATE_SUPER_1, 14, 450, 0},
    };
    // clang-format on
    for (const FirstMoveRow& r : rows) {
        ExpectFirstMove(PlaySuper(r.fighter, r.state), r.step, r.dx, r.dy, MoveLabel(r.fighter, r.state));
    }
}

}  // namespace
