#pragma once

#include "engine/core/Event.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Localisation {
class ILocalisationManager;
}

namespace Tavrick::Skins {

class SkinsProgressUnlocker;
class SkinsShopElement;

/// A cell's label showing the translated theme name.
class SkinsShopElementName : public UI::UniversalText {
public:
    Engine::Ref<SkinsShopElement> _skinsShopElement;

protected:
    void Awake() override;

private:
    Localisation::ILocalisationManager* _localisationManager = nullptr;
    Engine::Subscription _inited;
};

/// A cell's label showing the level whose completion unlocks the theme ("CompleteLevel" and the
/// step, -1 for a theme no step names).
class SkinsShopElementLevel : public UI::UniversalText {
public:
    Engine::Ref<SkinsShopElement> _skinsShopElement;

protected:
    void Awake() override;

private:
    Localisation::ILocalisationManager* _localisationManager = nullptr;
    SkinsProgressUnlocker* _skinsProgressUnlocker = nullptr;
    Engine::Subscription _inited;
};

}  // namespace Tavrick::Skins
