// ran's placeholder pictures and box frames. ran itself is the jointed
// figure in the pose its states show each picture in, and its own box frames
// follow the same poses; the companion, the shots and the bursts are drawn
// and boxed here.
#include "tools/placeholder/ran_data.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "battle/battle_load.h"
#include "battle/ran_sprites.h"
#include "battle/services.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "tools/placeholder/fighter_colours.h"
#include "tools/placeholder/fighter_figures.h"
#include "tools/placeholder/fighter_poses.h"
#include "tools/placeholder/object_pictures.h"
#include "tools/placeholder/placeholder.h"

namespace {

// ---- colours ----

enum Colour : uint8_t {
    CLEAR = 0,  // black: not drawn
    INK = 1,
    WHITE = 2,
    PLATE = 3,  // a dark plate, kept so the table keeps its layout
    BODY = 4,   // ran's colours, turned for each colour variant
    BODY_SHADE = 5,
    TRIM = 6,
    SKIN = 7,
    FUR = 8,  // the companion
    FUR_SHADE = 9,
    GLOW = 10,  // flashes and shots
    GLOW_CORE = 11,
    FLAME = 12,  // the bursts
    FLAME_CORE = 13,
    LEGS = 14,
};
constexpr int VARIANTS = FIGHTER_COLOUR_VARIANTS;

struct Rgb {
    double r, g, b;
};

void Set(uint8_t colours[1024], int index, Rgb c) { SetColour(colours, index, c.r, c.g, c.b); }

// The body and legs in ran's row of the fighters' colours; the companion keeps its fur.
void RanColours(int variant, uint8_t colours[1024]) {
    std::memset(colours, 0, 1024);
    const FigureColours& figure = FigureColourTable[FIGHTER_RAN][variant];
    const Rgb body{figure.body.r, figure.body.g, figure.body.b};
    Set(colours, INK, {0.05, 0.05, 0.08});
    Set(colours, WHITE, {1, 1, 1});
    Set(colours, PLATE, {0.12, 0.12, 0.18});
    Set(colours, BODY, body);
    Set(colours, BODY_SHADE, {body.r * 0.55, body.g * 0.55, body.b * 0.55});
    Set(colours, TRIM, {0.95, 0.8, 0.3});
    Set(colours, SKIN, {0.9, 0.74, 0.6});
    Set(colours, LEGS, {figure.legs.r, figure.legs.g, figure.legs.b});
    Set(colours, FUR, {0.85, 0.6, 0.3});
    Set(colours, FUR_SHADE, {0.55, 0.35, 0.15});
    // Shots and bursts in ran's own colour, their cores a light tone of it.
    const Rgb light{0.5 + body.r * 0.5, 0.5 + body.g * 0.5, 0.5 + body.b * 0.5};
    Set(colours, GLOW, body);
    Set(colours, GLOW_CORE, light);
    Set(colours, FLAME, body);
    Set(colours, FLAME_CORE, light);
}

// ---- painting ----

// A picture with the shapes ran's poses are drawn from.
struct Paint {
    Picture pic;

    Paint(int width, int height) : pic(MakePicture(width, height, CLEAR)) {}

    void Box(int x1, int y1, int x2, int y2, uint8_t c) { FillBox(&pic, x1, y1, x2, y2, c); }

    // An ellipse around (cx, cy).
    void Oval(int cx, int cy, int rx, int ry, uint8_t c) {
        for (int y = -ry; y <= ry; ++y) {
            const int half = static_cast<int>(rx * std::sqrt(1.0 - static_cast<double>(y * y) / (ry * ry)));
            Box(cx - half, cy + y, cx + half, cy + y, c);
        }
    }

    // A limb from (x1, y1) to (x2, y2), `r` thick.
    void Limb(int x1, int y1, int x2, int y2, int r, uint8_t c) {
        const int steps = std::abs(x2 - x1) + std::abs(y2 - y1) + 1;
        for (int i = 0; i <= steps; ++i) {
            const int x = x1 + (x2 - x1) * i / steps;
            const int y = y1 + (y2 - y1) * i / steps;
            Box(x - r, y - r, x + r, y + r, c);
        }
    }
};

ByteBuffer Bitmap(const Paint& p) {
    uint8_t colours[1024];
    RanColours(0, colours);
    return PictureBitmap(p.pic, colours);
}

// ---- ran ----

// The palette entries of ran's figure.
constexpr FigureInks RAN_INKS = {INK, BODY, BODY_SHADE, TRIM, SKIN, LEGS};

// The companion with its feet at (ox, oy), facing right: a four-legged
// creature whose legs move with the picture.
void DrawCompanion(Paint* p, int ox, int oy, int32_t sprite) {
    const bool knocked = sprite >= 281 && sprite <= 285;
    const int body_y = oy - 30 - (knocked ? 10 : 0);
    const int stride = (sprite % 4) * 4 - 6;
    p->Limb(ox - 18, body_y, ox - 18 - stride, oy - 2, 3, FUR_SHADE);
    p->Limb(ox + 16, body_y, ox + 16 + stride, oy - 2, 3, FUR_SHADE);
    p->Oval(ox, body_y, 28, 14, INK);
    p->Oval(ox, body_y, 26, 12, FUR);
    p->Limb(ox - 26, body_y - 4, ox - 40, body_y - 18, 3, FUR);  // tail
    p->Oval(ox + 28, body_y - 14, 12, 10, INK);
    p->Oval(ox + 28, body_y - 14, 10, 8, FUR);
    p->Box(ox + 31, body_y - 17, ox + 33, body_y - 15, INK);                                      // an eye
    if (sprite >= 268 && sprite <= 274) p->Box(ox + 34, body_y - 12, ox + 40, body_y - 9, GLOW);  // firing
    if (sprite >= 275 && sprite <= 280) p->Oval(ox, body_y - 26, 8, 8, GLOW_CORE);                // healing
}

// No labels in the pictures: the battle mirrors them; the contact sheet
// names them.
ByteBuffer RanPicture(int32_t sprite) {
    if (sprite == RAN_CUT_IN_PORTRAIT) {
        // A large head with its name, as every fighter's cut-in.
        Paint p(1, 1);
        p.pic = CutInPortrait(FIGHTER_RAN, OwnerInks{INK, BODY, BODY_SHADE, TRIM, SKIN}, WHITE);
        return Bitmap(p);
    }
    const SpriteGeometry* g = sprite < RanSpriteGeometry.count ? &RanSpriteGeometry.sprites[sprite] : nullptr;
    if (g == nullptr || g->width <= 0) {
        return Bitmap(Paint(1, 1));  // nothing draws it
    }
    Paint p(g->width, g->height);
    const int ox = -g->x_offset;  // the origin on the canvas
    const int oy = -g->y_offset;
    if (sprite >= RAN_BURST_SPRITES_FIRST) {
        // A column of fire rising from the floor, growing with the picture.
        const int k = (sprite - RAN_BURST_SPRITES_FIRST) % 12;
        const int height = 60 + k * 10;
        p.Oval(ox, oy - height / 2, 30 + k * 2, height / 2, FLAME);
        p.Oval(ox, oy - height / 2, 14 + k, height / 3, FLAME_CORE);
    } else if (sprite >= RAN_SHOT_SPRITES_FIRST) {
        // A glowing ball; flashes are flatter and brighter.
        const int k = sprite % 6;
        p.Oval(ox, oy, 12 + k * 3, 10 + k, GLOW);
        p.Oval(ox, oy, 6 + k, 5, GLOW_CORE);
    } else if (sprite >= RAN_COMPANION_SPRITES_FIRST) {
        DrawCompanion(&p, ox, oy, sprite);
    } else {
        // ran itself, in the pose its states show the picture in.
        const uint8_t family = FighterPosesOf(FIGHTER_RAN).sprite_family[sprite];
        DrawPosedFigure(&p.pic, ox, oy, FIGHTER_RAN, family == POSE_UNSEEN ? (uint8_t)POSE_STAND : family, sprite, RAN_INKS);
    }
    return Bitmap(p);
}

ByteBuffer Palette() {
    ByteBuffer file;
    uint8_t colours[1024];
    for (int v = 0; v < VARIANTS; ++v) {
        RanColours(v, colours);
        AppendPaletteRow(&file, colours);
    }
    return file;
}

// ---- box frames ----

// The objects' box frames; ran's own follow its poses (fighter_figures.h).
enum BoxRole : uint8_t {
    BOX_NONE,
    BOX_COMPANION,
    BOX_SHOT,   // flashes and shots: a strike around the object's middle
    BOX_BURST,  // a tall strike rising from the floor
};

struct BoxRange {
    int16_t first;
    int16_t last;
    BoxRole role;
};

// clang-format off
constexpr BoxRange BOXES[] = {
    {357, 377, BOX_COMPANION},
    {378, 412, BOX_SHOT},
    {413, 425, BOX_BURST},
};
// clang-format on

BoxRole BoxRoleOf(int32_t frame) {
    BoxRole role = BOX_NONE;
    for (const BoxRange& r : BOXES) {
        if (frame >= r.first && frame <= r.last) role = r.role;
    }
    return role;
}

void Place(BoxFrame* f, int box, int16_t x, int16_t y, int16_t half_width, int16_t half_height) {
    f->boxes[box] = Box{x, y, half_width, half_height};
}

// Body (0), vulnerable (5) and, when striking, attack (1) and clash (9).
void Body(BoxFrame* f, int16_t y, int16_t half_width, int16_t half_height) {
    Place(f, 0, 0, y, half_width, half_height);
    Place(f, 5, 0, y, (int16_t)(half_width + 4), (int16_t)(half_height + 2));
}
void Strike(BoxFrame* f, int16_t x, int16_t y, int16_t half_width, int16_t half_height) {
    Place(f, 1, x, y, half_width, half_height);
    Place(f, 9, x, y, (int16_t)(half_width - 4), (int16_t)(half_height - 2));
}

}  // namespace

namespace {

// A frame none of ran's states shows is an object's, or a standing body.
BoxFrame RanObjectBoxFrame(int32_t frame) {
    BoxFrame f{};
    switch (BoxRoleOf(frame)) {
    case BOX_NONE: Body(&f, -52, 16, 52); break;
    case BOX_COMPANION: Body(&f, -30, 26, 24); break;
    case BOX_SHOT: Strike(&f, 0, 0, 20, 16); break;
    case BOX_BURST: Strike(&f, 0, -90, 50, 90); break;
    }
    return f;
}

}  // namespace

BoxFrame RanBoxFrame(int32_t frame) { return FighterBoxFrame(FIGHTER_RAN, frame, RanObjectBoxFrame); }

bool WriteRanData(const std::string& root) {
    std::vector<ByteBuffer> pictures;
    for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) pictures.push_back(RanPicture(s));

    std::vector<int16_t> words;
    for (int32_t k = 0; k < BoxFrameCountTable[FIGHTER_RAN]; ++k) {
        const BoxFrame frame = RanBoxFrame(k);
        for (const Box& b : frame.boxes) words.insert(words.end(), {b.x, b.y, b.half_width, b.half_height});
    }
    ByteBuffer table;
    BuildBoxTable(words.data(), words.size(), &table);

    const FighterFiles& files = FighterFileTable[FIGHTER_RAN];
    return WriteImageArchiveFile(root + "/" + files.images, pictures) &&
           WritePlaceholderFile(root + "/" + files.palette, Palette()) &&
           WritePlaceholderFile(root + "/" + files.box_table, table);
}
