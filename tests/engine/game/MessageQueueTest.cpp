// The engine's per-thread message queue: order, peeking, the quit message,
// dispatch, and a blocking get woken by another thread.
#include <gtest/gtest.h>

#include <thread>

#include "game/MessageQueue.h"

namespace {

TEST(MessageQueueTest, DeliversInPostingOrderAndReportsQuit) {
    MessageQueue queue;
    EXPECT_FALSE(queue.Peek());
    int ran = 0;
    queue.Post(Message{1, [&] { ran = ran * 10 + 1; }});
    queue.Post(Message{2, [&] { ran = ran * 10 + 2; }});
    queue.PostQuit();
    queue.Post(Message{3, nullptr});

    Message message;
    EXPECT_TRUE(queue.Peek());
    ASSERT_TRUE(queue.Get(message));
    EXPECT_EQ(message.code, 1);
    MessageQueue::Dispatch(message);
    ASSERT_TRUE(queue.Get(message));
    MessageQueue::Dispatch(message);
    EXPECT_EQ(ran, 12);
    EXPECT_FALSE(queue.Get(message));
    EXPECT_EQ(message.code, QuitMessage);
    ASSERT_TRUE(queue.Get(message));
    MessageQueue::Dispatch(message);  // no handler: nothing happens
    EXPECT_EQ(message.code, 3);
    EXPECT_FALSE(queue.Peek());
}

TEST(MessageQueueTest, EachThreadHasItsOwnQueueAndAGetWaitsForAPost) {
    MessageQueue& mine = MessageQueue::ForThisThread();
    EXPECT_EQ(&mine, &MessageQueue::ForThisThread());
    MessageQueue* theirs = nullptr;
    std::thread other([&] {
        theirs = &MessageQueue::ForThisThread();
        mine.PostQuit();
    });
    Message message;
    EXPECT_FALSE(mine.Get(message));  // waits until the other thread posts
    other.join();
    EXPECT_NE(theirs, &mine);
}

}  // namespace
