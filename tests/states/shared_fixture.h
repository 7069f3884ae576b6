#pragma once
// Helpers for the shared-state tests: a round with the stand-in under real
// fighter ids, hits entered as the hit chain enters them, and a per-frame
// record of what the state routine declared.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/battle.h"
#include "engine/reactions.h"
#include "engine/state_machine.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "harness/standin_states.h"

// Ids with fighter code.
inline const int32_t kFighterIds[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20};

struct Snap {
    int32_t state;
    int32_t step;
    int32_t step_frame;
    int32_t variant;
    int32_t pending_a;
    int32_t pending_b;
    int32_t sprite;
    int32_t box;
    int32_t layer;
    MotionRecord motion;
    uint8_t vibrate;
    uint8_t airborne;
    uint8_t crouching;
    uint8_t pushable;
    uint8_t windows[ACTION_KIND_COUNT];
    uint16_t strike;
    uint16_t ground_throw;
    uint16_t air_throw;
    uint32_t guard;
    uint8_t combo_end;
    uint8_t defence_allowed;
    uint8_t down;
    int16_t x;
    int16_t y;
};

inline std::vector<Snap> g_snaps[2];

inline void RecordSnap(Fighter* f, StateRecord* s) {
    Snap n;
    std::memset(&n, 0, sizeof n);
    n.state = s->current;
    n.step = s->step;
    n.step_frame = s->step_frame;
    n.variant = s->variant;
    n.pending_a = s->pending_a;
    n.pending_b = s->pending_b;
    n.sprite = f->sprite;
    n.box = f->box_frame;
    n.layer = f->draw_layer;
    n.motion = f->motion;
    n.vibrate = f->vibrate;
    n.airborne = f->airborne;
    n.crouching = f->crouching;
    n.pushable = f->pushable;
    std::memcpy(n.windows, f->action_windows, sizeof n.windows);
    n.strike = f->strike_invuln;
    n.ground_throw = f->ground_throw_invuln;
    n.air_throw = f->air_throw_invuln;
    n.guard = f->guard_flags;
    n.combo_end = f->combo_end;
    n.defence_allowed = f->defence_allowed;
    n.down = f->down;
    n.x = f->pos_x;
    n.y = f->pos_y;
    g_snaps[f == &Battle.fighters[0] ? 0 : 1].push_back(n);
}

// Starts a round with the stand-in on both sides and lets the entry stand apply.
inline void StartWith(int32_t id0, int32_t id1 = 0) {
    HarnessSetup setup;
    setup.fighter_id[0] = id0;
    setup.fighter_id[1] = id1;
    HarnessStartRound(setup);
    StandInSharedStatesOn = true;
    HarnessStepFight();
    g_snaps[0].clear();
    g_snaps[1].clear();
    StandInScript[0].after_state = RecordSnap;
    StandInScript[1].after_state = RecordSnap;
}

struct HitParams {
    int32_t stun = 0;
    int32_t knockback = 0;
    int32_t launch = 0;
    int32_t recovery = 1;
    int32_t dir = -1;
    int32_t by_object = 0;
};

// Writes the reaction parameters as the hit chain does and applies the reaction.
inline void React(Fighter* f, int32_t reaction, const HitParams& h) {
    StateRecord* s = &f->state;
    s->knockback_dir = h.dir;
    s->stun = h.stun;
    s->knockback = h.knockback;
    s->launch = h.launch;
    s->recovery = h.recovery;
    s->hit_by_object = h.by_object;
    s->ko_hit = 0;
    s->reaction_locals[0] = 0;
    s->step_frame = 0;
    for (int32_t& v : s->frame_locals) v = 0;
    ApplyReaction(f, reaction);
}

// Puts the fighter into a state at once, as a throw or connect would.
inline void EnterNow(Fighter* f, int32_t state) { SetStateNow(state, f); }

// Steps fight frames until the side's current state is no longer `state`
// (at most `limit`); returns the number of frames in which its routine ran.
inline int RunWhileIn(Fighter* f, int32_t state, int limit = 400) {
    int side = f == &Battle.fighters[0] ? 0 : 1;
    size_t before = g_snaps[side].size();
    for (int i = 0; i < limit && f->state.current == state; ++i) HarnessStepFight();
    int frames = 0;
    for (size_t i = before; i < g_snaps[side].size(); ++i)
        if (g_snaps[side][i].state == state) ++frames;
    return frames;
}

// Steps fight frames while the side's current state is one of `states`.
inline void RunWhileAny(Fighter* f, std::initializer_list<int32_t> states, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
        bool in = false;
        for (int32_t s : states) in = in || f->state.current == s;
        if (!in) return;
        HarnessStepFight();
    }
}

inline std::vector<Snap> SnapsIn(int side, int32_t state) {
    std::vector<Snap> out;
    for (const Snap& n : g_snaps[side])
        if (n.state == state) out.push_back(n);
    return out;
}

// Kinds 0..19 open for the next pass, system and both power cancels not.
inline bool RecoveryWindowsOpen(const Snap& n) {
    for (int k = 0; k <= 19; ++k)
        if (n.windows[k] != 1) return false;
    return n.windows[ACTION_KIND_SYSTEM] != 1 && n.windows[ACTION_KIND_POWER_CANCEL] != 1 &&
           n.windows[ACTION_KIND_HALF_POWER_CANCEL] != 1;
}

inline bool NoWindowOpen(const Snap& n) {
    for (int k = 0; k < ACTION_KIND_COUNT; ++k)
        if (n.windows[k] != 0 && n.windows[k] != 255) return false;
    return true;
}
