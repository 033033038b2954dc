// The engine is initialised once per process, before anything uses its scene.
#pragma once

// Runs the engine's Init the first time it is called; later calls do nothing.
void StartEngineOnce();
