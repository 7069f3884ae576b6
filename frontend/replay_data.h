#pragma once
// Replays: one match stored as its set-up and the held input lines of every
// fight frame. One replay lives in memory (ReplayBuffer); it is kept as a
// replay file in one of 100 slots. The battle records into it and plays it
// back; the replay menu starts both.

#include <cstddef>
#include <cstdint>

struct BattleWorld;

constexpr int REPLAY_FRAMES = 54000;
// The frame index never goes past this frame; a recording that gets there
// stops storing (later frames are fought but not kept).
constexpr int REPLAY_LAST_FRAME = REPLAY_FRAMES - 1;
constexpr uint16_t REPLAY_MAGIC = 2000;
constexpr uint8_t REPLAY_SLOT_NONE = 255;
constexpr int REPLAY_SLOTS = 100;

// The replay file, little-endian, written and read field by field:
//   0 magic u16, 2 reserved u16, 4 fighter[0] i32, 8 fighter[1] i32,
//   12 colour[0], 13 colour[1], 14 rounds, 15 stage, 16 training_life,
//   17 training_power, 18 show_damage (u8 each), 19 inputs (54000 x 2 bytes),
//   108019 padding u8, 108020 frame_count u16, 108022 padding u16.
constexpr size_t REPLAY_FILE_SIZE = 108024;
constexpr size_t REPLAY_HEADER_SIZE = 19;  // magic .. show_damage
constexpr size_t REPLAY_INPUTS_OFFSET = 19;
constexpr size_t REPLAY_TRAILER_OFFSET = 108019;  // padding, frame_count, padding
constexpr size_t REPLAY_TRAILER_SIZE = 5;

// Ranges of a replay the game accepts: anything else is a damaged or foreign
// file, since every value goes on to index pictures and tables.
constexpr uint8_t REPLAY_MAX_COLOUR = 3;
constexpr uint8_t REPLAY_MAX_ROUNDS = 2;
constexpr uint8_t REPLAY_MAX_STAGE = 23;
constexpr uint8_t REPLAY_MAX_TRAINING_LIFE = 10;
constexpr uint8_t REPLAY_MAX_TRAINING_POWER = 9;

struct ReplayData {
    uint16_t magic;                    // REPLAY_MAGIC in every replay
    int32_t fighter[2];                // fighter id of side 0 and side 1
    uint8_t colour[2];                 // colour variant 0..3
    uint8_t rounds;                    // rounds to win minus 1
    uint8_t stage;                     // stage id 0..23
    uint8_t training_life;             // life refill level 0..10, 0 = off
    uint8_t training_power;            // power refill level 0..9, 0 = off
    uint8_t show_damage;               // 1 = the banners show the damage percent
    uint8_t inputs[REPLAY_FRAMES][2];  // [frame][side]: bit j = input line j held, j = 0..7
    uint16_t frame_count;              // fight frames recorded; 54000 while recording
};

// The fields of a replay file other than its inputs, as the slot scan reads them.
struct ReplayHeader {
    int32_t fighter[2];
    uint8_t colour[2];
    uint8_t rounds;
    uint8_t stage;
    uint8_t training_life;
    uint8_t training_power;
    uint8_t show_damage;
    uint16_t frame_count;
};

// The one replay in memory.
extern ReplayData ReplayBuffer;
// Slot 0..99 being recorded; REPLAY_SLOT_NONE when none.
extern uint8_t ReplayRecordSlot;
// Slot 0..99 being played back; REPLAY_SLOT_NONE when none. At most one of
// the two slots is set.
extern uint8_t ReplayPlaySlot;
// Frame index into ReplayBuffer.inputs; 0 when a recording or playback begins.
extern uint16_t ReplayFrame;

// The game path of a slot's file, "replay\dataNN.rep"; out holds at least 20
// bytes. Returns false for a slot outside 0..99.
constexpr size_t REPLAY_PATH_SIZE = 20;
bool ReplayFilePath(int32_t slot, char* out);

// The file's bytes of a replay (REPLAY_FILE_SIZE of them into out).
void EncodeReplay(const ReplayData* replay, uint8_t* out);
// Checks the header fields and the frame count of a replay file: head holds
// its first REPLAY_HEADER_SIZE bytes, trailer the REPLAY_TRAILER_SIZE bytes at
// REPLAY_TRAILER_OFFSET. Returns null for a valid replay and fills out; else
// the reason, with out untouched.
const char* DecodeReplayHeader(const uint8_t* head, const uint8_t* trailer, ReplayHeader* out);
// A whole replay file from its bytes: null and out filled when the size is
// REPLAY_FILE_SIZE and the header is valid; else the reason, out untouched.
const char* DecodeReplay(const uint8_t* data, size_t size, ReplayData* out);

// The slot files are player files (shell/file_util.h): only regular files
// are read, and one that is there but cannot be read is held back from saves
// until the player chooses its slot for a new recording.
//
// The slot scan: whether the slot's file is a valid replay, its header and
// frame count into out. A missing file is an empty slot, silently; an
// unreadable or damaged one also gets a line on stderr.
bool CheckReplaySlot(int32_t slot, ReplayHeader* out);
// Reads and checks the slot's whole file into out. A file that is missing,
// unreadable or not a valid replay leaves out untouched, gets a line on
// stderr and gives false.
bool LoadReplaySlot(int32_t slot, ReplayData* out);
// The player chose the slot for a new recording, which replaces whatever file
// is there, even one that could not be read: its hold is lifted.
void ReleaseReplaySlot(int32_t slot);

// Battle passes. RefillReplayGauges runs early in each fight frame and
// refills both fighters from the replay header's training levels, in replay
// mode; RecordReplayFrame runs right after input sampling, stores the human
// sides' held lines while recording and advances ReplayFrame.
void RefillReplayGauges(BattleWorld* world);
void RecordReplayFrame(BattleWorld* world);
// The training refill itself, shared with training mode: on a frame where a
// combo has just ended or both fighters stand, life goes to level tenths of
// the maximum and power to level thousands (a level of 0 refills nothing).
void RefillGaugesToLevels(BattleWorld* world, uint8_t life_level, uint8_t power_level);
// At every match end: writes the replay being recorded to its slot's file
// (creating the "replay" folder) as a player file, replacing the old file
// only once the new one is complete. Does nothing unless recording.
void SaveReplayFile();
