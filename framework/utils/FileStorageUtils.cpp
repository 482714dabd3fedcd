/*
 * Saves, loads and deletes files, mostly below the application's persistent data folder. Relative
 * names go through Inside, which joins them to PersistentRoot and refuses results that lie
 * elsewhere; SaveTextFile, LoadTextFile and DeleteFilesInFolder take full paths and do not use it.
 * Reads and writes end in ReadText and WriteFile. The filesystem calls are given an error_code, so
 * a disk failure is reported through it instead of by an exception.
 */
#include "framework/utils/FileStorageUtils.h"

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/FileWriter.h"

namespace fs = std::filesystem;

namespace Tavrick::Utils {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

fs::path PersistentRoot() {
    fs::path root = fs::path(Engine::Application::persistentDataPath()).lexically_normal();
    // "/data/files/" has an empty last element, so parent_path only drops the trailing separator.
    // The result is the same folder with or without it, and a bare root such as "/" stays as it
    // is.
    if (!root.has_filename() && root.has_parent_path() && root != root.root_path()) root = root.parent_path();
    return root;
}

// The persistent folder joined with `parts`, or nothing when the result would not lie inside
// it (the folder itself counts as inside only when `allowRoot`).
std::optional<fs::path> Inside(std::initializer_list<std::string_view> parts, bool allowRoot) {
    const fs::path root = PersistentRoot();
    fs::path full = root;
    std::string joined;
    bool escapes = false;
    for (std::string_view part : parts) {
        if (!joined.empty()) joined += '/';
        joined += part;
        const fs::path p{std::string(part)};
        // Appending an absolute part would discard everything joined so far, so it is refused even
        // when it points back into the folder.
        if (p.has_root_path()) escapes = true;
        full /= p;
    }
    // Normalising works on the text alone, so it also serves files that do not exist yet. It must
    // come before the comparison: "a/../b" becomes plain "b" and passes.
    full = full.lexically_normal();
    if (!escapes) {
        const fs::path rel = full.lexically_relative(root);
        // With the root "/data/files", the name "a/../../x" becomes "/data/x", whose relative form
        // "../x" is refused. An empty result means that no relative path exists, and "." is the
        // folder itself.
        escapes = rel.empty() || *rel.begin() == ".." || (rel == "." && !allowRoot);
    }
    if (escapes) {
        Engine::Debug::LogError("FileStorageUtils: refused a name outside the persistent data folder: " +
                                joined);
        return std::nullopt;
    }
    return full;
}

bool WriteFile(const fs::path& path, std::string_view prefix, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(prefix.data(), static_cast<std::streamsize>(prefix.size()));
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }
    // A stream keeps its failed state, so this one test covers a failed open as well as a failed
    // write.
    if (!out) {
        Engine::Debug::LogError("FileStorageUtils: cannot write " + path.string());
        return false;
    }
    return true;
}

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("FileStorageUtils: cannot read " + path.string());
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Drops the mark that SaveTextFile puts in front, so the caller gets back the text it saved.
    if (text.starts_with(kBom)) text.erase(0, kBom.size());
    return text;
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

void FileStorageUtils::DeleteAllPersistent(const std::vector<std::string>& keep) {
    // A file still on its way to the disk would come back after the wipe.
    Engine::FileWriter::Wait();
    const fs::path root = PersistentRoot();
    std::error_code ec;
    // Entries are collected first, so nothing is deleted while the iterator is still walking the
    // folder.
    std::vector<fs::path> files, folders;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Only names at the top level are compared, so a kept folder keeps all its contents.
        if (std::find(keep.begin(), keep.end(), it->path().filename().string()) != keep.end()) continue;
        // is_directory follows links; the second test puts a link to a folder among the files,
        // where the link itself is removed.
        std::error_code typeError;
        (it->is_directory(typeError) && !it->is_symlink(typeError) ? folders : files).push_back(it->path());
    }
    // A walk that breaks off is logged, and the entries found until then are still deleted.
    if (ec) Engine::Debug::LogError(ec.message());
    // remove returns false without an error when the file is already gone, which is not worth a
    // log line.
    for (const auto& file : files)
        if (std::error_code e; !fs::remove(file, e) && e) Engine::Debug::LogError(e.message());
    for (const auto& folder : folders)
        if (std::error_code e; (fs::remove_all(folder, e), e)) Engine::Debug::LogError(e.message());
}

bool FileStorageUtils::DeletePersistentDirectory(std::string_view dirPath) {
    // With allowRoot false, an empty name or "." cannot delete the whole persistent folder.
    const auto path = Inside({dirPath}, false);
    if (!path) return false;
    std::error_code ec;
    // A folder that is not there counts as success, so repeated calls return true.
    if (!fs::is_directory(*path, ec)) return true;
    fs::remove_all(*path, ec);
    if (ec) {
        Engine::Debug::LogError(ec.message());
        return false;
    }
    return true;
}

bool FileStorageUtils::SaveFileToPersistent(std::string_view folder, std::string_view fileName,
                                            std::string_view data) {
    // An empty folder name is allowed here and saves straight into the persistent folder.
    const auto dir = Inside({folder}, true);
    if (!dir) return false;
    const auto file = Inside({folder, fileName}, false);
    if (!file) return false;
    std::error_code ec;
    // Only `folder` is created; a sub-folder written inside fileName must already exist.
    fs::create_directories(*dir, ec);
    if (ec) {
        Engine::Debug::LogError(ec.message());
        return false;
    }
    return WriteFile(*file, {}, data);
}

std::optional<std::string> FileStorageUtils::LoadFileFromPersistent(std::string_view folder,
                                                                    std::string_view fileName, bool remove) {
    const auto file = Inside({folder, fileName}, false);
    // A missing file is a normal outcome and adds no log line.
    if (!file || !IsFile(*file)) return std::nullopt;
    if (remove) {
        std::error_code ec;
        fs::remove(*file, ec);
        if (ec) Engine::Debug::LogError(ec.message());
        // The caller cannot tell a deleted file from a missing one, as both give no value.
        return std::nullopt;
    }
    return ReadText(*file);
}

bool FileStorageUtils::SaveTextFile(std::string_view path, std::string_view data) {
    return WriteFile(fs::path(std::string(path)), kBom, data);
}

std::optional<std::string> FileStorageUtils::LoadTextFile(std::string_view path) {
    const fs::path file{std::string(path)};
    if (!IsFile(file)) return std::nullopt;
    return ReadText(file);
}

bool FileStorageUtils::DeleteFileInCache(std::string_view fileName) {
    const auto file = Inside({fileName}, false);
    if (!file) return false;
    // Unlike DeletePersistentDirectory, a missing target returns false here.
    if (!IsFile(*file)) {
        Engine::Debug::LogWarning("No file: " + file->string());
        return false;
    }
    std::error_code ec;
    fs::remove(*file, ec);
    if (ec) {
        Engine::Debug::LogError(ec.message());
        return false;
    }
    return true;
}

void FileStorageUtils::DeleteFilesInFolder(std::string_view dirPath, bool createDir) {
    const fs::path dir{std::string(dirPath)};
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Engine::Debug::LogError(std::string(dirPath) + " Not exist!");
        fs::create_directories(dir, ec);
        if (ec) Engine::Debug::LogError(ec.message());
        return;
    }
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Sub-folders stay, and so do links to folders, since is_directory follows them.
        if (!it->is_directory(typeError)) files.push_back(it->path());
    }
    if (ec) Engine::Debug::LogError(ec.message());
    for (const auto& file : files)
        if (std::error_code e; !fs::remove(file, e) && e) Engine::Debug::LogError(e.message());
}

}  // namespace Tavrick::Utils
