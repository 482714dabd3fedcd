/*
 * Runs what the result windows have in common: it pulls the record out of the show data, writes
 * the header and carries the main button through to the record's callback. Show stores the record
 * in SourceData, and a click without one does nothing. ClickBaseButton goes on directly or after
 * an advertisement, and GoOn then runs the callback and hides the window through the service.
 * Texts are built from the format the service holds for the text object's name.
 */
#include "game/levels/windows/HyperBaseWindow.h"

#include "content/localisation/CompositeFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/ads/AdsWrapperManager.h"
#include "framework/contracts/ICurrencyManager.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/windows/HyperWindowService.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick {

namespace {

// std::any_cast matches the exact stored type, so a shared_ptr to a derived record is not found
// when asked for as the base. RecordIn therefore tries one class after another and stops at the
// first hit; a record class stored under its own type needs its own Take there.
template <class T>
bool Take(const std::any& value, std::shared_ptr<HyperWinowData>& out) {
    const auto* record = std::any_cast<std::shared_ptr<T>>(&value);
    if (record) out = *record;
    return record != nullptr;
}

/// The record an object of the show data holds, whichever of the record classes it was made as.
std::shared_ptr<HyperWinowData> RecordIn(const std::any& value) {
    std::shared_ptr<HyperWinowData> out;
    (void)(Take<HyperWinowData>(value, out) || Take<HyperLevelCompleteData>(value, out) ||
           Take<HyperFailData>(value, out) || Take<HyperInGameData>(value, out));
    return out;
}

}  // namespace

void HyperBaseWindow::Show(const PopupData& data) {
    // Cleared before the lookup, so a show with bad data leaves no earlier record whose callback a
    // later click could run.
    SourceData.reset();
    _goingOn = false;
    if (!data.empty()) SourceData = RecordIn(data.front());
    if (!SourceData) {
        Engine::Debug::LogError(TypeName() + ": shown without its window data", this);
        return;
    }
    if (!HyperWindows) HyperWindows = ServiceLocator::Get<HyperWindowService>();
    if (!CurrencyManager) CurrencyManager = ServiceLocator::Get<Currency::ICurrencyManager>();
    SetFormatted(HeaderText.Get(), {SourceData->MainText});
}

void HyperBaseWindow::WrongData() const {
    Engine::Debug::LogError(TypeName() + ": the window data is not of this window's kind", this);
}

void HyperBaseWindow::ClickBaseButton() {
    if (!SourceData || _goingOn) return;
    if (!SourceData->IsNeedInterstitialOnClose) {
        GoOn();
        return;
    }
    // Set before the advertisement starts, so clicks during it are ignored until the next Show
    // clears the flag.
    _goingOn = true;
    // The lambda shares ownership of the record and holds the window by Ref, so it can still run
    // after the window is gone. The result is not looked at: a failed advertisement goes on like a
    // finished one.
    Wrappers::AdsWrapperManager::Instance().ShowAds(
        PLACE::LevelEndInter, [self = Engine::Ref<HyperBaseWindow>(this), data = SourceData](Wrappers::AdsCallbackResult) {
            if (HyperBaseWindow* window = self.Get(); window && window->SourceData == data) {
                window->GoOn();
            } else if (data->CallbackButtonNext) {
                // The window went while the advertisement ran: the caller still goes on.
                HyperWinowData::Callback next = data->CallbackButtonNext;
                next();
            }
        });
}

void HyperBaseWindow::GoOn() {
    _goingOn = true;
    // A copy: the callback may show a window that refills this record.
    HyperWinowData::Callback next = SourceData ? SourceData->CallbackButtonNext : nullptr;
    if (next) next();
    HideWindow();
}

void HyperBaseWindow::HideWindow() {
    if (HyperWindowService* service = HyperWindows.Get()) {
        service->HideWin(WindowId());
        return;
    }
    // Without the service, the popup is found by walking up from this content object.
    if (UI::Popup* popup = gameObject()->GetComponentInParent<UI::Popup>()) popup->Close();
}

std::string HyperBaseWindow::FormatOf(const UI::UniversalText* text) const {
    const HyperWindowService* service = HyperWindows.Get();
    if (!service) return "{0}";
    return service->GetFormatByGO(text ? text->gameObject() : nullptr);
}

// When filling fails, the reason is logged and the raw format is returned, so the text shows its
// placeholders instead of staying blank.
std::string HyperBaseWindow::Format(const UI::UniversalText* text, const std::vector<std::any>& values) const {
    const std::string format = FormatOf(text);
    std::string error;
    if (std::optional<std::string> filled = Localisation::FormatComposite(format, values, &error)) return *filled;
    Engine::Debug::LogWarning(TypeName() + ": the format of " + (text ? text->gameObject()->name : std::string("?")) +
                                  " does not fit its values: " + error,
                              this);
    return format;
}

void HyperBaseWindow::SetFormatted(UI::UniversalText* text, const std::vector<std::any>& values) const {
    if (text) text->SetText(Format(text, values));
}

int HyperBaseWindow::LevelBalance() const {
    Currency::ICurrencyManager* wallet = CurrencyManager.Get();
    return wallet ? wallet->GetCurrency(CURRENCY::Level) : 0;
}

}  // namespace Tavrick
