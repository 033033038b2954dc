// Whether an input starts as a document does, decided from its first bytes so
// that a large file that is not a document is refused before it is read whole.
#pragma once

#include <cstddef>

enum class DocumentStart {
    Document,     // the archive's signature is there
    NotDocument,  // these bytes cannot start a document
    Undecided,    // too few bytes to tell yet
};

// Looks at the first `size` bytes of an input for the signature of a scene
// document's archive: the length 22 (after any white space, as the archive
// reader allows), one separator and "serialization::archive".
DocumentStart CheckDocumentStart(const char* bytes, std::size_t size);
