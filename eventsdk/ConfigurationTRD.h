#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TavrickDL {

/// What the SDK is started with.
struct ConfigurationTRD {
    /// Used when `environmentKey` is 0.
    std::string environmentKeyDev;
    /// Used otherwise.
    std::string environmentKeyLive;
    /// 0 development, any other value live.
    int environmentKey = 0;
    /// The collection endpoint; forced to HTTPS at start.
    std::string collectUrl;
    /// When not empty, uploads go to the hashed address.
    std::string hashSecret;
    /// The client version when `useApplicationVersion` is false.
    std::string clientVersion;
    bool useApplicationVersion = true;

    /// Reads the XML form: a root "configuration" with one child element per field. Nothing
    /// when the text is not such a document or a value does not parse.
    static std::optional<ConfigurationTRD> FromXml(std::string_view xml);
};

}  // namespace TavrickDL
