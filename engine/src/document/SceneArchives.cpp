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

}  // namespace

void SceneIArchive::load(boost::serialization::collection_size_type& t) {
    std::size_t count = 0;
    Base::load(count);
    if (count > context_.inputSize) RefuseInput();
    t = boost::serialization::collection_size_type(count);
}

void SceneIArchive::load(std::string& s) {
    std::size_t size = 0;
    Base::load(size);
    if (size > context_.inputSize) RefuseInput();
    is.get();  // the one space between the length and the bytes
    s.resize(size);
    if (size > 0 && !is.read(&s[0], static_cast<std::streamsize>(size))) RefuseInput();
}

const boost::archive::detail::basic_pointer_iserializer* SceneIArchive::load_pointer(
    void*& t, const boost::archive::detail::basic_pointer_iserializer* expected,
    const boost::archive::detail::basic_pointer_iserializer* (*finder)(
        const boost::serialization::extended_type_info&)) {
    const boost::archive::detail::basic_pointer_iserializer* read = nullptr;
    t = nullptr;
    // A class first met through a pointer to an abstract or polymorphic base
    // is named in the document; Boost reads the name only for such pointers.
    pointerMayNameClass = !expected || expected->get_basic_serializer().is_polymorphic();
    try {
        read = Base::load_pointer(t, expected, finder);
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
    return read;
}

void SceneIArchive::register_basic_serializer(
    const boost::archive::detail::basic_iserializer& bis) {
    registeredClasses.insert(&bis);
    Base::register_basic_serializer(bis);
}

void SceneIArchive::load_object(void* t, const boost::archive::detail::basic_iserializer& bis) {
    registeredClasses.insert(&bis);
    Base::load_object(t, bis);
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
