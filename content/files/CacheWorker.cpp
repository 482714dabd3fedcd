/*
 * Runs queued jobs one at a time on a thread started on demand. Enqueue and Stop signal wake_; Run
 * takes jobs from the front and releases the mutex while each one runs; WaitIdle sleeps on idle_.
 * The queue and both flags are guarded by mutex_.
 */
#include "content/files/CacheWorker.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace Tavrick::Files {

void CacheWorker::Enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void CacheWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void CacheWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        stopping_ = true;
    }
    wake_.notify_one();
    // Joined without the mutex, which Run needs to finish the remaining jobs.
    thread_.join();
}

void CacheWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) break;  // stopping, and nothing left to do
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before unlocking, so WaitIdle does not take an empty queue for idle while the last
        // job still runs.
        busy_ = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("FilesLoader: cache job failed: ") + e.what());
        } catch (...) {
            Engine::Debug::LogError("FilesLoader: cache job failed");
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace Tavrick::Files
