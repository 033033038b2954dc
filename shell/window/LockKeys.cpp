// Lock-key states from the X keyboard extension's named indicators.
#include "window/LockKeys.h"

#include <QGuiApplication>

#ifdef QUORIX_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace {

#ifdef QUORIX_HAVE_X11
bool IndicatorOn(Display* display, const char* name) {
    int on = 0;
    // With True as the last argument the atom is only looked up, never created, so a name the
    // server does not know gives 0 and reads as off.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0) return false;
    // `on` counts only when the call itself reports success.
    return XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}
#endif

}  // namespace

LockKeyStates QueryLockKeys() {
    LockKeyStates states;
#ifdef QUORIX_HAVE_X11
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    // Without an X11 connection the states keep their defaults, all off.
    if (!display) return states;
    states.caps = IndicatorOn(display, "Caps Lock");
    states.num = IndicatorOn(display, "Num Lock");
    states.scroll = IndicatorOn(display, "Scroll Lock");
#endif
    return states;
}
