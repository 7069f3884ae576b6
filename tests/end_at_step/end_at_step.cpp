// The game itself (shell/main.cpp on the game library) with link-time
// substitutes that send it an end from outside at a named step of its
// start-up, so a test meets each step every time, whatever the machine's
// speed. QV_END_AT names the step and the signal, as "STEP SIGNAL":
//
//   before-display  as the window title is set, before the kit starts
//   display-open    right after SDL opened the display, before the window
//   kit-start       with the window made, as the kit opens its sound
//   settings-read   once the settings file is read, before the play record
//   title-load      as the title scene loads its pictures
//
// and SIGNAL is TERM, INT or HUP. The signal is raised on the game's own
// thread, so it has been handled before the step goes on.
#include <SDL2/SDL.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool Raised = false;

// Raises the named signal once, when step is the one QV_END_AT names.
void EndAt(const char* step) {
    const char* wanted = std::getenv("QV_END_AT");
    if (Raised || wanted == nullptr) return;
    const size_t length = std::strlen(step);
    if (std::strncmp(wanted, step, length) != 0 || wanted[length] != ' ') return;
    const char* name = wanted + length + 1;
    const int signal_number = std::strcmp(name, "TERM") == 0  ? SIGTERM
                              : std::strcmp(name, "INT") == 0 ? SIGINT
                              : std::strcmp(name, "HUP") == 0 ? SIGHUP
                                                              : 0;
    if (signal_number == 0) std::abort();  // a test asked for something else
    Raised = true;
    std::raise(signal_number);
}

}  // namespace

// Each __wrap_ stands in for the function of the mangled name after it (see
// the program's link options); __real_ is the game's own.
extern "C" {
int __real__Z18SetMainWindowTitlePKc(const char* title);
int __real_SDL_Init(Uint32 flags);
void __real__Z13KitAudioStartb(bool use_device);
int32_t __real__Z14ReadPlayerFilePKcPvmPm(const char* game_path, void* out, size_t capacity, uint64_t* length);
int32_t __real__Z17LoadArchiveImagesPiiPKcS1_i(int32_t* handles, int32_t capacity, const char* archive_path,
                                               const char* palette_path, int32_t palette_row);

int __wrap__Z18SetMainWindowTitlePKc(const char* title) {
    EndAt("before-display");
    return __real__Z18SetMainWindowTitlePKc(title);
}

int __wrap_SDL_Init(Uint32 flags) {
    const int result = __real_SDL_Init(flags);
    EndAt("display-open");
    return result;
}

void __wrap__Z13KitAudioStartb(bool use_device) {
    EndAt("kit-start");
    __real__Z13KitAudioStartb(use_device);
}

int32_t __wrap__Z14ReadPlayerFilePKcPvmPm(const char* game_path, void* out, size_t capacity, uint64_t* length) {
    const int32_t status = __real__Z14ReadPlayerFilePKcPvmPm(game_path, out, capacity, length);
    if (std::strcmp(game_path, "Quorvane.ini") == 0) EndAt("settings-read");
    return status;
}

int32_t __wrap__Z17LoadArchiveImagesPiiPKcS1_i(int32_t* handles, int32_t capacity, const char* archive_path,
                                               const char* palette_path, int32_t palette_row) {
    if (std::strcmp(archive_path, "data\\tit.bin") == 0) EndAt("title-load");
    return __real__Z17LoadArchiveImagesPiiPKcS1_i(handles, capacity, archive_path, palette_path, palette_row);
}
}
