/*
 * Independent helpers for URLs, files, streams and timestamps that share no state. The existence
 * checks turn file system errors into false, and the stream makers answer a missing path with
 * null. AppendTimestamp and ParseTimestamp write and read the same 23-character form, so a change
 * to one needs the same change in the other.
 */
#include "eventsdk/Utils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/util/Guid.h"
#include "engine/util/Md5.h"
#include "engine/web/Address.h"
#include "eventsdk/Logger.h"

namespace TavrickDL {

namespace fs = std::filesystem;

std::string Utils::FixURL(std::string_view url) {
    std::string lower(url);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("http://", 0) == 0) {
        if (Engine::IsLoopbackURL(lower)) return std::string(url);
        Logger::LogWarning("Changing " + std::string(url) + " to use HTTPS");
        return "https://" + std::string(url.substr(7));
    }
    if (lower.rfind("https://", 0) == 0) return std::string(url);
    return "https://" + std::string(url);
}

bool Utils::IsDirectoryWritable(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // An error is accepted when the folder is there anyway.
    if (ec && !fs::is_directory(path)) return false;
    // A fresh GUID as the name keeps the probe from overwriting an existing file.
    fs::path probe = fs::path(path) / Engine::Guid::NewGuid().ToString();
    {
        std::ofstream out(probe, std::ios::binary);
        if (!out) return false;
        out << "w";
        if (!out) return false;
    }
    // The block above has closed the file by now, which Windows needs before it can delete it. A
    // probe that cannot be removed also counts as not writable.
    fs::remove(probe, ec);
    return !ec;
}

std::string Utils::ComputeMD5Hash(std::string_view bytes) { return Engine::Md5::HexOf(bytes, true); }

bool Utils::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Utils::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // The error is ignored on purpose: the check after it decides, so a folder that already exists
    // is a success.
    fs::create_directories(path, ec);
    return DirectoryExists(path);
}

bool Utils::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::unique_ptr<Stream> Utils::CreateStream(const std::optional<std::string>& path, bool fileBased) {
    if (fileBased) {
        Logger::LogDebug("Creating file based stream");
        if (!path) return nullptr;
        return FileStream::Open(*path);
    }
    Logger::LogDebug("Creating memory based stream");
    return std::make_unique<MemoryStream>();
}

// Reads the whole file into memory, so writes to the returned stream do not reach the file. A
// missing file gives null, an empty one an empty stream.
std::unique_ptr<Stream> Utils::OpenStream(const std::optional<std::string>& path, bool fileBased) {
    if (fileBased) {
        Logger::LogDebug("Opening file based stream");
        if (!path || !FileExists(*path)) return nullptr;
        std::ifstream in(*path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto s = std::make_unique<MemoryStream>();
        s->Write(bytes.data(), bytes.size());
        // Back to the start, so the caller reads from the first byte.
        s->Seek(0);
        return s;
    }
    Logger::LogDebug("Opening memory based stream");
    return std::make_unique<MemoryStream>();
}

void Utils::AppendTimestamp(std::string& out, const Engine::DateTime& t) {
    int year = t.Year(), month = t.Month(), day = t.Day(), hour = t.Hour(), minute = t.Minute(), second = t.Second();
    int ms = t.Millisecond();
    char buf[32];
    // Every record is stamped, so the usual case skips printf's format parsing; a date out of
    // the calendar's range (from a custom clock) keeps printf's text.
    if (year < 1 || year > 9999 || hour < 0 || minute < 0 || second < 0 || ms < 0) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second, ms);
        out += buf;
        return;
    }
    // Fills from the right and pads with zeros: put(20, 45, 3) writes '5' at 22, '4' at 21 and '0'
    // at 20.
    auto put = [&buf](size_t at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10) buf[at + static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    put(0, year, 4);
    buf[4] = '-';
    put(5, month, 2);
    buf[7] = '-';
    put(8, day, 2);
    buf[10] = ' ';
    put(11, hour, 2);
    buf[13] = ':';
    put(14, minute, 2);
    buf[16] = ':';
    put(17, second, 2);
    buf[19] = '.';
    put(20, ms, 3);
    // The length is given because this path writes no terminating null.
    out.append(buf, 23);
}

std::string Utils::FormatTimestamp(const Engine::DateTime& t) {
    std::string out;
    AppendTimestamp(out, t);
    return out;
}

std::optional<Engine::DateTime> Utils::ParseTimestamp(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss.fff
    static constexpr std::string_view shape = "0000-00-00 00:00:00.000";
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // A '0' in the shape stands for any digit; every other character must match exactly. `num`
        // relies on this and checks nothing itself.
        if (shape[i] == '0' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2), ms = num(20, 3);
    // The month is checked before DaysInMonth uses it. "2024-02-29" passes, "2023-02-29" does not.
    // Lower bounds for the time are not needed, as digits alone cannot give a negative number.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > Engine::DateTime::DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return Engine::DateTime::FromParts(y, mo, d, h, mi, s, ms, Engine::DateTimeKind::Utc);
}

bool Utils::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Both separators are refused on every platform. The unsigned cast keeps UTF-8 bytes from 0x80
    // up from looking negative and being taken for control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace TavrickDL
