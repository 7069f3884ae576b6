#pragma once
// The game's drawing, music and sound-effect layer over the kit. Rectangles,
// lines and image quadrilaterals take inclusive corner pixels; blending is a
// small blend kind; music is a track number; volumes come from the settings.
#include <cstdint>

enum BlendKind : int32_t {
    BLEND_NONE = 0,
    BLEND_ALPHA = 1,
    BLEND_ADD = 2,
};

// One corner of an image quadrilateral, relative to the centre of rotation.
struct QuadPoint {
    int32_t x;
    int32_t y;
    int32_t z;  // depth left by a turn about the X or Y axis
};

enum MusicTrack : int32_t {
    MUSIC_STOP = 0,
    MUSIC_TITLE = 1,
    MUSIC_SELECT = 2,
    MUSIC_FIGHT = 3,  // + 0..23
    MUSIC_WIN = 27,   // + 0..13
    MUSIC_LAST = 41,  // + 0..13
    MUSIC_CONTINUE = 55,
    MUSIC_GAMEOVER = 56,
    MUSIC_END = 57,
    MUSIC_END2 = 58,
    MUSIC_OPTION = 59,
    MUSIC_PALACE = 60,
};
constexpr int MUSIC_TRACK_COUNT = 61;

struct MusicTrackEntry {
    const char* file;  // null for MUSIC_STOP
    int32_t mode;      // the kit's music mode: 3 loop, 1 once
};
extern const MusicTrackEntry MusicTracks[MUSIC_TRACK_COUNT];

// Volume groups of ApplyVolumeSetting beside the fighter ids 0..21.
constexpr int32_t VOLUME_GROUP_EXTRA_VOICE = 22;
constexpr int32_t VOLUME_GROUP_ANNOUNCER = 23;
constexpr int32_t VOLUME_GROUP_SE = 24;
constexpr int32_t VOLUME_GROUP_MUSIC = 25;

void DrawLineInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour);
void DrawBoxInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t fill);
// Corners clockwise from the image's top-left; right-to-left corners mirror it.
void DrawQuadImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                   int32_t image, int32_t transparent);
void DrawImageAt(int32_t x, int32_t y, int32_t image, int32_t transparent);
void DrawTriangleInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, uint32_t colour,
                           int32_t fill);
void DrawImageRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t image, int32_t transparent);
void DrawImageRectMirrored(int32_t x, int32_t y, int32_t w, int32_t h, int32_t image, int32_t transparent);
void SetBlendKind(int32_t kind, int32_t value);
void SetDrawTint(int32_t r, int32_t g, int32_t b);
uint32_t MakeRgb(int32_t r, int32_t g, int32_t b);
int32_t Sign(int32_t v);

// Quad helpers, in place on four points.
void ScaleQuadX(QuadPoint* points, int32_t percent);
void ScaleQuadY(QuadPoint* points, int32_t percent);
void RotateQuadX(QuadPoint* points, int32_t angle);
void RotateQuadY(QuadPoint* points, int32_t angle);
void RotateQuadZ(QuadPoint* points, int32_t angle);
void SortQuadCorners(QuadPoint* points);

void PlayMusicTrack(int32_t track);
void RestartSound(int32_t sound);
void StopSound(int32_t sound);
void ApplyVolumeSetting(int32_t group, int32_t sound);
