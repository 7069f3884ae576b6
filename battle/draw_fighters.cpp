// The fighters and their objects on screen: every sprite a picture of the
// fighter's own set, placed by its geometry, drawn at twice its size and
// mirrored by facing; drop shadows on the floor, the vibrate ghost, colour
// flashes, overlays, after-image trails, and objects scaled and turned.
#include "battle/draw_world.h"
#include "battle/effect_look.h"
#include "shell/game_state.h"

namespace {

// The stage centre, from which shadows lean away, and the floor they fall on,
// in tenths of a pixel.
constexpr int32_t STAGE_CENTRE_X = 8000;
constexpr int32_t SHADOW_FLOOR_Y = 7600;
// A shadow fades by a third of the height above the floor and is gone at
// this alpha step (384 pixels up); it is lifted 5 pixels off the floor.
constexpr int32_t SHADOW_ALPHA = 128;
constexpr int32_t SHADOW_LIFT = 5;
// The vibrate ghost: the solid sprite 3 pixels left on even frames, right on odd.
constexpr int32_t VIBRATE_SHIFT = 3;
// The trail shows these history entries, oldest first.
constexpr int32_t TRAIL_ENTRIES[] = {15, 10, 5};

// How a flash kind's blend value runs with t, its frames drawn so far.
enum FlashForm : int32_t {
    FLASH_FADE,   // base - step × t
    FLASH_FIXED,  // base
    FLASH_PULSE,  // step × abs((t mod 11) - 5)
};

struct FlashRow {
    uint8_t r, g, b;  // tint
    int32_t blend;    // BlendKind
    FlashForm form;
    int32_t base;
    int32_t step;
    int32_t ends_at;  // the kind returns to none on the frame its timer reaches this, undrawn
};

// Flash kinds 2..9 (kind 1 is none).
// clang-format off
constexpr FlashRow FLASHES[FLASH_KIND_LAST + 1] = {
    //  tint r, g, b   blend       form         base step  ends at
    {},                                                           // 0: not a kind
    {},                                                           // 1: none
    {  0, 255, 128, BLEND_ADD,   FLASH_FADE,  255, 28,    9},     // 2: green-white burst, 8 frames
    {  0, 128, 255, BLEND_ADD,   FLASH_FIXED, 128,  0,   16},     // 3: blue glow, 15 frames
    {255,   0,   0, BLEND_ADD,   FLASH_PULSE,   0, 50,  240},     // 4: red pulse
    {128, 255, 255, BLEND_ADD,   FLASH_FIXED, 255,  0,  240},     // 5: pale cyan
    {  0, 255,   0, BLEND_ADD,   FLASH_PULSE,   0, 50,  240},     // 6: green pulse
    {255, 255, 255, BLEND_ADD,   FLASH_PULSE,   0, 50,  240},     // 7: white pulse
    {128,   0, 128, BLEND_ALPHA, FLASH_PULSE,   0, 25,  240},     // 8: purple shade
    {  0,   0, 255, BLEND_ADD,   FLASH_FIXED, 255,  0,  240},     // 9: blue
};
// clang-format on

struct AfterImageRow {
    int32_t blend;  // BlendKind
    int32_t value;
    uint8_t r, g, b;  // tint
};

// After-image modes 1..9 (mode 0 records nothing).
// clang-format off
constexpr AfterImageRow AFTER_IMAGE_LOOKS[AFTER_IMAGE_MODE_LAST + 1] = {
    //  blend      value  tint r, g, b
    {},                                 // 0: off
    {BLEND_ALPHA, 128, 255, 255, 255},  // 1
    {BLEND_ALPHA, 128, 128, 128, 128},  // 2
    {BLEND_ALPHA, 128,  64,  64,  64},  // 3
    {BLEND_ADD,    64, 255, 255, 255},  // 4
    {BLEND_ALPHA,  64,   0,   0, 255},  // 5
    {BLEND_ALPHA,  64,   0, 255,   0},  // 6
    {BLEND_ADD,   192, 255, 255,   0},  // 7
    {BLEND_ALPHA,  64,   0, 128, 255},  // 8
    {BLEND_ALPHA,  64, 255, 128,   0},  // 9
};
// clang-format on

int32_t FlashValue(const FlashRow* row, int32_t t) {
    switch (row->form) {
    case FLASH_FADE: return row->base - row->step * t;
    case FLASH_FIXED: return row->base;
    case FLASH_PULSE: {
        const int32_t p = t % 11 - 5;
        return row->step * (p < 0 ? -p : p);
    }
    }
    return 0;
}

// A drawable picture of a fighter's set: its kit image and its geometry.
struct Picture {
    int32_t image;
    const SpriteGeometry* g;
};

// A sprite of -1, or outside the fighter's images or geometry, or an empty
// geometry entry, has no picture and is not drawn.
bool FindPicture(const Fighter* fighter, int32_t sprite, Picture* out) {
    if (fighter->player == nullptr || sprite < 0 || sprite >= FIGHTER_IMAGES) return false;
    out->g = FindSpriteGeometry(fighter->player->fighter_id, sprite);
    out->image = fighter->images[sprite];
    return out->g != nullptr;
}

// The picture onto the screen rectangle whose left edge (for f 1; right edge
// for f -1) is x and top edge y, twice its size, mirrored when f is -1.
void DrawPlaced(const Picture* p, int32_t x, int32_t y, int32_t f) {
    const int32_t x2 = x + 2 * p->g->width * f;
    const int32_t y2 = y + 2 * p->g->height;
    DrawQuadImage(x, y, x2, y, x2, y2, x, y2, p->image, 1);
}

// Where a picture placed at world point (px, py) facing f has its corner.
int32_t PlacedX(const Camera* cam, const Picture* p, int32_t px, int32_t f) {
    return px / 10 - cam->x + 2 * p->g->x_offset * f;
}
int32_t PlacedY(const Camera* cam, const Picture* p, int32_t py) { return py / 10 - cam->y + 2 * p->g->y_offset; }

void DrawAtWorld(const Camera* cam, const Picture* p, int32_t px, int32_t py, int32_t f) {
    DrawPlaced(p, PlacedX(cam, p, px, f), PlacedY(cam, p, py), f);
}

// The drop shadow: the picture turned upside down at half height on the
// floor, its head towards the viewer and leaning away from the stage centre
// by a third of the distance; it sinks and fades as its owner rises. x0 is
// where the body's picture starts on screen and y_offset the sprite's y
// offset (for an object, as scaled).
void DrawShadow(const Camera* cam, const Picture* p, int32_t px, int32_t py, int32_t f, int32_t x0, int32_t y_offset) {
    const SpriteGeometry* g = p->g;
    const int32_t s = ((px - STAGE_CENTRE_X) / 10) / 3;
    const int32_t a = s * -g->y_offset / g->height;
    const int32_t b = s * (g->height + g->y_offset) / g->height;
    const int32_t k = ((SHADOW_FLOOR_Y - py) / 10) / 3;
    if (k >= SHADOW_ALPHA) return;
    const int32_t y = py / 10 - cam->y - y_offset + ((SHADOW_FLOOR_Y - py) * 8 / 10) / 7 - SHADOW_LIFT;
    const int32_t w = 2 * g->width * f;
    Tint(0, 0, 0);
    BlendAlpha(SHADOW_ALPHA - k);
    DrawQuadImage(x0 + a, y, x0 + a + w, y, x0 - b + w, y - g->height, x0 - b, y - g->height, p->image, 1);
    BlendNone();
    TintWhite();
}

// The fighter drawn first; the one drawn second is in front, and with equal
// layers that is fighter 0.
int32_t FirstInDrawOrder(const BattleWorld* world) {
    return world->fighters[0].draw_layer < world->fighters[1].draw_layer ? 0 : 1;
}

void DrawFighterShadow(const BattleWorld* world, const Fighter* f) {
    Picture p = {};
    if (!FindPicture(f, f->sprite, &p)) return;
    DrawShadow(&world->camera, &p, f->pos_x, f->pos_y, f->facing, PlacedX(&world->camera, &p, f->pos_x, f->facing),
               p.g->y_offset);
}

// Runs the flash on by one frame; whether it is still to be drawn, with its
// blend and tint set.
bool RunFlash(Fighter* f) {
    if (f->flash_kind <= FLASH_NONE || f->flash_kind > FLASH_KIND_LAST) return false;  // outside the table: none
    const FlashRow* row = &FLASHES[f->flash_kind];
    Tint(row->r, row->g, row->b);
    SetBlendKind(row->blend, FlashValue(row, f->flash_timer));
    f->flash_timer += 1;
    if (f->flash_timer == row->ends_at) f->flash_kind = FLASH_NONE;
    return f->flash_kind != FLASH_NONE;
}

void DrawFighterBody(const BattleWorld* world, Fighter* f, int32_t frame_count) {
    const Camera* cam = &world->camera;
    Picture p = {};
    const bool drawn = FindPicture(f, f->sprite, &p);
    int32_t x = 0;
    int32_t y = 0;
    if (drawn) {
        x = PlacedX(cam, &p, f->pos_x, f->facing);
        y = PlacedY(cam, &p, f->pos_y);
        if (f->vibrate == 1) {
            BlendAlpha(128);
            DrawPlaced(&p, x, y, f->facing);
            BlendNone();
            x += 2 * VIBRATE_SHIFT * (frame_count % 2) - VIBRATE_SHIFT;
        }
        DrawPlaced(&p, x, y, f->facing);
    }
    // The flash counts its frames whether or not the sprite could be drawn.
    if (RunFlash(f) && drawn) DrawPlaced(&p, x, y, f->facing);
    Picture overlay;
    if (f->overlay_sprite != -1 && FindPicture(f, f->overlay_sprite, &overlay)) {
        SetBlendKind(f->overlay_blend, f->overlay_alpha);
        TintWhite();
        DrawAtWorld(cam, &overlay, f->overlay_x, f->overlay_y, f->facing);
    }
    BlendNone();
    TintWhite();
}

// Objects scaled by 0 are unscaled; their shadow is placed alike.
int32_t ShadowScale(int16_t scale) { return scale == 0 ? 100 : scale; }

void DrawObject(const BattleWorld* world, const GameObject* o) {
    if (o->owner_slot > 1) return;
    Picture p = {};
    if (!FindPicture(&world->fighters[o->owner_slot], o->sprite, &p)) return;
    const Camera* cam = &world->camera;
    const SpriteGeometry* g = p.g;
    const int32_t d = o->direction;
    const int32_t sx = o->pos_x / 10 - cam->x;
    const int32_t sy = o->pos_y / 10 - cam->y;
    if (o->shadow == 1) {
        // Placed by the scaled offsets; the shadow's own size is not scaled.
        const int32_t x0 = sx + (2 * g->x_offset * ShadowScale(o->scale_x) / 100) * d;
        const int32_t y_offset = (2 * g->y_offset * ShadowScale(o->scale_y) / 100) / 2;
        DrawShadow(cam, &p, o->pos_x, o->pos_y, d, x0, y_offset);
    }
    const int32_t left = 2 * g->x_offset * d;
    const int32_t right = left + 2 * g->width * d;
    const int32_t top = 2 * g->y_offset;
    const int32_t bottom = 2 * g->height + top;
    QuadPoint q[4] = {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
    // Scale, then turn about x, y and z, each only when asked for.
    if (o->scale_x != 0) ScaleQuadX(q, o->scale_x);
    if (o->scale_y != 0) ScaleQuadY(q, o->scale_y);
    if (o->rotation_x != 0) RotateQuadX(q, o->rotation_x);
    if (o->rotation_y != 0) RotateQuadY(q, o->rotation_y);
    if (o->rotation_z != 0) RotateQuadZ(q, o->rotation_z);
    SetBlendKind(o->draw_mode, o->alpha);
    DrawQuadImage(sx + q[0].x, sy + q[0].y, sx + q[1].x, sy + q[1].y, sx + q[2].x, sy + q[2].y, sx + q[3].x,
                  sy + q[3].y, p.image, 1);
    BlendNone();
}

// Layer 0 behind the fighters; any other layer in front.
void DrawObjects(const BattleWorld* world, bool front) {
    for (const GameObject& o : world->objects) {
        if (o.type != 0 && (o.layer != 0) == front) DrawObject(world, &o);
    }
}

}  // namespace

void DrawAfterImages(BattleWorld* world) {
    if (Game.settings.values[SETTING_REDUCED_EFFECTS] != 0) return;
    const int32_t first = FirstInDrawOrder(world);
    for (int32_t k = 0; k < 2; ++k) {
        const Fighter* f = &world->fighters[first ^ k];
        for (int32_t entry : TRAIL_ENTRIES) {
            const AfterImage* a = &f->after_images[entry];
            Picture p;
            if (!AfterImageModeOn(a->mode) || !FindPicture(f, a->sprite, &p)) continue;
            const AfterImageRow* look = &AFTER_IMAGE_LOOKS[a->mode];
            SetBlendKind(look->blend, look->value);
            Tint(look->r, look->g, look->b);
            DrawAtWorld(&world->camera, &p, a->x, a->y, a->facing);
        }
    }
    BlendNone();
    TintWhite();
}

void DrawFighters(BattleWorld* world, int32_t frame_count) {
    const int32_t first = FirstInDrawOrder(world);
    // Both shadows first, so neither fighter is ever under the other's shadow.
    for (int32_t k = 0; k < 2; ++k) DrawFighterShadow(world, &world->fighters[first ^ k]);
    for (int32_t k = 0; k < 2; ++k) DrawFighterBody(world, &world->fighters[first ^ k], frame_count);
}

void DrawObjectsBehind(BattleWorld* world) { DrawObjects(world, false); }

void DrawObjectsInFront(BattleWorld* world) { DrawObjects(world, true); }
