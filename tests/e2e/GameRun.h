#pragma once

// Runs of the game program for the end-to-end tests: the program in a child process on a data
// folder of the test's own, its whole output, and the files it left.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "engine/io/File.h"
#include "tests/e2e/DataFolder.h"

namespace TavrickE2E {

struct GameRun {
    int exitCode = -1;
    std::string output;  ///< standard output and error, in order
};

/// Runs the program on `dataDir` with `options` (e.g. "--frames 120"), after the shell variable
/// assignments in `environment` (e.g. "TAVRICK_COLLECT_URL='...'").
inline GameRun RunGame(const std::filesystem::path& dataDir, const std::string& options,
                       const std::string& environment = "") {
    const std::string command = environment + " " + TAVRICK_GAME_PATH + " --data-dir '" + dataDir.string() + "' " +
                                options + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// The whole file; empty when it cannot be read. Through the engine's reader, so a save handed
/// to the file writer and not yet on the disk reads as written.
inline std::string ReadFile(const std::filesystem::path& path) {
    return Engine::File::Read(path.string()).value_or("");
}

/// The file as JSON; discarded (`is_discarded()`) when it is missing or does not parse.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(ReadFile(path), nullptr, false);
}

/// The report's attempt lines ("level 3 Main/2: won in ..."), each with its newline.
inline std::string LevelLines(const std::string& output) {
    std::istringstream in(output);
    std::string line, out;
    while (std::getline(in, line))
        if (line.starts_with("level ")) out += line + "\n";
    return out;
}

/// A remote-configuration backend no run can reach: the values an earlier run kept stand.
inline const char* const kUnreachableBackend = "TAVRICK_REMOTE_CONFIG_URL='http://127.0.0.1:9/config'";

/// Keeps game data with the level order `levels` (a JSON list of the game data's level entries)
/// as an earlier run's activated remote values, so a run with `kUnreachableBackend` plays it.
inline void KeepLevelOrder(const DataFolder& dir, const std::string& levels) {
    nlohmann::json gameData = {{"levels", nlohmann::json::parse(levels)}};
    nlohmann::json activated = {{"game_data", gameData.dump()}};
    std::filesystem::create_directories(dir / "RemoteConfig");
    std::ofstream(dir / "RemoteConfig/activated.json") << activated.dump();
}

}  // namespace TavrickE2E
