// Label text between the program and its documents. The program holds text as
// UTF-8; documents hold it in the code page of the Chinese desktop the file
// format comes from, GBK, written here as GB18030, which is GBK for every GBK
// character and can hold every other one too.
#pragma once

#include <string>

// The bytes to write for `text`. When the GB18030 bytes would read back as
// different UTF-8 text (see LabelTextFromDocument), the UTF-8 bytes are
// written instead, so a round trip always returns the same text.
std::string LabelTextForDocument(const std::string& text);

// Text read from a document: valid UTF-8 stays as it is, anything else is
// decoded as GB18030; bytes that are neither become U+FFFD.
std::string LabelTextFromDocument(const std::string& bytes);

bool IsValidUtf8(const std::string& text);
