#include "scripted_random.h"

#include <cstddef>
#include <vector>

namespace {

bool g_scripted = false;
std::vector<int> g_values;
int g_draws = 0;

}  // namespace

// The linker routes GameRandom here (see the test program's link options);
// __real_ is the game's own.
extern "C" {
int __real__Z10GameRandomv();

int __wrap__Z10GameRandomv() {
    if (!g_scripted) return __real__Z10GameRandomv();
    const int value = g_draws < static_cast<int>(g_values.size()) ? g_values[static_cast<size_t>(g_draws)] : 0;
    ++g_draws;
    return value;
}
}

void ScriptRandom(const std::vector<int>& values) {
    g_scripted = true;
    g_values = values;
    g_draws = 0;
}

void StopScriptingRandom() { g_scripted = false; }

int ScriptedDraws() { return g_draws; }
