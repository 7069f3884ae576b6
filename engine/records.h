#pragma once
// The battle's records: plain fixed-width data, no behaviour. Everything here
// must stay trivially copyable and zero-initialisable so a whole world can be
// copied and compared byte for byte.

#include <cstdint>

#include "engine/enums.h"
#include "shell/game_state.h"  // PlayerSlot

// A fighter's input arrays mirror its player slot's.
static_assert(FIGHTER_INPUT_LINES == SLOT_INPUT_LINES);

// ---- boxes ----

struct Box {
    int16_t x;  // centre offset in sprite pixels, mirrored by facing
    int16_t y;
    int16_t half_width;  // 0 or less: no box
    int16_t half_height;
};

// 0 body, 1..4 attack, 5..8 vulnerable, 9..12 clash.
struct BoxFrame {
    Box boxes[BOXES_PER_FRAME];
};

// ---- state machine ----

// 36 signed words; the entry group is variant..reaction_locals, the step group
// step..frame_locals.
struct StateRecord {
    int32_t pending_a;  // 0 = no request
    int32_t pending_b;
    int32_t current;
    int32_t previous;        // latched by UpdateGaugesAndState
    int32_t left_class;      // StateClass of the state current at the last request
    int32_t entry_power_up;  // 1 while a request is pending, then power_up_mode at entry
    int32_t variant;
    int32_t locals[4];  // locals[0]: recovery choice of STATE_LAUNCHED
    int32_t step;
    int32_t step_locals[4];
    int32_t step_frame;
    int32_t frame_locals[9];
    int32_t knockback_dir;  // also the escape mark of the held state
    int32_t stun;
    int32_t knockback;
    int32_t launch;
    int32_t recovery;
    int32_t hit_by_object;
    int32_t ko_hit;
    int32_t reaction_locals[3];  // [0]: the reaction counter
};

// ---- motion ----

struct MotionRecord {
    int16_t vx;  // modes 8 and 9: target x
    int16_t vy;  // modes 8 and 9: target y
    int16_t p1;
    int16_t p2;
    int32_t counter;  // phase counter of modes 5 and 7
    int32_t mode;     // MotionMode
};

// ---- attacks ----

struct HitCase {
    uint16_t damage;
    int32_t type;  // HitReactionType
    uint8_t stun;
    int8_t knockback;
    int8_t launch;
    int32_t recovery;  // 2 = air recovery allowed
};

// One layout for fighters and objects.
struct AttackData {
    uint8_t active;
    uint32_t flags;        // AttackFlag bits; 0 none, 11 marker, 255 undeclared
    int32_t attack_class;  // AttackClass
    uint8_t hits_left;
    uint16_t chip_damage;
    uint16_t guard_damage;
    uint16_t crush_scale;
    uint16_t guard_regen_delay;
    uint16_t guard_regen_rate;
    uint8_t combo_percent;
    uint8_t strength;
    HitCase stand_case;
    HitCase crouch_case;
    HitCase air_case;
    HitCase down_case;
    HitCase counter_case;
    uint8_t repeat_limit;  // 255 = no limit
    HitCase repeat_case;
    int32_t freeze_kind;  // FreezeKind
    int32_t spark_kind;
    int32_t spark_variant;  // also the defender's flash kind
    int32_t result;         // HitResult of the last contact
    int16_t hit_x;          // -1 = none
    int16_t hit_y;
    uint8_t hit_action_flags[ACTION_KIND_COUNT];  // 255 = undeclared
    int32_t connect;                              // ReactionId run on the attacker on landing
};

// ---- transitions and commands ----

// Frames each action kind stays open: 0 closed, 255 undeclared this frame.
using ActionWindows = uint8_t[ACTION_KIND_COUNT];

struct TransitionResult {
    int32_t state_a;  // 0 = none
    int32_t state_b;  // used only when state_a is 0
    int32_t flags;    // TransitionFlag bits; 0 = no transition
};

struct CommandState {
    uint8_t step;  // next step to match
    uint8_t step_timer;
    uint8_t complete;
    uint8_t ready;  // frames the command still reads as entered
};

// ---- objects ----

struct GameObject {
    uint8_t owner;  // side 0/1; 255 = free
    int32_t type;   // object kind: 0 free, 1 marked for deletion, 2.. a fighter's kinds
    uint8_t arg;
    uint8_t freeze_exempt;
    AttackData attack;
    int32_t param;  // bits 0x1..0x8 steer the object hit and clash tests
    int16_t pos_x;
    int16_t pos_y;
    int8_t direction;
    uint8_t owner_slot;  // side whose fighter runs, draws and boxes the object
    int32_t sprite;      // -1 = not drawn
    uint8_t layer;       // 0 behind the fighters
    uint8_t shadow;
    uint8_t hits_taken;
    int32_t draw_mode;
    uint8_t alpha;
    int16_t scale_x;  // percent
    int16_t scale_y;
    int16_t rotation_x;  // degrees
    int16_t rotation_y;
    int16_t rotation_z;
    int16_t box_frame;  // into the owner-slot fighter's box frames; -1 none
    int32_t locals[10];
};

// ---- presentation ----

struct Camera {
    int16_t x;  // left edge of the view, pixels
    int16_t y;  // top edge of the view, pixels
    int8_t shake_x;
    int8_t shake_y;
};

struct StageParticle {
    int32_t kind;
    int32_t params[5];
    int16_t x;
    int16_t y;
};

// One slot of the effect ring (battle/effects.h).
struct Effect {
    int32_t kind;       // 0 = free slot; 1..236 the effect kind, its update rule and its look
    int8_t direction;   // +1 or -1; multiplies every horizontal velocity and offset of the kind
    int16_t pos_x;      // tenths of a pixel
    int16_t pos_y;      // tenths of a pixel, growing downwards
    uint16_t age;       // updates so far, 0 at spawn
    int32_t params[5];  // p0..p4, working values of the kind's rule, 0 at spawn; p4 unused
};

struct AfterImage {
    int16_t x;
    int16_t y;
    int8_t facing;
    int32_t sprite;  // -1 = empty entry
    int32_t mode;
};

struct PopupText {
    uint8_t timer;  // 0 empty, 1 pushed and not yet shown
    int32_t text;   // 255 = none
};

struct ScreenEffectPoint {
    int16_t x;
    int16_t y;
};

// ---- the fighter ----

struct Fighter {
    PlayerSlot* player;
    Fighter* opponent;

    // input lines, indexed by InputLine
    int16_t held[FIGHTER_INPUT_LINES];
    int16_t held_prev[FIGHTER_INPUT_LINES];
    int16_t pressed[FIGHTER_INPUT_LINES];
    int16_t press_timer5[FIGHTER_INPUT_LINES];
    int16_t press_timer3[FIGHTER_INPUT_LINES];
    uint16_t hold_frames[FIGHTER_INPUT_LINES];

    uint16_t life;
    uint16_t guard_gauge;  // 10000 full, 0xffff broken
    uint16_t power;        // 0..9000
    uint8_t round_wins;
    uint8_t ko;            // 255 standing, 1 knocked out
    int16_t pos_x;         // tenths of a pixel
    int16_t pos_y;         // floor 7599
    int8_t opponent_side;  // +1 opponent to the right
    int8_t facing;
    uint8_t turn_request;
    uint8_t air_move_flags[4];  // air jump, air dash, air normal, air special
    uint8_t air_move_counts[4];
    uint16_t defence;  // percent
    uint16_t power_rate_frames;
    uint16_t power_rate;
    uint8_t was_hit;
    uint8_t combo_end;  // 255 idle, 0 hit, 1 recovered
    uint8_t combo_hits;
    uint16_t combo_start_life;
    uint16_t shown_life;
    uint16_t shown_power;
    uint16_t damage_scale;  // 10000 = 100 %
    int16_t scale_restore;
    int16_t combo_moves[COMBO_MOVES];  // state id, or 137 + object kind
    uint8_t combo_display_timer;
    uint8_t combo_display_hits;
    int16_t combo_display_damage;
    uint16_t combo_display_scale;
    uint8_t down;
    uint8_t chip_hits;
    uint8_t guarded_hits;
    uint16_t guard_regen_delay;
    uint16_t guard_regen_rate;
    uint8_t power_cancels_used;
    uint8_t half_power_cancels_used;
    uint8_t vibrate;
    int32_t flash_kind;  // 1 = none
    int32_t flash_timer;
    int32_t after_image_mode;    // 0 off
    uint8_t after_image_frames;  // 255 = until switched off
    AfterImage after_images[AFTER_IMAGES];
    int32_t mash_level;  // 0..3

    CommandState commands[COMMAND_COUNT];
    StateRecord state;

    uint8_t action_freeze;
    uint8_t action_freeze_request;
    uint8_t freeze;
    uint8_t freeze_request;
    uint8_t object_freeze;
    uint8_t object_freeze_request;
    uint8_t freeze_exempt;
    uint8_t freeze_exempt_request;
    int32_t screen_effect;  // 0 none, 1 cancelled, 2.. kinds
    int32_t screen_effect_timer;
    ScreenEffectPoint screen_effect_points[SCREEN_EFFECT_POINTS];
    int32_t screen_effect_values[SCREEN_EFFECT_POINTS];

    ActionWindows action_windows;
    int32_t camera_mode;  // CameraMode, 1 every frame unless declared
    MotionRecord motion;
    MotionRecord saved_motion;
    MotionRecord push_motion;
    uint16_t bound_margin_front;  // 0xffff = none
    uint16_t bound_margin_back;
    uint8_t airborne;  // posture bytes, POSTURE_UNSET until declared
    uint8_t crouching;
    uint8_t pushable;

    AttackData attack;

    uint8_t throw_priority;  // 255 none
    int16_t throw_x;
    int16_t throw_y;
    int16_t throw_reach_x;
    int16_t throw_reach_y;
    int32_t throw_reaction;  // 0 or 1 = no attempt

    uint16_t strike_invuln;  // 0 vulnerable, 0xffff just expired
    uint16_t ground_throw_invuln;
    uint16_t air_throw_invuln;
    int16_t counter_window;
    uint32_t guard_flags;  // GuardFlag bits; 255 undeclared
    uint8_t defence_allowed;

    int32_t power_up_mode;  // PowerUpMode
    uint16_t power_up_frames;
    uint16_t power_up_frames_start;
    uint16_t power_up_end_frames;
    uint16_t power_up_end_frames_start;

    // defence system 1
    uint8_t timed_guard_reset;
    uint8_t timed_guard_window;  // 0 closed, 255 idle
    int32_t timed_guard_kind;
    uint8_t timed_guard_cooldown;  // 255 idle
    uint8_t timed_guard_down;
    uint8_t timed_guard_back;
    // defence system 2
    uint8_t parry_reset;
    int32_t parry_type;  // 5 stand, 6 crouch, 7 air, 255 none
    int32_t parry_context;
    uint8_t parry_second_input;
    uint8_t parry_window;
    uint8_t parry_cooldown;
    uint8_t parry_mark;
    // defence system 3
    uint8_t push_guard_reset;
    uint8_t push_guard_request;
    uint8_t push_guard_free;
    uint8_t push_guard_lockout;
    uint8_t push_guard_down;
    uint8_t push_guard_back;

    uint8_t fighter_flags[FIGHTER_FLAG_BYTES];
    PopupText popup_messages[POPUP_SLOTS];

    int32_t sprite;  // -1 = not declared this frame
    int32_t draw_layer;
    int32_t overlay_sprite;  // -1 none
    int16_t overlay_x;
    int16_t overlay_y;
    int32_t overlay_blend;
    uint8_t overlay_alpha;
    int32_t images[FIGHTER_IMAGES];
    int32_t box_frame;  // 16-bit index 0..999, -1 none
    BoxFrame box_frames[BOX_FRAMES];

    int32_t voice_request_priority;
    int32_t voice_request;  // -1 none
    int32_t voice_playing_priority;
    int32_t voice_playing;
    int32_t voice_sounds[FIGHTER_VOICES];

    int32_t frames_fought;
    uint16_t best_combo_damage;
    uint8_t best_combo_hits;
    uint8_t states_used[STATE_COUNT][2];  // [s][0] entered, [s][1] landed a clean hit
};

// ---- the world ----

struct BattleWorld {
    uint16_t round_call;       // 0xffff once the fight runs
    uint8_t round_result;      // 255 undecided, 0/1 winning side, 2 double KO
    uint16_t decision_frames;  // 0xffff before the decision
    uint16_t demo_frames;
    uint8_t match_result;  // 255 = match goes on
    int32_t hud_images[HUD_IMAGES];
    int32_t system_sounds[2];
    int32_t announcer_sounds[ANNOUNCER_SOUNDS];
    int32_t effect_images[EFFECT_IMAGES];
    int32_t effect_sounds[EFFECT_SOUND_KINDS][EFFECT_SOUND_VARIANTS];
    uint8_t effect_sound_played[EFFECT_SOUND_KINDS];
    Camera camera;
    StageParticle stage_particles[STAGE_PARTICLES];
    int32_t stage_image;
    Effect effects[EFFECT_SLOTS];
    uint8_t effect_write_index;  // next ring slot SpawnEffect overwrites; wraps at 200, never reset
    GameObject objects[OBJECT_SLOTS];
    Fighter fighters[2];
};
