// The headless runner's sound log, read from the kit's log of sound calls.
#include "tools/headless/sound_log.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/battle.h"
#include "kit/kit.h"
#include "shell/game_state.h"

const char* const SOUND_LOG_USAGE = "                [--sound-log FILE]\n";

namespace {

FILE* g_log = nullptr;
int g_seen = 0;  // kit log entries already written

// What the handle is in the battle, or its number when it is none of the
// battle's sounds (a sound of another scene).
std::string NameOf(int32_t handle) {
    char text[64];
    if (Game.scene == SCENE_BATTLE) {
        for (int k = 0; k < SYSTEM_SOUNDS; ++k)
            if (Battle.system_sounds[k] == handle) return "system " + std::to_string(k);
        for (int k = 0; k < ANNOUNCER_SOUNDS; ++k)
            if (Battle.announcer_sounds[k] == handle) return "announcer " + std::to_string(k);
        for (int k = 0; k < EFFECT_SOUND_KINDS; ++k) {
            for (int v = 0; v < EFFECT_SOUND_VARIANTS; ++v) {
                if (Battle.effect_sounds[k][v] != handle) continue;
                std::snprintf(text, sizeof text, "effect %d variant %d", k, v);
                return text;
            }
        }
        for (int side = 0; side < 2; ++side) {
            for (int v = 0; v < FIGHTER_VOICES; ++v) {
                if (Battle.fighters[side].voice_sounds[v] != handle) continue;
                std::snprintf(text, sizeof text, "voice side %d #%d", side, v);
                return text;
            }
        }
    }
    return "sound " + std::to_string(handle);
}

std::string Counter(uint16_t value) { return value == 0xffff ? "-" : std::to_string(value); }

}  // namespace

int TakeSoundLogOption(const char* option, const char* value) {
    if (std::strcmp(option, "--sound-log") != 0) return 0;
    if (g_log != nullptr) std::fclose(g_log);
    g_log = std::fopen(value, "w");
    if (g_log == nullptr) {
        std::fprintf(stderr, "headless: %s cannot be written\n", value);
        return -1;
    }
    return 1;
}

void LogSoundsOfPass(int frame) {
    const int count = KitAudioLogCount();
    if (g_log == nullptr) {
        g_seen = count;
        return;
    }
    // A scene change clears nothing in the kit's log, but a test may have.
    if (count < g_seen) g_seen = 0;
    // Read after every pass, so only the calls of this pass are new; the kit
    // keeps far more than a pass makes (a call no longer kept is null).
    for (; g_seen < count; ++g_seen) {
        const KitAudioEvent* e = KitAudioLogEntry(g_seen);
        if (e == nullptr || e->call != KIT_AUDIO_SOUND_START || e->result != 0) continue;
        const bool battle = Game.scene == SCENE_BATTLE;
        std::fprintf(g_log, "frame %d call %s decision %s: %s\n", frame,
                     battle ? Counter(Battle.round_call).c_str() : "-",
                     battle ? Counter(Battle.decision_frames).c_str() : "-", NameOf(e->handle).c_str());
    }
}

void EndSoundLog() {
    if (g_log != nullptr) std::fclose(g_log);
    g_log = nullptr;
}
