/*
 * Reads, replaces and appends whole texts through POSIX descriptors, and reports failures as a
 * false or empty result with an optional reason. A replacement goes through a temporary file in a
 * fixed order: write, flush, close, rename, flush the folder. `Read` first asks `FileWriter` for a
 * text still on its way to the disk, while the writer's thread comes back here through
 * `WriteAtomicCut`. The test interrupt is one process-wide value under its own mutex, consumed by
 * whoever takes it first.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/io/FileWriter.h"

namespace Engine {

namespace {
std::mutex interruptMutex;
std::optional<size_t> interruptAfter;

// The default `err` is read from `errno` at each call, so build the message before any other call
// that may change `errno`, such as `close`.
std::string ErrnoText(const char* what, const std::string& path, int err = errno) {
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

// Returns false so that a caller can record the reason and leave in one statement; a null `error`
// drops the reason.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// Writes all of `text`, retrying after signals and short writes.
bool WriteAll(int fd, std::string_view text) {
    // If 4 of 10 bytes are taken, the next round starts at offset 4 with 6 left. An empty text
    // succeeds without a call to `write`.
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename durable. A file system that cannot flush a folder (EINVAL) has nothing to
// flush, which is not a failure.
bool FlushFolder(const std::filesystem::path& folder, std::string* error) {
    const std::string dir = folder.empty() ? std::string(".") : folder.string();
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, ErrnoText("can't open folder", dir));
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    // Saved before `close`, which may overwrite it.
    const int err = errno;
    ::close(fd);
    return ok || Fail(error, ErrnoText("can't flush folder", dir, err));
}
}  // namespace

void File::InterruptNextWriteAfterForTests(std::optional<size_t> bytes) {
    std::lock_guard lock(interruptMutex);
    interruptAfter = bytes;
}

std::optional<size_t> File::TakeInterruptForTests() {
    // Reading and clearing under one lock gives the cut to a single taker, even with several
    // threads writing.
    std::lock_guard lock(interruptMutex);
    std::optional<size_t> cut = interruptAfter;
    interruptAfter.reset();
    return cut;
}

bool File::WriteAtomic(const std::string& path, std::string_view text, std::string* error) {
    return WriteAtomicCut(path, text, TakeInterruptForTests(), error);
}

bool File::WriteAtomicCut(const std::string& path, std::string_view text, std::optional<size_t> interrupt,
                          std::string* error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // An error here is not reported by itself; if the folder is still missing, the `open` below
    // fails and gives the reason.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    const std::string temp = TempPathFor(path);
    // `O_TRUNC` throws away what an interrupted write may have left. The temporary name depends on
    // the path alone, so writes of one path must not overlap.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, ErrnoText("can't create", temp));

    if (interrupt) {
        // As a killed process would: the half-written temporary stays, the target is untouched.
        const size_t cut = std::min(text.size(), *interrupt);
        const bool wrote = WriteAll(fd, text.substr(0, cut));
        ::close(fd);
        return Fail(error, wrote ? "write of " + temp + " interrupted" : ErrnoText("can't write", temp));
    }
    if (!WriteAll(fd, text)) {
        std::string why = ErrnoText("can't write", temp);
        ::close(fd);
        return Fail(error, std::move(why));
    }
    // The data must be on the disk before the rename. Otherwise a power cut could leave the
    // target's name on a file whose contents never arrived.
    if (::fdatasync(fd) != 0) {
        std::string why = ErrnoText("can't flush", temp);
        ::close(fd);
        return Fail(error, std::move(why));
    }
    if (::close(fd) != 0) return Fail(error, ErrnoText("can't close", temp));
    // Both names are in one folder, so the rename swaps the file in a single step and other
    // processes see the old text or the new one.
    if (std::rename(temp.c_str(), path.c_str()) != 0) return Fail(error, ErrnoText("can't replace", path));
    return FlushFolder(folder, error);
}

bool File::Append(const std::string& path, std::string_view text, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // The folder is created only after a first failed attempt, so the usual append costs no extra
    // folder check.
    if (fd < 0 && errno == ENOENT) {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    if (fd < 0) return Fail(error, ErrnoText("can't open", path));
    if (!WriteAll(fd, text)) {
        std::string why = ErrnoText("can't append to", path);
        ::close(fd);
        return Fail(error, std::move(why));
    }
    if (::close(fd) != 0) return Fail(error, ErrnoText("can't close", path));
    return true;
}

std::optional<std::string> File::Read(const std::string& path, std::string* error) {
    // A text handed to the writer thread is this process's newest copy of the file.
    if (std::optional<std::string> pending = FileWriter::Pending(path)) return pending;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, ErrnoText("can't open", path));
        return std::nullopt;
    }
    std::string text;
    struct stat st {};
    // The size is only a hint that saves reallocations; the loop reads to the end of the file even
    // if it has grown since.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) text.reserve(static_cast<size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = ErrnoText("can't read", path);
            ::close(fd);
            Fail(error, std::move(why));
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // An empty file gives an empty string, which differs from the `nullopt` of a failed read.
    return text;
}

}  // namespace Engine
