#pragma once
// The placeholder files a battle reads: the HUD, stage and effect pictures,
// every fighter's pictures, palette, box table and voices, ran's box file,
// the system, announcer and effect sounds and the fight music.
#include <cstdint>
#include <string>

// Everything, for every fighter with code of its own.
bool WriteBattleData(const std::string& root);

// The parts, for a test that needs only the fighters it plays: the files
// every battle reads, and one fighter's files.
bool WriteSharedBattleData(const std::string& root);
bool WriteFighterData(const std::string& root, int32_t fighter_id);
