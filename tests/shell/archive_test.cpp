/*
 * Builds image and sound archives in memory with the writer helpers, writes them under data/ and
 * wave/, and reads them back through the single, load-all and list readers. Results are checked as
 * pixels drawn on the kit's back screen, as handle values, as text captured from stderr and as
 * Game.exit_code. The Archives fixture starts the kit before each test and frees every image and
 * sound after it. The damage tables corrupt one field of a freshly built archive per case, and the
 * ImageRuns tests drive the run packer and unpacker directly.
 */
#include "shell/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "shell_fixture.h"

namespace {

// Three palette rows of clearly different colours; colour k of row r.
uint32_t RowColour(int row, int k) {
    // Red comes from the row (row 0 gives 40, row 1 gives 120, row 2 gives 200), green is k and
    // blue is 255 - k. For example, row 2 with k = 5 gives 0xC805FA, so any two rows differ in red
    // and any two indexes within a row differ in green and blue.
    return static_cast<uint32_t>(((row * 80 + 40) & 0xFF) << 16 | (k & 0xFF) << 8 | (255 - k));
}

// Each of the 256 entries takes four bytes in blue, green, red, zero order, which is the
// low-byte-first form of 0xRRGGBB with a zero fourth byte.
void ColourTable(int row, uint8_t table[1024]) {
    for (int k = 0; k < 256; ++k) {
        uint32_t c = RowColour(row, k);
        table[4 * k] = static_cast<uint8_t>(c);
        table[4 * k + 1] = static_cast<uint8_t>(c >> 8);
        table[4 * k + 2] = static_cast<uint8_t>(c >> 16);
        table[4 * k + 3] = 0;
    }
}

// Each row passes through BuildPaletteRow, 1024 bytes per row and 3072 bytes in all, so palette
// rows 0 to 2 exist and row 3 does not; BadIndexOrPaletteRowFails relies on that.
std::vector<uint8_t> ThreeRowPalette() {
    std::vector<uint8_t> pal;
    for (int r = 0; r < 3; ++r) {
        uint8_t table[1024], row[1024];
        ColourTable(r, table);
        BuildPaletteRow(table, row);
        pal.insert(pal.end(), row, row + 1024);
    }
    return pal;
}

// An 8-bit 8x4 bitmap of colour indexes 1..32, a 24-bit 3x2 bitmap.
ByteBuffer Bitmap8() {
    uint8_t table[1024];
    ColourTable(0, table);
    uint8_t pixels[32];
    // Pixel i of the 8-wide grid holds index i + 1, which is the colour ExpectPixels8 looks for.
    for (int i = 0; i < 32; ++i) pixels[i] = static_cast<uint8_t>(i + 1);
    ByteBuffer b;
    BuildBitmap8(8, 4, pixels, table, &b);
    return b;
}

// The six colours of the 3x2 bitmap in row-major order, also the values ExpectPixels24 compares
// against.
const uint32_t kRgb[6] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x102030};
ByteBuffer Bitmap24() {
    ByteBuffer b;
    BuildBitmap24(3, 2, kRgb, &b);
    return b;
}

ByteBuffer Wave(size_t samples) {
    std::vector<int16_t> s(samples);
    // A small rising ramp of samples; Wave(33) peaks at 9600, well inside int16_t.
    for (size_t i = 0; i < samples; ++i) s[i] = static_cast<int16_t>(i * 300);
    ByteBuffer w;
    BuildWave(s.data(), s.size(), 22050, &w);
    return w;
}

class Archives : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(StartKit(), 0);
        SetDrawTarget(KIT_BACK_SCREEN);
        // Each test starts drawing on a black back screen, so unlit pixels read as 0.
        ClearDrawTarget();
    }
    void TearDown() override {
        // All images and sounds are freed before the kit shuts down. Without this, the live sound
        // count checked in SoundsOfOddSizesReadBack would include sounds from earlier tests.
        DeleteAllImages();
        DeleteAllSounds();
        ShutdownKit();
        ShellTest::TearDown();
    }

    void WriteImageFiles() {
        ByteBuffer archive;
        // Image 0 is the 8-bit picture and image 1 the 24-bit one.
        BuildImageArchive({Bitmap8(), Bitmap24()}, &archive);
        WriteBytes("data/t.bin", archive);
        WriteBytes("data/t.pal", ThreeRowPalette());
    }

    // Draws the image at the top-left and checks its pixels.
    static void ExpectPixels8(int32_t image, int row) {
        ClearDrawTarget();
        // An ASSERT inside a void helper returns only from the helper. A failed load therefore
        // skips the drawing and is reported, but the calling test goes on.
        ASSERT_GE(image, 0);
        DrawImage(0, 0, image, 0);
        // Pixel i sits at (i % 8, i / 8). For example, i = 9 is drawn at (1, 1) and must show
        // colour index 10 of the given row.
        for (int i = 0; i < 32; ++i) EXPECT_EQ(KitGetPixel(i % 8, i / 8), RowColour(row, i + 1)) << "pixel " << i;
    }
    static void ExpectPixels24(int32_t image) {
        ClearDrawTarget();
        ASSERT_GE(image, 0);
        DrawImage(0, 0, image, 0);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(KitGetPixel(i % 3, i / 3), kRgb[i]) << "pixel " << i;
    }
};

TEST_F(Archives, PackedImagesReadBackWithTheirPaletteRow) {
    WriteImageFiles();
    // The 8-bit image takes palette row 2 (bytes 2048..3071 from offset 53).
    ExpectPixels8(LoadArchiveImage("data\\t.bin", "data\\t.pal", 0, 2), 2);
    // A 24-bit picture carries its own colours, so the palette row passed in makes no difference.
    ExpectPixels24(LoadArchiveImage("data\\t.bin", "data\\t.pal", 1, 2));
    int32_t handles[4] = {99, 99, 99, 99};
    // Room for four handles, but the archive holds two, so the reader returns 2 and fills only the
    // first two slots.
    EXPECT_EQ(LoadArchiveImages(handles, 4, "data\\t.bin", "data\\t.pal", 1), 2);
    ExpectPixels8(handles[0], 1);
    ExpectPixels24(handles[1]);
    EXPECT_EQ(handles[2], 99) << "handles past the archive's count are not touched";
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
}

TEST_F(Archives, ImageZeroIgnoresItsDirectoryOffset) {
    ByteBuffer archive;
    BuildImageArchive({Bitmap8(), Bitmap24()}, &archive);
    // Byte 8 is image 0's offset field in the directory (see SetDir). The raw value written there
    // points nowhere, yet image 0 still loads.
    WriteLe32(archive.data() + 8, 0x12345678u);
    WriteBytes("data/t.bin", archive);
    WriteBytes("data/t.pal", ThreeRowPalette());
    ExpectPixels8(LoadArchiveImage("data\\t.bin", "data\\t.pal", 0, 0), 0);
    int32_t handles[2];
    EXPECT_EQ(LoadArchiveImages(handles, 2, "data\\t.bin", "data\\t.pal", 0), 2);
    ExpectPixels8(handles[0], 0);
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
}

TEST_F(Archives, PaletteIsOpenedOnlyWhenNeededBySingleReader) {
    ByteBuffer archive;
    BuildImageArchive({Bitmap8(), Bitmap24()}, &archive);
    WriteBytes("data/t.bin", archive);
    // No palette file: the 24-bit image still loads alone ...
    ExpectPixels24(LoadArchiveImage("data\\t.bin", "data\\missing.pal", 1, 0));
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
    // ... but the load-all reader always reads the palette.
    int32_t handles[3] = {5, 5, 5};
    // The load-all reader fails as a whole: it returns -1, every handle becomes -1 and the exit
    // code records the failed load.
    EXPECT_EQ(LoadArchiveImages(handles, 3, "data\\t.bin", "data\\missing.pal", 0), -1);
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
    for (int32_t h : handles) EXPECT_EQ(h, -1);
}

// The list reader loads each chosen image as the single reader does, in any
// order and more than once, and an index outside the archive costs only its
// own handle; a 24-bit-only list never needs the palette file.
TEST_F(Archives, ListReaderLoadsEachChosenImageAsTheSingleReaderDoes) {
    WriteImageFiles();
    // Index 7 and index -1 are outside a two-image archive, and index 0 is asked for twice.
    const int32_t indices[5] = {1, 0, 7, 0, -1};
    int32_t handles[5] = {9, 9, 9, 9, 9};
    testing::internal::CaptureStderr();
    // Five asked for, two of them bad, so three are made.
    EXPECT_EQ(LoadArchiveImageList(handles, indices, 5, "data\\t.bin", "data\\t.pal", 2), 3);
    const std::string err = testing::internal::GetCapturedStderr();
    ExpectPixels24(handles[0]);
    ExpectPixels8(handles[1], 2);
    ExpectPixels8(handles[3], 2);
    // Asking for the same index twice makes two separate images, not one shared handle.
    EXPECT_NE(handles[1], handles[3]);
    EXPECT_EQ(handles[2], -1);
    EXPECT_EQ(handles[4], -1);
    EXPECT_NE(err.find("data\\t.bin: index is not in the archive"), std::string::npos) << err;
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);

    // The exit code is reset so that the next part checks its own outcome.
    Game.exit_code = EXIT_RUNNING;
    const int32_t only24[1] = {1};
    EXPECT_EQ(LoadArchiveImageList(handles, only24, 1, "data\\t.bin", "data\\missing.pal", 0), 1);
    ExpectPixels24(handles[0]);
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);

    testing::internal::CaptureStderr();
    // Only two entries are asked for. With the archive missing, nothing loads, both handles become
    // -1 and the file name appears on stderr.
    EXPECT_EQ(LoadArchiveImageList(handles, indices, 2, "data\\none.bin", "data\\t.pal", 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("data\\none.bin"), std::string::npos);
    EXPECT_EQ(handles[0], -1);
    EXPECT_EQ(handles[1], -1);
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
}

TEST_F(Archives, PaletteFileMustStayBelow12800Bytes) {
    ByteBuffer archive;
    BuildImageArchive({Bitmap8()}, &archive);
    WriteBytes("data/t.bin", archive);
    std::vector<uint8_t> pal = ThreeRowPalette();
    int32_t handles[1];
    pal.resize(12799, 0);
    WriteBytes("data/t.pal", pal);
    EXPECT_EQ(LoadArchiveImages(handles, 1, "data\\t.bin", "data\\t.pal", 2), 1);
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);
    pal.resize(12800, 0);
    WriteBytes("data/t.pal", pal);
    EXPECT_EQ(LoadArchiveImages(handles, 1, "data\\t.bin", "data\\t.pal", 2), -1);
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
}

TEST(ImageRuns, MarkerAsLiteralAndEmptyRuns) {
    // M is the run marker handed to UnpackImage.
    const uint32_t M = 0xABCD0001u;
    // Traced: 7 is copied. M,1 followed by M is a run of one M, the way the marker itself is
    // written as data. M,0 followed by 99 is an empty run and writes nothing. 8 is copied. M,3
    // followed by 5 gives three 5s. 9 is copied. That makes the seven words, 28 bytes, of
    // expected.
    const uint32_t words[] = {7, M, 1, M, M, 0, 99, 8, M, 3, 5, 9};
    ByteBuffer packed(sizeof words);
    // Stored words carry MASK_IMAGE_DATA, and the unpacker removes it.
    for (size_t i = 0; i < std::size(words); ++i) WriteLe32(packed.data() + 4 * i, words[i] ^ MASK_IMAGE_DATA);
    uint8_t out[28] = {};
    // A null return is the unpacker's success result; output that fills exactly the 28 bytes of
    // room is accepted.
    ASSERT_EQ(UnpackImage(packed.data(), static_cast<uint32_t>(packed.size()), M, out, sizeof out), nullptr);
    const uint32_t expected[] = {7, M, 8, 5, 5, 5, 9};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(ReadLe32(out + 4 * i), expected[i]) << i;
}

TEST(ImageRuns, PackerEscapesItsMarkerWhenTheDataHoldsEveryCandidate) {
    // The data holds every marker the packer would pick, so at least one
    // literal must go out as a run of one.
    std::vector<uint8_t> data;
    // 4101 consecutive words, 16404 bytes, written low byte first.
    for (uint32_t w = 0xFEEDF00Du - 4100; w <= 0xFEEDF00Du; ++w) {
        uint8_t b[4];
        WriteLe32(b, w);
        data.insert(data.end(), b, b + 4);
    }
    // 40 zero bytes, ten zero words, which the packer can put out as one run.
    data.insert(data.end(), 40, 0);  // and a run of zero words
    ByteBuffer packed;
    const uint32_t marker = PackImageData(data.data(), data.size(), &packed);
    std::vector<uint8_t> out(data.size());
    ASSERT_EQ(UnpackImage(packed.data(), static_cast<uint32_t>(packed.size()), marker, out.data(), out.size()),
              nullptr);
    EXPECT_EQ(out, data);
    // Escaped literals cost extra words, but the packed form must still grow by less than 12 bytes
    // over the raw data.
    EXPECT_LT(packed.size(), data.size() + 12);
}

TEST_F(Archives, SoundsOfOddSizesReadBack) {
    // 4k+1 bytes: the data is stored as whole words and the next sound
    // starts on the following word.
    ByteBuffer odd = Wave(20);
    odd.push_back(0x42);
    // The word at byte 4 of a WAV file is the RIFF size, the file length minus 8; it is rewritten
    // so that the lengthened wave stays consistent.
    WriteLe32(odd.data() + 4, static_cast<uint32_t>(odd.size() - 8));
    ASSERT_EQ(odd.size() % 4, 1u);
    ByteBuffer archive;
    BuildSoundArchive({odd, Wave(33)}, &archive);
    WriteBytes("wave/s.bin", archive);
    EXPECT_GE(LoadArchiveSound("wave\\s.bin", 0), 0);
    EXPECT_GE(LoadArchiveSound("wave\\s.bin", 1), 0);
    int32_t handles[3] = {9, 9, 9};
    EXPECT_EQ(LoadArchiveSounds(handles, 3, "wave\\s.bin"), 2);
    EXPECT_GE(handles[0], 0);
    EXPECT_GE(handles[1], 0);
    // Each load creates a new sound: two from the single reads plus two from the load-all read
    // makes 4.
    EXPECT_EQ(KitLiveSoundCount(), 4);
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING);

    // What the kit is given: the exact bytes, tags restored.
    std::vector<uint8_t> data(archive.begin() + 24, archive.begin() + 24 + RoundUp4(odd.size()));
    FinishWave(data.data(), static_cast<uint32_t>(odd.size()));
    EXPECT_TRUE(std::equal(odd.begin(), odd.end(), data.begin()));
}

TEST_F(Archives, MissingArchiveFailsTheLoadAndNamesTheFile) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadArchiveImage("data\\none.bin", "data\\none.pal", 0, 0), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("data\\none.bin"), std::string::npos) << err;
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
    // Only EXIT_LOAD_FAILED is checked next, so any other starting value works here.
    Game.exit_code = 0;
    EXPECT_EQ(LoadArchiveSound("wave\\none.bin", 0), -1);
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
}

// Damaged image archives: every one is a failed load (exit code 4), never a
// read outside the bytes. Run under the sanitizers.
struct Damage {
    const char* name;
    // Damages a freshly built two-image archive in place.
    void (*apply)(ByteBuffer* archive);
    // False for damage to header fields that only the load-all reader checks against the file or
    // the caller's room.
    bool single_fails;  // the single reader of image 1 fails too
};

void SetDir(ByteBuffer* a, int index, int field, uint32_t value) {
    // Directory entries are 16 bytes each, starting at byte 8. As used here, field 0 is the data
    // offset, 1 the unpacked size, 2 the packed size and 3 the run marker, each stored XORed with
    // MASK_IMAGE_HEADER.
    WriteLe32(a->data() + 8 + 16 * index + 4 * field, value ^ MASK_IMAGE_HEADER);
}
uint32_t GetDir(const ByteBuffer& a, int index, int field) {
    return ReadLe32(a.data() + 8 + 16 * index + 4 * field) ^ MASK_IMAGE_HEADER;
}
// Header field 0 is the image count and field 1 the total size.
void SetHead(ByteBuffer* a, int field, uint32_t value) { WriteLe32(a->data() + 4 * field, value ^ MASK_IMAGE_HEADER); }

// Puts a run at image 1's first data word.
void PutRun(ByteBuffer* a, uint32_t count) {
    uint32_t off = GetDir(*a, 1, 0), marker = GetDir(*a, 1, 3);
    WriteLe32(a->data() + off, marker ^ MASK_IMAGE_DATA);
    // With a count of 0x40000000 words, the run would expand far past the image's unpacked size.
    WriteLe32(a->data() + off + 4, count ^ MASK_IMAGE_DATA);
}

const Damage kImageDamage[] = {
    {"count far past the file", [](ByteBuffer* a) { SetHead(a, 0, 0x10000000u); }, true},
    {"count past the caller's room", [](ByteBuffer* a) { SetHead(a, 0, 9); }, false},
    {"total size past the file", [](ByteBuffer* a) { SetHead(a, 1, static_cast<uint32_t>(a->size() + 4)); }, false},
    {"total size below the header", [](ByteBuffer* a) { SetHead(a, 1, 3); }, false},
    {"file cut inside image 1", [](ByteBuffer* a) { a->resize(a->size() - 8); }, true},
    {"offset past the end", [](ByteBuffer* a) { SetDir(a, 1, 0, 0xFFFFFFF0u); }, true},
    {"packed size past the end", [](ByteBuffer* a) { SetDir(a, 1, 2, 0x7FFFFFF0u); }, true},
    {"unpacked size too small for a bitmap", [](ByteBuffer* a) { SetDir(a, 1, 1, 20); }, true},
    {"unpacked size absurd", [](ByteBuffer* a) { SetDir(a, 1, 1, 0xFFFFFFFFu); }, true},
    {"unpacked size smaller than the data", [](ByteBuffer* a) { SetDir(a, 1, 1, 60); }, true},
    {"run past the image's size", [](ByteBuffer* a) { PutRun(a, 0x40000000u); }, true},
    {"run cut off by the end of the data",
     [](ByteBuffer* a) {
         uint32_t off = GetDir(*a, 1, 0), packed = GetDir(*a, 1, 2), marker = GetDir(*a, 1, 3);
         // The marker becomes the last packed word, so the count and value it needs lie past the
         // end of the data.
         WriteLe32(a->data() + off + packed - 4, marker ^ MASK_IMAGE_DATA);
     },
     true},
    {"8-bit image too short for its colour table",
     [](ByteBuffer* a) {
         // Image 1 (24-bit) claims 8 bits per pixel.
         uint32_t off = GetDir(*a, 1, 0);
         // In a BMP file, byte 28 starts the bits-per-pixel field; only its low byte is replaced,
         // by 8.
         uint32_t w = ReadLe32(a->data() + off + 28) ^ MASK_IMAGE_DATA;
         WriteLe32(a->data() + off + 28, ((w & ~0xFFu) | 8) ^ MASK_IMAGE_DATA);
     },
     true},
    {"empty file", [](ByteBuffer* a) { a->clear(); }, true},
};

TEST_F(Archives, DamagedImageArchivesFailCleanly) {
    for (const Damage& d : kImageDamage) {
        SCOPED_TRACE(d.name);
        ByteBuffer archive;
        BuildImageArchive({Bitmap8(), Bitmap24()}, &archive);
        d.apply(&archive);
        WriteBytes("data/d.bin", archive);
        WriteBytes("data/d.pal", ThreeRowPalette());
        // Each case starts from a zero exit code, so the check below sees only that case's
        // failure.
        Game.exit_code = 0;
        int32_t handles[4] = {7, 7, 7, 7};
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadArchiveImages(handles, 4, "data\\d.bin", "data\\d.pal", 0), -1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("data\\d.bin"), std::string::npos) << err;
        EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
        // Handle 0 is not checked; slots 1 to 3 must be -1 whatever the damage.
        EXPECT_EQ(handles[1], -1);
        EXPECT_EQ(handles[2], -1);
        EXPECT_EQ(handles[3], -1);
        if (d.single_fails) {
            Game.exit_code = 0;
            testing::internal::CaptureStderr();
            EXPECT_EQ(LoadArchiveImage("data\\d.bin", "data\\d.pal", 1, 0), -1);
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
        }

        // The list reader loses what the single reader loses, and says the
        // damage in one line for the file however many images it costs.
        Game.exit_code = 0;
        const int32_t asked[4] = {1, 0, 1, 1};
        testing::internal::CaptureStderr();
        const int32_t made = LoadArchiveImageList(handles, asked, 4, "data\\d.bin", "data\\d.pal", 0);
        const std::string said = testing::internal::GetCapturedStderr();
        const int lost = static_cast<int>(std::count(handles, handles + 4, -1));
        // Every slot is either a made image or -1, so made and lost add up to 4.
        EXPECT_EQ(made, 4 - lost);
        if (d.single_fails) {
            EXPECT_GE(lost, 3);
        }
        // Exactly one line of stderr when anything is lost, and none otherwise.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), lost > 0 ? 1 : 0) << said;
        EXPECT_EQ(Game.exit_code, lost > 0 ? EXIT_LOAD_FAILED : EXIT_RUNNING);
        if (lost > 0) {
            // An rfind starting at position 0 that returns 0 means the message begins with the
            // file name.
            EXPECT_EQ(said.rfind("data\\d.bin: ", 0), 0u) << said;
        }
        // With no directory to read, no image was tried one by one.
        if (lost > 0 && said.find("header cannot be read") == std::string::npos) {
            EXPECT_NE(said.find("; " + std::to_string(lost) + " of the 4 images asked for cannot be read\n"),
                      std::string::npos)
                << said;
        }
        // Image by image: the list lost just those the single reader loses.
        testing::internal::CaptureStderr();
        for (int i = 0; i < 4; ++i) {
            // Slot by slot, the list reader's loss must match the single reader's result for the
            // same index.
            EXPECT_EQ(handles[i] == -1, LoadArchiveImage("data\\d.bin", "data\\d.pal", asked[i], 0) == -1)
                << "slot " << i;
        }
        testing::internal::GetCapturedStderr();
        // Images from this case are freed before the next archive is built.
        DeleteAllImages();
    }
}

TEST_F(Archives, BadIndexOrPaletteRowFails) {
    WriteImageFiles();
    struct Bad {
        int32_t index, row;
    } cases[] = {{2, 0}, {-1, 0}, {0, 3}, {0, -1}, {0, 12}};
    for (const Bad& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " row " << c.row);
        Game.exit_code = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadArchiveImage("data\\t.bin", "data\\t.pal", c.index, c.row), -1);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
    }
    int32_t handles[2];
    Game.exit_code = 0;
    testing::internal::CaptureStderr();
    // A palette row that is out of range fails the whole load-all read.
    EXPECT_EQ(LoadArchiveImages(handles, 2, "data\\t.bin", "data\\t.pal", 3), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(handles[0], -1);
    EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
}

void SetSoundDir(ByteBuffer* a, int index, int field, uint32_t value) {
    // Sound directory entries are 8 bytes each, starting at byte 8: field 0 is the offset and
    // field 1 the size, each XORed with MASK_SOUND_HEADER.
    WriteLe32(a->data() + 8 + 8 * index + 4 * field, value ^ MASK_SOUND_HEADER);
}

const Damage kSoundDamage[] = {
    {"count far past the file", [](ByteBuffer* a) { WriteLe32(a->data(), 0x20000000u ^ MASK_SOUND_HEADER); }, true},
    {"total size past the file",
     [](ByteBuffer* a) { WriteLe32(a->data() + 4, static_cast<uint32_t>(a->size() + 1) ^ MASK_SOUND_HEADER); }, false},
    {"offset past the end", [](ByteBuffer* a) { SetSoundDir(a, 1, 0, 0xFFFFFFF0u); }, true},
    {"size past the end", [](ByteBuffer* a) { SetSoundDir(a, 1, 1, 0xFFFFFFFFu); }, true},
    {"size too small for a wave", [](ByteBuffer* a) { SetSoundDir(a, 1, 1, 5); }, true},
    {"file cut inside sound 1", [](ByteBuffer* a) { a->resize(a->size() - 2); }, true},
};

TEST_F(Archives, DamagedSoundArchivesFailCleanly) {
    for (const Damage& d : kSoundDamage) {
        SCOPED_TRACE(d.name);
        ByteBuffer archive;
        BuildSoundArchive({Wave(10), Wave(11)}, &archive);
        d.apply(&archive);
        WriteBytes("wave/d.bin", archive);
        Game.exit_code = 0;
        int32_t handles[3] = {7, 7, 7};
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadArchiveSounds(handles, 3, "wave\\d.bin"), -1);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
        EXPECT_EQ(handles[1], -1);
        EXPECT_EQ(handles[2], -1);
        if (d.single_fails) {
            Game.exit_code = 0;
            testing::internal::CaptureStderr();
            EXPECT_EQ(LoadArchiveSound("wave\\d.bin", 1), -1);
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(Game.exit_code, EXIT_LOAD_FAILED);
        }
        DeleteAllSounds();
    }
}

TEST_F(Archives, BoxTableRoundTripShortAndMissing) {
    std::vector<int16_t> words(3 * BOX_FRAME_WORDS);
    // Values from -2000 upward in steps of 37, so each word is distinct and a misplaced copy
    // shows.
    for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<int16_t>(i * 37 - 2000);
    ByteBuffer table;
    BuildBoxTable(words.data(), words.size(), &table);
    WriteBytes("data/b.dat", table);
    // Room for four frames, filled with 0x7777, so that any write beyond the asked frames would
    // show.
    std::vector<int16_t> out(4 * BOX_FRAME_WORDS, 0x7777);
    EXPECT_EQ(LoadMaskedWordTable(out.data(), "data\\b.dat", 3), 0);
    EXPECT_TRUE(std::equal(words.begin(), words.end(), out.begin()));
    EXPECT_EQ(out[3 * BOX_FRAME_WORDS], 0x7777) << "only the asked frames are written";

    // A table of two and a half frames: the third frame is left empty.
    table.resize(2 * BOX_FRAME_WORDS * 2 + 20);
    WriteBytes("data/b.dat", table);
    std::fill(out.begin(), out.end(), 0x7777);
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadMaskedWordTable(out.data(), "data\\b.dat", 3), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::equal(words.begin(), words.begin() + 2 * BOX_FRAME_WORDS, out.begin()));
    // The partial third frame comes back as zeros, not as the ten words that are present.
    for (int i = 2 * BOX_FRAME_WORDS; i < 3 * BOX_FRAME_WORDS; ++i) EXPECT_EQ(out[i], 0) << i;

    std::fill(out.begin(), out.end(), 0x7777);
    EXPECT_EQ(LoadMaskedWordTable(out.data(), "data\\none.dat", 3), -1);
    // A missing table returns -1, leaves the buffer as it was and does not set the exit code.
    EXPECT_EQ(out[0], 0x7777);
    EXPECT_EQ(Game.exit_code, EXIT_RUNNING) << "a missing box table is no error";
}

}  // namespace
