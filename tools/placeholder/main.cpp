// Placeholder data generator: writes every file the game reads so far,
// made from pictures and sounds generated here, into a folder. Each area's
// files come from a writer of its own, on the helpers of placeholder.h.
//
//   placeholder FOLDER
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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
#include "tools/placeholder/replay_options_data.h"
#include "tools/placeholder/story_data.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int PALETTE_ROWS = 4;  // colour variants 0..3

// The title backdrop: soft diagonal bands with a ring in the middle.
Picture TitlePicture() {
    Picture p = MakePicture(WIDTH, HEIGHT, 0);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const double band = 0.5 + 0.5 * std::sin((x + 2 * y) / 40.0);
            const double dx = x - WIDTH / 2.0, dy = y - HEIGHT / 2.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double ring = std::exp(-(d - 150.0) * (d - 150.0) / 300.0);
            const double v = 40 + 60 * band + 150 * ring;
            p.px[y * WIDTH + x] = static_cast<uint8_t>(v < 1 ? 1 : (v > 255 ? 255 : v));
        }
    }
    return p;
}

// The title archive and palette (the start-up benchmark draws image 0) and
// the title music: the kit tells the format by content, so a wave serves as
// the placeholder track.
bool WriteTitleData(const std::string& root) {
    uint8_t colours[1024];
    ByteBuffer palette;
    for (int v = 0; v < PALETTE_ROWS; ++v) {
        MakeColours(v, colours);
        AppendPaletteRow(&palette, colours);
    }
    MakeColours(0, colours);
    std::vector<ByteBuffer> title_images = {PictureBitmap(TitlePicture(), colours)};
    AddTitleCaptions(&title_images);
    ByteBuffer tune;
    MakeTune(&tune, 1.0);
    return WriteImageArchiveFile(root + "/data/tit.bin", title_images) &&
           WritePlaceholderFile(root + "/data/tit.pal", palette) &&
           WritePlaceholderFile(root + "/music/title.dat", tune);
}

}  // namespace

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
