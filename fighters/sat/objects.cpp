// sat's object updater.

#include "fighters/sat/sat.h"

void sat_RunObject(Fighter* owner, GameObject* object) {}
