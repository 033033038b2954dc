// Boost writes and reads objects held inside one another by recursion, as
// deep as they nest in the document. Documents are written and read on a
// thread of their own whose stack holds MaximumNesting levels with room to
// spare, whatever the stack of the calling thread.
#pragma once

#include <cstddef>
#include <functional>

// How deeply objects may be written and read inside one another. A scene
// built by commands nests far less deeply: a dependent object nests its
// parts, which MaximumDepth bounds, a solid's edges and faces nest each other
// at most once each, and labels and buttons add a level or two.
constexpr int MaximumNesting = 100000;

// The stack of that thread: it is reserved, not used, until a document nests
// that deep (reading takes about 1.1 KB a level in an optimised build, several
// times more with the sanitizers).
constexpr std::size_t DocumentStackBytes = std::size_t(1) << 30;

// Runs `work` on a thread with a DocumentStackBytes stack and returns its
// result; false when no such thread can be made or `work` throws.
bool RunOnDeepStack(const std::function<bool()>& work);
