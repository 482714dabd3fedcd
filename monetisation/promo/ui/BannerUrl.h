#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/contracts/IFilesLoader.h"
#include "framework/contracts/IPromoView.h"
#include "framework/services/InjectService.h"

namespace Engine {
class RawImage;
}
namespace Tavrick::Network {
class OpenLinkButton;
}

namespace Tavrick::Promo {

/// A banner that opens a link, with a picture from the content-delivery base. Its settings are
/// the entry's `CustomSettings`: "<link>,<picture address>".
class BannerUrl : public Engine::Behaviour, public IPromoView, public Injectable {
public:
    void Init(const PromoConfig& config) override;

    /// A picture address the banner loads: a relative path under the delivery base, without
    /// "..", a scheme or a host.
    static bool IsAllowedPictureAddress(std::string_view address);

    InjectService<IFilesLoader> _filesLoader{this};
    Engine::Ref<Network::OpenLinkButton> _openLinkButton;
    Engine::Ref<Engine::RawImage> _rawImage;
    PromoConfig _promoConfig;

protected:
    void OnDestroy() override;

private:
    Engine::CancellationTokenSource _download;
};

}  // namespace Tavrick::Promo
