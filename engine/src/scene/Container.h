// The scene: every object the user has built, the current selection, the
// buttons that hide objects or run animators, and the per-frame passes and
// commands that act on them.
//
// Lists keep insertion order (newest last) and test membership by object
// identity, never by geometry. A deletion takes with it whatever is computed
// from the deleted objects; motions and buttons keep what they hold.
#pragma once

#include <boost/shared_ptr.hpp>
#include <list>
#include <string>
#include <vector>

#include "animation/Move.h"
#include "animation/Rotater.h"
#include "scene/ListMembership.h"
#include "scene/Refusal.h"
#include "scene/TickingKinds.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Point.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOnCircle.h"
#include "shapes/Points.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

class DC;
struct ObjectName;
class DDC;
class OccluderIndex;

class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() = default;

    // Per-frame passes, in the order the frame calls them: UpdateShapes,
    // ComputePlanes, ResetHiddenParts, RemoveHiddenLines, DrawScene,
    // DrawShapes, StepAnimations. The colour arguments are not used: every
    // shape is drawn with highlightColour as its selection colour.
    virtual void UpdateAll();
    virtual void ComputePlanes();
    virtual void ResetHiddenParts();
    // Segments, faces, solids and the others hide behind faces and solids; returns 1.
    virtual int RemoveHiddenLines();
    // Every shape, then DrawShapes and StepAnimations.
    virtual void DrawScene(DC& dc, int colour);
    // The selection again, on top of everything else.
    virtual void DrawShapes(DC& dc, int colour);
    // One step of every motion button, then of every rotation button.
    virtual void StepAnimations(DC& dc, int colour);
    // The picture of the scene without the window's controls and without
    // moving anything: every shape but the on-screen buttons (and but the
    // coordinate axes unless `withAxes`), then the selection on top, each once.
    void DrawStill(DC& dc, bool withAxes = true);
    // A left click at p (view coordinates): deselects or picks one object.
    // Returns 0 when nothing was hit, else the kind of what was picked.
    virtual int OnClick(Point3D& p);
    // Tick on every member of allShapes, when one of them may do something on
    // it: an object of a kind other than the engine's own added through
    // AddToAll (or an adder that calls it). The engine's own kinds do nothing.
    virtual void UpdateShapes();
    virtual void ClearSelected();
    virtual bool AnySelected();
    // Some motion or rotation button is on and has an animator to step.
    bool AnyAnimationRunning() const;
    // Whether UpdateShapes may do something: then no frame may skip it.
    bool ShapesMayTick() const { return someShapeMayTick; }

    // Adding objects; each does nothing for an object already in its list.
    void AddToAll(const ShapePtr& shape);
    void AddOther(const ShapePtr& shape);
    // The kind adders also select the new object (a point becomes current).
    void AddPoint(const PointPtr& point);
    void AddLine(const CLinePtr& line);
    void AddFace(const FacePtr& face);
    void AddPolyhedron(const PolyhedronPtr& polyhedron);
    void AddRound(const RoundSolidPtr& round);
    // The scene's coordinate axes, also drawn as one of the others.
    void SetAxes(const CCoordinatePtr& axes);

    // Selection.
    void SelectAll();
    void SetSelType(int type);

    // Construction from the selection; too few inputs do nothing, and neither
    // does an object that would lie deeper than MaximumDepth
    // (scene/DependencyDepth.h).
    void ConstructPoint(int kind);
    void ConstructLine();
    void ConstructFace();
    void CreatePolyhedron();
    // Whether `shape` may join the scene (scene/DependencyDepth.h); when it
    // may not, lastRefusal says so.
    bool AcceptDepth(Shape& shape);
    // A round solid of `kind` (RoundKind) from the selection; true when one
    // was made. Otherwise nothing changes and lastRefusal says why.
    bool ConstructRound(int kind);
    // The section of the one selected solid by the plane through the first
    // three selected points, and the solid cut in two by it; 1 when made, 0
    // (nothing changed) otherwise. In scene/SectionCommands.cpp.
    // A section of a round solid says why it refuses in lastRefusal, and so
    // does one of a polyhedron.
    int ConstructSection();
    int CutSolid();
    // The net of the one selected solid, folded: for a polyhedron faces
    // turning about a spanning tree of its edges, for a cylinder, cone or
    // frustum a RoundNet; 1 when made, 0 (nothing changed) when the selection
    // has no net or no tree gives a flat net without overlaps. In
    // scene/NetCommands.cpp.
    int ConstructNet();
    // Sets the opening (0 folded … 1 flat) of every selected net; 1 when
    // there was one.
    int SetNetOpening(float opening);
    int GetNetOpening(float& opening) const;
    // A free point at world (x, y, z), labelled `name` unless it is empty.
    // Nothing is made when a coordinate is not finite or lies beyond
    // MaximumCoordinate (GameApi.h).
    void CreateFreePoint(float x, float y, float z, const char* name);
    // Relabels the current point and, if it is free, moves it to world (x, y,
    // z); a free point given coordinates that CreateFreePoint refuses changes
    // nothing.
    void ResetPoint(float x, float y, float z, const char* name);
    // The current point's world position and label text: 2 for a free point,
    // 1 for a dependent one, 0 (nothing written) without a current point.
    int DescribeCurrentPoint(float& x, float& y, float& z, std::string& name) const;

    // Motion, visibility and edits: codes 1 do, 2 undo the newest, 3 undo
    // all, 4 do with an on-screen button.
    void Move(int code);
    void Rotator(int code);
    void Hide(int code);
    // Takes the selected objects, and every object computed from them
    // (scene/Cascade.h), out of the scene lists; the argument is ignored.
    // Returns how many objects left the lists.
    int Delete(int what);
    void SetColor(int colour);
    // Flips the axes' visibility, or brings deleted axes back; returns the new
    // visibility, or 0 when there are no axes.
    int SetCorDTShow(bool show);

    // The object tree: rebuilds the engine-wide tree list from the scene.
    void BuildTreeList();
    // Walks the tree list; returns 1 with a record delivered, 0 at its end.
    int GetNextNode(int& level, std::string& tag, std::string& name, int& selected, int next,
                    int rebuild);
    // Selects or deselects the object at `index` of the tree list; returns 0.
    int SetSelect(std::string tag, std::string name, int select, int index);
    // The names of the tree list's objects, in its order; returns how many.
    int GetNodeNames(std::vector<ObjectName>& out) const;

    // Kind registrations: always empty, they only name every kind to the
    // scene document before the lists that hold them.
    boost::shared_ptr<PointNormal> pointNormalKind;
    boost::shared_ptr<PointPNV> pointPNVKind;
    boost::shared_ptr<PointLF> pointLFKind;
    boost::shared_ptr<PointLL> pointLLKind;
    boost::shared_ptr<PointNP> pointNPKind;
    boost::shared_ptr<PointPVV> pointPVVKind;
    boost::shared_ptr<::Move> moveKind;
    boost::shared_ptr<Rotater> rotaterKind;
    boost::shared_ptr<PointOL> pointOLKind;
    boost::shared_ptr<Button> buttonKind;
    boost::shared_ptr<Label> labelKind;
    // Named only by documents with round solids (see the scene's serialization).
    boost::shared_ptr<RoundSolid> roundSolidKind;
    boost::shared_ptr<PointOnCircle> pointOnCircleKind;
    boost::shared_ptr<CircleMove> circleMoveKind;

    int azimuth = 195;  // view angle indices of the current view
    int elevation = 183;
    DDC* drawContext = nullptr;  // the engine's drawing context, not owned, not used here
    CCoordinatePtr coordinateFrame;
    PointPtr currentPoint;
    std::list<ShapePtr> allShapes;
    std::list<ShapePtr> others;
    std::list<PointPtr> points;
    std::list<CLinePtr> lines;
    std::list<FacePtr> faces;
    std::list<PolyhedronPtr> polyhedra;
    std::list<RoundSolidPtr> rounds;
    std::list<ShapePtr> selectedOthers;
    std::list<PointPtr> selectedPoints;
    std::list<CLinePtr> selectedLines;
    std::list<FacePtr> selectedFaces;
    std::list<PolyhedronPtr> selectedPolyhedra;
    std::list<RoundSolidPtr> selectedRounds;
    std::list<ButtonPtr> hideButtons;
    std::list<ButtonPtr> motionButtons;
    std::list<ButtonPtr> rotationButtons;
    int highlightColour = 0xff0000;
    int selectionType = 2;  // 1 points, 2 lines, 3 faces, 4 solids
    // Why the last construction that refused made nothing; empty after one that succeeded.
    Refusal lastRefusal;

private:
    // The adders, told whether the object may already be in the lists. The
    // construction commands add objects they have just made, which no list
    // holds yet, so building a scene does not scan its ever longer lists.
    void AddToAll(const ShapePtr& shape, Novelty novelty);
    void AddPoint(const PointPtr& point, Novelty novelty);
    void AddLine(const CLinePtr& line, Novelty novelty);
    void AddFace(const FacePtr& face, Novelty novelty);
    void AddPolyhedron(const PolyhedronPtr& polyhedron, Novelty novelty);
    void AddRound(const RoundSolidPtr& round, Novelty novelty);
    // The section of the one selected round solid by the first three selected
    // points; true when made, else lastRefusal says why.
    bool ConstructRoundSection();
    // Step 4 of RemoveHiddenLines: the curves of every round solid behind the
    // occluders whose boxes can overlap its own.
    void HideRoundCurves(const OccluderIndex& occluders);
    // The net of the one selected round solid (ConstructNet).
    int ConstructRoundNet();

    // Works out every position the threaded passes over the segments read
    // (segment ends, edge ends of faces and solids), so that they only read.
    void KeepSegmentPassPositions();
    // Step 1 of RemoveHiddenLines: every segment of `lines` behind the faces,
    // solids and round solids, on the worker threads.
    void HideSegments(const OccluderIndex& occluders);
    // work(segment) for every member of `lines`: in list order with one worker
    // thread, else shared among the threads, each segment taken once.
    template <class Work>
    void ForEachSegment(const Work& work);

    // Makes `point` current. When the point it replaces was deleted, that
    // point may now have left the scene for good, and is freed if so.
    void MakeCurrent(const PointPtr& point);
    // The current point has been deleted from the scene's lists.
    bool currentPointDeleted = false;
    // Some object added to allShapes may do something on Tick. Only the adders
    // set it, and nothing clears it; documents make only the engine's kinds.
    bool someShapeMayTick = engineKindsTick;

    // Step 1 of a click: the first selected object under p is deselected.
    int DeselectAt(Point3D& p);
    // Makes `point` current and appends it to selectedPoints.
    int PickPoint(const PointPtr& point);
    // A new button holding the selected objects, segments first.
    ButtonPtr ButtonForSelection();
    // A new button with a motion animator for every selected point that can move.
    ButtonPtr BuildMoves();
    // A rotation animator about the first selected segment.
    RotaterPtr BuildRotater();
};
