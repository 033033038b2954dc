#include "scene/FreeLabel.h"

#include <unordered_set>

#include "scene/Container.h"

std::string FirstFreeLabel(const Container& scene) {
    std::unordered_set<std::string> taken;
    for (const PointPtr& point : scene.points)
        if (point && point->label) taken.insert(point->label->text);
    // n points take at most n labels, so one of the first n + 1 is free.
    for (std::size_t index = 0;; ++index) {
        std::string label(1, static_cast<char>('A' + index % 26));
        if (index >= 26) label += std::to_string(index / 26);
        if (!taken.count(label)) return label;
    }
}
