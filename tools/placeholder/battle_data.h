#pragma once
// The placeholder files a battle reads but the HUD and its sounds
// (hud_sound_data.h): the stage and effect pictures, every fighter's
// pictures, palette, box table and voices, ran's box file and the fight
// music.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/records.h"
#include "tools/placeholder/placeholder.h"

// Everything, for every fighter with code of its own.
bool WriteBattleData(const std::string& root);

// The parts, for a program that needs only the fighters it plays: the
// files every battle reads but the HUD's, and one fighter's files.
bool WriteSharedBattleData(const std::string& root);
bool WriteFighterData(const std::string& root, int32_t fighter_id);

// The generic box frame every fighter set gets (sprite pixels): the body, an
// attack and a clash box ahead at arm height, the vulnerable box around the
// body.
BoxFrame PlaceholderBoxFrame(int16_t vulnerable_half_width);
// A box table file of these frames.
ByteBuffer BoxTableOf(const std::vector<BoxFrame>& frames);

// A fighter's own box table, written where the battle reads it: the frames
// its states show fit their poses (fighter_figures.h); every other frame k
// (its objects') is frame_of(k).
bool WriteFighterBoxTable(const std::string& root, int32_t fighter_id, BoxFrame (*frame_of)(int32_t));

// Box frames first..last, both included.
struct FrameRange {
    int32_t first;
    int32_t last;
};
bool InFrameRanges(int32_t frame, const FrameRange* ranges, size_t count);
template <size_t N>
bool InFrameRanges(int32_t frame, const FrameRange (&ranges)[N]) {
    return InFrameRanges(frame, ranges, N);
}

// An object's frame: an attack and a clash box around the object's own
// point (half sizes), nothing else.
BoxFrame ObjectStrikeBoxFrame(int16_t attack_half_width = 24, int16_t attack_half_height = 20,
                              int16_t clash_half_width = 20, int16_t clash_half_height = 16);

// An object's frame sized to its picture: attack and vulnerable boxes of the
// half sizes around the object's own point, a clash box a little inside them.
BoxFrame ObjectBoxFrame(int16_t half_width, int16_t half_height);
