// The figure seen along a world axis, for a drafting page, with the window's
// view put back afterwards.
#include <utility>
#include <vector>

#include "change/ChangeCounters.h"
#include "game/Game.h"
#include "view/CoordinateRegistry.h"
#include "view/ViewState.h"

namespace {

// The world-to-view matrix of a view along an axis: rows are the depth
// (toward the viewer), screen right and screen up as world directions. Only
// 0 and ±1, so view coordinates are world coordinates exactly and an edge
// seen end-on falls on the very pixel of the edges it hides behind.
bool AxisMatrix(int view, Matrix3& matrix) {
    switch (view) {
        case FrontAxisView:
            matrix = Matrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
            return true;
        case LeftAxisView:
            matrix = Matrix3{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
            return true;
        case TopAxisView:
            matrix = Matrix3{{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}};
            return true;
        default:
            return false;
    }
}

// What a turn of the view rewrites, put back when it goes out of scope. The
// turn back keeps the records' exact world positions (WorldPositions.h); the
// records are then given their values as they were, so even one whose world
// place was only known to float precision is bit for bit what it was.
class ViewPutBack {
public:
    ViewPutBack() : view(View()) {
        for (const CoordinateRecord& record : CoordinateRegistry())
            if (record) records.emplace_back(record, *record);
    }
    ViewPutBack(const ViewPutBack&) = delete;
    ViewPutBack& operator=(const ViewPutBack&) = delete;
    ~ViewPutBack() {
        try {
            ReexpressRegistry([this] { View() = view; });
        } catch (...) {
            // Out of memory on the way back: the values below still hold.
        }
        View() = view;
        for (const auto& [record, value] : records) *record = value;
        // Positions worked out in the other view must not count as this one's.
        CountChange(GeometryChange | AppearanceChange);
    }

private:
    const ViewState view;
    std::vector<std::pair<CoordinateRecord, Point3D>> records;
};

}  // namespace

int Game::DrawAxisView(IRendox& target, int view, int originX, int originY, int scale) {
    Matrix3 axis;
    if (!dc || !AxisMatrix(view, axis)) return 0;
    const ViewPutBack putBack;
    ReexpressRegistry([&axis] { SetRotationView(axis); });
    View().unitY = View().unitX;
    CountChange(GeometryChange | AppearanceChange);
    return DrawStill(target, originX, originY, scale, StillContent::Drafting);
}
