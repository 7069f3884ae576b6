/*
 * Sends each per-fighter engine callback to the function of the fighter whose player's fighter_id
 * matches a case. These callbacks are action check, after-action, the two state-entry hooks, state
 * run, CPU, object update and the numbered connect hooks 36 to 63. Every dispatcher except
 * DispatchUnusedConnect first hands the call to DispatchTestHook through OfferToTestHook and
 * returns at once if the hook takes it, so the hook replaces the switch rather than running before
 * it. An id without a case falls to default and nothing runs. Connect hook N is offered as
 * DISPATCH_CONNECT_FIRST + (N - 36); for example, hook 42 is offered as + 6.
 */
#include "engine/dispatch.h"

#include "engine/state_machine.h"
#include "fighters/dem/dem.h"
#include "fighters/esc/esc.h"
#include "fighters/fan/fan.h"
#include "fighters/han/han.h"
#include "fighters/hat/hat.h"
#include "fighters/lit/lit.h"
#include "fighters/mak/mak.h"
#include "fighters/mar/mar.h"
#include "fighters/men/men.h"
#include "fighters/mik/mik.h"
#include "fighters/nal/nal.h"
#include "fighters/pat/pat.h"
#include "fighters/ran/ran.h"
#include "fighters/ray/ray.h"
#include "fighters/sat/sat.h"
#include "fighters/see/see.h"
#include "fighters/shi/shi.h"
#include "fighters/tad/tad.h"
#include "fighters/tig/tig.h"
#include "fighters/zov/zov.h"

// Null in the game; the headless harness points it at its stand-in fighter.
// Every dispatcher offers its call here first and runs its switch only when
// the hook declines.
bool (*DispatchTestHook)(const DispatchCall* call) = nullptr;

// Builds the DispatchCall on the stack and passes its address, so the hook may read or write
// through the pointers it carries but must not keep the DispatchCall pointer after it returns.
// With no hook installed it returns false and the caller's switch runs. Callers with no kind,
// result or object pass 0 and nullptr for them.
static bool OfferToTestHook(uint8_t entry, Fighter* fighter, uint8_t kind, TransitionResult* result,
                            GameObject* object) {
    if (DispatchTestHook == nullptr) return false;
    DispatchCall call{entry, fighter, kind, result, object};
    return DispatchTestHook(&call);
}

// Reads the id through fighter->player without a null check, so player must be set before any
// dispatcher reaches its switch; ObjectMaker's choice is read the same way.
static int32_t FighterIdOf(const Fighter* fighter) { return fighter->player->fighter_id; }

// This is the only dispatcher that carries kind and result, and it hands them to the fighter's
// check unchanged. It writes nothing to result itself. If the hook declines and the id has no
// case, result keeps what the caller put there; if the hook accepts, result holds whatever the
// hook left.
void DispatchCheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    if (OfferToTestHook(DISPATCH_CHECK_ACTION, fighter, kind, result, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_RAN: ran_CheckAction(fighter, kind, result); break;
    case FIGHTER_HAT: hat_CheckAction(fighter, kind, result); break;
    case FIGHTER_PAT: pat_CheckAction(fighter, kind, result); break;
    case FIGHTER_SEE: see_CheckAction(fighter, kind, result); break;
    case FIGHTER_RAY: ray_CheckAction(fighter, kind, result); break;
    case FIGHTER_ZOV: zov_CheckAction(fighter, kind, result); break;
    case FIGHTER_MAR: mar_CheckAction(fighter, kind, result); break;
    case FIGHTER_SHI: shi_CheckAction(fighter, kind, result); break;
    case FIGHTER_FAN: fan_CheckAction(fighter, kind, result); break;
    case FIGHTER_MIK: mik_CheckAction(fighter, kind, result); break;
    case FIGHTER_MEN: men_CheckAction(fighter, kind, result); break;
    case FIGHTER_HAN: han_CheckAction(fighter, kind, result); break;
    case FIGHTER_SAT: sat_CheckAction(fighter, kind, result); break;
    case FIGHTER_TIG: tig_CheckAction(fighter, kind, result); break;
    case FIGHTER_ESC: esc_CheckAction(fighter, kind, result); break;
    case FIGHTER_MAK: mak_CheckAction(fighter, kind, result); break;
    case FIGHTER_NAL: nal_CheckAction(fighter, kind, result); break;
    case FIGHTER_DEM: dem_CheckAction(fighter, kind, result); break;
    case FIGHTER_LIT: lit_CheckAction(fighter, kind, result); break;
    case FIGHTER_TAD: tad_CheckAction(fighter, kind, result); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Has cases for eleven ids only: ran, hat, pat, see, zov, shi, fan, men, tig, esc and dem. Every
// other id, ray or mar for example, reaches default and gets no after-action call, so a fighter
// gains this call only by having a case added here.
void DispatchAfterAction(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_AFTER_ACTION, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_RAN: ran_AfterAction(fighter); break;
    case FIGHTER_HAT: hat_AfterAction(fighter); break;
    case FIGHTER_PAT: pat_AfterAction(fighter); break;
    case FIGHTER_SEE: see_AfterAction(fighter); break;
    case FIGHTER_ZOV: zov_AfterAction(fighter); break;
    case FIGHTER_SHI: shi_AfterAction(fighter); break;
    case FIGHTER_FAN: fan_AfterAction(fighter); break;
    case FIGHTER_MEN: men_AfterAction(fighter); break;
    case FIGHTER_TIG: tig_AfterAction(fighter); break;
    case FIGHTER_ESC: esc_AfterAction(fighter); break;
    // nal has a hook but the post-action switch never reaches it.
    case FIGHTER_DEM: dem_AfterAction(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Each fighter's entry function is given only &fighter->state, not the Fighter, so it works from
// that state record alone. All twenty fighters in the includes have a case here.
void DispatchEnterState(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_ENTER_STATE, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_RAN: ran_EnterState(&fighter->state); break;
    case FIGHTER_HAT: hat_EnterState(&fighter->state); break;
    case FIGHTER_PAT: pat_EnterState(&fighter->state); break;
    case FIGHTER_SEE: see_EnterState(&fighter->state); break;
    case FIGHTER_RAY: ray_EnterState(&fighter->state); break;
    case FIGHTER_ZOV: zov_EnterState(&fighter->state); break;
    case FIGHTER_MAR: mar_EnterState(&fighter->state); break;
    case FIGHTER_SHI: shi_EnterState(&fighter->state); break;
    case FIGHTER_FAN: fan_EnterState(&fighter->state); break;
    case FIGHTER_MIK: mik_EnterState(&fighter->state); break;
    case FIGHTER_MEN: men_EnterState(&fighter->state); break;
    case FIGHTER_HAN: han_EnterState(&fighter->state); break;
    case FIGHTER_SAT: sat_EnterState(&fighter->state); break;
    case FIGHTER_TIG: tig_EnterState(&fighter->state); break;
    case FIGHTER_ESC: esc_EnterState(&fighter->state); break;
    case FIGHTER_MAK: mak_EnterState(&fighter->state); break;
    case FIGHTER_NAL: nal_EnterState(&fighter->state); break;
    case FIGHTER_DEM: dem_EnterState(&fighter->state); break;
    case FIGHTER_LIT: lit_EnterState(&fighter->state); break;
    case FIGHTER_TAD: tad_EnterState(&fighter->state); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Matches DispatchEnterState case for case, with the same twenty ids and the same state-only
// argument. It is offered to the hook as DISPATCH_ENTER_STATE_B, so a hook can tell the two entry
// calls apart; the caller decides which runs first.
void DispatchEnterStateB(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_ENTER_STATE_B, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_RAN: ran_EnterStateB(&fighter->state); break;
    case FIGHTER_HAT: hat_EnterStateB(&fighter->state); break;
    case FIGHTER_PAT: pat_EnterStateB(&fighter->state); break;
    case FIGHTER_SEE: see_EnterStateB(&fighter->state); break;
    case FIGHTER_RAY: ray_EnterStateB(&fighter->state); break;
    case FIGHTER_ZOV: zov_EnterStateB(&fighter->state); break;
    case FIGHTER_MAR: mar_EnterStateB(&fighter->state); break;
    case FIGHTER_SHI: shi_EnterStateB(&fighter->state); break;
    case FIGHTER_FAN: fan_EnterStateB(&fighter->state); break;
    case FIGHTER_MIK: mik_EnterStateB(&fighter->state); break;
    case FIGHTER_MEN: men_EnterStateB(&fighter->state); break;
    case FIGHTER_HAN: han_EnterStateB(&fighter->state); break;
    case FIGHTER_SAT: sat_EnterStateB(&fighter->state); break;
    case FIGHTER_TIG: tig_EnterStateB(&fighter->state); break;
    case FIGHTER_ESC: esc_EnterStateB(&fighter->state); break;
    case FIGHTER_MAK: mak_EnterStateB(&fighter->state); break;
    case FIGHTER_NAL: nal_EnterStateB(&fighter->state); break;
    case FIGHTER_DEM: dem_EnterStateB(&fighter->state); break;
    case FIGHTER_LIT: lit_EnterStateB(&fighter->state); break;
    case FIGHTER_TAD: tad_EnterStateB(&fighter->state); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// RunState gets the Fighter and its state record as two pointers into the same object, so a write
// through one is seen through the other. The same twenty ids have cases.
void DispatchRunState(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_RUN_STATE, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_RAN: ran_RunState(fighter, &fighter->state); break;
    case FIGHTER_HAT: hat_RunState(fighter, &fighter->state); break;
    case FIGHTER_PAT: pat_RunState(fighter, &fighter->state); break;
    case FIGHTER_SEE: see_RunState(fighter, &fighter->state); break;
    case FIGHTER_RAY: ray_RunState(fighter, &fighter->state); break;
    case FIGHTER_ZOV: zov_RunState(fighter, &fighter->state); break;
    case FIGHTER_MAR: mar_RunState(fighter, &fighter->state); break;
    case FIGHTER_SHI: shi_RunState(fighter, &fighter->state); break;
    case FIGHTER_FAN: fan_RunState(fighter, &fighter->state); break;
    case FIGHTER_MIK: mik_RunState(fighter, &fighter->state); break;
    case FIGHTER_MEN: men_RunState(fighter, &fighter->state); break;
    case FIGHTER_HAN: han_RunState(fighter, &fighter->state); break;
    case FIGHTER_SAT: sat_RunState(fighter, &fighter->state); break;
    case FIGHTER_TIG: tig_RunState(fighter, &fighter->state); break;
    case FIGHTER_ESC: esc_RunState(fighter, &fighter->state); break;
    case FIGHTER_MAK: mak_RunState(fighter, &fighter->state); break;
    case FIGHTER_NAL: nal_RunState(fighter, &fighter->state); break;
    case FIGHTER_DEM: dem_RunState(fighter, &fighter->state); break;
    case FIGHTER_LIT: lit_RunState(fighter, &fighter->state); break;
    case FIGHTER_TAD: tad_RunState(fighter, &fighter->state); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// The CPU routine receives only the Fighter. The same twenty ids have cases, and any other id gets
// no CPU update from this call.
void DispatchRunCpu(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_RUN_CPU, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_RAN: ran_RunCpu(fighter); break;
    case FIGHTER_HAT: hat_RunCpu(fighter); break;
    case FIGHTER_PAT: pat_RunCpu(fighter); break;
    case FIGHTER_SEE: see_RunCpu(fighter); break;
    case FIGHTER_RAY: ray_RunCpu(fighter); break;
    case FIGHTER_ZOV: zov_RunCpu(fighter); break;
    case FIGHTER_MAR: mar_RunCpu(fighter); break;
    case FIGHTER_SHI: shi_RunCpu(fighter); break;
    case FIGHTER_FAN: fan_RunCpu(fighter); break;
    case FIGHTER_MIK: mik_RunCpu(fighter); break;
    case FIGHTER_MEN: men_RunCpu(fighter); break;
    case FIGHTER_HAN: han_RunCpu(fighter); break;
    case FIGHTER_SAT: sat_RunCpu(fighter); break;
    case FIGHTER_TIG: tig_RunCpu(fighter); break;
    case FIGHTER_ESC: esc_RunCpu(fighter); break;
    case FIGHTER_MAK: mak_RunCpu(fighter); break;
    case FIGHTER_NAL: nal_RunCpu(fighter); break;
    case FIGHTER_DEM: dem_RunCpu(fighter); break;
    case FIGHTER_LIT: lit_RunCpu(fighter); break;
    case FIGHTER_TAD: tad_RunCpu(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Works out which side made the object. owner_slot 0 or 1 is compared with FighterSide(owner): a
// match gives owner and anything else gives owner->opponent. For example, an owner on side 0 and
// an object with owner_slot 1 yield the opponent. A slot above 1 gives nullptr.
Fighter* ObjectMaker(Fighter* owner, const GameObject* object) {
    if (object->owner_slot > 1) return nullptr;
    return FighterSide(owner) == object->owner_slot ? owner : owner->opponent;
}

// The hook is offered the object before ObjectMaker runs, so it also sees objects whose owner_slot
// is above 1. The switch goes by the maker's fighter id but still passes the original owner, so an
// object made by the opponent runs the opponent's fighter code with this fighter as its first
// argument. pat has no case and falls to default.
void DispatchRunObject(Fighter* owner, GameObject* object) {
    if (OfferToTestHook(DISPATCH_RUN_OBJECT, owner, 0, nullptr, object)) return;
    const Fighter* maker = ObjectMaker(owner, object);
    // A null maker ends the call here, so an object with a slot above 1 is updated only if the
    // hook took it.
    if (maker == nullptr) return;
    switch (FighterIdOf(maker)) {
    case FIGHTER_RAN: ran_RunObject(owner, object); break;
    case FIGHTER_HAT: hat_RunObject(owner, object); break;
    case FIGHTER_SEE: see_RunObject(owner, object); break;
    case FIGHTER_RAY: ray_RunObject(owner, object); break;
    case FIGHTER_ZOV: zov_RunObject(object); break;  // zov's updater takes the object only
    case FIGHTER_MAR: mar_RunObject(owner, object); break;
    case FIGHTER_SHI: shi_RunObject(owner, object); break;
    case FIGHTER_FAN: fan_RunObject(owner, object); break;
    case FIGHTER_MIK: mik_RunObject(owner, object); break;
    case FIGHTER_MEN: men_RunObject(owner, object); break;
    case FIGHTER_HAN: han_RunObject(owner, object); break;
    case FIGHTER_SAT: sat_RunObject(owner, object); break;
    case FIGHTER_TIG: tig_RunObject(owner, object); break;
    case FIGHTER_ESC: esc_RunObject(owner, object); break;
    case FIGHTER_MAK: mak_RunObject(owner, object); break;
    case FIGHTER_NAL: nal_RunObject(owner, object); break;
    case FIGHTER_DEM: dem_RunObject(owner, object); break;
    case FIGHTER_LIT: lit_RunObject(owner, object); break;
    case FIGHTER_TAD: tad_RunObject(owner, object); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as DISPATCH_CONNECT_FIRST + 0. Only esc has a case for hook 36.
void DispatchConnect36(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 0, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_ESC: esc_Connect36(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 1; as with hook 36, only esc has a case.
void DispatchConnect37(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 1, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_ESC: esc_Connect37(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 2. Both ray and esc have a hook 38 function, and the fighter's own id picks which
// one runs.
void DispatchConnect38(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 2, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_RAY: ray_Connect38(fighter); break;
    case FIGHTER_ESC: esc_Connect38(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Hooks 39, 40 and 41 (offsets + 3 to + 5) each have a case for hat alone.
void DispatchConnect39(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 3, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect39(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect40(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 4, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect40(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect41(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 5, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect41(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 6. Hooks 42 and 43 share the same three fighters: pat, zov and mak.
void DispatchConnect42(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 6, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_PAT: pat_Connect42(fighter); break;
    case FIGHTER_ZOV: zov_Connect42(fighter); break;
    case FIGHTER_MAK: mak_Connect42(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect43(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 7, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_PAT: pat_Connect43(fighter); break;
    case FIGHTER_ZOV: zov_Connect43(fighter); break;
    case FIGHTER_MAK: mak_Connect43(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 8. Hook 44 has five cases (hat, pat, zov, tig and mak), second only to hook 63.
void DispatchConnect44(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 8, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect44(fighter); break;
    case FIGHTER_PAT: pat_Connect44(fighter); break;
    case FIGHTER_ZOV: zov_Connect44(fighter); break;
    case FIGHTER_TIG: tig_Connect44(fighter); break;
    case FIGHTER_MAK: mak_Connect44(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Hooks 45, 46 and 47 (offsets + 9 to + 11) each reach pat alone.
void DispatchConnect45(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 9, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_PAT: pat_Connect45(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect46(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 10, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_PAT: pat_Connect46(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect47(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 11, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_PAT: pat_Connect47(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 12. Hooks 48 and 49 go to mar, sat and mak, while hook 50 keeps only mar and sat.
void DispatchConnect48(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 12, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_MAR: mar_Connect48(fighter); break;
    case FIGHTER_SAT: sat_Connect48(fighter); break;
    case FIGHTER_MAK: mak_Connect48(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 13, with the same three fighters as hook 48.
void DispatchConnect49(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 13, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_MAR: mar_Connect49(fighter); break;
    case FIGHTER_SAT: sat_Connect49(fighter); break;
    case FIGHTER_MAK: mak_Connect49(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect50(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 14, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_MAR: mar_Connect50(fighter); break;
    case FIGHTER_SAT: sat_Connect50(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 15. Hooks 51 and 52 go to hat and mak, and hook 53 goes to hat alone.
void DispatchConnect51(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 15, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect51(fighter); break;
    case FIGHTER_MAK: mak_Connect51(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect52(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 16, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect52(fighter); break;
    case FIGHTER_MAK: mak_Connect52(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect53(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 17, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect53(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 18. From hook 54 to hook 62 the switch holds only default, so a call acts only when
// the test hook takes it. With no hook installed it does nothing beyond reading fighter->player.
void DispatchConnect54(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 18, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect55(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 19, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect56(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 20, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect57(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 21, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect58(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 22, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect59(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 23, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect60(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 24, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect61(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 25, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect62(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 26, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    default: break;  // ids without code, and fighters without this entry
    }
}

// Offered as + 27, the last connect entry. Hook 63 reaches the most fighters, seven: hat, pat,
// see, ray, fan, han and tad.
void DispatchConnect63(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 27, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case FIGHTER_HAT: hat_Connect63(fighter); break;
    case FIGHTER_PAT: pat_Connect63(fighter); break;
    case FIGHTER_SEE: see_Connect63(fighter); break;
    case FIGHTER_RAY: ray_Connect63(fighter); break;
    case FIGHTER_FAN: fan_Connect63(fighter); break;
    case FIGHTER_HAN: han_Connect63(fighter); break;
    case FIGHTER_TAD: tad_Connect63(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

// Unlike every other dispatcher, it offers nothing to DispatchTestHook, and its switch holds only
// default. A call therefore reads the fighter id and returns without running any fighter code.
void DispatchUnusedConnect(Fighter* fighter) {
    switch (FighterIdOf(fighter)) {
    default: break;
    }
}
