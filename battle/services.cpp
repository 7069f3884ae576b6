#include "battle/services.h"

#include "shell/draw.h"
#include "shell/random.h"

void SetScreenShakeX(int8_t amount) { Battle.camera.shake_x = amount; }

void SetScreenShakeY(int8_t amount) { Battle.camera.shake_y = amount; }

static void SeedSparkles(Fighter* f) {
    for (int i = 20; i < SCREEN_EFFECT_POINTS; ++i) {
        f->screen_effect_points[i].x = (int16_t)(GameRandom() % 640);
        f->screen_effect_points[i].y = (int16_t)(GameRandom() % 480);
        f->screen_effect_values[i] = GameRandom() % 15;
    }
}

// Counts each running full-screen effect (a cancelled one too), seeds its
// animated elements on its first frame and ends it on the 61st update. The
// draws come from the game's generator, in this order, so a battle repeats.
void UpdateScreenEffects(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (f.screen_effect == 0) continue;
        f.screen_effect_timer += 1;
        if (f.screen_effect_timer == 1) {
            switch (f.screen_effect) {
            case 3:
                for (int i = 0; i < 20; ++i) {
                    f.screen_effect_points[i].x = (int16_t)(GameRandom() % 1440 - 400);
                    f.screen_effect_points[i].y = (int16_t)(GameRandom() % 480);
                }
                SeedSparkles(&f);
                break;
            case 4:
                for (int i = 0; i < 20; ++i) {
                    f.screen_effect_points[i].x = (int16_t)(GameRandom() % 640);
                    f.screen_effect_points[i].y = (int16_t)(GameRandom() % 480);
                    f.screen_effect_values[i] = GameRandom() % 100;
                }
                SeedSparkles(&f);
                break;
            case 5:
                for (int i = 0; i < 20; ++i) {
                    f.screen_effect_points[i].x = (int16_t)(GameRandom() % 640);
                    int32_t v = GameRandom() % 11 - 5;
                    f.screen_effect_values[i] = v == 0 ? 1 : v;  // every beam moves
                }
                SeedSparkles(&f);
                break;
            default: break;
            }
        } else if (f.screen_effect_timer == 61) {
            f.screen_effect = 0;
        }
    }
}
