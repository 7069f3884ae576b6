// Stepper hooks of the round passes, push-apart, throws and the hit resolvers.
#include "harness/passes_contact.h"

#include "engine/clash.h"
#include "engine/hit_test.h"
#include "engine/round.h"
#include "engine/throws.h"

// Each hook forwards the world to one engine pass unchanged, so the stepper can call that pass
// under its HarnessPass_ name.
void HarnessPass_UpdateRoundCall(BattleWorld* world) { UpdateRoundCall(world); }
void HarnessPass_UpdateRoundResult(BattleWorld* world) { UpdateRoundResult(world); }
void HarnessPass_PushFightersApart(BattleWorld* world) { PushFightersApart(world); }
void HarnessPass_ResolveThrows(BattleWorld* world) { ResolveThrows(world); }
void HarnessPass_ResolveHitsOnObjects(BattleWorld* world) { ResolveHitsOnObjects(world); }
void HarnessPass_ResolveFighterHits(BattleWorld* world) { ResolveFighterHits(world); }
void HarnessPass_ResolveAttackClash(BattleWorld* world) { ResolveAttackClash(world); }
void HarnessPass_ResolveClashBoxHits(BattleWorld* world) { ResolveClashBoxHits(world); }
void HarnessPass_ResolveObjectClash(BattleWorld* world) { ResolveObjectClash(world); }
void HarnessPass_ResolveObjectHits(BattleWorld* world) { ResolveObjectHits(world); }

// A hand-built world goes through the six resolvers back to back in a fight frame's order: hits on
// objects first and object hits last. None of the stepper's other passes runs in between.
void HarnessResolveHits(BattleWorld* world) {
    ResolveHitsOnObjects(world);
    ResolveFighterHits(world);
    ResolveAttackClash(world);
    ResolveClashBoxHits(world);
    ResolveObjectClash(world);
    ResolveObjectHits(world);
}
