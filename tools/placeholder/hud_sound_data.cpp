// The HUD archive and the battle's sound archives, generated so that a
// screenshot and a listener can tell each piece apart: gauges and frames
// drawn where the HUD places them, every word, digit and label readable,
// and each sound a tone pattern of its own pitch.
#include "tools/placeholder/hud_sound_data.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle_sound.h"
#include "battle/hud.h"
#include "fighters/roster.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/placeholder.h"

namespace {

// ---- palette ----

enum Ink : uint8_t {
    CLEAR = 0,  // black: the kit does not draw it
    WHITE = 1,
    GREY = 2,
    DARK = 3,  // outlines and shadows
    NAVY = 4,  // plates behind labels
    RED = 5,
    GOLD = 6,
    BLUE = 7,
    GREEN = 8,
    ORANGE = 9,
    PURPLE = 10,
    CYAN = 11,
    PLATE = 12,  // name plates: no fighter's colour, which a colour variant would belie
};

void HudColours(uint8_t colours[1024]) {
    for (int i = 0; i < 256; ++i) SetInk(colours, i, 128, 128, 128);
    SetInk(colours, CLEAR, 0, 0, 0);
    SetInk(colours, WHITE, 255, 255, 255);
    SetInk(colours, GREY, 170, 170, 180);
    SetInk(colours, DARK, 20, 20, 28);
    SetInk(colours, NAVY, 24, 32, 72);
    SetInk(colours, RED, 230, 40, 30);
    SetInk(colours, GOLD, 250, 200, 60);
    SetInk(colours, BLUE, 60, 110, 240);
    SetInk(colours, GREEN, 60, 200, 80);
    SetInk(colours, ORANGE, 250, 130, 30);
    SetInk(colours, PURPLE, 170, 60, 220);
    SetInk(colours, CYAN, 70, 220, 230);
    SetInk(colours, PLATE, 36, 36, 40);
}

// ---- painting ----

// Text in the box with a dark edge around its ink, so it reads over any
// stage.
void OutlinedText(Picture* p, const char* text, int size, int x, int y, int w, int h, uint8_t ink) {
    const std::vector<uint8_t> mask = TextMask(text, size, w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!mask[static_cast<size_t>(j) * w + i]) continue;
            FillBox(p, x + i - 2, y + j - 2, x + i + 2, y + j + 2, DARK);
        }
    }
    DrawText(p, text, size, x, y, w, h, ink);
}

// An empty frame around a gauge area of the screen, given in screen pixels,
// on a picture drawn at (left, top).
void GaugeFrame(Picture* p, int left, int top, int x1, int y1, int x2, int y2) {
    OutlineBox(p, x1 - left - 1, y1 - top - 1, x2 - left + 1, y2 - top + 1, GREY);
}

// A word on a plate in the box's size.
Picture Plate(const char* text, int w, int h, int size, uint8_t plate, uint8_t ink) {
    Picture p = MakePicture(w, h, plate);
    Border(&p, 1, GREY);
    TextAcross(&p, text, size, ink);
    return p;
}

// A word standing alone, outlined.
Picture Word(const char* text, int w, int h, int size, uint8_t ink) {
    Picture p = MakePicture(w, h, CLEAR);
    OutlinedText(&p, text, size, 0, 0, w, h, ink);
    return p;
}

std::string Number(int n) { return std::to_string(n); }

// The frame around both sides' life bars and guard gauges.
Picture HudFrame() {
    Picture p = MakePicture(640, 80, CLEAR);
    GaugeFrame(&p, 0, 0, 21, 22, 257, 30);
    GaugeFrame(&p, 0, 0, 382, 22, 618, 30);
    GaugeFrame(&p, 0, 0, 105, 41, 253, 46);
    GaugeFrame(&p, 0, 0, 386, 41, 534, 46);
    DrawText(&p, "1P", 10, 2, 20, 16, 12, WHITE);
    DrawText(&p, "2P", 10, 622, 20, 16, 12, WHITE);
    return p;
}

// The power gauges' frame, drawn at (0, 421), with the stock digits' boxes.
Picture PowerFrame() {
    Picture p = MakePicture(640, 59, CLEAR);
    GaugeFrame(&p, 0, 421, 54, 460, 213, 465);
    GaugeFrame(&p, 0, 421, 426, 460, 585, 465);
    FillBox(&p, 14, 26, 43, 55, NAVY);
    FillBox(&p, 593, 26, 622, 55, NAVY);
    DrawText(&p, "POWER", 10, 54, 24, 60, 12, GOLD);
    DrawText(&p, "POWER", 10, 525, 24, 60, 12, GOLD);
    return p;
}

// The power-up label: a frame round the bar and a short word beside it.
Picture PowerUpLabel(int side) {
    Picture p = MakePicture(128, 12, CLEAR);
    const int bar = side == 0 ? 3 : 26;  // where the bar starts on the picture
    GaugeFrame(&p, 0, 0, bar, 3, bar + 98, 6);
    DrawText(&p, "UP", 10, side == 0 ? 104 : 0, 0, 24, 12, PURPLE);
    return p;
}

// A portrait band above the power-up status: a plain plate with the
// fighter's code and side, at the screen's outer edge (side 1's picture
// reaches further in from its left end, past the end of its guard gauge).
// The plate is neutral: the fighter may wear any of its colour variants, and
// in a mirror match both bands are alike but for the side.
Picture Portrait(int32_t id, int side) {
    const int w = side == 0 ? 100 : 162, left = side == 0 ? 0 : 62;
    Picture p = MakePicture(w, 28, CLEAR);
    FillBox(&p, left, 0, left + 99, 27, PLATE);
    OutlineBox(&p, left, 0, left + 99, 27, GREY);
    OutlinedText(&p, (CodeInCapitals(id) + (side == 0 ? " 1P" : " 2P")).c_str(), 18, left, 2, 100, 24, WHITE);
    return p;
}

// The winner's name on a neutral plate, like the portrait bands.
Picture WinnerPicture(int32_t id) {
    Picture p = MakePicture(256, 48, PLATE);
    Border(&p, 2, GREY);
    OutlinedText(&p, (CodeInCapitals(id) + " WINS").c_str(), 26, 0, 0, 256, 48, WHITE);
    return p;
}

// The tag over an off-screen fighter: the side, and a pointer downwards.
Picture MarkerTag(int side) {
    Picture p = MakePicture(64, 64, CLEAR);
    OutlinedText(&p, side == 0 ? "1P" : "2P", 26, 0, 0, 64, 36, side == 0 ? RED : BLUE);
    for (int y = 0; y < 20; ++y) FillBox(&p, 32 - (20 - y), 40 + y, 32 + (20 - y), 40 + y, side == 0 ? RED : BLUE);
    return p;
}

// A direction of the input history, clockwise from up (1) to up-left (8).
Picture Arrow(int d) {
    static const double kDx[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
    static const double kDy[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
    double dx = kDx[d], dy = kDy[d];
    const double len = std::sqrt(dx * dx + dy * dy);
    dx /= len;
    dy /= len;
    Picture p = MakePicture(32, 32, CLEAR);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double u = (x + 0.5 - 16) * dx + (y + 0.5 - 16) * dy;   // along the arrow
            const double v = -(x + 0.5 - 16) * dy + (y + 0.5 - 16) * dx;  // across it
            const bool shaft = u > -13 && u < 4 && std::fabs(v) < 2.5;
            const bool head = u >= 2 && u < 14 && std::fabs(v) < (14 - u) * 0.8;
            if (shaft || head) FillBox(&p, x, y, x, y, WHITE);
        }
    }
    return p;
}

// Button k (A..D) of the input history: a letter on a disc in its own
// quarter, so several buttons of one entry show side by side.
Picture HistoryButton(int k) {
    static const uint8_t kInk[4] = {RED, GOLD, GREEN, BLUE};
    const char letter[2] = {static_cast<char>('A' + k), '\0'};
    Picture p = MakePicture(32, 32, CLEAR);
    const int x = k % 2 * 16, y = k / 2 * 16;
    FillDisc(&p, x + 8, y + 8, 7, kInk[k]);
    DrawText(&p, letter, 10, x, y + 1, 16, 14, DARK);
    return p;
}

// The pause menu's item labels and value words.
// clang-format off
const char* const PAUSE_LABELS[11] = {
    "LIFE REFILL", "POWER REFILL", "DUMMY BY CPU", "AIR RECOVERY", "GROUND RECOVERY", "DUMMY DEFENDS",
    "DUMMY STANCE", "SHOW DAMAGE", "SHOW INPUTS", "TO SELECT", "TO TITLE",
};
// Slots 153..159: the air recovery's values 1..4 and the ground recovery's
// 1..3 share 154..156, so those name both; then the stances 1..3.
const char* const PAUSE_VALUE_WORDS[7] = {"UP", "F/DF", "N/D", "B/DB", "STND", "CRCH", "JUMP"};
// clang-format on

// The pop-up texts by id, worded by what pushes them; ids nothing pushes
// have no word and an empty picture.
// clang-format off
const char* const POPUP_WORDS[] = {
    "BACK COUNTER",  // 0: a counter hit from behind that opens a combo
    "PARRY",         // 1
    "COUNTER",       // 2
    nullptr,         // 3
    nullptr,         // 4
    "RECOVERY",      // 5: air and ground recoveries, throw clash and escape
    "EX",            // 6: an EX special's flash
    "FINISH",        // 7: the knock-out hit
    "FIRST ATTACK",  // 8
    "GUARD PARRY",   // 9: a parry out of guard impact or guard stun
    "GUARD BREAK",   // 10
    "FREE PUSH",     // 11: a push guard that cost no power
    "TIMED GUARD",   // 12: out of guard impact or guard stun
    "GUARD CANCEL",  // 13: a guard-cancel dodge
    "GUARD ABSORB",  // 14: the absorb stance as a guard cancel
    "TIMED GUARD",   // 15
    "TIMED REVERSAL",  // 16: a special out of a timed guard impact
    "HALF CANCEL",   // 17: the half power cancel
    "REVERSAL",      // 18
    nullptr,         // 19
    "SUPER",         // 20
    "POWER CANCEL",  // 21
    "ABSORB",        // 22: the absorb stance by command
    "ABSORB REVERSAL",  // 23: a special out of an absorb impact
};
// clang-format on
constexpr int32_t POPUP_WORD_COUNT = static_cast<int32_t>(sizeof POPUP_WORDS / sizeof POPUP_WORDS[0]);

// A pop-up text: its word on a plate, drawn unmirrored at either side of
// the screen.
Picture PopupPicture(int32_t id) {
    const char* word = id < POPUP_WORD_COUNT ? POPUP_WORDS[id] : nullptr;
    if (word == nullptr) return MakePicture(128, 32, CLEAR);
    return Plate(word, 128, 32, 14, NAVY, GOLD);
}

constexpr int32_t LETTER_SIZE = 56;

// Archive picture p of "data/prm.bin", by the HUD slot it fills (slot
// k >= 81 is picture k + 62; the fighter rows are indexed by fighter id).
Picture HudArchivePicture(int32_t p) {
    if (p <= 1) return MakePicture(16, 16, WHITE);  // the plain bars the HUD tints
    if (p == HUD_FRAME) return HudFrame();
    if (p == HUD_EMBLEM) {
        // A badge between the gauges: a gold diamond on a plate, no word.
        Picture emblem = MakePicture(64, 28, NAVY);
        Border(&emblem, 1, GREY);
        for (int y = 4; y < 24; ++y) {
            const int half = 10 - (y < 14 ? 13 - y : y - 14);
            FillBox(&emblem, 32 - half - 1, y, 31 + half + 1, y, GOLD);
        }
        return emblem;
    }
    if (p >= HUD_FPS_DIGIT && p <= HUD_FPS_DIGIT + 9) return Word(Number(p - HUD_FPS_DIGIT).c_str(), 16, 16, 14, WHITE);
    if (p == HUD_POWER_UP_LABEL || p == HUD_POWER_UP_LABEL + 1) return PowerUpLabel(p - HUD_POWER_UP_LABEL);
    if (p == HUD_POWER_UP_AFTER) {
        Picture icon = MakePicture(24, 24, CLEAR);
        FillDisc(&icon, 12, 12, 11, PURPLE);
        FillDisc(&icon, 12, 12, 5, WHITE);  // the power-up's after-glow, no word
        return icon;
    }
    if (p == HUD_POWER_FRAME) return PowerFrame();
    if (p >= HUD_STOCK_DIGIT && p <= HUD_STOCK_DIGIT + 9)
        return Plate(Number(p - HUD_STOCK_DIGIT).c_str(), 24, 24, 18, NAVY, GOLD);
    if (p == HUD_ROUND_MARKER) {
        Picture marker = MakePicture(16, 16, CLEAR);
        FillDisc(&marker, 7, 7, 7, DARK);
        FillDisc(&marker, 7, 7, 5, GOLD);
        return marker;
    }
    if (p < HUD_PORTRAIT_RIGHT_FIRST) return Portrait(p - HUD_PORTRAIT_LEFT_FIRST, 0);
    if (p < HUD_PORTRAIT_RIGHT_FIRST + FIGHTER_IDS) return Portrait(p - HUD_PORTRAIT_RIGHT_FIRST, 1);
    if (p >= HUD_WINNER_FIRST && p < HUD_WINNER_FIRST + FIGHTER_IDS) return WinnerPicture(p - HUD_WINNER_FIRST);

    // The banner slots 31..78 are pictures 73..120.
    const int32_t slot = p < HUD_WINNER_FIRST ? p - 42 : p - 62;
    static const char* const kRound = "ROUND";
    static const char* const kFinal = "FIAL";
    static const char* const kFirstWord = "READY";
    char letter[2] = {0, 0};
    if (slot == HUD_COMBO_LABEL) return Word("HITS", 96, 32, 26, GOLD);
    if (slot >= HUD_COMBO_DIGIT && slot <= HUD_COMBO_DIGIT + 9)
        return Word(Number(slot - HUD_COMBO_DIGIT).c_str(), 64, 64, LETTER_SIZE, GOLD);
    if (slot >= HUD_PERCENT_DIGIT && slot <= HUD_PERCENT_DIGIT + 9)
        return Word(Number(slot - HUD_PERCENT_DIGIT).c_str(), 16, 16, 14, CYAN);
    if (slot == HUD_PERCENT_SIGN) return Word("%", 16, 16, 14, CYAN);
    if (slot == HUD_MARKER_TAG || slot == HUD_MARKER_TAG + 1) return MarkerTag(slot - HUD_MARKER_TAG);
    if (slot >= HUD_LETTER_R && slot <= HUD_LETTER_D) {
        letter[0] = kRound[slot - HUD_LETTER_R];
        return Word(letter, 64, 64, LETTER_SIZE, WHITE);
    }
    if (slot >= HUD_ROUND_NUMBER && slot <= HUD_ROUND_NUMBER + 3)
        return Word(Number(slot - HUD_ROUND_NUMBER + 1).c_str(), 64, 64, LETTER_SIZE, GOLD);
    if (slot >= HUD_LETTER_F && slot <= HUD_LETTER_L) {
        letter[0] = kFinal[slot - HUD_LETTER_F];
        return Word(letter, 64, 64, LETTER_SIZE, ORANGE);
    }
    if (slot >= HUD_FIRST_WORD && slot < HUD_FIRST_WORD + 5) {
        letter[0] = kFirstWord[slot - HUD_FIRST_WORD];
        return Word(letter, 64, 64, LETTER_SIZE, CYAN);
    }
    if (slot == HUD_START_WORD) return Word("FIGHT!", 512, 124, 90, RED);
    if (slot == HUD_KO) return Word("K.O.", 512, 96, 90, RED);
    if (slot == HUD_DOUBLE_KO) return Word("DOUBLE K.O.", 512, 96, 56, ORANGE);
    if (slot == HUD_PERFECT) return Word("PERFECT", 512, 96, 90, GOLD);
    if (slot == HUD_WINNER_LABEL) return Word("WINNER", 256, 48, 40, GOLD);

    static const char* const kPanelLabels[6] = {"TIME", ":", "BEST DAMAGE", "BEST HITS", "MOVES USED", "RATING"};
    static const char* const kGrades = "SABCDE";
    static const uint8_t kGradeInk[6] = {GOLD, RED, ORANGE, GREEN, BLUE, GREY};
    if (slot == HUD_PANEL_SEPARATOR) return Word(":", 16, 24, 18, WHITE);
    if (slot >= HUD_PANEL_TIME && slot <= HUD_PANEL_RATING)
        return Word(kPanelLabels[slot - HUD_PANEL_TIME], 176, 24, 18, WHITE);
    if (slot >= HUD_GRADE && slot < HUD_GRADE + 6) {
        letter[0] = kGrades[slot - HUD_GRADE];
        return Word(letter, 64, 64, LETTER_SIZE, kGradeInk[slot - HUD_GRADE]);
    }
    if (slot >= HUD_PANEL_DIGIT && slot <= HUD_PANEL_DIGIT + 9)
        return Word(Number(slot - HUD_PANEL_DIGIT).c_str(), 16, 24, 18, WHITE);
    if (slot == HUD_DEMO_LABEL) return Word("DEMO PLAY", 512, 64, 56, WHITE);
    if (slot >= HUD_POPUP_TEXT && slot < HUD_PAUSE_LABEL) return PopupPicture(slot - HUD_POPUP_TEXT);
    // The pause menu's pictures are white, tinted by the menu.
    if (slot >= HUD_PAUSE_LABEL && slot < HUD_PAUSE_DIGIT)
        return Word(PAUSE_LABELS[slot - HUD_PAUSE_LABEL], 256, 32, 26, WHITE);
    if (slot >= HUD_PAUSE_DIGIT && slot < HUD_PAUSE_PERCENT)
        return Word(Number(slot - HUD_PAUSE_DIGIT).c_str(), 32, 32, 26, WHITE);
    if (slot == HUD_PAUSE_PERCENT) return Word("%", 32, 32, 26, WHITE);
    if (slot == HUD_PAUSE_STOCKS) return Word("STOCK", 64, 32, 18, WHITE);
    if (slot == HUD_PAUSE_ON) return Word("ON", 128, 32, 26, WHITE);
    if (slot == HUD_PAUSE_OFF) return Word("OFF", 128, 32, 26, WHITE);
    if (slot > HUD_PAUSE_OFF && slot <= HUD_HISTORY_DIRECTION)
        return Word(PAUSE_VALUE_WORDS[slot - HUD_PAUSE_OFF - 1], 32, 32, 10, WHITE);
    if (slot > HUD_HISTORY_DIRECTION && slot < HUD_HISTORY_BUTTON) return Arrow(slot - HUD_HISTORY_DIRECTION);
    if (slot >= HUD_HISTORY_BUTTON && slot < HUD_IMAGES) return HistoryButton(slot - HUD_HISTORY_BUTTON);
    return Plate(("SPARE " + Number(slot)).c_str(), 96, 24, 14, NAVY, GREY);  // slot 52: nothing draws it
}

// ---- sounds ----

constexpr int MENU_RATE = SOUND_RATE;
constexpr int VOICE_RATE = 11025;  // the calls are many; half the rate keeps the archive small
constexpr double LOUDNESS = 5000;

ByteBuffer Tones(const std::vector<double>& notes, int ms, int rate) {
    ByteBuffer wave;
    BuildToneSequence(notes.data(), static_cast<int>(notes.size()), rate * ms / 1000, rate, LOUDNESS, &wave);
    return wave;
}

// Announcer call k in voice a: the voice sets the pitch, the call its
// pattern: one beep per round number, a rising triad for the opening word,
// a high double for the start, a fall for a knock-out, two falls for a
// double knock-out and a long rise for a perfect round.
ByteBuffer AnnouncerCall(int32_t k, int32_t a) {
    const double f = 110.0 * std::pow(2.0, a / 12.0);
    switch (k) {
    case ANNOUNCER_CALL_FIRST_WORD: return Tones({f, f * 1.26, f * 1.5, f * 2}, 90, VOICE_RATE);
    case ANNOUNCER_CALL_START: return Tones({f * 3, f * 4}, 120, VOICE_RATE);
    case ANNOUNCER_CALL_KO: return Tones({f * 2, f * 1.5, f}, 150, VOICE_RATE);
    case ANNOUNCER_CALL_DOUBLE_KO: return Tones({f * 2, f, f * 2, f}, 100, VOICE_RATE);
    case ANNOUNCER_CALL_PERFECT: return Tones({f, f * 1.25, f * 1.5, f * 2, f * 2.5, f * 3}, 80, VOICE_RATE);
    default:
        return Tones(std::vector<double>(static_cast<size_t>(k - ANNOUNCER_CALL_ROUND + 1), f * 2), 90, VOICE_RATE);
    }
}

// Effect kind k a semitone above kind k - 1; its variants a single tone, a
// step up and a step down.
ByteBuffer EffectSound(int32_t k, int32_t v) {
    const double f = 130.0 * std::pow(2.0, k / 12.0);
    static const double kSecond[3] = {1.0, 1.26, 0.8};
    return Tones({f, f * kSecond[v]}, 35, MENU_RATE);
}

}  // namespace

bool WriteHudSoundData(const std::string& root) {
    uint8_t colours[1024];
    HudColours(colours);
    std::vector<ByteBuffer> pictures;
    for (int32_t p = 0; p < HUD_ARCHIVE_PICTURES; ++p) pictures.push_back(PictureBitmap(HudArchivePicture(p), colours));

    // The cursor and the confirm, then call k of announcer voice a at 2 + 18k + a.
    std::vector<ByteBuffer> system = {Tones({1320}, 40, MENU_RATE), Tones({660, 990}, 60, MENU_RATE)};
    for (int32_t k = 0; k < ANNOUNCER_SOUNDS; ++k)
        for (int32_t a = 0; a < ANNOUNCER_VOICES; ++a) system.push_back(AnnouncerCall(k, a));

    std::vector<ByteBuffer> effects;
    for (int32_t k = 0; k < EFFECT_SOUND_KINDS; ++k)
        for (int32_t v = 0; v < EFFECT_SOUND_VARIANTS; ++v) effects.push_back(EffectSound(k, v));

    return WriteImageArchiveFile(root + "/" + HUD_ARCHIVE, pictures) &&
           WritePlaceholderFile(root + "/" + HUD_PALETTE, PaletteFileOf(colours)) &&
           WriteSoundArchiveFile(root + "/wave/prm.bin", system) &&
           WriteSoundArchiveFile(root + "/wave/eft.bin", effects);
}
