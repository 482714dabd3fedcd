#pragma once

// A data folder of a test's or a benchmark's own under the temporary folder, removed with the
// object, so nothing is left behind.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace TavrickE2E {

/// A fresh data folder, removed with the object.
class DataFolder {
public:
    explicit DataFolder(const std::string& label) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("tavrick-e2e-" + label + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace TavrickE2E
