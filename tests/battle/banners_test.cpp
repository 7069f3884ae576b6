// The banners over the battle, read back from the drawing calls: combo
// counters and their damage percent, the round call letter by letter, the
// decision and winner banners, the result panel, and the pop-up texts.
#include <cstring>

#include "battle/hud_fixture.h"
#include "battle/win_rating.h"
#include "frontend/replay_data.h"

namespace {

using Strings = std::vector<std::string>;

class Banners : public HudTest {};

std::vector<DrawnQuad> RecordBanners() {
    return HudTest::Record([] { DrawBattleBanners(&Battle); });
}

// A 10th hit zooms both digits in; at 9 and 11 only the ones digit zooms,
// the 11th's tens digit standing with its shadow. From frame 16 all stand.
TEST_F(Banners, ComboCounterZoomsTheDigitsTheHitChanged) {
    struct Case {
        int side;
        uint8_t hits, timer;
        Strings digits;
    };
    const Case cases[] = {
        {0, 9, 0, {"41 82,112-85,115 a0"}},
        {0, 9, 5, {"41 72,102-95,125 a80"}},
        {0, 9, 16, {"41 56,84-119,147 0,0,0 a128", "41 52,82-115,145"}},
        {0, 10, 5, {"33 52,97-75,120 a80", "32 92,107-115,130 a80"}},
        {0, 11, 5, {"33 36,79-99,142 0,0,0 a128", "33 32,77-95,140", "33 92,107-115,130 a80"}},
        {0,
         11,
         20,
         {"33 36,79-99,142 0,0,0 a128", "33 32,77-95,140", "33 76,89-139,152 0,0,0 a128", "33 72,87-135,150"}},
        {1, 9, 5, {"41 475,102-498,125 a80"}},
        {1,
         10,
         20,
         {"33 439,79-502,142 0,0,0 a128", "33 435,77-498,140", "32 479,89-542,152 0,0,0 a128", "32 475,87-538,150"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Fighter* f = &Battle.fighters[c.side];
        f->combo_display_hits = c.hits;
        f->combo_display_timer = c.timer;
        const std::vector<DrawnQuad> quads = RecordBanners();
        EXPECT_EQ(Slots(quads, HUD_COMBO_DIGIT, HUD_COMBO_DIGIT + 9), c.digits)
            << c.side << ": " << int(c.hits) << " hits at " << int(c.timer);
        EXPECT_EQ(Slots(quads, HUD_COMBO_LABEL, HUD_COMBO_LABEL), Strings{c.side == 0 ? "31 @108,92" : "31 @511,92"});
        EXPECT_EQ(f->combo_display_timer, c.timer + 1);
    }
}

TEST_F(Banners, ComboCounterShowsForNinetyFrames) {
    Fighter* f = &Battle.fighters[1];
    f->combo_display_hits = 3;
    f->combo_display_timer = 0;
    for (int i = 0; i < 89; ++i) DrawBattleBanners(&Battle);
    EXPECT_EQ(f->combo_display_timer, 89);
    EXPECT_FALSE(Slots(RecordBanners(), HUD_COMBO_LABEL, HUD_COMBO_LABEL).empty());  // the 90th frame
    EXPECT_EQ(f->combo_display_timer, 255);
    EXPECT_TRUE(RecordBanners().empty());
}

// Whole percent of the opponent's maximum life (ran: 11000), rounded down,
// for side 0's combos in training or a replay with the display on.
TEST_F(Banners, ComboDamagePercent) {
    struct Case {
        int32_t mode;
        uint8_t show, replay_show;
        int side;
        int16_t damage;
        Strings drawn;
    };
    const Case cases[] = {
        {MODE_TRAINING, 1, 0, 0, 5500, {"42 @140,152", "47 @124,152", "53 @156,152"}},  // half: 50 %
        {MODE_TRAINING, 1, 0, 0, 109, {"42 @140,152", "53 @156,152"}},                  // 0.99 %: 0
        {MODE_TRAINING, 1, 0, 0, 11000, {"42 @140,152", "42 @124,152", "43 @108,152", "53 @156,152"}},
        {MODE_TRAINING, 0, 1, 0, 5500, {}},
        {MODE_TRAINING, 1, 0, 1, 5500, {}},  // side 1's combos never
        {MODE_TRAINING, 1, 0, 0, 0, {}},
        {MODE_VERSUS, 1, 1, 0, 5500, {}},
        {MODE_REPLAY, 0, 1, 0, 5500, {"42 @140,152", "47 @124,152", "53 @156,152"}},  // the replay's own setting
        {MODE_REPLAY, 1, 0, 0, 5500, {}},
    };
    const uint8_t saved = ReplayBuffer.show_damage;
    for (const Case& c : cases) {
        SetUp();
        Game.game_mode = c.mode;
        Game.show_damage = c.show;
        ReplayBuffer.show_damage = c.replay_show;
        Fighter* f = &Battle.fighters[c.side];
        f->combo_display_hits = 4;
        f->combo_display_timer = 30;
        f->combo_display_damage = c.damage;
        EXPECT_EQ(Slots(RecordBanners(), HUD_PERCENT_DIGIT, HUD_PERCENT_SIGN), c.drawn)
            << "mode " << c.mode << " side " << c.side << " damage " << c.damage;
    }
    ReplayBuffer.show_damage = saved;
}

// Letters open sideways from their centre, one every 8 frames (4 in the
// final row), growing in at alpha 16e up to 255 at e = 16.
TEST_F(Banners, RoundCall) {
    struct Case {
        uint16_t call;
        uint8_t wins0, wins1;
        Strings drawn;
    };
    const Case cases[] = {
        {1, 0, 0, {"56 158,180-161,243 a16"}},
        {9, 0, 0, {"56 142,180-177,243 a144", "57 222,180-225,243 a16"}},
        {89,
         0,
         0,
         {"56 128,180-191,243 a255", "57 192,180-255,243 a255", "58 256,180-319,243 a255", "59 320,180-383,243 a255",
          "60 384,180-447,243 a255", "61 448,180-511,243 a255"}},
        {41,
         1,
         0,
         {"56 128,180-191,243 a255", "57 192,180-255,243 a255", "58 256,180-319,243 a255", "59 320,180-383,243 a255",
          "60 398,180-433,243 a144", "62 478,180-481,243 a16"}},
        {41,
         2,
         1,
         {"56 128,180-191,243 a255", "57 192,180-255,243 a255", "58 256,180-319,243 a255", "59 320,180-383,243 a255",
          "60 398,180-433,243 a144", "64 478,180-481,243 a16"}},
        // Two wins each: the final round's ten letters.
        {5, 2, 2, {"65 62,180-81,243 a80", "66 126,180-129,243 a16"}},
        // The first round's opening word grows vertically from frame 90 ...
        {100,
         0,
         0,
         {"69 160,192-223,231 a160", "70 224,192-287,231 a160", "71 288,192-351,231 a160", "72 352,192-415,231 a160",
          "73 416,192-479,231 a160"}},
        // ... and the start word bursts from 153, eight frames, then nothing.
        {153, 0, 0, {"74 @64,150", "74 64,150-575,273 a255"}},
        {155, 0, 0, {"74 @64,150", "74 32,118-607,305 a192"}},
        {161, 0, 0, {"74 @64,150", "74 -64,22-703,401 a0"}},
        {162, 0, 0, {"74 @64,150", "74 -192,-106-831,529 a0"}},
        // Later rounds: the start word from frame 90.
        {90, 1, 0, {"74 @64,150", "74 64,150-576,274 a255"}},
        {122, 0, 1, {"74 @64,150", "74 -192,-106-832,530 a0"}},
        {ROUND_CALL_OVER, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Battle.round_call = c.call;
        Battle.fighters[0].round_wins = c.wins0;
        Battle.fighters[1].round_wins = c.wins1;
        EXPECT_EQ(Slots(RecordBanners(), HUD_LETTER_R, HUD_START_WORD), c.drawn)
            << "call " << c.call << " wins " << int(c.wins0) << "-" << int(c.wins1);
    }
}

TEST_F(Banners, DecisionBanner) {
    struct Case {
        uint8_t result;
        uint8_t was_hit;
        uint16_t life;
        uint16_t decision;
        Strings drawn;
    };
    const Case cases[] = {
        {ROUND_DOUBLE_KO, 1, 0, 1, {"76 @-384,112 a16", "76 @512,112 a16"}},  // sliding in from both sides
        {0, 0, 11000, 8, {"77 @64,112"}},                                     // perfect
        {0, 0, 10000, 20, {"75 @64,112"}},                                    // untouched but chipped: no perfect
        {1, 1, 11000, 63, {"75 @64,112"}},
        {1, 1, 11000, 64, {}},
        {ROUND_UNDECIDED, 0, 11000, DECISION_NOT_YET, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Battle.round_result = c.result;
        Battle.decision_frames = c.decision;
        if (c.result <= 1) {
            Battle.fighters[c.result].was_hit = c.was_hit;
            Battle.fighters[c.result].life = c.life;
        }
        EXPECT_EQ(Slots(RecordBanners(), HUD_KO, HUD_PERFECT), c.drawn) << int(c.result) << " at " << c.decision;
    }
}

class ResultPanel : public Banners {
public:
    void SetUp() override {
        Banners::SetUp();
        // The rating example: an arcade winner untouched at full life in
        // 130 seconds, best combo 2500 damage and 10 hits, 35 moves,
        // against a loser with 30 moves and no round: 20 + 5 - 35 + 5 + 2 + 35 = 32.
        Game.game_mode = MODE_ARCADE;
        Battle.round_result = 0;
        Fighter* w = &Battle.fighters[0];
        w->frames_fought = 130 * 60;
        w->best_combo_damage = 2500;
        w->best_combo_hits = 10;
        std::memset(w->states_used, 1, 35);
        std::memset(Battle.fighters[1].states_used, 1, 30);
    }
};

TEST_F(ResultPanel, WinnerBannerAndPanelOpen) {
    Battle.decision_frames = 310;  // m = 10
    Battle.fighters[1].player->cpu = 1;
    const std::vector<DrawnQuad> quads = RecordBanners();
    EXPECT_EQ(Slots(quads, HUD_WINNER_LABEL, HUD_WINNER_PICTURE + 1), (Strings{"78 @152,136 a80", "79 @232,136 a80"}));
    // The band opens about y 160; the panel opens downwards in the half away
    // from the winner, who stands at screen x 660 - 320 = 340.
    EXPECT_EQ(Slots(quads, HUD_PLAIN, HUD_PLAIN),
              (Strings{"0 0,139-639,180 0,0,0 a128", "0 16,200-335,330 0,0,0 a128"}));
    EXPECT_TRUE(Slots(quads, HUD_PANEL_TIME, HUD_PANEL_DIGIT + 9).empty());
    Battle.decision_frames = 300;
    EXPECT_TRUE(RecordBanners().empty());
}

TEST_F(ResultPanel, ShowsTheRoundInNumbersAndItsGrade) {
    Battle.decision_frames = 400;
    Battle.fighters[0].pos_x = 6000;  // screen x 280: the panel on the right
    const std::vector<DrawnQuad> quads = RecordBanners();
    EXPECT_EQ(Slots(quads, HUD_WINNER_LABEL, HUD_WINNER_PICTURE + 1), (Strings{"78 @64,136", "79 @320,136"}));
    const Strings want = {// 0:02:10
                          "81 @312,208", "93 @504,208", "82 @520,208", "93 @536,208", "95 @552,208", "82 @568,208",
                          "94 @584,208", "93 @600,208",
                          // 2500 damage, 10 hits, 35 moves
                          "83 @312,240", "93 @600,240", "93 @584,240", "98 @568,240", "95 @552,240", "84 @312,272",
                          "93 @600,272", "94 @584,272", "85 @312,304", "98 @600,304", "96 @584,304",
                          // rating 32: the worst grade
                          "86 @312,368", "92 @552,336"};
    EXPECT_EQ(Slots(quads, HUD_PANEL_TIME, HUD_PANEL_DIGIT + 9), want);
    Strings lines;
    for (const std::string& s : Slots(quads, HUD_PLAIN, HUD_PLAIN)) lines.push_back(s);
    EXPECT_EQ(lines,
              (Strings{"0 0,128-639,191 0,0,0 a128", "0 304,200-623,407 0,0,0 a128", "0 312,236-615,239 128,0,255 a128",
                       "0 312,268-615,271 128,0,255 a128", "0 312,300-615,303 128,0,255 a128",
                       "0 312,332-615,335 128,0,255 a128", "0 312,396-615,399 128,0,255 a128"}));

    // In 60 seconds the same round rates 67: grade 91.
    Battle.fighters[0].frames_fought = 60 * 60;
    EXPECT_EQ(Slots(RecordBanners(), HUD_GRADE, HUD_GRADE + 5), Strings{"91 @552,336"});
}

TEST_F(ResultPanel, OnlyForAHumanWinner) {
    Battle.decision_frames = 400;
    Battle.fighters[0].player->cpu = 1;
    const std::vector<DrawnQuad> quads = RecordBanners();
    EXPECT_EQ(Slots(quads, HUD_WINNER_LABEL, HUD_WINNER_PICTURE + 1), (Strings{"78 @64,136", "79 @320,136"}));
    EXPECT_TRUE(Slots(quads, HUD_PANEL_TIME, HUD_PANEL_DIGIT + 9).empty());
    // A double knock-out has no winner at all.
    Battle.round_result = ROUND_DOUBLE_KO;
    EXPECT_TRUE(RecordBanners().empty());
}

// A text is first drawn at alpha 32 on the pass after its push, is drawn on
// 142 passes, opening and closing about the middle of its row, and its slot
// is emptied on the 143rd.
TEST_F(Banners, PopupTextLifetime) {
    Fighter* f = &Battle.fighters[0];
    f->popup_messages[1] = PopupText{1, 3};
    Battle.fighters[1].popup_messages[0] = PopupText{1, 70};  // no picture: ages unseen
    std::vector<Strings> passes;
    for (int pass = 1; pass <= 143; ++pass) passes.push_back(All(Record([] { DrawPopupTexts(&Battle); })));
    EXPECT_EQ(passes[0], Strings{"107 20,194-147,197 a32"});  // row 1: 30 pixels down
    EXPECT_EQ(passes[19], Strings{"107 20,180-147,211"});
    EXPECT_EQ(passes[128], Strings{"107 20,182-147,209 a223"});
    EXPECT_EQ(passes[141], Strings{"107 20,195-147,196 a15"});
    EXPECT_TRUE(passes[142].empty());
    EXPECT_EQ(f->popup_messages[1].timer, 0);
    EXPECT_EQ(f->popup_messages[1].text, 255);
    EXPECT_EQ(Battle.fighters[1].popup_messages[0].timer, 0);
    EXPECT_EQ(Battle.fighters[1].popup_messages[0].text, 255);

    Battle.fighters[1].popup_messages[0] = PopupText{1, 0};
    EXPECT_EQ(All(Record([] { DrawPopupTexts(&Battle); })), Strings{"104 490,164-617,167 a32"});
}

}  // namespace
