// The fighter kit's runner on small rows of its own: how steps advance, loop
// and end, what a carried counter does, the window sets, the attack row and
// the cues. ran's tests show the same rules at work on a real fighter.

#include "fighters/kit/fighter_kit.h"

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "engine/objects.h"
#include "kit_fixture.h"

namespace {

using namespace kit_test;

// clang-format off
constexpr StepTable LOOPING = Steps(LAYER_ATTACK, 1, {{2, 10, 20}, {1, 11, 21}, {3, 12, 22}});
// clang-format on

TEST_F(FighterKit, AdvanceFirstShowsTheStepReachedAndEndsAFrameEarlier) {
    // THREE_STEPS lasts 2 + 1 + 3 frames; advancing first, the first frame
    // already counts one, so step 0 shows once and the follow-up comes on the 5th.
    MoveRow row = Row(THREE_STEPS, STATE_STAND, 0);
    row.advance_first = 1;
    // Step 2's sound cue is looked up before the frame's advance. Step 2 is first shown on frame
    // 2, but the cue matches only on frame 3, the first frame that already starts at step 2.
    row.sounds[0] = {.sound = 9, .step = 2};  // tested before the advance
    const int32_t sprites[] = {10, 11, 12, 12, 12};
    for (int frame = 0; frame < 5; ++frame) {
        // Clear the played flag each frame so that each check sees only what that frame did.
        Battle.effect_sound_played[9] = 0;
        const MoveFrame k = Frame(&row);
        EXPECT_EQ(Battle.effect_sound_played[9], frame == 3 ? 1 : 0) << frame;
        EXPECT_EQ(f->sprite, sprites[frame]) << frame;
        EXPECT_EQ(k.first, frame == 0) << "the entry frame";
        EXPECT_EQ(k.last, frame == 4) << frame;
        // The follow-up is requested only on the last frame: five frames here against six without
        // advance_first.
        EXPECT_EQ(f->state.pending_a, frame == 4 ? STATE_STAND : 0) << frame;
    }
}

// THREE_STEPS runs 2 + 1 + 3 = 6 frames: step 0 on frames 0 and 1, step 1 on frame 2, step 2 on
// frames 3 to 5.
TEST_F(FighterKit, StepsAdvanceAndTheLastFrameRequestsTheFollowUp) {
    struct Case {
        const char* what;
        MoveRow row;
        // A row built with 1 as its last argument asks for its follow-up through pending_b rather
        // than pending_a, as the two cases show. The other field stays 0.
        int32_t pending_a;  // on the last frame
        int32_t pending_b;
    };
    const Case cases[] = {
        {"ends standing", Row(THREE_STEPS, STATE_STAND, 0), STATE_STAND, 0},
        {"ends in the air", Row(THREE_STEPS, STATE_FALL, 1), 0, STATE_FALL},
    };
    // frame: step shown (sprite), first, last
    const int32_t sprites[] = {10, 10, 11, 12, 12, 12};
    for (const Case& c : cases) {
        // Reset the fixture so the second case starts from step 0 and does not carry the first
        // case's counters.
        SetUp();
        for (int frame = 0; frame < 6; ++frame) {
            const MoveFrame k = Frame(&c.row);
            EXPECT_EQ(f->sprite, sprites[frame]) << c.what << " " << frame;
            // In THREE_STEPS each step's box column sits 10 above its sprite, so box_frame tracks
            // the step shown.
            EXPECT_EQ(f->box_frame, sprites[frame] + 10) << c.what << " " << frame;
            EXPECT_EQ(k.first, frame == 0);
            EXPECT_EQ(k.last, frame == 5) << c.what << " " << frame;
            EXPECT_EQ(f->state.pending_a, frame == 5 ? c.pending_a : 0) << c.what;
            EXPECT_EQ(f->state.pending_b, frame == 5 ? c.pending_b : 0) << c.what;
            // The end windows on the last frame only; shut on the others.
            EXPECT_EQ(f->action_windows[ACTION_KIND_A], frame == 5 ? 1 : 0) << c.what << " " << frame;
        }
    }
}

// LOOPING has loop step 1. After its last step it goes back to step 1, never to step 0: 10 10 11
// 12 12 12 11 12 12 12 11.
TEST_F(FighterKit, LoopingTablesWrapAndHoldingTablesStay) {
    MoveRow looping = Row(LOOPING, STATE_STAND, 0);  // a looping move never ends by itself
    // With STATE_NONE as its follow-up, the row sits on its last step (sprite 12) and never
    // requests anything.
    MoveRow holding = Row(THREE_STEPS, STATE_NONE, 0);
    const int32_t looped[] = {10, 10, 11, 12, 12, 12, 11, 12, 12, 12, 11};
    const int32_t held[] = {10, 10, 11, 12, 12, 12, 12, 12, 12, 12, 12};
    for (int frame = 0; frame < 11; ++frame) {
        Frame(&looping);
        EXPECT_EQ(f->sprite, looped[frame]) << frame;
        EXPECT_EQ(f->draw_layer, LAYER_ATTACK);
        EXPECT_EQ(f->state.pending_a, 0) << frame;
    }
    // Reset between the two runs so the holding row starts at step 0 with fresh counters.
    SetUp();
    for (int frame = 0; frame < 11; ++frame) {
        Frame(&holding);
        EXPECT_EQ(f->sprite, held[frame]) << frame;
        EXPECT_EQ(f->state.pending_a, 0) << frame;
    }
}

// The first case takes 5 frames. Step 0 still shows sprite 10 once and then moves on: step 1 takes
// 1 frame and step 2 takes 3. The other cases already stand on or past the last step, so their
// first frame shows sprite 12 and is the last.
TEST_F(FighterKit, CountersCarriedPastTheTableEndTheMoveAtOnce) {
    // Counters left by another state: a frame past its step's duration ends
    // the step, a step past the table ends the move; neither reads past the table.
    struct Case {
        int32_t step;
        int32_t frame;
        int frames_to_end;
        int32_t first_sprite;
    };
    const Case cases[] = {
        {0, 5, 5, 10},   // step 0 (2 frames) carried to frame 5: on to step 1 next frame
        {2, 9, 1, 12},   // last step carried past its 3 frames
        {3, 0, 1, 12},   // one past the table
        {40, 7, 1, 12},  // far past it
    };
    const MoveRow row = Row(THREE_STEPS, STATE_STAND, 0);
    for (const Case& c : cases) {
        SetUp();
        // Plant the counters as a previous state would leave them, before the first Frame call.
        s.step = c.step;
        s.step_frame = c.frame;
        int frames = 0;
        MoveFrame k = {};
        do {
            k = Frame(&row);
            if (frames == 0) {
                EXPECT_EQ(f->sprite, c.first_sprite) << c.step;
            }
            ++frames;
        } while (!k.last && frames < 20);
        EXPECT_EQ(frames, c.frames_to_end) << "step " << c.step << " frame " << c.frame;
        EXPECT_EQ(f->state.pending_a, STATE_STAND);
    }
}

// A before value of 255 stands for undeclared windows and 5 for windows left open by a hit.
// WINDOWS_NONE zeroes the undeclared ones but keeps the hit-opened ones, except the guard cancel.
// WINDOWS_SHUT zeroes all eight. WINDOWS_OWN writes none of them.
TEST_F(FighterKit, WindowSets) {
    struct Case {
        const char* what;
        uint32_t set;
        uint8_t before;  // every window before the declaration
        uint8_t move, a, dash_c, d, special, power_cancel, system, guard_cancel;
    };
    const Case cases[] = {
        {"standard", WINDOWS_STANDARD, 255, 1, 1, 1, 1, 1, 0, 0, 0},
        {"air", WINDOWS_AIR, 255, 0, 1, 0, 1, 1, 0, 0, 0},
        {"landing", WINDOWS_LANDING, 255, 0, 1, 1, 1, 1, 0, 0, 0},
        {"none over undeclared", WINDOWS_NONE, 255, 0, 0, 0, 0, 0, 0, 0, 0},
        {"none keeps windows open on hit", WINDOWS_NONE, 5, 5, 5, 5, 5, 5, 5, 5, 0},
        {"shut closes them", WINDOWS_SHUT, 5, 0, 0, 0, 0, 0, 0, 0, 0},
        {"own declares nothing", WINDOWS_OWN, 5, 5, 5, 5, 5, 5, 5, 5, 5},
        {"system alone", KindBit(ACTION_KIND_SYSTEM), 255, 0, 0, 0, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Prefill every window with the case's before value, so each expectation shows whether
        // DeclareWindows wrote that window or left it.
        for (uint8_t& w : f->action_windows) w = c.before;
        DeclareWindows(f, c.set);
        const uint8_t* w = f->action_windows;
        EXPECT_EQ(w[ACTION_KIND_MOVE], c.move) << c.what;
        EXPECT_EQ(w[ACTION_KIND_A], c.a) << c.what;
        EXPECT_EQ(w[ACTION_KIND_DASH_C], c.dash_c) << c.what;
        EXPECT_EQ(w[ACTION_KIND_D], c.d) << c.what;
        EXPECT_EQ(w[ACTION_KIND_SPECIAL], c.special) << c.what;
        EXPECT_EQ(w[ACTION_KIND_POWER_CANCEL], c.power_cancel) << c.what;
        EXPECT_EQ(w[ACTION_KIND_SYSTEM], c.system) << c.what;
        EXPECT_EQ(w[ACTION_KIND_GUARD_CANCEL], c.guard_cancel) << c.what;
    }
}

TEST_F(FighterKit, AttackRowDefinesTheStrikeOnTheFirstFrame) {
    MoveRow row = Row(THREE_STEPS, STATE_STAND, 0);
    // In each hit case, as the expectations read it, the first number lands in type, the third in
    // knockback, the fourth in launch and the last in recovery. The row gives no crouch case.
    row.attack = {.flags = ATTACK_GUARD_STAND,
                  .damage = 800,
                  .strength = 4,
                  .spark = 13,
                  .power = 8,
                  .cases = {{HIT_CASE_STAND | HIT_CASE_AIR, 12, 5, 3, 2, 4},
                            {HIT_CASE_COUNTER, 17, 6, 10, 4, 3},
                            {HIT_CASE_REPEAT, 11, 6, 4, 4, 2},
                            {HIT_CASE_DOWN, 14, 5, 2, 3, 2}},
                  .repeat_limit = 2,
                  .combo_percent = 30,
                  .on_hit = KindBit(ACTION_KIND_B) | KindRange(ACTION_KIND_SPECIAL, ACTION_KIND_SUPER),
                  .active_first = 1,
                  .active_last = 1,
                  .counter_until = 2,
                  .recovery_step = 2};
    row.invuln = GROUND_MOVE_INVULN;
    // The first frame defines the whole attack from the row and grants the row's 8 power.
    Frame(&row);
    const AttackData* a = &f->attack;
    EXPECT_EQ(f->power, 8);
    EXPECT_EQ(a->flags, ATTACK_GUARD_STAND);
    EXPECT_EQ(a->attack_class, ATTACK_CLASS_NORMAL);
    EXPECT_EQ(a->stand_case.damage, 800);
    EXPECT_EQ(a->stand_case.type, 12);
    EXPECT_EQ(a->stand_case.recovery, 4);
    EXPECT_EQ(a->crouch_case.type, 10) << "not in the row: SetAttack's";
    EXPECT_EQ(a->air_case.knockback, 3);
    EXPECT_EQ(a->counter_case.type, 17);
    EXPECT_EQ(a->down_case.type, 14);
    EXPECT_EQ(a->down_case.launch, 3);
    EXPECT_EQ(a->repeat_limit, 2);
    EXPECT_EQ(a->repeat_case.knockback, 4);
    EXPECT_EQ(a->combo_percent, 30);
    // on_hit opens B plus every kind from SPECIAL to SUPER inclusive, and no other kind.
    for (int k = 0; k < ACTION_KIND_COUNT; ++k) {
        const bool on = k == ACTION_KIND_B || (k >= ACTION_KIND_SPECIAL && k <= ACTION_KIND_SUPER);
        EXPECT_EQ(a->hit_action_flags[k], on ? 1 : 0) << k;
    }
    // frame: active, counter window; the recovery step clears the attack.
    const uint8_t active[] = {0, 0, 1, 0, 0, 0};
    // active_first and active_last of 1 make the attack active only on step 1 (frame 2).
    // counter_until 2 keeps the counter window open on frames 0 to 2 and shuts it when step 2
    // starts. Step 2, the recovery step, clears the flags from frame 3 on.
    const int16_t counter[] = {1, 1, 1, 0, 0, 0};
    for (int frame = 0; frame < 6; ++frame) {
        if (frame > 0) {
            // Zero the power before each later frame, so any power granted again would show up.
            f->power = 0;
            Frame(&row);
            EXPECT_EQ(f->power, 0) << "the power comes once";
        }
        EXPECT_EQ(f->attack.active, active[frame]) << frame;
        EXPECT_EQ(f->counter_window, counter[frame]) << frame;
        EXPECT_EQ(f->attack.flags, frame < 3 ? ATTACK_GUARD_STAND : ATTACK_FLAGS_NONE) << frame;
        // GROUND_MOVE_INVULN keeps air_throw_invuln at 1 on every frame of the move.
        EXPECT_EQ(f->air_throw_invuln, 1);
    }
}

TEST_F(FighterKit, CuesAndMotionRowsFireOnTheirStepAndFrame) {
    MoveRow row = Row(THREE_STEPS, STATE_STAND, 0);
    // The stop row shows on both frames of step 0. The gravity start shows only on frame 3, the
    // first frame of step 2. All other frames keep the cleared record.
    row.motion[0] = StopOn(0, 0);
    row.motion[1] = StartAt(2, 30, -75, 0, 6, MOTION_GRAVITY);
    // Step 1 is frame 2: the effect row writes 3 effects there. With facing -1, its dx of -100
    // lands 100 to the right of the fighter.
    row.effects[0] = {.kind = 7, .dx = -100, .dy = -50, .count = 3, .step = 1};
    // Step 2 starts on frame 3, so its frame 1 is frame 4. With 2 choices, the voice is 40 or 41.
    row.voice = {.voice = 40, .choices = 2, .priority = 1, .step = 2, .frame = 1};
    f->facing = -1;
    int32_t modes[6] = {};
    int effects[6] = {};
    int32_t voices[6] = {};
    for (int frame = 0; frame < 6; ++frame) {
        const uint8_t before = Battle.effect_write_index;
        // Reset the motion record and the voice request (to -1) each frame, so each entry holds
        // only what that frame wrote.
        f->motion = MotionRecord{};
        f->voice_request = -1;
        Frame(&row);
        modes[frame] = f->motion.mode;
        // The number of effects spawned this frame is how far the write index moved.
        effects[frame] = Battle.effect_write_index - before;
        voices[frame] = f->voice_request;
    }
    const int32_t expected_modes[] = {MOTION_STOP,    MOTION_STOP,    MOTION_CLEARED,
                                      MOTION_GRAVITY, MOTION_CLEARED, MOTION_CLEARED};
    const int expected_effects[] = {0, 0, 3, 0, 0, 0};
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(modes[frame], expected_modes[frame]) << frame;
        EXPECT_EQ(effects[frame], expected_effects[frame]) << frame;
        EXPECT_EQ(voices[frame] >= 0, frame == 4) << frame;
    }
    EXPECT_TRUE(voices[4] == 40 || voices[4] == 41);
    EXPECT_EQ(Battle.effects[0].pos_x, f->pos_x + 100) << "dx by facing";
    EXPECT_EQ(Battle.effects[0].pos_y, f->pos_y - 50);
}

// Every object slot but the last is taken, and SpawnCompanion still returns null and leaves
// fighter_flags[0] at 0. Freeing slot 40 lets the companion out, and the flag is raised only then.
TEST_F(FighterKit, CompanionFlagOnlyWhenTheObjectCameOut) {
    const SpawnRow spawn = {5, 3, -600};
    for (int i = 0; i < OBJECT_SLOTS - 1; ++i) {
        Battle.objects[i].owner = 1;
        Battle.objects[i].type = 30;
    }
    EXPECT_EQ(SpawnCompanion(f, &spawn, 0), nullptr);
    EXPECT_EQ(f->fighter_flags[0], 0);
    FreeObject(&Battle.objects[40]);
    const GameObject* o = SpawnCompanion(f, &spawn, 0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(f->fighter_flags[0], 1);
    // The row's -600 is scaled by facing: with facing 1 the companion stands 600 behind the
    // fighter's pos_x.
    EXPECT_EQ(o->pos_x, f->pos_x - 600 * f->facing);
    EXPECT_EQ(o->direction, f->facing);
}

TEST_F(FighterKit, AttackRowFreezeKindComboPercentAndSparkVariantKeepSetAttacksWhenUnset) {
    struct Case {
        uint8_t combo_percent;
        int32_t freeze_kind;
        int32_t spark_variant;
        int32_t want_freeze;
        uint8_t want_combo;
        int32_t want_spark_variant;
    };
    // SetAttack gives freeze kind 3, spark variant 1 and, for a normal of
    // strength 6, combo 6 * 2 + 80.
    const Case cases[] = {{255, 0, 0, 3, 92, 1}, {30, 0, 0, 3, 30, 1},  {255, 1, 0, 1, 92, 1},
                          {30, 1, 0, 1, 30, 1},  {255, 0, 4, 3, 92, 4}, {30, 0, 5, 3, 30, 5}};
    // 255 for combo percent and 0 for freeze kind and spark variant leave SetAttack's values: 92
    // (6 * 2 + 80), 3 and 1. Any other value replaces them.
    for (const Case& c : cases) {
        SetUp();
        const AttackRow attack = {.flags = ATTACK_GUARD_STAND,
                                  .damage = 880,
                                  .strength = 6,
                                  .spark = 1,
                                  .combo_percent = c.combo_percent,
                                  .freeze_kind = c.freeze_kind,
                                  .spark_variant = c.spark_variant};
        DefineAttack(f, &attack);
        const char* what = "combo, freeze kind, spark variant";
        EXPECT_EQ(f->attack.freeze_kind, c.want_freeze) << what << (int)c.combo_percent << " " << c.freeze_kind;
        EXPECT_EQ(f->attack.combo_percent, c.want_combo) << what << (int)c.combo_percent << " " << c.freeze_kind;
        EXPECT_EQ(f->attack.spark_variant, c.want_spark_variant) << what << " " << c.spark_variant;
    }
}

// Steps of 2, 1 and 3 frames put steps 1 and 2 on frames 2 to 5. Life grows by 34 on each of those
// four frames: 9034, 9068, 9102, 9136.
TEST_F(FighterKit, ASelfHealGainsLifeOnItsStepsAndSpawnsNothing) {
    // Steps of 2, 1 and 3 frames; life on step 1 and 2 only.
    const HealRow heal = {
        .heal = Row(THREE_STEPS, STATE_STAND, 0),
        .heal_end = Row(THREE_STEPS, STATE_STAND, 0),
        .d_step = 0,
        .spawn_step = 1,
        .companion = {NO_COMPANION, 3, 0},
        .companion_flag = 0,
        .end_effect = {.kind = 234},
        .life_per_frame = 34,
        .life_first_step = 1,
        .life_last_step = 2,
    };
    f->life = 9000;
    const int32_t life[] = {9000, 9000, 9034, 9068, 9102, 9136};
    for (int frame = 0; frame < 6; ++frame) {
        // Clear the request each frame so the final check sees the last frame's own request.
        f->state.pending_a = 0;
        RunHeal(f, &s, &heal);
        EXPECT_EQ(f->life, life[frame]) << frame;
    }
    for (const GameObject& o : Battle.objects) EXPECT_EQ(o.type, 0) << "no companion";
    EXPECT_EQ(f->fighter_flags[0], 0);
    EXPECT_EQ(f->state.pending_a, STATE_STAND);
}

// Each throw is armed unless the state was entered out of a normal. STATE_STAND_C never arms under
// ArmThrowAttempt. Every armed throw gets priority 3 and reach 500. The air throw's point is 1000
// above the feet, with a vertical reach of 20.
TEST_F(FighterKit, ThrowAttemptsArmUnlessEnteredOutOfANormal) {
    struct Case {
        int32_t current;
        int32_t left_class;
        int32_t reaction;  // 0: not armed
        int16_t dy;        // throw point below pos_y
        int16_t reach_y;
    };
    const Case cases[] = {
        {STATE_THROW_ATTEMPT, STATE_CLASS_BASIC, REACTION_THROW, 0, 0},
        {STATE_THROW_ATTEMPT, STATE_CLASS_NORMAL, 0, 0, 0},
        {STATE_AIR_THROW_ATTEMPT, STATE_CLASS_REACTION, REACTION_AIR_THROW, -1000, 20},
        {STATE_AIR_THROW_ATTEMPT, STATE_CLASS_NORMAL, 0, 0, 0},
        {STATE_STAND_C, STATE_CLASS_BASIC, 0, 0, 0},
        // A command normal that also throws arms the ground throw by the same rule.
        {STATE_COMMAND_NORMAL_3, STATE_CLASS_BASIC, REACTION_THROW, 0, 0},
        {STATE_COMMAND_NORMAL_3, STATE_CLASS_NORMAL, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        s.current = c.current;
        s.left_class = c.left_class;
        // The command normal arms through ArmGroundThrow with the standard reach, so it lands on
        // the same 500 as ArmThrowAttempt.
        if (c.current == STATE_COMMAND_NORMAL_3) ArmGroundThrow(f, &s, GROUND_THROW_REACH_X);
        else ArmThrowAttempt(f, &s);
        EXPECT_EQ(f->throw_reaction, c.reaction) << c.current << " " << c.left_class;
        if (c.reaction == 0) continue;
        EXPECT_EQ(f->throw_priority, 3);
        EXPECT_EQ(f->throw_y, f->pos_y + c.dy);
        EXPECT_EQ(f->throw_reach_x, 500);
        EXPECT_EQ(f->throw_reach_y, c.reach_y);
    }
}

// Frames come from the list. Sprite and box count up by one from their bases, 30 and 200.
TEST(FighterKitTables, CountingTableCountsFromItsBase) {
    constexpr StepTable counting = CountingSteps(LAYER_ATTACK, 1, 30, 200, {4, 5, 6});
    const StepRow expected[3] = {{4, 30, 200}, {5, 31, 201}, {6, 32, 202}};
    ASSERT_EQ(counting.count, 3);
    EXPECT_EQ(counting.loop, 1);
    EXPECT_EQ(counting.layer, LAYER_ATTACK);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(counting.rows[i].frames, expected[i].frames) << i;
        EXPECT_EQ(counting.rows[i].sprite, expected[i].sprite) << i;
        EXPECT_EQ(counting.rows[i].box, expected[i].box) << i;
    }
}

// The fighter stands at (5000, 3000) and the opponent at (6000, 6000). After the hold, the
// opponent sits at the fighter's position plus dx and dy. For example, 5000 + 1200 = 6200 and 3000
// - 2400 = 600 in the first case. The case that stays keeps the opponent at (6000, 6000).
TEST_F(FighterKit, AGrabsConnectHoldsBothAtOnce) {
    struct Case {
        const char* what;
        ConnectRow row;
        int16_t opponent_x;  // after the routine; the fighter stands at 5000 facing right
        int16_t opponent_y;
        int16_t front_margin;
    };
    // {state, hover, front margin, airborne, picture, layer, stays, dx, dy, pose,
    //  variant, opponent airborne, keeps motion}
    const Case cases[] = {
        {"ground, placed", {110, 0, 3000, 0, {20, 21}, 6, 0, 1200, -2400, 8}, 6200, 600, 3000},
        {"air, below", {111, 1, 1200, 1, {22, 23}, 6, 0, 1100, 2600, 8}, 6100, 5600, 1200},
        {"stays where it is", {112, 0, NO_MARGIN, 1, {24, 25}, 8, 1, 0, 0, 8}, 6000, 6000, -1},
        // A command throw holds the opponent standing and plays its throw as variant 1.
        {"held standing", {109, 0, 600, 0, {26, 27}, 6, 0, 450, 0, 2, 1, 0, 0}, 5450, 3000, 600},
        // A rise under way goes on with the opponent in tow, in the move's own variant.
        {"rising on", {130, 0, 600, 1, {28, 29}, 8, 0, 450, 0, 7, 12, 1, 1}, 5450, 3000, 600},
    };
    for (const Case& c : cases) {
        SetUp();
        f->pos_x = 5000;
        f->pos_y = 3000;
        f->facing = 1;
        Fighter* o = F1();
        o->pos_x = 6000;
        o->pos_y = 6000;
        o->state.current = STATE_STAND_A;
        o->attack.flags = ATTACK_GUARD_STAND;
        f->state.current = c.row.state;
        // Step 4 and a gravity motion with vy -135 are planted so the routine can be seen
        // resetting the step, and keeping or replacing the motion.
        f->state.step = 4;
        f->motion = MotionRecord{0, -135, 0, 4, 0, MOTION_GRAVITY};
        HoldOnConnect(f, &c.row);
        ApplyOwnMotion(o);  // as the hit resolution does right after the routine
        EXPECT_EQ(f->state.current, c.row.state) << c.what;
        EXPECT_EQ(f->state.variant, c.row.variant) << c.what;
        EXPECT_EQ(f->state.step, 0) << c.what;
        EXPECT_EQ(f->sprite, c.row.picture.sprite) << c.what;
        // The fighter keeps gravity only when it hovers or keeps its motion; otherwise it stops.
        EXPECT_EQ(f->motion.mode, c.row.hover || c.row.keeps_motion ? MOTION_GRAVITY : MOTION_STOP) << c.what;
        if (c.row.keeps_motion) {
            EXPECT_EQ(f->motion.vy, -135) << c.what;
        }
        EXPECT_EQ(o->airborne, c.row.opponent_airborne) << c.what;
        // -1 in the case table stands for NO_MARGIN, which shows up in the margin field as 0xffff.
        EXPECT_EQ((int)f->bound_margin_front, c.front_margin == -1 ? 0xffff : c.front_margin) << c.what;
        EXPECT_EQ(f->strike_invuln, 1) << c.what;
        // The opponent is put into the held state, loses its attack and action windows, and
        // becomes strike-invulnerable.
        EXPECT_EQ(o->state.current, STATE_HELD_BY_OPPONENT) << c.what;
        EXPECT_EQ(o->pos_x, c.opponent_x) << c.what;
        EXPECT_EQ(o->pos_y, c.opponent_y) << c.what;
        EXPECT_EQ(o->attack.flags, ATTACK_FLAGS_NONE) << c.what;
        EXPECT_EQ(o->action_windows[ACTION_KIND_A], 0) << c.what;
        EXPECT_EQ(o->strike_invuln, 1) << c.what;
    }
}

TEST_F(FighterKit, AHoldPhaseHoldsTheOpponentOnItsFirstFrames) {
    // The fighter's sprite 40, box 275 and front margin 2150 are set on every frame. The opponent
    // is pulled to the fighter and given a sprite only on frames 0 to 4.
    const HoldPhase phase = {10, 40, 2150, 150, 2000, -1800, 11, 5, 0};
    for (int frame = 0; frame < 10; ++frame) {
        // Reset the opponent's motion and mark its sprite -1 each frame, so each check sees
        // whether that frame's phase wrote them.
        F1()->motion = MotionRecord{};
        F1()->sprite = -1;
        DeclareHoldPhase(f, &phase, frame, 6, 275, 0);
        EXPECT_EQ(f->sprite, 40);
        EXPECT_EQ(f->box_frame, 275);
        EXPECT_EQ(f->bound_margin_front, 2150);
        EXPECT_EQ(f->pushable, 0);
        const bool held = frame < 5;
        EXPECT_EQ(F1()->motion.mode, held ? MOTION_TO_OPPONENT : MOTION_CLEARED) << frame;
        EXPECT_EQ(F1()->sprite != -1, held) << frame;
    }
}

// The cost is always paid. The screen effect and freeze come only from the row, so the second
// row's zeros change neither. Both fighters get the same freeze request.
TEST_F(FighterKit, AFlashPaysAndFreezesOnlyWhatItsRowSays) {
    struct Case {
        FlashCue row;
        int32_t screen_effect;
        uint8_t freeze;
    };
    const Case cases[] = {
        {{1000, 3, 60, 218, 0, -960, 61, 6}, 3, 60},
        {{2000, 0, 0, 221, 0, -960, 61, 6}, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power = 2500;
        Flash(f, &c.row);
        EXPECT_EQ(f->power, 2500 - c.row.cost);
        EXPECT_EQ(f->screen_effect, c.screen_effect);
        EXPECT_EQ(f->freeze_request, c.freeze);
        EXPECT_EQ(F1()->freeze_request, c.freeze);
    }
}

// A row with a connect puts it on the attack. A row without one leaves SetAttack's 1.
TEST_F(FighterKit, AnAttackRowWithAConnectCarriesIt) {
    const AttackRow grab = {.flags = ATTACK_NO_REACTION, .attack_class = ATTACK_CLASS_SPECIAL, .connect = 39};
    const AttackRow strike = {.flags = ATTACK_GUARD_STAND, .damage = 100};
    DefineAttack(f, &grab);
    EXPECT_EQ(f->attack.connect, 39);
    DefineAttack(f, &strike);
    EXPECT_EQ(f->attack.connect, 1) << "SetAttack's: none";
}

// The throw point sits at the fighter's pos_x. The horizontal reach is the argument given, 800 in
// the air and 600 on the ground. Throws entered from a normal are not armed.
TEST_F(FighterKit, ThrowsOfTheFightersOwnReach) {
    struct Case {
        int32_t left_class;
        bool air;
        int32_t reaction;  // 0: not armed
        int16_t dy;        // of the throw point from the feet
        int16_t reach_y;
    };
    const Case cases[] = {
        {STATE_CLASS_BASIC, false, REACTION_THROW, 0, 0},
        {STATE_CLASS_NORMAL, false, 0, 0, 0},
        {STATE_CLASS_BASIC, true, REACTION_AIR_THROW, -1000, 20},
        {STATE_CLASS_NORMAL, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        s.current = STATE_COMMAND_NORMAL_1;  // any state may open with one
        s.left_class = c.left_class;
        if (c.air) ArmAirThrow(f, &s, 800);
        else ArmGroundThrow(f, &s, 600);
        EXPECT_EQ(f->throw_reaction, c.reaction) << c.air << " " << c.left_class;
        if (c.reaction == 0) continue;
        EXPECT_EQ(f->throw_x, f->pos_x);
        EXPECT_EQ(f->throw_y, f->pos_y + c.dy);
        EXPECT_EQ(f->throw_reach_x, c.air ? 800 : 600);
        EXPECT_EQ(f->throw_reach_y, c.reach_y);
    }
}

}  // namespace
