// Throw clash on the ground (78) and in the air (79); also the escape from a throw.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/shared_states.h"

namespace {

constexpr int AIR_CLASH_POSES = 10;
// Each value indexes one column of a fighter's row in AirThrowClashPoses, so the order must match
// the table's columns: KNOCK_AWAY is column 0 and LANDING is column 9.
enum AirClashPose { KNOCK_AWAY, BAND_1, BAND_2, BAND_3, BAND_4, BAND_5, BAND_6, FAST_FALL_A, FAST_FALL_B, LANDING };

// Every fighter jumps back alike; p1 1 pushes the opponent at a screen edge while rising.
const int16_t ClashVx = -60;
// Passed to SetMotion on the clash's first frame, together with ClashVx, which RunThrowClash
// multiplies by the facing so the jump always goes against it.
const int16_t ClashVy = -68;
// RunThrowClash spawns the landing effect only when this equals MOTION_GRAVITY_PUSH, so a
// different mode also silences that effect.
const int32_t ClashMode = MOTION_GRAVITY_PUSH;
// Seven steps, matching the seven pictures per list in ThrowClashPictures; the durations
// 5+5+5+5+5+2+1 add up to 28 frames, the same total as LongClashTiming's 27+1.
const StepTiming ClashTiming = {7, NO_LOOP, {5, 5, 5, 5, 5, 2, 1, 0}};
// mik and lit hold one airborne pose.
const StepTiming LongClashTiming = {2, NO_LOOP, {27, 1, 0, 0, 0, 0, 0, 0}};

// Ids 9 and 19 are the mik and lit rows, whose ThrowClashPictures lists hold only two pictures to
// fit LongClashTiming's two steps.
const StepTiming* ThrowClashTiming(int32_t id) { return (id == 9 || id == 19) ? &LongClashTiming : &ClashTiming; }

// Indexed by SharedPictureRow, with one entry per step. Each list's last entry equals the LANDING
// column of AirThrowClashPoses (ran 47, 47; hat 86, 102), so both clashes end on the same picture.
const StepPictures ThrowClashPictures[PICTURE_ROWS] = {
    {{65, 66, 65, 66, 65, 66, 47}, {63, 64, 63, 64, 63, 64, 47}},               // ran
    {{93, 94, 93, 94, 93, 94, 86}, {115, 116, 115, 116, 115, 116, 102}},        // hat
    {{72, 73, 72, 73, 72, 73, 62}, {77, 78, 77, 78, 77, 78, 65}},               // pat
    {{55, 56, 55, 56, 55, 56, 48}, {75, 76, 75, 76, 75, 76, 65}},               // see
    {{103, 105, 103, 105, 103, 105, 90}, {272, 274, 272, 274, 272, 274, 259}},  // ray
    {{95, 95, 95, 95, 95, 95, 79}, {103, 103, 103, 103, 103, 103, 85}},         // zov
    {{55, 57, 55, 57, 55, 57, 48}, {63, 65, 63, 65, 63, 65, 53}},               // mar
    {{91, 92, 91, 92, 91, 92, 84}, {107, 108, 107, 108, 107, 108, 95}},         // shi
    {{98, 99, 98, 99, 98, 99, 91}, {141, 142, 141, 142, 141, 142, 131}},        // fan
    {{97, 88}, {84, 73}},                                                       // mik
    {{64, 65, 64, 65, 64, 65, 57}, {75, 76, 75, 76, 75, 76, 63}},               // men
    {{63, 65, 63, 65, 63, 65, 56}, {89, 91, 89, 91, 89, 91, 77}},               // han
    {{57, 59, 57, 59, 57, 59, 50}, {82, 84, 82, 84, 82, 84, 69}},               // sat
    {{84, 85, 84, 85, 84, 85, 74}, {84, 85, 84, 85, 84, 85, 72}},               // tig
    {{91, 92, 91, 92, 91, 92, 84}, {88, 89, 88, 89, 88, 89, 76}},               // esc
    {{84, 85, 84, 85, 84, 85, 77}, {73, 74, 73, 74, 73, 74, 61}},               // mak
    NO_STEP_PICTURES,                                                           // qiv
    {{0, 0, 0, 0, 0, 0, 0}, {131, 131, 131, 131, 131, 131, 131}},               // nal
    {{105, 106, 105, 106, 105, 106, 98}, {98, 99, 98, 99, 98, 99, 86}},         // dem
    {{97, 88}, {84, 73}},                                                       // lit
    {{63, 65, 63, 65, 63, 65, 56}, {89, 91, 89, 91, 89, 91, 77}},               // tad
    NO_STEP_PICTURES,                                                           // fna
    {{72, 73, 72, 73, 72, 73, 164}, {40, 41, 40, 41, 40, 41, 114}},             // ray second form
};

// Knock-away; bands 1..6 by vertical speed; fast fall A and B; landing.
const Picture AirThrowClashPoses[PICTURE_ROWS][AIR_CLASH_POSES] = {
    {{51, 51}, {52, 52}, {52, 52}, {53, 53}, {54, 54}, {55, 55}, {55, 55}, {56, 56}, {56, 56}, {47, 47}},  // ran
    {{92, 114},
     {93, 115},
     {93, 115},
     {93, 115},
     {93, 115},
     {94, 116},
     {94, 116},
     {94, 116},
     {95, 117},
     {86, 102}},                                                                                           // hat
    {{71, 76}, {72, 77}, {72, 77}, {72, 77}, {72, 77}, {73, 78}, {73, 78}, {73, 78}, {74, 79}, {62, 65}},  // pat
    {{54, 74}, {55, 75}, {55, 75}, {55, 75}, {55, 75}, {56, 76}, {56, 76}, {56, 76}, {57, 77}, {48, 65}},  // see
    {{102, 271},
     {103, 272},
     {103, 272},
     {104, 273},
     {104, 273},
     {105, 274},
     {105, 274},
     {105, 274},
     {106, 275},
     {90, 259}},  // ray
    {{94, 102},
     {95, 103},
     {95, 103},
     {95, 103},
     {95, 103},
     {95, 103},
     {95, 103},
     {95, 103},
     {95, 103},
     {79, 85}},                                                                                            // zov
    {{54, 62}, {55, 63}, {55, 63}, {56, 64}, {56, 64}, {57, 65}, {57, 65}, {57, 65}, {57, 65}, {48, 53}},  // mar
    {{90, 106},
     {91, 107},
     {91, 107},
     {91, 107},
     {91, 107},
     {92, 108},
     {92, 108},
     {92, 108},
     {93, 109},
     {84, 95}},  // shi
    {{97, 140},
     {98, 141},
     {98, 141},
     {98, 141},
     {98, 141},
     {99, 142},
     {99, 142},
     {99, 142},
     {100, 143},
     {91, 131}},  // fan
    {{128, 141},
     {129, 142},
     {129, 142},
     {130, 143},
     {130, 143},
     {131, 144},
     {131, 144},
     {131, 144},
     {131, 144},
     {121, 128}},                                                                                          // mik
    {{63, 74}, {64, 75}, {64, 75}, {64, 75}, {64, 75}, {65, 76}, {65, 76}, {65, 76}, {66, 77}, {57, 63}},  // men
    {{62, 88}, {63, 89}, {63, 89}, {64, 90}, {64, 90}, {65, 91}, {65, 91}, {65, 91}, {66, 92}, {56, 77}},  // han
    {{56, 81}, {57, 82}, {57, 82}, {58, 83}, {58, 83}, {59, 84}, {59, 84}, {59, 84}, {60, 85}, {50, 69}},  // sat
    {{83, 83}, {84, 84}, {84, 84}, {84, 84}, {84, 84}, {85, 85}, {85, 85}, {85, 85}, {86, 86}, {74, 72}},  // tig
    {{90, 87}, {91, 88}, {91, 88}, {91, 88}, {91, 88}, {92, 89}, {92, 89}, {92, 89}, {93, 90}, {84, 76}},  // esc
    {{83, 72}, {84, 73}, {84, 73}, {84, 73}, {84, 73}, {85, 74}, {85, 74}, {85, 74}, {86, 75}, {77, 61}},  // mak
    {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},  // qiv
    {{0, 131}, {0, 131}, {0, 131}, {0, 131}, {0, 131}, {0, 131}, {0, 131}, {0, 131}, {0, 131}, {0, 131}},  // nal
    {{104, 97},
     {105, 98},
     {105, 98},
     {105, 98},
     {105, 98},
     {106, 99},
     {106, 99},
     {106, 99},
     {107, 100},
     {98, 86}},  // dem
    {{128, 141},
     {129, 142},
     {129, 142},
     {130, 143},
     {130, 143},
     {131, 144},
     {131, 144},
     {131, 144},
     {131, 144},
     {121, 128}},                                                                                          // lit
    {{62, 88}, {63, 89}, {63, 89}, {64, 90}, {64, 90}, {65, 91}, {65, 91}, {65, 91}, {66, 92}, {56, 77}},  // tad
    {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},  // fna
    {{46, 16}, {48, 18}, {48, 18}, {49, 19}, {49, 19}, {48, 20}, {48, 20}, {46, 21}, {47, 22}, {36, 12}},  // ray second
                                                                                                           // form
};

// Chooses the pose column from the vertical speed, in bands that rise with vy. For example, vy -30
// falls below -24 but reaches -49, giving BAND_2. From 135 upward the pose alternates every 5
// frames: frame 7 gives 7 / 5 = 1, which is odd, so FAST_FALL_B.
int32_t AirClashBand(int32_t vy, int32_t frame) {
    if (vy >= 135) return (frame / 5) % 2 == 0 ? FAST_FALL_A : FAST_FALL_B;
    if (vy >= 50) return BAND_6;
    if (vy >= 25) return BAND_5;
    if (vy >= 0) return BAND_4;
    if (vy >= -24) return BAND_3;
    if (vy >= -49) return BAND_2;
    return BAND_1;
}

// Shows one pose from the caller's fighter row with a frame count of 1. The qiv and fna rows
// contain only -1 entries.
void SetClashPose(Fighter* f, int32_t pose) {
    const Picture* picture = &AirThrowClashPoses[SharedPictureRow(f)][pose];
    SetSprite(f, picture->sprite, 1, picture->box);
}

}  // namespace

// Both flags are read before AdvanceStep at the end, so they describe this frame's step. The last
// step's first frame marks the landing: it stops the motion, switches to posture 0 and plays the
// landing effect.
void RunThrowClash(Fighter* f, StateRecord* s) {
    const StepTiming* timing = ThrowClashTiming(SharedFighterId(f));
    uint8_t first = IsFirstFrame(s);
    uint8_t last_step = IsLastStep(s, timing);
    if (first) {
        PushPopupText(f, 5);
        // Both the popup text and the voice fire once, on the state's first frame only.
        RequestVoice(f, 6, PickRecoveryVoice(f), 100);
    } else if (ClashMode == MOTION_GRAVITY_PUSH && last_step && s->step_frame == 0) {
        SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(4);
    }
    // ClashVx is negative, so multiplying by the facing always sends the fighter backwards, away
    // from where it faces.
    if (first) SetMotion(f, static_cast<int16_t>(ClashVx * f->facing), ClashVy, 1, 5, ClashMode);
    if (last_step) StopMotion(f);
    SetPosture(f, last_step ? 0 : 1, 0, 1);
    SetStepSprite(f, s, timing, &ThrowClashPictures[SharedPictureRow(f)], 1);
    DeclareNoAttack(f);
    // The flag is set only on the last frame of the last step, frame 28 with either timing.
    DeclareInvulnerableUntilStanding(f, IsLastFrameOfLastStep(s, timing));
    // Must come after every check above; advancing any earlier would make IsFirstFrame and
    // IsLastStep read the next frame's step.
    AdvanceStep(s, timing);
}

// step acts only as a phase flag: 0 means setup, and 1 means flying until the motion is cleared.
// step_frame counts the frames spent flying.
void RunAirThrowClash(Fighter* f, StateRecord* s) {
    if (s->step == 0) {
        // Weaker than the ground clash's jump (-60, -68).
        SetMotion(f, static_cast<int16_t>(-45 * f->facing), -51, 1, 5, MOTION_GRAVITY_PUSH);
        SetPosture(f, 1, 0, 1);
        SetClashPose(f, KNOCK_AWAY);
        ClearAttack(f);
        CloseActionWindows(f->action_windows);
        SetAttackActive(f, 0);
        SetDefenceState(f, 1, 1, 1, 0, 0);
        // Returning here means the first band pose and the voice come on the next frame.
        s->step = 1;
        return;
    }
    if (f->motion.mode != MOTION_CLEARED) {
        // Still flying.
        if (s->step_frame == 0) RequestVoice(f, 6, PickRecoveryVoice(f), 100);
        SetPosture(f, 1, 0, 1);
        // The fast-fall poses alternate on step_frame, which counts from the first flying frame.
        SetClashPose(f, AirClashBand(f->motion.vy, s->step_frame));
        CloseActionWindows(f->action_windows);
        ClearAttack(f);
        SetAttackActive(f, 0);
        SetDefenceState(f, 1, 1, 1, 0, 0);
        // Incremented only while flying; the landing branch leaves it untouched.
        s->step_frame += 1;
        return;
    }
    // The motion ended on landing in the previous frame.
    SpawnEffect(3, f->facing, f->pos_x, f->pos_y);
    PlayEffectSound(4);
    StopMotion(f);
    SetPosture(f, 0, 0, 1);
    SetClashPose(f, LANDING);
    SetAttackActive(f, 0);
    // The flag is passed as 1 at once, where the ground clash waits for the last frame of its last
    // step.
    DeclareInvulnerableUntilStanding(f, 1);
}
