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
    int16_t x;       // left edge of the view on the stage, pixels; 0..959 after every update
    int16_t y;       // top edge of the view, pixels; 0..319 after every update
    int8_t shake_x;  // horizontal shake of the stage picture, pixels
    int8_t shake_y;  // vertical shake, pixels
};

struct StageParticle {
    int32_t kind;       // particle kind by stage; 1 inert
    int32_t params[5];  // p0..p4, meaning by kind
    int16_t x;          // world position, tenths of a pixel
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
    int16_t x;  // world position, tenths of a pixel
    int16_t y;
    int8_t facing;   // +1 right, -1 left
    int32_t sprite;  // -1 = empty entry
    int32_t mode;    // after-image mode it was recorded with
};

struct PopupText {
    uint8_t timer;  // 0 empty, 1 pushed and not yet shown, then frames shown
    int32_t text;   // pop-up text id; 255 = none
};

struct ScreenEffectPoint {
    int16_t x;  // screen pixels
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

    uint16_t life;                          // 0..MaxLifeTable[id]; the maximum again at every round set-up
    uint16_t guard_gauge;                   // 0..10000 (10000 full), 0xffff broken
    uint16_t power;                         // 0..9000, 1000 per stock; kept from round to round
    uint8_t round_wins;                     // rounds won in this match
    uint8_t ko;                             // KO_STANDING 255, KO_DOWN 1
    int16_t pos_x;                          // tenths of a pixel; the stage spans 500..15499
    int16_t pos_y;                          // tenths of a pixel, y down; floor 7599, ceiling -22800
    int8_t opponent_side;                   // +1 opponent to the right, -1 to the left
    int8_t facing;                          // +1 facing right, -1 facing left
    uint8_t turn_request;                   // 1 = flip facing at the next ApplyTurn
    uint8_t air_move_flags[4];              // enable flags: air jump, air dash, air normal, air special
    uint8_t air_move_counts[4];             // uses left of the same four
    uint16_t defence;                       // percent; damage taken is multiplied by 100 / defence
    uint16_t power_rate_frames;             // frames left of a changed power-gain rate; 0 = normal gain
    uint16_t power_rate;                    // power-gain percent while power_rate_frames runs
    uint8_t was_hit;                        // 1 once a clean hit landed on it this round
    uint8_t combo_end;                      // 255 idle, 0 hit or guarded, 1 its reaction is over
    uint8_t combo_hits;                     // hits of the combo it deals
    uint16_t combo_start_life;              // life before the combo it takes
    uint16_t shown_life;                    // what the HUD draws: eases toward combo_start_life
    uint16_t shown_power;                   // what the HUD draws: eases toward power
    uint16_t damage_scale;                  // of the combo it deals; 10000 = 100 %
    int16_t scale_restore;                  // damage scale a power cancel gives back
    int16_t combo_moves[COMBO_MOVES];       // moves that hit in its combo: state id, or 137 + object kind; 0 empty
    uint8_t combo_display_timer;            // HUD combo result: frames shown, 255 none
    uint8_t combo_display_hits;             // 255 none
    int16_t combo_display_damage;           // -1 (0xffff) none
    uint16_t combo_display_scale;           // 0xffff none
    uint8_t down;                           // 1 = knocked down in the combo it takes
    uint8_t chip_hits;                      // chip hits it dealt in its combo
    uint8_t guarded_hits;                   // guarded hits it dealt in its combo; 10 or more use column 10
    uint16_t guard_regen_delay;             // frames before the guard gauge refills
    uint16_t guard_regen_rate;              // gauge regained per frame after the delay
    uint8_t power_cancels_used;             // in its current combo
    uint8_t half_power_cancels_used;        // in its current combo
    uint8_t vibrate;                        // 1 = drawn with a vibrate ghost this frame
    int32_t flash_kind;                     // colour flash kind 2..9; 1 = none
    int32_t flash_timer;                    // frames of the running flash
    int32_t after_image_mode;               // colour mode 1..9; 0 off
    uint8_t after_image_frames;             // frames left; 255 = until switched off
    AfterImage after_images[AFTER_IMAGES];  // entry 0 the newest
    int32_t mash_level;                     // defensive mash level 0..3

    CommandState commands[COMMAND_COUNT];
    StateRecord state;

    // Freeze timers in frames, 0 = not running; each request is latched into
    // its timer by the next LatchFreezeRequests.
    uint8_t action_freeze;  // holds the action-window count-down
    uint8_t action_freeze_request;
    uint8_t freeze;  // hit stop: state function and per-frame engine work pause
    uint8_t freeze_request;
    uint8_t object_freeze;  // its objects stand still
    uint8_t object_freeze_request;
    uint8_t freeze_exempt;  // frames it keeps running although frozen
    uint8_t freeze_exempt_request;
    int32_t screen_effect;                                         // 0 none, 1 cancelled, 2..5 running kinds
    int32_t screen_effect_timer;                                   // frame of the running screen effect
    ScreenEffectPoint screen_effect_points[SCREEN_EFFECT_POINTS];  // particle positions, screen pixels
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

    int32_t power_up_mode;               // PowerUpMode; POWER_UP_NONE 1
    uint16_t power_up_frames;            // frames left of phase 1, 0xffff none
    uint16_t power_up_frames_start;      // length of phase 1 (the HUD bar), 0xffff none
    uint16_t power_up_end_frames;        // frames left of phase 2, 0xffff none
    uint16_t power_up_end_frames_start;  // length of phase 2, 0xffff none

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

    uint8_t fighter_flags[FIGHTER_FLAG_BYTES];  // bytes owned by the fighters: FIGHTER_FLAG_...
    PopupText popup_messages[POPUP_SLOTS];      // pop-up text queue, oldest first

    int32_t sprite;          // index into images; -1 = not declared this frame
    int32_t draw_layer;      // the larger is drawn in front (equal: side 0); 3 at round start
    int32_t overlay_sprite;  // drawn over the fighter this frame, -1 none
    int16_t overlay_x;       // overlay position, tenths of a pixel
    int16_t overlay_y;
    int32_t overlay_blend;            // BlendKind
    uint8_t overlay_alpha;            // blend value
    int32_t images[FIGHTER_IMAGES];   // kit image handles by sprite number, -1 none
    int32_t box_frame;                // 16-bit index into box_frames, -1 none
    BoxFrame box_frames[BOX_FRAMES];  // filled by the battle load

    int32_t voice_request_priority;        // of this frame's request, 0 none
    int32_t voice_request;                 // voice number requested this frame, -1 none
    int32_t voice_playing_priority;        // of the voice last started
    int32_t voice_playing;                 // voice number last started, -1 none
    int32_t voice_sounds[FIGHTER_VOICES];  // kit sound handles by voice number, -1 none

    int32_t frames_fought;                // fight frames of the round (no call, undecided)
    uint16_t best_combo_damage;           // best combo damage it dealt this round
    uint8_t best_combo_hits;              // best combo hits this round
    uint8_t states_used[STATE_COUNT][2];  // [s][0] entered, [s][1] landed a clean hit while in it
};

// The 16-bit values among the fighter flags, stored little-endian over two
// bytes as the round set-up writes them (FIGHTER_FLAG_RAY_TARGET_X and _Y).
inline int16_t GetFighterFlagWord(const Fighter* fighter, int byte) {
    return static_cast<int16_t>(fighter->fighter_flags[byte] | fighter->fighter_flags[byte + 1] << 8);
}
inline void SetFighterFlagWord(Fighter* fighter, int byte, int16_t value) {
    fighter->fighter_flags[byte] = static_cast<uint8_t>(value & 0xff);
    fighter->fighter_flags[byte + 1] = static_cast<uint8_t>((value >> 8) & 0xff);
}

// ---- the world ----

// Kit handles (images and sounds) are -1 for none; the battle load fills them
// and the scene switch at the match end deletes what they name.
struct BattleWorld {
    uint16_t round_call;                         // frames of the round call; ROUND_CALL_OVER when none runs
    uint8_t round_result;                        // 0/1 winning side, ROUND_DOUBLE_KO 2, ROUND_UNDECIDED 255
    uint16_t decision_frames;                    // frames since the decision, 1 on the deciding frame; DECISION_NOT_YET
    uint16_t demo_frames;                        // fight frames of a demo battle
    uint8_t match_result;                        // MatchResult; 255 = the match goes on
    int32_t hud_images[HUD_IMAGES];              // HUD pictures by HUD slot
    int32_t system_sounds[SYSTEM_SOUNDS];        // the two menu sounds; 1 sounds at a pause
    int32_t announcer_sounds[ANNOUNCER_SOUNDS];  // announcer calls 0..9
    int32_t effect_images[EFFECT_IMAGES];        // effect pictures 0..52
    int32_t effect_sounds[EFFECT_SOUND_KINDS][EFFECT_SOUND_VARIANTS];
    uint8_t effect_sound_played[EFFECT_SOUND_KINDS];  // 1 = that kind started this frame
    Camera camera;
    StageParticle stage_particles[STAGE_PARTICLES];
    int32_t stage_image;           // the stage picture
    Effect effects[EFFECT_SLOTS];  // the effect ring; kind 0 = free slot
    uint8_t effect_write_index;    // next ring slot SpawnEffect overwrites, 0..199; not reset by a round
    GameObject objects[OBJECT_SLOTS];
    Fighter fighters[2];  // side 0, side 1
};
