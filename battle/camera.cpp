// The camera: it follows the two fighters with a damped, speed-limited
// motion that either fighter can hold, or centre on one of them, for a frame.
#include <cstdlib>

#include "battle/draw_world.h"
#include "battle/services.h"

// The view's travel over the stage picture: x and y stay within 0 and these
// after every update.
constexpr int32_t CAMERA_X_MAX = 959;
constexpr int32_t CAMERA_Y_MAX = 319;
// The target puts the fighters' point at this place on the screen.
constexpr int32_t TARGET_SCREEN_X = 320;
constexpr int32_t TARGET_SCREEN_Y = 304;
// A jump of the target is taken as at most this far, and half of it is
// travelled per frame: at most 15 pixels a frame per axis.
constexpr int32_t MAX_GAP = 30;

static int16_t Approach(int32_t camera, int32_t target) {
    int32_t d = target - camera;
    if (std::abs(d) > MAX_GAP) d = d < 0 ? -MAX_GAP : MAX_GAP;
    return (int16_t)(camera + d / 2);
}

static int16_t Clamp(int32_t v, int32_t high) { return (int16_t)(v < 0 ? 0 : (v > high ? high : v)); }

void UpdateCamera(BattleWorld* world) {
    Camera* cam = &world->camera;
    const Fighter* f0 = &world->fighters[0];
    const Fighter* f1 = &world->fighters[1];
    const int32_t m0 = f0->camera_mode;
    const int32_t m1 = f1->camera_mode;
    // The target in 32 bits: far positions must not wrap before the clamp.
    int32_t tx;
    int32_t ty;
    if (m0 == CAMERA_HOLD || m1 == CAMERA_HOLD) {
        tx = cam->x;
        ty = cam->y;
    } else if (m0 == CAMERA_ON_SELF || m1 == CAMERA_ON_OPPONENT) {
        tx = f0->pos_x / 10 - TARGET_SCREEN_X;
        ty = f0->pos_y / 10 - TARGET_SCREEN_Y;
    } else if (m0 == CAMERA_ON_OPPONENT || m1 == CAMERA_ON_SELF) {
        tx = f1->pos_x / 10 - TARGET_SCREEN_X;
        ty = f1->pos_y / 10 - TARGET_SCREEN_Y;
    } else {
        tx = (f0->pos_x / 10 + f1->pos_x / 10) / 2 - TARGET_SCREEN_X;
        // The fighter higher on screen gets two thirds of the weight.
        const int32_t y0 = f0->pos_y;
        const int32_t y1 = f1->pos_y;
        if (y0 > y1) ty = (y0 / 3) / 10 + (y1 * 2 / 3) / 10;
        else ty = (y0 * 2 / 3) / 10 + (y1 / 3) / 10;
        ty -= TARGET_SCREEN_Y;
    }
    cam->x = Clamp(Approach(cam->x, tx), CAMERA_X_MAX);
    cam->y = Clamp(Approach(cam->y, ty), CAMERA_Y_MAX);
}
