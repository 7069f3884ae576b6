#pragma once
// A fighter against an opponent through the real fight frame: both sides run
// their own fighter code and their pads are scripted. Every box frame gets the
// same small boxes (body, one attack box in front, one vulnerable box), so
// strikes that are active at close range land and throws reach.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/checks.h"
#include "fighters/roster.h"
#include "harness/harness.h"
#include "shell/game_state.h"

namespace fight_test {

inline void SetBox(Box* b, int16_t x, int16_t y, int16_t half_width, int16_t half_height) {
    b->x = x;
    b->y = y;
    b->half_width = half_width;
    b->half_height = half_height;
}

// Centres are (position / 10 + 2 * offset) in pixels; two fighters 80 pixels
// apart touch bodies and are in reach of each other's attack box.
inline void LoadPlainBoxes(Fighter* f) {
    for (BoxFrame& frame : f->box_frames) {
        frame = BoxFrame{};
        SetBox(&frame.boxes[0], 0, -45, 20, 45);   // body
        SetBox(&frame.boxes[1], 30, -45, 25, 20);  // attack
        SetBox(&frame.boxes[5], 0, -45, 24, 48);   // vulnerable
    }
}

// The first live object of this kind owned by `side`, or null; and how many there are.
inline GameObject* FirstObject(int32_t kind, int side = 0) {
    for (GameObject& o : Battle.objects) {
        if (o.owner == side && o.type == kind) return &o;
    }
    return nullptr;
}
inline int ObjectsOf(int32_t kind, int side = 0) {
    int n = 0;
    for (const GameObject& o : Battle.objects) n += (o.owner == side && o.type == kind) ? 1 : 0;
    return n;
}

// A fighter nothing can strike: its vulnerable boxes are taken away.
inline void TakeVulnerableBoxes(Fighter* f) {
    for (BoxFrame& frame : f->box_frames) frame.boxes[5] = Box{};
}

// Words of bytes folded into a hash; any byte that differs changes it.
inline uint64_t HashWords(uint64_t h, const unsigned char* from, const unsigned char* to) {
    for (; from + sizeof(uint64_t) <= to; from += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, from, sizeof word);
        h = (h ^ word) * 1099511628211ull;
    }
    for (; from < to; ++from) h = (h ^ *from) * 1099511628211ull;
    return h;
}

// Which of two records a link points at: 0 or 1, 2 for anything else.
template <typename T>
inline uint64_t LinkIndex(const T* link, const T* pair) {
    return link == &pair[0] ? 0 : link == &pair[1] ? 1 : 2;
}

// The world's bytes hashed, but for the box frames (a fight loads them once
// and nothing changes them, and they are most of the world). A fighter's two
// links are hashed as which record they point at, not where that lies in
// memory, so a frame hashes the same in every run of any build.
inline uint64_t WorldHash() {
    const auto* at = reinterpret_cast<const unsigned char*>(&Battle);
    uint64_t h = 1469598103934665603ull;
    for (const Fighter& f : Battle.fighters) {
        static_assert(offsetof(Fighter, opponent) == offsetof(Fighter, player) + sizeof(f.player));
        h = HashWords(h, at, reinterpret_cast<const unsigned char*>(&f.player));
        const uint64_t links[2] = {LinkIndex<PlayerSlot>(f.player, Game.players),
                                   LinkIndex<Fighter>(f.opponent, Battle.fighters)};
        h = HashWords(h, reinterpret_cast<const unsigned char*>(links), reinterpret_cast<const unsigned char*>(links + 2));
        h = HashWords(h, reinterpret_cast<const unsigned char*>(&f.opponent + 1),
                      reinterpret_cast<const unsigned char*>(&f.box_frames[0]));
        at = reinterpret_cast<const unsigned char*>(&f.box_frames[BOX_FRAMES]);
    }
    return HashWords(h, at, reinterpret_cast<const unsigned char*>(&Battle + 1));
}

// Frames' world hashes folded into one value (FNV-1a over their bytes, in
// order): a whole run pinned to one number.
inline uint64_t FoldHashes(const std::vector<uint64_t>& hashes) {
    uint64_t fold = 0xcbf29ce484222325ull;
    for (uint64_t h : hashes) {
        for (int byte = 0; byte < 8; ++byte) {
            fold ^= (h >> (8 * byte)) & 0xff;
            fold *= 0x100000001b3ull;
        }
    }
    return fold;
}

// Pad bits for side 0, which starts on the left facing right.
constexpr uint8_t FWD = PAD_RIGHT;
constexpr uint8_t BACK = PAD_LEFT;
// The side-1 opponent, on the right, faces left: its forward is left.
constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;

// Kinds of effect a frame spawned (the ring slots written during it).
inline std::vector<int32_t> EffectsOfFrame(uint8_t index_before) {
    std::vector<int32_t> kinds;
    for (uint8_t i = index_before; i != Battle.effect_write_index; i = (uint8_t)((i + 1) % EFFECT_SLOTS)) {
        kinds.push_back(Battle.effects[i].kind);
    }
    return kinds;
}

// The line a fighter says on stderr, once per state id, for an id its
// dispatcher has no function for.
inline std::string NoFunctionLine(int32_t fighter, int32_t state) {
    return std::string(FighterCodeTable[fighter]) + ": state " + std::to_string(state) +
           " has no state function; nothing runs\n";
}
// `said` holds that line in a build that reports such ids and lacks it in
// one that does not.
inline void ExpectNoFunctionSaid(const std::string& said, int32_t fighter, int32_t state) {
    EXPECT_EQ(said.find(NoFunctionLine(fighter, state)) != std::string::npos, REPORTS_STATES_WITHOUT_ENTRY)
        << FighterCodeTable[fighter] << " " << state << " said: " << said;
}
// `said` is that line alone, however many frames ran, or nothing at all.
inline void ExpectNoFunctionSaidOnce(const std::string& said, int32_t fighter, int32_t state) {
    EXPECT_EQ(said, REPORTS_STATES_WITHOUT_ENTRY ? NoFunctionLine(fighter, state) : std::string())
        << FighterCodeTable[fighter] << " " << state;
}

class FighterFight : public ::testing::Test {
protected:
    explicit FighterFight(int32_t own) : own_id(own), opponent_id(own) {}

    void SetUp() override { Start(); }
    void TearDown() override { DispatchTestHook = nullptr; }

    // Side 0 is own_id, side 1 opponent_id unless an id is given; the entry
    // state is requested through pending state A as the round set-up does.
    void Start(int32_t opponent = -1, int32_t entry = STATE_STAND, uint32_t seed = 1) {
        HarnessSetup setup;
        setup.seed = seed;
        setup.fighter_id[0] = own_id;
        setup.fighter_id[1] = opponent < 0 ? opponent_id : opponent;
        setup.stand_in[0] = false;
        setup.stand_in[1] = false;
        setup.entry_state = entry;
        HarnessStartRound(setup);
        LoadPlainBoxes(F0());
        LoadPlainBoxes(F1());
    }

    // Side 0 (and side 1) become `fighter`, the round started afresh: for
    // tables whose rows serve several fighters.
    void As(int32_t fighter) {
        own_id = opponent_id = fighter;
        Start();
    }

    // Runs fight frames with side 0 holding `pad` (side 1 holds nothing).
    void Hold(uint8_t pad, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            HarnessPad[0] = pad;
            HarnessStepFight();
        }
    }

    // Runs fight frames until side 0 is in `state`; the frames run, or -1.
    int RunUntil(int32_t state, int limit, uint8_t pad = 0) {
        for (int i = 1; i <= limit; ++i) {
            Hold(pad);
            if (F0()->state.current == state) return i;
        }
        return -1;
    }

    // Sends side 0 into `state` from the next frame on, as a state's own
    // request would; its windows are shut first so that the transition pass
    // does not replace the request.
    static void Enter(int32_t state, bool keep_variant = false) {
        CloseActionWindows(F0()->action_windows);
        if (keep_variant) RequestStateB(state, F0());
        else RequestStateA(state, F0());
    }

    // Side 0 in `state` from the next frame on; returns after that frame.
    void EnterNow(int32_t state) {
        Hold(0, 2);
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, state);
    }

    // Puts the opponent `pixels` in front of side 0.
    void Close(int pixels) {
        F1()->pos_x = (int16_t)(F0()->pos_x + pixels * 10);
        F0()->opponent_side = 1;
        F1()->opponent_side = -1;
    }

    // Side 0 grabs the standing opponent from close by: forward + C.
    void Grab() {
        Hold(0, 2);
        Close(80);
        Hold(FWD | PAD_C);
        ASSERT_EQ(F0()->state.current, STATE_THROW);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    }

    // Both sides jump straight up and rise for `frames` (12: near the top),
    // then hold nothing.
    void BothJump(int frames = 12) {
        for (int i = 0; i < frames; ++i) {
            HarnessPad[1] = i < 2 ? PAD_UP : 0;
            Hold(i < 2 ? PAD_UP : 0);
        }
        HarnessPad[1] = 0;
    }

    // Both jump straight up; side 0 grabs the opponent near the top of the jump.
    void AirGrab() {
        Hold(0, 2);
        Close(80);
        BothJump();
        Hold(FWD | PAD_C);
        ASSERT_EQ(F0()->state.current, STATE_AIR_THROW);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    }

    // One frame with the opponent holding `pad`.
    void OpponentHolds(uint8_t pad) {
        HarnessPad[1] = pad;
        Hold(0);
    }

    // Frames of side 0 in `state`, counted from the frame it entered, until it leaves.
    int FramesIn(int32_t state, int limit, uint8_t pad = 0) {
        int frames = 0;
        for (int i = 0; i < limit && F0()->state.current == state; ++i) {
            Hold(pad);
            ++frames;
        }
        return frames;
    }

    // Side 0 high in the air, hanging there with an air jump, `air_dashes`
    // air dashes, an air attack and an air special left: an air normal runs
    // to its end.
    void Hanging(uint8_t air_dashes = 0) {
        Hold(0, 2);
        Fighter* f = F0();
        Enter(STATE_FALL, true);
        f->pos_y = 3000;
        SetMotion(f, 0, 0, 0, 0, MOTION_GRAVITY);
        SetAirMoveFlags(f, 1, air_dashes != 0 ? 1 : 0, 1, 1);
        SetAirMoveCounts(f, 1, air_dashes, 1, 1);
        Hold(0);
    }

    // The opponent far ahead of side 0 and out of reach of every strike.
    static void OpponentOutOfReach() {
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        TakeVulnerableBoxes(F1());
    }

    // Side 0 in `state` from the next frame, the opponent out of reach; in
    // the air side 0 hangs high up first.
    void EnterAlone(int32_t state, bool air = false) {
        Start();
        if (air) Hanging();
        else Hold(0, 2);
        OpponentOutOfReach();
        Enter(state);
    }

    // Both sides become `fighter`, side 0 standing with the opponent out of reach.
    void AsAlone(int32_t fighter) {
        As(fighter);
        Hold(0, 2);
        OpponentOutOfReach();
    }

    // Frames of side 0 in `state` up to and including the one that requests
    // the next state; the counter window's frames among them.
    void Measure(int32_t state, int* frames, int* counter_frames) {
        *frames = *counter_frames = 0;
        for (int i = 0; i < 200 && F0()->state.current == state; ++i) {
            Hold(0);
            ++*frames;
            if (F0()->counter_window != 0) ++*counter_frames;
            if (F0()->state.pending_a != 0 || F0()->state.pending_b != 0) return;
        }
    }

    // The box frame side 0 shows on the first frame it runs each step of
    // `state`, entered from the next frame on, until it leaves the state or
    // `limit` frames have run: one per step, -1 for a step it never ran. A
    // step it comes back to (a loop) keeps what its first frame showed.
    std::vector<int32_t> BoxFramesOfSteps(int32_t state, int limit = 400) {
        std::vector<int32_t> boxes;
        Enter(state);
        for (int i = 0; i < limit; ++i) {
            // The entry frame runs step 0; a frame after the last runs the next state.
            const bool entry = F0()->state.current != state;
            const int32_t step = entry ? 0 : F0()->state.step;
            const int32_t frame = F0()->state.step_frame;
            Hold(0);
            if (F0()->state.current != state) break;
            // A frozen frame runs nothing and keeps the last frame's picture.
            if (!entry && F0()->state.step == step && F0()->state.step_frame == frame) continue;
            if (step >= (int32_t)boxes.size()) boxes.resize((size_t)step + 1, -1);
            if (boxes[(size_t)step] == -1) boxes[(size_t)step] = F0()->box_frame;
        }
        return boxes;
    }

    // Lowers of the opponent's life while side 0 plays `state` from 80 pixels away.
    int HitsOn(int32_t state) {
        Start();
        Hold(0, 2);
        Close(80);
        Enter(state);
        int hits = 0;
        uint16_t life = F1()->life;
        for (int i = 0; i < 150; ++i) {
            Hold(0);
            if (F1()->life != life) ++hits;
            life = F1()->life;
            if (F0()->state.current != state && !IsFighterFrozen(F0())) break;
        }
        return hits;
    }

    // Opponent's life lost at each hit until side 0 leaves `state`.
    std::vector<int> HitsUntilOut(int32_t state, int* frames) {
        std::vector<int> hits;
        *frames = 0;
        uint16_t life = F1()->life;
        while (F0()->state.current == state && *frames < 400) {
            Hold(0);
            ++*frames;
            if (F1()->life != life) hits.push_back(life - F1()->life);
            life = F1()->life;
        }
        return hits;
    }

    // Side 0 heals from standing with `life`: D with the stick let go.
    void StartHeal(uint16_t life) {
        Hold(0, 2);
        F0()->life = life;
        Hold(PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_HEAL);
    }

    // Side 0 falling from high up with a vertical speed that stays, after its
    // first frame of the fall.
    void FallWith(int16_t vy, int32_t variant) {
        Start();
        Hold(0, 2);
        Enter(STATE_FALL, true);
        F0()->state.variant = variant;
        F0()->pos_y = 3000;
        SetMotion(F0(), 0, vy, 0, 0, MOTION_GRAVITY);  // no gravity: the speed stays
        Hold(0);
    }

    // Side 0 entered into `state` from standing, for a state its dispatcher
    // has no function for: three frames later it is still there with nothing
    // declared (the engine's default picture, posture unset) and nothing
    // requested. Returns what was said on stderr meanwhile.
    std::string ExpectRunsNothing(int32_t state) {
        Start();
        Hold(0, 2);
        Enter(state);
        testing::internal::CaptureStderr();
        Hold(0, 3);
        std::string said = testing::internal::GetCapturedStderr();
        const Fighter* f = F0();
        EXPECT_EQ(f->state.current, state);
        EXPECT_EQ(f->sprite, 0) << state << ": the engine's default picture";
        EXPECT_EQ(f->airborne, POSTURE_UNSET) << state;
        EXPECT_EQ(f->state.pending_a, 0) << state;
        return said;
    }

    // Side 0, already in a state whose function branches on the variant, is
    // given a variant with no branch: for three frames it stays in the state
    // with its step and frame where they were and nothing requested.
    void ExpectUnknownVariantRunsNothing(int32_t variant) {
        Fighter* f = F0();
        const int32_t state = f->state.current;
        f->state.variant = variant;
        const int32_t step = f->state.step;
        const int32_t frame = f->state.step_frame;
        Hold(0, 3);
        EXPECT_EQ(f->state.current, state);
        EXPECT_EQ(f->state.step, step) << state;
        EXPECT_EQ(f->state.step_frame, frame) << state;
        EXPECT_EQ(f->state.pending_a, 0) << state;
    }

    // Side 0 powers up by down, down-forward, forward + D.
    void StartQuarterCirclePowerUp() {
        Hold(0, 2);
        Hold(PAD_DOWN);
        Hold(PAD_DOWN | FWD);
        Hold(FWD | PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    }

    int32_t own_id;       // the fighter under test, on side 0
    int32_t opponent_id;  // side 1 unless a test says otherwise: the same fighter
};

}  // namespace fight_test
