// The basic moves' runners: what a row cannot say by itself (the arc and
// picture of the variant, the falling picture by speed, the dash's windows by
// frame, the back dash's posture by step).

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"

namespace {

// RunDashRow reads this local before the frame's run and writes it back one higher afterwards, so
// it reads 0 on the dash's first frame only if the state's locals start at zero.
constexpr int32_t DASH_FRAMES_LOCAL = 1;  // frame_locals[1]: frames since the dash began
constexpr uint8_t AFTER_IMAGE_MODE = 1;

// Both bounds are inclusive: with first 2 and last 4, steps 2, 3 and 4 pass. A range with first
// above last matches no step.
bool OnSteps(int32_t step, uint8_t first, uint8_t last) { return step >= first && step <= last; }

// 13..17: one frame, then falling on with the variant.
constexpr MoveRow AIR_JUMP = {
    .steps = Steps(LAYER_KEEP, NO_LOOP, {{1, OWN_PICTURE, 0}}),
    .posture = POSTURE_AIRBORNE,
    .invuln = AIR_MOVE_INVULN,
    .end_windows = WINDOWS_SHUT,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
// 26, 27 of a fighter that glides: the fall next.
constexpr MoveRow AIR_DASH_TO_GLIDE = AirDashMove(STATE_FALL);
// The glide of the fall: no landing test, it holds its height.
constexpr MoveRow GLIDE = {
    .steps = Steps(LAYER_KEEP, NO_LOOP, {{65535, OWN_PICTURE, 0}}),
    .posture = POSTURE_AIRBORNE,
    .invuln = AIR_MOVE_INVULN,
    .windows = WINDOWS_OWN,
};

// Level flight: gravity 1 from vy -1, set anew every frame.
void Glide(Fighter* f, const GlideRow* g) { SetMotion(f, (int16_t)(g->vx * f->facing), -1, 0, 1, MOTION_GRAVITY); }

}  // namespace

// Only variant 1 takes the second glide; any other variant takes the first.
void RunAirDashRow(Fighter* f, StateRecord* s, const AirDashRow* row) {
    // Variant 0 (26, toward the opponent) or 1 (27) as the entry set it.
    const GlideRow* g = &row->glides[s->variant == 1 ? 1 : 0];
    // Of the four air-move slots (jump, dash, normal, special), this uses up the dash.
    UseAirMoves(f, 0, 1, 0, 0);
    // The motion is set after the run because the plan stops the fighter on every frame unless a
    // row says otherwise, and this row declares no motion of its own.
    RunMove(f, s, &AIR_DASH_TO_GLIDE);
    if (row->drops_at_once) {
        SetMotion(f, (int16_t)(g->vx * f->facing), row->drop_vy, 0, row->drop_gravity, MOTION_GRAVITY);
    } else {
        Glide(f, g);
    }
    SetSprite(f, g->first.sprite, LAYER_KEEP, g->first.box);
    // Variant 0 becomes GLIDE_FORWARD and 1 becomes GLIDE_BACK. The row's next_keeps_variant
    // carries this value into the fall, where Gliding picks it up.
    s->variant += GLIDE_FORWARD;  // 5 or 6
}

// GLIDE_FORWARD takes the first glide's pictures; every other variant takes the second's.
void RunDashDrop(Fighter* f, StateRecord* s, const MoveRow* drop, const AirDashRow* row) {
    const GlideRow* g = &row->glides[s->variant == GLIDE_FORWARD ? 0 : 1];
    const MoveFrame k = RunMove(f, s, drop);
    // On the landing frame it returns before the picture and windows, so the fall row's own
    // landing stands.
    if (k.landed) {
        SetDefenceAllowed(f, 1);
        return;
    }
    // Cycles drop_pictures pictures, 5 frames each. With 3 pictures, frame 12 gives 12 / 5 = 2,
    // then 2 % 3 = 2, so sprite first + 2 and box first + 2. A count of 0 holds the first picture.
    const int16_t n = row->drop_pictures == 0 ? 0 : (int16_t)((k.frame / 5) % row->drop_pictures);
    SetSprite(f, (int16_t)(g->first.sprite + n), LAYER_KEEP, (int16_t)(g->first.box + n));
    // Every window stays shut until glide_frames; from then on the row's drop_windows apply.
    DeclareWindows(f, k.frame >= row->glide_frames ? row->drop_windows : WINDOWS_NONE);
}

// The glide's level motion is declared anew after each run, since the GLIDE row declares none and
// would otherwise leave the fighter stopped.
void RunGlideRow(Fighter* f, StateRecord* s, const AirDashRow* row) {
    const GlideRow* g = &row->glides[s->variant == GLIDE_FORWARD ? 0 : 1];
    const MoveFrame k = RunMove(f, s, &GLIDE);
    Glide(f, g);
    // Frames 0 to 4 show the first picture, frames 5 to 9 the next, and so on in turn.
    const int16_t alternate = (int16_t)((k.frame / 5) % 2);
    SetSprite(f, g->first.sprite + alternate, LAYER_KEEP, (int16_t)(g->first.box + alternate));
    DeclareWindows(f, k.frame >= row->specials_from ? WINDOWS_SPECIALS : WINDOWS_NONE);
    // The glide's length is counted on the state's step frame. When it runs out, the fighter
    // starts dropping from vy 0 under drop_gravity, and the variant changes so Gliding fails from
    // the next frame.
    if (s->step_frame >= row->glide_frames) {
        SetMotion(f, (int16_t)(g->drop_vx * f->facing), 0, 0, row->drop_gravity, MOTION_GRAVITY);
        s->variant = row->drop_variant;
        // Restarts the frame count for the fall row that takes over on the next frame.
        s->step_frame = 0;
    }
}

// Returns false when this function has already finished the frame (a glide frame or the landing),
// and then leaves *k untouched. It returns true only after a plain fall frame that did not land.
bool RunFallOrGlide(Fighter* f, StateRecord* s, const MoveRow* fall, const AirDashRow* air_dash, MoveFrame* k) {
    if (Gliding(s)) {
        RunGlideRow(f, s, air_dash);
        return false;
    }
    *k = RunMove(f, s, fall);
    if (k->landed) {
        SetDefenceAllowed(f, 1);
        return false;
    }
    return true;
}

namespace {

// 26, 27 of a fighter whose dash drops on its own motion: the fall 28 next.
constexpr MoveRow AIR_DASH_TO_DASH_FALL = AirDashMove(STATE_AIR_DASH_FALL);

// Only variant 1 (27) flies the second flight; any other variant flies the first.
const DashFlight* FlightOf(const StateRecord* s, const DashFallRow* row) {
    return &row->flights[s->variant == 1 ? 1 : 0];
}

}  // namespace

void RunDashFlightRow(Fighter* f, StateRecord* s, const DashFallRow* row) {
    const DashFlight* flight = FlightOf(s, row);
    UseAirMoves(f, 0, 1, 0, 0);
    RunMove(f, s, &AIR_DASH_TO_DASH_FALL);
    // vy starts at 0. The dash's motion keeps the fighter level for level_frames, and row->gravity
    // applies after that.
    SetMotion(f, (int16_t)(flight->vx * f->facing), 0, row->level_frames, row->gravity, MOTION_DASH_FALL);
    SetSprite(f, flight->launch.sprite, LAYER_KEEP, flight->launch.box);
}

void RunDashFallRow(Fighter* f, StateRecord* s, const DashFallRow* row) {
    const MoveFrame k = RunMove(f, s, &row->fall);
    if (k.landed) {
        SetDefenceAllowed(f, 1);
        return;
    }
    const DashFlight* flight = FlightOf(s, row);
    // With FALL_ALTERNATE_FRAMES 5, frames 0 to 4 take picture 0 and frames 5 to 9 take picture 1.
    const int32_t alternate = (k.frame / FALL_ALTERNATE_FRAMES) % 2;
    // The dash's motion marks its counter once the level phase is over.
    const bool level = f->motion.counter == 0;
    const Picture* picture = level ? &flight->level[alternate] : &flight->falling[alternate];
    SetSprite(f, picture->sprite, LAYER_KEEP, picture->box);
    // Once the fighter is dropping it turns to the opponent on every frame and leaves no trail.
    // While level, the trail spawns on frame 0 and every multiple of trail_every: with 4 that is
    // frames 0, 4 and 8. A trail_every of 0 leaves no trail.
    if (!level) {
        RequestTurnToOpponent(f);
    } else if (row->trail_every != 0 && k.frame % row->trail_every == 0) {
        // A full object table simply loses the trail.
        SpawnObject(f, row->trail_kind, row->trail_arg, row->trail_param, f->pos_x,
                    (int16_t)(f->pos_y + row->trail_dy), f->facing);
    }
    // Frames 0 up to closed_frames - 1 offer nothing; later frames offer the row's windows.
    DeclareWindows(f, k.frame < row->closed_frames ? WINDOWS_SHUT : row->windows);
}

// Variants 0 to 4 stand as they are. Anything else, such as a glide's 5 or 6 or a negative value,
// reads as 0, so the arcs, lift_off and picture_row tables are never indexed past JUMP_VARIANTS.
int32_t JumpVariant(const StateRecord* state) {
    return (state->variant >= 0 && state->variant < JUMP_VARIANTS) ? state->variant : 0;
}

void StartJumpArc(Fighter* f, const JumpArc* arc) {
    SetMotion(f, (int16_t)(arc->vx * f->facing), arc->vy, 0, arc->gravity, MOTION_GRAVITY);
}

void RunJumpRow(Fighter* f, StateRecord* s, const JumpRow* row) {
    const int32_t variant = JumpVariant(s);
    const MoveFrame k = RunMove(f, s, &row->move);
    // The air moves are set once, on the jump's first frame, so air moves used later in the jump
    // are not handed back.
    if (k.first) {
        SetAirMoveFlags(f, row->enabled.jump, row->enabled.dash, row->enabled.normal, row->enabled.special);
        SetAirMoveCounts(f, row->counts.jump, row->counts.dash, row->counts.normal, row->counts.special);
    }
    // On the ground until the last step, the take-off frame.
    if (k.step < row->move.steps.count - 1) {
        SetPosture(f, 0, 0, 1);
        return;
    }
    // Reached only on the last step (JumpMove's one-frame take-off). The arc starts there and the
    // posture switches to airborne.
    StartJumpArc(f, &row->arcs[variant]);
    SetPosture(f, 1, 0, 1);
    SetSprite(f, row->lift_off[variant].sprite, row->move.steps.layer, row->lift_off[variant].box);
    // A row with after_image_frames 0 leaves no after-images.
    if (row->after_image_frames != 0) SetAfterImage(f, AFTER_IMAGE_MODE, row->after_image_frames);
}

void RunAirJumpRow(Fighter* f, StateRecord* s, const JumpRow* row) {
    const int32_t variant = JumpVariant(s);
    // Uses up an air jump. AIR_JUMP lasts one frame, so the arc and picture below are set once
    // before the fall takes over with the same variant.
    UseAirMoves(f, 1, 0, 0, 0);
    RunMove(f, s, &AIR_JUMP);
    StartJumpArc(f, &row->arcs[variant]);
    SetSprite(f, row->lift_off[variant].sprite, LAYER_KEEP, row->lift_off[variant].box);
}

// Scans columns 0 to columns - 2 for the first whose vy_top is at least vy. Anything faster falls
// into the last column. With columns 3 and vy_top {-100, 50}: vy -150 gives 0, vy 20 gives 1, and
// vy 90 gives 2.
int32_t FallColumn(const FallRow* row, int16_t vy) {
    const int32_t last = row->columns - 1;
    for (int32_t c = 0; c < last; ++c) {
        if (vy <= row->vy_top[c]) return c;
    }
    return last;
}

void RunFallRow(Fighter* f, StateRecord* s, const FallRow* row) {
    const MoveFrame k = RunMove(f, s, &row->move);
    if (k.landed) {
        SetDefenceAllowed(f, 1);
        return;
    }
    const int32_t picture_row = row->picture_row[JumpVariant(s)];
    int32_t column = FallColumn(row, f->motion.vy);
    // A column alternates only if its bit is set, a column after it exists, and alternate_every is
    // nonzero (which also keeps the division safe). With every 5 and early 0, frames 0 to 4 show c
    // and frames 5 to 9 show c + 1. With early 1, the switch comes at frame 4.
    if (((row->alternating >> column) & 1) != 0 && column + 1 < FALL_COLUMNS && row->alternate_every != 0) {
        column += ((k.frame + row->alternate_early) / row->alternate_every) % 2;
    }
    SetSprite(f, row->sprites[picture_row][column], row->move.steps.layer, row->boxes[picture_row][column]);
    // The check only asks whether an air normal is enabled and left; it uses none of it.
    if (row->guard_needs_air_normal && CanAirMove(f, 0, 0, 1, 0)) SetDefenceAllowed(f, 1);
}

void RunDashRow(Fighter* f, StateRecord* s, const DashRow* row) {
    const int32_t frames = s->frame_locals[DASH_FRAMES_LOCAL];
    RunMove(f, s, &row->move);
    // With dust_every 9, dust rises on frames 0, 9 and 18. With 0, it rises on frame 0 only.
    const bool dust = row->dust_every == 0 ? frames == 0 : frames % row->dust_every == 0;
    if (dust) {
        const EffectCue* e = &row->dust;
        if (e->kind >= 0) {
            const int8_t faces = row->dust_faces_back ? (int8_t)-f->facing : f->facing;
            // dx is multiplied by facing, so a negative dx such as ForwardDash's -640 always lands
            // behind the fighter.
            SpawnEffect(e->kind, faces, (int16_t)(f->pos_x + f->facing * e->dx), (int16_t)(f->pos_y + e->dy));
        }
    }
    // Without sound_first_only, the sound follows the dust timing even when the dust kind is -1.
    const bool sound = row->sound_first_only ? frames == 0 : dust;
    if (sound && row->dust_sound >= 0) PlayEffectSound(row->dust_sound);
    // The late windows are added to the dash's windows, never swapped in. ForwardDash's late_from
    // 10 adds walking from the eleventh frame, at index 10.
    DeclareWindows(f, row->windows | (frames >= row->late_from ? row->late_windows : WINDOWS_NONE));
    s->frame_locals[DASH_FRAMES_LOCAL] = frames + 1;
}

void RunBackDashRow(Fighter* f, StateRecord* s, const BackDashRow* row) {
    const MoveFrame k = RunMove(f, s, &row->move);
    // Posture and throw invulnerability are worked out again from the step on every frame. So with
    // HopBackDash they switch exactly at hop_step and land_step - 1.
    SetPosture(f, OnSteps(k.step, row->airborne_first, row->airborne_last) ? 1 : 0, 0, 1);
    const bool air_move = OnSteps(k.step, row->air_move_first, row->air_move_last);
    SetDefenceState(f, air_move && row->strikes_miss_hop ? 1 : 0, air_move ? 1 : 0, air_move ? 0 : 1, 0, 0);
}

// The choice counts as unset only while frame_locals[0] is 0, so this relies on the state's locals
// starting at zero. After the first frame, take_second has no effect.
MoveFrame RunChosenPose(Fighter* f, StateRecord* s, bool take_second, const MoveRow* first, const MoveRow* second) {
    constexpr int32_t CHOICE_LOCAL = 0;  // frame_locals[0]: 0 unset, 1 the first row, 2 the second
    int32_t* choice = &s->frame_locals[CHOICE_LOCAL];
    if (*choice == 0) *choice = take_second ? 2 : 1;
    return RunMove(f, s, *choice == 2 ? second : first);
}
