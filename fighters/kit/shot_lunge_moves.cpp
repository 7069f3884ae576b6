// The state dispatcher of the shot-and-lunge fighters: the row of the state,
// run by the kit's runner of its kind.

#include "fighters/kit/shot_lunge_moves.h"

#include "engine/enums.h"

namespace {

// The special states of the family, weak, strong and EX, from here on.
constexpr int32_t FIRST_SPECIAL = 103;      // the techniques' nine
// States 103 to 111 (shot, lunge and strike, each weak, strong and EX) index the techniques' nine
// rows by id - 103. For example, 107, the strong lunge, reads row 4. From 112 on, the rows come
// from the super moves instead.
constexpr int32_t FIRST_SUPER_MOVE = 112;   // the third ground special's three
// States 112 to 114 read the super moves' ground rows, and 115 to 117 (the air lunges) read its
// air rows. Any id from 118 on falls through every range, and the dispatcher returns false.
constexpr int32_t FIRST_AIR_SPECIAL = 115;  // the air lunges' three

// Returns false for any state not listed, so the caller can try the next group. Ground and air
// jumps share the one jump row but use different runners; super jumps have their own row.
bool RunShotLungeBasic(Fighter* f, StateRecord* s, const ShotLungeBasic* b) {
    switch (s->current) {
    case STATE_INTRO: RunMove(f, s, &b->intro); break;
    case STATE_STAND: RunMove(f, s, &b->stand); break;
    case STATE_TURN: RunMove(f, s, &b->turn); break;
    case STATE_WALK_FORWARD: RunMove(f, s, &b->walk_forward); break;
    case STATE_WALK_BACK: RunMove(f, s, &b->walk_back); break;
    case STATE_CROUCH_DOWN: RunMove(f, s, &b->crouch_down); break;
    case STATE_CROUCH: RunMove(f, s, &b->crouch); break;
    case STATE_STAND_UP: RunMove(f, s, &b->stand_up); break;
    case STATE_CROUCH_TURN: RunMove(f, s, &b->crouch_turn); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: RunJumpRow(f, s, &b->jump); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: RunAirJumpRow(f, s, &b->jump); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: RunJumpRow(f, s, &b->super_jump); break;
    case STATE_FALL: RunFallRow(f, s, &b->fall); break;
    case STATE_LAND: RunLanding(f, s, &b->land); break;
    case STATE_DASH: RunDashRow(f, s, &b->dash); break;
    case STATE_DASH_STOP: RunMove(f, s, &b->dash_stop); break;
    case STATE_BACK_DASH: RunDashRow(f, s, &b->back_dash); break;
    case STATE_WIN: RunMove(f, s, &b->win); break;
    default: return false;
    }
    return true;
}

// The several-hit normals rely on the MoveFrame that RunMove returns. ArmHits reads it to re-arm
// the hit row on the armed steps and keep it active only on the active steps.
bool RunShotLungeNormal(Fighter* f, StateRecord* s, const ShotLungeNormals* n) {
    switch (s->current) {
    case STATE_STAND_A: RunMove(f, s, &n->stand_a); break;
    case STATE_STAND_B: {
        const MoveFrame k = RunMove(f, s, &n->stand_b);
        ArmHits(f, k, &n->stand_b_hit, SHOT_LUNGE_STAND_B_ARMED, SHOT_LUNGE_STAND_B_ACTIVE);
        break;
    }
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: {
        const MoveFrame k = RunMove(f, s, &n->stand_c);
        // The throw attempt is armed only on the state's first frame. Stand C and the throw
        // attempt run the same row, so both arm it.
        if (k.first) ArmThrowAttempt(f, s);
        break;
    }
    case STATE_CROUCH_A: RunMove(f, s, &n->crouch_a); break;
    case STATE_CROUCH_B: RunMove(f, s, &n->crouch_b); break;
    case STATE_CROUCH_C: RunMove(f, s, &n->crouch_c); break;
    case STATE_AIR_A: RunMove(f, s, &n->air_a); break;
    case STATE_AIR_B: {
        const MoveFrame k = RunMove(f, s, &n->air_b);
        ArmHits(f, k, &n->air_b_hit, SHOT_LUNGE_AIR_B_ARMED, SHOT_LUNGE_AIR_B_ACTIVE);
        break;
    }
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: {
        const MoveFrame k = RunMove(f, s, &n->air_c);
        // An air attempt whose first frame has already landed arms nothing.
        if (k.first && !k.landed) ArmThrowAttempt(f, s);
        break;
    }
    case STATE_DASH_A: RunMove(f, s, &n->dash_a); break;
    case STATE_DASH_B: RunMove(f, s, &n->dash_b); break;
    case STATE_DASH_C: RunMove(f, s, &n->dash_c); break;
    default: return false;
    }
    return true;
}

}  // namespace

// Tries the groups in order: STATE_NONE, the basic rows, the normals, the named throw, D-move and
// super states, then the special ranges. It returns false only when none of them owns the state.
bool RunShotLungeState(Fighter* f, StateRecord* s, const ShotLungeMoves* moves) {
    const int32_t id = s->current;
    // STATE_NONE is reported as handled without running any row.
    if (id == STATE_NONE) return true;
    // Because of this order, the basic group wins if a state is listed in both groups.
    if (RunShotLungeBasic(f, s, moves->basic) || RunShotLungeNormal(f, s, moves->normals)) return true;
    const ShotLungeSuperMoves* super = moves->super_moves;
    switch (id) {
    case STATE_THROW: RunTossThrow(f, s, &moves->throws->ground); return true;
    case STATE_AIR_THROW: RunHangAirThrow(f, s, &moves->throws->air); return true;
    case STATE_HEAL: RunHeal(f, s, &moves->d_moves->heal); return true;
    case STATE_HEAL_END: RunHealEnd(f, s, &moves->d_moves->heal); return true;
    case STATE_POWER_UP: RunPowerUp(f, s, &moves->d_moves->power_up); return true;
    // The one super state runs the leap row kept beside the special rows in the super moves.
    case STATE_SUPER_1: RunLeapSuper(f, s, &super->super); return true;
    default: break;
    }
    if (id >= FIRST_SPECIAL && id < FIRST_SUPER_MOVE) {
        RunShotLungeSpecial(f, s, &moves->techniques->rows[id - FIRST_SPECIAL]);
        return true;
    }
    if (id >= FIRST_SUPER_MOVE && id < FIRST_AIR_SPECIAL) {
        RunShotLungeSpecial(f, s, &super->ground[id - FIRST_SUPER_MOVE]);
        return true;
    }
    if (id >= FIRST_AIR_SPECIAL && id < FIRST_AIR_SPECIAL + 3) {
        RunAirLunge(f, s, &super->air[id - FIRST_AIR_SPECIAL]);
        return true;
    }
    return false;
}

void RunShotLungeObject(Fighter* owner, GameObject* object, const ShotLungeObjects* objects) {
    using namespace shot_lunge_objects;
    // The object's type, minus first_kind, chooses its runner. The weak and strong sparks and the
    // EX shot use fixed shared scripts; the other kinds use the fighter's own rows.
    switch (object->type - objects->first_kind) {
    case 0: RunSparkObject(object, &SPARK_WEAK); break;
    case 1: RunShotObject(object, &objects->weak_shot); break;
    case 2: RunSparkObject(object, &SPARK_STRONG); break;
    case 3: RunShotObject(object, &objects->strong_shot); break;
    case 4: RunSparkObject(object, &objects->spark_ex); break;
    case 5: RunExShotObject(object, &SHOT_EX); break;
    case 6:
    case 7:
    // Each pillar kind reads its own row. For example, type first_kind + 7 runs pillars[1].
    case 8: RunPillarObject(object, &objects->pillars[object->type - objects->first_kind - 6]); break;
    case 9: RunBlastObject(owner, object, &objects->blast); break;
    // A type outside 0 to 9 after the offset is left untouched this frame.
    default: break;  // not one of the fighter's
    }
}
