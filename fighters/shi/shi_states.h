/*
 * Declares the handlers that shi_RunState and shi_RunObject call; the trailing number on each is
 * the state id or object type routed to it. State handlers take the fighter and its record; object
 * handlers take the object's owner and the object. Where one handler serves several ids, a change
 * to it reaches every id listed beside it. Ids 96, 97 and 127 to 129 have no handler, so
 * shi_RunState reports them as states without an entry.
 */
#pragma once
// shi's own state functions, each taking the fighter and its state record;
// shi_RunState reaches them by state id.

#include "engine/battle.h"

// Basic moves
void shi_RunIntro(Fighter* fighter, StateRecord* state);        // 1
// Intro, 1, is declared first, and ids 2 to 9 follow in order.
void shi_RunStand(Fighter* fighter, StateRecord* state);        // 2
void shi_RunTurn(Fighter* fighter, StateRecord* state);         // 3
void shi_RunWalkForward(Fighter* fighter, StateRecord* state);  // 4
void shi_RunWalkBack(Fighter* fighter, StateRecord* state);     // 5
void shi_RunCrouchDown(Fighter* fighter, StateRecord* state);   // 6
void shi_RunCrouch(Fighter* fighter, StateRecord* state);       // 7
void shi_RunStandUp(Fighter* fighter, StateRecord* state);      // 8
void shi_RunCrouchTurn(Fighter* fighter, StateRecord* state);   // 9
void shi_RunJump(Fighter* fighter, StateRecord* state);         // 10, 11, 12
// The five ids include two extra air-jump states beside up, forward and back.
void shi_RunAirJump(Fighter* fighter, StateRecord* state);      // 13..17
// The three super jumps have a handler apart from both the ordinary jumps and the air jumps.
void shi_RunSuperJump(Fighter* fighter, StateRecord* state);    // 18, 19, 20
void shi_RunFall(Fighter* fighter, StateRecord* state);         // 21
void shi_RunLand(Fighter* fighter, StateRecord* state);         // 22
void shi_RunDash(Fighter* fighter, StateRecord* state);         // 23
void shi_RunDashStop(Fighter* fighter, StateRecord* state);     // 24
void shi_RunBackDash(Fighter* fighter, StateRecord* state);     // 25
// Air dash and air back dash share this handler; the air-dash fall after them has its own.
void shi_RunAirDash(Fighter* fighter, StateRecord* state);      // 26, 27
void shi_RunAirDashFall(Fighter* fighter, StateRecord* state);  // 28
// Declared with the basic moves although its id, 136, lies past every special.
void shi_RunWin(Fighter* fighter, StateRecord* state);          // 136

// Normal moves
void shi_RunStandA(Fighter* fighter, StateRecord* state);          // 80
void shi_RunStandB(Fighter* fighter, StateRecord* state);          // 81
// Stand C's handler also runs for the whole of the throw attempt, 83.
void shi_RunStandC(Fighter* fighter, StateRecord* state);          // 82, and the throw attempt 83
void shi_RunCrouchA(Fighter* fighter, StateRecord* state);         // 84
void shi_RunCrouchB(Fighter* fighter, StateRecord* state);         // 85
void shi_RunCrouchC(Fighter* fighter, StateRecord* state);         // 86
void shi_RunAirA(Fighter* fighter, StateRecord* state);            // 87
void shi_RunAirB(Fighter* fighter, StateRecord* state);            // 88
// Air C's handler likewise runs for the air throw attempt, 90.
void shi_RunAirC(Fighter* fighter, StateRecord* state);            // 89, and the air throw attempt 90
void shi_RunDashA(Fighter* fighter, StateRecord* state);           // 91
void shi_RunDashB(Fighter* fighter, StateRecord* state);           // 92
void shi_RunDashC(Fighter* fighter, StateRecord* state);           // 93
void shi_RunCommandNormal1(Fighter* fighter, StateRecord* state);  // 94 down-forward + B in the air
void shi_RunCommandNormal2(Fighter* fighter, StateRecord* state);  // 95 forward + C in the air

// Throws
void shi_RunThrow(Fighter* fighter, StateRecord* state);     // 98
void shi_RunAirThrow(Fighter* fighter, StateRecord* state);  // 99

// D-button moves
void shi_RunHeal(Fighter* fighter, StateRecord* state);     // 100
void shi_RunHealEnd(Fighter* fighter, StateRecord* state);  // 101
void shi_RunPowerUp(Fighter* fighter, StateRecord* state);  // 102

// Specials that place objects
void shi_RunBurstShotWeak(Fighter* fighter, StateRecord* state);          // 103
void shi_RunBurstShotStrong(Fighter* fighter, StateRecord* state);        // 104
void shi_RunBurstShotEx(Fighter* fighter, StateRecord* state);            // 105
void shi_RunDelayedBlastWeak(Fighter* fighter, StateRecord* state);       // 106
void shi_RunDelayedBlastStrong(Fighter* fighter, StateRecord* state);     // 107
void shi_RunDelayedBlastEx(Fighter* fighter, StateRecord* state);         // 108
void shi_RunBarrierWeak(Fighter* fighter, StateRecord* state);            // 109
void shi_RunBarrierStrong(Fighter* fighter, StateRecord* state);          // 110
void shi_RunBarrierEx(Fighter* fighter, StateRecord* state);              // 111
// The air burst shots, 115 to 117, are numbered after the unguardable strike's 112 to 114, which
// is declared further down.
void shi_RunAirBurstShotWeak(Fighter* fighter, StateRecord* state);       // 115
void shi_RunAirBurstShotStrong(Fighter* fighter, StateRecord* state);     // 116
void shi_RunAirBurstShotEx(Fighter* fighter, StateRecord* state);         // 117
void shi_RunLongBlastWeak(Fighter* fighter, StateRecord* state);          // 118
void shi_RunLongBlastStrong(Fighter* fighter, StateRecord* state);        // 119
void shi_RunLongBlastEx(Fighter* fighter, StateRecord* state);            // 120
void shi_RunAirLongBlastWeak(Fighter* fighter, StateRecord* state);       // 121
void shi_RunAirLongBlastStrong(Fighter* fighter, StateRecord* state);     // 122
void shi_RunAirLongBlastEx(Fighter* fighter, StateRecord* state);         // 123
void shi_RunAirDelayedBlastWeak(Fighter* fighter, StateRecord* state);    // 124
void shi_RunAirDelayedBlastStrong(Fighter* fighter, StateRecord* state);  // 125
void shi_RunAirDelayedBlastEx(Fighter* fighter, StateRecord* state);      // 126

// The unguardable strike and the super
void shi_RunUnguardableStrikeWeak(Fighter* fighter, StateRecord* state);    // 112
void shi_RunUnguardableStrikeStrong(Fighter* fighter, StateRecord* state);  // 113
void shi_RunUnguardableStrikeEx(Fighter* fighter, StateRecord* state);      // 114
void shi_RunSuper(Fighter* fighter, StateRecord* state);                    // 130

// Objects
void shi_RunThrownShot(Fighter* owner, GameObject* object);     // 76
void shi_RunShotBreak(Fighter* owner, GameObject* object);      // 77
void shi_RunHoverShot(Fighter* owner, GameObject* object);      // 78
void shi_RunDiveShot(Fighter* owner, GameObject* object);       // 79
// Receives every object type other than 76 to 79 that shi_RunObject sees, not just 80 to 100.
void shi_RunSpecialObject(Fighter* owner, GameObject* object);  // 80..100, the specials' objects
