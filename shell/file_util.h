#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Game paths are written with "\" as the folder separator ("data\prm.bin");
// this turns them into the host's "/" form, keeping the case as given.
// Returns false when the path does not fit into out (size bytes with the
// terminating zero).
bool ToHostPath(const char* game_path, char* out, size_t size);

// What became of an attempt to open or read a game file.
enum GameFileStatus : int32_t {
    GAME_FILE_OK = 0,
    GAME_FILE_MISSING = 1,     // there is no such file (or no folder it could be in)
    GAME_FILE_UNREADABLE = 2,  // something is there but cannot be read: no permission, a read error,
                               // or a folder, FIFO or device in the file's place
};

// Opens a game file for reading (binary). Only a regular file is opened: a
// folder, FIFO or device is refused at once, without waiting on it (a FIFO
// would otherwise block the game until something writes into it). Returns
// null on failure with *status MISSING or UNREADABLE and *reason a short
// text for the caller's stderr line ("No such file or directory", "a FIFO,
// not a regular file"). Either out pointer may be null.
FILE* OpenGameFileToRead(const char* game_path, GameFileStatus* status, const char** reason);

// Opens a game file by its game path with an fopen mode. A reading mode
// ("r", "rb") goes through OpenGameFileToRead and says on stderr why a file
// that is there could not be opened, since a caller may take null for a
// missing file and say nothing.
FILE* OpenGameFile(const char* game_path, const char* mode);

// Writes size bytes as the whole new content of the file: first into a
// temporary file in the same folder, flushed to the disk, then renamed over
// the old one, and the folder flushed after the rename; so a crash, a full
// disk or a power cut leaves the old file or the new one, never a part.
// The temporary file has a name of its own for each save, created
// exclusively, so nothing left in the folder can block or spoil a save;
// temporary files of saves cut off in runs that have ended are cleared.
// A symbolic link is written through: its target gets the new content and
// the link stays. The replaced file keeps its permission bits.
// Returns false (errno telling why, and any old file untouched) when
// anything fails.
bool WriteFileAtomically(const char* game_path, const void* data, size_t size);

// Writes all size bytes to an open file descriptor, going on after a short
// write; false (errno telling why) when the rest cannot be written.
bool WriteAll(int fd, const void* data, size_t size);

// Size in bytes of an open file, or -1 when it cannot be told. The read
// position is left at the start.
long FileSizeOf(FILE* file);

// ---- Player files ----------------------------------------------------------
// The files that keep what players did: the settings, the play record, the
// learning tables and the replays. A player file that is there but cannot be
// read must never be replaced by the defaults the game ran on instead, so
// the reader keeps a record, for the whole run, of the files that may not be
// written back, and the saver consults it.

// Read and save attempts: a read or write error is tried again from the
// start this often before the file counts as failed.
constexpr int PLAYER_FILE_TRIES = 10;

// Reads a player file whole (regular files only, see OpenGameFileToRead):
// - GAME_FILE_OK: the first min(capacity, length) bytes are in out, and
//   *length is the file's length, which may be more than capacity (pass a
//   capacity one byte above the expected size to tell a longer file).
// - GAME_FILE_MISSING: nothing is said; the caller takes its defaults, and
//   the file may be created by SavePlayerFile.
// - GAME_FILE_UNREADABLE: one line on stderr names the file and the reason;
//   the caller takes its defaults, and the file is held back: SavePlayerFile
//   leaves it as it is for the rest of the run (or until a later read of it
//   succeeds or finds it gone).
GameFileStatus ReadPlayerFile(const char* game_path, void* out, size_t capacity, uint64_t* length);

// False for a file that the last ReadPlayerFile of it could not read.
bool MayWritePlayerFile(const char* game_path);

// Saves a player file with WriteFileAtomically. A held-back file is not
// written (false, nothing said). A save that fails says so on stderr with
// the path and the reason; the previous file stays as it was.
bool SavePlayerFile(const char* game_path, const void* data, size_t size);

// The player asked for the file to be replaced (a replay slot chosen for a
// new recording): a hold from an earlier read of it is lifted, so the next
// SavePlayerFile writes it.
void ReleasePlayerFile(const char* game_path);

// Forgets which files were held back, for tests that run several program
// lifetimes in one process.
void ForgetHeldPlayerFiles();
