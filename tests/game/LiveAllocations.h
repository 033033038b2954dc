// How many blocks the program's operator new has handed out and not yet got
// back (LiveAllocations.cpp replaces the plain forms in the test program).
#pragma once

long LiveAllocations();
