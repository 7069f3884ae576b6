#include "battle/effects.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "battle/services.h"
#include "shell/random.h"

namespace {

// Lifetimes in updates: an effect ages by one at the start of each update
// and is freed by the update that brings its age to the lifetime, so it is
// drawn at ages 1 .. lifetime - 1. Kinds 15, 185 and 193 count their age
// themselves (they wait before they age) and are not in this table.
struct KindSpan {
    int16_t first;
    int16_t last;
    uint8_t lifetime;
};

// clang-format off
constexpr KindSpan AGEING[] = {
    // first, last, lifetime
    {1, 1, 30},       // landing dust
    {2, 2, 45},
    {3, 3, 20},
    {4, 4, 35},
    {5, 5, 40},
    {6, 7, 25},       // sprays
    {8, 8, 15},
    {9, 10, 25},
    {11, 12, 25},
    {13, 13, 25},
    {14, 14, 25},
    {16, 16, 30},     // blobs on an arc
    {17, 35, 15},     // slashes, defence ring
    {36, 37, 20},
    {38, 39, 15},
    {40, 40, 30},     // closing fan
    {41, 44, 15},     // guard stars
    {45, 48, 25},
    {49, 49, 15},
    {50, 53, 25},
    {54, 54, 15},
    {55, 57, 25},
    {58, 89, 15},     // streak sparks
    {90, 93, 25},
    {94, 133, 15},    // ring, flash, cluster, fan and big-ring sparks
    {134, 141, 25},
    {142, 142, 15},
    {143, 146, 30},   // rising embers
    {147, 147, 15},
    {148, 151, 25},
    {152, 152, 15},
    {153, 156, 25},   // zigzag sparks
    {157, 157, 15},
    {158, 161, 25},
    {162, 162, 15},
    {163, 166, 25},
    {167, 167, 60},   // debris
    {168, 171, 15},
    {172, 173, 60},   // debris
    {174, 176, 15},
    {177, 177, 25},
    {178, 178, 61},
    {179, 179, 30},
    {180, 180, 15},
    {181, 182, 30},
    {183, 184, 30},
    {186, 186, 120},
    {187, 187, 30},
    {188, 189, 25},
    {190, 190, 15},
    {191, 191, 120},  // bouncing shards
    {192, 192, 30},
    {194, 194, 60},   // smoke
    {195, 195, 30},
    {196, 196, 15},
    {197, 197, 25},
    {198, 199, 15},
    {200, 201, 30},
    {202, 202, 15},
    {203, 203, 25},
    {204, 204, 60},   // smoke
    {205, 205, 15},
    {206, 206, 61},
    {207, 208, 15},
    {209, 210, 60},
    {211, 217, 15},
    {218, 218, 61},
    {219, 219, 30},
    {220, 220, 61},
    {221, 221, 30},
    {222, 223, 61},
    {224, 232, 25},   // power-cancel shards
    {233, 233, 35},
    {234, 234, 25},
};
// clang-format on

constexpr std::array<uint8_t, EFFECT_KIND_UNAGED> MakeLifetimes() {
    std::array<uint8_t, EFFECT_KIND_UNAGED> table{};
    for (const KindSpan& span : AGEING) {
        for (int32_t kind = span.first; kind <= span.last; ++kind) table[kind] = span.lifetime;
    }
    return table;
}
constexpr std::array<uint8_t, EFFECT_KIND_UNAGED> LIFETIMES = MakeLifetimes();

// Every kind below the test looks has a rule: a lifetime, or one of the
// three that count their own age.
constexpr bool EveryKindAges() {
    for (int32_t kind = 1; kind < EFFECT_KIND_UNAGED; ++kind) {
        bool own = kind == 15 || kind == 185 || kind == 193;
        if ((LIFETIMES[kind] != 0) == own) return false;
    }
    return true;
}
static_assert(EveryKindAges());

// r(n) of the rules: one draw of the game's generator, modulo n.
int32_t Roll(int32_t n) { return GameRandom() % n; }

// Angles are whole degrees; the degree factor is held in single precision,
// the cosine and sine are taken in double precision.
double Radians(int32_t degrees) { return (double)((float)degrees * 0.017453292f); }
int32_t CosTimes(int32_t degrees, int32_t length) { return (int32_t)(std::cos(Radians(degrees)) * length); }
int32_t SinTimes(int32_t degrees, int32_t length) { return (int32_t)(std::sin(Radians(degrees)) * length); }

void MoveBy(Effect* e, int32_t dx, int32_t dy) {
    e->pos_x = (int16_t)(e->pos_x + dx);
    e->pos_y = (int16_t)(e->pos_y + dy);
}

// A burst start: p0, p1 the velocity of angle A at speed S.
void StartBurst(Effect* e, int32_t angle, int32_t speed) {
    e->params[0] = CosTimes(angle, speed);
    e->params[1] = SinTimes(angle, speed);
}

// The linear step of the bursts: p0 forward, p1 down.
void StepLinear(Effect* e) { MoveBy(e, e->direction * e->params[0], e->params[1]); }

// A random burst: angle base + r(angle range), then speed base + r(speed
// range), drawn in that order.
struct Burst {
    int16_t angle_base;
    int16_t angle_range;
    int16_t speed_base;
    int16_t speed_range;
};

bool BurstOf(int32_t kind, Burst* out) {
    // clang-format off
    switch (kind) {
    case 6: *out = {285, 60, 20, 20}; return true;
    case 7: *out = {195, 60, 20, 20}; return true;
    case 11: *out = {285, 150, 40, 40}; return true;
    case 12: *out = {195, 150, 40, 40}; return true;
    case 14: *out = {160, 40, 40, 40}; return true;
    case 45: case 50: case 90: case 134: case 138: case 148: case 158: case 163:
        *out = {0, 360, 10, 10}; return true;
    case 46: case 51: case 91: case 135: case 139: case 149: case 159: case 164:
        *out = {0, 360, 20, 20}; return true;
    case 47: case 52: case 92: case 136: case 140: case 150: case 160: case 165: case 203:
        *out = {0, 360, 30, 30}; return true;
    case 48: case 53: case 93: case 137: case 141: case 151: case 161: case 166: case 189: case 197: case 55: case 177:
        *out = {0, 360, 40, 40}; return true;
    case 179: case 181: case 183: case 187:
        *out = {0, 360, 100, 100}; return true;
    default: return false;
    }
    // clang-format on
}

void StepBurst(Effect* e, const Burst& b, bool first) {
    int32_t* p = e->params;
    if (first) {
        int32_t angle = b.angle_base + Roll(b.angle_range);
        int32_t speed = b.speed_base + Roll(b.speed_range);
        StartBurst(e, angle, speed);
        if (e->kind == 55) p[2] = speed / 3;
        if (e->kind == 177) p[2] = angle;
        if (e->kind == 14) MoveBy(e, 500 * e->direction, 5 * p[1]);  // starts ahead of the hit
    }
    StepLinear(e);
    if (e->kind == 203) {  // slows down by 5% a frame
        p[0] = p[0] * 95 / 100;
        p[1] = p[1] * 95 / 100;
    }
}

// Kinds 58..89: a streak at a random angle, chosen once, in one of four fans
// by the kind's place in its group of four.
void PickStreakAngle(Effect* e) {
    switch ((e->kind - 58) % 4) {
    case 0: e->params[0] = 75 + Roll(30); break;
    case 1: e->params[0] = (345 + Roll(30)) % 360; break;
    case 2: e->params[0] = 30 + Roll(30); break;
    default: e->params[0] = 120 + Roll(30); break;
    }
}

// Kind 15: a glow that waits 0..19 updates (moving, not drawn), then drifts
// and ages; it counts its own age.
void UpdateDriftingGlow(Effect* e) {
    int32_t* p = e->params;
    if (e->age == 0) {
        int32_t angle = Roll(360);
        int32_t speed = 10 + Roll(20);
        p[0] = SinTimes(angle, speed / 5);
        p[1] = CosTimes(angle, speed);
        p[2] = speed;
        p[3] = Roll(20);
        e->age = 1;
    }
    if (p[3] > 0) {
        MoveBy(e, 50 * e->direction, 0);
        p[3] -= 1;
        return;
    }
    p[0] = p[1] - (p[2] / 20 + 1);
    MoveBy(e, e->direction * p[0], 0);
    p[1] = p[0] - p[0] / 10;
    MoveBy(e, 0, p[1]);
    e->age += 1;
    if (e->age >= 30) e->kind = 0;
}

// Kind 185: flies out for ten updates, pauses 10..29 updates without ageing,
// then flies back.
void UpdateBoomerang(Effect* e) {
    int32_t* p = e->params;
    if (e->age == 0) {
        int32_t angle = (345 + Roll(30)) % 360;
        p[0] = CosTimes(angle, 100);
        p[1] = SinTimes(angle, 100);
        p[2] = 10 + Roll(20);
        MoveBy(e, 6 * p[0] * e->direction, 6 * p[1]);
        e->age = 1;
        return;
    }
    if (e->age < 10) {
        MoveBy(e, 6 * p[0] * e->direction, 6 * p[1]);
        e->age += 1;
        return;
    }
    if (p[2] > 0) {
        p[2] -= 1;
        return;
    }
    MoveBy(e, -500 * e->direction, 0);
    e->age += 1;
    if (e->age >= 40) e->kind = 0;
}

// Kind 193: a bubble placed at random, waiting 0..9 updates before it rises.
void UpdateBubble(Effect* e) {
    int32_t* p = e->params;
    if (e->age == 0) {
        e->age = 1;
        p[0] = Roll(10);
        MoveBy(e, Roll(1000) - 500, -150 * p[0]);
        return;
    }
    if (p[0] > 0) {
        p[0] -= 1;
        return;
    }
    e->age += 1;
    MoveBy(e, 0, -30);
    if (e->age >= 20) e->kind = 0;
}

// The turns of the zigzag sparks at ages 10 and 20: there and back by 60
// degrees, except kind 156, which turns back by 90.
void TurnZigzag(Effect* e) {
    int32_t* p = e->params;
    bool even = p[2] % 2 == 0;
    if (e->age == 10) {
        p[2] = even ? (p[2] + 60) % 360 : (p[2] + 300) % 360;
    } else if (e->age == 20) {
        if (e->kind == 156) p[2] = even ? (p[2] + 270) % 360 : (p[2] + 90) % 360;
        else p[2] = even ? (p[2] + 300) % 360 : (p[2] + 60) % 360;
    } else {
        return;
    }
    p[0] = CosTimes(p[2], p[3]);
    p[1] = SinTimes(p[2], p[3]);
}

// Kind 191: a shard thrown up and back that bounces at half speed; after
// its first bounce it has 30 updates left.
void StepShard(Effect* e, bool first) {
    int32_t* p = e->params;
    if (first) {
        int32_t angle = Roll(2) == 0 ? 30 + Roll(50) : 100 + Roll(50);
        int32_t speed = 60 + Roll(60);
        StartBurst(e, angle, speed);
        int32_t corner_angle = Roll(360);
        int32_t corner = 180 - speed + Roll(40);
        p[2] = CosTimes(corner_angle, corner);
        p[3] = SinTimes(corner_angle, corner);
    }
    MoveBy(e, -(p[0] / 2) * e->direction, 0);
    p[1] -= 5;
    MoveBy(e, 0, -p[1]);
    if (p[1] < 0 && e->pos_y > p[2] / 2 + 7474) {
        p[1] = (-p[1]) / 2;
        if (e->age < 90) e->age = 90;
    }
}

// The motion of the kinds that age by the table; first is the update that
// made the age 1.
void StepEffect(Effect* e, bool first) {
    int32_t kind = e->kind;
    int32_t* p = e->params;
    if (kind >= 58 && kind <= 89) {
        if (first) PickStreakAngle(e);
        return;
    }
    Burst burst;
    if (BurstOf(kind, &burst)) {
        StepBurst(e, burst, first);
        return;
    }
    switch (kind) {
    case 56:
    case 57:
        if (first) {
            int32_t angle = 15 * Roll(24);
            StartBurst(e, angle, 50);
            if (kind == 57) p[1] = -std::abs(SinTimes(angle, 50));  // always upwards
        }
        StepLinear(e);
        break;
    case 143:
    case 144:
    case 145:
    case 146: {  // embers rising from a burst, sizes by the kind
        int32_t size = kind - 142;
        if (first) {
            int32_t angle = Roll(360);
            int32_t speed = 2 * size + Roll(20 * size);
            p[0] = CosTimes(angle, speed);
            p[1] = SinTimes(angle, speed / 10);
            p[2] = speed;
            p[3] = 10 * size;
        }
        p[0] = p[0] - p[0] / 10;
        MoveBy(e, e->direction * p[0], 0);
        p[1] = p[1] - (p[2] / 20 + 1);
        MoveBy(e, 0, p[1]);
        break;
    }
    case 153:
    case 154:
    case 155:
    case 156: {
        int32_t size = kind - 152;
        if (first) {
            int32_t angle = Roll(360);
            int32_t speed = 10 * size + Roll(10 * size);
            StartBurst(e, angle, speed);
            p[2] = angle;
            p[3] = speed;
        }
        MoveBy(e, 2 * p[0] * e->direction, 2 * p[1]);
        TurnZigzag(e);
        break;
    }
    case 167:
    case 172:
    case 173: {  // debris: flies up and back, then lies on a pseudo-depth line
        if (first) {
            int32_t angle = 15 + Roll(60);
            int32_t speed = kind == 167 ? Roll(360) : 75 + Roll(75);
            StartBurst(e, angle, speed);
        }
        int32_t gravity = kind == 167 ? 3 : 5;
        if (e->pos_y < (p[0] / 3) * 10 + 7349) {
            MoveBy(e, -(p[0] / 2) * e->direction, 0);
            p[1] -= gravity;
            MoveBy(e, 0, -p[1]);
        } else if (kind == 167) {
            p[2] += 1;  // frames lying, the size of its look
        }
        break;
    }
    case 191: StepShard(e, first); break;
    case 194:
    case 204:
        if (first) {
            int32_t angle = Roll(360);
            int32_t speed = 10 + Roll(60);
            p[0] = CosTimes(angle, speed);
            p[1] = -std::abs(SinTimes(angle, speed / 2));  // always upwards
            p[2] = speed;
            MoveBy(e, 10 * p[0] * e->direction, 0);
        }
        p[0] = p[0] - p[0] / 5;
        MoveBy(e, e->direction * p[0], p[1]);
        break;
    case 200:  // circles a moving centre
        if (first) p[0] = Roll(360);
        p[0] = (p[0] + 5) % 360;
        e->pos_x = (int16_t)(int32_t)(std::cos(Radians(p[0])) * 50 * e->direction + e->pos_x);
        e->pos_y = (int16_t)(int32_t)(std::sin(Radians(p[0])) * 50 + e->pos_y);
        break;
    case 209:
        if (first) {
            int32_t angle = Roll(360);
            int32_t speed = 10 + Roll(100);
            p[0] = CosTimes(angle, speed);
            p[1] = SinTimes(angle, speed / 10);
            p[2] = speed;
        }
        p[0] = p[0] - p[0] / 5;
        MoveBy(e, e->direction * p[0], 0);
        if (e->age % 2 == 0) p[1] -= p[2] / 50 + 1;
        MoveBy(e, 0, p[1]);
        break;
    case 210:  // a growing size: 0, 1, 3, 6, 10, ...
        p[0] += p[1];
        p[1] += 1;
        break;
    default: break;  // plain ageing
    }
}

void UpdateEffect(Effect* e) {
    switch (e->kind) {
    case 15: UpdateDriftingGlow(e); return;
    case 185: UpdateBoomerang(e); return;
    case 193: UpdateBubble(e); return;
    default: break;
    }
    bool first = e->age == 0;
    e->age += 1;
    if (e->age >= LIFETIMES[e->kind]) {
        e->kind = 0;
        return;
    }
    StepEffect(e, first);
}

}  // namespace

void SpawnEffect(int32_t kind, int8_t direction, int16_t x, int16_t y) {
    uint8_t index = Battle.effect_write_index;
    if (index >= EFFECT_SLOTS) index = 0;  // never write past the ring
    Effect* e = &Battle.effects[index];
    e->kind = kind;
    e->direction = direction;
    e->pos_x = x;
    e->pos_y = y;
    e->age = 0;
    for (int32_t& p : e->params) p = 0;
    index += 1;
    Battle.effect_write_index = (uint8_t)(index >= EFFECT_SLOTS ? 0 : index);
}

void ClearEffects(BattleWorld* world) {
    for (Effect& e : world->effects) e.kind = 0;
}

void UpdateEffects(BattleWorld* world) {
    for (Effect& e : world->effects) {
        // Free slots, the test looks and kinds without a rule keep still.
        if (e.kind <= 0 || e.kind >= EFFECT_KIND_UNAGED) continue;
        UpdateEffect(&e);
    }
}
