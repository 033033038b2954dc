// Clicks as the program sends them, at the window positions of known points:
// picking with its deselect-first rule and tie order, a click on an on-screen
// button, and the whole request from two clicks to a segment in the picture.
#include <gtest/gtest.h>

#include <boost/pointer_cast.hpp>

#include "GameFixture.h"

namespace {

class GameClickTest : public GameFixture {
protected:
    static Point3D Along(const Point3D& from, const Point3D& to, float t) {
        return from + t * (to - from);
    }
};

TEST_F(GameClickTest, TwoClicksAndConstructLineGiveASegmentDrawnInTheSelectionColour) {
    const Point3D p1(1, 2, 1), p2(2, 1, 2);
    GetGame().CreatePN(p1.x, p1.y, p1.z, "");
    GetGame().CreatePN(p2.x, p2.y, p2.z, "");
    GetGame().ClearSelected();
    const PointPtr first = Scene().points.front();
    const PointPtr second = Scene().points.back();

    const float samples[] = {0.3f, 0.5f, 0.7f};
    GetGame().Go();
    for (float t : samples) {
        const WindowPoint w = PixelOf(Along(p1, p2, t));
        EXPECT_TRUE(ColourNear(w.x, w.y, 0xFFFFFF)) << "t " << t;
    }

    ClickAt(p1);
    ClickAt(p2);
    ASSERT_EQ(Scene().selectedPoints.size(), 2u);
    EXPECT_EQ(Scene().selectedPoints.front(), first);
    EXPECT_EQ(Scene().selectedPoints.back(), second);

    GetGame().ConstructLine();
    ASSERT_EQ(Scene().lines.size(), 1u);
    const CLinePtr line = Scene().lines.front();
    EXPECT_EQ(line->a, first);
    EXPECT_EQ(line->b, second);
    EXPECT_TRUE(line->selected);

    GetGame().Go();
    for (float t : samples) {
        const WindowPoint w = PixelOf(Along(p1, p2, t));
        EXPECT_TRUE(ColourNear(w.x, w.y, 0xFF0000)) << "t " << t;
    }

    GetGame().ClearSelected();
    GetGame().Go();
    for (float t : samples) {
        const WindowPoint w = PixelOf(Along(p1, p2, t));
        EXPECT_TRUE(ColourNear(w.x, w.y, 0x000000)) << "t " << t;
        EXPECT_FALSE(ColourNear(w.x, w.y, 0xFF0000)) << "t " << t;
    }
}

TEST_F(GameClickTest, AClickDeselectsFirstThenPicksTheEarliestPointUnderIt) {
    // Two points closer together than the pick tolerance: the click at the
    // second one lies within reach of both.
    const Point3D near1(0, 2, 0.5f), near2(0, 2, 0.55f);
    GetGame().CreatePN(near1.x, near1.y, near1.z, "");
    GetGame().ClearSelected();
    GetGame().CreatePN(near2.x, near2.y, near2.z, "");
    const PointPtr first = Scene().points.front();
    const PointPtr second = Scene().points.back();
    ASSERT_EQ(Scene().selectedPoints.size(), 1u);

    ClickAt(near2);  // the selected one is deselected, nothing else happens
    EXPECT_TRUE(Scene().selectedPoints.empty());
    EXPECT_FALSE(second->selected);
    EXPECT_FALSE(first->selected);

    ClickAt(near2);  // both are under the cursor: the one added first wins
    ASSERT_EQ(Scene().selectedPoints.size(), 1u);
    EXPECT_EQ(Scene().selectedPoints.front(), first);
    EXPECT_EQ(Scene().currentPoint, first);
    EXPECT_FALSE(second->selected);

    ClickAt(near2);
    EXPECT_TRUE(Scene().selectedPoints.empty());
}

TEST_F(GameClickTest, AClickOnAButtonTogglesItAndSelectsNothing) {
    GetGame().CreatePN(1, 1, 0, "");
    const PointPtr point = Scene().points.front();
    GetGame().Hide(4);
    ASSERT_TRUE(Scene().selectedPoints.empty());
    const auto button = boost::dynamic_pointer_cast<Button>(Scene().others.back());
    ASSERT_TRUE(button);
    const std::size_t shapes = Scene().allShapes.size();

    ClickPixel(button->left + 3, button->top + 3);
    EXPECT_EQ(button->on, 0);
    EXPECT_EQ(point->visible, 0);
    EXPECT_FALSE(Scene().AnySelected());
    EXPECT_EQ(Scene().allShapes.size(), shapes);

    ClickPixel(button->left + 3, button->top + 3);
    EXPECT_EQ(button->on, 1);
    EXPECT_EQ(point->visible, 1);
    EXPECT_FALSE(Scene().AnySelected());
}

}  // namespace
