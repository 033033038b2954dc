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

// Takes out every entry that refers to `object`.
template <class T, class U>
void RemoveAll(std::list<T>& list, const U& object) {
    list.remove_if([&](const T& entry) { return entry.get() == object.get(); });
}
