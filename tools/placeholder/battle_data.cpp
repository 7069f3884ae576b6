// The placeholder files a battle reads, in flat colours and without words
// (the contact sheet labels the pictures); every fighter picture is a figure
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
#include "tools/placeholder/fighter_figures.h"
#include "tools/placeholder/fighter_poses.h"
#include "tools/placeholder/fighter_colours.h"
#include "tools/placeholder/object_pictures.h"
#include "tools/placeholder/placeholder.h"

namespace {

// ---- palette layout ----

enum PaletteIndex : uint8_t {
    C_CLEAR = 0,  // black: the kit does not draw it
    C_INK = 1,
    C_WHITE = 2,
    C_GREY = 3,
    C_PLATE = 4,  // a dark plate
    C_RED = 5,
    C_GREEN = 6,
    C_BLUE = 7,
    C_YELLOW = 8,
    C_CYAN = 9,
    C_LAND = 10,  // the plain between the horizon and the floor
    C_LAND_FAR = 11,
    C_FLOOR = 12,
    C_FLOOR_LINE = 13,
    C_BODY = 16,  // the fighter colours: per fighter and colour variant
    C_BODY_SHADE = 17,
    C_TRIM = 18,
    C_SKIN = 19,
    C_LEGS = 20,
    C_SKY_FIRST = 32,  // 64 steps of the stage sky
    C_SKY_STEPS = 64,
};

constexpr int PALETTE_VARIANTS = FIGHTER_COLOUR_VARIANTS;

struct Rgb {
    double r, g, b;
};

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
    SetColour(colours, C_LAND, {0.36, 0.42, 0.3});
    SetColour(colours, C_LAND_FAR, {0.5, 0.56, 0.52});
    SetColour(colours, C_FLOOR, {0.35, 0.25, 0.18});
    SetColour(colours, C_FLOOR_LINE, {0.5, 0.38, 0.26});
    const FigureColours& figure = FigureColourTable[id][variant];
    const FighterRgb body = figure.body;
    SetColour(colours, C_BODY, {body.r, body.g, body.b});
    SetColour(colours, C_BODY_SHADE, {body.r * 0.55, body.g * 0.55, body.b * 0.55});
    SetColour(colours, C_TRIM, {0.5 + body.r * 0.5, 0.5 + body.g * 0.5, 0.5 + body.b * 0.5});
    SetColour(colours, C_SKIN, {0.9, 0.74, 0.6});
    SetColour(colours, C_LEGS, {figure.legs.r, figure.legs.g, figure.legs.b});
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

ByteBuffer Bitmap(const Picture& c) {
    uint8_t colours[1024];
    BattleColours(0, 0, colours);
    return PictureBitmap(c, colours);
}

// An entry nothing draws: one clear pixel (the contact sheet names it).
ByteBuffer EmptyPicture() { return Bitmap(MakePicture(1, 1, C_CLEAR)); }

// The palette entries of the fighter figures.
constexpr FigureInks FIGURE_INKS = {C_INK, C_BODY, C_BODY_SHADE, C_TRIM, C_SKIN, C_LEGS};

// Objects and the cut-in portrait are painted in the owner's colours.
constexpr OwnerInks OWNER_INKS = {C_INK, C_BODY, C_BODY_SHADE, C_TRIM, C_SKIN};


// Picture `sprite` of a fighter's set: its figure placed by its geometry in
// the pose its states show the picture in (standing where none does), or,
// where the set has no figure, its cut-in portrait at its number and an
// empty entry elsewhere. No labels: the battle mirrors these pictures (the cut-in
// portrait's name is laid out for it).
ByteBuffer FighterPicture(int32_t id, const SpriteGeometrySet* set, int32_t sprite) {
    const SpriteGeometry* g = sprite < set->count ? &set->sprites[sprite] : nullptr;
    if (g == nullptr || g->width <= 0 || g->height <= 0) {
        if (sprite == CutInPortraitTable[id] && sprite > 0) return Bitmap(CutInPortrait(id, OWNER_INKS, C_WHITE));
        return EmptyPicture();
    }
    Picture c = MakePicture(g->width, g->height, C_CLEAR);
    // A picture centred on its origin is an object's, drawn as what it is,
    // and so is one an object row names on a canvas of its own.
    const int32_t owner = FighterOfSet(set);
    const bool centred = g->x_offset * 2 == -g->width && g->y_offset * 2 == -g->height;
    if (centred) {
        DrawObjectPicture(&c, ObjectLookOf(owner, sprite), sprite, OWNER_INKS);
    } else if (IsObjectPicture(owner, sprite) && FighterPosesOf(id).sprite_family[sprite] == POSE_UNSEEN) {
        DrawObjectPictureAround(&c, -g->x_offset, -g->y_offset, ObjectLookOf(owner, sprite), sprite, OWNER_INKS);
    } else {
        const uint8_t family = FighterPosesOf(id).sprite_family[sprite];
        DrawPosedFigure(&c, -g->x_offset, -g->y_offset, id, family == POSE_UNSEEN ? (uint8_t)POSE_STAND : family, sprite,
                        FIGURE_INKS);
    }
    return Bitmap(c);
}

// The stage: a sky fading towards the horizon at y 600, a plain of land
// up to the floor line at y 760 (the fighters' floor), and the floor. Every
// stage looks alike, so the archive keeps one picture for all of them.
ByteBuffer StagePicture() {
    constexpr int W = 2048, H = 1024, HORIZON = 600, FLOOR = 760;
    Picture c = MakePicture(W, H, C_CLEAR);
    for (int y = 0; y < HORIZON; ++y) {
        const int step = y * C_SKY_STEPS / HORIZON;
        FillBox(&c, 0, y, W - 1, y, static_cast<uint8_t>(C_SKY_FIRST + step));
    }
    FillBox(&c, 0, HORIZON, W - 1, HORIZON + 5, C_LAND_FAR);
    FillBox(&c, 0, HORIZON + 6, W - 1, FLOOR - 1, C_LAND);
    FillBox(&c, 0, FLOOR, W - 1, FLOOR + 2, C_FLOOR_LINE);
    FillBox(&c, 0, FLOOR + 3, W - 1, H - 1, C_FLOOR);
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

BoxFrame GenericBoxFrame(int32_t) { return PlaceholderBoxFrame(20); }

// A fighter's box table: its posed frames, the generic frame elsewhere.
ByteBuffer BoxTable(int32_t id) {
    std::vector<BoxFrame> frames;
    for (int32_t k = 0; k < BoxFrameCountTable[id]; ++k) frames.push_back(FighterBoxFrame(id, k, GenericBoxFrame));
    return BoxTableOf(frames);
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

// A fighter's pictures, built once and kept.
const ByteBuffer& FighterArchive(int32_t id) {
    static std::map<int32_t, ByteBuffer> archives;
    ByteBuffer& archive = archives[id];
    if (archive.empty()) {
        std::vector<ByteBuffer> pictures;
        for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) pictures.push_back(FighterPicture(id, &SpriteGeometryTable[id], s));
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
    for (int32_t k = 0; k < BoxFrameCountTable[fighter_id]; ++k)
        frames.push_back(FighterBoxFrame(fighter_id, k, frame_of));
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

BoxFrame ObjectBoxFrame(int16_t half_width, int16_t half_height) {
    constexpr int16_t CLASH_INSIDE = 4;
    BoxFrame f{};
    f.boxes[1] = Box{0, 0, half_width, half_height};  // attack
    f.boxes[5] = Box{0, 0, half_width, half_height};  // vulnerable
    f.boxes[9] = Box{0, 0, static_cast<int16_t>(half_width - CLASH_INSIDE),
                     static_cast<int16_t>(half_height - CLASH_INSIDE)};  // clash
    return f;
}

bool WriteSharedBattleData(const std::string& root) {
    // The effect looks' pictures, in grey for their tints to colour.
    bool ok = WriteEffectPictures(root);

    // The stages, for the battle and the story scenes' backdrops alike.
    ok = ok && WriteSharedImageArchiveFile(root + "/data/stg.bin", {StagePicture()}, std::vector<uint32_t>(STAGES, 0)) &&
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
    bool ok = WritePlaceholderFile(root + "/" + files.images, FighterArchive(id)) &&
              WritePlaceholderFile(root + "/" + files.palette, PaletteFile(id, PALETTE_VARIANTS)) &&
              WritePlaceholderFile(root + "/" + files.box_table, BoxTable(id)) &&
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
