// The engine's own message queue, one per thread: what the engine's message
// loop waits on. Messages are handled in the order they were posted; the quit
// message ends the loop that reads it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

struct Message {
    // QuitMessage ends the loop; any other code is the poster's own.
    int code = 0;
    // Run when the message is dispatched; may be empty.
    std::function<void()> handler;
};

constexpr int QuitMessage = 0x12;

class MessageQueue {
public:
    // The queue of the calling thread, created on its first use there.
    static MessageQueue& ForThisThread();

    // Appends a message. Any thread may post into any queue.
    void Post(Message message);
    // Appends the quit message.
    void PostQuit();
    // Whether a message is waiting; it stays in the queue.
    bool Peek() const;
    // Takes the oldest message, waiting for one if the queue is empty.
    // Returns false when that message is the quit message.
    bool Get(Message& message);
    // Runs the message's handler, if it has one.
    static void Dispatch(const Message& message);

private:
    mutable std::mutex mutex;
    std::condition_variable posted;
    std::deque<Message> messages;
};
