// hat's basic moves and hooks through the fight frame: the jump's three
// frames, the falling pictures, the air dash's glide, the landing windows,
// the dash's dust, the victory pose, the variant table, the state ids hat
// runs nothing for, and the burst latches.

#include <string>
#include <vector>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "hat_fixture.h"
#include "shell/input.h"

namespace {

using namespace hat_test;

// Adds nothing to HatFight; it only gives these tests a fixture name of their own.
class HatBasic : public HatFight {};

// Kinds of effect a frame spawned (the ring slots written during it).
std::vector<int32_t> EffectsOfFrame(uint8_t index_before) {
    // Lists each ring slot written since index_before, in write order; equal indices give an empty
    // list.
    std::vector<int32_t> kinds;
    // The walk wraps modulo EFFECT_SLOTS, so a start of EFFECT_SLOTS - 1 with the write index at 1
    // reads that slot and then slot 0. A frame that wrote a whole ring's worth of effects leaves
    // the indices equal and reads as no effects.
    for (uint8_t i = index_before; i != Battle.effect_write_index; i = (uint8_t)((i + 1) % EFFECT_SLOTS)) {
        kinds.push_back(Battle.effects[i].kind);
    }
    return kinds;
}

// Up, up-forward and up-back are expected to reach STATE_JUMP_UP + 0, 1 and 2, so the three jump
// ids must stay consecutive for this test to hold.
TEST_F(HatBasic, AJumpSpendsThreeFramesInItsStateThenFallsWithItsVariant) {
    const uint8_t pads[] = {PAD_UP, PAD_UP | FWD, PAD_UP | BACK};
    const int32_t variants[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        Start();
        Hold(0, 2);
        Hold(pads[i]);
        ASSERT_EQ(F0()->state.current, STATE_JUMP_UP + i);
        EXPECT_EQ(FramesIn(STATE_JUMP_UP + i, 10), 3);
        EXPECT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->state.variant, variants[i]);
        EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY);
        // The sign is chosen by i: 0 for the neutral jump, 38 forward and -38 back.
        EXPECT_EQ(F0()->motion.vx, (int16_t)(38 * (i == 0 ? 0 : i == 1 ? 1 : -1)));
    }
}

TEST_F(HatBasic, FallingPictureByVerticalSpeed) {
    // vy -120 is entry 0 and -119 entry 1; from 120 on entries 7 and 8
    // alternate every 5 frames of the fall.
    struct Case {
        int16_t vy;
        int32_t sprite;
    };
    // Each pair straddles a band edge: -120 gives 33 and -119 gives 34, -60 gives 34 and -59 gives
    // 35, -1 gives 35 and 0 gives 36. Entry n of the table is sprite 33 + n.
    const Case cases[] = {{-120, 33}, {-119, 34}, {-60, 34}, {-59, 35}, {-1, 35}, {0, 36}, {119, 37}};
    for (const Case& c : cases) {
        Start();
        JumpAndFall(PAD_UP, 4);
        F0()->pos_y = 5000;
        // The speed is forced after the jump so that the band alone picks the picture.
        F0()->motion.vy = c.vy;
        F0()->motion.p2 = 0;  // no gravity: the band holds
        Hold(0);
        EXPECT_EQ(F0()->sprite, c.sprite) << c.vy;
    }
    Start();
    JumpAndFall(PAD_UP, 1);
    std::vector<int32_t> sprites;
    // The height and speed are reset before every frame so the fall stays in the top band, and
    // only the five-frame alternation moves the picture.
    for (int i = 0; i < 12; ++i) {
        F0()->pos_y = 3000;
        F0()->motion.vy = 120;
        F0()->motion.p2 = 0;
        Hold(0);
        sprites.push_back(F0()->sprite);
    }
    // The fall's step_frame is 1 on its second frame, counted before the picture.
    EXPECT_EQ(sprites, (std::vector<int32_t>{38, 38, 38, 39, 39, 39, 39, 39, 38, 38, 38, 38}));
}

TEST_F(HatBasic, AirDashGlidesLevelForElevenFramesThenFallsStraight) {
    struct Case {
        bool facing_away;  // the back dash command, by facing
        int32_t state;
        int16_t vx;
        int16_t after_vx;
    };
    const Case cases[] = {{false, STATE_AIR_DASH, 165, 38}, {true, STATE_AIR_BACK_DASH, -155, -38}};
    for (const Case& c : cases) {
        Start();
        JumpAndFall(PAD_UP, 8);
        const int16_t y = F0()->pos_y;
        // Command 0 is the dash command and command 5 the back dash command. Marking one ready
        // stands in for entering it on the pad.
        F0()->commands[c.facing_away ? 5 : 0].ready = 5;
        const int16_t power_before = F0()->power;
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        // Slot 1 of the air move counts is the air dash allowance, in the same order as
        // SetAirMoveCounts takes it: jumps, dashes, attacks.
        EXPECT_EQ(F0()->air_move_counts[1], 0) << "the air dash is used";
        // The glide variant is the entry variant plus 5: the air dash enters with 0 and gives 5,
        // the back dash enters with 1 and gives 6.
        // EnteringThroughASetsTheVariantAndThroughBKeepsIt checks this too.
        const int32_t glide = c.state == STATE_AIR_DASH ? 5 : 6;
        int frames = 0;
        // The loop counts the frames still in the glide variant. It breaks on the frame the
        // variant changes, so ten level frames end with frames equal to 10.
        for (; frames < 20; ++frames) {
            Hold(0);
            ASSERT_EQ(F0()->state.current, STATE_FALL);
            if (F0()->state.variant != glide) break;
            EXPECT_EQ(F0()->pos_y, y) << "gliding level, frame " << frames;
            // The speed is multiplied by facing, so 165 forward and -155 back are relative to the
            // way the fighter faces.
            EXPECT_EQ(F0()->motion.vx, c.vx * F0()->facing);
        }
        EXPECT_EQ(frames, 10) << "the eleventh frame hands over to the fall";
        EXPECT_EQ(F0()->state.variant, 3);
        EXPECT_EQ(F0()->motion.vx, c.after_vx * F0()->facing);
        EXPECT_EQ(F0()->motion.p2, 6) << "gravity 6 after the glide";
        EXPECT_GT(F0()->pos_y, y);
        EXPECT_EQ(F0()->power, power_before);
        // RunUntil gives -1 when the state is not reached within the limit.
        EXPECT_NE(RunUntil(STATE_LAND, 120), -1) << "the fall after the glide lands";
    }
}

TEST_F(HatBasic, LandingOpensAttacksAtOnceAndMovingFromItsFourthFrame) {
    JumpAndFall(PAD_UP, 1);
    ASSERT_NE(RunUntil(STATE_LAND, 120), -1);
    // Frames 0..4 of state 22, then standing.
    std::vector<int> move, attack;
    // Entry 0 is read on the frame the landing state was reached, before any further Hold.
    move.push_back(F0()->action_windows[ACTION_KIND_MOVE]);
    attack.push_back(F0()->action_windows[ACTION_KIND_A]);
    for (int frame = 1; frame < 6; ++frame) {
        Hold(0);
        move.push_back(F0()->action_windows[ACTION_KIND_MOVE]);
        attack.push_back(F0()->action_windows[ACTION_KIND_A]);
    }
    // The move window is closed on the first three frames and opens on the fourth. The attack
    // window is open on every frame.
    EXPECT_EQ(move, (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(attack, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(F0()->state.current, STATE_STAND) << "five frames of landing";
}

TEST_F(HatBasic, DashDustEveryEighthFrameWithTheSoundOnlyAtTheStart) {
    // Neutral, forward, neutral and then forward held from the loop on is the double tap; the loop
    // asserts that it leads to STATE_DASH.
    Hold(0, 2);
    Hold(FWD);
    Hold(0);
    std::vector<int> dusts, sounds;
    for (int frame = 0; frame < 20; ++frame) {
        // The ring index and the sound flag are taken or cleared before each frame, so only this
        // frame's spawns and sound are counted.
        const uint8_t before = Battle.effect_write_index;
        Battle.effect_sound_played[1] = 0;
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
        const std::vector<int32_t> kinds = EffectsOfFrame(before);
        if (!kinds.empty()) {
            EXPECT_EQ(kinds, std::vector<int32_t>{1});
            dusts.push_back(frame);
        }
        if (Battle.effect_sound_played[1]) sounds.push_back(frame);
        // Moving stays closed for the first ten frames of the loop. The dash attack window is open
        // throughout and the plain A window stays closed.
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], frame < 10 ? 0 : 1) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_DASH_A], 1);
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0);
    }
    EXPECT_EQ(dusts, (std::vector<int>{0, 8, 16}));
    EXPECT_EQ(sounds, (std::vector<int>{0}));
    Hold(0);
    // Releasing forward ends the dash with its stop state, which is expected to take 8 frames to
    // reach standing.
    EXPECT_EQ(F0()->state.current, STATE_DASH_STOP);
    EXPECT_EQ(RunUntil(STATE_STAND, 20), 8);
}

TEST_F(HatBasic, VictoryPoseByLifeLeft) {
    // max 10000: above 7500 the short pose, below 2500 the long one.
    struct Case {
        int16_t life;
        int32_t voice;
        int32_t held_sprite;
    };
    // The cases straddle both edges: 7501 gets voice 2 and sprite 355; 7500 down to 2500 get voice
    // 4 and sprite 353; 2499 gets voice 3 and sprite 360.
    const Case cases[] = {{7501, 2, 355}, {7500, 4, 353}, {2500, 4, 353}, {2499, 3, 360}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->life = c.life;
        Enter(STATE_WIN);
        Hold(0);
        EXPECT_EQ(F0()->voice_request, c.voice) << c.life;
        // After 100 more frames the fighter is still in the win state, holding its last picture,
        // with moving closed.
        Hold(0, 100);
        EXPECT_EQ(F0()->state.current, STATE_WIN);
        EXPECT_EQ(F0()->sprite, c.held_sprite) << c.life;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0);
    }
}

TEST_F(HatBasic, EnteringThroughASetsTheVariantAndThroughBKeepsIt) {
    struct Case {
        int32_t state;
        int32_t variant;
    };
    const Case cases[] = {
        {STATE_JUMP_UP, 0},          {STATE_JUMP_FORWARD, 1},     {STATE_JUMP_BACK, 2},
        {STATE_AIR_JUMP_EXTRA_1, 3}, {STATE_AIR_JUMP_EXTRA_2, 4}, {STATE_SUPER_JUMP_BACK, 2},
        {STATE_AIR_DASH, 0},         {STATE_AIR_BACK_DASH, 1},    {STATE_AIR_RECOVERY_NEUTRAL, 3},
        {STATE_STAND_A, 0},
    };
    // A variant left by a previous state, which entering through B is expected to keep.
    constexpr int32_t CARRIED = 2;
    for (const Case& c : cases) {
        for (bool through_b : {false, true}) {
            Start();
            Hold(0, 2);
            F0()->state.variant = CARRIED;
            Enter(c.state, through_b);
            HarnessStepFight();
            // The state ran once: air dashes add 5 to the variant.
            const int32_t ran_once = (c.state == STATE_AIR_DASH || c.state == STATE_AIR_BACK_DASH) ? 5 : 0;
            // For example, the air back dash through A gives 1 + 5 = 6, and through B gives 2 + 5
            // = 7; STATE_STAND_A through B keeps 2.
            EXPECT_EQ(F0()->state.variant, (through_b ? CARRIED : c.variant) + ran_once)
                << "state " << c.state << (through_b ? " through B" : " through A");
        }
    }
}

TEST_F(HatBasic, StatesOutsideHatsOwnPlanRunNothing) {
    // Every id listed here must run nothing for hat. The raw ids 121 and 129 are checked the same
    // way.
    const int32_t states[] = {STATE_AIR_DASH_FALL,
                              STATE_STAND_TIMED_GUARD_IMPACT,
                              STATE_STAND_PARRY,
                              STATE_AIR_ABSORB_RECOIL,
                              STATE_COMMAND_NORMAL_3,
                              STATE_AIR_COMMAND_NORMAL,
                              121,
                              129,
                              STATE_SUPER_2};
    for (int32_t state : states) ExpectNothingRunsIn(state);
}

TEST_F(HatBasic, KindsTenAndElevenGiveNothingAndTheScanGoesOn) {
    Hold(0, 2);
    Fighter* f = F0();
    // C pressed and held with down is crouch C input. It would satisfy kind 7 if that window were
    // checked.
    f->held[INPUT_C] = f->pressed[INPUT_C] = 1;
    f->held[INPUT_DOWN] = 1;
    for (uint8_t kind : {ACTION_KIND_COMMAND_NORMAL_3, ACTION_KIND_AIR_COMMAND_NORMAL}) {
        TransitionResult r = {0, 0, 0};
        // Each check is called directly with a zeroed result; flags staying 0 means the kind asked
        // for nothing.
        hat_CheckAction(f, kind, &r);
        EXPECT_EQ(r.flags, 0) << (int)kind;
    }
    // With only 11, 10 and 7 open, crouch C (kind 7) is what the scan finds.
    CloseActionWindows(f->action_windows);
    // All windows are closed first, so only the three opened here take part in the scan.
    f->action_windows[ACTION_KIND_AIR_COMMAND_NORMAL] = 1;
    f->action_windows[ACTION_KIND_COMMAND_NORMAL_3] = 1;
    f->action_windows[ACTION_KIND_CROUCH_C] = 1;
    RunTransitions(f);
    // The scan reaches kind 7 and takes crouch C. Kinds 11 and 10 giving nothing therefore does
    // not end the scan.
    EXPECT_EQ(f->state.pending_a, STATE_CROUCH_C);
}

TEST_F(HatBasic, BurstLatches) {
    // frame by frame: what side 0 holds, the latch before the frame (-1: as
    // left by the frame before), the latch after it.
    struct Frame {
        uint8_t pad;
        int before;
        int after;
    };
    struct Case {
        const char* what;
        int32_t flag;
        uint8_t button;
        std::vector<Frame> frames;
    };
    // A latch of 1 survives while its button is held. One released frame clears it, and pressing
    // again does not bring it back. Pressing with the latch at 0 leaves it 0, a value of 2 is
    // never touched, and holding only other buttons clears 1.
    const Case cases[] = {
        {"held keeps it", HAT_FLAG_LATCH_A, PAD_A, {{PAD_A, 1, 1}, {PAD_A, -1, 1}, {PAD_A, -1, 1}, {PAD_A, -1, 1}}},
        {"one frame released clears it", HAT_FLAG_LATCH_B, PAD_B, {{PAD_B, 1, 1}, {0, -1, 0}, {PAD_B, -1, 0}}},
        {"a press does not set it", HAT_FLAG_LATCH_C, PAD_C, {{PAD_C, 0, 0}, {PAD_C, -1, 0}}},
        {"another value is left", HAT_FLAG_LATCH_A, PAD_A, {{0, 2, 2}, {0, -1, 2}}},
        {"other buttons do not hold it", HAT_FLAG_LATCH_C, PAD_C, {{PAD_A | PAD_B, 1, 0}}},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        int i = 0;
        for (const Frame& frame : c.frames) {
            // A before of -1 leaves the latch as the previous frame set it, so the frames of a
            // case chain.
            if (frame.before >= 0) F0()->fighter_flags[c.flag] = (uint8_t)frame.before;
            Hold(frame.pad);
            EXPECT_EQ(F0()->fighter_flags[c.flag], frame.after) << c.what << ", frame " << i++;
        }
    }
}

}  // namespace
