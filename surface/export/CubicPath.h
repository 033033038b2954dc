// A figure's curve path: a start and then cubic Bézier pieces of two control
// points and an end each, x before y (FigureItem::path). Its parameter u runs
// from 0 at the start to the number of pieces at the end, piece k over
// [k, k + 1].
#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

int CubicPieces(const std::vector<double>& path);
QPointF CubicPathAt(const std::vector<double>& path, double u);
// The part of the path from u0 to u1 (u0 < u1) as a path of its own, each
// piece cut by de Casteljau's construction, so it lies on the original.
std::vector<double> CubicSubPath(const std::vector<double>& path, double u0, double u1);
// Where the path crosses the line x = value (coordinate 0) or y = value
// (coordinate 1): the parameters u at which that coordinate passes from one
// side of the value to the other, in increasing order, each to about the
// precision of a double. A touch that does not cross is not one.
std::vector<double> CubicPathCrossings(const std::vector<double>& path, int coordinate,
                                       double value);
// The smallest rectangle that holds the path: its start and the ends and
// turning points of its pieces, where x or y runs back.
QRectF CubicPathBounds(const std::vector<double>& path);
// Chords that follow the path within `tolerance`, from its start to its end.
std::vector<QPointF> CubicPathChords(const std::vector<double>& path, double tolerance);
