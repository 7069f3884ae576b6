#pragma once
// The stand-in's moves through the real transition pass. Installed per side
// (after HarnessStartRound) it replaces the stand-in's action check with one
// built from the shared checks plus a few scripted moves, and makes its states
// declare their action windows:
//   stand 2, walk 4/5, crouch 7: every basic, attack and special window;
//   strike 80: the special windows up to its last active frame (a cancel);
//   special 103 on command 16 (quarter circle forward A) or 17 (B), 20 frames;
//   projectile special 109 on command 20 (quarter circle back A): spawns object
//     kind STANDIN_PROJECTILE on its fifth frame, one at a time;
//   super 130 on command 84 with 1000 power, 30 frames.
// Object updates, connect routines and post-action hooks of every stand-in side
// are logged; StandInAfterActionHook[side], when set, runs as that side's
// post-action hook (e.g. one of the defence-input hooks).

#include <cstdint>

#include "engine/battle.h"

constexpr int32_t STANDIN_SPECIAL = 103;
constexpr int32_t STANDIN_PROJECTILE_SPECIAL = 109;
constexpr int32_t STANDIN_SUPER = 130;
constexpr int32_t STANDIN_SPECIAL_FRAMES = 20;
constexpr int32_t STANDIN_SUPER_FRAMES = 30;
constexpr int32_t STANDIN_PROJECTILE = 2;  // a kind from the range of fighter id 0
constexpr int32_t STANDIN_SPAWNER = 3;     // spawns one STANDIN_SPAWNED on its first update
constexpr int32_t STANDIN_SPAWNED = 4;
constexpr int32_t STANDIN_PROJECTILE_SPAWN_FRAME = 4;
constexpr int16_t STANDIN_PROJECTILE_SPEED = 150;  // tenths of a pixel per frame
constexpr int32_t STANDIN_SPRITE_SPECIAL = 20;
constexpr int32_t STANDIN_SPRITE_PROJECTILE = 30;

void StandInActionsInstall(int side);

struct StandInActionLog {
    int32_t object_updates;         // updater calls, all objects
    int32_t last_object_kind;       // type of the object last updated
    int32_t last_object_slot;       // its slot
    int32_t connects;               // connect routines run
    int32_t last_connect;           // connect id of the last one
    Fighter* last_connect_fighter;  // the fighter it ran on
    int32_t after_actions[2];       // post-action hook calls by side
    int32_t update_slots[32];       // slots in the order the updater saw them
};
extern StandInActionLog StandInActions;

extern void (*StandInAfterActionHook[2])(Fighter* fighter);
