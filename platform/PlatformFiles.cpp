/*
 * Reads and writes whole files as raw bytes; a write reaches its final path only by renaming a
 * finished temporary over it.
 */
#include "platform/PlatformFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Platform {

bool PlatformFiles::WriteWhole(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string temp = path + ".tmp";
    {
        // The inner scope closes the stream before the rename, so the renamed file is no longer
        // open here.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << bytes;
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

std::optional<std::string> PlatformFiles::ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace Platform
