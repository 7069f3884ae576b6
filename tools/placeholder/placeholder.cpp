/*
 * Builds the generated placeholder files and their parts. Each archive writer builds its archive
 * in memory and hands it to WritePlaceholderFile, which makes the folder and then writes the file
 * atomically. Colour tables hold 256 entries of four bytes, blue, green, red and a spare, and
 * SetColour fills each one. All box, outline, border and disc painting goes through FillBox, which
 * clips to the picture. Sounds are sine waves shaped by a half-sine envelope and passed to
 * BuildWave.
 */
#include "tools/placeholder/placeholder.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "fighters/roster.h"
#include "shell/archive_format.h"
#include "shell/file_util.h"

namespace {

constexpr double PI = 3.14159265358979;

}  // namespace

bool WritePlaceholderFile(const std::string& path, const ByteBuffer& bytes) {
    std::error_code ec;
    // Passing ec keeps create_directories from throwing. A folder that cannot be made is not
    // reported here; only the failed write below is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!WriteFileAtomically(path.c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "placeholder: %s cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

// Each of the four archive writers returns whatever WritePlaceholderFile returns, so it gives
// false only when the write fails.
bool WriteImageArchiveFile(const std::string& path, const std::vector<ByteBuffer>& bitmaps) {
    ByteBuffer archive;
    BuildImageArchive(bitmaps, &archive);
    return WritePlaceholderFile(path, archive);
}

bool WriteSharedImageArchiveFile(const std::string& path, const std::vector<ByteBuffer>& bitmaps,
                                 const std::vector<uint32_t>& blocks) {
    ByteBuffer archive;
    BuildSharedImageArchive(bitmaps, blocks, &archive);
    return WritePlaceholderFile(path, archive);
}

bool WriteSoundArchiveFile(const std::string& path, const std::vector<ByteBuffer>& waves) {
    ByteBuffer archive;
    BuildSoundArchive(waves, &archive);
    return WritePlaceholderFile(path, archive);
}

bool WriteSharedSoundArchiveFile(const std::string& path, const std::vector<ByteBuffer>& waves,
                                 const std::vector<uint32_t>& blocks) {
    ByteBuffer archive;
    BuildSharedSoundArchive(waves, blocks, &archive);
    return WritePlaceholderFile(path, archive);
}

void SetColour(uint8_t colours[1024], int index, double r, double g, double b) {
    // Clamps each channel to 0..255 and rounds. For example, 0.5 gives lround(127.5) = 128, and
    // -0.2 gives 0.
    auto byte = [](double v) { return static_cast<uint8_t>(v <= 0 ? 0 : (v >= 1 ? 255 : std::lround(v * 255))); };
    uint8_t* entry = colours + 4 * index;
    entry[0] = byte(b);
    entry[1] = byte(g);
    entry[2] = byte(r);
    entry[3] = 0;
    // Only index 0 may be pure black. Any other entry that rounds to 0,0,0 gets a blue byte of 1,
    // so it is never taken for index 0.
    if (index != 0 && entry[0] == 0 && entry[1] == 0 && entry[2] == 0) entry[0] = 1;
}

void SetInk(uint8_t colours[1024], int index, int r, int g, int b) {
    SetColour(colours, index, r / 255.0, g / 255.0, b / 255.0);
}

// Index 0 stays all zero from the memset. For the other indexes, t = i/255 and the lightness rises
// from 0.25 + 0.75/255 at i=1 to 1.0 at i=255. Each channel is a sine of t shifted by variant ×
// 0.9 radians, so each variant turns the hue.
void MakeColours(int variant, uint8_t colours[1024]) {
    std::memset(colours, 0, 1024);
    for (int i = 1; i < 256; ++i) {
        const double t = i / 255.0;
        const double shift = variant * 0.9;
        const double light = 0.25 + 0.75 * t;
        SetColour(colours, i, light * (0.5 + 0.5 * std::sin(6.0 * t + 4.0 + shift)),
                  light * (0.35 + 0.35 * std::sin(5.0 * t + 2.5 + shift)),
                  light * (0.55 + 0.45 * std::sin(4.0 * t + 1.0 + shift)));
    }
}

void AppendPaletteRow(ByteBuffer* file, const uint8_t colours[1024]) {
    uint8_t row[PALETTE_ROW_SIZE];
    BuildPaletteRow(colours, row);
    file->insert(file->end(), row, row + PALETTE_ROW_SIZE);
}

ByteBuffer PaletteFileOf(const uint8_t colours[1024]) {
    ByteBuffer file;
    AppendPaletteRow(&file, colours);
    return file;
}

Picture MakePicture(int w, int h, uint8_t fill) {
    return Picture{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, fill)};
}

// Corners are clamped to the picture before any row is written, so the memset never leaves the
// buffer. For example, x1=-3 and x2=9 on a picture with w=4 fill columns 0..3. A box wholly off
// one side ends with x1 > x2 or y1 > y2 and paints nothing.
void FillBox(Picture* p, int x1, int y1, int x2, int y2, uint8_t index) {
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 >= p->w) x2 = p->w - 1;
    if (y2 >= p->h) y2 = p->h - 1;
    if (x1 > x2) return;
    for (int y = y1; y <= y2; ++y) std::memset(&p->px[static_cast<size_t>(y) * p->w + x1], index, x2 - x1 + 1);
}

void OutlineBox(Picture* p, int x1, int y1, int x2, int y2, uint8_t index) {
    FillBox(p, x1, y1, x2, y1, index);
    FillBox(p, x1, y2, x2, y2, index);
    FillBox(p, x1, y1, x1, y2, index);
    FillBox(p, x2, y1, x2, y2, index);
}

void Border(Picture* p, int thickness, uint8_t index) {
    FillBox(p, 0, 0, p->w - 1, thickness - 1, index);
    FillBox(p, 0, p->h - thickness, p->w - 1, p->h - 1, index);
    FillBox(p, 0, 0, thickness - 1, p->h - 1, index);
    FillBox(p, p->w - thickness, 0, p->w - 1, p->h - 1, index);
}

// Each row's half width is floor(sqrt(r² − y²)). For r=2, rows −2..2 get half widths 0, 1, 2, 1,
// 0, giving spans of 1, 3, 5, 3 and 1 pixels.
void FillDisc(Picture* p, int cx, int cy, int r, uint8_t index) {
    for (int y = -r; y <= r; ++y) {
        const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - y * y)));
        FillBox(p, cx - half, cy + y, cx + half, cy + y, index);
    }
}

ByteBuffer PictureBitmap(const Picture& p, const uint8_t colours[1024]) {
    ByteBuffer bmp;
    BuildBitmap8(p.w, p.h, p.px.data(), colours, &bmp);
    return bmp;
}

// fighter_id must be a valid index into FighterCodeTable.
std::string CodeInCapitals(int32_t fighter_id) {
    std::string code = FighterCodeTable[fighter_id];
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

// Each note restarts its phase and rides a half-sine envelope that peaks at mid-note, so every
// note starts and ends at zero. The peak sample is about loudness, so loudness must stay within
// the int16 range.
void BuildToneSequence(const double* notes, int count, int note_samples, int rate, double loudness, ByteBuffer* out) {
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(count) * note_samples);
    for (int n = 0; n < count; ++n) {
        for (int i = 0; i < note_samples; ++i) {
            const double env = std::sin(PI * i / note_samples);
            samples.push_back(static_cast<int16_t>(loudness * env * std::sin(2 * PI * notes[n] * i / rate)));
        }
    }
    BuildWave(samples.data(), samples.size(), rate, out);
}

// count = SOUND_RATE × ms / 1000, so 200 ms gives 4410 samples. The phase adds the current
// frequency each sample, so the pitch glides without jumps.
ByteBuffer SlidingTone(double from_hz, double to_hz, int ms, double loudness) {
    const int count = SOUND_RATE * ms / 1000;
    std::vector<int16_t> samples(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        phase += 2 * PI * (from_hz + (to_hz - from_hz) * t) / SOUND_RATE;
        samples[i] = static_cast<int16_t>(loudness * std::sin(PI * t) * std::sin(phase));
    }
    ByteBuffer out;
    BuildWave(samples.data(), samples.size(), SOUND_RATE, &out);
    return out;
}

void MakeTune(ByteBuffer* out, double pitch) {
    double notes[] = {220.0, 277.18, 329.63, 440.0, 329.63, 277.18};
    for (double& f : notes) f *= pitch;
    BuildToneSequence(notes, 6, SOUND_RATE / 4, SOUND_RATE, 6000, out);
}
