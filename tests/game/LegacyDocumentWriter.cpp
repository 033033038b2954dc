// Boost's archive templates instantiated for the old-layout writer.
#include "LegacyDocumentWriter.h"

#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_oarchive.ipp>
#include <boost/archive/impl/text_oarchive_impl.ipp>

// The .ipp files hold these templates' member definitions, so instantiating them here emits the
// code for Legacy132OArchive once, for other files to link against.
template class boost::archive::basic_text_oarchive<Legacy132OArchive>;
template class boost::archive::text_oarchive_impl<Legacy132OArchive>;
template class boost::archive::detail::archive_serializer_map<Legacy132OArchive>;
