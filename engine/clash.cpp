#include "engine/clash.h"

#include "battle/services.h"
#include "engine/boxes.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "engine/sparks.h"
#include "engine/transitions.h"
#include "shell/random.h"

namespace {

bool CanAct(const Fighter* f) { return f->freeze == 0 || f->freeze_exempt != 0; }

uint8_t SaturatingIncrement(uint8_t v) { return v == 255 ? v : static_cast<uint8_t>(v + 1); }

// An object belongs to side 0 or 1; anything else (a damaged owner byte) is
// treated as a free slot so no fighter is looked up with it.
bool IsOwned(const GameObject* o) { return o->owner <= 1; }

int8_t RandomDirection() { return static_cast<int8_t>((GameRandom() % 2) * 2 - 1); }

}  // namespace

void ResolveHitsOnObjects(BattleWorld* world) {
    for (int32_t side = 0; side < 2; ++side) {
        Fighter* f = &world->fighters[side];
        if (f->freeze != 0) continue;  // exempt or not
        AttackData* attack = &f->attack;
        // Attacks through invulnerability never strike objects.
        if (attack->active != 1 || attack->hits_left == 0 || (attack->flags & ATTACK_IGNORE_INVULN) != 0) continue;
        bool auto_hit = (attack->flags & ATTACK_AUTO_HIT) != 0;
        PlacedFrame ff = PlaceFighterFrame(f);
        for (int32_t slot = 0; slot < OBJECT_SLOTS; ++slot) {
            GameObject* o = &world->objects[slot];
            if (o->type == 0) break;
            if (o->owner == side || (o->param & 0x1) != 0) continue;
            // Each object is struck at most once per frame.
            Contact c = FindContact(ff, 1, PlaceObjectFrame(world, o), 5, auto_hit);
            if (!c.found) continue;
            OpenHitActionWindows(f);
            uint8_t b = static_cast<uint8_t>(attack->strength / 2 + 3);
            RequestFreeze(f, b, b, 0, 0, 0, b);
            o->hits_taken = SaturatingIncrement(o->hits_taken);
            SpawnHitSpark(attack->strength, attack->spark_kind, attack->spark_variant, f->facing, c.x, c.y);
        }
    }
}

void ResolveAttackClash(BattleWorld* world) {
    Contact clash{false, 0, 0};
    for (int32_t side = 0; side < 2 && !clash.found; ++side) {
        Fighter* a = &world->fighters[side];
        Fighter* b = &world->fighters[1 - side];
        if (!CanAct(a) || !CanAct(b)) continue;
        if (a->attack.active != 1 || b->attack.active == 0) continue;
        clash = FindContact(PlaceFighterFrame(a), 9, PlaceFighterFrame(b), 9, false);
    }
    if (!clash.found) return;
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    if (f0->attack.hits_left > 0 && f1->attack.hits_left > 0) {
        for (int32_t side = 0; side < 2; ++side) {
            Fighter* f = &world->fighters[side];
            EndAttack(&f->attack, HIT_RESULT_CLASH);
            f->attack.hit_x = clash.x;
            f->attack.hit_y = clash.y;
            OpenHitActionWindows(f);
        }
    }
    // The hit stop and the clash effects belong to the meeting of the boxes,
    // so they come even when one attack has no hits left to spend.
    uint8_t m = static_cast<uint8_t>((f0->attack.stand_case.stun + f1->attack.stand_case.stun) / 2);
    uint8_t n = static_cast<uint8_t>(2 * m + 12);
    RequestFreeze(f0, n, n, n, n, n, n);
    RequestFreeze(f1, n, n, n, n, n, n);
    SpawnEffect(188, RandomDirection(), clash.x, clash.y);
    for (int32_t i = 0; i < 10; ++i) SpawnEffect(189, RandomDirection(), clash.x, clash.y);
    PlayEffectSound(59);
}

void ResolveClashBoxHits(BattleWorld* world) { ResolveFighterBoxHits(world, 9); }

namespace {

// The objects of this frame that can clash, each with its attack boxes placed
// once, and copies of what the pair test reads most kept side by side so the
// walk over the pairs stays in a few cache lines.
struct ClashCandidates {
    int32_t count;
    int32_t slots[OBJECT_SLOTS];
    PlacedBoxes placed[OBJECT_SLOTS];
    uint8_t owners[OBJECT_SLOTS];
    int32_t left[OBJECT_SLOTS];
    int32_t right[OBJECT_SLOTS];
    int32_t top[OBJECT_SLOTS];
    int32_t bottom[OBJECT_SLOTS];
};

void PlaceCandidate(const BattleWorld* world, ClashCandidates* c, int32_t i) {
    const GameObject* o = &world->objects[c->slots[i]];
    c->placed[i] = PlaceBoxes(PlaceObjectFrame(world, o), 1);
    c->owners[i] = o->owner;
    c->left[i] = c->placed[i].left;
    c->right[i] = c->placed[i].right;
    c->top[i] = c->placed[i].top;
    c->bottom[i] = c->placed[i].bottom;
}

bool CanMeet(const BattleWorld* world, const GameObject* q) {
    return q->attack.active == 1 && q->attack.hits_left != 0 && world->fighters[q->owner].object_freeze == 0;
}

}  // namespace

void ResolveObjectClash(BattleWorld* world) {
    // Only objects that can clash at all take part, each placed once: an
    // object never gains an owner, an active attack, hits or the clash flag
    // in this pass, so whatever is left out here could never have clashed.
    // Pairs are still met in slot order, Q outer and R inner, so the
    // outcomes come in the same order as testing every pair of slots.
    ClashCandidates c;
    c.count = 0;
    for (int32_t slot = 0; slot < OBJECT_SLOTS; ++slot) {
        const GameObject* o = &world->objects[slot];
        if (o->type == 0) break;
        if (!IsOwned(o) || o->attack.active != 1 || o->attack.hits_left == 0 || (o->param & 0x2) != 0) continue;
        c.slots[c.count] = slot;
        PlaceCandidate(world, &c, c.count);
        ++c.count;
    }
    for (int32_t qi = 0; qi < c.count; ++qi) {
        GameObject* q = &world->objects[c.slots[qi]];
        // Q's attack only ends, and its owner only changes, by a meeting
        // below; once it has ended or its side is frozen, no later R can
        // meet it.
        if (!CanMeet(world, q)) continue;
        for (int32_t ri = 0; ri < c.count; ++ri) {
            if (c.owners[qi] == c.owners[ri]) continue;
            // Bounds more than a pixel apart rule out every pair of boxes
            // (see PlacedBoxesTouch).
            if (c.left[qi] > c.right[ri] + 1 || c.left[ri] > c.right[qi] + 1) continue;
            if (c.top[qi] > c.bottom[ri] + 1 || c.top[ri] > c.bottom[qi] + 1) continue;
            if (!PlacedBoxesTouch(c.placed[qi], c.placed[ri])) continue;
            GameObject* r = &world->objects[c.slots[ri]];
            if (r->attack.active != 1 || r->attack.hits_left == 0) continue;
            if ((q->param & 0x8) != 0 && (r->param & 0x4) == 0 && q->arg >= r->arg) {
                // Q reflects R: R changes sides and flies Q's way, keeping its
                // owner slot (script and boxes). Its boxes turn with it.
                EndAttack(&q->attack, HIT_RESULT_CLASH);
                r->owner = q->owner;
                r->direction = q->direction;
                PlaceCandidate(world, &c, ri);
            } else if ((r->param & 0x8) != 0 && (q->param & 0x4) == 0 && r->arg >= q->arg) {
                EndAttack(&r->attack, HIT_RESULT_CLASH);
                q->owner = r->owner;
                q->direction = r->direction;
                PlaceCandidate(world, &c, qi);
            } else if (q->arg == r->arg) {
                EndAttack(&q->attack, HIT_RESULT_CLASH);
                EndAttack(&r->attack, HIT_RESULT_CLASH);
            } else if (q->arg < r->arg) {
                EndAttack(&q->attack, HIT_RESULT_CLASH);
                q->hits_taken = SaturatingIncrement(q->hits_taken);
            } else {
                EndAttack(&r->attack, HIT_RESULT_CLASH);
                r->hits_taken = SaturatingIncrement(r->hits_taken);
            }
            if (!CanMeet(world, q)) break;
        }
    }
}

namespace {

void ResolveObjectBoxHits(BattleWorld* world, int32_t first_box) {
    // Detection of every object first: reactions applied below change the
    // defender's boxes, and every object is tested against this frame's.
    Contact contacts[OBJECT_SLOTS];
    int32_t used = 0;
    for (; used < OBJECT_SLOTS; ++used) {
        GameObject* o = &world->objects[used];
        contacts[used] = Contact{false, 0, 0};
        if (o->type == 0) break;
        if (!IsOwned(o)) continue;
        if (world->fighters[o->owner].object_freeze != 0) continue;
        Fighter* d = &world->fighters[1 - o->owner];
        if (o->attack.active != 1) continue;
        // An object never strikes through strike invulnerability.
        if (d->strike_invuln != 0) continue;
        contacts[used] = FindContact(PlaceObjectFrame(world, o), 1, PlaceFighterFrame(d), first_box,
                                     (o->attack.flags & ATTACK_AUTO_HIT) != 0);
    }
    for (int32_t slot = 0; slot < used; ++slot) {
        GameObject* o = &world->objects[slot];
        const Contact& c = contacts[slot];
        if (!c.found || o->attack.hits_left == 0) continue;
        Fighter* owner = &world->fighters[o->owner];
        int32_t answer = RunHitChain(owner, o, c.x, c.y, o->direction, &o->attack, 0);
        if (answer == HIT_RESULT_NONE) continue;
        EndAttack(&o->attack, answer);
        o->attack.hit_x = c.x;
        o->attack.hit_y = c.y;
    }
}

}  // namespace

void ResolveObjectHits(BattleWorld* world) { ResolveObjectBoxHits(world, 5); }

void ResolveObjectHitsOld(BattleWorld* world) { ResolveObjectBoxHits(world, 9); }
