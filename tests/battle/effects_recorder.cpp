/*
 * Records what the battle code hands the drawing kit, turns the record into quads that carry the
 * blend and tint in force, and sets up the effect test fixture. The kit's SetBlend, SetTint,
 * DrawImageWarped, DrawImage and DrawFormattedText are wrapped: each wrapper notes its call in the
 * shared Calls list while Recording is set, then passes the call on. StartRecording must come
 * before the pass and StopRecording after it. SetUp fills PictureHandles so that a recorded image
 * handle can be traced back to its effect picture index.
 */
#include "battle/effects_recorder.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "battle/effects.h"
#include "shell/random.h"

namespace {

bool Recording = false;
std::vector<DrawCall> Calls;
// Filled by EffectsTest::SetUp; PictureOf searches it to turn a kit handle back into a picture
// index.
int32_t PictureHandles[EFFECT_IMAGES];

int32_t PictureOf(int32_t handle) {
    for (int32_t i = 0; i < EFFECT_IMAGES; ++i) {
        if (PictureHandles[i] == handle) return i;
    }
    // Any handle that is not an effect picture, such as a fighter sprite, gives -1.
    return -1;
}

int32_t Sign(int32_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

// The linker routes the kit's SetBlend, SetTint, DrawImageWarped, DrawImage
// and DrawFormattedText here (see the test program's link options); __real_ names
// are the kit's own functions.
extern "C" {
int __real__Z8SetBlendii(int mode, int value);
int __real__Z7SetTintiii(int r, int g, int b);
int __real__Z15DrawImageWarpediiiiiiiiii(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                                         int transparent);
int __real__Z17DrawFormattedTextiijPKcz(int x, int y, uint32_t colour, const char* format, ...);
int __real__Z9DrawImageiiii(int x, int y, int image, int transparent);

int __wrap__Z8SetBlendii(int mode, int value) {
    if (Recording) Calls.push_back(DrawCall{CALL_BLEND, mode, value, 0, {}, {}, -1, {}});
    return __real__Z8SetBlendii(mode, value);
}

int __wrap__Z7SetTintiii(int r, int g, int b) {
    if (Recording) Calls.push_back(DrawCall{CALL_TINT, r, g, b, {}, {}, -1, {}});
    return __real__Z7SetTintiii(r, g, b);
}

int __wrap__Z15DrawImageWarpediiiiiiiiii(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                                         int transparent) {
    if (Recording) {
        // Undo DrawQuadImage's widening: the far x edge by one pixel, and the
        // lower corners one pixel away from the corner above them.
        DrawCall call{CALL_QUAD, 0, 0, 0, {x1, x2, x3, x4}, {y1, y2, y3, y4}, PictureOf(image), {}, image};
        // When x1 < x2 the quad runs rightwards, so the widened far edge is corners 1 and 2. A
        // mirrored quad has its far edge at corners 0 and 3.
        if (x1 < x2) {
            call.x[1] -= 1;
            call.x[2] -= 1;
        } else {
            call.x[0] -= 1;
            call.x[3] -= 1;
        }
        // Each lower corner is moved back one pixel towards the corner above it. For example, y2 =
        // 100 and y3 = 357 gives Sign 1, so the recorded value is 356; a flat quad with y3 == y2
        // is left as it is.
        call.y[2] -= Sign(y3 - y2);
        call.y[3] -= Sign(y4 - y1);
        Calls.push_back(call);
    }
    return __real__Z15DrawImageWarpediiiiiiiiii(x1, y1, x2, y2, x3, y3, x4, y4, image, transparent);
}

int __wrap__Z9DrawImageiiii(int x, int y, int image, int transparent) {
    if (Recording) Calls.push_back(DrawCall{CALL_IMAGE, x, y, 0, {}, {}, -1, {}, image});
    return __real__Z9DrawImageiiii(x, y, image, transparent);
}

int __wrap__Z17DrawFormattedTextiijPKcz(int x, int y, uint32_t colour, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // The text is formatted into 512 bytes even when not recording, and longer text is cut. The
    // kit then gets the cut text through "%s", so what it draws matches what was recorded.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (Recording) Calls.push_back(DrawCall{CALL_TEXT, x, y, 0, {}, {}, -1, text});
    return __real__Z17DrawFormattedTextiijPKcz(x, y, colour, "%s", text);
}
}

void StartRecording() {
    Calls.clear();
    Recording = true;
}

std::vector<DrawCall> StopRecording() {
    Recording = false;
    return Calls;
}

std::vector<DrawnQuad> QuadsOf(const std::vector<DrawCall>& calls, bool images) {
    std::vector<DrawnQuad> quads;
    // Blend none, value 255 and a white tint hold until the first blend or tint call.
    DrawnQuad state{{}, {}, -1, -1, KIT_BLEND_NONE, 255, 255, 255, 255};
    for (const DrawCall& call : calls) {
        switch (call.kind) {
        case CALL_BLEND:
            state.blend = call.a;
            state.value = call.b;
            break;
        case CALL_TINT:
            state.r = call.a;
            state.g = call.b;
            state.b = call.c;
            break;
        case CALL_QUAD:
            // The quad copies the state as it stands, so a later blend or tint change does not
            // reach quads already recorded.
            quads.push_back(state);
            std::memcpy(quads.back().x, call.x, sizeof call.x);
            std::memcpy(quads.back().y, call.y, sizeof call.y);
            quads.back().pic = call.pic;
            quads.back().image = call.image;
            break;
        case CALL_IMAGE:
            // Pictures drawn at their own size are dropped unless the caller asks for them.
            if (!images) break;
            quads.push_back(state);
            for (int i = 0; i < 4; ++i) {
                quads.back().x[i] = call.a;
                quads.back().y[i] = call.b;
            }
            quads.back().pic = IMAGE_AT;
            quads.back().image = call.image;
            break;
        case CALL_TEXT: break;
        }
    }
    return quads;
}

int32_t CountCalls(const std::vector<DrawCall>& calls, DrawCallKind kind) {
    int32_t n = 0;
    // The comparison adds 1 for each call of the kind.
    for (const DrawCall& call : calls) n += call.kind == kind;
    return n;
}

void EffectsTest::SetUp() {
    HeadlessKit::SetUp();
    std::memset(&Battle, 0, sizeof Battle);
    SeedGameRandom(1);
    for (int32_t i = 0; i < EFFECT_IMAGES; ++i) {
        // The colour changes with the index, so each of the pictures is a distinct image.
        uint32_t colour = (uint32_t)(64 + 3 * i) << 16 | 0x8000u | (uint32_t)(200 - 3 * i);
        PictureHandles[i] = MakeImage(MakeBmp24(4, 4, [colour](int, int) { return colour; }));
        Battle.effect_images[i] = PictureHandles[i];
    }
}

Effect* EffectsTest::Place(int32_t kind, int32_t age, int8_t direction, int16_t x, int16_t y,
                           std::vector<int32_t> params) {
    // Slot 0 is always overwritten, and any effect placed earlier is lost. Params start at zero,
    // and only the first five given are used.
    Effect* e = &Battle.effects[0];
    *e = Effect{kind, direction, x, y, (uint16_t)age, {}};
    for (size_t i = 0; i < params.size() && i < 5; ++i) e->params[i] = params[i];
    return e;
}

std::vector<DrawCall> EffectsTest::RecordPass() {
    StartRecording();
    DrawEffects(&Battle);
    return StopRecording();
}
