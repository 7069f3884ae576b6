// The objects of the supers and specials through the fight frame, each let
// out alone in the middle of the stage with nothing to strike: one table, a
// row an object kind, the attack its first frame declares, the frames of its
// life it may strike on, how long it lives and how it moves.

#include <string>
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

class ObjectRows : public MoveFight {
protected:
    ObjectRows() : MoveFight(FIGHTER_MAK) {}
};

TEST_F(ObjectRows, AttacksLivesAndFlights) {
    // Frames it moves forward by dx, one run of a flight.
    struct Run {
        int frames;
        int16_t dx;
    };
    // The attack declared anew on a frame of its life (0: none looked at).
    struct Finisher {
        int frame;
        uint16_t damage;
        uint8_t strength;
        uint8_t combo_percent;
    };
    struct Row {
        int32_t fighter;
        int32_t kind;
        uint8_t arg;
        int16_t dy;  // let out this far above the floor (negative), at x 8000
        Declared attack;
        const char*
            active;  // frames of its life it may strike on (counted while it is still there); null: not looked at
        int life;    // frames until it is gone; 0: not looked at
        std::vector<Run> moves;  // its first frames' flight
        int rise;                // its height change over its life (up negative), when the life is looked at
        Finisher finisher = {};  // a last blow armed late in its life
    };
    constexpr uint32_t S = ATTACK_GUARD_STAND;
    constexpr uint32_t SC = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    constexpr uint32_t SCA = SC | ATTACK_GUARD_AIR;
    constexpr int32_t NORMAL = ATTACK_CLASS_NORMAL;
    constexpr int32_t SPECIAL = ATTACK_CLASS_SPECIAL;
    constexpr int32_t EX = ATTACK_CLASS_EX;
    constexpr int32_t SUPER = ATTACK_CLASS_SUPER;
    constexpr int32_t OBJECT = FREEZE_OBJECT;  // what an object's declaration gives
    // Declared: flags, class, damage, strength, spark; reactions; combo percent,
    // freeze kind, spark variant; repeat limit and reaction.
    // clang-format off
    const Row rows[] = {
        // mak: the puff never strikes, rises and drifts 50 a frame and is gone after its 15 frames.
        {FIGHTER_MAK, MAK_OBJ_PUFF, 3, 0, NO_ATTACK, "none", 15, {{14, 50}}, -50 * 14},
        // The dash C shots: 2 + 7 + 5 frames, striking on the 7 of step 1, 100 a frame.
        {FIGHTER_MAK, MAK_OBJ_SHOT_HIGH, 3, -1000, {SCA, NORMAL, 200, 4, 17}, "2-8", 14, {{13, 100}}, 0},
        {FIGHTER_MAK, MAK_OBJ_SHOT_LOW, 3, -1000, {SCA, NORMAL, 200, 4, 17}, "2-8", 14, {{13, 100}}, 0},
        {FIGHTER_MAK, MAK_OBJ_THROWN, 3, -2000, {S | ATTACK_GUARD_AIR, NORMAL, 200, 2, 16}, nullptr, 0, {}, 0},
        // The bursts: nine steps of 3, striking on steps 2-5, standing still.
        {FIGHTER_MAK, MAK_OBJ_BURST_WEAK, 3, 0, {SCA, SPECIAL, 300, 6, 18, {11, 6, 1, 8, 2}}, "6-17", 27, {{26, 0}}, 0},
        {FIGHTER_MAK, MAK_OBJ_BURST_STRONG, 3, 0, {SCA, SPECIAL, 300, 6, 18, {11, 6, 1, 8, 2}}, "6-17", 27, {{26, 0}},
         0},
        {FIGHTER_MAK, MAK_OBJ_BURST_EX, 4, 0, {SCA, EX, 200, 6, 18, {11, 6, 1, 8, 2}}, "6-17", 27, {{26, 0}}, 0},
        // The super's drop: 12 + 3 + 3 + 3 + 15 frames, falling 1000 a frame on
        // step 0, striking from its fifth frame to the end of step 1.
        {FIGHTER_MAK, MAK_OBJ_SUPER, 5, -12000, {S | ATTACK_GUARD_AIR, SUPER, 4500, 8, 20, {21, 8, 1, -8, 4}}, "4-14",
         36, {{35, 0}}, 12 * 1000},
        // dem: the figures dive in at (300, 300), falling 300 + 5 k on their k-th
        // frame: from 2400 up 8 frames reach 2400 + 180 >= 2400 and the landing
        // stops them. The weak one strikes, the others only mark themselves.
        {FIGHTER_DEM, DEM_OBJ_FIGURE_WEAK, 3, -2400, {S | ATTACK_GUARD_AIR, SPECIAL, 500, 6, 12}, nullptr, 0,
         {{8, 300}}, 0},
        {FIGHTER_DEM, DEM_OBJ_FIGURE_STRONG, 3, -2400, MARKER, nullptr, 0, {{8, 300}}, 0},
        {FIGHTER_DEM, DEM_OBJ_FIGURE_EX, 3, -2400, MARKER, nullptr, 0, {{8, 300}}, 0},
        // The giant dropped from 5400 up falls 300 + 5 k on its k-th frame: 16
        // frames reach 4800 + 680 >= 5400; it lands on its 17th frame (16), and
        // its step 10 begins 5 x 7 + 8 + 2 frames later, at 61, for 2 frames.
        {FIGHTER_DEM, DEM_OBJ_GIANT, 3, -5400, {S, SPECIAL, 2500, 8, 13, {15, 8, 12, -8, 4}}, "61-62", 0, {}, 0},
        // The orb strikes once its count reaches 3 and is gone at 16.
        {FIGHTER_DEM, DEM_OBJ_ORB, 3, -1000, {SCA, EX, 500, 6, 22, {}, 0, 0, 4}, "2-14", 16, {{15, 0}}, 0},
        // The blasts: eleven steps of 3 and 2 more frames, striking from their third frame.
        {FIGHTER_DEM, DEM_OBJ_BLAST_EX, 4, 0, {SC, SUPER, 8000, 8, 33, {11, 8, 4, 8, 3}}, "2-33", 35, {{34, 0}}, 0},
        {FIGHTER_DEM, DEM_OBJ_BLAST_SUPER, 5, 0, {SC, SUPER, 15000, 8, 33, {11, 8, 4, 12, 4}}, "2-33", 35, {{34, 0}},
         0},
        // esc: the shots fly 30 frames at 75 (the weak one rising -100 + 3 a frame:
        // 30 x -100 + 3 x 435 = -1695, the strong one -50: -1500 + 1305 = -195),
        // hang until age 150 and end in 9 frames.
        {FIGHTER_ESC, ESC_OBJ_SHOT_WEAK, 3, -1000,
         {SCA, SPECIAL, 240, 4, 17, {20, 8, 4, 4, 2}, 0, 0, 7, 3, {11, 4, 4, 4, 2}}, "3-149", 159, {{30, 75}, {128, 0}},
         -1695},
        {FIGHTER_ESC, ESC_OBJ_SHOT_STRONG, 3, -1000,
         {SCA, SPECIAL, 240, 4, 17, {20, 8, 4, 4, 2}, 0, 0, 7, 3, {11, 4, 4, 4, 2}}, "3-149", 159, {{30, 75}, {128, 0}},
         -195},
        {FIGHTER_ESC, ESC_OBJ_SHOT_EX, 3, -1000,
         {ATTACK_UNGUARDABLE | SC, EX, 240, 4, 17, {20, 8, 4, 4, 2}, 0, 0, 7, 3, {11, 4, 4, 4, 2}}, "3-149", 159,
         {{30, 75}, {128, 0}}, 0},
        // The supers' burst: seven steps of 3, striking on steps 1-5.
        {FIGHTER_ESC, ESC_OBJ_BURST, 4, -960, {SCA, SUPER, 400, 6, 14, {11, 6, 4, 4, 4}, 0, 0, 7}, "3-17", 21, {{20, 0}},
         0},
        // mik and lit: the shots strike from age 2 to 22 and are gone at age 30;
        // the EX shots move and strike from their first frame, skip age 33 and
        // are gone at age 40.
        {FIGHTER_MIK, MIK_OBJ_SHOT_WEAK, 3, -640, {SCA, SPECIAL, 800, 6, 22, {}, 0, 0, 4}, "2-22", 30, {{29, 100}}, 0},
        {FIGHTER_MIK, MIK_OBJ_SHOT_STRONG, 3, -640, {SCA, SPECIAL, 200, 6, 23, {19, 15, 2, 2, 4}, 90, 0, 5}, "2-22", 30,
         {{29, 50}}, 0},
        {FIGHTER_MIK, MIK_OBJ_SHOT_EX, 4, -640, {SCA, EX, 500, 6, 24, {}, 0, 0, 6}, "0-32, 34-38", 40, {{39, 60}}, 0},
        {FIGHTER_LIT, LIT_OBJ_SHOT_WEAK, 3, -960, {SCA, SPECIAL, 800, 6, 22, {}, 0, 0, 4}, "2-22", 30, {{29, 100}}, 0},
        {FIGHTER_LIT, LIT_OBJ_SHOT_STRONG, 3, -960, {SCA, SPECIAL, 200, 6, 23, {19, 15, 2, 2, 4}, 50, 0, 5}, "2-22", 30,
         {{29, 50}}, 0},
        {FIGHTER_LIT, LIT_OBJ_SHOT_EX, 4, -960, {SCA, EX, 500, 6, 24, {}, 0, 0, 6}, "0-32, 34-38", 40, {{39, 60}}, 0},
        // The pillars strike on the three frames of their sub-step 5 and are gone after 18.
        {FIGHTER_MIK, MIK_OBJ_PILLAR_WEAK, 3, 0, {SCA, SPECIAL, 400, 4, 17, {11, 10, 2, 6, 2}, 0, 0, 7}, "5-7", 18,
         {{17, 0}}, 0},
        {FIGHTER_MIK, MIK_OBJ_PILLAR_STRONG, 3, 0, {SCA, SPECIAL, 400, 6, 18, {11, 10, 4, 6, 2}, 0, 0, 7}, "5-7", 18,
         {{17, 0}}, 0},
        {FIGHTER_MIK, MIK_OBJ_PILLAR_EX, 4, 0, {SCA, SPECIAL, 600, 6, 18, {11, 10, 6, 6, 2}, 0, 0, 7}, "5-7", 18,
         {{17, 0}}, 0},
        {FIGHTER_LIT, LIT_OBJ_PILLAR_WEAK, 3, 0, {SCA, SPECIAL, 800, 4, 17, {11, 10, 2, 6, 2}, 50, 0, 8}, "5-7", 18,
         {{17, 0}}, 0},
        {FIGHTER_LIT, LIT_OBJ_PILLAR_STRONG, 3, 0, {SCA, SPECIAL, 800, 6, 18, {11, 10, 4, 6, 2}, 50, 0, 8}, "5-7", 18,
         {{17, 0}}, 0},
        {FIGHTER_LIT, LIT_OBJ_PILLAR_EX, 4, 0, {SCA, SPECIAL, 800, 6, 18, {11, 10, 6, 6, 2}, 50, 0, 8}, "5-7", 18,
         {{17, 0}}, 0},
        // The supers' orb and blast: 60 + 3 + 3 + 3 + 80 frames, striking from
        // sub-step 3; the finishing blow on frame 60 of sub-step 4, 129 in.
        {FIGHTER_MIK, MIK_OBJ_ORB, 5, -1000, {SC, SUPER, 500, 6, 18, {11, 6, 4, 4, 4}, 0, FREEZE_STRENGTH, 7}, "66-147",
         149, {{148, 0}}, 0, {129, 1000, 8, 10}},
        {FIGHTER_LIT, LIT_OBJ_BLAST, 5, -1000, {SC, SUPER, 1000, 6, 18, {11, 6, 4, 4, 4}, 0, FREEZE_STRENGTH, 8},
         "66-147", 149, {{148, 0}}, 0, {129, 10000, 8, 10}},
        // sat's wave sweeps 550 a frame from x 8000 until it is past 17000: its
        // 17th frame takes it to 8000 + 17 x 550 = 17350; it strikes from its seventh.
        {FIGHTER_SAT, SAT_OBJ_SUPER_WAVE, 5, 0, {SC, SUPER, 4000, 8, 20, {16, 8, 12, 4, 4}, 50, FREEZE_LONG}, "6-15", 17,
         {{16, 550}}, 0},
        // tig's: seven steps of 3, striking from the first frame of step 1 to that of step 4.
        {FIGHTER_TIG, TIG_OBJ_SUPER, 5, 0, {SCA, SUPER, 500, 6, 18, {11, 6, 2, 14, 4}, 60, OBJECT, 4}, "3-11", 21,
         {{20, 0}}, 0},
    };
    // clang-format on
    for (const Row& r : rows) {
        const std::string label = MoveLabel(r.fighter, r.kind);
        AsAlone(r.fighter);
        GameObject* o = SpawnObject(F0(), r.kind, r.arg, 5, 8000, (int16_t)(7599 + r.dy), 1);
        ASSERT_NE(o, nullptr) << label;
        std::vector<int> active;
        std::vector<Run> moves;
        int rise = 0;
        int life = 0;
        bool declared = false;  // what the object declared was looked at
        while (life < 400) {
            const int16_t x = o->pos_x, y = o->pos_y;
            Hold(0);
            ++life;
            if (o->type != r.kind) break;
            if (life == 1) {
                ExpectDeclared(o->attack, r.attack, label);
                declared = true;
            }
            if (r.finisher.frame != 0 && life == r.finisher.frame + 1) {
                EXPECT_EQ(o->attack.stand_case.damage, r.finisher.damage) << label << ": the finishing blow";
                EXPECT_EQ(o->attack.strength, r.finisher.strength) << label << ": the finishing blow";
                EXPECT_EQ(o->attack.combo_percent, r.finisher.combo_percent) << label << ": the finishing blow";
            }
            if (o->attack.active != 0) active.push_back(life - 1);
            const int16_t dx = (int16_t)(o->pos_x - x);
            if (moves.empty() || moves.back().dx != dx) moves.push_back({0, dx});
            ++moves.back().frames;
            rise += o->pos_y - y;
        }
        EXPECT_TRUE(declared) << label << ": gone before its first frame";
        if (r.active != nullptr) {
            EXPECT_EQ(Spans(active), r.active) << label;
        }
        if (r.life != 0) {
            EXPECT_EQ(life, r.life) << label;
            EXPECT_EQ(rise, r.rise) << label;
        }
        for (size_t i = 0; i < r.moves.size(); ++i) {
            ASSERT_LT(i, moves.size()) << label;
            EXPECT_EQ(moves[i].frames, r.moves[i].frames) << label << " flight " << i;
            EXPECT_EQ(moves[i].dx, r.moves[i].dx) << label << " flight " << i;
        }
    }
}

// The first hit of each move's strike on a standing opponent of the same
// fighter at full life: damage x attacker's guts 100 % x 100 / the defence
// x defender's guts 100 % (no counter, no combo yet).
TEST_F(ObjectRows, FirstHitsLandForTheirDamage) {
    struct Row {
        int32_t fighter;
        int32_t kind;   // an object let out by the opponent; 0: the move's own strike
        int16_t dx;     // the object let out this far ahead of the opponent (its own
        int16_t dy;     // flight brings it there), or the move started this far away
        int32_t state;  // the move, when kind is 0
        int lost;
    };
    constexpr int16_t OVER = -600;  // the object over the opponent's middle
    // clang-format off
    const Row rows[] = {
        // The drop falls 1000 a frame for 12 frames.
        {FIGHTER_MAK, MAK_OBJ_SUPER, 0, OVER - 12000, 0, 4500},
        {FIGHTER_MAK, MAK_OBJ_BURST_WEAK, 0, OVER, 0, 300},
        {FIGHTER_MAK, MAK_OBJ_BURST_EX, 0, OVER, 0, 200},
        {FIGHTER_MAK, 0, 800, 0, MAK_PROJECTILE_WEAK, 1000},
        {FIGHTER_MAK, 0, 800, 0, MAK_PROJECTILE_STRONG, 1500},
        {FIGHTER_DEM, DEM_OBJ_BLAST_SUPER, 0, OVER, 0, 15000},
        {FIGHTER_DEM, DEM_OBJ_BLAST_EX, 0, OVER, 0, 8000},
        // The giant glides 160 + 128 + 102 + ... = 659 forward before it strikes.
        {FIGHTER_DEM, DEM_OBJ_GIANT, -800, OVER, 0, 2500},
        {FIGHTER_DEM, 0, 1200, 0, DEM_LEAP_WEAK, 800},
        {FIGHTER_DEM, 0, 1200, 0, DEM_LEAP_STRONG, 1600},
        {FIGHTER_ESC, ESC_OBJ_BURST, 0, OVER, 0, 425},  // 400 x 100 / 94 = 425.5
        {FIGHTER_MIK, MIK_OBJ_ORB, 0, OVER, 0, 526},    // 500 x 100 / 95 = 526.3
        {FIGHTER_LIT, LIT_OBJ_BLAST, 0, OVER, 0, 1000},
        // The wave strikes from its seventh frame, 7 x 550 on.
        {FIGHTER_SAT, SAT_OBJ_SUPER_WAVE, -4400, 0, 0, 4395},  // 4000 x 100 / 91 = 4395.6
        {FIGHTER_TIG, TIG_OBJ_SUPER, 0, OVER, 0, 500},
    };
    // clang-format on
    for (const Row& r : rows) {
        const std::string label = MoveLabel(r.fighter, r.kind != 0 ? r.kind : r.state);
        As(r.fighter);
        Hold(0, 2);
        if (r.kind != 0) {
            F1()->pos_x = (int16_t)(F0()->pos_x + 3000);
            ASSERT_NE(SpawnObject(F0(), r.kind, 5, 5, (int16_t)(F1()->pos_x + r.dx), (int16_t)(F1()->pos_y + r.dy), 1),
                      nullptr)
                << label;
        } else {
            Close(r.dx / 10);
            F0()->power = 3000;
            Enter(r.state);
        }
        const uint16_t life = F1()->life;
        for (int i = 0; i < 200 && F1()->life == life; ++i) Hold(0);
        EXPECT_EQ(life - F1()->life, r.lost) << label;
    }
}

}  // namespace
