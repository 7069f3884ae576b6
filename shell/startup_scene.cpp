/*
 * Runs the start-up scene one phase per frame: it loads the save files and, only while a Ctrl key
 * is held, times three 100 ms loops, counts each score up on screen, types out the version line
 * and holds it before the title scene. RunStartupScene picks the phase function from game->phase,
 * and each phase function moves to the next through NextPhase, which also resets
 * game->phase_counter. The counted scores live in the global Benchmark, which the count-up and
 * version phases read after RunBenchmark has filled it.
 */
#include "shell/startup_scene.h"

#include <cstdlib>
#include <cstring>

#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/save_files.h"
#include "shell/system.h"

// Has static storage, so it is zero until RunBenchmark first resets and fills it.
BenchmarkCounters Benchmark;

namespace {

constexpr int32_t MEASURE_MILLISECONDS = 100;
constexpr const char* VERSION_TEXT = "Version 1.000A";

// Uses the size of the difference, so a clock reading that goes backwards also counts toward the
// 100 ms.
bool WithinMeasurement(int32_t start) { return std::abs(GetMillisecondClock() - start) < MEASURE_MILLISECONDS; }

uint32_t White() { return MakeColor(255, 255, 255); }

void DrawScoreLines(int lines, int32_t calculation, int32_t graphic, int32_t picture) {
    SetTextSize(16);
    if (lines >= 1) DrawFormattedText(0, 0, White(), "Calculation Specification / %d", calculation);
    if (lines >= 2) DrawFormattedText(0, 16, White(), "Graphic Specification     / %d", graphic);
    if (lines >= 3) DrawFormattedText(0, 32, White(), "Picture Specification     / %d", picture);
}

// Adds a tenth of the score to the shown value; true once it is reached.
bool CountUp(GameState* game, int32_t score) {
    // Starts from the 0 that NextPhase leaves. With a score of 235 it adds 23 per frame: 23, 46, …
    // 230, then 253 is clamped to 235, so the count takes 11 frames.
    game->phase_counter += score / 10;
    if (game->phase_counter > score) game->phase_counter = score;
    return game->phase_counter == score;
}

void NextPhase(GameState* game, int32_t phase) {
    game->phase = phase;
    game->phase_counter = 0;
}

}  // namespace

void LoadSaveFiles(GameState* game) {
    LoadSettingsAndRecord(game);
    game->players[0].side = 0;
    game->players[1].side = 1;
    const bool ctrl = IsKeyDown(KEY_LCONTROL) == 1 || IsKeyDown(KEY_RCONTROL) == 1;
    // From STARTUP_LOAD, phase + 1 is STARTUP_BENCHMARK; without Ctrl the benchmark and score
    // display are skipped entirely.
    game->phase = ctrl ? game->phase + 1 : STARTUP_LEAVE;
    game->phase_counter = 0;
}

void RunBenchmark(GameState* game) {
    Benchmark.calculation = 0;
    Benchmark.picture = 0;
    Benchmark.graphic = 0;

    int32_t start = GetMillisecondClock();
    while (WithinMeasurement(start)) {
        const float f1 = 0.555f, f2 = 1.555f, f3 = 0.888f, f4 = 0.333f;
        // The volatile target keeps each computation from being dropped, so the count reflects
        // real arithmetic work.
        volatile double v = ((static_cast<double>(GameRandom()) * f1 + f2 - f1) * f3) / f4;
        (void)v;
        Benchmark.calculation += 1;
    }

    start = GetMillisecondClock();
    while (WithinMeasurement(start)) {
        SetBlendKind(BLEND_ALPHA, 128);
        SetDrawTint(10, 10, 10);
        // Half-blended black over a black line: only the number of draws done in 100 ms matters.
        DrawLineInclusive(0, 0, 639, 479, MakeColor(0, 0, 0));
        SetBlendKind(BLEND_NONE, 255);
        SetDrawTint(255, 255, 255);
        Benchmark.graphic += 1;
    }

    // A failed load ends the program after this pass; the draws below then
    // use the invalid handle and draw nothing.
    const int32_t image = LoadArchiveImage("data\\tit.bin", "data\\tit.pal", 0, 0);
    start = GetMillisecondClock();
    while (WithinMeasurement(start)) {
        SetBlendKind(BLEND_ALPHA, 128);
        SetDrawTint(0, 0, 0);
        DrawQuadImage(0, 0, 639, 0, 639, 479, 0, 479, image, 1);
        SetBlendKind(BLEND_NONE, 255);
        SetDrawTint(255, 255, 255);
        Benchmark.picture += 1;
    }

    // None of the test drawing is meant to be seen.
    DrawBoxInclusive(0, 0, 639, 479, MakeColor(0, 0, 0), 1);
    // A floor of 10 makes score / 10 at least 1 in CountUp, so the shown value always grows and
    // each count-up phase ends.
    if (Benchmark.calculation < 10) Benchmark.calculation = 10;
    if (Benchmark.picture < 10) Benchmark.picture = 10;
    if (Benchmark.graphic < 10) Benchmark.graphic = 10;
    NextPhase(game, STARTUP_COUNT_CALCULATION);
}

void CountUpCalculationScore(GameState* game) {
    const bool done = CountUp(game, Benchmark.calculation);
    // Lines not yet counted are not drawn, so the zeros passed for them never show.
    DrawScoreLines(1, game->phase_counter, 0, 0);
    if (done) NextPhase(game, STARTUP_COUNT_GRAPHIC);
}

void CountUpGraphicScore(GameState* game) {
    const bool done = CountUp(game, Benchmark.graphic);
    DrawScoreLines(2, Benchmark.calculation, game->phase_counter, 0);
    if (done) NextPhase(game, STARTUP_COUNT_PICTURE);
}

void CountUpPictureScore(GameState* game) {
    const bool done = CountUp(game, Benchmark.picture);
    DrawScoreLines(3, Benchmark.calculation, Benchmark.graphic, game->phase_counter);
    if (done) NextPhase(game, STARTUP_TYPE_VERSION);
}

void TypeVersionLine(GameState* game) {
    DrawScoreLines(3, Benchmark.calculation, Benchmark.graphic, Benchmark.picture);
    game->phase_counter += 1;
    // One more letter every 5 passes, each prefix drawn over the shorter ones.
    const int length = static_cast<int>(std::strlen(VERSION_TEXT));
    // VERSION_TEXT has 14 letters, so the last letter appears at pass 70 and the 32-byte prefix
    // buffer always has room for the terminator.
    for (int k = 1; k <= length; ++k) {
        if (game->phase_counter < 5 * k) continue;
        char prefix[32];
        std::memcpy(prefix, VERSION_TEXT, k);
        prefix[k] = '\0';
        DrawTextAt(0, 64, prefix, White(), 0);
    }
    // The whole line stays for passes 70 to 74 before the next phase.
    if (game->phase_counter >= 75) NextPhase(game, STARTUP_SHOW_VERSION);
}

void ShowVersionLine(GameState* game) {
    DrawScoreLines(3, Benchmark.calculation, Benchmark.graphic, Benchmark.picture);
    DrawTextAt(0, 64, "Version 1.000A Quorvane", White(), 0);
    game->phase_counter += 1;
    // The full line with the name holds for 120 passes.
    if (game->phase_counter >= 120) NextPhase(game, STARTUP_LEAVE);
}

// Passing 1 stops the music as well; ChangeScene also resets phase and counter for the title
// scene.
void LeaveStartupScene(GameState* game) { ChangeScene(SCENE_TITLE, 1); }

void RunStartupScene(GameState* game) {
    switch (game->phase) {
    case STARTUP_LOAD: LoadSaveFiles(game); break;
    case STARTUP_BENCHMARK: RunBenchmark(game); break;
    case STARTUP_COUNT_CALCULATION: CountUpCalculationScore(game); break;
    case STARTUP_COUNT_GRAPHIC: CountUpGraphicScore(game); break;
    case STARTUP_COUNT_PICTURE: CountUpPictureScore(game); break;
    case STARTUP_TYPE_VERSION: TypeVersionLine(game); break;
    case STARTUP_SHOW_VERSION: ShowVersionLine(game); break;
    case STARTUP_LEAVE: LeaveStartupScene(game); break;
    // An unknown phase does nothing, so the scene would stay on a cleared screen.
    default: break;
    }
}
