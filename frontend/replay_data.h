#pragma once
// One replay: the match set-up and the held input lines of every fight frame.
// The same bytes are the replay file, so every offset below is file format.

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "replay files are the in-memory record byte for byte, little-endian");

constexpr int REPLAY_FRAMES = 54000;
constexpr uint16_t REPLAY_MAGIC = 2000;
constexpr uint8_t REPLAY_SLOT_NONE = 255;

struct ReplayData {
    uint16_t magic;  // 2000 in every replay
    uint16_t reserved;
    int32_t fighter[2];  // fighter id of side 0 and side 1
    uint8_t colour[2];
    uint8_t rounds;  // rounds to win minus 1
    uint8_t stage;
    uint8_t training_life;   // 0..10, 0 = off
    uint8_t training_power;  // 0..9, 0 = off
    uint8_t show_damage;
    uint8_t inputs[REPLAY_FRAMES][2];  // [frame][side]: bit j = input line j held, j = 0..7
    uint8_t padding1;
    uint16_t frame_count;  // fight frames recorded (54000 while recording)
    uint16_t padding2;
};
static_assert(sizeof(ReplayData) == 108024);
static_assert(offsetof(ReplayData, fighter) == 4);
static_assert(offsetof(ReplayData, colour) == 12);
static_assert(offsetof(ReplayData, rounds) == 14);
static_assert(offsetof(ReplayData, stage) == 15);
static_assert(offsetof(ReplayData, training_life) == 16);
static_assert(offsetof(ReplayData, show_damage) == 18);
static_assert(offsetof(ReplayData, inputs) == 19);
static_assert(offsetof(ReplayData, frame_count) == 108020);

struct BattleWorld;

// The one replay in memory.
extern ReplayData ReplayBuffer;
// Slot 0..99 being played back; REPLAY_SLOT_NONE when none.
extern uint8_t ReplayPlaySlot;
// Slot 0..99 being recorded; REPLAY_SLOT_NONE when none.
extern uint8_t ReplayRecordSlot;
// Frame index into ReplayBuffer.inputs; 0 when a recording or playback begins.
extern uint16_t ReplayFrame;

// Once per fight frame, after input sampling: stores the frame's held lines
// while recording and advances ReplayFrame.
void RecordReplayFrame(BattleWorld* world);
// Once per fight frame, early: the training refills of the replay header.
void RefillReplayGauges(BattleWorld* world);
// At every match end: writes the replay being recorded.
void SaveReplayFile();
