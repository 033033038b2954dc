// The document signature, checked as the archive reader would read it.
#include "document/DocumentStart.h"

#include <cstring>

namespace {

constexpr char Signature[] = "serialization::archive";
constexpr std::size_t SignatureLength = sizeof Signature - 1;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DocumentStart CheckDocumentStart(const char* bytes, std::size_t size) {
    std::size_t at = 0;
    while (at < size && IsSpace(bytes[at])) ++at;
    if (at < size && bytes[at] == '+') ++at;
    // The signature's length, leading zeros allowed as the reader allows them.
    const std::size_t digitsStart = at;
    unsigned length = 0;
    for (; at < size && IsDigit(bytes[at]); ++at) {
        length = length * 10 + static_cast<unsigned>(bytes[at] - '0');
        if (length > SignatureLength) return DocumentStart::NotDocument;
    }
    if (at == size) return DocumentStart::Undecided;
    if (at == digitsStart || length != SignatureLength) return DocumentStart::NotDocument;
    ++at;  // the one separator after a length
    const std::size_t present = size - at < SignatureLength ? size - at : SignatureLength;
    if (std::memcmp(bytes + at, Signature, present) != 0) return DocumentStart::NotDocument;
    return present == SignatureLength ? DocumentStart::Document : DocumentStart::Undecided;
}
