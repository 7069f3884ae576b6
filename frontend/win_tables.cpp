#include "frontend/win_tables.h"

#include <cstddef>

#include "shell/random.h"

namespace {

// The fighters with quotes of their own: winners and losers 0..13.
constexpr int QUOTED_FIGHTERS = 14;
constexpr int32_t NO_ENTRY = 0;  // an entry of the quote tables that names nothing

// Losers that hear the shorter or longer general-quote list of a winner.
constexpr bool InQuoteGroup(int loser) { return loser == 0 || loser == 2 || loser == 3 || loser == 11 || loser == 12; }

struct GeneralQuoteRow {
    int32_t first_voice;
    uint8_t against_group;   // list length against InQuoteGroup losers
    uint8_t against_others;  // against the other losers 0..13
};
// clang-format off
constexpr GeneralQuoteRow GENERAL_QUOTE_ROWS[QUOTED_FIGHTERS] = {
    /*  0 */ {185, 8, 11},   // ran
    /*  1 */ {196, 11, 11},  // hat
    /*  2 */ {207, 9, 10},   // pat
    /*  3 */ {217, 8, 10},   // see
    /*  4 */ {227, 8, 8},    // ray
    /*  5 */ {235, 9, 9},    // zov
    /*  6 */ {244, 9, 9},    // mar
    /*  7 */ {253, 7, 7},    // shi
    /*  8 */ {260, 9, 9},    // fan
    /*  9 */ {269, 12, 12},  // mik
    /* 10 */ {281, 12, 10},  // men
    /* 11 */ {293, 7, 8},    // han
    /* 12 */ {301, 8, 11},   // sat: one voice for every quote
    /* 13 */ {302, 1, 1},    // tig: one voice for every quote
};
// clang-format on
constexpr int32_t SINGLE_VOICE_FROM = 12;  // winners from here on say every quote with one voice

// Pairs outside the lists above keep a count with no list behind it, except
// against losers 19..21 and for winners 17..21; the choice then falls back
// to the pair quote.
constexpr uint8_t COUNT_WITHOUT_LIST = 1;

constexpr int32_t PairPicture(int w, int l) { return WIN_PICTURE_PAIR_QUOTE + WIN_PICTURES_PER_WINNER * w + l; }

constexpr QuoteGrid MakePairQuoteImages() {
    QuoteGrid t{};
    for (int w = 0; w < FIGHTER_IDS; ++w) {
        // Winners 0..3 and 12..14 also have pair quotes for losers 14..19.
        const bool wide = w <= 3 || (w >= 12 && w <= 14);
        for (int l = 0; l < FIGHTER_IDS; ++l) {
            int32_t picture = NO_ENTRY;
            if (w <= 14 && (l < QUOTED_FIGHTERS || (wide && l <= 19))) picture = PairPicture(w, l);
            if (w == 15 && l < QUOTED_FIGHTERS) picture = PairPicture(12, l);  // winner 12's
            if (w == 16 && l < QUOTED_FIGHTERS) picture = PairPicture(13, 0);
            t[w][l] = picture;
        }
    }
    return t;
}

constexpr QuoteGrid MakePairQuoteVoices() {
    QuoteGrid t{};
    for (int w = 0; w < FIGHTER_IDS; ++w) {
        for (int l = 0; l < FIGHTER_IDS; ++l) {
            int32_t voice = NO_ENTRY;
            if (w <= 12 && l < QUOTED_FIGHTERS) voice = 2 + 14 * w + l;
            if (w == 13 && l < QUOTED_FIGHTERS) voice = 184;
            t[w][l] = voice;
        }
    }
    return t;
}

constexpr uint8_t GeneralQuoteCount(int w, int l) {
    if (w < QUOTED_FIGHTERS && l < QUOTED_FIGHTERS) {
        const GeneralQuoteRow& row = GENERAL_QUOTE_ROWS[w];
        return InQuoteGroup(l) ? row.against_group : row.against_others;
    }
    return l >= 19 || w >= 17 ? 0 : COUNT_WITHOUT_LIST;
}

constexpr QuoteCountGrid MakeGeneralQuoteCounts() {
    QuoteCountGrid t{};
    for (int w = 0; w < FIGHTER_IDS; ++w)
        for (int l = 0; l < FIGHTER_IDS; ++l) t[w][l] = GeneralQuoteCount(w, l);
    return t;
}

// pictures: the general-quote pictures of each list, else its voices.
constexpr QuoteListGrid MakeGeneralQuoteLists(bool pictures) {
    QuoteListGrid t{};
    for (int w = 0; w < FIGHTER_IDS; ++w) {
        for (int l = 0; l < FIGHTER_IDS; ++l) {
            const bool listed = w < QUOTED_FIGHTERS && l < QUOTED_FIGHTERS;
            for (int k = 0; k < GENERAL_QUOTES; ++k) {
                int32_t entry = NO_ENTRY;
                if (listed && k >= GeneralQuoteCount(w, l)) {
                    entry = -1;
                } else if (listed && pictures) {
                    entry = WIN_PICTURE_GENERAL_QUOTE + WIN_PICTURES_PER_WINNER * w + k;
                } else if (listed) {
                    entry = GENERAL_QUOTE_ROWS[w].first_voice + (w >= SINGLE_VOICE_FROM ? 0 : k);
                }
                t[w][l][k] = entry;
            }
        }
    }
    return t;
}

}  // namespace

const QuoteGrid PairQuoteImageTable = MakePairQuoteImages();
const QuoteGrid PairQuoteVoiceTable = MakePairQuoteVoices();
const QuoteListGrid RandomQuoteImageTable = MakeGeneralQuoteLists(true);
const QuoteListGrid RandomQuoteVoiceTable = MakeGeneralQuoteLists(false);
const QuoteCountGrid RandomQuoteCountTable = MakeGeneralQuoteCounts();

namespace {

bool Names(int32_t entry) { return entry != NO_ENTRY && entry != -1; }

QuoteChoice QuoteOf(int32_t picture, int32_t voice) {
    if (!Names(picture)) return {-1, -1};
    return {picture, Names(voice) ? voice : -1};
}

}  // namespace

QuoteChoice ChooseQuote(int32_t winner, int32_t loser) {
    if (winner < 0 || winner >= FIGHTER_IDS || loser < 0 || loser >= FIGHTER_IDS) return {-1, -1};
    const QuoteChoice pair = QuoteOf(PairQuoteImageTable[winner][loser], PairQuoteVoiceTable[winner][loser]);
    if (GameRandom() % 2 == 0) return pair;
    const int32_t count = RandomQuoteCountTable[winner][loser];
    if (count == 0) return pair;
    const int32_t k = GameRandom() % count;
    if (k >= GENERAL_QUOTES) return pair;
    const QuoteChoice general =
        QuoteOf(RandomQuoteImageTable[winner][loser][k], RandomQuoteVoiceTable[winner][loser][k]);
    return general.picture != -1 ? general : pair;
}

// ---- story endings ----------------------------------------------------------

namespace {

// Each fighter's captions, texts and voices are runs of consecutive archive
// numbers; rows: first and count of each, then the pages.
struct EndingRuns {
    int32_t first_caption, captions;
    int32_t first_text, texts;
    int32_t first_voice, voices;
    int32_t pages;
};
// clang-format off
constexpr EndingRuns ENDING_RUNS[FIGHTER_IDS] = {
    /*  0 */ {808, 2, 850, 10, 366, 7, 13},   // ran
    /*  1 */ {810, 1, 860, 8, 373, 3, 11},    // hat
    /*  2 */ {811, 4, 868, 13, 376, 12, 17},  // pat
    /*  3 */ {815, 3, 881, 13, 388, 11, 15},  // see
    /*  4 */ {818, 2, 894, 15, 399, 13, 18},  // ray: more pages than are shown
    /*  5 */ {820, 1, 909, 6, 412, 1, 8},     // zov
    /*  6 */ {821, 2, 915, 10, 413, 5, 12},   // mar
    /*  7 */ {823, 5, 925, 15, 418, 13, 17},  // shi
    /*  8 */ {828, 3, 940, 14, 431, 11, 16},  // fan
    /*  9 */ {831, 2, 954, 15, 442, 13, 17},  // mik
    /* 10 */ {833, 2, 969, 13, 455, 12, 15},  // men
    /* 11 */ {835, 1, 982, 7, 467, 3, 10},    // han
    /* 12 */ {828, 3, 850, 10, 366, 7, 13},   // sat: fan's captions, ran's texts and voices
    /* 13 */ {0, 0, 940, 14, 431, 11, 16},    // tig: no captions, fan's texts and voices
    /* 14 */ {0, 0, 0, 0, 0, 0, 0},           // esc
    /* 15 */ {0, 0, 0, 0, 0, 0, 0},           // mak
    /* 16 */ {0, 0, 0, 0, 0, 0, 0},           // qiv
    /* 17 */ {0, 0, 0, 0, 0, 0, 0},           // nal
    /* 18 */ {0, 0, 0, 0, 0, 0, 0},           // dem
    /* 19 */ {0, 0, 0, 0, 0, 0, 0},           // lit
    /* 20 */ {0, 0, 0, 0, 0, 0, 0},           // tad
    /* 21 */ {0, 0, 0, 0, 0, 0, 0},           // fna
};
// clang-format on

template <std::size_t N>
constexpr std::array<std::array<int32_t, N>, FIGHTER_IDS> MakeRuns(int32_t EndingRuns::*first,
                                                                   int32_t EndingRuns::*count) {
    std::array<std::array<int32_t, N>, FIGHTER_IDS> t{};
    for (int p = 0; p < FIGHTER_IDS; ++p)
        for (int i = 0; i < static_cast<int>(N); ++i)
            t[p][i] = i < ENDING_RUNS[p].*count ? ENDING_RUNS[p].*first + i : ENDING_NONE;
    return t;
}

struct EndingScript {
    std::array<EndingPage, ENDING_PAGES> pages;
    std::array<int32_t, ENDING_PAGES> voices;
};

constexpr EndingPage NOTHING = {ENDING_NONE, ENDING_NONE, ENDING_NONE};
constexpr int32_t FIRST = ENDING_FIRST_BACKGROUND, SECOND = ENDING_SECOND_BACKGROUND, NONE = ENDING_NONE;

// ran's ending, the pattern the others follow: a text over the cleared
// screen, the first background alone, its pages, the second background
// alone, its pages, and a blank last page.
// clang-format off
constexpr EndingScript RAN_ENDING = {
    {{
        /*  0 */ {NONE, NONE, 0},
        /*  1 */ {FIRST, NONE, NONE},
        /*  2 */ {FIRST, 0, 1},
        /*  3 */ {FIRST, NONE, 2},
        /*  4 */ {FIRST, 1, 3},
        /*  5 */ {FIRST, 0, 4},
        /*  6 */ {FIRST, 0, 5},
        /*  7 */ {SECOND, NONE, NONE},
        /*  8 */ {SECOND, 1, 6},
        /*  9 */ {SECOND, 0, 7},
        /* 10 */ {SECOND, 1, 8},
        /* 11 */ {SECOND, NONE, 9},
        /* 12 */ NOTHING,
        NOTHING, NOTHING, NOTHING, NOTHING,
    }},
    {NONE, NONE, 0, NONE, 1, 2, 3, NONE, 4, 5, 6, NONE, NONE, NONE, NONE, NONE, NONE},
};
// clang-format on

// An ending in ran's pattern from a fighter's runs: the texts after the
// first one are spread over the pages between the first background's page
// and the blank last page, half on each background; the second background
// gets a page of its own when there is room. The voices are spread evenly
// over the text pages, and a voiced page shows a caption, the speakers'
// captions taking turns.
constexpr EndingScript MakeEnding(const EndingRuns& r) {
    EndingScript e{};
    for (int p = 0; p < ENDING_PAGES; ++p) {
        e.pages[p] = NOTHING;
        e.voices[p] = ENDING_NONE;
    }
    if (r.pages <= 0 || r.texts <= 0) return e;
    e.pages[0] = {NONE, NONE, 0};
    e.pages[1] = {FIRST, NONE, NONE};
    const int end = r.pages - 1 < ENDING_PAGES ? r.pages - 1 : ENDING_PAGES;  // the blank page, or past the table
    const int slots = end - 2;
    const int rest = r.texts - 1;
    const int first_half = (rest + 1) / 2;
    bool alone_page = slots - 1 >= rest;
    int text = 1, voiced = 0;
    for (int page = 2; page < end; ++page) {
        const bool second = text > first_half;
        if (second && alone_page) {
            e.pages[page] = {SECOND, NONE, NONE};
            alone_page = false;
            continue;
        }
        e.pages[page] = {second ? SECOND : FIRST, NONE, NONE};
        if (text > rest) continue;
        e.pages[page].text = text;
        // The voices spread over the text pages as evenly as whole pages allow.
        const int j = text - 1;
        if ((j + 1) * r.voices / rest > j * r.voices / rest) {
            e.voices[page] = voiced;
            if (r.captions > 0) e.pages[page].caption = voiced % r.captions;
            ++voiced;
        }
        ++text;
    }
    return e;
}

constexpr EndingScript EndingScriptOf(int p) {
    if (p == 0 || p == 12) return RAN_ENDING;  // sat tells ran's story
    EndingScript e = MakeEnding(ENDING_RUNS[p == 13 ? 8 : p]);
    if (p == 13) {
        for (int i = 0; i < ENDING_PAGES; ++i) e.voices[i] = ENDING_NONE;  // tig's pages are fan's, unvoiced
    }
    return e;
}

constexpr std::array<std::array<EndingPage, ENDING_PAGES>, FIGHTER_IDS> MakeEndingPages() {
    std::array<std::array<EndingPage, ENDING_PAGES>, FIGHTER_IDS> t{};
    for (int p = 0; p < FIGHTER_IDS; ++p) t[p] = EndingScriptOf(p).pages;
    return t;
}

constexpr std::array<std::array<int32_t, ENDING_PAGES>, FIGHTER_IDS> MakeEndingPageVoices() {
    std::array<std::array<int32_t, ENDING_PAGES>, FIGHTER_IDS> t{};
    for (int p = 0; p < FIGHTER_IDS; ++p) t[p] = EndingScriptOf(p).voices;
    return t;
}

constexpr std::array<int32_t, FIGHTER_IDS> MakeEndingPageCounts() {
    std::array<int32_t, FIGHTER_IDS> t{};
    for (int p = 0; p < FIGHTER_IDS; ++p) t[p] = ENDING_RUNS[p].pages;
    return t;
}

}  // namespace

const std::array<std::array<int32_t, ENDING_CAPTIONS>, FIGHTER_IDS> EndingCaptionTable =
    MakeRuns<ENDING_CAPTIONS>(&EndingRuns::first_caption, &EndingRuns::captions);
const std::array<std::array<int32_t, ENDING_TEXTS>, FIGHTER_IDS> EndingTextTable =
    MakeRuns<ENDING_TEXTS>(&EndingRuns::first_text, &EndingRuns::texts);
const std::array<std::array<int32_t, ENDING_VOICES>, FIGHTER_IDS> EndingVoiceTable =
    MakeRuns<ENDING_VOICES>(&EndingRuns::first_voice, &EndingRuns::voices);
const std::array<int32_t, FIGHTER_IDS> EndingPageCountTable = MakeEndingPageCounts();
const std::array<std::array<EndingPage, ENDING_PAGES>, FIGHTER_IDS> EndingPageTable = MakeEndingPages();
const std::array<std::array<int32_t, ENDING_PAGES>, FIGHTER_IDS> EndingPageVoiceTable = MakeEndingPageVoices();

// clang-format off
const uint8_t RivalStageTable[FIGHTER_IDS][2] = {
    /*  0 */ {4, 1},   // ran
    /*  1 */ {3, 5},   // hat
    /*  2 */ {2, 2},   // pat
    /*  3 */ {8, 0},   // see
    /*  4 */ {0, 8},   // ray
    /*  5 */ {6, 8},   // zov
    /*  6 */ {8, 0},   // mar
    /*  7 */ {0, 6},   // shi
    /*  8 */ {5, 9},   // fan
    /*  9 */ {2, 11},  // mik
    /* 10 */ {2, 8},   // men
    /* 11 */ {6, 10},  // han
    /* 12 */ {6, 10},  // sat
    /* 13 */ {6, 10},  // tig
    /* 14 */ {6, 10},  // esc
    /* 15 */ {6, 10},  // mak
    /* 16 */ {6, 10},  // qiv
    /* 17 */ {6, 10},  // nal
    /* 18 */ {6, 10},  // dem
    /* 19 */ {6, 10},  // lit
    /* 20 */ {6, 10},  // tad
    /* 21 */ {6, 10},  // fna
};
// clang-format on
