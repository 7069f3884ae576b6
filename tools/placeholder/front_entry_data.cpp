// Placeholder data of the way into a fight: the title's captions and
// sounds, the select scene's pictures and sounds, and the select music.
// Every picture says what it is in plain text.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "frontend/select_scene.h"
#include "frontend/title_scene.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/picture.h"
#include "tools/placeholder/placeholder.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;
constexpr int RATE = 22050;

// Colour indexes of the select palette; 16..255 hold the shared ramp.
constexpr uint8_t INK_NONE = 0;  // black: transparent
constexpr uint8_t INK_WHITE = 1;
constexpr uint8_t INK_GREY = 3;
constexpr uint8_t INK_DARK = 4;
constexpr uint8_t INK_RED = 5;   // side 0
constexpr uint8_t INK_BLUE = 6;  // side 1
constexpr uint8_t INK_GOLD = 7;
constexpr uint8_t INK_NAVY = 9;
constexpr uint8_t RAMP = 16;

void SelectColours(uint8_t colours[1024]) {
    MakeColours(0, colours);
    // blue, green, red of the named inks
    const uint8_t named[][3] = {{0, 0, 0},     {255, 255, 255}, {200, 200, 200}, {128, 128, 128}, {60, 60, 60},
                                {40, 40, 220}, {230, 90, 40},   {60, 200, 240},  {90, 190, 60},   {60, 24, 20}};
    for (int i = 0; i < 10; ++i)
        for (int c = 0; c < 3; ++c) colours[4 * i + c] = named[i][c];
}

std::string Upper(const char* s) {
    std::string u = s;
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// A colour of the ramp for each id, spread so neighbours differ.
uint8_t RampInk(int id) { return static_cast<uint8_t>(RAMP + 40 + (id * 53) % 180); }

// A figure in the fighter's colour on a clear ground, named across its chest.
void AddPortraits(std::vector<Picture>* pictures) {
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        Picture p(128, 128, INK_NONE);
        const uint8_t ink = RampInk(id);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const int hx = x - 64, hy = y - 30;
                const bool head = hx * hx + hy * hy <= 18 * 18;
                const int half = 22 + (y - 52) / 2;  // the shoulders widen downwards
                const bool body = y >= 52 && x >= 64 - half && x <= 63 + half;
                if (head || body) p.Set(x, y, ink);
            }
        }
        p.Text(Upper(FighterCodes[id]).c_str(), 28, 0, 60, 128, 36, INK_WHITE);
        char line[32];
        std::snprintf(line, sizeof line, "fighter %d", id);
        p.Text(line, 12, 0, 100, 128, 16, INK_WHITE);
        pictures->push_back(p);
    }
}

void AddIcons(std::vector<Picture>* pictures) {
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        Picture p(32, 48, RampInk(id));
        p.Outline(1, INK_WHITE);
        p.Text(Upper(FighterCodes[id]).c_str(), 12, 0, 8, 32, 16, INK_WHITE);
        char number[8];
        std::snprintf(number, sizeof number, "%d", id);
        p.Text(number, 12, 0, 26, 32, 16, INK_WHITE);
        pictures->push_back(p);
    }
}

// Pictures of "data\sel.bin" in archive order.
std::vector<Picture> SelectPictures() {
    std::vector<Picture> pictures;
    pictures.emplace_back(8, 8, INK_WHITE);  // the block, drawn tinted black

    Picture pulse(SCREEN_W, SCREEN_H, INK_NONE);
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            pulse.Set(x, y, static_cast<uint8_t>(RAMP + 60 + 50 * std::sin((x - y) / 24.0)));
    pictures.push_back(pulse);

    // The background over it: a dark ground with clear diagonal stripes
    // that let the pulsing layer through.
    Picture background(SCREEN_W, SCREEN_H, INK_NONE);
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if ((x + y) / 48 % 3 != 0) background.Set(x, y, static_cast<uint8_t>(RAMP + 8 + y / 24));
    background.Outline(4, INK_NAVY);
    pictures.push_back(background);

    const uint8_t side_ink[2] = {INK_RED, INK_BLUE};
    for (int side = 0; side < 2; ++side) {
        Picture label(20, 16, INK_NONE);
        label.Text(side == 0 ? "1P" : "2P", 12, side_ink[side]);
        pictures.push_back(label);
        Picture frame(44, 60, INK_NONE);
        frame.Outline(2, side_ink[side]);
        pictures.push_back(frame);
    }
    Picture stage_frame(56, 140, INK_NONE);
    stage_frame.Outline(3, INK_GOLD);
    pictures.push_back(stage_frame);

    AddPortraits(&pictures);
    AddIcons(&pictures);

    Picture cover(32, 48, INK_NONE);
    cover.Checker(INK_DARK);
    pictures.push_back(cover);
    Picture stage_cover(44, 128, INK_NONE);
    stage_cover.Checker(INK_DARK);
    pictures.push_back(stage_cover);

    for (int id = 0; id < FIGHTER_IDS; ++id) {
        Picture plate(256, 48, INK_NONE);
        plate.Text(Upper(FighterCodes[id]).c_str(), 32, INK_GOLD);
        pictures.push_back(plate);
    }
    for (int c = 0; c < 4; ++c) {
        Picture label(256, 32, INK_NONE);
        char text[16];
        std::snprintf(text, sizeof text, "COLOUR %d", c + 1);
        label.Text(text, 20, INK_WHITE);
        pictures.push_back(label);
    }
    // Pictures 80..83 are not drawn by any scene.
    while (static_cast<int>(pictures.size()) < SEL_IMAGE_THUMBNAIL) {
        Picture spare(64, 16, INK_NONE);
        spare.Text(("spare " + std::to_string(pictures.size())).c_str(), 12, INK_GREY);
        pictures.push_back(spare);
    }
    for (int s = 0; s < STAGE_IDS; ++s) {
        Picture thumbnail(44, 128, RampInk(s + 7));
        thumbnail.Outline(1, INK_WHITE);
        char text[16];
        std::snprintf(text, sizeof text, "ST\n%d", s);
        thumbnail.Text(text, 14, INK_WHITE);
        pictures.push_back(thumbnail);
    }
    for (int s = 0; s < STAGE_IDS; ++s) {
        Picture name(500, 48, INK_NONE);
        char text[16];
        std::snprintf(text, sizeof text, "STAGE %d", s);
        name.Text(text, 32, INK_GOLD);
        pictures.push_back(name);
    }
    // The back menu; the chosen line is tinted red.
    for (const char* choice : {"BACK TO SELECT", "BACK TO TITLE"}) {
        Picture line(256, 32, INK_NONE);
        line.Text(choice, 20, INK_WHITE);
        pictures.push_back(line);
    }
    return pictures;
}

// A soft tone sliding from one frequency to another.
ByteBuffer Tone(double from_hz, double to_hz, int ms) {
    const int count = RATE * ms / 1000;
    std::vector<int16_t> samples(count);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        phase += 2 * M_PI * (from_hz + (to_hz - from_hz) * t) / RATE;
        samples[i] = static_cast<int16_t>(7000 * std::sin(M_PI * t) * std::sin(phase));
    }
    ByteBuffer out;
    BuildWave(samples.data(), samples.size(), RATE, &out);
    return out;
}

bool WriteSelectArchives(const std::string& root) {
    uint8_t colours[1024];
    SelectColours(colours);
    std::vector<ByteBuffer> bitmaps;
    for (const Picture& p : SelectPictures()) bitmaps.push_back(p.Bitmap(colours));
    if (static_cast<int>(bitmaps.size()) != SELECT_IMAGES) {
        std::fprintf(stderr, "placeholder: %zu select pictures instead of %d\n", bitmaps.size(), SELECT_IMAGES);
        return false;
    }
    ByteBuffer images;
    BuildImageArchive(bitmaps, &images);
    uint8_t row[PALETTE_ROW_SIZE];
    BuildPaletteRow(colours, row);

    // Waves: move, confirm, cancel, a name call per fighter (every
    // announcer sounds alike here), the two select voices.
    std::vector<ByteBuffer> waves = {Tone(900, 1100, 60), Tone(700, 1400, 120), Tone(900, 450, 120)};
    const uint32_t first_call = static_cast<uint32_t>(waves.size());
    for (int f = 0; f < SELECT_VOICED_FIGHTERS; ++f) waves.push_back(Tone(300 + 20 * f, 220 + 20 * f, 300));
    const uint32_t first_voice = static_cast<uint32_t>(waves.size());
    waves.push_back(Tone(500, 800, 200));
    waves.push_back(Tone(800, 500, 200));
    std::vector<uint32_t> block_of(SELECT_SOUND_ENTRIES, 0);  // unused entries share the move sound
    for (uint32_t i = 0; i < 3; ++i) block_of[SEL_SOUND_MOVE + i] = i;
    for (int f = 0; f < SELECT_VOICED_FIGHTERS; ++f) {
        for (int a = 0; a < ANNOUNCERS; ++a) block_of[SEL_SOUND_NAME_CALL + ANNOUNCERS * f + a] = first_call + f;
        block_of[SEL_SOUND_VOICE + 2 * f] = first_voice;
        block_of[SEL_SOUND_VOICE + 2 * f + 1] = first_voice + 1;
    }
    ByteBuffer sounds;
    BuildSharedSoundArchive(waves, block_of, &sounds);

    ByteBuffer tune;
    MakeTune(&tune, 1.335);  // a fourth above the title's
    return WritePlaceholderFile(root + "/data/sel.bin", images) &&
           WritePlaceholderFile(root + "/data/sel.pal", ByteBuffer(row, row + PALETTE_ROW_SIZE)) &&
           WritePlaceholderFile(root + "/wave/sel.bin", sounds) &&
           WritePlaceholderFile(root + "/music/select.dat", tune);
}

}  // namespace

void AddTitleCaptions(std::vector<ByteBuffer>* title_images) {
    const char* captions[TITLE_ENTRIES] = {"STORY",   "ARCADE",  "VERSUS",  "TRAINING", "REPLAY",
                                           "OPTIONS", "EXTRA 1", "EXTRA 2", "EXIT"};
    for (const char* caption : captions) {
        // True-colour white on black, so the menu's tints show as they are.
        const int w = 256, h = 24;
        const std::vector<uint8_t> mask = TextMask(caption, 20, w, h);
        std::vector<uint32_t> pixels(mask.size());
        for (size_t i = 0; i < mask.size(); ++i) pixels[i] = mask[i] ? 0xFFFFFFu : 0;
        ByteBuffer bitmap;
        BuildBitmap24(w, h, pixels.data(), &bitmap);
        title_images->push_back(bitmap);
    }
}

bool WriteFrontEntryData(const std::string& root) {
    ByteBuffer title_sounds;
    BuildSoundArchive({Tone(900, 1100, 60), Tone(700, 1400, 120)}, &title_sounds);
    const bool title_ok = WritePlaceholderFile(root + "/wave/tit.bin", title_sounds);
    return WriteSelectArchives(root) && title_ok;
}
