// What a teacher calls an object of the scene: its kind and the labels of its
// points where they name it without doubt, else its place among the scene's
// objects of that kind. The object tree and the measures name objects alike.
#pragma once

#include <string>
#include <unordered_map>

#include "GameApi.h"

class Container;
class Shape;

class ObjectNames {
public:
    explicit ObjectNames(const Container& scene) : scene(scene) {}

    ObjectName Of(const Shape& shape) const;

private:
    // The object's place (from 1) in the scene's list of its kind; 0 if it is in none.
    int NumberOf(const Shape& shape) const;

    const Container& scene;
    // Built at the first object that needs a number.
    mutable std::unordered_map<const Shape*, int> numbers;
};

// The Chinese text of a name: "点 A1", "线段 AB", "面 3", "坐标系".
std::string ChineseCaption(const ObjectName& name);
