#pragma once
// The placeholder files a battle reads but the HUD and its sounds
// (hud_sound_data.h): the stage and effect pictures, every fighter's
// pictures, palette, box table and voices, ran's box file and the fight
// music.
#include <cstdint>
#include <string>

// Everything, for every fighter with code of its own.
bool WriteBattleData(const std::string& root);

// The parts, for a program that needs only the fighters it plays: the
// files every battle reads but the HUD's, and one fighter's files.
bool WriteSharedBattleData(const std::string& root);
bool WriteFighterData(const std::string& root, int32_t fighter_id);
