// The process-wide first-use flag of the engine.
#include "app/EngineStart.h"

#include "GameApi.h"

void StartEngineOnce() {
    static bool started = false;
    if (started) return;
    GetGame().Init();
    started = true;
}
