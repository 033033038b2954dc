// How many pieces or samples a curve gets, from a count worked out in double
// from the size of its image.
#pragma once

#include <cmath>

// `wanted` rounded up, within [fewest, most], and fewest for NaN: an image
// of any size, however absurd a document's view makes it, gives an int in
// range and a bounded amount of work.
inline int BoundedCount(double wanted, int fewest, int most) {
    if (!(wanted > fewest)) return fewest;
    return wanted >= most ? most : int(std::ceil(wanted));
}
