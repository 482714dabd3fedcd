/*
 * Queues whole-file texts and writes them one at a time on a background thread. `Write` appends a
 * job and wakes the thread, which moves it to `inFlight`, writes it without holding the lock, then
 * records any failure and wakes the waiters. One mutex guards the queue, the job in flight and the
 * failures, and a ticket counts as done once neither the queue nor `inFlight` holds it. Callers
 * should therefore see a ticket done before they ask for its failure.
 */
#include "engine/io/FileWriter.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/File.h"

namespace Engine {

namespace {

struct Job {
    std::string path;
    std::string text;
    std::optional<size_t> cut;  // a test's interrupted write
    // The ticket of this text and of every older text of the path it superseded.
    std::vector<FileWriter::Ticket> tickets;

    bool Answers(FileWriter::Ticket t) const {
        return std::find(tickets.begin(), tickets.end(), t) != tickets.end();
    }
};

// Failures nobody asked about are forgotten past this many: a full disk must not grow memory.
constexpr size_t kFailuresKept = 256;

// `work` wakes the writer thread when there is a job or a stop; `ended` wakes callers waiting for
// jobs to finish or be dropped.
struct WriterState {
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable ended;
    std::deque<Job> queue;
    std::optional<Job> inFlight;
    // Incremented before use, so the first ticket is 1 and 0 is never handed out.
    FileWriter::Ticket lastTicket = 0;
    std::map<FileWriter::Ticket, std::string> failures;
    bool stopping = false;
    std::thread thread;

    // At exit: what was handed over is still written, then the thread ends.
    ~WriterState() {
        {
            // Setting the flag under the lock keeps it from falling between the thread's check of
            // its condition and its sleep, where the wake-up would be lost.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        work.notify_all();
        // The thread exists only after a first `Write`, so there may be nothing to join.
        if (thread.joinable()) thread.join();
    }

    bool Holds(FileWriter::Ticket t) const {
        if (inFlight && inFlight->Answers(t)) return true;
        return std::any_of(queue.begin(), queue.end(), [t](const Job& j) { return j.Answers(t); });
    }
    bool HoldsPath(const std::string& path) const {
        if (inFlight && inFlight->path == path) return true;
        return std::any_of(queue.begin(), queue.end(), [&](const Job& j) { return j.path == path; });
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            work.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping, and nothing left
            inFlight = std::move(queue.front());
            queue.pop_front();
            const Job& job = *inFlight;
            // Unlocked during the disk work so that other calls need not wait for it. The job can
            // be read without the lock because nothing else changes `inFlight` while it is set.
            lock.unlock();
            std::string error;
            const bool ok = File::WriteAtomicCut(job.path, job.text, job.cut, &error);
            lock.lock();
            if (!ok)
                for (FileWriter::Ticket t : job.tickets) {
                    // Every ticket the job answers for gets the same reason. Past the limit the
                    // lowest ticket, which is the oldest, is dropped first.
                    failures[t] = error;
                    if (failures.size() > kFailuresKept) failures.erase(failures.begin());
                }
            // Cleared after the failures are stored and under the same lock, so whoever sees the
            // ticket done can already find its reason. `job` refers into `inFlight` and is invalid
            // from here on.
            inFlight.reset();
            ended.notify_all();
        }
    }
};

WriterState& State() {
    static WriterState state;
    return state;
}

}  // namespace

FileWriter::Ticket FileWriter::Write(std::string path, std::string text) {
    WriterState& s = State();
    // Taken on the calling thread, so a test's cut sticks to this text and not to whichever job
    // the writer reaches next.
    std::optional<size_t> cut = File::TakeInterruptForTests();
    {
        std::lock_guard lock(s.mutex);
        Job job{std::move(path), std::move(text), cut, {}};
        // A write of the same file not started yet is superseded: this text takes its tickets.
        auto older =
            std::find_if(s.queue.begin(), s.queue.end(), [&](const Job& j) { return j.path == job.path; });
        // The queue holds at most one job per path, so one match is enough. With A (ticket 1) and
        // B (2) queued, a new A leaves B, then A with tickets 1 and 3. A job already in flight is
        // not touched.
        if (older != s.queue.end()) {
            job.tickets = std::move(older->tickets);
            s.queue.erase(older);
        }
        const Ticket ticket = ++s.lastTicket;
        job.tickets.push_back(ticket);
        s.queue.push_back(std::move(job));
        // Started on first use; the new thread waits for the mutex until this call releases it.
        if (!s.thread.joinable()) s.thread = std::thread([&s] { s.Run(); });
        s.work.notify_one();
        return ticket;
    }
}

bool FileWriter::IsDone(Ticket ticket) {
    WriterState& s = State();
    std::lock_guard lock(s.mutex);
    return !s.Holds(ticket);
}

std::optional<std::string> FileWriter::TakeFailure(Ticket ticket) {
    WriterState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.failures.find(ticket);
    // Also the answer for a ticket still being written, so nothing here means success only once
    // the ticket is done.
    if (it == s.failures.end()) return std::nullopt;
    std::string why = std::move(it->second);
    s.failures.erase(it);
    return why;
}

void FileWriter::WaitFor(Ticket ticket) {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    s.ended.wait(lock, [&] { return !s.Holds(ticket); });
}

void FileWriter::Wait() {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    // Texts handed over by other threads during the wait prolong it, since the whole queue must be
    // empty.
    s.ended.wait(lock, [&] { return s.queue.empty() && !s.inFlight; });
}

void FileWriter::Discard(const std::string& path) {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    std::erase_if(s.queue, [&](const Job& j) { return j.path == path; });
    s.ended.notify_all();  // the dropped tickets are done
    // A job in flight can't be recalled, and its rename would recreate a file removed too early.
    s.ended.wait(lock, [&] { return !(s.inFlight && s.inFlight->path == path); });
}

std::optional<std::string> FileWriter::Pending(const std::string& path) {
    WriterState& s = State();
    std::unique_lock lock(s.mutex);
    const Job* newest = nullptr;
    for (auto it = s.queue.rbegin(); it != s.queue.rend() && !newest; ++it)
        if (it->path == path) newest = &*it;
    // Looked at last because a queued job for the same path is newer than the one in flight.
    if (!newest && s.inFlight && s.inFlight->path == path) newest = &*s.inFlight;
    if (!newest) return std::nullopt;
    if (!newest->cut) return newest->text;
    // A cut write leaves the old file: what is on the disk once it has run is the answer.
    s.ended.wait(lock, [&] { return !s.HoldsPath(path); });
    return std::nullopt;
}

size_t FileWriter::Backlog() {
    WriterState& s = State();
    std::lock_guard lock(s.mutex);
    // Superseded texts don't count: two quick writes of one path waiting in the queue add 1.
    return s.queue.size() + (s.inFlight ? 1 : 0);
}

}  // namespace Engine
