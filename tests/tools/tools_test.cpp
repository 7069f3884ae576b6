// The tools as programs: the placeholder generator and the headless runner
// together run the real game loop on generated data; the packer's output
// reads back through the game's readers.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../shell/shell_fixture.h"
#include "engine/enums.h"
#include "frontend/select_scene.h"
#include "frontend/title_scene.h"
#include "kit/kit.h"
#include "shell/archive.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "tools_fixture.h"

namespace {

// Each run starts in the test's fresh working folder, so "game" names the copy of the placeholder
// data made on the next line. The shot path is absolute under StartDir, so the picture is written
// there and outlives the working folder.
TEST_F(Tools, HeadlessRunOnPlaceholderDataShowsTheBenchmarkAndEndsOnEsc) {
    ASSERT_TRUE(PlaceholderData("game"));
    const std::string shot = (StartDir() / "headless_benchmark.png").string();
    // Removing a picture left by an earlier run means the exists check below can only pass if this
    // run wrote the file.
    std::filesystem::remove(shot);
    std::string out;
    // Ctrl held at start, the version line complete by frame 120, Esc at 300.
    const int status =
        Run(Program("headless") + " --dir game --frames 1000 --key 1:29:1 --key 3:29:0 --shot 120:" + shot +
                " --key 300:1:1",
            &out);
    // Esc ends the run early, so the status is EXIT_FORCED rather than 0, and the frame count
    // stops at 300 although 1000 frames were allowed.
    EXPECT_EQ(status, EXIT_FORCED) << out;
    EXPECT_NE(out.find("frames: 300\n"), std::string::npos) << out;
    EXPECT_NE(out.find("exit code: 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("log: 2001/01/01 12:00:00＞強制終了しました。"), std::string::npos) << out;
    // The settings and record files that the run leaves in the data folder are pinned to exact
    // sizes, so any change in what the game writes shows up here.
    EXPECT_EQ(std::filesystem::file_size("game/Quorvane.ini"), 202u);
    EXPECT_EQ(std::filesystem::file_size("game/Quorvane.rec"), 2152u);
    ASSERT_TRUE(std::filesystem::exists(shot));
    // A PNG signature has "PNG" at bytes 1 to 3, after a first byte that is not text, so the
    // comparison starts at begin() + 1.
    const std::vector<uint8_t> png = ReadBytes(shot.c_str());
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST_F(Tools, HeadlessScriptFile) {
    ASSERT_TRUE(PlaceholderData("game"));
    // The script has whole-line comments, a trailing comment and a hex pad mask. The reader has to
    // skip the comments for the run to reach its Esc on frame 20.
    const std::string script =
        "# right Ctrl for the first frame, a pad press, a picture, then Esc\n"
        "1 key 157 1\n"
        "2 key 157 0\n"
        "3 pad 1 0x10   # joypad 1, button 1\n"
        "12 shot shot12.png\n"
        "20 key 1 1\n";
    WriteBytes("script.txt", std::vector<uint8_t>(script.begin(), script.end()));
    std::string out;
    // No --frames option is given, so the Esc on frame 20 is what ends the run and sets the
    // reported count to 20.
    EXPECT_EQ(Run(Program("headless") + " --dir game --script script.txt", &out), EXIT_FORCED) << out;
    EXPECT_NE(out.find("frames: 20\n"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists("shot12.png")) << "named from where the runner started";

    // "jump" is a command the script reader does not take, so the runner exits with 64 and names
    // the file and the line, as bad.txt:1.
    WriteBytes("bad.txt", std::vector<uint8_t>{'1', ' ', 'j', 'u', 'm', 'p', '\n'});
    EXPECT_EQ(Run(Program("headless") + " --script bad.txt", &out), 64) << out;
    EXPECT_NE(out.find("bad.txt:1"), std::string::npos) << out;
}

// The game's readers open backslash paths from the current folder, so the data is copied into the
// working folder itself (".") rather than into game/.
TEST_F(Tools, PlaceholderDataReadsBackThroughTheGame) {
    ASSERT_TRUE(PlaceholderData("."));
    ASSERT_EQ(StartKit(), 0);
    const int32_t image = LoadArchiveImage("data\\tit.bin", "data\\tit.pal", 0, 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(image, &w, &h), 0);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    // One handle array serves every load below, so its SELECT_SOUND_ENTRIES slots have to cover
    // the largest count asked for.
    int32_t handles[SELECT_SOUND_ENTRIES];
    // The title pictures are read here with palette row 3, while the single image above used row
    // 0.
    EXPECT_EQ(LoadArchiveImages(handles, TITLE_IMAGES, "data\\tit.bin", "data\\tit.pal", 3), TITLE_IMAGES);
    EXPECT_EQ(LoadArchiveSounds(handles, TITLE_SOUNDS, "wave\\tit.bin"), TITLE_SOUNDS);
    EXPECT_EQ(LoadArchiveImages(handles, SELECT_IMAGES, "data\\sel.bin", "data\\sel.pal", 0), SELECT_IMAGES);
    EXPECT_EQ(LoadArchiveSounds(handles, SELECT_SOUND_ENTRIES, "wave\\sel.bin"), SELECT_SOUND_ENTRIES);
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
    KitClearAudioLog();
    EXPECT_EQ(StartMusic("music\\title.dat", KIT_MUSIC_LOOP), 0);
    EXPECT_EQ(StartMusic("music\\select.dat", KIT_MUSIC_LOOP), 0);
    ShutdownKit();
}

TEST_F(Tools, EffectGalleryDrawsEveryKindFromThePlaceholderPictures) {
    ASSERT_TRUE(PlaceholderData("game"));
    ASSERT_EQ(StartKit(), 0);
    // The loader is asked for one entry more than EFFECT_IMAGES and must return EFFECT_IMAGES,
    // which shows the archive holds exactly that many pictures.
    int32_t handles[EFFECT_IMAGES + 1];
    EXPECT_EQ(LoadArchiveImages(handles, EFFECT_IMAGES + 1, "game/data/eft.bin", "game/data/eft.pal", 0),
              EFFECT_IMAGES);
    ShutdownKit();

    std::string out;
    ASSERT_EQ(Run(Program("effect_gallery") + " --dir game sheet.png", &out), 0) << out;
    // The particles too small to show more than a 3 x 3 spot, and 233 and
    // 234, markers without a picture (effect_sight_test.cpp says why).
    EXPECT_NE(out.find("kinds nearly blank: 45 50 134 138 139 140 233 234\n"), std::string::npos) << out;
    const std::vector<uint8_t> png = ReadBytes("sheet.png");
    // A sheet of more than a megabyte shows that cells were actually drawn, not just an empty
    // canvas written out.
    ASSERT_GT(png.size(), 1000000u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

    // A missing data folder must give 1 and a call with no arguments must give 2, so the two kinds
    // of failure stay apart.
    EXPECT_EQ(Run(Program("effect_gallery") + " --dir nowhere sheet.png", &out), 1) << out;
    EXPECT_EQ(Run(Program("effect_gallery"), &out), 2) << out;
}

TEST_F(Tools, PackerOutputReadsBack) {
    // An 8-bit bitmap whose own table is grey, two colour tables to pack as
    // palette rows, a 24-bit bitmap, two waves and a box table as text.
    uint8_t grey[1024], warm[1024];
    // Bitmap colour tables are stored blue, green, red, reserved. Grey entry k is therefore k,k,k,
    // and warm entry k is red 200, green k, blue 10.
    for (int k = 0; k < 256; ++k) {
        grey[4 * k] = grey[4 * k + 1] = grey[4 * k + 2] = static_cast<uint8_t>(k);
        warm[4 * k] = 10;
        warm[4 * k + 1] = static_cast<uint8_t>(k);
        warm[4 * k + 2] = 200;
        grey[4 * k + 3] = warm[4 * k + 3] = 0;
    }
    // The six pixels fill the 3 x 2 bitmap row by row. Pixel (2,1) is the last of them, value 6,
    // so through the grey row it reads 0x060606.
    uint8_t pixels[6] = {1, 2, 3, 4, 5, 6};
    ByteBuffer bmp8, bmp24, wav;
    BuildBitmap8(3, 2, pixels, grey, &bmp8);
    const uint32_t rgb[2] = {0x123456, 0x654321};
    BuildBitmap24(2, 1, rgb, &bmp24);
    const int16_t samples[5] = {1, -1, 2, -2, 3};
    BuildWave(samples, 5, 11025, &wav);
    WriteBytes("in/a.bmp", bmp8);
    WriteBytes("in/b.bmp", bmp24);
    WriteBytes("in/warm.pal", std::vector<uint8_t>(warm, warm + 1024));
    WriteBytes("in/s.wav", wav);
    std::string boxes;
    // Word i is i*10-100, so the words run -100, -90, ... A newline follows every 13th word, which
    // checks that the packer reads words across lines as well as across spaces.
    for (int i = 0; i < BOX_FRAME_WORDS; ++i) boxes += std::to_string(i * 10 - 100) + (i % 13 == 12 ? "\n" : " ");
    WriteBytes("in/boxes.txt", std::vector<uint8_t>(boxes.begin(), boxes.end()));

    const std::string pack = Program("pack");
    std::string out;
    ASSERT_EQ(Run(pack + " images data/x.bin in/a.bmp in/b.bmp", &out), 0) << out;
    ASSERT_EQ(Run(pack + " palette data/x.pal in/a.bmp in/warm.pal"), 0);
    // The same wave is packed twice, giving the two entries read back below.
    ASSERT_EQ(Run(pack + " sounds wave/x.bin in/s.wav in/s.wav"), 0);
    ASSERT_EQ(Run(pack + " boxes data/x.dat in/boxes.txt"), 0);
    // Feeding each packer mode the wrong kind of file must fail, and the failed images run must
    // leave no data/y.bin behind.
    EXPECT_NE(Run(pack + " images data/y.bin in/s.wav"), 0) << "a wave is no bitmap";
    EXPECT_NE(Run(pack + " sounds wave/y.bin in/a.bmp"), 0) << "a bitmap is no wave";
    EXPECT_FALSE(std::filesystem::exists("data/y.bin"));

    ASSERT_EQ(StartKit(), 0);
    SetDrawTarget(KIT_BACK_SCREEN);
    ClearDrawTarget();
    // Row 0 comes from the bitmap's own table, row 1 from the .pal file.
    DrawImage(0, 0, LoadArchiveImage("data\\x.bin", "data\\x.pal", 0, 0), 0);
    // Each picture is drawn two rows below the previous one, because the 8-bit picture is 2 high,
    // so the three drawings never overlap.
    DrawImage(0, 2, LoadArchiveImage("data\\x.bin", "data\\x.pal", 0, 1), 0);
    DrawImage(0, 4, LoadArchiveImage("data\\x.bin", "data\\x.pal", 1, 0), 0);
    EXPECT_EQ(KitGetPixel(0, 0), 0x010101u);
    EXPECT_EQ(KitGetPixel(2, 1), 0x060606u);
    // Pixel value 1 through the warm row gives red 200 (0xC8), green 1 and blue 10 (0x0A), which
    // is 0xC8010A.
    EXPECT_EQ(KitGetPixel(0, 2), 0xC8010Au);
    EXPECT_EQ(KitGetPixel(2, 3), 0xC8060Au);
    EXPECT_EQ(KitGetPixel(0, 4), 0x123456u);
    EXPECT_EQ(KitGetPixel(1, 4), 0x654321u);
    int32_t sounds[2];
    EXPECT_EQ(LoadArchiveSounds(sounds, 2, "wave\\x.bin"), 2);
    int16_t words[BOX_FRAME_WORDS];
    EXPECT_EQ(LoadMaskedWordTable(words, "data\\x.dat", 1), 0);
    // Every word must come back unchanged through text, packer and masked reader, negative words
    // included.
    for (int i = 0; i < BOX_FRAME_WORDS; ++i) EXPECT_EQ(words[i], i * 10 - 100) << i;
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
    ShutdownKit();
}

TEST_F(Tools, HeadlessEntersTheStoryScenesOnPlaceholderData) {
    ASSERT_TRUE(PlaceholderData("game"));
    // The archives hold every entry the scenes name.
    const struct {
        const char* path;
        uint32_t mask;
        uint32_t entries;
    } archives[] = {{"game/data/dmo.bin", MASK_IMAGE_HEADER, 261},
                    {"game/wav/dmo.bin", MASK_SOUND_HEADER, 105},
                    {"game/data/win.bin", MASK_IMAGE_HEADER, 1072},
                    {"game/wave/win.bin", MASK_SOUND_HEADER, 470},
                    {"game/data/stg.bin", MASK_IMAGE_HEADER, 24}};
    for (const auto& a : archives) {
        const std::vector<uint8_t> bytes = ReadBytes(a.path);
        ASSERT_GE(bytes.size(), 8u) << a.path;
        // The first little-endian 32-bit word of each archive, xored with its kind's mask, is the
        // entry count, so 261 entries are expected for dmo.bin.
        EXPECT_EQ(ReadLe32(bytes.data()) ^ a.mask, a.entries) << a.path;
    }
    for (const char* track : {"WIN00", "WIN13", "last00", "last13", "continue", "gameover"})
        EXPECT_TRUE(std::filesystem::exists(std::string("game/music/") + track + ".dat")) << track;

    // The versus presentation hands over to the battle on its 135th pass;
    // the runner stops just before, with the picture of pass 120.
    std::string out;
    EXPECT_EQ(
        Run(Program("headless") + " --dir game --frames 130 --scene intro --mode versus --fighters ran:fan --stage 2"
                                  " --shot 120:versus.png",
            &out),
        0)
        << out;
    // The run ends by its frame limit with status 0, before the hand-over to the battle could
    // start.
    EXPECT_NE(out.find("frames: 130\n"), std::string::npos) << out;
    ASSERT_TRUE(std::filesystem::exists("versus.png"));
    // A lost arcade match: A pressed on the quote opens the continue prompt.
    EXPECT_EQ(Run(Program("headless") + " --dir game --frames 60 --scene win --mode arcade --fighters 0:2 --winner 1"
                                        " --key 40:44:1 --key 41:44:0 --shot 60:prompt.png",
                  &out),
              0)
        << out;
    // The press lasts one frame, from 40 to 41. Only the picture at frame 60 shows that the prompt
    // opened.
    EXPECT_TRUE(std::filesystem::exists("prompt.png"));

    // Each of these option forms must be refused in the same way, with 64 and the usage text,
    // including an option given last without its value.
    for (const char* bad : {"--scene ending", "--fighters ran:nobody", "--fighters 3", "--ladder 21", "--winner"}) {
        EXPECT_EQ(Run(Program("headless") + " --dir game " + bad, &out), 64) << bad;
        EXPECT_NE(out.find("usage"), std::string::npos) << bad;
    }
}

}  // namespace
