#include "fighters/dem/dem.h"
void dem_RunObject(Fighter* owner, GameObject* object) {}
