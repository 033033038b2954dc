// A figure's curve path: a start and then cubic Bézier pieces of two control
// points and an end each, x before y (FigureItem::path). Its parameter u runs
// from 0 at the start to the number of pieces at the end, piece k over
// [k, k + 1].
#pragma once

#include <QPointF>
#include <vector>

int CubicPieces(const std::vector<double>& path);
QPointF CubicPathAt(const std::vector<double>& path, double u);
// The part of the path from u0 to u1 (u0 < u1) as a path of its own, each
// piece cut by de Casteljau's construction, so it lies on the original.
std::vector<double> CubicSubPath(const std::vector<double>& path, double u0, double u1);
// Chords that follow the path within `tolerance`, from its start to its end.
std::vector<QPointF> CubicPathChords(const std::vector<double>& path, double tolerance);
