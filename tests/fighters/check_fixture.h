#pragma once
// Action checks called on side 0 of a fight (fight_fixture.h): the inputs,
// ready commands and threat a case sets, and the result it expects. A row of a
// table over fighters (ActionRow) names its fighters and is run for each of
// them through the fight's dispatch; a fighter's own checks test takes the same
// fixture (ChecksOf). The input masks, Expect and the free helpers serve check
// tests with a fixture of their own too.

#include "engine/dispatch.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/kit/basic.h"
#include "fighters/roster.h"
#include "shell/input.h"

namespace check_test {

constexpr uint32_t Line(int32_t line) { return 1u << line; }
constexpr uint32_t UP = Line(INPUT_UP);
constexpr uint32_t DOWN = Line(INPUT_DOWN);
constexpr uint32_t LEFT = Line(INPUT_LEFT);
constexpr uint32_t FWD = Line(INPUT_FORWARD);
constexpr uint32_t BACK = Line(INPUT_BACK);
constexpr uint32_t NEUTRAL = Line(INPUT_NEUTRAL);
constexpr uint32_t A = Line(INPUT_A);
constexpr uint32_t B = Line(INPUT_B);
constexpr uint32_t C = Line(INPUT_C);
constexpr uint32_t D = Line(INPUT_D);

constexpr uint8_t GROUND = 0;
constexpr uint8_t AIR = 1;

// The transition result a check should fill: state A, state B, flags.
struct Expect {
    int32_t a;
    int32_t b;
    int32_t flags;
};
constexpr Expect NOTHING = {0, 0, 0};

// The transition flags a check fills.
constexpr int32_t S = 0xB;  // valid, motion stopped, turned to the opponent
constexpr int32_t M = 0xD;  // valid, motion saved, turned
constexpr int32_t P = 0x3;  // valid, motion stopped
constexpr int32_t T = 0x9;  // valid, turned
constexpr int32_t V = 0x1;  // valid

// Held and pressed lines of the fighter, one bit per line.
inline void SetInputs(Fighter* f, uint32_t held, uint32_t pressed) {
    for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) {
        f->held[line] = (held >> line) & 1;
        f->pressed[line] = (pressed >> line) & 1;
    }
}

inline void ExpectResult(const TransitionResult& r, const Expect& e, const char* what) {
    EXPECT_EQ(r.state_a, e.a) << what;
    EXPECT_EQ(r.state_b, e.b) << what;
    EXPECT_EQ(r.flags, e.flags) << what;
}

using Check = void (*)(Fighter*, TransitionResult*);

// Fighter sets for the rows of tables over fighters.
constexpr uint32_t RAN = FighterBit(FIGHTER_RAN);
constexpr uint32_t HAT = FighterBit(FIGHTER_HAT);
constexpr uint32_t PAT = FighterBit(FIGHTER_PAT);
constexpr uint32_t SEE = FighterBit(FIGHTER_SEE);
constexpr uint32_t RAY = FighterBit(FIGHTER_RAY);
constexpr uint32_t ZOV = FighterBit(FIGHTER_ZOV);
constexpr uint32_t MAR = FighterBit(FIGHTER_MAR);
constexpr uint32_t SHI = FighterBit(FIGHTER_SHI);
constexpr uint32_t FAN = FighterBit(FIGHTER_FAN);
constexpr uint32_t MIK = FighterBit(FIGHTER_MIK);
constexpr uint32_t MEN = FighterBit(FIGHTER_MEN);
constexpr uint32_t HAN = FighterBit(FIGHTER_HAN);
constexpr uint32_t SAT = FighterBit(FIGHTER_SAT);
constexpr uint32_t TIG = FighterBit(FIGHTER_TIG);
constexpr uint32_t ESC = FighterBit(FIGHTER_ESC);
constexpr uint32_t MAK = FighterBit(FIGHTER_MAK);
constexpr uint32_t NAL = FighterBit(FIGHTER_NAL);
constexpr uint32_t DEM = FighterBit(FIGHTER_DEM);
constexpr uint32_t LIT = FighterBit(FIGHTER_LIT);
constexpr uint32_t TAD = FighterBit(FIGHTER_TAD);

// Each fighter of the set in turn, with a trace naming it.
template <typename Body>
void ForEachFighter(uint32_t set, Body body) {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!InFighterSet(set, id)) continue;
        SCOPED_TRACE(FighterCodeTable[id]);
        body(id);
    }
}

// The air dashes one jump gives the fighter (0 for those without).
inline uint8_t AirDashesOf(int32_t fighter) {
    switch (fighter) {
    case FIGHTER_HAN:
    case FIGHTER_TAD: return 2;
    case FIGHTER_HAT:
    case FIGHTER_MAR:
    case FIGHTER_SHI:
    case FIGHTER_FAN:
    case FIGHTER_NAL:
    case FIGHTER_DEM: return 1;
    default: return 0;
    }
}

// Air moves left after the jump's own set; -1 keeps the count the set gives.
struct AirLeft {
    int8_t jumps = -1;
    int8_t dashes = -1;
    int8_t normals = -1;
    int8_t specials = -1;
};

// A fighter flag a row sets: fighter_flags[index] = value; index -1 none.
struct FlagSet {
    int16_t index = -1;
    uint8_t value = 0;
};

constexpr int32_t AS_SET = -1;           // ActionRow.current: standing, or falling in the air
constexpr uint8_t TABLE_KIND = 0xfe;     // ActionRow.kind: the kind the table is run with
constexpr uint8_t SPECIAL_KINDS = 0xff;  // ActionRow.kind: 19, 18, 17, 16 offered highest first,
                                         // as the transition pass does once the special windows are routed

// One case of a table over fighters, written with designated fields: where
// side 0 stands, what it holds and has ready, what of its own is out, and
// what the check of `kind` (through the fight's dispatch) should fill. A field
// a row leaves out is that of a fighter standing still with nothing ready.
struct ActionRow {
    uint32_t fighters;
    const char* what;
    uint8_t kind = TABLE_KIND;
    int32_t current = AS_SET;
    int32_t variant = 0;
    int16_t y = 0;  // 0: on the ground; else in the air at y with the air moves of a jump
    AirLeft left = {};
    uint32_t held = 0;
    uint32_t pressed = 0;
    bool dash = false;   // the dash command (command 0) ready
    int ready[4] = {};   // further ready commands; 0 entries are padding
    int32_t power = -1;  // -1 keeps the fighter's
    int32_t mode = POWER_UP_NONE;
    int32_t mode_frames = -1;  // power_up_frames; -1 keeps the fighter's
    int32_t out[2] = {};       // objects of the fighter's on the field; 0 none
    int32_t motion = -1;       // motion.mode; -1 keeps the fighter's
    FlagSet flag = {};
    bool threat = false;
    bool facing_away = false;
    Expect expect = NOTHING;
    bool resets = false;  // once it fires, every ready command's group is reset
    bool keeps = false;   // once it fires, every ready command is still ready (in no group)
};

inline TransitionResult Offer(Check check, Fighter* fighter) {
    TransitionResult r = {0, 0, 0};
    check(fighter, &r);
    return r;
}

class CheckFight : public fight_test::FighterFight {
protected:
    explicit CheckFight(int32_t own) : FighterFight(own) {}

    void SetUp() override {
        FighterFight::SetUp();
        f = F0();
        f->state.current = STATE_STAND;
        f->airborne = GROUND;
        F1()->attack.flags = ATTACK_FLAGS_NONE;  // as a standing opponent declares it: no threat
    }

    void Inputs(uint32_t held, uint32_t pressed) { SetInputs(f, held, pressed); }

    // Commands that read as entered; 0 entries are padding (command 0, the
    // dash, plays no part in the special checks).
    template <size_t N>
    void Ready(const int (&commands)[N]) {
        for (int c : commands) {
            if (c != 0) f->commands[c].ready = 5;
        }
    }

    // Side 0 becomes `fighter` (against the same fighter), set up afresh:
    // for tables whose rows serve several fighters.
    void As(int32_t fighter) {
        own_id = opponent_id = fighter;
        SetUp();
    }

    // Falling (or in `current`) at height y with an air jump, air attack and
    // air special left, and the air dashes a jump gives this fighter.
    void InTheAir(int16_t y, int32_t current = STATE_FALL) {
        f->airborne = AIR;
        f->pos_y = y;
        f->state.current = current;
        SetAirMoveFlags(f, 1, 0, 1, 1);
        SetAirMoveCounts(f, 1, 0, 1, 1);
        const uint8_t dashes = AirDashesOf(own_id);
        if (dashes != 0) {
            SetAirMoveFlags(f, 1, 1, 1, 1);
            SetAirMoveCounts(f, 1, dashes, 1, 1);
        }
    }

    // The same with every air move of a jump left, `dashes` air dashes among them.
    void InTheAirWithDashes(int16_t y, int32_t current, uint8_t dashes) {
        InTheAir(y, current);
        SetAirMoveFlags(f, 1, 1, 1, 1);
        SetAirMoveCounts(f, 1, dashes, 1, 1);
    }

    // An object of side 0's on the field, standing where the ground is.
    void Spawn(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 1, 0, 4000, 7599, 1), nullptr) << kind; }

    void Threatened() { F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH; }

    void FaceAway() {
        f->facing = -1;
        f->opponent_side = 1;
    }

    // What the fight's check of `kind` fills; SPECIAL_KINDS offers 19 down to
    // 16 and the first that fills wins.
    TransitionResult OfferKind(uint8_t kind) {
        TransitionResult r = {0, 0, 0};
        if (kind != SPECIAL_KINDS) {
            DispatchCheckAction(f, kind, &r);
            return r;
        }
        for (uint8_t k : {ACTION_KIND_SUPER, ACTION_KIND_EX_SPECIAL, ACTION_KIND_SPECIAL, ACTION_KIND_POWER_UP}) {
            DispatchCheckAction(f, k, &r);
            if (r.flags != 0) break;
        }
        return r;
    }

    // The row for each of its fighters: set up afresh, offered, compared.
    void Run(const ActionRow& row, uint8_t table_kind) {
        const uint8_t kind = row.kind == TABLE_KIND ? table_kind : row.kind;
        ASSERT_NE(kind, TABLE_KIND) << row.what << ": a row of a table of several kinds names its own";
        ForEachFighter(row.fighters, [&](int32_t fighter) {
            As(fighter);
            if (row.y != 0) InTheAir(row.y);
            if (row.current != AS_SET) f->state.current = row.current;
            f->state.variant = row.variant;
            const int8_t left[4] = {row.left.jumps, row.left.dashes, row.left.normals, row.left.specials};
            for (int k = 0; k < 4; ++k) {
                if (left[k] >= 0) f->air_move_counts[k] = (uint8_t)left[k];
            }
            Inputs(row.held, row.pressed);
            if (row.dash) f->commands[0].ready = 5;
            Ready(row.ready);
            if (row.power >= 0) f->power = (uint16_t)row.power;
            const uint16_t power = f->power;
            f->power_up_mode = row.mode;
            if (row.mode_frames >= 0) f->power_up_frames = (uint16_t)row.mode_frames;
            for (int32_t object : row.out) {
                if (object != 0) Spawn(object);
            }
            if (row.motion >= 0) f->motion.mode = row.motion;
            if (row.flag.index >= 0) f->fighter_flags[row.flag.index] = row.flag.value;
            if (row.threat) Threatened();
            if (row.facing_away) FaceAway();
            ExpectResult(OfferKind(kind), row.expect, row.what);
            EXPECT_EQ(f->power, power) << row.what << ": the check spends nothing";
            if (row.keeps && row.expect.flags != 0) {
                for (int command : row.ready) {
                    if (command != 0) {
                        EXPECT_EQ(f->commands[command].ready, 5) << row.what << ": in no group";
                    }
                }
            }
            if (row.resets && row.expect.flags != 0) {
                for (int command : row.ready) {
                    if (command != 0) {
                        EXPECT_EQ(f->commands[command].ready, 0) << row.what << ": the group is reset";
                    }
                }
            }
        });
    }

    template <size_t N>
    void Run(uint8_t table_kind, const ActionRow (&rows)[N]) {
        for (const ActionRow& row : rows) Run(row, table_kind);
    }

    Fighter* f = nullptr;
};

// A fighter's own check fixture.
template <int32_t FIGHTER>
class ChecksOf : public CheckFight {
protected:
    ChecksOf() : CheckFight(FIGHTER) {}
};

}  // namespace check_test
