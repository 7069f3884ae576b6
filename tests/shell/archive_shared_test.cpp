// Archives whose entries share data blocks read back through both readers
// entry by entry, and hold each block once.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "shell_fixture.h"

namespace {

class SharedArchives : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(StartKit(), 0);
        SetDrawTarget(KIT_BACK_SCREEN);
    }
    void TearDown() override {
        ShutdownKit();
        ShellTest::TearDown();
    }

    // The colour of a one-pixel picture, drawn.
    static uint32_t ColourOf(int32_t image) {
        ClearDrawTarget();
        DrawImage(0, 0, image, 0);
        return KitGetPixel(0, 0);
    }
};

TEST_F(SharedArchives, EntriesReadTheirBlocksThroughBothReaders) {
    const uint32_t colours[3] = {0x112233, 0x445566, 0x778899};
    std::vector<ByteBuffer> bitmaps(3);
    for (int b = 0; b < 3; ++b) BuildBitmap24(1, 1, &colours[b], &bitmaps[b]);
    // Entry 0 uses block 1, so block 1 must lie first, right after the
    // directory where the readers look for entry 0. Block 2 is never named.
    const std::vector<uint32_t> blocks = {1, 0, 1, 1, 0};
    ByteBuffer shared, plain;
    BuildSharedImageArchive(bitmaps, blocks, &shared);
    BuildImageArchive({bitmaps[1], bitmaps[0], bitmaps[1], bitmaps[1], bitmaps[0]}, &plain);
    EXPECT_LT(shared.size(), plain.size());
    WriteBytes("data/s.bin", shared);
    WriteBytes("data/s.pal", std::vector<uint8_t>(1024, 0));

    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(ColourOf(LoadArchiveImage("data\\s.bin", "data\\s.pal", static_cast<int32_t>(i), 0)),
                  colours[blocks[i]])
            << "entry " << i;
    int32_t handles[5];
    ASSERT_EQ(LoadArchiveImages(handles, 5, "data\\s.bin", "data\\s.pal", 0), 5);
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(ColourOf(handles[i]), colours[blocks[i]]) << i;
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
}

TEST_F(SharedArchives, SoundEntriesShareTheirWaves) {
    const int16_t a[3] = {1, 2, 3}, b[5] = {4, 5, 6, 7, 8};  // odd sizes pad to whole words
    std::vector<ByteBuffer> waves(2);
    BuildWave(a, 3, 11025, &waves[0]);
    BuildWave(b, 5, 11025, &waves[1]);
    ByteBuffer shared;
    BuildSharedSoundArchive(waves, {1, 1, 0, 1}, &shared);
    EXPECT_EQ(shared.size(), 8 + 8 * 4 + RoundUp4(waves[0].size()) + RoundUp4(waves[1].size()));
    WriteBytes("wave/s.bin", shared);
    int32_t handles[4];
    EXPECT_EQ(LoadArchiveSounds(handles, 4, "wave\\s.bin"), 4);
    for (int i = 0; i < 4; ++i) EXPECT_GE(LoadArchiveSound("wave\\s.bin", i), 0) << i;
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
}

}  // namespace
