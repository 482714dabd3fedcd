/*
 * Answers questions about the project from one configuration asset, with class defaults behind it
 * so that callers need no null check. The `ProjectConfig` getters go through `Settings()`, which
 * picks the loaded asset or the defaults; the store-dependent ones then look up the entry of the
 * build's store. Contacts are trimmed and empty versions filled in on the way out, while the asset
 * keeps its raw texts.
 */
#include "framework/config/ProjectConfig.h"

#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Json.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/StoreConstants.h"

namespace Tavrick {

TAVRICK_ASSET_RECORD_JSON(ProjectConfigConfig)

namespace {

// Cuts ASCII blanks at both ends and leaves inner ones. A text of nothing but blanks returns early
// as empty, so the second search always finds a character: for " ab " first is 1, last is 2, and
// the length is 2.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string VersionOrZero(const std::string& version) {
    return version.empty() ? "0.0.0" : version;
}

}  // namespace

// The result points into `StoresConfigs`, so it must not be kept across a change of that vector.
const ProjectStoreConfig* ProjectConfigConfig::GetCurrentStoreConfig() const {
    for (const auto& entry : StoresConfigs)
        if (ConstantsConvert::StringToStore(entry.StoreStringID) == StoreConstants::GetCurrentStore())
            return &entry;
    return nullptr;
}

std::string ProjectConfigConfig::AppID() const {
    const ProjectStoreConfig* entry = GetCurrentStoreConfig();
    return entry ? entry->AppID : std::string();
}

std::string ProjectConfigConfig::VersionReleased() const {
    const ProjectStoreConfig* entry = GetCurrentStoreConfig();
    return entry ? entry->VersionReleased : std::string();
}

std::string ProjectConfigConfig::VersionMinimum() const {
    const ProjectStoreConfig* entry = GetCurrentStoreConfig();
    return entry ? entry->VersionMinimum : std::string();
}

void ProjectConfig::Load() {
    Engine::Debug::Log("ProjectConfig: Load", this);
    // Has to come before the check: until the asset is there, `Settings()` gives the defaults,
    // whose empty code would log the error for a project that has one.
    LoadServiceConfig();
    if (Settings().ProjectCode.empty())
        Engine::Debug::LogError(
            "ProjectConfig : Load : Enter ProjectCode in projectConfig in Loader - CODE must be unique and 4 "
            "symbols "
            "lenght : sample MIRT");
    ServiceLoadingComplete();
}

const ProjectConfigConfig& ProjectConfig::Settings() const {
    // A static, so the returned reference outlives the call. `Config()` is asked again on every
    // call, so getters move to the asset once it is present.
    static const ProjectConfigConfig defaults;
    const ProjectConfigConfig* config = Config();
    return config ? *config : defaults;
}

std::string ProjectConfig::ProjectCode() const {
    return Settings().ProjectCode;
}
std::string ProjectConfig::SupportEmail() const {
    return Trimmed(Settings().SupportEmail);
}
std::string ProjectConfig::SupportForm() const {
    return Trimmed(Settings().SupportForm);
}
std::string ProjectConfig::GDPREmail() const {
    return Trimmed(Settings().GDPREmail);
}
std::string ProjectConfig::GDPRForgetMeWebglClickUrl() const {
    return Trimmed(Settings().GDPRForgetMeWebglClickUrl);
}
bool ProjectConfig::IncludeLogs() const {
    return Settings().IncludeLogs;
}
bool ProjectConfig::LogInfo() const {
    return Settings().LogInfo;
}
bool ProjectConfig::LogWarnings() const {
    return Settings().LogWarnings;
}
bool ProjectConfig::LogError() const {
    return Settings().LogError;
}
bool ProjectConfig::LogException() const {
    return Settings().LogException;
}

std::string ProjectConfig::AppID() const {
    const ProjectStoreConfig* entry = Settings().GetCurrentStoreConfig();
    return entry ? entry->AppID : std::string();
}

std::string ProjectConfig::VersionReleased() const {
    const ProjectStoreConfig* entry = Settings().GetCurrentStoreConfig();
    // An entry starts out with "0.0.0" itself, so the fallback matters for an asset that stores an
    // empty text and for a build without an entry.
    return VersionOrZero(entry ? entry->VersionReleased : std::string());
}

std::string ProjectConfig::VersionMinimum() const {
    const ProjectStoreConfig* entry = Settings().GetCurrentStoreConfig();
    return VersionOrZero(entry ? entry->VersionMinimum : std::string());
}

}  // namespace Tavrick
