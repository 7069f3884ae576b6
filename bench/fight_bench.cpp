// One fight frame of two fighters through every engine pass that is linked
// in: two stand-ins, and the real fighters running their own states. The
// sides walk, jump (effects), strike and throw projectiles (objects), and the
// round starts over before either side can be knocked out, so every frame
// measured is one of a fight still going on. Last, two computer rans, two
// computer rays, and two computers of each fighter after them, in the
// middle of a match with their objects out.
#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/fan/fan.h"
#include "fighters/han/han.h"
#include "fighters/nal/nal.h"
#include "fighters/hat/hat.h"
#include "fighters/mak/mak.h"
#include "fighters/mar/mar.h"
#include "fighters/mik/mik.h"
#include "fighters/ran/ran.h"
#include "fighters/ray/ray.h"
#include "fighters/roster.h"
#include "fighters/sat/sat.h"
#include "fighters/see/see.h"
#include "fighters/shi/shi.h"
#include "fighters/tad/tad.h"
#include "fighters/zov/zov.h"
#include "harness/harness.h"
#include "harness/standin_actions.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "tools/placeholder/ran_data.h"
#include "fighters/men/men.h"
#include "fighters/tig/tig.h"
#include "fighters/dem/dem.h"
#include "fighters/lit/lit.h"
#include "fighters/esc/esc_states.h"

namespace {

// The side's own forward and back, above the pad bits; turned into left or
// right by its facing.
constexpr uint16_t FORWARD = 0x100;
constexpr uint16_t BACK = 0x200;

// Four frames a step: walk in and strike, a quarter circle back for a
// projectile, a jump in. The pauses keep two walks apart, so no dash (which
// the stand-in has no state for) is ever read.
constexpr int FRAMES_PER_STEP = 4;
// clang-format off
constexpr uint16_t PATTERN[] = {
    FORWARD, FORWARD, FORWARD, FORWARD, FORWARD, FORWARD, PAD_A, 0, 0, 0, 0,  // walk in, strike
    PAD_DOWN, PAD_DOWN | BACK, BACK | PAD_A, 0, 0, 0, 0,                    // projectile
    PAD_UP | FORWARD, 0, 0, 0, 0,                                           // jump in
};
// clang-format on
constexpr int STEPS = sizeof PATTERN / sizeof PATTERN[0];

uint8_t PadFor(const Fighter* f, uint16_t step) {
    uint8_t pad = (uint8_t)(step & 0xFF);
    const bool right = f->facing > 0;
    if (step & FORWARD) pad |= right ? PAD_RIGHT : PAD_LEFT;
    if (step & BACK) pad |= right ? PAD_LEFT : PAD_RIGHT;
    return pad;
}

void StartLiveRound(const HarnessSetup& setup) {
    HarnessStartRound(setup);
    for (int side = 0; side < 2; ++side)
        if (setup.stand_in[side]) StandInActionsInstall(side);
}

// Both sides played by their own fighter code, as the computer.
HarnessSetup CpuSetup(int32_t side0, int32_t side1) {
    HarnessSetup setup;
    setup.fighter_id[0] = side0;
    setup.fighter_id[1] = side1;
    setup.stand_in[0] = setup.stand_in[1] = false;
    setup.scripted_input[0] = setup.scripted_input[1] = false;
    setup.cpu[0] = setup.cpu[1] = true;
    return setup;
}

void RunFightFrames(benchmark::State& state, int32_t side0, int32_t side1, bool stand_ins) {
    HarnessSetup setup;
    setup.fighter_id[0] = side0;
    setup.fighter_id[1] = side1;
    setup.stand_in[0] = setup.stand_in[1] = stand_ins;
    StartLiveRound(setup);
    const uint16_t full_life[2] = {F0()->life, F1()->life};
    uint32_t frame = 0;
    int64_t objects = 0, effects = 0, samples = 0, restarts = 0;
    for (auto _ : state) {
        // Start over while both sides still have a quarter of their life.
        if (F0()->life < full_life[0] / 4 || F1()->life < full_life[1] / 4 || Battle.round_result != 255) {
            state.PauseTiming();
            StartLiveRound(setup);
            restarts++;
            state.ResumeTiming();
        }
        if (frame % FRAMES_PER_STEP == 0) {
            HarnessPad[0] = PadFor(F0(), PATTERN[(frame / FRAMES_PER_STEP) % STEPS]);
            HarnessPad[1] = PadFor(F1(), PATTERN[(frame / FRAMES_PER_STEP + 11) % STEPS]);
        }
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
        // Now and then, how much is live.
        if (++frame % 64 == 0) {
            for (const GameObject& o : Battle.objects) objects += o.type != 0;
            for (const Effect& e : Battle.effects) effects += e.kind != 0;
            samples++;
        }
    }
    state.counters["objects"] = samples ? (double)objects / samples : 0;
    state.counters["effects"] = samples ? (double)effects / samples : 0;
    state.counters["restarts"] = (double)restarts;
    state.SetLabel(stand_ins ? std::string("time per fight frame, two stand-ins")
                             : std::string("time per fight frame, ") + FighterCodeTable[side0] + " against " +
                                   FighterCodeTable[side1]);
}

}  // namespace

static void BM_FightFrame(benchmark::State& state) { RunFightFrames(state, FIGHTER_RAN, FIGHTER_MIK, true); }
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

// Each fighter against ran, both played by the computer.
static const int REGISTERED_AGAINST_RAN = [] {
    for (int32_t fighter : {FIGHTER_RAN, FIGHTER_HAT, FIGHTER_PAT, FIGHTER_ZOV, FIGHTER_SEE, FIGHTER_FAN, FIGHTER_TIG,
                            FIGHTER_RAY, FIGHTER_SHI, FIGHTER_MEN, FIGHTER_MAR, FIGHTER_SAT, FIGHTER_MAK, FIGHTER_HAN,
                            FIGHTER_TAD}) {
        benchmark::RegisterBenchmark((std::string("BM_FightFrameAgainstRan/") + FighterCodeTable[fighter]).c_str(),
                                     [fighter](benchmark::State& state) {
                                         RunFightFrames(state, fighter, FIGHTER_RAN, false);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

// Two computer rays in the middle of a match, both in the second form with
// their objects out.
static void StartCpuRays() {
    HarnessSetup setup = CpuSetup(FIGHTER_RAY, FIGHTER_RAY);
    setup.seed = 77;
    HarnessStartRound(setup);
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &Battle.fighters[side];
        SetRayForm(f, RAY_SECOND_FORM);
        SpawnObject(f, RAY_OBJ_RESTING, 3, 5, (int16_t)(f->pos_x - f->facing * 800), 7600, f->facing);
        SpawnObject(f, RAY_OBJ_GROUND_TOSS_EX, 4, 5, f->pos_x, 6600, f->facing);
    }
}

// Two computer rans on their generated box frames, both powered up with the
// companion beside them and a shot in flight, some way into the round.
static void StartCpuRans() {
    HarnessSetup setup = CpuSetup(FIGHTER_RAN, FIGHTER_RAN);
    setup.seed = 91;
    HarnessStartRound(setup);
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    for (Fighter& f : Battle.fighters) {
        for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_RAN]; ++k) f.box_frames[k] = RanBoxFrame(k);
        f.power = 9000;
        StartPowerUp(&f, POWER_UP_COST_2000, 1200, 600);
        SpawnObject(&f, RAN_OBJ_IDLE, 3, 0, (int16_t)(f.pos_x - f.facing * 600), f.pos_y, f.facing);
        f.fighter_flags[RAN_FLAG_COMPANION] = 1;
        SpawnObject(&f, RAN_OBJ_SHOT_EX, 3, 1, f.pos_x, (int16_t)(f.pos_y - 1000), f.facing);
    }
    for (int i = 0; i < 120; ++i) HarnessStepFight();
}

// Starts with `start` and again (same seed) whenever a round is decided.
static void RunCpuFrames(benchmark::State& state, void (*start)()) {
    start();
    for (auto _ : state) {
        if (Battle.round_result != 255) start();
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
    }
    state.SetLabel("time per fight frame; goal under 50 us");
}

static void BM_FightFrameCpuRays(benchmark::State& state) { RunCpuFrames(state, StartCpuRays); }
BENCHMARK(BM_FightFrameCpuRays)->Unit(benchmark::kMicrosecond);

// Keeps a hat's three burst objects and its aura on the field: they go off
// and expire on their own, so each is placed again when it is gone.
static void KeepHatObjectsOut(Fighter* hat) {
    static const int32_t kKinds[] = {HAT_OBJ_BURST_A, HAT_OBJ_BURST_B, HAT_OBJ_BURST_C, HAT_OBJ_AURA};
    for (int32_t kind : kKinds) {
        if (!HasObjectOfKind(hat, kind)) {
            SpawnObject(hat, kind, 2, 4, (int16_t)(hat->pos_x + 600), (int16_t)(hat->pos_y - 1000), hat->facing);
        }
    }
}

// An object a keeper places in front of its fighter: kind, argument and
// offset (dx along the fighter's facing).
struct Placed {
    int32_t kind;
    uint8_t arg;
    int16_t dx;
    int16_t dy;
};

// Places each object of `list` whose kind is not out.
static void KeepPlacedOut(Fighter* f, std::span<const Placed> list, int32_t param) {
    for (const Placed& p : list) {
        if (!HasObjectOfKind(f, p.kind)) {
            SpawnObject(f, p.kind, p.arg, param, (int16_t)(f->pos_x + f->facing * p.dx), (int16_t)(f->pos_y + p.dy),
                        f->facing);
        }
    }
}

// Two computers of one fighter at difficulty 2, `keep_out` placing their
// objects again whenever they are gone; life and power topped up so the
// round goes on.
static void RunTwoComputers(benchmark::State& state, int32_t fighter, uint32_t seed, void (*keep_out)(Fighter*)) {
    HarnessSetup setup = CpuSetup(fighter, fighter);
    setup.seed = seed;
    HarnessStartRound(setup);
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    uint32_t frame = 0;
    for (auto _ : state) {
        for (Fighter& f : Battle.fighters) {
            keep_out(&f);
            // Nobody falls: the round stays undecided and the computers keep playing.
            if (frame % 60 == 0) f.life = MaxLifeTable[fighter];
            if (frame % 60 == 0) f.power = 9000;
        }
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
        ++frame;
    }
    state.SetLabel("time per fight frame, goal under 50 us");
}

static void BM_FightFrameTwoComputerHats(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_HAT, HarnessSetup{}.seed, KeepHatObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerHats)->Unit(benchmark::kMicrosecond);
static void BM_FightFrameCpuRans(benchmark::State& state) { RunCpuFrames(state, StartCpuRans); }
BENCHMARK(BM_FightFrameCpuRans)->Unit(benchmark::kMicrosecond);

// Two computer zovs at the top difficulty with power for their EX moves and
// the super, and the super's two flashes out on each side.
static void StartCpuZovs() {
    HarnessSetup setup = CpuSetup(FIGHTER_ZOV, FIGHTER_ZOV);
    setup.seed = 53;
    HarnessStartRound(setup);
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    for (Fighter& f : Battle.fighters) {
        f.power = 9000;
        SpawnObject(&f, ZOV_OBJ_SUPER_FLASH_1, 3, 7, f.pos_x, (int16_t)(f.pos_y - 300), f.facing);
        SpawnObject(&f, ZOV_OBJ_SUPER_FLASH_2, 3, 7, f.pos_x, (int16_t)(f.pos_y - 300), f.facing);
    }
}
static void BM_FightFrameCpuZovs(benchmark::State& state) { RunCpuFrames(state, StartCpuZovs); }
BENCHMARK(BM_FightFrameCpuZovs)->Unit(benchmark::kMicrosecond);

// Keeps a see's shot, burst and eruptions on the field: each is placed again
// once it has burst, ended or left the field.
static void KeepSeeObjectsOut(Fighter* see) {
    static const int32_t kKinds[] = {SEE_OBJECT_SHOT, SEE_OBJECT_BURST_EX, SEE_OBJECT_ERUPTION,
                                     SEE_OBJECT_ERUPTION_STRONG};
    for (int32_t kind : kKinds) {
        if (!HasObjectOfKind(see, kind)) {
            SpawnObject(see, kind, 3, kind == SEE_OBJECT_SHOT ? 1 : 5, (int16_t)(see->pos_x + see->facing * 1600),
                        see->pos_y, see->facing);
        }
    }
}

// Keeps a shi's barrier, a long blast and a strong burst (which splits into
// four shards) on the field: they end on their own, so each is placed again
// when it is gone.
static void KeepShiObjectsOut(Fighter* shi) {
    struct Out {
        int32_t kind;
        int32_t param;
        int16_t dx;
        int16_t dy;
    };
    static const Out kOut[] = {
        {SHI_OBJ_BARRIER_STRONG, 13, 500, 0},
        {SHI_OBJ_LONG_BLAST_STRONG, 5, 4000, -1500},
        {SHI_OBJ_BURST_STRONG, 7, 300, -850},
    };
    for (const Out& o : kOut) {
        if (!HasObjectOfKind(shi, o.kind)) {
            SpawnObject(shi, o.kind, 3, o.param, (int16_t)(shi->pos_x + shi->facing * o.dx),
                        (int16_t)(shi->pos_y + o.dy), shi->facing);
        }
    }
}

static void BM_FightFrameTwoComputerSees(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_SEE, HarnessSetup{}.seed, KeepSeeObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerSees)->Unit(benchmark::kMicrosecond);

static void BM_FightFrameTwoComputerShis(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_SHI, 5, KeepShiObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerShis)->Unit(benchmark::kMicrosecond);

// Keeps a mar's weak blast and its super shot on the field: the blast flies
// off and the shot bursts or leaves, so each is sent again when it is gone.
static void KeepMarObjectsOut(Fighter* mar) {
    if (!HasObjectOfKind(mar, MAR_OBJ_BLAST_WEAK)) {
        SpawnObject(mar, MAR_OBJ_BLAST_WEAK, 3, 1, mar->pos_x, (int16_t)(mar->pos_y - 1200), mar->facing);
    }
    if (!HasObjectOfKind(mar, MAR_OBJ_SUPER_SHOT)) {
        SpawnObject(mar, MAR_OBJ_SUPER_SHOT, 5, 4, (int16_t)(mar->pos_x - mar->facing * 4000),
                    (int16_t)(mar->pos_y + 200), mar->facing);
    }
}

// Two computer mars, a blast and the super shot out on each side.
static void BM_FightFrameCpuMars(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_MAR, HarnessSetup{}.seed, KeepMarObjectsOut);
}
BENCHMARK(BM_FightFrameCpuMars)->Unit(benchmark::kMicrosecond);

// Keeps a fan's eight orbiting sparks round the opponent and a strike of the
// cross-strike chain out: both end on their own, so each is placed again when
// it is gone.
static void KeepFanObjectsOut(Fighter* fan) {
    constexpr uint8_t EX_ARG = 4;
    constexpr int32_t PASSED_BY_FIGHTERS = 1;  // fighters' attacks pass through them
    const Fighter* opponent = fan->opponent;
    if (!HasObjectOfKind(fan, FAN_OBJ_ORBIT_0)) {
        for (int32_t kind = FAN_OBJ_ORBIT_0; kind <= FAN_OBJ_ORBIT_7; ++kind) {
            SpawnObject(fan, kind, EX_ARG, PASSED_BY_FIGHTERS, opponent->pos_x, fan->pos_y, fan->facing);
        }
    }
    if (!HasObjectOfKind(fan, FAN_OBJ_STRIKE_FORWARD)) {
        SpawnObject(fan, FAN_OBJ_STRIKE_FORWARD, EX_ARG, PASSED_BY_FIGHTERS,
                    (int16_t)(opponent->pos_x - fan->facing * 2000), (int16_t)(opponent->pos_y - 1900), fan->facing);
    }
}

static void BM_FightFrameTwoComputerFans(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_FAN, HarnessSetup{}.seed, KeepFanObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerFans)->Unit(benchmark::kMicrosecond);

// Keeps a weak shot, the strong scatter's three pillars and the super's orb
// (mik) or blast (lit) out: each ends on its own (the orb or blast too when its
// owner is struck), so each is placed again when it is gone.
template <int32_t SHOT, int16_t SHOT_RISE, int32_t PILLAR, int32_t ORB>
static void KeepShotPillarsOrbOut(Fighter* f) {
    constexpr int32_t PASSED_BY_FIGHTERS = 1;  // fighters' attacks pass through them
    const int16_t x = f->pos_x;
    const int16_t y = f->pos_y;
    if (!HasObjectOfKind(f, SHOT)) {
        SpawnObject(f, SHOT, 3, PASSED_BY_FIGHTERS, (int16_t)(x + f->facing * 640), (int16_t)(y - SHOT_RISE),
                    f->facing);
    }
    if (!HasObjectOfKind(f, PILLAR)) {
        for (int16_t d : {-320, 0, 320}) {
            SpawnObject(f, PILLAR, 3, PASSED_BY_FIGHTERS, (int16_t)(x + f->facing * d), y, f->facing);
        }
    }
    if (!HasObjectOfKind(f, ORB)) {
        SpawnObject(f, ORB, 5, 5, (int16_t)(x + f->facing * 10), (int16_t)(y - 1000), f->facing);
    }
}

// Two computer miks, a shot, three pillars and the orb out on each side.
static void BM_FightFrameTwoComputerMiks(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_MIK, HarnessSetup{}.seed,
                    KeepShotPillarsOrbOut<MIK_OBJ_SHOT_WEAK, 640, MIK_OBJ_PILLAR_STRONG, MIK_OBJ_ORB>);
}
BENCHMARK(BM_FightFrameTwoComputerMiks)->Unit(benchmark::kMicrosecond);

// Keeps a mak's three bursts, one of each kind, and a figure out: each ends on
// its own, so each is placed again when it is gone.
static void KeepMakObjectsOut(Fighter* mak) {
    constexpr int32_t BURSTS[] = {MAK_OBJ_BURST_WEAK, MAK_OBJ_BURST_STRONG, MAK_OBJ_BURST_EX};
    int16_t dx = 600;
    for (int32_t kind : BURSTS) {
        if (!HasObjectOfKind(mak, kind)) {
            SpawnObject(mak, kind, 3, 5, (int16_t)(mak->pos_x + mak->facing * dx), mak->pos_y, mak->facing);
        }
        dx = (int16_t)(dx + 500);
    }
    if (!HasObjectOfKind(mak, MAK_OBJ_FIGURE)) {
        SpawnObject(mak, MAK_OBJ_FIGURE, 3, 7, (int16_t)(mak->pos_x - mak->facing * 800), mak->pos_y, mak->facing);
    }
}

// Two computer maks, three bursts and a figure out on each side.
static void BM_FightFrameTwoComputerMaks(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_MAK, HarnessSetup{}.seed, KeepMakObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerMaks)->Unit(benchmark::kMicrosecond);

// Keeps a nal's dust and its four flashes out: each ends on its own, so each
// is placed again when it is gone.
static void KeepNalObjectsOut(Fighter* nal) {
    static constexpr Placed LIST[] = {{NAL_OBJ_DUST, NAL_OBJECT_ARG, 800, -800},
                                      {NAL_OBJ_FLASH_A, NAL_OBJECT_ARG, 800, -800},
                                      {NAL_OBJ_FLASH_B, NAL_OBJECT_ARG, 800, -800},
                                      {NAL_OBJ_FLASH_C, NAL_OBJECT_ARG, 800, -800},
                                      {NAL_OBJ_FLASH_FORWARD, NAL_OBJECT_ARG, 800, -800}};
    KeepPlacedOut(nal, LIST, NAL_OBJECT_PARAM);
}

static void BM_FightFrameTwoComputerNals(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_NAL, HarnessSetup{}.seed, KeepNalObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerNals)->Unit(benchmark::kMicrosecond);

// Keeps a weak and a strong summon and a ring of the EX shot's eight out (han
// and tad summon and shoot alike, on kinds of their own): each ends on its own
// (a summon clearing its latch), so each is placed again when it is gone, its
// latch set as the summon's special sets it.
struct SummonsAndRing {
    int32_t summon_weak;
    int32_t summon_strong;
    int32_t ring_first;  // eight kinds from here
};
static void KeepSummonsAndRingOut(Fighter* f, const SummonsAndRing& kinds) {
    constexpr int32_t SUMMON_PARAM = 4;        // fighters' attacks strike them
    constexpr int32_t PASSED_BY_FIGHTERS = 1;  // but pass through the shots
    const int16_t x = f->pos_x;
    const int16_t y = f->pos_y;
    if (!HasObjectOfKind(f, kinds.summon_weak) &&
        SpawnObject(f, kinds.summon_weak, 3, SUMMON_PARAM, (int16_t)(x + f->facing * 400), (int16_t)(y - 2000),
                    f->facing) != nullptr) {
        f->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST] = 1;
    }
    if (!HasObjectOfKind(f, kinds.summon_strong) &&
        SpawnObject(f, kinds.summon_strong, 3, SUMMON_PARAM, (int16_t)(x + f->facing * 800), y, f->facing) !=
            nullptr) {
        f->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_STRONG] = 1;
    }
    if (!HasObjectOfKind(f, kinds.ring_first)) {
        constexpr int16_t RING[8][2] = {{400, -750},   {300, -500}, {0, 0},      {-300, -500},
                                        {-400, -750}, {-300, -1250}, {0, -1500}, {300, -1250}};
        for (int32_t i = 0; i < 8; ++i) {
            SpawnObject(f, kinds.ring_first + i, 3, PASSED_BY_FIGHTERS, (int16_t)(x + f->facing * RING[i][0]),
                        (int16_t)(y + RING[i][1]), f->facing);
        }
    }
}

static void KeepHanObjectsOut(Fighter* han) {
    KeepSummonsAndRingOut(han, {HAN_OBJ_SUMMON_WEAK, HAN_OBJ_SUMMON_STRONG, HAN_OBJ_EX_SHOT_FIRST});
}

// Two computer hans, two summons and a ring of eight shots out on each side.
static void BM_FightFrameTwoComputerHans(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_HAN, HarnessSetup{}.seed, KeepHanObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerHans)->Unit(benchmark::kMicrosecond);

static void KeepTadObjectsOut(Fighter* tad) {
    KeepSummonsAndRingOut(tad, {TAD_OBJ_SUMMON_WEAK, TAD_OBJ_SUMMON_STRONG, TAD_OBJ_EX_SHOT_FIRST});
}

// Two computer tads, two summons and a ring of eight shots out on each side.
static void BM_FightFrameTwoComputerTads(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_TAD, HarnessSetup{}.seed, KeepTadObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerTads)->Unit(benchmark::kMicrosecond);

// Keeps a sat's strong volley, a trail and three markers on the opponent out:
// each ends on its own (the shots burst, the markers strike after 300 frames),
// so each is placed again when it is gone.
static void KeepSatObjectsOut(Fighter* sat) {
    const int16_t x = (int16_t)(sat->pos_x + sat->facing * 960);
    if (!HasObjectOfKind(sat, SAT_OBJ_HOMING_STRONG)) {
        for (int16_t h : {1600, 1400, 1200, 1000}) {
            SpawnObject(sat, SAT_OBJ_HOMING_STRONG, 3, 0, x, (int16_t)(sat->pos_y - h), sat->facing);
        }
    }
    if (!HasObjectOfKind(sat, SAT_OBJ_TRAIL)) {
        SpawnObject(sat, SAT_OBJ_TRAIL, 3, 7, x, (int16_t)(sat->pos_y - 1000), sat->facing);
    }
    if (!HasObjectOfKind(sat, SAT_OBJ_MARKER_EX)) {
        const Fighter* opponent = sat->opponent;
        for (int i = 0; i < 3; ++i) {
            SpawnObject(sat, SAT_OBJ_MARKER_EX, 3, 7, opponent->pos_x, (int16_t)(opponent->pos_y - 1000),
                        (int8_t)-sat->facing);
        }
    }
}

// Two computer sats, a volley, a trail and three markers out on each side.
static void BM_FightFrameTwoComputerSats(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_SAT, HarnessSetup{}.seed, KeepSatObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerSats)->Unit(benchmark::kMicrosecond);

// Keeps a men's weak and strong shots, the EX shot's first stage and an air
// shot out: each flies off, vanishes on contact or bursts on the floor, so
// each is placed again when it is gone.
static void KeepMenObjectsOut(Fighter* men) {
    static constexpr Placed SHOTS[] = {{MEN_OBJ_SHOT_WEAK, 3, 600, 0},
                                       {MEN_OBJ_SHOT_STRONG, 3, 600, -2000},
                                       {MEN_OBJ_SHOT_EX, 4, 900, 0},
                                       {MEN_OBJ_AIR_SHOT_WEAK, 3, 600, -3000}};
    KeepPlacedOut(men, SHOTS, 1);
}

// Two computer mens with their power topped up, so supers come, and four
// shots out on each side.
static void BM_FightFrameTwoComputerMens(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_MEN, HarnessSetup{}.seed, KeepMenObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerMens)->Unit(benchmark::kMicrosecond);

// Keeps a tig's three orbs out: each ends on its own (the orbs too when tig
// is struck), so each is placed again when it is gone.
static void KeepTigObjectsOut(Fighter* tig) {
    constexpr int32_t ORB_PARAM = 13;
    static constexpr Placed ORBS[] = {{TIG_OBJ_ORB_WEAK, 3, 300, -1400},
                                      {TIG_OBJ_ORB_STRONG, 3, 600, -1600},
                                      {TIG_OBJ_ORB_EX, 4, 900, -1200}};
    KeepPlacedOut(tig, ORBS, ORB_PARAM);
}

static void BM_FightFrameTwoComputerTigs(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_TIG, HarnessSetup{}.seed, KeepTigObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerTigs)->Unit(benchmark::kMicrosecond);

// Keeps a dem's weak figure, the giant and four orbs out: each ends on its
// own (the figures and the giant clear their latches as they go), so each is
// placed again when it is gone.
static void KeepDemObjectsOut(Fighter* dem) {
    constexpr int32_t HITTABLE = 4;
    constexpr int32_t PASSED_BY_FIGHTERS = 5;
    const int16_t x = dem->pos_x;
    const int16_t y = dem->pos_y;
    if (!HasObjectOfKind(dem, DEM_OBJ_FIGURE_WEAK) &&
        SpawnObject(dem, DEM_OBJ_FIGURE_WEAK, 3, HITTABLE, (int16_t)(x - dem->facing * 2000), (int16_t)(y - 2400),
                    dem->facing) != nullptr) {
        SetDemFlag(dem, DEM_FLAG_FIGURE, 1);
    }
    if (!HasObjectOfKind(dem, DEM_OBJ_GIANT) &&
        SpawnObject(dem, DEM_OBJ_GIANT, 3, HITTABLE, (int16_t)(x - dem->facing * 1400), (int16_t)(y - 5400),
                    dem->facing) != nullptr) {
        SetDemFlag(dem, DEM_FLAG_GIANT, 1);
    }
    if (!HasObjectOfKind(dem, DEM_OBJ_ORB)) {
        for (int16_t d : {0, 420, 460, -80}) {
            SpawnObject(dem, DEM_OBJ_ORB, 3, PASSED_BY_FIGHTERS, (int16_t)(x + dem->facing * (500 + d)),
                        (int16_t)(y - 1000), dem->facing);
        }
    }
}

// Two computer dems, a figure, the giant and four orbs out on each side.
static void BM_FightFrameTwoComputerDems(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_DEM, HarnessSetup{}.seed, KeepDemObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerDems)->Unit(benchmark::kMicrosecond);

// Two stand-ins with the object table at its 98-object limit, 49 live shots a
// side in two lines far apart and above the fighters: every frame the object
// clash pass looks at every pair of sides and no shot ends, so the table stays
// full. Shots the stand-ins throw themselves take the last free slots.
static void KeepObjectTableFull() {
    constexpr int32_t LIMIT = 98;
    constexpr int32_t PARKED_KIND = 4;  // a stand-in kind its updater leaves alone
    constexpr int16_t ATTACK_FRAME = 4;  // the stand-in frame with an attack box
    int32_t live = 0;
    for (const GameObject& o : Battle.objects) live += o.type != 0;
    for (; live < LIMIT; ++live) {
        const int32_t side = live % 2;
        const int32_t row = live / 2;
        Fighter* f = &Battle.fighters[side];
        const int16_t x = (int16_t)(side == 0 ? 500 + 60 * row : 15500 - 60 * row);
        const int16_t y = (int16_t)(600 + 40 * row);
        GameObject* o = SpawnObject(f, PARKED_KIND, 3, 1, x, y, side == 0 ? 1 : -1);
        if (o == nullptr) break;
        SetObjectSprite(o, 0, 1, 0, 0, 255, ATTACK_FRAME);
        SetObjectAttack(o, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 300, 3, 1);
        o->attack.active = 1;
    }
}

static void BM_FightFrame98Objects(benchmark::State& state) {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_RAN;
    setup.fighter_id[1] = FIGHTER_MIK;
    setup.stand_in[0] = setup.stand_in[1] = true;
    StartLiveRound(setup);
    int64_t objects = 0, samples = 0;
    uint32_t frame = 0;
    for (auto _ : state) {
        if (Battle.round_result != 255) StartLiveRound(setup);
        KeepObjectTableFull();
        if (frame % FRAMES_PER_STEP == 0) {
            HarnessPad[0] = PadFor(F0(), PATTERN[(frame / FRAMES_PER_STEP) % STEPS]);
            HarnessPad[1] = PadFor(F1(), PATTERN[(frame / FRAMES_PER_STEP + 11) % STEPS]);
        }
        HarnessStepFight();
        benchmark::DoNotOptimize(Battle.fighters[0].pos_x);
        if (++frame % 64 == 0) {
            for (const GameObject& o : Battle.objects) objects += o.type != 0;
            samples++;
        }
    }
    state.counters["objects"] = samples ? (double)objects / samples : 0;
    state.SetLabel("time per fight frame, 98 live objects");
}
BENCHMARK(BM_FightFrame98Objects)->Unit(benchmark::kMicrosecond);

// Two computer lits, a shot, three pillars and the blast out on each side.
static void BM_FightFrameTwoComputerLits(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_LIT, HarnessSetup{}.seed,
                    KeepShotPillarsOrbOut<LIT_OBJ_SHOT_WEAK, 960, LIT_OBJ_PILLAR_STRONG, LIT_OBJ_BLAST>);
}
BENCHMARK(BM_FightFrameTwoComputerLits)->Unit(benchmark::kMicrosecond);

// Keeps an esc's three shots and the supers' burst out: each ends on its own
// (a shot the frame after it touched anything), so each is placed again when
// it is gone.
static void KeepEscObjectsOut(Fighter* esc) {
    constexpr int32_t PASSED_BY_FIGHTERS = 1;  // fighters' attacks pass through them
    static constexpr Placed LIST[] = {{ESC_OBJ_SHOT_WEAK, 3, 420, -960},
                                      {ESC_OBJ_SHOT_STRONG, 3, 420, -960},
                                      {ESC_OBJ_SHOT_EX, 3, 420, -960},
                                      {ESC_OBJ_BURST, 4, 960, -960}};
    KeepPlacedOut(esc, LIST, PASSED_BY_FIGHTERS);
}

// Two computer escs, three shots and a burst out on each side.
static void BM_FightFrameTwoComputerEscs(benchmark::State& state) {
    RunTwoComputers(state, FIGHTER_ESC, HarnessSetup{}.seed, KeepEscObjectsOut);
}
BENCHMARK(BM_FightFrameTwoComputerEscs)->Unit(benchmark::kMicrosecond);
