/*
 * Builds the drawing world the battle tests share. SetUp resets the game, places ran and hat
 * facing each other at their start positions and gives each side small in-memory pictures. The
 * cut-in portrait's colour encodes its column, so PortraitColumnAt can read that column back from
 * the back buffer. Drawn records the quads a single call emits.
 */
#include "battle/world_fixture.h"

#include <cstring>
#include <string>

#include "tools/shared/joined.h"

namespace {

// Portrait pixel (x, y): its column in red's low bit and green, never black.
uint32_t PortraitColour(int x, int) { return (uint32_t)(0x80 | (x >> 8)) << 16 | (uint32_t)(x & 0xff) << 8 | 0x40u; }

}  // namespace

void WorldDraw::SetUp() {
    EffectsTest::SetUp();
    std::memset(&Game, 0, sizeof Game);
    for (int side = 0; side < 2; ++side) {
        PlayerSlot* slot = &Game.players[side];
        slot->side = (uint8_t)side;
        slot->fighter_id = side == 0 ? FIGHTER_RAN : FIGHTER_HAT;
        Fighter* f = &Battle.fighters[side];
        f->player = slot;
        f->opponent = &Battle.fighters[1 - side];
        f->pos_x = side == 0 ? 6600 : 9600;
        f->pos_y = 7599;
        f->facing = side == 0 ? 1 : -1;
        f->sprite = -1;
        f->overlay_sprite = -1;
        f->draw_layer = 3;
        f->flash_kind = FLASH_NONE;
        f->after_image_frames = 255;
        for (AfterImage& a : f->after_images) a = AfterImage{0, 0, 0, -1, 0};
        for (int32_t& h : f->images) h = -1;
        for (int32_t s = 0; s < WORLD_PICTURES; ++s) {
            // The green byte, 40 + 20 s, tells sprites apart (40 to 220), and red 0x20 or 0xa0
            // tells sides apart; blue 0x30 keeps these pixels from reading as portrait pixels.
            const uint32_t colour = (uint32_t)(40 + 20 * s) << 8 | (uint32_t)(side == 0 ? 0x200000 : 0xa00000) | 0x30u;
            f->images[s] = MakeImage(MakeBmp24(4, 4, [colour](int, int) { return colour; }));
        }
        f->images[CutInPortraitTable[slot->fighter_id]] = MakeImage(MakeBmp24(PORTRAIT_W, PORTRAIT_H, PortraitColour));
    }
}

Fighter* WorldDraw::Pose(int side, int32_t sprite, int16_t x, int16_t y, int8_t facing) {
    Fighter* f = &Battle.fighters[side];
    f->sprite = sprite;
    f->pos_x = x;
    f->pos_y = y;
    f->facing = facing;
    return f;
}

std::vector<DrawnQuad> WorldDraw::Drawn(const std::function<void()>& draw) {
    StartRecording();
    draw();
    return QuadsOf(StopRecording());
}

int32_t WorldDraw::PortraitColumnAt(int x, int y) {
    const uint32_t c = KitGetPixel(x, y);
    // Only blue 0x40 with red 0x80 or 0x81 is a portrait pixel; for example column 300 is red 0x81
    // and green 0x2c, giving (1 << 8) | 44 = 300.
    if ((c & 0xff) != 0x40 || (c >> 16 & 0xfe) != 0x80) return -1;
    return (int32_t)((c >> 16 & 1) << 8 | (c >> 8 & 0xff));
}

std::string CornersOf(const DrawnQuad& q) {
    std::string s;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) s += " ";
        s += Joined('(', q.x[i], ", ", q.y[i], ')');
    }
    return s;
}
