// A replay reproduces its match: two humans fight from scripted pads while
// the replay menu's recording runs, the replay is saved and scanned, then
// played back from the menu, and every fight frame of the playback matches
// the original one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/replay_menu.h"
#include "frontend/scenes.h"
#include "frontend_fixture.h"
#include "harness/harness.h"
#include "harness/standin_actions.h"
#include "shell/system.h"

namespace {

constexpr int RECORDED_FRAMES = 1500;
constexpr int SLOT = 7;

// What must be the same on a frame of the original and of the playback.
struct Snapshot {
    int32_t state[2], step[2], step_frame[2];
    int16_t x[2], y[2];
    uint16_t life[2], power[2], guard[2];
    int16_t held_a[2];
    uint32_t objects;  // hash of the object table
};

uint32_t Hash(const void* data, size_t size) {
    uint32_t h = 2166136261u;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 16777619u;
    return h;
}

Snapshot Take() {
    Snapshot s{};
    for (int side = 0; side < 2; ++side) {
        const Fighter* f = &Battle.fighters[side];
        s.state[side] = f->state.current;
        s.step[side] = f->state.step;
        s.step_frame[side] = f->state.step_frame;
        s.x[side] = f->pos_x;
        s.y[side] = f->pos_y;
        s.life[side] = f->life;
        s.power[side] = f->power;
        s.guard[side] = f->guard_gauge;
        s.held_a[side] = f->held[INPUT_A];
    }
    s.objects = Hash(Battle.objects, sizeof Battle.objects);
    return s;
}

std::string Differences(const Snapshot& a, const Snapshot& b) {
    std::string out;
    char line[128];
    for (int side = 0; side < 2; ++side) {
        std::snprintf(line, sizeof line, "side %d state %d/%d step %d/%d frame %d/%d x %d/%d y %d/%d life %d/%d\n",
                      side, a.state[side], b.state[side], a.step[side], b.step[side], a.step_frame[side],
                      b.step_frame[side], a.x[side], b.x[side], a.y[side], b.y[side], a.life[side], b.life[side]);
        out += line;
    }
    return out;
}

bool Same(const Snapshot& a, const Snapshot& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Pad bits of the default masks.
constexpr int UP = 0x8, DOWN = 0x1, LEFT = 0x2, RIGHT = 0x4, A = 0x10;

// Each side walks in when far and otherwise plays moves the stand-in has,
// picked by its own little generator: strikes, crouches, jumps, both special
// motions and backing off.
class Player {
public:
    explicit Player(uint32_t seed) : state_(seed) {}

    // distance to the opponent, and whether the opponent is to the right.
    int Next(int distance, bool opponent_right) {
        forward_ = opponent_right ? RIGHT : LEFT;
        back_ = opponent_right ? LEFT : RIGHT;
        if (queue_.empty() && distance > 1800) Add(forward_, 8);
        if (queue_.empty()) Plan();
        const int bits = queue_.front();
        queue_.erase(queue_.begin());
        return bits;
    }

private:
    void Add(int bits, int frames) { queue_.insert(queue_.end(), frames, bits); }

    void Plan() {
        state_ = state_ * 1103515245u + 12345u;
        switch ((state_ >> 16) % 8) {
        case 0: Add(forward_, 10); break;
        case 1: Add(A, 3), Add(0, 12); break;
        case 2: Add(forward_ | A, 4), Add(0, 10); break;
        case 3: Add(DOWN, 15), Add(0, 2); break;
        case 4: Add(UP | forward_, 4), Add(0, 30); break;
        case 5: Add(DOWN, 3), Add(DOWN | forward_, 3), Add(forward_ | A, 3), Add(0, 20); break;
        case 6: Add(DOWN, 3), Add(DOWN | back_, 3), Add(back_ | A, 3), Add(0, 30); break;
        default: Add(back_, 12); break;
        }
    }

    uint32_t state_;
    int forward_ = RIGHT, back_ = LEFT;
    std::vector<int> queue_;
};

class ReplayReproduction : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        WriteArchives("data/rep.bin", "data/rep.pal", REPLAY_MENU_IMAGES, "wave/rep.bin", REPLAY_MENU_SOUNDS);
        SetDefaultSettings(&Game.settings);
        Game.settings.inputs[0].device = 1;
        Game.settings.inputs[1].device = 2;
    }
    void TearDown() override {
        ReplayRecordSlot = REPLAY_SLOT_NONE;
        ReplayPlaySlot = REPLAY_SLOT_NONE;
        FrontendTest::TearDown();
    }

    // The title's replay entry: replay mode, both sides human, into the menu,
    // then down to the slot with the given choice, confirmed.
    static void ChooseSlotFromTheMenu(bool play) {
        Game.game_mode = MODE_REPLAY;
        Game.players[0].cpu = Game.players[1].cpu = 0;
        ChangeScene(SCENE_REPLAY_MENU, 1);
        for (int i = 0; i < 30 && Game.phase != REPLAY_MENU_MODE; ++i) Frame();
        if (play) Frame({INPUT_DOWN});
        Frame({INPUT_A});
        for (int i = 0; i < SLOT; ++i) Frame({INPUT_DOWN});
        Frame({INPUT_A});
        for (int i = 0; i < 30 && Game.scene == SCENE_REPLAY_MENU; ++i) Frame();
    }

    // What the battle's match and round set-up would do, on the stepper,
    // keeping the game state the menus and the select scene left.
    static void StartBattle() {
        const GameState kept = Game;
        HarnessSetup setup;
        setup.seed = 4321;
        setup.fighter_id[0] = kept.players[0].fighter_id;
        setup.fighter_id[1] = kept.players[1].fighter_id;
        setup.scripted_input[0] = setup.scripted_input[1] = false;  // both human, from the pads
        HarnessStartRound(setup);
        Game.game_mode = kept.game_mode;
        Game.settings = kept.settings;
        Game.rounds = kept.rounds;
        Game.stage = kept.stage;
        Game.training_life = kept.training_life;
        Game.training_power = kept.training_power;
        Game.show_damage = kept.show_damage;
        Game.sound_on = kept.sound_on;
        Game.scene = kept.scene;
        for (int side = 0; side < 2; ++side) Game.players[side].colour = kept.players[side].colour;
        StandInActionsInstall(0);
        StandInActionsInstall(1);
    }
};

TEST_F(ReplayReproduction, APlayedBackReplayMatchesTheOriginalFrameByFrame) {
    // Recording: the menu starts it, the select scene picks ran and ray.
    Game.training_life = 7;
    Game.training_power = 2;
    ChooseSlotFromTheMenu(false);
    ASSERT_EQ(Game.scene, SCENE_SELECT);
    ASSERT_EQ(ReplayRecordSlot, SLOT);
    Game.players[0].fighter_id = 0;
    Game.players[1].fighter_id = 4;
    Game.players[0].colour = 2;
    Game.players[1].colour = 1;
    Game.rounds = 1;
    Game.stage = 5;
    StartBattle();
    Player p0(11), p1(29);
    std::vector<Snapshot> original;
    int object_frames = 0, hits = 0, states = 0;
    for (int f = 0; f < RECORDED_FRAMES; ++f) {
        const int distance = std::abs(F0()->pos_x - F1()->pos_x);
        // The harness hands these to joypads 1 and 2, which the kept
        // settings read through the default masks.
        HarnessPad[0] = static_cast<uint8_t>(p0.Next(distance, F1()->pos_x > F0()->pos_x));
        HarnessPad[1] = static_cast<uint8_t>(p1.Next(distance, F0()->pos_x > F1()->pos_x));
        const Snapshot before = Take();
        HarnessStepFight();
        original.push_back(Take());
        const Snapshot& now = original.back();
        object_frames += now.objects != before.objects;
        for (int side = 0; side < 2; ++side) {
            hits += now.state[side] == STATE_HIT_STUN && before.state[side] != STATE_HIT_STUN;
            states += now.state[side] != before.state[side];
        }
    }
    // The match was a real one: moves, hits, projectiles.
    EXPECT_GT(states, 150);
    EXPECT_GT(hits, 5);
    EXPECT_GT(object_frames, 50);
    SaveReplayFile();  // the match end

    // Playback: scanned and chosen in the menu, straight into the battle.
    ReplayRecordSlot = REPLAY_SLOT_NONE;
    std::memset(&ReplayBuffer, 0, sizeof ReplayBuffer);
    ChooseSlotFromTheMenu(true);
    ASSERT_EQ(Game.scene, SCENE_BATTLE);
    ASSERT_EQ(ReplayPlaySlot, SLOT);
    EXPECT_EQ(ReplayBuffer.frame_count, RECORDED_FRAMES) << "one stored frame per fight frame";
    ExpectMatchSetUp({{0, 4}, {2, 1}, 1, 5});
    EXPECT_EQ(ReplayBuffer.training_life, 7);
    EXPECT_EQ(ReplayBuffer.training_power, 2);
    StartBattle();
    // The pads are ignored while a replay plays.
    HarnessPad[0] = HarnessPad[1] = 0xFF;
    int played = 0;
    for (int f = 0; f < RECORDED_FRAMES; ++f) {
        HarnessStepFight();
        ++played;
        const Snapshot now = Take();
        ASSERT_TRUE(Same(now, original[f])) << "fight frame " << f << "\n" << Differences(now, original[f]);
        // The battle ends a playback when the frame index reaches the stored
        // count less one: the last stored frame is not played.
        if (ReplayFrame == ReplayBuffer.frame_count - 1) break;
    }
    EXPECT_EQ(played, RECORDED_FRAMES - 1);
}

}  // namespace
