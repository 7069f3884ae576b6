// fan's objects: the sparkle its air dash leaves behind.

#include "engine/objects.h"

#include <cstdlib>

#include "fighters/fan/fan.h"
#include "shell/random.h"

namespace {

constexpr int32_t FRAME_LOCAL = 0;  // GameObject.locals[0]: frames since the spawn
constexpr int32_t PULSE_LOCAL = 1;  // locals[1]: where the size pulse stands

// 101: sinks and fades for 25 frames, its size pulsing between 3 and 30
// percent; it keeps running through an object freeze.
constexpr int32_t SPARKLE_FRAMES = 25;
constexpr int32_t SPARKLE_SPRITE = 349;
constexpr int16_t SPARKLE_BOX = 661;
constexpr int32_t SPARKLE_SCATTER = 300;  // y placed within +-300 of the spawn
constexpr int32_t SPARKLE_PULSE = 19;     // frames of one pulse
constexpr int16_t SPARKLE_SINK = 10;
constexpr uint8_t LAYER_BEHIND = 0;
constexpr int32_t DRAW_ADDITIVE = 2;

void RunSparkle(GameObject* o) {
    int32_t* frame = &o->locals[FRAME_LOCAL];
    int32_t* pulse = &o->locals[PULSE_LOCAL];
    if (*frame == 0) {
        o->freeze_exempt = SPARKLE_FRAMES;
        o->pos_y = (int16_t)(o->pos_y + GameRandom() % (2 * SPARKLE_SCATTER + 1) - SPARKLE_SCATTER);
        *pulse = GameRandom() % SPARKLE_PULSE;
    }
    o->pos_y = (int16_t)(o->pos_y + SPARKLE_SINK);
    SetObjectSprite(o, SPARKLE_SPRITE, LAYER_BEHIND, 0, DRAW_ADDITIVE, (uint8_t)(255 - 10 * *frame), SPARKLE_BOX);
    const int16_t size = (int16_t)(std::abs(*pulse % SPARKLE_PULSE - 9) * 3 + 3);
    SetObjectScale(o, size, size, 0, 0, 0);
    *frame += 1;
    *pulse += 1;
    if (*frame == SPARKLE_FRAMES) DeleteObject(o);
}

}  // namespace

void fan_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case FAN_OBJ_SPARKLE: RunSparkle(object); break;
    default: break;  // the other kinds come with the specials that throw them
    }
}
