#pragma once
// Helpers for tests that draw into the headless kit: a fixture that starts it
// with a clean back buffer, and BMP and WAVE files built in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "kit/kit.h"

inline void PutLe16(std::vector<uint8_t>* v, size_t at, uint16_t x) {
    (*v)[at] = (uint8_t)x;
    (*v)[at + 1] = (uint8_t)(x >> 8);
}
inline void PutLe32(std::vector<uint8_t>* v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; i++) (*v)[at + i] = (uint8_t)(x >> (8 * i));
}

// A 24-bit BMP (bottom-up unless top_down) whose pixel (x, y) is colour(x, y).
inline std::vector<uint8_t> MakeBmp24(int w, int h, const std::function<uint32_t(int, int)>& colour,
                                      bool top_down = false) {
    int stride = ((w * 24 + 31) / 32) * 4;
    std::vector<uint8_t> f(54 + (size_t)stride * h, 0);
    f[0] = 'B';
    f[1] = 'M';
    PutLe32(&f, 2, (uint32_t)f.size());
    PutLe32(&f, 10, 54);
    PutLe32(&f, 14, 40);
    PutLe32(&f, 18, (uint32_t)w);
    PutLe32(&f, 22, (uint32_t)(top_down ? -h : h));
    PutLe16(&f, 26, 1);
    PutLe16(&f, 28, 24);
    for (int y = 0; y < h; y++) {
        int row = top_down ? y : h - 1 - y;
        for (int x = 0; x < w; x++) {
            uint32_t c = colour(x, y);
            size_t at = 54 + (size_t)row * stride + 3 * x;
            f[at] = (uint8_t)c;
            f[at + 1] = (uint8_t)(c >> 8);
            f[at + 2] = (uint8_t)(c >> 16);
        }
    }
    return f;
}

// An 8-bit BMP with a 256-entry colour table; pixel (x, y) is index(x, y).
inline std::vector<uint8_t> MakeBmp8(int w, int h, const uint32_t palette[256],
                                     const std::function<uint8_t(int, int)>& index) {
    int stride = ((w * 8 + 31) / 32) * 4;
    size_t offset = 54 + 1024;
    std::vector<uint8_t> f(offset + (size_t)stride * h, 0);
    f[0] = 'B';
    f[1] = 'M';
    PutLe32(&f, 2, (uint32_t)f.size());
    PutLe32(&f, 10, (uint32_t)offset);
    PutLe32(&f, 14, 40);
    PutLe32(&f, 18, (uint32_t)w);
    PutLe32(&f, 22, (uint32_t)h);
    PutLe16(&f, 26, 1);
    PutLe16(&f, 28, 8);
    for (int i = 0; i < 256; i++) {
        f[54 + 4 * i] = (uint8_t)palette[i];
        f[55 + 4 * i] = (uint8_t)(palette[i] >> 8);
        f[56 + 4 * i] = (uint8_t)(palette[i] >> 16);
    }
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) f[offset + (size_t)(h - 1 - y) * stride + x] = index(x, y);
    }
    return f;
}

// The 44-byte header of a PCM WAVE file at the start of f, whose data
// chunk holds data bytes.
inline void PutWaveHeader(std::vector<uint8_t>* f, int rate, int channels, int bits, uint32_t data) {
    const uint32_t bytes = bits / 8;
    std::memcpy(&(*f)[0], "RIFF", 4);
    PutLe32(f, 4, 36 + data);
    std::memcpy(&(*f)[8], "WAVE", 4);
    std::memcpy(&(*f)[12], "fmt ", 4);
    PutLe32(f, 16, 16);
    PutLe16(f, 20, 1);
    PutLe16(f, 22, (uint16_t)channels);
    PutLe32(f, 24, (uint32_t)rate);
    PutLe32(f, 28, (uint32_t)rate * channels * bytes);
    PutLe16(f, 32, (uint16_t)(channels * bytes));
    PutLe16(f, 34, (uint16_t)bits);
    std::memcpy(&(*f)[36], "data", 4);
    PutLe32(f, 40, data);
}

// A PCM WAVE of 8- or 16-bit samples (interleaved frames of channels
// values; an 8-bit value is stored offset by 128, as the format has it).
inline std::vector<uint8_t> MakePcmWave(int rate, int channels, int bits, const std::vector<int32_t>& samples) {
    const uint32_t data = (uint32_t)samples.size() * (bits / 8);
    std::vector<uint8_t> f(44 + data, 0);
    PutWaveHeader(&f, rate, channels, bits, data);
    for (size_t i = 0; i < samples.size(); i++) {
        if (bits == 8) f[44 + i] = (uint8_t)(samples[i] + 128);
        else PutLe16(&f, 44 + 2 * i, (uint16_t)samples[i]);
    }
    return f;
}

// A silent 16-bit mono PCM WAVE of the given length in milliseconds at 8000 Hz.
inline std::vector<uint8_t> MakeWave(int ms) {
    const uint32_t data = (uint32_t)(8000 * 2 * ms / 1000);
    std::vector<uint8_t> f(44 + data, 0);
    PutWaveHeader(&f, 8000, 1, 16, data);
    return f;
}

inline int MakeImage(const std::vector<uint8_t>& bmp) {
    return CreateImageFromMemory(bmp.data(), (int)bmp.size(), nullptr, 0, 1, 0);
}

// The date the headless kit starts with.
constexpr KitDateTime HEADLESS_START_DATE = {2001, 1, 1, 12, 0, 0};

// The headless kit as a fresh test program has it, not yet started: a kit an
// earlier test left running is stopped first, since StartKit keeps a running
// kit as it is, with its pictures, sounds, drawing state and music paths
// already said to be missing. No picture or sound made, no key or pad held,
// no scripted failure, the clock moving 1 ms a read, the kit's own date and
// an empty audio log.
inline void ResetHeadlessKit() {
    ShutdownKit();
    DeleteAllImages();  // made while no kit ran
    DeleteAllSounds();
    KitSelectHeadless();
    KitSetStartFailure(0);
    KitSetMessageFailure(0);
    KitReleaseAllKeys();
    KitSetClockStep(1);
    KitSetDateTime(&HEADLESS_START_DATE);
    KitClearAudioLog();
}

// Every test starts the headless kit with a black buffer, the whole screen as
// clip, no blending and no tint, and a clean audio log.
class HeadlessKit : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHeadlessKit();
        ASSERT_EQ(KitIsHeadless(), 1);
        ASSERT_EQ(StartKit(), 0);
        SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
        SetBlend(KIT_BLEND_NONE, 255);
        SetTint(255, 255, 255);
        SetTextSize(16);
        ClearDrawTarget();
        KitClearAudioLog();
    }
    void TearDown() override { ShutdownKit(); }

    static std::vector<uint32_t> Snapshot() {
        const uint32_t* b = KitBackBuffer();
        return std::vector<uint32_t>(b, b + KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT);
    }
    static int CountNonBlack() {
        int n = 0;
        const uint32_t* b = KitBackBuffer();
        for (int i = 0; i < KIT_SCREEN_WIDTH * KIT_SCREEN_HEIGHT; i++) n += b[i] != 0;
        return n;
    }
    static void Fill(uint32_t colour) {
        SetBlend(KIT_BLEND_NONE, 255);
        DrawRect(0, 0, KIT_SCREEN_WIDTH, KIT_SCREEN_HEIGHT, colour, 1);
    }
};
