// The text archives that scene documents are written and read through.
//
// Writing: the archive format that old builds of the program wrote, library
// version 3, byte for byte: no item version after a list's count and floats
// in default notation with eight significant digits, so that those builds can
// open what this one saves. Snapshots kept in memory write nine digits
// instead, which give back every float exactly.
//
// Reading: every library version that Boost's own text archive reads, with
// limits on what a file can make the reader allocate, and the load context
// into which a read puts everything that is not a scene object.
#pragma once

// library_version_type.hpp must come before list.hpp, and shared_ptr_132.hpp
// before shared_ptr.hpp, which then also reads the older shared-pointer form.
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/shared_ptr_132.hpp>
#include <boost/serialization/shared_ptr.hpp>

#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <cstddef>
#include <iomanip>
#include <istream>
#include <limits>
#include <list>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "shapes/Shape.h"
#include "view/CoordinateRegistry.h"
#include "view/ViewState.h"

// The writer of library-version-3 archives. `Derived` is the archive class
// itself, as Boost's archives are built; SceneOArchive is the one the program
// uses.
template <class Derived>
class Version3OArchive : public boost::archive::text_oarchive_impl<Derived> {
    using Base = boost::archive::text_oarchive_impl<Derived>;

public:
    // Eight significant digits, as old builds wrote them; nine (the most a
    // float needs) read back every float exactly.
    static constexpr int DocumentDigits = std::numeric_limits<float>::digits10 + 2;
    static constexpr int ExactDigits = std::numeric_limits<float>::max_digits10;

    explicit Version3OArchive(std::ostream& os, int floatDigits = DocumentDigits)
        : Base(os, boost::archive::no_header), floatDigits(floatDigits) {
        // The header as the old library wrote it; the trailing space is the
        // separator the next token would otherwise write.
        os << "22 serialization::archive 3 ";
    }

    // The class version written for the archive's first object, the scene,
    // whatever its class version says: 1 (the default) is the layout of
    // builds before round solids, byte for byte; 2 adds the round solids.
    void SetSceneVersion(unsigned int version) { sceneVersion = version; }
    unsigned int SceneVersion() const { return sceneVersion; }

    // The coordinate records the scene writes, when told; else the whole
    // registry, as builds before wrote it.
    void SetRecords(const std::list<CoordinateRecord>* written) { records = written; }
    const std::list<CoordinateRecord>& Records() const {
        return records ? *records : CoordinateRegistry();
    }

protected:
    friend class boost::archive::detail::interface_oarchive<Derived>;
    friend class boost::archive::basic_text_oarchive<Derived>;
    friend class boost::archive::save_access;

    using Base::save;
    // Version 3 has no item version after a collection's count.
    void save(const boost::serialization::item_version_type&) {}
    // The scene is always written first, so the first class version is its own.
    void save(const boost::archive::version_type& t) {
        const bool first = !versionWritten;
        versionWritten = true;
        Base::save(first ? boost::archive::version_type(sceneVersion) : t);
    }
    void save(const float& t) {
        this->newtoken();
        this->os.unsetf(std::ios::floatfield);
        this->os << std::setprecision(floatDigits) << t;
    }

private:
    int floatDigits;
    unsigned int sceneVersion = 1;
    const std::list<CoordinateRecord>* records = nullptr;
    bool versionWritten = false;
};

class SceneOArchive : public Version3OArchive<SceneOArchive> {
public:
    using Version3OArchive::Version3OArchive;
    // How deeply objects are being written inside one another right now.
    int nesting = 0;
};

// One reference on each reference count of the oldest layout that a read made,
// given up when the read is over: a count no pointer took would otherwise
// never be freed.
class ReadCounts {
public:
    ReadCounts() = default;
    ReadCounts(const ReadCounts&) = delete;
    ReadCounts& operator=(const ReadCounts&) = delete;
    ~ReadCounts() {
        for (boost_132::detail::sp_counted_base* count : held) count->release();
    }
    void Hold(boost_132::detail::sp_counted_base* count) {
        count->add_ref_copy();
        held.push_back(count);
    }

private:
    std::vector<boost_132::detail::sp_counted_base*> held;
};

// What a read collects besides the scene objects. Nothing of it reaches the
// engine until the whole document has been read and checked.
struct LoadContext {
    ViewState view;
    std::list<CoordinateRecord> registry;
    int buttonHeight = 0;
    int buttonWidth = 0;
    int buttonLeft = 0;
    int nextButtonTop = 0;
    // No count or string length in a document can exceed its size in bytes.
    std::size_t inputSize = 0;
    // How deeply objects are being read inside one another right now.
    int nesting = 0;
    // Every object the read has made through a pointer, with its class.
    std::unordered_map<const void*, const boost::serialization::extended_type_info*> created;
    // Every shape the read has made; alive while the archive is.
    std::vector<Shape*> readShapes;
    ReadCounts counts;
};

class SceneIArchive : public boost::archive::text_iarchive_impl<SceneIArchive> {
    using Base = boost::archive::text_iarchive_impl<SceneIArchive>;

public:
    // Reads and checks the header at once; a bad one throws.
    SceneIArchive(std::istream& is, LoadContext& context) : Base(is, 0), context_(context) {
        init();
    }
    LoadContext& context() { return context_; }

    // Boost resolves a pointer that names an object read before without
    // checking that the object has the class the pointer names, so a broken
    // file could make one object be used as another. Every pointer read must
    // name an object this read made, of exactly the class it made.
    const boost::archive::detail::basic_pointer_iserializer* load_pointer(
        void*& t, const boost::archive::detail::basic_pointer_iserializer* expected,
        const boost::archive::detail::basic_pointer_iserializer* (*finder)(
            const boost::serialization::extended_type_info&));

    // Boost uses a class number read from a file as an index without
    // checking it, so the reader counts the classes Boost has registered,
    // the same way, and refuses any other number (see load_override).
    void register_basic_serializer(const boost::archive::detail::basic_iserializer& bis);
    void load_object(void* t, const boost::archive::detail::basic_iserializer& bis);

protected:
    friend class boost::archive::detail::interface_iarchive<SceneIArchive>;
    friend class boost::archive::basic_text_iarchive<SceneIArchive>;
    friend class boost::archive::load_access;

    using Base::load;
    using Base::load_override;
    // A pointer names a class registered before it (the static class of the
    // pointer always is), or, through a pointer to a base class, the next
    // class, which the document then names (see SceneSerialization.h).
    void load_override(boost::archive::class_id_type& t);
    // The name of that next class: one of the named classes, not registered yet.
    void load_override(boost::archive::class_name_type& t);
    // A count larger than the document cannot be true; refusing it here keeps
    // a broken file from making the reader allocate that many elements.
    void load(boost::serialization::collection_size_type& t);
    // The same for string lengths.
    void load(std::string& s);

private:
    LoadContext& context_;
    std::set<const boost::archive::detail::basic_iserializer*> registeredClasses;
    // Set from a pointer's start until its class number is read: whether that
    // pointer's static class may hold a class the document names.
    bool pointerMayNameClass = false;
    // A class number announced a class whose name comes next.
    bool classNameExpected = false;
};
