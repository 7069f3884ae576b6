#include "battle/services.h"

#include "shell/draw.h"
#include "shell/random.h"

// Variant rotor shared by every effect-sound kind: 0, 1, 2, 0, ...
uint8_t EffectSoundVariant = 0;

void RequestVoice(Fighter* fighter, int32_t priority, int32_t voice, uint16_t chance) {
    if (chance == 0) return;  // draws no random number
    int32_t divisor = 100 / chance;
    // A chance above 100 would divide by zero; it is as sure as 100.
    if (divisor == 0) divisor = 1;
    if (GameRandom() % divisor != 0) return;
    fighter->voice_request_priority = priority;
    fighter->voice_request = voice;
}

void PlayEffectSound(int32_t kind) {
    if (kind < 0 || kind >= EFFECT_SOUND_KINDS) return;  // no such sound
    if (Battle.effect_sound_played[kind] != 0) return;   // once per kind per frame
    int32_t sound = Battle.effect_sounds[kind][EffectSoundVariant];
    StopSound(sound);
    RestartSound(sound);  // silent while sound is off
    Battle.effect_sound_played[kind] = 1;
    EffectSoundVariant = (uint8_t)(EffectSoundVariant + 1);
    if (EffectSoundVariant >= EFFECT_SOUND_VARIANTS) EffectSoundVariant = 0;
}

void ClearEffectSoundFlags(BattleWorld* world) {
    for (uint8_t& played : world->effect_sound_played) played = 0;
}

void ClearVoiceRequests(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        f.voice_request_priority = 0;
        f.voice_request = -1;
    }
}

void SetScreenShakeX(int8_t amount) { Battle.camera.shake_x = amount; }

void SetScreenShakeY(int8_t amount) { Battle.camera.shake_y = amount; }
