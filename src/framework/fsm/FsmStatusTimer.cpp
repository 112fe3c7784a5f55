/*
 * Decides on each tick whether a state's timer is due.
 */
#include "framework/fsm/FsmStatusTimer.h"

#include "engine/system/Time.h"

namespace starwake {

void FsmStatusTimer::tick(float now) {
    if (Time::scale() == 0) return;
    const bool isFirstTick = LastRunTime == 0;
    if (isFirstTick && cdAtStart) {
        LastRunTime = now;
        return;
    }
    // With interval 2 and LastRunTime 10, a tick at 13 runs once; the next is due at 15.
    if (isFirstTick || LastRunTime + interval <= now) {
        Run();
        LastRunTime = now;
    }
    OnUpdate(LastRunTime + interval - now);
}

}  // namespace starwake
