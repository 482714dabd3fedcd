#pragma once

namespace Tavrick::Promo {

/// The scheduler's loader child (after the ads service, the wallet and the popups) and the
/// promotions' popup templates and custom-condition templates.
void RegisterPromo();

}  // namespace Tavrick::Promo
