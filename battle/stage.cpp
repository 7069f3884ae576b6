// The stage picture under the camera, the screen shake that jolts it, and the
// stage's ambient particles: falling flakes, drifting mist and a light flare.
#include "battle/draw_world.h"
#include "battle/effect_look.h"
#include "shell/archive.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

// Where a new round puts the camera; the first update brings y into range.
constexpr int16_t CAMERA_START_X = 490;
constexpr int16_t CAMERA_START_Y = 7295;

constexpr int32_t STAGE_WIDTH = 2048;
constexpr int32_t STAGE_HEIGHT = 1024;

// Stages with particles of their own.
constexpr int32_t STAGE_SNOW = 2;
constexpr int32_t STAGE_MIST_A = 5;
constexpr int32_t STAGE_MIST_B = 18;
constexpr int32_t STAGE_FLARE_A = 14;
constexpr int32_t STAGE_FLARE_B = 15;
constexpr int32_t MIST_STREAKS = 50;

// Effect pictures of the particles.
constexpr int32_t PIC_FULL = 0;
constexpr int32_t PIC_SPOT = 4;
constexpr int32_t PIC_FLARE = 5;
constexpr int32_t PIC_MIST = 6;

// Flakes: speeds 0..4 fall behind the fighters, 5..9 in front.
constexpr int32_t FLAKE_SPEEDS = 10;
constexpr int32_t FLAKE_FRONT_SPEED = 5;
constexpr int32_t FLAKE_FADE_FRAMES = 30;
constexpr int32_t FLARE_FRAMES = 60;

// Where a flake or mist streak may appear, tenths of a pixel.
constexpr int32_t SPAWN_WIDTH = 16000;
constexpr int32_t SPAWN_HEIGHT = 7600;
// Mist drifts left and comes back from beyond the right edge.
constexpr int32_t MIST_STEP = 10;
constexpr int32_t MIST_GONE_X = -1000;
constexpr int32_t MIST_RETURN_X = 17000;
constexpr int32_t MIST_RETURN_SPREAD = 4000;

int32_t ParticleKindForStage(int32_t stage, int32_t index, int32_t wins, int32_t rounds) {
    switch (stage) {
    // Snow only in a round that may decide the match for either side.
    case STAGE_SNOW: return wins == 2 * rounds ? PARTICLE_FLAKE_NEW : PARTICLE_INERT;
    case STAGE_MIST_A:
    case STAGE_MIST_B: return index < MIST_STREAKS ? PARTICLE_MIST_NEW : PARTICLE_INERT;
    // The flare greets the first round only.
    case STAGE_FLARE_A:
    case STAGE_FLARE_B: return index == 0 && wins == 0 ? PARTICLE_FLARE : PARTICLE_INERT;
    default: return PARTICLE_INERT;
    }
}

// A new mist streak with its three diamonds; the draws in this order.
void SeedMist(StageParticle* p, int32_t x_base, int32_t x_spread) {
    p->kind = PARTICLE_MIST;
    p->params[0] = GameRandom() % 41 - 20;
    p->params[1] = GameRandom() % 100 + 100;
    p->params[2] = GameRandom() % 150 + 150;
    p->params[3] = GameRandom() % 41 - 20;
    p->params[4] = GameRandom() % 100 + 100;
    p->x = (int16_t)(GameRandom() % x_spread + x_base);
    p->y = (int16_t)(GameRandom() % SPAWN_HEIGHT - 1);
}

void UpdateParticle(StageParticle* p) {
    int32_t* v = p->params;
    switch (p->kind) {
    case PARTICLE_FLAKE_NEW:
        p->kind = PARTICLE_FLAKE;
        v[0] = GameRandom() % FLAKE_SPEEDS;
        for (int i = 1; i < 5; ++i) v[i] = 0;
        p->x = (int16_t)(GameRandom() % SPAWN_WIDTH);
        p->y = (int16_t)(GameRandom() % SPAWN_HEIGHT - 1);
        break;
    case PARTICLE_FLAKE:
        // Faster flakes land lower, nearer the viewer.
        if (p->y < v[0] * 100 + 7099) {
            const int32_t r5 = GameRandom() % 5;
            const int32_t r10 = GameRandom() % 10;
            if (r10 == 0) p->x = (int16_t)(p->x + v[0] * (2 - r5));  // now and then a sideways drift
            p->y = (int16_t)(p->y + v[0] / 2 + 5);
        } else {
            p->kind = PARTICLE_FLAKE_LANDED;
        }
        break;
    case PARTICLE_FLAKE_LANDED:
        v[1] += 1;
        if (v[1] == FLAKE_FADE_FRAMES) p->kind = PARTICLE_FLAKE_NEW;
        break;
    case PARTICLE_MIST_NEW: SeedMist(p, 0, SPAWN_WIDTH); break;
    case PARTICLE_MIST:
        p->x = (int16_t)(p->x - MIST_STEP);
        if (p->x < MIST_GONE_X) p->kind = PARTICLE_MIST_GONE;
        break;
    case PARTICLE_MIST_GONE: SeedMist(p, MIST_RETURN_X, MIST_RETURN_SPREAD); break;
    case PARTICLE_FLARE:
        v[0] += 1;
        if (v[0] == FLARE_FRAMES) p->kind = PARTICLE_INERT;
        break;
    default: break;
    }
}

void DrawFlake(const EffectLook* l, const StageParticle* p, int32_t sx, int32_t sy) {
    BlendAdd(p->kind == PARTICLE_FLAKE ? 128 : 128 - 4 * p->params[1]);
    TintWhite();
    const int32_t h = p->params[0] / 3 + 2;
    DrawPlainBoxAt(l, sx, sy, h, h, PIC_SPOT);
}

void DrawMist(const EffectLook* l, const StageParticle* p, int32_t sx, int32_t sy) {
    const int32_t* v = p->params;
    BlendAdd(64);
    Tint(128, 128, 255);
    DrawQuad(l, sx + v[0] - v[1], sy - 15, sx + v[0], sy - 35, sx + v[0] + v[1], sy - 15, sx + v[0], sy + 5, PIC_MIST);
    DrawQuad(l, sx - v[2], sy, sx, sy - 20, sx + v[2], sy, sx, sy + 20, PIC_MIST);
    DrawQuad(l, sx + v[3] - v[4], sy + 15, sx + v[3], sy - 5, sx + v[3] + v[4], sy + 15, sx + v[3], sy + 35, PIC_MIST);
}

// The flare: the screen whitens over frames 26..30 and clears over 31..40,
// while a glare grows from the top-left corner down the diagonal.
void DrawFlare(const EffectLook* l, int32_t t) {
    TintWhite();
    if (t >= 26 && t <= 30) {
        BlendAlpha(50 * (t - 25) + 5);
        DrawFullScreen(l, PIC_FULL);
    } else if (t >= 31 && t <= 40) {
        BlendAlpha(255 - 25 * (t - 30));
        DrawFullScreen(l, PIC_FULL);
    }
    if (t < 31 || t > 59) return;
    const int32_t e = t - 30;
    BlendAdd(128 - 4 * e);
    for (int i = 0; i < 3; ++i) DrawPlainBoxAt(l, 0, 0, e, e, PIC_FLARE);
    BlendAdd(128 - 4 * e);
    const int32_t diamonds[3][3] = {
        {3 * e, e / 3 + 25, e / 6 + 12},
        {6 * e, e / 2 + 50, e / 3 + 25},
        {12 * e, e + 100, e / 2 + 50},
    };
    for (const auto& d : diamonds) {
        const int32_t c = d[0], a = d[1], b = d[2];
        DrawQuad(l, c - a, c - a, c + b, c - b, c + a, c + a, c - b, c + b, PIC_FULL);
    }
}

// Particles hide under reduced effects and behind a super move's background;
// they keep moving all the same.
bool ParticlesHidden(const BattleWorld* world) {
    if (Game.settings.values[SETTING_REDUCED_EFFECTS] != 0) return true;
    return world->fighters[0].screen_effect != SCREEN_EFFECT_NONE ||
           world->fighters[1].screen_effect != SCREEN_EFFECT_NONE;
}

void DrawParticles(const BattleWorld* world, bool front) {
    if (ParticlesHidden(world)) return;
    EffectLook l{};
    l.images = world->effect_images;
    l.d = 1;
    for (const StageParticle& p : world->stage_particles) {
        const int32_t sx = p.x / 10 - world->camera.x;
        const int32_t sy = p.y / 10 - world->camera.y;
        switch (p.kind) {
        case PARTICLE_FLAKE:
        case PARTICLE_FLAKE_LANDED:
            if ((p.params[0] >= FLAKE_FRONT_SPEED) == front) DrawFlake(&l, &p, sx, sy);
            break;
        case PARTICLE_MIST_NEW:
        case PARTICLE_MIST:
            if (front) DrawMist(&l, &p, sx, sy);
            break;
        case PARTICLE_FLARE:
            if (front) DrawFlare(&l, p.params[0]);
            break;
        default: break;
        }
    }
    BlendNone();
    TintWhite();
}

}  // namespace

void LoadStageImage(BattleWorld* world) {
    // A stage outside the archive fails the load like a missing archive.
    world->stage_image = LoadArchiveImage("data/stg.bin", "data/stg.pal", Game.stage, 0);
}

void InitCameraAndParticles(BattleWorld* world) {
    world->camera = Camera{CAMERA_START_X, CAMERA_START_Y, 0, 0};
    const int32_t wins = world->fighters[0].round_wins + world->fighters[1].round_wins;
    for (int32_t i = 0; i < STAGE_PARTICLES; ++i) {
        world->stage_particles[i] = StageParticle{ParticleKindForStage(Game.stage, i, wins, Game.rounds), {}, 0, 0};
    }
}

void UpdateShakeAndParticles(BattleWorld* world) {
    // The stage swings back and forth with shrinking amplitude:
    // 20, -16, 12, -9, 7, -5, 4, -3, 2, -1, 0.
    Camera* cam = &world->camera;
    cam->shake_x = (int8_t)(-4 * cam->shake_x / 5);
    cam->shake_y = (int8_t)(-4 * cam->shake_y / 5);
    for (StageParticle& p : world->stage_particles) UpdateParticle(&p);
}

void DrawStage(BattleWorld* world) {
    // Only the stage picture shakes; fighters, objects and effects do not.
    const int32_t sx = world->camera.shake_x - world->camera.x;
    const int32_t sy = world->camera.shake_y - world->camera.y;
    const int32_t right = sx + STAGE_WIDTH - 1;
    const int32_t bottom = sy + STAGE_HEIGHT - 1;
    DrawQuadImage(sx, sy, right, sy, right, bottom, sx, bottom, world->stage_image, 1);
}

void DrawParticlesBehind(BattleWorld* world) { DrawParticles(world, false); }

void DrawParticlesInFront(BattleWorld* world) { DrawParticles(world, true); }
