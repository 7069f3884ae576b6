#pragma once
// Switch for the stepper's input-sampling, learning-recorder and
// computer-player passes (see passes_players.cpp). Off at start; a test that
// turns it on turns it off again when it ends.
extern bool HarnessPlayersOn;
