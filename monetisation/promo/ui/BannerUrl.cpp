/*
 * Shows a linked picture banner from a promotion's custom settings. Init splits the settings,
 * checks the link and the picture address separately, then starts a download whose callback sets
 * the texture. A new Init or the component's destruction cancels the download in progress.
 */
#include "monetisation/promo/ui/BannerUrl.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/OpenLinkButton.h"

namespace Tavrick::Promo {

namespace {

// The download outlives nothing: the banner is looked up again when the picture arrives.
Engine::Task<void> Download(Engine::Ref<BannerUrl> banner, IFilesLoader* files, std::string address,
                            Engine::CancellationToken token) {
    // The address is a by-value parameter, so it lives in the coroutine after Init's list of parts
    // is gone. The failure callback is empty: a failed download leaves the image as Init cleared
    // it.
    co_await files->GetTextureFromCdn(
        address, "banners", token,
        [banner](std::shared_ptr<Engine::Texture2D> texture) {
            if (BannerUrl* b = banner.Get())
                if (Engine::RawImage* image = b->_rawImage.Get()) image->SetTexture(std::move(texture));
        },
        IFilesLoader::Failed{}, true);
}

}  // namespace

bool BannerUrl::IsAllowedPictureAddress(std::string_view address) {
    if (address.empty() || address.front() == '/' || address.front() == '\\') return false;
    if (address.find("://") != std::string_view::npos || address.find(':') != std::string_view::npos) return false;
    if (address.find('\\') != std::string_view::npos) return false;
    // No ".." segment anywhere.
    size_t start = 0;
    // The test is <= so that the last segment is examined too. "a/b.png" passes, "a/.." and
    // "a//b.png" are refused, and one trailing slash, as in "a/", is accepted because an empty
    // segment is refused only when a slash follows it.
    while (start <= address.size()) {
        size_t end = address.find('/', start);
        std::string_view part = address.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == ".." || (part.empty() && end != std::string_view::npos)) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

void BannerUrl::Init(const PromoConfig& config) {
    ResolveInjectedFields(true);
    _promoConfig = config;
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = config.CustomSettings.find(',', start);
        parts.push_back(config.CustomSettings.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // Without a comma there is one part, and both link and picture stay as they were. Parts after
    // the second are ignored, so the link itself cannot contain a comma.
    if (parts.size() < 2) return;

    if (Network::OpenLinkButton* link = _openLinkButton.Get()) {
        if (Network::OpenLinkButton::IsAllowedLink(parts[0]))
            link->SetLink(parts[0]);
        else
            Engine::Debug::LogWarning("BannerUrl: link refused for promo " + config.PromoID + ": " + parts[0]);
    }
    Engine::RawImage* image = _rawImage.Get();
    if (!image) return;
    // Cleared before the address check, so a refused address shows no picture rather than the
    // previous promotion's.
    image->SetTexture(nullptr);
    if (!IsAllowedPictureAddress(parts[1])) {
        Engine::Debug::LogWarning("BannerUrl: picture address refused for promo " + config.PromoID + ": " + parts[1]);
        return;
    }
    if (!_filesLoader) return;
    _download.Cancel();
    // A cancelled source stays cancelled, so each download needs a new one.
    _download = Engine::CancellationTokenSource();
    StartCoroutine(Download(Engine::Ref<BannerUrl>(this), _filesLoader.Get(), parts[1], _download.Token()), "Download");
}

void BannerUrl::OnDestroy() {
    // Stops the pending download before the image lets go of its texture.
    _download.Cancel();
    if (Engine::RawImage* image = _rawImage.Get()) image->SetTexture(nullptr);
}

}  // namespace Tavrick::Promo
