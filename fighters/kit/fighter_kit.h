#pragma once
// The fighter kit: what every fighter's own states are written with.
//
// A state is a row of data (MoveRow) run by one routine (RunMove), plus a few
// lines of its own where the move does something no row field says. RunMove
// does, in this order, what every state does on each frame:
//   1. airborne moves: when the jump's motion has touched down, the landing
//      instead of the frame (MoveFrame.landed);
//   2. first-frame work: the attack (power gain, SetAttack, hit cases, combo
//      percent, on-hit windows) or ClearAttack, and the further hits on the
//      first frame of their steps; voice, sound and effect cues at their step
//      and frame; ClearAttack on the first frame of recovery;
//   3. declarations: motion rows, posture, sprite and box frame of the step
//      on the table's layer, attack activity, SetDefenceState with the
//      counter window, SetDefenceAllowed;
//   4. windows: on the last frame of the last step the end windows and the
//      follow-up (RequestStateA, or RequestStateB for a move that ends in the
//      air); on every other frame the row's window set;
//   5. the advance of step and step_frame, wrapping to the loop step.
// It returns where the frame stood before the advance, for the state's own
// lines. (A row with advance_first advances before 1. instead: the frame is
// the step it reached, its cues still those of the step it left.) A state that needs nothing more is one call:
//
//     // 80 stand A
//     constexpr MoveRow STAND_A = {
//         .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 112, 108}, {5, 113, 109}, {4, 114, 110}}),
//         .posture = POSTURE_STANDING,
//         .invuln = GROUND_MOVE_INVULN,
//         .motion = {STOP_EVERY_FRAME},
//         .attack = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, .damage = 420, .strength = 2,
//                    .spark = 12, .power = 2,
//                    .on_hit = KindBit(1) | KindRange(3, 13) | KindRange(15, 20),
//                    .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
//         .voice = {.voice = 48, .choices = 2, .chance = 50},
//         .sounds = {{.sound = 13}},
//         .windows = WINDOWS_NONE,
//         .end_windows = WINDOWS_STANDARD,
//         .next = STATE_STAND,
//     };
//     void xxx_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
//
// and a state with something of its own adds its lines after the call:
//
//     void xxx_RunStandC(Fighter* f, StateRecord* s) {
//         const MoveFrame k = RunMove(f, s, &STAND_C);
//         if (k.first && s->current == STATE_THROW_ATTEMPT) ArmGroundThrow(f, s, GROUND_THROW_REACH_X);
//     }
//
// Rows that share a shape are built by a small constexpr function of the
// fighter's own (ran's GroundNormal, AirNormal); a designated list passed to
// one is written MoveRow{...}, which our compiler needs to see the type.
//
// Declarations are per frame and the last one wins (SetMotion, SetPosture,
// SetSprite), so own lines may replace what the row declared; SetDefenceState
// only ever raises invulnerability, and DeclareWindows only ever opens, so a
// state that varies those leaves them out of its row (zero invulnerability,
// WINDOWS_OWN) and declares them itself. Per-fighter choices are switches in
// the fighter's own code (which row to run), never tables of functions.
//
// A move that hits more than once names its further hits in more_hits; a
// lunge that slows down gives its motion rows a slope or a frame range. A
// move whose posture and defence change from step to step leaves them out of
// its row and declares StepMasks after the call (DeclareAirborneDefence for
// one that hops); a table whose box frames simply count up is written
// StepsFromBox, one whose sprites count up as well CountingSteps, one given as
// three columns StepColumns.
//
// Specials and supers with more going on than that are SpecialRow: a MoveRow
// for the steps, cues, windows and end (SpecialMove builds it, with no attack
// or posture of its own), plus what a special varies step by step: attacks
// defined at a step and frame, the steps they are active on, posture and
// invulnerability as step masks, its own motion rows (declared after the
// row's), the EX or super flash and the power-cancel cues. RunSpecial runs it
// as RunMove runs a MoveRow.
//
// A fighter's objects run scripts: a step table on the object's locals
// (StepObject), the kind changed with ChangeObjectKind; the object's own
// updater, a switch on its kind, does the rest.
//
// Also here: the window sets, the heal / heal-end pair and the power-up fed by
// a fighter's own rows, the held opponent of throws, the thrower's side of an
// escape, the throw attempt of any state at the fighter's own reach
// (ArmGroundThrow, ArmAirThrow), the connect routine of a grab (HoldOnConnect)
// and the phases of an executed throw (HoldPhase), what special moves share (EX flash, reversal
// pop-up, rebound contacts), and the input tests, dodge inputs, command rules
// (CommandRule rows tried by TryCommandRules; a fighter with conditions of its
// own on a rule tests CommandRuleHolds and fires it with FireCommandRule) and checks the action checks
// share. The basic moves (stand to back dash, intro and victory pose) have
// their plan in basic.h, the fall's alternating pictures (FallRow.alternating),
// the air dash's one frame (AirDashMove) and the glide after it among them; a computer opponent's rules are rows of
// cpu_rules.h, and computer opponents share the recovery choice.
//
// The kit is kept in headers by topic, all of them included here:
//   checks.h      input tests, shared checks, command rules, steered rushes
//   moves.h       step tables, windows, MoveRow and RunMove, the shared states
//   techniques.h  specials and supers, quick columns, heal and power-up,
//                 throws, the absorb fighters' air dashes, the roulette
//   objects.h     object scripts and what object updaters share
//   cpu_rules.h   computer opponents' rule rows and the recovery choice
//   basic.h       the basic moves' plan (included by the fighters that use it)

#include "fighters/kit/checks.h"
#include "fighters/kit/cpu_rules.h"
#include "fighters/kit/moves.h"
#include "fighters/kit/objects.h"
#include "fighters/kit/techniques.h"
