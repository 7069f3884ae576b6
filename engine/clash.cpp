#include "engine/clash.h"

#include "battle/services.h"
#include "engine/boxes.h"
#include "engine/gauges.h"
#include "engine/hit_test.h"
#include "engine/sparks.h"
#include "engine/transitions.h"
#include "shell/random.h"

namespace {

bool CanAct(const Fighter* f) { return f->freeze == 0 || f->freeze_exempt != 0; }

uint8_t SaturatingIncrement(uint8_t v) { return v == 255 ? v : static_cast<uint8_t>(v + 1); }

// An object belongs to side 0 or 1; anything else (a damaged owner byte) is
// treated as a free slot so no fighter is looked up with it.
bool IsOwned(const GameObject* o) { return o->owner <= 1; }

// Ends an attack's active phase after it was used up by a contact.
void EndAttack(AttackData* attack, int32_t result) {
    attack->active = 0;
    attack->hits_left = static_cast<uint8_t>(attack->hits_left - 1);
    attack->result = result;
}

int16_t HitPointX(int16_t ax, const Box* ab, int8_t af, int16_t dx, const Box* db, int8_t df) {
    return ClampHitPoint(static_cast<int16_t>(ax + 20 * ab->x * af), static_cast<int16_t>(dx + 20 * db->x * df),
                         static_cast<int16_t>(20 * db->half_width));
}

int16_t HitPointY(int16_t ay, const Box* ab, int16_t dy, const Box* db) {
    return ClampHitPoint(static_cast<int16_t>(ay + 20 * ab->y), static_cast<int16_t>(dy + 20 * db->y),
                         static_cast<int16_t>(20 * db->half_height));
}

int8_t RandomDirection() { return static_cast<int8_t>((GameRandom() % 2) * 2 - 1); }

}  // namespace

void ResolveHitsOnObjects(BattleWorld* world) {
    for (int32_t side = 0; side < 2; ++side) {
        Fighter* f = &world->fighters[side];
        if (f->freeze != 0) continue;  // exempt or not
        AttackData* attack = &f->attack;
        uint32_t flags = attack->flags;
        bool auto_hit = (flags & ATTACK_AUTO_HIT) != 0;
        const BoxFrame* ff = GetFighterBoxFrame(f);
        for (int32_t slot = 0; slot < OBJECT_SLOTS; ++slot) {
            GameObject* o = &world->objects[slot];
            if (o->type == 0) break;
            if (o->owner == side) continue;
            if (attack->active != 1 || attack->hits_left == 0) continue;
            if ((o->param & 0x1) != 0 || (flags & ATTACK_IGNORE_INVULN) != 0) continue;
            const BoxFrame* of = GetObjectBoxFrame(world, o);
            bool struck = false;
            for (int32_t k = 1; k <= 4 && !struck; ++k) {
                const Box* bk = &ff->boxes[k];
                if (!IsBoxPresent(bk) && !auto_hit) continue;
                for (int32_t l = 5; l <= 8 && !struck; ++l) {
                    const Box* bl = &of->boxes[l];
                    if (!IsBoxPresent(bl) && !auto_hit) continue;
                    if (!auto_hit && !PlacedBoxesOverlap(f->pos_x, f->pos_y, f->facing, bk, o->pos_x, o->pos_y,
                                                         o->direction, bl)) {
                        continue;
                    }
                    struck = true;
                    int16_t x = HitPointX(f->pos_x, bk, f->facing, o->pos_x, bl, o->direction);
                    int16_t y = HitPointY(f->pos_y, bk, o->pos_y, bl);
                    OpenHitActionWindows(f);
                    uint8_t b = static_cast<uint8_t>(attack->strength / 2 + 3);
                    RequestFreeze(f, b, b, 0, 0, 0, b);
                    o->hits_taken = SaturatingIncrement(o->hits_taken);
                    SpawnHitSpark(attack->strength, attack->spark_kind, attack->spark_variant, f->facing, x, y);
                }
            }
        }
    }
}

void ResolveAttackClash(BattleWorld* world) {
    bool found = false;
    int16_t x = 0;
    int16_t y = 0;
    for (int32_t side = 0; side < 2 && !found; ++side) {
        Fighter* a = &world->fighters[side];
        Fighter* b = &world->fighters[1 - side];
        if (!CanAct(a) || !CanAct(b)) continue;
        if (a->attack.active != 1 || b->attack.active == 0) continue;
        const BoxFrame* af = GetFighterBoxFrame(a);
        const BoxFrame* bf = GetFighterBoxFrame(b);
        for (int32_t i = 9; i <= 12 && !found; ++i) {
            const Box* ba = &af->boxes[i];
            if (!IsBoxPresent(ba)) continue;
            for (int32_t j = 9; j <= 12 && !found; ++j) {
                const Box* bb = &bf->boxes[j];
                if (!IsBoxPresent(bb)) continue;
                if (!PlacedBoxesOverlap(a->pos_x, a->pos_y, a->facing, ba, b->pos_x, b->pos_y, b->facing, bb)) {
                    continue;
                }
                found = true;
                x = HitPointX(a->pos_x, ba, a->facing, b->pos_x, bb, b->facing);
                y = HitPointY(a->pos_y, ba, b->pos_y, bb);
            }
        }
    }
    if (!found) return;
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    if (f0->attack.hits_left > 0 && f1->attack.hits_left > 0) {
        for (int32_t side = 0; side < 2; ++side) {
            Fighter* f = &world->fighters[side];
            EndAttack(&f->attack, HIT_RESULT_CLASH);
            f->attack.hit_x = x;
            f->attack.hit_y = y;
            OpenHitActionWindows(f);
        }
    }
    // The hit stop and the clash effects belong to the meeting of the boxes,
    // so they come even when one attack has no hits left to spend.
    uint8_t m = static_cast<uint8_t>((f0->attack.stand_case.stun + f1->attack.stand_case.stun) / 2);
    uint8_t n = static_cast<uint8_t>(2 * m + 12);
    RequestFreeze(f0, n, n, n, n, n, n);
    RequestFreeze(f1, n, n, n, n, n, n);
    SpawnEffect(188, RandomDirection(), x, y);
    for (int32_t i = 0; i < 10; ++i) SpawnEffect(189, RandomDirection(), x, y);
    PlayEffectSound(59);
}

void ResolveClashBoxHits(BattleWorld* world) { ResolveFighterBoxHits(world, 9); }

void ResolveObjectClash(BattleWorld* world) {
    int32_t used = 0;
    while (used < OBJECT_SLOTS && world->objects[used].type != 0) ++used;
    for (int32_t qi = 0; qi < used; ++qi) {
        GameObject* q = &world->objects[qi];
        for (int32_t ri = 0; ri < used; ++ri) {
            GameObject* r = &world->objects[ri];
            if (!IsOwned(q) || !IsOwned(r) || q->owner == r->owner) continue;
            if (world->fighters[q->owner].object_freeze != 0) continue;
            if (q->attack.active != 1 || r->attack.active != 1) continue;
            if (q->attack.hits_left == 0 || r->attack.hits_left == 0) continue;
            const BoxFrame* qf = GetObjectBoxFrame(world, q);
            const BoxFrame* rf = GetObjectBoxFrame(world, r);
            bool touch = false;
            for (int32_t k = 1; k <= 4 && !touch; ++k) {
                const Box* bq = &qf->boxes[k];
                if (!IsBoxPresent(bq)) continue;
                for (int32_t l = 1; l <= 4 && !touch; ++l) {
                    const Box* br = &rf->boxes[l];
                    if (!IsBoxPresent(br)) continue;
                    touch = PlacedBoxesOverlap(q->pos_x, q->pos_y, q->direction, bq, r->pos_x, r->pos_y,
                                               r->direction, br);
                }
            }
            if (!touch) continue;
            if ((q->param & 0x2) != 0 || (r->param & 0x2) != 0) continue;
            if ((q->param & 0x8) != 0 && (r->param & 0x4) == 0 && q->arg >= r->arg) {
                // Q reflects R: R changes sides and flies Q's way, keeping its
                // owner slot (script and boxes).
                EndAttack(&q->attack, HIT_RESULT_CLASH);
                r->owner = q->owner;
                r->direction = q->direction;
            } else if ((r->param & 0x8) != 0 && (q->param & 0x4) == 0 && r->arg >= q->arg) {
                EndAttack(&r->attack, HIT_RESULT_CLASH);
                q->owner = r->owner;
                q->direction = r->direction;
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
        }
    }
}

namespace {

struct ObjectContact {
    bool found;
    int16_t x;
    int16_t y;
};

void ResolveObjectBoxHits(BattleWorld* world, int32_t first_box) {
    // Detection of every object first: reactions applied below change the
    // defender's boxes, and every object is tested against this frame's.
    ObjectContact contacts[OBJECT_SLOTS];
    int32_t used = 0;
    for (; used < OBJECT_SLOTS; ++used) {
        GameObject* o = &world->objects[used];
        ObjectContact& c = contacts[used];
        c = ObjectContact{false, 0, 0};
        if (o->type == 0) break;
        if (!IsOwned(o)) continue;
        Fighter* owner = &world->fighters[o->owner];
        if (owner->object_freeze != 0) continue;
        Fighter* d = &world->fighters[1 - o->owner];
        if (o->attack.active != 1) continue;
        // An object never strikes through strike invulnerability.
        if (d->strike_invuln != 0) continue;
        bool auto_hit = (o->attack.flags & ATTACK_AUTO_HIT) != 0;
        const BoxFrame* of = GetObjectBoxFrame(world, o);
        const BoxFrame* df = GetFighterBoxFrame(d);
        for (int32_t k = 1; k <= 4 && !c.found; ++k) {
            const Box* bk = &of->boxes[k];
            if (!IsBoxPresent(bk) && !auto_hit) continue;
            for (int32_t l = first_box; l < first_box + 4 && !c.found; ++l) {
                const Box* bl = &df->boxes[l];
                if (!IsBoxPresent(bl) && !auto_hit) continue;
                if (!auto_hit &&
                    !PlacedBoxesOverlap(o->pos_x, o->pos_y, o->direction, bk, d->pos_x, d->pos_y, d->facing, bl)) {
                    continue;
                }
                c.found = true;
                c.x = HitPointX(o->pos_x, bk, o->direction, d->pos_x, bl, d->facing);
                c.y = HitPointY(o->pos_y, bk, d->pos_y, bl);
            }
        }
    }
    for (int32_t slot = 0; slot < used; ++slot) {
        GameObject* o = &world->objects[slot];
        const ObjectContact& c = contacts[slot];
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
