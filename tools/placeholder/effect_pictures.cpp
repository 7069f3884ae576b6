#include "tools/placeholder/effect_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "tools/placeholder/placeholder.h"

namespace {

// The pictures are grey levels 0..255 on a grey colour table; 0 is
// transparent.

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// A level for a covered pixel: never 0, so the pixel is not keyed out.
uint8_t Covered(double v) { return (uint8_t)std::max(1.0, std::round(255 * Clamp01(v))); }

// Smooth value noise in 0..1 from a lattice of hashed values.
double Hash(int x, int y, int seed) {
    uint32_t n = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return (double)((n ^ (n >> 16)) & 0xffff) / 65535.0;
}

double Noise(double x, double y, int seed) {
    int ix = (int)std::floor(x), iy = (int)std::floor(y);
    double fx = x - ix, fy = y - iy;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// Fills the picture from a function of the centred coordinates u, v in
// -1..1 and the plain ones x, y in 0..1; a result of 0 or less leaves the
// pixel transparent.
template <typename F>
Picture Paint(int w, int h, F level) {
    Picture c = MakePicture(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double fx = (x + 0.5) / w, fy = (y + 0.5) / h;
            double v = level(2 * fx - 1, 2 * fy - 1, fx, fy);
            if (v > 0) c.px[(size_t)y * w + x] = Covered(v);
        }
    }
    return c;
}

double Radius(double u, double v) { return std::sqrt(u * u + v * v); }

// A billow of dust or smoke: a noisy ellipse around (cx, cy) in 0..1
// coordinates, thinner with a lower density.
double Billow(double x, double y, double cx, double cy, double rx, double ry, double density, int seed) {
    double dx = (x - cx) / rx, dy = (y - cy) / ry;
    double r = std::sqrt(dx * dx + dy * dy);
    double edge = 0.75 + 0.35 * Noise(x * 9, y * 9, seed);
    if (r >= edge) return 0;
    double body = 1 - r / edge;
    return density * (0.35 + 0.65 * body) * (0.7 + 0.3 * Noise(x * 17, y * 17, seed + 1));
}

// The single pictures 0..18.
Picture SinglePicture(int index) {
    switch (index) {
    case 0:  // a plate: shards and whole-screen flashes
        return Paint(64, 64, [](double, double, double x, double y) { return 0.8 + 0.2 * Noise(x * 8, y * 8, 1); });
    case 1:  // a diamond glow: streaks
        return Paint(64, 64, [](double u, double v, double, double) {
            return std::max(0.1, 1 - 0.75 * (std::fabs(u) + std::fabs(v)));
        });
    case 2:  // a ray, bright at the centre end (the bottom)
        return Paint(32, 64,
                     [](double u, double, double, double y) { return (0.2 + 0.8 * y) * (1 - 0.6 * std::fabs(u)); });
    case 3:  // a wide soft glow
        return Paint(64, 64, [](double u, double v, double, double) { return std::max(0.08, 1 - 0.7 * Radius(u, v)); });
    case 4:  // the spark: a broad hot core fading out, covering the whole quad
        // A particle a few pixels across samples only the middle and the
        // edges of the picture, so the core reaches well out from the centre.
        return Paint(64, 64, [](double u, double v, double, double) {
            const double fade = Clamp01((Radius(u, v) - 0.6) / 0.45);
            return std::max(0.12, 1 - fade * fade * (3 - 2 * fade));
        });
    case 5:  // a round glow
        return Paint(64, 64, [](double u, double v, double, double) {
            double r = Radius(u, v);
            return r < 1 ? 0.15 + 0.85 * (1 - r * r) : 0;
        });
    case 6:  // a ball with a highlight
        return Paint(64, 64, [](double u, double v, double, double) {
            double r = Radius(u, v);
            if (r >= 0.9) return 0.0;
            return 0.45 + 0.35 * (1 - r / 0.9) + 0.2 * Clamp01(1 - 3 * Radius(u + 0.3, v + 0.3));
        });
    case 7:  // an eight-pointed star flash
        return Paint(64, 64, [](double u, double v, double, double) {
            double r = Radius(u, v), a = std::atan2(v, u);
            double reach = 0.3 + 0.65 * std::pow(std::fabs(std::cos(4 * a)), 6);
            return r < reach ? 1 - 0.7 * r / reach : 0;
        });
    case 8:  // a white core
        return Paint(64, 64, [](double u, double v, double, double) {
            double r = Radius(u, v);
            return r < 1 ? (r < 0.45 ? 1.0 : 0.6 * (1 - r) / 0.55 + 0.1) : 0;
        });
    case 9:  // a ring
        return Paint(64, 64, [](double u, double v, double, double) {
            double off = std::fabs(Radius(u, v) - 0.7);
            return off < 0.25 ? 1 - 0.8 * off / 0.25 : 0;
        });
    case 10:  // a bright flash
        return Paint(64, 64, [](double u, double v, double, double) {
            double r = Radius(u, v);
            return r < 1 ? std::sqrt(1 - r) : 0;
        });
    case 11:  // a flat burst
        return Paint(64, 64, [](double u, double v, double, double) {
            double e = u * u + (v / 0.5) * (v / 0.5);
            return e < 1 ? 0.2 + 0.8 * (1 - e) : 0;
        });
    case 12:  // a shock wave: a thin bright ring round a faint disc
        return Paint(64, 64, [](double u, double v, double, double) {
            double r = Radius(u, v), off = std::fabs(r - 0.82);
            if (off < 0.12) return 1 - 0.7 * off / 0.12;
            return r < 0.82 ? 0.12 : 0.0;
        });
    case 13:  // a ring of twelve dots
        return Paint(64, 64, [](double u, double v, double, double) {
            double best = 0;
            for (int k = 0; k < 12; ++k) {
                double a = k * 3.14159265 / 6;
                double d = Radius(u - 0.7 * std::cos(a), v - 0.7 * std::sin(a));
                best = std::max(best, d < 0.16 ? 1 - d / 0.16 * 0.6 : 0.0);
            }
            return best;
        });
    case 14:  // a solid disc
        return Paint(64, 64, [](double u, double v, double x, double y) {
            return Radius(u, v) < 0.95 ? 0.8 + 0.2 * Noise(x * 10, y * 10, 14) : 0;
        });
    case 15:  // a crescent slash
        return Paint(64, 64, [](double u, double v, double, double) {
            double outer = Radius(u, v), inner = Radius(u - 0.35, v + 0.2);
            if (outer >= 1 || inner < 0.8) return 0.0;
            return 0.3 + 0.7 * Clamp01((inner - 0.8) / 0.5);
        });
    case 16:  // not used by any look
        return Paint(16, 16, [](double, double, double, double) { return 0.5; });
    case 17:  // a smoke puff
        return Paint(64, 64, [](double, double, double x, double y) {
            return std::max({Billow(x, y, 0.5, 0.55, 0.42, 0.38, 0.9, 17), Billow(x, y, 0.35, 0.4, 0.25, 0.25, 0.8, 18),
                             Billow(x, y, 0.65, 0.38, 0.25, 0.22, 0.8, 19)});
        });
    default:  // 18, a shard: a triangle, lit on one face and shaded on the other, edged dark
        // Its look tints it a middle grey and draws it opaque: the dark edge
        // and face keep it seen on light ground, the lit face on dark.
        return Paint(64, 64, [](double, double, double x, double y) {
            // Inside the triangle (0.1, 0.05), (0.95, 0.4), (0.3, 0.95); the
            // sides as distances inward, so the edge is an even band.
            auto inward = [](double ax, double ay, double bx, double by, double px, double py) {
                return ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / std::hypot(bx - ax, by - ay);
            };
            const double s1 = inward(0.1, 0.05, 0.95, 0.4, x, y), s2 = inward(0.95, 0.4, 0.3, 0.95, x, y);
            const double s3 = inward(0.3, 0.95, 0.1, 0.05, x, y);
            const double edge = std::min({s1, s2, s3});
            if (edge < 0) return 0.0;
            if (edge < 0.05) return 0.1;
            // The crease from the first corner to the middle of the far side.
            const bool lit = inward(0.1, 0.05, 0.625, 0.675, x, y) > 0;
            return (lit ? 0.85 : 0.35) + 0.15 * Noise(x * 6, y * 6, 18);
        });
    }
}

// The animation strips of the dust kinds, frame f of n. Kinds 1, 2, 4 and 5
// stand on the anchor (their quads have their bottom edge there), so their
// dust rises from the bottom of the picture; kind 3 is centred.
Picture StripPicture(int kind, int f, int n) {
    double t = (f + 0.5) / n;       // 0..1 through the strip
    double density = 1 - 0.75 * t;  // thinning out
    int seed = kind * 100 + f;
    switch (kind) {
    case 1:  // landing dust: a low cloud that spreads
        return Paint(64, 64, [=](double, double, double x, double y) {
            return std::max(Billow(x, y, 0.5, 0.85 - 0.1 * t, 0.25 + 0.2 * t, 0.15 + 0.15 * t, density, seed),
                            Billow(x, y, 0.3 - 0.1 * t, 0.9, 0.15 + 0.1 * t, 0.1, density, seed + 7));
        });
    case 2:  // a tall column of dust rising
        return Paint(64, 128, [=](double, double, double x, double y) {
            double top = 0.75 - 0.6 * t;
            double column =
                y > top ? Billow(x, y, 0.5, (top + 1) / 2, 0.18 + 0.15 * t, (1 - top) / 2 + 0.05, density, seed) : 0;
            return std::max(column, Billow(x, y, 0.5, top, 0.2 + 0.2 * t, 0.08 + 0.06 * t, density, seed + 3));
        });
    case 3:  // a flat puff
        return Paint(128, 32, [=](double, double, double x, double y) {
            return Billow(x, y, 0.5, 0.5, 0.25 + 0.2 * t, 0.3 + 0.15 * t, density, seed);
        });
    case 4:  // a big burst of dust, wide at the ground
        return Paint(128, 128, [=](double, double, double x, double y) {
            return std::max({Billow(x, y, 0.5, 0.9 - 0.2 * t, 0.2 + 0.25 * t, 0.1 + 0.2 * t, density, seed),
                             Billow(x, y, 0.3 - 0.1 * t, 0.92, 0.15 + 0.1 * t, 0.08, density, seed + 5),
                             Billow(x, y, 0.7 + 0.1 * t, 0.92, 0.15 + 0.1 * t, 0.08, density, seed + 9)});
        });
    default:  // 5: a ring of dust lifting off the ground
        return Paint(128, 128, [=](double, double, double x, double y) {
            double cy = 0.9 - 0.5 * t, rx = 0.2 + 0.25 * t, ry = 0.06 + 0.08 * t;
            double dx = (x - 0.5) / rx, dy = (y - cy) / ry;
            double off = std::fabs(std::sqrt(dx * dx + dy * dy) - 1);
            double ring = off < 0.5 ? density * (1 - off) * (0.6 + 0.4 * Noise(x * 14, y * 14, seed)) : 0;
            return std::max(ring, Billow(x, y, 0.5, 0.95, 0.3, 0.06, density * (1 - t), seed + 2));
        });
    }
}

// Where each dust kind's strip starts in the archive, and its frame count.
struct Strip {
    int kind, first, frames;
};
const Strip STRIPS[5] = {{1, 19, 6}, {2, 25, 9}, {3, 34, 4}, {4, 38, 7}, {5, 45, 8}};

}  // namespace

void BuildEffectPictures(std::vector<ByteBuffer>* bitmaps, uint8_t colours[1024]) {
    for (int i = 0; i < 256; ++i) SetColour(colours, i, i / 255.0, i / 255.0, i / 255.0);
    bitmaps->assign(EFFECT_PICTURE_COUNT, ByteBuffer());
    for (int i = 0; i < EFFECT_PICTURE_COUNT; ++i) {
        Picture c = i <= 18 ? SinglePicture(i) : Picture{};
        for (const Strip& s : STRIPS) {
            if (i >= s.first && i < s.first + s.frames) c = StripPicture(s.kind, i - s.first, s.frames);
        }
        (*bitmaps)[i] = PictureBitmap(c, colours);
    }
}

bool WriteEffectPictures(const std::string& root) {
    std::vector<ByteBuffer> bitmaps;
    uint8_t colours[1024];
    BuildEffectPictures(&bitmaps, colours);
    return WriteImageArchiveFile(root + "/data/eft.bin", bitmaps) &&
           WritePlaceholderFile(root + "/data/eft.pal", PaletteFileOf(colours));
}
