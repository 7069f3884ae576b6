// Sounds and music. With an audio device the kit mixes the sounds itself,
// from their own samples at their own rate, into the stream SDL_mixer makes
// for the device after the music; without one (headless, or a machine with
// no sound) the same bookkeeping runs silently, and a sound counts as
// playing for the length of its samples. The headless backend also logs
// every call for tests.
//
// A sound is made ready when it is created: its samples as 16-bit at its
// own rate, mono or stereo, no larger than its WAVE file for the game's
// data. The mixer steps through them at the device's rate as it plays, so
// starting a sound costs a few stores however long the sound, nothing is
// converted to the device's format (eight to sixteen times the size) and
// nothing has to be let go again.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kit/kit_internal.h"

namespace {

struct KitSound {
    // With a device: the samples, 16-bit, one or two channels interleaved,
    // at the sound's own rate; empty without one.
    std::vector<int16_t> samples;
    int32_t channels;   // of samples: 1 or 2
    uint64_t step;      // sample frames per device frame, 32.32 fixed point
    uint64_t position;  // the next sample frame to mix, 32.32 fixed point
    int32_t volume;     // 0..MIX_MAX_VOLUME
    bool playing;       // with a device: being mixed
    int32_t duration_ms;
    int32_t started_at;  // clock at the last start, -1 = halted
};

// The table holds the sounds made since they were last all deleted: handle
// h lives at SoundTable()[h - FirstSound]. Deleting them all empties it,
// keeping its room, and moves FirstSound on to the next handle, so the
// table is one scene's length however long the run, handles still count up
// (never reused), and one from before is simply not in it. Like the log,
// never destroyed, so the kit still works from other objects' destructors
// at exit.
std::vector<KitSound>& SoundTable() {
    static std::vector<KitSound>* table = new std::vector<KitSound>;
    return *table;
}
int FirstSound = 1;
// Indices in SoundTable of the sounds being mixed. Room for every live
// sound is kept, so a start never allocates.
std::vector<int32_t>& Playing() {
    static std::vector<int32_t>* playing = new std::vector<int32_t>;
    return *playing;
}
// Held by the device's mixing and by every change of the table or of a
// sound's playing state from the game: the mixer runs on the device's thread.
std::mutex MixLock;
int ConvertedSounds = 0;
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

// The headless log: a ring of the last KIT_AUDIO_LOG_ROOM calls, call i
// (counted from the last clear) at Log()[i % KIT_AUDIO_LOG_ROOM]. Its room
// is taken whole with the first call, so however long a run logs, the log
// neither grows nor is copied.
std::vector<KitAudioEvent>& Log() {
    static std::vector<KitAudioEvent>* log = new std::vector<KitAudioEvent>;
    return *log;
}
int LoggedCalls = 0;  // since the last clear

void Record(int call, int handle, int value, int mode, int result, const char* path) {
    if (!KitHeadlessMode || LoggedCalls == INT32_MAX) return;
    std::vector<KitAudioEvent>& log = Log();
    if (log.empty()) log.resize(KIT_AUDIO_LOG_ROOM);
    KitAudioEvent& e = log[(size_t)(LoggedCalls % KIT_AUDIO_LOG_ROOM)];
    e = KitAudioEvent{};
    e.call = call;
    e.handle = handle;
    e.value = value;
    e.mode = mode;
    e.result = result;
    e.time = KitVirtualNow();
    if (path) std::snprintf(e.path, sizeof e.path, "%s", path);
    LoggedCalls++;
}

int Now() { return KitHeadlessMode ? KitVirtualNow() : (int)SDL_GetTicks(); }

// The index in SoundTable of a live sound's handle; -1 for -1, stale or
// unknown handles.
int32_t SoundIndex(int handle) { return KitTableIndex(handle, FirstSound, SoundTable().size()); }

KitSound* FindSound(int handle) {
    const int32_t at = SoundIndex(handle);
    return at < 0 ? nullptr : &SoundTable()[(size_t)at];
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

// Reads a WAVE file's samples the way SDL reads any WAVE it knows (PCM of
// any width, float, the compressed kinds) and makes them 16-bit, at most
// stereo, at the file's own rate, for s. False when SDL cannot read the
// file or has no way to those samples: such a sound could never be played.
bool MakeSamples(const void* data, int size, KitSound* s) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, size);
    if (rw == nullptr) return false;
    SDL_AudioSpec spec;
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(rw, 1, &spec, &wave, &length) == nullptr) return false;
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    bool made = spec.freq > 0 && spec.channels > 0 &&
                SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, (Uint8)channels,
                                  spec.freq) >= 0;
    if (made && cvt.needed) {
        // Only the sample width and the channels change, never the length.
        std::vector<Uint8> work((size_t)length * (size_t)cvt.len_mult);
        if (length > 0) std::memcpy(work.data(), wave, length);
        cvt.buf = work.data();
        cvt.len = (int)length;
        made = SDL_ConvertAudio(&cvt) == 0;
        if (made) {
            s->samples.resize((size_t)cvt.len_cvt / (2 * channels) * channels);
            std::memcpy(s->samples.data(), work.data(), s->samples.size() * sizeof(int16_t));
        }
    } else if (made) {
        s->samples.resize((size_t)length / (2 * channels) * channels);
        std::memcpy(s->samples.data(), wave, s->samples.size() * sizeof(int16_t));
    }
    SDL_FreeWAV(wave);
    if (!made) return false;
    s->channels = channels;
    s->step = ((uint64_t)spec.freq << 32) / KIT_MIX_RATE;
    ConvertedSounds++;
    return true;
}

int16_t Clip16(int32_t v) { return (int16_t)(v < -32768 ? -32768 : (v > 32767 ? 32767 : v)); }

// Channel c of the sound at position, between its two nearest sample frames.
int32_t SampleAt(const KitSound& s, uint64_t position, size_t frames, int c) {
    const size_t i = (size_t)(position >> 32);
    const size_t next = i + 1 < frames ? i + 1 : i;
    const int64_t a = s.samples[i * s.channels + c];
    const int64_t b = s.samples[next * s.channels + c];
    const int64_t fraction = (int64_t)((position >> 16) & 0xFFFF);
    return (int32_t)(a + (((b - a) * fraction) >> 16));
}

// Adds up to frames device frames of s to sum (left, right); false once it
// has ended.
bool MixSound(KitSound* s, int32_t* sum, int frames) {
    const size_t total = s->samples.size() / (size_t)s->channels;
    uint64_t position = s->position;
    for (int f = 0; f < frames && (position >> 32) < total; f++) {
        const int32_t left = SampleAt(*s, position, total, 0);
        const int32_t right = s->channels == 2 ? SampleAt(*s, position, total, 1) : left;
        sum[2 * f] += left * s->volume / MIX_MAX_VOLUME;
        sum[2 * f + 1] += right * s->volume / MIX_MAX_VOLUME;
        position += s->step;
    }
    s->position = position;
    return (position >> 32) < total;
}

void StopMixing(KitSound* s, int32_t index) {
    if (!s->playing) return;
    s->playing = false;
    std::vector<int32_t>& playing = Playing();
    playing.erase(std::find(playing.begin(), playing.end(), index));
}

// The device's callback, after SDL_mixer has put the music in the stream.
void MixIntoDeviceStream(void*, Uint8* stream, int bytes) {
    KitMixSounds(reinterpret_cast<int16_t*>(stream), bytes / (int)(KIT_MIX_CHANNELS * sizeof(int16_t)));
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
    // No changes allowed: the stream the kit mixes into is always
    // KIT_MIX_RATE stereo 16-bit, and SDL fits it to the device.
    if (opened && Mix_OpenAudioDevice(KIT_MIX_RATE, AUDIO_S16SYS, KIT_MIX_CHANNELS, 1024, nullptr, 0) != 0) {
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
    Mix_AllocateChannels(0);  // the kit mixes its sounds itself
    Mix_SetPostMix(MixIntoDeviceStream, nullptr);
    Mix_VolumeMusic(MusicVolume * MIX_MAX_VOLUME / 255);
}

void KitAudioStop() {
    FreeMusic();
    SaidMusicPaths().clear();
    DeleteAllSounds();
    if (Device) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device = false;
}

void KitMixSounds(int16_t* stream, int frames) {
    // Summed wide and held to 16 bits once, so the order the sounds are
    // added in never matters.
    constexpr int BLOCK = 256;
    int32_t sum[BLOCK * KIT_MIX_CHANNELS];
    std::lock_guard<std::mutex> hold(MixLock);
    std::vector<int32_t>& playing = Playing();
    for (int done = 0; done < frames && !playing.empty(); done += BLOCK) {
        const int n = std::min(BLOCK, frames - done);
        int16_t* out = stream + (size_t)done * KIT_MIX_CHANNELS;
        for (int i = 0; i < n * KIT_MIX_CHANNELS; i++) sum[i] = out[i];
        for (size_t i = 0; i < playing.size();) {
            KitSound* s = &SoundTable()[(size_t)playing[i]];
            if (MixSound(s, sum, n)) {
                i++;
            } else {
                s->playing = false;
                playing[i] = playing.back();
                playing.pop_back();
            }
        }
        for (int i = 0; i < n * KIT_MIX_CHANNELS; i++) out[i] = Clip16(sum[i]);
    }
}

int CreateSoundFromMemory(const void* data, int size, int buffering) {
    const int64_t handle = FirstSound + (int64_t)SoundTable().size();
    if (handle == INT32_MAX) return -1;  // every handle of the run given out
    int32_t duration = 0;
    if (size <= 0 || !ParseWave((const uint8_t*)data, size, &duration)) return -1;
    KitSound s{{}, 1, 0, 0, MIX_MAX_VOLUME, false, duration, -1};
    if (Device && !MakeSamples(data, size, &s)) return -1;
    std::lock_guard<std::mutex> hold(MixLock);
    std::vector<KitSound>& sounds = SoundTable();
    sounds.push_back(std::move(s));
    std::vector<int32_t>& playing = Playing();
    if (playing.capacity() < sounds.size()) playing.reserve(std::max<size_t>(64, 2 * playing.capacity()));
    return (int)handle;
}

int StartSound(int sound, int background, int from_start) {
    KitSound* s = FindSound(sound);
    if (s) {
        if (Device) {
            std::lock_guard<std::mutex> hold(MixLock);
            s->position = 0;
            if (!s->playing) {
                s->playing = true;
                Playing().push_back(SoundIndex(sound));
            }
        }
        s->started_at = Now();
    }
    Record(KIT_AUDIO_SOUND_START, sound, 0, 0, s ? 0 : -1, nullptr);
    return s ? 0 : -1;
}

int HaltSound(int sound) {
    KitSound* s = FindSound(sound);
    if (s) {
        if (Device) {
            std::lock_guard<std::mutex> hold(MixLock);
            StopMixing(s, SoundIndex(sound));
        }
        s->started_at = -1;
    }
    Record(KIT_AUDIO_SOUND_HALT, sound, 0, 0, s ? 0 : -1, nullptr);
    return s ? 0 : -1;
}

int IsSoundPlaying(int sound) {
    KitSound* s = FindSound(sound);
    if (s == nullptr) return 0;
    if (Device) {
        std::lock_guard<std::mutex> hold(MixLock);
        return s->playing ? 1 : 0;
    }
    if (s->started_at < 0) return 0;
    return Now() - s->started_at < s->duration_ms ? 1 : 0;
}

int SetSoundVolume(int volume, int sound) {
    KitSound* s = FindSound(sound);
    int v = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
    if (s) {
        std::lock_guard<std::mutex> hold(MixLock);
        s->volume = v * MIX_MAX_VOLUME / 255;
    }
    Record(KIT_AUDIO_SOUND_VOLUME, sound, volume, 0, s ? 0 : -1, nullptr);
    return s ? 0 : -1;
}

int DeleteAllSounds() {
    std::lock_guard<std::mutex> hold(MixLock);
    Playing().clear();
    std::vector<KitSound>& sounds = SoundTable();
    FirstSound += (int)sounds.size();
    sounds.clear();  // their samples go with them
    return 0;
}

int KitLiveSoundCount() { return (int)SoundTable().size(); }

int KitSoundTableRoom() { return (int)SoundTable().capacity(); }

int KitConvertedSoundCount() { return ConvertedSounds; }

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

int KitAudioLogCount() { return LoggedCalls; }

const KitAudioEvent* KitAudioLogEntry(int index) {
    if (index < 0 || index >= LoggedCalls || index < LoggedCalls - KIT_AUDIO_LOG_ROOM) return nullptr;
    return &Log()[(size_t)(index % KIT_AUDIO_LOG_ROOM)];
}

void KitClearAudioLog() { LoggedCalls = 0; }
