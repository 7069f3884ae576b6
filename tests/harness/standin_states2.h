#pragma once
// Stand-in extensions for the defence-system states (which the stand-in runs
// through the shared routing): the fighter's defence-input hook after the
// transition pass, the declarations the stand-in leaves out, a log of what
// the defender declares, and a close-range set-up with bodies on every box
// frame.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/battle.h"

// Starts a round with the attacker on side 0 and the defender on side 1, both
// stand-ins, standing 60 pixels apart and facing each other, after one frame.
// Every box frame but the strike's carries the standing body, so the shared
// states' pictures can be hit.
void StartDefenceRound(int32_t attacker_id, int32_t defender_id);

// The defender's action check takes system inputs (kind 22), guard cancels
// (kind 23) and, on a press of C while specials are open, this special.
constexpr int32_t DEFENDER_SPECIAL = 103;

// Per-frame declarations the stand-in leaves out, made for the defender
// after its state ran while it stands, walks or crouches:
// SetDefenceAllowed(1), and the plain guard flags when `guards` is set and
// back is held.
struct DefenderOptions {
    bool allow_defence = true;
    bool guards = false;
    // Runs after those, every frame the defender's state runs.
    void (*after_state)(Fighter* fighter, StateRecord* state) = nullptr;
};
extern DefenderOptions DefenderDeclares;

// The attacker (side 0) presses A for one frame: the stand-in's strike (guard
// stand and crouch, strength 3) is active on its frames 4..6.
void PressStrike();

// Steps fight frames until pred() holds (checked after each frame) or the
// limit is reached; returns the frames stepped, or -1 on the limit.
int StepUntil(bool (*pred)(), int limit);

// Changes to the stand-in strike, made after the attacker's state runs.
struct AttackerOptions {
    int32_t strength = -1;     // >= 0: strength and every case's stun
    uint32_t extra_flags = 0;  // added to the attack flags
    int32_t rearms = 0;        // extra hits given back while the strike is active
};
extern AttackerOptions AttackerChanges;

// What the defender declared on one frame its state ran.
struct DefenderFrame {
    int32_t current, previous, variant, step, step_frame, frame_local0, pending_a, pending_b;
    int32_t sprite, draw_layer, box_frame;
    MotionRecord motion;
    int16_t pos_x, pos_y;
    uint8_t airborne, crouching, pushable, vibrate;
    uint16_t strike_invuln, ground_throw_invuln, air_throw_invuln;
    int16_t counter_window;
    uint32_t guard_flags;
    uint8_t defence_allowed;
    uint8_t windows[ACTION_KIND_COUNT];
    uint16_t power;
    int32_t after_image_mode;
};
// Filled by the defender's after-state hook since StartDefenceRound.
extern std::vector<DefenderFrame> DefenderLog;

// Frames of the log in the given state; index of the first one or -1.
int CountFramesIn(int32_t state);
int FirstFrameIn(int32_t state);

// Keeps the defender hanging in the air while it falls (state 21).
void HoldDefenderInAir(int16_t y);

// True when the effect ring holds an effect of this kind at this place.
bool EffectSpawned(int32_t kind, int16_t x, int16_t y);

// With the defender just put into an impact state: steps one frame of its
// hit stop, presses C for one frame while it is still frozen (the impacts
// leave the specials open) and steps until the defender's special starts.
// Returns what was_in says on the special's first frame; 254 when the hit
// stop was already over, 255 when the special never started.
uint8_t PutSpecialIntoImpact(uint8_t (*was_in)(Fighter*));

// For each defender id and state: starts a round, requests the state and
// looks at the sprite of its first frame. Returns the "id/state" pairs that
// showed no picture, space-separated; empty when all had one.
std::string MissingPictures(std::initializer_list<int32_t> defender_ids, std::initializer_list<int32_t> states);
