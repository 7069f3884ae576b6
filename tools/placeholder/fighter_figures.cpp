// Jointed figures for the generated fighter pictures and the box frames that
// fit them (see fighter_figures.h). Coordinates are sprite pixels around the
// fighter's origin, between its feet: x ahead, y up as negative.
#include "tools/placeholder/fighter_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fighters/roster.h"
#include "tools/placeholder/fighter_poses.h"

namespace {

// ---- proportions ----

struct Build {
    int height;  // top of the head above the feet when standing
    int body;    // half width of the body
    int head;    // radius of the head
    int limb;    // half thickness of arms and legs
};

// Within the shared canvases: a standing figure fits under the 118 pixels
// above the origin, and a reaching limb in the 60 ahead of it.
// clang-format off
constexpr Build BUILDS[FIGHTER_IDS] = {
    {104, 15, 11, 5},  // ran
    {108, 18, 11, 6},  // hat
    {100, 14, 10, 5},  // pat
    {106, 13, 10, 4},  // see
    {102, 16, 11, 5},  // ray
    {110, 17, 12, 6},  // zov
    {98,  13, 11, 4},  // mar
    {104, 15, 10, 5},  // shi
    {96,  12, 10, 4},  // fan
    {100, 13, 11, 4},  // mik
    {110, 18, 12, 6},  // men
    {106, 16, 10, 5},  // han
    {98,  14, 12, 5},  // sat
    {108, 15, 11, 5},  // tig
    {104, 17, 11, 6},  // esc
    {110, 18, 12, 6},  // mak
    {104, 15, 11, 5},  // qiv
    {96,  13, 10, 4},  // nal
    {108, 16, 12, 5},  // dem
    {100, 13, 11, 4},  // lit
    {106, 16, 10, 5},  // tad
    {104, 15, 11, 5},  // fna
};
// clang-format on

constexpr int REACH = 50;       // how far ahead a striking limb's end gets
constexpr int STRIKE_PAST_END = 7;  // a strike lands a little past the fist or foot, where its spark shows
constexpr int STRIKE_HALF_W = 12;  // the attack box at the near hand around a strike
constexpr int STRIKE_HALF_H = 10;

struct Point {
    int x, y;
};

// Which limb reaches on a strike.
enum Reaching : uint8_t { REACH_NONE, REACH_ARM, REACH_LEG };

struct Joints {
    Point hip, neck, head;
    Point front_knee, front_foot, back_knee, back_foot;
    Point front_elbow, front_hand, back_elbow, back_hand;
    Reaching reaching = REACH_NONE;
};

// Fractions of the height, rounded.
int Of(const Build& b, int percent) { return b.height * percent / 100; }

// The joints of a pose. `phase` (0..3) varies the idle poses.
Joints PoseJoints(const Build& b, uint8_t family, int phase) {
    const int L = b.limb;
    Joints j{};
    // Standing, the base most poses change.
    j.hip = {0, -Of(b, 48)};
    j.neck = {2, -Of(b, 80)};
    j.front_knee = {6, -Of(b, 24)};
    j.front_foot = {9, -L};
    j.back_knee = {-5, -Of(b, 24)};
    j.back_foot = {-9, -L};
    j.front_elbow = {10, -Of(b, 64)};
    j.front_hand = {16, -Of(b, 70) - 2 * (phase % 3)};
    j.back_elbow = {-8, -Of(b, 62)};
    j.back_hand = {-2, -Of(b, 56)};
    auto crouch = [&] {
        j.hip = {-2, -Of(b, 26)};
        j.neck = {6, -Of(b, 55)};
        j.front_knee = {16, -Of(b, 22)};
        j.front_foot = {12, -L};
        j.back_knee = {-4, -L - 2};
        j.back_foot = {-18, -L};
        j.front_elbow = {14, -Of(b, 42)};
        j.front_hand = {20, -Of(b, 48)};
        j.back_elbow = {-4, -Of(b, 38)};
        j.back_hand = {4, -Of(b, 34)};
    };
    auto tuck = [&] {
        j.hip = {0, -Of(b, 50)};
        j.neck = {2, -Of(b, 82)};
        j.front_knee = {14, -Of(b, 48)};
        j.front_foot = {8, -Of(b, 28)};
        j.back_knee = {2, -Of(b, 40)};
        j.back_foot = {-12, -Of(b, 28)};
        j.front_elbow = {10, -Of(b, 70)};
        j.front_hand = {16, -Of(b, 80) + 2 * (phase % 2)};
        j.back_elbow = {-10, -Of(b, 70)};
        j.back_hand = {-14, -Of(b, 78)};
    };
    auto draw_back = [&] {  // the striking arm drawn back before or after a strike
        j.front_elbow = {-6, -Of(b, 66)};
        j.front_hand = {-14, -Of(b, 72)};
        j.back_elbow = {8, -Of(b, 64)};
        j.back_hand = {14, -Of(b, 72)};
    };
    switch (family) {
    case POSE_WALK: {
        const int stride = 4 + 4 * (phase % 4);
        j.front_knee = {4 + stride / 2, -Of(b, 24)};
        j.front_foot = {stride, -L};
        j.back_knee = {-2 - stride / 2, -Of(b, 24)};
        j.back_foot = {-stride, -L};
        break;
    }
    case POSE_CROUCH: crouch(); break;
    case POSE_AIR: tuck(); break;
    case POSE_DASH:
        j.neck = {14, -Of(b, 74)};
        j.front_knee = {14, -Of(b, 26)};
        j.front_foot = {20, -L};
        j.back_knee = {-8, -Of(b, 22)};
        j.back_foot = {-22, -L};
        j.front_elbow = {2, -Of(b, 60)};
        j.front_hand = {-8, -Of(b, 56)};
        j.back_elbow = {-6, -Of(b, 62)};
        j.back_hand = {-18, -Of(b, 58)};
        break;
    case POSE_ARMS_UP:
        j.front_elbow = {12, -Of(b, 88)};
        j.front_hand = {16, -Of(b, 100)};
        j.back_elbow = {-10, -Of(b, 88)};
        j.back_hand = {-14, -Of(b, 100)};
        break;
    case POSE_WIND_UP:
        j.neck = {-2, -Of(b, 79)};
        draw_back();
        break;
    case POSE_CROUCH_WIND_UP:
        crouch();
        j.front_elbow = {-4, -Of(b, 44)};
        j.front_hand = {-12, -Of(b, 48)};
        break;
    case POSE_AIR_WIND_UP:
        tuck();
        j.front_knee = {16, -Of(b, 56)};
        j.front_foot = {4, -Of(b, 40)};
        draw_back();
        break;
    case POSE_GUARD:
        j.neck = {-2, -Of(b, 79)};
        j.front_elbow = {12, -Of(b, 66)};
        j.front_hand = {16, -Of(b, 86)};
        j.back_elbow = {10, -Of(b, 62)};
        j.back_hand = {12, -Of(b, 80)};
        break;
    case POSE_CROUCH_GUARD:
        crouch();
        j.front_elbow = {16, -Of(b, 40)};
        j.front_hand = {18, -Of(b, 60)};
        j.back_elbow = {14, -Of(b, 38)};
        j.back_hand = {14, -Of(b, 56)};
        break;
    case POSE_AIR_GUARD:
        tuck();
        j.front_elbow = {12, -Of(b, 68)};
        j.front_hand = {16, -Of(b, 88)};
        j.back_elbow = {10, -Of(b, 66)};
        j.back_hand = {12, -Of(b, 84)};
        break;
    case POSE_THROW:
        j.neck = {8, -Of(b, 78)};
        j.front_knee = {10, -Of(b, 24)};
        j.front_foot = {16, -L};
        j.front_elbow = {22, -Of(b, 68)};
        j.front_hand = {34, -Of(b, 66)};
        j.back_elbow = {18, -Of(b, 62)};
        j.back_hand = {30, -Of(b, 58)};
        break;
    case POSE_HIT:
        j.hip = {-2, -Of(b, 46)};
        j.neck = {-14, -Of(b, 75)};
        j.front_knee = {6, -Of(b, 24)};
        j.front_foot = {12, -L};
        j.back_knee = {-10, -Of(b, 22)};
        j.back_foot = {-14, -L};
        j.front_elbow = {-4, -Of(b, 72)};
        j.front_hand = {6, -Of(b, 84)};
        j.back_elbow = {-22, -Of(b, 66)};
        j.back_hand = {-30, -Of(b, 60)};
        break;
    case POSE_LAUNCHED:
        j.hip = {8, -Of(b, 45)};
        j.neck = {-Of(b, 28), -Of(b, 58)};
        j.front_knee = {Of(b, 24), -Of(b, 56)};
        j.front_foot = {Of(b, 42), -Of(b, 50)};
        j.back_knee = {Of(b, 22), -Of(b, 42)};
        j.back_foot = {Of(b, 40), -Of(b, 36)};
        j.front_elbow = {-Of(b, 18), -Of(b, 72)};
        j.front_hand = {-Of(b, 14), -Of(b, 86)};
        j.back_elbow = {-Of(b, 30), -Of(b, 70)};
        j.back_hand = {-Of(b, 36), -Of(b, 80)};
        break;
    case POSE_LYING:
        j.hip = {8, -b.body};
        j.neck = {-Of(b, 28), -b.body};
        j.front_knee = {Of(b, 24), -b.body + 2};
        j.front_foot = {Of(b, 44), -L};
        j.back_knee = {Of(b, 22), -L - 2};
        j.back_foot = {Of(b, 42), -L};
        j.front_elbow = {-Of(b, 10), -L - 2};
        j.front_hand = {Of(b, 4), -L};
        j.back_elbow = {-Of(b, 18), -L};
        j.back_hand = {-Of(b, 4), -L};
        break;
    case POSE_GETTING_UP:
        j.hip = {-4, -Of(b, 24)};
        j.neck = {6, -Of(b, 50)};
        j.front_knee = {12, -Of(b, 20)};
        j.front_foot = {14, -L};
        j.back_knee = {-8, -L};
        j.back_foot = {-26, -L};
        j.front_elbow = {14, -Of(b, 30)};
        j.front_hand = {20, -L};
        j.back_elbow = {-4, -Of(b, 36)};
        j.back_hand = {-10, -Of(b, 30)};
        break;
    case POSE_STRIKE_MIDDLE:
        j.neck = {6, -Of(b, 79)};
        j.front_knee = {10, -Of(b, 24)};
        j.front_foot = {16, -L};
        j.back_knee = {-8, -Of(b, 22)};
        j.back_foot = {-18, -L};
        j.front_elbow = {26, -Of(b, 74)};
        j.front_hand = {REACH, -Of(b, 74)};
        j.back_elbow = {-6, -Of(b, 66)};
        j.back_hand = {-2, -Of(b, 60)};
        j.reaching = REACH_ARM;
        break;
    case POSE_STRIKE_HIGH:
        j.neck = {6, -Of(b, 79)};
        j.front_knee = {10, -Of(b, 24)};
        j.front_foot = {16, -L};
        j.front_elbow = {22, -Of(b, 98)};
        j.front_hand = {REACH - 4, -Of(b, 92)};
        j.back_elbow = {-6, -Of(b, 66)};
        j.back_hand = {-2, -Of(b, 60)};
        j.reaching = REACH_ARM;
        break;
    case POSE_STRIKE_LOW:
        j.neck = {-6, -Of(b, 78)};
        j.front_knee = {24, -Of(b, 30)};
        j.front_foot = {REACH, -Of(b, 14)};
        j.back_knee = {-6, -Of(b, 24)};
        j.back_foot = {-10, -L};
        j.front_elbow = {6, -Of(b, 64)};
        j.front_hand = {10, -Of(b, 72)};
        j.back_elbow = {-14, -Of(b, 64)};
        j.back_hand = {-18, -Of(b, 56)};
        j.reaching = REACH_LEG;
        break;
    case POSE_CROUCH_STRIKE:
        crouch();
        j.hip = {-6, -Of(b, 24)};
        j.neck = {-2, -Of(b, 52)};
        j.front_knee = {24, -Of(b, 12)};
        j.front_foot = {REACH + 2, -L - 2};
        j.front_elbow = {8, -Of(b, 40)};
        j.front_hand = {12, -Of(b, 46)};
        j.reaching = REACH_LEG;
        break;
    case POSE_AIR_STRIKE:
        tuck();
        j.front_knee = {22, -Of(b, 42)};
        j.front_foot = {REACH - 6, -Of(b, 22)};
        j.back_knee = {6, -Of(b, 38)};
        j.back_foot = {-10, -Of(b, 30)};
        j.reaching = REACH_LEG;
        break;
    default: break;  // standing
    }
    // The head sits on the neck, leaning with the body.
    if (family == POSE_LYING) {
        j.head = {j.neck.x - b.head - 2, -b.head - 1};
    } else if (family == POSE_LAUNCHED) {
        j.head = {j.neck.x - b.head - 2, j.neck.y - 4};
    } else {
        j.head = {j.neck.x + (j.neck.x - j.hip.x) / 3 + 1, j.neck.y - b.head - 2};
    }
    return j;
}

// The reaching limb's end and its middle joint.
Point ReachTip(const Joints& j) { return j.reaching == REACH_LEG ? j.front_foot : j.front_hand; }

// ---- painting ----

void Limb(Picture* p, Point a, Point b, int r, uint8_t c) {
    const int steps = std::abs(b.x - a.x) + std::abs(b.y - a.y) + 1;
    for (int i = 0; i <= steps; ++i) {
        const int x = a.x + (b.x - a.x) * i / steps;
        const int y = a.y + (b.y - a.y) * i / steps;
        FillBox(p, x - r, y - r, x + r, y + r, c);
    }
}

Point At(Point o, Point p) { return {o.x + p.x, o.y + p.y}; }

// The figure's shapes, outline first (each shape a pixel larger in ink), so
// the outline shows only around the whole figure.
void Paint(Picture* c, Point o, const Build& b, const Joints& j, const FigureInks& inks, bool outline) {
    const int grow = outline ? 1 : 0;
    auto colour = [&](uint8_t fill) { return outline ? inks.ink : fill; };
    const int L = b.limb + grow;
    // Far limbs, then the body and head, then the near limbs on top.
    Limb(c, At(o, j.hip), At(o, j.back_knee), L, colour(inks.legs));
    Limb(c, At(o, j.back_knee), At(o, j.back_foot), L, colour(inks.legs));
    Limb(c, At(o, j.neck), At(o, j.back_elbow), L, colour(inks.shade));
    Limb(c, At(o, j.back_elbow), At(o, j.back_hand), L, colour(inks.shade));
    Limb(c, At(o, j.hip), At(o, j.neck), b.body + grow - 2, colour(inks.body));
    if (!outline) {
        // The belt: a band across the body just above the hip.
        const double dx = j.neck.x - j.hip.x, dy = j.neck.y - j.hip.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        const Point middle = {j.hip.x + static_cast<int>(dx * 6 / length), j.hip.y + static_cast<int>(dy * 6 / length)};
        const int across_x = static_cast<int>(-dy * (b.body - 3) / length);
        const int across_y = static_cast<int>(dx * (b.body - 3) / length);
        Limb(c, At(o, {middle.x - across_x, middle.y - across_y}), At(o, {middle.x + across_x, middle.y + across_y}), 2,
             inks.trim);
    }
    FillDisc(c, o.x + j.head.x, o.y + j.head.y, b.head + grow, colour(inks.skin));
    Limb(c, At(o, j.hip), At(o, j.front_knee), L, colour(inks.legs));
    Limb(c, At(o, j.front_knee), At(o, j.front_foot), L, colour(inks.legs));
    Limb(c, At(o, j.neck), At(o, j.front_elbow), L, colour(inks.body));
    Limb(c, At(o, j.front_elbow), At(o, j.front_hand), L, colour(inks.body));
    FillDisc(c, o.x + j.front_hand.x, o.y + j.front_hand.y, b.limb + 1 + grow, colour(inks.skin));
}

// ---- boxes ----

struct Extent {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -(1 << 20), y2 = -(1 << 20);
    void Add(Point p, int r) {
        x1 = std::min(x1, p.x - r);
        y1 = std::min(y1, p.y - r);
        x2 = std::max(x2, p.x + r);
        y2 = std::max(y2, p.y + r);
    }
};

Box BoxOf(const Extent& e, int grow_x, int grow_y) {
    return Box{static_cast<int16_t>((e.x1 + e.x2) / 2), static_cast<int16_t>((e.y1 + e.y2) / 2),
               static_cast<int16_t>((e.x2 - e.x1) / 2 + grow_x), static_cast<int16_t>((e.y2 - e.y1) / 2 + grow_y)};
}

const Build& BuildOf(int32_t id) { return BUILDS[id >= 0 && id < FIGHTER_IDS ? id : 0]; }

}  // namespace

void DrawPosedFigure(Picture* c, int ox, int oy, int32_t fighter_id, uint8_t family, int32_t sprite,
                     const FigureInks& inks) {
    const Build& b = BuildOf(fighter_id);
    const Joints j = PoseJoints(b, family, static_cast<int>(sprite % 12));
    Paint(c, {ox, oy}, b, j, inks, true);
    Paint(c, {ox, oy}, b, j, inks, false);
}

BoxFrame PosedBoxFrame(int32_t fighter_id, uint8_t family) {
    const Build& b = BuildOf(fighter_id);
    const Joints j = PoseJoints(b, family, 0);
    // The body: head, trunk and legs; the arms only where they are not reaching.
    Extent body;
    body.Add(j.hip, b.body - 2);
    body.Add(j.neck, b.body - 2);
    body.Add(j.head, b.head);
    body.Add(j.back_knee, b.limb);
    body.Add(j.back_foot, b.limb);
    if (j.reaching != REACH_LEG) {
        body.Add(j.front_knee, b.limb);
        body.Add(j.front_foot, b.limb);
    }
    // Struck anywhere on the figure, the reaching limb too.
    Extent whole = body;
    if (family == POSE_LAUNCHED) {
        // Tumbling through the air the body pushes from its middle: a figure
        // flung flat would shove the attacker off its follow-up.
        body = Extent{};
        body.Add(j.hip, b.body);
    }
    for (Point p : {j.front_knee, j.front_foot, j.front_elbow, j.front_hand, j.back_elbow, j.back_hand})
        whole.Add(p, b.limb);
    BoxFrame f{};
    f.boxes[0] = BoxOf(body, 0, 0);
    f.boxes[5] = BoxOf(whole, 2, 2);
    if (j.reaching != REACH_NONE) {
        // Around the limb's outer part, from where it leaves the body to its
        // end: the part of the segment from the middle joint to the end that
        // lies ahead of the body box.
        Point from = j.reaching == REACH_LEG ? j.front_knee : j.front_elbow;
        const Point tip = ReachTip(j);
        const int edge = body.x2 + b.limb + 2;
        if (from.x < edge && tip.x > edge) {
            from = {edge, from.y + (tip.y - from.y) * (edge - from.x) / (tip.x - from.x)};
        }
        Extent limb;
        limb.Add(from, b.limb);
        limb.Add(tip, b.limb);
        limb.x2 += STRIKE_PAST_END;
        f.boxes[1] = BoxOf(limb, 0, 0);
        f.boxes[9] = BoxOf(limb, -2, -2);
    } else if (family == POSE_WIND_UP || family == POSE_CROUCH_WIND_UP || family == POSE_AIR_WIND_UP) {
        // Before and after the active steps: at the near hand, in case a
        // move strikes on a step no take saw it strike on.
        const Point hand = {j.back_hand.x + 8, j.back_hand.y};
        f.boxes[1] = Box{static_cast<int16_t>(hand.x), static_cast<int16_t>(hand.y), STRIKE_HALF_W, STRIKE_HALF_H};
        f.boxes[9] = Box{static_cast<int16_t>(hand.x), static_cast<int16_t>(hand.y), STRIKE_HALF_W - 2,
                         STRIKE_HALF_H - 2};
    }
    return f;
}

BoxFrame FighterBoxFrame(int32_t fighter_id, int32_t frame, BoxFrame (*frame_of)(int32_t)) {
    const FighterPoses& poses = FighterPosesOf(fighter_id);
    const uint8_t family = frame >= 0 && frame < BOX_FRAMES ? poses.box_family[frame] : (uint8_t)POSE_UNSEEN;
    if (family == POSE_UNSEEN) return frame_of(frame);
    return PosedBoxFrame(fighter_id, family);
}
