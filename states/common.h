#pragma once
// The frame every shared state routine has in common: routing of the shared
// state ids, per-fighter row selection, the two step-counting schemes, the
// recovery-frame preset, window presets and the recurring motion idioms.

#include <cstdint>

#include "engine/battle.h"

// Picture tables hold one row per fighter id plus ray's second-form row.
constexpr int PICTURE_ROWS = FIGHTER_IDS + 1;
constexpr int RAY_SECOND_FORM_ROW = FIGHTER_IDS;

constexpr int MAX_STEPS = 8;
constexpr uint8_t NO_LOOP = 255;
// Tables indexed by stun or by the size of the knock-back.
constexpr int REACTION_TABLE_ROWS = 10;
// Columns of a stun reaction's picture row.
constexpr int STUN_COLUMNS = 10;

// Step counts, durations and loop-back step of one fighter's row.
struct StepTiming {
    uint8_t count;
    uint8_t loop;  // NO_LOOP: the last step repeats
    uint8_t durations[MAX_STEPS];
};

// Sprite and box frame per step (-1 none).
struct StepPictures {
    int16_t sprites[MAX_STEPS];
    int16_t boxes[MAX_STEPS];
};

// Sprite and box frame per column of a stun reaction.
struct StunPictures {
    int32_t sprites[STUN_COLUMNS];
    int16_t boxes[STUN_COLUMNS];
};

struct Picture {
    int32_t sprite;
    int16_t box;
};

// Rows nothing reads: those of ids 16 and 21, which have no fighter code, and
// those of fighters that never enter the state.
constexpr StepPictures NO_STEP_PICTURES = {{-1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1}};
constexpr StunPictures NO_STUN_PICTURES = {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                                           {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};

// ---- routing ----
//
// A fighter's state dispatcher begins with
//     if (RunSharedState(fighter, state)) return;
// and then switches on state->current over its own states.

// Runs the shared routine of the fighter's current state. Returns 1 when the id
// belongs to the shared part of this fighter's plan (the routine ran, or the id is
// another defence system's block, for which nothing runs); 0 when the fighter's own
// routine should run instead (every other id, and fan's own 134 and 135).
// Ids without fighter code run nothing and return 0.
uint8_t RunSharedState(Fighter* fighter, StateRecord* state);

// First and last state id of the defence-system block a fighter id routes, or
// 0, 0 for ids without code. A fighter without a defence system keeps the
// timed-guard routing; every defence decision reads the table, so it never
// enters those states.
void SharedDefenceBlock(int32_t fighter_id, int32_t* first, int32_t* last);

// 1 when the dispatcher of this fighter id sends the state id to a shared routine.
uint8_t IsSharedStateRouted(int32_t fighter_id, int32_t state);

// ---- rows ----

// The fighter id from its player slot, kept within the per-fighter tables.
int32_t SharedFighterId(const Fighter* fighter);
// The picture row: ray's second form uses its alternate row.
int32_t SharedPictureRow(const Fighter* fighter);
uint8_t IsRaySecondForm(const Fighter* fighter);

// ---- step tables (scheme 1) ----

uint8_t IsFirstFrame(const StateRecord* state);
// The step kept within the row, for reading pictures.
int32_t CurrentStep(const StateRecord* state, const StepTiming* timing);
uint8_t IsLastStep(const StateRecord* state, const StepTiming* timing);
uint8_t IsLastFrameOfLastStep(const StateRecord* state, const StepTiming* timing);
// step_frame += 1; on the step's duration the next step; past the last step the
// loop-back step, or the last step again.
void AdvanceStep(StateRecord* state, const StepTiming* timing);
// Declares the sprite and box frame of the current step.
void SetStepSprite(Fighter* fighter, const StateRecord* state, const StepTiming* timing, const StepPictures* pictures,
                   int32_t layer);

// ---- stun timing (scheme 2) ----

int32_t StunRow(int32_t stun);                       // 0..9
int32_t KnockbackRow(int32_t knockback);             // size of the knock-back, 0..9
int32_t StunColumn(int32_t counter, int32_t total);  // counter*10/total, 0..9

// ---- motion idioms ----

void StopMotion(Fighter* fighter);    // SetMotion(0, 0, 0, 0, MOTION_STOP)
void StopMotionP1(Fighter* fighter);  // SetMotion(0, 0, 1, 0, MOTION_STOP)
void HoldInPlace(Fighter* fighter);   // gravity 1 from vy -1: stays where it is

// ---- window presets ----

// Kinds 0..19 for the next pass: move, jump, D, power-up, the 13 attack kinds,
// special, EX special and super; system and both power cancels closed.
void OpenRecoveryWindows(Fighter* fighter);
// Only the system kind (stand/crouch switch, recovery choice); the rest declared closed.
void OpenSystemWindowOnly(Fighter* fighter);
// Every basic, attack and special kind declared closed.
void DeclareWindowsClosed(Fighter* fighter);
// No attack this frame.
void DeclareNoAttack(Fighter* fighter);

// The recovery frame of a ground reaction: the reaction is over, kinds 0..19
// are offered, 16 frames of throw invulnerability, then stand or crouch.
void DeclareGroundRecoveryFrame(Fighter* fighter, uint32_t guard_flags, int32_t next_state);

// A state that ends standing and cannot be hit or thrown while it lasts: on
// its last frame kinds 0..19 are offered, 16 frames of throw invulnerability
// follow and stand is requested; on other frames nothing is offered and the
// fighter is out of reach for the frame.
void DeclareInvulnerableUntilStanding(Fighter* fighter, uint8_t last_frame);

// voice first + rand() % count of the fighter's recovery voices.
int32_t PickRecoveryVoice(const Fighter* fighter);
// Ten recovery sparks, pop-up text 5 and the recovery voice.
void AnnounceRecovery(Fighter* fighter, int32_t spark_kind, int16_t x, int16_t y);

// ---- shared with the defence-system states ----

// Counts one frame of a ground guard stun in reaction_locals[0], which survives
// the stand/crouch switch through pending state B, and declares how the frame
// ends. On the recovery frame (the count reaches total): the reaction is over,
// the fighter stops, kinds 0..19 are offered, 16 frames of throw
// invulnerability, recovered_state is requested, and 1 is returned. Before it
// only the system kind (the stand/crouch switch) is open; 0 is returned.
uint8_t CountGroundStunFrame(Fighter* fighter, StateRecord* state, int32_t total, uint32_t guard_flags,
                             int32_t recovered_state);

// The landing frame of an airborne state: dust and landing sound, stopped and
// standing, the landing picture on the given layer, the landing kinds
// offered, no attack, immune to air throws for a frame, guarding allowed when
// asked, landing 22 requested.
void DeclareLanding(Fighter* fighter, int32_t sprite, int32_t layer, int32_t box_frame, uint8_t defence_allowed);
// The same with the fighter's own landing sound instead of effect sound 4.
void DeclareLandingWithSound(Fighter* fighter, int32_t sprite, int32_t layer, int32_t box_frame,
                             uint8_t defence_allowed, int32_t sound);
// The landing of an air guard hold: on the kept layer, guarding allowed.
void DeclareAirGuardLanding(Fighter* fighter, int32_t sprite, int32_t box_frame);
