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
//
// Both recurse only to a nesting limit, however deeply the document nests its
// objects (see NestingCut.h).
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

#include "document/NestingCut.h"
#include "document/ValueTape.h"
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
    using Base = Version3OArchive<SceneOArchive>;

public:
    using Version3OArchive::Version3OArchive;
    void SetNestingLimit(NestingLimit limit) { nestingLimit = limit; }

    // Boost writes every pointer and every object's data through these: an
    // object's data that would start below the nesting limit is cut off.
    void save_pointer(const void* t, const boost::archive::detail::basic_pointer_oserializer* bpos);
    void save_object(const void* x, const boost::archive::detail::basic_oserializer& bos);

private:
    struct WrittenObject {
        const void* address = nullptr;
        const boost::archive::detail::basic_oserializer* serializer = nullptr;
    };
    struct Level {
        WrittenObject object;
    };
    // Takes what is written while an object is gone through again.
    class Discard : public std::streambuf {
        int overflow(int c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };

    template <class Write>
    void WriteLevel(Level& level, Write write);
    void WriteData(Level& level);
    void WriteRest(Level& level, const WrittenObject& inner);
    void StopDiscarding();

    NestingLimit nestingLimit;
    // How many objects' data are being written inside one another now.
    int depth = 0;
    // The object whose pointer Boost is writing, until its data starts.
    const void* pointee = nullptr;
    // While an object is gone through again: the object whose pointer ends
    // it, and the stream's own buffer.
    const void* discardingUntil = nullptr;
    Discard discard;
    std::streambuf* kept = nullptr;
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
    void SetNestingLimit(NestingLimit limit) { nestingLimit = limit; }

    // The object a read has just made, whose data comes next.
    void NoteMade(void* object) { made = object; }
    // While an object is made from what it reads (the reference counts of the
    // oldest layout), nothing may be cut off: a cut could not go back into
    // making it. What would be is refused.
    class Making {
    public:
        explicit Making(SceneIArchive& ar) : ar(ar) { ++ar.making; }
        ~Making() { --ar.making; }
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

    private:
        SceneIArchive& ar;
    };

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
    // Also where an object's data that would start below the nesting limit
    // is cut off.
    void load_object(void* t, const boost::archive::detail::basic_iserializer& bis);

protected:
    friend class boost::archive::detail::interface_iarchive<SceneIArchive>;
    friend class boost::archive::basic_text_iarchive<SceneIArchive>;
    friend class boost::archive::load_access;

    // Every value is read through here, and kept for an object that a cut
    // may make the read go through again, which takes the kept values back.
    template <class T>
    void load(T& t) {
        if (Level* again = GoingThroughAgain()) return again->tape.Take(t);
        Base::load(t);
        Keep(t);
    }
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
    struct ReadObject {
        void* address = nullptr;
        const boost::archive::detail::basic_iserializer* serializer = nullptr;
    };
    // What a pointer read gave.
    struct PointerRead {
        void* address;
        const boost::archive::detail::basic_pointer_iserializer* serializer;
    };
    struct Level {
        ReadObject object;
        // The values its data took, for a level that can be left.
        ValueTape tape;
        // While it is gone through again: the object whose pointer ends that.
        ReadObject inner;
        bool again = false;
    };

    Level* GoingThroughAgain() const {
        return reading.empty() || !reading.back() || !reading.back()->again ? nullptr
                                                                            : reading.back();
    }
    // Stands in a tape for the number of an object held by value that Boost
    // tracks (a point's start, a base part of a class that pointers name):
    // going through it again, Boost would take it for an object read before
    // and skip its data, so the archive reads its data itself.
    struct TrackedObject {};
    // A class's own information is read once, where the class first comes;
    // going through an object again never asks for it.
    template <class T>
    void Keep(const T& t) {
        if (reading.empty() || !reading.back()) return;
        if (std::is_same<T, boost::archive::object_id_type>::value)
            reading.back()->tape.Put(TrackedObject{});
        else if (!std::is_same<T, boost::archive::tracking_type>::value &&
                 !std::is_same<T, boost::archive::version_type>::value)
            reading.back()->tape.Put(t);
    }
    const boost::archive::detail::basic_pointer_iserializer* HandBackPointer(Level& level,
                                                                             void*& t);
    template <class Read>
    void ReadLevel(Level& level, Read read);
    void ReadData(Level& level);
    void ReadRest(Level& level, const ReadObject& inner);

    LoadContext& context_;
    NestingLimit nestingLimit;
    // How many objects' data are being read inside one another now.
    int depth = 0;
    void* made = nullptr;
    int making = 0;
    // For each object being read, innermost last, the level that keeps its
    // values (null where nothing is kept: above the catching depth, and in a
    // pointer's own record).
    std::vector<Level*> reading;
    std::set<const boost::archive::detail::basic_iserializer*> registeredClasses;
    // Set from a pointer's start until its class number is read: whether that
    // pointer's static class may hold a class the document names.
    bool pointerMayNameClass = false;
    // A class number announced a class whose name comes next.
    bool classNameExpected = false;
};
