// Round solids worked out on the tests' own terms, as truths to hold the
// drawing against: world points and their surface pixels through the view
// matrix, the direction toward the viewer, and solids of revolution (or
// spheres) with an inside test.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "ICurveRendox.h"
#include "RecordingSurface.h"

namespace roundtruth {

struct W {
    double x, y, z;
};
inline W operator+(W a, W b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline W operator-(W a, W b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline W operator*(double s, W a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(W a, W b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Norm(W a) { return std::sqrt(Dot(a, a)); }

struct P2 {
    double x, y;
};
inline double Distance(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The surface pixel of a world point with the view in use and `scale` sub-pixels.
inline P2 Screen(W w, double scale = 1.0) {
    const ViewState& v = View();
    const auto& m = v.viewMatrix.m;
    const double y = m[1][0] * w.x + m[1][1] * w.y + m[1][2] * w.z;
    const double z = m[2][0] * w.x + m[2][1] * w.y + m[2][2] * w.z;
    return {scale * (v.originX + v.unitX * y), scale * (v.originY - v.unitY * z)};
}

inline W TowardViewerTruth() {
    const auto& m = View().inverseMatrix.m;
    const W w{m[0][0], m[1][0], m[2][0]};
    return (1.0 / Norm(w)) * w;
}

// A solid of revolution (r1 = 0 a cone) or a sphere (axis unused).
struct Solid {
    W base;
    W top;
    double r0, r1;
    bool sphere;

    bool Inside(W p, double margin) const {
        if (sphere) return Norm(p - base) < r0 - margin;
        const double h = Norm(top - base);
        const W a = (1.0 / h) * (top - base);
        const double s = Dot(p - base, a);
        if (s < margin || s > h - margin) return false;
        const double radial = Norm((p - base) - s * a);
        return radial < r0 + (r1 - r0) * s / h - margin;
    }
    // The circles the solid is drawn with (a sphere: its equator).
    std::vector<std::pair<W, double>> Circles() const {
        if (sphere) return {{base, r0}};
        std::vector<std::pair<W, double>> c{{base, r0}};
        if (r1 > 0.0) c.push_back({top, r1});
        return c;
    }
};

// Hidden by marching toward the viewer from q through the solids: a step
// inside any of them (by more than 1e-6) hides q.
inline bool MarchedHidden(W q, const std::vector<Solid>& solids) {
    const W w = TowardViewerTruth();
    for (double u = 1e-3; u < 10.0; u += 5e-4)
        for (const Solid& s : solids)
            if (s.Inside(q + u * w, 1e-6)) return true;
    return false;
}

// Keeps the Bézier runs a surface that takes curves is handed.
class CurveRecorder : public RecordingSurface, public ICurveRendox {
public:
    struct Run {
        std::vector<double> xy;
        int style;
    };
    int DrawBezier(const double* xy, int pieces, int, int style) override {
        runs.push_back({std::vector<double>(xy, xy + 2 + 6 * pieces), style});
        return 1;
    }
    std::vector<Run> runs;
};

inline P2 BezierAt(const double* p, double t) {
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return {a * p[0] + b * p[2] + c * p[4] + d * p[6], a * p[1] + b * p[3] + c * p[5] + d * p[7]};
}

}  // namespace roundtruth
