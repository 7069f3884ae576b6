// The pause menu: which items are active in which mode, the cursor and the
// option changes with their sounds, the menu as drawn, the training refills,
// and player 1's input history in training.
#include "battle/pause_menu.h"

#include "battle/battle_scene.h"
#include "battle/battle_sound.h"
#include "battle/hud_fixture.h"
#include "frontend/replay_data.h"
#include "shell/input.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture for the pause menu tests. Sound is switched on and each system sound handle comes from
// its own CreateSoundFromMemory call on the same wave, because Sounds() tells sounds apart only by
// comparing a started handle with the cursor handle.
class PauseMenu : public HudTest {
public:
    void SetUp() override {
        HudTest::SetUp();
        Game.sound_on = 1;
        const std::vector<uint8_t> wave = MakeWave(50);
        for (int32_t& h : Battle.system_sounds)
            h = CreateSoundFromMemory(wave.data(), static_cast<int>(wave.size()), -1);
        // ReplayRecordSlot is a global outside Game. ActiveItemsByMode sets it to 3, and a
        // leftover slot would change which items later tests find active, so it is reset both here
        // and in TearDown.
        ReplayRecordSlot = REPLAY_SLOT_NONE;
        KitClearAudioLog();
    }
    void TearDown() override {
        ReplayRecordSlot = REPLAY_SLOT_NONE;
        HudTest::TearDown();
    }

    // One pause frame with these lines pressed on side `side`'s pad.
    static uint8_t Press(const std::vector<int32_t>& lines, int side = 0) {
        // Every side's pressed lines are cleared first, so lines from an earlier Press never carry
        // into this frame and only `side` presses anything.
        for (PlayerSlot& p : Game.players) std::memset(p.pressed, 0, sizeof p.pressed);
        for (int32_t line : lines) Game.players[side].pressed[line] = 1;
        // Clearing the log here makes Sounds() report only the sounds started by the
        // UpdatePauseMenu call below.
        KitClearAudioLog();
        return UpdatePauseMenu(&Battle);
    }
    // The menu sounds started in the frame: "0" cursor, "1" confirm.
    static std::string Sounds() {
        std::string s;
        for (int i = 0; i < KitAudioLogCount(); ++i) {
            const KitAudioEvent* e = KitAudioLogEntry(i);
            if (e->call != KIT_AUDIO_SOUND_START) continue;
            // Any start whose handle is not the cursor's counts as "1", so the confirm sound and
            // every other system sound read alike.
            s += e->handle == Battle.system_sounds[SYSTEM_SOUND_CURSOR] ? "0" : "1";
        }
        return s;
    }
};

// "A" active, "." not, for items 0..10.
TEST_F(PauseMenu, ActiveItemsByMode) {
    struct Case {
        const char* what;
        int32_t mode;
        uint8_t dummy_cpu;
        uint8_t recording;
        const char* active;
    };
    // Items by position, as OptionChanges and WaysOut use them: 0 life, 1 power, 2 computer dummy,
    // 3 air recovery, 4 ground recovery, 5 dummy_defend, 6 stance, 7 damage display, 8 input
    // display, 9 quit to select, 10 quit to title. A computer dummy darkens items 3 to 6,
    // recording a replay keeps 0, 1, 7, 9 and 10, and the demo keeps only 10.
    const Case cases[] = {
        {"story", MODE_STORY, 0, REPLAY_SLOT_NONE, ".........AA"},
        {"arcade", MODE_ARCADE, 0, REPLAY_SLOT_NONE, ".........AA"},
        {"versus", MODE_VERSUS, 0, REPLAY_SLOT_NONE, ".........AA"},
        {"training", MODE_TRAINING, 0, REPLAY_SLOT_NONE, "AAAAAAAAAAA"},
        {"training, computer dummy", MODE_TRAINING, 1, REPLAY_SLOT_NONE, "AAA....AAAA"},
        {"replay playback", MODE_REPLAY, 0, REPLAY_SLOT_NONE, ".........AA"},
        {"replay recording", MODE_REPLAY, 0, 3, "AA.....A.AA"},
        {"demo", MODE_DEMO, 0, REPLAY_SLOT_NONE, "..........A"},
    };
    for (const Case& c : cases) {
        Game.game_mode = c.mode;
        Game.dummy_cpu = c.dummy_cpu;
        ReplayRecordSlot = c.recording;
        std::string active;
        // Replay playback and recording differ only in ReplayRecordSlot, so PauseItemActive reads
        // that global as well as Game.
        for (int32_t item = 0; item < PAUSE_ITEMS; ++item) active += PauseItemActive(&Game, item) ? 'A' : '.';
        EXPECT_EQ(active, c.active) << c.what;
    }
}

TEST_F(PauseMenu, CursorWrapsAndThePauseButtonResumes) {
    Game.game_mode = MODE_VERSUS;
    // Up from the starting item wraps to item 10, the last, with one cursor sound.
    EXPECT_EQ(Press({INPUT_UP}), PAUSE_STAY);
    EXPECT_EQ(Game.pause_cursor, 10);
    EXPECT_EQ(Sounds(), "0");
    // Down from item 10 wraps back to item 0.
    EXPECT_EQ(Press({INPUT_DOWN}, 1), PAUSE_STAY);  // either side's pad
    EXPECT_EQ(Game.pause_cursor, 0);
    // Items 0 to 8 are inactive in versus, yet the cursor still stops on item 1 rather than
    // skipping ahead to item 9.
    EXPECT_EQ(Press({INPUT_DOWN}), PAUSE_STAY);
    EXPECT_EQ(Game.pause_cursor, 1);
    // The pause button closes the menu from any item, before anything else.
    EXPECT_EQ(Press({INPUT_PAUSE, INPUT_DOWN}), PAUSE_RESUME);
    // Closing plays the confirm sound, and the DOWN pressed in the same frame leaves the cursor at
    // 1.
    EXPECT_EQ(Sounds(), "1");
    EXPECT_EQ(Game.pause_cursor, 1);
}

TEST_F(PauseMenu, OptionChanges) {
    struct Case {
        const char* what;
        int32_t mode;
        uint8_t cursor;
        uint8_t dummy_cpu;
        std::vector<int32_t> press;
        uint8_t* value;
        uint8_t before, after;
        const char* sounds;
    };
    // Ranges traced by the cases: life up to 10, power down to 0, air recovery up to 4, ground
    // recovery and stance up to 3, and switches 0 or 1. A press at a limit changes nothing and
    // plays no sound.
    const Case cases[] = {
        {"life up", MODE_TRAINING, 0, 0, {INPUT_RIGHT}, &Game.training_life, 3, 4, "0"},
        {"life at its maximum", MODE_TRAINING, 0, 0, {INPUT_RIGHT}, &Game.training_life, 10, 10, ""},
        {"power down", MODE_TRAINING, 1, 0, {INPUT_LEFT}, &Game.training_power, 9, 8, "0"},
        {"power at 0", MODE_TRAINING, 1, 0, {INPUT_LEFT}, &Game.training_power, 0, 0, ""},
        {"air recovery to 4", MODE_TRAINING, 3, 0, {INPUT_RIGHT}, &Game.dummy_recover_a, 3, 4, "0"},
        {"air recovery at 4", MODE_TRAINING, 3, 0, {INPUT_RIGHT}, &Game.dummy_recover_a, 4, 4, ""},
        {"ground recovery at 3", MODE_TRAINING, 4, 0, {INPUT_RIGHT}, &Game.dummy_recover_b, 3, 3, ""},
        {"stance at 3", MODE_TRAINING, 6, 0, {INPUT_RIGHT}, &Game.dummy_stance, 3, 3, ""},
        {"switch on", MODE_TRAINING, 7, 0, {INPUT_RIGHT}, &Game.show_damage, 0, 1, "0"},
        {"switch already on", MODE_TRAINING, 8, 0, {INPUT_RIGHT}, &Game.show_inputs, 1, 1, ""},
        {"switch off", MODE_TRAINING, 2, 0, {INPUT_LEFT}, &Game.dummy_cpu, 1, 0, "0"},
        {"left wins over right", MODE_TRAINING, 5, 0, {INPUT_LEFT, INPUT_RIGHT}, &Game.dummy_defend, 1, 0, "0"},
        {"A does nothing on an option", MODE_TRAINING, 0, 0, {INPUT_A, INPUT_C}, &Game.training_life, 5, 5, ""},
        // The cursor moves first, and the press acts on the item reached.
        {"move and change at once", MODE_TRAINING, 0, 0, {INPUT_DOWN, INPUT_RIGHT}, &Game.training_power, 2, 3, "00"},
        {"versus: options ignore left and right", MODE_VERSUS, 0, 0, {INPUT_RIGHT}, &Game.training_life, 5, 5, ""},
        {"computer dummy: its items are dark", MODE_TRAINING, 4, 1, {INPUT_LEFT}, &Game.dummy_recover_b, 2, 2, ""},
        {"the dummy switch itself still works", MODE_TRAINING, 2, 1, {INPUT_LEFT}, &Game.dummy_cpu, 1, 0, "0"},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case so the cursor and options left by the previous case are
        // reset, and the option's start value is written after it so SetUp cannot overwrite it.
        SetUp();
        Game.game_mode = c.mode;
        Game.pause_cursor = c.cursor;
        Game.dummy_cpu = c.dummy_cpu;
        *c.value = c.before;
        EXPECT_EQ(Press(c.press), PAUSE_STAY) << c.what;
        EXPECT_EQ(*c.value, c.after) << c.what;
        // "move and change at once" expects "00": one cursor sound for the step to item 1 and one
        // for raising power from 2 to 3.
        EXPECT_EQ(Sounds(), c.sounds) << c.what;
    }
}

TEST_F(PauseMenu, WaysOut) {
    struct Case {
        int32_t mode;
        uint8_t cursor;
        std::vector<int32_t> press;
        uint8_t result;
        const char* sounds;
    };
    // A and C confirm a way out, and B and D do nothing. In the demo, item 9 is inactive, so A on
    // it stays silent.
    const Case cases[] = {
        {MODE_VERSUS, 9, {INPUT_A}, PAUSE_QUIT_TO_SELECT, "1"}, {MODE_VERSUS, 9, {INPUT_C}, PAUSE_QUIT_TO_SELECT, "1"},
        {MODE_VERSUS, 10, {INPUT_A}, PAUSE_QUIT_TO_TITLE, "1"}, {MODE_VERSUS, 10, {INPUT_B}, PAUSE_STAY, ""},
        {MODE_VERSUS, 10, {INPUT_D}, PAUSE_STAY, ""},           {MODE_DEMO, 9, {INPUT_A}, PAUSE_STAY, ""},
        {MODE_DEMO, 10, {INPUT_C}, PAUSE_QUIT_TO_TITLE, "1"},
    };
    // No SetUp is needed per case: each case sets mode and cursor, and Press clears every pressed
    // line.
    for (const Case& c : cases) {
        Game.game_mode = c.mode;
        Game.pause_cursor = c.cursor;
        EXPECT_EQ(Press(c.press), c.result) << c.mode << " item " << int(c.cursor);
        EXPECT_EQ(Sounds(), c.sounds);
    }
}

TEST_F(PauseMenu, DrawnOverTheDarkenedPicture) {
    Game.game_mode = MODE_VERSUS;
    Game.pause_cursor = 9;
    Game.training_life = 10;
    // Labels are drawn in 32-pixel rows from y 64, spanning x 64 to 319, so item i's row starts at
    // y 64 + 32 * i. The value cases below filter by that row.
    std::vector<DrawnQuad> quads = Record([] { DrawPauseMenu(&Battle); });
    ASSERT_FALSE(quads.empty());
    // The first quad spans 0,0 to 639,479 in black at a128, so the dimming lies under every label.
    EXPECT_EQ(Describe(quads[0]), "0 0,0-639,479 0,0,0 a128");
    // Dim options, the cursor's item red, the other way out white.
    EXPECT_EQ(
        Slots(quads, HUD_PAUSE_LABEL, HUD_PAUSE_LABEL + 10),
        (Strings{"128 64,64-319,95 128,128,128", "129 64,96-319,127 128,128,128", "130 64,128-319,159 128,128,128",
                 "131 64,160-319,191 128,128,128", "132 64,192-319,223 128,128,128", "133 64,224-319,255 128,128,128",
                 "134 64,256-319,287 128,128,128", "135 64,288-319,319 128,128,128", "136 64,320-319,351 128,128,128",
                 "137 64,352-319,383 255,0,0", "138 64,384-319,415"}));

    // The values on their rows, from x 320 on.
    struct Case {
        // Item index whose row, at y 64 + 32 * item, is picked out of the drawn quads.
        int32_t item;
        uint8_t* value;
        uint8_t set;
        Strings drawn;
    };
    // Life 10 adds a quad at x 320 that life 3 lacks. A life of 0 and an input switch that is off
    // each draw a single quad from x 320 to 447.
    const Case cases[] = {
        {0,
         &Game.training_life,
         10,
         {"140 320,64-351,95", "139 352,64-383,95", "139 384,64-415,95", "149 415,64-447,95"}},
        {0, &Game.training_life, 3, {"142 352,64-383,95", "139 384,64-415,95", "149 415,64-447,95"}},
        {0, &Game.training_life, 0, {"152 320,64-447,95"}},
        {1, &Game.training_power, 4, {"150 320,96-383,127", "143 415,96-447,127"}},
        {2, &Game.dummy_cpu, 1, {"151 320,128-447,159"}},
        {3, &Game.dummy_recover_a, 2, {"154 320,160-351,191"}},
        {4, &Game.dummy_recover_b, 1, {"154 320,192-351,223"}},
        {6, &Game.dummy_stance, 3, {"159 320,256-351,287"}},
        {8, &Game.show_inputs, 0, {"152 320,320-447,351"}},
    };
    Game.game_mode = MODE_TRAINING;
    // With the cursor on item 10, none of the value rows below is the cursor's row.
    Game.pause_cursor = 10;
    for (const Case& c : cases) {
        // All nine options return to 0 before each case, so the row shows only c.set and nothing
        // left from the case before.
        for (uint8_t* v :
             {&Game.training_life, &Game.training_power, &Game.dummy_cpu, &Game.dummy_recover_a, &Game.dummy_recover_b,
              &Game.dummy_defend, &Game.dummy_stance, &Game.show_damage, &Game.show_inputs})
            *v = 0;
        *c.value = c.set;
        Strings row;
        for (const DrawnQuad& q : Record([] { DrawPauseMenu(&Battle); })) {
            // Label quads start at x 64, so keeping x 320 and up leaves only value quads, and the
            // y test keeps only this case's row.
            if (q.x[0] >= 320 && q.y[0] == 64 + 32 * c.item) row.push_back(Describe(q));
        }
        EXPECT_EQ(row, c.drawn) << "item " << c.item << " at " << int(c.set);
    }
}

TEST_F(PauseMenu, TrainingRefills) {
    struct Case {
        int32_t mode;
        uint8_t combo_end0, combo_end1;
        int32_t state0, state1;
        uint8_t life_level, power_level;
        uint16_t life, power;
    };
    constexpr uint16_t LEFT_LIFE = 1234, LEFT_POWER = 567;
    // Life is 1100 per level (10 gives 11000, 3 gives 3300) and power is 1000 per level (4 gives
    // 4000, 9 gives 9000). A level of 0 leaves that gauge as it was. Here a refill follows a
    // combo_end of 1 on either fighter, or both fighters standing. A combo_end of 0 or 255 with
    // the other states, or versus mode, leaves both gauges untouched.
    const Case cases[] = {
        {MODE_TRAINING, 1, 255, STATE_HIT_STUN, STATE_STAND_A, 10, 4, 11000, 4000},      // a combo just ended
        {MODE_TRAINING, 255, 1, STATE_HIT_STUN, STATE_STAND_A, 3, 0, 3300, LEFT_POWER},  // 11000 * 3 / 10
        {MODE_TRAINING, 255, 255, STATE_STAND, STATE_STAND, 0, 9, LEFT_LIFE, 9000},      // both stand
        {MODE_TRAINING, 255, 255, STATE_STAND, STATE_WALK_FORWARD, 10, 4, LEFT_LIFE, LEFT_POWER},
        {MODE_TRAINING, 0, 0, STATE_HIT_STUN, STATE_STAND_A, 10, 4, LEFT_LIFE, LEFT_POWER},
        {MODE_VERSUS, 1, 1, STATE_STAND, STATE_STAND, 10, 4, LEFT_LIFE, LEFT_POWER},
    };
    for (const Case& c : cases) {
        // SetUp for each case restores the fighters and Game before the case's values are written.
        SetUp();
        Game.game_mode = c.mode;
        Game.training_life = c.life_level;
        Game.training_power = c.power_level;
        for (Fighter& f : Battle.fighters) {
            // Every field starts at LEFT_LIFE or LEFT_POWER, so a case expecting those values
            // shows that nothing was written.
            f.life = f.combo_start_life = f.shown_life = LEFT_LIFE;
            f.power = f.shown_power = LEFT_POWER;
        }
        Battle.fighters[0].combo_end = c.combo_end0;
        Battle.fighters[1].combo_end = c.combo_end1;
        Battle.fighters[0].state.current = c.state0;
        Battle.fighters[1].state.current = c.state1;
        RefillTrainingGauges(&Battle);
        for (const Fighter& f : Battle.fighters) {  // both alike, the dummy and the player
            EXPECT_EQ(f.life, c.life) << c.mode << " " << int(c.life_level);
            EXPECT_EQ(f.combo_start_life, c.life);
            EXPECT_EQ(f.shown_life, c.life);
            EXPECT_EQ(f.power, c.power);
            EXPECT_EQ(f.shown_power, c.power);
        }
    }
}

// Direction codes clockwise from up: 1 up, 2 up-right ... 8 up-left.
TEST_F(PauseMenu, InputHistoryCodes) {
    struct Case {
        const char* what;
        std::vector<int32_t> held, pressed;
        uint8_t last;
        bool recorded;
        uint8_t direction, buttons, last_after;
    };
    // A record is made when a line is pressed or when the held direction code differs from
    // history_last_dir. Letting go records nothing and keeps the last code. A record made with no
    // direction held sets it to 0, while buttons pressed under an unchanged held direction record
    // direction 0 and keep it. Buttons fill bits in the order A, B, C, D, then the later lines.
    const Case cases[] = {
        {"up pressed", {INPUT_UP}, {INPUT_UP}, 0, true, 1, 0, 1},
        {"up still held", {INPUT_UP}, {}, 1, false, 0, 0, 1},
        {"let go", {}, {}, 1, false, 0, 0, 1},
        {"up-right", {INPUT_UP, INPUT_RIGHT}, {INPUT_RIGHT}, 1, true, 2, 0, 2},
        {"right", {INPUT_RIGHT}, {}, 2, true, 3, 0, 3},
        {"down-right", {INPUT_DOWN, INPUT_RIGHT}, {INPUT_DOWN}, 3, true, 4, 0, 4},
        {"down", {INPUT_DOWN}, {INPUT_DOWN}, 0, true, 5, 0, 5},
        {"down-left", {INPUT_DOWN, INPUT_LEFT}, {}, 5, true, 6, 0, 6},
        {"left", {INPUT_LEFT}, {INPUT_LEFT}, 0, true, 7, 0, 7},
        {"up-left", {INPUT_UP, INPUT_LEFT}, {}, 7, true, 8, 0, 8},
        {"up and down: up counts", {INPUT_UP, INPUT_DOWN}, {}, 0, true, 1, 0, 1},
        {"left and right: right counts", {INPUT_LEFT, INPUT_RIGHT}, {}, 0, true, 3, 0, 3},
        // Pressed again while the held code is unchanged: the pressed code,
        // entered by the line pressed and completed by the lines held.
        {"left pressed in down-left", {INPUT_DOWN, INPUT_LEFT}, {INPUT_LEFT}, 6, true, 6, 0, 6},
        {"right pressed in up-right", {INPUT_UP, INPUT_RIGHT}, {INPUT_RIGHT}, 2, true, 2, 0, 2},
        {"up pressed in up-left", {INPUT_UP, INPUT_LEFT}, {INPUT_UP}, 8, true, 8, 0, 8},
        {"down pressed in down-right", {INPUT_DOWN, INPUT_RIGHT}, {INPUT_DOWN}, 4, true, 4, 0, 4},
        {"a button alone", {}, {INPUT_A}, 0, true, 0, 0x1, 0},
        {"buttons while a direction stays held", {INPUT_DOWN}, {INPUT_B, INPUT_C}, 5, true, 0, 0x6, 5},
        {"a button after letting go", {}, {INPUT_D}, 5, true, 0, 0x8, 0},
        {"the lines after D count as bits 4..7", {}, {INPUT_PAUSE, INPUT_BACK}, 0, true, 0, 0x90, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Game.game_mode = MODE_TRAINING;
        Game.history_last_dir = c.last;
        // The sentinel 99 in the newest slot reveals a record: recording shifts entries down one,
        // so 99 moves to index 18 and the new entry lands at 19.
        Game.history_dirs[19] = 99;
        Fighter* f = &Battle.fighters[0];
        for (int32_t line : c.held) f->held[line] = 1;
        for (int32_t line : c.pressed) f->pressed[line] = 1;
        RecordInputHistory(&Battle);
        EXPECT_EQ(Game.history_dirs[18] == 99, c.recorded) << c.what;
        if (c.recorded) {
            EXPECT_EQ(Game.history_dirs[19], c.direction) << c.what;
            EXPECT_EQ(Game.history_buttons[19], c.buttons) << c.what;
        }
        EXPECT_EQ(Game.history_last_dir, c.last_after) << c.what;
    }
}

TEST_F(PauseMenu, InputHistoryKeepsTheNewestTwenty) {
    Fighter* f = &Battle.fighters[0];
    RecordInputHistory(&Battle);  // not in training: nothing
    f->pressed[INPUT_A] = 1;
    RecordInputHistory(&Battle);
    // Neither call outside training wrote a record, even with A pressed.
    EXPECT_EQ(Game.history_buttons[19], 0);

    Game.game_mode = MODE_TRAINING;
    // Each of the 21 records presses the bits of i over A, B, C, D and PAUSE, so its
    // history_buttons value is i itself. The twenty slots then hold records 2 to 21 in order, with
    // the oldest at index 0.
    for (int i = 1; i <= 21; ++i) {
        f->pressed[INPUT_A] = i & 1;
        f->pressed[INPUT_B] = (i >> 1) & 1;
        f->pressed[INPUT_C] = (i >> 2) & 1;
        f->pressed[INPUT_D] = (i >> 3) & 1;
        f->pressed[INPUT_PAUSE] = (i >> 4) & 1;
        RecordInputHistory(&Battle);
    }
    for (int k = 0; k < HISTORY_SIZE; ++k) EXPECT_EQ(Game.history_buttons[k], k + 2) << k;  // 1 has gone
}

TEST_F(PauseMenu, InputHistoryDrawn) {
    Game.game_mode = MODE_TRAINING;
    Game.show_inputs = 1;
    Game.history_dirs[0] = 1;
    Game.history_dirs[19] = 8;
    Game.history_buttons[19] = 0xF5;  // A, C and lines 8..11: only A..D are drawn
    // Entry k is drawn at x 32 * k: entry 0's direction at 0,384 and entry 19's at 608,384, with
    // its buttons in the row above at y 352. A and C give two quads at the same place, and entries
    // with direction 0 and no buttons draw nothing.
    const Strings want = {"160 0,384-31,415", "167 608,384-639,415", "168 608,352-639,383", "170 608,352-639,383"};
    EXPECT_EQ(All(Record([] { DrawInputHistory(&Battle); })), want);
    Game.show_inputs = 0;
    // Nothing is drawn unless show_inputs is set and the mode is training.
    EXPECT_TRUE(Record([] { DrawInputHistory(&Battle); }).empty());
    Game.show_inputs = 1;
    Game.game_mode = MODE_VERSUS;
    EXPECT_TRUE(Record([] { DrawInputHistory(&Battle); }).empty());
}

}  // namespace
