// Start and end of the kit, the window and presenting, the message pump,
// keyboard and joypads, clock and date, and the headless backend's controls.
#include <SDL2/SDL.h>
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "kit/kit_internal.h"

bool KitHeadlessMode = false;

static_assert(KIT_HAT_UP == SDL_HAT_UP && KIT_HAT_RIGHT == SDL_HAT_RIGHT && KIT_HAT_DOWN == SDL_HAT_DOWN &&
              KIT_HAT_LEFT == SDL_HAT_LEFT);

namespace {

bool Started = false;
bool Windowed = false;
bool Quit = false;
char Title[256] = "";

// Set by an end from outside (SIGINT, SIGTERM, SIGHUP) once it is caught;
// the handler may run on any of the process's threads.
std::atomic<int> EndFromOutside{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

SDL_Window* Window = nullptr;
// The picture reaches the window through the window's own surface where the
// platform gives one: the pixels are copied (or scaled by nearest neighbour)
// straight into it, with no graphics driver between, which under a software
// driver costs several times less processor time than a texture upload and
// a drawn quad. Elsewhere a renderer with a streaming texture does it.
SDL_Surface* BackSurface = nullptr;  // wraps KitBack, for blits into the window surface
SDL_Renderer* Renderer = nullptr;
SDL_Texture* Screen = nullptr;

// Frame capture for checking what the window was given.
bool CaptureWanted = false;
bool CaptureDone = false;
uint32_t Captured[KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT];

// The picture last handed to the window. Handing it over costs far more than
// comparing it, so a flip of the very same picture (a still menu or pause)
// does not present it again; a window event, or a second gone by, presents it
// anyway, in case the window lost what it showed.
uint32_t Presented[KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT];
bool PresentNeeded = true;
Uint32 PresentedAt = 0;
constexpr Uint32 REPRESENT_MILLISECONDS = 1000;

// Headless state.
int VirtualClock = 0;
int ClockStep = 1;
int SleptMilliseconds = 0;
uint8_t ScriptedKeys[KIT_KEY_CODE_COUNT];
int ScriptedPads[5];
bool FailStart = false;
char StartFailure[512] = "";  // why the last StartKit failed
bool FailMessages = false;
bool DateFails = false;
KitDateTime FixedDate = {2001, 1, 1, 12, 0, 0};

// Joypads 1..4: a game controller when SDL knows the device's layout, else
// a plain joystick.
struct Pad {
    SDL_GameController* controller;
    SDL_Joystick* joystick;
    SDL_JoystickID id;
};
Pad Pads[4];

// Presses latched from their down event to the end of the frame whose pump
// received them. The key and button tables only say what is down when the
// pump ends, so without the latch a tap that goes down and up between two
// frames would never be seen; with it every press is held on at least the
// frame after it, and a tap on exactly that one.
bool LatchedKeys[SDL_NUM_SCANCODES];
uint8_t LatchedButtons[4][10];

// Game controller button of each of the ten pad buttons; Start is button 9,
// the pause button of the default layout. Buttons 7 and 8 are the triggers,
// which are axes.
constexpr int CONTROLLER_BUTTON_ORDER[10] = {SDL_CONTROLLER_BUTTON_A,
                                             SDL_CONTROLLER_BUTTON_B,
                                             SDL_CONTROLLER_BUTTON_X,
                                             SDL_CONTROLLER_BUTTON_Y,
                                             SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                             SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                             -1,
                                             -1,
                                             SDL_CONTROLLER_BUTTON_START,
                                             SDL_CONTROLLER_BUTTON_BACK};

// Classic PC scan code -> SDL scancode.
struct KeyPair {
    int code;
    SDL_Scancode scancode;
};
constexpr KeyPair KEY_MAP[] = {
    {1, SDL_SCANCODE_ESCAPE},
    {2, SDL_SCANCODE_1},
    {3, SDL_SCANCODE_2},
    {4, SDL_SCANCODE_3},
    {5, SDL_SCANCODE_4},
    {6, SDL_SCANCODE_5},
    {7, SDL_SCANCODE_6},
    {8, SDL_SCANCODE_7},
    {9, SDL_SCANCODE_8},
    {10, SDL_SCANCODE_9},
    {11, SDL_SCANCODE_0},
    {12, SDL_SCANCODE_MINUS},
    {13, SDL_SCANCODE_EQUALS},
    {14, SDL_SCANCODE_BACKSPACE},
    {15, SDL_SCANCODE_TAB},
    {16, SDL_SCANCODE_Q},
    {17, SDL_SCANCODE_W},
    {18, SDL_SCANCODE_E},
    {19, SDL_SCANCODE_R},
    {20, SDL_SCANCODE_T},
    {21, SDL_SCANCODE_Y},
    {22, SDL_SCANCODE_U},
    {23, SDL_SCANCODE_I},
    {24, SDL_SCANCODE_O},
    {25, SDL_SCANCODE_P},
    {26, SDL_SCANCODE_LEFTBRACKET},
    {27, SDL_SCANCODE_RIGHTBRACKET},
    {28, SDL_SCANCODE_RETURN},
    {29, SDL_SCANCODE_LCTRL},
    {30, SDL_SCANCODE_A},
    {31, SDL_SCANCODE_S},
    {32, SDL_SCANCODE_D},
    {33, SDL_SCANCODE_F},
    {34, SDL_SCANCODE_G},
    {35, SDL_SCANCODE_H},
    {36, SDL_SCANCODE_J},
    {37, SDL_SCANCODE_K},
    {38, SDL_SCANCODE_L},
    {39, SDL_SCANCODE_SEMICOLON},
    {40, SDL_SCANCODE_APOSTROPHE},
    {41, SDL_SCANCODE_GRAVE},
    {42, SDL_SCANCODE_LSHIFT},
    {43, SDL_SCANCODE_BACKSLASH},
    {44, SDL_SCANCODE_Z},
    {45, SDL_SCANCODE_X},
    {46, SDL_SCANCODE_C},
    {47, SDL_SCANCODE_V},
    {48, SDL_SCANCODE_B},
    {49, SDL_SCANCODE_N},
    {50, SDL_SCANCODE_M},
    {51, SDL_SCANCODE_COMMA},
    {52, SDL_SCANCODE_PERIOD},
    {53, SDL_SCANCODE_SLASH},
    {54, SDL_SCANCODE_RSHIFT},
    {55, SDL_SCANCODE_KP_MULTIPLY},
    {56, SDL_SCANCODE_LALT},
    {57, SDL_SCANCODE_SPACE},
    {58, SDL_SCANCODE_CAPSLOCK},
    {59, SDL_SCANCODE_F1},
    {60, SDL_SCANCODE_F2},
    {61, SDL_SCANCODE_F3},
    {62, SDL_SCANCODE_F4},
    {63, SDL_SCANCODE_F5},
    {64, SDL_SCANCODE_F6},
    {65, SDL_SCANCODE_F7},
    {66, SDL_SCANCODE_F8},
    {67, SDL_SCANCODE_F9},
    {68, SDL_SCANCODE_F10},
    {69, SDL_SCANCODE_NUMLOCKCLEAR},
    {70, SDL_SCANCODE_SCROLLLOCK},
    {71, SDL_SCANCODE_KP_7},
    {72, SDL_SCANCODE_KP_8},
    {73, SDL_SCANCODE_KP_9},
    {74, SDL_SCANCODE_KP_MINUS},
    {75, SDL_SCANCODE_KP_4},
    {76, SDL_SCANCODE_KP_5},
    {77, SDL_SCANCODE_KP_6},
    {78, SDL_SCANCODE_KP_PLUS},
    {79, SDL_SCANCODE_KP_1},
    {80, SDL_SCANCODE_KP_2},
    {81, SDL_SCANCODE_KP_3},
    {82, SDL_SCANCODE_KP_0},
    {83, SDL_SCANCODE_KP_PERIOD},
    {87, SDL_SCANCODE_F11},
    {88, SDL_SCANCODE_F12},
    {156, SDL_SCANCODE_KP_ENTER},
    {157, SDL_SCANCODE_RCTRL},
    {181, SDL_SCANCODE_KP_DIVIDE},
    {184, SDL_SCANCODE_RALT},
    {199, SDL_SCANCODE_HOME},
    {200, SDL_SCANCODE_UP},
    {201, SDL_SCANCODE_PAGEUP},
    {203, SDL_SCANCODE_LEFT},
    {205, SDL_SCANCODE_RIGHT},
    {207, SDL_SCANCODE_END},
    {208, SDL_SCANCODE_DOWN},
    {209, SDL_SCANCODE_PAGEDOWN},
    {210, SDL_SCANCODE_INSERT},
    {211, SDL_SCANCODE_DELETE},
};

SDL_Scancode ScancodeOf(int code) {
    for (const KeyPair& k : KEY_MAP) {
        if (k.code == code) return k.scancode;
    }
    return SDL_SCANCODE_UNKNOWN;
}

// The keyboard device's pad bits: arrows and keypad for directions (keypad
// 1, 3, 7, 9 give both of their directions), Z X C A S D Q W Esc Space for
// buttons 1..10.
int KeyboardPadState() {
    int bits = 0;
    if (IsKeyDown(KEY_DOWN) || IsKeyDown(KEY_NUMPAD2) || IsKeyDown(KEY_NUMPAD1) || IsKeyDown(KEY_NUMPAD3))
        bits |= PAD_BIT_DOWN;
    if (IsKeyDown(KEY_LEFT) || IsKeyDown(KEY_NUMPAD4) || IsKeyDown(KEY_NUMPAD1) || IsKeyDown(KEY_NUMPAD7))
        bits |= PAD_BIT_LEFT;
    if (IsKeyDown(KEY_RIGHT) || IsKeyDown(KEY_NUMPAD6) || IsKeyDown(KEY_NUMPAD3) || IsKeyDown(KEY_NUMPAD9))
        bits |= PAD_BIT_RIGHT;
    if (IsKeyDown(KEY_UP) || IsKeyDown(KEY_NUMPAD8) || IsKeyDown(KEY_NUMPAD7) || IsKeyDown(KEY_NUMPAD9))
        bits |= PAD_BIT_UP;
    for (int i = 0; i < 10; i++) {
        if (IsKeyDown(KEYBOARD_BUTTON_KEYS[i])) bits |= PAD_BIT_BUTTON1 << i;
    }
    return bits;
}

// Reads a joypad into ten buttons, a stick and a hat, the same shape for
// game controllers and plain joysticks, so one mapping makes the pad bits.
int JoypadState(int index) {
    const Pad& pad = Pads[index];
    uint8_t buttons[10] = {};
    int x = 0, y = 0, hat = 0;
    if (pad.controller) {
        SDL_GameController* c = pad.controller;
        const int* order = CONTROLLER_BUTTON_ORDER;
        for (int i = 0; i < 10; i++) {
            if (order[i] >= 0) buttons[i] = SDL_GameControllerGetButton(c, (SDL_GameControllerButton)order[i]);
        }
        buttons[6] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > KIT_STICK_THRESHOLD;
        buttons[7] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > KIT_STICK_THRESHOLD;
        x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
        y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP)) hat |= KIT_HAT_UP;
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) hat |= KIT_HAT_RIGHT;
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) hat |= KIT_HAT_DOWN;
        if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) hat |= KIT_HAT_LEFT;
    } else if (pad.joystick) {
        SDL_Joystick* j = pad.joystick;
        x = SDL_JoystickNumAxes(j) > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
        y = SDL_JoystickNumAxes(j) > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
        hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : 0;
        int count = SDL_JoystickNumButtons(j);
        for (int i = 0; i < 10 && i < count; i++) buttons[i] = SDL_JoystickGetButton(j, i);
    } else {
        return 0;
    }
    for (int i = 0; i < 10; i++) buttons[i] |= LatchedButtons[index][i];
    return KitPadBits(buttons, x, y, hat);
}

void OpenPad(int device_index) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    for (const Pad& p : Pads) {
        if ((p.controller || p.joystick) && p.id == id) return;
    }
    for (Pad& p : Pads) {
        if (p.controller || p.joystick) continue;
        if (SDL_IsGameController(device_index)) {
            p.controller = SDL_GameControllerOpen(device_index);
            p.joystick = p.controller ? SDL_GameControllerGetJoystick(p.controller) : nullptr;
        } else {
            p.joystick = SDL_JoystickOpen(device_index);
        }
        if (p.joystick) p.id = SDL_JoystickInstanceID(p.joystick);
        return;
    }
}

// Index in Pads of the open pad with this instance id, or -1.
int PadIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < 4; i++) {
        if ((Pads[i].controller || Pads[i].joystick) && Pads[i].id == id) return i;
    }
    return -1;
}

void LatchControllerButton(SDL_JoystickID id, int button) {
    const int index = PadIndexOf(id);
    if (index < 0 || !Pads[index].controller) return;
    for (int i = 0; i < 10; i++) {
        if (CONTROLLER_BUTTON_ORDER[i] == button) LatchedButtons[index][i] = 1;
    }
}

// A game controller's buttons are latched from its own events, which name
// them by layout; the raw joystick events under it are left out.
void LatchJoystickButton(SDL_JoystickID id, int button) {
    const int index = PadIndexOf(id);
    if (index < 0 || Pads[index].controller || button < 0 || button >= 10) return;
    LatchedButtons[index][button] = 1;
}

void ClosePad(Pad* p) {
    if (p->controller) SDL_GameControllerClose(p->controller);
    else if (p->joystick) SDL_JoystickClose(p->joystick);
    *p = Pad{};
}

void ForgetLatchedPresses() {
    std::memset(LatchedKeys, 0, sizeof LatchedKeys);
    std::memset(LatchedButtons, 0, sizeof LatchedButtons);
}

void CloseWindow() {
    ForgetLatchedPresses();
    for (Pad& p : Pads) ClosePad(&p);
    if (Screen) SDL_DestroyTexture(Screen);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (BackSurface) SDL_FreeSurface(BackSurface);
    if (Window) SDL_DestroyWindow(Window);
    Screen = nullptr;
    Renderer = nullptr;
    BackSurface = nullptr;
    Window = nullptr;
}

// SDL learns which keys are down from the window's events: a key pressed
// before the window existed (Ctrl for the start-up benchmark) is only known
// once the window has the keyboard focus, when SDL compares its key table
// with the system's. A window manager may hand out the focus a little after
// the window appears, later than the first pass asks for Ctrl, so the kit
// waits for it here, for a short while at most. The pumped events stay
// queued for ProcessMessage.
constexpr Uint32 FOCUS_WAIT_MILLISECONDS = 500;

void SettleKeyboardState() {
    SDL_RaiseWindow(Window);
    const Uint32 start = SDL_GetTicks();
    SDL_PumpEvents();
    while (SDL_GetKeyboardFocus() != Window && SDL_GetTicks() - start < FOCUS_WAIT_MILLISECONDS &&
           EndFromOutside.load(std::memory_order_relaxed) == 0) {
        SDL_Delay(5);
        SDL_PumpEvents();
    }
    // The key table is brought up to date by the events that come with the focus.
    SDL_PumpEvents();
}

// Notes why the start failed, in the platform's words, and returns -1.
int FailStartWith(const char* what) {
    std::snprintf(StartFailure, sizeof StartFailure, "%s (%s)", what, SDL_GetError());
    return -1;
}

// SDL's video drivers that draw nowhere a player could see.
bool ShowsAWindow(const char* driver) {
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 &&
           std::strcmp(driver, "evdev") != 0;
}

// The video drivers that show a picture to a player. SDL would otherwise
// fall back to its offscreen or dummy driver where there is no display, and
// the game would run unseen. A driver named in SDL_VIDEODRIVER still wins
// (StartWindow refuses one that shows no window); the variable set to
// nothing names none, and is taken as unset.
void PreferDisplayDrivers() {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    if (named != nullptr && named[0] == '\0') unsetenv("SDL_VIDEODRIVER");
    char list[256] = "";
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || !ShowsAWindow(name)) continue;
        if (list[0] != '\0') std::strncat(list, ",", sizeof list - std::strlen(list) - 1);
        std::strncat(list, name, sizeof list - std::strlen(list) - 1);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, list);
}

// Only a flag: nothing else is safe inside a signal handler.
void OnEndFromOutside(int) { EndFromOutside.store(1, std::memory_order_relaxed); }

// Restarted system calls: a file read or a wait that the signal lands in
// goes on, and the game looks at the flag at its next step. A signal the
// program was started with ignored (a hang-up under nohup) stays ignored.
void CatchEndFromOutside(int signal_number) {
    struct sigaction action = {};
    if (sigaction(signal_number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = OnEndFromOutside;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

// The window just made: ends from outside watched, and on an X display the
// full-screen window given the whole screen. Where the program caught no
// ends from outside itself, SDL turns SIGINT and SIGTERM into a quit event;
// a closed terminal (SIGHUP) ends the run the same way, at the next pump.
void SettleWindow() {
    CatchEndFromOutside(SIGHUP);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        KitWatchX11Display();
        if (!Windowed) KitFitX11FullScreen(Window);
    }
}

// The largest 4:3 rectangle of the picture that fits a w x h window, in its
// middle: the same letterbox the renderer's logical size makes.
SDL_Rect Letterbox(int w, int h) {
    SDL_Rect r;
    if ((int64_t)w * KIT_SCREEN_HEIGHT > (int64_t)h * KIT_SCREEN_WIDTH) {
        r.h = h;
        r.w = (int)((int64_t)h * KIT_SCREEN_WIDTH / KIT_SCREEN_HEIGHT);
    } else {
        r.w = w;
        r.h = (int)((int64_t)w * KIT_SCREEN_HEIGHT / KIT_SCREEN_WIDTH);
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

// A picture row's changes are found in chunks of eight pixels.
constexpr int CHUNK_PIXELS = 8;
constexpr int ROW_CHUNKS = KIT_SCREEN_WIDTH / CHUNK_PIXELS;

// The window columns' picture columns, for one width, in blocks of eight
// window columns. Scaling up, the picture pixels of a block lie within eight
// of its first: the block is one load and one permute, offsets giving each
// column's place in the load.
struct ScaleColumns {
    int32_t width;     // of the window rectangle the table is for; 0 = none yet
    int32_t permuted;  // leading blocks made by the permute
    alignas(32) int32_t columns[KIT_SCALE_MAX_WIDTH];
    alignas(32) int32_t offsets[KIT_SCALE_MAX_WIDTH];
    // The blocks that show picture chunk c: first_block[c] up to end_block[c].
    int32_t first_block[ROW_CHUNKS];
    int32_t end_block[ROW_CHUNKS];
};

// The first window column that shows picture column c (w when none does).
int FirstWindowColumn(int c, int w) { return (int)(((int64_t)c * w + KIT_SCREEN_WIDTH - 1) / KIT_SCREEN_WIDTH); }

void FillScaleColumns(ScaleColumns* t, int w) {
    t->width = w;
    t->permuted = 0;
    for (int x = 0; x < w; x++) t->columns[x] = (int32_t)((int64_t)x * KIT_SCREEN_WIDTH / w);
    for (int b = 0; b < w / 8; b++) {
        const int x = b * 8;
        const int32_t first = t->columns[x];
        // The load must stay inside the picture's row and take every column.
        if (first + 8 > KIT_SCREEN_WIDTH || t->columns[x + 7] - first >= 8) break;
        for (int i = 0; i < 8; i++) t->offsets[x + i] = t->columns[x + i] - first;
        t->permuted++;
    }
    for (int c = 0; c < ROW_CHUNKS; c++) {
        const int x0 = FirstWindowColumn(c * CHUNK_PIXELS, w), x1 = FirstWindowColumn((c + 1) * CHUNK_PIXELS, w);
        t->first_block[c] = x0 / 8;
        t->end_block[c] = x1 > x0 ? (x1 - 1) / 8 + 1 : x0 / 8;  // scaling down, a chunk may show nowhere
    }
}

// Bit c of mask: chunk c of the row now differs from the one shown, which
// takes it.
__attribute__((target("avx2"))) void TakeChangedChunksAvx2(const uint32_t* now, uint32_t* shown, uint64_t mask[2]) {
    mask[0] = mask[1] = 0;
    for (int c = 0; c < ROW_CHUNKS; c++) {
        const __m256i a = _mm256_loadu_si256((const __m256i*)(now + c * CHUNK_PIXELS));
        const __m256i b = _mm256_loadu_si256((const __m256i*)(shown + c * CHUNK_PIXELS));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1) continue;
        _mm256_storeu_si256((__m256i*)(shown + c * CHUNK_PIXELS), a);
        mask[c >> 6] |= uint64_t{1} << (c & 63);
    }
}

void TakeChangedChunks(const uint32_t* now, uint32_t* shown, uint64_t mask[2]) {
    mask[0] = mask[1] = 0;
    for (int c = 0; c < ROW_CHUNKS; c++) {
        const size_t at = (size_t)c * CHUNK_PIXELS;
        if (std::memcmp(now + at, shown + at, CHUNK_PIXELS * sizeof(uint32_t)) == 0) continue;
        std::memcpy(shown + at, now + at, CHUNK_PIXELS * sizeof(uint32_t));
        mask[c >> 6] |= uint64_t{1} << (c & 63);
    }
}

// The first chunk from c on whose bit in mask is set (or clear, with
// set false); ROW_CHUNKS when there is none.
int NextChunk(const uint64_t mask[2], int c, bool set) {
    while (c < ROW_CHUNKS) {
        const uint64_t word = (set ? mask[c >> 6] : ~mask[c >> 6]) >> (c & 63);
        if (word != 0) return std::min(c + __builtin_ctzll(word), ROW_CHUNKS);
        c = (c | 63) + 1;
    }
    return ROW_CHUNKS;
}

// Blocks b0..b1 - 1 of the window row(s) d0 (and d1) from picture row s.
void ScaleBlocks(uint32_t* d0, uint32_t* d1, const uint32_t* s, const ScaleColumns& t, int b0, int b1) {
    const int x0 = b0 * 8, x1 = std::min(b1 * 8, t.width);
    for (int x = x0; x < x1; x++) d0[x] = s[t.columns[x]];
    if (d1) std::memcpy(d1 + x0, d0 + x0, (size_t)(x1 - x0) * sizeof(uint32_t));
}

__attribute__((target("avx2"))) void ScaleBlocksAvx2(uint32_t* d0, uint32_t* d1, const uint32_t* s,
                                                     const ScaleColumns& t, int b0, int b1) {
    int b = b0;
    for (; b < b1 && b < t.permuted; b++) {
        const int x = b * 8;
        const __m256i at = _mm256_load_si256((const __m256i*)(t.offsets + x));
        const __m256i picture = _mm256_loadu_si256((const __m256i*)(s + t.columns[x]));
        const __m256i block = _mm256_permutevar8x32_epi32(picture, at);
        _mm256_storeu_si256((__m256i*)(d0 + x), block);
        if (d1) _mm256_storeu_si256((__m256i*)(d1 + x), block);
    }
    if (b < b1) ScaleBlocks(d0, d1, s, t, b, b1);
}

// The picture into the window's surface, copied or scaled by nearest
// neighbour, with black bars around it. Only picture rows first..last
// changed since the last time unless whole is set; the surface keeps what it
// was given, so only their band is made and handed to the display. The
// surface is asked for each time, as SDL makes it anew when the window's
// size changes, and a new one is filled whole.
int PresentOnWindowSurface(int first, int last, bool whole) {
    static SDL_Surface* filled = nullptr;
    static int filled_w = 0, filled_h = 0;
    SDL_Surface* target = SDL_GetWindowSurface(Window);
    if (target == nullptr) return -1;
    if (target != filled || target->w != filled_w || target->h != filled_h) whole = true;
    const SDL_Rect r = Letterbox(target->w, target->h);
    const bool scaled = r.w != KIT_SCREEN_WIDTH || r.h != KIT_SCREEN_HEIGHT;
    const bool own_scaler = target->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(target) &&
                            r.w <= KIT_SCALE_MAX_WIDTH;
    if (scaled && !own_scaler) whole = true;
    if (whole) {
        first = 0;
        last = KIT_SCREEN_HEIGHT - 1;
        const uint32_t black = SDL_MapRGB(target->format, 0, 0, 0);
        const SDL_Rect bars[4] = {{0, 0, target->w, r.y},
                                  {0, r.y + r.h, target->w, target->h - r.y - r.h},
                                  {0, r.y, r.x, r.h},
                                  {r.x + r.w, r.y, target->w - r.x - r.w, r.h}};
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(target, &bar, black);
        }
    }
    // What the window is given is kept, to find what changed by the next
    // time; the scaler keeps it itself as it compares, row by row.
    const bool by_blocks = scaled && own_scaler && !whole;
    if (!by_blocks)
        std::memcpy(Presented + first * KIT_SCREEN_WIDTH, KitBack + first * KIT_SCREEN_WIDTH,
                    (size_t)(last - first + 1) * KIT_SCREEN_WIDTH * sizeof(uint32_t));
    // Window rows y0..y1 show picture rows first..last (row y shows y * 480 / r.h).
    const int y0 = (int)(((int64_t)first * r.h + KIT_SCREEN_HEIGHT - 1) / KIT_SCREEN_HEIGHT);
    const int y1 = (int)(((int64_t)(last + 1) * r.h + KIT_SCREEN_HEIGHT - 1) / KIT_SCREEN_HEIGHT) - 1;
    if (!scaled) {
        SDL_Rect from = {0, first, KIT_SCREEN_WIDTH, last - first + 1};
        SDL_Rect to = {r.x, r.y + first, KIT_SCREEN_WIDTH, last - first + 1};
        SDL_BlitSurface(BackSurface, &from, target, &to);
    } else if (own_scaler) {
        // Only the blocks of a row whose pixels changed are made again.
        KitScalePicture(KitBack, by_blocks ? Presented : nullptr, (uint8_t*)target->pixels, target->pitch, r.x, r.y,
                        r.w, r.h, first, last);
    } else {
        SDL_Rect to = r;
        SDL_BlitScaled(BackSurface, nullptr, target, &to);
    }
    filled = target;
    filled_w = target->w;
    filled_h = target->h;
    if (CaptureWanted) {
        CaptureWanted = false;
        CaptureDone = target->w == KIT_SCREEN_WIDTH && target->h == KIT_SCREEN_HEIGHT &&
                      SDL_ConvertPixels(KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, target->format->format, target->pixels,
                                        target->pitch, SDL_PIXELFORMAT_RGB888, Captured,
                                        KIT_SCREEN_WIDTH * sizeof(uint32_t)) == 0;
        if (CaptureDone) {
            for (uint32_t& p : Captured) p &= 0xFFFFFF;
        }
    }
    if (whole) return SDL_UpdateWindowSurface(Window) == 0 ? 0 : -1;
    const SDL_Rect band = {r.x, r.y + y0, r.w, y1 - y0 + 1};
    return SDL_UpdateWindowSurfaceRects(Window, &band, 1) == 0 ? 0 : -1;
}

int StartWindow() {
    PreferDisplayDrivers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        FailStartWith("no display could be opened");
        SDL_Quit();
        return -1;
    }
    // The environment can still name a driver that draws nowhere: the game
    // would run unseen, so it does not start on one.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && !ShowsAWindow(driver)) {
        std::snprintf(StartFailure, sizeof StartFailure,
                      "the video driver %s, named by SDL_VIDEODRIVER, shows no window (unset the variable to play)",
                      driver);
        SDL_Quit();
        return -1;
    }
    // Opening the display may take a while; an end from outside meanwhile
    // makes no window.
    if (EndFromOutside.load(std::memory_order_relaxed) != 0) {
        std::snprintf(StartFailure, sizeof StartFailure, "ended from outside while the display opened");
        SDL_Quit();
        return -1;
    }
    if (SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
        FailStartWith("the timer and joypads cannot be started");
        SDL_Quit();
        return -1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the game paces itself
    // The window surface straight on the display's own image transfer, not
    // on a texture of a renderer SDL would make behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = Windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    Window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, KIT_SCREEN_WIDTH,
                              KIT_SCREEN_HEIGHT, flags);
    if (Window) {
        BackSurface = SDL_CreateRGBSurfaceWithFormatFrom(KitBack, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, 32,
                                                         KIT_SCREEN_WIDTH * sizeof(uint32_t), SDL_PIXELFORMAT_RGB888);
        if (BackSurface) SDL_SetSurfaceBlendMode(BackSurface, SDL_BLENDMODE_NONE);
        if (BackSurface && SDL_GetWindowSurface(Window) == nullptr) {
            SDL_FreeSurface(BackSurface);
            BackSurface = nullptr;
        }
    }
    if (Window && BackSurface == nullptr) {
        Renderer = SDL_CreateRenderer(Window, -1, 0);
        if (Renderer == nullptr) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (Renderer) {
        // Letterboxed at the largest size that keeps the 4:3 picture whole.
        SDL_RenderSetLogicalSize(Renderer, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT);
        Screen = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, KIT_SCREEN_WIDTH,
                                   KIT_SCREEN_HEIGHT);
    }
    if (Screen == nullptr && BackSurface == nullptr) {
        FailStartWith(Window == nullptr ? "the window cannot be made" : "the window cannot be drawn into");
        CloseWindow();
        SDL_Quit();
        return -1;
    }
    SDL_ShowCursor(Windowed ? SDL_ENABLE : SDL_DISABLE);
    SettleWindow();
    for (int i = 0; i < SDL_NumJoysticks(); i++) OpenPad(i);
    SettleKeyboardState();
    return 0;
}

}  // namespace

int KitVirtualNow() { return VirtualClock; }

void KitScalePicture(const uint32_t* picture, uint32_t* shown, uint8_t* pixels, int pitch, int x, int y, int w,
                     int h, int first, int last) {
    static ScaleColumns table;
    if (w < 1 || w > KIT_SCALE_MAX_WIDTH || h < 1 || first < 0 || last >= KIT_SCREEN_HEIGHT) return;
    if (table.width != w) FillScaleColumns(&table, w);
    const bool avx2 = KitGetDrawPath() == KIT_DRAW_AVX2;
    for (int row = first; row <= last; row++) {
        const uint32_t* s = picture + row * KIT_SCREEN_WIDTH;
        uint32_t* was = shown ? shown + row * KIT_SCREEN_WIDTH : nullptr;
        uint64_t changed[2] = {~uint64_t{0}, ~uint64_t{0}};  // without shown, all of it
        if (was && avx2) TakeChangedChunksAvx2(s, was, changed);
        else if (was) TakeChangedChunks(s, was, changed);
        if ((changed[0] | changed[1]) == 0) continue;
        // Window rows wy0..wy1 - 1 show this picture row (none, scaling down).
        const int wy0 = (int)(((int64_t)row * h + KIT_SCREEN_HEIGHT - 1) / KIT_SCREEN_HEIGHT);
        const int wy1 = (int)(((int64_t)(row + 1) * h + KIT_SCREEN_HEIGHT - 1) / KIT_SCREEN_HEIGHT);
        if (wy0 >= wy1) continue;
        uint32_t* d0 = (uint32_t*)(pixels + (size_t)(y + wy0) * pitch) + x;
        uint32_t* d1 = wy0 + 1 < wy1 ? (uint32_t*)(pixels + (size_t)(y + wy0 + 1) * pitch) + x : nullptr;
        // Each run of changed chunks, as the blocks that show it.
        int made = 0;  // blocks below this one are made
        for (int c = NextChunk(changed, 0, true); c < ROW_CHUNKS;) {
            const int end = NextChunk(changed, c, false);
            const int b0 = std::max(table.first_block[c], made), b1 = table.end_block[end - 1];
            if (b0 < b1) {
                if (avx2) ScaleBlocksAvx2(d0, d1, s, table, b0, b1);
                else ScaleBlocks(d0, d1, s, table, b0, b1);
                made = b1;
            }
            c = NextChunk(changed, end, true);
        }
        // Rows past the second, scaling up by more than two, are the first's.
        for (int wy = wy0 + 2; wy < wy1; wy++)
            std::memcpy((uint32_t*)(pixels + (size_t)(y + wy) * pitch) + x, d0, (size_t)w * sizeof(uint32_t));
    }
}

int KitPadBits(const uint8_t buttons[10], int stick_x, int stick_y, int hat) {
    int bits = 0;
    if ((hat & KIT_HAT_DOWN) || stick_y > KIT_STICK_THRESHOLD) bits |= PAD_BIT_DOWN;
    if ((hat & KIT_HAT_LEFT) || stick_x < -KIT_STICK_THRESHOLD) bits |= PAD_BIT_LEFT;
    if ((hat & KIT_HAT_RIGHT) || stick_x > KIT_STICK_THRESHOLD) bits |= PAD_BIT_RIGHT;
    if ((hat & KIT_HAT_UP) || stick_y < -KIT_STICK_THRESHOLD) bits |= PAD_BIT_UP;
    for (int i = 0; i < 10; i++) {
        if (buttons[i]) bits |= PAD_BIT_BUTTON1 << i;
    }
    return bits;
}

// ---- Start, end, window ---------------------------------------------------

int SetKitLogEnabled(int enabled) { return 0; }

int ChangeWindowMode(int windowed) {
    Windowed = windowed != 0;
    return 0;
}

int SetScreenMode(int width, int height, int bits, int refresh) {
    return width == KIT_SCREEN_WIDTH && height == KIT_SCREEN_HEIGHT ? 0 : -1;
}

int SetMainWindowTitle(const char* title) {
    if (title == nullptr) return -1;
    std::snprintf(Title, sizeof Title, "%s", title);
    if (Window) SDL_SetWindowTitle(Window, Title);
    return 0;
}

int StartKit() {
    if (Started) return 0;
    KitResetDrawState();
    ClearDrawTarget();
    Quit = false;
    KitDisplayRefused = false;
    CaptureWanted = false;
    CaptureDone = false;
    StartFailure[0] = '\0';
    PresentNeeded = true;
    if (KitHeadlessMode) {
        if (FailStart) {
            std::snprintf(StartFailure, sizeof StartFailure, "the headless start was set to fail");
            return -1;
        }
    } else if (StartWindow() != 0) {
        return -1;
    }
    KitTextStart();
    KitAudioStart(!KitHeadlessMode);
    Started = true;
    return 0;
}

int ShutdownKit() {
    if (!Started) return -1;
    KitAudioStop();
    KitTextStop();
    KitFreeAllImages();
    // A display that refused a request has lost the window: taking it down
    // would only raise more refusals, and SDL's quit hands them back to
    // Xlib's handler, which ends the process with the wrong status.
    if (!KitHeadlessMode && !KitDisplayRefused) {
        CloseWindow();
        SDL_Quit();
    }
    Started = false;
    return 0;
}

int SetRunWhenInactive(int run) {
    // SDL keeps delivering frames to a window in the background, so the game
    // runs on either way.
    return 0;
}

int ProcessMessage() {
    if (KitHeadlessMode) return FailMessages || EndFromOutside.load(std::memory_order_relaxed) != 0 ? -1 : 0;
    if (!Started) return -1;
    // The frame before this pump has sampled its latched presses.
    ForgetLatchedPresses();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: Quit = true; break;
        case SDL_KEYDOWN:
            if (e.key.keysym.scancode > SDL_SCANCODE_UNKNOWN && e.key.keysym.scancode < SDL_NUM_SCANCODES)
                LatchedKeys[e.key.keysym.scancode] = true;
            break;
        case SDL_CONTROLLERBUTTONDOWN: LatchControllerButton(e.cbutton.which, e.cbutton.button); break;
        case SDL_JOYBUTTONDOWN: LatchJoystickButton(e.jbutton.which, e.jbutton.button); break;
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: PresentNeeded = true; break;
        case SDL_JOYDEVICEADDED: OpenPad(e.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED:
            for (Pad& p : Pads) {
                if ((p.controller || p.joystick) && p.id == e.jdevice.which) ClosePad(&p);
            }
            break;
        default: break;
        }
    }
    if (EndFromOutside.load(std::memory_order_relaxed) != 0 || KitDisplayRefused) Quit = true;
    return Quit ? -1 : 0;
}

int FlipScreen() {
    if (KitHeadlessMode) {
        if (CaptureWanted) {
            std::memcpy(Captured, KitBack, sizeof Captured);
            CaptureWanted = false;
            CaptureDone = true;
        }
        return 0;
    }
    if (!Started) return -1;
    const Uint32 now = SDL_GetTicks();
    const bool whole = CaptureWanted || PresentNeeded || now - PresentedAt >= REPRESENT_MILLISECONDS;
    if (BackSurface) {
        // Only the rows that changed go to the window, whole once a second.
        constexpr size_t ROW_BYTES = KIT_SCREEN_WIDTH * sizeof(uint32_t);
        int first = 0, last = KIT_SCREEN_HEIGHT - 1;
        if (!whole) {
            while (first < KIT_SCREEN_HEIGHT &&
                   std::memcmp(Presented + first * KIT_SCREEN_WIDTH, KitBack + first * KIT_SCREEN_WIDTH, ROW_BYTES) == 0)
                first++;
            if (first == KIT_SCREEN_HEIGHT) return 0;
            while (std::memcmp(Presented + last * KIT_SCREEN_WIDTH, KitBack + last * KIT_SCREEN_WIDTH, ROW_BYTES) == 0)
                last--;
        }
        PresentNeeded = false;
        if (whole) PresentedAt = now;
        return PresentOnWindowSurface(first, last, whole);
    }
    if (!whole &&
        std::memcmp(Presented, KitBack, sizeof Presented) == 0) {
        return 0;
    }
    std::memcpy(Presented, KitBack, sizeof Presented);
    PresentNeeded = false;
    PresentedAt = now;
    SDL_UpdateTexture(Screen, nullptr, KitBack, KIT_SCREEN_WIDTH * sizeof(uint32_t));
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Screen, nullptr, nullptr);
    if (CaptureWanted) {
        CaptureWanted = false;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(Renderer, &w, &h);
        CaptureDone = w == KIT_SCREEN_WIDTH && h == KIT_SCREEN_HEIGHT &&
                      SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_RGB888, Captured,
                                           KIT_SCREEN_WIDTH * sizeof(uint32_t)) == 0;
        if (CaptureDone) {
            for (uint32_t& p : Captured) p &= 0xFFFFFF;
        }
    }
    SDL_RenderPresent(Renderer);
    return 0;
}

void KitRequestFrameCapture() {
    CaptureWanted = true;
    CaptureDone = false;
}

int KitGetCapturedFrame(uint32_t* out) {
    if (!CaptureDone || out == nullptr) return -1;
    std::memcpy(out, Captured, sizeof Captured);
    return 0;
}

// ---- Input, clock, date ---------------------------------------------------

// SDL's name table needs no started subsystem, so the tools can name keys too.
const char* KeyName(int key_code) {
    SDL_Scancode sc = ScancodeOf(key_code);
    return sc == SDL_SCANCODE_UNKNOWN ? "" : SDL_GetScancodeName(sc);
}

int IsKeyDown(int key_code) {
    if (key_code < 0 || key_code >= KIT_KEY_CODE_COUNT) return 0;
    if (KitHeadlessMode) return ScriptedKeys[key_code] ? 1 : 0;
    if (!Started) return 0;
    SDL_Scancode sc = ScancodeOf(key_code);
    if (sc == SDL_SCANCODE_UNKNOWN) return 0;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (keys[sc] || LatchedKeys[sc]) return 1;
    // Some window systems report Ctrl only through the modifier state.
    SDL_Keymod mods = SDL_GetModState();
    if (key_code == KEY_LCONTROL && (mods & KMOD_LCTRL)) return 1;
    if (key_code == KEY_RCONTROL && (mods & KMOD_RCTRL)) return 1;
    return 0;
}

int GetPadState(int device) {
    if (device == PAD_KEYBOARD) return KeyboardPadState();
    if (device < 1 || device > 4) return 0;
    if (KitHeadlessMode) return ScriptedPads[device];
    if (!Started) return 0;
    return JoypadState(device - 1);
}

int GetMillisecondClock() {
    if (KitHeadlessMode) {
        int now = VirtualClock;
        VirtualClock += ClockStep;
        return now;
    }
    return (int)SDL_GetTicks();
}

int SleepMilliseconds(int ms) {
    if (ms <= 0) return 0;
    if (KitHeadlessMode) {
        VirtualClock += ms;
        SleptMilliseconds += ms;
        return 0;
    }
    SDL_Delay((Uint32)ms);
    return 0;
}

void NapBriefly() {
    if (KitHeadlessMode) return;
    const timespec nap = {0, 100 * 1000};
    nanosleep(&nap, nullptr);
}

int GetLocalDateTime(KitDateTime* out) {
    if (out == nullptr) return -1;
    if (KitHeadlessMode) {
        if (DateFails) return -1;
        *out = FixedDate;
        return 0;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == (std::time_t)-1 || localtime_r(&now, &local) == nullptr) return -1;
    *out =
        KitDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    return 0;
}

// ---- Headless controls ----------------------------------------------------

void KitSelectHeadless() {
    if (!Started) KitHeadlessMode = true;
}

int KitIsHeadless() { return KitHeadlessMode ? 1 : 0; }

void KitSetClockStep(int ms_per_read) { ClockStep = ms_per_read < 0 ? 0 : ms_per_read; }
void KitAdvanceClock(int ms) { VirtualClock += ms; }
int KitPeekClock() { return VirtualClock; }
int KitSleptMilliseconds() { return SleptMilliseconds; }

void KitSetKeyDown(int key_code, int down) {
    if (key_code >= 0 && key_code < KIT_KEY_CODE_COUNT) ScriptedKeys[key_code] = down ? 1 : 0;
}

void KitReleaseAllKeys() {
    std::memset(ScriptedKeys, 0, sizeof ScriptedKeys);
    std::memset(ScriptedPads, 0, sizeof ScriptedPads);
}

void KitSetPadState(int device, int bits) {
    if (device >= 1 && device <= 4) ScriptedPads[device] = bits;
}

void KitCatchEndsFromOutside() {
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) CatchEndFromOutside(signal_number);
}

int KitEndedFromOutside() { return EndFromOutside.load(std::memory_order_relaxed) != 0 ? 1 : 0; }

void KitSetStartFailure(int fail) { FailStart = fail != 0; }

const char* KitStartFailure() { return StartFailure; }
void KitSetMessageFailure(int fail) { FailMessages = fail != 0; }

void KitSetDateTime(const KitDateTime* when) {
    DateFails = when == nullptr;
    if (when) FixedDate = *when;
}
