// The command identifiers of the menus, toolbar and keys. Every QAction keeps
// its identifier as its data, so a command is found by number wherever it is
// shown.
#pragma once

namespace CommandId {
enum : int {
    // File
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    FileExportFigure = 32840,
    FileExportThreeViews = 32841,  // the 三视图 page
    FilePrintThreeViews = 32842,   // the 三视图 page on paper
    FilePrintSetup = 57606,
    FilePrint = 57607,
    FilePrintPreview = 57609,
    FileRecent1 = 57616,  // the recent-file entries take 57616 upwards
    AppExit = 57665,
    // Edit
    EditUndo = 57643,
    EditRedo = 57644,
    EditCut = 57635,
    EditCopy = 57634,
    EditPaste = 57637,
    EditDelete = 32786,
    EditSelectAll = 32784,
    EditClearSelection = 32783,
    // What a click in the view picks (the engine's selection type 1 to 4)
    EditSelectPoints = 32890,
    EditSelectLines = 32891,
    EditSelectFaces = 32892,
    EditSelectSolids = 32893,
    // View
    ViewToolBar = 59392,
    ViewStatusBar = 57649,
    ViewControlBar = 32828,  // shows the object panel again after it was closed
    ViewAxes = 32801,
    ViewHide = 32802,
    ViewShow = 32803,
    ViewShowAll = 32805,
    ViewHideButtons = 32806,
    ViewMove = 32807,
    ViewStopMove = 32810,
    ViewStopAllMoves = 32811,
    ViewMoveButton = 32820,
    ViewRotate = 32813,
    ViewStopRotate = 32817,
    ViewStopAllRotations = 32818,
    ViewRotateButton = 32819,
    ViewTree = 32827,
    // Turning the view (the "视图" popup)
    ViewFirst = 32860,
    ViewFront = 32861,
    ViewSide = 32862,
    ViewTop = 32863,
    ViewOblique = 32864,
    // Construct
    ConstructPoint = 32788,
    ConstructTypedPoint = 32850,  // a point from typed coordinates and name
    ConstructEditPoint = 32851,   // the current point's coordinates and name
    ConstructSegment = 32799,
    ConstructFace = 32791,
    ConstructPolyhedron = 32775,
    ConstructPointOnLine = 32790,
    ConstructPointPlusVectors = 32797,
    ConstructPointPlusCross = 32894,  // a point plus the cross product of two segments
    ConstructLineFaceIntersection = 32796,
    ConstructLineLineIntersection = 32795,
    ConstructCentroid = 32798,
    ConstructCylinder = 32880,
    ConstructCone = 32881,
    ConstructFrustum = 32882,
    ConstructSphere = 32883,
    ConstructCircumsphere = 32884,
    ConstructInsphere = 32885,
    ConstructPointOnCircle = 32886,
    ConstructSection = 32887,  // the section of a solid by the plane through three points
    ConstructCut = 32888,      // the solid cut in two by that plane
    ConstructNet = 32889,      // the net of a solid, which opens and folds
    // Tools
    ToolDrawPoint = 32776,
    // Help
    AppAbout = 57664,
    AppLanguage = 32870,  // the language of the next start
    AppGuide = 32871,     // the program's guide
};
}  // namespace CommandId
