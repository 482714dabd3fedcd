#include "eventsdk/Stream.h"

#include <unistd.h>

#include <algorithm>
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
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) f = std::fopen(path.c_str(), "w+b");
    if (!f) return nullptr;
    // Records are small and many: a larger buffer saves most of the write calls.
    std::setvbuf(f, nullptr, _IOFBF, 64 * 1024);
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return nullptr;
    }
    long length = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    return std::unique_ptr<FileStream>(new FileStream(f, length < 0 ? 0 : length));
}

FileStream::~FileStream() {
    if (file_) std::fclose(file_);
}

bool FileStream::Seek(int64_t position) {
    if (position < 0 || std::fseek(file_, static_cast<long>(position), SEEK_SET) != 0) return false;
    position_ = position;
    writing_ = false;
    return true;
}

size_t FileStream::Read(void* buffer, size_t count) {
    if (writing_) {
        // The C library needs a positioning call between a write and a read.
        std::fseek(file_, static_cast<long>(position_), SEEK_SET);
        writing_ = false;
    }
    size_t n = std::fread(buffer, 1, count, file_);
    position_ += static_cast<int64_t>(n);
    return n;
}

bool FileStream::Write(const void* data, size_t count) {
    if (!writing_) {
        std::fseek(file_, static_cast<long>(position_), SEEK_SET);
        writing_ = true;
    }
    size_t n = std::fwrite(data, 1, count, file_);
    position_ += static_cast<int64_t>(n);
    length_ = std::max(length_, position_);
    return n == count;
}

bool FileStream::SetLength(int64_t length) {
    if (length < 0 || std::fflush(file_) != 0) return false;
    if (::ftruncate(::fileno(file_), static_cast<off_t>(length)) != 0) return false;
    length_ = length;
    if (position_ > length) Seek(length);
    return true;
}

bool FileStream::Flush() { return std::fflush(file_) == 0; }

}  // namespace TavrickDL
