#pragma once

namespace Tavrick::Ads {

/// The ads service in the first scene's loader and the adapter templates per store.
void RegisterAds();

}  // namespace Tavrick::Ads
