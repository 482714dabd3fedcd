#pragma once

#include <string>
#include <vector>

#include "economy/skins/themes/IThemeCustomLogicBehavior.h"
#include "economy/skins/SkinsManagerConfig.h"
#include "economy/skins/SkinsShopConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Tavrick {
class IPopupsManager;
}
namespace Tavrick::Currency {
class ICurrencyManager;
}
namespace Tavrick::Bonus {
class VipManager;
}
namespace Tavrick::UI {
class IconLoader;
class UniversalText;
}  // namespace Tavrick::UI

namespace Tavrick::Skins {

class SkinsManager;
class ThemeBehaviour;
class WantBuyPopup;

/// A cell of the skins shop: one theme's icon, status and price; its click activates, buys,
/// promotes VIP or hands over to the theme's custom logic.
class SkinsShopElement : public UI::ButtonClickListener {
public:
    using STATUS = SkinStatus;

    /// The objects shown for a status, and the background colour it gives.
    struct StatusObject {
        STATUS Status = STATUS::None;
        Engine::Ref<Engine::GameObject> Object;
        Engine::Color BackgroundColor = Engine::Color::white();
    };

    /// Raised with the bought theme, process-wide.
    static Engine::Event<const Config::Theme&>& ThemeWasBought();

    /// Keeps the popup (null: the cell buys directly), then initialises with the group's theme.
    void Init(const std::string& skinID, int groupID, const SkinsShopElementConfig* config,
              WantBuyPopup* wantBuyPopup = nullptr);
    /// A null config: a progress cell.
    void Init(const Config::Theme* skin, int groupID, const SkinsShopElementConfig* config);
    void OnButtonClick() override;
    bool UnlockedByVip(const SkinsShopElementConfig* config) const;
    void ToBuyTheme();

    STATUS Status() const { return _status; }
    const Config::Theme* Skin() const { return _skin; }

    /// The theme's name, once initialised.
    Engine::Event<const std::string&> InitedEvent;
    Engine::Ref<UI::IconLoader> _iconLoader;
    bool _onlyOneStatusObject = true;
    std::vector<StatusObject> _statusObjects;
    std::vector<Engine::Ref<ThemeBehaviour>> _ovverideThemeElements;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<UI::IconLoader> _iconLoaderCurrency;
    Engine::Ref<UI::UniversalText> _counterCurrency;

protected:
    void Awake() override;

private:
    void SetupStatus(STATUS status);
    void ShowPrice();
    void Activate();

    SkinsManager* _skinsManager = nullptr;
    Currency::ICurrencyManager* _currencyManager = nullptr;
    IPopupsManager* _popupManager = nullptr;
    Bonus::VipManager* _vipManager = nullptr;
    STATUS _status = STATUS::None;
    bool _statusObjectWasSetuped = false;
    const Config::Theme* _skin = nullptr;
    /// A copy: the cell outlives no configuration, but a rebuild may replace the asset.
    bool _hasConfig = false;
    SkinsShopElementConfig _config;
    int _groupID = 0;
    Engine::Ref<WantBuyPopup> _wantBuyPopup;
};

}  // namespace Tavrick::Skins
