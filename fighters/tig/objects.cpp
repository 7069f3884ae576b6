// tig's objects (kinds 229..236): the bursts at tig's own place, the flying
// shot, the orbs ahead and above it, the gliding shot that slows down and the
// super's blast. Every kind runs a script of 3-frame steps on the object's
// locals (locals[0] the frame in the step, locals[1] the step): the attack on
// its first frame (again on some later steps, one more hit each), the
// movement, the picture, the active byte on the first frame of its steps, the
// advance and the end.

#include "engine/objects.h"

#include "battle/services.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"

namespace {

constexpr uint32_t GUARD_ANY = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7
constexpr uint16_t KEEP_CHIP = 0xffff;
constexpr uint8_t KEEP = 255;
constexpr int32_t BURST_SOUND = 24;
constexpr int32_t SHOT_SOUND = 7;
constexpr uint16_t STEP_FRAMES = 3;
constexpr ObjectLook LOOK = {1, 0, 1, 192};  // in front of the fighters, no shadow, alpha-blended

constexpr int32_t PASSES_LOCAL = 2;  // 234: extra passes through steps 1..3
constexpr int32_t SPEED_LOCAL = 2;   // 235: its speed
constexpr int32_t AGE_LOCAL = 3;     // 235: frames since the spawn

// 234 strikes for at most 19 passes; 235 glides round its loop until this age.
constexpr int32_t ORB_EXTRA_PASSES = 18;
constexpr int32_t GLIDE_AGE = 540;
constexpr int32_t GLIDE_SPEED = 200;
constexpr int32_t GLIDE_KEEP_PERCENT = 95;
constexpr int16_t SHOT_SPEED = 50;

struct Reaction {
    int32_t type;  // 0: the attack's own reactions
    uint8_t stun;
    int8_t knockback;
    int8_t launch;
    int32_t recovery;
};

// One kind's script and attack.
struct TigObjectRow {
    ObjectScript script;
    int32_t attack_class;
    uint16_t damage;  // before the power-up count
    uint8_t strength;
    int32_t spark;
    Reaction reaction;
    uint8_t hits;           // ModifyObjectAttack's hits; 0 keeps the one hit of the definition
    uint8_t combo_percent;  // KEEP: SetObjectAttack's
    int32_t freeze_kind;
    int32_t spark_variant;
    int32_t sound;       // on the first frame; -1 none
    uint8_t again_from;  // the attack defined again on the first frame of these steps (no sound)
    uint8_t again_to;
    uint8_t active_from;  // active byte set on the first frame of these steps
    uint8_t active_to;
    uint8_t off_step;  // and cleared on this one's
    uint8_t end_step;  // the object ends when its step reaches this
};

constexpr uint8_t NEVER = NO_STEP;

// Steps of 3 frames whose sprites and box frames count up.
template <size_t N>
consteval ObjectScript Counting(const int16_t (&sprites)[N], int16_t first_box) {
    ObjectStepRow rows[N] = {};
    for (size_t i = 0; i < N; ++i) rows[i] = {STEP_FRAMES, sprites[i], (int16_t)(first_box + i)};
    return Script(NO_LOOP, 0, rows);
}

// clang-format off
constexpr TigObjectRow BURST_WEAK = {   // 229
    Counting({275, 276, 277, 278, 279, 280, 281}, 391), ATTACK_CLASS_SPECIAL, 1200, 6, 18, {11, 8, 2, 6, 2},
    0, KEEP, 0, 0, BURST_SOUND, NEVER, NEVER, 1, 1, 4, 7};
constexpr TigObjectRow BURST_STRONG = { // 230
    Counting({275, 276, 277, 278, 279, 280, 281}, 408), ATTACK_CLASS_SPECIAL, 500, 6, 18, {11, 12, 2, 8, 2},
    0, KEEP, 0, 0, BURST_SOUND, 2, 3, 1, 3, 4, 7};
constexpr TigObjectRow SHOT = {         // 231
    Counting({282, 283, 284, 285, 286, 287, 288, 289}, 431), ATTACK_CLASS_EX, 300, 6, 18, {11, 8, -4, 4, 2},
    0, KEEP, 0, 0, SHOT_SOUND, 2, 3, 1, 6, 7, 8};
constexpr TigObjectRow BURST_EX = {     // 232
    Counting({290, 291, 292, 293, 294, 295, 296}, 439), ATTACK_CLASS_EX, 1200, 6, 18, {11, 16, 2, 8, 2},
    0, KEEP, 0, 0, BURST_SOUND, NEVER, NEVER, 1, 1, 4, 7};
constexpr TigObjectRow ORB_WEAK = {     // 233
    Counting({297, 298, 299, 300, 301, 302, 303, 304}, 452), ATTACK_CLASS_SPECIAL, 500, 4, 15, {11, 4, 4, 4, 2},
    0, KEEP, 0, 0, -1, NEVER, NEVER, 1, 1, 6, 8};
constexpr TigObjectRow ORB_STRONG = {   // 234: three hits, the default reactions
    Counting({305, 305, 306, 307, 307}, 465), ATTACK_CLASS_SPECIAL, 320, 4, 12, {0, 0, 0, 0, 0},
    3, KEEP, 0, 0, -1, NEVER, NEVER, 1, 3, 4, 5};
constexpr TigObjectRow GLIDE = {        // 235: four hits
    Counting({308, 308, 309, 310, 310}, 477), ATTACK_CLASS_EX, 280, 4, 13, {11, 4, 4, 4, 3},
    4, KEEP, 0, 0, -1, NEVER, NEVER, 1, 3, 4, 5};
constexpr TigObjectRow SUPER_BLAST = {  // 236
    Counting({290, 291, 292, 293, 294, 295, 296}, 508), ATTACK_CLASS_SUPER, 500, 6, 18, {11, 6, 2, 14, 4},
    0, 60, 0, 4, BURST_SOUND, NEVER, NEVER, 1, 1, 4, 7};
// clang-format on

const TigObjectRow* RowOf(int32_t kind) {
    switch (kind) {
    case TIG_OBJ_BURST_WEAK: return &BURST_WEAK;
    case TIG_OBJ_BURST_STRONG: return &BURST_STRONG;
    case TIG_OBJ_BURST_EX_FIRST: return &SHOT;
    case TIG_OBJ_BURST_EX_SECOND: return &BURST_EX;
    case TIG_OBJ_ORB_WEAK: return &ORB_WEAK;
    case TIG_OBJ_ORB_STRONG: return &ORB_STRONG;
    case TIG_OBJ_ORB_EX: return &GLIDE;
    case TIG_OBJ_SUPER: return &SUPER_BLAST;
    default: return nullptr;
    }
}

// The damage follows tig's power-up as it stands when the object strikes
// out, not as it stood when the move began.
void DefineObjectAttack(const Fighter* owner, GameObject* o, const TigObjectRow* row) {
    SetObjectAttack(o, GUARD_ANY, row->attack_class, tig_PoweredDamage(owner, owner->power_up_mode, row->damage),
                    row->strength, row->spark);
    if (row->hits != 0 || row->combo_percent != KEEP || row->freeze_kind != 0 || row->spark_variant != 0) {
        ModifyObjectAttack(o, row->hits != 0 ? row->hits : KEEP, KEEP_CHIP, row->combo_percent, row->freeze_kind,
                           row->spark_variant);
    }
    const Reaction& r = row->reaction;
    if (r.type != 0) SetObjectHitReactions(o, r.type, r.stun, r.knockback, r.launch, r.recovery);
}

bool OwnerHitOrHeld(const Fighter* owner) {
    const int32_t s = owner->state.current;
    return s == STATE_HIT_STUN || s == STATE_LAUNCHED || s == STATE_HELD_BY_OPPONENT;
}

bool InSteps(int32_t step, uint8_t from, uint8_t to) { return from != NEVER && step >= from && step <= to; }

}  // namespace

void tig_RunObject(Fighter* owner, GameObject* o) {
    const TigObjectRow* row = RowOf(o->type);
    if (row == nullptr) return;
    const int32_t kind = o->type;
    const int32_t step = ObjectStep(o);
    const bool step_start = ObjectFrame(o) == 0;

    // 1. The attack, on the first frame and on those of its repeat steps.
    if (ObjectAt(o, 0)) {
        DefineObjectAttack(owner, o, row);
        if (row->sound >= 0) PlayEffectSound(row->sound);
        if (kind == TIG_OBJ_ORB_EX) o->locals[SPEED_LOCAL] = GLIDE_SPEED;
    } else if (step_start && InSteps(step, row->again_from, row->again_to)) {
        DefineObjectAttack(owner, o, row);
    }

    // 2. Movement: the shot flies on, the gliding shot slows from step 1 on.
    if (kind == TIG_OBJ_BURST_EX_FIRST) {
        o->pos_x = (int16_t)(o->pos_x + o->direction * SHOT_SPEED);
    } else if (kind == TIG_OBJ_ORB_EX && step >= 1) {
        int32_t* speed = &o->locals[SPEED_LOCAL];
        o->pos_x = (int16_t)(o->pos_x + o->direction * *speed);
        *speed = *speed * GLIDE_KEEP_PERCENT / 100;
    }

    // 4. The active byte keeps its value between the first frames that set it
    // (a clash clears it until the next).
    if (step_start && InSteps(step, row->active_from, row->active_to)) o->attack.active = 1;
    if (step_start && step == row->off_step) o->attack.active = 0;

    // 3. and 5. The picture, then the advance; the orbs loop back to step 1.
    if (StepObject(o, &row->script, &LOOK) && ObjectStep(o) == 4) {
        if (kind == TIG_OBJ_ORB_STRONG && o->locals[PASSES_LOCAL] < ORB_EXTRA_PASSES && o->attack.hits_left > 0) {
            o->locals[1] = 1;
            o->locals[PASSES_LOCAL] += 1;
        } else if (kind == TIG_OBJ_ORB_EX && o->locals[AGE_LOCAL] < GLIDE_AGE) {
            o->locals[1] = 1;
        }
    }
    if (kind == TIG_OBJ_ORB_EX) o->locals[AGE_LOCAL] += 1;

    // 6. The end.
    bool ends = ObjectStep(o) >= row->end_step;
    if (kind == TIG_OBJ_ORB_WEAK || kind == TIG_OBJ_ORB_STRONG) ends = ends || OwnerHitOrHeld(owner);
    // A clash that spent the gliding shot's last hit ends it here, a frame on.
    if (kind == TIG_OBJ_ORB_EX) ends = ends || o->attack.hits_left == 0;
    if (ends) DeleteObject(o);
}
