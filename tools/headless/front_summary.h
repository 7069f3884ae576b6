#pragma once

// The end-of-run line of the front end: the scene the run ended in and the
// match the menus set up (mode, stage, rounds, each side's fighter, colour
// variant and computer flag).
void PrintFrontEndSummary();
