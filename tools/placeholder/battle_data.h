#pragma once
// The placeholder files a battle reads: the HUD, stage and effect pictures,
// every fighter's pictures, palette, box table and voices, ran's box file,
// the system, announcer and effect sounds and the fight music.
#include <string>

bool WriteBattleData(const std::string& root);
