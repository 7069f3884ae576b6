#pragma once
// The headless runner's match set-up: options that put a battle on directly
// (until the select scene exists), and the lines that report how it stood
// when the run ended.

// Usage lines of the options below.
extern const char* const BATTLE_OPTIONS_USAGE;

// 1 when the option is one of these and its value is good, -1 when its value
// is bad, 0 when the option is not one of these.
int TakeBattleOption(const char* option, const char* value);

// After every pass: once the start-up scene has handed over to the title, a
// match set up by the options starts in the battle scene.
void StartBattleWhenReady();

// "scene: N phase: N", and with a match set up each side's fighter, life and wins.
void PrintBattleSummary();
