/*
 * Implements the byte stream over a growing vector and over a file descriptor. The file version
 * tracks its own position and length and uses pread and pwrite, so the kernel's file offset plays
 * no part. Short reads are served from one buffered window of the file, which writes and
 * truncations trim so that a later read cannot return stale bytes.
 */
#include "eventsdk/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace TavrickDL {

bool MemoryStream::Seek(int64_t position) {
    if (position < 0) return false;
    position_ = position;
    return true;
}

size_t MemoryStream::Read(void* buffer, size_t count) {
    if (position_ >= Length()) return 0;
    size_t n = std::min(count, static_cast<size_t>(Length() - position_));
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += static_cast<int64_t>(n);
    return n;
}

bool MemoryStream::Write(const void* data, size_t count) {
    size_t end = static_cast<size_t>(position_) + count;
    // A position past the end leaves a gap that resize fills with zeros: writing 2 bytes at
    // position 10 of a 4-byte stream makes it 12 bytes long.
    if (end > data_.size()) data_.resize(end);
    std::memcpy(data_.data() + position_, data, count);
    position_ = static_cast<int64_t>(end);
    return true;
}

bool MemoryStream::SetLength(int64_t length) {
    if (length < 0) return false;
    data_.resize(static_cast<size_t>(length));
    position_ = std::min(position_, length);
    return true;
}

std::unique_ptr<FileStream> FileStream::Open(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileStream>(new FileStream(fd, static_cast<int64_t>(st.st_size)));
}

FileStream::~FileStream() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileStream::Seek(int64_t position) {
    if (position < 0) return false;
    position_ = position;
    return true;
}

// With a window over bytes 100 to 199, a `from` of 150 keeps the first 50 bytes, 80 empties the
// window and 200 changes nothing.
void FileStream::Invalidate(int64_t from) {
    if (from < bufferStart_) bufferLength_ = 0;
    else if (from < bufferStart_ + static_cast<int64_t>(bufferLength_))
        bufferLength_ = static_cast<size_t>(from - bufferStart_);
}

size_t FileStream::Read(void* buffer, size_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    // Each turn copies from the window, reads directly or refills the window. A refill does not
    // move the position, so the next turn does the copying.
    while (done < count && position_ < length_) {
        int64_t bufferEnd = bufferStart_ + static_cast<int64_t>(bufferLength_);
        if (position_ >= bufferStart_ && position_ < bufferEnd) {
            size_t n = std::min(count - done, static_cast<size_t>(bufferEnd - position_));
            std::memcpy(out + done, readBuffer_.data() + (position_ - bufferStart_), n);
            done += n;
            position_ += static_cast<int64_t>(n);
            continue;
        }
        // A long read goes straight into the caller's memory; short ones fill the buffer.
        bool direct = count - done >= kReadBufferSize;
        if (!direct && readBuffer_.empty()) readBuffer_.resize(kReadBufferSize);
        uint8_t* target = direct ? out + done : readBuffer_.data();
        size_t want = direct ? count - done : kReadBufferSize;
        ssize_t n = ::pread(fd_, target, want, static_cast<off_t>(position_));
        if (n < 0 && errno == EINTR) continue;
        // An error or an early end of the file ends the read with the bytes gathered so far.
        if (n <= 0) break;
        if (direct) {
            done += static_cast<size_t>(n);
            position_ += n;
        } else {
            bufferStart_ = position_;
            bufferLength_ = static_cast<size_t>(n);
        }
    }
    return done;
}

bool FileStream::Write(const void* data, size_t count) {
    const auto* in = static_cast<const uint8_t*>(data);
    // Trimmed before the first pwrite, so even a write that fails halfway leaves no outdated bytes
    // in the window.
    Invalidate(position_);
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::pwrite(fd_, in + done, count - done, static_cast<off_t>(position_));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
        position_ += n;
        length_ = std::max(length_, position_);
    }
    return done == count;
}

bool FileStream::SetLength(int64_t length) {
    if (length < 0 || ::ftruncate(fd_, static_cast<off_t>(length)) != 0) return false;
    length_ = length;
    // Without this, bytes cut off here could still be read from the window after the file grows
    // again.
    Invalidate(length);
    position_ = std::min(position_, length);
    return true;
}

bool FileStream::Flush() { return ::fdatasync(fd_) == 0; }

}  // namespace TavrickDL
