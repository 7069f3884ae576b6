/*
 * Wraps the kit's drawing, music and sound calls for the game. The drawing helpers take inclusive
 * corner pixels and hand the kit coordinates nudged one pixel outward on the far side, using
 * 64-bit arithmetic that clamps at the int32 range. The quad helpers scale, turn and order four
 * QuadPoints in place before they are drawn. The music and sound calls read Game's on switches and
 * its settings bytes, so Game must be set up before they run.
 */
#include "shell/draw.h"

#include <cmath>
#include <cstdlib>

#include "kit/kit.h"
#include "shell/game_state.h"

// Indexed by MusicTrack: entry 0 is MUSIC_STOP with no file, fight00..fight23 fill 3..26,
// WIN00..WIN13 fill 27..40, last00..last13 fill 41..54, and the rest run 55..60, so any new entry
// must keep this order and MUSIC_TRACK_COUNT in step.
const MusicTrackEntry MusicTracks[MUSIC_TRACK_COUNT] = {
    {nullptr, 0},
    {"music\\title.dat", KIT_MUSIC_LOOP},
    {"music\\select.dat", KIT_MUSIC_LOOP},
    {"music\\fight00.dat", KIT_MUSIC_LOOP},
    {"music\\fight01.dat", KIT_MUSIC_LOOP},
    {"music\\fight02.dat", KIT_MUSIC_LOOP},
    {"music\\fight03.dat", KIT_MUSIC_LOOP},
    {"music\\fight04.dat", KIT_MUSIC_LOOP},
    {"music\\fight05.dat", KIT_MUSIC_LOOP},
    {"music\\fight06.dat", KIT_MUSIC_LOOP},
    {"music\\fight07.dat", KIT_MUSIC_LOOP},
    {"music\\fight08.dat", KIT_MUSIC_LOOP},
    {"music\\fight09.dat", KIT_MUSIC_LOOP},
    {"music\\fight10.dat", KIT_MUSIC_LOOP},
    {"music\\fight11.dat", KIT_MUSIC_LOOP},
    {"music\\fight12.dat", KIT_MUSIC_LOOP},
    {"music\\fight13.dat", KIT_MUSIC_LOOP},
    {"music\\fight14.dat", KIT_MUSIC_LOOP},
    {"music\\fight15.dat", KIT_MUSIC_LOOP},
    {"music\\fight16.dat", KIT_MUSIC_LOOP},
    {"music\\fight17.dat", KIT_MUSIC_LOOP},
    {"music\\fight18.dat", KIT_MUSIC_LOOP},
    {"music\\fight19.dat", KIT_MUSIC_LOOP},
    {"music\\fight20.dat", KIT_MUSIC_LOOP},
    {"music\\fight21.dat", KIT_MUSIC_LOOP},
    {"music\\fight22.dat", KIT_MUSIC_LOOP},
    {"music\\fight23.dat", KIT_MUSIC_LOOP},
    {"music\\WIN00.dat", KIT_MUSIC_LOOP},
    {"music\\WIN01.dat", KIT_MUSIC_LOOP},
    {"music\\WIN02.dat", KIT_MUSIC_LOOP},
    {"music\\WIN03.dat", KIT_MUSIC_LOOP},
    {"music\\WIN04.dat", KIT_MUSIC_LOOP},
    {"music\\WIN05.dat", KIT_MUSIC_LOOP},
    {"music\\WIN06.dat", KIT_MUSIC_LOOP},
    {"music\\WIN07.dat", KIT_MUSIC_LOOP},
    {"music\\WIN08.dat", KIT_MUSIC_LOOP},
    {"music\\WIN09.dat", KIT_MUSIC_LOOP},
    {"music\\WIN10.dat", KIT_MUSIC_LOOP},
    {"music\\WIN11.dat", KIT_MUSIC_LOOP},
    {"music\\WIN12.dat", KIT_MUSIC_LOOP},
    {"music\\WIN13.dat", KIT_MUSIC_LOOP},
    {"music\\last00.dat", KIT_MUSIC_LOOP},
    {"music\\last01.dat", KIT_MUSIC_LOOP},
    {"music\\last02.dat", KIT_MUSIC_LOOP},
    {"music\\last03.dat", KIT_MUSIC_LOOP},
    {"music\\last04.dat", KIT_MUSIC_LOOP},
    {"music\\last05.dat", KIT_MUSIC_LOOP},
    {"music\\last06.dat", KIT_MUSIC_LOOP},
    {"music\\last07.dat", KIT_MUSIC_LOOP},
    {"music\\last08.dat", KIT_MUSIC_LOOP},
    {"music\\last09.dat", KIT_MUSIC_LOOP},
    {"music\\last10.dat", KIT_MUSIC_LOOP},
    {"music\\last11.dat", KIT_MUSIC_LOOP},
    {"music\\last12.dat", KIT_MUSIC_LOOP},
    {"music\\last13.dat", KIT_MUSIC_LOOP},
    {"music\\continue.dat", KIT_MUSIC_LOOP},
    {"music\\gameover.dat", KIT_MUSIC_ONCE},
    {"music\\end.dat", KIT_MUSIC_ONCE},
    {"music\\end2.dat", KIT_MUSIC_ONCE},
    {"music\\option.dat", KIT_MUSIC_LOOP},
    {"music\\palace.dat", KIT_MUSIC_LOOP},
};

namespace {

// Sign of a difference taken without overflow at the ends of the int range.
int32_t SignOfDifference(int32_t a, int32_t b) {
    // Taken in 64 bits so that extreme pairs such as a = INT32_MAX, b = -1 give 1 instead of
    // overflowing.
    int64_t d = (int64_t)a - b;
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// v + d held at the ends of the int range instead of wrapping.
int32_t Nudge(int32_t v, int64_t d) {
    // v is widened to int64 because d is int64, so the sum cannot wrap; Nudge(INT32_MAX, 1) stays
    // INT32_MAX.
    int64_t r = v + d;
    return r > INT32_MAX ? INT32_MAX : (r < INT32_MIN ? INT32_MIN : (int32_t)r);
}

// Doubles beyond the int range clamp to its ends, because casting such a double straight to int32
// is undefined.
int32_t TruncateToInt32(double v) {
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return (int32_t)v;  // truncates toward zero
}

// The turn of the quad helpers: the angle taken as signed 16-bit, its
// absolute value modulo 360, and the degree factor held in single precision
// (which makes a 90-degree sine fall just short of 1).
void TurnAngle(int32_t angle, double* s, double* c) {
    // Casting to int16 first makes 65626 act as 90. Because the absolute value is taken, -90 turns
    // the same way as 90.
    int32_t a = std::abs((int32_t)(int16_t)angle) % 360;
    float radians = (float)a * 0.017453292f;
    *s = std::sin((double)radians);
    *c = std::cos((double)radians);
}

// A turn about one axis moves the other two coordinates of each point as a
// pair: a' = a·c − b·s, b' = a·s + b·c, from the old values. About X the pair
// is (y, z), about Y (z, x), about Z (x, y).
void TurnPairs(QuadPoint* points, int32_t angle, int32_t QuadPoint::*a, int32_t QuadPoint::*b) {
    double s, c;
    TurnAngle(angle, &s, &c);
    for (int i = 0; i < 4; i++) {
        // Both old values are read before either is written, so b' is built from the old a and not
        // the new one. Since the 90-degree sine is just short of 1 and the results truncate,
        // turning (10, 0) by 90 gives (0, 9).
        double va = points[i].*a, vb = points[i].*b;
        points[i].*a = TruncateToInt32(va * c - vb * s);
        points[i].*b = TruncateToInt32(va * s + vb * c);
    }
}

// percent is read as unsigned 16-bit, so -1 acts as 65535. The division truncates toward zero: 3
// at 50 gives 1, and -3 at 50 gives -1.
int32_t ScaleValue(int32_t v, int32_t percent) {
    int64_t scaled = (int64_t)v * (uint16_t)percent / 100;
    if (scaled > INT32_MAX) return INT32_MAX;
    if (scaled < INT32_MIN) return INT32_MIN;
    return (int32_t)scaled;
}

}  // namespace

int32_t Sign(int32_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

void DrawLineInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour) {
    // The end point moves one step further from the start on each axis that differs, so
    // (0,0)-(5,3) reaches the kit as (0,0)-(6,4). An axis with equal ends is left alone.
    DrawLineSegment(x1, y1, Nudge(x2, SignOfDifference(x2, x1)), Nudge(y2, SignOfDifference(y2, y1)), colour, 1);
}

void DrawBoxInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int32_t fill) {
    // Both far edges always grow by one, so the box (2,2)-(4,4) reaches the kit as (2,2)-(5,5).
    DrawRect(x1, y1, Nudge(x2, 1), Nudge(y2, 1), colour, fill);
}

void DrawQuadImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                   int32_t image, int32_t transparent) {
    // The kit leaves out the far edge; widen by one pixel on that side so the
    // given corner pixels are drawn.
    if (x1 < x2) {
        // Left to right, corners 2 and 3 are the right side. Otherwise the image is mirrored,
        // corners 1 and 4 are on the right, and they are the ones widened.
        x2 = Nudge(x2, 1);
        x3 = Nudge(x3, 1);
    } else {
        x1 = Nudge(x1, 1);
        x4 = Nudge(x4, 1);
    }
    // Each bottom corner moves one pixel further from the top corner above it, which gives the
    // same inclusive bottom edge in either vertical direction.
    y3 = Nudge(y3, SignOfDifference(y3, y2));
    y4 = Nudge(y4, SignOfDifference(y4, y1));
    DrawImageWarped(x1, y1, x2, y2, x3, y3, x4, y4, image, transparent);
}

void DrawImageAt(int32_t x, int32_t y, int32_t image, int32_t transparent) { DrawImage(x, y, image, transparent); }

void DrawTriangleInclusive(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, uint32_t colour,
                           int32_t fill) {
    DrawTriangleShape(x1, y1, Nudge(x2, SignOfDifference(x2, x1)), Nudge(y2, SignOfDifference(y2, y1)),
                      Nudge(x3, SignOfDifference(x3, x1)), Nudge(y3, SignOfDifference(y3, y1)), colour, fill);
}

void DrawImageRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t image, int32_t transparent) {
    // right and bottom are the last covered pixels, x + w - 1 and y + h - 1, so x = 10, w = 4
    // gives right = 13.
    int32_t right = Nudge(Nudge(x, w), -1), bottom = Nudge(Nudge(y, h), -1);
    DrawImageWarped(x, y, right, y, right, bottom, x, bottom, image, transparent);
}

void DrawImageRectMirrored(int32_t x, int32_t y, int32_t w, int32_t h, int32_t image, int32_t transparent) {
    // The image runs leftward from x: x = 10, w = 4 gives left = 10 - 4 - 1 = 5.
    int32_t left = Nudge(Nudge(x, -(int64_t)w), -1), bottom = Nudge(Nudge(y, h), -1);
    DrawImageWarped(x, y, left, y, left, bottom, x, bottom, image, transparent);
}

void SetBlendKind(int32_t kind, int32_t value) {
    // An unknown kind leaves the blend state as it was. Only the low byte of value is kept, so 256
    // becomes 0, and BLEND_NONE ignores value altogether.
    switch (kind) {
    case BLEND_NONE: SetBlend(KIT_BLEND_NONE, 255); break;
    case BLEND_ALPHA: SetBlend(KIT_BLEND_ALPHA, value & 0xFF); break;
    case BLEND_ADD: SetBlend(KIT_BLEND_ADD, value & 0xFF); break;
    default: break;
    }
}

// Each channel keeps only its low byte, so 300 becomes 44.
void SetDrawTint(int32_t r, int32_t g, int32_t b) { SetTint(r & 0xFF, g & 0xFF, b & 0xFF); }

uint32_t MakeRgb(int32_t r, int32_t g, int32_t b) { return MakeColor(r & 0xFF, g & 0xFF, b & 0xFF); }

void ScaleQuadX(QuadPoint* points, int32_t percent) {
    for (int i = 0; i < 4; i++) points[i].x = ScaleValue(points[i].x, percent);
}

void ScaleQuadY(QuadPoint* points, int32_t percent) {
    for (int i = 0; i < 4; i++) points[i].y = ScaleValue(points[i].y, percent);
}

void RotateQuadX(QuadPoint* points, int32_t angle) { TurnPairs(points, angle, &QuadPoint::y, &QuadPoint::z); }

void RotateQuadY(QuadPoint* points, int32_t angle) { TurnPairs(points, angle, &QuadPoint::z, &QuadPoint::x); }

void RotateQuadZ(QuadPoint* points, int32_t angle) { TurnPairs(points, angle, &QuadPoint::x, &QuadPoint::y); }

// A stable insertion sort by y comes first. After it, the upper pair is put left to right and the
// lower pair right to left, so the corners run around the quad starting from the upper left.
void SortQuadCorners(QuadPoint* points) {
    // By y, keeping the given order among equal ones.
    for (int i = 1; i < 4; i++) {
        for (int j = i; j > 0 && points[j].y < points[j - 1].y; j--) {
            QuadPoint t = points[j];
            points[j] = points[j - 1];
            points[j - 1] = t;
        }
    }
    auto swap = [](QuadPoint* a, QuadPoint* b) {
        QuadPoint t = *a;
        *a = *b;
        *b = t;
    };
    if (points[1].x < points[0].x) swap(&points[0], &points[1]);  // upper pair left to right
    if (points[2].x < points[3].x) swap(&points[2], &points[3]);  // lower pair right to left
    int farthest = 0;
    // best starts at -1 so corner 0 always wins the first test. The strict > keeps the earliest
    // corner when distances tie.
    int64_t best = -1;
    for (int i = 0; i < 4; i++) {
        int64_t d = std::llabs((int64_t)points[i].x) + std::llabs((int64_t)points[i].y);
        if (d > best) {
            best = d;
            farthest = i;
        }
    }
    // Swapping both pairs moves the corner farthest from the centre, by |x| + |y|, to index 0 or
    // 2: a farthest corner at 1 ends at 0, and one at 3 ends at 2.
    if (farthest == 1 || farthest == 3) {
        swap(&points[0], &points[1]);
        swap(&points[2], &points[3]);
    }
}

void PlayMusicTrack(int32_t track) {
    // The music switch only gates starting and stopping. A track other than 0 or 1..60 is ignored,
    // and the volume below is applied in every case.
    if (Game.music_on == 1) {
        if (track == MUSIC_STOP) {
            HaltMusic();
        } else if (track >= 1 && track < MUSIC_TRACK_COUNT) {
            StartMusic(MusicTracks[track].file, MusicTracks[track].mode);
        }
    }
    // The 0..10 setting becomes a 0..255 volume by integer division, so a setting of 5 gives 127.
    SetMusicVolume(Game.settings.values[SETTING_MUSIC_VOLUME] * 255 / 10);
}

void RestartSound(int32_t sound) {
    // When sound effects are off nothing is done, not even the halt.
    if (Game.sound_on != 1) return;
    HaltSound(sound);
    StartSound(sound, 1, 1);
}

void StopSound(int32_t sound) { HaltSound(sound); }

void ApplyVolumeSetting(int32_t group, int32_t sound) {
    // A group outside the settings bytes would read past the record.
    if (group < 0 || group > SETTING_BYTE_COUNT - 1 - SETTING_VOICE_VOLUME) return;
    // The volume is the setting times ten, so a stored 7 gives 70.
    SetSoundVolume(Game.settings.values[SETTING_VOICE_VOLUME + group] * 10, sound);
}
