// Every effect kind drawn from the generated effect pictures shows as the
// effect gallery looks at it: spawned alone, aged and drawn by the battle's
// own passes, it puts a spot of clear colour on the screen at some age.
#include "tools/shared/effect_sight.h"

#include <gtest/gtest.h>

#include <vector>

#include "../shell/shell_fixture.h"
#include "shell/archive.h"
#include "tools/placeholder/effect_pictures.h"

namespace {

class EffectSightTest : public ShellTest {};

TEST_F(EffectSightTest, EveryKindShowsButThoseTooSmallOrMeantToDrawNothing) {
    ASSERT_TRUE(WriteEffectPictures("."));
    ASSERT_EQ(StartKit(), 0);
    SetClipRect(0, 0, KIT_SCREEN_WIDTH - 1, KIT_SCREEN_HEIGHT - 1);
    ASSERT_EQ(LoadArchiveImages(Battle.effect_images, EFFECT_IMAGES, "data\\eft.bin", "data\\eft.pal", 0),
              EFFECT_IMAGES);
    // The README names the same kinds, with the same reasons.
    const std::vector<int32_t> expected = {
        45,  50,  134,  // streaks p / 10 px long at speeds below 20: at most one pixel from the anchor
        138,            // (p / 2) / 10 px at speeds below 20: no length at all
        139, 140,       // (p / 2) / 10 px at speeds below 40 and 60: one or two pixels, in half-bright grey
        233, 234,       // markers that take a ring slot and draw nothing
    };
    std::vector<int32_t> blank;
    for (int32_t kind = 1; kind <= EFFECT_KIND_LAST; ++kind) {
        if (NearlyBlank(SightOfEffectKind(kind))) blank.push_back(kind);
    }
    EXPECT_EQ(blank, expected);
    ShutdownKit();
}

}  // namespace
