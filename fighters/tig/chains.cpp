// tig's chain moves. 109 and 110 open with a strike during which the player
// picks one of six follow-ups; the pick runs in the same state as its
// variant, and most follow-ups end in the common finisher (variant 3). The
// EX chain 111 opens with a grab; its clean hit runs tig_Connect44, which
// restarts the state as a combo of ten hits on the held opponent with three
// dashes through it.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "fighters/tig/tig_states.h"
#include "fighters/tig/tig_techniques.h"
#include "states/common.h"

namespace {

// MID carries both guard bits, LOW only the crouching one and OVERHEAD only the standing one; the
// links and the grab take their flags from these three.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                       // 2
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                   // 1
// Shared by the chain links and the EX combo's cues: SWING_SOUND for most swings, HEAVY_SOUND for
// the grab and the heavier combo hits.
constexpr int16_t SWING_SOUND = 17;
constexpr int16_t HEAVY_SOUND = 18;

// The links of 109 and 110, by variant.
enum ChainLink : int32_t {
    // Each variant indexes CHAIN_WEAK and CHAIN_STRONG. RunChain copies ChainFollowUp's picks 1..6
    // from checks.cpp straight into the variant: neutral A gives SLIDE, neutral B gives
    // OVERHEAD_LINK, neutral C gives FINISHER, forward A gives RUN_SLIDE, forward B gives
    // RUN_OVERHEAD and the stick circle gives RUN_THROUGH. Reordering either enum therefore
    // changes which move each input starts.
    OPENER = 0,
    SLIDE = 1,
    OVERHEAD_LINK = 2,
    FINISHER = 3,
    RUN_SLIDE = 4,
    RUN_OVERHEAD = 5,
    RUN_THROUGH = 6,
    // A count, not a link: it sizes both chain tables and bounds the variant check in RunChain.
    CHAIN_LINKS = 7,
};
constexpr uint8_t CHOICE_STEP = 5;  // the opener goes into the follow-up when this step ends
// RunChain turns tig as this step of a run link ends, once the run has carried it past the
// opponent.
constexpr uint8_t RUN_TURN_STEP = 4;
// The effect is placed at pos_x + facing * 600 and pos_y - 1500, on step 1 of FINISHER and on step
// 59 of the EX combo, where FINISHER_SOUND also plays.
constexpr int32_t FINISHER_EFFECT = 16;
constexpr int16_t FINISHER_EFFECT_DX = 600;
constexpr int16_t FINISHER_EFFECT_DY = -1500;
constexpr int16_t FINISHER_SOUND = 25;

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow SLIDE_KICK = {.flags = LOW,
                                  .attack_class = ATTACK_CLASS_SPECIAL,
                                  .damage = 1000,
                                  .strength = 4,
                                  .spark = 17,
                                  .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
                                  .on_hit = TIG_SPECIAL_ON_HIT};
// Shared by Overhead and RunOverhead, as SLIDE_KICK is shared by Slide and RunSlide. Only the air
// case has a launch (4) and a recovery of 2, and this kick's knock-back is -4 where the slide's is
// 4.
constexpr AttackRow OVERHEAD_KICK = {
    .flags = OVERHEAD,
    .attack_class = ATTACK_CLASS_SPECIAL,
    .damage = 1200,
    .strength = 4,
    .spark = 17,
    .cases = {{HIT_CASE_STAND, 8, 4, -4, 0, 1}, {HIT_CASE_CROUCH, 10, 4, -4, 0, 1}, {HIT_CASE_AIR, 11, 4, -4, 4, 2}},
    .on_hit = TIG_SPECIAL_ON_HIT};

// A link's frame: standing, pushable but where it says, never air-thrown,
// a counter hit before `counter_until`.
consteval TigSpecial Link(const StepTable& steps, uint8_t counter_until, bool leaves) {
    // Starts from a zeroed row, so any field a link does not set stays zero. Counter steps run
    // 0..counter_until-1: Opener's 6 gives steps 0..5, and RunThrough's 0 gives no counter step.
    TigSpecial row = {};
    row.special.move = SpecialMove(steps);
    SpecialRow& s = row.special;
    s.open.later_phase = 1;
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = counter_until > 0 ? StepRange(0, counter_until - 1) : 0;
    // The links that lead on into the finisher do not stand at their end.
    if (!leaves) s.move.next = STATE_NONE;
    return row;
}

// The weak and strong openers differ in steps 1 and 2 (4 frames each when weak, 7 when strong, so
// 44 against 50 frames in all), in damage (1000 against 200) and in the MoveOn value (100 against
// 150).
consteval TigSpecial Opener(bool strong) {
    const uint16_t weak_frames[8] = {5, 4, 4, 3, 3, 5, 15, 5};
    const uint16_t strong_frames[8] = {5, 7, 7, 3, 3, 5, 15, 5};
    const int16_t sprites[8] = {31, 190, 191, 208, 209, 192, 192, 208};
    TigSpecial row =
        Link(StepsFromBox(TIG_LAYER_SPECIAL, NO_LOOP, strong ? strong_frames : weak_frames, sprites, 339), 6, true);
    SpecialRow& s = row.special;
    s.open = {.power = TIG_SPECIAL_POWER};
    row.attacks[0] = {.step = 0,
                      .attack = {.flags = MID,
                                 .attack_class = ATTACK_CLASS_SPECIAL,
                                 .damage = (uint16_t)(strong ? 200 : 1000),
                                 .strength = 4,
                                 .spark = 17,
                                 .on_hit = KindRange(ACTION_KIND_SPECIAL, ACTION_KIND_POWER_CANCEL)}};
    // Strikes only on step 5, the same step whose end RunChain watches to hand over to the
    // follow-up.
    s.active = StepBit(CHOICE_STEP);
    s.clear_step = 6;
    s.move.voice = {.voice = 67, .choices = 4, .chance = 100, .priority = 3};
    s.move.sounds[0] = {.sound = SWING_SOUND, .step = 4};
    s.move.sounds[1] = {.sound = 7, .step = CHOICE_STEP};
    s.move.effects[0] = {.kind = 9, .dx = 880, .dy = -1080, .step = CHOICE_STEP};
    s.move.effects[1] = {.kind = 11, .dx = 880, .dy = -1080, .count = 20, .step = CHOICE_STEP};
    s.motions[0] = MoveOn(1, 2, (int16_t)(strong ? 150 : 100), 0, 1, 0, MOTION_STEP);
    s.motions[1] = StopOn(0, 0);
    s.motions[2] = StopOn(3, TO_LAST_STEP);
    // The follow-up is picked through the special window while it lasts.
    row.window = {0, 0, 4, 255};
    row.window_kinds = KindBit(ACTION_KIND_SPECIAL);
    return row;
}

consteval TigSpecial Slide() {
    // Three steps (13 frames), striking on step 1, counter hit on steps 0..1. When its steps run
    // out, RunChain sends it on to the finisher.
    TigSpecial row = Link(Steps(TIG_LAYER_SPECIAL, NO_LOOP, {{5, 141, 352}, {5, 193, 353}, {3, 141, 354}}), 2, false);
    SpecialRow& s = row.special;
    row.attacks[0] = {.step = 0, .attack = SLIDE_KICK};
    s.active = StepBit(1);
    s.clear_step = 2;
    s.move.sounds[0] = {.sound = SWING_SOUND, .step = 1};
    s.motions[0] = StartAt(0, 150, 0, 80, 0, MOTION_SLIDE);
    s.motions[1] = StopOn(2, 2);
    return row;
}

consteval TigSpecial Overhead(bool strong) {
    // Step 3 is the wind-up, 10 frames when weak and 13 when strong. The kick is active on steps
    // 4..6, and steps 0..6 are counter hits.
    const uint16_t frames[9] = {3, 3, 3, (uint16_t)(strong ? 13 : 10), 2, 2, 2, 2, 2};
    const int16_t sprites[9] = {99, 100, 101, 194, 195, 196, 197, 198, 199};
    TigSpecial row = Link(StepsFromBox(TIG_LAYER_SPECIAL, NO_LOOP, frames, sprites, 355), 7, false);
    SpecialRow& s = row.special;
    row.attacks[0] = {.step = 0, .attack = OVERHEAD_KICK};
    s.active = StepRange(4, 6);
    s.clear_step = 7;
    s.move.sounds[0] = {.sound = SWING_SOUND, .step = 4};
    s.motions[0] = STOP_EVERY_FRAME;
    return row;
}

consteval TigSpecial Finisher(bool strong) {
    // leaves is true, so unlike the leading links the finisher keeps its next state and ends the
    // chain. Its step 4 lasts 20 or 25 frames, and only steps 2..3 strike.
    const uint16_t frames[7] = {3, 3, 3, 3, (uint16_t)(strong ? 25 : 20), 5, 5};
    const int16_t sprites[7] = {200, 201, 202, 203, 204, 201, 200};
    TigSpecial row = Link(StepsFromBox(TIG_LAYER_SPECIAL, NO_LOOP, frames, sprites, 364), 4, true);
    SpecialRow& s = row.special;
    row.attacks[0] = {.step = 0,
                      .attack = {.flags = MID,
                                 .attack_class = ATTACK_CLASS_SPECIAL,
                                 .damage = 1400,
                                 .strength = 6,
                                 .spark = 18,
                                 .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 3}},
                                 .combo_percent = 80,
                                 .spark_variant = 4,
                                 .on_hit = TIG_SPECIAL_ON_HIT}};
    s.active = StepRange(2, 3);
    s.clear_step = 4;
    s.move.sounds[0] = {.sound = FINISHER_SOUND, .step = 1};
    s.motions[0] = STOP_EVERY_FRAME;
    return row;
}

// The run through the opponent is steps 0..4 of 4, 5 and 6, turning as step 4 ends.
consteval TigSpecial RunSlide() {
    const uint16_t frames[8] = {2, 3, 3, 3, 5, 5, 5, 3};
    const int16_t sprites[8] = {205, 206, 207, 206, 205, 141, 193, 141};
    TigSpecial row = Link(StepsFromBox(TIG_LAYER_SPECIAL, NO_LOOP, frames, sprites, 347), 7, false);
    SpecialRow& s = row.special;
    row.attacks[0] = {.step = 0, .attack = SLIDE_KICK};
    s.active = StepBit(6);
    s.clear_step = 7;
    s.move.sounds[0] = {.sound = SWING_SOUND, .step = 5};
    s.motions[0] = MoveOn(1, 3, 200, 0, 1, 0, MOTION_STEP);
    s.motions[1] = StopOn(0, 0);
    s.motions[2] = StopOn(4, 4);
    s.motions[3] = StartAt(5, 150, 0, 80, 0, MOTION_SLIDE);
    s.motions[4] = StopOn(7, 7);
    s.masks.unpushable = StepRange(1, 3);
    return row;
}

// Overhead with the five run steps in front, so every step number is Overhead's plus 5: active
// 4..6 becomes 9..11, the sound on step 4 moves to step 9, and the clear and counter limit of 7
// become 12.
consteval TigSpecial RunOverhead(bool strong) {
    const uint16_t frames[14] = {2, 3, 3, 3, 5, 3, 3, 3, (uint16_t)(strong ? 13 : 10), 2, 2, 2, 2, 2};
    const int16_t sprites[14] = {205, 206, 207, 206, 205, 99, 100, 101, 194, 195, 196, 197, 198, 199};
    const int16_t boxes[14] = {347, 348, 349, 350, 351, 355, 356, 357, 358, 359, 360, 361, 362, 363};
    TigSpecial row = Link(StepColumns(TIG_LAYER_SPECIAL, NO_LOOP, frames, sprites, boxes), 12, false);
    SpecialRow& s = row.special;
    row.attacks[0] = {.step = 0, .attack = OVERHEAD_KICK};
    s.active = StepRange(9, 11);
    s.clear_step = 12;
    s.move.sounds[0] = {.sound = SWING_SOUND, .step = 9};
    s.motions[0] = MoveOn(1, 3, 200, 0, 1, 0, MOTION_STEP);
    s.motions[1] = StopOn(0, 0);
    s.motions[2] = StopOn(4, TO_LAST_STEP);
    s.masks.unpushable = StepRange(1, 3);
    return row;
}

// A run with no attack, no counter step and clear step 0. Its step 4 is both the turn step and its
// last (15 frames). It then stands, because RunChain never sends it to the finisher.
consteval TigSpecial RunThrough() {
    const uint16_t frames[5] = {2, 3, 3, 3, 15};
    const int16_t sprites[5] = {205, 206, 207, 206, 205};
    TigSpecial row = Link(StepsFromBox(TIG_LAYER_SPECIAL, NO_LOOP, frames, sprites, 347), 0, true);
    SpecialRow& s = row.special;
    s.clear_step = 0;
    s.motions[0] = MoveOn(1, 3, 200, 0, 1, 0, MOTION_STEP);
    s.motions[1] = StopOn(0, 0);
    s.motions[2] = StopOn(4, 4);
    s.masks.unpushable = StepRange(1, 3);
    return row;
}

// Indexed by ChainLink. Slide, RunSlide and RunThrough take no strength, so the two tables differ
// only in the opener, overhead, finisher and run overhead.
constexpr TigSpecial CHAIN_WEAK[CHAIN_LINKS] = {
    Opener(false), Slide(), Overhead(false), Finisher(false), RunSlide(), RunOverhead(false), RunThrough()};
constexpr TigSpecial CHAIN_STRONG[CHAIN_LINKS] = {Opener(true), Slide(),           Overhead(true), Finisher(true),
                                                  RunSlide(),   RunOverhead(true), RunThrough()};

bool Runs(int32_t link) { return link == RUN_SLIDE || link == RUN_OVERHEAD || link == RUN_THROUGH; }

void RunChain(Fighter* f, StateRecord* s, const TigSpecial* links) {
    const int32_t link = s->variant;
    if (link < OPENER || link >= CHAIN_LINKS) return;  // no such link: nothing runs
    // Read before tig_RunSpecial advances the step, so the hand-over check below can catch the
    // frame on which step 5 gives way to step 6.
    const int32_t step_before = s->step;
    const MoveFrame k = tig_RunSpecial(f, s, &links[link]);
    // On the frame At(k, 1, 0) picks out, step 1 being the step that also plays FINISHER_SOUND.
    if (link == FINISHER && At(k, 1, 0)) {
        SpawnEffect(FINISHER_EFFECT, (int8_t)-f->facing, (int16_t)(f->pos_x + f->facing * FINISHER_EFFECT_DX),
                    (int16_t)(f->pos_y + FINISHER_EFFECT_DY));
    }
    if (Runs(link) && k.step == RUN_TURN_STEP && k.step_end) RequestTurn(f);

    // tig_CheckSpecial stores the pick here and writes it only while it is still FOLLOW_UP_NONE,
    // so the first input made during the opener stands. Zero means no pick.
    const int32_t choice = *tig_FollowUpChoice(s);
    int32_t next = -1;
    // The hand-over happens only on the frame the opener leaves step 5. A pick made after that is
    // never read, and the opener ends normally.
    if (link == OPENER && step_before == CHOICE_STEP && s->step == CHOICE_STEP + 1 && choice > 0) next = choice;
    // The follow-ups that lead on run into the finisher when they end.
    if (link != OPENER && link != FINISHER && link != RUN_THROUGH && s->step >= links[link].special.move.steps.count) {
        // For example, Slide has three steps: once tig_RunSpecial moves it to step 3, it becomes
        // FINISHER.
        next = FINISHER;
    }
    // Step and frame are reset so the new link starts at its first frame on the next call. The
    // stored pick is left as it is and is only read while the link is the opener.
    if (next >= 0) {
        s->variant = next;
        s->step = 0;
        s->step_frame = 0;
    }
}

// ---- 111 the EX chain ----

constexpr int32_t GRAB = 0;
constexpr int32_t COMBO = 1;
constexpr int32_t CONNECT_ID = 44;

// Built directly rather than through Link: it has no later phase, adds the EX after-image and a
// flash on step 1, and sets the strike and ground-throw masks on steps 0..1.
consteval TigSpecial Grab() {
    const uint16_t frames[9] = {5, 1, 3, 3, 3, 3, 5, 25, 5};
    const int16_t sprites[9] = {31, 190, 190, 191, 208, 209, 192, 192, 208};
    const StepTable steps_table = StepsFromBox(TIG_LAYER_EX, NO_LOOP, frames, sprites, 371);
    TigSpecial row = {};
    row.special.move = SpecialMove(steps_table);
    SpecialRow& s = row.special;
    s.open.after_image = TIG_EX_AFTER_IMAGE;
    s.flash = TIG_EX_FLASH;
    s.flash_step = 1;
    // The hit itself gives no reaction and cannot knock out. Its connect id 44 is what routes a
    // clean hit to tig_Connect44 and from there into the combo.
    row.attacks[0] = {.step = 0,
                      .attack = {.flags = ATTACK_NO_KO | ATTACK_NO_REACTION | MID,
                                 .attack_class = ATTACK_CLASS_EX,
                                 .damage = 300,
                                 .strength = 8,
                                 .spark = 20,
                                 .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
                                 .connect = CONNECT_ID}};
    // 53 frames in all, of which step 7 holds 25. It strikes only on step 6 and is a counter hit
    // on steps 0..6.
    s.active = StepBit(6);
    s.clear_step = 7;
    s.move.voice = {.voice = 71, .choices = 3, .chance = 100, .priority = 4};
    s.move.sounds[0] = {.sound = HEAVY_SOUND, .step = 5};
    s.move.sounds[1] = {.sound = 7, .step = 6};
    s.move.effects[0] = {.kind = 9, .dx = 880, .dy = -1080, .step = 6};
    s.move.effects[1] = {.kind = 11, .dx = 880, .dy = -1080, .count = 20, .step = 6};
    s.motions[0] = MoveOn(2, 3, 300, 0, 1, 0, MOTION_STEP);
    s.motions[1] = StopOn(0, 1);
    s.motions[2] = StopOn(4, TO_LAST_STEP);
    s.masks.strike = StepRange(0, 1);
    s.masks.ground_throw = StepRange(0, 1);
    s.masks.air_throw = EVERY_STEP;
    s.masks.counter = StepRange(0, 6);
    return row;
}
// Built once at compile time and run by tig_RunChainEx for variant GRAB.
constexpr TigSpecial GRAB_ROW = Grab();

// The combo: 65 steps, the opponent held at an offset ahead (or, after a
// dash through it, behind) until hit 10.
constexpr int32_t COMBO_STEPS = 65;
constexpr int32_t HOLD_UNTIL_STEP = 61;  // held on every frame before it and on its first
// Cleared on the first frame of the step after hit 10.
constexpr int32_t COMBO_CLEAR_STEP = 62;
constexpr int16_t COMBO_BOX = 380;
// While the opponent is ahead, this is added to its offset for the first bound margin. It is used
// alone for the second margin, and for both when the opponent is behind.
constexpr uint16_t COMBO_MARGIN = 150;
// Applied times facing on dash steps 15..17, 30..32 and 42..44. Each of these steps is one frame,
// so each moves tig 750 past the held opponent.
constexpr int16_t DASH_SPEED = 750;
constexpr int32_t HELD_POSE = 0;  // the opponent's own held pose
// Played once, on the first frame of step 0.
constexpr VoiceCue COMBO_VOICE = {.voice = 74, .choices = 3, .chance = 100, .priority = 4};

// clang-format off
constexpr uint8_t COMBO_FRAMES[COMBO_STEPS] = {
    3, 1, 3, 1, 1, 1, 3,                                            //  0..6
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,                    //  7..21
    3, 1, 1, 1, 3,                                                  // 22..26
    1, 1, 1, 1, 1, 1, 1, 1, 1,                                      // 27..35
    3, 1, 1, 3,                                                     // 36..39
    1, 1, 1, 1, 1, 1, 1, 1, 1,                                      // 40..48
    3, 1, 1, 1, 1, 3, 1, 1, 1, 9, 1, 1, 3, 30, 3, 3,                // 49..64
};
constexpr int16_t COMBO_SPRITES[COMBO_STEPS] = {
    208, 141, 193, 141, 99, 102, 143, 102, 144, 105,                //  0..9
    161, 162, 163, 164, 205, 206, 207, 206, 205, 165,               // 10..19
    166, 167, 168, 166, 99, 102, 143, 102, 144, 205,                // 20..29
    206, 207, 206, 205, 158, 159, 160, 103, 141, 142,               // 30..39
    141, 205, 206, 207, 206, 205, 131, 138, 139, 140,               // 40..49
    131, 158, 153, 154, 155, 156, 154, 164, 200, 201,               // 50..59
    202, 203, 204, 201, 200,                                        // 60..64
};
// clang-format on

constexpr bool ComboRunsFor(int32_t total) {
    // Sums every step's frames. The static_assert below stops the build if an edit to COMBO_FRAMES
    // changes the 126-frame total.
    int32_t n = 0;
    for (uint8_t frames : COMBO_FRAMES) n += frames;
    return n == total;
}
static_assert(ComboRunsFor(126), "the combo runs 126 frames");

// The held opponent's place ahead of tig (times facing): each dash through
// it (steps 15..18, 30..33, 42..45) carries it from ahead to behind, and the
// turn after the dash puts it ahead again.
constexpr int16_t ComboOffset(int32_t step) {
    constexpr int16_t THROUGH_FROM_NEAR[4] = {150, -600, -1350, -1350};
    constexpr int16_t THROUGH_FROM_FAR[4] = {600, -150, -900, -900};
    if (step < 15) return 900;
    if (step < 19) return THROUGH_FROM_NEAR[step - 15];
    if (step < 30) return 1350;
    if (step < 34) return THROUGH_FROM_FAR[step - 30];
    if (step < 42) return 900;
    if (step < 46) return THROUGH_FROM_NEAR[step - 42];
    return 1350;
}

// One combo hit: the step on whose first frame it lands, its damage and strength, its spark kind,
// and the spark's place, dx ahead of tig times facing and dy subtracted from its y.
struct ComboHit {
    uint8_t step;
    uint16_t damage;
    uint8_t strength;
    int32_t spark;
    int16_t dx;
    int16_t dy;
};
// clang-format off
constexpr ComboHit COMBO_HITS[10] = {
    {2, 200, 4, 17, 1150, 500},   //  1 (defined on step 0)
    {6, 400, 4, 17, 1650, 1400},  //  2
    {12, 500, 6, 18, 1450, 1600}, //  3
    {22, 300, 6, 18, 950, 1600},  //  4
    {26, 200, 4, 17, 1250, 1400}, //  5
    {36, 100, 4, 17, 1200, 1000}, //  6
    {39, 200, 4, 17, 1200, 1000}, //  7
    {49, 500, 6, 18, 1200, 1300}, //  8
    {54, 500, 6, 18, 1200, 1200}, //  9
    {61, 1200, 8, 20, 1100, 1500},// 10: the one that carries reactions and can knock out
};
// clang-format on
constexpr int32_t LAST_HIT = 9;
// The nine held hits spark with variant 1. The last hit sparks with 4, matching the last attack
// row's own spark_variant.
constexpr int32_t HELD_SPARK_VARIANT = 1;
constexpr int32_t LAST_SPARK_VARIANT = 4;
constexpr int32_t DRAWN_SPARK = 1;  // the attack's own spark kind; the combo draws its sparks itself

// The held hits land whatever the boxes and neither knock out nor move.
constexpr uint32_t HELD_HIT_FLAGS = ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;

struct ComboCue {
    uint8_t step;
    int16_t sound;
};
// Each cue plays on the first frame of its step. Every entry is checked each time, so the list
// need not be in step order.
constexpr ComboCue COMBO_SOUNDS[] = {{1, SWING_SOUND},  {5, SWING_SOUND},    {25, SWING_SOUND}, {35, SWING_SOUND},
                                     {38, SWING_SOUND}, {10, HEAVY_SOUND},   {21, HEAVY_SOUND}, {48, HEAVY_SOUND},
                                     {53, HEAVY_SOUND}, {59, FINISHER_SOUND}};
// Steps on whose last frame tig turns, each coming right after a dash, which puts the opponent
// left behind ahead again.
constexpr uint8_t TURN_STEPS[] = {18, 33, 45};

bool DashesThrough(int32_t step) {
    // The turn steps 18, 33 and 45 are left out, so tig stops while turning.
    return (step >= 15 && step <= 17) || (step >= 30 && step <= 32) || (step >= 42 && step <= 44);
}

void DefineComboHit(Fighter* f, const StateRecord* s, int32_t hit) {
    // Hits 1..9 use HELD_HIT_FLAGS and have no hit cases. The last hit swaps in a row without
    // ATTACK_NO_REACTION and ATTACK_NO_KO, with cases for every height, so only that hit gives a
    // reaction or can knock out.
    const ComboHit& h = COMBO_HITS[hit];
    AttackRow row = {.flags = HELD_HIT_FLAGS,
                     .attack_class = ATTACK_CLASS_EX,
                     .damage = h.damage,
                     .strength = h.strength,
                     .spark = DRAWN_SPARK};
    if (hit == LAST_HIT) {
        row = {.flags = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT,
               .attack_class = ATTACK_CLASS_EX,
               .damage = h.damage,
               .strength = h.strength,
               .spark = DRAWN_SPARK,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 8, 10, 4, 3}},
               .combo_percent = 80,
               .spark_variant = 4,
               .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
    }
    tig_DefineAttack(f, s, &row);
}

void SparkComboHit(Fighter* f, int32_t hit) {
    const ComboHit& h = COMBO_HITS[hit];
    // For hit 1 at step 2, the spark appears at pos_x + facing * 1150 and pos_y - 500, with facing
    // reversed.
    SpawnHitSpark(h.strength, h.spark, hit == LAST_HIT ? LAST_SPARK_VARIANT : HELD_SPARK_VARIANT, (int8_t)-f->facing,
                  (int16_t)(f->pos_x + f->facing * h.dx), (int16_t)(f->pos_y - h.dy));
}

void RunCombo(Fighter* f, StateRecord* s) {
    int32_t step = s->step;
    // An out-of-range step is treated as step 64, so no table is read past its 65 entries.
    if (step < 0 || step >= COMBO_STEPS) step = COMBO_STEPS - 1;
    const int32_t frame = s->step_frame;
    const int32_t frames = COMBO_FRAMES[step];
    const int16_t offset = ComboOffset(step);
    // step_end marks a step's last frame and first marks its first; a one-frame step is both.
    const bool step_end = frame >= frames - 1;
    const bool first = frame == 0;

    // Cues, and the hits on the first frames of their steps.
    bool strikes = false;
    if (first) {
        // Hit 1 is defined on step 0 even though it lands on step 2, which is why the loop below
        // does not define hit 0 again.
        if (step == 0) {
            PlayVoiceCue(f, &COMBO_VOICE);
            DefineComboHit(f, s, 0);
        }
        // The hit steps are all different, so at most one hit matches. The attack is then active
        // for that single frame only.
        for (int32_t hit = 0; hit <= LAST_HIT; ++hit) {
            if (COMBO_HITS[hit].step != step) continue;
            if (hit != 0) DefineComboHit(f, s, hit);
            SparkComboHit(f, hit);
            strikes = true;
        }
        for (const ComboCue& c : COMBO_SOUNDS) {
            if (c.step == step) PlayEffectSound(c.sound);
        }
        if (step == 59) {
            SpawnEffect(FINISHER_EFFECT, (int8_t)-f->facing, (int16_t)(f->pos_x + f->facing * FINISHER_EFFECT_DX),
                        (int16_t)(f->pos_y + FINISHER_EFFECT_DY));
        }
        if (step == COMBO_CLEAR_STEP) ClearAttack(f);
    }

    // The opponent, wherever it is and whatever its state, until hit 10.
    if (step < HOLD_UNTIL_STEP || (step == HOLD_UNTIL_STEP && first)) {
        PlaceHeldOpponent(f, offset, 0, HELD_POSE, 1);
        CloseActionWindows(f->opponent->action_windows);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }

    // tig.
    if (DashesThrough(step)) SetMotion(f, (int16_t)(f->facing * DASH_SPEED), 0, 1, 0, MOTION_STEP);
    else StopMotion(f);
    // With the opponent 900 ahead the first margin is 1050. On a negative offset both margins are
    // 150.
    SetBoundMargins(f, (uint16_t)(offset > 0 ? offset + COMBO_MARGIN : COMBO_MARGIN), COMBO_MARGIN);
    SetPosture(f, 0, 0, 0);
    SetSprite(f, COMBO_SPRITES[step], TIG_LAYER_EX, COMBO_BOX);
    SetAttackActive(f, strikes ? 1 : 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    // Turns only on the last frame, so the whole turn step is drawn with the old facing.
    if (step_end) {
        for (uint8_t t : TURN_STEPS) {
            if (t == step) RequestTurn(f);
        }
    }
    // Only the last frame of step 64 ends the combo: it clears the after-image, opens the standard
    // windows and asks for STATE_STAND. Every other frame declares no windows.
    if (step == COMBO_STEPS - 1 && step_end) {
        SetAfterImage(f, 0, 255);
        DeclareWindows(f, WINDOWS_STANDARD);
        RequestStateA(STATE_STAND, f);
    } else {
        DeclareWindows(f, WINDOWS_NONE);
    }

    // The frame count rolls over into the next step after COMBO_FRAMES[step] frames; for example,
    // step 62 counts frames 0..29 before step 63 begins.
    s->step_frame = frame + 1;
    if (s->step_frame >= frames) {
        s->step_frame = 0;
        s->step = step + 1;
    }
}

// The grab's clean hit: tig still in its pose, the opponent held 900 ahead.
constexpr ConnectRow CONNECT_44 = {TIG_CHAIN_EX, 0, 1050,      0,    {192, COMBO_BOX}, TIG_LAYER_EX, 0,
                                   900,          0, HELD_POSE, COMBO};

}  // namespace

// Both strengths share RunChain and differ only in the table they pass.
void tig_RunChainWeak(Fighter* f, StateRecord* s) { RunChain(f, s, CHAIN_WEAK); }
void tig_RunChainStrong(Fighter* f, StateRecord* s) { RunChain(f, s, CHAIN_STRONG); }

void tig_RunChainEx(Fighter* f, StateRecord* s) {
    // CONNECT_44's last field is COMBO, which moves a connected grab into the combo branch. Any
    // other variant runs nothing.
    if (s->variant == GRAB) tig_RunSpecial(f, s, &GRAB_ROW);
    else if (s->variant == COMBO) RunCombo(f, s);
}

void tig_Connect44(Fighter* f) {
    // All hit action flags are zeroed before HoldOnConnect applies CONNECT_44, which holds the
    // opponent 900 ahead in HELD_POSE.
    SetHitActionFlags(f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    HoldOnConnect(f, &CONNECT_44);
}
