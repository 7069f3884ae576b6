/*
 * Turns a reaction id into an immediate state change for a fighter. ApplyReaction sends guard,
 * parry, push-guard, absorb, throw, clash, hit-stun and launch ids to their Enter functions, and
 * ids 36..63 to the dispatch functions. Each Enter function builds the first frame in a fixed
 * order (motion, posture, picture, action windows) and then calls EnterReactionState, which clears
 * the attack, declares defence, sets the state at once and may queue a follow-up. Pictures come
 * from per-fighter tables indexed by fighter id, from the defence-state list or from the shared
 * poses, and voices come from per-fighter ranges chosen by stun. A throw sets the state of both
 * the thrower and its opponent in one call.
 */
#include "engine/reactions.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/dispatch.h"
#include "engine/motion.h"
#include "engine/poses.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

// A sprite number and the box frame shown with it, both handed to SetSprite together; -1 in both
// marks a missing picture.
struct SpriteBox {
    int32_t sprite;
    int32_t box_frame;
};

// Columns of the shared reaction-state pictures.
enum ReactionPicture : int {
    PICTURE_STAND_GUARD = 0,  // state 59
    PICTURE_CROUCH_GUARD,     // 62
    PICTURE_AIR_GUARD,        // 65
    PICTURE_THROW,            // 98, the thrower
    PICTURE_AIR_THROW,        // 99, the thrower
    PICTURE_THROW_CLASH,      // 78
    PICTURE_AIR_THROW_CLASH,  // 79
    PICTURE_COUNT,
};

// Row index one past the last fighter id, so the second-form row sits just after the regular rows
// and needs no separate table.
constexpr int RAY_SECOND_FORM_ROW = FIGHTER_IDS;

// Sprite and box frame by fighter id; -1 where the fighter never enters the
// state. The last row replaces ray's while he is in his second form.
constexpr SpriteBox kReactionPictures[FIGHTER_IDS + 1][PICTURE_COUNT] = {
    {{81, 77}, {83, 79}, {85, 81}, {191, 184}, {199, 184}, {65, 63}, {51, 51}},        // 0 ran
    {{69, 86}, {75, 92}, {81, 96}, {174, 375}, {183, 376}, {52, 80}, {33, 30}},        // 1 hat
    {{58, 61}, {60, 63}, {61, 64}, {171, 230}, {223, 244}, {43, 97}, {26, 21}},        // 2 pat
    {{44, 61}, {46, 63}, {47, 64}, {141, 184}, {153, 185}, {41, 95}, {25, 21}},        // 3 see
    {{81, 255}, {85, 257}, {88, 258}, {147, 446}, {234, 617}, {70, 248}, {42, 223}},   // 4 ray
    {{74, 80}, {77, 83}, {78, 84}, {226, 0}, {240, 462}, {63, 74}, {42, 32}},          // 5 zov
    {{44, 49}, {46, 51}, {47, 52}, {90, 219}, {112, 220}, {24, 33}, {24, 34}},         // 6 mar
    {{66, 77}, {73, 84}, {80, 91}, {182, 274}, {188, 275}, {43, 46}, {29, 22}},        // 7 shi
    {{69, 103}, {78, 115}, {87, 127}, {210, 273}, {212, 274}, {60, 163}, {34, 37}},    // 8 fan
    {{116, 107}, {118, 109}, {120, 111}, {247, 298}, {253, 299}, {97, 84}, {79, 64}},  // 9 mik
    {{53, 59}, {55, 61}, {56, 62}, {166, 0}, {174, 242}, {44, 97}, {25, 16}},          // 10 men
    {{53, 73}, {55, 75}, {53, 76}, {148, 246}, {148, 424}, {20, 115}, {24, 37}},       // 11 han
    {{46, 65}, {48, 67}, {49, 68}, {168, 283}, {171, 284}, {41, 59}, {23, 22}},        // 12 sat
    {{69, 67}, {72, 70}, {73, 71}, {169, 235}, {174, 236}, {57, 60}, {35, 24}},        // 13 tig
    {{80, 72}, {82, 74}, {83, 75}, {210, 269}, {219, 270}, {64, 60}, {43, 23}},        // 14 esc
    {{73, 57}, {75, 59}, {76, 60}, {189, 239}, {191, 240}, {56, 51}, {41, 25}},        // 15 mak
    {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},            // 16 qiv
    {{24, 124}, {27, 127}, {30, 130}, {0, 273}, {0, 274}, {0, 163}, {0, 37}},          // 17 nal: its guard poses
    {{92, 80}, {94, 82}, {96, 84}, {204, 237}, {212, 238}, {72, 116}, {58, 37}},       // 18 dem
    {{116, 107}, {118, 109}, {120, 111}, {247, 298}, {253, 299}, {97, 84}, {79, 64}},  // 19 lit
    {{53, 73}, {55, 75}, {53, 76}, {148, 246}, {148, 424}, {20, 115}, {24, 37}},       // 20 tad
    {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},            // 21 fna
    {{83, 47}, {87, 49}, {89, 50}, {231, 159}, {72, 159}, {72, 40}, {46, 16}},         // 4 ray, second form
};

// The defence-system states have pictures only for the fighters of that system.
struct DefencePicture {
    // Reaction state id that the entry belongs to, matched exactly by DefenceStatePicture.
    int32_t state;
    // Fighter id compared with player->fighter_id. Each (state, fighter) pair appears once, and a
    // pair that is absent gives no picture.
    int32_t fighter;
    SpriteBox picture;
};

constexpr DefencePicture kDefencePictures[] = {
    {29, 3, {44, 61}},    {29, 8, {69, 83}},   {31, 3, {46, 63}},   {31, 8, {78, 87}},   {33, 3, {47, 64}},
    {33, 8, {87, 91}},    {35, 0, {76, 72}},   {35, 2, {46, 100}},  {35, 5, {65, 137}},  {35, 13, {60, 105}},
    {35, 18, {87, 119}},  {36, 0, {78, 74}},   {36, 2, {52, 106}},  {36, 5, {68, 140}},  {36, 13, {63, 108}},
    {36, 18, {89, 121}},  {37, 0, {80, 76}},   {37, 2, {52, 110}},  {37, 5, {70, 142}},  {37, 13, {65, 110}},
    {37, 18, {91, 123}},  {39, 7, {54, 129}},  {39, 10, {47, 101}}, {39, 14, {67, 111}}, {41, 7, {57, 132}},
    {41, 10, {49, 104}},  {41, 14, {71, 115}}, {43, 7, {60, 135}},  {43, 10, {51, 107}}, {43, 14, {75, 119}},
    {45, 6, {37, 83}},    {45, 9, {113, 115}}, {45, 11, {47, 122}}, {45, 15, {60, 95}},  {45, 19, {113, 115}},
    {45, 20, {47, 122}},  {48, 6, {37, 83}},   {48, 9, {113, 123}}, {48, 11, {47, 131}}, {48, 15, {67, 95}},
    {48, 19, {113, 123}}, {48, 20, {47, 131}},
};

// A run of consecutive voice numbers. One of them is drawn at random: base, base+1 ...
// base+count-1.
struct VoicePair {
    int32_t base;  // -1: no voice
    int32_t count;
};

struct HitVoices {
    VoicePair hit_stun[4];  // by stun: 0-1, 2-3, 4-5, 6 and above
    VoicePair launch[4];
    VoicePair knock_out[2];  // [1] when the knock-out wins the opponent the match
};

constexpr HitVoices kHitVoices[FIGHTER_IDS] = {
    {{{20, 2}, {19, 1}, {16, 3}, {16, 3}}, {{20, 2}, {19, 1}, {16, 3}, {16, 3}}, {{22, 2}, {22, 2}}},  // 0 ran
    {{{23, 3}, {26, 3}, {29, 3}, {29, 3}}, {{23, 3}, {26, 3}, {29, 3}, {29, 3}}, {{32, 1}, {32, 1}}},  // 1 hat
    {{{34, 3}, {37, 3}, {40, 3}, {40, 3}}, {{34, 3}, {37, 3}, {40, 3}, {40, 3}}, {{43, 2}, {43, 2}}},  // 2 pat
    {{{5, 2}, {7, 2}, {9, 2}, {9, 2}}, {{5, 2}, {7, 2}, {9, 2}, {9, 2}}, {{12, 1}, {13, 2}}},          // 3 see
    {{{27, 1}, {28, 1}, {29, 1}, {29, 1}}, {{30, 2}, {32, 1}, {33, 1}, {33, 1}}, {{34, 2}, {34, 2}}},  // 4 ray
    {{{16, 2}, {18, 5}, {23, 3}, {23, 3}}, {{16, 2}, {18, 5}, {23, 3}, {23, 3}}, {{29, 2}, {31, 2}}},  // 5 zov
    {{{28, 2}, {30, 2}, {32, 2}, {32, 2}}, {{34, 2}, {36, 2}, {38, 1}, {38, 1}}, {{39, 1}, {39, 1}}},  // 6 mar
    {{{27, 1}, {28, 2}, {30, 2}, {30, 2}}, {{32, 1}, {33, 2}, {35, 2}, {35, 2}}, {{37, 2}, {37, 2}}},  // 7 shi
    {{{5, 2}, {7, 3}, {10, 2}, {10, 2}}, {{5, 2}, {7, 3}, {10, 2}, {10, 2}}, {{15, 1}, {16, 2}}},      // 8 fan
    {{{32, 2}, {34, 3}, {37, 2}, {37, 2}}, {{39, 1}, {40, 2}, {42, 1}, {42, 1}}, {{43, 3}, {43, 3}}},  // 9 mik
    {{{27, 3}, {30, 4}, {34, 3}, {34, 3}}, {{27, 3}, {30, 4}, {34, 3}, {34, 3}}, {{37, 1}, {37, 1}}},  // 10 men
    {{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{33, 1}, {34, 2}, {36, 1}, {36, 1}}, {{37, 2}, {37, 2}}},  // 11 han
    {{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{-1, 0}, {-1, 0}}},  // 12 sat
    {{{40, 3}, {43, 3}, {46, 3}, {46, 3}}, {{40, 3}, {43, 3}, {46, 3}, {46, 3}}, {{49, 1}, {49, 2}}},  // 13 tig
    {{{27, 3}, {30, 4}, {34, 3}, {34, 3}}, {{27, 3}, {30, 4}, {34, 3}, {34, 3}}, {{37, 1}, {37, 1}}},  // 14 esc
    {{{32, 2}, {34, 3}, {37, 2}, {37, 2}}, {{39, 1}, {40, 2}, {42, 1}, {42, 1}}, {{43, 3}, {43, 3}}},  // 15 mak
    {{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{-1, 0}, {-1, 0}}},  // 16 qiv
    {{{5, 2}, {7, 3}, {10, 2}, {10, 2}}, {{5, 2}, {7, 3}, {10, 2}, {10, 2}}, {{15, 1}, {16, 2}}},      // 17 nal
    {{{20, 2}, {19, 1}, {16, 3}, {16, 3}}, {{20, 2}, {19, 1}, {16, 3}, {16, 3}}, {{22, 2}, {22, 2}}},  // 18 dem
    {{{32, 2}, {34, 3}, {37, 2}, {37, 2}}, {{39, 1}, {40, 2}, {42, 1}, {42, 1}}, {{43, 3}, {43, 3}}},  // 19 lit
    {{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{33, 1}, {34, 2}, {36, 1}, {36, 1}}, {{37, 2}, {37, 2}}},  // 20 tad
    {{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {{-1, 0}, {-1, 0}}},  // 21 fna
};

// Knock-back slide of the timed-guard reactions, by stun.
constexpr int KNOCKBACK_STUNS = 10;
// Horizontal slide speed on the ground, multiplied by state.knockback_dir so the sign gives the
// direction; stun 3 with knockback_dir -1 gives vx -77.
constexpr int16_t kKnockbackSpeed[KNOCKBACK_STUNS] = {25, 45, 61, 77, 84, 103, 114, 118, 112, 105};
// Passed as the third motion parameter of MOTION_FRICTION_PUSH, in the row of the same stun as the
// speed.
constexpr int16_t kKnockbackFriction[KNOCKBACK_STUNS] = {81, 83, 85, 87, 89, 90, 91, 92, 93, 94};

// The id comes from the player slot, not from the fighter record, so every table lookup below
// depends on the slot being set.
int32_t FighterId(const Fighter* f) { return f->player->fighter_id; }

// A fighter id outside 0..FIGHTER_IDS-1 gets {-1, -1} rather than an out-of-range row. The ray row
// is replaced only when his form flag is exactly 1.
SpriteBox ReactionPicture(Fighter* f, int column) {
    const int32_t id = FighterId(f);
    if (id < 0 || id >= FIGHTER_IDS) return {-1, -1};
    if (id == FIGHTER_RAY && f->fighter_flags[FIGHTER_FLAG_RAY_FORM] == 1) {
        return kReactionPictures[RAY_SECOND_FORM_ROW][column];
    }
    return kReactionPictures[id][column];
}

// Linear scan of the whole list that returns the first match; with about forty entries that is
// cheap enough to run on every entry into a state.
SpriteBox DefenceStatePicture(Fighter* f, int32_t state) {
    const int32_t id = FighterId(f);
    for (const DefencePicture& entry : kDefencePictures) {
        if (entry.state == state && entry.fighter == id) return entry.picture;
    }
    return {-1, -1};
}

// Shared poses are looked up per fighter through the poses module, sprite and box frame
// separately.
SpriteBox PosePicture(Fighter* f, int32_t pose) { return {GetPoseSprite(f, pose), GetPoseBoxFrame(f, pose)}; }

void ShowPicture(Fighter* f, SpriteBox picture, int32_t layer) {
    SetSprite(f, picture.sprite, layer, picture.box_frame);
}

// A base of -1 or a count of zero or less requests nothing, which also guards the modulo against
// division by zero. Example: {16, 3} requests voice 16, 17 or 18. The chance is passed to
// RequestVoice unchanged.
void RequestReactionVoice(Fighter* f, int32_t priority, VoicePair pair, uint16_t chance) {
    if (pair.base == -1 || pair.count <= 0) return;
    RequestVoice(f, priority, pair.base + GameRandom() % pair.count, chance);
}

// The slide table ends at stun 9; a larger stun slides like the last row
// instead of reading past the table.
int KnockbackRow(int32_t stun) {
    // A negative stun uses the first row instead of indexing below the table.
    if (stun < 0) return 0;
    if (stun >= KNOCKBACK_STUNS) return KNOCKBACK_STUNS - 1;
    return stun;
}

// Maps stun to a column of the hit voice arrays: 0-1 gives 0, 2-3 gives 1, 4-5 gives 2, and
// anything higher gives 3.
int StunPair(int32_t stun) {
    if (stun <= 1) return 0;
    if (stun <= 3) return 1;
    if (stun <= 5) return 2;
    return 3;
}

// Ten percent per point of stun, capped at 90: stun 3 gives 30, stun 12 gives 90, and stun 0 or
// less gives 0.
uint16_t StunChance(int32_t stun) {
    if (stun <= 0) return 0;
    if (stun >= 8) return 90;
    return (uint16_t)(stun * 10);
}

// Hit stun uses priority 9 and a stun-based chance. A launch that is a knock-out uses priority 10
// and chance 100, so a knock-out voice outranks the other reaction voices requested here.
void HitVoice(Fighter* f, bool launch) {
    const int32_t id = FighterId(f);
    if (id < 0 || id >= FIGHTER_IDS) return;
    const HitVoices* voices = &kHitVoices[id];
    const StateRecord* s = &f->state;
    if (launch && s->ko_hit == 1) {
        // The sixth pair when this knock-out wins the opponent the match.
        const bool match_point = f->opponent->round_wins == Game.rounds;
        // Because of the early return, a knock-out launch never also requests an ordinary launch
        // voice.
        RequestReactionVoice(f, 10, voices->knock_out[match_point ? 1 : 0], 100);
        return;
    }
    const VoicePair pair = launch ? voices->launch[StunPair(s->stun)] : voices->hit_stun[StunPair(s->stun)];
    RequestReactionVoice(f, 9, pair, StunChance(s->stun));
}

void TimedGuardVoice(Fighter* f) {
    const int32_t id = FighterId(f);
    // Only these two fighters have a timed-guard voice. Both use voices 3 and 4.
    if (id != FIGHTER_SEE && id != FIGHTER_FAN) return;
    // The chance follows the clamped stun row, so a stun of 12 gives 90 and a stun of 0 gives 0.
    RequestReactionVoice(f, 8, {3, 2}, (uint16_t)(KnockbackRow(f->state.stun) * 10));
}

void ParryVoice(Fighter* f) {
    // Every other fighter keeps {-1, 0}, which makes RequestReactionVoice return without a
    // request.
    VoicePair pair = {-1, 0};
    switch (FighterId(f)) {
    case FIGHTER_PAT: pair = {29, 3}; break;
    case FIGHTER_ZOV: pair = {35, 2}; break;
    case FIGHTER_TIG: pair = {37, 3}; break;
    default: break;
    }
    RequestReactionVoice(f, 8, pair, 100);
}

// Halts the fighter in place; p1 is the only parameter callers change (1 for a guard, 0
// elsewhere).
void MotionStop(Fighter* f, int16_t p1) { SetMotion(f, 0, 0, p1, 0, MOTION_STOP); }
// Vertical parameter -1 and fourth parameter 1 under MOTION_GRAVITY; this is the falling motion
// every airborne reaction shares.
void MotionGravity(Fighter* f) { SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY); }

// In the air a reaction falls; on the ground it stops where it stands.
void MotionFallOrStop(Fighter* f, bool air, int16_t stop_p1) {
    if (air) {
        MotionGravity(f);
    } else {
        MotionStop(f, stop_p1);
    }
}

// The first frame most reactions share, in this order: the motion, a pushable
// posture, the picture, and every window shut.
void ShowReactionFrame(Fighter* f, bool air, int16_t stop_p1, uint8_t crouching, SpriteBox picture, int32_t layer) {
    MotionFallOrStop(f, air, stop_p1);
    SetPosture(f, air ? 1 : 0, crouching, 1);
    ShowPicture(f, picture, layer);
    CloseActionWindows(f->action_windows);
}

// 0 when the hit came from an object and 1 otherwise. It becomes the fourth motion parameter of
// the timed-guard push motions.
int16_t PushFlag(const Fighter* f) { return f->state.hit_by_object == 1 ? 0 : 1; }

// Every reaction ends the same way: strike-vulnerable but safe from throws for
// this frame, the state set at once and its follow-up queued.
void EnterReactionState(Fighter* f, uint32_t guard_flags, int32_t state, int32_t follow_up) {
    // The attack is switched off before the new state is set, so the reaction never starts with a
    // live hitbox.
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 1, 0, guard_flags);
    SetStateNow(state, f);
    // A follow-up of 0 means the state is left to run without a queued successor. Callers that
    // pass state + 1 rely on the next state id being the continuation of the reaction.
    if (follow_up != 0) RequestStateB(follow_up, f);
}

// Opens only the last of the basic windows. Ground reactions open it and air reactions skip it,
// apart from the launch and hold paths.
void OpenSystemWindow(Fighter* f) { OpenBasicActionWindows(f, 0, 0, 0, 0, 1); }
// Opens the first three special windows. Used by timed guard and absorb, whose follow-up is state
// + 1.
void OpenSpecialWindows(Fighter* f) { OpenSpecialActionWindows(f, 1, 1, 1, 0, 0); }

// The voice comes first, before motion, posture, picture and windows. The picture is always the
// defence-state list entry for this state, so a fighter without an entry shows -1.
void EnterTimedGuard(Fighter* f, bool air, uint8_t crouching, int32_t state) {
    TimedGuardVoice(f);
    // In the air the guard falls under the push-gravity mode. On the ground it slides by the
    // clamped stun row: stun 12 uses speed 105 and friction 94.
    if (air) {
        SetMotion(f, 0, -1, 0, PushFlag(f), MOTION_GRAVITY_PUSH);
    } else {
        const int row = KnockbackRow(f->state.stun);
        SetMotion(f, (int16_t)(kKnockbackSpeed[row] * f->state.knockback_dir), 0, kKnockbackFriction[row], PushFlag(f),
                  MOTION_FRICTION_PUSH);
    }
    SetPosture(f, air ? 1 : 0, crouching, 1);
    ShowPicture(f, DefenceStatePicture(f, state), 4);
    CloseActionWindows(f->action_windows);
    if (!air) OpenSystemWindow(f);
    // Special windows open in the air as well as on the ground, whereas the basic window opens
    // only on the ground.
    OpenSpecialWindows(f);
    EnterReactionState(f, GUARD_TIMED | GUARD_STAND | GUARD_CROUCH, state, state + 1);
}

void EnterParry(Fighter* f, bool air, uint8_t crouching, int32_t state) {
    ParryVoice(f);
    // Drawn on layer 9, higher than the other reactions here, so a parrying fighter is drawn in
    // front of one on a lower layer. There is no follow-up state.
    ShowReactionFrame(f, air, 0, crouching, DefenceStatePicture(f, state), 9);
    EnterReactionState(f, GUARD_PARRY | GUARD_STAND | GUARD_CROUCH, state, 0);
    // Runs after EnterReactionState, so it follows that call's defence declaration within the same
    // frame.
    SetDefenceAllowed(f, 1);
}

// Each push guard passes its own guard flags. Only the ground versions open the basic window, and
// none queues a follow-up.
void EnterPushGuard(Fighter* f, bool air, uint8_t crouching, uint32_t guard_flags, int32_t state) {
    ShowReactionFrame(f, air, 0, crouching, DefenceStatePicture(f, state), 4);
    if (!air) OpenSystemWindow(f);
    EnterReactionState(f, guard_flags, state, 0);
}

void EnterAbsorb(Fighter* f, bool air, int32_t state) {
    // An absorb is never crouching and passes crouching 0 even on the ground.
    ShowReactionFrame(f, air, 0, 0, DefenceStatePicture(f, state), 4);
    OpenSpecialWindows(f);
    EnterReactionState(f, GUARD_ABSORB | GUARD_STAND | GUARD_CROUCH, state, state + 1);
}

void EnterGuard(Fighter* f, bool air, uint8_t crouching, int column, uint32_t guard_flags, int32_t state) {
    // The stop parameter is 1 here, where the other reactions pass 0. The picture comes from the
    // shared reaction table by column rather than from the defence list.
    ShowReactionFrame(f, air, 1, crouching, ReactionPicture(f, column), 4);
    if (!air) OpenSystemWindow(f);
    // After the basic windows, which always shut the guard cancel.
    OpenGuardCancelWindow(f, 1);
    EnterReactionState(f, guard_flags, state, state + 1);
}

// Picks the ground or air throw state and picture from the same flag. The thrower is drawn on
// layer 5 and the victim on layer 2, and the larger layer is drawn in front.
void EnterThrowHold(Fighter* thrower, bool air) {
    const int32_t state = air ? STATE_AIR_THROW : STATE_THROW;
    MotionFallOrStop(thrower, air, 0);
    // Margin values for the thrower's boundary; 0xffff in either field would mean none.
    SetBoundMargins(thrower, 600, 150);
    // The third argument is 0 for the thrower and 1 for the victim below, so only the victim takes
    // the pushable flag.
    SetPosture(thrower, air ? 1 : 0, 0, 0);
    ShowPicture(thrower, ReactionPicture(thrower, air ? PICTURE_AIR_THROW : PICTURE_THROW), 5);
    CloseActionWindows(thrower->action_windows);
    SetAttackActive(thrower, 0);
    // The thrower's own defence declaration uses 1 as the second argument and no guard flags, and
    // no follow-up is queued for it.
    SetDefenceState(thrower, 1, 1, 1, 0, 0);
    SetStateNow(state, thrower);

    Fighter* victim = thrower->opponent;
    // The held state reads this as its escape mark: 2 lets the victim try a
    // throw escape, which only a victim caught outside an attack gets.
    victim->state.knockback_dir = victim->state.current < STATE_STAND_A ? 2 : 1;
    // Each frame the victim is moved toward its opponent with vx 450 multiplied by the thrower's
    // facing, so the sign flips when the thrower faces left.
    SetMotion(victim, (int16_t)(thrower->facing * 450), 0, 0, 0, MOTION_TO_OPPONENT);
    SetPosture(victim, air ? 1 : 0, 0, 1);
    // Shared pose 8 in the air and pose 2 on the ground.
    ShowPicture(victim, PosePicture(victim, air ? 8 : 2), 2);
    CloseActionWindows(victim->action_windows);
    OpenSystemWindow(victim);
    // The victim's attack data is cleared as well as switched off, so an attack it was in the
    // middle of cannot land during the hold.
    ClearAttack(victim);
    SetAttackActive(victim, 0);
    SetDefenceState(victim, 1, 1, 1, 0, 0);
    // The victim's state is set last, after its escape mark and motion are already in place for
    // the held state to read.
    SetStateNow(STATE_HELD_BY_OPPONENT, victim);
}

void EnterClash(Fighter* f, bool air) {
    MotionFallOrStop(f, air, 0);
    // The posture is declared airborne for both the ground and the air clash.
    SetPosture(f, 1, 0, 1);
    // Layer 3 keeps whichever fighter was in front.
    ShowPicture(f, ReactionPicture(f, air ? PICTURE_AIR_THROW_CLASH : PICTURE_THROW_CLASH), 3);
    CloseActionWindows(f->action_windows);
    ClearAttack(f);
    // Guard flags 0 and no follow-up; the clash state is left to run its own course.
    EnterReactionState(f, 0, air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH, 0);
}

// Maps a launch variant to a shared pose: 1 or 2 give pose 2, 7 gives 7, 3 or 8 give 0. Any other
// variant gives 11 when launch is negative and 8 otherwise, so variant 0 with launch -3 shows pose
// 11.
int32_t LaunchPose(int32_t variant, int32_t launch) {
    switch (variant) {
    case 1:
    case 2: return 2;
    case 7: return 7;
    case 3:
    case 8: return 0;
    default: return launch < 0 ? 11 : 8;
    }
}

}  // namespace

// Each public Enter wrapper fixes the air flag, the crouching byte and the state id for one
// reaction id of ApplyReaction.
void EnterStandTimedGuardImpact(Fighter* fighter) {
    EnterTimedGuard(fighter, false, 0, STATE_STAND_TIMED_GUARD_IMPACT);
}
void EnterCrouchTimedGuardImpact(Fighter* fighter) {
    EnterTimedGuard(fighter, false, 1, STATE_CROUCH_TIMED_GUARD_IMPACT);
}
void EnterAirTimedGuardImpact(Fighter* fighter) { EnterTimedGuard(fighter, true, 0, STATE_AIR_TIMED_GUARD_IMPACT); }

void EnterStandParry(Fighter* fighter) { EnterParry(fighter, false, 0, STATE_STAND_PARRY); }
void EnterCrouchParry(Fighter* fighter) { EnterParry(fighter, false, 1, STATE_CROUCH_PARRY); }
void EnterAirParry(Fighter* fighter) { EnterParry(fighter, true, 0, STATE_AIR_PARRY); }

void EnterStandPushGuardStun(Fighter* fighter) {
    EnterPushGuard(fighter, false, 0, GUARD_PUSH | GUARD_STAND | GUARD_AIR_ANY, STATE_STAND_PUSH_GUARD_STUN);
}
void EnterCrouchPushGuardStun(Fighter* fighter) {
    EnterPushGuard(fighter, false, 1, GUARD_PUSH | GUARD_CROUCH | GUARD_AIR_ANY, STATE_CROUCH_PUSH_GUARD_STUN);
}
void EnterAirPushGuardStun(Fighter* fighter) {
    EnterPushGuard(fighter, true, 0, GUARD_PUSH | GUARD_STAND | GUARD_CROUCH | GUARD_AIR_ANY,
                   STATE_AIR_PUSH_GUARD_STUN);
}

void EnterAbsorbImpact(Fighter* fighter) { EnterAbsorb(fighter, false, STATE_ABSORB_IMPACT); }
void EnterAirAbsorbImpact(Fighter* fighter) { EnterAbsorb(fighter, true, STATE_AIR_ABSORB_IMPACT); }

void EnterStandGuardImpact(Fighter* fighter) {
    EnterGuard(fighter, false, 0, PICTURE_STAND_GUARD, GUARD_STAND, STATE_STAND_GUARD_IMPACT);
}
void EnterCrouchGuardImpact(Fighter* fighter) {
    EnterGuard(fighter, false, 1, PICTURE_CROUCH_GUARD, GUARD_CROUCH, STATE_CROUCH_GUARD_IMPACT);
}
void EnterAirGuardImpact(Fighter* fighter) {
    EnterGuard(fighter, true, 0, PICTURE_AIR_GUARD, GUARD_STAND | GUARD_CROUCH, STATE_AIR_GUARD_IMPACT);
}

// The variant is the offset of the reaction id from REACTION_HIT_STUN_FIRST. It selects shared
// pose variant*2 (variant 1 gives pose 2), and only variant 2 is declared crouching.
void EnterHitStun(Fighter* fighter, int32_t reaction) {
    HitVoice(fighter, false);
    const int32_t variant = reaction - REACTION_HIT_STUN_FIRST;
    fighter->state.variant = variant;
    // Hit stun is always on the ground, so it stops in place with stop parameter 1.
    ShowReactionFrame(fighter, false, 1, variant == 2 ? 1 : 0, PosePicture(fighter, variant * 2), 2);
    EnterReactionState(fighter, 0, STATE_HIT_STUN, 0);
}

void EnterLaunched(Fighter* fighter, int32_t reaction) {
    // The voice is chosen before the variant and counter are written; it reads only stun, ko_hit
    // and the opponent's round wins.
    HitVoice(fighter, true);
    StateRecord* s = &fighter->state;
    s->variant = reaction - REACTION_LAUNCH_FIRST;
    // With stun 5 this counter starts at 23.
    s->reaction_locals[0] = 4 * s->stun + 3;  // counted down by the launched state
    s->locals[0] = 0;                         // no recovery chosen yet
    // Every launch starts with the falling motion, whatever the fighter's height.
    ShowReactionFrame(fighter, true, 0, 0, PosePicture(fighter, LaunchPose(s->variant, s->launch)), 2);
    // A standing fighter may pick its air recovery on the first frame.
    if (fighter->ko == 255) OpenSystemWindow(fighter);
    EnterReactionState(fighter, 0, STATE_LAUNCHED, 0);
}

void EnterThrow(Fighter* fighter) { EnterThrowHold(fighter, false); }
void EnterAirThrow(Fighter* fighter) { EnterThrowHold(fighter, true); }
void EnterThrowClash(Fighter* fighter) { EnterClash(fighter, false); }
void EnterAirThrowClash(Fighter* fighter) { EnterClash(fighter, true); }

// Ids 2..35 name reactions handled in this file, 36..63 go to one dispatch function each, and ids
// 0, 1 or anything beyond 63 fall through the default and do nothing.
void ApplyReaction(Fighter* fighter, int32_t reaction) {
    switch (reaction) {
    case REACTION_STAND_TIMED_GUARD: EnterStandTimedGuardImpact(fighter); break;
    case REACTION_CROUCH_TIMED_GUARD: EnterCrouchTimedGuardImpact(fighter); break;
    case REACTION_AIR_TIMED_GUARD: EnterAirTimedGuardImpact(fighter); break;
    case REACTION_STAND_PARRY: EnterStandParry(fighter); break;
    case REACTION_CROUCH_PARRY: EnterCrouchParry(fighter); break;
    case REACTION_AIR_PARRY: EnterAirParry(fighter); break;
    case REACTION_STAND_PUSH_GUARD: EnterStandPushGuardStun(fighter); break;
    case REACTION_CROUCH_PUSH_GUARD: EnterCrouchPushGuardStun(fighter); break;
    case REACTION_AIR_PUSH_GUARD: EnterAirPushGuardStun(fighter); break;
    case REACTION_ABSORB: EnterAbsorbImpact(fighter); break;
    case REACTION_AIR_ABSORB: EnterAirAbsorbImpact(fighter); break;
    case REACTION_STAND_GUARD: EnterStandGuardImpact(fighter); break;
    case REACTION_CROUCH_GUARD: EnterCrouchGuardImpact(fighter); break;
    case REACTION_AIR_GUARD: EnterAirGuardImpact(fighter); break;
    case REACTION_THROW: EnterThrow(fighter); break;
    case REACTION_AIR_THROW: EnterAirThrow(fighter); break;
    case REACTION_THROW_CLASH: EnterThrowClash(fighter); break;
    case REACTION_AIR_THROW_CLASH: EnterAirThrowClash(fighter); break;
    case 36: DispatchConnect36(fighter); break;
    case 37: DispatchConnect37(fighter); break;
    case 38: DispatchConnect38(fighter); break;
    case 39: DispatchConnect39(fighter); break;
    case 40: DispatchConnect40(fighter); break;
    case 41: DispatchConnect41(fighter); break;
    case 42: DispatchConnect42(fighter); break;
    case 43: DispatchConnect43(fighter); break;
    case 44: DispatchConnect44(fighter); break;
    case 45: DispatchConnect45(fighter); break;
    case 46: DispatchConnect46(fighter); break;
    case 47: DispatchConnect47(fighter); break;
    case 48: DispatchConnect48(fighter); break;
    case 49: DispatchConnect49(fighter); break;
    case 50: DispatchConnect50(fighter); break;
    case 51: DispatchConnect51(fighter); break;
    case 52: DispatchConnect52(fighter); break;
    case 53: DispatchConnect53(fighter); break;
    case 54: DispatchConnect54(fighter); break;
    case 55: DispatchConnect55(fighter); break;
    case 56: DispatchConnect56(fighter); break;
    case 57: DispatchConnect57(fighter); break;
    case 58: DispatchConnect58(fighter); break;
    case 59: DispatchConnect59(fighter); break;
    case 60: DispatchConnect60(fighter); break;
    case 61: DispatchConnect61(fighter); break;
    case 62: DispatchConnect62(fighter); break;
    case 63: DispatchConnect63(fighter); break;
    default:
        // The hit-stun and launch variants share one entry each.
        if (reaction >= REACTION_HIT_STUN_FIRST && reaction <= REACTION_HIT_STUN_LAST) {
            EnterHitStun(fighter, reaction);
        } else if (reaction >= REACTION_LAUNCH_FIRST && reaction <= REACTION_LAUNCH_LAST) {
            EnterLaunched(fighter, reaction);
        }
        break;  // 0, 1 and anything outside 2..63 do nothing
    }
}
