// The way into a fight as a player takes it: the real game loop on generated
// data, with keys from a script (tests/tools/title_to_fight.txt) and
// screenshots of the title, the select screen and the fight, copied to the
// build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools_fixture.h"

namespace {

class FrontPath : public Tools {
protected:
    // Runs the script until the runner's options end it; the runner's output.
    std::string RunScript(const std::string& until) {
        EXPECT_TRUE(PlaceholderData("game"));
        const std::string script = SourceFile("tests/tools/title_to_fight.txt");
        std::string out;
        EXPECT_EQ(Run(Program("headless") + " --dir game " + until + " --script " + script, &out), 0) << out;
        return out;
    }
};

TEST_F(FrontPath, TitleAndSelectHandAnArcadeMatchOfRanAgainstRanToTheBattle) {
    // Pass 476 hands over to the battle, which runs from pass 477.
    const std::string out = RunScript("--frames 600 --until-scene 7");
    EXPECT_NE(out.find("frames: 476\n"), std::string::npos) << out;
    // Arcade, stage 2 (no stage screens), two rounds to win; the computer's
    // ran in another colour than the player's.
    const std::string expected =
        "front end: scene 7, mode 1, stage 2, rounds 1, side 0 fighter 0 colour 0 cpu 0, "
        "side 1 fighter 0 colour ";
    const size_t at = out.find(expected);
    ASSERT_NE(at, std::string::npos) << out;
    const std::string rest = out.substr(at + expected.size());
    EXPECT_TRUE(rest.rfind("1 cpu 1\n", 0) == 0 || rest.rfind("2 cpu 1\n", 0) == 0 || rest.rfind("3 cpu 1\n", 0) == 0)
        << rest;
    KeepShot("front_title.png");
    KeepShot("front_select.png");
}

// The computer's ran fights the match to its end against an idle player, and
// the arcade match then returns to the select screen.
TEST_F(FrontPath, FightOfRanAgainstRanAndBackToSelect) {
    const std::string out = RunScript("--frames 36000 --until-scene 5:2");
    EXPECT_NE(out.find("front end: scene 5, mode 1,"), std::string::npos) << out;
    KeepShot("front_title.png");
    KeepShot("front_select.png");
    KeepShot("front_fight.png");
}

}  // namespace
