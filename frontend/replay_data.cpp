#include "frontend/replay_data.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/battle.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "fighters/roster.h"
#include "shell/file_util.h"
#include "shell/game_state.h"

ReplayData ReplayBuffer;
uint8_t ReplayRecordSlot = REPLAY_SLOT_NONE;
uint8_t ReplayPlaySlot = REPLAY_SLOT_NONE;
uint16_t ReplayFrame;

namespace {

constexpr int SAMPLED_LINES = 8;  // up, down, left, right, A, B, C, D
constexpr const char* REPLAY_FOLDER = "replay";

// Whole-file bytes of the one replay being saved or loaded; a replay is too
// large for the stack, and a frame must not allocate.
uint8_t FileBytes[REPLAY_FILE_SIZE + 1];

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int32_t Get32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// Reads a slot's whole file into FileBytes: its game path into path
// (REPLAY_PATH_SIZE bytes) and its length into length. Only a regular file
// is read; a missing one gives GAME_FILE_MISSING silently, one that is there
// but cannot be read GAME_FILE_UNREADABLE with its line on stderr (and it is
// held back from saves until the player records over it).
GameFileStatus ReadSlotFile(int32_t slot, char* path, uint64_t* length) {
    *length = 0;
    if (!ReplayFilePath(slot, path)) {
        std::snprintf(path, REPLAY_PATH_SIZE, "slot %d", static_cast<int>(slot));
        return GAME_FILE_MISSING;
    }
    // One byte more than a replay, so a file that grew is seen as too long.
    return ReadPlayerFile(path, FileBytes, sizeof FileBytes, length);
}

}  // namespace

bool ReplayFilePath(int32_t slot, char* out) {
    if (slot < 0 || slot >= REPLAY_SLOTS) return false;
    std::snprintf(out, REPLAY_PATH_SIZE, "replay\\data%02d.rep", static_cast<int>(slot));
    return true;
}

void EncodeReplay(const ReplayData* replay, uint8_t* out) {
    Put16(out + 0, replay->magic);
    Put16(out + 2, 0);
    Put32(out + 4, replay->fighter[0]);
    Put32(out + 8, replay->fighter[1]);
    out[12] = replay->colour[0];
    out[13] = replay->colour[1];
    out[14] = replay->rounds;
    out[15] = replay->stage;
    out[16] = replay->training_life;
    out[17] = replay->training_power;
    out[18] = replay->show_damage;
    for (int f = 0; f < REPLAY_FRAMES; ++f) {
        out[REPLAY_INPUTS_OFFSET + 2 * f] = replay->inputs[f][0];
        out[REPLAY_INPUTS_OFFSET + 2 * f + 1] = replay->inputs[f][1];
    }
    uint8_t* trailer = out + REPLAY_TRAILER_OFFSET;
    trailer[0] = 0;
    Put16(trailer + 1, replay->frame_count);
    Put16(trailer + 3, 0);
}

const char* DecodeReplayHeader(const uint8_t* head, const uint8_t* trailer, ReplayHeader* out) {
    const int32_t fighter0 = Get32(head + 4);
    const int32_t fighter1 = Get32(head + 8);
    const uint16_t frame_count = Get16(trailer + 1);
    if (Get16(head) != REPLAY_MAGIC) return "not a replay (wrong magic number)";
    if (!FighterHasCode(fighter0) || !FighterHasCode(fighter1)) return "fighter id out of range";
    // A fighter this build cannot pick would stand still through the whole
    // replay: the slot is not offered.
    static char unplayable[64];
    for (const int32_t id : {fighter0, fighter1}) {
        if (FighterPlayable(id)) continue;
        std::snprintf(unplayable, sizeof unplayable, "fighter %s cannot be picked in this build", FighterCodeTable[id]);
        return unplayable;
    }
    if (head[12] > REPLAY_MAX_COLOUR || head[13] > REPLAY_MAX_COLOUR) return "colour out of range";
    if (head[14] > REPLAY_MAX_ROUNDS) return "rounds out of range";
    if (head[15] > REPLAY_MAX_STAGE) return "stage out of range";
    if (head[16] > REPLAY_MAX_TRAINING_LIFE || head[17] > REPLAY_MAX_TRAINING_POWER)
        return "training level out of range";
    if (head[18] > 1) return "damage display switch out of range";
    if (frame_count < 1 || frame_count > REPLAY_FRAMES) return "frame count out of range";
    out->fighter[0] = fighter0;
    out->fighter[1] = fighter1;
    out->colour[0] = head[12];
    out->colour[1] = head[13];
    out->rounds = head[14];
    out->stage = head[15];
    out->training_life = head[16];
    out->training_power = head[17];
    out->show_damage = head[18];
    out->frame_count = frame_count;
    return nullptr;
}

const char* DecodeReplay(const uint8_t* data, size_t size, ReplayData* out) {
    if (size != REPLAY_FILE_SIZE) return "not a replay (wrong size)";
    ReplayHeader header;
    const char* reason = DecodeReplayHeader(data, data + REPLAY_TRAILER_OFFSET, &header);
    if (reason != nullptr) return reason;
    out->magic = REPLAY_MAGIC;
    for (int side = 0; side < 2; ++side) {
        out->fighter[side] = header.fighter[side];
        out->colour[side] = header.colour[side];
    }
    out->rounds = header.rounds;
    out->stage = header.stage;
    out->training_life = header.training_life;
    out->training_power = header.training_power;
    out->show_damage = header.show_damage;
    out->frame_count = header.frame_count;
    for (int f = 0; f < REPLAY_FRAMES; ++f) {
        out->inputs[f][0] = data[REPLAY_INPUTS_OFFSET + 2 * f];
        out->inputs[f][1] = data[REPLAY_INPUTS_OFFSET + 2 * f + 1];
    }
    return nullptr;
}

bool CheckReplaySlot(int32_t slot, ReplayHeader* out) {
    char path[REPLAY_PATH_SIZE];
    uint64_t length;
    // An empty slot has no file, which is no damage worth a line; an
    // unreadable one has had its line.
    if (ReadSlotFile(slot, path, &length) != GAME_FILE_OK) return false;
    const char* reason = length != REPLAY_FILE_SIZE
                             ? "not a replay (wrong size)"
                             : DecodeReplayHeader(FileBytes, FileBytes + REPLAY_TRAILER_OFFSET, out);
    if (reason != nullptr) std::fprintf(stderr, "%s: %s; the slot is shown empty\n", path, reason);
    return reason == nullptr;
}

bool LoadReplaySlot(int32_t slot, ReplayData* out) {
    char path[REPLAY_PATH_SIZE];
    uint64_t length;
    switch (ReadSlotFile(slot, path, &length)) {
    case GAME_FILE_OK: break;
    case GAME_FILE_MISSING:
        // Chosen from the list, so it was there at the scan.
        std::fprintf(stderr, "%s: %s; the replay is not played\n", path, std::strerror(ENOENT));
        return false;
    case GAME_FILE_UNREADABLE: return false;
    }
    const char* reason = DecodeReplay(FileBytes, length < sizeof FileBytes ? length : sizeof FileBytes, out);
    if (reason != nullptr) std::fprintf(stderr, "%s: %s; the replay is not played\n", path, reason);
    return reason == nullptr;
}

void ReleaseReplaySlot(int32_t slot) {
    char path[REPLAY_PATH_SIZE];
    if (ReplayFilePath(slot, path)) ReleasePlayerFile(path);
}

void RefillGaugesToLevels(BattleWorld* world, uint8_t life_level, uint8_t power_level) {
    Fighter* f0 = &world->fighters[0];
    Fighter* f1 = &world->fighters[1];
    const bool combo_ended = f0->combo_end == 1 || f1->combo_end == 1;
    const bool both_stand = f0->state.current == STATE_STAND && f1->state.current == STATE_STAND;
    if (!combo_ended && !both_stand) return;
    for (Fighter* f : {f0, f1}) {
        if (life_level > 0) {
            const uint16_t life = static_cast<uint16_t>(MaxLifeTable[FighterIdRow(f)] * life_level / 10);
            f->life = life;
            f->combo_start_life = life;
            f->shown_life = life;
        }
        if (power_level > 0) {
            f->power = static_cast<uint16_t>(power_level * 1000);
            f->shown_power = f->power;
        }
    }
}

void RefillReplayGauges(BattleWorld* world) {
    if (Game.game_mode != MODE_REPLAY) return;
    RefillGaugesToLevels(world, ReplayBuffer.training_life, ReplayBuffer.training_power);
}

void RecordReplayFrame(BattleWorld* world) {
    // Past the buffer's last frame every later fight frame ORs its lines into
    // that frame's bytes, as the file format says; playback never reads them
    // (it ends one frame before frame_count).
    if (Game.game_mode == MODE_REPLAY && ReplayRecordSlot != REPLAY_SLOT_NONE) {
        for (int side = 0; side < 2; ++side) {
            const Fighter* f = &world->fighters[side];
            if (f->player == nullptr || f->player->cpu != 0) continue;
            for (int j = 0; j < SAMPLED_LINES; ++j) {
                if (f->held[j] == 1) ReplayBuffer.inputs[ReplayFrame][side] |= static_cast<uint8_t>(1u << j);
            }
        }
    }
    if (ReplayFrame < ReplayBuffer.frame_count - 1 && ReplayFrame < REPLAY_LAST_FRAME) ReplayFrame += 1;
}

void SaveReplayFile() {
    if (Game.game_mode != MODE_REPLAY || ReplayRecordSlot == REPLAY_SLOT_NONE) return;
    char path[REPLAY_PATH_SIZE];
    if (!ReplayFilePath(ReplayRecordSlot, path)) return;
    for (int side = 0; side < 2; ++side) {
        ReplayBuffer.fighter[side] = Game.players[side].fighter_id;
        ReplayBuffer.colour[side] = Game.players[side].colour;
    }
    ReplayBuffer.rounds = Game.rounds;
    ReplayBuffer.stage = Game.stage;
    ReplayBuffer.training_life = Game.training_life;
    ReplayBuffer.training_power = Game.training_power;
    ReplayBuffer.show_damage = Game.show_damage;
    ReplayBuffer.frame_count = ReplayFrame;
    EncodeReplay(&ReplayBuffer, FileBytes);
    // The folder lives beside the settings file and may not exist yet.
    char folder[16];
    if (ToHostPath(REPLAY_FOLDER, folder, sizeof folder) && mkdir(folder, 0777) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "%s: the folder cannot be made (%s); the replay is not saved\n", REPLAY_FOLDER,
                     std::strerror(errno));
        return;
    }
    // Says why on stderr when it fails; the older file stays.
    SavePlayerFile(path, FileBytes, REPLAY_FILE_SIZE);
}
