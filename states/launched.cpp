// Launched (68), down and getting up (69), and held by the opponent (77).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/poses.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "states/common.h"
#include "states/shared_states.h"

// Runs three hit-reaction states once per frame: a launch, lying down then getting up, and being
// held. RunLaunched picks a pose row from the variant, counts down reaction_locals[0] and
// dispatches on state->step. The launch moves from hanging in place to airborne, then to a bounce,
// a slide, landing on feet or lying, until it requests the down state or a recovery state. RunDown
// steps through per-fighter timing and picture tables, and RunHeldByOpponent does nothing itself.
// This table is indexed by SharedFighterId, and LaunchV divides by it, so 100 leaves the launch
// unscaled and larger values launch lower.
const uint8_t WeightTable[FIGHTER_IDS] = {
    105, 100, 110, 105, 100, 100, 110, 100, 95, 95,  100,  // ran .. men
    100, 95,  105, 100, 105, 100, 100, 105, 95, 100, 100,  // han .. fna
};

namespace {

// Launch phases, kept in step.
constexpr int32_t PHASE_HANG = 0;
constexpr int32_t PHASE_AIRBORNE = 1;
constexpr int32_t PHASE_BOUNCE = 2;
constexpr int32_t PHASE_SLIDE = 3;
constexpr int32_t PHASE_ON_FEET = 4;
// Lying is reached from the bounce and the slide, and it always ends in a request for the down
// state.
constexpr int32_t PHASE_LYING = 5;

// Pose numbers of the common pose tables: rising, vy 1..29, vy 30..59, falling a,
// falling b, flat, bounce, lying, lying later.
enum LaunchPose { P0, P1, P2, P3, P4, P5, P6, P7, P8, LAUNCH_POSES };
// Each entry is a common pose number, used for both the sprite and the box frame. Row 3 maps every
// airborne pose to 0, so only its bounce and lying poses differ.
const int32_t LaunchPoseRows[5][LAUNCH_POSES] = {
    {8, 9, 10, 11, 11, 13, 14, 15, 16}, {2, 9, 10, 11, 11, 13, 14, 15, 16}, {2, 6, 6, 7, 7, 13, 14, 15, 16},
    {0, 0, 0, 0, 0, 0, 14, 15, 16},     {7, 9, 10, 11, 11, 13, 14, 15, 16},
};

// Variants 3 and 8 share a row. Variants 0, 4, 5, 6 and 9 to 12, and any unlisted variant, fall
// back to row 0.
const int32_t* LaunchPoseRow(int32_t variant) {
    switch (variant) {
    case 1: return LaunchPoseRows[1];
    case 2: return LaunchPoseRows[2];
    case 3:
    case 8: return LaunchPoseRows[3];
    case 7: return LaunchPoseRows[4];
    default: return LaunchPoseRows[0];
    }
}

void SetLaunchPose(Fighter* f, const int32_t* row, int32_t pose) {
    SetSprite(f, GetPoseSprite(f, row[pose]), 2, GetPoseBoxFrame(f, row[pose]));
}

int32_t Abs(int32_t v) { return v < 0 ? -v : v; }

// Horizontal speed of the launch and its bounces.
int32_t LaunchH(const StateRecord* s) { return s->knockback_dir * 11 * s->knockback; }

// Vertical speed of the launch, divided by the fighter's weight; negative is upward.
int32_t LaunchV(const Fighter* f, const StateRecord* s) {
    int32_t weight = WeightTable[SharedFighterId(f)];
    // A zero entry would divide by zero, and 100 gives the unscaled -23 per unit of launch.
    if (weight == 0) weight = 100;
    // With launch 10 and weight 105, -23000 / 105 truncates to -219. With weight 100 it is -230.
    return s->launch * -2300 / weight;
}

// The recovery choice on landing: 74..76, or 0 when none is allowed.
int32_t GroundRecoveryChoice(const StateRecord* s) {
    // A recovery is allowed only once reaction_locals[0] has counted down to 0 and recovery is
    // below 4. The locals[0] values 13, 14 and 15 select forward, in place and back.
    if (s->reaction_locals[0] != 0 || s->recovery >= 4) return 0;
    switch (s->locals[0]) {
    case 13: return STATE_GROUND_RECOVERY_FORWARD;
    case 14: return STATE_GROUND_RECOVERY_IN_PLACE;
    case 15: return STATE_GROUND_RECOVERY_BACK;
    default: return 0;
    }
}

// The recovery choice in the air: 70..73, or 0 when none is allowed.
int32_t AirRecoveryChoice(const Fighter* f, const StateRecord* s) {
    // A recovery is allowed only when recovery is exactly 2, which is stricter than the ground
    // check.
    if (s->reaction_locals[0] != 0 || s->recovery != 2) return 0;
    switch (s->locals[0]) {
    case 16: return STATE_AIR_RECOVERY_FORWARD;
    case 17: return STATE_AIR_RECOVERY_BACK;
    case 18: return STATE_AIR_RECOVERY_UP;
    // At or below pos_y 6960 no recovery is taken that frame, so the fighter keeps falling and can
    // try again on the next airborne frame.
    case 19: return f->pos_y < 6960 ? STATE_AIR_RECOVERY_NEUTRAL : 0;
    default: return 0;
    }
}

// Keeps only the low 16 bits, so speeds or positions outside the int16_t range wrap.
int16_t Narrow(int32_t v) { return static_cast<int16_t>(v); }

// Holds the fighter for a delay, then starts the launch motion on exactly the frame when
// step_frame equals the threshold. step_frame rises by one each call.
void RunHang(Fighter* f, StateRecord* s, const int32_t* row) {
    // A knocked-out ray may be knocked into his second form.
    if (f->ko == 1 && SharedFighterId(f) == FIGHTER_RAY && f->fighter_flags[FIGHTER_FLAG_RAY_FORM] == 0 &&
        SumFighterState(f) % 32 == 0) {
        // The flag is set before the spawn, so this happens at most once per fighter.
        f->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
        SpawnObject(f, 51, 3, 7, Narrow(f->pos_x + f->facing * 160), Narrow(f->pos_y - 960), f->facing);
    }
    // The push flag is 1 only when the hit did not come from an object.
    uint8_t push = s->hit_by_object == 0 ? 1 : 0;
    int32_t stun = s->stun;
    // Variant 9 waits 3 * stun frames while vibrating, so stun 6 launches on frame 18. Other
    // variants wait stun / 2 frames, so stun 6 launches on frame 3, and stun 0 or 1 launches on
    // frame 0.
    if (s->variant == 9) {
        if (s->step_frame < 3 * stun) {
            HoldInPlace(f);
        } else if (s->step_frame == 3 * stun) {
            s->step = PHASE_AIRBORNE;
            SetMotion(f, Narrow(LaunchH(s)), Narrow(LaunchV(f, s)), push, 5, MOTION_GRAVITY_PUSH);
        }
        SetVibrate(f, 1);
    } else {
        if (s->step_frame < stun / 2) {
            HoldInPlace(f);
        } else if (s->step_frame == stun / 2) {
            s->step = PHASE_AIRBORNE;
            // Variant 3 passes 1 instead of 5 as the fourth motion argument.
            SetMotion(f, Narrow(LaunchH(s)), Narrow(LaunchV(f, s)), push, s->variant == 3 ? 1 : 5, MOTION_GRAVITY_PUSH);
        }
    }
    SetPosture(f, 1, 0, 1);
    // A negative launch makes LaunchV positive, which is downward, so the flat pose replaces the
    // rising one.
    SetLaunchPose(f, row, s->launch < 0 ? P5 : P0);
    ClearAttack(f);
    OpenSystemWindowOnly(f);  // the system kind carries the recovery choice
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 1, 0, 0);
    s->step_frame += 1;
}

// A fighter with ko 1 lands with a shake of 40 and sound 11. Any other fighter gets a shake of 4
// and sound 10.
void LandingEffects(Fighter* f) {
    if (f->ko == 1) {
        SetScreenShakeY(40);
        SpawnEffect(8, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(11);
    } else {
        SetScreenShakeY(4);
        SpawnEffect(8, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(10);
    }
}

// Off a screen edge at a fraction of the launch's horizontal speed, going on
// as another variant.
void WallBounce(Fighter* f, StateRecord* s, int32_t h, int32_t divisor, int32_t next_variant) {
    // The shake pushes opposite to the fighter's facing.
    SetScreenShakeX(static_cast<int8_t>(f->facing * -5));
    PlayEffectSound(60);
    s->variant = next_variant;
    // The horizontal speed is reversed and reduced, so h 110 with divisor 16 gives -6. The
    // vertical speed comes from abs(launch), so launch 10 gives -230, upward.
    SetMotion(f, Narrow(-(h / divisor)), Narrow(Abs(s->launch) * -23), 0, 5, MOTION_GRAVITY);
}

void RunAirborne(Fighter* f, StateRecord* s, const int32_t* row) {
    int32_t h = LaunchH(s);
    // A cleared motion means the launch motion has ended on the floor, so this branch runs once
    // per landing.
    if (f->motion.mode == MOTION_CLEARED) {
        // The launch motion has ended on the floor.
        if (s->variant == 11) {
            SetScreenShakeY(20);
            PlayEffectSound(60);
        } else {
            LandingEffects(f);
        }
        // Variant 1 with ko 255 goes straight to the down state, with no bounce or lying phase.
        if (s->variant == 1 && f->ko == 255) {
            f->down = 1;
            HoldInPlace(f);
            SetDefenceState(f, 0, 1, 1, 0, 0);
            RequestStateA(STATE_DOWN, f);
        } else if (s->variant == 8 && f->ko == 255) {
            s->step = PHASE_ON_FEET;
            HoldInPlace(f);
            SetDefenceState(f, 0, 1, 1, 0, 0);
        } else if (s->variant == 11) {
            // One floor bounce, then it lands like a plain launch.
            s->variant = 0;
            // With variant now 0, the next landing takes the generic branch. The bounce is half
            // the launch height, so launch 10 gives -115.
            SetMotion(f, Narrow(h), Narrow(Abs(s->launch) * -23 / 2), 0, 5, MOTION_GRAVITY);
            SetDefenceState(f, 0, 1, 1, 0, 0);
        } else {
            f->down = 1;
            // A ground recovery takes precedence over the slide and the bounce.
            int32_t recovery = GroundRecoveryChoice(s);
            if (recovery != 0) {
                SetComboEndFlag(f, 1);
                HoldInPlace(f);
                RequestStateA(recovery, f);
            } else if (s->variant == 4) {
                s->step = PHASE_SLIDE;
                s->step_frame = 0;
                HoldInPlace(f);
            } else {
                // Variant 10 bounces at 1/8 of the launch height and the others at 1/4. Launch 10
                // gives -28 or -57.
                int32_t d = s->variant == 10 ? 8 : 4;
                s->step = PHASE_BOUNCE;
                SetMotion(f, Narrow(h), Narrow(Abs(s->launch) * -23 / d), 0, 5, MOTION_GRAVITY_PUSH);
            }
        }
        SetLaunchPose(f, row, P5);
        CloseActionWindows(f->action_windows);
    } else {
        int32_t recovery = AirRecoveryChoice(f, s);
        if (recovery != 0) {
            SetComboEndFlag(f, 1);
            CloseActionWindows(f->action_windows);
            RequestStateA(recovery, f);
        } else {
            // Variant 5 rebounds off the edge at 1/16 speed and becomes 0. Variant 6 rebounds at
            // 1/2 and becomes variant 2, which selects pose row 2 from the next frame.
            if (s->variant == 5 && IsAtScreenEdge(f)) {
                WallBounce(f, s, h, 16, 0);
            } else if (s->variant == 6 && IsAtScreenEdge(f)) {
                WallBounce(f, s, h, 2, 2);
            } else if (s->variant == 12 && IsNearScreenTop(f)) {
                SetScreenShakeY(20);
                PlayEffectSound(60);
                s->variant = 0;
                // Launch 10 becomes -2, so the new vertical speed is -2 * -23 = 46, which is
                // downward.
                s->launch = -s->launch / 4;
                SetMotion(f, Narrow(h), Narrow(s->launch * -23), 0, 5, MOTION_GRAVITY);
            }
            OpenSystemWindowOnly(f);  // the system kind carries the recovery choice
        }
        int32_t vy = f->motion.vy;
        int32_t pose;
        // A vertical speed below 1 shows the rising pose, 1 to 29 shows P1, and 30 to 59 shows P2.
        // At 60 or more P3 and P4 alternate every 3 counts of reaction_locals[0], and P3 stays
        // once that counter reaches 0.
        if (vy < 1) pose = P0;
        else if (vy < 30) pose = P1;
        else if (vy < 60) pose = P2;
        else pose = (s->reaction_locals[0] / 3) % 2 == 0 ? P3 : P4;
        SetLaunchPose(f, row, pose);
    }
    SetPosture(f, 1, 0, 1);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 1, 0, 0);
}

// Waits for the bounce motion to clear, then moves to lying with step_frame reset.
void RunBounce(Fighter* f, StateRecord* s, const int32_t* row) {
    if (f->motion.mode == MOTION_CLEARED) {
        LandingEffects(f);
        HoldInPlace(f);
        s->step = PHASE_LYING;
        s->step_frame = 0;
    }
    SetPosture(f, 1, 0, 1);
    SetLaunchPose(f, row, P6);
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 1, 0, 0);
}

void RunSlide(Fighter* f, StateRecord* s, const int32_t* row) {
    int32_t frame = s->step_frame;
    // Dust is spawned on frames 0, 6, 12, 18 and 24, behind the fighter relative to knockback_dir.
    if (frame < 30 && frame % 6 == 0)
        SpawnEffect(1, static_cast<int8_t>(s->knockback_dir), Narrow(f->pos_x - s->knockback_dir * 320), f->pos_y);
    // Slows linearly to 0 over 30 frames.
    SetMotion(f, Narrow(LaunchH(s) * (30 - frame) / 30), -1, 0, 1, MOTION_GRAVITY);
    SetPosture(f, 1, 0, 1);
    SetLaunchPose(f, row, P5);
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 1, 0, 0);
    // With h 110, frame 0 slides at 110, frame 15 at 55 and frame 29 at 3. On the 30th call the
    // phase switches to lying.
    s->step_frame = frame + 1;
    if (s->step_frame >= 30) {
        s->step = PHASE_LYING;
        s->step_frame = 0;
    }
}

void RunOnFeet(Fighter* f, StateRecord* s, const int32_t* row) {
    StopMotion(f);
    SetPosture(f, 0, 0, 1);
    SetLaunchPose(f, row, P0);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 1, 0, 0);
    // reaction_locals[0] is decremented in RunLaunched each frame, so standing is requested on the
    // first frame it reads 0.
    if (s->reaction_locals[0] == 0) {
        SetComboEndFlag(f, 1);
        OpenRecoveryWindows(f);
        RequestStateA(STATE_STAND, f);
    } else {
        CloseActionWindows(f->action_windows);
    }
}

void RunLying(Fighter* f, StateRecord* s, const int32_t* row) {
    HoldInPlace(f);
    SetPosture(f, 1, 0, 1);
    // Pose P7 shows for frames 0 to 3, then P8, and the down state is requested on the 14th call.
    SetLaunchPose(f, row, s->step_frame < 4 ? P7 : P8);
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);
    SetDefenceState(f, 0, 1, 1, 0, 0);
    s->step_frame += 1;
    if (s->step_frame == 14) RequestStateA(STATE_DOWN, f);
}

// Indexed by SharedFighterId, each entry holds the step count, the loop setting and the step
// durations. Ray's {3, {4, 8, 8}} gives steps of 4, 8 and 8 frames.
const StepTiming DownTiming[FIGHTER_IDS] = {
    {5, NO_LOOP, {4, 4, 4, 4, 4, 0, 0, 0}},  // ran
    {4, NO_LOOP, {4, 6, 6, 4, 0, 0, 0, 0}},  // hat
    {7, NO_LOOP, {4, 4, 4, 2, 2, 2, 2, 0}},  // pat
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // see
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // ray
    {4, NO_LOOP, {4, 6, 6, 4, 0, 0, 0, 0}},  // zov
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // mar
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // shi
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // fan
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // mik
    {4, NO_LOOP, {4, 6, 6, 4, 0, 0, 0, 0}},  // men
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // han
    {4, NO_LOOP, {4, 4, 4, 4, 0, 0, 0, 0}},  // sat
    {4, NO_LOOP, {4, 6, 6, 4, 0, 0, 0, 0}},  // tig
    {4, NO_LOOP, {4, 6, 6, 4, 0, 0, 0, 0}},  // esc
    {4, NO_LOOP, {4, 6, 6, 4, 0, 0, 0, 0}},  // mak
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // qiv
    {5, NO_LOOP, {4, 4, 4, 4, 4, 0, 0, 0}},  // nal
    {5, NO_LOOP, {4, 4, 4, 4, 4, 0, 0, 0}},  // dem
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // lit
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // tad
    {3, NO_LOOP, {4, 8, 8, 0, 0, 0, 0, 0}},  // fna
};

// Indexed by SharedPictureRow, this table has one more row than there are fighters, for ray's
// second form.
const StepPictures DownPictures[PICTURE_ROWS] = {
    {{97, 98, 99, 100, 101}, {93, 94, 95, 96, 97}},                // ran
    {{97, 98, 99, 100}, {120, 121, 122, 123}},                     // hat
    {{75, 76, 77, 78, 79, 80, 81}, {80, 81, 82, 83, 84, 85, 86}},  // pat
    {{59, 60, 61}, {79, 80, 81}},                                  // see
    {{109, 110, 111}, {278, 279, 280}},                            // ray
    {{98, 99, 100, 101}, {106, 107, 108, 109}},                    // zov
    {{58, 59, 60}, {66, 67, 68}},                                  // mar
    {{95, 96, 97}, {111, 112, 113}},                               // shi
    {{102, 103, 104}, {146, 147, 148}},                            // fan
    {{135, 136, 137}, {148, 149, 150}},                            // mik
    {{68, 69, 70, 71}, {79, 80, 81, 82}},                          // men
    {{68, 69, 70}, {94, 95, 96}},                                  // han
    {{62, 63, 64, 65}, {88, 89, 90, 91}},                          // sat
    {{87, 88, 89, 90}, {87, 88, 89, 90}},                          // tig
    {{95, 96, 97, 98}, {93, 94, 95, 96}},                          // esc
    {{88, 89, 90, 91}, {77, 78, 79, 80}},                          // mak
    NO_STEP_PICTURES,                                              // qiv
    {{31, 32, 33, 34, 35}, {146, 147, 148, 149, 150}},             // nal
    {{108, 109, 110, 111, 112}, {102, 103, 104, 105, 106}},        // dem
    {{135, 136, 137}, {148, 149, 150}},                            // lit
    {{68, 69, 70}, {94, 95, 96}},                                  // tad
    NO_STEP_PICTURES,                                              // fna
    {{118, 119, 120}, {70, 71, 72}},                               // ray second form
};

}  // namespace

void RunLaunched(Fighter* fighter, StateRecord* state) {
    // The row is chosen again each frame, so variant changes made by bounces take effect on the
    // next frame.
    const int32_t* row = LaunchPoseRow(state->variant);
    // A knocked-out fighter falls in slow motion: a one-frame freeze of both
    // sides every frame, taking hold from the next one.
    if (fighter->ko == 1) RequestFreeze(fighter, 0, 1, 1, 0, 1, 1);
    if (state->reaction_locals[0] > 0) state->reaction_locals[0] -= 1;
    switch (state->step) {
    case PHASE_HANG: RunHang(fighter, state, row); break;
    case PHASE_AIRBORNE: RunAirborne(fighter, state, row); break;
    case PHASE_BOUNCE: RunBounce(fighter, state, row); break;
    case PHASE_SLIDE: RunSlide(fighter, state, row); break;
    case PHASE_ON_FEET: RunOnFeet(fighter, state, row); break;
    case PHASE_LYING: RunLying(fighter, state, row); break;
    // An unknown step does nothing, so the fighter stays frozen in its last pose and motion.
    default: break;
    }
}

void RunDown(Fighter* f, StateRecord* s) {
    const StepTiming* timing = &DownTiming[SharedFighterId(f)];
    const StepPictures* pictures = &DownPictures[SharedPictureRow(f)];
    // Step 0 holds the fighter in place, and later steps stop its motion.
    if (s->step == 0) HoldInPlace(f);
    else StopMotion(f);
    // Lying counts as airborne.
    SetPosture(f, s->step == 0 ? 1 : 0, 0, 1);
    SetStepSprite(f, s, timing, pictures, 2);
    DeclareNoAttack(f);
    // On the last frame of the last step the combo ends, and that frame is passed to the
    // invulnerability declaration.
    uint8_t last = IsLastFrameOfLastStep(s, timing);
    if (last) SetComboEndFlag(f, 1);
    DeclareInvulnerableUntilStanding(f, last);
    s->step_frame += 1;
    // step_frame resets at the end of every step even when the step does not advance. A fighter
    // whose ko is not 255 therefore repeats step 0, and one on its last step repeats that step.
    if (s->step_frame >= timing->durations[CurrentStep(s, timing)]) {
        s->step_frame = 0;
        // A knocked-out fighter lies for good.
        if (f->ko == 255 && s->step < timing->count - 1) {
            s->step += 1;
            // The opponent's combo ends as the fighter starts to get up.
            if (s->step == 1) SetComboEndFlag(f, 1);
        }
    }
}

// The holder's own states place and picture the held fighter every frame.
void RunHeldByOpponent(Fighter* fighter, StateRecord* state) {}
