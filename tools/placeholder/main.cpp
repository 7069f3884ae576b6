// Placeholder data generator: writes every file the game reads so far,
// made from pictures and sounds generated here, into a folder.
//
//   placeholder FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "replay_options_data.h"
#include "shell/archive_format.h"
#include "shell/archive_write.h"
#include "shell/file_util.h"
#include "tools/placeholder/battle_data.h"
#include "tools/placeholder/effect_pictures.h"
#include "tools/placeholder/hud_sound_data.h"
#include "tools/placeholder/placeholder.h"
#include "tools/placeholder/placeholder_files.h"
#include "tools/placeholder/story_data.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int PALETTE_ROWS = 4;  // colour variants 0..3

}  // namespace

// A colour table running from deep blue through violet to warm white, with
// the hue turned a little for each colour variant. Index 0 stays black: the
// kit draws black as transparent.
void MakeColours(int variant, uint8_t colours[1024]) {
    for (int i = 0; i < 256; ++i) {
        double t = i / 255.0;
        double shift = variant * 0.9;
        double r = 0.5 + 0.5 * std::sin(6.0 * t + 4.0 + shift);
        double g = 0.35 + 0.35 * std::sin(5.0 * t + 2.5 + shift);
        double b = 0.55 + 0.45 * std::sin(4.0 * t + 1.0 + shift);
        double light = 0.25 + 0.75 * t;
        colours[4 * i] = static_cast<uint8_t>(255 * b * light);
        colours[4 * i + 1] = static_cast<uint8_t>(255 * g * light);
        colours[4 * i + 2] = static_cast<uint8_t>(255 * r * light);
        colours[4 * i + 3] = 0;
    }
    colours[0] = colours[1] = colours[2] = 0;
}

namespace {

// The title backdrop: soft diagonal bands with a ring in the middle.
void MakeTitlePixels(std::vector<uint8_t>* pixels) {
    pixels->resize(WIDTH * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            double band = 0.5 + 0.5 * std::sin((x + 2 * y) / 40.0);
            double dx = x - WIDTH / 2.0, dy = y - HEIGHT / 2.0;
            double d = std::sqrt(dx * dx + dy * dy);
            double ring = std::exp(-(d - 150.0) * (d - 150.0) / 300.0);
            double v = 40 + 60 * band + 150 * ring;
            (*pixels)[y * WIDTH + x] = static_cast<uint8_t>(v < 1 ? 1 : (v > 255 ? 255 : v));
        }
    }
}

}  // namespace

void MakeTune(ByteBuffer* out, double pitch) {
    const int rate = 22050;
    double notes[] = {220.0, 277.18, 329.63, 440.0, 329.63, 277.18};
    for (double& f : notes) f *= pitch;
    BuildToneSequence(notes, 6, rate / 4, rate, 6000, out);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: placeholder FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];

    // Title archive and palette (the start-up benchmark draws image 0).
    uint8_t colours[1024];
    ByteBuffer palette;
    for (int v = 0; v < PALETTE_ROWS; ++v) {
        MakeColours(v, colours);
        uint8_t row[PALETTE_ROW_SIZE];
        BuildPaletteRow(colours, row);
        palette.insert(palette.end(), row, row + PALETTE_ROW_SIZE);
    }
    MakeColours(0, colours);
    std::vector<uint8_t> pixels;
    MakeTitlePixels(&pixels);
    ByteBuffer bitmap;
    BuildBitmap8(WIDTH, HEIGHT, pixels.data(), colours, &bitmap);
    std::vector<ByteBuffer> title_images = {bitmap};
    AddTitleCaptions(&title_images);
    ByteBuffer archive;
    BuildImageArchive(title_images, &archive);

    // Music: the kit tells the format by content, so a wave serves as the
    // placeholder track.
    ByteBuffer tune;
    MakeTune(&tune, 1.0);

    bool ok = WritePlaceholderFile(root + "/data/tit.bin", archive) &&
              WritePlaceholderFile(root + "/data/tit.pal", palette) &&
              WritePlaceholderFile(root + "/music/title.dat", tune);
    ok = WriteBattleData(root) && ok;
    ok = WriteReplayAndOptionsData(root) && ok;
    ok = WriteEffectPictures(root) && ok;
    ok = WriteStoryData(root) && ok;
    ok = WriteFrontEntryData(root) && ok;
    ok = WriteHudSoundData(root) && ok;  // over the battle data's plain HUD and sounds
    return ok ? 0 : 1;
}
