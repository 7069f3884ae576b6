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

static bool OfferToTestHook(uint8_t entry, Fighter* fighter, uint8_t kind, TransitionResult* result,
                            GameObject* object) {
    if (DispatchTestHook == nullptr) return false;
    DispatchCall call{entry, fighter, kind, result, object};
    return DispatchTestHook(&call);
}

static int32_t FighterIdOf(const Fighter* fighter) { return fighter->player->fighter_id; }

void DispatchCheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    if (OfferToTestHook(DISPATCH_CHECK_ACTION, fighter, kind, result, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 0: ran_CheckAction(fighter, kind, result); break;
    case 1: hat_CheckAction(fighter, kind, result); break;
    case 2: pat_CheckAction(fighter, kind, result); break;
    case 3: see_CheckAction(fighter, kind, result); break;
    case 4: ray_CheckAction(fighter, kind, result); break;
    case 5: zov_CheckAction(fighter, kind, result); break;
    case 6: mar_CheckAction(fighter, kind, result); break;
    case 7: shi_CheckAction(fighter, kind, result); break;
    case 8: fan_CheckAction(fighter, kind, result); break;
    case 9: mik_CheckAction(fighter, kind, result); break;
    case 10: men_CheckAction(fighter, kind, result); break;
    case 11: han_CheckAction(fighter, kind, result); break;
    case 12: sat_CheckAction(fighter, kind, result); break;
    case 13: tig_CheckAction(fighter, kind, result); break;
    case 14: esc_CheckAction(fighter, kind, result); break;
    case 15: mak_CheckAction(fighter, kind, result); break;
    case 17: nal_CheckAction(fighter, kind, result); break;
    case 18: dem_CheckAction(fighter, kind, result); break;
    case 19: lit_CheckAction(fighter, kind, result); break;
    case 20: tad_CheckAction(fighter, kind, result); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchAfterAction(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_AFTER_ACTION, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 0: ran_AfterAction(fighter); break;
    case 1: hat_AfterAction(fighter); break;
    case 2: pat_AfterAction(fighter); break;
    case 3: see_AfterAction(fighter); break;
    case 5: zov_AfterAction(fighter); break;
    case 7: shi_AfterAction(fighter); break;
    case 8: fan_AfterAction(fighter); break;
    case 10: men_AfterAction(fighter); break;
    case 13: tig_AfterAction(fighter); break;
    case 14: esc_AfterAction(fighter); break;
    // nal has a hook but the post-action switch never reaches it.
    case 18: dem_AfterAction(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchEnterState(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_ENTER_STATE, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 0: ran_EnterState(&fighter->state); break;
    case 1: hat_EnterState(&fighter->state); break;
    case 2: pat_EnterState(&fighter->state); break;
    case 3: see_EnterState(&fighter->state); break;
    case 4: ray_EnterState(&fighter->state); break;
    case 5: zov_EnterState(&fighter->state); break;
    case 6: mar_EnterState(&fighter->state); break;
    case 7: shi_EnterState(&fighter->state); break;
    case 8: fan_EnterState(&fighter->state); break;
    case 9: mik_EnterState(&fighter->state); break;
    case 10: men_EnterState(&fighter->state); break;
    case 11: han_EnterState(&fighter->state); break;
    case 12: sat_EnterState(&fighter->state); break;
    case 13: tig_EnterState(&fighter->state); break;
    case 14: esc_EnterState(&fighter->state); break;
    case 15: mak_EnterState(&fighter->state); break;
    case 17: nal_EnterState(&fighter->state); break;
    case 18: dem_EnterState(&fighter->state); break;
    case 19: lit_EnterState(&fighter->state); break;
    case 20: tad_EnterState(&fighter->state); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchEnterStateB(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_ENTER_STATE_B, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 0: ran_EnterStateB(&fighter->state); break;
    case 1: hat_EnterStateB(&fighter->state); break;
    case 2: pat_EnterStateB(&fighter->state); break;
    case 3: see_EnterStateB(&fighter->state); break;
    case 4: ray_EnterStateB(&fighter->state); break;
    case 5: zov_EnterStateB(&fighter->state); break;
    case 6: mar_EnterStateB(&fighter->state); break;
    case 7: shi_EnterStateB(&fighter->state); break;
    case 8: fan_EnterStateB(&fighter->state); break;
    case 9: mik_EnterStateB(&fighter->state); break;
    case 10: men_EnterStateB(&fighter->state); break;
    case 11: han_EnterStateB(&fighter->state); break;
    case 12: sat_EnterStateB(&fighter->state); break;
    case 13: tig_EnterStateB(&fighter->state); break;
    case 14: esc_EnterStateB(&fighter->state); break;
    case 15: mak_EnterStateB(&fighter->state); break;
    case 17: nal_EnterStateB(&fighter->state); break;
    case 18: dem_EnterStateB(&fighter->state); break;
    case 19: lit_EnterStateB(&fighter->state); break;
    case 20: tad_EnterStateB(&fighter->state); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchRunState(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_RUN_STATE, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 0: ran_RunState(fighter, &fighter->state); break;
    case 1: hat_RunState(fighter, &fighter->state); break;
    case 2: pat_RunState(fighter, &fighter->state); break;
    case 3: see_RunState(fighter, &fighter->state); break;
    case 4: ray_RunState(fighter, &fighter->state); break;
    case 5: zov_RunState(fighter, &fighter->state); break;
    case 6: mar_RunState(fighter, &fighter->state); break;
    case 7: shi_RunState(fighter, &fighter->state); break;
    case 8: fan_RunState(fighter, &fighter->state); break;
    case 9: mik_RunState(fighter, &fighter->state); break;
    case 10: men_RunState(fighter, &fighter->state); break;
    case 11: han_RunState(fighter, &fighter->state); break;
    case 12: sat_RunState(fighter, &fighter->state); break;
    case 13: tig_RunState(fighter, &fighter->state); break;
    case 14: esc_RunState(fighter, &fighter->state); break;
    case 15: mak_RunState(fighter, &fighter->state); break;
    case 17: nal_RunState(fighter, &fighter->state); break;
    case 18: dem_RunState(fighter, &fighter->state); break;
    case 19: lit_RunState(fighter, &fighter->state); break;
    case 20: tad_RunState(fighter, &fighter->state); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchRunCpu(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_RUN_CPU, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 0: ran_RunCpu(fighter); break;
    case 1: hat_RunCpu(fighter); break;
    case 2: pat_RunCpu(fighter); break;
    case 3: see_RunCpu(fighter); break;
    case 4: ray_RunCpu(fighter); break;
    case 5: zov_RunCpu(fighter); break;
    case 6: mar_RunCpu(fighter); break;
    case 7: shi_RunCpu(fighter); break;
    case 8: fan_RunCpu(fighter); break;
    case 9: mik_RunCpu(fighter); break;
    case 10: men_RunCpu(fighter); break;
    case 11: han_RunCpu(fighter); break;
    case 12: sat_RunCpu(fighter); break;
    case 13: tig_RunCpu(fighter); break;
    case 14: esc_RunCpu(fighter); break;
    case 15: mak_RunCpu(fighter); break;
    case 17: nal_RunCpu(fighter); break;
    case 18: dem_RunCpu(fighter); break;
    case 19: lit_RunCpu(fighter); break;
    case 20: tad_RunCpu(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

Fighter* ObjectMaker(Fighter* owner, const GameObject* object) {
    if (object->owner_slot > 1) return nullptr;
    return FighterSide(owner) == object->owner_slot ? owner : owner->opponent;
}

void DispatchRunObject(Fighter* owner, GameObject* object) {
    if (OfferToTestHook(DISPATCH_RUN_OBJECT, owner, 0, nullptr, object)) return;
    const Fighter* maker = ObjectMaker(owner, object);
    if (maker == nullptr) return;
    switch (FighterIdOf(maker)) {
    case 0: ran_RunObject(owner, object); break;
    case 1: hat_RunObject(owner, object); break;
    case 3: see_RunObject(owner, object); break;
    case 4: ray_RunObject(owner, object); break;
    case 5: zov_RunObject(object); break;  // zov's updater takes the object only
    case 6: mar_RunObject(owner, object); break;
    case 7: shi_RunObject(owner, object); break;
    case 8: fan_RunObject(owner, object); break;
    case 9: mik_RunObject(owner, object); break;
    case 10: men_RunObject(owner, object); break;
    case 11: han_RunObject(owner, object); break;
    case 12: sat_RunObject(owner, object); break;
    case 13: tig_RunObject(owner, object); break;
    case 14: esc_RunObject(owner, object); break;
    case 15: mak_RunObject(owner, object); break;
    case 17: nal_RunObject(owner, object); break;
    case 18: dem_RunObject(owner, object); break;
    case 19: lit_RunObject(owner, object); break;
    case 20: tad_RunObject(owner, object); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect36(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 0, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 14: esc_Connect36(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect37(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 1, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 14: esc_Connect37(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect38(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 2, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 4: ray_Connect38(fighter); break;
    case 14: esc_Connect38(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect39(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 3, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect39(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect40(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 4, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect40(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect41(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 5, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect41(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect42(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 6, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 2: pat_Connect42(fighter); break;
    case 5: zov_Connect42(fighter); break;
    case 15: mak_Connect42(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect43(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 7, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 2: pat_Connect43(fighter); break;
    case 5: zov_Connect43(fighter); break;
    case 15: mak_Connect43(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect44(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 8, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect44(fighter); break;
    case 2: pat_Connect44(fighter); break;
    case 5: zov_Connect44(fighter); break;
    case 13: tig_Connect44(fighter); break;
    case 15: mak_Connect44(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect45(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 9, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 2: pat_Connect45(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect46(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 10, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 2: pat_Connect46(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect47(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 11, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 2: pat_Connect47(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect48(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 12, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 6: mar_Connect48(fighter); break;
    case 12: sat_Connect48(fighter); break;
    case 15: mak_Connect48(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect49(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 13, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 6: mar_Connect49(fighter); break;
    case 12: sat_Connect49(fighter); break;
    case 15: mak_Connect49(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect50(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 14, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 6: mar_Connect50(fighter); break;
    case 12: sat_Connect50(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect51(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 15, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect51(fighter); break;
    case 15: mak_Connect51(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect52(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 16, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect52(fighter); break;
    case 15: mak_Connect52(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchConnect53(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 17, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect53(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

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

void DispatchConnect63(Fighter* fighter) {
    if (OfferToTestHook(DISPATCH_CONNECT_FIRST + 27, fighter, 0, nullptr, nullptr)) return;
    switch (FighterIdOf(fighter)) {
    case 1: hat_Connect63(fighter); break;
    case 2: pat_Connect63(fighter); break;
    case 3: see_Connect63(fighter); break;
    case 4: ray_Connect63(fighter); break;
    case 8: fan_Connect63(fighter); break;
    case 11: han_Connect63(fighter); break;
    case 20: tad_Connect63(fighter); break;
    default: break;  // ids without code, and fighters without this entry
    }
}

void DispatchUnusedConnect(Fighter* fighter) {
    switch (FighterIdOf(fighter)) {
    default: break;
    }
}
