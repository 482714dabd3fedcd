#pragma once

namespace Tavrick::IAP {

/// Registers the buy button, the goods list and the currency view templates under the names
/// their contracts give (`IIAPProductButton::PREFAB`, ...), for screens that hold them through
/// those contracts.
void RegisterProductWidgetTemplates();

}  // namespace Tavrick::IAP
