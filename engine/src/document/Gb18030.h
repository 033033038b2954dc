// Encoding Unicode text to GB18030 from tables, without a C library converter.
#pragma once

#include <string>

// Appends the GB18030 bytes of the scalar value `c`. Returns false, and
// appends nothing, for a value that has no code (see Gb18030Table.h) or is
// not a scalar value.
bool AppendGb18030(char32_t c, std::string& bytes);
