// The battle's system, announcer and effect sounds, loaded once per battle.
#include "battle/battle_sound.h"

#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

constexpr const char* SYSTEM_ARCHIVE = "wave/prm.bin";
constexpr const char* EFFECT_ARCHIVE = "wave/eft.bin";

// The announcer voice of the settings; the random choice takes the first
// available fighter's voice from a random start, or the drawn voice when no
// fighter 0..17 is available.
int32_t PickAnnouncerVoice() {
    int32_t voice = Game.settings.values[SETTING_ANNOUNCER];
    if (voice != ANNOUNCER_RANDOM) return voice;
    voice = GameRandom() % ANNOUNCER_VOICES;
    for (int32_t tries = 0; tries < ANNOUNCER_VOICES; ++tries) {
        if (Game.flags[FLAG_FIGHTER + voice] != 0) return voice;
        voice = voice + 1 == ANNOUNCER_VOICES ? 0 : voice + 1;
    }
    return voice;
}

}  // namespace

void LoadSystemSounds(BattleWorld* world) {
    for (int32_t k = 0; k < SYSTEM_SOUNDS; ++k) {
        world->system_sounds[k] = LoadArchiveSound(SYSTEM_ARCHIVE, k);
        ApplyVolumeSetting(VOLUME_GROUP_SE, world->system_sounds[k]);
    }
    const int32_t voice = PickAnnouncerVoice();
    for (int32_t k = 0; k < ANNOUNCER_SOUNDS; ++k) {
        world->announcer_sounds[k] = LoadArchiveSound(SYSTEM_ARCHIVE, SYSTEM_SOUNDS + ANNOUNCER_VOICES * k + voice);
    }
    for (int32_t k = 0; k < ANNOUNCER_SOUNDS; ++k)
        ApplyVolumeSetting(VOLUME_GROUP_ANNOUNCER, world->announcer_sounds[k]);
}

void LoadEffectSounds(BattleWorld* world) {
    int32_t* handles = &world->effect_sounds[0][0];
    const int32_t count = EFFECT_SOUND_KINDS * EFFECT_SOUND_VARIANTS;
    LoadArchiveSounds(handles, count, EFFECT_ARCHIVE);
    for (int32_t k = 0; k < count; ++k) ApplyVolumeSetting(VOLUME_GROUP_SE, handles[k]);
}
