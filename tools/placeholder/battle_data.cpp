// The placeholder files a battle reads. Every picture carries a readable label
// (its index and role) on flat colours; every fighter picture is a figure
// placed by the game's own sprite geometry, so pictures and geometry agree.
// All 8-bit pictures share one palette layout; a fighter's own colours come
// from the rows of its palette file, one row per colour variant.
#include "tools/placeholder/battle_data.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "battle/battle_load.h"
#include "battle/draw_world.h"
#include "battle/services.h"
#include "fighters/roster.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "shell/draw.h"
#include "tools/placeholder/effect_pictures.h"
#include "tools/placeholder/placeholder.h"

namespace {

// ---- palette layout ----

enum PaletteIndex : uint8_t {
    C_CLEAR = 0,  // black: the kit does not draw it
    C_INK = 1,
    C_WHITE = 2,
    C_GREY = 3,
    C_PLATE = 4,  // behind the labels
    C_RED = 5,
    C_GREEN = 6,
    C_BLUE = 7,
    C_YELLOW = 8,
    C_CYAN = 9,
    C_FLOOR = 12,
    C_FLOOR_LINE = 13,
    C_BODY = 16,  // the fighter colours: per fighter and colour variant
    C_BODY_SHADE = 17,
    C_TRIM = 18,
    C_SKIN = 19,
    C_SKY_FIRST = 32,  // 64 steps of the stage sky
    C_SKY_STEPS = 64,
};

constexpr int PALETTE_VARIANTS = 4;  // a fighter's colour variants

struct Rgb {
    double r, g, b;
};

Rgb FromHue(double hue, double saturation, double value) {
    const double h = std::fmod(hue < 0 ? hue + 360 : hue, 360.0) / 60.0;
    const double c = value * saturation;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    Rgb p{0, 0, 0};
    if (h < 1) p = {c, x, 0};
    else if (h < 2) p = {x, c, 0};
    else if (h < 3) p = {0, c, x};
    else if (h < 4) p = {0, x, c};
    else if (h < 5) p = {x, 0, c};
    else p = {c, 0, x};
    const double m = value - c;
    return {p.r + m, p.g + m, p.b + m};
}

double FighterHue(int32_t id) { return id * 360.0 / FIGHTER_IDS; }

void SetColour(uint8_t colours[1024], int index, Rgb c) { ::SetColour(colours, index, c.r, c.g, c.b); }

// The colour table of every generated picture; `id` and `variant` pick the
// fighter colours (any values for the pictures that are no fighter's).
void BattleColours(int32_t id, int variant, uint8_t colours[1024]) {
    std::memset(colours, 0, 1024);
    for (int i = 1; i < 256; ++i) SetColour(colours, i, {0.5, 0.5, 0.5});
    SetColour(colours, C_INK, {0.06, 0.06, 0.08});
    SetColour(colours, C_WHITE, {1, 1, 1});
    SetColour(colours, C_GREY, {0.55, 0.55, 0.6});
    SetColour(colours, C_PLATE, {0.12, 0.12, 0.18});
    SetColour(colours, C_RED, {0.9, 0.15, 0.1});
    SetColour(colours, C_GREEN, {0.2, 0.8, 0.25});
    SetColour(colours, C_BLUE, {0.2, 0.35, 0.95});
    SetColour(colours, C_YELLOW, {0.95, 0.85, 0.2});
    SetColour(colours, C_CYAN, {0.3, 0.9, 0.95});
    SetColour(colours, C_FLOOR, {0.35, 0.25, 0.18});
    SetColour(colours, C_FLOOR_LINE, {0.5, 0.38, 0.26});
    // Variants: the fighter's hue, turned a quarter, turned half, and pale.
    static const double kTurn[PALETTE_VARIANTS] = {0, 90, 180, 0};
    static const double kSaturation[PALETTE_VARIANTS] = {0.75, 0.75, 0.75, 0.3};
    const double hue = FighterHue(id) + kTurn[variant];
    SetColour(colours, C_BODY, FromHue(hue, kSaturation[variant], 0.85));
    SetColour(colours, C_BODY_SHADE, FromHue(hue, kSaturation[variant], 0.5));
    SetColour(colours, C_TRIM, FromHue(hue + 40, 0.5, 1.0));
    SetColour(colours, C_SKIN, {0.9, 0.74, 0.6});
    for (int i = 0; i < C_SKY_STEPS; ++i) {
        const double t = i / static_cast<double>(C_SKY_STEPS - 1);
        SetColour(colours, C_SKY_FIRST + i, {0.15 + 0.75 * t, 0.2 + 0.45 * t, 0.45 + 0.2 * t});
    }
}

ByteBuffer PaletteFile(int32_t id, int rows) {
    ByteBuffer file;
    uint8_t colours[1024];
    for (int v = 0; v < rows; ++v) {
        BattleColours(id, v, colours);
        AppendPaletteRow(&file, colours);
    }
    return file;
}

// ---- pictures ----

struct Glyph {
    char c;
    uint8_t rows[7];  // 5 bits each, bit 4 the leftmost column
};

// clang-format off
const Glyph kFont[] = {
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
};
// clang-format on

const Glyph* FindGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kFont) {
        if (g.c == c) return &g;
    }
    return &kFont[0];  // the space
}

// Text of 5 x 7 glyphs scaled by `scale`, one column apart.
void FontText(Picture* c, int x, int y, const char* text, int scale, uint8_t index) {
    for (const char* p = text; *p != '\0'; ++p, x += 6 * scale) {
        const Glyph* g = FindGlyph(*p);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if ((g->rows[row] >> (4 - col)) & 1) {
                    FillBox(c, x + col * scale, y + row * scale, x + col * scale + scale - 1,
                            y + row * scale + scale - 1, index);
                }
            }
        }
    }
}

// White text on a dark plate, clipped to the picture.
void FontLabel(Picture* c, int x, int y, const char* text, int scale) {
    const int width = static_cast<int>(std::strlen(text)) * 6 * scale + scale;
    FillBox(c, x, y, x + width, y + 8 * scale, C_PLATE);
    FontText(c, x + scale, y + scale, text, scale, C_WHITE);
}

ByteBuffer Bitmap(const Picture& c) {
    uint8_t colours[1024];
    BattleColours(0, 0, colours);
    return PictureBitmap(c, colours);
}

// A label-only picture for entries nothing draws.
ByteBuffer LabelPicture(const char* text) {
    const int w = static_cast<int>(std::strlen(text)) * 6 + 2;
    Picture c = MakePicture(w, 10, C_CLEAR);
    FontLabel(&c, 0, 0, text, 1);
    return Bitmap(c);
}

// A standing figure with its feet at (ox, oy), facing right: legs, body,
// head, and the front arm raised by `pose` (0..3) so the pictures of a move
// differ.
void DrawFigure(Picture* c, int ox, int oy, int pose) {
    // Outline first, the figure over it.
    FillBox(c, ox - 14, oy - 46, ox - 2, oy, C_INK);
    FillBox(c, ox + 2, oy - 46, ox + 14, oy, C_INK);
    FillBox(c, ox - 16, oy - 86, ox + 16, oy - 42, C_INK);
    FillDisc(c, ox + 2, oy - 97, 12, C_INK);
    FillBox(c, ox - 13, oy - 45, ox - 3, oy - 1, C_BODY_SHADE);
    FillBox(c, ox + 3, oy - 45, ox + 13, oy - 1, C_BODY_SHADE);
    FillBox(c, ox - 15, oy - 85, ox + 15, oy - 43, C_BODY);
    FillBox(c, ox - 15, oy - 52, ox + 15, oy - 47, C_TRIM);
    FillDisc(c, ox + 2, oy - 97, 10, C_SKIN);
    const int arm_y = oy - 80 + 8 * (pose % 4);
    FillBox(c, ox + 12, arm_y - 1, ox + 36, arm_y + 7, C_INK);
    FillBox(c, ox + 13, arm_y, ox + 35, arm_y + 6, C_BODY);
    FillDisc(c, ox + 38, arm_y + 3, 5, C_SKIN);
}

// The cut-in portrait slid into the super-move band: head and shoulders in
// the fighter's colours, as tall as the band, with its number.
ByteBuffer PortraitPicture(int32_t sprite) {
    constexpr int W = 512, H = 220;
    Picture c = MakePicture(W, H, C_CLEAR);
    FillBox(&c, 150, 150, 400, H - 1, C_INK);
    FillBox(&c, 154, 154, 396, H - 1, C_BODY);
    FillBox(&c, 154, 190, 396, 200, C_TRIM);
    FillDisc(&c, 280, 90, 72, C_INK);
    FillDisc(&c, 280, 90, 68, C_SKIN);
    FillBox(&c, 300, 70, 330, 80, C_INK);  // an eye, looking ahead
    FillBox(&c, 212, 20, 348, 40, C_BODY_SHADE);
    char text[32];
    std::snprintf(text, sizeof text, "CUT-IN %d", sprite);
    FontLabel(&c, 8, 8, text, 3);
    return Bitmap(c);
}

// Whether a sprite number is some fighter's cut-in portrait.
bool IsPortrait(int32_t sprite) {
    for (int16_t portrait : CutInPortraitTable) {
        if (portrait > 0 && sprite == portrait) return true;
    }
    return false;
}

// Picture `sprite` of a fighter set: a figure placed by its geometry, or,
// where the set has no figure, a portrait at the cut-in numbers and a label
// elsewhere.
ByteBuffer FighterPicture(const SpriteGeometrySet* set, int32_t sprite) {
    char text[32];
    const SpriteGeometry* g = sprite < set->count ? &set->sprites[sprite] : nullptr;
    if (g == nullptr || g->width <= 0 || g->height <= 0) {
        if (IsPortrait(sprite)) return PortraitPicture(sprite);
        std::snprintf(text, sizeof text, "%d NONE", sprite);
        return LabelPicture(text);
    }
    Picture c = MakePicture(g->width, g->height, C_CLEAR);
    // A picture centred on its origin is an object's: a ringed orb.
    const bool object = g->x_offset * 2 == -g->width && g->y_offset * 2 == -g->height;
    if (object) {
        FillDisc(&c, g->width / 2, g->height / 2, g->width / 2 - 1, C_TRIM);
        FillDisc(&c, g->width / 2, g->height / 2, g->width / 2 - 6, C_BODY);
    } else {
        DrawFigure(&c, -g->x_offset, -g->y_offset, sprite);
    }
    std::snprintf(text, sizeof text, "%d %s", sprite, object ? "OBJ" : (g->height > g->width ? "TALL" : "STAND"));
    FontLabel(&c, 0, 0, text, 1);
    return Bitmap(c);
}

// A stage: sky bands above the floor line at y 760 (the fighters' floor),
// a floor with a line every 128 pixels, its number written large and the x
// of each floor line, so the camera's travel can be read off a screenshot.
ByteBuffer StagePicture(int32_t stage) {
    constexpr int W = 2048, H = 1024, FLOOR = 760;
    Picture c = MakePicture(W, H, C_CLEAR);
    for (int y = 0; y < FLOOR; ++y) {
        const int step = y * C_SKY_STEPS / FLOOR;
        FillBox(&c, 0, y, W - 1, y, static_cast<uint8_t>(C_SKY_FIRST + step));
    }
    FillBox(&c, 0, FLOOR, W - 1, H - 1, C_FLOOR);
    char text[32];
    for (int x = 0; x < W; x += 128) {
        FillBox(&c, x, FLOOR, x + 1, H - 1, C_FLOOR_LINE);
        std::snprintf(text, sizeof text, "%d", x);
        FontText(&c, x + 6, FLOOR + 10, text, 2, C_WHITE);
    }
    std::snprintf(text, sizeof text, "STAGE %d", stage);
    FontLabel(&c, 700, 360, text, 8);
    return Bitmap(c);
}

// ---- sounds ----

// A short blip: `notes` tones of `ms` milliseconds each.
ByteBuffer Blip(std::initializer_list<double> notes, int ms) {
    ByteBuffer wave;
    const std::vector<double> list(notes);
    BuildToneSequence(list.data(), static_cast<int>(list.size()), SOUND_RATE * ms / 1000, SOUND_RATE, 5000, &wave);
    return wave;
}

double Semitones(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

// ---- boxes ----

void SetBox(BoxFrame* f, int box, int16_t x, int16_t y, int16_t hw, int16_t hh) { f->boxes[box] = Box{x, y, hw, hh}; }

ByteBuffer BoxTable(int32_t frames) {
    return BoxTableOf(std::vector<BoxFrame>(static_cast<size_t>(frames), PlaceholderBoxFrame(20)));
}

// ran's box file widens the vulnerable box of its first frames.
ByteBuffer BoxFileText(int32_t frames) {
    std::string text =
        "ran's hand-made box frames. Per frame 13 boxes of x, y, half width and half height:\n"
        "the body, attack boxes 1 to 4, vulnerable boxes 5 to 8 and clash boxes 9 to 12.\n";
    const BoxFrame frame = PlaceholderBoxFrame(24);
    char line[64];
    for (int32_t k = 0; k < frames; ++k) {
        text += "{\n";
        for (const Box& b : frame.boxes) {
            std::snprintf(line, sizeof line, "  %d, %d, %d, %d\n", b.x, b.y, b.half_width, b.half_height);
            text += line;
        }
        std::snprintf(line, sizeof line, "}  frame %d\n", k);
        text += line;
    }
    return ByteBuffer(text.begin(), text.end());
}

constexpr int32_t RAN_BOX_FILE_FRAMES = 16;

// The pictures of a geometry set, built once and kept for every fighter that
// shares the set.
const ByteBuffer& FighterArchive(const SpriteGeometrySet* set) {
    static std::map<const SpriteGeometry*, ByteBuffer> archives;
    ByteBuffer& archive = archives[set->sprites];
    if (archive.empty()) {
        std::vector<ByteBuffer> pictures;
        for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) pictures.push_back(FighterPicture(set, s));
        BuildImageArchive(pictures, &archive);
    }
    return archive;
}

constexpr int32_t STAGES = 24;
constexpr int32_t FIGHT_TRACKS = 24;

}  // namespace

// Every frame of a generated box table: the figure's body, a forward attack
// box at arm height, the vulnerable box around the body and a clash box on
// the arm, so placeholder fights really hit and clash. Sprite pixels.
BoxFrame PlaceholderBoxFrame(int16_t vulnerable_half_width) {
    BoxFrame f{};
    SetBox(&f, 0, 0, -52, 16, 52);                     // body
    SetBox(&f, 1, 40, -72, 22, 10);                    // attack
    SetBox(&f, 5, 0, -52, vulnerable_half_width, 54);  // vulnerable
    SetBox(&f, 9, 40, -72, 18, 8);                     // clash
    return f;
}

ByteBuffer BoxTableOf(const std::vector<BoxFrame>& frames) {
    std::vector<int16_t> words;
    for (const BoxFrame& frame : frames) {
        for (const Box& b : frame.boxes) words.insert(words.end(), {b.x, b.y, b.half_width, b.half_height});
    }
    ByteBuffer table;
    BuildBoxTable(words.data(), words.size(), &table);
    return table;
}

bool WriteFighterBoxTable(const std::string& root, int32_t fighter_id, BoxFrame (*frame_of)(int32_t)) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[fighter_id]; ++k) frames.push_back(frame_of(k));
    return WritePlaceholderFile(root + "/" + FighterFileTable[fighter_id].box_table, BoxTableOf(frames));
}

bool InFrameRanges(int32_t frame, const FrameRange* ranges, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (frame >= ranges[i].first && frame <= ranges[i].last) return true;
    }
    return false;
}

BoxFrame ObjectStrikeBoxFrame(int16_t attack_half_width, int16_t attack_half_height, int16_t clash_half_width,
                              int16_t clash_half_height) {
    BoxFrame f{};
    f.boxes[1] = Box{0, 0, attack_half_width, attack_half_height};  // attack
    f.boxes[9] = Box{0, 0, clash_half_width, clash_half_height};    // clash
    return f;
}

bool WriteSharedBattleData(const std::string& root) {
    // The effect looks' pictures, in grey for their tints to colour.
    bool ok = WriteEffectPictures(root);

    // The stages, for the battle and the story scenes' backdrops alike.
    std::vector<ByteBuffer> pictures;
    for (int32_t s = 0; s < STAGES; ++s) pictures.push_back(StagePicture(s));
    ok = ok && WriteImageArchiveFile(root + "/data/stg.bin", pictures) &&
         WritePlaceholderFile(root + "/data/stg.pal", PaletteFile(0, 1));

    // One fight track per stage (and per story opponent): a tune moved a
    // semitone per track.
    static const double kTune[] = {220.0, 261.63, 329.63, 392.0, 329.63, 261.63, 196.0, 246.94};
    char path[64];
    for (int track = 0; track < FIGHT_TRACKS && ok; ++track) {
        double notes[8];
        for (int n = 0; n < 8; ++n) notes[n] = Semitones(kTune[n], track - 12);
        ByteBuffer tune;
        BuildToneSequence(notes, 8, SOUND_RATE / 5, SOUND_RATE, 5000, &tune);
        std::snprintf(path, sizeof path, "/music/fight%02d.dat", track);
        ok = WritePlaceholderFile(root + path, tune);
    }
    return ok;
}

bool WriteFighterData(const std::string& root, int32_t id) {
    if (!FighterHasCode(id)) return true;  // nothing of its own to read
    const FighterFiles& files = FighterFileTable[static_cast<size_t>(id)];
    std::vector<ByteBuffer> voices;
    for (int32_t v = 0; v < VoiceCountTable[id]; ++v) {
        voices.push_back(Blip({Semitones(330, id - 10 + v % 7), Semitones(330, id - 8 + v % 5)}, 60));
    }
    bool ok = WritePlaceholderFile(root + "/" + files.images, FighterArchive(&SpriteGeometryTable[id])) &&
              WritePlaceholderFile(root + "/" + files.palette, PaletteFile(id, PALETTE_VARIANTS)) &&
              WritePlaceholderFile(root + "/" + files.box_table, BoxTable(BoxFrameCountTable[id])) &&
              WriteSoundArchiveFile(root + "/" + files.voices, voices);
    char path[64];
    if (ok && FighterHasBoxFile(id) && id == FIGHTER_RAN) {
        ok = BoxFilePath(id, path, sizeof path) &&
             WritePlaceholderFile(root + "/" + path, BoxFileText(RAN_BOX_FILE_FRAMES));
    }
    return ok;
}

bool WriteBattleData(const std::string& root) {
    bool ok = WriteSharedBattleData(root);
    for (int32_t id = 0; id < FIGHTER_IDS && ok; ++id) ok = WriteFighterData(root, id);
    return ok;
}
