// Placeholder data of the replay menu and the options scene: the picture
// archives with their palettes, the menu sounds and the options music. The
// pictures carry readable labels in the kit's own text; portraits carry none.
#include "tools/placeholder/replay_options_data.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/object_pictures.h"
#include "tools/placeholder/placeholder.h"

namespace {

// The backdrop's size; Backdrop indexes px as y * SCREEN_W + x, so it relies on the picture being
// made exactly this wide.
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

// Palette indexes shared by every picture made here.
constexpr uint8_t INK = 1;           // label text
constexpr uint8_t PLATE = 2;         // behind labels
constexpr uint8_t PLATE_EDGE = 3;    // the plate's border
constexpr uint8_t BAR = 4;           // volume ticks
constexpr uint8_t SKIN = 5;          // faces of the portraits
constexpr uint8_t SHADE_FIRST = 16;  // 16..255: a ramp for backdrops and portraits

// Black stays black (the kit's transparent colour); the ramp runs from deep
// teal to pale gold.
void MakePalette(uint8_t colours[1024]) {
    // Every entry starts black, so indexes 6..15, which nothing below sets, stay black.
    for (int i = 0; i < 256; ++i) SetColour(colours, i, 0, 0, 0);
    SetColour(colours, INK, 250 / 255.0, 250 / 255.0, 240 / 255.0);
    SetColour(colours, PLATE, 30 / 255.0, 44 / 255.0, 70 / 255.0);
    SetColour(colours, PLATE_EDGE, 110 / 255.0, 140 / 255.0, 190 / 255.0);
    SetColour(colours, BAR, 120 / 255.0, 230 / 255.0, 90 / 255.0);
    SetColour(colours, SKIN, 0.9, 0.74, 0.6);
    for (int i = SHADE_FIRST; i < 256; ++i) {
        // t runs from 0 at index 16 to 1 at index 255 over 239 steps; for example index 135 gives
        // t ≈ 0.498, so red is (20 + 49.6) / 255 ≈ 0.27 and green (60 + 74.7) / 255 ≈ 0.53.
        const double t = (i - SHADE_FIRST) / 239.0;
        SetColour(colours, i, (20 + 200 * t * t) / 255, (60 + 150 * t) / 255, (80 + 60 * std::sin(3 * t)) / 255);
    }
}

// A label: text on a bordered plate (or on nothing, where the picture
// should let the page show through), size points high, centred.
Picture Label(const char* text, int w, int h, int size, bool plate = true) {
    // Without a plate the ground is index 0, black, so only the text shows.
    Picture p = MakePicture(w, h, plate ? PLATE : 0);
    if (plate) Border(&p, 1, PLATE_EDGE);
    DrawText(&p, text, size, 0, 0, w, h, INK);
    return p;
}

// Several lines of text, top-left aligned, on a transparent ground.
Picture TextBlock(const std::vector<std::string>& lines, int w, int h) {
    Picture p = MakePicture(w, h, 0);
    // Line i starts 4 + 20 * i pixels down at 16 points, so a 64-high block holds three lines, at
    // 4, 24 and 44.
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(&p, lines[i].c_str(), 16, 4, 4 + 20 * static_cast<int>(i), w - 4, 20, INK, TEXT_LEFT);
    return p;
}

// A full-screen backdrop: slow waves of the ramp, different per scene.
Picture Backdrop(double turn) {
    Picture p = MakePicture(SCREEN_W, SCREEN_H, 0);
    for (int y = 0; y < SCREEN_H; ++y) {
        for (int x = 0; x < SCREEN_W; ++x) {
            // v stays within 0..1 (two 0.25 swings around 0.5), so the index runs from 76 to 196,
            // inside the ramp; turn shifts both waves, so each scene's backdrop differs.
            const double v = 0.5 + 0.25 * std::sin(x / 53.0 + turn) + 0.25 * std::cos((x + y) / 71.0 - turn);
            p.px[y * SCREEN_W + x] = static_cast<uint8_t>(SHADE_FIRST + 60 + 120 * v);
        }
    }
    return p;
}

// A portrait: a head and shoulders in a tone of the ramp, without words
// (the page draws portraits mirrored; the fighter's name has a picture of
// its own).
Picture Portrait(int id) {
    Picture p = MakePicture(128, 128, 0);
    // The tone steps 37 ramp entries per id, wrapped into 120, so body stays within 86..205; for
    // example id 4 gives 86 + 148 % 120 = 114.
    const uint8_t body = static_cast<uint8_t>(SHADE_FIRST + 70 + (id * 37) % 120);
    // The shade is 50 below body and the highlight 40 above, so all three stay within 36..245 and
    // inside the ramp without wrapping the uint8_t.
    const OwnerInks inks{PLATE, body, static_cast<uint8_t>(body - 50), static_cast<uint8_t>(body + 40), SKIN};
    DrawBust(&p, 8, 10, 112, 118, id, inks);
    return p;
}

Picture Tick() {
    Picture p = MakePicture(8, 32, 0);
    // The bar covers columns 1 to 6 and rows 6 to 25 of the 8 × 32 picture; the rest stays clear.
    FillBox(&p, 1, 6, 6, 25, BAR);
    return p;
}

// Filler for the options indexes that get no picture of their own.
Picture Blank() { return MakePicture(8, 8, 0); }

// The options music: slow chords, looped by the game.
ByteBuffer OptionsTune() {
    const int rate = SOUND_RATE;
    const double chords[4][3] = {
        {261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}};
    std::vector<int16_t> samples;
    for (const auto& chord : chords) {
        // Each chord lasts rate samples, one second, and the four chords play in turn.
        for (int i = 0; i < rate; ++i) {
            double v = 0;
            for (double f : chord) v += std::sin(2 * 3.14159265 * f * i / rate);
            // Three sines sum to at most 3 in size, so the peak is 7500, within int16_t; the
            // half-sine over the second fades each chord in and out.
            samples.push_back(static_cast<int16_t>(2500 * v * std::sin(3.14159265 * i / rate)));
        }
    }
    ByteBuffer wave;
    BuildWave(samples.data(), samples.size(), rate, &wave);
    return wave;
}

// Every picture goes through the same colours, in order, so an archive entry's index equals its
// picture's index.
std::vector<ByteBuffer> Bitmaps(const std::vector<Picture>& pictures, const uint8_t colours[1024]) {
    std::vector<ByteBuffer> bitmaps;
    for (const Picture& p : pictures) bitmaps.push_back(PictureBitmap(p, colours));
    return bitmaps;
}

std::vector<Picture> ReplayMenuPictures() {
    std::vector<Picture> pictures;
    pictures.push_back(Backdrop(0.0));               // 0
    pictures.push_back(Label("SLOT", 128, 32, 20));  // 1
    for (int d = 0; d < 10; ++d) {                   // 2..11
        // A one-character string: the digit and its terminator.
        const char digit[2] = {static_cast<char>('0' + d), 0};
        pictures.push_back(Label(digit, 32, 32, 24));
    }
    for (int id = 0; id <= 20; ++id) pictures.push_back(Label(CodeInCapitals(id).c_str(), 128, 32, 20));  // 12..32
    pictures.push_back(Label("RECORD", 256, 64, 32));                                                     // 33
    pictures.push_back(Label("PLAY", 256, 64, 32));                                                       // 34
    return pictures;
}

// clang-format off
// Achievement names and what earns each, by achievement number.
const char* const ACHIEVEMENT_TEXT[39][2] = {
    {"CLEAR RAN", "Clear the story with ran."}, {"CLEAR HAT", "Clear the story with hat."},
    {"CLEAR PAT", "Clear the story with pat."}, {"CLEAR SEE", "Clear the story with see."},
    {"CLEAR RAY", "Clear the story with ray."}, {"CLEAR ZOV", "Clear the story with zov."},
    {"CLEAR MAR", "Clear the story with mar."}, {"CLEAR SHI", "Clear the story with shi."},
    {"CLEAR FAN", "Clear the story with fan."}, {"CLEAR MIK", "Clear the story with mik."},
    {"CLEAR MEN", "Clear the story with men."}, {"CLEAR HAN", "Clear the story with han."},
    {"CLEAR SAT", "Clear the story with sat."}, {"CLEAR TIG", "Clear the story with tig."},
    {"CLEAR ESC", "Clear the story with esc."}, {"CLEAR MAK", "Clear the story with mak."},
    {"CLEAR QIV", "Clear the story with qiv."}, {"CLEAR NAL", "Clear the story with nal."},
    {"CLEAR DEM", "Clear the story with dem."}, {"CLEAR LIT", "Clear the story with lit."},
    {"CLEAR TAD", "Clear the story with tad."}, {"VETERAN", "Win a match after|a hundred matches."},
    {"QUICK ROUND", "Win a round in under|900 fight frames."}, {"HEAVY COMBO", "Win a round with a|combo of 8000 damage."},
    {"LONG COMBO", "Win a round with a|combo of 30 hits."}, {"ONE BLOW", "Win a round with one|hit of 5000 damage."},
    {"TOP RATING", "Win a round rated|above 99."}, {"SURVIVOR", "Win a round after|taking an 8000 combo."},
    {"P2 UNTOUCHED", "Player 2 wins a round|without a clean hit."}, {"UNTOUCHED", "Win a round without|taking a clean hit."},
    {"STRAIGHT WIN", "Win a match without|losing a round."}, {"BEAT FNA", "Win a match against|fna."},
    {"CIRCLE ONE", "Clear the story with|the first circle."}, {"CIRCLE TWO", "Clear the story with|the second circle."},
    {"CIRCLE THREE", "Clear the story with|the third circle."}, {"CIRCLE FOUR", "Clear the story with|the fourth circle."},
    {"MIDNIGHT", "Finish a round|after midnight."}, {"TEN HOURS", "Fight for more than|ten hours."},
    {"FIFTY HOURS", "Fight for more than|fifty hours."},
};
// clang-format on

std::vector<std::string> SplitLines(const char* text) {
    // Starts with one empty line, so text without '|' gives one line and empty text one empty
    // line; each '|' opens a new line, and a trailing '|' leaves an empty last line.
    std::vector<std::string> lines(1);
    for (const char* c = text; *c; ++c) {
        if (*c == '|') {
            lines.emplace_back();
        } else {
            lines.back() += *c;
        }
    }
    return lines;
}

std::vector<Picture> OptionsPictures() {
    // 198 entries, all blank to start; the indexes never set below (0, 51 and 187) stay 8 × 8
    // clear pictures.
    std::vector<Picture> p(198, Blank());
    // Option names are 160 wide and values 128, both 32 high with 16-point text.
    auto item = [](const char* text) { return Label(text, 160, 32, 16); };
    auto value = [](const char* text) { return Label(text, 128, 32, 16); };
    p[1] = Backdrop(1.7);
    const char* entries[5] = {"GAME SETTINGS", "KEY CONFIG", "RECORDS", "ACHIEVEMENTS", "EXIT"};
    for (int i = 0; i < 5; ++i) p[2 + i] = Label(entries[i], 256, 64, 24);
    p[7] = item("DIFFICULTY");
    p[8] = value("EASY");
    p[9] = value("NORMAL");
    p[10] = value("HARD");
    p[11] = item("ROUNDS");
    p[12] = item("STAGE SCREENS");
    p[13] = item("LESS EFFECTS");
    p[14] = item("VOICE VOLUMES");
    p[15] = value("? ? ?");
    p[16] = value("EXTRA VOICE");
    p[17] = value("ANNOUNCER");
    p[18] = Tick();
    p[19] = item("SOUND VOLUME");
    p[20] = item("MUSIC VOLUME");
    p[21] = item("ANNOUNCER");
    p[22] = value("RANDOM");
    p[23] = item("LEARNING");
    p[24] = item("LARGE GRID");
    p[25] = value("PLAYER 1");
    p[26] = value("PLAYER 2");
    const char* rows[7] = {"A", "B", "C", "D", "PAUSE", "SPARE", "BACK"};
    for (int r = 0; r < 7; ++r) p[27 + r] = value(rows[r]);
    const char* devices[5] = {"PAD 1", "PAD 2", "PAD 3", "PAD 4", "KEYBOARD"};
    for (int d = 0; d < 5; ++d) p[34 + d] = value(devices[d]);
    // Each button by its joypad number and the keyboard key the kit gives that
    // bit, as a player looks for them: "1 / Z".
    for (int b = 0; b < 10; ++b) {
        // KEYBOARD_BUTTON_KEYS is read at indexes 0..9, one key per button; the label numbers them
        // from 1.
        std::string key = KeyName(KEYBOARD_BUTTON_KEYS[b]);
        // The char goes to toupper as unsigned char, so bytes above 127 are not passed as negative
        // values.
        for (char& c : key) c = (char)std::toupper((unsigned char)c);
        p[39 + b] = value((std::to_string(b + 1) + " / " + key).c_str());
    }
    p[49] = Label("MATCHES", 256, 32, 16);
    p[50] = Label("WINS", 256, 32, 16);
    p[52] = Label("BEST DAMAGE", 256, 32, 16);
    p[53] = Label("BEST HITS", 256, 32, 16);
    p[54] = Label("BEST RATING", 256, 32, 16);
    const char* grades[6] = {"S", "A", "B", "C", "D", "E"};
    for (int g = 0; g < 6; ++g) p[55 + g] = Label(grades[g], 64, 48, 32);
    // Achievement k's name goes to 61 + k and its description to 100 + k; with 39 achievements the
    // names end at 99, just before the descriptions start.
    for (int k = 0; k < 39; ++k) {
        p[61 + k] = Label(ACHIEVEMENT_TEXT[k][0], 128, 32, 12);
        // Each '|' in a description starts a new line, so two-part descriptions take two of the
        // block's three line slots.
        p[100 + k] = TextBlock(SplitLines(ACHIEVEMENT_TEXT[k][1]), 256, 64);
    }
    const char* badges[3] = {"E", "N", "H"};
    for (int l = 0; l < 3; ++l) p[139 + l] = Label(badges[l], 32, 32, 20);
    // Portraits for ids 0..21 fill 142..163.
    for (int id = 0; id < 22; ++id) p[142 + id] = Portrait(id);
    p[164] = value("OFF");
    p[165] = value("ON");
    for (int id = 0; id <= 20; ++id) p[166 + id] = value(CodeInCapitals(id).c_str());
    for (int d = 0; d < 10; ++d) {
        const char digit[2] = {static_cast<char>('0' + d), 0};
        // These ten digits have no plate, so they show over whatever the page draws beneath them.
        p[188 + d] = Label(digit, 32, 32, 24, false);
    }
    return p;
}

}  // namespace

bool WriteReplayAndOptionsData(const std::string& root) {
    uint8_t colours[1024];
    MakePalette(colours);
    // One palette file serves both picture archives, since both sets of bitmaps are built from the
    // same colours.
    const ByteBuffer palette = PaletteFileOf(colours);
    // The same three sliding tones go into both the replay and the options sound archives.
    const std::vector<ByteBuffer> menu_sounds = {SlidingTone(660, 880, 60, 5000), SlidingTone(520, 1040, 150, 5000),
                                                 SlidingTone(500, 250, 150, 5000)};
    // Each later write comes before `&& ok`, so every file is still attempted after an earlier one
    // fails, and the result is false if any write failed.
    bool ok = WriteImageArchiveFile(root + "/data/rep.bin", Bitmaps(ReplayMenuPictures(), colours));
    ok = WritePlaceholderFile(root + "/data/rep.pal", palette) && ok;
    ok = WriteSoundArchiveFile(root + "/wave/rep.bin", menu_sounds) && ok;
    ok = WriteImageArchiveFile(root + "/data/opt.bin", Bitmaps(OptionsPictures(), colours)) && ok;
    ok = WritePlaceholderFile(root + "/data/opt.pal", palette) && ok;
    ok = WriteSoundArchiveFile(root + "/wave/opt.bin", menu_sounds) && ok;
    // The music is written last but joins the same result, so a failed tune alone also makes the
    // whole call return false.
    return WritePlaceholderFile(root + "/music/option.dat", OptionsTune()) && ok;
}
