// The headless battle stepper: the game's own match and round set-up and the
// battle scene's own frames, with scripted pads.
#include <cstring>

#include "battle/battle_scene.h"
#include "engine/declare.h"
#include "engine/state_machine.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"

uint8_t HarnessPad[2];
uint32_t HarnessRoundSerial;

namespace {

// The kit joypad each scripted side reads; a side that is not scripted reads
// a device number no pad has.
constexpr int32_t SCRIPTED_PAD[2] = {1, 2};
constexpr int32_t NO_PAD = 0;
constexpr int SCRIPTED_LINES = 8;  // up, down, left, right, A..D

void ScriptPads() {
    KitSetPadState(SCRIPTED_PAD[0], HarnessPad[0]);
    KitSetPadState(SCRIPTED_PAD[1], HarnessPad[1]);
}

// Bit j of the scripted pad state is line j, so HarnessPad needs no mapping.
void SetUpInputs(int side, bool scripted) {
    InputConfig* config = &Game.settings.inputs[side];
    config->device = scripted ? SCRIPTED_PAD[side] : NO_PAD;
    for (int j = 0; j < INPUT_CONFIG_LINES; ++j) config->masks[j] = j < SCRIPTED_LINES ? 1 << j : 0;
}

// What the previous frame leaves declared, as if the fighters had stood there.
void SetDeclarationsAsLeft(Fighter* f) {
    f->camera_mode = CAMERA_FOLLOW;
    f->bound_margin_front = 0xffff;
    f->bound_margin_back = 0xffff;
    f->pushable = POSTURE_UNSET;
    ResetAttackOnStateEntry(&f->attack);
    f->throw_priority = 255;
    f->throw_x = f->throw_y = f->throw_reach_x = f->throw_reach_y = -1;
    f->guard_flags = 255;
    f->sprite = -1;
    f->overlay_sprite = -1;
    f->box_frame = -1;
}

}  // namespace

void HarnessStartRound(const HarnessSetup& setup) {
    ++HarnessRoundSerial;
    std::memset(&Battle, 0, sizeof Battle);
    std::memset(&Game, 0, sizeof Game);
    SeedGameRandom(setup.seed);
    KitSelectHeadless();  // scripted pads; nothing when a kit already runs
    HarnessPad[0] = HarnessPad[1] = 0;
    ScriptPads();
    for (int side = 0; side < 2; ++side) {
        PlayerSlot* slot = &Game.players[side];
        slot->side = static_cast<uint8_t>(side);
        const int32_t id = setup.fighter_id[side];
        slot->fighter_id = id < 0 || id >= FIGHTER_IDS ? FIGHTER_RAN : id;
        slot->colour = static_cast<uint8_t>(side);
        slot->cpu = setup.cpu[side] ? 1 : 0;
        SetUpInputs(side, setup.scripted_input[side]);
    }
    Game.game_mode = MODE_VERSUS;
    SetUpMatchFighters(&Game, &Battle);
    InitRound(&Game, &Battle);
    Battle.round_call = setup.round_call;
    // Where the round set-up leaves the camera; the first update clamps it.
    Battle.camera.x = 490;
    Battle.camera.y = 7295;
    for (Fighter& f : Battle.fighters) {
        SetDeclarationsAsLeft(&f);
        StandInLoadBoxFrames(&f);
    }
    StandInInstall(setup.stand_in[0], setup.stand_in[1]);
    for (Fighter& f : Battle.fighters) RequestStateA(setup.entry_state, &f);
}

void HarnessStepFight() {
    ScriptPads();
    RunFightFrame(&Game, &Battle);
}

void HarnessStepIntro() {
    ScriptPads();
    RunIntroFrame(&Game, &Battle);
}

void HarnessStepRoundEnd() {
    ScriptPads();
    RunRoundEndFrame(&Game, &Battle);
}

void HarnessStepPause() { RunPauseFrame(&Game, &Battle); }

void HarnessRunFights(int frames) {
    for (int i = 0; i < frames; ++i) HarnessStepFight();
}
