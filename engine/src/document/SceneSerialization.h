// What each scene class hands to a document archive, member by member in file
// order, with the class versions and the construction of objects a read
// creates. The functions are templates over the archive, so the program's
// writer and reader and any other archive (a test's writer of older forms)
// produce and take the same layout.
#pragma once

#include "document/SceneArchives.h"

#include <type_traits>

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include "document/LabelText.h"
#include "document/SceneVersion.h"
#include "draw/DDC.h"
#include "scene/ButtonLayout.h"
#include "scene/Container.h"
#include "net/RoundNet.h"
#include "net/SolidNet.h"
#include "section/CutPiece.h"
#include "section/RoundSection.h"
#include "section/SectionShapes.h"

// Version 2 adds the round solids; a scene without them is written as version 1.
BOOST_CLASS_VERSION(Container, 2)
BOOST_CLASS_VERSION(DC, 1)
BOOST_CLASS_VERSION(DDC, 1)
BOOST_CLASS_VERSION(Shape, 1)
BOOST_CLASS_VERSION(Point, 1)
BOOST_CLASS_VERSION(ConPointMore, 1)
BOOST_CLASS_VERSION(PointNormal, 1)
BOOST_CLASS_VERSION(PointOL, 1)
BOOST_CLASS_VERSION(PointLL, 1)
BOOST_CLASS_VERSION(PointLF, 1)
BOOST_CLASS_VERSION(PointNP, 1)
BOOST_CLASS_VERSION(PointPNV, 1)
BOOST_CLASS_VERSION(PointPVV, 1)
BOOST_CLASS_VERSION(CLine, 1)
BOOST_CLASS_VERSION(Face, 1)
BOOST_CLASS_VERSION(Polyhedron, 1)
BOOST_CLASS_VERSION(CCoordinate, 1)
BOOST_CLASS_VERSION(Label, 1)
BOOST_CLASS_VERSION(Button, 1)
BOOST_CLASS_VERSION(Move, 1)
BOOST_CLASS_VERSION(Rotater, 1)
BOOST_CLASS_VERSION(RoundSolid, 1)
BOOST_CLASS_VERSION(PointOnCircle, 1)
BOOST_CLASS_VERSION(CircleMove, 1)
BOOST_CLASS_VERSION(Point3D, 1)
BOOST_CLASS_VERSION(PointNP::Pair, 1)
BOOST_CLASS_VERSION(PointPNV::Pair, 1)
BOOST_CLASS_VERSION(PointEdgePlane, 1)
BOOST_CLASS_VERSION(SectionFace, 1)
BOOST_CLASS_VERSION(CutPiece, 1)
BOOST_CLASS_VERSION(SolidNet, 1)
BOOST_CLASS_VERSION(NetPoint, 1)
BOOST_CLASS_VERSION(NetMove, 1)
BOOST_CLASS_VERSION(RoundSection, 1)
BOOST_CLASS_VERSION(RoundNet, 1)
BOOST_CLASS_VERSION(RoundNetMove, 1)

// Kinds that came after the document's first layout. The scene does not name
// them before its lists (that would change every document), so a document
// names each by this key where it first holds one, and a document without
// them is what earlier builds wrote. Their pointer serializers are made in
// SceneDocument.cpp: no member pointer of their own class makes them.
BOOST_CLASS_EXPORT_KEY2(PointEdgePlane, "PointEdgePlane")
BOOST_CLASS_EXPORT_KEY2(SectionFace, "SectionFace")
BOOST_CLASS_EXPORT_KEY2(CutPiece, "CutPiece")
BOOST_CLASS_EXPORT_KEY2(SolidNet, "SolidNet")
BOOST_CLASS_EXPORT_KEY2(NetPoint, "NetPoint")
BOOST_CLASS_EXPORT_KEY2(NetMove, "NetMove")
BOOST_CLASS_EXPORT_KEY2(RoundSection, "RoundSection")
BOOST_CLASS_EXPORT_KEY2(RoundNet, "RoundNet")
BOOST_CLASS_EXPORT_KEY2(RoundNetMove, "RoundNetMove")

// The classes a scene can hold through a pointer to Shape without having met
// them before: a deleted segment, face or solid that a motion or a button
// still holds, in a scene whose lists hold none of that class. Boost writes
// the name of such a class where it first meets it; every other document,
// and every document older builds wrote, holds no name.
BOOST_CLASS_EXPORT_KEY2(CLine, "CLine")
BOOST_CLASS_EXPORT_KEY2(Face, "Face")
BOOST_CLASS_EXPORT_KEY2(Polyhedron, "Polyhedron")

BOOST_SERIALIZATION_SPLIT_FREE(Container)
BOOST_SERIALIZATION_SPLIT_FREE(DC)
BOOST_SERIALIZATION_SPLIT_FREE(Label)

namespace document_detail {

// Makes an object that a read met for the first time and notes it with its
// class (see SceneIArchive::load_pointer). The shared-pointer bookkeeping of
// the archive owns it from that moment: Boost itself would lose an object
// whose reading fails half-way, and a read that fails must free all it made.
// Shapes are also noted, so that their links can be undone then.
template <class T, class... Arguments>
void Construct(SceneIArchive& ar, T* object, Arguments... arguments) {
    ::new (object) T(arguments...);
    ar.context().created[object] = &boost::serialization::singleton<
        typename boost::serialization::type_info_implementation<T>::type>::get_const_instance();
    using Helper = boost::serialization::shared_ptr_helper<boost::shared_ptr>;
    boost::shared_ptr<T> owner;
    ar.get_helper<Helper>(boost::serialization::shared_ptr_helper_id).reset(owner, object);
    if constexpr (std::is_base_of<Shape, T>::value) ar.context().readShapes.push_back(object);
    ar.NoteMade(object);
}

// The layout the archive writes the scene in: the one it was told for the
// program's archives; any other archive writes the scene's class version.
template <class Archive>
unsigned int SceneVersionOf(Archive& ar) {
    if constexpr (std::is_base_of<Version3OArchive<Archive>, Archive>::value)
        return ar.SceneVersion();
    else
        return boost::serialization::version<Container>::value;
}

// The coordinate records the archive writes with the scene: those it was
// told for the program's archives; any other archive writes the registry.
template <class Archive>
const std::list<CoordinateRecord>& RecordsOf(Archive& ar) {
    if constexpr (std::is_base_of<Version3OArchive<Archive>, Archive>::value)
        return ar.Records();
    else
        return CoordinateRegistry();
}

}  // namespace document_detail

namespace boost {
namespace serialization {

// Every other class that a read creates through a pointer is made with its
// default constructor.
#define QUORIX_CONSTRUCT_ON_READ(T)                                      \
    template <class Archive>                                             \
    void load_construct_data(Archive& ar, T* object, const unsigned int) { \
        document_detail::Construct(ar, object);                          \
    }
QUORIX_CONSTRUCT_ON_READ(Point3D)
QUORIX_CONSTRUCT_ON_READ(PointOL)
QUORIX_CONSTRUCT_ON_READ(PointLL)
QUORIX_CONSTRUCT_ON_READ(PointLF)
QUORIX_CONSTRUCT_ON_READ(PointNP)
QUORIX_CONSTRUCT_ON_READ(PointPNV)
QUORIX_CONSTRUCT_ON_READ(PointPVV)
QUORIX_CONSTRUCT_ON_READ(CLine)
QUORIX_CONSTRUCT_ON_READ(Face)
QUORIX_CONSTRUCT_ON_READ(Polyhedron)
QUORIX_CONSTRUCT_ON_READ(CCoordinate)
QUORIX_CONSTRUCT_ON_READ(Label)
QUORIX_CONSTRUCT_ON_READ(Button)
QUORIX_CONSTRUCT_ON_READ(::Move)
QUORIX_CONSTRUCT_ON_READ(Rotater)
QUORIX_CONSTRUCT_ON_READ(RoundSolid)
QUORIX_CONSTRUCT_ON_READ(PointOnCircle)
QUORIX_CONSTRUCT_ON_READ(CircleMove)
QUORIX_CONSTRUCT_ON_READ(PointEdgePlane)
QUORIX_CONSTRUCT_ON_READ(SectionFace)
QUORIX_CONSTRUCT_ON_READ(CutPiece)
QUORIX_CONSTRUCT_ON_READ(RoundSection)
QUORIX_CONSTRUCT_ON_READ(SolidNet)
QUORIX_CONSTRUCT_ON_READ(NetPoint)
QUORIX_CONSTRUCT_ON_READ(NetMove)
QUORIX_CONSTRUCT_ON_READ(RoundNet)
QUORIX_CONSTRUCT_ON_READ(RoundNetMove)
#undef QUORIX_CONSTRUCT_ON_READ

// A reference count of the oldest layout, read into a local pointer first:
// Boost's own version reads into the count itself, which then releases an
// object of another class when the pointer turns out to name one.
inline void load(SceneIArchive& ar, boost_132::detail::shared_count& count, const unsigned int) {
    boost_132::detail::sp_counted_base* read = nullptr;
    ar >> make_nvp("pi", read);
    count.pi_ = read;
    if (read) read->add_ref_copy();
}

// The reference counts of the oldest layout, made as Boost makes them, noted
// like every other object.
template <class P, class D>
void load_construct_data(SceneIArchive& ar, boost_132::detail::sp_counted_base_impl<P, D>* count,
                         const unsigned int) {
    P object;
    {
        SceneIArchive::Making making(ar);
        ar >> make_nvp("ptr", object);
    }
    // Boost's own form: a count that never deletes, starting at zero.
    ::new (count) boost_132::detail::sp_counted_base_impl<
        P, boost_132::serialization::detail::null_deleter>(
        object, boost_132::serialization::detail::null_deleter());
    count->use_count_ = 0;
    ar.context().counts.Hold(count);
    ar.context().created[count] = &boost::serialization::singleton<
        typename boost::serialization::type_info_implementation<
            boost_132::detail::sp_counted_base_impl<P, D>>::type>::get_const_instance();
    ar.NoteMade(count);
}

template <class Archive>
void serialize(Archive& ar, Point3D& p, const unsigned int) {
    ar & p.x & p.y & p.z & p.w;
}

// The drawing context's data is the view.
template <class Archive>
void save(Archive& ar, const DC&, const unsigned int) {
    const ViewState& v = View();
    ar << v.originX << v.originY << v.inverseMatrix.m << v.viewMatrix.m << v.viewDirection
       << v.unitX << v.unitY;
}

template <class Archive>
void load(Archive& ar, DC&, const unsigned int) {
    ViewState& v = ar.context().view;
    ar >> v.originX >> v.originY >> v.inverseMatrix.m >> v.viewMatrix.m >> v.viewDirection >>
        v.unitX >> v.unitY;
}

template <class Archive>
void serialize(Archive& ar, DDC& dc, const unsigned int) {
    ar & base_object<DC>(dc);
}

template <class Archive>
void load_construct_data(Archive& ar, DDC* dc, const unsigned int) {
    document_detail::Construct(ar, dc, DDC::KeepView{});
}

template <class Archive>
void serialize(Archive& ar, Shape& s, const unsigned int) {
    ar & s.selected & s.visible & s.colour & s.label;
}

template <class Archive>
void serialize(Archive& ar, Point& p, const unsigned int) {
    ar & base_object<Shape>(p);
}

template <class Archive>
void serialize(Archive& ar, PointNormal& p, const unsigned int) {
    ar & base_object<Point>(p) & p.coordinates;
}

template <class Archive>
void load_construct_data(Archive& ar, PointNormal* p, const unsigned int) {
    document_detail::Construct(ar, p, PointNormal::Unregistered{});
}

template <class Archive>
void serialize(Archive& ar, PointOL& p, const unsigned int) {
    ar & base_object<Point>(p) & p.line & p.t & p.step;
}

template <class Archive>
void serialize(Archive& ar, PointLL& p, const unsigned int) {
    ar & base_object<Point>(p) & p.line1 & p.line2;
}

template <class Archive>
void serialize(Archive& ar, PointLF& p, const unsigned int) {
    ar & base_object<Point>(p) & p.line & p.face;
}

template <class Archive>
void serialize(Archive& ar, PointNP::Pair& pair, const unsigned int) {
    ar & pair.point & pair.weight;
}

template <class Archive>
void serialize(Archive& ar, PointNP& p, const unsigned int) {
    ar & base_object<Point>(p) & p.pairs;
}

template <class Archive>
void serialize(Archive& ar, PointPNV::Pair& pair, const unsigned int) {
    ar & pair.line & pair.factor;
}

template <class Archive>
void serialize(Archive& ar, PointPNV& p, const unsigned int) {
    ar & base_object<Point>(p) & p.pairs & p.base;
}

template <class Archive>
void serialize(Archive& ar, PointPVV& p, const unsigned int) {
    ar & base_object<Point>(p) & p.base & p.line1 & p.line2;
}

template <class Archive>
void serialize(Archive& ar, ConPointMore& p, const unsigned int) {
    ar & base_object<Point>(p) & p.points;
}

template <class Archive>
void serialize(Archive& ar, PointOnCircle& p, const unsigned int) {
    ar & base_object<Point>(p) & p.solid & p.angle & p.step;
}

template <class Archive>
void serialize(Archive& ar, RoundSolid& round, const unsigned int) {
    ar & base_object<Shape>(round) & round.kind & round.points & round.solid;
}

template <class Archive>
void serialize(Archive& ar, CLine& line, const unsigned int) {
    ar & base_object<Shape>(line) & line.a & line.b & line.face1 & line.face2;
}

template <class Archive>
void serialize(Archive& ar, Face& face, const unsigned int) {
    ar & base_object<Shape>(face) & face.vertices & face.edges & face.centroid;
}

template <class Archive>
void serialize(Archive& ar, Polyhedron& solid, const unsigned int) {
    ar & base_object<Shape>(solid) & solid.vertices & solid.edges & solid.faces & solid.centroid;
}

template <class Archive>
void serialize(Archive& ar, PointEdgePlane& p, const unsigned int) {
    ar & base_object<Point>(p) & p.edge & p.plane1 & p.plane2 & p.plane3;
}

template <class Archive>
void serialize(Archive& ar, SectionFace& face, const unsigned int) {
    ar & base_object<Face>(face) & face.crossings;
}

template <class Archive>
void serialize(Archive& ar, RoundSection& section, const unsigned int) {
    ar & base_object<Face>(section) & section.solid & section.plane1 & section.plane2 &
        section.plane3;
}

template <class Archive>
void serialize(Archive& ar, CutPiece& piece, const unsigned int) {
    ar & base_object<Polyhedron>(piece) & piece.source & piece.plane1 & piece.plane2 &
        piece.plane3 & piece.crossings & piece.side;
}

template <class Archive>
void serialize(Archive& ar, SolidNet& net, const unsigned int) {
    ar & base_object<Shape>(net) & net.solid & net.base & net.parents & net.opening;
}

template <class Archive>
void serialize(Archive& ar, RoundNet& net, const unsigned int) {
    ar & base_object<Shape>(net) & net.round & net.opening;
}

template <class Archive>
void serialize(Archive& ar, NetPoint& p, const unsigned int) {
    ar & base_object<Point>(p) & p.net & p.face & p.vertex;
}

template <class Archive>
void serialize(Archive& ar, CCoordinate& axes, const unsigned int) {
    ar & base_object<Shape>(axes);
    for (CLinePtr& axis : axes.axis) ar & axis;
}

// Label text is held as UTF-8 and stored in the document's code page.
template <class Archive>
void save(Archive& ar, const Label& label, const unsigned int) {
    ar << base_object<Shape>(label) << label.anchor;
    const std::string bytes = LabelTextForDocument(label.text);
    ar << bytes;
}

template <class Archive>
void load(Archive& ar, Label& label, const unsigned int) {
    std::string bytes;
    ar >> base_object<Shape>(label) >> label.anchor >> bytes;
    label.text = LabelTextFromDocument(bytes);
}

template <class Archive>
void serialize(Archive& ar, Button& button, const unsigned int) {
    ar & base_object<Shape>(button) & button.moves & button.rotaters & button.shapes & button.on &
        button.bottom & button.left & button.right & button.top;
}

template <class Archive>
void serialize(Archive& ar, ::Move& move, const unsigned int) {
    ar & move.pointOnLine & move.reserved & move.freePoint & move.guide & move.origin &
        move.offset & move.speed;
}

template <class Archive>
void serialize(Archive& ar, CircleMove& move, const unsigned int) {
    ar & base_object<::Move>(move) & move.pointOnCircle;
}

template <class Archive>
void serialize(Archive& ar, NetMove& move, const unsigned int) {
    ar & base_object<::Move>(move) & move.net;
}

template <class Archive>
void serialize(Archive& ar, RoundNetMove& move, const unsigned int) {
    ar & base_object<::Move>(move) & move.net;
}

template <class Archive>
void serialize(Archive& ar, Rotater& rotater, const unsigned int) {
    ar & rotater.axis & rotater.targets & rotater.reserved;
}

// The scene. Items 1-11 are always empty: writing them makes every point
// kind, both animators, the button and the label known to the archive, in this
// order, before any list can hold one through a base-class pointer. The
// coordinate registry's records that the document holds (the program's
// writer leaves out those of deleted points), the button column and the view
// travel with the scene.
// Version 2 (only a scene that holds round solids or points on them is
// written so) names three more kinds after those, the round solid, the point
// on a circle and its motion, and ends with the round solids and their
// selection.
template <class Archive>
void save(Archive& ar, const Container& c, const unsigned int) {
    const bool rounds = document_detail::SceneVersionOf(ar) >= 2;
    if (!rounds && SceneHasRoundKinds(c))
        throw boost::archive::archive_exception(boost::archive::archive_exception::unregistered_class);
    ar << c.pointNormalKind << c.pointPNVKind << c.pointLFKind << c.pointLLKind << c.pointNPKind
       << c.pointPVVKind << c.moveKind << c.rotaterKind << c.pointOLKind << c.buttonKind
       << c.labelKind;
    if (rounds) ar << c.roundSolidKind << c.pointOnCircleKind << c.circleMoveKind;
    ar << document_detail::RecordsOf(ar);
    ar << buttonHeight << buttonWidth << buttonLeft << nextButtonTop;
    ar << c.azimuth << c.elevation;
    ar << c.drawContext;
    ar << c.coordinateFrame << c.points << c.lines << c.faces << c.polyhedra << c.allShapes
       << c.others << c.selectedPoints << c.selectedLines << c.selectedFaces << c.selectedPolyhedra
       << c.selectedOthers << c.hideButtons << c.motionButtons << c.rotationButtons;
    if (rounds) ar << c.rounds << c.selectedRounds;
}

template <class Archive>
void load(Archive& ar, Container& c, const unsigned int version) {
    LoadContext& x = ar.context();
    const bool rounds = version >= 2;
    ar >> c.pointNormalKind >> c.pointPNVKind >> c.pointLFKind >> c.pointLLKind >> c.pointNPKind >>
        c.pointPVVKind >> c.moveKind >> c.rotaterKind >> c.pointOLKind >> c.buttonKind >>
        c.labelKind;
    if (rounds) ar >> c.roundSolidKind >> c.pointOnCircleKind >> c.circleMoveKind;
    ar >> x.registry;
    ar >> x.buttonHeight >> x.buttonWidth >> x.buttonLeft >> x.nextButtonTop;
    ar >> c.azimuth >> c.elevation;
    ar >> c.drawContext;
    ar >> c.coordinateFrame >> c.points >> c.lines >> c.faces >> c.polyhedra >> c.allShapes >>
        c.others >> c.selectedPoints >> c.selectedLines >> c.selectedFaces >> c.selectedPolyhedra >>
        c.selectedOthers >> c.hideButtons >> c.motionButtons >> c.rotationButtons;
    if (rounds) ar >> c.rounds >> c.selectedRounds;
}

}  // namespace serialization
}  // namespace boost
