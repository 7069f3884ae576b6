// Match set-up, round set-up and the match end: the only places a battle
// resets its world. Power, round wins and the voice state are set per match
// and carry over from round to round; everything else is set per round.
#include <cstdio>

#include "battle/battle_load.h"
#include "battle/battle_scene.h"
#include "battle/draw_world.h"
#include "battle/effects.h"
#include "battle/services.h"
#include "engine/commands.h"
#include "engine/damage.h"
#include "engine/gauges.h"
#include "engine/input_sampling.h"
#include "engine/learning.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/roster.h"
#include "frontend/replay_data.h"
#include "shell/game_state.h"
#include "shell/system.h"

namespace {

// CheckMatchSetUp accepts a rounds setting from 0 up to this value; anything larger makes the
// set-up fail.
constexpr uint8_t MAX_ROUNDS_SETTING = 2;  // rounds to win minus 1

// Side 0 starts at START_X_SIDE0 with facing +1 and side 1 at START_X_SIDE1 with facing -1, so the
// two start facing opposite ways.
constexpr int16_t START_X[2] = {START_X_SIDE0, START_X_SIDE1};
constexpr int8_t START_FACING[2] = {+1, -1};

// Resets everything a fighter carries within one round; power, round wins and the voice state are
// left as SetUpMatchFighters or the last round set them. Life and defence come from the fighter
// id's table rows.
void ResetRoundFighter(Fighter* f, int side) {
    const int32_t id = FighterIdRow(f);
    f->life = MaxLifeTable[id];
    f->guard_gauge = 10000;
    SetAirMoveFlags(f, 0, 0, 0, 0);
    SetAirMoveCounts(f, 0, 0, 0, 0);
    f->defence = DefencePercentTable[id];
    f->power_rate_frames = 0;
    f->power_rate = 0;

    // Combo bookkeeping, both as attacker and as defender.
    f->was_hit = 0;
    f->combo_end = 255;
    f->combo_hits = 0;
    // These copies are taken after life is set, so they hold the full life of the new round; moved
    // above it, they would hold last round's remaining life.
    f->combo_start_life = f->life;
    f->shown_life = f->life;
    // Power is not reset per round, so the shown power starts at whatever power carried over.
    f->shown_power = f->power;
    f->damage_scale = 10000;
    f->scale_restore = 0;
    for (int16_t& m : f->combo_moves) m = 0;
    // 255 is COMBO_NONE, the value at which DrawComboCounter draws nothing, so no counter from the
    // last round is shown.
    f->combo_display_timer = 255;
    f->combo_display_hits = 255;
    f->combo_display_damage = -1;
    f->combo_display_scale = 0xffff;
    f->down = 0;
    f->chip_hits = 0;
    f->guarded_hits = 0;
    f->guard_regen_delay = 0;
    f->guard_regen_rate = 0;
    f->power_cancels_used = 0;
    f->half_power_cancels_used = 0;

    // Presentation.
    f->vibrate = 0;
    f->flash_kind = 1;
    f->flash_timer = 0;
    f->after_image_mode = 0;
    f->after_image_frames = 255;
    for (AfterImage& a : f->after_images) {
        a.x = 0;
        a.y = 0;
        a.facing = 0;
        a.sprite = -1;
    }

    // Place.
    f->ko = KO_STANDING;
    f->pos_x = START_X[side];
    f->pos_y = START_Y;
    f->opponent_side = START_FACING[side];
    f->facing = START_FACING[side];
    f->turn_request = 0;
    f->mash_level = 0;
    // Command states are cleared only after facing is set, so they start from the round's facing.
    ResetCommandStates(f);

    // Freezes and the screen effect.
    f->action_freeze = 0;
    f->action_freeze_request = 0;
    f->freeze = 0;
    f->freeze_request = 0;
    f->object_freeze = 0;
    f->object_freeze_request = 0;
    f->freeze_exempt = 0;
    f->freeze_exempt_request = 0;
    f->screen_effect = 0;
    f->screen_effect_timer = 0;
    for (ScreenEffectPoint& p : f->screen_effect_points) p = ScreenEffectPoint{0, 0};
    for (int32_t& v : f->screen_effect_values) v = 0;

    // Motion: the own record ended, the other two cleared.
    f->motion.mode = MOTION_ENDED;
    f->saved_motion.mode = MOTION_CLEARED;
    f->push_motion.mode = MOTION_CLEARED;
    f->airborne = 0;
    f->crouching = 0;

    // Power-up and the defence systems, all idle.
    f->power_up_mode = POWER_UP_NONE;
    f->power_up_frames = 0xffff;
    f->power_up_frames_start = 0xffff;
    f->power_up_end_frames = 0xffff;
    f->power_up_end_frames_start = 0xffff;
    f->timed_guard_reset = 0;
    f->timed_guard_window = 255;
    f->timed_guard_kind = 0;
    f->timed_guard_cooldown = 255;
    f->timed_guard_down = 0;
    f->timed_guard_back = 0;
    f->parry_reset = 0;
    f->parry_type = 255;
    f->parry_context = 0;
    f->parry_second_input = 255;
    f->parry_window = 255;
    f->parry_cooldown = 255;
    f->push_guard_reset = 0;
    f->push_guard_request = 255;
    f->push_guard_free = 255;
    f->push_guard_lockout = 255;
    f->push_guard_down = 0;
    f->push_guard_back = 0;

    ClearPopupTexts(f);
    ResetFighterFlags(f);
    f->draw_layer = 3;

    // Statistics of the round.
    f->frames_fought = 0;
    f->best_combo_damage = 0;
    f->best_combo_hits = 0;
    for (auto& row : f->states_used) row[0] = row[1] = 0;
}

// Prints one line to stderr for a bad value and returns `good` unchanged, so the caller can
// combine several checks.
bool CheckValue(bool good, const char* caller, const char* what, int32_t value) {
    if (!good) std::fprintf(stderr, "%s: %s %d is not playable\n", caller, what, value);
    return good;
}

}  // namespace

// Checks both sides' fighter id and colour and the rounds setting. On any failure it sets
// EXIT_LOAD_FAILED and returns false, and the caller stops before changing anything else.
bool CheckMatchSetUp(GameState* game, const char* caller) {
    bool good = true;
    for (int side = 0; side < 2; ++side) {
        const PlayerSlot* slot = &game->players[side];
        // CheckValue comes first in the `&&`, so it runs even after an earlier check failed and
        // every bad value gets reported.
        good = CheckValue(FighterHasCode(slot->fighter_id), caller, "fighter id", slot->fighter_id) && good;
        good = CheckValue(slot->colour < COLOUR_VARIANTS, caller, "colour", slot->colour) && good;
    }
    good = CheckValue(game->rounds <= MAX_ROUNDS_SETTING, caller, "rounds", game->rounds) && good;
    if (!good) game->exit_code = EXIT_LOAD_FAILED;
    return good;
}

// Links each fighter to its player slot and to the other fighter, then clears power and round
// wins. These are per-match values that ResetRoundFighter leaves alone.
void SetUpMatchFighters(GameState* game, BattleWorld* world) {
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &world->fighters[side];
        f->player = &game->players[side];
        f->opponent = &world->fighters[1 - side];
        f->power = 0;
        f->round_wins = 0;
        f->voice_request_priority = 0;
        f->voice_request = -1;
        f->voice_playing_priority = 0;
        f->voice_playing = -1;
        // ray's target y outlives each round start; a match starts it from 0.
        SetFighterFlagWord(f, FIGHTER_FLAG_RAY_TARGET_Y, 0);
    }
}

// On a failed check, the battle phase stays where it was and only the exit code changes.
void InitMatch(GameState* game, BattleWorld* world) {
    if (!CheckMatchSetUp(game, "match set-up")) return;
    SetUpMatchFighters(game, world);
    game->history_last_dir = 0;
    for (uint8_t& d : game->history_dirs) d = 0;
    for (uint8_t& b : game->history_buttons) b = 0;
    game->pause_cursor = 0;
    SetBattlePhase(game, BATTLE_PHASE_ROUND_INIT);
}

// Runs before every round. It resets the round markers, clears effects and inputs, resets both
// fighters, and deletes and frees every object. It then requests each fighter's entry state and
// starts the fade.
void InitRound(GameState* game, BattleWorld* world) {
    world->round_call = ROUND_CALL_OVER;
    world->round_result = ROUND_UNDECIDED;
    world->decision_frames = DECISION_NOT_YET;
    world->demo_frames = 0;
    world->match_result = MATCH_RESULT_NONE;
    InitCameraAndParticles(world);
    ClearEffects(world);
    ClearEffectSoundFlags(world);
    ClearInputs(world);
    for (int side = 0; side < 2; ++side) ResetRoundFighter(&world->fighters[side], side);
    for (GameObject& o : world->objects) {
        DeleteObject(&o);
        FreeObject(&o);
    }
    // Only a match's first round outside training opens with the intro poses.
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    // Round wins survive ResetRoundFighter, so both being 0 means the match's first round. For
    // example, after a round won 1-0, f0->round_wins is 1 and both fighters enter STATE_STAND.
    const bool first_round = f0->round_wins == 0 && f1->round_wins == 0 && game->game_mode != MODE_TRAINING;
    const int32_t entry = first_round ? STATE_INTRO : STATE_STAND;
    RequestStateA(entry, f0);
    RequestStateA(entry, f1);
    CloseActionWindows(f0->action_windows);
    CloseActionWindows(f1->action_windows);
    game->fade = BATTLE_FADE_STEPS;
    SetBattlePhase(game, BATTLE_PHASE_ROUND_INTRO);
}

// Records the winner, saves each side's learning table keyed by its own and its opponent's fighter
// id, saves the replay, then picks the next scene from match_result.
void EndMatch(GameState* game, BattleWorld* world) {
    // After a quit from an undecided round this is ROUND_UNDECIDED (255).
    game->match_winner = world->round_result;
    for (int side = 0; side < 2; ++side) {
        Fighter* f = &world->fighters[side];
        SaveLearningTable(f, f->player->fighter_id, f->opponent->player->fighter_id);
    }
    SaveReplayFile();
    int32_t next;
    switch (world->match_result) {
    case MATCH_RESULT_QUIT_TO_TITLE: next = SCENE_TITLE; break;
    case MATCH_RESULT_QUIT_TO_REPLAY_MENU: next = SCENE_REPLAY_MENU; break;
    default: next = SCENE_SELECT; break;  // decided, or back to select
    }
    ChangeScene(next, 1);
}
