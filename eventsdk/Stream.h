#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TavrickDL {

/// A seekable byte stream, on a file or in memory. Operations answer false or a short count on
/// failure instead of throwing.
class Stream {
public:
    virtual ~Stream() = default;
    virtual int64_t Length() const = 0;
    virtual int64_t Position() const = 0;
    virtual bool Seek(int64_t position) = 0;
    /// Reads up to `count` bytes at the position; the bytes read.
    virtual size_t Read(void* buffer, size_t count) = 0;
    /// Writes at the position, growing the stream as needed.
    virtual bool Write(const void* data, size_t count) = 0;
    virtual bool SetLength(int64_t length) = 0;
    virtual bool Flush() = 0;
    virtual bool CanSeek() const { return true; }
};

class MemoryStream : public Stream {
public:
    int64_t Length() const override { return static_cast<int64_t>(data_.size()); }
    int64_t Position() const override { return position_; }
    bool Seek(int64_t position) override;
    size_t Read(void* buffer, size_t count) override;
    bool Write(const void* data, size_t count) override;
    bool SetLength(int64_t length) override;
    bool Flush() override { return true; }

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};

/// A file opened for reading and writing (created when missing). Every write goes to the
/// operating system before it returns, in one call, so a process that dies keeps what it
/// wrote; `Flush` asks the system to put the file on the disk. Reads go through a buffer.
class FileStream : public Stream {
public:
    /// Null when the file cannot be opened or created.
    static std::unique_ptr<FileStream> Open(const std::string& path);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    int64_t Length() const override { return length_; }
    int64_t Position() const override { return position_; }
    bool Seek(int64_t position) override;
    size_t Read(void* buffer, size_t count) override;
    /// False when the system took fewer bytes; the position and length then cover what it took.
    bool Write(const void* data, size_t count) override;
    bool SetLength(int64_t length) override;
    bool Flush() override;

private:
    static constexpr size_t kReadBufferSize = 64 * 1024;
    FileStream(int fd, int64_t length) : fd_(fd), length_(length) {}
    /// Drops buffered bytes from `from` on, which a write or a truncation has changed.
    void Invalidate(int64_t from);

    int fd_;
    int64_t length_;
    int64_t position_ = 0;
    std::vector<uint8_t> readBuffer_;
    int64_t bufferStart_ = 0;  // file offset of readBuffer_[0]
    size_t bufferLength_ = 0;
};

}  // namespace TavrickDL
