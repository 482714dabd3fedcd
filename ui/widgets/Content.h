#pragma once

#include "engine/core/Component.h"
#include "framework/contracts/IPopupsManager.h"

namespace Tavrick::UI {

/// The payload of a popup, a screen, a page or a result window. The data that reaches `Show`
/// is always an array of objects (one object arrives as a one-element array).
class Content : public Engine::Behaviour {
public:
    virtual void Show(const PopupData& data) {}
    virtual void Refresh() {}
};

/// Show data as the array `Content::Show` takes: an array stays as it is, one object becomes a
/// one-element array.
inline PopupData AsContentData(const std::any& data) {
    if (const auto* array = std::any_cast<PopupData>(&data)) return *array;
    return PopupData{data};
}

}  // namespace Tavrick::UI
