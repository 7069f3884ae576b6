#pragma once
// The battle load: everything a battle reads, in one frame, and the box
// frames of every fighter sprite with the two files they come from.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/battle.h"
#include "fighters/roster.h"

struct GameState;

// One fighter's files: image archive, palette file, fighter box table, voice
// archive and a spare field, each a zero-terminated game path.
constexpr int FIGHTER_FILE_NAME_SIZE = 20;
struct FighterFiles {
    char images[FIGHTER_FILE_NAME_SIZE];
    char palette[FIGHTER_FILE_NAME_SIZE];
    char box_table[FIGHTER_FILE_NAME_SIZE];
    char voices[FIGHTER_FILE_NAME_SIZE];
    char spare[FIGHTER_FILE_NAME_SIZE];
};
static_assert(sizeof(FighterFiles) == 100);

// "<folder><code><ending>" into a file-name field, zero-filled.
constexpr void PutFighterFileName(char* field, const char* folder, const char* code, const char* ending) {
    int n = 0;
    for (const char* p = folder; *p != '\0'; ++p) field[n++] = *p;
    for (const char* p = code; *p != '\0'; ++p) field[n++] = *p;
    for (const char* p = ending; *p != '\0'; ++p) field[n++] = *p;
    while (n < FIGHTER_FILE_NAME_SIZE) field[n++] = '\0';
}

// Every row follows one pattern from the fighter code.
constexpr std::array<FighterFiles, FIGHTER_IDS> MakeFighterFileTable() {
    std::array<FighterFiles, FIGHTER_IDS> table{};
    for (int id = 0; id < FIGHTER_IDS; ++id) {
        PutFighterFileName(table[id].images, "data/", FighterCodeTable[id], ".bin");
        PutFighterFileName(table[id].palette, "data/", FighterCodeTable[id], ".pal");
        PutFighterFileName(table[id].box_table, "data/", FighterCodeTable[id], ".dat");
        PutFighterFileName(table[id].voices, "wave/", FighterCodeTable[id], ".bin");
        PutFighterFileName(table[id].spare, "", "", "");
    }
    return table;
}

// By fighter id: "data/ran.bin", "data/ran.pal", "data/ran.dat", "wave/ran.bin" for ran.
inline constexpr std::array<FighterFiles, FIGHTER_IDS> FighterFileTable = MakeFighterFileTable();
// Voices of each fighter's voice archive, each given its volume at load.
extern const uint8_t VoiceCountTable[FIGHTER_IDS];
// (BoxFrameCountTable, the frames of each fighter box table, is in battle/services.h.)

// Colour variants of a fighter's pictures: the rows of its palette file.
constexpr int32_t COLOUR_VARIANTS = 4;
// Every battle is fought on this stage, whatever was chosen.
constexpr uint8_t BATTLE_STAGE = 2;

// The load phase: the steps in order, then phase BATTLE_PHASE_MATCH_INIT.
// A failing archive sets exit code EXIT_LOAD_FAILED and the load goes on;
// a bad match set-up stops it with that exit code before anything is read.
void LoadBattle(GameState* game, BattleWorld* world);

// Whether the fighter id has a box file beside its box table.
bool FighterHasBoxFile(int32_t fighter_id);

// "boc/ran_box.txt" for ran; false when it does not fit `size`.
bool BoxFilePath(int32_t fighter_id, char* out, size_t size);

// A fighter's box frames: all 1000 cleared, then the fighter box table and
// the box file read over them, then every frame from the table's count on
// cleared again. A missing box table or box file is no error.
void LoadFighterBoxFrames(Fighter* fighter, int32_t fighter_id);

// Reads box-file text over frames 0, 1, ... of `frames` (at most frame_limit)
// by the box-file grammar and returns the frames it wrote; a frame cut off by
// the end of the text has its missing numbers 0, and frames past the limit
// are ignored.
int32_t ReadBoxFileText(BoxFrame* frames, int32_t frame_limit, const uint8_t* text, size_t size);
