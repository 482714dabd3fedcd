#include "engine/io/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tavrick::Saves {

namespace {
std::optional<size_t> interruptAfter;

std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}
}  // namespace

void AtomicFile::InterruptNextWriteAfterForTests(std::optional<size_t> bytes) {
    interruptAfter = bytes;
}

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::error_code ec;
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);

    const std::string temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ErrnoText("can't create", temp));

    size_t limit = text.size();
    bool interrupted = false;
    if (interruptAfter) {
        limit = std::min(limit, *interruptAfter);
        interrupted = true;
        interruptAfter.reset();
    }
    size_t written = 0;
    while (written < limit) {
        ssize_t n = ::write(fd, text.data() + written, limit - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = ErrnoText("can't write", temp);
            ::close(fd);
            return fail(why);
        }
        written += static_cast<size_t>(n);
    }
    if (interrupted) {
        // As a killed process would: the half-written temporary stays, the target is untouched.
        ::close(fd);
        return fail("write of " + temp + " interrupted");
    }
    if (::fdatasync(fd) != 0) {
        std::string why = ErrnoText("can't flush", temp);
        ::close(fd);
        return fail(why);
    }
    if (::close(fd) != 0) return fail(ErrnoText("can't close", temp));
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(ErrnoText("can't replace", path));
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace Tavrick::Saves
