// Two stand-ins stepped headless: one played by the computer-player frame,
// the other by a recorded input buffer played back as a replay.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/input_sampling.h"
#include "frontend/replay_data.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

struct FightLog {
    std::vector<unsigned char> world;
    int cpu_presses = 0;
    int cpu_moves = 0;
    int replay_states = 0;
};

FightLog Fight(uint32_t seed, int frames) {
    HarnessSetup setup;
    setup.seed = seed;
    setup.fighter_id[0] = FIGHTER_RAN;
    setup.fighter_id[1] = FIGHTER_MIK;
    setup.scripted_input[0] = false;  // side 0 reads the replay buffer
    setup.cpu[1] = true;              // side 1 is a computer side
    HarnessStartRound(setup);
    Game.settings.values[SETTING_DIFFICULTY] = 2;

    // Side 0's recorded buttons: walk in, strike, crouch, jump, back off.
    std::memset(&ReplayBuffer, 0, sizeof ReplayBuffer);
    const uint8_t pattern[] = {PAD_RIGHT, PAD_RIGHT,          PAD_RIGHT, PAD_A,    0,
                               PAD_DOWN,  PAD_UP | PAD_RIGHT, 0,         PAD_LEFT, PAD_A};
    for (int f = 0; f < frames; ++f) ReplayBuffer.inputs[f][0] = pattern[(f / 8) % sizeof pattern];
    ReplayBuffer.inputs[0][1] = 0xff;  // the computer side's bytes are never read
    Game.game_mode = MODE_REPLAY;
    ReplayPlaySlot = 0;
    ReplayFrame = 0;

    FightLog run;
    int32_t last_state = F0()->state.current;
    int32_t last_cpu_x = F1()->pos_x;
    for (int f = 0; f < frames; ++f) {
        HarnessStepFight();
        // The replay recorder steps the frame index after each fight frame.
        ++ReplayFrame;
        EXPECT_EQ(F0()->held[INPUT_A], (ReplayBuffer.inputs[f][0] >> INPUT_A) & 1) << f;
        run.cpu_presses += F1()->pressed[INPUT_A];
        run.cpu_moves += F1()->pos_x != last_cpu_x;
        run.replay_states += F0()->state.current != last_state;
        last_state = F0()->state.current;
        last_cpu_x = F1()->pos_x;
    }
    run.world.resize(sizeof Battle);
    std::memcpy(run.world.data(), &Battle, sizeof Battle);
    uint32_t random_state = GameRandomState();
    run.world.insert(run.world.end(), reinterpret_cast<unsigned char*>(&random_state),
                     reinterpret_cast<unsigned char*>(&random_state) + sizeof random_state);
    return run;
}

TEST(PlayersStepper, ComputerAgainstReplayRepeatsItself) {
    FightLog a = Fight(4242, 900);
    FightLog b = Fight(4242, 900);
    EXPECT_TRUE(a.world == b.world);
    // Both sides really played.
    EXPECT_GT(a.cpu_presses, 0);
    EXPECT_GT(a.cpu_moves, 0);
    EXPECT_GT(a.replay_states, 5);
    EXPECT_EQ(a.cpu_presses, b.cpu_presses);
}

}  // namespace
