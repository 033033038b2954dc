// The label a new point is offered: the first of A…Z, A1…Z1, A2…Z2, … that
// no point of the scene carries, so that points made one after another are
// told apart as a textbook letters them.
#pragma once

#include <string>

class Container;

std::string FirstFreeLabel(const Container& scene);
