// Placeholder data generator: writes every file the game reads so far,
// made from pictures and sounds generated here, into a folder. Each area's
// files come from a writer of its own, on the helpers of placeholder.h.
//
//   placeholder FOLDER
#include <cstdio>
#include <string>

#include "tools/placeholder/battle_data.h"
#include "tools/placeholder/dem_data.h"
#include "tools/placeholder/esc_data.h"
#include "tools/placeholder/fan_data.h"
#include "tools/placeholder/han_data.h"
#include "tools/placeholder/front_entry_data.h"
#include "tools/placeholder/hud_sound_data.h"
#include "tools/placeholder/mik_data.h"
#include "tools/placeholder/mak_data.h"
#include "tools/placeholder/men_data.h"
#include "tools/placeholder/placeholder.h"
#include "tools/placeholder/ran_data.h"
#include "tools/placeholder/ray_data.h"
#include "tools/placeholder/sat_data.h"
#include "tools/placeholder/see_data.h"
#include "tools/placeholder/tig_data.h"
#include "tools/placeholder/title_data.h"
#include "tools/placeholder/replay_options_data.h"
#include "tools/placeholder/story_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: placeholder FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];
    bool ok = WriteTitleData(root);
    ok = WriteBattleData(root) && ok;
    ok = WriteRanData(root) && ok;  // over the generic set's ran
    ok = WriteFanData(root) && ok;  // over the generic set's fan
    ok = WriteHanData(root) && ok;  // over the generic set's han
    ok = WriteMikData(root) && ok;  // over the generic set's mik
    ok = WriteLitData(root) && ok;  // over the generic set's lit
    ok = WriteSatData(root) && ok;  // over the generic set's sat
    ok = WriteMakData(root) && ok;  // over the generic set's mak
    ok = WriteMenData(root) && ok;  // over the generic set's men
    ok = WriteTigData(root) && ok;  // over the generic set's tig
    ok = WriteDemData(root) && ok;  // over the generic set's dem
    ok = WriteTadData(root) && ok;  // over the generic set's tad
    ok = WriteEscData(root) && ok;  // over the generic set's esc
    ok = WriteSeeData(root) && ok;  // over the generic set's see
    ok = WriteRayData(root) && ok;  // over the generic set's ray
    ok = WriteReplayAndOptionsData(root) && ok;
    ok = WriteStoryData(root) && ok;
    ok = WriteFrontEntryData(root) && ok;
    ok = WriteHudSoundData(root) && ok;
    return ok ? 0 : 1;
}
