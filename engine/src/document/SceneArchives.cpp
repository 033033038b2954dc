// The scene archives' own members and the instantiation of Boost's archive
// templates for them.
#include "document/SceneArchives.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/basic_text_oarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>
#include <boost/archive/impl/text_oarchive_impl.ipp>

namespace {

[[noreturn]] void RefuseInput() {
    throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
}

// Going through an object again did not meet what it met the first time: a
// fault of the archive, never left unnoticed.
[[noreturn]] void GoneThroughDifferently() {
    throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception);
}

// One more object's data being written or read inside the others.
class Deeper {
public:
    explicit Deeper(int& depth) : depth(++depth) {}
    ~Deeper() { --depth; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

private:
    int& depth;
};

// The level that keeps what is read, for as long as the object is read.
template <class Level>
class KeptIn {
public:
    KeptIn(std::vector<Level*>& reading, Level* level) : reading(reading) {
        reading.push_back(level);
    }
    ~KeptIn() { reading.pop_back(); }
    KeptIn(const KeptIn&) = delete;
    KeptIn& operator=(const KeptIn&) = delete;

private:
    std::vector<Level*>& reading;
};

}  // namespace

void SceneOArchive::save_pointer(const void* t,
                                 const boost::archive::detail::basic_pointer_oserializer* bpos) {
    if (t == discardingUntil) return StopDiscarding();
    pointee = t;
    if (discardingUntil || !nestingLimit.Catches(depth)) {
        Base::save_pointer(t, bpos);
    } else {
        try {
            Base::save_pointer(t, bpos);
        } catch (NestingCut<Level>& cut) {
            GoOnAfterCut(
                std::move(cut), [this](Level& level) { WriteData(level); },
                [this](Level& level, const WrittenObject& inner) { WriteRest(level, inner); });
        }
    }
    pointee = nullptr;
}

void SceneOArchive::save_object(const void* x,
                                const boost::archive::detail::basic_oserializer& bos) {
    const bool pointed = x && x == pointee;
    pointee = nullptr;
    if (discardingUntil) {
        // Every object met going through an object again was written before,
        // and Boost writes only a reference to one a pointer names.
        if (pointed) GoneThroughDifferently();
        // It would write an object it tracks held by value (a point's start,
        // a base part of a class that pointers name) as a reference too and
        // skip its data, which may hold the pointer sought.
        return bos.save_object_data(*this, x);
    }
    if (!pointed) return Base::save_object(x, bos);
    // The data of the object a pointer names.
    Level level{{x, &bos}};
    if (!nestingLimit.Holds(depth)) throw NestingCut<Level>{level, {}};
    WriteLevel(level, [&] { Base::save_object(x, bos); });
}

template <class Write>
void SceneOArchive::WriteLevel(Level& level, Write write) {
    Deeper deeper(depth);
    try {
        write();
    } catch (NestingCut<Level>& cut) {
        cut.left.push_back(level);
        throw;
    }
}

void SceneOArchive::WriteData(Level& level) {
    WriteLevel(level,
               [&] { level.object.serializer->save_object_data(*this, level.object.address); });
}

void SceneOArchive::WriteRest(Level& level, const WrittenObject& inner) {
    // What the object wrote up to the pointer to `inner` is in the document.
    // The separator due after the pointer is a space either way: what is
    // discarded ends with a whole token, as the inner object's data did.
    discardingUntil = inner.address;
    kept = os.rdbuf(&discard);
    // The stream gets its buffer back whatever happens.
    struct Restore {
        SceneOArchive& ar;
        ~Restore() {
            if (ar.discardingUntil) ar.StopDiscarding();
        }
    } restore{*this};
    WriteData(level);
    if (discardingUntil) GoneThroughDifferently();
}

void SceneOArchive::StopDiscarding() {
    os.rdbuf(kept);
    discardingUntil = nullptr;
}

void SceneIArchive::load(boost::serialization::collection_size_type& t) {
    if (Level* again = GoingThroughAgain()) return again->tape.Take(t);
    std::size_t count = 0;
    Base::load(count);
    if (count > context_.inputSize) RefuseInput();
    t = boost::serialization::collection_size_type(count);
    Keep(t);
}

void SceneIArchive::load(std::string& s) {
    if (Level* again = GoingThroughAgain()) return again->tape.Take(s);
    std::size_t size = 0;
    Base::load(size);
    if (size > context_.inputSize) RefuseInput();
    is.get();  // the one space between the length and the bytes
    s.resize(size);
    if (size > 0 && !is.read(&s[0], static_cast<std::streamsize>(size))) RefuseInput();
    Keep(s);
}

const boost::archive::detail::basic_pointer_iserializer* SceneIArchive::load_pointer(
    void*& t, const boost::archive::detail::basic_pointer_iserializer* expected,
    const boost::archive::detail::basic_pointer_iserializer* (*finder)(
        const boost::serialization::extended_type_info&)) {
    if (Level* again = GoingThroughAgain()) return HandBackPointer(*again, t);
    const boost::archive::detail::basic_pointer_iserializer* read = nullptr;
    t = nullptr;
    // A class first met through a pointer to an abstract or polymorphic base
    // is named in the document; Boost reads the name only for such pointers.
    pointerMayNameClass = !expected || expected->get_basic_serializer().is_polymorphic();
    Level* keeper = reading.empty() ? nullptr : reading.back();
    try {
        // Nothing of the pointer's own record is kept: going through the
        // object again takes what the pointer gave instead.
        KeptIn<Level> record(reading, nullptr);
        if (!nestingLimit.Catches(depth)) {
            read = Base::load_pointer(t, expected, finder);
        } else {
            try {
                read = Base::load_pointer(t, expected, finder);
            } catch (NestingCut<Level>& cut) {
                // Boost's reading of the pointer was left with the object it
                // made; that object's data is read to its end below.
                const ReadObject outermost =
                    cut.left.empty() ? cut.cutOff.object : cut.left.back().object;
                GoOnAfterCut(
                    std::move(cut), [this](Level& level) { ReadData(level); },
                    [this](Level& level, const ReadObject& inner) { ReadRest(level, inner); });
                t = outermost.address;
                read = outermost.serializer->get_bpis_ptr();
            }
        }
    } catch (NestingCut<Level>&) {
        t = nullptr;
        throw;
    } catch (...) {
        // Boost hands out a new object's memory before the object is made and
        // neither makes nor frees it when reading fails before that. Memory
        // that holds no object made by this read is freed here; an object
        // that was made belongs to the read's shared pointers. Either way the
        // caller must not keep the address.
        if (t && !context_.created.count(t)) ::operator delete(t);
        t = nullptr;
        throw;
    }
    if (t) {
        const auto made = context_.created.find(t);
        if (made == context_.created.end() || !read || made->second != &read->get_eti()) {
            // The caller's pointer must not keep the address: whatever holds
            // it is destroyed while the refusal unwinds.
            t = nullptr;
            RefuseInput();
        }
    }
    if (keeper) keeper->tape.Put(PointerRead{t, read});
    return read;
}

const boost::archive::detail::basic_pointer_iserializer* SceneIArchive::HandBackPointer(
    Level& level, void*& t) {
    if (!level.tape.AllTaken()) {
        PointerRead read{};
        level.tape.Take(read);
        t = read.address;
        return read.serializer;
    }
    // All the object took before is handed back: this is the pointer to the
    // object that was cut off below it, whose data is read by now. From here
    // on the object reads on.
    const PointerRead read{level.inner.address, level.inner.serializer->get_bpis_ptr()};
    level.again = false;
    level.tape.Put(read);
    t = read.address;
    return read.serializer;
}

void SceneIArchive::register_basic_serializer(
    const boost::archive::detail::basic_iserializer& bis) {
    registeredClasses.insert(&bis);
    Base::register_basic_serializer(bis);
}

void SceneIArchive::load_object(void* t, const boost::archive::detail::basic_iserializer& bis) {
    registeredClasses.insert(&bis);
    if (Level* again = GoingThroughAgain()) {
        if (!again->tape.NextIs<TrackedObject>()) return Base::load_object(t, bis);
        TrackedObject tracked;
        again->tape.Take(tracked);
        // The data of every class the scene holds tracked by value ignores
        // the class version, as pointer data does.
        return bis.load_object_data(*this, t, bis.version());
    }
    if (!t || t != made) return Base::load_object(t, bis);
    // The data of the object a pointer read has just made.
    made = nullptr;
    Level level{{t, &bis}, {}, {}, false};
    if (!nestingLimit.Holds(depth)) {
        if (making) RefuseInput();
        throw NestingCut<Level>{std::move(level), {}};
    }
    ReadLevel(level, [&] { Base::load_object(t, bis); });
}

template <class Read>
void SceneIArchive::ReadLevel(Level& level, Read read) {
    Deeper deeper(depth);
    KeptIn<Level> keep(reading, nestingLimit.MayBeLeft(depth) ? &level : nullptr);
    try {
        read();
    } catch (NestingCut<Level>& cut) {
        cut.left.push_back(std::move(level));
        throw;
    }
}

// The data of every class the scene reads through a pointer ignores the
// class version, so the version of the class in the program serves.
void SceneIArchive::ReadData(Level& level) {
    ReadLevel(level, [&] {
        level.object.serializer->load_object_data(*this, level.object.address,
                                                  level.object.serializer->version());
    });
}

void SceneIArchive::ReadRest(Level& level, const ReadObject& inner) {
    level.tape.Rewind();
    level.inner = inner;
    level.again = true;
    ReadData(level);
    if (level.again) GoneThroughDifferently();
}

void SceneIArchive::load_override(boost::archive::class_id_type& t) {
    Base::load_override(t);
    const bool mayName = pointerMayNameClass;
    pointerMayNameClass = false;
    const int id = t;
    if (id == -1) return;
    const std::size_t known = registeredClasses.size();
    if (id < 0 || static_cast<std::size_t>(id) > known) RefuseInput();
    if (static_cast<std::size_t>(id) == known) {
        // Boost takes this number for the next class only when a name follows.
        if (!mayName) RefuseInput();
        classNameExpected = true;
    }
}

void SceneIArchive::load_override(boost::archive::class_name_type& t) {
    if (!classNameExpected) RefuseInput();
    classNameExpected = false;
    Base::load_override(t);
    // Boost gives the named class the next number: it must be one this
    // archive reads and not one registered already, or Boost would write
    // past its table.
    const char* name = t;
    const boost::serialization::extended_type_info* type =
        boost::serialization::extended_type_info::find(name);
    if (!type) RefuseInput();
    const auto* pointer = static_cast<const boost::archive::detail::basic_pointer_iserializer*>(
        boost::archive::detail::archive_serializer_map<SceneIArchive>::find(*type));
    if (!pointer || !registeredClasses.insert(&pointer->get_basic_serializer()).second)
        RefuseInput();
}

template class boost::archive::basic_text_oarchive<SceneOArchive>;
template class boost::archive::text_oarchive_impl<SceneOArchive>;
template class boost::archive::detail::archive_serializer_map<SceneOArchive>;
template class boost::archive::basic_text_iarchive<SceneIArchive>;
template class boost::archive::text_iarchive_impl<SceneIArchive>;
template class boost::archive::detail::archive_serializer_map<SceneIArchive>;
