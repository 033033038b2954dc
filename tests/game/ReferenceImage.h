// Pictures tested as pictures: the last presented frame against a reference
// PNG kept beside the tests. On a mismatch (or a missing reference) the actual
// frame is written as NAME.out.png and the differing pixels as NAME.diff.png
// next to where the reference belongs, for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "IRendox.h"

::testing::AssertionResult MatchesReference(const IRendox& surface, const std::string& name);
