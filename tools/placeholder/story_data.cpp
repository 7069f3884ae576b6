// Placeholder pictures, voices and music of the story scenes: the intro's
// presentations and rival dialogues, and the win scene's portraits, quotes,
// prompt and endings (the stages behind them are the battle's). Each picture
// is a small card that the scenes stretch to its drawn size, with words only
// where a player reads one (names, the emblem, the prompt); the lines said
// are strokes without words. Entries that show the same thing share one
// data block.
#include "tools/placeholder/story_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "frontend/dialogue.h"
#include "frontend/intro_scene.h"
#include "frontend/win_tables.h"
#include "tools/placeholder/labels.h"
#include "tools/placeholder/object_pictures.h"
#include "tools/placeholder/placeholder.h"

namespace {

// A 256-pixel card stretched to 1024 pixels shows its left 160 on screen;
// labels of such cards stay there.
constexpr int HUES = 24;
constexpr int LEVELS = 10;

// Palette: 0 black (transparent), then 24 hues in 10 levels from dark to
// light, then a few plain colours.
constexpr uint8_t WHITE = 241;
constexpr uint8_t LIGHT_GREY = 242;
constexpr uint8_t DARK_GREY = 244;
constexpr uint8_t NAVY = 245;
constexpr uint8_t GOLD = 246;
constexpr uint8_t RED = 247;
constexpr uint8_t SKIN = 248;

uint8_t Hue(int hue, int level) { return static_cast<uint8_t>(1 + (hue % HUES) * LEVELS + level); }

void MakePalette(uint8_t colours[1024]) {
    auto put = [&](int i, double r, double g, double b) { SetColour(colours, i, r, g, b); };
    for (int i = 0; i < 256; ++i) put(i, 0, 0, 0);
    for (int h = 0; h < HUES; ++h) {
        for (int v = 0; v < LEVELS; ++v) {
            const double angle = h * 2 * 3.14159265 / HUES;
            const double value = 0.2 + 0.08 * v;
            const double r = 0.5 + 0.5 * std::cos(angle), g = 0.5 + 0.5 * std::cos(angle - 2.094),
                         b = 0.5 + 0.5 * std::cos(angle + 2.094);
            put(Hue(h, v), value * (0.35 + 0.65 * r), value * (0.35 + 0.65 * g), value * (0.35 + 0.65 * b));
        }
    }
    put(WHITE, 1, 1, 1);
    put(LIGHT_GREY, 0.75, 0.75, 0.75);
    put(243, 0.5, 0.5, 0.5);
    put(DARK_GREY, 0.2, 0.2, 0.22);
    put(NAVY, 0.08, 0.1, 0.3);
    put(GOLD, 0.95, 0.78, 0.3);
    put(RED, 0.8, 0.15, 0.15);
    put(SKIN, 0.9, 0.74, 0.6);
}

// ---- labelled cards -----------------------------------------------------------

// Top to bottom from one level of a hue to another.
void Gradient(Picture* c, int hue, int from_level, int to_level) {
    for (int y = 0; y < c->h; ++y) {
        const int level = from_level + (to_level - from_level) * y / (c->h > 1 ? c->h - 1 : 1);
        FillBox(c, 0, y, c->w - 1, y, Hue(hue, level));
    }
}

// A line of text from (x, y) down size + 4 pixels; x < 0 centres it across
// the card.
void Label(Picture* c, int x, int y, int size, const std::string& text, uint8_t index) {
    if (x < 0) {
        DrawText(c, text.c_str(), size, 0, y, c->w, size + 4, index);
    } else {
        DrawText(c, text.c_str(), size, x, y, c->w - x, size + 4, index, TEXT_LEFT);
    }
}

std::string Code(int fighter_id) { return FighterCodeTable[fighter_id]; }

// ---- archives -------------------------------------------------------------------

// An archive's entries as cards; entries that name the same card share it.
struct CardArchive {
    std::vector<ByteBuffer> bitmaps;
    std::vector<uint32_t> blocks;
    std::map<std::string, uint32_t> named;  // shared cards by name
    const uint8_t* colours;

    void Add(const Picture& card) {
        ByteBuffer bmp;
        BuildBitmap8(card.w, card.h, card.px.data(), colours, &bmp);
        bitmaps.push_back(bmp);
        blocks.push_back(static_cast<uint32_t>(bitmaps.size() - 1));
    }
    // The card made once under its name, then reused.
    template <typename Make>
    void AddShared(const std::string& name, Make make) {
        auto it = named.find(name);
        if (it == named.end()) {
            Add(make());
            named[name] = blocks.back();
            return;
        }
        blocks.push_back(it->second);
    }
};

// What no scene draws: one clear pixel.
Picture UnusedCard() { return MakePicture(1, 1, 0); }

// A head and shoulders in the fighter's hue; opaque gives it a backdrop of
// its own (the full-screen winner portrait), else the scene shows through
// around it. No words: side 1's pictures are drawn mirrored.
Picture PortraitCard(int f, int w, int h, bool opaque) {
    Picture c = MakePicture(w, h, 0);
    if (opaque) Gradient(&c, f, 7, 2);
    const OwnerInks inks{NAVY, Hue(f, 7), Hue(f, 3), Hue(f, 9), SKIN};
    const int size = std::min(w, h);
    DrawBust(&c, (w - size) / 2 + size / 16, size / 16, size - size / 8, size - size / 16, f, inks);
    if (opaque) Border(&c, 2, GOLD);
    return c;
}

// Lines of writing without words: rounded strokes of word lengths, so a
// line picture reads as something said without carrying made-up text.
void Strokes(Picture* c, int x, int y, int w, int lines, int line_height, int seed, uint8_t colour) {
    uint32_t n = static_cast<uint32_t>(seed) * 2654435761u + 12345u;
    const int thick = std::max(2, line_height / 4);
    for (int l = 0; l < lines; ++l) {
        const int row = y + l * line_height + line_height / 2;
        const int end = l == lines - 1 ? x + w * 2 / 3 : x + w;  // a shorter last line
        for (int at = x; at < end;) {
            n = n * 1103515245u + 12345u;
            const int len = thick * (2 + static_cast<int>((n >> 16) % 6));
            FillBox(c, at, row - thick / 2, std::min(at + len, end) - 1, row + thick / 2, colour);
            at += len + thick * 2;
        }
    }
}

// A text picture on a transparent card, as the scenes lay it over their
// dark strips: strokes in the colour the words would have. A card stretched
// to 1024 pixels shows only its left part on screen, so the strokes keep to
// the left 160 pixels of a 256-pixel card.
Picture TextCard(int w, int h, int lines, int seed, uint8_t colour) {
    Picture c = MakePicture(w, h, 0);
    const int line_height = std::max(4, (h - 4) / std::max(1, lines));
    Strokes(&c, 4, 2, std::min(w - 8, w * 5 / 8), lines, line_height, seed, colour);
    return c;
}

// Line pictures of the dialogue scripts by archive number.
void NameDialogueLines(int32_t member, std::map<int32_t, std::string>* names) {
    static const char* const talks[DIALOGUE_MEMBERS] = {"rival talk 1", "rival talk 2", "win talk"};
    const DialogueScript* scripts = DialogueMembers[member].scripts;
    for (int f = 0; f < FIGHTER_IDS; ++f)
        for (int k = 0; k < DIALOGUE_MAX_STEPS; ++k)
            if (scripts[f].lines[k] > 0 && !names->count(scripts[f].lines[k]))
                (*names)[scripts[f].lines[k]] = Code(f) + " " + talks[member] + ", line " + std::to_string(k + 1);
}

// ---- the story archive "data\dmo.bin" --------------------------------------------

Picture StrokesCard() {
    Picture c = MakePicture(32, 128, 0);
    for (int y = 0; y < 128; ++y) FillBox(&c, 4 + y % 3, y, 27 - y % 3, y, y % 2 ? WHITE : LIGHT_GREY);
    return c;
}

Picture EmblemCard() {
    Picture c = MakePicture(128, 128, 0);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const int d = std::abs(x - 64) + std::abs(y - 64);  // a diamond
            if (d < 62) c.px[y * 128 + x] = d > 54 ? GOLD : RED;
        }
    Label(&c, -1, 46, 32, "VS", WHITE);
    return c;
}

void BuildStoryArchive(CardArchive* a) {
    std::map<int32_t, std::string> lines;
    NameDialogueLines(DIALOGUE_RIVAL_1, &lines);
    NameDialogueLines(DIALOGUE_RIVAL_2, &lines);
    for (int32_t i = 0; i < DMO_PICTURE_COUNT; ++i) {
        const int f = (i - DMO_BUST) % 20;  // fighter of the 20-picture blocks
        if (i == DMO_STROKES) {
            a->Add(StrokesCard());
        } else if (i == DMO_EMBLEM) {
            a->Add(EmblemCard());
        } else if (i < DMO_PORTRAIT) {
            a->Add(PortraitCard(f, 128, 128, false));
        } else if (i < DMO_BAND) {
            a->Add(PortraitCard(f, 128, 128, false));
        } else if (i < DMO_BACK_BAND) {
            Picture c = MakePicture(256, 32, Hue(f, 4));
            FillBox(&c, 0, 26, 255, 31, Hue(f, 8));
            FillBox(&c, 0, 0, 255, 3, Hue(f, 8));
            a->Add(c);
        } else if (i < DMO_NAME_PLATE) {
            // Drawn tinted: light stripes take the fighter's tint best.
            Picture c = MakePicture(256, 32, LIGHT_GREY);
            for (int x = 0; x < 256; x += 16) FillBox(&c, x, 0, x + 7, 31, WHITE);
            a->Add(c);
        } else if (i < DMO_OPENING_TEXT) {
            Picture c = MakePicture(128, 32, Hue(f, 2));
            Border(&c, 1, GOLD);
            Label(&c, -1, 6, 20, CodeInCapitals(f), WHITE);  // never mirrored
            a->Add(c);
        } else if (i < DMO_OPENING_TEXT + 20) {
            a->Add(TextCard(256, 64, 4, i, WHITE));
        } else if (lines.count(i)) {
            a->Add(TextCard(256, 64, 2, i, WHITE));
        } else {
            a->AddShared("unused", UnusedCard);
        }
    }
}

// ---- the win archive "data\win.bin" -----------------------------------------------

Picture QuoteFrameCard() {
    Picture c = MakePicture(256, 72, 0);
    Border(&c, 3, GOLD);
    return c;
}

void NameQuotes(std::map<int32_t, std::string>* names) {
    for (int w = 0; w < FIGHTER_IDS; ++w) {
        for (int l = 0; l < FIGHTER_IDS; ++l) {
            const int32_t pair = PairQuoteImageTable[w][l];
            if (pair > 0 && !names->count(pair)) (*names)[pair] = Code(w) + " to " + Code(l);
            for (int k = 0; k < GENERAL_QUOTES; ++k) {
                const int32_t general = RandomQuoteImageTable[w][l][k];
                if (general > 0 && !names->count(general))
                    (*names)[general] = Code(w) + ", quote " + std::to_string(k + 1);
            }
        }
    }
}

void NameEndings(std::map<int32_t, std::string>* names) {
    for (int p = 0; p < FIGHTER_IDS; ++p) {
        for (int i = 0; i < ENDING_CAPTIONS; ++i)
            if (EndingCaptionTable[p][i] > 0 && !names->count(EndingCaptionTable[p][i]))
                (*names)[EndingCaptionTable[p][i]] = Code(p) + " speaker " + std::to_string(i + 1);
        for (int i = 0; i < ENDING_TEXTS; ++i)
            if (EndingTextTable[p][i] > 0 && !names->count(EndingTextTable[p][i]))
                (*names)[EndingTextTable[p][i]] = Code(p) + " ending, text " + std::to_string(i + 1);
    }
}

void BuildWinArchive(CardArchive* a) {
    std::map<int32_t, std::string> quotes, lines, endings;
    NameQuotes(&quotes);
    NameDialogueLines(DIALOGUE_WIN, &lines);
    NameEndings(&endings);
    for (int32_t i = 0; i < WIN_PICTURE_COUNT; ++i) {
        if (i < WIN_PICTURE_QUOTE_BACKDROP) {
            a->Add(PortraitCard(i, 256, 128, true));
        } else if (i == WIN_PICTURE_QUOTE_BACKDROP) {
            a->Add(MakePicture(256, 72, NAVY));
        } else if (i == WIN_PICTURE_QUOTE_FRAME) {
            a->Add(QuoteFrameCard());
        } else if (quotes.count(i)) {
            a->Add(TextCard(256, 72, 3, i, WHITE));
        } else if (i >= WIN_PICTURE_BUST && i < WIN_PICTURE_BUST + 20) {
            a->Add(PortraitCard(i - WIN_PICTURE_BUST, 128, 128, false));
        } else if (lines.count(i)) {
            a->Add(TextCard(256, 64, 2, i, WHITE));
        } else if (i >= WIN_PICTURE_ENDING_BACKGROUND && i < WIN_PICTURE_ENDING_BACKGROUND + 40) {
            const int p = (i - WIN_PICTURE_ENDING_BACKGROUND) / 2, second = (i - WIN_PICTURE_ENDING_BACKGROUND) % 2;
            Picture c = MakePicture(256, 128, 0);
            // A sky over a horizon, in the fighter's hue, then a turned one.
            Gradient(&c, p + 12 * second, 2, 6);
            FillBox(&c, 0, 90, 255, 127, Hue(p + 12 * second, 1));
            a->Add(c);
        } else if (endings.count(i)) {
            const bool caption = i < 850;
            a->Add(TextCard(caption ? 128 : 256, caption ? 16 : 32, caption ? 1 : 2, i, caption ? GOLD : WHITE));
        } else if (i == WIN_PICTURE_CONTINUE_BANNER) {
            Picture c = MakePicture(256, 64, NAVY);
            Border(&c, 2, GOLD);
            Label(&c, -1, 16, 28, "CONTINUE?", WHITE);
            a->Add(c);
        } else if (i == WIN_PICTURE_YES || i == WIN_PICTURE_NO) {
            Picture c = MakePicture(64, 32, DARK_GREY);
            Border(&c, 1, WHITE);
            Label(&c, -1, 6, 18, i == WIN_PICTURE_YES ? "YES" : "NO", WHITE);
            a->Add(c);
        } else if (i == WIN_PICTURE_GAME_OVER) {
            Picture c = MakePicture(256, 128, DARK_GREY);
            Label(&c, 12, 52, 24, "GAME OVER", RED);
            a->Add(c);
        } else {
            a->AddShared("unused", UnusedCard);
        }
    }
}

// ---- sounds and music -------------------------------------------------------------

ByteBuffer Tones(const std::vector<double>& notes, double seconds_each, int rate, int loudness) {
    ByteBuffer out;
    BuildToneSequence(notes.data(), static_cast<int>(notes.size()), static_cast<int>(rate * seconds_each), rate,
                      loudness, &out);
    return out;
}

constexpr int VOICE_KINDS = 5;  // voices take turns among a few chirps

ByteBuffer VoiceChirp(int kind) {
    const double base = 300 + 60 * kind;
    return Tones({base, base * 1.25, base * 1.1}, 0.12, 11025, 5000);
}

bool WriteVoiceArchive(const std::string& path, int count, int first_voice) {
    std::vector<ByteBuffer> waves;
    std::vector<uint32_t> blocks;
    for (int i = 0; i < first_voice; ++i) {
        waves.push_back(i == 0 ? Tones({880}, 0.05, 11025, 4000) : Tones({660, 990}, 0.06, 11025, 4000));
        blocks.push_back(static_cast<uint32_t>(i));
    }
    for (int k = 0; k < VOICE_KINDS; ++k) waves.push_back(VoiceChirp(k));
    for (int i = first_voice; i < count; ++i) blocks.push_back(static_cast<uint32_t>(first_voice + i % VOICE_KINDS));
    return WriteSharedSoundArchiveFile(path, waves, blocks);
}

// A short tune per track: a rising or falling figure on the track's own note.
ByteBuffer Tune(double root, bool falling) {
    std::vector<double> notes = {root, root * 1.26, root * 1.5, root * 2};
    if (falling) notes = {root * 2, root * 1.5, root * 1.19, root};
    return Tones(notes, 0.3, 11025, 6000);
}

bool WriteCards(const std::string& root, const char* name, const CardArchive& a, const ByteBuffer& palette) {
    return WriteSharedImageArchiveFile(root + "/data/" + name + ".bin", a.bitmaps, a.blocks) &&
           WritePlaceholderFile(root + "/data/" + name + ".pal", palette);
}

char Digit(int v) { return static_cast<char>('0' + v); }

}  // namespace

bool WriteStoryData(const std::string& root) {
    uint8_t colours[1024];
    MakePalette(colours);
    const ByteBuffer palette = PaletteFileOf(colours);

    CardArchive story{{}, {}, {}, colours}, win{{}, {}, {}, colours};
    BuildStoryArchive(&story);
    BuildWinArchive(&win);
    bool ok = WriteCards(root, "dmo", story, palette) && WriteCards(root, "win", win, palette);
    ok = ok && WriteVoiceArchive(root + "/wav/dmo.bin", DMO_VOICE_COUNT, 0);
    ok = ok && WriteVoiceArchive(root + "/wave/win.bin", WIN_SOUND_COUNT, WIN_SOUND_CONFIRM + 1);

    for (int id = 0; id < 14; ++id) {
        const std::string number = {Digit(id / 10), Digit(id % 10)};
        const double root_note = 220.0 * std::pow(2.0, id / 12.0);
        ok = ok && WritePlaceholderFile(root + "/music/WIN" + number + ".dat", Tune(root_note, false));
        ok = ok && WritePlaceholderFile(root + "/music/last" + number + ".dat", Tune(root_note / 2, false));
    }
    ok = ok && WritePlaceholderFile(root + "/music/continue.dat", Tune(330, false));
    ok = ok && WritePlaceholderFile(root + "/music/gameover.dat", Tune(196, true));
    return ok;
}
