// Loads the drawing-surface library by name at run time and asks its factory
// for the process's one drawing surface.
#pragma once

#include <QString>
#include <cstdint>

class IRendox;

// Returns the process's drawing surface, bound to `window` on the first call
// that succeeds; later calls return the same surface. Looks for the library
// (base name, e.g. "rendox") beside the program, then in the installed library
// folder. Null when the library or its factory cannot be found; a later call
// tries again. The library is never unloaded.
IRendox* AcquireSurface(std::intptr_t window, const QString& libraryName);
