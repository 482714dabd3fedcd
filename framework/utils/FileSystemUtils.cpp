/*
 * Lists files below a folder by wildcard pattern and creates the folders along a path. The listing
 * walks the tree once, sorts what it found, then filters it for each pattern through Matches.
 * Results therefore follow the order of the include list first and the path order second.
 */
#include "framework/utils/FileSystemUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace Utils {

namespace {

// File-name patterns with '*' (any run) and '?' (any one character); "*.*" matches every name.
bool Matches(std::string_view pattern, std::string_view name) {
    // Taken literally the pattern would demand a dot and miss a name like "README".
    if (pattern == "*.*") return true;
    // star is the position of the last '*' seen, and resume is where in the name the text after
    // that '*' was last tried.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last '*' swallows one more character and matching restarts behind
            // it. For "*.txt" on "a.b.txt", the try at the first dot fails on 'b', and a later one
            // at the second dot succeeds.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::vector<std::string> FileSystemUtils::GetFilesListRecursive(
    std::string_view directory, std::vector<std::string>* extensionsToInclude,
    std::vector<std::string>* extensionsToExclude) {
    std::vector<std::string> patterns{"*.*"};
    if (extensionsToInclude && !extensionsToInclude->empty()) {
        // The caller's own list changes, so it needs fresh extensions for each call: "png" becomes
        // "*.png", and a second pass would make it "*.*.png".
        for (auto& ext : *extensionsToInclude) ext = "*." + ext;
        patterns = *extensionsToInclude;
    }
    std::vector<std::string> suffixes;
    if (extensionsToExclude) {
        for (auto& ext : *extensionsToExclude) ext = "." + ext;
        suffixes = *extensionsToExclude;
    }

    // One walk; the files are then taken pattern by pattern.
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(fs::path(std::string(directory)), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    if (ec) {
        // A walk that fails midway drops the files already found, so callers never get a partial
        // list.
        Engine::Debug::Log(ec.message());
        return {};
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());

    std::vector<std::string> result;
    for (const auto& pattern : patterns) {
        for (const auto& file : files) {
            const std::string name = file.filename().string();
            const std::string path = file.string();
            if (!Matches(pattern, name)) continue;
            const bool excluded = std::any_of(suffixes.begin(), suffixes.end(),
                                              [&](const std::string& s) { return path.ends_with(s); });
            // A file that fits several patterns keeps the place its first match gave it.
            if (!excluded && std::find(result.begin(), result.end(), path) == result.end())
                result.push_back(path);
        }
    }
    return result;
}

void FileSystemUtils::CheckPathAndCreateDirectories(std::string_view path, bool pathIsDirectory) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Running one step past the end stores the last part as well. "/a/b" gives "", "a" and "b",
    // and the empty first part brings back the leading separator when joined.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            parts.emplace_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    if (!pathIsDirectory) parts.pop_back();
    if (parts.size() < 2) return;
    std::string current = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        current += static_cast<char>(fs::path::preferred_separator);
        current += parts[i];
        std::error_code ec;
        // This also passes over the empty part that a trailing separator leaves.
        if (fs::exists(current, ec)) continue;
        // The comma makes the test depend on the error alone, because a false return can also mean
        // that the folder already exists.
        if (fs::create_directories(current, ec), ec) {
            Engine::Debug::LogError("FileSystemUtils::CheckPathAndCreateDirectories - " + ec.message() +
                                    ": " + current);
            return;
        }
        Engine::Debug::Log("FileSystemUtils::CheckPathAndCreateDirectories - Directory created:" + current);
    }
}

}  // namespace Utils
