#pragma once
// The options scene on fixture archives, from its start to the main menu,
// with the default flags (fighters 0, 4 and 8; no option extras) and the
// default settings (side 0 on the keyboard, side 1 on pad 1).
#include "frontend/options.h"
#include "frontend/scenes.h"
#include "frontend_fixture.h"

class OptionsTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        WriteArchives("data/opt.bin", "data/opt.pal", OPTIONS_IMAGES, "wave/opt.bin", OPTIONS_SOUNDS);
        SetDefaultFlags(Game.flags);
        SetDefaultSettings(&Game.settings);
        OptionsPadPrevious = 0;
        ChangeScene(SCENE_OPTIONS, 1);
    }
    void TearDown() override {
        OptionsScene.reset();
        KitReleaseAllKeys();
        FrontendTest::TearDown();
    }

    static OptionsWork* Work() { return OptionsScene.get(); }

    // From the scene's start to the main menu.
    static void Enter() {
        for (int i = 0; i < 40 && Game.phase != OPTIONS_MAIN_MENU; ++i) Frame();
        ASSERT_EQ(Game.phase, OPTIONS_MAIN_MENU);
    }
};
