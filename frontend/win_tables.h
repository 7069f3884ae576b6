#pragma once
// The win scene's content tables: the winner's quotes, the story endings and
// the stages of the story rival fights, with the picture and sound numbers
// of the win archives "data\win.bin" and "wave\win.bin".
#include <array>
#include <cstdint>

#include "engine/enums.h"

// Pictures of "data\win.bin".
constexpr int32_t WIN_PICTURE_QUOTE_BACKDROP = 20;  // the winner portraits are 0..19, by fighter id
constexpr int32_t WIN_PICTURE_QUOTE_FRAME = 21;
constexpr int32_t WIN_PICTURE_PAIR_QUOTE = 22;     // + 32 x winner + loser
constexpr int32_t WIN_PICTURE_GENERAL_QUOTE = 42;  // + 32 x winner + k
constexpr int32_t WIN_PICTURES_PER_WINNER = 32;
constexpr int32_t WIN_PICTURE_BUST = 662;               // + fighter id, the win dialogue
constexpr int32_t WIN_PICTURE_ENDING_BACKGROUND = 768;  // + 2 x fighter id, first and second
constexpr int32_t WIN_PICTURE_CONTINUE_BANNER = 1068;
constexpr int32_t WIN_PICTURE_YES = 1069;
constexpr int32_t WIN_PICTURE_NO = 1070;
constexpr int32_t WIN_PICTURE_GAME_OVER = 1071;
constexpr int32_t WIN_PICTURE_COUNT = 1072;
// Sounds of "wave\win.bin".
constexpr int32_t WIN_SOUND_CURSOR = 0;
constexpr int32_t WIN_SOUND_CONFIRM = 1;
constexpr int32_t WIN_SOUND_COUNT = 470;

// Quote tables by [winner fighter id][loser fighter id]. A picture or voice
// entry of 0 or -1 names nothing (picture 0 is a portrait, sound 0 the
// cursor sound).
constexpr int GENERAL_QUOTES = 12;
using QuoteGrid = std::array<std::array<int32_t, FIGHTER_IDS>, FIGHTER_IDS>;
using QuoteListGrid = std::array<std::array<std::array<int32_t, GENERAL_QUOTES>, FIGHTER_IDS>, FIGHTER_IDS>;
using QuoteCountGrid = std::array<std::array<uint8_t, FIGHTER_IDS>, FIGHTER_IDS>;
extern const QuoteGrid PairQuoteImageTable;
extern const QuoteGrid PairQuoteVoiceTable;
// The general quotes a winner may say to a loser: entries 0..count-1.
extern const QuoteListGrid RandomQuoteImageTable;
extern const QuoteListGrid RandomQuoteVoiceTable;
extern const QuoteCountGrid RandomQuoteCountTable;

// The quote the winner screen shows: archive picture and sound numbers,
// -1 for none.
struct QuoteChoice {
    int32_t picture;
    int32_t voice;
};
// Half the time the pair quote, else one of the general quotes drawn at
// random. A kind the tables have nothing for gives the pair quote when
// there is one, else no quote at all.
QuoteChoice ChooseQuote(int32_t winner, int32_t loser);

// Story endings by the P1 fighter id. Captions, texts and voices are the
// fighter's own lists of archive numbers (-1 = none); a page names entries
// of those lists by index.
constexpr int ENDING_CAPTIONS = 5;
constexpr int ENDING_TEXTS = 15;
constexpr int ENDING_VOICES = 13;
constexpr int ENDING_PAGES = 17;
constexpr int32_t ENDING_NONE = -1;
enum EndingBackground : int32_t {
    ENDING_FIRST_BACKGROUND = 0,
    ENDING_SECOND_BACKGROUND = 1,
};
struct EndingPage {
    int32_t background;  // EndingBackground, ENDING_NONE = the cleared screen
    int32_t caption;     // index into the fighter's captions, ENDING_NONE = none
    int32_t text;        // index into the fighter's texts, ENDING_NONE = none
};
extern const std::array<std::array<int32_t, ENDING_CAPTIONS>, FIGHTER_IDS> EndingCaptionTable;
extern const std::array<std::array<int32_t, ENDING_TEXTS>, FIGHTER_IDS> EndingTextTable;
extern const std::array<std::array<int32_t, ENDING_VOICES>, FIGHTER_IDS> EndingVoiceTable;
extern const std::array<int32_t, FIGHTER_IDS> EndingPageCountTable;  // 0 = no ending
extern const std::array<std::array<EndingPage, ENDING_PAGES>, FIGHTER_IDS> EndingPageTable;
// The voice of each page: index into the fighter's voices, ENDING_NONE = none.
extern const std::array<std::array<int32_t, ENDING_PAGES>, FIGHTER_IDS> EndingPageVoiceTable;

// Stages of the two story rival fights by P1 fighter id: [0] at ladder
// position 3, [1] at position 7.
extern const uint8_t RivalStageTable[FIGHTER_IDS][2];
