#pragma once

namespace Tavrick::Game::MetaRoom::UI {

/// Template addresses of the store, its page and its cell.
inline constexpr const char* kStoreTemplate = "MetaRoom/Store";
inline constexpr const char* kStorePageTemplate = "MetaRoom/StorePage";
inline constexpr const char* kStoreCellTemplate = "MetaRoom/StoreCell";

/// Registers the three templates (again replaces them).
void RegisterStoreTemplates();

}  // namespace Tavrick::Game::MetaRoom::UI
