// The values one object's reading took from the document, in order, so that
// going through the object again (see NestingCut.h) hands them back instead of
// reading on.
#pragma once

#include <any>
#include <boost/archive/archive_exception.hpp>
#include <cstddef>
#include <typeinfo>
#include <vector>

class ValueTape {
public:
    template <class T>
    void Put(const T& value) {
        values.emplace_back(value);
    }

    // The next value, which must be of the type the first reading took:
    // going through an object again asks for what it asked for before, and
    // anything else is a fault of the archive, never left unnoticed.
    template <class T>
    void Take(T& value) {
        const T* kept = AllTaken() ? nullptr : std::any_cast<T>(&values[taken]);
        if (!kept)
            throw boost::archive::archive_exception(
                boost::archive::archive_exception::other_exception);
        value = *kept;
        ++taken;
    }

    // Whether the next value is of type T.
    template <class T>
    bool NextIs() const {
        return !AllTaken() && values[taken].type() == typeid(T);
    }
    bool AllTaken() const { return taken == values.size(); }
    // Hands the values back from the first again.
    void Rewind() { taken = 0; }

private:
    std::vector<std::any> values;
    std::size_t taken = 0;
};
