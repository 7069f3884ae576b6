// Box frames: the box-file grammar, and the box table and box file of a
// fighter read together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/shell_fixture.h"
#include "battle/battle_load.h"
#include "battle/services.h"
#include "shell/archive_write.h"

namespace {

// Word i of a frame in file order: box i / 4, field i % 4.
int16_t Word(const BoxFrame& f, int i) {
    const Box& b = f.boxes[i / 4];
    const int16_t fields[4] = {b.x, b.y, b.half_width, b.half_height};
    return fields[i % 4];
}

// n numbers first, first + 1, ... separated by `sep`.
std::string Numbers(int first, int n, const char* sep = ", ") {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(first + i) + (i + 1 < n ? sep : "");
    return s;
}

struct GrammarCase {
    const char* name;
    std::string text;
    int32_t limit;
    int32_t frames;
    std::vector<std::vector<int>> words;  // {frame, word, value}
};

TEST(BoxFileGrammar, ReadsFramesAsTheGrammarSays) {
    const std::string frame_a = Numbers(100, 52);
    const std::string frame_b = Numbers(200, 52);
    const std::string frame_c = Numbers(300, 52);
    // clang-format off
    const GrammarCase cases[] = {
        {"as_written", "{" + Numbers(0, 52, ",\n ") + "}", 1000, 1,
         {{0, 0, 0}, {0, 17, 17}, {0, 51, 51}}},
        {"text_around_frames", "box 7 frames 12\n{" + frame_a + "} note 9 {" + frame_b + "}\nend 5", 1000, 2,
         {{0, 0, 100}, {0, 51, 151}, {1, 0, 200}, {1, 51, 251}}},
        {"negative", "{-12 " + Numbers(1, 51), 1000, 1, {{0, 0, -12}, {0, 1, 1}}},
        {"minus_then_space", "{- 12 " + Numbers(1, 50), 1000, 1, {{0, 0, 0}, {0, 1, 12}, {0, 2, 1}}},
        {"minus_right_after_a_number", "{12-5 " + Numbers(1, 50), 1000, 1, {{0, 0, 12}, {0, 1, -5}}},
        {"stored_in_16_bits", "{70000 -70000 65535 " + Numbers(1, 49), 1000, 1,
         {{0, 0, 4464}, {0, 1, -4464}, {0, 2, -1}}},
        {"digits_inside_words", "{x1y22z " + Numbers(1, 50), 1000, 1, {{0, 0, 1}, {0, 1, 22}, {0, 2, 1}}},
        // The brace right after the 52nd number is taken unread: B is lost
        // and C is frame 1.
        {"brace_after_the_52nd", "{" + frame_a + "{" + frame_b + " {" + frame_c, 1000, 2,
         {{0, 51, 151}, {1, 0, 300}, {1, 51, 351}}},
        {"frame_runs_past_a_brace", "{1 2 3 {" + Numbers(4, 49) + " 99 {" + frame_c, 1000, 2,
         {{0, 2, 3}, {0, 3, 4}, {0, 51, 52}, {1, 0, 300}}},
        {"cut_by_the_end", "{" + frame_a + "}{7 8", 1000, 2, {{1, 0, 7}, {1, 1, 8}, {1, 2, 0}, {1, 51, 0}}},
        {"minus_at_the_end", "{5 -", 1000, 1, {{0, 0, 5}, {0, 1, 0}, {0, 2, 0}}},
        {"brace_and_nothing_more", "{", 1000, 1, {{0, 0, 0}, {0, 51, 0}}},
        {"nothing_but_text", "no frames 1 2 3", 1000, 0, {}},
        {"frames_past_the_table", "{" + frame_a + "}{" + frame_b + "}{" + frame_c + "}", 2, 2,
         {{1, 0, 200}, {2, 0, -1}}},
    };
    // clang-format on
    for (const GrammarCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BoxFrame> frames(3);
        for (BoxFrame& f : frames) {
            for (Box& b : f.boxes) b = Box{-1, -1, -1, -1};  // what a table read left
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.text.data());
        EXPECT_EQ(ReadBoxFileText(frames.data(), c.limit, bytes, c.text.size()), c.frames);
        for (const std::vector<int>& w : c.words) {
            EXPECT_EQ(Word(frames[w[0]], w[1]), w[2]) << "frame " << w[0] << " word " << w[1];
        }
    }
}

class FighterBoxFrames : public ShellTest {
protected:
    Fighter fighter_{};

    void SetUp() override {
        ShellTest::SetUp();
        for (BoxFrame& f : fighter_.box_frames) f.boxes[0] = Box{9, 9, 9, 9};  // an earlier battle's
    }

    // A box table of `frames` frames whose body box half width is the frame number.
    static void WriteTable(const char* path, int frames) {
        std::vector<int16_t> words(static_cast<size_t>(frames) * 52, 0);
        for (int k = 0; k < frames; ++k) words[k * 52 + 2] = static_cast<int16_t>(k + 1);
        ByteBuffer table;
        BuildBoxTable(words.data(), words.size(), &table);
        WriteBytes(path, table);
    }

    // A box file of `frames` frames whose body box half width is 1000 + the frame number.
    static void WriteBoxFile(const char* path, int frames) {
        std::string text = "hand-made frames\n";
        for (int k = 0; k < frames; ++k) text += "{0 0 " + std::to_string(1000 + k) + " 5 " + Numbers(0, 48) + "}\n";
        WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
    }

    int16_t BodyWidth(int frame) const { return fighter_.box_frames[frame].boxes[0].half_width; }
};

TEST_F(FighterBoxFrames, WithoutFilesEveryFrameIsEmpty) {
    for (int32_t id : {FIGHTER_RAN, FIGHTER_QIV, FIGHTER_FNA}) {
        SCOPED_TRACE(id);
        for (BoxFrame& f : fighter_.box_frames) f.boxes[0] = Box{9, 9, 9, 9};
        LoadFighterBoxFrames(&fighter_, id);
        for (int k = 0; k < BOX_FRAMES; ++k) ASSERT_EQ(BodyWidth(k), 0) << k;
    }
}

TEST_F(FighterBoxFrames, AShortTableLeavesTheFramesItDoesNotCoverEmpty) {
    WriteTable("data/hat.dat", 10);
    testing::internal::CaptureStderr();
    LoadFighterBoxFrames(&fighter_, FIGHTER_HAT);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("data/hat.dat"), std::string::npos);
    EXPECT_EQ(BodyWidth(0), 1);
    EXPECT_EQ(BodyWidth(9), 10);
    EXPECT_EQ(BodyWidth(10), 0);
    EXPECT_EQ(BodyWidth(382), 0);
}

TEST_F(FighterBoxFrames, TheBoxFileOverridesOnlyFramesBelowTheCount) {
    // ran's count is 426; its box file runs past it and past the 1000 frames
    // a fighter holds.
    WriteTable("data/ran.dat", BoxFrameCountTable[FIGHTER_RAN]);
    WriteBoxFile("boc/ran_box.txt", 1003);
    LoadFighterBoxFrames(&fighter_, FIGHTER_RAN);
    EXPECT_EQ(BodyWidth(0), 1000);
    EXPECT_EQ(BodyWidth(425), 1425);
    EXPECT_EQ(fighter_.box_frames[425].boxes[0].half_height, 5);
    EXPECT_EQ(BodyWidth(426), 0);
    EXPECT_EQ(BodyWidth(999), 0);

    // A box file shorter than the table overrides only its own frames.
    WriteBoxFile("boc/ran_box.txt", 3);
    LoadFighterBoxFrames(&fighter_, FIGHTER_RAN);
    EXPECT_EQ(BodyWidth(2), 1002);
    EXPECT_EQ(BodyWidth(3), 4);
}

TEST_F(FighterBoxFrames, NalHasOnlyItsBoxTable) {
    WriteTable("data/nal.dat", BoxFrameCountTable[FIGHTER_NAL]);
    WriteBoxFile("boc/nal_box.txt", 5);
    LoadFighterBoxFrames(&fighter_, FIGHTER_NAL);
    EXPECT_EQ(BodyWidth(0), 1);
    EXPECT_EQ(BodyWidth(660), 661);
    EXPECT_EQ(BodyWidth(661), 0);
}

}  // namespace
