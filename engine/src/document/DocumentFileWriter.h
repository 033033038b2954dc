// Putting a document's bytes into a file so that a failure loses nothing: the
// bytes go to a new file beside the target that then replaces it, and where
// that cannot be done without breaking a link (another hard link to the same
// file) or cannot be done at all (a folder that takes no new file), over the
// file itself, from bytes that are complete in memory before it is touched.
#pragma once

#include <string>

#include "GameApi.h"

// Writes `bytes` to the file `path` names: a symbolic link is followed to the
// file it names (a link that points nowhere names the file to make). Returns
// SaveProblemNone on success.
SaveProblem WriteDocumentFile(const std::string& path, const std::string& bytes);
