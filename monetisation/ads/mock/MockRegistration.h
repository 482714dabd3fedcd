#pragma once

namespace Tavrick::Ads::Mock {

/// Registers the mock advertisement's template ("Ads/MockAdsUI") with the built-in resources
/// and the addressable assets. A development scene that puts `MockAdsService` in place of the
/// ads service needs it.
void RegisterMockAds();

}  // namespace Tavrick::Ads::Mock
