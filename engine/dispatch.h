#pragma once
// Per-fighter switches on the fighter id: the only way the engine reaches a
// fighter's own code. Ids without code (16, 21) and fighters without the
// entry point run nothing.

#include <cstdint>

#include "engine/battle.h"

void DispatchCheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result);
void DispatchAfterAction(Fighter* fighter);
void DispatchEnterState(Fighter* fighter);  // xxx_EnterState with the fighter's state record
void DispatchEnterStateB(Fighter* fighter);
void DispatchRunState(Fighter* fighter);  // xxx_RunState with the fighter's state record
void DispatchRunCpu(Fighter* fighter);
void DispatchRunObject(Fighter* owner, GameObject* object);
// The fighter whose id picks an object's updater, images and boxes: the side
// in owner_slot. A reflected object changes owner but keeps its maker.
// Null for a damaged owner_slot.
Fighter* ObjectMaker(Fighter* owner, const GameObject* object);  // chosen by the object's owner_slot fighter

// One per connect reaction id 36..63.
void DispatchConnect36(Fighter* fighter);
void DispatchConnect37(Fighter* fighter);
void DispatchConnect38(Fighter* fighter);
void DispatchConnect39(Fighter* fighter);
void DispatchConnect40(Fighter* fighter);
void DispatchConnect41(Fighter* fighter);
void DispatchConnect42(Fighter* fighter);
void DispatchConnect43(Fighter* fighter);
void DispatchConnect44(Fighter* fighter);
void DispatchConnect45(Fighter* fighter);
void DispatchConnect46(Fighter* fighter);
void DispatchConnect47(Fighter* fighter);
void DispatchConnect48(Fighter* fighter);
void DispatchConnect49(Fighter* fighter);
void DispatchConnect50(Fighter* fighter);
void DispatchConnect51(Fighter* fighter);
void DispatchConnect52(Fighter* fighter);
void DispatchConnect53(Fighter* fighter);
void DispatchConnect54(Fighter* fighter);
void DispatchConnect55(Fighter* fighter);
void DispatchConnect56(Fighter* fighter);
void DispatchConnect57(Fighter* fighter);
void DispatchConnect58(Fighter* fighter);
void DispatchConnect59(Fighter* fighter);
void DispatchConnect60(Fighter* fighter);
void DispatchConnect61(Fighter* fighter);
void DispatchConnect62(Fighter* fighter);
void DispatchConnect63(Fighter* fighter);
// Reads the fighter id and does nothing; nothing calls it.
void DispatchUnusedConnect(Fighter* fighter);

// Test seam, never set by the game: the headless harness points it at its
// stand-in fighter. Each dispatcher offers the call to the hook first and runs
// its switch only when the hook returns false.
enum DispatchEntry : uint8_t {
    DISPATCH_CHECK_ACTION = 0,
    DISPATCH_AFTER_ACTION = 1,
    DISPATCH_ENTER_STATE = 2,
    DISPATCH_ENTER_STATE_B = 3,
    DISPATCH_RUN_STATE = 4,
    DISPATCH_RUN_CPU = 5,
    DISPATCH_RUN_OBJECT = 6,
    DISPATCH_CONNECT_FIRST = 7,  // + connect id - 36, up to connect 63
};

struct DispatchCall {
    uint8_t entry;             // DispatchEntry
    Fighter* fighter;          // the owner for DISPATCH_RUN_OBJECT
    uint8_t kind;              // action kind of DISPATCH_CHECK_ACTION
    TransitionResult* result;  // of DISPATCH_CHECK_ACTION
    GameObject* object;        // of DISPATCH_RUN_OBJECT
};

extern bool (*DispatchTestHook)(const DispatchCall* call);
