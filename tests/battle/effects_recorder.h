#pragma once
// What the effect pass hands the kit. While recording, every blend, tint,
// warped-image, image and text call is noted on its way through to the
// headless kit (the calls still draw). Quad corners are given back as the game passed
// them to DrawQuadImage, before its one-pixel widening of the far edges.
//
// EffectsTest starts the headless kit with 53 effect pictures made in memory
// (picture n a solid colour, so its handle tells which picture was drawn)
// and an empty ring with the camera at 0, 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/battle.h"
#include "kit/kit_test_support.h"

enum DrawCallKind { CALL_BLEND, CALL_TINT, CALL_QUAD, CALL_TEXT, CALL_IMAGE };

// The pic of a picture drawn at its own size in QuadsOf.
constexpr int32_t IMAGE_AT = -2;

struct DrawCall {
    DrawCallKind kind;
    int32_t a, b, c;     // blend: mode, value; tint: r, g, b; text and image: x, y
    int32_t x[4], y[4];  // quad corners, top-left, top-right, bottom-right, bottom-left
    int32_t pic;         // quad: effect picture index, -1 for another image
    std::string text;
    int32_t image = -1;  // quad and image: the kit image handle
};

// A quad with the blend and tint in force when it was drawn.
struct DrawnQuad {
    int32_t x[4], y[4];
    int32_t pic;
    int32_t image;         // the kit image handle
    int32_t blend, value;  // kit blend mode and value
    int32_t r, g, b;
};

void StartRecording();
std::vector<DrawCall> StopRecording();

// The quads of a recording, each with the state set before it; the state
// starts as none / white. With `images` the pictures drawn at their own size
// come too, as quads with all four corners at (x, y) and pic IMAGE_AT.
std::vector<DrawnQuad> QuadsOf(const std::vector<DrawCall>& calls, bool images = false);
int32_t CountCalls(const std::vector<DrawCall>& calls, DrawCallKind kind);

class EffectsTest : public HeadlessKit {
protected:
    void SetUp() override;

    // Puts one effect straight into slot 0 as the update would have left it.
    static Effect* Place(int32_t kind, int32_t age, int8_t direction = 1, int16_t x = 3200, int16_t y = 2400,
                         std::vector<int32_t> params = {});
    // The calls of one DrawEffects pass over the ring as it is.
    static std::vector<DrawCall> RecordPass();
    static std::vector<DrawnQuad> DrawnQuads() { return QuadsOf(RecordPass()); }
};
