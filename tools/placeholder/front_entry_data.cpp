// Placeholder data of the way into a fight: the title's captions and
// sounds, the select scene's pictures and sounds, and the select music.
// Pictures carry only the words a player reads there (menu choices, names);
// the rest are drawn.
#include "tools/placeholder/front_entry_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "frontend/select_scene.h"
#include "frontend/title_scene.h"
#include "tools/placeholder/fighter_colours.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/object_pictures.h"
#include "tools/placeholder/placeholder.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

// Colour indexes of the select palette; 16..255 hold the shared ramp.
constexpr uint8_t INK_NONE = 0;  // black: transparent
constexpr uint8_t INK_WHITE = 1;
constexpr uint8_t INK_DARK = 4;
constexpr uint8_t INK_RED = 5;   // side 0
constexpr uint8_t INK_BLUE = 6;  // side 1
constexpr uint8_t INK_GOLD = 7;
constexpr uint8_t INK_NAVY = 9;
constexpr uint8_t RAMP = 16;  // 16..127: the pulse and the background
// 128 on: three inks per fighter (body, shade, light trim) from the fighters'
// colour table, a skin tone, and the stage thumbnails' colours.
constexpr uint8_t FIGHTER_INKS = 128;
constexpr uint8_t SKIN = FIGHTER_INKS + 3 * FIGHTER_IDS;
constexpr uint8_t STAGE_LAND = SKIN + 1;
constexpr uint8_t STAGE_FLOOR = SKIN + 2;
constexpr uint8_t STAGE_SKY = SKIN + 3;  // one sky colour per stage
static_assert(STAGE_SKY + STAGE_IDS <= 256);

void SelectColours(uint8_t colours[1024]) {
    MakeColours(0, colours);
    // red, green, blue of the named inks 1..9
    const int named[][3] = {{255, 255, 255}, {200, 200, 200}, {128, 128, 128}, {60, 60, 60}, {220, 40, 40},
                            {40, 90, 230},   {240, 200, 60},  {60, 190, 90},   {20, 24, 60}};
    for (int i = 1; i < 10; ++i)
        SetColour(colours, i, named[i - 1][0] / 255.0, named[i - 1][1] / 255.0, named[i - 1][2] / 255.0);
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        const FighterRgb c = FigureColourTable[id][0].body;
        SetColour(colours, FIGHTER_INKS + 3 * id, c.r, c.g, c.b);
        SetColour(colours, FIGHTER_INKS + 3 * id + 1, c.r * 0.55, c.g * 0.55, c.b * 0.55);
        SetColour(colours, FIGHTER_INKS + 3 * id + 2, 0.5 + c.r * 0.5, 0.5 + c.g * 0.5, 0.5 + c.b * 0.5);
    }
    SetColour(colours, SKIN, 0.9, 0.74, 0.6);
    SetColour(colours, STAGE_LAND, 0.36, 0.42, 0.3);
    SetColour(colours, STAGE_FLOOR, 0.35, 0.25, 0.18);
    for (int s = 0; s < STAGE_IDS; ++s) {
        // Skies from dawn to night round the stages.
        const double t = s / static_cast<double>(STAGE_IDS);
        SetColour(colours, STAGE_SKY + s, 0.45 + 0.4 * std::sin(6.283 * t), 0.5 + 0.3 * std::sin(6.283 * t + 2),
                  0.6 + 0.35 * std::sin(6.283 * t + 4));
    }
}

// A fighter's own colours in the select palette.
OwnerInks FighterInks(int id) {
    const uint8_t first = static_cast<uint8_t>(FIGHTER_INKS + 3 * id);
    return OwnerInks{INK_DARK, first, static_cast<uint8_t>(first + 1), static_cast<uint8_t>(first + 2), SKIN};
}

// A see-through cover: every other pixel.
void Checker(Picture* p, uint8_t index) {
    for (int y = 0; y < p->h; ++y)
        for (int x = 0; x < p->w; ++x)
            if ((x + y) % 2 == 0) p->px[static_cast<size_t>(y) * p->w + x] = index;
}

// A head and shoulders in the fighter's colours on a clear ground, at the
// picture's left and looking right: stretched to 512 pixels it stands at the
// screen's outer edge and looks at the middle, side 1's drawn mirrored at
// the other edge, so the two never cover each other or the grid. No name on
// it: the name has a plate of its own.
void AddPortraits(std::vector<Picture>* pictures) {
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        Picture p = MakePicture(128, 128, INK_NONE);
        DrawBust(&p, 0, 36, 64, 92, id, FighterInks(id));
        pictures->push_back(p);
    }
}

// A small bust on a plate edged in the fighter's colour, as the grid shows
// the fighters to choose from.
void AddIcons(std::vector<Picture>* pictures) {
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        const OwnerInks inks = FighterInks(id);
        Picture p = MakePicture(32, 48, INK_NAVY);
        Border(&p, 2, inks.body);
        DrawBust(&p, 2, 6, 28, 40, id, inks);
        pictures->push_back(p);
    }
}

// A stage as its thumbnail shows it: its sky above a horizon, the plain and
// the floor, like the stage itself.
Picture StageThumbnail(int stage) {
    Picture p = MakePicture(44, 128, static_cast<uint8_t>(STAGE_SKY + stage));
    FillBox(&p, 0, 75, 43, 99, STAGE_LAND);
    FillBox(&p, 0, 100, 43, 127, STAGE_FLOOR);
    Border(&p, 1, INK_WHITE);
    return p;
}

// Pictures of "data\sel.bin" in archive order.
std::vector<Picture> SelectPictures() {
    std::vector<Picture> pictures;
    pictures.push_back(MakePicture(8, 8, INK_WHITE));  // the block, drawn tinted black

    Picture pulse = MakePicture(SCREEN_W, SCREEN_H, INK_NONE);
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            pulse.px[y * pulse.w + x] = static_cast<uint8_t>(RAMP + 60 + 50 * std::sin((x - y) / 24.0));
    pictures.push_back(pulse);

    // The background over it: a dark ground with clear diagonal stripes
    // that let the pulsing layer through.
    Picture background = MakePicture(SCREEN_W, SCREEN_H, INK_NONE);
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if ((x + y) / 48 % 3 != 0) background.px[y * background.w + x] = static_cast<uint8_t>(RAMP + 8 + y / 24);
    Border(&background, 4, INK_NAVY);
    pictures.push_back(background);

    const uint8_t side_ink[2] = {INK_RED, INK_BLUE};
    for (int side = 0; side < 2; ++side) {
        Picture label = MakePicture(20, 16, INK_NONE);
        TextAcross(&label, side == 0 ? "1P" : "2P", 12, side_ink[side]);
        pictures.push_back(label);
        Picture frame = MakePicture(44, 60, INK_NONE);
        Border(&frame, 2, side_ink[side]);
        pictures.push_back(frame);
    }
    Picture stage_frame = MakePicture(56, 140, INK_NONE);
    Border(&stage_frame, 3, INK_GOLD);
    pictures.push_back(stage_frame);

    AddPortraits(&pictures);
    AddIcons(&pictures);

    Picture cover = MakePicture(32, 48, INK_NONE);
    Checker(&cover, INK_DARK);
    pictures.push_back(cover);
    Picture stage_cover = MakePicture(44, 128, INK_NONE);
    Checker(&stage_cover, INK_DARK);
    pictures.push_back(stage_cover);

    for (int id = 0; id < FIGHTER_IDS; ++id) {
        Picture plate = MakePicture(256, 48, INK_NONE);
        TextAcross(&plate, CodeInCapitals(id).c_str(), 32, INK_GOLD);
        pictures.push_back(plate);
    }
    // The colour labels: four pips, the chosen variant's filled.
    for (int c = 0; c < 4; ++c) {
        Picture label = MakePicture(256, 32, INK_NONE);
        for (int k = 0; k < 4; ++k) {
            const int x = 16 + 28 * k;
            OutlineBox(&label, x, 8, x + 17, 25, INK_WHITE);
            if (k == c) FillBox(&label, x + 3, 11, x + 14, 22, INK_GOLD);
        }
        pictures.push_back(label);
    }
    // Pictures 80..83 are not drawn by any scene.
    while (static_cast<int>(pictures.size()) < SEL_IMAGE_THUMBNAIL) pictures.push_back(MakePicture(8, 8, INK_NONE));
    for (int s = 0; s < STAGE_IDS; ++s) pictures.push_back(StageThumbnail(s));
    // The stages have no names of their own: each plate is a strip of its
    // sky under a gold rule, so the band under the stage cells shows which
    // stage the cursor is on.
    for (int s = 0; s < STAGE_IDS; ++s) {
        Picture name = MakePicture(500, 48, INK_NONE);
        FillBox(&name, 0, 20, 499, 39, static_cast<uint8_t>(STAGE_SKY + s));
        FillBox(&name, 0, 40, 499, 43, STAGE_LAND);
        FillBox(&name, 0, 14, 499, 16, INK_GOLD);
        pictures.push_back(name);
    }
    // The back menu; the chosen line is tinted red.
    for (const char* choice : {"BACK TO SELECT", "BACK TO TITLE"}) {
        Picture line = MakePicture(256, 32, INK_NONE);
        TextAcross(&line, choice, 20, INK_WHITE);
        pictures.push_back(line);
    }
    return pictures;
}

// The menu sounds: soft tones sliding from one pitch to another.
ByteBuffer Tone(double from_hz, double to_hz, int ms) { return SlidingTone(from_hz, to_hz, ms, 7000); }

bool WriteSelectArchives(const std::string& root) {
    uint8_t colours[1024];
    SelectColours(colours);
    std::vector<ByteBuffer> bitmaps;
    for (const Picture& p : SelectPictures()) bitmaps.push_back(PictureBitmap(p, colours));
    if (static_cast<int>(bitmaps.size()) != SELECT_IMAGES) {
        std::fprintf(stderr, "placeholder: %zu select pictures instead of %d\n", bitmaps.size(), SELECT_IMAGES);
        return false;
    }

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
    ByteBuffer tune;
    MakeTune(&tune, 1.335);  // a fourth above the title's
    return WriteImageArchiveFile(root + "/data/sel.bin", bitmaps) &&
           WritePlaceholderFile(root + "/data/sel.pal", PaletteFileOf(colours)) &&
           WriteSharedSoundArchiveFile(root + "/wave/sel.bin", waves, block_of) &&
           WritePlaceholderFile(root + "/music/select.dat", tune);
}

}  // namespace

std::vector<uint8_t> TitleCaptionLetters(int entry) {
    static const char* const captions[TITLE_ENTRIES] = {"STORY",   "ARCADE",  "VERSUS",  "TRAINING", "REPLAY",
                                                        "OPTIONS", "EXTRA 1", "EXTRA 2", "EXIT"};
    constexpr int SPACING = 2;  // so that outlined letters stay apart
    const int w = TITLE_CAPTION_W;
    std::vector<uint8_t> letters =
        TextMask(captions[entry], TITLE_CAPTION_TEXT_SIZE, w, TITLE_CAPTION_H, TEXT_CENTRED, SPACING);
    // A pixel bolder to the right: the font's strokes are thin at this size.
    for (size_t i = letters.size(); i-- > 0;)
        if (i % w != 0 && letters[i - 1] == 1) letters[i] = 1;
    return letters;
}

void AddTitleCaptions(std::vector<ByteBuffer>* title_images) {
    // True-colour white letters, so the menu's tints show as they are, in a
    // near-black outline with a drop to the lower right: the letters in
    // white, red and grey stand out of it, and the dark red of an entry that
    // cannot be chosen under the cursor, which no ink can lift, reads as dark
    // letters on the title's pale panel. The outline is thin so that those
    // still show their shapes.
    constexpr uint32_t LETTER = 0xFFFFFFu, OUTLINE = 0x141414u;
    constexpr int DROP = 1;
    const int w = TITLE_CAPTION_W, h = TITLE_CAPTION_H;
    auto put = [&](std::vector<uint32_t>* pixels, int x, int y, uint32_t colour) {
        if (x >= 0 && x < w && y >= 0 && y < h) (*pixels)[static_cast<size_t>(y) * w + x] = colour;
    };
    for (int entry = 0; entry < TITLE_ENTRIES; ++entry) {
        const std::vector<uint8_t> letters = TitleCaptionLetters(entry);
        std::vector<uint32_t> pixels(letters.size(), 0);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!letters[static_cast<size_t>(y) * w + x]) continue;
                for (int j = -TITLE_CAPTION_OUTLINE; j <= TITLE_CAPTION_OUTLINE; ++j) {
                    for (int i = -TITLE_CAPTION_OUTLINE; i <= TITLE_CAPTION_OUTLINE; ++i) {
                        put(&pixels, x + i, y + j, OUTLINE);
                        put(&pixels, x + i + DROP, y + j + DROP, OUTLINE);
                    }
                }
            }
        }
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i]) pixels[i] = LETTER;
        ByteBuffer bitmap;
        BuildBitmap24(w, h, pixels.data(), &bitmap);
        title_images->push_back(bitmap);
    }
}

bool WriteFrontEntryData(const std::string& root) {
    const bool title_ok = WriteSoundArchiveFile(root + "/wave/tit.bin", {Tone(900, 1100, 60), Tone(700, 1400, 120)});
    return WriteSelectArchives(root) && title_ok;
}
