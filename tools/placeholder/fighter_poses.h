#pragma once
// What a fighter is doing when each of its pictures and box frames shows,
// learnt by running its own states: every state entered on the floor and in
// the air (the win pose at half life too), every reaction applied, frame by
// frame through the game's fight frame against a copy of itself. The generated figures and box frames are
// drawn from these poses, so they follow the fighter's step tables and
// nothing lists its sprites a second time.
#include <cstdint>
#include <vector>

#include "engine/enums.h"

// A family of poses, in the order a picture seen in several takes the
// later one: what reaches or falls outranks what stands.
enum PoseFamily : uint8_t {
    POSE_UNSEEN = 0,  // no state of the fighter shows it
    POSE_STAND,
    POSE_WALK,
    POSE_CROUCH,
    POSE_AIR,
    POSE_DASH,
    POSE_ARMS_UP,  // the intro's end, heal, power-up and the win
    POSE_WIND_UP,  // an attack before or after its active steps
    POSE_CROUCH_WIND_UP,
    POSE_AIR_WIND_UP,
    POSE_GUARD,
    POSE_CROUCH_GUARD,
    POSE_AIR_GUARD,
    POSE_THROW,
    POSE_HIT,
    POSE_GETTING_UP,
    POSE_LAUNCHED,
    POSE_LYING,
    POSE_STRIKE_MIDDLE,  // the active steps: an arm ahead at chest height
    POSE_STRIKE_HIGH,    // an arm swung down from above (guarded standing only)
    POSE_STRIKE_LOW,     // standing, a leg ahead at the shins (guarded crouching only)
    POSE_CROUCH_STRIKE,  // crouching, a leg swept along the floor
    POSE_AIR_STRIKE,     // in the air, a leg driven down and ahead
    POSE_FAMILIES,
};

// Whether the family is an attack's active step.
constexpr bool IsStrikePose(uint8_t family) { return family >= POSE_STRIKE_MIDDLE && family < POSE_FAMILIES; }

// A picture and a box frame seen together on an attack's active frame.
struct ActivePair {
    int16_t sprite;
    int16_t box;
};

struct FighterPoses {
    uint8_t sprite_family[FIGHTER_IMAGES];  // PoseFamily by sprite number
    uint8_t box_family[BOX_FRAMES];         // PoseFamily by box frame
    uint8_t seen_in_state[FIGHTER_IMAGES];  // a state id that showed the sprite (the latest)
    std::vector<ActivePair> active;         // each pair once, in the order first seen
};

// The poses of a fighter with code (nothing is seen for one without). Runs
// the game's own fight frame: the battle and game records are kept and put
// back, so a caller inside a running game or test loses nothing.
const FighterPoses& FighterPosesOf(int32_t fighter_id);

// A short name of the family for the contact sheet.
const char* PoseFamilyName(uint8_t family);
