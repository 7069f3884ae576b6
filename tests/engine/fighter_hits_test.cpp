// The fighter hit test and the four defence-system handlers of the hit chain.

#include "engine/fighter_hits.h"

#include "contact_fixture.h"
#include "engine/clash.h"

namespace {

// Runs the hit-test cases on the ContactTest fixture, which supplies the fighter pair, Setup,
// DeclareAttack and the spawn, popup and freeze checks.
class HitTestTest : public ContactTest {};

// ATTACK_AUTO_HIT scores without any box overlap or reach check, so the hit lands even with every
// box zeroed and the defender 9000 away.
TEST_F(HitTestTest, AutoHitWithAbsentBoxesClampsToTheVulnerableBox) {
    std::memset(f0->box_frames[TEST_FRAME].boxes, 0, sizeof(BoxFrame));
    std::memset(f1->box_frames[TEST_FRAME].boxes, 0, sizeof(BoxFrame));
    f1->pos_x = 9000;  // far away
    DeclareAttack(f0, ATTACK_AUTO_HIT, ATTACK_CLASS_NORMAL, 100, 3, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_HIT);
    // The empty box 5 has no extent: the point is the defender's origin.
    EXPECT_EQ(f0->attack.hit_x, 9000);
    EXPECT_EQ(f0->attack.hit_y, 7599);
    EXPECT_TRUE(SpawnedKinds().empty());  // auto hits show no spark
}

// Each row changes one thing from the overlapping baseline at x 7600 and checks whether the
// defender ends in STATE_HIT_STUN. Any nonzero strike_invuln blocks the hit, even the 0xffff
// expiry marker, unless ATTACK_IGNORE_INVULN is set. A nonzero freeze stops the attacker unless
// freeze_exempt is also nonzero. Zero hits_left blocks, while 255 does not.
TEST_F(HitTestTest, WhoMayScore) {
    struct Case {
        const char* name;
        uint16_t strike_invuln;
        uint32_t extra_flags;
        uint8_t freeze, freeze_exempt;
        uint8_t hits_left;
        int16_t defender_x;
        bool hit;
    } cases[] = {
        {"overlap", 0, 0, 0, 0, 1, 7600, true},
        {"out of reach", 0, 0, 0, 0, 1, 9000, false},
        // Centres 61 pixels apart halve (truncated) to the 30 of the half widths.
        {"half distance truncates onto the edges", 0, 0, 0, 0, 1, 8210, true},
        {"one sprite pixel past the edges", 0, 0, 0, 0, 1, 8220, false},
        {"strike invulnerable", 1, 0, 0, 0, 1, 7600, false},
        {"just expired invulnerability still protects", 0xffff, 0, 0, 0, 1, 7600, false},
        {"through invulnerability", 1, ATTACK_IGNORE_INVULN, 0, 0, 1, 7600, true},
        {"frozen attacker", 0, 0, 5, 0, 1, 7600, false},
        {"frozen but exempt attacker", 0, 0, 5, 3, 1, 7600, true},
        {"no hits left", 0, 0, 0, 0, 0, 7600, false},
        {"255 hits left", 0, 0, 0, 0, 255, 7600, true},
    };
    for (const Case& c : cases) {
        // Setup runs per row so nothing carries over, and hits_left is written after DeclareAttack
        // so the row's value is the one the hit test reads.
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        f1->pos_x = c.defender_x;
        f1->strike_invuln = c.strike_invuln;
        f0->freeze = c.freeze;
        f0->freeze_exempt = c.freeze_exempt;
        DeclareAttack(f0, c.extra_flags, ATTACK_CLASS_NORMAL, 100, 3, 13);
        f0->attack.hits_left = c.hits_left;
        ResolveFighterHits(&Battle);
        EXPECT_EQ(f1->state.current == STATE_HIT_STUN, c.hit) << c.name;
        // A contact nobody took leaves the attack active and unspent.
        EXPECT_EQ(f0->attack.active, c.hit ? 0 : 1) << c.name;
    }
}

// ClampHitPoint clamps its first argument into the second plus or minus the third. 100 lies inside
// 90..150 and stays. Against 170..230, 100 rises to 170 and 300 falls to 230. A zero half-width
// returns the centre, 200.
TEST_F(HitTestTest, ClampHitPoint) {
    EXPECT_EQ(ClampHitPoint(100, 120, 30), 100);
    EXPECT_EQ(ClampHitPoint(100, 200, 30), 170);
    EXPECT_EQ(ClampHitPoint(300, 200, 30), 230);
    EXPECT_EQ(ClampHitPoint(300, 200, 0), 200);
}

TEST_F(HitTestTest, DownedDefenderGetsHalfStunAndAirRecovery) {
    // HitCase is brace-initialised in member order, and the checks read its third value as stun,
    // fifth as launch and sixth as recovery. With down set, stun 9 comes out as 4, or as 5 once
    // counter_window is nonzero. Launch 5 comes out as 3 and recovery 1 as 2.
    HitCase c{100, 8, 9, 3, 5, 1};
    f1->down = 1;
    SetReactionParams(f1, 1, &c, nullptr);
    EXPECT_EQ(f1->state.stun, 4);
    EXPECT_EQ(f1->state.launch, 3);
    EXPECT_EQ(f1->state.recovery, 2);
    f1->counter_window = 2;
    SetReactionParams(f1, 1, &c, nullptr);
    EXPECT_EQ(f1->state.stun, 5);  // (9 + 1) / 2
    // Negative launches truncate toward zero.
    HitCase up{100, 11, 0, 0, -5, 1};
    SetReactionParams(f1, 1, &up, nullptr);
    EXPECT_EQ(f1->state.launch, -3);
}

// SetReactionParams clears step_frame and frame_locals but not step_locals. It stores the given
// direction both as knockback_dir and in reaction_locals[1], and sets hit_by_object when an object
// is passed.
TEST_F(HitTestTest, ReactionParamsResetTheReactionFrameAndKnockbackDirection) {
    HitCase c{100, 8, 4, 4, 0, 1};
    f1->state.step_frame = 9;
    f1->state.frame_locals[8] = 9;
    f1->state.step_locals[0] = 9;  // not part of the reset
    GameObject o{};
    SetReactionParams(f1, -1, &c, &o);
    EXPECT_EQ(f1->state.step_frame, 0);
    EXPECT_EQ(f1->state.frame_locals[8], 0);
    EXPECT_EQ(f1->state.step_locals[0], 9);
    EXPECT_EQ(f1->state.knockback_dir, -1);
    EXPECT_EQ(f1->state.hit_by_object, 1);
    EXPECT_EQ(f1->state.reaction_locals[0], 0);
    EXPECT_EQ(f1->state.reaction_locals[1], -1);
    // nal is knocked away from its opponent whatever the hit's direction.
    Setup(FIGHTER_RAN, FIGHTER_NAL);
    SetReactionParams(f1, 1, &c, nullptr);
    EXPECT_EQ(f1->state.knockback_dir, 1);  // opponent_side -1
}

// SetHitFlash maps variants 1 to 8 onto themselves, 9 onto 1 and 10 onto 9. For 0 and 11 it leaves
// flash_kind at its preset 77. It sets vibrate in every row.
TEST_F(HitTestTest, HitFlashVariants) {
    struct {
        int32_t variant;
        int32_t flash;
    } rows[] = {{1, 1}, {5, 5}, {8, 8}, {9, 1}, {10, 9}, {0, 77}, {11, 77}};
    for (const auto& r : rows) {
        f1->flash_kind = 77;
        f1->vibrate = 0;
        SetHitFlash(f1, r.variant);
        EXPECT_EQ(f1->flash_kind, r.flash) << r.variant;
        EXPECT_EQ(f1->vibrate, 1);
    }
}

// One row of a defence-system handler table: the defender's set-up, the
// attack's guard bits, and the state the contact ends in (0: the handler
// passes it on, checked by the answer).
struct DefenceRow {
    const char* name;
    uint8_t airborne;
    uint32_t guard_flags;
    uint8_t defence_allowed;
    uint32_t attack_flags;
    // Zero means the handler must answer HIT_RESULT_NONE and the defender must still be in
    // STATE_STAND.
    int32_t expected_state;
};

class DefenceSystemTest : public ContactTest {
protected:
    // For each row, RunRows rebuilds the pair with the given defender and writes the row's
    // airborne, guard_flags and defence_allowed. prepare then writes the handler's own inputs by
    // row index. Next it declares a 480-damage, strength-4 attack and calls the handler directly
    // with no object and the values 7600, 6600 and 1, so no box test is involved. A pass must
    // answer HIT_RESULT_NONE and leave the defender standing; a take must answer taken and reach
    // the row's state.
    void RunRows(int32_t defender_id, const DefenceRow* rows, size_t count, void (*prepare)(Fighter*, size_t),
                 int32_t (*handler)(Fighter*, GameObject*, int16_t, int16_t, int8_t, AttackData*), int32_t taken) {
        for (size_t i = 0; i < count; ++i) {
            const DefenceRow& r = rows[i];
            Setup(FIGHTER_RAN, defender_id);
            f1->airborne = r.airborne;
            f1->guard_flags = r.guard_flags;
            f1->defence_allowed = r.defence_allowed;
            prepare(f1, i);
            DeclareAttack(f0, r.attack_flags, ATTACK_CLASS_NORMAL, 480, 4, 13);
            int32_t answer = handler(f0, nullptr, 7600, 6600, 1, &f0->attack);
            if (r.expected_state == 0) {
                EXPECT_EQ(answer, HIT_RESULT_NONE) << r.name;
                EXPECT_EQ(f1->state.current, STATE_STAND) << r.name;
            } else {
                EXPECT_EQ(answer, taken) << r.name;
                EXPECT_EQ(f1->state.current, r.expected_state) << r.name;
            }
        }
    }
};

// HL marks an attack as guardable both standing and crouching.
constexpr uint32_t HL = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;

// Timed guard: per row, the window, down and back inputs.
struct TimedInputs {
    uint8_t window, down, back;
};
// Entry i supplies the timed-guard window, down and back inputs for row i of kTimedRows; 255 is
// the idle window and 0 a closed one.
const TimedInputs kTimedInputs[] = {
    {5, 0, 1}, {5, 0, 1}, {255, 0, 1}, {0, 0, 1}, {255, 0, 0}, {255, 0, 0}, {5, 1, 1},
    {5, 0, 1}, {5, 1, 1}, {5, 0, 1},   {5, 0, 1}, {255, 0, 0}, {5, 0, 0},
};
// An open window needs back held and defence_allowed, while the 0x13 stance takes the contact
// without either. A crouch-only attack needs down or the stance, and a stand-only attack fails
// with down held. In the air a stand-guardable attack is taken, but one marked only
// ATTACK_GUARD_AIR is not.
const DefenceRow kTimedRows[] = {
    {"open window, back held, allowed", 0, 0, 1, HL, STATE_STAND_TIMED_GUARD_IMPACT},
    {"open window, back held, not allowed", 0, 0, 0, HL, 0},
    {"idle window", 0, 0, 1, HL, 0},
    {"closed window", 0, 0, 1, HL, 0},
    {"timed-guard stance", 0, 0x13, 0, ATTACK_GUARD_STAND, STATE_STAND_TIMED_GUARD_IMPACT},
    {"stance against a low-only attack", 0, 0x13, 0, ATTACK_GUARD_CROUCH, STATE_CROUCH_TIMED_GUARD_IMPACT},
    {"crouching timed guard", 0, 0, 1, ATTACK_GUARD_CROUCH, STATE_CROUCH_TIMED_GUARD_IMPACT},
    {"low-only attack while standing", 0, 0, 1, ATTACK_GUARD_CROUCH, 0},
    {"high-only attack while crouching", 0, 0, 1, ATTACK_GUARD_STAND, 0},
    {"in the air by the window", 1, 0, 1, ATTACK_GUARD_STAND, STATE_AIR_TIMED_GUARD_IMPACT},
    {"unguardable-height attack in the air", 1, 0, 1, ATTACK_GUARD_AIR, 0},
    {"in the air by the stance", 1, 0x13, 0, ATTACK_GUARD_STAND, STATE_AIR_TIMED_GUARD_IMPACT},
    {"open window without back", 0, 0, 1, HL, 0},
};

TEST_F(DefenceSystemTest, TimedGuardAcceptsAndRejects) {
    // The inputs table is read by row index, so this assert keeps both arrays the same length.
    static_assert(sizeof(kTimedRows) / sizeof(kTimedRows[0]) == sizeof(kTimedInputs) / sizeof(kTimedInputs[0]));
    RunRows(
        FIGHTER_SEE, kTimedRows, std::size(kTimedRows),
        [](Fighter* d, size_t i) {
            d->timed_guard_window = kTimedInputs[i].window;
            d->timed_guard_down = kTimedInputs[i].down;
            d->timed_guard_back = kTimedInputs[i].back;
        },
        TryTimedGuard, HIT_RESULT_TIMED_GUARD);
}

// An accepted timed guard requests timed_guard_reset and costs no life. With strength 4, both
// sides freeze for 14, and exactly one spark, of kind 35, is spawned.
TEST_F(DefenceSystemTest, TimedGuardEffects) {
    Setup(FIGHTER_RAN, FIGHTER_SEE);
    f1->timed_guard_window = 4;
    f1->timed_guard_back = 1;
    f1->timed_guard_kind = 3;
    f1->defence_allowed = 1;
    DeclareAttack(f0, HL, ATTACK_CLASS_NORMAL, 480, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_TIMED_GUARD);
    EXPECT_EQ(f1->timed_guard_reset, 1);
    EXPECT_EQ(f1->power, 20);  // 480 / 24
    EXPECT_EQ(f0->power, 0);
    EXPECT_EQ(f1->life, 10000);
    EXPECT_EQ(f1->state.stun, 2);  // strength - 2
    EXPECT_EQ(f1->state.knockback, 2);
    EXPECT_EQ(f1->state.knockback_dir, 1);  // away from the opponent on its left
    ExpectFreeze(f0, 14, 14, 14);
    ExpectFreeze(f1, 14, 14, 14);
    EXPECT_TRUE(HasPopup(f1, 12));
    EXPECT_EQ(SpawnedKinds(), std::vector<int32_t>{35});

    // An object's attack freezes only the objects and the defender.
    Setup(FIGHTER_RAN, FIGHTER_SEE);
    f1->guard_flags = 0x13;
    GameObject o{};
    // With no window open, the 0x13 stance alone lets TryTimedGuard take the object's attack; the
    // freeze is 5 instead of 14 and the popup is 15.
    DeclareObjectAttack(&o, HL, ATTACK_CLASS_NORMAL, 480, 4, 13);
    EXPECT_EQ(TryTimedGuard(f0, &o, 7600, 6600, 1, &o.attack), HIT_RESULT_TIMED_GUARD);
    ExpectFreeze(f0, 0, 0, 5);
    ExpectFreeze(f1, 5, 5, 0);
    EXPECT_TRUE(HasPopup(f1, 15));
}

// Parry: per row, the window and the parry type.
struct ParryInputs {
    uint8_t window;
    int32_t type;
};
// Entry i supplies the parry window and parry type for row i of kParryRows, so both arrays must
// keep the same order and length.
const ParryInputs kParryInputs[] = {
    {3, 5}, {3, 6}, {3, 6}, {3, 7}, {3, 5}, {255, 5}, {0, 5}, {255, 255}, {3, 5}, {254, 5},
};
// Type 5 parries standing, 6 crouching and 7 in the air; type 6 rejects a stand-only attack and
// type 5 is rejected in the air. A window of 255 or 0 passes, 254 still counts as open, and an
// open window needs defence_allowed. The 0x23 stance takes the contact with no parry running.
const DefenceRow kParryRows[] = {
    {"standing parry", 0, 0, 1, HL, STATE_STAND_PARRY},
    {"crouching parry against a high-only attack", 0, 0, 1, ATTACK_GUARD_STAND, 0},
    {"crouching parry", 0, 0, 1, ATTACK_GUARD_CROUCH, STATE_CROUCH_PARRY},
    {"air parry", 1, 0, 1, ATTACK_GUARD_STAND, STATE_AIR_PARRY},
    {"standing parry type in the air", 1, 0, 1, HL, 0},
    {"idle window", 0, 0, 1, HL, 0},
    {"spent window", 0, 0, 1, HL, 0},
    {"parry stance with no parry running", 0, 0x23, 0, HL, STATE_STAND_PARRY},
    {"window without permission", 0, 0, 0, HL, 0},
    {"longest window", 0, 0, 1, HL, STATE_STAND_PARRY},
};

TEST_F(DefenceSystemTest, ParryAcceptsAndRejects) {
    RunRows(
        FIGHTER_RAN, kParryRows, std::size(kParryRows),
        [](Fighter* d, size_t i) {
            d->parry_window = kParryInputs[i].window;
            d->parry_type = kParryInputs[i].type;
        },
        TryParry, HIT_RESULT_PARRY);
}

// A parry requests parry_reset, leaves stun and life alone and gives power to neither side. With
// strength 6 both sides freeze for 16, and only the defender gets a freeze_exempt_request, of the
// same length.
TEST_F(DefenceSystemTest, ParryEffects) {
    Setup(FIGHTER_RAN, FIGHTER_RAN);
    f1->defence_allowed = 1;
    f1->parry_window = 2;
    f1->parry_type = 5;
    f1->parry_context = 3;
    f1->state.stun = 55;
    DeclareAttack(f0, HL, ATTACK_CLASS_SPECIAL, 1000, 6, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_PARRY);
    EXPECT_EQ(f1->parry_reset, 1);
    EXPECT_EQ(f1->state.stun, 55);  // no reaction parameters
    EXPECT_EQ(f1->life, 11000);
    EXPECT_EQ(f1->power, 0);
    EXPECT_EQ(f0->power, 0);
    ExpectFreeze(f0, 16, 16, 16);
    ExpectFreeze(f1, 16, 16, 16);
    EXPECT_EQ(f1->freeze_exempt_request, 16);
    EXPECT_EQ(f0->freeze_exempt_request, 0);
    EXPECT_TRUE(HasPopup(f1, 9));
    EXPECT_EQ(SpawnedKinds(), std::vector<int32_t>{37});  // kind 4: started in guard stun

    Setup(FIGHTER_RAN, FIGHTER_RAN);
    f1->guard_flags = 0x23;
    // Against an object, the 0x23 stance parries with freezes of 8 and an exemption of the same
    // length, sets hit_by_object and shows popup 1.
    GameObject o{};
    DeclareObjectAttack(&o, HL, ATTACK_CLASS_NORMAL, 480, 4, 13);
    EXPECT_EQ(TryParry(f0, &o, 7600, 6600, 1, &o.attack), HIT_RESULT_PARRY);
    ExpectFreeze(f0, 0, 0, 8);
    ExpectFreeze(f1, 8, 8, 0);
    EXPECT_EQ(f1->freeze_exempt_request, 8);
    EXPECT_EQ(f1->state.hit_by_object, 1);
    EXPECT_TRUE(HasPopup(f1, 1));
}

// Push guard: per row, request, free flag, power, down and back.
struct PushInputs {
    uint8_t request, free;
    uint16_t power;
    uint8_t down, back;
};
// Entry i supplies request, free flag, power, down and back for row i of kPushRows; a request of
// 255 means none was made.
const PushInputs kPushInputs[] = {
    {1, 0, 99, 0, 0}, {1, 0, 100, 0, 0}, {1, 1, 0, 0, 1}, {255, 1, 5000, 0, 1},
    {1, 1, 0, 0, 0},  {1, 1, 0, 1, 1},   {1, 1, 0, 0, 1}, {1, 1, 0, 0, 0},
};
// A paid request (free 0) needs at least 100 power, so 99 fails and 100 passes, and the
// GUARD_STAND stance stands in for the back input. A free request needs back or a stance. Down
// with back meets a crouch-only attack crouching, and an airborne defender goes into the air
// push-guard state.
const DefenceRow kPushRows[] = {
    {"paid request with 99 power", 0, GUARD_STAND, 0, HL, 0},
    {"paid request with 100 power", 0, GUARD_STAND, 0, HL, STATE_STAND_PUSH_GUARD_STUN},
    {"free request by inputs", 0, 0, 1, ATTACK_GUARD_STAND, STATE_STAND_PUSH_GUARD_STUN},
    {"no request", 0, GUARD_STAND, 1, HL, 0},
    {"request without back or stance", 0, 0, 1, HL, 0},
    {"crouching by inputs", 0, 0, 1, ATTACK_GUARD_CROUCH, STATE_CROUCH_PUSH_GUARD_STUN},
    {"in the air by inputs", 1, 0, 1, ATTACK_GUARD_CROUCH, STATE_AIR_PUSH_GUARD_STUN},
    {"in the air by stance", 1, GUARD_STAND | GUARD_CROUCH, 0, ATTACK_GUARD_STAND, STATE_AIR_PUSH_GUARD_STUN},
};

TEST_F(DefenceSystemTest, PushGuardAcceptsAndRejects) {
    RunRows(
        FIGHTER_SHI, kPushRows, std::size(kPushRows),
        [](Fighter* d, size_t i) {
            d->push_guard_request = kPushInputs[i].request;
            d->push_guard_free = kPushInputs[i].free;
            d->power = kPushInputs[i].power;
            d->push_guard_down = kPushInputs[i].down;
            d->push_guard_back = kPushInputs[i].back;
        },
        TryPushGuard, HIT_RESULT_PUSH_GUARD);
}

// With no Setup call, this uses the pair the fixture starts with. A paid push guard takes the
// defender's 100 power down to 0 and costs no life. It sets stun to the strength of 5 with no
// knockback, and shows no popup 11 but spawns kind 38.
TEST_F(DefenceSystemTest, PushGuardEffects) {
    f1->push_guard_request = 1;
    f1->push_guard_free = 0;
    f1->power = 100;
    f1->guard_flags = GUARD_STAND;
    DeclareAttack(f0, HL, ATTACK_CLASS_SPECIAL, 960, 5, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_PUSH_GUARD);
    EXPECT_EQ(f1->power, 0);
    EXPECT_EQ(f0->power, 20);  // 960 / 48
    EXPECT_EQ(f1->life, 10000);
    EXPECT_EQ(f1->state.knockback, 0);
    EXPECT_EQ(f1->state.stun, 5);
    ExpectFreeze(f0, 13, 13, 13);  // strength + 8
    EXPECT_FALSE(HasPopup(f1, 11));
    EXPECT_EQ(SpawnedKinds(), std::vector<int32_t>{38});

    // A free request shows its text and costs nothing; an EX gives no power.
    Setup(FIGHTER_RAN, FIGHTER_SHI);
    f1->push_guard_request = 1;
    f1->push_guard_free = 1;
    f1->guard_flags = GUARD_STAND;
    f1->power = 300;
    DeclareAttack(f0, HL, ATTACK_CLASS_EX, 960, 5, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->power, 300);
    EXPECT_EQ(f0->power, 0);
    EXPECT_TRUE(HasPopup(f1, 11));
}

// SetPushGuardFreeze gives both sides 11 for kinds 1 and 4, which matches 3 + 8, and no freeze for
// kinds 0, 5 and 6.
TEST_F(DefenceSystemTest, PushGuardFreezeKinds) {
    struct {
        int32_t kind;
        int amount;
    } rows[] = {{1, 11}, {4, 11}, {5, 0}, {0, 0}, {6, 0}};
    for (const auto& r : rows) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        SetPushGuardFreeze(f0, 3, r.kind);
        ExpectFreeze(f0, r.amount, r.amount, r.amount);
        ExpectFreeze(f1, r.amount, r.amount, r.amount);
    }
}

// The 0x83 stance takes a high-and-low attack and even ATTACK_UNGUARDABLE, and the 0x80 stance in
// the air takes an attack with no guard bits. A plain guard stance with defence permission leaves
// the contact to the guard.
const DefenceRow kAbsorbRows[] = {
    {"absorb stance", 0, 0x83, 0, HL, STATE_ABSORB_IMPACT},
    {"absorb stance takes the unguardable", 0, 0x83, 0, ATTACK_UNGUARDABLE, STATE_ABSORB_IMPACT},
    {"air absorb stance", 1, 0x80, 0, 0, STATE_AIR_ABSORB_IMPACT},
    {"guarding only", 0, GUARD_STAND | GUARD_CROUCH, 1, HL, 0},
};

TEST_F(DefenceSystemTest, AbsorbAcceptsAndRejects) {
    RunRows(
        FIGHTER_MAR, kAbsorbRows, std::size(kAbsorbRows), [](Fighter*, size_t) {}, TryAbsorb, HIT_RESULT_ABSORB);
}

// An absorb costs neither life nor power and sets flash_kind 1. With strength 7 both sides freeze
// for 14; against an object the freeze is 7, split between the sides as for the other handlers.
TEST_F(DefenceSystemTest, AbsorbEffects) {
    Setup(FIGHTER_RAN, FIGHTER_MAR);
    f1->guard_flags = 0x83;
    DeclareAttack(f0, HL, ATTACK_CLASS_SPECIAL, 1200, 7, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_ABSORB);
    EXPECT_EQ(f1->life, 10000);
    EXPECT_EQ(f1->power, 0);
    EXPECT_EQ(f1->flash_kind, 1);
    EXPECT_EQ(f1->state.stun, 7);  // the stand case's
    ExpectFreeze(f0, 14, 14, 14);
    ExpectFreeze(f1, 14, 14, 14);
    EXPECT_EQ(SpawnedKinds(), std::vector<int32_t>{41});  // kind 6, strength 0: tier 1

    Setup(FIGHTER_RAN, FIGHTER_MAR);
    f1->guard_flags = 0x80;
    GameObject o{};
    DeclareObjectAttack(&o, 0, ATTACK_CLASS_NORMAL, 480, 4, 13);
    EXPECT_EQ(TryAbsorb(f0, &o, 7600, 6600, 1, &o.attack), HIT_RESULT_ABSORB);
    ExpectFreeze(f0, 0, 0, 7);
    ExpectFreeze(f1, 7, 7, 0);
}

// Each of these five defenders is given the flags and inputs that the four handlers accept, yet
// every contact ends as a plain stand guard.
TEST_F(DefenceSystemTest, DodgeAndNoDefenceGoStraightToTheGuard) {
    for (int32_t id : {FIGHTER_HAT, FIGHTER_RAY, FIGHTER_SAT, FIGHTER_NAL, FIGHTER_FNA}) {
        Setup(FIGHTER_RAN, id);
        // Flags every handler would take.
        f1->guard_flags = 0xF3;
        f1->defence_allowed = 1;
        f1->timed_guard_window = 5;
        f1->timed_guard_back = 1;
        f1->parry_window = 3;
        f1->parry_type = 5;
        f1->push_guard_request = 1;
        f1->push_guard_free = 1;
        DeclareAttack(f0, HL, ATTACK_CLASS_NORMAL, 480, 4, 13);
        ResolveFighterHits(&Battle);
        EXPECT_EQ(f0->attack.result, HIT_RESULT_GUARD) << id;
        EXPECT_EQ(f1->state.current, STATE_STAND_GUARD_IMPACT) << id;
    }
}

// The 0x23 stance also guards, and the parry is taken first; afterwards the attacker's special
// action window reads 15.
TEST_F(DefenceSystemTest, HandlerTakesTheContactBeforeTheGuard) {
    // A parry fighter who also guards: the parry wins.
    Setup(FIGHTER_RAN, FIGHTER_RAN);
    f1->guard_flags = 0x23;
    DeclareAttack(f0, HL, ATTACK_CLASS_NORMAL, 480, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_PARRY);
    EXPECT_EQ(f0->action_windows[ACTION_KIND_SPECIAL], 15);
}

// Without box 5 the regular hit test misses. Box 11 is read by ResolveClashBoxHits instead, which
// scores a normal hit.
TEST_F(HitTestTest, ClashBoxesAreHitLikeVulnerableBoxes) {
    f1->box_frames[TEST_FRAME].boxes[5] = Box{};
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 460, 3, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_NONE);
    f1->box_frames[TEST_FRAME].boxes[11] = Box{0, -40, 15, 40};
    ResolveClashBoxHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(f1->life, 10000 - 500);
}

// Box frame indices outside the table, 5000 and -7 here, read as empty, so nothing is hit and the
// attack stays active.
TEST_F(HitTestTest, DamagedBoxFrameIndexReadsAsEmpty) {
    f0->box_frame = 5000;
    f1->box_frame = -7;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 100, 3, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_NONE);
    EXPECT_EQ(f0->attack.active, 1);
}

// A fighter_id past the table falls back to row FIGHTER_IDS - 1, so 99 still resolves as an
// ordinary hit.
TEST_F(HitTestTest, FighterIdOutOfRangeUsesTheLastRow) {
    Game.players[1].fighter_id = 99;
    EXPECT_EQ(FighterTableRow(f1), FIGHTER_IDS - 1);
    DeclareAttack(f0, HL, ATTACK_CLASS_NORMAL, 100, 3, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_HIT);
}

}  // namespace
