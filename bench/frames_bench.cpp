// Whole computer matches of every fighter, frame by frame, as a player meets
// them: each fighter against ran and against itself, both sides played by the
// computer with their power gauges kept full (so every super and EX move the
// computer picks can happen), through the battle scene's own frames, drawn
// into the back buffer, with the sounds started on SDL's silent sound device
// (so a sound is made ready for the device as in the game).
//
// Each frame's processor time is taken on the thread's own clock: the clear,
// the battle scene's frame function (fight step, sounds and drawing) and the
// fade; and the fight logic alone, the same less the drawing (the clear, the
// world, the HUD and the fade). "frames/matches" prints, per fighter (its two
// matches) and over all ("frames/fighter/NAME": one fighter's alone),
//     frames NAME p50_us=N p99_us=N p999_us=N max_us=N logic_p99_us=N
// (median, 99th and 99.9th percentile and the worst frame, and the logic's
// 99th percentile), and for the frames that draw a super move's background
// for the first and for the tenth time, whole and their drawing alone
//     supers all starts=N first_p50_us=N first_max_us=N tenth_p50_us=N tenth_max_us=N
//         first_drawing_max_us=N tenth_drawing_max_us=N
// The data is the generated placeholder data: the folder QV_LOAD_DATA names,
// or written here when it names none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "bench/battle_setup.h"
#include "bench/bench_start.h"
#include "bench/thread_clock.h"
#include "engine/battle.h"
#include "fighters/roster.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "shell/archive.h"
#include "shell/game_state.h"
#include "shell/save_files.h"
#include "shell/system.h"
#include "tools/placeholder/battle_data.h"
#include "tools/placeholder/hud_sound_data.h"

namespace {

// Every match is played against this fighter, and each fighter against itself.
constexpr int32_t FIXED_OPPONENT = FIGHTER_RAN;
// A match still going after this many frames (over five minutes of play) is
// cut short, so a bench run always ends in reasonable time.
constexpr int MATCH_FRAMES_LIMIT = 20000;
constexpr uint16_t FULL_POWER = 9000;
constexpr uint8_t CPU_BUSIEST = 2;  // the difficulty at which the computer acts most often
constexpr int32_t ONE_ROUND = 0;    // rounds to win, less one
// Frames that take longer are said on stderr, with their logic's share.
constexpr float SLOW_FRAME_US = 4000;
// The frame of a super move's background compared with its first.
constexpr int32_t STEADY_EFFECT_FRAME = 10;

// The drawing's share of the frame being timed: the battle scene's world
// and HUD passes are timed from their first pass to their last through the
// link options of the bench program (the __wrap_ functions below).
struct FrameClock {
    bool on;
    double started;  // when the stretch being drawn (the world's, or the HUD's) began
    double drawing;  // microseconds drawn so far in this frame
    int reads;       // of the clock within the frame, both ends included
    int stretches;   // drawn stretches finished within the frame
};
FrameClock Clock;

void DrawingStarts() {
    if (!Clock.on) return;
    Clock.started = ThreadMicroseconds();
    Clock.reads++;
}

void DrawingEnds() {
    if (!Clock.on) return;
    Clock.drawing += ThreadMicroseconds() - Clock.started;
    Clock.reads++;
    Clock.stretches++;
}

}  // namespace

// The linker routes the battle scene's first and last world and HUD passes
// here (see the bench program's link options); __real_ names are the passes.
extern "C" {
void __real__Z9DrawStageP11BattleWorld(BattleWorld* world);
void __real__Z20DrawParticlesInFrontP11BattleWorld(BattleWorld* world);
void __real__Z7DrawHudP9GameStateP11BattleWorld(GameState* game, BattleWorld* world);
void __real__Z17DrawBattleBannersP11BattleWorld(BattleWorld* world);

void __wrap__Z9DrawStageP11BattleWorld(BattleWorld* world) {
    DrawingStarts();
    __real__Z9DrawStageP11BattleWorld(world);
}
void __wrap__Z20DrawParticlesInFrontP11BattleWorld(BattleWorld* world) {
    __real__Z20DrawParticlesInFrontP11BattleWorld(world);
    DrawingEnds();
}
void __wrap__Z7DrawHudP9GameStateP11BattleWorld(GameState* game, BattleWorld* world) {
    DrawingStarts();
    __real__Z7DrawHudP9GameStateP11BattleWorld(game, world);
}
void __wrap__Z17DrawBattleBannersP11BattleWorld(BattleWorld* world) {
    __real__Z17DrawBattleBannersP11BattleWorld(world);
    DrawingEnds();
}
}

namespace {

// What a clock read costs the thread, in microseconds: every read within a
// frame adds it to the frame's time, so it is taken off again.
double ReadCost() {
    std::vector<double> batches;
    for (int b = 0; b < 9; ++b) {
        constexpr int READS = 2000;
        const double start = ThreadMicroseconds();
        for (int i = 0; i < READS; ++i) benchmark::DoNotOptimize(ThreadMicroseconds());
        batches.push_back((ThreadMicroseconds() - start) / (READS + 1));
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

struct Times {
    std::vector<float> frame, logic;                  // microseconds per frame
    std::vector<float> first, tenth;                  // frames drawing a background's first and tenth frame
    std::vector<float> first_drawing, tenth_drawing;  // the drawing of those frames
};

void Append(Times* into, const Times& from) {
    into->frame.insert(into->frame.end(), from.frame.begin(), from.frame.end());
    into->logic.insert(into->logic.end(), from.logic.begin(), from.logic.end());
    into->first.insert(into->first.end(), from.first.begin(), from.first.end());
    into->tenth.insert(into->tenth.end(), from.tenth.begin(), from.tenth.end());
    into->first_drawing.insert(into->first_drawing.end(), from.first_drawing.begin(), from.first_drawing.end());
    into->tenth_drawing.insert(into->tenth_drawing.end(), from.tenth_drawing.begin(), from.tenth_drawing.end());
}

void PrintFrames(const char* name, Times t) {
    std::sort(t.frame.begin(), t.frame.end());
    std::sort(t.logic.begin(), t.logic.end());
    std::printf("frames %s p50_us=%.0f p99_us=%.0f p999_us=%.0f max_us=%.0f logic_p99_us=%.0f\n", name,
                Percentile(t.frame, 0.5), Percentile(t.frame, 0.99), Percentile(t.frame, 0.999),
                Percentile(t.frame, 1.0), Percentile(t.logic, 0.99));
}

void PrintSupers(Times t) {
    for (std::vector<float>* v : {&t.first, &t.tenth, &t.first_drawing, &t.tenth_drawing})
        std::sort(v->begin(), v->end());
    std::printf(
        "supers all starts=%d first_p50_us=%.0f first_max_us=%.0f tenth_p50_us=%.0f tenth_max_us=%.0f "
        "first_drawing_max_us=%.0f tenth_drawing_max_us=%.0f\n",
        (int)t.first.size(), Percentile(t.first, 0.5), Percentile(t.first, 1.0), Percentile(t.tenth, 0.5),
        Percentile(t.tenth, 1.0), Percentile(t.first_drawing, 1.0), Percentile(t.tenth_drawing, 1.0));
}

// The generated data's folder, entered (written once a run); false when it
// could not be made.
bool EnterData() {
    static const bool entered = [] {
        if (const char* folder = std::getenv("QV_LOAD_DATA")) {
            std::error_code error;
            std::filesystem::current_path(folder, error);
            return !error;
        }
        char name[] = "/tmp/quorvane_frames_XXXXXX";
        if (mkdtemp(name) == nullptr) return false;
        if (!WriteBattleData(name) || !WriteHudSoundData(name)) return false;
        std::filesystem::current_path(name);
        return true;
    }();
    return entered;
}

// One frame of the battle scene as the frame pass runs it, timed.
void TimedFrame(double read_cost, Times* t) {
    Clock = FrameClock{true, 0, 0, 2, 0};
    const double start = ThreadMicroseconds();
    ClearDrawTarget();
    const double cleared = ThreadMicroseconds();
    RunBattleScene(&Game);
    if (Game.fade > 0) {
        DrawingStarts();
        DrawFade(&Game);
        DrawingEnds();
    }
    const double end = ThreadMicroseconds();
    Clock.on = false;
    // Each stretch between two reads holds about one read's cost; the reads
    // counted are all but the last.
    const double frame = end - start - Clock.reads * read_cost;
    const double drawing = (cleared - start) + Clock.drawing - (Clock.stretches + 1) * read_cost;
    t->frame.push_back((float)std::max(frame, 0.0));
    t->logic.push_back((float)std::max(frame - drawing, 0.0));
}

// Plays one match to its end; false when its data did not load or its
// drawing could not be timed.
bool PlayMatch(int32_t fighter0, int32_t fighter1, uint32_t seed, double read_cost, Times* t) {
    SetUpVersusMatch(seed, fighter0, fighter1);
    SetDefaultSettings(&Game.settings);
    // The computer at its busiest, and one round won takes the match: a
    // whole run stays within a few minutes of processor time.
    Game.settings.values[SETTING_DIFFICULTY] = CPU_BUSIEST;
    Game.rounds = ONE_ROUND;
    Game.players[0].cpu = 1;
    Game.players[1].cpu = 1;
    Game.scene = SCENE_BATTLE;
    Game.phase = BATTLE_PHASE_LOAD;
    RunBattleScene(&Game);  // the load, timed by the load bench
    ReleaseLoadBuffers();
    if (Game.exit_code != EXIT_RUNNING) return false;
    int frames = 0;
    for (; frames < MATCH_FRAMES_LIMIT && Game.phase != BATTLE_PHASE_MATCH_END; ++frames) {
        Game.frame_count += 1;
        if (Game.phase == BATTLE_PHASE_FIGHT) {
            for (Fighter& f : Battle.fighters) f.power = f.shown_power = FULL_POWER;
        }
        const bool fight = Game.phase == BATTLE_PHASE_FIGHT;
        TimedFrame(read_cost, t);
        if (t->frame.back() > SLOW_FRAME_US) {
            std::fprintf(stderr,
                         "slow frame %d of %s against %s in phase %d: %.0f us, %.0f of them outside the drawing\n",
                         frames, FighterCodeTable[fighter0], FighterCodeTable[fighter1], Game.phase, t->frame.back(),
                         t->logic.back());
        }
        if (fight && Clock.stretches < 2) {
            std::fprintf(stderr, "check frames: the world and the HUD were not drawn through the passes timed\n");
            return false;
        }
        for (const Fighter& f : Battle.fighters) {
            if (f.screen_effect == 0) continue;
            if (f.screen_effect_timer == 1) {
                t->first.push_back(t->frame.back());
                t->first_drawing.push_back(t->frame.back() - t->logic.back());
            }
            if (f.screen_effect_timer == STEADY_EFFECT_FRAME) {
                t->tenth.push_back(t->frame.back());
                t->tenth_drawing.push_back(t->frame.back() - t->logic.back());
            }
        }
    }
    std::fprintf(stderr, "match %s against %s: %d frames, %d supers%s\n", FighterCodeTable[fighter0],
                 FighterCodeTable[fighter1], frames, (int)t->first.size(),
                 frames == MATCH_FRAMES_LIMIT ? " (cut short)" : "");
    ChangeScene(SCENE_SELECT, 1);
    return true;
}

// A fighter's matches: against the fixed opponent and against itself.
bool PlayFighter(int32_t id, double read_cost, Times* t) {
    std::vector<int32_t> opponents = {FIXED_OPPONENT};
    if (id != FIXED_OPPONENT) opponents.push_back(id);
    for (int32_t opponent : opponents) {
        Times match;
        // Each match on a seed of its own, the same in every run.
        if (!PlayMatch(id, opponent, (uint32_t)(1 + 2 * id + (opponent == id)), read_cost, &match)) return false;
        Append(t, match);
    }
    PrintFrames(FighterCodeTable[id], *t);
    std::fflush(stdout);
    return true;
}

// The fighters given (-1: every fighter), and over all of them.
void Matches(benchmark::State& state, int32_t only) {
    if (!EnterData()) {
        state.SkipWithError("the generated data could not be written");
        return;
    }
    StartKitWithSilentSound();
    SetDrawTarget(KIT_BACK_SCREEN);
    const double read_cost = ReadCost();
    std::fprintf(stderr, "a clock read costs %.2f us\n", read_cost);
    for (auto _ : state) {
        Times all;
        for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
            if (!FighterHasCode(id) || (only >= 0 && id != only)) continue;
            Times fighter;
            if (!PlayFighter(id, read_cost, &fighter)) {
                state.SkipWithError("the generated data did not load, or the drawing was not timed");
                return;
            }
            Append(&all, fighter);
        }
        PrintFrames("all", all);
        PrintSupers(all);
        std::fflush(stdout);
    }
}

struct Registrar {
    Registrar() {
        benchmark::RegisterBenchmark("frames/matches", [](benchmark::State& s) { Matches(s, -1); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
        // One fighter's matches alone, for profiling.
        for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
            if (!FighterHasCode(id)) continue;
            benchmark::RegisterBenchmark((std::string("frames/fighter/") + FighterCodeTable[id]).c_str(),
                                         [id](benchmark::State& s) { Matches(s, id); })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
};
Registrar Registered;

}  // namespace
