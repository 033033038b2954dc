// The engine's public face: the one facade class through which the program
// drives the geometry engine, and the function that hands it out.
//
// GameApi holds no data: every method reaches the single engine of the
// process, which is created on first use and lives until the process ends.
// Numbers cross as int and float, strings as std::string or UTF-8 const char*.
// No exception ever leaves a method.
#pragma once

#include <string>
#include <vector>

#include "IRendox.h"

#if defined(GAME_BUILDING)
#define GAME_API __attribute__((visibility("default")))
#else
#define GAME_API
#endif

// The view values a document restores, filled by GameApi::LoadFile: the two
// view angle indices, then the window origin and the pixels per unit, each
// truncated toward zero.
struct State {
    int azimuth;
    int elevation;
    int originX;
    int originY;
    int unitX;
    int unitY;
};

// What a teacher calls an object of the scene: a point by its label ("点 A1"),
// a segment, face or solid by the labels of its points in order ("线段 AB",
// "面 ABCD") when each has one and no two are the same, otherwise by its
// place among the scene's objects of its kind ("点 3" is the third point).
// A net is named by its solid's base, a dash and the other vertices
// ("展开图 ABCD-A1B1C1D1"; a pyramid's apex comes first: "展开图 P-ABC"), a
// section by its place among the sections ("截面 1"), and an unlabelled
// point where a section crosses an edge by its place in that section
// ("点 3（截面 1）").
struct ObjectName {
    // "point", "segment", "face", "polyhedron", "cylinder", "cone", "frustum",
    // "sphere", "circumsphere", "insphere", "net", "section", "section-point",
    // "axes" or "other": a key that stays the same in every language.
    std::string kind;
    std::string labels;  // the labels run together (UTF-8), or empty
    int number = 0;      // from 1 where labels are empty; 0 for the axes
    // For a "section-point": the number of its section ("截面 k").
    int section = 0;
};

// One measure of the current selection, in world units.
struct Measurement {
    std::string quantity;  // what is measured, in Chinese: "线段长度", "二面角", ... (UTF-8)
    std::string objects;   // what it is measured on, in Chinese: "线段 AB、面 2", ... (UTF-8)
    // False where the selection has no such value (a segment of zero length
    // has no direction, a point without an answer no place); value is then 0.
    bool defined;
    double value;      // a length, an area, a volume, or an angle in degrees
    std::string unit;  // "°" for angles, empty otherwise
    // The quantity as a key that stays the same in every language:
    // "segment-length", "face-area", "surface-area", "volume",
    // "point-distance", "segment-angle", "segment-face-angle",
    // "dihedral-angle" or "face-angle"; for sections "section-area" and
    // "section-perimeter"; for round solids also "radius",
    // "lower-radius", "upper-radius", "height", "slant-height", "base-area",
    // "lower-base-area", "upper-base-area" and "lateral-area".
    std::string key;
    std::vector<ObjectName> objectNames;  // the objects, as `objects` names them
};

// GameApi::GetMeasurements lists at most this many measures.
constexpr int MaxMeasurements = 100;

// Why a save failed, as GameApi::GetSaveProblem reports it.
enum SaveProblem {
    SaveProblemNone = 0,
    // The file exists and may not be written: nothing was written.
    SaveProblemNotWritable = 1,
    // The document could not be written; the file at the path is as it was.
    SaveProblemNotWritten = 2,
    // The file was being overwritten in place (it has other hard links, or
    // its folder takes no new file) when writing failed: it may be damaged.
    SaveProblemDamaged = 3,
};

// The largest world coordinate a free point may have: far inside the position
// of points without an answer (100000), and small enough that every view
// keeps every position finite.
constexpr float MaximumCoordinate = 10000.0f;

// The views of a drafting page, each looking along a world axis.
enum AxisView {
    FrontAxisView = 1,  // from +x toward -x: world y to the right, z up
    LeftAxisView = 2,   // from -y toward +y: world x to the right, z up
    TopAxisView = 3,    // down from +z: world y to the right, x toward the bottom
};

class GAME_API GameApi {
public:
    GameApi& operator=(const GameApi& other);

    // Engine life and drawing.

    // Angle tables, drawing context, first view, axes and help lines; only
    // the first call in the process acts. Returns 1.
    int Init();
    // Attaches the drawing surface and returns the one attached before; null,
    // attaching nothing, before Init.
    IRendox* SetRendox(IRendox* surface);
    // One frame: prepare the scene, draw it and advance its animations. Returns 1.
    int Go();
    // Draws the scene as it stands into `surface`, for pictures outside the
    // window: the view origin at (originX, originY) in window pixels and
    // everything `scale` times larger (lines then end between whole pixels
    // once the surface divides by `scale`; point markers keep their size in
    // window pixels). On-screen buttons are left out, no animation moves and
    // the attached surface, origin and units stay as they were. Returns 1, or
    // 0 before Init, for a null surface or a scale below 1.
    int DrawInto(IRendox* surface, int originX, int originY, int scale);
    // The figure's shapes alone (no axes, help lines or buttons), with the
    // round solids' centre lines in CentreLineStyle, seen along a world
    // axis, `view` an AxisView, drawn into `surface` as DrawInto draws, at
    // the window's horizontal pixels per unit in both directions so that
    // every view of a page has one scale. The window's view is left
    // exactly as it was. Returns 1, or 0 before Init, for a null surface, a
    // scale below 1 or a view that is not an AxisView.
    int DrawAxisView(IRendox* surface, int view, int originX, int originY, int scale);
    // Runs the engine's own message loop on the calling thread, with a frame
    // whenever no message waits, until the quit message. Returns 1.
    int Loop();
    // Returns 1 and does nothing else.
    int End();
    // Window position of the view origin; ignored before Init.
    void Origin(int x, int y);
    // View angles in tenths of a degree; every stored position follows so that
    // free points keep their world place. Ignored before Init.
    void SetView(int azimuth, int elevation, int unused);
    // The oblique view of school textbooks: world y to the right and z up at
    // true length, the receding x axis drawn at 45 degrees and halved. Free
    // points keep their world place; the view angles become the first view's
    // (195, 183), from which a turn goes on. Ignored before Init.
    void SetObliqueView();
    // Fills `state` with the view in use, as LoadFile does after a read: the
    // view angles, then the origin and the pixels per unit, truncated.
    void GetView(State& state);
    // Pixels per unit, horizontally and vertically, from the next frame on.
    // A unit below 1 maps the window onto no place at all: the view then
    // keeps both units as they were.
    void SetUnit(int unitX, int unitY);
    // Help lines tying the 3-D cursor to the axes: on (non-zero) or off. Returns 0.
    int HelpLine(int on);
    // Shows (non-zero) or hides (0) the coordinate axes; ignored before Init. Returns 0.
    int SetCDTShow(int show);
    // 1 while the engine's coordinate axes are shown, else 0 (also before Init).
    int GetCDTShow();
    void SetDrawPoint(bool on);

    // Mouse input: X, Y are view-window pixels; a, b, c receive the world
    // coordinates of the 3-D cursor.

    // Moves the cursor in its ground-parallel plane, then passes the click to
    // the scene. `name` is neither read nor written.
    void OnLButtonDown(int X, int Y, float& a, float& b, float& c, std::string& name);
    // Drags the cursor while a button is held; otherwise leaves a, b, c alone.
    void OnMouseMove(int X, int Y, float& a, float& b, float& c);
    void OnLButtonUp(int X, int Y, float& a, float& b, float& c);
    // Starts moving the cursor vertically. Returns 0.
    int OnRButtonDown(int X, int Y, float& a, float& b, float& c);
    // Ends the vertical move; a, b, c receive the cursor itself. Returns 0.
    int OnRButtonUp(int X, int Y, float& a, float& b, float& c);

    // Points by coordinates (world).

    // A new free point, labelled `name` unless it is empty; it enters the
    // scene selected. A coordinate that is not finite or lies beyond
    // MaximumCoordinate makes no point.
    void CreatePN(float x, float y, float z, const char* name);
    // Relabels the current point and, if it is a free point, moves it; a
    // free point given such coordinates changes nothing.
    void ReSetP(float x, float y, float z, const char* name);
    // The label to offer a new point: the first of A…Z, A1…Z1, A2…Z2, … that
    // no point of the scene carries.
    std::string GetFreeLabel();
    // The current point's world position and label text (empty without a
    // label). Returns 2 for a free point, whose position ReSetP can change,
    // 1 for a dependent one, 0 when there is no current point (nothing is
    // written then).
    int GetCurrentPoint(float& x, float& y, float& z, std::string& name);

    // Scene commands, acting on the selection.

    // 2 on a segment, 3 point plus segment vectors, 4 point plus a cross
    // product, 5 centroid, 6 segment meets face, 7 segment meets segment.
    void ConstructPoint(int kind);
    // Joins the selected points, in selection order, into an open chain.
    void ConstructLine();
    void ConstructFace();
    void CreatePolyhedron();
    // A round solid from the selection, the points taken in the order they
    // were selected: 1 cylinder (base centre, top centre, a point at the
    // radius from their line), 2 cone (base centre, apex, radius point),
    // 3 frustum (base centre, top centre, base radius point, top radius
    // point), 4 sphere (centre, a point on it), 5 the sphere through four
    // points not in one plane (and nothing else selected) or through every
    // vertex of the one selected polyhedron, 6 the sphere inside the one
    // selected polyhedron touching every face plane. Returns 1 with the solid
    // made (and selected); 0 when the selection does not fit or the solid
    // would be degenerate, and then nothing has changed.
    int ConstructRound(int kind);
    // Why the last construction command (ConstructPoint, ConstructLine,
    // ConstructFace, CreatePolyhedron, ConstructRound, ConstructSection,
    // CutSolid, ConstructNet), or the last Move or Rotator that was to start
    // a motion, made nothing, in Chinese (UTF-8): what it needs selected, or
    // why the selection has no answer. Empty when it made something.
    // A document command (SaveFile, LoadFile, SaveSnapshot, LoadSnapshot)
    // that could not run for want of stack, on a system without threads,
    // says so here too.
    std::string GetLastMessage();
    // The same reason as a stable key ("round.radius.zero",
    // "construction.too.deep", "document.no.stack", ...) for
    // translations; empty with an empty message.
    std::string GetLastMessageKey();
    // With exactly one solid and at least three points selected: the section
    // of the solid by the plane through the first three points, as a crossing
    // point per edge of the solid and the section polygon through those that
    // have an answer. 1 when made; 0, with nothing changed, when the points
    // lie on one line or the plane misses the solid.
    int ConstructSection();
    // The same selection: the solid cut by that plane into two pieces that
    // follow it, the solid itself hidden. 1 when made, else 0 with nothing
    // changed.
    int CutSolid();
    // With exactly one convex solid selected (and perhaps one of its faces,
    // which stays put; else the face turned most nearly down): its net,
    // folded, as faces turning about a spanning tree of its edges chosen so
    // that the flat net does not overlap itself. 1 when made; 0, with
    // nothing changed, when no such tree is found.
    int ConstructNet();
    // The opening of every selected net, from 0 (folded) to 1 (flat); 1 when
    // a net was selected.
    int SetNetOpening(float opening);
    // The opening of the first selected net; 1 when a net is selected, else 0
    // with `opening` unchanged.
    int GetNetOpening(float& opening);
    void SelectAll();
    void ClearSelected();
    // What a click on a compound object picks: 1 points, 2 lines, 3 faces, 4 solids.
    void SetSelType(int type);
    // Deletes the selected objects and every object computed from them (a
    // segment on a deleted point, a net of a deleted solid, ...), however
    // many steps lie between; motions and buttons keep what they hold. The
    // argument is ignored. Returns how many objects left the scene.
    int Delete(int what);
    void SetColor(int colour);
    // Codes: 1 do, 2 undo the newest, 3 undo all, 4 do with an on-screen button.
    void Hide(int what);
    void Move(int what);
    void Rotator(int what);
    // Flips the axes' visibility (or brings deleted axes back); returns the
    // new visibility.
    int SetCorDTShow(bool show);

    // The object tree.

    // Walks the scene's object list: next = 0 starts over (rebuilding the list
    // first when `rebuild` is non-zero), otherwise continues. Returns 1 with a
    // record delivered, 0 at the end.
    int GetNextNode(int& level, std::string& tag, std::string& name, int& selected, int next,
                    int rebuild);
    // Selects (select non-zero) or deselects the object at position `index`
    // of the list. Returns 0.
    int SetSelect(std::string tag, std::string name, int select, int index);
    // The names of the objects of the list GetNextNode walks, in its order
    // (see ObjectName). `out` is emptied first. Returns how many.
    int GetNodeNames(std::vector<ObjectName>& out);

    // Measures of the current selection, in world coordinates: each segment's
    // length, each face's area (a section's area and perimeter), each
    // solid's surface area and volume, each round solid's radii, height,
    // slant height, areas and volume, then the
    // distance of every two points, the angle of every two segments, of every
    // segment and face and of every two faces. `out` is emptied and receives
    // at most MaxMeasurements of them, in that order. Returns how many the
    // selection has (which may be more than were listed).
    int GetMeasurements(std::vector<Measurement>& out);

    // Documents.

    // kind 0 writes the scene to `path` and returns 1 on success; any other
    // kind writes nothing and returns 0. A symbolic link at `path` is followed
    // (one that points nowhere names the file to make) and the file it names
    // is written. A file that may not be written is refused. A save that
    // fails leaves the file as it was, except a file overwritten in place (one
    // with other hard links, or in a folder that takes no new file), which
    // only an I/O error part way can damage: GetSaveProblem says which.
    int SaveFile(const char* path, int kind);
    // Why the last SaveFile returned 0 (a SaveProblem), or SaveProblemNone
    // after one that returned 1.
    int GetSaveProblem();
    // Reads the scene from `path`. On success returns 1 and fills `state`; on
    // failure returns 0 and changes nothing: scene, view and `state` stay.
    int LoadFile(const char* path, State& state);
    // Writes the whole scene, as a document holds it but with every number
    // exact and with the current point, into `bytes`: a snapshot to put back
    // later. Returns 1 on success; on failure 0 and `bytes` is unchanged.
    int SaveSnapshot(std::string& bytes);
    // Puts back a scene from SaveSnapshot: the same objects, selection,
    // buttons, view and current point, so it draws the same picture. Returns
    // 1 and fills `state` as LoadFile does; bytes that are not a snapshot
    // give 0 and change nothing.
    int LoadSnapshot(const std::string& bytes, State& state);
    // An empty scene as Init leaves it: only the axes, the first view and
    // scale, no selection, no buttons, an empty tree list. Runs Init first if
    // it has not run. Returns 1, or 0 when it failed.
    int NewScene();

    // Changes.

    // Counts of the changes made so far, each only ever growing: `geometry`
    // moves with anything the hidden lines depend on (positions, the view's
    // turn, the lists, visibility, reads, animation steps), `appearance` with
    // anything only the picture depends on (selection, colour, labels, help
    // lines, the view's origin and units), `document` with anything a saved
    // document holds. A frame is worth drawing only when geometry or
    // appearance moved or an animation runs; a command that left `document`
    // where it was changed nothing that undo or saving would see.
    void GetChangeCounts(unsigned long long& geometry, unsigned long long& appearance,
                         unsigned long long& document);
    // 1 while some motion or rotation is switched on (each frame then moves
    // something), else 0.
    int AnimationRunning();
};

// The facade of the process: the same object on every call. Calling it does
// not create the engine.
GAME_API GameApi& GetGame();
