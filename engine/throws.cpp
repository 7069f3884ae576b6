/*
 * Settles both fighters' throw attempts for a frame. ThrowReaches tests each attempt against box 0
 * of the other fighter's box frame. ResolveThrows then chooses between a clash, a single thrower
 * picked by success and priority, or nothing. Both outcomes turn the fighters toward each other,
 * clear their saved and push motion and apply reactions. A single throw also applies both
 * fighters' own motion in the same frame.
 */
#include "engine/throws.h"

#include "battle/services.h"
#include "engine/boxes.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/reactions.h"

namespace {

int32_t AbsValue(int32_t v) { return v < 0 ? -v : v; }

int32_t SignOf(int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Whether thrower t's attempt of this frame catches victim v.
bool ThrowReaches(const Fighter* t, const Fighter* v) {
    // throw_reaction values 0 and 1 never throw, and neither does any airborne value other than 0
    // or 1.
    if (t->throw_reaction == 0 || t->throw_reaction == 1) return false;
    if (t->airborne == 0) {
        if (v->ground_throw_invuln != 0) return false;
    } else if (t->airborne == 1) {
        if (v->air_throw_invuln != 0) return false;
    } else {
        return false;
    }
    // Only a victim in front; equal positions never throw.
    if (SignOf(v->pos_x - t->pos_x) != t->facing) return false;
    const Box* body = &GetFighterBoxFrame(v)->boxes[0];
    int32_t cx = BoxCentreX(v->pos_x, body, v->facing);
    // The horizontal distance is halved before the comparison. Example: throw_x 12000 and a centre
    // of 1180 give |1200 - 1180| / 2 = 10, which catches if half_width plus throw_reach_x / 20 is
    // at least 10.
    if (AbsValue(t->throw_x / 10 - cx) / 2 > body->half_width + t->throw_reach_x / 20) return false;
    if (t->airborne == 0 && v->airborne == 0) return true;
    if (t->airborne != 1) return false;  // a grounded thrower never catches a victim off the ground
    int32_t cy = BoxCentreY(v->pos_y, body);
    // Only an airborne thrower reaches this vertical test, and it applies whether the victim is
    // grounded or airborne.
    return AbsValue(t->throw_y / 10 - cy) / 2 <= body->half_height + t->throw_reach_y / 20;
}

}  // namespace

void ResolveThrows(BattleWorld* world) {
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    // Both attempts are tested on this frame's positions before anything changes.
    bool success0 = ThrowReaches(f0, f1);
    bool success1 = ThrowReaches(f1, f0);

    // When both throws succeed at equal priority, each fighter gets the clash reaction instead of
    // its own throw reaction.
    if (success0 && success1 && f0->throw_priority == f1->throw_priority) {
        PlayEffectSound(22);
        int32_t reaction = (f0->airborne == 0 && f1->airborne == 0) ? REACTION_THROW_CLASH : REACTION_AIR_THROW_CLASH;
        RequestTurnToOpponent(f0);
        RequestTurnToOpponent(f1);
        ClearSavedMotion(f0);
        ClearSavedMotion(f1);
        ClearPushMotion(f0);
        ClearPushMotion(f1);
        ApplyReaction(f0, reaction);
        ApplyReaction(f1, reaction);
        SetAfterImage(f0, 0, 255);
        SetAfterImage(f1, 0, 255);
        return;
    }

    Fighter* thrower = nullptr;
    // When both throws succeed, the higher priority wins; equal priority has already returned
    // above.
    if (success0 && (!success1 || f0->throw_priority > f1->throw_priority)) {
        thrower = f0;
    } else if (success1 && (!success0 || f1->throw_priority > f0->throw_priority)) {
        thrower = f1;
    }
    if (thrower == nullptr) return;
    Fighter* victim = thrower == f0 ? f1 : f0;
    PlayEffectSound(21);
    RequestTurnToOpponent(thrower);
    RequestTurnToOpponent(victim);
    ClearSavedMotion(f0);
    ClearSavedMotion(f1);
    ClearPushMotion(f0);
    ClearPushMotion(f1);
    // Only the thrower gets ApplyReaction; the victim gets no reaction call here.
    ApplyReaction(thrower, thrower->throw_reaction);
    // The reaction's motions move both fighters in this same frame.
    ApplyOwnMotion(f0);
    ApplyOwnMotion(f1);
    SetAfterImage(victim, 0, 255);
}
