#pragma once
// Small integer ids shared by the engine, the shared states and every fighter.
// Plain enums so the values mix freely with the fixed-width record fields.

#include <cstdint>

constexpr int FIGHTER_IDS = 22;   // ids 0..21; 16 and 21 exist only as table rows
constexpr int STATE_COUNT = 137;  // state ids 0..136
constexpr int COMMAND_COUNT = 88;
constexpr int OBJECT_SLOTS = 100;  // SpawnObject fills only 0..98
constexpr int EFFECT_SLOTS = 200;
constexpr int STAGE_PARTICLES = 200;
constexpr int BOX_FRAMES = 1000;  // box frames held by each fighter
constexpr int BOXES_PER_FRAME = 13;
constexpr int FIGHTER_INPUT_LINES = 14;  // one entry per InputLine
constexpr int FIGHTER_FLAG_BYTES = 24;
constexpr int FIGHTER_IMAGES = 500;
constexpr int FIGHTER_VOICES = 100;
constexpr int AFTER_IMAGES = 16;
constexpr int POPUP_SLOTS = 5;
constexpr int COMBO_MOVES = 100;
constexpr int SCREEN_EFFECT_POINTS = 50;
constexpr int HUD_IMAGES = 172;
constexpr int SYSTEM_SOUNDS = 2;
constexpr int ANNOUNCER_SOUNDS = 10;
constexpr int EFFECT_IMAGES = 53;
constexpr int EFFECT_SOUND_KINDS = 66;
constexpr int EFFECT_SOUND_VARIANTS = 3;
constexpr int POSE_COUNT = 17;

constexpr uint8_t POSTURE_UNSET = 255;

// A round's result and a match's winner: the winning side 0 or 1, 2 after a
// double knock-out, RESULT_UNDECIDED while nobody has won (a match quit in
// an undecided round keeps it).
constexpr uint8_t RESULT_UNDECIDED = 255;

// Fighter ids, in roster order. qiv (16) and fna (21) have no code of their
// own and exist only as rows of the per-fighter tables.
enum FighterId : int32_t {
    FIGHTER_RAN = 0,
    FIGHTER_HAT = 1,
    FIGHTER_PAT = 2,
    FIGHTER_SEE = 3,
    FIGHTER_RAY = 4,
    FIGHTER_ZOV = 5,
    FIGHTER_MAR = 6,
    FIGHTER_SHI = 7,
    FIGHTER_FAN = 8,
    FIGHTER_MIK = 9,
    FIGHTER_MEN = 10,
    FIGHTER_HAN = 11,
    FIGHTER_SAT = 12,
    FIGHTER_TIG = 13,
    FIGHTER_ESC = 14,
    FIGHTER_MAK = 15,
    FIGHTER_QIV = 16,
    FIGHTER_NAL = 17,
    FIGHTER_DEM = 18,
    FIGHTER_LIT = 19,
    FIGHTER_TAD = 20,
    FIGHTER_FNA = 21,
};

// Sentinels of the round and of the fighters, named once.
constexpr uint16_t ROUND_CALL_OVER = 0xffff;   // round_call when no call runs
constexpr uint8_t ROUND_UNDECIDED = 255;       // round_result before the decision
constexpr uint8_t ROUND_DOUBLE_KO = 2;         // round_result when both fell together
constexpr uint16_t DECISION_NOT_YET = 0xffff;  // decision_frames before the decision
constexpr uint8_t KO_STANDING = 255;           // ko of a fighter still standing
constexpr uint8_t KO_DOWN = 1;                 // ko of a knocked-out fighter

// Bytes of fighter_flags, by owner. The round set-up (ResetFighterFlags)
// resets them; each fighter gives its own bytes their meaning.
constexpr int FIGHTER_FLAG_RAN_COMPANION = 0;      // ran
constexpr int FIGHTER_FLAG_RAN_ORDER_WEAK = 1;     // ran
constexpr int FIGHTER_FLAG_RAN_ORDER_STRONG = 2;   // ran
constexpr int FIGHTER_FLAG_RAN_ORDER_EX = 3;       // ran
constexpr int FIGHTER_FLAG_HAT_LATCH_FIRST = 4;    // hat: three latches, 4..6
constexpr int FIGHTER_FLAG_RAY_FORM = 7;           // ray: second form, read by the shared states too
constexpr int FIGHTER_FLAG_RAY_TARGET_X = 8;       // ray: int16 over bytes 8..9
constexpr int FIGHTER_FLAG_RAY_TARGET_Y = 10;      // ray: int16 over bytes 10..11, kept across rounds
constexpr int FIGHTER_FLAG_RAY_EXTRA = 12;         // ray
constexpr int FIGHTER_FLAG_FAN_FORM = 13;          // fan: form flag read by the pose tables
constexpr int FIGHTER_FLAG_SUMMON_LATCH_FIRST = 14;  // han and tad: three summon latches, 14..16; 14 the weak summon's
constexpr int FIGHTER_FLAG_SUMMON_LATCH_STRONG = 15;  // han and tad: the strong summon's latch
constexpr int FIGHTER_FLAG_SUMMON_LATCH_EX = 16;      // han and tad: the EX summon's latch
constexpr int FIGHTER_FLAG_ROULETTE_OUTCOME = 17;  // han and tad: outcome class, counter, stop flag, 17..19
constexpr int FIGHTER_FLAG_ROULETTE_COUNTER = 18;  // han and tad
constexpr int FIGHTER_FLAG_ROULETTE_STOP = 19;     // han and tad: 1 once the player stopped the roulette
constexpr int FIGHTER_FLAG_TIG = 20;               // tig
constexpr int FIGHTER_FLAG_DEM_FIRST = 21;         // dem: 21..23

enum StateId : int32_t {
    STATE_NONE = 0,
    STATE_INTRO = 1,
    STATE_STAND = 2,
    STATE_TURN = 3,
    STATE_WALK_FORWARD = 4,
    STATE_WALK_BACK = 5,
    STATE_CROUCH_DOWN = 6,
    STATE_CROUCH = 7,
    STATE_STAND_UP = 8,
    STATE_CROUCH_TURN = 9,
    STATE_JUMP_UP = 10,
    STATE_JUMP_FORWARD = 11,
    STATE_JUMP_BACK = 12,
    STATE_AIR_JUMP_UP = 13,
    STATE_AIR_JUMP_FORWARD = 14,
    STATE_AIR_JUMP_BACK = 15,
    STATE_AIR_JUMP_EXTRA_1 = 16,
    STATE_AIR_JUMP_EXTRA_2 = 17,
    STATE_SUPER_JUMP_UP = 18,
    STATE_SUPER_JUMP_FORWARD = 19,
    STATE_SUPER_JUMP_BACK = 20,
    STATE_FALL = 21,
    STATE_LAND = 22,
    STATE_DASH = 23,
    STATE_DASH_STOP = 24,
    STATE_BACK_DASH = 25,
    STATE_AIR_DASH = 26,
    STATE_AIR_BACK_DASH = 27,
    STATE_AIR_DASH_FALL = 28,
    STATE_STAND_TIMED_GUARD_IMPACT = 29,
    STATE_STAND_TIMED_GUARD_STUN = 30,
    STATE_CROUCH_TIMED_GUARD_IMPACT = 31,
    STATE_CROUCH_TIMED_GUARD_STUN = 32,
    STATE_AIR_TIMED_GUARD_IMPACT = 33,
    STATE_AIR_TIMED_GUARD_STUN = 34,
    STATE_STAND_PARRY = 35,
    STATE_CROUCH_PARRY = 36,
    STATE_AIR_PARRY = 37,
    STATE_STAND_PUSH_GUARD = 38,
    STATE_STAND_PUSH_GUARD_STUN = 39,
    STATE_CROUCH_PUSH_GUARD = 40,
    STATE_CROUCH_PUSH_GUARD_STUN = 41,
    STATE_AIR_PUSH_GUARD = 42,
    STATE_AIR_PUSH_GUARD_STUN = 43,
    STATE_ABSORB_STANCE = 44,
    STATE_ABSORB_IMPACT = 45,
    STATE_ABSORB_RECOIL = 46,
    STATE_AIR_ABSORB_STANCE = 47,
    STATE_AIR_ABSORB_IMPACT = 48,
    STATE_AIR_ABSORB_RECOIL = 49,
    STATE_DODGE_FORWARD = 50,
    STATE_DODGE_BACK = 51,
    STATE_AIR_DODGE_FORWARD = 52,
    STATE_AIR_DODGE_BACK = 53,
    STATE_GUARD_CANCEL_DODGE_FORWARD = 54,
    STATE_GUARD_CANCEL_DODGE_BACK = 55,
    STATE_AIR_GUARD_CANCEL_DODGE_FORWARD = 56,
    STATE_AIR_GUARD_CANCEL_DODGE_BACK = 57,
    STATE_STAND_GUARD = 58,
    STATE_STAND_GUARD_IMPACT = 59,
    STATE_STAND_GUARD_STUN = 60,
    STATE_CROUCH_GUARD = 61,
    STATE_CROUCH_GUARD_IMPACT = 62,
    STATE_CROUCH_GUARD_STUN = 63,
    STATE_AIR_GUARD = 64,
    STATE_AIR_GUARD_IMPACT = 65,
    STATE_AIR_GUARD_STUN = 66,
    STATE_HIT_STUN = 67,
    STATE_LAUNCHED = 68,
    STATE_DOWN = 69,
    STATE_AIR_RECOVERY_UP = 70,
    STATE_AIR_RECOVERY_FORWARD = 71,
    STATE_AIR_RECOVERY_BACK = 72,
    STATE_AIR_RECOVERY_NEUTRAL = 73,
    STATE_GROUND_RECOVERY_FORWARD = 74,
    STATE_GROUND_RECOVERY_IN_PLACE = 75,
    STATE_GROUND_RECOVERY_BACK = 76,
    STATE_HELD_BY_OPPONENT = 77,
    STATE_THROW_CLASH = 78,
    STATE_AIR_THROW_CLASH = 79,
    STATE_STAND_A = 80,
    STATE_STAND_B = 81,
    STATE_STAND_C = 82,
    STATE_THROW_ATTEMPT = 83,
    STATE_CROUCH_A = 84,
    STATE_CROUCH_B = 85,
    STATE_CROUCH_C = 86,
    STATE_AIR_A = 87,
    STATE_AIR_B = 88,
    STATE_AIR_C = 89,
    STATE_AIR_THROW_ATTEMPT = 90,
    STATE_DASH_A = 91,
    STATE_DASH_B = 92,
    STATE_DASH_C = 93,
    STATE_COMMAND_NORMAL_1 = 94,
    STATE_COMMAND_NORMAL_2 = 95,
    STATE_COMMAND_NORMAL_3 = 96,
    STATE_AIR_COMMAND_NORMAL = 97,
    STATE_THROW = 98,
    STATE_AIR_THROW = 99,
    STATE_HEAL = 100,
    STATE_HEAL_END = 101,
    STATE_POWER_UP = 102,
    STATE_SPECIAL_FIRST = 103,  // specials in triplets weak, strong, EX up to 129
    STATE_SPECIAL_LAST = 129,
    STATE_SUPER_1 = 130,
    STATE_SUPER_2 = 131,
    STATE_POWER_CANCEL = 132,
    STATE_AIR_POWER_CANCEL = 133,
    STATE_HALF_POWER_CANCEL = 134,
    STATE_AIR_HALF_POWER_CANCEL = 135,
    STATE_WIN = 136,
};

enum StateClass : int32_t {
    STATE_CLASS_BASIC = 1,     // 0-28 and any id outside the ranges below
    STATE_CLASS_REACTION = 2,  // 29-79
    STATE_CLASS_NORMAL = 3,    // 80-99
    STATE_CLASS_SPECIAL = 4,   // 103-129
    STATE_CLASS_SUPER = 5,     // 100-102, 130-136
};

enum AttackClass : int32_t {
    ATTACK_CLASS_NORMAL = 2,
    ATTACK_CLASS_SPECIAL = 3,
    ATTACK_CLASS_EX = 4,
    ATTACK_CLASS_SUPER = 5,
};

enum AttackFlag : uint32_t {
    ATTACK_GUARD_STAND = 0x1,
    ATTACK_GUARD_CROUCH = 0x2,
    ATTACK_GUARD_AIR = 0x4,
    ATTACK_MARKER = 0x8,  // with 0x1 and 0x2: the marker value 11
    ATTACK_IGNORE_INVULN = 0x100,
    ATTACK_UNGUARDABLE = 0x200,
    ATTACK_NO_REACTION = 0x800,
    ATTACK_AUTO_HIT = 0x1000,
    ATTACK_NO_KO = 0x2000,
};

constexpr uint32_t ATTACK_FLAGS_NONE = 0;
constexpr uint32_t ATTACK_FLAGS_MARKER = 11;
constexpr uint32_t ATTACK_FLAGS_UNDECLARED = 255;

enum GuardFlag : uint32_t {
    GUARD_STAND = 0x1,
    GUARD_CROUCH = 0x2,
    GUARD_AIR_ANY = 0x4,
    GUARD_TIMED = 0x10,
    GUARD_PARRY = 0x20,
    GUARD_PUSH = 0x40,
    GUARD_ABSORB = 0x80,
    GUARD_NO_STUN = 0x400,
    GUARD_ARMOUR = 0x800,
};

enum HitReactionType : int32_t {
    HIT_REACTION_UNUSED = 1,  // the hit chain skips this case
    // 8, 9, 10 hit-stun variants; 11..23 launch variants; reaction id = type + 8
};

enum PowerUpMode : int32_t {
    POWER_UP_NONE = 1,
    POWER_UP_FREE = 2,
    POWER_UP_COST_500 = 3,
    POWER_UP_COST_1000 = 4,
    POWER_UP_COST_2000 = 5,
    POWER_UP_COST_3000 = 6,
    POWER_UP_COST_5000 = 7,
    POWER_UP_STOCK = 8,  // pat: power_up_frames holds a stock of 1..3, not counted down
    POWER_UP_AFTER = 9,  // phase 2
};

enum MotionMode : int32_t {
    MOTION_CLEARED = 0,
    MOTION_STOP = 1,
    MOTION_STEP = 2,
    MOTION_STEP_FRAMES = 3,
    MOTION_GRAVITY = 4,
    MOTION_SLIDE = 5,
    MOTION_FRICTION = 6,
    MOTION_DASH_FALL = 7,
    MOTION_TO_POSITION = 8,
    MOTION_TO_OPPONENT = 9,
    MOTION_FRICTION_PUSH = 10,
    MOTION_GRAVITY_PUSH = 11,
    MOTION_ENDED = 12,
};

enum CameraMode : int32_t {
    CAMERA_FOLLOW = 1,
    CAMERA_HOLD = 2,
    CAMERA_ON_SELF = 3,
    CAMERA_ON_OPPONENT = 4,
};

enum FreezeKind : int32_t {
    FREEZE_MINIMAL = 1,
    FREEZE_SHORT = 2,
    FREEZE_STRENGTH = 3,  // what SetAttack gives fighters
    FREEZE_LONG = 4,
    FREEZE_OBJECT = 5,  // what SetObjectAttack gives objects
};

enum ActionKind : int32_t {
    ACTION_KIND_MOVE = 0,
    ACTION_KIND_JUMP = 1,
    ACTION_KIND_A = 2,
    ACTION_KIND_B = 3,
    ACTION_KIND_C = 4,
    ACTION_KIND_CROUCH_A = 5,
    ACTION_KIND_CROUCH_B = 6,
    ACTION_KIND_CROUCH_C = 7,
    ACTION_KIND_COMMAND_NORMAL_1 = 8,
    ACTION_KIND_COMMAND_NORMAL_2 = 9,
    ACTION_KIND_COMMAND_NORMAL_3 = 10,
    ACTION_KIND_AIR_COMMAND_NORMAL = 11,
    ACTION_KIND_DASH_A = 12,
    ACTION_KIND_DASH_B = 13,
    ACTION_KIND_DASH_C = 14,
    ACTION_KIND_D = 15,
    ACTION_KIND_POWER_UP = 16,
    ACTION_KIND_SPECIAL = 17,
    ACTION_KIND_EX_SPECIAL = 18,
    ACTION_KIND_SUPER = 19,
    ACTION_KIND_POWER_CANCEL = 20,
    ACTION_KIND_HALF_POWER_CANCEL = 21,
    ACTION_KIND_SYSTEM = 22,
    ACTION_KIND_GUARD_CANCEL = 23,
    ACTION_KIND_COUNT = 24,
};

enum TransitionFlag : int32_t {
    TRANSITION_VALID = 0x1,
    TRANSITION_STOP_MOTION = 0x2,
    TRANSITION_SAVE_MOTION = 0x4,  // only when STOP_MOTION is absent
    TRANSITION_TURN = 0x8,
    TRANSITION_KEEP_WINDOWS = 0x10,
};

enum ReactionId : int32_t {
    REACTION_NONE = 0,  // 0 and 1 do nothing
    REACTION_STAND_TIMED_GUARD = 2,
    REACTION_CROUCH_TIMED_GUARD = 3,
    REACTION_AIR_TIMED_GUARD = 4,
    REACTION_STAND_PARRY = 5,
    REACTION_CROUCH_PARRY = 6,
    REACTION_AIR_PARRY = 7,
    REACTION_STAND_PUSH_GUARD = 8,
    REACTION_CROUCH_PUSH_GUARD = 9,
    REACTION_AIR_PUSH_GUARD = 10,
    REACTION_ABSORB = 11,
    REACTION_AIR_ABSORB = 12,
    REACTION_STAND_GUARD = 13,
    REACTION_CROUCH_GUARD = 14,
    REACTION_AIR_GUARD = 15,
    REACTION_HIT_STUN_FIRST = 16,  // variant = id - 16
    REACTION_HIT_STUN_LAST = 18,
    REACTION_LAUNCH_FIRST = 19,  // variant = id - 19
    REACTION_LAUNCH_LAST = 31,
    REACTION_THROW = 32,
    REACTION_AIR_THROW = 33,
    REACTION_THROW_CLASH = 34,
    REACTION_AIR_THROW_CLASH = 35,
    REACTION_CONNECT_FIRST = 36,  // 36..63 run the fighter's connect routines
    REACTION_CONNECT_LAST = 63,
};

enum HitResult : int32_t {
    HIT_RESULT_NONE = 1,
    HIT_RESULT_CLASH = 2,
    HIT_RESULT_TIMED_GUARD = 3,
    HIT_RESULT_PARRY = 4,
    HIT_RESULT_ABSORB = 5,
    HIT_RESULT_PUSH_GUARD = 7,  // 6 is not used
    HIT_RESULT_GUARD = 8,
    HIT_RESULT_HIT = 9,
};

enum DefenceSystem : uint8_t {
    DEFENCE_TIMED_GUARD = 1,
    DEFENCE_PARRY = 2,
    DEFENCE_PUSH_GUARD = 3,
    DEFENCE_ABSORB = 4,
    DEFENCE_DODGE = 5,
    DEFENCE_NONE = 6,
};

enum CommandBit : uint8_t {
    CMD_UP = 0x1,
    CMD_DOWN = 0x2,
    CMD_BACK = 0x4,     // away from the opponent
    CMD_FORWARD = 0x8,  // toward the opponent
    CMD_A = 0x10,
    CMD_B = 0x20,
    CMD_C = 0x40,
    CMD_D = 0x80,
};
