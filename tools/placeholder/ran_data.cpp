// ran's placeholder pictures and box frames. Each picture shows its pose in
// flat colours; the box frames follow the same poses.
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
};
constexpr int VARIANTS = FIGHTER_COLOUR_VARIANTS;

struct Rgb {
    double r, g, b;
};

void Set(uint8_t colours[1024], int index, Rgb c) { SetColour(colours, index, c.r, c.g, c.b); }

// The body in ran's row of the fighters' colours; the companion keeps its fur.
void RanColours(int variant, uint8_t colours[1024]) {
    std::memset(colours, 0, 1024);
    const FighterRgb table = FighterColourTable[FIGHTER_RAN][variant];
    const Rgb body{table.r, table.g, table.b};
    Set(colours, INK, {0.05, 0.05, 0.08});
    Set(colours, WHITE, {1, 1, 1});
    Set(colours, PLATE, {0.12, 0.12, 0.18});
    Set(colours, BODY, body);
    Set(colours, BODY_SHADE, {body.r * 0.55, body.g * 0.55, body.b * 0.55});
    Set(colours, TRIM, {0.95, 0.8, 0.3});
    Set(colours, SKIN, {0.9, 0.74, 0.6});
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

// ---- ran's poses ----

enum Pose : uint8_t {
    STAND,
    CROUCH,
    AIR,
    LYING,
    STRIKE,         // an arm thrust forward
    CROUCH_STRIKE,  // low, a leg swept forward
    AIR_STRIKE,     // in the air, a leg driven down and forward
    CALL,           // both arms raised
};

struct PoseRange {
    int16_t first;
    int16_t last;
    Pose pose;
};

// clang-format off
constexpr PoseRange POSES[] = {
    {0, 46, STAND},             // intro, stand, turn, walks
    {47, 48, CROUCH},           // crouching down, crouch, landing
    {49, 49, STAND},            // take-off, standing up
    {50, 50, CROUCH},           // crouch turn
    {51, 68, AIR},              // jumps and falls
    {69, 96, STAND},            // dash, guard, parry, hit
    {97, 101, LYING},           // down and getting up
    {102, 131, STRIKE},         // held, standing normals
    {132, 150, CROUCH_STRIKE},  // crouching normals
    {151, 171, AIR_STRIKE},     // air normals
    {172, 173, CROUCH_STRIKE},  // slides
    {174, 179, AIR_STRIKE},     // hop kicks
    {180, 185, CROUCH_STRIKE},  // the EX sweep's slide
    {186, 209, STRIKE},         // forward + B, the throws
    {210, 211, CALL},           // the calls
    {212, 214, AIR},            // the air calls
    {215, 215, STAND},          // an air call landed
    {216, 225, AIR_STRIKE},     // the rising rush
    {226, 241, AIR},            // the hops
    {242, 246, STRIKE},         // the super's strike
    {247, 259, CALL},           // heal, power-up, victory
};
// clang-format on

Pose PoseOf(int32_t sprite) {
    for (const PoseRange& r : POSES) {
        if (sprite >= r.first && sprite <= r.last) return r.pose;
    }
    return STAND;
}

// ran with its feet at (ox, oy), facing right.
void DrawRan(Paint* p, int ox, int oy, Pose pose, int32_t sprite) {
    const int lift = pose == AIR || pose == AIR_STRIKE ? 24 : 0;
    const int drop = pose == CROUCH || pose == CROUCH_STRIKE ? 30 : 0;
    oy -= lift;
    if (pose == LYING) {
        p->Oval(ox, oy - 14, 44, 12, INK);
        p->Oval(ox, oy - 14, 42, 10, BODY);
        p->Oval(ox + 46, oy - 16, 11, 11, SKIN);
        return;
    }
    const int hip = oy - 44 + drop;
    // Legs: a forward leg thrust out when sweeping or kicking.
    if (pose == CROUCH_STRIKE) p->Limb(ox, hip, ox + 44, oy - 6, 5, BODY_SHADE);
    else if (pose == AIR_STRIKE) p->Limb(ox, hip, ox + 36, hip + 30, 5, BODY_SHADE);
    else p->Limb(ox + 6, hip, ox + 8 + (sprite % 3) * 3, oy, 5, BODY_SHADE);
    p->Limb(ox - 6, hip, ox - 8 - (sprite % 2) * 4, pose == AIR ? hip + 24 : oy, 5, BODY_SHADE);
    // Body and head.
    p->Box(ox - 15, hip - 42, ox + 15, hip, INK);
    p->Box(ox - 13, hip - 40, ox + 13, hip - 2, BODY);
    p->Box(ox - 13, hip - 10, ox + 13, hip - 6, TRIM);
    p->Oval(ox + 2, hip - 54, 11, 11, INK);
    p->Oval(ox + 2, hip - 54, 9, 9, SKIN);
    // Arms.
    const int shoulder = hip - 34;
    if (pose == STRIKE) {
        p->Limb(ox + 10, shoulder, ox + 48, shoulder - 4, 4, BODY);
        p->Oval(ox + 50, shoulder - 4, 6, 6, SKIN);
    } else if (pose == CALL) {
        p->Limb(ox + 8, shoulder, ox + 20, shoulder - 30, 4, BODY);
        p->Limb(ox - 8, shoulder, ox - 18, shoulder - 30, 4, BODY);
    } else {
        p->Limb(ox + 10, shoulder, ox + 24, shoulder + 10 - (sprite % 4) * 6, 4, BODY);
    }
}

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
        // A large head, as every fighter's cut-in; no name, as it is mirrored.
        Paint p(1, 1);
        p.pic = CutInPortrait(FIGHTER_RAN, OwnerInks{INK, BODY, BODY_SHADE, TRIM, SKIN});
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
        DrawRan(&p, ox, oy, PoseOf(sprite), sprite);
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

enum BoxRole : uint8_t {
    BOX_STAND,
    BOX_CROUCH,
    BOX_AIR,
    BOX_LYING,
    BOX_STRIKE,         // standing, striking ahead at arm height
    BOX_LOW_STRIKE,     // crouching or sliding, striking low ahead
    BOX_AIR_STRIKE,     // in the air, striking down and ahead
    BOX_RISING_STRIKE,  // in the air, striking up and ahead
    BOX_COMPANION,
    BOX_SHOT,   // flashes and shots: a strike around the object's middle
    BOX_BURST,  // a tall strike rising from the floor
};

struct BoxRange {
    int16_t first;
    int16_t last;
    BoxRole role;
};

// Later rows win: the strike frames are named after the ranges they lie in.
// clang-format off
constexpr BoxRange BOXES[] = {
    {0, 425, BOX_STAND},
    {47, 48, BOX_CROUCH}, {50, 50, BOX_CROUCH},
    {51, 64, BOX_AIR},                        // jumps and falls
    {74, 74, BOX_CROUCH}, {81, 82, BOX_CROUCH},  // crouching parry and guard
    {89, 92, BOX_AIR},                        // launched
    {93, 97, BOX_LYING},                      // down
    {127, 145, BOX_CROUCH},                   // crouching normals
    {146, 164, BOX_AIR},                      // air normals
    {165, 166, BOX_CROUCH},                   // dash A
    {167, 172, BOX_AIR},                      // dash B and the air down + C
    // The normals' active frames.
    {109, 109, BOX_STRIKE}, {113, 114, BOX_STRIKE}, {122, 123, BOX_STRIKE},
    {128, 128, BOX_LOW_STRIKE}, {133, 134, BOX_LOW_STRIKE}, {142, 142, BOX_LOW_STRIKE},
    {147, 147, BOX_AIR_STRIKE}, {151, 152, BOX_AIR_STRIKE}, {159, 161, BOX_AIR_STRIKE},
    {166, 166, BOX_LOW_STRIKE}, {170, 171, BOX_AIR_STRIKE}, {175, 175, BOX_STRIKE}, {180, 181, BOX_STRIKE},
    // Rising rush 106, 107, 108: the slide, then strikes on the way up.
    {195, 195, BOX_LOW_STRIKE}, {199, 203, BOX_RISING_STRIKE},
    {205, 205, BOX_LOW_STRIKE}, {209, 213, BOX_RISING_STRIKE},
    {215, 215, BOX_LOW_STRIKE}, {219, 232, BOX_RISING_STRIKE},
    // Hop smash 109, 110, 111: the hop, then the smash ahead.
    {234, 238, BOX_AIR}, {239, 239, BOX_STRIKE},
    {249, 253, BOX_AIR}, {254, 254, BOX_STRIKE},
    {265, 269, BOX_AIR}, {270, 270, BOX_STRIKE}, {274, 274, BOX_LOW_STRIKE}, {276, 281, BOX_AIR},
    {279, 280, BOX_AIR_STRIKE}, {284, 285, BOX_STRIKE},
    {288, 289, BOX_AIR},                      // the air calls
    // Hop sweep 115, 116, 117: the hop, then the sweep along the floor.
    {291, 295, BOX_AIR}, {296, 296, BOX_LOW_STRIKE},
    {299, 303, BOX_AIR}, {304, 304, BOX_LOW_STRIKE},
    {308, 312, BOX_AIR}, {313, 313, BOX_LOW_STRIKE}, {317, 317, BOX_STRIKE},
    // The super: the hop, then the strike.
    {322, 330, BOX_AIR}, {332, 332, BOX_STRIKE},
    {357, 377, BOX_COMPANION},
    {378, 412, BOX_SHOT},
    {413, 425, BOX_BURST},
};
// clang-format on

BoxRole BoxRoleOf(int32_t frame) {
    BoxRole role = BOX_STAND;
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

BoxFrame RanBoxFrame(int32_t frame) {
    BoxFrame f{};
    switch (BoxRoleOf(frame)) {
    case BOX_STAND: Body(&f, -52, 16, 52); break;
    case BOX_CROUCH: Body(&f, -36, 18, 36); break;
    case BOX_AIR: Body(&f, -70, 16, 40); break;
    case BOX_LYING: Body(&f, -12, 40, 12); break;
    case BOX_STRIKE:
        Body(&f, -52, 16, 52);
        Strike(&f, 40, -72, 22, 12);
        break;
    case BOX_LOW_STRIKE:
        Body(&f, -36, 18, 36);
        Strike(&f, 42, -12, 26, 12);
        break;
    case BOX_AIR_STRIKE:
        Body(&f, -70, 16, 40);
        Strike(&f, 36, -40, 22, 16);
        break;
    case BOX_RISING_STRIKE:
        Body(&f, -70, 16, 40);
        Strike(&f, 26, -100, 22, 22);
        break;
    case BOX_COMPANION: Body(&f, -30, 26, 24); break;
    case BOX_SHOT: Strike(&f, 0, 0, 20, 16); break;
    case BOX_BURST: Strike(&f, 0, -90, 50, 90); break;
    }
    return f;
}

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
