#pragma once

#include "engine/core/Object.h"
#include "ui/widgets/Content.h"

namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::IAP {

/// The body of the purchase-success and purchase-failed popups: the data's first two objects
/// are the title's and the description's translation keys (a bought product's entry may
/// follow); each shows its translation, or the key itself without a localisation service.
class PurchaseResultContent : public UI::Content {
public:
    void Show(const PopupData& data) override;

    Engine::Ref<UI::UniversalText> TitleText;
    Engine::Ref<UI::UniversalText> DescriptionText;
};

/// Registers the "Popups/PurchaseSuccess" and "Popups/PurchaseFailed" templates with this content.
void RegisterPurchasePopups();

}  // namespace Tavrick::IAP
