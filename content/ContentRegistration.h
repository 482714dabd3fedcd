#pragma once

namespace Tavrick::Content {

/// Registers the content services' templates and assets (the tutorial mask template) and puts
/// the start-up content services (files loader, localisation, sprite atlases) into the loader.
void RegisterContent();

/// The address of the bundled tutorial mask template (without its extension) and its mask id.
inline constexpr const char* kDefaultMaskAddress = "Tutorial/Masks/DefaultMask";
inline constexpr const char* kDefaultMaskId = "DefaultMask";

}  // namespace Tavrick::Content
