// Sounds and music. With an audio device they play through SDL_mixer, one
// mixer channel per live sound handle; without one (headless, or a machine
// with no sound) the same bookkeeping runs silently, and a sound counts as
// playing for the length of its samples. The headless backend also logs
// every call for tests.
//
// A sound is kept as its WAVE file and turned into the device's format (44.1
// kHz stereo, often eight to sixteen times the size) only when it is first
// started; a battle loads some 250 sounds and plays a few dozen of them.
// Converted sounds that have stopped are let go again, the least recently
// started first, once they take more than KIT_CONVERTED_SOUND_BUDGET.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kit/kit_internal.h"

namespace {

struct KitSound {
    std::vector<uint8_t> wave;  // the WAVE file as given (kept only with a device)
    Mix_Chunk* chunk;           // the samples in the device's format; null until started, or let go
    int32_t channel;
    int32_t duration_ms;
    int32_t started_at;  // clock at the last start, -1 = halted
    uint64_t start_count;  // StartCount at the last start, for letting go of the oldest
    bool live;
};

// Handle h lives at SoundTable()[h - 1]; like the log, never destroyed, so
// the kit still works from other objects' destructors at exit.
std::vector<KitSound>& SoundTable() {
    static std::vector<KitSound>* table = new std::vector<KitSound>;
    return *table;
}
int LiveSounds = 0;
uint64_t StartCount = 0;
// Bytes of samples held in the device's format; past the budget, sounds
// that are not playing give theirs back. A second of a sound is 176 KB.
size_t ConvertedBytes = 0;
int ChannelsInUse = 0;
int ChannelsAllocated = 0;
bool Device = false;
Mix_Music* Music = nullptr;
// The bytes of the playing track: the mixer reads them as it plays.
std::vector<uint8_t>& MusicBytes() {
    static std::vector<uint8_t>* bytes = new std::vector<uint8_t>;
    return *bytes;
}
// Music paths already said to be unplayable, so a track that comes back
// each scene is said once while the kit runs.
std::vector<std::string>& SaidMusicPaths() {
    static std::vector<std::string>* paths = new std::vector<std::string>;
    return *paths;
}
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
    MusicBytes().clear();
    MusicBytes().shrink_to_fit();
}

// Far above any track; a larger file is not read into memory.
constexpr off_t MAX_MUSIC_FILE_SIZE = off_t{256} << 20;

const char* NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

// Reads a music file whole. Only a regular file is read, and it is opened
// without waiting, so a FIFO or a device in the music folder cannot hang
// the game. A missing file is quiet (the track is simply not there); any
// other failure gives one line on stderr, once per path.
bool ReadMusicFile(const char* game_path, const std::string& host_path, std::vector<uint8_t>* out) {
    const char* reason = nullptr;
    char error_text[128] = "";
    int fd = open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        reason = std::strerror(errno);
    } else {
        struct stat st;
        if (fstat(fd, &st) != 0) {
            reason = std::strerror(errno);
        } else if (!S_ISREG(st.st_mode)) {
            reason = NotRegularReason(st.st_mode);
        } else if (st.st_size > MAX_MUSIC_FILE_SIZE) {
            reason = "too large for a music file";
        } else {
            out->resize(static_cast<size_t>(st.st_size));
            size_t done = 0;
            while (done < out->size()) {
                const ssize_t n = read(fd, out->data() + done, out->size() - done);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    std::snprintf(error_text, sizeof error_text, "%s", std::strerror(errno));
                    reason = error_text;
                }
                if (n <= 0) break;  // a file that shrank is played as far as it goes
                done += static_cast<size_t>(n);
            }
            out->resize(done);
        }
        close(fd);
    }
    if (reason == nullptr) return true;
    out->clear();
    for (const std::string& said : SaidMusicPaths())
        if (said == host_path) return false;
    SaidMusicPaths().push_back(host_path);
    std::fprintf(stderr, "%s: music skipped (%s)\n", game_path, reason);
    return false;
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

// What the mixer does with a WAVE file when it converts it, short of
// converting: read it, and find a way from its format to the device's. A
// sound that passes is one the mixer can play when it is started.
bool DeviceCanPlay(const void* data, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, size);
    if (rw == nullptr) return false;
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length) == nullptr) return false;
    SDL_FreeWAV(samples);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return false;
    SDL_AudioCVT cvt;
    return SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format, (Uint8)channels, frequency) >= 0;
}

// Makes the samples of s in the device's format, from its WAVE file, the
// way the mixer always has.
bool ConvertForDevice(KitSound* s) {
    if (s->chunk) return true;
    SDL_RWops* rw = SDL_RWFromConstMem(s->wave.data(), (int)s->wave.size());
    s->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (s->chunk == nullptr) return false;
    ConvertedBytes += s->chunk->alen;
    return true;
}

// Past the budget, the converted samples of sounds that are not playing go,
// the least recently started first.
void LetGoOfStoppedSounds() {
    while (ConvertedBytes > KIT_CONVERTED_SOUND_BUDGET) {
        KitSound* oldest = nullptr;
        for (KitSound& s : SoundTable()) {
            if (s.chunk == nullptr || Mix_Playing(s.channel)) continue;
            if (oldest == nullptr || s.start_count < oldest->start_count) oldest = &s;
        }
        if (oldest == nullptr) return;  // all playing: over budget until some stop
        ConvertedBytes -= oldest->chunk->alen;
        Mix_FreeChunk(oldest->chunk);
        oldest->chunk = nullptr;
    }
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
    SaidMusicPaths().clear();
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
    KitSound s{{}, nullptr, -1, duration, -1, 0, true};
    if (Device) {
        if (!DeviceCanPlay(data, size)) return -1;
        s.wave.assign((const uint8_t*)data, (const uint8_t*)data + size);
        if (ChannelsInUse >= ChannelsAllocated) {
            ChannelsAllocated = Mix_AllocateChannels(ChannelsAllocated < 16 ? 32 : ChannelsAllocated * 2);
        }
        s.channel = ChannelsInUse;
        Mix_Volume(s.channel, MIX_MAX_VOLUME);
    }
    ChannelsInUse++;
    SoundTable().push_back(std::move(s));
    LiveSounds++;
    return (int)SoundTable().size();
}

int StartSound(int sound, int background, int from_start) {
    KitSound* s = FindSound(sound);
    int result = s ? 0 : -1;
    if (s) {
        if (Device) {
            s->start_count = ++StartCount;
            if (!ConvertForDevice(s) || Mix_PlayChannel(s->channel, s->chunk, 0) < 0) result = -1;
            LetGoOfStoppedSounds();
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
        std::vector<uint8_t>().swap(s.wave);
        s.live = false;
    }
    ConvertedBytes = 0;
    LiveSounds = 0;
    ChannelsInUse = 0;
    return 0;
}

int KitLiveSoundCount() { return LiveSounds; }

size_t KitConvertedSoundBytes() { return ConvertedBytes; }

int StartMusic(const char* path, int mode) {
    if (path == nullptr) return -1;
    FreeMusic();
    std::string unix_path(path);
    for (char& c : unix_path) {
        if (c == '\\') c = '/';
    }
    int result = 0;
    std::vector<uint8_t> bytes;
    if (!ReadMusicFile(path, unix_path, &bytes)) {
        result = -1;
    } else if (Device) {
        // Handed over from memory: the library never opens the file itself.
        MusicBytes().swap(bytes);
        SDL_RWops* rw = SDL_RWFromConstMem(MusicBytes().data(), static_cast<int>(MusicBytes().size()));
        // MUS_NONE: the type is told from the file's first bytes, not its name.
        Music = rw ? Mix_LoadMUSType_RW(rw, MUS_NONE, 1) : nullptr;
        if (Music == nullptr || Mix_PlayMusic(Music, mode == KIT_MUSIC_LOOP ? -1 : 1) != 0) result = -1;
        if (Music == nullptr) MusicBytes().clear();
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
