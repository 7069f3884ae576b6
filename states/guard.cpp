// Guard holds, guard impacts and guard stuns, standing, crouching and in the air.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/shared_states.h"

namespace {

// Hold rows: the guard is raised over the first steps and the last one is
// held (255), except shi and fan, whose holds cycle.
constexpr StepTiming RAISE_5 = {2, NO_LOOP, {5, 255}};
// Like RAISE_5 with a three-frame raise: the held step 1 is reached on the fourth frame.
constexpr StepTiming RAISE_3 = {2, NO_LOOP, {3, 255}};
// Steps 0 and 1 take three frames each and the held step 2 starts on the seventh frame, so rows
// using it need three pictures (pat standing, tig).
constexpr StepTiming RAISE_3_3 = {3, NO_LOOP, {3, 3, 255}};
// No raise at all: the one step is held from the first frame.
constexpr StepTiming HELD = {1, NO_LOOP, {255}};
// After step 0's five frames, steps 1 and 2 alternate every five frames, a ten-frame cycle that
// never returns to step 0.
constexpr StepTiming SHI_CYCLE = {3, 1, {5, 5, 5}};                 // steps 1 and 2 cycle
// Steps 0 and 1 last two frames each. From the fifth frame steps 2 to 7 run six frames apiece and
// loop back to 2, a 36-frame cycle.
constexpr StepTiming FAN_CYCLE = {8, 2, {2, 2, 6, 6, 6, 6, 6, 6}};  // steps 2 to 7 cycle

// By fighter id: ran, hat, pat, see, ray, zov, mar, shi, fan, mik, men,
//                han, sat, tig, esc, mak, qiv, nal, dem, lit, tad, fna.
const StepTiming StandGuardTiming[FIGHTER_IDS] = {
    RAISE_5, RAISE_5, RAISE_3_3, RAISE_5, RAISE_5, RAISE_5, RAISE_5, SHI_CYCLE, FAN_CYCLE, RAISE_5, RAISE_5,
    RAISE_5, RAISE_5, RAISE_3_3, RAISE_5, RAISE_5, HELD,    RAISE_3, RAISE_5,   RAISE_5,   RAISE_5, HELD,
};

// Differs from the standing table only for pat, whose crouch raises in two steps.
const StepTiming CrouchGuardTiming[FIGHTER_IDS] = {
    RAISE_5, RAISE_5, RAISE_5,   RAISE_5, RAISE_5, RAISE_5, RAISE_5, SHI_CYCLE, FAN_CYCLE, RAISE_5, RAISE_5,
    RAISE_5, RAISE_5, RAISE_3_3, RAISE_5, RAISE_5, HELD,    RAISE_3, RAISE_5,   RAISE_5,   RAISE_5, HELD,
};

// Most fighters hold a single air picture (HELD). Only ran, hat, mik, dem and lit raise over five
// frames, nal over three, and shi and fan cycle.
const StepTiming AirGuardTiming[FIGHTER_IDS] = {
    RAISE_5, RAISE_5, HELD, HELD, HELD, HELD, HELD,    SHI_CYCLE, FAN_CYCLE, RAISE_5, HELD,
    HELD,    HELD,    HELD, HELD, HELD, HELD, RAISE_3, RAISE_5,   RAISE_5,   HELD,    HELD,
};

// Rows are picked by SharedPictureRow and timing by SharedFighterId, so each row must list at
// least its fighter's timing count of steps. Unlisted entries are zero by aggregate
// initialization, not -1. Ray's second form uses ray's timing with its own pictures.
const StepPictures StandGuardPictures[PICTURE_ROWS] = {
    {{82, 81}, {77, 78}},                                                     // ran
    {{78, 79}, {94, 95}},                                                     // hat
    {{54, 55, 56}, {57, 58, 59}},                                             // pat
    {{40, 41}, {57, 58}},                                                     // see
    {{82, 83}, {251, 252}},                                                   // ray
    {{71, 72}, {77, 78}},                                                     // zov
    {{40, 41}, {45, 46}},                                                     // mar
    {{63, 64, 65}, {74, 75, 76}},                                             // shi
    {{64, 65, 66, 67, 68, 69, 68, 67}, {95, 96, 97, 98, 99, 100, 101, 102}},  // fan
    {{113, 114}, {120, 121}},                                                 // mik
    {{49, 50}, {55, 56}},                                                     // men
    {{48, 49}, {69, 70}},                                                     // han
    {{42, 43}, {61, 62}},                                                     // sat
    {{66, 67, 68}, {64, 65, 66}},                                             // tig
    {{76, 77}, {68, 69}},                                                     // esc
    {{69, 70}, {53, 54}},                                                     // mak
    NO_STEP_PICTURES,                                                         // qiv
    {{23, 24}, {123, 124}},                                                   // nal
    {{90, 91}, {78, 79}},                                                     // dem
    {{113, 114}, {120, 121}},                                                 // lit
    {{48, 49}, {69, 70}},                                                     // tad
    NO_STEP_PICTURES,                                                         // fna
    {{82, 83}, {46, 47}},                                                     // ray second form
};

// Fan's sprite sequence is the same in all three hold tables; only its box frames differ.
const StepPictures CrouchGuardPictures[PICTURE_ROWS] = {
    {{82, 83}, {78, 79}},                                                          // ran
    {{81, 82}, {97, 98}},                                                          // hat
    {{57, 58}, {60, 61}},                                                          // pat
    {{43, 44}, {60, 61}},                                                          // see
    {{85, 86}, {254, 255}},                                                        // ray
    {{74, 75}, {80, 81}},                                                          // zov
    {{43, 44}, {48, 49}},                                                          // mar
    {{79, 80, 81}, {90, 91, 92}},                                                  // shi
    {{64, 65, 66, 67, 68, 69, 68, 67}, {103, 104, 105, 106, 107, 108, 109, 110}},  // fan
    {{116, 117}, {123, 124}},                                                      // mik
    {{52, 53}, {58, 59}},                                                          // men
    {{51, 52}, {72, 73}},                                                          // han
    {{45, 46}, {64, 65}},                                                          // sat
    {{69, 70, 71}, {67, 68, 69}},                                                  // tig
    {{79, 80}, {71, 72}},                                                          // esc
    {{72, 73}, {56, 57}},                                                          // mak
    NO_STEP_PICTURES,                                                              // qiv
    {{26, 27}, {126, 127}},                                                        // nal
    {{93, 94}, {81, 82}},                                                          // dem
    {{116, 117}, {123, 124}},                                                      // lit
    {{51, 52}, {72, 73}},                                                          // tad
    NO_STEP_PICTURES,                                                              // fna
    {{84, 85}, {48, 49}},                                                          // ray second form
};

// Rows with one entry belong to fighters whose air timing is HELD, so step 0 is the only one read.
const StepPictures AirGuardPictures[PICTURE_ROWS] = {
    {{85, 86}, {81, 82}},                                                          // ran
    {{84, 85}, {100, 101}},                                                        // hat
    {{60}, {63}},                                                                  // pat
    {{46}, {63}},                                                                  // see
    {{88}, {257}},                                                                 // ray
    {{77}, {83}},                                                                  // zov
    {{46}, {51}},                                                                  // mar
    {{82, 83, 84}, {93, 94, 95}},                                                  // shi
    {{64, 65, 66, 67, 68, 69, 68, 67}, {111, 112, 113, 114, 115, 116, 117, 118}},  // fan
    {{119, 120}, {126, 127}},                                                      // mik
    {{55}, {61}},                                                                  // men
    {{54}, {75}},                                                                  // han
    {{48}, {67}},                                                                  // sat
    {{72}, {70}},                                                                  // tig
    {{82}, {74}},                                                                  // esc
    {{75}, {59}},                                                                  // mak
    NO_STEP_PICTURES,                                                              // qiv
    {{29, 30}, {129, 130}},                                                        // nal
    {{96, 97}, {84, 85}},                                                          // dem
    {{119, 120}, {126, 127}},                                                      // lit
    {{54}, {75}},                                                                  // tad
    NO_STEP_PICTURES,                                                              // fna
    {{86}, {50}},                                                                  // ray second form
};

// Sprite and box frame of the landing of an air guard hold, read by RunAirGuard once its motion
// has been cleared.
const Picture AirGuardLanding[PICTURE_ROWS] = {
    {47, 47},    // ran
    {74, 90},    // hat
    {50, 53},    // pat
    {36, 53},    // see
    {34, 230},   // ray
    {67, 73},    // zov
    {36, 41},    // mar
    {72, 83},    // shi
    {79, 119},   // fan
    {109, 116},  // mik
    {45, 51},    // men
    {44, 65},    // han
    {38, 57},    // sat
    {62, 60},    // tig
    {72, 64},    // esc
    {65, 49},    // mak
    {-1, -1},    // qiv
    {19, 119},   // nal
    {86, 74},    // dem
    {109, 116},  // lit
    {44, 65},    // tad
    {-1, -1},    // fna
    {36, 23},    // ray second form
};

// Ten columns per row, picked by StunColumn from the stun count. Example: stun 3 gives a total of
// 14, and count 7 gives column 7×10/14 = 5, where hat's row changes from sprite 69 to 70.
const StunPictures StandGuardStunPictures[PICTURE_ROWS] = {
    {{81, 81, 81, 81, 81, 81, 81, 81, 81, 81}, {77, 77, 77, 77, 77, 77, 77, 77, 77, 77}},                      // ran
    {{69, 69, 69, 69, 69, 70, 70, 70, 70, 70}, {86, 86, 86, 86, 86, 87, 87, 87, 87, 87}},                      // hat
    {{56, 56, 56, 56, 56, 56, 56, 56, 56, 56}, {59, 59, 59, 59, 59, 59, 59, 59, 59, 59}},                      // pat
    {{41, 41, 41, 41, 41, 41, 41, 41, 41, 41}, {58, 58, 58, 58, 58, 58, 58, 58, 58, 58}},                      // see
    {{83, 83, 83, 83, 83, 83, 83, 83, 83, 83}, {252, 252, 252, 252, 252, 252, 252, 252, 252, 252}},            // ray
    {{72, 72, 72, 72, 72, 72, 72, 72, 72, 72}, {78, 78, 78, 78, 78, 78, 78, 78, 78, 78}},                      // zov
    {{41, 41, 41, 41, 41, 41, 41, 41, 41, 41}, {46, 46, 46, 46, 46, 46, 46, 46, 46, 46}},                      // mar
    {{66, 66, 66, 67, 67, 67, 68, 68, 69, 69}, {77, 77, 77, 78, 78, 78, 79, 79, 80, 80}},                      // shi
    {{69, 70, 70, 70, 71, 71, 71, 72, 72, 72}, {119, 120, 120, 120, 121, 121, 121, 122, 122, 122}},            // fan
    {{114, 114, 114, 114, 114, 114, 114, 114, 114, 114}, {121, 121, 121, 121, 121, 121, 121, 121, 121, 121}},  // mik
    {{50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, {56, 56, 56, 56, 56, 56, 56, 56, 56, 56}},                      // men
    {{49, 49, 49, 49, 49, 49, 49, 49, 49, 49}, {70, 70, 70, 70, 70, 70, 70, 70, 70, 70}},                      // han
    {{43, 43, 43, 43, 43, 43, 43, 43, 43, 43}, {62, 62, 62, 62, 62, 62, 62, 62, 62, 62}},                      // sat
    {{68, 68, 68, 68, 68, 68, 68, 68, 68, 68}, {66, 66, 66, 66, 66, 66, 66, 66, 66, 66}},                      // tig
    {{77, 77, 77, 77, 77, 77, 77, 77, 77, 77}, {69, 69, 69, 69, 69, 69, 69, 69, 69, 69}},                      // esc
    {{70, 70, 70, 70, 70, 70, 70, 70, 70, 70}, {54, 54, 54, 54, 54, 54, 54, 54, 54, 54}},                      // mak
    NO_STUN_PICTURES,                                                                                          // qiv
    {{24, 24, 24, 24, 24, 24, 24, 24, 24, 24}, {124, 124, 124, 124, 124, 124, 124, 124, 124, 124}},            // nal
    {{91, 91, 91, 91, 91, 92, 92, 92, 92, 92}, {79, 79, 79, 79, 79, 80, 80, 80, 80, 80}},                      // dem
    {{114, 114, 114, 114, 114, 114, 114, 114, 114, 114}, {121, 121, 121, 121, 121, 121, 121, 121, 121, 121}},  // lit
    {{49, 49, 49, 49, 49, 49, 49, 49, 49, 49}, {70, 70, 70, 70, 70, 70, 70, 70, 70, 70}},                      // tad
    NO_STUN_PICTURES,                                                                                          // fna
    {{83, 83, 83, 83, 83, 83, 83, 83, 83, 83}, {47, 47, 47, 47, 47, 47, 47, 47, 47, 47}},  // ray second form
};

// Same layout as the standing stun rows: shi and fan change picture across the columns, and hat
// and dem change once, at column 5.
const StunPictures CrouchGuardStunPictures[PICTURE_ROWS] = {
    {{83, 83, 83, 83, 83, 83, 83, 83, 83, 83}, {79, 79, 79, 79, 79, 79, 79, 79, 79, 79}},                      // ran
    {{82, 82, 82, 82, 82, 83, 83, 83, 83, 83}, {98, 98, 98, 98, 98, 99, 99, 99, 99, 99}},                      // hat
    {{58, 58, 58, 58, 58, 58, 58, 58, 58, 58}, {61, 61, 61, 61, 61, 61, 61, 61, 61, 61}},                      // pat
    {{44, 44, 44, 44, 44, 44, 44, 44, 44, 44}, {61, 61, 61, 61, 61, 61, 61, 61, 61, 61}},                      // see
    {{86, 86, 86, 86, 86, 86, 86, 86, 86, 86}, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255}},            // ray
    {{75, 75, 75, 75, 75, 75, 75, 75, 75, 75}, {81, 81, 81, 81, 81, 81, 81, 81, 81, 81}},                      // zov
    {{44, 44, 44, 44, 44, 44, 44, 44, 44, 44}, {49, 49, 49, 49, 49, 49, 49, 49, 49, 49}},                      // mar
    {{70, 70, 70, 71, 71, 71, 72, 72, 73, 73}, {81, 81, 81, 82, 82, 82, 83, 83, 84, 84}},                      // shi
    {{73, 74, 74, 74, 75, 75, 75, 76, 76, 76}, {123, 124, 124, 124, 125, 125, 125, 126, 126, 126}},            // fan
    {{117, 117, 117, 117, 117, 117, 117, 117, 117, 117}, {124, 124, 124, 124, 124, 124, 124, 124, 124, 124}},  // mik
    {{53, 53, 53, 53, 53, 53, 53, 53, 53, 53}, {59, 59, 59, 59, 59, 59, 59, 59, 59, 59}},                      // men
    {{52, 52, 52, 52, 52, 52, 52, 52, 52, 52}, {73, 73, 73, 73, 73, 73, 73, 73, 73, 73}},                      // han
    {{46, 46, 46, 46, 46, 46, 46, 46, 46, 46}, {65, 65, 65, 65, 65, 65, 65, 65, 65, 65}},                      // sat
    {{71, 71, 71, 71, 71, 71, 71, 71, 71, 71}, {69, 69, 69, 69, 69, 69, 69, 69, 69, 69}},                      // tig
    {{80, 80, 80, 80, 80, 80, 80, 80, 80, 80}, {72, 72, 72, 72, 72, 72, 72, 72, 72, 72}},                      // esc
    {{73, 73, 73, 73, 73, 73, 73, 73, 73, 73}, {57, 57, 57, 57, 57, 57, 57, 57, 57, 57}},                      // mak
    NO_STUN_PICTURES,                                                                                          // qiv
    {{27, 27, 27, 27, 27, 27, 27, 27, 27, 27}, {127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},            // nal
    {{94, 94, 94, 94, 94, 95, 95, 95, 95, 95}, {82, 82, 82, 82, 82, 83, 83, 83, 83, 83}},                      // dem
    {{117, 117, 117, 117, 117, 117, 117, 117, 117, 117}, {124, 124, 124, 124, 124, 124, 124, 124, 124, 124}},  // lit
    {{52, 52, 52, 52, 52, 52, 52, 52, 52, 52}, {73, 73, 73, 73, 73, 73, 73, 73, 73, 73}},                      // tad
    NO_STUN_PICTURES,                                                                                          // fna
    {{85, 85, 85, 85, 85, 85, 85, 85, 85, 85}, {49, 49, 49, 49, 49, 49, 49, 49, 49, 49}},  // ray second form
};

// Read by RunAirGuardStun, including on the landing frame, which shows the column the count had
// reached.
const StunPictures AirGuardStunPictures[PICTURE_ROWS] = {
    {{86, 86, 86, 86, 86, 86, 86, 86, 86, 86}, {82, 82, 82, 82, 82, 82, 82, 82, 82, 82}},                      // ran
    {{85, 85, 85, 85, 85, 86, 86, 86, 86, 86}, {101, 101, 101, 101, 101, 102, 102, 102, 102, 102}},            // hat
    {{60, 60, 60, 60, 60, 60, 60, 60, 60, 60}, {63, 63, 63, 63, 63, 63, 63, 63, 63, 63}},                      // pat
    {{46, 46, 46, 46, 46, 46, 46, 46, 46, 46}, {63, 63, 63, 63, 63, 63, 63, 63, 63, 63}},                      // see
    {{88, 88, 88, 88, 88, 88, 88, 88, 88, 88}, {257, 257, 257, 257, 257, 257, 257, 257, 257, 257}},            // ray
    {{77, 77, 77, 77, 77, 77, 77, 77, 77, 77}, {83, 83, 83, 83, 83, 83, 83, 83, 83, 83}},                      // zov
    {{46, 46, 46, 46, 46, 46, 46, 46, 46, 46}, {51, 51, 51, 51, 51, 51, 51, 51, 51, 51}},                      // mar
    {{74, 74, 74, 75, 75, 75, 76, 76, 77, 77}, {85, 85, 85, 86, 86, 86, 87, 87, 88, 88}},                      // shi
    {{77, 78, 78, 78, 79, 79, 79, 80, 80, 80}, {127, 128, 128, 128, 129, 129, 129, 130, 130, 130}},            // fan
    {{120, 120, 120, 120, 120, 120, 120, 120, 120, 120}, {127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},  // mik
    {{55, 55, 55, 55, 55, 55, 55, 55, 55, 55}, {61, 61, 61, 61, 61, 61, 61, 61, 61, 61}},                      // men
    {{54, 54, 54, 54, 54, 54, 54, 54, 54, 54}, {75, 75, 75, 75, 75, 75, 75, 75, 75, 75}},                      // han
    {{48, 48, 48, 48, 48, 48, 48, 48, 48, 48}, {67, 67, 67, 67, 67, 67, 67, 67, 67, 67}},                      // sat
    {{72, 72, 72, 72, 72, 72, 72, 72, 72, 72}, {70, 70, 70, 70, 70, 70, 70, 70, 70, 70}},                      // tig
    {{82, 82, 82, 82, 82, 82, 82, 82, 82, 82}, {74, 74, 74, 74, 74, 74, 74, 74, 74, 74}},                      // esc
    {{75, 75, 75, 75, 75, 75, 75, 75, 75, 75}, {59, 59, 59, 59, 59, 59, 59, 59, 59, 59}},                      // mak
    NO_STUN_PICTURES,                                                                                          // qiv
    {{30, 30, 30, 30, 30, 30, 30, 30, 30, 30}, {130, 130, 130, 130, 130, 130, 130, 130, 130, 130}},            // nal
    {{97, 97, 97, 97, 97, 98, 98, 98, 98, 98}, {85, 85, 85, 85, 85, 86, 86, 86, 86, 86}},                      // dem
    {{120, 120, 120, 120, 120, 120, 120, 120, 120, 120}, {127, 127, 127, 127, 127, 127, 127, 127, 127, 127}},  // lit
    {{54, 54, 54, 54, 54, 54, 54, 54, 54, 54}, {75, 75, 75, 75, 75, 75, 75, 75, 75, 75}},                      // tad
    NO_STUN_PICTURES,                                                                                          // fna
    {{86, 86, 86, 86, 86, 86, 86, 86, 86, 86}, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},  // ray second form
};

// Guard-stun slide by stun: speed and friction percent.
const int16_t GuardStunSpeed[REACTION_TABLE_ROWS] = {255, 159, 120, 111, 106, 107, 115, 130, 129, 128};
// Both tables are indexed by StunRow(stun). The slide starts at GuardStunSpeed times the
// knock-back direction with this friction; for example, row 0 gives 255 with 18 and row 9 gives
// 128 with 94.
const int16_t GuardStunFriction[REACTION_TABLE_ROWS] = {18, 63, 76, 84, 87, 90, 91, 92, 93, 94};

// The parry fighters (ran, pat, zov, tig, dem): a hit during their guard stun
// is left to the parry while the parry mark is set.
const uint8_t GuardStunParryFlag[FIGHTER_IDS] = {
    1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,
};

// The flag comes from SharedFighterId, so ray's second form shares ray's 0.
uint8_t IsParryFighter(const Fighter* fighter) { return GuardStunParryFlag[SharedFighterId(fighter)]; }

// Returns 0 in place of the guard flags while a parry fighter's parry_mark is 1; any other
// fighter, or any other mark, keeps the flags passed in.
uint32_t GuardStunFlags(const Fighter* fighter, uint32_t flags) {
    if (IsParryFighter(fighter) && fighter->parry_mark == 1) return 0;
    return flags;
}

// Throw invulnerability of a guard stun with its guard flags; a parry fighter's
// defence system stays free to act throughout.
void DeclareGuardStunDefence(Fighter* fighter, uint16_t throw_frames, uint32_t guard_flags) {
    // throw_frames goes to both throw arguments, for example 16 at the end of an air guard stun
    // and 1 on the frames before it.
    SetDefenceState(fighter, 0, throw_frames, throw_frames, 0, guard_flags);
    if (IsParryFighter(fighter)) SetDefenceAllowed(fighter, 1);
}

void RunGroundGuard(Fighter* f, StateRecord* s, const StepTiming* timing, const StepPictures* pictures,
                    uint8_t crouching, uint32_t guard_flags, int32_t raised_a, int32_t raised_b, int32_t raised_c) {
    // Coming back from a related guard state the guard is already up.
    if (IsFirstFrame(s) && (s->previous == raised_a || s->previous == raised_b || s->previous == raised_c))
        s->step = timing->count - 1;
    StopMotion(f);
    SetPosture(f, 0, crouching, 1);
    SetStepSprite(f, s, timing, pictures, 4);
    ClearAttack(f);
    // Offered on every frame of the hold, not only after the raise.
    OpenRecoveryWindows(f);
    SetAttackActive(f, 0);
    // A guarding fighter can still be thrown from the ground.
    SetDefenceState(f, 0, 0, 1, 0, guard_flags);
    // Advancing last keeps SetStepSprite on the step shown this frame; the new step applies from
    // the next frame.
    AdvanceStep(s, timing);
}

// Ground guard stun; its count lives in reaction_locals[0], which survives the
// stand/crouch switch through pending state B.
void RunGroundGuardStun(Fighter* f, StateRecord* s, const StunPictures* row, uint8_t crouching, uint32_t guard_flags,
                        int32_t recovered_state) {
    int32_t stun = s->stun;
    // Frames of the stun: 4×stun + 2, so stun 3 lasts 14 frames and stun 0 lasts 2.
    int32_t total = 4 * stun + 2;
    // Read before CountGroundStunFrame counts this frame, so the column and the motion use the
    // number of frames already shown, 0 on the first frame.
    int32_t c = s->reaction_locals[0];
    uint32_t g = GuardStunFlags(f, guard_flags);
    int32_t k = StunRow(stun);

    // The first stun/2 frames shake in place. Stun 3 shakes on count 0 only and slides from count
    // 1; stuns 0 and 1 have no shaking frame.
    if (c < stun / 2) {
        StopMotionP1(f);
        SetVibrate(f, 1);
    } else if (c == stun / 2) {
        // Declared once, on count stun/2. The friction motion then carries the fighter along
        // knockback_dir until its mode reads MOTION_CLEARED. The fourth argument is 1 unless the
        // hit came from an object.
        SetMotion(f, static_cast<int16_t>(GuardStunSpeed[k] * s->knockback_dir), 0, GuardStunFriction[k],
                  s->hit_by_object == 0 ? 1 : 0, MOTION_FRICTION_PUSH);
    } else if (f->motion.mode == MOTION_CLEARED) {
        // After the slide has ended, the fighter is stopped again on each remaining frame.
        StopMotionP1(f);
    }
    SetPosture(f, 0, crouching, 1);
    // StunColumn keeps the column within 0..9 as c runs from 0 to total-1.
    int32_t column = StunColumn(c, total);
    SetSprite(f, row->sprites[column], 4, row->boxes[column]);
    DeclareNoAttack(f);

    // Counts the frame, declares the windows and throw invulnerability, and requests
    // recovered_state on the frame the count reaches total.
    CountGroundStunFrame(f, s, total, g, recovered_state);
    // Declared after the shared count on every frame, the recovery frame included.
    if (IsParryFighter(f)) SetDefenceAllowed(f, 1);
}

}  // namespace

// Timing comes by fighter id and pictures by picture row, so ray's second form keeps ray's timing.
// The raise is skipped after a stand guard stun or either crouching guard state.
void RunStandGuard(Fighter* fighter, StateRecord* state) {
    int32_t id = SharedFighterId(fighter);
    RunGroundGuard(fighter, state, &StandGuardTiming[id], &StandGuardPictures[SharedPictureRow(fighter)], 0,
                   GUARD_STAND, STATE_STAND_GUARD_STUN, STATE_CROUCH_GUARD, STATE_CROUCH_GUARD_STUN);
}

// The mirror of RunStandGuard, skipping the raise after stand guard, stand guard stun or crouch
// guard stun.
void RunCrouchGuard(Fighter* fighter, StateRecord* state) {
    int32_t id = SharedFighterId(fighter);
    RunGroundGuard(fighter, state, &CrouchGuardTiming[id], &CrouchGuardPictures[SharedPictureRow(fighter)], 1,
                   GUARD_CROUCH, STATE_STAND_GUARD, STATE_STAND_GUARD_STUN, STATE_CROUCH_GUARD_STUN);
}

// A cleared motion marks the landing, which is declared instead of the hold and ends the frame
// without advancing a step.
void RunAirGuard(Fighter* fighter, StateRecord* state) {
    int32_t row = SharedPictureRow(fighter);
    if (fighter->motion.mode == MOTION_CLEARED) {
        // The fall has ended: landed.
        DeclareAirGuardLanding(fighter, AirGuardLanding[row].sprite, AirGuardLanding[row].box);
        return;
    }
    const StepTiming* timing = &AirGuardTiming[SharedFighterId(fighter)];
    // Coming from an air guard stun the guard is already up, so the hold starts on its last step.
    if (IsFirstFrame(state) && state->previous == STATE_AIR_GUARD_STUN) state->step = timing->count - 1;
    // No motion: the fall runs on.
    SetPosture(fighter, 1, 0, 1);
    SetStepSprite(fighter, state, timing, &AirGuardPictures[row], 4);
    ClearAttack(fighter);
    // The same three window calls as OpenAirRecoveryWindows.
    OpenBasicActionWindows(fighter, 0, 1, 1, 1, 0);
    OpenAttackActionWindows(fighter, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0);
    OpenSpecialActionWindows(fighter, 1, 1, 1, 0, 0);
    SetAttackActive(fighter, 0);
    // Sets the second throw argument and both guard flags, where the ground holds set the third
    // argument.
    SetDefenceState(fighter, 0, 1, 0, 0, GUARD_STAND | GUARD_CROUCH);
    AdvanceStep(state, timing);
}

// The impacts last only as long as the hit stop: the reaction handler declared
// everything, and the queued stun replaces them before they would run.
void RunStandGuardImpact(Fighter* fighter, StateRecord* state) {}
void RunCrouchGuardImpact(Fighter* fighter, StateRecord* state) {}
void RunAirGuardImpact(Fighter* fighter, StateRecord* state) {}

// Recovers to STATE_STAND once the count reaches 4×stun + 2.
void RunStandGuardStun(Fighter* fighter, StateRecord* state) {
    RunGroundGuardStun(fighter, state, &StandGuardStunPictures[SharedPictureRow(fighter)], 0, GUARD_STAND, STATE_STAND);
}

void RunCrouchGuardStun(Fighter* fighter, StateRecord* state) {
    RunGroundGuardStun(fighter, state, &CrouchGuardStunPictures[SharedPictureRow(fighter)], 1, GUARD_CROUCH,
                       STATE_CROUCH);
}

// Its count is kept in step_frame. A landing ends the stun early. Otherwise it shakes, is pushed
// away under gravity, and passes to the fall when the count reaches total.
void RunAirGuardStun(Fighter* f, StateRecord* s) {
    int32_t stun = s->stun;
    int32_t total = 4 * stun + 2;
    int32_t c = s->step_frame;
    // Air guard stuns guard both ways, but a parry fighter with its mark set gets 0 here.
    uint32_t g = GuardStunFlags(f, GUARD_STAND | GUARD_CROUCH);
    const StunPictures* row = &AirGuardStunPictures[SharedPictureRow(f)];
    int32_t column = StunColumn(c, total);

    // Checked before counting, so the landing frame adds nothing to step_frame and shows the
    // column reached so far.
    if (f->motion.mode == MOTION_CLEARED) {
        // Landed before the stun ran out.
        SetComboEndFlag(f, 1);
        SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(4);
        StopMotion(f);
        SetPosture(f, 0, 0, 1);
        SetSprite(f, row->sprites[column], 4, row->boxes[column]);
        ClearAttack(f);
        OpenRecoveryWindows(f);
        SetAttackActive(f, 0);
        // Unlike the ground stun, which grants SetDefenceAllowed only to parry fighters, this
        // landing frame grants it to every fighter.
        SetDefenceState(f, 0, 1, 1, 0, GUARD_STAND | GUARD_CROUCH);
        SetDefenceAllowed(f, 1);
        RequestStateA(STATE_LAND, f);
        return;
    }
    // Example: stun 2 gives a total of 10. Count 0 shakes in place, count 1 starts the push at 48
    // × knockback_dir and -74, and the tenth frame requests the fall.
    if (c < stun / 2) {
        HoldInPlace(f);
        SetVibrate(f, 1);
    } else if (c == stun / 2) {
        SetMotion(f, static_cast<int16_t>(48 * s->knockback_dir), -74, s->hit_by_object == 0 ? 1 : 0, 5,
                  MOTION_GRAVITY_PUSH);
    }
    // The airborne posture is declared on every frame until the landing or the fall.
    SetPosture(f, 1, 0, 1);
    SetSprite(f, row->sprites[column], 4, row->boxes[column]);
    DeclareNoAttack(f);

    // Counted after the picture so the column matches the frame shown. step_frame serves as the
    // counter here, so AdvanceStep is not called.
    c += 1;
    s->step_frame = c;
    // On the last frame only the first three attack kinds open, where the air hold also opens four
    // more, and 16 throw-invulnerable frames are declared.
    if (c >= total) {
        SetComboEndFlag(f, 1);
        OpenBasicActionWindows(f, 0, 1, 1, 1, 0);
        OpenAttackActionWindows(f, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        OpenSpecialActionWindows(f, 1, 1, 1, 0, 0);
        DeclareGuardStunDefence(f, 16, g);
        // The falling state's variant 2; the motion keeps running.
        s->variant = 2;
        RequestStateB(STATE_FALL, f);
    } else {
        // Until then nothing is offered, and throw invulnerability lasts one frame, declared again
        // each frame.
        DeclareWindowsClosed(f);
        DeclareGuardStunDefence(f, 1, g);
    }
}
