#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/contracts/IRemoteConfigManager.h"  // the injected field of the base needs the whole type
#include "framework/services/ServiceConfig.h"
#include "framework/services/ServiceWithConfig.h"

namespace Tavrick {

/// One store's entry of the project configuration.
struct ProjectStoreConfig {
    /// A `STORE` member name.
    std::string StoreStringID;
    std::string AppID;
    /// The newest released version.
    std::string VersionReleased = "0.0.0";
    /// The oldest version still allowed to run.
    std::string VersionMinimum = "0.0.0";

    TAVRICK_RECORD(StoreStringID, AppID, VersionReleased, VersionMinimum)
};

/// The configuration asset of `ProjectConfig`.
class ProjectConfigConfig : public ServiceConfig {
public:
    /// The project's four-letter code; support mails put it in their subject.
    std::string ProjectCode;
    /// The page the forget-me flow opens in a web build.
    std::string GDPRForgetMeWebglClickUrl;
    /// Support mails carry the log tail, with the kinds of lines below.
    bool IncludeLogs = true;
    bool LogInfo = false;
    bool LogWarnings = true;
    bool LogError = true;
    bool LogException = true;
    std::string GDPREmail = "privacy@tavrick.games";
    std::string SupportEmail = "support@tavrick.games";
    std::string SupportForm = "https://forms.tavrick.games/support";
    std::vector<ProjectStoreConfig> StoresConfigs;

    TAVRICK_ASSET_RECORD(ServiceConfig, ProjectCode, GDPRForgetMeWebglClickUrl, IncludeLogs, LogInfo,
                         LogWarnings, LogError, LogException, GDPREmail, SupportEmail, SupportForm,
                         StoresConfigs)

    /// The first entry whose store is the build's store; null when there is none.
    const ProjectStoreConfig* GetCurrentStoreConfig() const;
    /// The raw values of that entry; empty when there is none.
    std::string AppID() const;
    std::string VersionReleased() const;
    std::string VersionMinimum() const;
};

/// The per-project constants: project code, contacts, what support mails carry, and the
/// build's store entry. Loads in the same call, with or without a code.
class ProjectConfig : public ServiceWithConfigOf<ProjectConfigConfig> {
    TAVRICK_SERVICE_BIND(ProjectConfig)

    void Load() override;

    std::string ProjectCode() const;
    /// The configured texts with white space trimmed at both ends.
    std::string SupportEmail() const;
    std::string SupportForm() const;
    std::string GDPREmail() const;
    std::string GDPRForgetMeWebglClickUrl() const;
    bool IncludeLogs() const;
    bool LogInfo() const;
    bool LogWarnings() const;
    bool LogError() const;
    bool LogException() const;
    /// The current store entry's app id; empty when no entry matches.
    std::string AppID() const;
    /// The current store entry's value; "0.0.0" when no entry matches or the value is empty.
    std::string VersionReleased() const;
    std::string VersionMinimum() const;

private:
    /// The loaded asset, or the class defaults before loading.
    const ProjectConfigConfig& Settings() const;
};

}  // namespace Tavrick
