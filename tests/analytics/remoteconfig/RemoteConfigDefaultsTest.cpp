// The bundled remote values against the bundled service configurations: every service that
// reads a remote variable finds it at start, holding what its own asset holds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"

namespace {

// A file that cannot be opened gives empty text rather than an error here, so callers must check
// the result before using it.
std::optional<Engine::Json::Value> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Engine::Json::Parse(text.str());
}

TEST(RemoteConfigDefaults, HoldEveryServiceVariableWithTheServiceAssetsValues) {
    const char* dir = std::getenv("TAVRICK_ASSETS_DIR");
    // A variable that is unset or empty falls back to "assets" under the working directory.
    const std::filesystem::path assets = dir && *dir ? dir : "assets";
    const auto defaults = ReadJson(assets / "RemoteConfig" / "defaults.json");
    ASSERT_TRUE(defaults && defaults->is_object());
    int variables = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets / "ServiceConfigs")) {
        if (file.path().extension() != ".json") continue;
        SCOPED_TRACE(file.path().filename().string());
        auto config = ReadJson(file.path());
        ASSERT_TRUE(config && config->is_object());
        const std::string variable = config->value("RemoteVarID", "");
        if (variable.empty()) continue;
        ++variables;
        ASSERT_TRUE(defaults->contains(variable)) << variable;
        // RemoteVarID names the variable and is not part of its value, so it is removed before the
        // two objects are compared.
        config->erase("RemoteVarID");
        EXPECT_EQ((*defaults)[variable], *config) << variable;
    }
    // Keeps the test from passing with nothing compared, for instance when no configuration names
    // a variable.
    EXPECT_GT(variables, 1);
}

}  // namespace
