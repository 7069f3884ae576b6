#pragma once
// Placeholder data of the way into a fight: the title's captions and sounds,
// the select scene's pictures and sounds, and the select music.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/archive_write.h"

// A title caption's picture: TITLE_CAPTION_W x TITLE_CAPTION_H, the size of
// the box the menu draws it in, its letters ringed by an outline this many
// pixels wide.
constexpr int TITLE_CAPTION_W = 256;
constexpr int TITLE_CAPTION_H = 24;
constexpr int TITLE_CAPTION_TEXT_SIZE = 20;
constexpr int TITLE_CAPTION_OUTLINE = 1;

// The letters of title entry k's caption: 1 on their pixels of the picture,
// 0 elsewhere, top row first.
std::vector<uint8_t> TitleCaptionLetters(int entry);
// The title menu's entry captions, appended after the title backdrop.
void AddTitleCaptions(std::vector<ByteBuffer>* title_images);
// The select scene's pictures and sounds, the title sounds and the select music.
bool WriteFrontEntryData(const std::string& root);
