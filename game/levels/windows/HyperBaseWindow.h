#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/config/Constants.h"
#include "game/levels/windows/HyperWindowData.h"
#include "ui/widgets/Content.h"

namespace Tavrick::UI {
class UniversalText;
}
namespace Tavrick::Currency {
class ICurrencyManager;
}

namespace Tavrick {

class HyperWindowService;

/// Base of the framework's result windows: the content of the popups "Popups/HyperWindowBase"
/// .. "Popups/HyperWindowTap". Shown with a `std::shared_ptr<HyperWinowData>` (or a record
/// derived from it) as the first object of the data; its texts take their format from the
/// service's configuration by the text object's name.
class HyperBaseWindow : public UI::Content {
public:
    /// Takes the record, the service and the wallet, and writes the header.
    void Show(const PopupData& data) override;
    /// The main button: on at once, or after an interstitial at `LevelEndInter` when the record
    /// asks for one; going on calls `CallbackButtonNext` and hides the window. One answer per
    /// show: clicks while an answer is on its way are ignored.
    virtual void ClickBaseButton();

    /// The popup id the window is opened by.
    virtual POPUP WindowId() const { return POPUP::HyperWindowBase; }

    std::shared_ptr<HyperWinowData> SourceData;
    Engine::Ref<UI::UniversalText> HeaderText;
    Engine::Ref<HyperWindowService> HyperWindows;
    Engine::Ref<Currency::ICurrencyManager> CurrencyManager;

protected:
    /// The record as `T`; null with an error when it is of another class.
    template <class T>
    std::shared_ptr<T> DataAs() const {
        auto typed = std::dynamic_pointer_cast<T>(SourceData);
        if (SourceData && !typed) WrongData();
        return typed;
    }
    /// The text object's format filled with `values` ("{0}" without a format of its own); the
    /// format itself when the values do not fit it.
    std::string Format(const UI::UniversalText* text, const std::vector<std::any>& values) const;
    /// Writes `Format(text, values)` into the text, when there is one.
    void SetFormatted(UI::UniversalText* text, const std::vector<std::any>& values) const;
    /// The text object's format text.
    std::string FormatOf(const UI::UniversalText* text) const;
    /// The wallet's `Level` balance (0 without a wallet).
    int LevelBalance() const;
    /// Closes the window through the service (its popup alone without one).
    void HideWindow();
    bool IsGoingOn() const { return _goingOn; }

private:
    void GoOn();
    void WrongData() const;

    bool _goingOn = false;
};

}  // namespace Tavrick
