// Label text between the program and its documents. The program holds text as
// UTF-8; documents hold GB18030, which is GBK, the code page of the Chinese
// desktop the file format comes from, for every GBK character, and can hold
// every other character too. Both directions always convert: no text is
// guessed to be UTF-8 from its bytes, because many GBK texts (楼 is C2 A5)
// are valid UTF-8 as well.
#pragma once

#include <cstddef>
#include <string>

// What a conversion cost, for tests that check it stays linear.
struct TextConversionWork {
    std::size_t convertersOpened = 0;
    // Bytes the conversion took in, plus bytes passed over as undecodable.
    std::size_t bytesScanned = 0;
    // Output buffer bytes the conversion prepared for the converter to fill.
    std::size_t bufferBytes = 0;
};

// The GB18030 bytes to write for UTF-8 `text`, from the program's own tables
// (Gb18030.h), so that writing needs no converter of the C library. A byte
// that is not valid UTF-8, and each of the few characters GB18030 has no code
// for, is written as U+FFFD, so what is written always reads back.
std::string LabelTextForDocument(const std::string& text, TextConversionWork* work = nullptr);

// UTF-8 text for GB18030 bytes read from a document. A byte that does not
// start a GB18030 character becomes U+FFFD and decoding goes on after it.
std::string LabelTextFromDocument(const std::string& bytes, TextConversionWork* work = nullptr);
