// Stepper hooks of the replay passes. Both act only in replay mode (and the
// recorder stores only while a recording runs), so every other test's frame
// is left as it was.
#include "frontend/replay_data.h"
#include "harness/harness.h"

void HarnessPass_RefillReplayGauges(BattleWorld* world) { RefillReplayGauges(world); }
void HarnessPass_RecordReplayFrame(BattleWorld* world) { RecordReplayFrame(world); }
