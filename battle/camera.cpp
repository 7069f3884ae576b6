#include <cstdlib>

#include "battle/draw_world.h"
#include "battle/services.h"
#include "shell/archive.h"
#include "shell/game_state.h"

void LoadStageImage(BattleWorld* world) {
    // A stage outside the archive fails the load like a missing archive.
    world->stage_image = LoadArchiveImage("data/stg.bin", "data/stg.pal", Game.stage, 0);
}

static int16_t Approach(int16_t camera, int16_t target) {
    int16_t d = (int16_t)(target - camera);
    if (std::abs((int32_t)d) > 30) d = d < 0 ? -30 : 30;
    return (int16_t)(camera + d / 2);  // half the gap, at most 15 pixels a frame
}

void UpdateCamera(BattleWorld* world) {
    Camera* cam = &world->camera;
    const Fighter* f0 = &world->fighters[0];
    const Fighter* f1 = &world->fighters[1];
    int32_t m0 = f0->camera_mode;
    int32_t m1 = f1->camera_mode;
    int16_t tx;
    int16_t ty;
    if (m0 == CAMERA_HOLD || m1 == CAMERA_HOLD) {
        tx = cam->x;
        ty = cam->y;
    } else if (m0 == CAMERA_ON_SELF || m1 == CAMERA_ON_OPPONENT) {
        tx = (int16_t)(f0->pos_x / 10 - 320);
        ty = (int16_t)(f0->pos_y / 10 - 304);
    } else if (m0 == CAMERA_ON_OPPONENT || m1 == CAMERA_ON_SELF) {
        tx = (int16_t)(f1->pos_x / 10 - 320);
        ty = (int16_t)(f1->pos_y / 10 - 304);
    } else {
        tx = (int16_t)((f0->pos_x / 10 + f1->pos_x / 10) / 2 - 320);
        // The fighter higher on screen gets two thirds of the weight.
        int32_t y0 = f0->pos_y;
        int32_t y1 = f1->pos_y;
        int32_t y;
        if (y0 > y1) y = (y0 / 3) / 10 + (y1 * 2 / 3) / 10;
        else y = (y0 * 2 / 3) / 10 + (y1 / 3) / 10;
        ty = (int16_t)(y - 304);
    }
    cam->x = Approach(cam->x, tx);
    cam->y = Approach(cam->y, ty);
    if (cam->x < 0) cam->x = 0;
    if (cam->x > 959) cam->x = 959;
    if (cam->y < 0) cam->y = 0;
    if (cam->y > 319) cam->y = 319;
}
