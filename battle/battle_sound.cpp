// The battle's sounds: fighter voices by priority, the effect sounds with
// their shared variant rotor, the announcer's calls, and the loads of the
// system, announcer and effect sounds.
#include "battle/battle_sound.h"

#include "battle/battle_load.h"
#include "battle/hud.h"
#include "battle/services.h"
#include "battle/win_rating.h"
#include "engine/state_machine.h"
#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/draw.h"
#include "shell/game_state.h"
#include "shell/random.h"

// Variant rotor shared by every effect-sound kind: 0, 1, 2, 0, ...
uint8_t EffectSoundVariant = 0;

namespace {

constexpr const char* SYSTEM_ARCHIVE = "wave/prm.bin";
constexpr const char* EFFECT_ARCHIVE = "wave/eft.bin";

// A chance at or above this is always taken.
constexpr int32_t CHANCE_SURE = 100;

void PlayAnnouncerCall(const BattleWorld* world, int32_t call) {
    if (call >= 0 && call < ANNOUNCER_SOUNDS) RestartBattleSound(world->announcer_sounds[call]);
}

// Starts the fighter's request, or leaves it while a voice of higher priority
// is still sounding.
void PlayRequestedVoice(Fighter* f) {
    const int32_t request = f->voice_sounds[f->voice_request];
    if (request == -1) return;
    if (f->voice_playing != -1) {
        const int32_t playing = f->voice_sounds[f->voice_playing];
        if (f->voice_request_priority >= f->voice_playing_priority) {
            if (playing != -1) HaltSound(playing);
        } else if (playing != -1 && IsSoundPlaying(playing) != 0) {
            return;  // dropped, even if the voice ends next frame
        }
    }
    RestartSound(request);
    f->voice_playing_priority = f->voice_request_priority;
    f->voice_playing = f->voice_request;
}

}  // namespace

void RestartBattleSound(int32_t sound) {
    if (sound != -1) RestartSound(sound);
}

void RequestVoice(Fighter* fighter, int32_t priority, int32_t voice, int32_t chance) {
    if (chance <= 0) return;  // draws no random number
    // 100 / chance as a divisor: every chance above 50 is sure, 40 and 50 half.
    const int32_t divisor = chance >= CHANCE_SURE ? 1 : CHANCE_SURE / chance;
    if (GameRandom() % divisor != 0) return;
    // The draw comes first, so a voice missing from the table leaves the
    // battle's random sequence as it would have been.
    if (voice < 0 || voice >= VoiceCountTable[FighterIdRow(fighter)]) return;
    fighter->voice_request_priority = priority;
    fighter->voice_request = voice;
}

void ClearVoiceRequests(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        f.voice_request_priority = 0;
        f.voice_request = -1;
    }
}

void PlayRequestedVoices(BattleWorld* world) {
    if (Game.sound_on != 1) return;
    for (Fighter& f : world->fighters) {
        if (Game.settings.values[SETTING_VOICE_VOLUME + FighterIdRow(&f)] == 0) continue;
        if (f.voice_request == -1) continue;
        PlayRequestedVoice(&f);
    }
}

void PlayEffectSound(int32_t kind) {
    if (kind < 0 || kind >= EFFECT_SOUND_KINDS) return;  // no such sound
    if (Battle.effect_sound_played[kind] != 0) return;   // once per kind per frame
    const int32_t sound = Battle.effect_sounds[kind][EffectSoundVariant];
    if (sound != -1) {
        StopSound(sound);
        RestartSound(sound);  // silent while sound is off
    }
    Battle.effect_sound_played[kind] = 1;
    EffectSoundVariant = static_cast<uint8_t>(EffectSoundVariant + 1);
    if (EffectSoundVariant >= EFFECT_SOUND_VARIANTS) EffectSoundVariant = 0;
}

void ClearEffectSoundFlags(BattleWorld* world) {
    for (uint8_t& played : world->effect_sound_played) played = 0;
}

int32_t ChooseAnnouncerVoice() {
    int32_t voice = Game.settings.values[SETTING_ANNOUNCER];
    if (voice != ANNOUNCER_RANDOM) return voice;
    voice = GameRandom() % ANNOUNCER_VOICES;
    for (int32_t tries = 0; tries < ANNOUNCER_VOICES; ++tries) {
        if (Game.flags[FLAG_FIGHTER + voice] != 0) return voice;
        voice = voice + 1 == ANNOUNCER_VOICES ? 0 : voice + 1;
    }
    return 0;
}

void LoadSystemSounds(BattleWorld* world) {
    for (int32_t k = 0; k < SYSTEM_SOUNDS; ++k) {
        world->system_sounds[k] = LoadArchiveSound(SYSTEM_ARCHIVE, k);
        ApplyVolumeSetting(VOLUME_GROUP_SE, world->system_sounds[k]);
    }
    const int32_t voice = ChooseAnnouncerVoice();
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

void PlayAnnouncer(BattleWorld* world) {
    if (Game.settings.values[SETTING_EXTRA_VOICE_VOLUME] == 0) return;
    const uint16_t rc = world->round_call;
    const int32_t wins = world->fighters[0].round_wins + world->fighters[1].round_wins;
    if (rc != ROUND_CALL_OVER) {
        if (rc == ROUND_CALL_NUMBER_FRAME) PlayAnnouncerCall(world, ANNOUNCER_CALL_ROUND + wins);
        if (wins == 0) {
            if (rc == ROUND_CALL_WORD_FRAME) PlayAnnouncerCall(world, ANNOUNCER_CALL_FIRST_WORD);
            if (rc == ROUND_CALL_FIRST_START_FRAME) PlayAnnouncerCall(world, ANNOUNCER_CALL_START);
        } else if (rc == ROUND_CALL_WORD_FRAME) {
            PlayAnnouncerCall(world, ANNOUNCER_CALL_START);
        }
    }
    if (world->decision_frames != 1) return;
    if (world->round_result == ROUND_DOUBLE_KO) {
        PlayAnnouncerCall(world, ANNOUNCER_CALL_DOUBLE_KO);
    } else if (world->round_result <= 1) {
        const bool perfect = WonPerfectly(&world->fighters[world->round_result]);
        PlayAnnouncerCall(world, perfect ? ANNOUNCER_CALL_PERFECT : ANNOUNCER_CALL_KO);
    }
}
