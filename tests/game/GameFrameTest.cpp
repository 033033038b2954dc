// The frame at work: animators advance two steps per frame and not at all
// without a surface, the help lines are drawn last, dashed and black, and the
// engine's own message loop frames whenever no message waits.
#include <gtest/gtest.h>

#include <boost/pointer_cast.hpp>

#include "GameFixture.h"
#include "RecordingSurface.h"
#include "game/MessageQueue.h"

namespace {

class GameFrameTest : public GameFixture {};

TEST_F(GameFrameTest, EachFrameAdvancesARunningAnimatorTwoStepsAndNoneWithoutASurface) {
    GetGame().CreatePN(0, 1, 0, "");
    GetGame().CreatePN(2, 1, 0, "");
    GetGame().ConstructLine();
    GetGame().ConstructPoint(2);
    const auto middle = boost::dynamic_pointer_cast<PointOL>(Scene().points.back());
    ASSERT_TRUE(middle);
    GetGame().ClearSelected();
    ClickAt(Point3D(1, 1, 0));
    ASSERT_EQ(Scene().selectedPoints.size(), 1u);
    ASSERT_EQ(Scene().selectedPoints.front(), middle);
    GetGame().Move(1);
    ASSERT_EQ(Scene().motionButtons.size(), 1u);
    const float t = middle->t;

    GetGame().Go();
    EXPECT_NEAR(middle->t, t + 2 * middle->step, 1e-6);

    EXPECT_EQ(GetGame().SetRendox(nullptr), surface);
    EXPECT_EQ(GetGame().Go(), 1);
    EXPECT_NEAR(middle->t, t + 2 * middle->step, 1e-6);

    GetGame().SetRendox(surface);
    GetGame().Go();
    EXPECT_NEAR(middle->t, t + 4 * middle->step, 1e-6);
}

TEST_F(GameFrameTest, HelpLinesAreDrawnLastDashedAndBlack) {
    Game& engine = TheGame();
    GetGame().HelpLine(1);
    engine.cursorX = 2;
    engine.cursorY = 3;
    engine.cursorHeight = 1;
    engine.UpdateHelpLines();
    RecordingSurface recording;
    GetGame().SetRendox(&recording);
    GetGame().Go();

    const Point3D ends[4][2] = {{{2, 0, 0}, {2, 3, 0}},
                                {{0, 3, 0}, {2, 3, 0}},
                                {{0, 0, 1}, {2, 3, 1}},
                                {{2, 3, 0}, {2, 3, 1}}};
    ASSERT_GE(recording.lines.size(), 4u);
    const RecordedLine* last = &recording.lines[recording.lines.size() - 4];
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const WindowPoint from = PixelOf(ends[i][0]);
        const WindowPoint to = PixelOf(ends[i][1]);
        EXPECT_NEAR(last[i].x0, from.x, 1);
        EXPECT_NEAR(last[i].y0, from.y, 1);
        EXPECT_NEAR(last[i].x1, to.x, 1);
        EXPECT_NEAR(last[i].y1, to.y, 1);
        EXPECT_EQ(last[i].colour, 0);
        EXPECT_EQ(last[i].style, 1);
    }

    GetGame().HelpLine(0);
    recording.lines.clear();
    GetGame().Go();
    for (const RecordedLine& line : recording.lines) EXPECT_EQ(line.style, 0);
    GetGame().SetRendox(surface);
}

TEST_F(GameFrameTest, LoopHandlesWaitingMessagesFramesWhenIdleAndEndsOnQuit) {
    MessageQueue& queue = MessageQueue::ForThisThread();
    RecordingSurface recording;
    recording.onPresent = [&] {
        if (recording.presents == 3) queue.PostQuit();
    };
    GetGame().SetRendox(&recording);
    int presentsBeforeMessage = -1;
    queue.Post(Message{1, [&] { presentsBeforeMessage = recording.presents; }});

    EXPECT_EQ(GetGame().Loop(), 1);
    EXPECT_EQ(presentsBeforeMessage, 0);  // a waiting message comes before any frame
    EXPECT_EQ(recording.presents, 3);
    EXPECT_FALSE(queue.Peek());

    // Only the first loop of the process runs: a second returns at once and
    // leaves the queue as it was.
    queue.PostQuit();
    EXPECT_EQ(GetGame().Loop(), 1);
    EXPECT_TRUE(queue.Peek());
    Message quit;
    EXPECT_FALSE(queue.Get(quit));
    GetGame().SetRendox(surface);
}

}  // namespace
