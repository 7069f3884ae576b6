/*
 * Gives each of dem's special, super, CPU and object entry points a body with no statements. A
 * call returns at once, ignores its arguments and leaves the fighter, its state record and any
 * object as they were.
 */
#include "fighters/dem/dem.h"
#include "fighters/dem/dem_states.h"
void dem_RunSummonWeak(Fighter*, StateRecord*) {}
void dem_RunSummonStrong(Fighter*, StateRecord*) {}
void dem_RunSummonEx(Fighter*, StateRecord*) {}
void dem_RunRisingStrikeWeak(Fighter*, StateRecord*) {}
void dem_RunRisingStrikeStrong(Fighter*, StateRecord*) {}
void dem_RunRisingStrikeEx(Fighter*, StateRecord*) {}
void dem_RunLeapStrikeWeak(Fighter*, StateRecord*) {}
void dem_RunLeapStrikeStrong(Fighter*, StateRecord*) {}
void dem_RunLeapStrikeEx(Fighter*, StateRecord*) {}
void dem_RunAirRisingStrikeWeak(Fighter*, StateRecord*) {}
void dem_RunAirRisingStrikeStrong(Fighter*, StateRecord*) {}
void dem_RunAirRisingStrikeEx(Fighter*, StateRecord*) {}
void dem_RunPhantomDashWeak(Fighter*, StateRecord*) {}
void dem_RunPhantomDashStrong(Fighter*, StateRecord*) {}
void dem_RunPhantomDashEx(Fighter*, StateRecord*) {}
void dem_RunSuper(Fighter*, StateRecord*) {}
void dem_RunCpu(Fighter* fighter) {}
void dem_RunObject(Fighter* owner, GameObject* object) {}
