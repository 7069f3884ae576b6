// Sounds and music. With an audio device they play through SDL_mixer, one
// mixer channel per live sound handle; without one (headless, or a machine
// with no sound) the same bookkeeping runs silently, and a sound counts as
// playing for the length of its samples. The headless backend also logs
// every call for tests.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit_internal.h"

namespace {

struct KitSound {
    Mix_Chunk* chunk;  // null without a device
    int32_t channel;
    int32_t duration_ms;
    int32_t started_at;  // clock at the last start, -1 = halted
    bool live;
};

// Handle h lives at SoundTable()[h - 1]; like the log, never destroyed, so
// the kit still works from other objects' destructors at exit.
std::vector<KitSound>& SoundTable() {
    static std::vector<KitSound>* table = new std::vector<KitSound>;
    return *table;
}
int LiveSounds = 0;
int ChannelsInUse = 0;
int ChannelsAllocated = 0;
bool Device = false;
Mix_Music* Music = nullptr;
int MusicVolume = 255;

constexpr size_t MAX_LOG_ENTRIES = 1 << 20;
std::vector<KitAudioEvent>& Log() {
    static std::vector<KitAudioEvent>* log = new std::vector<KitAudioEvent>;
    return *log;
}

void Record(int call, int handle, int value, int mode, int result, const char* path) {
    if (!KitHeadlessMode || Log().size() >= MAX_LOG_ENTRIES) return;
    KitAudioEvent e{};
    e.call = call;
    e.handle = handle;
    e.value = value;
    e.mode = mode;
    e.result = result;
    e.time = KitVirtualNow();
    if (path) std::snprintf(e.path, sizeof e.path, "%s", path);
    Log().push_back(e);
}

int Now() { return KitHeadlessMode ? KitVirtualNow() : (int)SDL_GetTicks(); }

KitSound* FindSound(int handle) {
    std::vector<KitSound>& sounds = SoundTable();
    if (handle < 1 || (size_t)handle > sounds.size()) return nullptr;
    KitSound* s = &sounds[handle - 1];
    return s->live ? s : nullptr;
}

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }
uint16_t Le16(const uint8_t* p) { return (uint16_t)(p[0] | (p[1] << 8)); }

// Walks the chunks of a RIFF WAVE file and gives the play time of its
// samples; false for anything that is not a well-formed PCM WAVE.
bool ParseWave(const uint8_t* d, int64_t size, int32_t* duration_ms) {
    if (d == nullptr || size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return false;
    int64_t pos = 12;
    uint32_t byte_rate = 0;
    bool have_fmt = false;
    while (pos + 8 <= size) {
        const uint8_t* chunk = d + pos;
        int64_t len = Le32(chunk + 4);
        if (len > size - pos - 8) len = size - pos - 8;  // a short last chunk is played as far as it goes
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (len < 16) return false;
            uint16_t channels = Le16(chunk + 10);
            byte_rate = Le32(chunk + 16);
            if (channels == 0 || byte_rate == 0) return false;
            have_fmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!have_fmt) return false;
            *duration_ms = (int32_t)((int64_t)len * 1000 / byte_rate);
            return true;
        }
        pos += 8 + len + (len & 1);
    }
    return false;
}

void FreeMusic() {
    if (Music) {
        Mix_HaltMusic();
        Mix_FreeMusic(Music);
        Music = nullptr;
    }
}

// Opens the sound device. The libraries under SDL (ALSA's configuration
// reader above all) print their own failures straight to stderr, eight
// lines on a machine with no sound card, and no SDL call turns that off; so
// stderr points at /dev/null while the device is sought, and the player gets
// one line of ours instead.
bool OpenDevice() {
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    bool hushed = saved >= 0 && quiet >= 0 && dup2(quiet, STDERR_FILENO) >= 0;
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (opened && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened = false;
    }
    if (opened) Mix_Init(MIX_INIT_OGG);
    std::fflush(stderr);
    if (hushed) dup2(saved, STDERR_FILENO);
    if (quiet >= 0) close(quiet);
    if (saved >= 0) close(saved);
    return opened;
}

}  // namespace

void KitAudioStart(bool use_device) {
    Device = false;
    if (!use_device) return;
    if (!OpenDevice()) {
        std::fprintf(stderr, "no sound device; playing without sound\n");
        return;
    }
    Device = true;
    ChannelsAllocated = Mix_AllocateChannels(0);
    Mix_VolumeMusic(MusicVolume * MIX_MAX_VOLUME / 255);
}

void KitAudioStop() {
    FreeMusic();
    DeleteAllSounds();
    if (Device) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device = false;
    ChannelsAllocated = 0;
}

int CreateSoundFromMemory(const void* data, int size, int buffering) {
    int32_t duration = 0;
    if (size <= 0 || !ParseWave((const uint8_t*)data, size, &duration)) return -1;
    KitSound s{nullptr, -1, duration, -1, true};
    if (Device) {
        SDL_RWops* rw = SDL_RWFromConstMem(data, size);
        s.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (s.chunk == nullptr) return -1;
        if (ChannelsInUse >= ChannelsAllocated) {
            ChannelsAllocated = Mix_AllocateChannels(ChannelsAllocated < 16 ? 32 : ChannelsAllocated * 2);
        }
        s.channel = ChannelsInUse;
        Mix_Volume(s.channel, MIX_MAX_VOLUME);
    }
    ChannelsInUse++;
    SoundTable().push_back(s);
    LiveSounds++;
    return (int)SoundTable().size();
}

int StartSound(int sound, int background, int from_start) {
    KitSound* s = FindSound(sound);
    int result = s ? 0 : -1;
    if (s) {
        if (Device) {
            if (Mix_PlayChannel(s->channel, s->chunk, 0) < 0) result = -1;
        }
        s->started_at = Now();
    }
    Record(KIT_AUDIO_SOUND_START, sound, 0, 0, result, nullptr);
    return result;
}

int HaltSound(int sound) {
    KitSound* s = FindSound(sound);
    if (s) {
        if (Device) Mix_HaltChannel(s->channel);
        s->started_at = -1;
    }
    Record(KIT_AUDIO_SOUND_HALT, sound, 0, 0, s ? 0 : -1, nullptr);
    return s ? 0 : -1;
}

int IsSoundPlaying(int sound) {
    KitSound* s = FindSound(sound);
    if (s == nullptr) return 0;
    if (Device) return Mix_Playing(s->channel) ? 1 : 0;
    if (s->started_at < 0) return 0;
    return Now() - s->started_at < s->duration_ms ? 1 : 0;
}

int SetSoundVolume(int volume, int sound) {
    KitSound* s = FindSound(sound);
    int v = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
    if (s && Device) Mix_Volume(s->channel, v * MIX_MAX_VOLUME / 255);
    Record(KIT_AUDIO_SOUND_VOLUME, sound, volume, 0, s ? 0 : -1, nullptr);
    return s ? 0 : -1;
}

int DeleteAllSounds() {
    if (Device) Mix_HaltChannel(-1);
    for (KitSound& s : SoundTable()) {
        if (s.chunk) Mix_FreeChunk(s.chunk);
        s.chunk = nullptr;
        s.live = false;
    }
    LiveSounds = 0;
    ChannelsInUse = 0;
    return 0;
}

int KitLiveSoundCount() { return LiveSounds; }

int StartMusic(const char* path, int mode) {
    if (path == nullptr) return -1;
    FreeMusic();
    std::string unix_path(path);
    for (char& c : unix_path) {
        if (c == '\\') c = '/';
    }
    int result = 0;
    SDL_RWops* rw = SDL_RWFromFile(unix_path.c_str(), "rb");
    if (rw == nullptr) {
        result = -1;
    } else if (!Device) {
        SDL_RWclose(rw);
    } else {
        // MUS_NONE: the type is told from the file's first bytes, not its name.
        Music = Mix_LoadMUSType_RW(rw, MUS_NONE, 1);
        if (Music == nullptr || Mix_PlayMusic(Music, mode == KIT_MUSIC_LOOP ? -1 : 1) != 0) result = -1;
    }
    Record(KIT_AUDIO_MUSIC_START, -1, 0, mode, result, path);
    return result;
}

int HaltMusic() {
    FreeMusic();
    Record(KIT_AUDIO_MUSIC_HALT, -1, 0, 0, 0, nullptr);
    return 0;
}

int SetMusicVolume(int volume) {
    MusicVolume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
    if (Device) Mix_VolumeMusic(MusicVolume * MIX_MAX_VOLUME / 255);
    Record(KIT_AUDIO_MUSIC_VOLUME, -1, volume, 0, 0, nullptr);
    return 0;
}

int KitAudioLogCount() { return (int)Log().size(); }

const KitAudioEvent* KitAudioLogEntry(int index) {
    if (index < 0 || (size_t)index >= Log().size()) return nullptr;
    return &Log()[index];
}

void KitClearAudioLog() { Log().clear(); }
