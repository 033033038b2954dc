/*
 * Checks that WriteLine links and can be called.
 */
#include <gtest/gtest.h>
#include "WriteLine.h"
// Zero depth and size must be refused, so null is acceptable.
TEST(Placeholder, Links) { EXPECT_FALSE(WriteLine(0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0)); }
