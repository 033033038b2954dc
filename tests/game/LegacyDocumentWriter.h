// A writer of scene documents in the layout of the oldest builds, whose
// library wrote each shared pointer with class version 0, the object and then
// its reference count. Tests use it to make such files from scenes instead of
// by hand; the program itself never writes this layout.
#pragma once

#include <boost/serialization/shared_ptr_132.hpp>
#include <map>

#include "document/SceneSerialization.h"

class Legacy132OArchive : public Version3OArchive<Legacy132OArchive> {
public:
    using Version3OArchive::Version3OArchive;
};

// The old pointer with its own count for an object seen through T. The counts
// are kept for the life of the process: they would delete the objects, which
// the scene owns.
template <class T>
const boost_132::shared_ptr<T>& OldFormOf(const boost::shared_ptr<T>& pointer) {
    static auto* kept = new std::map<const T*, boost_132::shared_ptr<T>>;
    auto found = kept->find(pointer.get());
    if (found == kept->end())
        found = kept->emplace(pointer.get(), boost_132::shared_ptr<T>(pointer.get())).first;
    return found->second;
}

namespace boost {
namespace archive {
namespace detail {

// In this archive a shared pointer is written as the old library wrote it.
template <class T>
class oserializer<Legacy132OArchive, boost::shared_ptr<T>> : public basic_oserializer {
public:
    oserializer()
        : basic_oserializer(boost::serialization::singleton<
                            typename boost::serialization::type_info_implementation<
                                boost::shared_ptr<T>>::type>::get_const_instance()) {}
    void save_object_data(basic_oarchive& ar, const void* x) const override {
        auto& archive = boost::serialization::smart_cast_reference<Legacy132OArchive&>(ar);
        const boost::shared_ptr<T>& pointer = *static_cast<const boost::shared_ptr<T>*>(x);
        archive.register_type(
            static_cast<boost_132::detail::sp_counted_base_impl<T*, boost::checked_deleter<T>>*>(
                nullptr));
        if (!pointer) {
            const T* none = nullptr;
            const boost_132::detail::shared_count noCount;
            archive << none << noCount;
            return;
        }
        const boost_132::shared_ptr<T>& old = OldFormOf(pointer);
        const T* object = old.px;
        archive << object << old.pn;
    }
    bool class_info() const override { return true; }
    bool tracking(const unsigned int) const override { return false; }
    version_type version() const override { return version_type(0); }
    bool is_polymorphic() const override { return false; }
};

}  // namespace detail
}  // namespace archive
}  // namespace boost
