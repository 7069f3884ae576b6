// Every playable fighter as a player sees it on the generated data: its
// pictures by pose family on a contact sheet, and a whole computer match of
// it against ran photographed at fixed frames. The match pictures are kept in
// the test folder to look at ("match_<code>_<frame>.png"). The pose sheets are
// 16 MB each, so they are only checked, unless QV_KEEP_POSE_SHEETS=1 is in the
// environment: then they are kept there too ("poses_<code>.png").
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "fighters/roster.h"
#include "tools/shared/joined.h"
#include "tools_fixture.h"

namespace {

constexpr int SHOT_FRAMES[] = {600, 900, 1200};  // the fight runs from about frame 410

bool PoseSheetsAsked() {
    const char* keep = std::getenv("QV_KEEP_POSE_SHEETS");
    return keep != nullptr && std::strcmp(keep, "1") == 0;
}

class PosesHeadless : public Tools {};

TEST_F(PosesHeadless, ContactSheetsAndComputerMatchesOfEveryPlayableFighter) {
    ASSERT_TRUE(PlaceholderData("game"));
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (!FighterPlayable(id)) continue;
        const std::string code = FighterCodeTable[id];
        SCOPED_TRACE(code);
        const std::string sheet = Joined("poses_", code, ".png");
        std::string out;
        EXPECT_EQ(Run(Joined(Program("contact_sheet"), " --dir game --fighter ", id, " --poses ", sheet), &out), 0)
            << out;
        if (PoseSheetsAsked()) KeepShot(sheet.c_str());
        else CheckShot(sheet.c_str());

        std::string shots;
        for (int frame : SHOT_FRAMES) shots += Joined(" --shot ", frame, ":match_", code, '_', frame, ".png");
        EXPECT_EQ(Run(Joined(Program("headless"), " --dir game --frames 1200 --cpu 3 --seed 5 --battle ", id, ",0",
                             shots),
                      &out),
                  0)
            << out;
        for (int frame : SHOT_FRAMES) KeepShot(Joined("match_", code, '_', frame, ".png").c_str());
    }
}

// Every fighter's mirror match on one sheet, colour 0 against colour 1, kept
// in the test folder ("mirrors.png"); a meeting or a fighter that cannot be
// drawn is refused.
TEST_F(PosesHeadless, MeetingSheetOfTheMirrorMatches) {
    ASSERT_TRUE(PlaceholderData("game"));
    const std::string sheet = Program("contact_sheet");
    std::string out;
    std::string command = sheet;
    command += " --dir game --meet mirrors mirrors.png";
    EXPECT_EQ(Run(command, &out), 0) << out;
    KeepShot("mirrors.png");
    for (const char* bad : {"0.0-0.4", "16.0-0.1", "0.0-1.1,", "0.0"}) {
        command = sheet;
        command += " --dir game --meet ";
        command += bad;
        command += " bad.png";
        EXPECT_EQ(Run(command, &out), 2) << bad;
    }
    // An id that is only a row of the game's tables has no pictures to draw.
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (FighterHasCode(id)) continue;
        EXPECT_EQ(Run(Joined(sheet, " --dir game --fighter ", id, " --poses bad.png"), &out), 2) << id;
        EXPECT_NE(out.find(Joined("fighter ", id, " has no code and no pictures of its own")), std::string::npos)
            << out;
    }
}

}  // namespace
