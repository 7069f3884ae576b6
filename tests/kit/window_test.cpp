// The real SDL backend under a virtual X server: the window opens, the
// picture read back from its renderer is what the back buffer held, and a
// Ctrl key held down before the window opened reads as held once the kit
// has started, and the full-screen picture is whole on a screen larger than
// it with no window manager, read back from the X server itself. The checks run in a child copy of this test program started
// by xvfb-run, so the rest of the suite stays headless; they are skipped
// where xvfb-run is missing (and the key check where xdotool is).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "tools/shared/joined.h"
#include "x_screen.h"

namespace {

constexpr const char* CHILD_FLAG = "QV_KIT_WINDOW_CHILD";

TEST(KitWindow, ChildShowsTheBackBuffer) {
    if (std::getenv(CHILD_FLAG) == nullptr) GTEST_SKIP() << "runs only inside the Xvfb check";
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 16, 60);
    SetMainWindowTitle("Quorvane");
    ASSERT_EQ(StartKit(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    // A test picture: colour bars, a gradient and a few primitives.
    SetDrawTarget(KIT_BACK_SCREEN);
    ClearDrawTarget();
    for (int i = 0; i < 8; i++)
        DrawRect(i * 80, 0, i * 80 + 80, 240, MakeColor((i & 1) * 255, (i & 2) * 127, (i & 4) * 63), 1);
    for (int x = 0; x < 640; x++) DrawRect(x, 240, x + 1, 360, MakeColor(x * 255 / 639, 128, 255 - x * 255 / 639), 1);
    SetBlend(KIT_BLEND_ALPHA, 128);
    DrawRect(100, 100, 540, 400, MakeColor(255, 255, 255), 1);
    SetBlend(KIT_BLEND_NONE, 255);
    DrawLineSegment(0, 479, 639, 360, MakeColor(255, 255, 0), 1);
    DrawTextAt(10, 450, "Quorvane", MakeColor(255, 255, 255), 0);
    KitRequestFrameCapture();
    ASSERT_EQ(FlipScreen(), 0);
    std::vector<uint32_t> shown(640 * 480);
    ASSERT_EQ(KitGetCapturedFrame(shown.data()), 0);
    const uint32_t* back = KitBackBuffer();
    int differing = 0;
    for (int i = 0; i < 640 * 480; i++) differing += shown[i] != back[i];
    EXPECT_EQ(differing, 0);
    if (const char* out = std::getenv("QV_KIT_WINDOW_SHOT")) {
        EXPECT_EQ(KitWritePng(out, shown.data(), 640, 480), 0);
    }
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(ShutdownKit(), 0);

    // Full screen: a desktop-sized window that takes the same buffer.
    ChangeWindowMode(0);
    ASSERT_EQ(StartKit(), 0);
    DrawRect(0, 0, 640, 480, MakeColor(0, 0, 255), 1);
    EXPECT_EQ(FlipScreen(), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(ShutdownKit(), 0);
}

// The start-up scene asks for Ctrl on its first pass, right after the kit
// started: a key pressed before the window existed must already read as
// held then, and as released once it is let go.
TEST(KitWindow, ChildSeesCtrlHeldBeforeTheWindowOpened) {
    if (std::getenv(CHILD_FLAG) == nullptr) GTEST_SKIP() << "runs only inside the Xvfb check";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_EQ(std::system("xdotool keydown Control_L"), 0);
    ChangeWindowMode(0);
    SetScreenMode(640, 480, 16, 60);
    ASSERT_EQ(StartKit(), 0);
    EXPECT_EQ(IsKeyDown(KEY_LCONTROL), 1);
    EXPECT_EQ(IsKeyDown(KEY_RCONTROL), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(IsKeyDown(KEY_LCONTROL), 1) << "the first pass pumps messages before it asks";
    ASSERT_EQ(std::system("xdotool keyup Control_L"), 0);
    int released = 0;
    for (int i = 0; i < 200 && !released; i++) {
        ProcessMessage();
        released = IsKeyDown(KEY_LCONTROL) == 0;
        if (!released) usleep(5000);
    }
    EXPECT_TRUE(released);
    EXPECT_EQ(ShutdownKit(), 0);
}

// A key or pad button that goes down and up between two frames reads as held
// on the frame after it, and on that one frame only. The events are put on
// SDL's queue straight, as a tap shorter than a frame leaves them; SDL's own
// key table never sees them, so only the kit's latch can.
void PushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

constexpr int ESCAPE_PAD_BIT = PAD_BIT_BUTTON1 << 8;  // the keyboard's pause button

TEST(KitWindow, ChildSeesATapShorterThanAFrameOnce) {
    if (std::getenv(CHILD_FLAG) == nullptr) GTEST_SKIP() << "runs only inside the Xvfb check";
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 16, 60);
    ASSERT_EQ(StartKit(), 0);
    ASSERT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(IsKeyDown(KEY_ESCAPE), 0);

    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(IsKeyDown(KEY_ESCAPE), 1) << "the tap is seen on the frame after it";
    EXPECT_EQ(GetPadState(PAD_KEYBOARD) & ESCAPE_PAD_BIT, ESCAPE_PAD_BIT) << "and by every read in that frame";
    EXPECT_EQ(IsKeyDown(KEY_Z), 0);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(IsKeyDown(KEY_ESCAPE), 0) << "and not on the next one";
    EXPECT_EQ(GetPadState(PAD_KEYBOARD), 0);

    // Two taps of two keys in one frame: both seen, once.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_Z);
    PushKey(SDL_KEYUP, SDL_SCANCODE_Z);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    PushKey(SDL_KEYUP, SDL_SCANCODE_LEFT);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetPadState(PAD_KEYBOARD), PAD_BIT_BUTTON1 | PAD_BIT_LEFT);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetPadState(PAD_KEYBOARD), 0);

    // The same for a joypad button, on a virtual pad.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 10, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    ASSERT_EQ(ProcessMessage(), 0);  // the kit opens the new pad as joypad 1
    ASSERT_EQ(GetPadState(1), 0);
    SDL_Event e{};
    if (SDL_IsGameController(index)) {
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.which = id;
        e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        e.type = SDL_CONTROLLERBUTTONUP;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    } else {
        e.type = SDL_JOYBUTTONDOWN;
        e.jbutton.which = id;
        e.jbutton.button = 0;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        e.type = SDL_JOYBUTTONUP;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetPadState(1), PAD_BIT_BUTTON1);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetPadState(1), 0);
    SDL_JoystickDetachVirtual(index);
    EXPECT_EQ(ShutdownKit(), 0);
}

// A scripted tap through the X server: down and up reach the game within
// one frame, and the tap reads as held on exactly one frame.
TEST(KitWindow, ChildSeesAnXdotoolTapOnce) {
    if (std::getenv(CHILD_FLAG) == nullptr) GTEST_SKIP() << "runs only inside the Xvfb check";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    ChangeWindowMode(1);
    SetScreenMode(640, 480, 16, 60);
    ASSERT_EQ(StartKit(), 0);
    ASSERT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(std::system("xdotool key --delay 1 Escape"), 0);
    int frames_held = 0;
    for (int i = 0; i < 40; i++) {
        usleep(5000);
        ASSERT_EQ(ProcessMessage(), 0);
        frames_held += IsKeyDown(KEY_ESCAPE);
    }
    EXPECT_EQ(frames_held, 1);
    EXPECT_EQ(ShutdownKit(), 0);
}

// Frames made by draw(frame) and flipped 20 ms apart, so that the window has
// been given its size and shows the last when it is read back; then the X
// server's whole screen.
bool ShowFramesAndReadBack(int frames, std::vector<uint32_t>* screen, int* width, int* height,
                           const std::function<void(int)>& draw) {
    for (int frame = 0; frame < frames; frame++) {
        draw(frame);
        EXPECT_EQ(FlipScreen(), 0);
        EXPECT_EQ(ProcessMessage(), 0);
        SDL_Delay(20);
    }
    return ReadXScreen(screen, width, height);
}

// Full screen on a bare X server (no window manager) larger than the
// picture: marks in the picture's four corners, read back from the X
// server's own screen, are all where the letterboxed picture puts them.
TEST(KitWindow, ChildFillsTheScreenCornerToCorner) {
    if (std::getenv(CHILD_FLAG) == nullptr) GTEST_SKIP() << "runs only inside the Xvfb check";
    ChangeWindowMode(0);
    SetScreenMode(640, 480, 16, 60);
    ASSERT_EQ(StartKit(), 0);
    constexpr int MARK = 16;
    const struct {
        int x, y;  // the mark's top left in the picture
        uint8_t r, g, b;
    } marks[] = {{0, 0, 255, 0, 0}, {640 - MARK, 0, 0, 255, 0}, {0, 480 - MARK, 0, 0, 255},
                 {640 - MARK, 480 - MARK, 255, 255, 255}};
    std::vector<uint32_t> screen;
    int width = 0, height = 0;
    ASSERT_TRUE(ShowFramesAndReadBack(30, &screen, &width, &height, [&](int) {
        SetDrawTarget(KIT_BACK_SCREEN);
        ClearDrawTarget();
        for (const auto& m : marks) DrawRect(m.x, m.y, m.x + MARK, m.y + MARK, MakeColor(m.r, m.g, m.b), 1);
    }));
    // The picture at the largest scale that keeps it whole, centred.
    const double scale = std::min(width / 640.0, height / 480.0);
    const int left = (int)((width - 640 * scale) / 2), top = (int)((height - 480 * scale) / 2);
    for (const auto& m : marks) {
        const int x = left + (int)((m.x + MARK / 2) * scale), y = top + (int)((m.y + MARK / 2) * scale);
        const uint32_t pixel = screen[(size_t)y * width + x];
        const int r = (int)(pixel >> 16 & 255), g = (int)(pixel >> 8 & 255), b = (int)(pixel & 255);
        EXPECT_TRUE(std::abs(r - m.r) < 40 && std::abs(g - m.g) < 40 && std::abs(b - m.b) < 40)
            << "the mark at (" << m.x << ", " << m.y << ") of the picture, on a " << width << "x" << height
            << " screen at (" << x << ", " << y << "), reads " << r << " " << g << " " << b;
    }
    EXPECT_EQ(ShutdownKit(), 0);
}

// Full screen, frame after frame of which only a few rows change, as an
// animated menu gives them: read back from the X server, every pixel of the
// screen is the nearest picture pixel of the last frame, or black around it.
TEST(KitWindow, ChildFillsTheScreenWithEachChangedFrame) {
    if (std::getenv(CHILD_FLAG) == nullptr) GTEST_SKIP() << "runs only inside the Xvfb check";
    ChangeWindowMode(0);
    SetScreenMode(640, 480, 16, 60);
    ASSERT_EQ(StartKit(), 0);
    SetDrawTarget(KIT_BACK_SCREEN);
    for (int y = 0; y < 480; y++)
        DrawRect(0, y, 640, y + 1, MakeColor(y * 255 / 479, 255 - y * 255 / 479, (y * 7) & 255), 1);
    // Bands of rows that change, one each frame, after the window has settled.
    struct Band {
        int y1, y2, x;  // rows y1..y2 get a mark at x
    };
    const Band bands[] = {{0, 0, 0}, {1, 2, 10}, {100, 130, 300}, {239, 240, 600}, {470, 479, 631}, {479, 479, 5}};
    std::vector<uint32_t> screen;
    int width = 0, height = 0;
    ASSERT_TRUE(ShowFramesAndReadBack(40, &screen, &width, &height, [&](int frame) {
        if (frame < 30) return;
        const Band& b = bands[(frame - 30) % (sizeof bands / sizeof bands[0])];
        DrawRect(b.x, b.y1, b.x + 9, b.y2 + 1, MakeColor(frame * 6, 255, 0), 1);
    }));
    // The largest 4:3 rectangle that fits, centred.
    int w = width, h = width * 480 / 640;
    if (h > height) {
        h = height;
        w = height * 640 / 480;
    }
    const int left = (width - w) / 2, top = (height - h) / 2;
    const uint32_t* back = KitBackBuffer();
    int wrong = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const bool inside = x >= left && x < left + w && y >= top && y < top + h;
            const uint32_t expected = inside ? back[(y - top) * 480 / h * 640 + (x - left) * 640 / w] : 0;
            if (screen[(size_t)y * width + x] != expected && wrong++ == 0) {
                first_x = x;
                first_y = y;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "on a " << width << "x" << height << " screen, the first at (" << first_x << ", "
                        << first_y << ")";
    EXPECT_EQ(ShutdownKit(), 0);
}

TEST(KitWindow, OpensUnderXvfbAndPresentsTheBackBuffer) {
    if (std::getenv(CHILD_FLAG) != nullptr) GTEST_SKIP();
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or Xvfb is not installed";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    // One name per run, so test runs side by side never share the file.
    std::string shot = testing::TempDir() + "kit_window_shot_" + std::to_string(getpid()) + ".png";
    // Every check at 1024x768; the whole picture at 1280x1024 too, where it
    // is letterboxed.
    const struct {
        const char* screen;
        const char* filter;
    } runs[] = {{"1024x768", "KitWindow.Child*"}, {"1280x1024", "KitWindow.ChildFills*"}};
    for (const auto& run : runs) {
        const std::string command = Joined("env ", CHILD_FLAG, "=1 QV_KIT_WINDOW_SHOT='", shot,
                                           "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                                           "timeout 120 xvfb-run -a -s '-screen 0 ", run.screen, "x24 -noreset' '",
                                           self, "' --gtest_filter='", run.filter, "' 2>&1");
        // xvfb-run -a can lose the race for a display number to another X
        // server starting at the same moment; only then is the run tried again.
        std::string output;
        int status = -1;
        for (int attempt = 0; attempt < 3; attempt++) {
            FILE* p = popen(command.c_str(), "r");
            ASSERT_NE(p, nullptr);
            output.clear();
            char line[512];
            while (std::fgets(line, sizeof line, p)) output += line;
            status = pclose(p);
            if (output.find("[ RUN      ] KitWindow.Child") != std::string::npos) break;
        }
        EXPECT_EQ(status, 0) << run.screen << "\n" << output;
        EXPECT_NE(output.find("[  PASSED  ]"), std::string::npos) << run.screen << "\n" << output;
        EXPECT_EQ(output.find("[  FAILED  ]"), std::string::npos) << run.screen << "\n" << output;
    }
    EXPECT_EQ(access(shot.c_str(), R_OK), 0);
    std::remove(shot.c_str());
}

}  // namespace
