// Replay files byte by byte, the checks a file must pass, saving, and the
// two battle passes that record and refill.
#include "frontend/replay_data.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/gauges.h"
#include "fighters/roster.h"
#include "frontend_fixture.h"
#include "harness/harness.h"

namespace {

// A replay with every header field set apart from its neighbours.
std::unique_ptr<ReplayData> SampleReplay() {
    // Each header field gets its own value, so a byte written at the wrong offset shows up.
    auto r = std::make_unique<ReplayData>();
    r->magic = REPLAY_MAGIC;
    r->fighter[0] = 4;
    r->fighter[1] = 7;
    r->colour[0] = 2;
    r->colour[1] = 3;
    r->rounds = 1;
    r->stage = 23;
    r->training_life = 5;
    r->training_power = 9;
    r->show_damage = 1;
    for (int f = 0; f < REPLAY_FRAMES; ++f) {
        // The inputs for frame f are f * 7 and f * 13 + 1, truncated to a byte, so neighbouring
        // frames and the two sides differ.
        r->inputs[f][0] = static_cast<uint8_t>(f * 7);
        r->inputs[f][1] = static_cast<uint8_t>(f * 13 + 1);
    }
    // 1234 lies inside the 1 to 54000 range that the damage table accepts.
    r->frame_count = 1234;
    return r;
}

std::vector<uint8_t> Encoded(const ReplayData& r) {
    std::vector<uint8_t> bytes(REPLAY_FILE_SIZE);
    EncodeReplay(&r, bytes.data());
    return bytes;
}

// The header is 19 bytes: a 2-byte little-endian magic, 2 reserved bytes, two 4-byte fighter ids,
// then one byte per field. Two input bytes per frame follow, so frame 53999 side 1 lands at 19 + 2
// * 53999 + 1 = 108018. One padding byte puts the 2-byte frame count at 108020, and two more
// padding bytes follow it.
TEST(ReplayFile, HeaderAndTrailerBytes) {
    const std::vector<uint8_t> bytes = Encoded(*SampleReplay());
    struct Byte {
        size_t offset;
        uint8_t value;
        const char* what;
    };
    // clang-format off
    const Byte expected[] = {
        {0, 0xD0, "magic 2000 = 0x07D0, low byte"}, {1, 0x07, "magic high byte"},
        {2, 0, "reserved"}, {3, 0, "reserved"},
        {4, 4, "fighter 0"}, {5, 0, ""}, {6, 0, ""}, {7, 0, ""},
        {8, 7, "fighter 1"}, {9, 0, ""}, {10, 0, ""}, {11, 0, ""},
        {12, 2, "colour 0"}, {13, 3, "colour 1"}, {14, 1, "rounds"}, {15, 23, "stage"},
        {16, 5, "training life"}, {17, 9, "training power"}, {18, 1, "show damage"},
        {19, 0, "frame 0 side 0 (0 * 7)"},
        {108018, static_cast<uint8_t>(53999 * 13 + 1), "frame 53999 side 1, the last input byte"},
        {108019, 0, "padding"},
        {108020, 0xD2, "frame count 1234 = 0x04D2, low byte"}, {108021, 0x04, "frame count high byte"},
        {108022, 0, "padding"}, {108023, 0, "padding"},
    };
    // clang-format on
    for (const Byte& b : expected) EXPECT_EQ(bytes[b.offset], b.value) << b.offset << " " << b.what;
    // Frame f of side s sits at 19 + 2f + s.
    EXPECT_EQ(bytes[19 + 2 * 1000 + 1], static_cast<uint8_t>(1000 * 13 + 1));
}

TEST(ReplayFile, DecodingGivesBackWhatWasEncoded) {
    const std::unique_ptr<ReplayData> original = SampleReplay();
    const std::vector<uint8_t> bytes = Encoded(*original);
    auto back = std::make_unique<ReplayData>();
    // A null return means the bytes were accepted.
    ASSERT_EQ(DecodeReplay(bytes.data(), bytes.size(), back.get()), nullptr);
    // Comparing the re-encoded bytes checks every field and the padding in one go.
    EXPECT_EQ(Encoded(*back), bytes);
}

// Damage to a good file and whether the file stays valid.
constexpr size_t NO_BYTE = SIZE_MAX;
// With KEEP_COUNT, the sample's count of 1234 stays in the file.
constexpr int KEEP_COUNT = -1;
struct Damage {
    const char* name;
    size_t size;    // the file's length
    size_t offset;  // byte changed, or NO_BYTE
    uint8_t value;
    int frame_count;  // stored frame count, or KEEP_COUNT
    bool valid;
};

// clang-format off
const Damage kDamage[] = {
    {"good",                 REPLAY_FILE_SIZE,     NO_BYTE, 0,    KEEP_COUNT, true},
    {"short",                REPLAY_FILE_SIZE - 1, NO_BYTE, 0,    KEEP_COUNT, false},
    {"long",                 REPLAY_FILE_SIZE + 1, NO_BYTE, 0,    KEEP_COUNT, false},
    {"empty",                0,                    NO_BYTE, 0,    KEEP_COUNT, false},
    {"bad magic",            REPLAY_FILE_SIZE,     1,       0x08, KEEP_COUNT, false},
    {"fighter 99",           REPLAY_FILE_SIZE,     4,       99,   KEEP_COUNT, false},
    {"fighter 16 (no code)", REPLAY_FILE_SIZE,     8,       16,   KEEP_COUNT, false},
    {"fighter 21 (no code)", REPLAY_FILE_SIZE,     4,       21,   KEEP_COUNT, false},
    {"negative fighter",     REPLAY_FILE_SIZE,     11,      0xFF, KEEP_COUNT, false},
    {"colour 7",             REPLAY_FILE_SIZE,     13,      7,    KEEP_COUNT, false},
    {"rounds 3",             REPLAY_FILE_SIZE,     14,      3,    KEEP_COUNT, false},
    {"stage 24",             REPLAY_FILE_SIZE,     15,      24,   KEEP_COUNT, false},
    {"training life 11",     REPLAY_FILE_SIZE,     16,      11,   KEEP_COUNT, false},
    {"training power 10",    REPLAY_FILE_SIZE,     17,      10,   KEEP_COUNT, false},
    {"show damage 2",        REPLAY_FILE_SIZE,     18,      2,    KEEP_COUNT, false},
    {"frame count 0",        REPLAY_FILE_SIZE,     NO_BYTE, 0,    0,          false},
    {"frame count 1",        REPLAY_FILE_SIZE,     NO_BYTE, 0,    1,          true},
    {"frame count 54000",    REPLAY_FILE_SIZE,     NO_BYTE, 0,    54000,      true},
    {"frame count 54001",    REPLAY_FILE_SIZE,     NO_BYTE, 0,    54001,      false},
    {"stray input bits",     REPLAY_FILE_SIZE,     500,     0xFF, KEEP_COUNT, true},  // inputs may be any bits
};
// clang-format on

std::vector<uint8_t> DamagedFile(const Damage& d) {
    // Order matters. The byte change and the count are applied to a full-size file, and only then
    // is it resized: growing pads with zeros and shrinking cuts the tail. A count of 54001
    // (0xD2F1) is stored as 0xF1 then 0xD2.
    std::vector<uint8_t> bytes = Encoded(*SampleReplay());
    if (d.offset != NO_BYTE) bytes[d.offset] = d.value;
    if (d.frame_count != KEEP_COUNT) {
        bytes[108020] = static_cast<uint8_t>(d.frame_count);
        bytes[108021] = static_cast<uint8_t>(d.frame_count >> 8);
    }
    bytes.resize(d.size, 0);
    return bytes;
}

using ReplaySlotFiles = FrontendTest;

// Each table row is written to slot 7. The header scan and the full load must both return the
// row's validity. Byte 11 is the top byte of fighter 1, so 0xFF there makes that id negative.
TEST_F(ReplaySlotFiles, EveryDamagedFileIsRefusedByTheScanAndTheLoad) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.name);
        WriteBytes("replay/data07.rep", DamagedFile(d));
        ReplayHeader header{};
        EXPECT_EQ(CheckReplaySlot(7, &header), d.valid);
        // The load must leave the buffer alone for any bad file.
        std::memset(&ReplayBuffer, 0, sizeof ReplayBuffer);
        // The 77 and the zeroed fields act as a tripwire: a refused load that wrote anything first
        // would change them.
        ReplayBuffer.frame_count = 77;
        EXPECT_EQ(LoadReplaySlot(7, &ReplayBuffer), d.valid);
        if (d.valid) {
            // The fighter ids 4 and 7 come from SampleReplay, passed through both the header and
            // the buffer.
            EXPECT_EQ(header.fighter[0], 4);
            EXPECT_EQ(header.fighter[1], 7);
            EXPECT_EQ(ReplayBuffer.fighter[1], 7);
            EXPECT_EQ(ReplayBuffer.frame_count, header.frame_count);
        } else {
            EXPECT_EQ(ReplayBuffer.frame_count, 77);
            EXPECT_EQ(ReplayBuffer.fighter[0], 0);
        }
    }
    std::filesystem::remove("replay/data07.rep");
    ReplayHeader header{};
    EXPECT_FALSE(CheckReplaySlot(7, &header)) << "missing";
    EXPECT_FALSE(LoadReplaySlot(7, &ReplayBuffer)) << "missing";
    // A folder at the slot's path must be refused just as a missing file is.
    std::filesystem::create_directories("replay/data07.rep");
    EXPECT_FALSE(CheckReplaySlot(7, &header)) << "a folder by the slot's name";
    EXPECT_FALSE(LoadReplaySlot(7, &ReplayBuffer)) << "a folder by the slot's name";
}

// A fighter with code that this build cannot pick yet: its replay is not
// offered or played, and stderr names the fighter.
TEST_F(ReplaySlotFiles, AReplayOfAFighterThatCannotBePickedIsShownEmpty) {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        // Only fighters that have code but cannot be picked are tested; every other id is skipped.
        if (!FighterHasCode(id) || FighterPlayable(id)) continue;
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(std::string(FighterCodeTable[id]) + " on side " + std::to_string(side));
            std::unique_ptr<ReplayData> replay = SampleReplay();
            replay->fighter[side] = id;
            WriteBytes("replay/data07.rep", Encoded(*replay));
            ReplayHeader header{};
            testing::internal::CaptureStderr();
            EXPECT_FALSE(CheckReplaySlot(7, &header));
            EXPECT_FALSE(LoadReplaySlot(7, &ReplayBuffer));
            const std::string err = testing::internal::GetCapturedStderr();
            // Both the scan and the load run while stderr is captured, so the message may come
            // from either.
            EXPECT_NE(err.find(std::string("fighter ") + FighterCodeTable[id] + " cannot be picked in this build"),
                      std::string::npos)
                << err;
        }
    }
}

TEST(ReplayFilePath, TwoDigitsTensFirst) {
    char path[REPLAY_PATH_SIZE];
    ASSERT_TRUE(ReplayFilePath(5, path));
    // The path uses a backslash and two digits; 5 becomes 05.
    EXPECT_STREQ(path, "replay\\data05.rep");
    ASSERT_TRUE(ReplayFilePath(99, path));
    EXPECT_STREQ(path, "replay\\data99.rep");
    // 100 does not fit in two digits, so it is refused.
    EXPECT_FALSE(ReplayFilePath(100, path));
}

class ReplaySave : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        // Replay mode together with a record slot is the state SaveReplayFile writes in;
        // ReplaySave.NothingIsWrittenUnlessRecording shows that either one alone writes nothing.
        Game.game_mode = MODE_REPLAY;
        ReplayRecordSlot = 7;
        ReplayBuffer.magic = REPLAY_MAGIC;
        // The buffer's count is REPLAY_FRAMES, yet the header written carries 600 from
        // ReplayFrame, so the saved count comes from ReplayFrame.
        ReplayBuffer.frame_count = REPLAY_FRAMES;
        // Checked below as byte 19, the first input byte.
        ReplayBuffer.inputs[0][0] = 0x11;
        Game.players[0].fighter_id = 6;
        Game.players[1].fighter_id = 3;
        Game.players[0].colour = 1;
        Game.players[1].colour = 2;
        Game.rounds = 2;
        Game.stage = 17;
        Game.training_life = 3;
        Game.training_power = 4;
        Game.show_damage = 1;
        ReplayFrame = 600;
    }
};

TEST_F(ReplaySave, WritesTheHeaderFromTheMatchAndTheFramesRecorded) {
    ASSERT_FALSE(std::filesystem::exists("replay")) << "the folder is made on the first save";
    SaveReplayFile();
    const std::vector<uint8_t> bytes = ReadBytes("replay/data07.rep");
    ASSERT_EQ(bytes.size(), REPLAY_FILE_SIZE);
    ReplayHeader header{};
    ASSERT_EQ(DecodeReplayHeader(bytes.data(), bytes.data() + REPLAY_TRAILER_OFFSET, &header), nullptr);
    EXPECT_EQ(header.fighter[0], 6);
    EXPECT_EQ(header.fighter[1], 3);
    EXPECT_EQ(header.colour[0], 1);
    EXPECT_EQ(header.colour[1], 2);
    EXPECT_EQ(header.rounds, 2);
    EXPECT_EQ(header.stage, 17);
    EXPECT_EQ(header.training_life, 3);
    EXPECT_EQ(header.training_power, 4);
    EXPECT_EQ(header.show_damage, 1);
    EXPECT_EQ(header.frame_count, 600);
    EXPECT_EQ(bytes[19], 0x11);
    // No .tmp file may remain beside the saved file.
    EXPECT_FALSE(std::filesystem::exists("replay/data07.rep.tmp"));
}

TEST_F(ReplaySave, NothingIsWrittenUnlessRecording) {
    ReplayRecordSlot = REPLAY_SLOT_NONE;
    SaveReplayFile();
    ReplayRecordSlot = 7;
    Game.game_mode = MODE_VERSUS;
    SaveReplayFile();
    EXPECT_FALSE(std::filesystem::exists("replay"));
}

// A slot file the scan could not read (a FIFO here) is held back: a save
// leaves it until the player chooses its slot for a new recording.
TEST_F(ReplaySave, AnUnreadableSlotFileIsReplacedOnlyOnceItsSlotIsChosen) {
    std::filesystem::create_directories("replay");
    // A FIFO has a slot file's name but cannot be read like one, so the scan must refuse it.
    ASSERT_EQ(mkfifo("replay/data07.rep", 0644), 0);
    ReplayHeader header{};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CheckReplaySlot(7, &header));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("replay\\data07.rep: cannot be read (a FIFO"), std::string::npos) << err;
    // Exactly one line of stderr is expected.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    // The scan held this slot back, so the save must leave the FIFO untouched.
    SaveReplayFile();
    EXPECT_TRUE(std::filesystem::is_fifo("replay/data07.rep")) << "not written over unasked";
    // Once the slot is released, the next save replaces the FIFO with a real file that passes the
    // scan.
    ReleaseReplaySlot(7);
    SaveReplayFile();
    ASSERT_TRUE(std::filesystem::is_regular_file("replay/data07.rep"));
    EXPECT_TRUE(CheckReplaySlot(7, &header));
    EXPECT_EQ(header.frame_count, 600);
}

// A save that cannot be completed keeps the file that was there and says so.
TEST_F(ReplaySave, AFailedSaveKeepsTheOldFile) {
    const std::vector<uint8_t> old(REPLAY_FILE_SIZE, 0x5A);
    enum Block { READ_ONLY_FOLDER, DISK_FULL };
    // Two ways to make the save fail: a folder that cannot be written to, and a size limit hit
    // part way through the write.
    for (Block block : {READ_ONLY_FOLDER, DISK_FULL}) {
        SCOPED_TRACE(block == READ_ONLY_FOLDER ? "read-only folder" : "disk full");
        // The superuser writes into any folder; only the full disk applies then.
        if (block == READ_ONLY_FOLDER && geteuid() == 0) continue;
        WriteBytes("replay/data07.rep", old);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        void (*saved_handler)(int) = SIG_DFL;
        if (block == READ_ONLY_FOLDER) {
            // 0500 removes write permission from the folder, so no file can be created or replaced
            // in it.
            chmod("replay", 0500);
        } else {
            // Files may grow only to a few bytes: the write fails part way.
            saved_handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // 1000 bytes is far below the file size, so the write stops early.
            small.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        testing::internal::CaptureStderr();
        SaveReplayFile();
        const std::string err = testing::internal::GetCapturedStderr();
        if (block == READ_ONLY_FOLDER) {
            // Limits and permissions are put back before the checks, so the reads and the next
            // pass run without them.
            chmod("replay", 0755);
        } else {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, saved_handler);
        }
        // The old 0x5A bytes must survive intact.
        EXPECT_EQ(ReadBytes("replay/data07.rep"), old);
        EXPECT_FALSE(std::filesystem::exists("replay/data07.rep.tmp"));
        EXPECT_NE(err.find("replay\\data07.rep"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// ---- The battle passes, on the headless stepper's world ----

class ReplayPasses : public ::testing::Test {
protected:
    // HarnessStartRound supplies the Battle world, and both slots start as none so each test picks
    // recording or playback itself.
    void SetUp() override {
        HarnessStartRound();
        Game.game_mode = MODE_REPLAY;
        ReplayRecordSlot = REPLAY_SLOT_NONE;
        ReplayPlaySlot = REPLAY_SLOT_NONE;
        ReplayFrame = 0;
        std::memset(&ReplayBuffer, 0, sizeof ReplayBuffer);
    }
    void TearDown() override { ReplayRecordSlot = REPLAY_SLOT_NONE; }
};

// Up (0x01) and D (0x80) give 0x81, and pause has no stored bit. Side 1 is a computer, so its A is
// not stored and its byte stays 0.
TEST_F(ReplayPasses, RecordingStoresHumanSidesAndAdvancesTheFrame) {
    ReplayRecordSlot = 3;
    ReplayBuffer.frame_count = REPLAY_FRAMES;
    Game.players[0].cpu = 0;
    Game.players[1].cpu = 1;  // a computer side's bytes stay 0
    F0()->held[INPUT_UP] = 1;
    F0()->held[INPUT_D] = 1;
    F0()->held[INPUT_PAUSE] = 1;  // not one of the stored lines
    F1()->held[INPUT_A] = 1;
    RecordReplayFrame(&Battle);
    EXPECT_EQ(ReplayBuffer.inputs[0][0], 0x81);
    EXPECT_EQ(ReplayBuffer.inputs[0][1], 0);
    EXPECT_EQ(ReplayFrame, 1);
}

// ReplayFrame stops at REPLAY_LAST_FRAME. Left (0x04) lands at frame 53998 and B (0x20) at 53999.
// The later D (0x80) is ORed in to give 0xA0, and side 1's up adds 0x01 to its own byte.
TEST_F(ReplayPasses, ARecordingMergesEveryLaterFrameIntoTheLastOne) {
    ReplayRecordSlot = 3;
    ReplayBuffer.frame_count = REPLAY_FRAMES;
    Game.players[0].cpu = 0;
    Game.players[1].cpu = 0;
    ReplayFrame = REPLAY_LAST_FRAME - 1;
    F0()->held[INPUT_LEFT] = 1;
    RecordReplayFrame(&Battle);  // frame 53998, the last one stored
    EXPECT_EQ(ReplayFrame, REPLAY_LAST_FRAME);
    F0()->held[INPUT_LEFT] = 0;
    F0()->held[INPUT_B] = 1;
    RecordReplayFrame(&Battle);  // frame 53999
    F0()->held[INPUT_B] = 0;
    F0()->held[INPUT_D] = 1;
    F1()->held[INPUT_UP] = 1;
    for (int i = 0; i < 3; ++i) RecordReplayFrame(&Battle);  // later frames, ORed into 53999
    EXPECT_EQ(ReplayBuffer.inputs[REPLAY_LAST_FRAME - 1][0], 0x04);
    EXPECT_EQ(ReplayBuffer.inputs[REPLAY_LAST_FRAME][0], 0x20 | 0x80) << "B, then D: every later frame's lines";
    EXPECT_EQ(ReplayBuffer.inputs[REPLAY_LAST_FRAME][1], 0x01);
    EXPECT_EQ(ReplayFrame, REPLAY_LAST_FRAME);
}

// With a count of 4, six calls leave ReplayFrame at 3, one below the count.
TEST_F(ReplayPasses, PlaybackAdvancesUpToOneBeforeTheFrameCount) {
    ReplayPlaySlot = 3;
    ReplayBuffer.frame_count = 4;
    for (int i = 0; i < 6; ++i) RecordReplayFrame(&Battle);
    EXPECT_EQ(ReplayFrame, 3);
    EXPECT_EQ(ReplayBuffer.inputs[0][0], 0) << "playback stores nothing";
}

// Life level L sets life to max * L / 10: 5500 and 4900 at level 5, full at level 10, and left
// alone at level 0. Power is 3000 at level 3 and 9000 at level 9, and left alone at level 0.
TEST_F(ReplayPasses, RefillsFollowTheHeaderLevels) {
    // ran (id 0) has 11000 life at most, ray (id 4) 9800.
    Game.players[0].fighter_id = 0;
    Game.players[1].fighter_id = 4;
    struct Case {
        const char* name;
        int32_t mode;
        uint8_t life_level, power_level;
        int32_t state0;
        uint8_t combo_end1;
        uint16_t life0, life1, power;
    };
    // clang-format off
    const Case cases[] = {
        {"half life when both stand",     MODE_REPLAY, 5,  0, STATE_STAND, 255, 11000 * 5 / 10, 9800 * 5 / 10, 100},
        {"power level 3",                 MODE_REPLAY, 0,  3, STATE_STAND, 255, 123, 456, 3000},
        {"a combo just ended",            MODE_REPLAY, 10, 9, 80,          1,   11000, 9800, 9000},
        {"one fighter busy, no combo end", MODE_REPLAY, 5,  3, 80,          255, 123, 456, 100},
        {"not a replay",                  MODE_VERSUS, 5,  3, STATE_STAND, 255, 123, 456, 100},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game.game_mode = c.mode;
        ReplayBuffer.training_life = c.life_level;
        ReplayBuffer.training_power = c.power_level;
        F0()->state.current = c.state0;
        F1()->state.current = STATE_STAND;
        F0()->combo_end = 255;
        F1()->combo_end = c.combo_end1;
        F0()->life = F0()->combo_start_life = F0()->shown_life = 123;
        F1()->life = F1()->combo_start_life = F1()->shown_life = 456;
        F0()->power = F1()->power = F1()->shown_power = 100;
        // The refill runs only in replay mode, and only when both fighters stand or a combo has
        // just ended (combo_end 1 against 255). Life, combo_start_life and shown_life all take the
        // new value, as do power and shown_power.
        RefillReplayGauges(&Battle);
        EXPECT_EQ(F0()->life, c.life0);
        EXPECT_EQ(F0()->combo_start_life, c.life0);
        EXPECT_EQ(F0()->shown_life, c.life0);
        EXPECT_EQ(F1()->life, c.life1);
        EXPECT_EQ(F1()->power, c.power);
        EXPECT_EQ(F1()->shown_power, c.power);
    }
}

}  // namespace
