#pragma once

#include <cstdint>
#include <cstdio>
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

/// A file opened for reading and writing (created when missing). Writes are buffered and
/// reach the file on `Flush`, on a seek or when the buffer fills.
class FileStream : public Stream {
public:
    /// Null when the file cannot be opened or created.
    static std::unique_ptr<FileStream> Open(const std::string& path);
    ~FileStream() override;

    int64_t Length() const override { return length_; }
    int64_t Position() const override { return position_; }
    bool Seek(int64_t position) override;
    size_t Read(void* buffer, size_t count) override;
    bool Write(const void* data, size_t count) override;
    bool SetLength(int64_t length) override;
    bool Flush() override;

private:
    explicit FileStream(std::FILE* file, int64_t length) : file_(file), length_(length) {}
    std::FILE* file_;
    int64_t length_;
    int64_t position_ = 0;
    bool writing_ = false;  // the last operation wrote; a read needs a flush first
};

}  // namespace TavrickDL
