// The angle tables and angle wrapping.
#include "math/AngleTables.h"

#include <cmath>

// Samples cosine and sine once per tenth of a degree and folds other angles into the index range
// of those tables.
float CosTable[AngleCount];
float SinTable[AngleCount];

void FillAngleTables() {
    const double k = 0.0017453292519943296;  // pi / 1800
    for (int i = 0; i < AngleCount; ++i) {
        CosTable[i] = static_cast<float>(std::cos(i * k));
        SinTable[i] = static_cast<float>(std::sin(i * k));
    }
}

int WrapAngle(int angle) {
    // The remainder keeps the sign of angle: -10 leaves -10, which becomes 3590.
    const int r = angle % AngleCount;
    return r < 0 ? r + AngleCount : r;
}
