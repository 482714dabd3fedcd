#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Tavrick::Files {

/// One worker thread that runs the disk cache's file jobs in the order they were given, so a
/// write, a later removal and a later write of one file never overlap. Started on the first
/// job; `Stop` runs what is queued and joins (the destructor does too).
class CacheWorker {
public:
    CacheWorker() = default;
    CacheWorker(const CacheWorker&) = delete;
    CacheWorker& operator=(const CacheWorker&) = delete;
    ~CacheWorker() { Stop(); }

    /// Queues a job; it runs on the worker, never on the calling thread.
    void Enqueue(std::function<void()> job);
    /// Blocks until every queued job has run.
    void WaitIdle();
    /// Runs the queued jobs, then ends the thread. Later jobs start it again.
    void Stop();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::thread thread_;
    bool stopping_ = false;
    bool busy_ = false;
};

}  // namespace Tavrick::Files
