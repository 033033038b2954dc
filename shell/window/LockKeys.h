// The state of the Caps Lock, Num Lock and Scroll Lock keys, where the
// window system tells it (X11); elsewhere all three read as off.
#pragma once

struct LockKeyStates {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

LockKeyStates QueryLockKeys();
