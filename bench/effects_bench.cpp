// The effect ring of a busy fight: 60 live effects of mixed kinds (spark
// rings and flashes, a big ring, streaks and particle sprays, a flickering
// burst, a guard star) updated and drawn into the back buffer, as one frame
// does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "bench/busy_effects.h"
#include "kit/kit.h"
#include "shell/archive_write.h"
#include "shell/random.h"

namespace {

// A soft round glow on black, the shape most effect pictures have.
int MakeGlow() {
    constexpr int SIZE = 64;
    uint32_t pixels[SIZE * SIZE];
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            double r = std::hypot(x - SIZE / 2 + 0.5, y - SIZE / 2 + 0.5) / (SIZE / 2);
            uint32_t v = r < 1 ? (uint32_t)(40 + 215 * (1 - r)) : 0;
            pixels[y * SIZE + x] = v << 16 | v << 8 | v;
        }
    }
    ByteBuffer bmp;
    BuildBitmap24(SIZE, SIZE, pixels, &bmp);
    return CreateImageFromMemory(bmp.data(), (int)bmp.size(), nullptr, 0, 1, 0);
}

void SpawnBusyRing() {
    std::memset(Battle.effects, 0, sizeof Battle.effects);
    Battle.effect_write_index = 0;
    Battle.camera = Camera{0, 0, 0, 0};
    SeedGameRandom(12);
    SpawnBusyContacts(&Battle, 0, 0);
}

void BM_EffectsFrame(benchmark::State& state) {
    KitSelectHeadless();
    StartKit();
    SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
    const int glow = MakeGlow();
    for (int32_t& image : Battle.effect_images) image = glow;
    SpawnBusyRing();
    Effect busy[EFFECT_SLOTS];
    std::memcpy(busy, Battle.effects, sizeof busy);
    int live = 0;
    for (const Effect& e : busy) live += e.kind != 0;
    for (auto _ : state) {
        std::memcpy(Battle.effects, busy, sizeof busy);  // the same frame every time
        UpdateEffects(&Battle);
        DrawEffects(&Battle);
        benchmark::ClobberMemory();
    }
    state.counters["live_effects"] = live;
    ShutdownKit();
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
