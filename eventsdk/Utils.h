#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "eventsdk/Stream.h"

namespace TavrickDL {

/// Small helpers of the SDK: URLs, files, streams, hashes and its timestamp texts.
class Utils {
public:
    /// Forces the secure scheme: "http://" becomes "https://" (with the warning "Changing " +
    /// url + " to use HTTPS"), "https://" stays, anything else gets "https://" in front. Plain
    /// "http://" to a loopback host (127.x.x.x, "localhost", "[::1]") stays: nothing leaves
    /// the machine, and a local collector speaks no TLS.
    static std::string FixURL(std::string_view url);
    /// Creates the folder when missing and proves it writable with a scratch file.
    static bool IsDirectoryWritable(const std::string& path);
    /// Upper-case hexadecimal MD5 of the bytes.
    static std::string ComputeMD5Hash(std::string_view bytes);
    static bool DirectoryExists(const std::string& path);
    static bool CreateDirectory(const std::string& path);
    static bool FileExists(const std::string& path);
    /// A read-write stream: on the file (created when missing) when `fileBased`, else in memory.
    /// Null when the file cannot be opened.
    static std::unique_ptr<Stream> CreateStream(const std::optional<std::string>& path, bool fileBased);
    /// The read-only counterpart: the file's bytes when `fileBased`, else an empty stream.
    static std::unique_ptr<Stream> OpenStream(const std::optional<std::string>& path, bool fileBased);

    /// "yyyy-MM-dd HH:mm:ss.fff" of the date-time as it is (no zone conversion).
    static std::string FormatTimestamp(const Engine::DateTime& time);
    static void AppendTimestamp(std::string& out, const Engine::DateTime& time);
    /// Reads exactly that form; nothing for any other text.
    static std::optional<Engine::DateTime> ParseTimestamp(std::string_view text);

    /// A name that stands for a file directly inside a folder: not empty, no separators, not
    /// "." or "..", no control characters.
    static bool IsPlainFileName(std::string_view name);
};

}  // namespace TavrickDL
