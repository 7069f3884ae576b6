#pragma once
// Two fighters facing each other in the global battle world, set up as the
// round start leaves them, with one box frame each that the tests reshape.
// Attacks are declared through the game's own setters.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/battle.h"
#include "engine/damage.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "harness/harness.h"
#include "shell/game_state.h"

// Fighter ids used by the contact tests, by defence system.

constexpr int32_t TEST_FRAME = 1;  // the box frame both fighters use

class ContactTest : public ::testing::Test {
protected:
    Fighter* f0 = nullptr;
    Fighter* f1 = nullptr;

    void SetUp() override { Setup(FIGHTER_RAN, FIGHTER_SHI); }

    // The round set-up of the stepper, with both fighters' own code behind
    // the dispatch, then the two fighters standing face to face at 7000 and
    // 7600 as their stand state declares them.
    void Setup(int32_t id0, int32_t id1) {
        HarnessSetup setup;
        setup.fighter_id[0] = id0;
        setup.fighter_id[1] = id1;
        setup.stand_in[0] = setup.stand_in[1] = false;
        setup.scripted_input[0] = setup.scripted_input[1] = false;
        HarnessStartRound(setup);
        f0 = F0();
        f1 = F1();
        Stand(f0, 7000, 1);
        Stand(f1, 7600, -1);
    }

    static void Stand(Fighter* f, int16_t x, int8_t facing) {
        f->defence = DefencePercentTable[f->player->fighter_id];
        f->pos_x = x;
        f->facing = facing;
        f->opponent_side = facing;
        f->state.current = STATE_STAND;
        f->state.pending_a = 0;
        f->saved_motion.mode = MOTION_ENDED;
        f->push_motion.mode = MOTION_ENDED;
        f->pushable = 1;
        SetDefenceState(f, 0, 0, 0, 0, 0);
        f->box_frame = TEST_FRAME;
        f->box_frames[TEST_FRAME] = BoxFrame{};
        Box* boxes = f->box_frames[TEST_FRAME].boxes;
        boxes[0] = Box{0, -40, 15, 40};   // body
        boxes[1] = Box{30, -50, 15, 10};  // attack: reaches 60 screen pixels ahead
        boxes[5] = Box{0, -40, 15, 40};   // vulnerable
    }

    // The attack as a state function declares it on its first frame: the
    // declaration, its on-hit action flags (landing opens the special window
    // and closes the rest) and the active byte.
    static void DeclareAttack(Fighter* f, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                              int32_t spark_kind) {
        SetAttack(f, flags, attack_class, damage, strength, spark_kind);
        // Only ACTION_KIND_SPECIAL (17) is flagged.
        SetHitActionFlags(f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        SetAttackActive(f, 1);
    }

    // An object's attack as its updater declares it; objects have no setter
    // for the active byte, updaters write it.
    static void DeclareObjectAttack(GameObject* o, uint32_t flags, int32_t attack_class, uint16_t damage,
                                    uint8_t strength, int32_t spark_kind) {
        SetObjectAttack(o, flags, attack_class, damage, strength, spark_kind);
        o->attack.active = 1;
    }

    // Reactions give the defender a pose of their own; the state functions
    // of the next frame would declare boxes again, so the tests restore them.
    void Rearm() {
        f0->box_frame = TEST_FRAME;
        f1->box_frame = TEST_FRAME;
    }

    // The six freeze requests of a fighter: action, fighter, object.
    static void ExpectFreeze(const Fighter* f, int a, int b, int c) {
        EXPECT_EQ(f->action_freeze_request, a);
        EXPECT_EQ(f->freeze_request, b);
        EXPECT_EQ(f->object_freeze_request, c);
    }

    static bool HasPopup(const Fighter* f, int32_t text) {
        for (const PopupText& p : f->popup_messages) {
            if (p.timer != 0 && p.text == text) return true;
        }
        return false;
    }

    // Kinds of the effects spawned since the ring was last emptied.
    static std::vector<int32_t> SpawnedKinds() {
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < Battle.effect_write_index; ++i) kinds.push_back(Battle.effects[i].kind);
        return kinds;
    }

    static void ClearEffects() {
        std::memset(Battle.effects, 0, sizeof(Battle.effects));
        Battle.effect_write_index = 0;
        std::memset(Battle.effect_sound_played, 0, sizeof(Battle.effect_sound_played));
    }
};
