#pragma once
// What every writer of the placeholder generator shares: the files of the
// set, colour tables and palette files, 8-bit pictures painted by colour
// index, picture and sound archives, and soft tones. Text set in the kit's
// font is in labels.h.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/archive_write.h"

// ---- files ----

// Writes a file of the generated set, making its folder; false (with a line
// on stderr) when it cannot be written.
bool WritePlaceholderFile(const std::string& path, const ByteBuffer& bytes);

// Image and sound archives of the bitmaps or waves in order. The shared forms
// let entries that show the same thing share one data block: entry i holds
// bitmap (or wave) blocks[i].
bool WriteImageArchiveFile(const std::string& path, const std::vector<ByteBuffer>& bitmaps);
bool WriteSharedImageArchiveFile(const std::string& path, const std::vector<ByteBuffer>& bitmaps,
                                 const std::vector<uint32_t>& blocks);
bool WriteSoundArchiveFile(const std::string& path, const std::vector<ByteBuffer>& waves);
bool WriteSharedSoundArchiveFile(const std::string& path, const std::vector<ByteBuffer>& waves,
                                 const std::vector<uint32_t>& blocks);

// ---- colours ----
// A colour table holds 256 entries of blue, green, red and a spare byte, as
// a bitmap's does; index 0 is black, which the kit does not draw.

// Entry index as red, green, blue from 0 to 1. Any entry but 0 is kept off
// pure black, so nothing but index 0 is ever transparent.
void SetColour(uint8_t colours[1024], int index, double r, double g, double b);
// The same from bytes, 0 to 255.
void SetInk(uint8_t colours[1024], int index, int r, int g, int b);

// The title's table, running from deep blue through violet to warm white,
// with the hue turned a little for each colour variant.
void MakeColours(int variant, uint8_t colours[1024]);

// A palette file's row for the table, appended to the file.
void AppendPaletteRow(ByteBuffer* file, const uint8_t colours[1024]);
// A palette file of the one row.
ByteBuffer PaletteFileOf(const uint8_t colours[1024]);

// ---- pictures ----

// An 8-bit picture being painted, by colour index, top row first.
struct Picture {
    int w;
    int h;
    std::vector<uint8_t> px;
};

Picture MakePicture(int w, int h, uint8_t fill);
// Painting clipped to the picture: a filled box with inclusive corners, its
// outline, a border inside the picture's edge, a filled disc.
void FillBox(Picture* p, int x1, int y1, int x2, int y2, uint8_t index);
void OutlineBox(Picture* p, int x1, int y1, int x2, int y2, uint8_t index);
void Border(Picture* p, int thickness, uint8_t index);
void FillDisc(Picture* p, int cx, int cy, int r, uint8_t index);
// The picture as an 8-bit bitmap with the colour table.
ByteBuffer PictureBitmap(const Picture& p, const uint8_t colours[1024]);

// A fighter's code in capitals, as the labels show it.
std::string CodeInCapitals(int32_t fighter_id);

// ---- sounds ----
constexpr int SOUND_RATE = 22050;

// A mono 16-bit wave of soft tones one after another, each note_samples
// long, with a rise and fall so the notes do not click.
void BuildToneSequence(const double* notes, int count, int note_samples, int rate, double loudness, ByteBuffer* out);
// One soft tone sliding from one pitch to another over ms milliseconds.
ByteBuffer SlidingTone(double from_hz, double to_hz, int ms, double loudness);
// A short looping tune, a rising arpeggio of soft tones; pitch scales every
// note (1.0 for the title's).
void MakeTune(ByteBuffer* out, double pitch);
