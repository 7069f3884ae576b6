#pragma once
// Placeholder data of the title: its backdrop, which carries the game's name
// above a pale panel behind the menu, its palette and its music. The menu's
// captions are made with the way into a fight (front_entry_data.h).
#include <cstdint>
#include <string>
#include <vector>

constexpr int TITLE_SCREEN_W = 640;
constexpr int TITLE_SCREEN_H = 480;

// The game's name as the backdrop lays it out: 1 on the pixels of its
// letters, 0 elsewhere, TITLE_SCREEN_W x TITLE_SCREEN_H, top row first (the
// scene stretches the backdrop over the whole screen, one pixel to one).
std::vector<uint8_t> TitleNameLetters();

// Writes "data/tit.bin" (the backdrop, which the start-up benchmark draws
// too, then the captions), "data/tit.pal" and "music/title.dat" under root;
// false, with a line on stderr, when a file cannot be written.
bool WriteTitleData(const std::string& root);
