// Every contact pass on damaged box tables and records: under the sanitizers
// nothing may read outside the tables or overflow, and the fighters stay on
// the stage.

#include "battle/battle_scene.h"
#include "contact_fixture.h"
#include "engine/clash.h"
#include "engine/fighter_hits.h"
#include "engine/round.h"
#include "engine/throws.h"

namespace {

// Fills both fighters and the first twelve objects with pseudo-random values from a fixed seed, so
// every run replays the same 300 scrambled rounds.
class DamagedData : public ContactTest {
protected:
    uint32_t seed_ = 12345;
    uint32_t Next() {
        // Linear congruential step in unsigned arithmetic, where wraparound is defined; shifting
        // out the low 8 bits drops the bits with the shortest cycles.
        seed_ = seed_ * 1103515245u + 12345u;
        return seed_ >> 8;
    }
    int16_t Any16() { return static_cast<int16_t>(Next()); }
    // Picks one listed value, and the lists mix ordinary values with out-of-range ones, such as -1
    // and BOX_FRAMES for the box frame index.
    int32_t Pick(std::initializer_list<int32_t> values) { return *(values.begin() + Next() % values.size()); }

    void Scramble(Fighter* f) {
        // Only the TEST_FRAME boxes are scrambled; box_frame below may then point at another frame
        // or outside the table.
        for (Box& b : f->box_frames[TEST_FRAME].boxes) b = Box{Any16(), Any16(), Any16(), Any16()};
        f->box_frame = Pick({TEST_FRAME, -1, BOX_FRAMES, 65535, 0});
        // Keeps x between 500 and 15499.
        f->pos_x = static_cast<int16_t>(500 + Next() % 15000);
        f->pos_y = static_cast<int16_t>(Pick({7599, 3000, -2000}));
        f->facing = static_cast<int8_t>(Pick({1, -1, 0}));
        f->opponent_side = static_cast<int8_t>(Pick({1, -1, 0}));
        f->airborne = static_cast<uint8_t>(Pick({0, 1, 255}));
        f->crouching = static_cast<uint8_t>(Pick({0, 1, 255}));
        f->guard_flags = static_cast<uint32_t>(Next());
        f->counter_window = Any16();
        f->mash_level = Pick({0, 1, 2, 3, 77});
        f->down = static_cast<uint8_t>(Pick({0, 1}));
        f->combo_hits = static_cast<uint8_t>(Next());
        f->damage_scale = static_cast<uint16_t>(Next());
        f->scale_restore = Any16();
        f->life = static_cast<uint16_t>(Next());
        f->guard_gauge = static_cast<uint16_t>(Pick({0, 10000, 0xffff, 3}));
        f->throw_reaction = Pick({0, 1, 32, 33, 40, 99});
        f->throw_priority = static_cast<uint8_t>(Next());
        f->throw_x = Any16();
        f->throw_y = Any16();
        f->throw_reach_x = Any16();
        f->throw_reach_y = Any16();
        f->parry_type = Pick({5, 6, 7, 255, -3});
        f->parry_window = static_cast<uint8_t>(Next());
        f->timed_guard_window = static_cast<uint8_t>(Next());
        f->push_guard_request = static_cast<uint8_t>(Pick({1, 255}));
        // The attack is declared through the fixture's setters first, so the fields written after
        // it replace the setters' values with odd ones.
        DeclareAttack(f, static_cast<uint32_t>(Next()), Pick({0, 2, 3, 4, 5, 9}), static_cast<uint16_t>(Next()),
                      static_cast<uint8_t>(Next()), Pick({0, 7, 13, 20, 35, 999}));
        f->attack.freeze_kind = Pick({0, 1, 3, 5, 9});
        f->attack.hits_left = static_cast<uint8_t>(Pick({0, 1, 255}));
        f->attack.repeat_limit = static_cast<uint8_t>(Next());
        f->attack.spark_variant = Pick({-1, 0, 1, 9, 10, 50});
        f->attack.stand_case.type = Pick({1, 8, 23, 24, -1});
        f->attack.air_case.type = Pick({1, 11, 23, 40});
    }
};

TEST_F(DamagedData, EveryPassStaysInBounds) {
    for (int round = 0; round < 300; ++round) {
        // Each round rebuilds the battle through the harness with a random pair of fighters.
        Setup(Pick({FIGHTER_RAN, FIGHTER_HAT, FIGHTER_SEE, FIGHTER_MAR, FIGHTER_SHI, FIGHTER_QIV, FIGHTER_NAL,
                    FIGHTER_FNA}),
              Pick({FIGHTER_RAN, FIGHTER_PAT, FIGHTER_RAY, FIGHTER_FAN, FIGHTER_MEN, FIGHTER_DEM, FIGHTER_LIT}));
        Battle.round_result = static_cast<uint8_t>(Pick({255, 0}));
        Scramble(f0);
        Scramble(f1);
        // Owner and slot values include ones beyond the two fighters, and box frames include
        // values far outside the table.
        for (int i = 0; i < 12; ++i) {
            GameObject* o = &Battle.objects[i];
            o->owner = static_cast<uint8_t>(Pick({0, 1, 255, 7}));
            o->owner_slot = static_cast<uint8_t>(Pick({0, 1, 255}));
            o->type = Pick({2, 5, 300, 1});
            o->arg = static_cast<uint8_t>(Next());
            o->param = static_cast<int32_t>(Next());
            o->pos_x = Any16();
            o->pos_y = Any16();
            o->direction = static_cast<int8_t>(Pick({1, -1, 0}));
            o->box_frame = static_cast<int16_t>(Pick({-1, TEST_FRAME, 999, 1000, -32768}));
            DeclareObjectAttack(o, static_cast<uint32_t>(Next()), 3, static_cast<uint16_t>(Next()),
                                static_cast<uint8_t>(Next()), 12);
        }
        // The contact passes run in frame order: push-apart, throws, hits, then the round result.
        PushFightersApart(&Battle);
        ResolveThrows(&Battle);
        ResolveHits(&Battle);
        UpdateRoundResult(&Battle);
        // Every scramble must leave both fighters within the push bounds and with power no higher
        // than 9000.
        for (Fighter* f : {f0, f1}) {
            EXPECT_GE(f->pos_x, PUSH_MIN_X - 0) << round;
            EXPECT_LE(f->pos_x, PUSH_MAX_X) << round;
            EXPECT_LE(f->power, 9000);
        }
    }
}

}  // namespace
