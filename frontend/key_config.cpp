// The key configuration page of the options scene: each side picks its
// input device and the buttons of A, B, C, D, pause and spare. It reads the
// devices themselves, not the mapped player lines, and acts on a button only
// after a frame in which nothing was down anywhere (the quiet test), so the
// press that opened the page or changed a row does not assign itself.
#include <bit>

#include "frontend/menu.h"
#include "frontend/options.h"
#include "kit/kit.h"
#include "shell/draw.h"
#include "shell/input.h"

namespace {

constexpr int32_t KEYS_ENTRIES = 3;  // side 0, side 1, back
constexpr int32_t KEYS_ENTRY_BACK = 2;
constexpr int32_t KEYS_ROWS = 8;
constexpr int32_t KEYS_ROW_DEVICE = 0;
constexpr int32_t KEYS_ROW_BACK = 7;

// Devices in the order a press is looked for.
constexpr int32_t DEVICE_ORDER[5] = {1, 2, 3, 4, PAD_KEYBOARD};

bool Quiet() { return OptionsPadPrevious == 0; }

int32_t Buttons(int32_t state) { return state & PAD_BUTTON_MASK; }

// The first device in the search order with a button down, other than skip;
// 0 when there is none.
int32_t FirstDeviceWithButton(int32_t skip) {
    for (int32_t device : DEVICE_ORDER) {
        if (device != skip && Buttons(GetPadState(device)) != 0) return device;
    }
    return 0;
}

// Up and down on a device move a cursor around a ring, after a quiet frame;
// true when it moved.
bool MoveCursor(const OptionsWork* work, int32_t state, int32_t* cursor, int32_t count) {
    if (!Quiet()) return false;
    int32_t step = 0;
    if ((state & PAD_BIT_UP) != 0) {
        step = -1;
    } else if ((state & PAD_BIT_DOWN) != 0) {
        step = 1;
    } else {
        return false;
    }
    PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
    *cursor = StepInRing(*cursor, step, count);
    return true;
}

// Safe on any value, a mask from a damaged file included: the bit test is
// done unsigned, so no value overflows.
bool IsSingleButton(int32_t bits) { return Buttons(bits) == bits && std::has_single_bit(static_cast<uint32_t>(bits)); }

int32_t DevicePicture(int32_t device) {
    if (device >= 1 && device <= 4) return PIC_DEVICE_PAD + device - 1;
    return device == PAD_KEYBOARD ? PIC_DEVICE_KEYBOARD : -1;
}

int32_t ButtonPicture(int32_t mask) {
    if (!IsSingleButton(mask)) return -1;
    int32_t k = 0;
    while ((PAD_BIT_BUTTON1 << k) != mask) ++k;
    return PIC_BUTTON + k;
}

// Returns true when the page goes back to the main menu.
bool ChooseEntry(OptionsWork* work) {
    const int32_t state = GetPadState(work->inputs[0].device) | GetPadState(work->inputs[1].device);
    if (MoveCursor(work, state, &work->keys_side, KEYS_ENTRIES) || !Quiet()) return false;
    // A side takes the device it pressed a button on.
    const int32_t device = FirstDeviceWithButton(0);
    if (device == 0) return false;
    PlayOptionsSound(work, OPTIONS_SOUND_CONFIRM);
    if (work->keys_side == KEYS_ENTRY_BACK) return true;
    work->inputs[work->keys_side].device = device;
    work->keys_mode = 1;
    work->keys_row = KEYS_ROW_DEVICE;
    return false;
}

void AssignRow(OptionsWork* work) {
    const int32_t side = work->keys_side;
    InputConfig* config = &work->inputs[side];
    const int32_t state = GetPadState(config->device);
    MoveCursor(work, state, &work->keys_row, KEYS_ROWS);  // and the new row acts in the same frame
    const int32_t row = work->keys_row;
    if (row == KEYS_ROW_DEVICE) {
        // No quiet wait here: a button held on another device switches at once.
        const int32_t device = FirstDeviceWithButton(config->device);
        if (device != 0) {
            config->device = device;
            PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        }
    } else if (row == KEYS_ROW_BACK) {
        if (Buttons(state) != 0 && Quiet()) {
            PlayOptionsSound(work, OPTIONS_SOUND_CONFIRM);
            work->keys_mode = 0;
        }
    } else {
        // Exactly one new button; two at once, or the one already there,
        // change nothing. A button may serve several rows.
        const int32_t buttons = Buttons(state);
        int32_t* mask = &config->masks[INPUT_A + row - 1];  // rows 1..6: A, B, C, D, pause, spare
        if (buttons != *mask && Quiet() && IsSingleButton(buttons)) {
            *mask = buttons;
            PlayOptionsSound(work, OPTIONS_SOUND_MOVE);
        }
    }
}

void DrawKeyConfig(const OptionsWork* work) {
    DrawOptionsPicture(work, 0, 0, PIC_BACKGROUND);
    const int32_t s = work->keys_side;
    if (work->keys_mode == 0) {
        DrawDarkBox(16, 16, 367, 143);
    } else {
        DrawDarkBox(16, 16, 175, 143);
    }
    DrawOptionsPicture(work, 32, 32, PIC_KEYS_SIDE);
    DrawOptionsPicture(work, 32, 64, PIC_KEYS_SIDE + 1);
    DrawOptionsPicture(work, 32, 96, PIC_KEYS_BACK);
    if (work->keys_mode == 0) {
        DrawOptionsPicture(work, 224, 32, DevicePicture(work->inputs[0].device));
        DrawOptionsPicture(work, 224, 64, DevicePicture(work->inputs[1].device));
        DrawMarkBox(BLEND_ALPHA, 32, 32 + 32 * s, 351, 63 + 32 * s, 255, 0, 0);
        return;
    }
    const InputConfig* config = &work->inputs[s];
    DrawMarkBox(BLEND_ALPHA, 32, 32 + 32 * s, 159, 63 + 32 * s, 255, 64, 0);
    DrawDarkBox(192, 16 + 32 * s, 543, 303 + 32 * s);
    const int32_t top = 32 + 32 * s;
    DrawOptionsPicture(work, 208, top, DevicePicture(config->device));
    for (int32_t r = 1; r < KEYS_ROWS; ++r) {
        DrawOptionsPicture(work, 208, top + 32 * r, PIC_KEYS_ROW + r);
        if (r < KEYS_ROW_BACK)
            DrawOptionsPicture(work, 400, top + 32 * r, ButtonPicture(config->masks[INPUT_A + r - 1]));
    }
    const int32_t y = top + 32 * work->keys_row;
    DrawMarkBox(BLEND_ALPHA, 208, y, 335, y + 31, 255, 0, 0);
}

}  // namespace

void RunKeyConfig(OptionsWork* work) {
    bool to_menu = false;
    if (work->keys_mode == 0) {
        to_menu = ChooseEntry(work);
    } else {
        AssignRow(work);
    }
    DrawKeyConfig(work);
    if (to_menu) ReturnToOptionsMainMenu();
}
