#pragma once

#include <cstddef>
#include <mutex>
#include <queue>

namespace TavrickDL {

/// A first-in-first-out queue whose every operation holds its lock.
template <class T>
class ConcurrentQueue {
public:
    size_t Count() const {
        std::lock_guard lock(queueLock);
        return queue.size();
    }
    /// The front item; the queue must not be empty.
    T Peek() const {
        std::lock_guard lock(queueLock);
        return queue.front();
    }
    void Enqueue(T item) {
        std::lock_guard lock(queueLock);
        queue.push(std::move(item));
    }
    /// Removes and gives the front item; the queue must not be empty.
    T Dequeue() {
        std::lock_guard lock(queueLock);
        T item = std::move(queue.front());
        queue.pop();
        return item;
    }
    void Clear() {
        std::lock_guard lock(queueLock);
        queue = {};
    }

private:
    mutable std::mutex queueLock;
    std::queue<T> queue;
};

}  // namespace TavrickDL
