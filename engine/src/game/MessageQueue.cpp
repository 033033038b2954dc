// The per-thread message queue of the engine's message loop.
#include "game/MessageQueue.h"

#include <utility>

// Passes messages between threads: posters append under the mutex and signal the condition
// variable, while a reader takes them from the front with Get and runs them through Dispatch.
MessageQueue& MessageQueue::ForThisThread() {
    thread_local MessageQueue queue;
    return queue;
}

void MessageQueue::Post(Message message) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        messages.push_back(std::move(message));
    }
    posted.notify_one();
}

void MessageQueue::PostQuit() { Post(Message{QuitMessage, nullptr}); }

bool MessageQueue::Peek() const {
    std::lock_guard<std::mutex> lock(mutex);
    return !messages.empty();
}

bool MessageQueue::Get(Message& message) {
    std::unique_lock<std::mutex> lock(mutex);
    // The condition is tested before sleeping and after each wake, so an earlier post is not
    // missed and a spurious wake never reaches front() on an empty deque.
    posted.wait(lock, [this] { return !messages.empty(); });
    message = std::move(messages.front());
    messages.pop_front();
    return message.code != QuitMessage;
}

void MessageQueue::Dispatch(const Message& message) {
    if (message.handler) message.handler();
}
