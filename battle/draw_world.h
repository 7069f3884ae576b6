#pragma once
// The world on screen: stage picture, camera, stage particles, fighters,
// after-images, objects and the super-move screen effects, with the sprite
// geometry every drawer of a fighter's pictures places them by.

#include <cstdint>

#include "engine/battle.h"

// Where one picture of a fighter's set sits, in sprite pixels (drawn at twice
// that size): its size and its top-left corner relative to the fighter's
// origin for a fighter facing right (mirrored when facing left).
struct SpriteGeometry {
    int16_t width;
    int16_t height;
    int16_t x_offset;
    int16_t y_offset;  // negative = above the origin
};

// A fighter's geometry array, indexed by sprite number.
struct SpriteGeometrySet {
    const SpriteGeometry* sprites;  // null for the ids without fighter code
    int32_t count;
};

// By fighter id. An entry of width or height 0 has no picture.
extern const SpriteGeometrySet SpriteGeometryTable[FIGHTER_IDS];

// The geometry of a fighter's sprite, or null for an id or a sprite outside
// the table and for empty entries: such a sprite is not drawn.
const SpriteGeometry* FindSpriteGeometry(int32_t fighter_id, int32_t sprite);

// The cut-in band across the screen and the portrait's slide into it: 64
// pixels a frame from 1024 pixels off its side, so it is in place on the 16th
// frame; a fighter facing left has its portrait drawn mirrored from x 128 on,
// where a 512-pixel portrait ends at the right edge.
inline constexpr int32_t CUT_IN_BAND_TOP = 80;
inline constexpr int32_t CUT_IN_BAND_BOTTOM = 299;
inline constexpr int32_t CUT_IN_SLIDE_STEP = 64;
inline constexpr int32_t CUT_IN_SLIDE_FROM = 1024;
inline constexpr int32_t CUT_IN_MIRRORED_X = 128;

// The picture of its own set each fighter slides into the super-move band,
// by fighter id (0 for the ids without fighter code). A portrait is not
// placed around the fighter, so its geometry entry is empty.
// clang-format off
inline constexpr int16_t CutInPortraitTable[FIGHTER_IDS] = {
    349,  // ran
    385,  // hat
    301,  // pat
    366,  // see
    373,  // ray
    361,  // zov
    187,  // mar
    356,  // shi
    395,  // fan
    417,  // mik
    347,  // men
    412,  // han
    300,  // sat
    317,  // tig
    375,  // esc
    353,  // mak
    0,    // qiv
    0,    // nal
    369,  // dem
    417,  // lit
    412,  // tad
    0,    // fna
};
// clang-format on

// Flash kinds of SetFlash: 1 none, 2..9 a colour drawn over the fighter.
constexpr int32_t FLASH_NONE = 1;
constexpr int32_t FLASH_KIND_LAST = 9;
// After-image modes of SetAfterImage: 0 off, 1..9 a blend and tint.
constexpr int32_t AFTER_IMAGE_OFF = 0;
constexpr int32_t AFTER_IMAGE_MODE_LAST = 9;
// Whether a fighter's after-image mode records and draws anything; a mode
// outside the table is taken as off.
inline bool AfterImageModeOn(int32_t mode) { return mode > AFTER_IMAGE_OFF && mode <= AFTER_IMAGE_MODE_LAST; }

// A fighter's full-screen super-move effect (screen_effect).
enum ScreenEffectKind : int32_t {
    SCREEN_EFFECT_NONE = 0,
    SCREEN_EFFECT_CANCELLED = 1,  // counts its 60 frames and keeps its cut-in, draws no background
    SCREEN_EFFECT_DARKEN = 2,     // the screen darkened
    SCREEN_EFFECT_BLUE = 3,       // vertical blue bands, light streaks, sparkles
    SCREEN_EFFECT_GREEN = 4,      // horizontal green bands, rising bubbles, sparkles
    SCREEN_EFFECT_YELLOW = 5,     // yellow bands in two halves, drifting beams, sparkles
};
// An effect is drawn on timer 1..60 and ends on the 61st update.
constexpr int32_t SCREEN_EFFECT_FRAMES = 60;

// Stage particle kinds (StageParticle::kind).
enum StageParticleKind : int32_t {
    PARTICLE_INERT = 1,         // never moved or drawn
    PARTICLE_FLAKE_NEW = 2,     // a flake about to (re)appear
    PARTICLE_FLAKE = 3,         // falling; p0 speed 0..9, 0..4 behind the fighters, 5..9 in front
    PARTICLE_FLAKE_LANDED = 4,  // fading out; p1 frames since landing
    PARTICLE_MIST_NEW = 6,      // a mist streak about to appear
    PARTICLE_MIST = 7,          // drifting left; p0..p4 the offsets and half widths of its three diamonds
    PARTICLE_MIST_GONE = 8,     // left the stage; reappears at the right
    PARTICLE_FLARE = 9,         // one-shot light flare; p0 its frame
};

// Loaded by the battle load: picture `stage` of "data/stg.bin".
void LoadStageImage(BattleWorld* world);

// Round set-up: the camera at its start, no shake, particles by stage.
void InitCameraAndParticles(BattleWorld* world);
// Once per stepping frame: the shake swings back and dies away, the
// particles move.
void UpdateShakeAndParticles(BattleWorld* world);

// The drawing passes of every phase, back to front. Each leaves the blend at
// none and the tint at white.
void DrawStage(BattleWorld* world);
void DrawScreenEffects(BattleWorld* world);
void DrawParticlesBehind(BattleWorld* world);
void DrawSuperCutIn(BattleWorld* world);
void DrawObjectsBehind(BattleWorld* world);
void DrawAfterImages(BattleWorld* world);
// Also runs each fighter's colour flash on by one frame.
void DrawFighters(BattleWorld* world, int32_t frame_count);
void DrawObjectsInFront(BattleWorld* world);
void DrawParticlesInFront(BattleWorld* world);
