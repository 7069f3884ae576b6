// The headless battle stepper: one table of passes in frame order.
#include <cstring>
#include <string>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/input_sampling.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "shell/game_state.h"
#include "shell/random.h"

uint8_t HarnessPad[2];

// Fills the fighters' input arrays of the scripted sides from HarnessPad, as
// the game's input sampling does from a pad: edges, press timers, hold counts
// and the derived forward/back/neutral/B+C lines.
void HarnessPass_HarnessScriptedInputs(BattleWorld* world);

#define QV_PASS_HOOK(name) extern void HarnessPass_##name(BattleWorld* world) __attribute__((weak));

// name, intro, fight, round end, pause. Drawing, HUD and sound passes are left out.
#define QV_PASS_TABLE(X)                                                 \
    X(ClearEffectSoundFlags, 1, 1, 1, 0)                                 \
    X(UpdateRoundCall, 0, 1, 1, 0)                                       \
    X(UpdateRoundResult, 0, 1, 1, 0)                                     \
    X(UpdateBattleStats, 0, 1, 0, 0)                                     \
    X(RefillTrainingGauges, 0, 1, 0, 0)                                  \
    X(RefillReplayGauges, 0, 1, 0, 0)                                    \
    X(CountDownFreeze, 1, 1, 1, 0)                                       \
    X(LatchFreezeRequests, 1, 1, 1, 0)                                   \
    X(UpdateGaugesAndState, 1, 1, 1, 0)                                  \
    X(UpdatePowerUp, 1, 1, 1, 0)                                         \
    X(UpdateTimedGuard, 1, 1, 1, 0)                                      \
    X(UpdateParry, 1, 1, 1, 0)                                           \
    X(UpdatePushGuard, 1, 1, 1, 0)                                       \
    X(UpdateOpponentSide, 1, 1, 1, 0)                                    \
    X(ClearInputs, 1, 0, 1, 0)                                           \
    X(SampleInputs, 0, 1, 0, 0)                                          \
    X(HarnessScriptedInputs, 0, 1, 0, 0)                                 \
    X(RecordReplayFrame, 0, 1, 0, 0)                                     \
    X(RecognizeCommands, 0, 1, 0, 0)                                     \
    X(RecordInputHistory, 0, 1, 0, 0)                                    \
    X(RecordLearningTable, 0, 1, 0, 0)                                   \
    X(RunCpuPlayers, 0, 1, 0, 0)                                         \
    X(ClearButtonsDuringCall, 0, 1, 0, 0)                                \
    X(ClearCommandsDuringCall, 0, 1, 0, 0)                               \
    X(ClearInputsAfterDecision, 0, 1, 0, 0)                              \
    X(ClearCommandsAfterDecision, 0, 1, 0, 0)                            \
    X(RunTransitions, 0, 1, 0, 0)                                        \
    X(ClearVoiceRequests, 1, 1, 1, 0)                                    \
    X(RegenGuardGauge, 1, 1, 1, 0)                                       \
    X(CompactObjects, 1, 1, 1, 0)                                        \
    X(ApplyTurn, 1, 1, 1, 0)                                             \
    X(ApplyPendingStateA, 1, 1, 1, 0)                                    \
    X(ApplyPendingStateB, 1, 1, 1, 0)                                    \
    X(ResetFrameMotion, 1, 1, 1, 0)                                      \
    X(ResetPosture, 1, 1, 1, 0)                                          \
    X(ClearSprites, 1, 1, 1, 0)                                          \
    X(CountDownActionWindows, 1, 1, 1, 0)                                \
    X(ClearAttackActive, 1, 1, 1, 0)                                     \
    X(ClearThrow, 1, 1, 1, 0)                                            \
    X(CountDownDefence, 1, 1, 1, 0)                                      \
    X(ClearVibrate, 1, 1, 1, 0)                                          \
    X(RunFighterStates, 1, 1, 1, 0)                                      \
    X(RecordAfterImages, 1, 1, 1, 0)                                     \
    X(UpdateCamera, 1, 1, 1, 0)                                          \
    X(ApplyMotions, 1, 1, 1, 0)                                          \
    X(PushFightersApart, 1, 1, 1, 0)                                     \
    X(ResolveThrows, 1, 1, 1, 0)                                         \
    X(RunObjects, 1, 1, 1, 0)                                            \
    X(RunEmptyPass7, 1, 1, 1, 1)                                         \
    X(RunEmptyPass8, 1, 1, 1, 1)                                         \
    X(DefaultUnsetSprites, 1, 1, 1, 0)                                   \
    X(ExpireActionWindows, 1, 1, 1, 1)                                   \
    X(RunEmptyPass1, 1, 1, 1, 1)                                         \
    X(RunEmptyPass2, 1, 1, 1, 1)                                         \
    X(RunEmptyPass3, 1, 1, 1, 1)                                         \
    X(RunEmptyPass4, 1, 1, 1, 1)                                         \
    X(RunEmptyPass5, 1, 1, 1, 1)                                         \
    X(RunEmptyPass6, 1, 1, 1, 1)                                         \
    X(UpdateShakeAndParticles, 1, 1, 1, 0)                               \
    X(UpdateScreenEffects, 1, 1, 1, 0)                                   \
    X(UpdateEffects, 1, 1, 1, 0)                                         \
    /* drawing passes run here in the game; the hit tests follow them */ \
    X(ResolveHitsOnObjects, 0, 1, 0, 0)                                  \
    X(ResolveFighterHits, 0, 1, 0, 0)                                    \
    X(ResolveAttackClash, 0, 1, 0, 0)                                    \
    X(ResolveClashBoxHits, 0, 1, 0, 0)                                   \
    X(ResolveObjectClash, 0, 1, 0, 0)                                    \
    X(ResolveObjectHits, 0, 1, 0, 0)

#define QV_DECLARE_HOOK(name, i, f, e, p) QV_PASS_HOOK(name)
QV_PASS_TABLE(QV_DECLARE_HOOK)

namespace {

struct PassEntry {
    const char* name;
    void (*pass)(BattleWorld*);  // null when the hook is not linked in
    bool intro;
    bool fight;
    bool round_end;
    bool pause;
};

#define QV_PASS_ENTRY(name, i, f, e, p) {#name, HarnessPass_##name, i != 0, f != 0, e != 0, p != 0},
const PassEntry kPasses[] = {QV_PASS_TABLE(QV_PASS_ENTRY)};

enum Phase { PHASE_INTRO, PHASE_FIGHT, PHASE_ROUND_END, PHASE_PAUSE };

void RunPhase(Phase phase) {
    for (const PassEntry& p : kPasses) {
        bool runs = false;
        switch (phase) {
        case PHASE_INTRO: runs = p.intro; break;
        case PHASE_FIGHT: runs = p.fight; break;
        case PHASE_ROUND_END: runs = p.round_end; break;
        case PHASE_PAUSE: runs = p.pause; break;
        }
        if (runs && p.pass != nullptr) p.pass(&Battle);
    }
}

void ScriptSide(Fighter* f, uint8_t pad) { ApplyHeldLines(f, pad); }

HarnessSetup g_setup;

}  // namespace

void HarnessPass_HarnessScriptedInputs(BattleWorld* world) {
    for (int side = 0; side < 2; ++side) {
        if (g_setup.scripted_input[side]) ScriptSide(&world->fighters[side], HarnessPad[side]);
    }
}

void HarnessStepFight() { RunPhase(PHASE_FIGHT); }
void HarnessStepIntro() { RunPhase(PHASE_INTRO); }
void HarnessStepRoundEnd() { RunPhase(PHASE_ROUND_END); }
void HarnessStepPause() { RunPhase(PHASE_PAUSE); }

void HarnessRunFights(int frames) {
    for (int i = 0; i < frames; ++i) HarnessStepFight();
}

const char* HarnessMissingPasses() {
    static std::string missing;
    missing.clear();
    for (const PassEntry& p : kPasses) {
        if (p.fight && p.pass == nullptr) {
            if (!missing.empty()) missing += ' ';
            missing += p.name;
        }
    }
    return missing.c_str();
}

bool HarnessHasPass(const char* name) {
    for (const PassEntry& p : kPasses) {
        if (std::strcmp(p.name, name) == 0) return p.pass != nullptr;
    }
    return false;
}

static void SetUpFighter(Fighter* f, int side, int32_t id) {
    f->player = &Game.players[side];
    f->opponent = &Battle.fighters[1 - side];
    // match set-up
    f->power = 0;
    f->round_wins = 0;
    f->voice_request_priority = 0;
    f->voice_request = -1;
    f->voice_playing_priority = 0;
    f->voice_playing = -1;
    // round set-up
    f->life = MaxLifeTable[id];
    f->guard_gauge = 10000;
    f->defence = 100;
    f->combo_end = 255;
    f->combo_start_life = f->life;
    f->shown_life = f->life;
    f->damage_scale = 10000;
    f->combo_display_timer = 255;
    f->combo_display_hits = 255;
    f->combo_display_damage = -1;
    f->combo_display_scale = 0xffff;
    f->flash_kind = 1;
    f->after_image_frames = 255;
    for (AfterImage& a : f->after_images) a.sprite = -1;
    f->ko = 255;
    f->pos_x = side == 0 ? 6600 : 9600;
    f->pos_y = 7599;
    f->facing = side == 0 ? 1 : -1;
    f->opponent_side = f->facing;
    for (CommandState& c : f->commands) c.step_timer = 1;
    f->motion.mode = MOTION_ENDED;
    f->power_up_mode = POWER_UP_NONE;
    f->power_up_frames = f->power_up_frames_start = 0xffff;
    f->power_up_end_frames = f->power_up_end_frames_start = 0xffff;
    f->timed_guard_window = 255;
    f->timed_guard_cooldown = 255;
    f->parry_type = 255;
    f->parry_second_input = 255;
    f->parry_window = 255;
    f->parry_cooldown = 255;
    f->parry_mark = 255;
    f->push_guard_request = 255;
    f->push_guard_free = 255;
    f->push_guard_lockout = 255;
    for (PopupText& p : f->popup_messages) p.text = 255;
    ResetFighterFlags(f);
    f->draw_layer = 3;
    // declarations start as the per-frame resets leave them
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
    StandInLoadBoxFrames(f);
}

void HarnessStartRound(const HarnessSetup& setup) {
    g_setup = setup;
    std::memset(&Battle, 0, sizeof Battle);
    std::memset(&Game, 0, sizeof Game);
    SeedGameRandom(setup.seed);
    HarnessPad[0] = HarnessPad[1] = 0;
    for (int side = 0; side < 2; ++side) {
        PlayerSlot* slot = &Game.players[side];
        slot->side = (uint8_t)side;
        slot->fighter_id = setup.fighter_id[side];
        slot->cpu = setup.scripted_input[side] ? 1 : 0;
    }
    Game.game_mode = MODE_VERSUS;
    Battle.round_call = setup.round_call;
    Battle.round_result = 255;
    Battle.decision_frames = 0xffff;
    Battle.match_result = 255;
    Battle.camera.x = 490;
    Battle.camera.y = 7295;                 // as the round set-up leaves it; the first update clamps it
    for (GameObject& o : Battle.objects) {  // as the round set-up empties the table
        DeleteObject(&o);
        FreeObject(&o);
    }
    for (int side = 0; side < 2; ++side) {
        int32_t id = setup.fighter_id[side];
        SetUpFighter(&Battle.fighters[side], side, id < 0 || id >= FIGHTER_IDS ? 0 : id);
    }
    StandInInstall(setup.stand_in[0], setup.stand_in[1]);
    for (Fighter& f : Battle.fighters) RequestStateA(setup.entry_state, &f);
}
