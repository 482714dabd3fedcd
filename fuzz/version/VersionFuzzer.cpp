// Version texts as the project configuration carries them: the configuration record read from
// JSON (as a remote value would overwrite it), then its store entry's minimum and released
// versions against a few application versions. Any other input is taken as the two texts
// themselves, one per line. A comparison never faults, a version that reads prints back the
// same, and a text that cannot be read never gates.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "framework/config/ProjectConfig.h"
#include "fuzz/common/FuzzSupport.h"
#include "support/version/AuditClientVersionService.h"
#include "support/version/ClientVersion.h"

namespace {

using Tavrick::Support::ClientVersion;
using Tavrick::Support::VersionGateResult;

void CheckText(std::string_view text) {
    const std::optional<ClientVersion> version = ClientVersion::Parse(text);
    if (!version) return;
    std::string printed;
    int count = 0;
    for (int component : version->Components()) {
        if (component < 0) break;
        if (count++) printed += '.';
        printed += std::to_string(component);
    }
    FUZZ_CHECK(count >= 2, "a version of fewer than two components was read");
    for (int i = count; i < 4; ++i)
        FUZZ_CHECK(version->Components()[i] == -1, "a component after a missing one is set");
    const std::optional<ClientVersion> back = ClientVersion::Parse(printed);
    FUZZ_CHECK(back && *back == *version, "a read version does not print back: " + printed);
    FUZZ_CHECK(ClientVersion::Compare(*version, *version) == 0, "a version differs from itself");
}

void CheckGate(std::string_view minimum, std::string_view released) {
    CheckText(minimum);
    CheckText(released);
    for (std::string_view app : {"0.0", "1.0", "1.0.0", "1.2.3.4", "2147483647.2147483647"}) {
        const auto decision = Tavrick::Support::DecideVersionGate(app, minimum, released);
        FUZZ_CHECK(!decision.appUnreadable, "a plain application version was not read");
        if (decision.minimumUnreadable)
            FUZZ_CHECK(decision.result != VersionGateResult::HardUpdate, "an unreadable minimum gates");
        if (decision.releasedUnreadable && decision.result == VersionGateResult::SoftUpdate)
            TavrickFuzz::Fail("soft update", "an unreadable released version gates");
        auto a = ClientVersion::Parse(app);
        if (auto m = ClientVersion::Parse(minimum)) {
            FUZZ_CHECK(ClientVersion::Compare(*a, *m) == -ClientVersion::Compare(*m, *a),
                       "comparison not antisymmetric");
            FUZZ_CHECK((decision.result == VersionGateResult::HardUpdate) == (*a < *m),
                       "hard update without cause");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (TavrickFuzz::Quiet(), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tavrick::ProjectConfigConfig config;
    if (Engine::Json::FromJsonOverwrite(text, config)) {
        CheckGate(config.VersionMinimum(), config.VersionReleased());
        for (const auto& store : config.StoresConfigs) CheckGate(store.VersionMinimum, store.VersionReleased);
        return 0;
    }
    const size_t newline = text.find('\n');
    CheckGate(text.substr(0, newline),
              newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1));
    return 0;
}
