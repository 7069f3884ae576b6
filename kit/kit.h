#pragma once
// The platform kit: window, back buffer and drawing, images, text, sounds,
// music, keyboard and pads, clock and date. Game code calls only what is
// declared here and never sees SDL.
//
// Conventions shared by every operation:
// - Handles are ints. -1 means failure. A handle is never reused within a
//   run, and a stale or unknown handle is a silent no-op (queries answer 0).
// - Int results are 0 on success and -1 on failure unless said otherwise.
// - Colours are 0x00RRGGBB values made by MakeColor.
// - Drawing goes into a 640x480 32-bit back buffer, clipped by an inclusive
//   clip rectangle, under the current blend mode and tint.
#include <cstdint>

constexpr int KIT_SCREEN_WIDTH = 640;
constexpr int KIT_SCREEN_HEIGHT = 480;

// Draw target of the back screen (the only target there is).
constexpr int KIT_BACK_SCREEN = -2;

// Device number of the keyboard for GetPadState; 1..4 are joypads.
constexpr int PAD_KEYBOARD = 0x1000;

// Pad-state bits of GetPadState.
constexpr int PAD_BIT_DOWN = 0x1;
constexpr int PAD_BIT_LEFT = 0x2;
constexpr int PAD_BIT_RIGHT = 0x4;
constexpr int PAD_BIT_UP = 0x8;
constexpr int PAD_BIT_BUTTON1 = 0x10;  // button n is 0x10 << (n - 1), n = 1..10
constexpr int PAD_BUTTON_MASK = 0x3FF0;

// Blend modes of SetBlend.
constexpr int KIT_BLEND_NONE = 0;
constexpr int KIT_BLEND_ALPHA = 1;
constexpr int KIT_BLEND_ADD = 2;

// Music modes of StartMusic.
constexpr int KIT_MUSIC_ONCE = 1;
constexpr int KIT_MUSIC_LOOP = 3;

// Key codes of IsKeyDown: the classic PC keyboard scan codes.
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_LCONTROL = 29;
constexpr int KEY_RCONTROL = 157;
constexpr int KEY_F1 = 59;  // F1..F10 are 59..68
constexpr int KEY_F11 = 87;
constexpr int KEY_F12 = 88;
constexpr int KEY_Q = 16;
constexpr int KEY_W = 17;
constexpr int KEY_A = 30;
constexpr int KEY_S = 31;
constexpr int KEY_D = 32;
constexpr int KEY_Z = 44;
constexpr int KEY_X = 45;
constexpr int KEY_C = 46;
constexpr int KEY_SPACE = 57;
constexpr int KEY_NUMPAD1 = 79;
constexpr int KEY_NUMPAD2 = 80;
constexpr int KEY_NUMPAD3 = 81;
constexpr int KEY_NUMPAD4 = 75;
constexpr int KEY_NUMPAD6 = 77;
constexpr int KEY_NUMPAD7 = 71;
constexpr int KEY_NUMPAD8 = 72;
constexpr int KEY_NUMPAD9 = 73;
constexpr int KEY_UP = 200;
constexpr int KEY_LEFT = 203;
constexpr int KEY_RIGHT = 205;
constexpr int KEY_DOWN = 208;
constexpr int KIT_KEY_CODE_COUNT = 256;

// The keys of the keyboard device's buttons 1..10 (pad bit PAD_BIT_BUTTON1 << i).
inline constexpr int KEYBOARD_BUTTON_KEYS[10] = {KEY_Z, KEY_X, KEY_C,      KEY_A,    KEY_S,
                                                 KEY_D, KEY_Q, KEY_W, KEY_ESCAPE, KEY_SPACE};

struct KitDateTime {
    int32_t year;    // e.g. 2026
    int32_t month;   // 1..12
    int32_t day;     // 1..31
    int32_t hour;    // 0..23
    int32_t minute;  // 0..59
    int32_t second;  // 0..60
};

// ---- Start, end, window ---------------------------------------------------
int SetKitLogEnabled(int enabled);   // the kit keeps no log file either way
int ChangeWindowMode(int windowed);  // 0 = full screen (desktop-sized, letterboxed), 1 = window
int SetScreenMode(int width, int height, int bits, int refresh);  // only 640x480 is accepted
int SetMainWindowTitle(const char* title);
int StartKit();  // -1 when the window or renderer cannot be made, or the video driver shows no window
// Why the last StartKit returned -1, in the platform's words (for example
// that no display could be opened); "" after a start that worked.
const char* KitStartFailure();
int ShutdownKit();
int SetRunWhenInactive(int run);
// -1 once the window has been closed, the terminal hung up on the game, an
// end from outside was caught, or the display refused a request (a window
// destroyed from outside).
int ProcessMessage();
// Catches the ends from outside (SIGINT, SIGTERM, SIGHUP) from here on: each
// only sets a flag, which the game looks at between the steps of its run,
// so the run ends the way it chooses (saves and log line) whenever one
// comes. The program calls it before anything else. StartKit cut short by
// one returns -1.
void KitCatchEndsFromOutside();
int KitEndedFromOutside();  // 1 once an end from outside was caught, else 0
// When the connection to the display is lost for good, the platform allows
// no return to the game: this handler is called there, saves what must not
// be lost and ends the process itself. Without one (or if it returns), the
// process ends with status 2.
void SetDisplayLostHandler(void (*handler)());

// ---- Back screen ----------------------------------------------------------
int SetDrawTarget(int target);                    // KIT_BACK_SCREEN only
int ClearDrawTarget();                            // whole buffer to black
int FlipScreen();                                 // hands the buffer to the window, unless it shows it already
int SetClipRect(int x1, int y1, int x2, int y2);  // inclusive corners
int SetImageFilter(int filter);                   // 0 = point sampling (the only filter)

// ---- Images ---------------------------------------------------------------
// A BMP file in memory (8-bit palettised or 24-bit, bottom-up or top-down).
// Black after palette lookup is the transparent colour.
int CreateImageFromMemory(const void* data, int size, const void* alpha_data, int alpha_size, int texture, int reverse);
int GetImageSize(int image, int* width, int* height);
int DrawImage(int x, int y, int image, int transparent);
int DrawImageMirrored(int x, int y, int image, int transparent);  // left-right flipped, top-left at x, y
// The image's corners top-left, top-right, bottom-right, bottom-left go to
// the four points; drawn as triangles 1-2-3 and 1-3-4, top-left fill rule.
int DrawImageWarped(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int transparent);
int DeleteAllImages();

// ---- Primitives, blend, tint ----------------------------------------------
uint32_t MakeColor(int r, int g, int b);
int SetBlend(int mode, int value);                                                    // mode KIT_BLEND_*, value 0..255
int SetTint(int r, int g, int b);                                                     // 255, 255, 255 = untinted
int DrawLineSegment(int x1, int y1, int x2, int y2, uint32_t colour, int thickness);  // end pixel not drawn
int DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, int fill);              // half-open: x2, y2 not drawn
int DrawTriangleShape(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour, int fill);

// ---- Text (DejaVu Sans Mono) ----------------------------------------------
int SetTextSize(int size);  // line height in pixels; 16 by default
int DrawTextAt(int x, int y, const char* text, uint32_t colour, uint32_t edge_colour);  // edge 0 = none
int DrawFormattedText(int x, int y, uint32_t colour, const char* format, ...) __attribute__((format(printf, 4, 5)));

// ---- Sounds ---------------------------------------------------------------
// A RIFF WAVE file in memory. buffering is accepted and ignored (-1 = default).
int CreateSoundFromMemory(const void* data, int size, int buffering);
int StartSound(int sound, int background, int from_start);
int HaltSound(int sound);
int IsSoundPlaying(int sound);              // 1 playing, 0 not (or stale handle)
int SetSoundVolume(int volume, int sound);  // 0..255
int DeleteAllSounds();

// ---- Music ----------------------------------------------------------------
// Played from a file path ('\' taken as '/'), format detected by content.
// Starting music stops the previous one.
int StartMusic(const char* path, int mode);  // KIT_MUSIC_LOOP or KIT_MUSIC_ONCE
int HaltMusic();
int SetMusicVolume(int volume);  // 0..255, kept across tracks

// ---- Input, clock, date ---------------------------------------------------
int IsKeyDown(int key_code);  // 1 held, 0 not
const char* KeyName(int key_code);  // as printed on the key ("Z", "Escape"); "" when unknown
int GetPadState(int device);  // PAD_BIT_* of PAD_KEYBOARD or joypad 1..4
int GetMillisecondClock();
// Gives the processor away for about ms milliseconds (a little more when the
// system is busy). The headless backend moves its clock on by ms instead.
int SleepMilliseconds(int ms);
// Gives the processor away for a tenth of a millisecond: the way to wait out
// the last millisecond before something is due without keeping a processor
// busy. The headless backend does nothing (its clock moves as it is read).
void NapBriefly();
int GetLocalDateTime(KitDateTime* out);  // 0, or -1 when the date is not available

// ---- Backend selection and test controls ----------------------------------
// Called by the program that starts the kit, before StartKit. The headless
// backend has no window and no audio device; everything else works the same.
void KitSelectHeadless();
int KitIsHeadless();

// Drawing paths. Every path draws the same pixels; the kit starts on the
// fastest one the processor has, and tests switch paths to compare them.
constexpr int KIT_DRAW_REFERENCE = 0;  // plain loops, one pixel at a time
constexpr int KIT_DRAW_PORTABLE = 1;   // vector code any x86-64 runs (SSE2)
constexpr int KIT_DRAW_AVX2 = 2;       // vector code for processors with AVX2
int KitSetDrawPath(int path);          // -1, and no change, when the processor lacks it
int KitGetDrawPath();

// Read-only view of the back buffer, KIT_SCREEN_WIDTH x KIT_SCREEN_HEIGHT
// pixels of 0x00RRGGBB, row by row from the top.
const uint32_t* KitBackBuffer();
uint32_t KitGetPixel(int x, int y);  // 0 outside the screen

// PNG files (8-bit RGB) from 0x00RRGGBB pixels.
int KitWritePng(const char* path, const uint32_t* pixels, int width, int height);
int KitSaveScreenshot(const char* path);  // the back buffer as it is now

// The next FlipScreen keeps a copy of the picture it hands to the window, as
// read back from the window's renderer (headless: the buffer at the flip).
void KitRequestFrameCapture();
int KitGetCapturedFrame(uint32_t* out);  // 640x480 pixels; -1 when nothing was captured

// Headless clock: every GetMillisecondClock read returns the virtual time and
// then moves it on by the step (1 ms by default), so busy waits end at once
// and the same calls always give the same readings.
void KitSetClockStep(int ms_per_read);
void KitAdvanceClock(int ms);
int KitPeekClock();          // the virtual time, without moving it
int KitSleptMilliseconds();  // all the headless SleepMilliseconds calls have slept

// Headless input and events.
void KitSetKeyDown(int key_code, int down);
void KitReleaseAllKeys();                   // keys and scripted joypads
void KitSetPadState(int device, int bits);  // joypads 1..4
void KitSetStartFailure(int fail);          // StartKit returns -1 while set
void KitSetMessageFailure(int fail);        // ProcessMessage returns -1 while set
// Fixed local date and time for GetLocalDateTime; null makes it fail.
// Headless starts with 2001/01/01 12:00:00.
void KitSetDateTime(const KitDateTime* when);

// Log of sound and music calls (headless only), oldest first. The calls
// are counted from the last KitClearAudioLog; the log keeps the last
// KIT_AUDIO_LOG_ROOM of them (two whole matches' worth: one makes about
// four thousand, a frame a few hundred at most), so its memory, 1.2 MB,
// stays the same over any run and a reader that keeps up, frame by frame,
// misses none.
constexpr int KIT_AUDIO_LOG_ROOM = 8192;
enum KitAudioCall : int32_t {
    KIT_AUDIO_SOUND_START = 1,   // handle
    KIT_AUDIO_SOUND_HALT = 2,    // handle
    KIT_AUDIO_SOUND_VOLUME = 3,  // handle, value = volume
    KIT_AUDIO_MUSIC_START = 4,   // path, mode
    KIT_AUDIO_MUSIC_HALT = 5,
    KIT_AUDIO_MUSIC_VOLUME = 6,  // value = volume
};
struct KitAudioEvent {
    int32_t call;    // KitAudioCall
    int32_t handle;  // sound handle, -1 for music
    int32_t value;   // volume
    int32_t mode;    // music mode
    int32_t result;  // what the call returned (-1 for a stale handle or a missing file)
    int32_t time;    // virtual clock at the call
    char path[128];  // music path as given
};
int KitAudioLogCount();  // calls since the last clear, those no longer kept too
// Call index, 0..count-1; null outside that or for a call no longer kept
// (one of all but the last KIT_AUDIO_LOG_ROOM).
const KitAudioEvent* KitAudioLogEntry(int index);
void KitClearAudioLog();
// Counts of live images and sounds (for checks that scene switches free them).
int KitLiveImageCount();
// Entries the image and the sound tables have room for: as many as the most
// pictures and sounds one scene has made, however many scenes have passed.
int KitImageTableRoom();
int KitSoundTableRoom();
// 8-bit images that hold a 32-bit copy of their pixels: 0, as drawing reads
// their palette indices; 24-bit ones are not counted.
int KitDecodedImageCount();
int KitLiveSoundCount();
// Sounds whose WAVE files the kit has turned into the samples it mixes,
// since the program started: with a sound device each sound once, when it
// is made, never when it is started; none without a device.
int KitConvertedSoundCount();
