// The hit resolvers of one fight frame with the two fighters in contact and
// 20 live objects (ten per side) crossing between them.
#include <benchmark/benchmark.h>

#include "battle/battle_scene.h"
#include "engine/declare.h"
#include "engine/objects.h"
#include "engine/round.h"
#include "engine/throws.h"
#include "harness/harness.h"

namespace {

constexpr int32_t kObjects = 20;
constexpr int32_t kObjectFrame = 5;  // a box frame of the stand-ins no pose uses

void SetBox(Box* b, int16_t x, int16_t y, int16_t w, int16_t h) { *b = Box{x, y, w, h}; }

void PlaceScene() {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_RAN;
    setup.fighter_id[1] = FIGHTER_SHI;
    HarnessStartRound(setup);
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &Battle.fighters[side];
        // The striking frame with a vulnerable box of its own, and the objects' frame.
        Box* boxes = f->box_frames[4].boxes;
        SetBox(&boxes[0], 0, -45, 20, 45);
        SetBox(&boxes[5], 0, -45, 24, 48);
        Box* ob = f->box_frames[kObjectFrame].boxes;
        SetBox(&ob[1], 0, 0, 12, 12);
        SetBox(&ob[5], 0, 0, 12, 12);
        f->pos_y = 7599;
    }
    Battle.fighters[0].pos_x = 7400;
    Battle.fighters[1].pos_x = 8200;
    for (int i = 0; i < kObjects; ++i) {
        int side = i % 2;
        Fighter* owner = &Battle.fighters[side];
        int16_t x = static_cast<int16_t>(7500 + 30 * i);
        GameObject* o = SpawnObject(owner, 5, static_cast<uint8_t>(1 + i % 4), 0, x, 6800, owner->facing);
        SetObjectSprite(o, -1, 1, 0, 0, 255, kObjectFrame);
        SetObjectAttack(o, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 300, 3, 12);
    }
}

// What the state functions and object updaters would declare again each frame.
void Rearm() {
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &Battle.fighters[side];
        f->box_frame = 4;
        f->life = 10000;
        f->ko = 255;
        f->freeze = 0;
        f->object_freeze = 0;
        f->strike_invuln = 0;
        f->guard_flags = side == 1 ? uint32_t{GUARD_STAND} : 0u;  // side 1 guards, side 0 is hit
        f->attack.active = 1;
        f->attack.hits_left = 1;
        f->combo_hits = 0;
        f->damage_scale = 10000;
        f->guarded_hits = 0;
    }
    for (int i = 0; i < kObjects; ++i) {
        GameObject* o = &Battle.objects[i];
        o->attack.active = 1;
        o->attack.hits_left = 1;
        o->owner = o->owner_slot;
        o->hits_taken = 0;
    }
}

void BM_HitResolvers(benchmark::State& state) {
    PlaceScene();
    for (int side = 0; side < 2; ++side) {
        SetAttack(&Battle.fighters[side], ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_NORMAL, 400, 3, 13);
    }
    // What a frame of this scene resolves: the resolvers after the re-declarations.
    auto frame = [] {
        Rearm();
        ResolveHits(&Battle);
    };
    frame();
    int contacts = 0;
    for (int i = 0; i < kObjects; ++i) contacts += Battle.objects[i].attack.active == 0 ? 1 : 0;
    contacts += Battle.fighters[0].attack.active == 0 ? 1 : 0;
    contacts += Battle.fighters[1].attack.active == 0 ? 1 : 0;
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(Battle.fighters[1].life);
    }
    state.counters["attacks_spent_per_frame"] = contacts;
    state.SetLabel("six hit resolvers, fighters in contact, 20 objects");
}
BENCHMARK(BM_HitResolvers)->Unit(benchmark::kMicrosecond);

void BM_PushApartAndThrows(benchmark::State& state) {
    PlaceScene();
    for (auto _ : state) {
        // Bodies overlapping by a few pixels, as after two fighters walk into each other.
        Battle.fighters[0].pos_x = 7700;
        Battle.fighters[1].pos_x = 8100;
        Battle.fighters[0].pushable = 1;
        Battle.fighters[1].pushable = 1;
        Battle.fighters[0].box_frame = 4;
        Battle.fighters[1].box_frame = 4;
        PushFightersApart(&Battle);
        ResolveThrows(&Battle);
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
    }
    state.SetLabel("push-apart of a 40-pixel overlap and the throw test");
}
BENCHMARK(BM_PushApartAndThrows)->Unit(benchmark::kMicrosecond);

}  // namespace
