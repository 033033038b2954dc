// The exported factory: one surface per process, made on the first call with
// that call's window. It is never freed (it lives until process exit, and
// destroying Qt objects after the application object is gone is not safe).
#include "RendoxSurface.h"
#include "SurfaceFactory.h"

extern "C" RENDOX_API IRendox* CreateRendox(std::intptr_t window) {
    static IRendox* const surface = new rendox::RendoxSurface(window);
    return surface;
}

RENDOX_API std::unique_ptr<IRendox> NewRendoxSurface(std::intptr_t window) {
    return std::make_unique<rendox::RendoxSurface>(window);
}
