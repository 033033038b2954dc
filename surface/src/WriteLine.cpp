// The line writer.
#include "WriteLine.h"

bool WriteLine(int, int, int, int, int, int, unsigned char*, int, int, int, int) { return false; }
