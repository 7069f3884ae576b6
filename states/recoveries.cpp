// Air recoveries (70..73) and ground recoveries (74..76) out of a launch.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/shared_states.h"

// Rows 16 and 21 are never read; a count of 1 keeps them harmless.
const RecoveryVoiceRow RecoveryVoiceTable[FIGHTER_IDS] = {
    {24, 1},  // ran
    {33, 2},  // hat
    {45, 3},  // pat
    {15, 3},  // see
    {36, 1},  // ray
    {26, 3},  // zov
    {40, 1},  // mar
    {39, 2},  // shi
    {18, 2},  // fan
    {46, 2},  // mik
    {38, 2},  // men
    {39, 2},  // han
    {35, 1},  // sat
    {51, 2},  // tig
    {38, 2},  // esc
    {46, 2},  // mak
    {0, 1},   // qiv
    {18, 2},  // nal
    {24, 1},  // dem
    {46, 2},  // lit
    {39, 2},  // tad
    {0, 1},   // fna
};

// Counts go to both SetAirMoveFlags and SetAirMoveCounts in RunAirRecovery, so a 0 disables that
// move and leaves no uses; the other three numbers feed SetMotion. The qiv and fna rows are all
// zero.
const AirRecoveryRow AirRecoveryTable[FIGHTER_IDS] = {
    {{1, 0, 1, 1}, 41, 111, 6},   // ran
    {{1, 1, 1, 1}, 38, 133, 6},   // hat
    {{1, 0, 1, 1}, 39, 103, 5},   // pat
    {{1, 0, 1, 1}, 38, 122, 6},   // see
    {{1, 0, 1, 1}, 41, 148, 8},   // ray
    {{2, 0, 1, 1}, 71, 129, 8},   // zov
    {{1, 1, 1, 1}, 30, 88, 5},    // mar
    {{1, 1, 1, 1}, 41, 111, 5},   // shi
    {{1, 1, 1, 1}, 36, 129, 7},   // fan
    {{1, 0, 1, 1}, 41, 96, 5},    // mik
    {{1, 0, 1, 1}, 49, 133, 7},   // men
    {{1, 1, 1, 1}, 39, 193, 10},  // han
    {{1, 0, 1, 1}, 33, 118, 6},   // sat
    {{1, 0, 1, 1}, 61, 114, 7},   // tig
    {{1, 1, 1, 1}, 49, 103, 5},   // esc
    {{1, 0, 1, 1}, 31, 118, 6},   // mak
    {{0, 0, 0, 0}, 0, 0, 0},      // qiv
    {{1, 1, 1, 1}, 32, 141, 8},   // nal
    {{1, 1, 1, 1}, 41, 111, 6},   // dem
    {{1, 1, 1, 1}, 41, 96, 5},    // lit
    {{1, 1, 1, 1}, 39, 193, 10},  // tad
    {{0, 0, 0, 0}, 0, 0, 0},      // fna
};

namespace {

// Arguments of the single SetMotion call of RunHopOrRoll, made in this order on its first frame.
struct RecoveryMotion {
    int16_t vx;  // multiplied by the facing
    int16_t vy;
    // Third and fourth SetMotion arguments, used as they stand: 0 and 5 for the hops, 17 and 0 for
    // the back roll.
    int16_t p1;
    int16_t p2;
    // MOTION_GRAVITY marks a hop for RunHopOrRoll, which then shows the fighter airborne and plays
    // the landing dust and sound.
    int32_t mode;
};

// Forward roll: 8 steps of 3 frames, mar 3 steps of 8.
const StepTiming RollTiming = {8, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3}};
// Three steps of 8 give 24 frames, the same length as the 8 steps of 3 in RollTiming; mar's
// forward picture row has three entries to match.
const StepTiming MarRollTiming = {3, NO_LOOP, {8, 8, 8, 0, 0, 0, 0, 0}};

// In place: one hop for everybody; the last step of 10 frames is on the floor.
const RecoveryMotion InPlaceMotion = {-19, -53, 0, 5, MOTION_GRAVITY};
// Ran's seven steps sum to 1+1+5+5+5+4+10 = 31 frames, the same as the six steps 5+5+5+5+1+10 of
// InPlaceTiming; ran's in-place picture row has seven entries to match.
const StepTiming RanInPlaceTiming = {7, NO_LOOP, {1, 1, 5, 5, 5, 4, 10, 0}};
const StepTiming InPlaceTiming = {6, NO_LOOP, {5, 5, 5, 5, 1, 10, 0, 0}};

// Back: a hop or a roll, 17 frames of movement and 5 standing.
const RecoveryMotion BackHop = {-79, -43, 0, 5, MOTION_GRAVITY};
// The 17 in the third slot equals the movement frames of the back timings.
const RecoveryMotion BackRoll = {-79, 0, 17, 0, MOTION_STEP_FRAMES};
// Movement frames: hop 5+5+5+2, roll 2+3+3+3+3+3 and mar 6+6+5 each make 17, followed by a last
// step of 5.
const StepTiming BackHopTiming = {5, NO_LOOP, {5, 5, 5, 2, 5, 0, 0, 0}};
const StepTiming BackRollTiming = {7, NO_LOOP, {2, 3, 3, 3, 3, 3, 5, 0}};
const StepTiming MarBackRollTiming = {4, NO_LOOP, {6, 6, 5, 5, 0, 0, 0, 0}};

// Fighters whose back recovery is a roll along the floor; every other fighter hops back.
uint8_t HasBackRoll(int32_t id) {
    switch (id) {
    case FIGHTER_ZOV:
    case FIGHTER_MAR:
    case FIGHTER_MIK:
    case FIGHTER_HAN:
    case FIGHTER_LIT:
    case FIGHTER_TAD: return 1;
    default: return 0;
    }
}

// Mar is checked first: it is also in HasBackRoll and would otherwise get the seven-step roll
// timing.
const StepTiming* BackTiming(int32_t id) {
    if (id == FIGHTER_MAR) return &MarBackRollTiming;
    return HasBackRoll(id) ? &BackRollTiming : &BackHopTiming;
}

// Sprite and box frame of variants 0..3.
const Picture AirRecoveryPictures[PICTURE_ROWS][4] = {
    {{51, 51}, {57, 57}, {65, 63}, {54, 54}},          // ran
    {{92, 114}, {93, 115}, {94, 116}, {92, 114}},      // hat
    {{71, 76}, {72, 77}, {73, 78}, {71, 76}},          // pat
    {{54, 74}, {55, 75}, {56, 76}, {54, 74}},          // see
    {{102, 271}, {103, 272}, {105, 274}, {102, 271}},  // ray
    {{94, 102}, {95, 103}, {95, 103}, {94, 102}},      // zov
    {{54, 62}, {55, 63}, {57, 65}, {54, 62}},          // mar
    {{90, 106}, {91, 107}, {92, 108}, {90, 106}},      // shi
    {{97, 140}, {98, 141}, {99, 142}, {97, 140}},      // fan
    {{128, 141}, {129, 142}, {131, 144}, {128, 141}},  // mik
    {{63, 74}, {64, 75}, {65, 76}, {63, 74}},          // men
    {{62, 88}, {63, 89}, {65, 91}, {62, 88}},          // han
    {{56, 81}, {57, 82}, {59, 84}, {56, 81}},          // sat
    {{83, 83}, {84, 84}, {85, 85}, {83, 83}},          // tig
    {{90, 87}, {91, 88}, {92, 89}, {90, 87}},          // esc
    {{83, 72}, {84, 73}, {85, 74}, {83, 72}},          // mak
    {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},          // qiv
    {{0, 131}, {0, 131}, {0, 131}, {0, 131}},          // nal
    {{104, 97}, {105, 98}, {106, 99}, {104, 97}},      // dem
    {{128, 141}, {129, 142}, {131, 144}, {128, 141}},  // lit
    {{62, 88}, {63, 89}, {65, 91}, {62, 88}},          // tad
    {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},          // fna
    {{46, 15}, {46, 15}, {46, 15}, {46, 15}},          // ray second form
};

// Indexed by SharedPictureRow, while the timing is picked by fighter id; each row has one picture
// per roll step, eight, or three for mar.
const StepPictures GroundRecoveryForwardPictures[PICTURE_ROWS] = {
    {{94, 96, 94, 96, 94, 96, 94, 96}, {90, 92, 90, 92, 90, 92, 90, 92}},                  // ran
    {{96, 95, 96, 95, 96, 95, 96, 95}, {118, 117, 118, 117, 118, 117, 118, 117}},          // hat
    {{75, 74, 75, 74, 75, 74, 75, 74}, {80, 79, 80, 79, 80, 79, 80, 79}},                  // pat
    {{58, 57, 58, 57, 58, 57, 58, 57}, {78, 77, 78, 77, 78, 77, 78, 77}},                  // see
    {{107, 106, 107, 106, 107, 106, 107, 106}, {276, 275, 276, 275, 276, 275, 276, 275}},  // ray
    {{96, 95, 96, 95, 96, 95, 96, 95}, {104, 103, 104, 103, 104, 103, 104, 103}},          // zov
    {{58, 59, 60}, {72, 73, 74}},                                                          // mar
    {{94, 93, 94, 93, 94, 93, 94, 93}, {110, 109, 110, 109, 110, 109, 110, 109}},          // shi
    {{101, 100, 101, 100, 101, 100, 101, 100}, {144, 143, 144, 143, 144, 143, 144, 143}},  // fan
    {{133, 131, 133, 131, 133, 131, 133, 131}, {146, 144, 146, 144, 146, 144, 146, 144}},  // mik
    {{67, 66, 67, 66, 67, 66, 67, 66}, {78, 77, 78, 77, 78, 77, 78, 77}},                  // men
    {{67, 66, 67, 66, 67, 66, 67, 66}, {93, 92, 93, 92, 93, 92, 93, 92}},                  // han
    {{61, 60, 61, 60, 61, 60, 61, 60}, {86, 85, 86, 85, 86, 85, 86, 85}},                  // sat
    {{87, 86, 87, 86, 87, 86, 87, 86}, {87, 86, 87, 86, 87, 86, 87, 86}},                  // tig
    {{94, 93, 94, 93, 94, 93, 94, 93}, {91, 90, 91, 90, 91, 90, 91, 90}},                  // esc
    {{87, 86, 87, 86, 87, 86, 87, 86}, {76, 75, 76, 75, 76, 75, 76, 75}},                  // mak
    NO_STEP_PICTURES,                                                                      // qiv
    {{23, 23, 23, 23, 23, 23, 23, 23}, {131, 131, 131, 131, 131, 131, 131, 131}},          // nal
    {{105, 107, 105, 107, 105, 107, 105, 107}, {101, 100, 101, 100, 101, 100, 101, 100}},  // dem
    {{133, 131, 133, 131, 133, 131, 133, 131}, {146, 144, 146, 144, 146, 144, 146, 144}},  // lit
    {{67, 66, 67, 66, 67, 66, 67, 66}, {93, 92, 93, 92, 93, 92, 93, 92}},                  // tad
    NO_STEP_PICTURES,                                                                      // fna
    {{133, 134, 135, 136, 137, 138, 139, 140}, {74, 75, 76, 77, 78, 79, 80, 81}},          // ray second form
};

// Six pictures per row for InPlaceTiming, seven for ran's timing; the last one belongs to the
// 10-frame step on the floor.
const StepPictures GroundRecoveryInPlacePictures[PICTURE_ROWS] = {
    {{93, 94, 94, 95, 95, 95, 87}, {89, 90, 90, 91, 91, 91, 83}},      // ran
    {{92, 93, 93, 94, 94, 86}, {114, 115, 115, 116, 116, 102}},        // hat
    {{71, 72, 72, 73, 73, 62}, {76, 77, 77, 78, 78, 65}},              // pat
    {{54, 55, 55, 56, 56, 48}, {74, 75, 75, 76, 76, 65}},              // see
    {{102, 103, 104, 105, 105, 90}, {271, 272, 273, 274, 274, 259}},   // ray
    {{94, 95, 95, 95, 95, 79}, {102, 103, 103, 103, 103, 85}},         // zov
    {{54, 55, 56, 57, 57, 48}, {62, 63, 64, 65, 65, 53}},              // mar
    {{90, 91, 91, 92, 92, 84}, {106, 107, 107, 108, 108, 95}},         // shi
    {{97, 98, 98, 99, 99, 91}, {140, 141, 141, 142, 142, 131}},        // fan
    {{128, 129, 130, 131, 131, 121}, {141, 142, 143, 144, 144, 128}},  // mik
    {{63, 64, 64, 65, 65, 57}, {74, 75, 75, 76, 76, 63}},              // men
    {{62, 63, 64, 65, 65, 56}, {88, 89, 90, 91, 91, 77}},              // han
    {{56, 57, 58, 59, 59, 50}, {81, 82, 83, 84, 84, 69}},              // sat
    {{83, 84, 84, 85, 85, 74}, {83, 84, 84, 85, 85, 72}},              // tig
    {{90, 91, 91, 92, 92, 84}, {87, 88, 88, 89, 89, 76}},              // esc
    {{83, 84, 84, 85, 85, 77}, {72, 73, 73, 74, 74, 61}},              // mak
    NO_STEP_PICTURES,                                                  // qiv
    {{0, 0, 0, 0, 0, 0}, {131, 131, 131, 131, 131, 131}},              // nal
    {{104, 105, 105, 106, 106, 98}, {97, 98, 98, 99, 99, 86}},         // dem
    {{128, 129, 130, 131, 131, 121}, {141, 142, 143, 144, 144, 128}},  // lit
    {{62, 63, 64, 65, 65, 56}, {88, 89, 90, 91, 91, 77}},              // tad
    NO_STEP_PICTURES,                                                  // fna
    {{112, 113, 114, 115, 115, 92}, {63, 64, 65, 66, 66, 51}},         // ray second form
};

// Five pictures for the hop, seven for the roll fighters and four for mar, one per step of
// BackTiming.
const StepPictures GroundRecoveryBackPictures[PICTURE_ROWS] = {
    {{94, 94, 95, 95, 87}, {90, 90, 91, 91, 83}},                                // ran
    {{93, 93, 94, 94, 86}, {115, 115, 116, 116, 102}},                           // hat
    {{72, 72, 73, 73, 62}, {77, 77, 78, 78, 65}},                                // pat
    {{55, 55, 56, 56, 48}, {75, 75, 76, 76, 65}},                                // see
    {{103, 104, 105, 105, 90}, {272, 273, 274, 274, 259}},                       // ray
    {{95, 95, 95, 95, 95, 95, 79}, {103, 103, 103, 103, 103, 103, 85}},          // zov
    {{55, 56, 57, 48}, {63, 64, 65, 53}},                                        // mar
    {{91, 91, 92, 92, 84}, {107, 107, 108, 108, 95}},                            // shi
    {{98, 98, 99, 99, 91}, {141, 141, 142, 142, 131}},                           // fan
    {{129, 130, 131, 131, 131, 131, 121}, {142, 143, 144, 144, 144, 144, 128}},  // mik
    {{64, 64, 65, 65, 57}, {75, 75, 76, 76, 63}},                                // men
    {{63, 64, 65, 65, 65, 65, 56}, {89, 90, 91, 91, 91, 91, 77}},                // han
    {{57, 58, 59, 59, 50}, {82, 83, 84, 84, 69}},                                // sat
    {{84, 84, 85, 85, 74}, {84, 84, 85, 85, 72}},                                // tig
    {{91, 91, 92, 92, 84}, {88, 88, 89, 89, 76}},                                // esc
    {{84, 84, 85, 85, 77}, {73, 73, 74, 74, 61}},                                // mak
    NO_STEP_PICTURES,                                                            // qiv
    {{0, 0, 0, 0, 0}, {131, 131, 131, 131, 131}},                                // nal
    {{105, 105, 106, 106, 98}, {98, 98, 99, 99, 86}},                            // dem
    {{129, 130, 131, 131, 131, 131, 121}, {142, 143, 144, 144, 144, 144, 128}},  // lit
    {{63, 64, 65, 65, 65, 65, 56}, {89, 90, 91, 91, 91, 91, 77}},                // tad
    NO_STEP_PICTURES,                                                            // fna
    {{113, 114, 115, 115, 92}, {64, 65, 66, 66, 51}},                            // ray second form
};

// The last frame of a ground recovery offers kinds 0..19 and stands; every
// other frame offers nothing.
void EndGroundRecoveryFrame(Fighter* f, StateRecord* s, const StepTiming* timing) {
    // Checked before AdvanceStep moves on, so it tests the frame being shown.
    if (IsLastFrameOfLastStep(s, timing)) {
        OpenRecoveryWindows(f);
        RequestStateA(STATE_STAND, f);
    } else {
        CloseActionWindows(f->action_windows);
    }
}

// Sets the motion once on the first frame and lets it run; from the last step on the motion is
// stopped every frame so the fighter stands. A gravity motion counts as a hop: airborne posture
// until the last step, then dust and sound on that step's first frame.
void RunHopOrRoll(Fighter* f, StateRecord* s, const RecoveryMotion* motion, const StepTiming* timing,
                  const StepPictures* pictures, uint8_t in_place) {
    uint8_t hop = motion->mode == MOTION_GRAVITY;
    uint8_t last_step = IsLastStep(s, timing);
    if (IsFirstFrame(s)) {
        // The else keeps the landing effect off the first frame.
        AnnounceRecovery(f, 57, f->pos_x, f->pos_y);
    } else if (hop && last_step && s->step_frame == 0) {
        // First frame back on the floor.
        SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(4);
    }
    if (IsFirstFrame(s))
        SetMotion(f, static_cast<int16_t>(motion->vx * f->facing), motion->vy, motion->p1, motion->p2, motion->mode);
    if (last_step) StopMotion(f);
    SetPosture(f, (hop && !last_step) ? 1 : 0, 0, 1);
    SetStepSprite(f, s, timing, pictures, 1);
    DeclareNoAttack(f);
    // The in-place hop keeps the first argument at 1 throughout; the back hop and roll drop it to
    // 0 on the last step, and only the hops switch the second and third arguments.
    if (in_place) {
        SetDefenceState(f, 1, last_step ? 0 : 1, last_step ? 1 : 0, 0, 0);
    } else if (hop) {
        SetDefenceState(f, last_step ? 0 : 1, last_step ? 0 : 1, last_step ? 1 : 0, 0, 0);
    } else {
        SetDefenceState(f, last_step ? 0 : 1, 0, 1, 0, 0);
    }
    EndGroundRecoveryFrame(f, s, timing);
    AdvanceStep(s, timing);
}

}  // namespace

// Resets the air moves to the row's counts, sets the chosen variant's motion, shows its picture
// and requests the fall on every call.
void RunAirRecovery(Fighter* f, StateRecord* s) {
    int32_t id = SharedFighterId(f);
    const AirRecoveryRow* row = &AirRecoveryTable[id];
    int32_t variant = s->variant;
    // Any variant outside 0..3, for example -1 or 7, is treated as 3, which keeps the launch
    // motion and keeps the picture column in bounds.
    if (variant < 0 || variant > 3) variant = 3;
    SetAirMoveFlags(f, row->air_moves[0] > 0, row->air_moves[1] > 0, row->air_moves[2] > 0, row->air_moves[3] > 0);
    SetAirMoveCounts(f, row->air_moves[0], row->air_moves[1], row->air_moves[2], row->air_moves[3]);
    AnnounceRecovery(f, 56, f->pos_x, static_cast<int16_t>(f->pos_y - 640));
    switch (variant) {
    // Variant 0 goes straight up; 1 moves toward the facing side and 2 away from it, both with the
    // same upward speed.
    case 0: SetMotion(f, 0, static_cast<int16_t>(-row->v), 0, row->g, MOTION_GRAVITY); break;
    case 1:
        SetMotion(f, static_cast<int16_t>(row->h * f->facing), static_cast<int16_t>(-row->v), 0, row->g,
                  MOTION_GRAVITY);
        break;
    case 2:
        SetMotion(f, static_cast<int16_t>(-row->h * f->facing), static_cast<int16_t>(-row->v), 0, row->g,
                  MOTION_GRAVITY);
        break;
    default: break;  // neutral: the launch's motion runs on
    }
    SetPosture(f, 1, 0, 1);
    // The picture row comes from SharedPictureRow, the motion row from the fighter id; column 3
    // repeats column 0 in most rows.
    const Picture* picture = &AirRecoveryPictures[SharedPictureRow(f)][variant];
    SetSprite(f, picture->sprite, 1, picture->box);
    ClearAttack(f);
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);
    // No hit can land for 15 frames, but an air throw can.
    SetDefenceState(f, 15, 1, 0, 0, 0);
    RequestStateB(STATE_FALL, f);
}

// The motion is set anew every frame, unlike RunHopOrRoll, so the roll keeps its speed of 105
// toward the facing side until the state ends.
void RunGroundRecoveryForward(Fighter* f, StateRecord* s) {
    int32_t id = SharedFighterId(f);
    const StepTiming* timing = id == FIGHTER_MAR ? &MarRollTiming : &RollTiming;
    if (IsFirstFrame(s)) AnnounceRecovery(f, 57, f->pos_x, f->pos_y);
    SetMotion(f, static_cast<int16_t>(105 * f->facing), 0, 1, 0, MOTION_STEP);
    // Not pushable: the roll passes through the opponent.
    SetPosture(f, 0, 1, 0);
    SetStepSprite(f, s, timing, &GroundRecoveryForwardPictures[SharedPictureRow(f)], 1);
    DeclareNoAttack(f);
    // frame_locals[0] counts frames from entry and rises after the step advance; the first
    // argument is 1 for counts 0..4, the first five frames, then 0.
    SetDefenceState(f, s->frame_locals[0] < 5 ? 1 : 0, 0, 1, 0, 0);
    EndGroundRecoveryFrame(f, s, timing);
    AdvanceStep(s, timing);
    s->frame_locals[0] += 1;
}

void RunGroundRecoveryInPlace(Fighter* f, StateRecord* s) {
    int32_t id = SharedFighterId(f);
    // Id 0 is ran in the tables; every fighter shares the same hop motion.
    const StepTiming* timing = id == 0 ? &RanInPlaceTiming : &InPlaceTiming;
    RunHopOrRoll(f, s, &InPlaceMotion, timing, &GroundRecoveryInPlacePictures[SharedPictureRow(f)], 1);
}

void RunGroundRecoveryBack(Fighter* f, StateRecord* s) {
    int32_t id = SharedFighterId(f);
    // Roll fighters get the floor roll, every other fighter the back hop; the timing comes from
    // BackTiming.
    const RecoveryMotion* motion = HasBackRoll(id) ? &BackRoll : &BackHop;
    RunHopOrRoll(f, s, motion, BackTiming(id), &GroundRecoveryBackPictures[SharedPictureRow(f)], 0);
}
