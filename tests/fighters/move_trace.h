#pragma once
// One move of side 0 played through the fight frame (fight_fixture.h) and
// written down frame by frame: the step and frame its script ran on and what
// it declared there (invulnerability, counter window, strike, posture), the
// power, the objects it let out, and the frames it stood frozen. Tables of
// moves then say, as a move's step table does, on which steps it is
// invulnerable, strikes or can be countered, and where its objects come out.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/fight_fixture.h"
#include "fighters/roster.h"
#include "tools/shared/joined.h"

namespace move_test {

// Steps of a move as bits: Steps(2, 5) is steps 2 to 5.
using StepSet = uint64_t;
constexpr StepSet Steps(int from, int to) {
    StepSet set = 0;
    for (int s = from; s <= to; ++s) set |= StepSet{1} << s;
    return set;
}
constexpr StepSet Step(int s) { return Steps(s, s); }
constexpr StepSet NEVER = 0;

// "0-4, 9": numbers in rising order as a failing row prints them.
inline std::string Spans(const std::vector<int>& items) {
    std::string text;
    for (size_t i = 0; i < items.size();) {
        size_t last = i;
        while (last + 1 < items.size() && items[last + 1] == items[last] + 1) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(items[i]);
        if (last > i) text += Joined('-', items[last]);
        i = last + 1;
    }
    return text.empty() ? "none" : text;
}

inline std::string StepList(StepSet set) {
    std::vector<int> steps;
    for (int s = 0; s < 64; ++s) {
        if ((set >> s & 1) != 0) steps.push_back(s);
    }
    return Spans(steps);
}

// "mak 130": whose move a failing row is.
inline std::string MoveLabel(int32_t fighter, int32_t state) {
    return std::string(FighterCodeTable[fighter]) + " " + std::to_string(state);
}

// What one frame of the move declared, on the step and frame its script ran.
struct TracedFrame {
    int32_t step;
    int32_t frame;
    int16_t dx, dy;  // what the frame moved the fighter, dx times its facing
    bool strike_invuln;
    bool ground_throw_invuln;
    bool air_throw_invuln;
    bool counter;
    bool active;
    bool airborne;
    bool pushable;
    uint16_t power;       // after the frame
    uint8_t half_cancel;  // frames the half power cancel stays open, after the frame
};

// An object the move let out, seen after the frame that spawned it (its own
// first frame has run): where from the fighter's place before that frame.
struct TracedSpawn {
    int ran;  // index of the frame among the move's frames
    int32_t kind;
    uint8_t arg;
    int32_t param;
    int16_t dx;  // times the fighter's facing
    int16_t dy;
    int16_t view_dx;  // from the view's left edge, times the facing
};

struct MoveTrace {
    std::vector<TracedFrame> frames;  // the frames it ran, the last the one that asked for the next state
    std::vector<TracedSpawn> spawns;
    AttackData entry_attack = {};  // as its first frame left it
    int32_t next = 0;              // the state it asked for last
    int frozen = 0;                // frames side 0 stood frozen meanwhile
    int opponent_frozen = 0;       // frames the opponent did

    StepSet Seen() const {
        StepSet set = 0;
        for (const TracedFrame& f : frames) set |= Step(f.step);
        return set;
    }
    // The steps on which `what` held on some frame (on) and failed on some (off).
    template <typename What>
    void Split(What what, StepSet* on, StepSet* off) const {
        *on = *off = 0;
        for (const TracedFrame& f : frames) (what(f) ? *on : *off) |= Step(f.step);
    }
    // The frames on which the half power cancel is open.
    std::vector<int> HalfCancelFrames() const {
        std::vector<int> open;
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].half_cancel != 0) open.push_back((int)i);
        }
        return open;
    }
    // The first frame on which the power differs from `before`; -1 none.
    int PowerChangedAt(uint16_t before) const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].power != before) return (int)i;
        }
        return -1;
    }
};

// `what` held on exactly the steps of `expected` among those the move ran.
template <typename What>
void ExpectSteps(const MoveTrace& trace, StepSet expected, What what, const std::string& label) {
    StepSet on = 0, off = 0;
    trace.Split(what, &on, &off);
    const StepSet seen = trace.Seen();
    EXPECT_EQ(StepList(on), StepList(expected & seen)) << label << ": the steps it holds on";
    EXPECT_EQ(StepList(off), StepList(seen & ~expected)) << label << ": the steps it does not";
}

// The steps on which a move is out of reach of strikes, ground throws and
// air throws, can be countered, strikes, is in the air and cannot be pushed.
struct StepProfile {
    StepSet strike;
    StepSet ground_throw;
    StepSet air_throw;
    StepSet counter;
    StepSet active;
    StepSet airborne;
    StepSet unpushable;
};

inline void ExpectProfile(const MoveTrace& t, const StepProfile& p, const std::string& label) {
    ExpectSteps(
        t, p.strike, [](const TracedFrame& f) { return f.strike_invuln; }, label + " strike-invulnerable");
    ExpectSteps(
        t, p.ground_throw, [](const TracedFrame& f) { return f.ground_throw_invuln; },
        label + " ground-throw-invulnerable");
    ExpectSteps(
        t, p.air_throw, [](const TracedFrame& f) { return f.air_throw_invuln; }, label + " air-throw-invulnerable");
    ExpectSteps(
        t, p.counter, [](const TracedFrame& f) { return f.counter; }, label + " counter window");
    ExpectSteps(
        t, p.active, [](const TracedFrame& f) { return f.active; }, label + " striking");
    ExpectSteps(
        t, p.airborne, [](const TracedFrame& f) { return f.airborne; }, label + " airborne");
    ExpectSteps(
        t, p.unpushable, [](const TracedFrame& f) { return !f.pushable; }, label + " unpushable");
}

// What the first frame of `step` moved the fighter: a hop's or a dash's start.
inline void ExpectFirstMove(const MoveTrace& t, int32_t step, int16_t dx, int16_t dy, const std::string& label) {
    bool seen = false;
    for (const TracedFrame& f : t.frames) {
        if (f.step != step || f.frame != 0) continue;
        seen = true;
        EXPECT_EQ(f.dx, dx) << label;
        EXPECT_EQ(f.dy, dy) << label;
    }
    EXPECT_TRUE(seen) << label << ": step " << step << " never began";
}

// A defence timer that runs (0xffff is one that ran out).
inline bool Running(uint16_t timer) { return timer != 0 && timer != 0xffff; }

// Hit reactions as SetHitReactions gives them to the stand, crouch and air
// cases: (type, stun, knock-back, launch, recovery); type 0: the defaults of
// the attack's declaration, not looked at.
struct Reaction {
    int32_t type;
    uint8_t stun;
    int8_t knockback;
    int8_t launch;
    int32_t recovery;
};

// An attack as a move or an object declares it: (flags, class, damage,
// strength, spark kind), its reactions, and what a ModifyAttack or a repeat
// reaction changes (0: as the declaration leaves it, not looked at); flags
// ATTACK_FLAGS_MARKER for a move that only marks itself a threat.
struct Declared {
    uint32_t flags;
    int32_t attack_class = 0;
    uint16_t damage = 0;
    uint8_t strength = 0;
    int32_t spark = 0;
    Reaction reaction = {};
    uint8_t combo_percent = 0;
    int32_t freeze_kind = 0;
    int32_t spark_variant = 0;
    uint8_t repeat_limit = 0;  // with the repeat case's reaction
    Reaction repeat = {};
    // The move sets no reactions: the cases hold what the declaration gives
    // a strength-6 attack (STRENGTH_6_CASES).
    bool strength_6_cases = false;
};
// The stand, crouch and air cases of a strength-6 declaration.
constexpr Reaction STRENGTH_6_CASES[3] = {{8, 6, 6, 0, 1}, {10, 6, 6, 0, 1}, {11, 6, 4, 4, 2}};
constexpr Declared MARKER = {ATTACK_FLAGS_MARKER};
constexpr Declared NO_ATTACK = {ATTACK_FLAGS_UNDECLARED};  // an object that never strikes

inline void ExpectReaction(const HitCase& c, const Reaction& r, const std::string& label) {
    EXPECT_EQ(c.type, r.type) << label;
    EXPECT_EQ(c.stun, r.stun) << label;
    EXPECT_EQ(c.knockback, r.knockback) << label;
    EXPECT_EQ(c.launch, r.launch) << label;
    EXPECT_EQ(c.recovery, r.recovery) << label;
}

inline void ExpectDeclared(const AttackData& a, const Declared& d, const std::string& label) {
    EXPECT_EQ(a.flags, d.flags) << label;
    if (d.flags == ATTACK_FLAGS_MARKER || d.flags == ATTACK_FLAGS_UNDECLARED) return;
    EXPECT_EQ(a.attack_class, d.attack_class) << label;
    EXPECT_EQ(a.stand_case.damage, d.damage) << label;
    EXPECT_EQ(a.strength, d.strength) << label;
    EXPECT_EQ(a.spark_kind, d.spark) << label;
    if (d.combo_percent != 0) {
        EXPECT_EQ(a.combo_percent, d.combo_percent) << label;
    }
    if (d.freeze_kind != 0) {
        EXPECT_EQ(a.freeze_kind, d.freeze_kind) << label;
    }
    if (d.spark_variant != 0) {
        EXPECT_EQ(a.spark_variant, d.spark_variant) << label;
    }
    if (d.reaction.type != 0) {
        for (const HitCase* c : {&a.stand_case, &a.crouch_case, &a.air_case}) ExpectReaction(*c, d.reaction, label);
    }
    if (d.strength_6_cases) {
        EXPECT_EQ(d.strength, 6) << label;
        ExpectReaction(a.stand_case, STRENGTH_6_CASES[0], label + " stand case");
        ExpectReaction(a.crouch_case, STRENGTH_6_CASES[1], label + " crouch case");
        ExpectReaction(a.air_case, STRENGTH_6_CASES[2], label + " air case");
    }
    if (d.repeat_limit != 0) {
        EXPECT_EQ(a.repeat_limit, d.repeat_limit) << label;
        ExpectReaction(a.repeat_case, d.repeat, label + " repeat case");
    }
}

// Action kinds as bits, and those an attack opens when it lands.
using KindSet = uint32_t;
constexpr KindSet Kinds(std::initializer_list<int> kinds) {
    KindSet set = 0;
    for (int k : kinds) set |= KindSet{1} << k;
    return set;
}
inline KindSet OnHitKinds(const AttackData& a) {
    KindSet set = 0;
    for (int k = 0; k < ACTION_KIND_COUNT; ++k) set |= a.hit_action_flags[k] == 1 ? KindSet{1} << k : 0;
    return set;
}

// A row of a table of moves: the steps the move runs, how many frames
// (freezes not counted; 0 where a landing ends it, not counted) and what it
// declares on its steps.
struct ProfileRow {
    int32_t fighter;
    int32_t state;
    StepSet seen;
    int frames;
    StepProfile on;  // strike, ground throw, air throw invulnerable; counter; striking; airborne; unpushable
};

inline void ExpectProfileRow(const MoveTrace& t, const ProfileRow& r) {
    const std::string label = MoveLabel(r.fighter, r.state);
    EXPECT_EQ(StepList(t.Seen()), StepList(r.seen)) << label;
    if (r.frames != 0) {
        EXPECT_EQ((int)t.frames.size(), r.frames) << label;
    }
    EXPECT_EQ(t.next, STATE_STAND) << label;
    ExpectProfile(t, r.on, label);
}

// What a move declares on its first frame, the power it gains or pays and
// on which of its frames (the first 0), the frames it and its opponent stand
// frozen, and its frames with the half power cancel open.
struct PriceRow {
    int32_t fighter;
    int32_t state;
    uint16_t power;  // before
    Declared attack;
    KindSet on_hit;  // the kinds a landed strike opens; ignored for a marker
    uint16_t after;
    int changed_at;
    int frozen;
    int opponent_frozen;
    std::vector<int> half_cancel;
};

inline void ExpectPriceRow(const MoveTrace& t, const PriceRow& r) {
    const std::string label = MoveLabel(r.fighter, r.state);
    ASSERT_FALSE(t.frames.empty()) << label;
    ExpectDeclared(t.entry_attack, r.attack, label);
    if (r.attack.flags != ATTACK_FLAGS_MARKER) {
        EXPECT_EQ(OnHitKinds(t.entry_attack), r.on_hit) << label;
    }
    EXPECT_EQ(t.PowerChangedAt(r.power), r.changed_at) << label;
    EXPECT_EQ(t.frames.back().power, r.after) << label;
    EXPECT_EQ(t.frozen, r.frozen) << label;
    EXPECT_EQ(t.opponent_frozen, r.opponent_frozen) << label;
    EXPECT_EQ(t.HalfCancelFrames(), r.half_cancel) << label;
}

// An object a move lets out: on which of its frames (the first 0), of what
// kind, clash strength and parameter, where from the fighter (or from the
// view's left edge), seen after the object's own first frame.
struct MoveOut {
    int ran;
    int32_t kind;
    uint8_t arg;
    int32_t param;
    bool from_view;
    int16_t dx;  // ahead (times the fighter's facing)
    int16_t dy;
};
struct OutRow {
    int32_t fighter;
    int32_t state;
    std::vector<MoveOut> out;
};

inline void ExpectOutRow(const MoveTrace& t, const OutRow& r) {
    const std::string label = MoveLabel(r.fighter, r.state);
    ASSERT_EQ(t.spawns.size(), r.out.size()) << label;
    for (size_t i = 0; i < r.out.size(); ++i) {
        const MoveOut& e = r.out[i];
        const TracedSpawn& s = t.spawns[i];
        EXPECT_EQ(s.ran, e.ran) << label << " object " << i;
        EXPECT_EQ(s.kind, e.kind) << label << " object " << i;
        EXPECT_EQ(s.arg, e.arg) << label << " object " << i;
        EXPECT_EQ(s.param, e.param) << label << " object " << i;
        EXPECT_EQ(e.from_view ? s.view_dx : s.dx, e.dx) << label << " object " << i;
        EXPECT_EQ(s.dy, e.dy) << label << " object " << i;
    }
}

// What the first frame of a step of a move moved the fighter.
struct FirstMoveRow {
    int32_t fighter;
    int32_t state;
    int32_t step;
    int16_t dx;  // forward
    int16_t dy;
};

class MoveFight : public fight_test::FighterFight {
protected:
    explicit MoveFight(int32_t own) : FighterFight(own) {}

    // Plays side 0's `state`, requested already, from its first frame until
    // the frame that asks for the next state (or `limit` frames), side 0
    // holding `pad`.
    MoveTrace Play(int32_t state, int limit = 600, uint8_t pad = 0) {
        MoveTrace trace;
        Fighter* f = F0();
        for (int i = 0; i < limit; ++i) {
            const bool entering = f->state.current != state;
            const int32_t step = entering ? 0 : f->state.step;
            const int32_t frame = entering ? 0 : f->state.step_frame;
            const int16_t x = f->pos_x, y = f->pos_y;
            // The frame packs the live objects to the front before the state
            // pass, so what it spawns lies past them.
            int live = 0;
            for (const GameObject& o : Battle.objects) live += o.owner != OBJECT_OWNER_FREE ? 1 : 0;
            const int16_t view_x = (int16_t)(FighterWorld(f)->camera.x * 10);
            Hold(pad);
            if (IsFighterFrozen(F1())) ++trace.opponent_frozen;
            if (f->state.current != state) break;
            // The freeze is taken at the start of the frame, before the state pass.
            if (IsFighterFrozen(f)) {
                ++trace.frozen;
                continue;
            }
            TracedFrame m = {};
            // A script that moved on at the start of its frame (a landing) has
            // run the step it is on now.
            m.step = f->state.step_frame > 0 ? f->state.step : step;
            m.frame = f->state.step_frame > 0 ? f->state.step_frame - 1 : frame;
            m.dx = (int16_t)((f->pos_x - x) * f->facing);
            m.dy = (int16_t)(f->pos_y - y);
            m.strike_invuln = Running(f->strike_invuln);
            m.ground_throw_invuln = Running(f->ground_throw_invuln);
            m.air_throw_invuln = Running(f->air_throw_invuln);
            m.counter = f->counter_window > 0;
            m.active = f->attack.active != 0;
            m.airborne = f->airborne == 1;
            m.pushable = f->pushable == 1;
            m.power = f->power;
            m.half_cancel = f->action_windows[ACTION_KIND_HALF_POWER_CANCEL];
            if (trace.frames.empty()) trace.entry_attack = f->attack;
            for (int s = live; s < OBJECT_SLOTS; ++s) {
                const GameObject& o = Battle.objects[s];
                if (o.owner != 0 || o.type < 2) continue;
                trace.spawns.push_back({(int)trace.frames.size(), o.type, o.arg, o.param,
                                        (int16_t)((o.pos_x - x) * f->facing), (int16_t)(o.pos_y - y),
                                        (int16_t)((o.pos_x - view_x) * f->facing)});
            }
            trace.frames.push_back(m);
            const int32_t next = f->state.pending_a != 0 ? f->state.pending_a : f->state.pending_b;
            if (next != 0) {
                trace.next = next;
                break;
            }
        }
        return trace;
    }

    // Side 0 (and side 1) become `fighter`, side 0 plays `state` with `power`
    // and the opponent far ahead out of every strike's reach; in the air side
    // 0 hangs high up first.
    MoveTrace PlayAlone(int32_t fighter, int32_t state, uint16_t power, bool air = false) {
        own_id = opponent_id = fighter;
        FighterFight::EnterAlone(state, air);
        F0()->power = power;
        return Play(state);
    }
};

}  // namespace move_test
