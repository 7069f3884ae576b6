#pragma once
// Two fighters facing each other in the global battle world, set up as the
// round start leaves them, with one box frame each that the tests reshape.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/battle.h"
#include "engine/damage.h"
#include "engine/gauges.h"
#include "shell/game_state.h"

// Fighter ids used by the contact tests, by defence system.
constexpr int32_t ID_RAN = 0;  // parry
constexpr int32_t ID_HAT = 1;  // dodge
constexpr int32_t ID_SEE = 3;  // timed guard
constexpr int32_t ID_RAY = 4;
constexpr int32_t ID_MAR = 6;  // absorb
constexpr int32_t ID_SHI = 7;  // push guard
constexpr int32_t ID_FAN = 8;
constexpr int32_t ID_NAL = 17; // none

constexpr int32_t TEST_FRAME = 1;  // the box frame both fighters use

class ContactTest : public ::testing::Test {
protected:
    PlayerSlot slots[2]{};
    Fighter* f0 = nullptr;
    Fighter* f1 = nullptr;

    void SetUp() override { Setup(ID_RAN, ID_SHI); }

    void Setup(int32_t id0, int32_t id1) {
        std::memset(static_cast<void*>(&Battle), 0, sizeof(Battle));
        Game.game_mode = MODE_VERSUS;
        Battle.round_call = 0xffff;
        Battle.round_result = 255;
        Battle.decision_frames = 0xffff;
        Battle.camera.x = 490;  // the round-start view: fighters move within 5200..11000
        Battle.camera.y = 7295;
        f0 = &Battle.fighters[0];
        f1 = &Battle.fighters[1];
        slots[0] = PlayerSlot{};
        slots[1] = PlayerSlot{};
        slots[0].side = 0;
        slots[1].side = 1;
        slots[0].fighter_id = id0;
        slots[1].fighter_id = id1;
        InitFighter(f0, &slots[0], f1, 7000, 1);
        InitFighter(f1, &slots[1], f0, 7600, -1);
    }

    static void InitFighter(Fighter* f, PlayerSlot* slot, Fighter* opponent, int16_t x, int8_t facing) {
        f->player = slot;
        f->opponent = opponent;
        f->life = MaxLifeTable[slot->fighter_id];
        f->combo_start_life = f->life;
        f->guard_gauge = 10000;
        f->defence = DefencePercentTable[slot->fighter_id];
        f->ko = 255;
        f->damage_scale = 10000;
        f->combo_end = 255;
        f->flash_kind = 1;
        f->pos_x = x;
        f->pos_y = 7599;
        f->facing = facing;
        f->opponent_side = facing;
        f->airborne = 0;
        f->crouching = 0;
        f->pushable = 1;
        f->state.current = STATE_STAND;
        f->motion.mode = MOTION_ENDED;
        f->saved_motion.mode = MOTION_ENDED;
        f->push_motion.mode = MOTION_ENDED;
        f->bound_margin_front = 0xffff;
        f->bound_margin_back = 0xffff;
        f->throw_priority = 255;
        f->timed_guard_window = 255;
        f->timed_guard_cooldown = 255;
        f->parry_type = 255;
        f->parry_second_input = 255;
        f->parry_window = 255;
        f->parry_cooldown = 255;
        f->parry_mark = 255;
        f->push_guard_request = 255;
        f->push_guard_free = 255;
        f->push_guard_lockout = 255;
        f->guard_flags = 0;
        f->box_frame = TEST_FRAME;
        Box* boxes = f->box_frames[TEST_FRAME].boxes;
        boxes[0] = Box{0, -40, 15, 40};   // body
        boxes[1] = Box{30, -50, 15, 10};  // attack: reaches 60 screen pixels ahead
        boxes[5] = Box{0, -40, 15, 40};   // vulnerable
    }

    // The attack as a state function declares it on its first frame, active.
    static void Declare(AttackData* a, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                        int32_t spark_kind, int32_t freeze_kind = FREEZE_STRENGTH) {
        a->flags = flags;
        a->attack_class = attack_class;
        a->hits_left = 1;
        a->chip_damage = attack_class > 2 ? damage / 8 : 0;
        a->guard_damage = static_cast<uint16_t>(damage * 3 / 4);
        a->crush_scale = 10000;
        a->guard_regen_delay = static_cast<uint8_t>(strength * 20);
        a->guard_regen_rate = 20;
        a->combo_percent = static_cast<uint8_t>(attack_class > 2 ? strength + 90 : 2 * strength + 80);
        a->strength = strength;
        auto set = [&](HitCase* c, int32_t type, uint8_t stun, int8_t kb, int8_t launch, int32_t rec) {
            *c = HitCase{damage, type, stun, kb, launch, rec};
        };
        set(&a->stand_case, 8, strength, static_cast<int8_t>(strength), 0, 1);
        set(&a->crouch_case, 10, strength, static_cast<int8_t>(strength), 0, 1);
        set(&a->air_case, 11, strength, 4, 4, 2);
        set(&a->down_case, 1, 0, 0, 0, 1);
        set(&a->counter_case, 1, 0, 0, 0, 1);
        a->repeat_limit = 255;
        set(&a->repeat_case, 1, 0, 0, 0, 1);
        a->freeze_kind = freeze_kind;
        a->spark_kind = spark_kind;
        a->spark_variant = 1;
        a->result = HIT_RESULT_NONE;
        a->hit_x = -1;
        a->hit_y = -1;
        a->connect = 1;
        // Landing opens the special window (15 passes) and closes the rest.
        for (uint8_t& flag : a->hit_action_flags) flag = 0;
        a->hit_action_flags[ACTION_KIND_SPECIAL] = 1;
        a->active = 1;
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
