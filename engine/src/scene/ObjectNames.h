// What a teacher calls an object of the scene: its kind and the labels of its
// points where they name it without doubt, else its place among the scene's
// objects of that kind. The object tree and the measures name objects alike.
#pragma once

#include <string>
#include <utility>
#include <unordered_map>

#include "GameApi.h"

class Container;
class Shape;

class ObjectNames {
public:
    explicit ObjectNames(const Container& scene) : scene(scene) {}

    ObjectName Of(const Shape& shape) const;

private:
    // The object's place (from 1) in the scene's list of its kind (sections
    // among the sections, nets among the nets); 0 if it is in none.
    int NumberOf(const Shape& shape) const;
    // Fills `numbers` and `crossings` once.
    void Count() const;

    const Container& scene;
    // Built at the first object that needs a number.
    mutable bool counted = false;
    mutable std::unordered_map<const Shape*, int> numbers;
    // A section's crossing point: its place in the section and the section's number.
    mutable std::unordered_map<const Shape*, std::pair<int, int>> crossings;
};

// The Chinese text of a name: "点 A1", "线段 AB", "面 3", "坐标系",
// "展开图 ABCD-A1B1C1D1", "点 3（截面 1）".
std::string ChineseCaption(const ObjectName& name);
