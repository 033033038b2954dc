// Membership in the scene's lists is by object identity: two distinct objects
// at the same place are two members.
#pragma once

#include <algorithm>
#include <list>

template <class T, class U>
bool Contains(const std::list<T>& list, const U& object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const T& entry) { return entry.get() == object.get(); });
}

// Whether an object about to be added may already be in the scene's lists.
// One that a command has only just made cannot be: nothing has added it yet.
enum class Novelty { MayBeListed, JustMade };

// Contains, with no scan for an object just made: it keeps adding a new object
// to a long list from costing the whole list.
template <class T, class U>
bool Contains(const std::list<T>& list, const U& object, Novelty novelty) {
    return novelty == Novelty::MayBeListed && Contains(list, object);
}

// Takes out every entry that refers to `object`.
template <class T, class U>
void RemoveAll(std::list<T>& list, const U& object) {
    list.remove_if([&](const T& entry) { return entry.get() == object.get(); });
}
