/*
 * Stores the requested screen shake amount for each axis in the battle's camera.
 */
#include "battle/services.h"

#include "shell/draw.h"
#include "shell/random.h"

void SetScreenShakeX(int8_t amount) { Battle.camera.shake_x = amount; }

void SetScreenShakeY(int8_t amount) { Battle.camera.shake_y = amount; }
