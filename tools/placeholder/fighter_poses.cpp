// The poses a fighter's pictures and box frames show, learnt by playing its
// states through the game's own fight frame (see fighter_poses.h).
#include "tools/placeholder/fighter_poses.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <map>
#include <memory>

#include "battle/battle_scene.h"
#include "engine/dispatch.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/poses.h"
#include "engine/reactions.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/checks.h"
#include "fighters/roster.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

constexpr int16_t FLOOR_Y = 7599;      // tenths of a pixel
constexpr int16_t HANG_Y = 3000;       // high enough for an air move to run out before landing
constexpr int16_t APART = 800;         // tenths: close enough for strikes to land and throws to take
constexpr int SETTLE_FRAMES = 2;       // standing before a take begins
constexpr int TAKE_FRAMES = 150;       // the longest take: a launch, the fall, lying and getting up
constexpr int UNDECLARED_FRAMES = 3;   // a state that declares nothing runs no code of the fighter's
// Common poses 13..16 (flat, bounce and lying twice) lie on the floor.
constexpr int32_t FIRST_FLOOR_POSE = 13;
constexpr int32_t LAST_FLOOR_POSE = 16;

// Every box frame is the same plain frame while the takes run, so a strike
// at close range lands and the opponent's reactions are seen too.
void LoadTakeBoxes(Fighter* f) {
    for (BoxFrame& frame : f->box_frames) {
        frame = BoxFrame{};
        frame.boxes[0] = Box{0, -45, 20, 45};   // body
        frame.boxes[1] = Box{30, -45, 25, 20};  // attack
        frame.boxes[5] = Box{0, -45, 24, 48};   // vulnerable
    }
}

// A fresh round of the fighter against itself, both standing APART from each
// other; side 0 on the floor or hanging high in the air.
void StartTake(int32_t id, bool hanging) {
    std::memset(&Battle, 0, sizeof Battle);
    std::memset(&Game, 0, sizeof Game);
    SeedGameRandom(1);
    for (int side = 0; side < 2; ++side) {
        PlayerSlot* slot = &Game.players[side];
        slot->side = static_cast<uint8_t>(side);
        slot->fighter_id = id;
        slot->colour = static_cast<uint8_t>(side);
        Game.settings.inputs[side].device = 0;  // no pad: nobody presses anything
    }
    Game.game_mode = MODE_VERSUS;
    SetUpMatchFighters(&Game, &Battle);
    InitRound(&Game, &Battle);
    Battle.round_call = ROUND_CALL_OVER;
    for (Fighter& f : Battle.fighters) {
        f.sprite = -1;
        f.box_frame = -1;
        LoadTakeBoxes(&f);
        RequestStateA(STATE_STAND, &f);
    }
    for (int i = 0; i < SETTLE_FRAMES; ++i) RunFightFrame(&Game, &Battle);
    Fighter* f = &Battle.fighters[0];
    Battle.fighters[1].pos_x = static_cast<int16_t>(f->pos_x + APART);
    f->opponent_side = 1;
    Battle.fighters[1].opponent_side = -1;
    if (hanging) {
        CloseActionWindows(f->action_windows);
        RequestStateB(STATE_FALL, f);
        f->pos_y = HANG_Y;
        SetMotion(f, 0, 0, 0, 0, MOTION_GRAVITY);
        SetAirMoveFlags(f, 1, 0, 1, 1);
        SetAirMoveCounts(f, 1, 0, 1, 1);
        RunFightFrame(&Game, &Battle);
    }
}

bool IsAttackState(int32_t s) {
    if (s == STATE_THROW_ATTEMPT || s == STATE_AIR_THROW_ATTEMPT || s == STATE_THROW || s == STATE_AIR_THROW)
        return false;
    return (s >= STATE_STAND_A && s <= STATE_AIR_COMMAND_NORMAL) || (s >= STATE_SPECIAL_FIRST && s <= STATE_SUPER_2);
}

bool OnFloorPose(Fighter* f) {
    for (int32_t pose = FIRST_FLOOR_POSE; pose <= LAST_FLOOR_POSE; ++pose) {
        if (f->sprite == GetPoseSprite(f, pose)) return true;
    }
    return false;
}

// What the fighter is doing on this frame, from its state, posture and attack.
PoseFamily FamilyOf(Fighter* f) {
    const int32_t s = f->state.current;
    const bool air = f->airborne == 1;
    const bool crouch = f->crouching == 1;
    if (f->attack.active != 0 && IsAttackState(s)) {
        if (air) return POSE_AIR_STRIKE;
        if (crouch) return POSE_CROUCH_STRIKE;
        const uint32_t guard = f->attack.flags & (ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH);
        if (f->attack.flags != ATTACK_FLAGS_UNDECLARED && guard == ATTACK_GUARD_STAND) return POSE_STRIKE_HIGH;
        if (f->attack.flags != ATTACK_FLAGS_UNDECLARED && guard == ATTACK_GUARD_CROUCH) return POSE_STRIKE_LOW;
        return POSE_STRIKE_MIDDLE;
    }
    if (s == STATE_DOWN) return f->state.step == 0 ? POSE_LYING : POSE_GETTING_UP;
    if (s == STATE_LAUNCHED || s == STATE_HELD_BY_OPPONENT) {
        if (OnFloorPose(f)) return POSE_LYING;
        return s == STATE_LAUNCHED && air ? POSE_LAUNCHED : POSE_HIT;
    }
    if (s >= STATE_GROUND_RECOVERY_FORWARD && s <= STATE_GROUND_RECOVERY_BACK) return POSE_GETTING_UP;
    if (s == STATE_HIT_STUN) return POSE_HIT;
    if ((s >= STATE_STAND_TIMED_GUARD_IMPACT && s <= STATE_AIR_ABSORB_RECOIL) ||
        (s >= STATE_STAND_GUARD && s <= STATE_AIR_GUARD_STUN)) {
        return air ? POSE_AIR_GUARD : crouch ? POSE_CROUCH_GUARD : POSE_GUARD;
    }
    if (s == STATE_THROW_ATTEMPT || s == STATE_AIR_THROW_ATTEMPT || s == STATE_THROW || s == STATE_AIR_THROW ||
        s == STATE_THROW_CLASH || s == STATE_AIR_THROW_CLASH) {
        return POSE_THROW;
    }
    if (IsAttackState(s)) return air ? POSE_AIR_WIND_UP : crouch ? POSE_CROUCH_WIND_UP : POSE_WIND_UP;
    if (s == STATE_WIN || (s >= STATE_HEAL && s <= STATE_POWER_UP)) return POSE_ARMS_UP;
    if (air) return POSE_AIR;
    if (crouch) return POSE_CROUCH;
    if (s == STATE_WALK_FORWARD || s == STATE_WALK_BACK) return POSE_WALK;
    if ((s >= STATE_DASH && s <= STATE_AIR_DASH_FALL) || (s >= STATE_DODGE_FORWARD && s <= STATE_AIR_GUARD_CANCEL_DODGE_BACK))
        return POSE_DASH;
    return POSE_STAND;
}

// Which box frames were seen with which pictures, sprite-major.
using SeenTogether = std::vector<bool>;

// Pictures of standing or crouching idle: what a player sees most keeps its
// look when a move borrows the picture, unless the move strikes with it.
uint8_t IdleFamily[FIGHTER_IMAGES];

void Note(FighterPoses* poses, SeenTogether* together, Fighter* f) {
    if (f->airborne == POSTURE_UNSET) return;  // nothing of the fighter's ran
    const PoseFamily family = FamilyOf(f);
    if (f->sprite >= 0 && f->sprite < FIGHTER_IMAGES) {
        if (f->state.current == STATE_STAND && family == POSE_STAND) IdleFamily[f->sprite] = POSE_STAND;
        if (f->state.current == STATE_CROUCH && family == POSE_CROUCH) IdleFamily[f->sprite] = POSE_CROUCH;
        uint8_t* to = &poses->sprite_family[f->sprite];
        if (family >= *to) {
            *to = family;
            poses->seen_in_state[f->sprite] = static_cast<uint8_t>(f->state.current);
        }
    }
    if (f->box_frame >= 0 && f->box_frame < BOX_FRAMES) {
        uint8_t* to = &poses->box_family[f->box_frame];
        if (family > *to) *to = family;
        if (f->sprite >= 0 && f->sprite < FIGHTER_IMAGES)
            (*together)[static_cast<size_t>(f->sprite) * BOX_FRAMES + f->box_frame] = true;
    }
    if (IsStrikePose(family) && f->sprite >= 0 && f->sprite < FIGHTER_IMAGES && f->box_frame >= 0 &&
        f->box_frame < BOX_FRAMES) {
        for (const ActivePair& p : poses->active) {
            if (p.sprite == f->sprite && p.box == f->box_frame) return;
        }
        poses->active.push_back({static_cast<int16_t>(f->sprite), static_cast<int16_t>(f->box_frame)});
    }
}

// Runs the take's frames, noting both sides, until side 0 stands again (or
// crouches, or lands), declares nothing for a while, or the take is over.
void RunTake(FighterPoses* poses, SeenTogether* together, int32_t entered) {
    int undeclared = 0;
    for (int i = 0; i < TAKE_FRAMES; ++i) {
        RunFightFrame(&Game, &Battle);
        Fighter* f = &Battle.fighters[0];
        Note(poses, together, f);
        Note(poses, together, &Battle.fighters[1]);
        undeclared = f->airborne == POSTURE_UNSET ? undeclared + 1 : 0;
        if (undeclared >= UNDECLARED_FRAMES) return;
        const int32_t s = f->state.current;
        const bool settled = s == STATE_STAND || s == STATE_CROUCH;
        if (settled && entered != s && i > 0 && f->pos_y >= FLOOR_Y) return;
        if (entered == STATE_STAND && i >= 30) return;
    }
}

// Side 0 sent into a state from the next frame, as a state's own request;
// `worn` at half its life, where the win poses change.
void TakeState(FighterPoses* poses, SeenTogether* together, int32_t id, int32_t state, bool hanging,
               bool worn = false) {
    StartTake(id, hanging);
    Fighter* f = &Battle.fighters[0];
    if (worn) f->life = static_cast<uint16_t>(MaxLifeTable[id] / 2);
    CloseActionWindows(f->action_windows);
    RequestStateA(state, f);
    RunTake(poses, together, state);
}

// Side 0 given a reaction as a hit or a guard would give it.
void TakeReaction(FighterPoses* poses, SeenTogether* together, int32_t id, int32_t reaction, bool hanging,
                  bool knocked_out) {
    StartTake(id, hanging);
    Fighter* f = &Battle.fighters[0];
    StateRecord* s = &f->state;
    s->stun = 8;
    s->knockback = 4;
    s->knockback_dir = -1;
    s->launch = hanging ? 2 : 6;
    s->recovery = 0;
    if (knocked_out) {
        f->life = 0;
        f->ko = KO_DOWN;
    }
    ApplyReaction(f, reaction);
    RunTake(poses, together, s->current);
}

// The states worth entering in the air too: those a fighter can be in up
// there, and the specials and supers, of which some are air moves.
bool AlsoInTheAir(int32_t s) {
    switch (s) {
    case STATE_AIR_TIMED_GUARD_IMPACT: case STATE_AIR_TIMED_GUARD_STUN: case STATE_AIR_PARRY:
    case STATE_AIR_PUSH_GUARD: case STATE_AIR_PUSH_GUARD_STUN: case STATE_AIR_ABSORB_STANCE:
    case STATE_AIR_ABSORB_IMPACT: case STATE_AIR_ABSORB_RECOIL: case STATE_AIR_DODGE_FORWARD:
    case STATE_AIR_DODGE_BACK: case STATE_AIR_GUARD_CANCEL_DODGE_FORWARD: case STATE_AIR_GUARD_CANCEL_DODGE_BACK:
    case STATE_AIR_GUARD: case STATE_AIR_GUARD_IMPACT: case STATE_AIR_GUARD_STUN: case STATE_AIR_THROW_CLASH:
    case STATE_AIR_COMMAND_NORMAL: case STATE_AIR_THROW: case STATE_AIR_POWER_CANCEL: case STATE_AIR_HALF_POWER_CANCEL:
        return true;
    default: break;
    }
    return (s >= STATE_AIR_JUMP_UP && s <= STATE_FALL) || (s >= STATE_AIR_DASH && s <= STATE_AIR_DASH_FALL) ||
           (s >= STATE_AIR_RECOVERY_UP && s <= STATE_AIR_RECOVERY_NEUTRAL) ||
           (s >= STATE_AIR_A && s <= STATE_AIR_THROW_ATTEMPT) || (s >= STATE_SPECIAL_FIRST && s <= STATE_SUPER_2);
}

bool IsAirReaction(int32_t r) {
    return r == REACTION_AIR_TIMED_GUARD || r == REACTION_AIR_PARRY || r == REACTION_AIR_PUSH_GUARD ||
           r == REACTION_AIR_ABSORB || r == REACTION_AIR_GUARD;
}

void Record(int32_t id, FighterPoses* poses) {
    SeenTogether together(static_cast<size_t>(FIGHTER_IMAGES) * BOX_FRAMES);
    std::memset(IdleFamily, 0, sizeof IdleFamily);
    for (int32_t state = STATE_INTRO; state < STATE_COUNT; ++state) {
        TakeState(poses, &together, id, state, false);
        if (AlsoInTheAir(state)) TakeState(poses, &together, id, state, true);
    }
    TakeState(poses, &together, id, STATE_WIN, false, true);
    for (int32_t reaction = REACTION_STAND_TIMED_GUARD; reaction < REACTION_LAUNCH_FIRST; ++reaction)
        TakeReaction(poses, &together, id, reaction, IsAirReaction(reaction), false);
    // The launches whose pose rows differ (the launched state's LaunchPoseRow).
    for (int32_t variant : {0, 1, 2, 3, 7})
        TakeReaction(poses, &together, id, REACTION_LAUNCH_FIRST + variant, false, false);
    TakeReaction(poses, &together, id, REACTION_LAUNCH_FIRST, true, false);
    TakeReaction(poses, &together, id, REACTION_LAUNCH_FIRST, false, true);

    for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) {
        if (IdleFamily[s] != POSE_UNSEEN && !IsStrikePose(poses->sprite_family[s]))
            poses->sprite_family[s] = IdleFamily[s];
    }
    // A striking box frame fits the picture it shows with: a picture shown in
    // several strikes is drawn in one of them, and their frames follow it.
    for (int32_t k = 0; k < BOX_FRAMES; ++k) {
        uint8_t family = POSE_UNSEEN;
        for (int32_t s = 0; s < FIGHTER_IMAGES; ++s) {
            if (together[static_cast<size_t>(s) * BOX_FRAMES + k]) family = std::max(family, poses->sprite_family[s]);
        }
        if (IsStrikePose(family)) poses->box_family[k] = family;
    }
}

}  // namespace

const FighterPoses& FighterPosesOf(int32_t id) {
    static std::map<int32_t, std::unique_ptr<FighterPoses>> known;
    std::unique_ptr<FighterPoses>& poses = known[id];
    if (poses) return *poses;
    poses = std::make_unique<FighterPoses>();
    std::memset(poses->sprite_family, 0, sizeof poses->sprite_family);
    std::memset(poses->box_family, 0, sizeof poses->box_family);
    std::memset(poses->seen_in_state, 0, sizeof poses->seen_in_state);
    if (!FighterHasCode(id)) return *poses;

    // The takes play in the game's own records: keep what was there.
    auto battle = std::make_unique<BattleWorld>(Battle);
    auto game = std::make_unique<GameState>(Game);
    const uint32_t random = GameRandomState();
    auto* const hook = DispatchTestHook;
    DispatchTestHook = nullptr;
    StateReportsQuiet = true;  // most fighters leave some ids without a state
    Record(id, poses.get());
    StateReportsQuiet = false;
    DispatchTestHook = hook;
    SetGameRandomState(random);
    Game = *game;
    Battle = *battle;
    return *poses;
}

const char* PoseFamilyName(uint8_t family) {
    static const char* const names[POSE_FAMILIES] = {
        "unseen",     "stand",        "walk",        "crouch",      "air",        "dash",
        "arms up",    "wind-up",      "crouch wind", "air wind",    "guard",      "crouch guard",
        "air guard",  "throw",        "hit",         "getting up",  "launched",   "lying",
        "strike mid", "strike high",  "strike low",  "crouch strike", "air strike",
    };
    return family < POSE_FAMILIES ? names[family] : "?";
}
