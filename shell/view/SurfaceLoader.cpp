// Run-time loading of the drawing-surface library with QLibrary.
#include "view/SurfaceLoader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include "IRendox.h"

namespace {

using CreateRendoxFunction = IRendox* (*)(std::intptr_t);

// Tries a short list of places for the drawing-surface library, resolves its CreateRendox factory
// and keeps the surface that makes in acquiredSurface. Once that is set, calls return it at once
// and ignore their arguments.
IRendox* acquiredSurface = nullptr;

QStringList LibraryPlaces(const QString& libraryName) {
    const QString fileName = QStringLiteral("lib%1.so").arg(libraryName);
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir + '/' + fileName,
            programDir + QStringLiteral("/../" QUORIX_RELATIVE_LIBDIR "/") + fileName,
            QStringLiteral(QUORIX_LIBDIR "/") + fileName};
}

}  // namespace

IRendox* AcquireSurface(std::intptr_t window, const QString& libraryName) {
    if (acquiredSurface) return acquiredSurface;
    for (const QString& place : LibraryPlaces(libraryName)) {
        // Destroying a QLibrary does not unload what it loaded, so the surface's code stays in
        // memory after this local object is gone.
        QLibrary library(place);
        if (!library.load()) continue;
        auto create = reinterpret_cast<CreateRendoxFunction>(library.resolve("CreateRendox"));
        if (!create) continue;
        acquiredSurface = create(window);
        if (acquiredSurface) break;
    }
    return acquiredSurface;
}
