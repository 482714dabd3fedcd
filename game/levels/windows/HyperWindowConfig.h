#pragma once

#include <string>
#include <vector>

#include "framework/config/StringFormats.h"
#include "framework/services/ServiceConfig.h"

namespace Tavrick {

/// The result-window service's configuration: the themes applied when a window opens and the
/// format text of each window text, looked up by the text object's name.
class HyperWindowConfig : public ServiceConfig {
public:
    /// Theme of group 0.
    std::string CurrentSkin;
    /// Theme of group 1.
    std::string CurrentCoinView;
    std::vector<StringFormats> FormatsData;

    TAVRICK_ASSET_RECORD(ServiceConfig, CurrentSkin, CurrentCoinView, FormatsData)
};

}  // namespace Tavrick
