/*
 * Decides which configured promotions may appear and shows them one after another. Load fills the
 * save data, starts the custom conditions loading and, once they have all settled, runs the
 * start-up check. CheckPromoPlacement builds a sorted queue of pointers into the config;
 * NextPromoInQueue takes from its back, judges the entry again and hands it to ShowPromo. The
 * queue moves on when all popups have closed, when an interstitial closes, or at once when an
 * entry cannot be shown. RefusalReason is the one place where the rules live, and both the queue
 * and the banner lists go through it.
 */
#include "monetisation/promo/PromoManagerLocal.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/assets/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/DateTimeFormat.h"
#include "framework/config/EnumNames.h"
#include "monetisation/promo/ui/PromoPopup.h"

namespace Tavrick::Promo {

namespace {

void Log(std::string_view text) { Engine::Debug::Log(text); }

// Indexed by DateTime::DayOfWeek(), so the order must stay as it is. The names are compared
// exactly with the config's Weekdays, so "monday" would not match.
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int WholeDays(const Engine::DateTime& from, const Engine::DateTime& to) { return (to - from).Days(); }

/// "dd/MM" as a day of a leap year's calendar (month * 32 + day), or nothing.
std::optional<int> DayMonth(const std::string& text) {
    int day = 0, month = 0;
    if (text.size() != 5 || text[2] != '/') return std::nullopt;
    // The end pointers are compared as well as the error codes, because from_chars stops without
    // an error at the first non-digit: "1a/02" would otherwise read as day 1.
    auto d = std::from_chars(text.data(), text.data() + 2, day);
    auto m = std::from_chars(text.data() + 3, text.data() + 5, month);
    if (d.ec != std::errc() || d.ptr != text.data() + 2 || m.ec != std::errc() || m.ptr != text.data() + 5)
        return std::nullopt;
    // The year 2000 is a leap year, so "29/02" is accepted while "30/02" is not.
    if (month < 1 || month > 12 || day < 1 || day > Engine::DateTime::DaysInMonth(2000, month)) return std::nullopt;
    // 32 is more than any day number, so these values sort in calendar order: "31/01" gives 63 and
    // "01/02" gives 65.
    return month * 32 + day;
}

// The first match wins. The pointer leads into the vector, so it must not be used after an entry
// is added or erased.
template <class T>
T* FindByKey(std::vector<T>& list, const std::string& key) {
    for (T& entry : list)
        if (entry.Key == key) return &entry;
    return nullptr;
}

template <class T>
const T* FindByKey(const std::vector<T>& list, const std::string& key) {
    for (const T& entry : list)
        if (entry.Key == key) return &entry;
    return nullptr;
}

// A popup is opened on a later frame; the scheduler does not wait for it.
Engine::Task<void> OpenPopup(Engine::Ref<PromoManagerLocal> owner, IPopupsManager* popups, POPUP popup,
                             IPopupsManager::InitCallback init) {
    if (!owner) co_return;
    co_await popups->ShowPopupAsync(popup, PopupShow::STACK, std::move(init), PopupData{});
}

}  // namespace

// ---- loading --------------------------------------------------------------------------------

void PromoManagerLocal::Load() {
    // The save data has to be loaded before anything below, which reads or rewrites _saveVO.
    Log("PromoManagerLocal: Load");
    LoadServiceConfig();
    if (saveManager)
        saveManager->RegisterAndLoad(SAVE_KEY, _saveVO);
    else
        Engine::Debug::LogError("PromoManagerLocal: no ISaveService, promotions are not kept");

    _startupPlacement = PLACE::Loading;
    bool changed = false;
    // An empty install date marks a first run, which also selects the NewLoading placement instead
    // of Loading.
    if (_saveVO->InstallDate.empty()) {
        _saveVO->InstallDate = DateTimeFormat::ToTicksText(Engine::Clock::Now());
        _startupPlacement = PLACE::NewLoading;
        changed = true;
    }
    // The call stands left of the || so that it runs even when changed is already true.
    changed = NormaliseSavedDates() || changed;

    if (popupManager) _allClosedSubscription = popupManager->PopupsAllClosedEvent().Subscribe([this] { NextPromoInQueue(); });

    // Expired completion counters return to 0 before anything is judged.
    const Engine::DateTime now = Engine::Clock::Now();
    for (const PromoConfig& entry : Configs()) {
        // Days are counted from the latest completion and must exceed the limit: with 7, a
        // difference of 7 whole days keeps the counter and 8 resets it. A limit of 0 or less keeps
        // it for good.
        if (entry.CompleteCounterResetDays <= 0) continue;
        if (auto date = CompleteDate(entry.PromoID); date && WholeDays(*date, now) > entry.CompleteCounterResetDays)
            ResetCompleteCounterByID(entry.PromoID);
    }

    for (const PromoConfig& entry : Configs()) {
        if (entry.CustomPromoBehavior.empty()) continue;
        // The id stays pending until the load reports back; meanwhile the promotion is refused and
        // the start-up check is held back.
        _pendingBehaviors.insert(entry.PromoID);
        auto handle = Engine::Addressables::InstantiateAsync(entry.CustomPromoBehavior, Engine::Vector3(),
                                                             Engine::Quaternion::identity(), transform());
        // The callback keeps a pointer into the config's list, so that list must not be rebuilt
        // while loads are running.
        const PromoConfig* config = &entry;
        _loadSubscriptions.push_back(handle.Completed(
            [this, config](Engine::AsyncOperationHandle<Engine::GameObject*> h) { OnCustomBehaviorLoaded(*config, h); }));
    }

    ServiceLoadingComplete();
    // A quit before any other save must not lose the install date or the rewritten dates.
    if (changed && saveManager) saveManager->Save(false);
    // Without custom conditions this runs the check right away; otherwise the last load to finish
    // does it.
    RunStartupPlacementWhenSettled();
}

void PromoManagerLocal::OnCustomBehaviorLoaded(const PromoConfig& entry,
                                               Engine::AsyncOperationHandle<Engine::GameObject*> handle) {
    // Cleared for failed loads too, or one broken asset would block the start-up check for the
    // whole session. A failed promotion gets no entry in customBehaviors, so the CUSTOM rule no
    // longer refuses it.
    _pendingBehaviors.erase(entry.PromoID);
    Engine::GameObject* made = handle.Status() == Engine::AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
    if (!made) {
        Engine::Debug::LogError("PromoManager can't load customBehavior " + entry.CustomPromoBehavior +
                                " for promo:" + entry.PromoID);
    } else {
        made->SetActive(true);
        made->name = entry.PromoID;
        IPromoCustomBehavior* behavior = nullptr;
        // The cast yields null for components without the interface, so behavior ends up as the
        // first match or null.
        for (Engine::Component* component : made->GetComponents<Engine::Component>())
            if ((behavior = dynamic_cast<IPromoCustomBehavior*>(component))) break;
        if (!behavior) {
            Engine::Debug::LogError("PromoManager can't find customBehavior " + entry.CustomPromoBehavior +
                                    " for promo:" + entry.PromoID);
        } else {
            behavior->InitPromo(entry);
            customBehaviors[entry.PromoID] = behavior;
        }
    }
    RunStartupPlacementWhenSettled();
}

void PromoManagerLocal::RunStartupPlacementWhenSettled() {
    // Called from Load and after every finished load, but passes only once, when no condition is
    // pending.
    if (_startupChecked || !_pendingBehaviors.empty()) return;
    _startupChecked = true;
    // A one-shot mark that CheckPromoPlacement takes over and clears, so that shows are counted as
    // start-up shows for this check only.
    _enteringStartupCheck = true;
    CheckPromoPlacement(_startupPlacement);
}

bool PromoManagerLocal::NormaliseSavedDates() {
    bool changed = false;
    for (std::vector<DateVO>* list : {&_saveVO->StartDates, &_saveVO->CompleteDates}) {
        std::erase_if(*list, [&](DateVO& entry) {
            std::optional<SavedDate> date = DateTimeFormat::ReadSavedDate(entry.Value);
            if (!date) {
                Engine::Debug::LogWarning("PromoManager: unreadable date \"" + entry.Value + "\" of promo " +
                                          entry.Key + " counts as missing");
                changed = true;
                return true;
            }
            // Text already in tick form compares equal and is left alone, so an unchanged save
            // reports false and Load need not write it.
            if (entry.Value != DateTimeFormat::ToTicksText(date->date)) {
                entry.Value = DateTimeFormat::ToTicksText(date->date);
                changed = true;
            }
            return false;
        });
    }
    return changed;
}

Engine::DateTime PromoManagerLocal::InstallDate() {
    // Parsed once and then kept, so the day count rests on the same install date for the whole
    // session.
    if (_installDate) return *_installDate;
    Engine::DateTime date = Engine::Clock::Now();
    if (!_saveVO->InstallDate.empty()) {
        try {
            if (DateTimeFormat::ParseSavedDate(_saveVO->InstallDate, date))
                _saveVO->InstallDate = DateTimeFormat::ToTicksText(date);
        } catch (const std::exception& e) {
            // An unreadable install date counts as now, so the player is treated as installed
            // today; the stored text is left as it was.
            Engine::Debug::LogError(std::string("PromoManager: InstallDate: ") + e.what());
            date = Engine::Clock::Now();
        }
    }
    _installDate = date;
    return date;
}

// ---- placement checks -----------------------------------------------------------------------

void PromoManagerLocal::CheckPromoPlacement(PLACE placement) {
    Log("PromoManager CheckPromoPlacement " + EnumToString(placement));
    // Shows of the start-up check go on after popups close, until the next check.
    _startupCheckActive = _enteringStartupCheck;
    _enteringStartupCheck = false;
    // Each check starts afresh: whatever an earlier placement still had queued is dropped, and the
    // previous-promotion rules begin with no predecessor.
    promoShowCount = 0;
    _lastShownPromo.clear();
    _promoBeforeLast.clear();
    promosShowQueue.clear();
    promoShowPlacement = placement;
    const PromoManagerLocalConfig* config = Config();
    if (!config) return;

    for (const PromoConfig& entry : config->PromoConfigs) {
        if (entry.Placements.empty()) continue;
        bool listed = false;
        for (const std::string& name : entry.Placements)
            if (ConstantsConvert::StringToPlace(name) == placement) {
                listed = true;
                break;
            }
        if (!listed) continue;
        if (entry.OneTimeForSession && InShowed(&entry)) continue;
        if (!IsPromoCanBeShowed(entry)) continue;
        if (entry.PromoID == config->ShowAdsPromoID) {
            // The ad promotion is queued only if an interstitial is ready now; ShowPromo asks
            // again, since readiness can change while other promotions are on screen.
            if (adsManager && adsManager->IsAnyInterstitialReady(placement, false)) promosShowQueue.push_back(&entry);
            continue;
        }
        promosShowQueue.push_back(&entry);
    }

    if (config->CheckAdsBannerOnPlaces && adsManager && adsManager->IsBannerReady(placement))
        adsManager->ShowBanner(placement);

    // Ascending, because the queue is emptied from the back: priorities 1, 5, 3 become 1, 3, 5 and
    // 5 is shown first. Among equal priorities the one configured later comes first.
    std::stable_sort(promosShowQueue.begin(), promosShowQueue.end(),
                     [](const PromoConfig* a, const PromoConfig* b) { return a->Priority < b->Priority; });
    // Must be read before NextPromoInQueue, which already removes entries.
    if (_startupCheckActive) _startupEligible = static_cast<int>(promosShowQueue.size());
    NextPromoInQueue();
}

void PromoManagerLocal::NextPromoInQueue() {
    const PromoConfig* entry = nullptr;
    while (!promosShowQueue.empty()) {
        const PromoConfig* last = promosShowQueue.back();
        promosShowQueue.pop_back();
        // Judged a second time, since balance, time and the last shown promotion may have changed
        // since queueing. Refused entries are dropped, not put back.
        if (IsPromoCanBeShowed(*last)) {
            entry = last;
            break;
        }
    }
    if (!entry) return;
    ShowPromo(*entry);
    ++promoShowCount;
    const PromoManagerLocalConfig* config = Config();
    // Emptying the queue is what ends the series: with a limit of 2, the second show clears it and
    // later all-closed events find nothing to show.
    if (!config || promoShowCount >= config->MaxPromoShowCount) promosShowQueue.clear();
}

void PromoManagerLocal::ShowPromo(const std::string& promoID) {
    // No rule is asked on this path, so a direct caller gets the promotion even if
    // IsPromoCanBeShowed would refuse it. An unknown id does nothing.
    for (const PromoConfig& entry : Configs())
        if (entry.PromoID == promoID) ShowPromo(entry);
}

void PromoManagerLocal::ShowPromo(const PromoConfig& config) {
    Log("PromoManager ShowPromo: " + config.PromoID + " place:" + EnumToString(promoShowPlacement));
    const PromoManagerLocalConfig* settings = Config();
    if (settings && config.PromoID == settings->ShowAdsPromoID) {
        if (adsManager && adsManager->IsAnyInterstitialReady(promoShowPlacement, false)) {
            SetLastShown(config.PromoID);
            if (_startupCheckActive) _startupShown.push_back(config.PromoID);
            // Place and id are copied because another check may change promoShowPlacement before
            // the ad closes.
            const PLACE place = promoShowPlacement;
            const std::string id = config.PromoID;
            Engine::Ref<PromoManagerLocal> self(this);
            adsManager->ShowInterstitial(place, Ads::IAdsManager::Action{}, [self, place, id] {
                // The manager may have been destroyed while the ad was open; the reference then
                // gives null and the queue ends.
                if (PromoManagerLocal* s = self.Get()) {
                    Log("PromoManager.ShowPromo AdsService.ShowInterstitial onClosed PLACE : " + EnumToString(place) +
                        " PromoId: " + id);
                    s->NextPromoInQueue();
                }
            });
        } else {
            NextPromoInQueue();
        }
        return;
    }

    // A popup id of no member would open the purchase-success popup: that promotion is skipped.
    std::optional<POPUP> popup = EnumFromName<POPUP>(config.PopupID, true);
    if (!popup) {
        Engine::Debug::LogError("PromoManager: promo " + config.PromoID + " names no popup \"" + config.PopupID +
                                "\", skipped");
        // Nothing opens here, so no closing event would follow; the queue has to be moved on by
        // hand.
        NextPromoInQueue();
        return;
    }
    ShowPopupPromo(config, *popup);
}

void PromoManagerLocal::ShowPopupPromo(const PromoConfig& config, POPUP popup) {
    // The start date is written only when none is kept, so repeated shows within a period neither
    // extend it nor raise PromoStarted again. RefusalReason removes the date once the pause after
    // a period is over.
    if (!FindByKey(_saveVO->StartDates, config.PromoID)) {
        _saveVO->StartDates.push_back({config.PromoID, DateTimeFormat::ToTicksText(Engine::Clock::Now())});
        _promoStarted.Invoke(config);
    }
    if (popupManager) {
        Engine::Ref<PromoManagerLocal> self(this);
        // The address is used again when the popup opens and is also stored in
        // showedInThisSession, so the config passed in must outlive this call, as entries of the
        // config list do.
        const PromoConfig* entry = &config;
        IPopupsManager::InitCallback init = [self, entry](Popup* shown) {
            PromoManagerLocal* s = self.Get();
            if (!s) return;
            // Only a PromoPopup receives its promotion and is reported as shown to analytics; any
            // other popup type still opens but leaves just a log line.
            if (auto* promoPopup = dynamic_cast<PromoPopup*>(shown)) {
                promoPopup->InitPromo(*entry);
                if (s->analyticsManager)
                    s->analyticsManager->CustomEvent("tk_promo_showed", 0, {{"pr_content_id", entry->PromoID}});
            } else {
                Log("Promo " + (entry->PromoID.empty() ? std::string("Without PromoID!") : entry->PromoID) +
                    " didn't call InitPromo in Popup " +
                    (entry->PopupID.empty() ? std::string("Without PopupID!") : entry->PopupID));
            }
        };
        Engine::StartRoutine(OpenPopup(self, popupManager.Get(), popup, std::move(init)), this, "ShowPromo");
    }
    // Recorded without waiting for the popup to open, so by the time the popup asks about its own
    // promotion it is already the last shown one.
    SetLastShown(config.PromoID);
    if (_startupCheckActive) _startupShown.push_back(config.PromoID);
    if (!InShowed(&config)) showedInThisSession.push_back(&config);
}

// ---- rules ----------------------------------------------------------------------------------

bool PromoManagerLocal::IsPromoCanBeShowed(const PromoConfig& config) {
    std::string reason = RefusalReason(config);
    if (reason.empty()) return true;
    if (Engine::Application::isDevelopmentBuild())
        Log("PromoManager " + config.PromoID + " can't be showed reason is " + reason);
    return false;
}

std::string PromoManagerLocal::RefusalReason(const PromoConfig& config) {
    // Both currency limits are inclusive: a minimum of 100 and a maximum of 500 accept 100 to 500.
    // Without a currency manager the balance is -1, which fails any minimum of 0 or more and
    // passes any maximum of 0 or more.
    for (const Currency::CurrencyReward& gate : config.MinCurrency) {
        const int balance = currencyManager ? currencyManager->GetCurrency(gate.CurrencyType()) : -1;
        if (balance < gate.count) return "MinCurrency";
    }
    for (const Currency::CurrencyReward& gate : config.MaxCurrency) {
        const int balance = currencyManager ? currencyManager->GetCurrency(gate.CurrencyType()) : -1;
        if (balance > gate.count) return "MaxCurrency";
    }
    const Engine::DateTime now = Engine::Clock::Now();
    if (config.MinDaysAfterInstall > 0 || config.MaxDaysAfterInstall > 0) {
        // The minimum counts full days since install, while the maximum counts the install day as
        // day 1. With a minimum of 2 and a maximum of 5, day differences 2, 3 and 4 pass.
        const int days = WholeDays(InstallDate(), now);
        if (config.MinDaysAfterInstall > 0 && days < config.MinDaysAfterInstall) return "MinDaysAfterInstall";
        if (config.MaxDaysAfterInstall > 0 && days + 1 > config.MaxDaysAfterInstall) return "MaxDaysAfterInstall";
    }
    if (Engine::Time::realtimeSinceStartup < config.MinSecAfterStartSession) return "MinSecAfterStartSession";
    if (!config.Weekdays.empty()) {
        const char* today = kWeekdays[now.DayOfWeek()];
        if (std::find(config.Weekdays.begin(), config.Weekdays.end(), today) == config.Weekdays.end())
            return "Weekdays";
    }
    // The window applies only if both ends are set; a single date is ignored. Unreadable text
    // refuses the promotion instead of showing it all year.
    if (!config.StartDate.empty() && !config.EndDate.empty()) {
        std::optional<int> start = DayMonth(config.StartDate);
        std::optional<int> end = DayMonth(config.EndDate);
        if (!start || !end) {
            Engine::Debug::LogWarning("PromoManager " + config.PromoID + ": dates \"" + config.StartDate + "\" - \"" +
                                      config.EndDate + "\" are not dd/MM");
            return "StartDate EndDate";
        }
        // Example: "20/12" to "10/01" gives 404 and 42, so the window wraps. 25/12 is 409 and
        // inside, 05/01 is 37 and inside, 01/06 is 193 and outside.
        const int today = now.Month() * 32 + now.Day();
        // A window across the year end runs from its start day to its end day of the next year.
        const bool inside = *start <= *end ? (today >= *start && today <= *end) : (today >= *start || today <= *end);
        if (!inside) return "StartDate EndDate";
    }
    // ActivePeriod is in minutes and ShowInterval in hours. With 120 and 24, a promotion started
    // at 10:00 may show through 12:00, is refused until 12:00 the next day, and then passes again.
    // With no interval it stays refused once its period has ended. A promotion that never started
    // passes.
    if (config.ActivePeriod > 0) {
        if (std::optional<Engine::DateTime> start = StartDate(config.PromoID)) {
            const Engine::DateTime ended = start->AddMinutes(config.ActivePeriod);
            if (now > ended) {
                if (config.ShowInterval <= 0 || now < ended.AddMinutes(60.0 * config.ShowInterval))
                    return "ActivePeriod";
                // The pause is over: the next show starts a new period.
                RemoveStartDate(config.PromoID);
            }
        }
    }
    if (!config.АfterCompletePromo.empty()) {
        const CounterVO* counter = Counter(config.АfterCompletePromo);
        // The two bytes are the UTF-8 form of the Cyrillic letter that begins the member's name,
        // so a Latin A does not match it. The literal is split because a hex escape swallows all
        // hex digits after it, and f is one.
        if (!counter || counter->Value <= 0) return "\xD0\x90" "fterCompletePromo";
    }
    if (!config.AfterEndedPomo.empty()) {
        if (const PromoConfig* other = GetPromoConfigByID(config.AfterEndedPomo)) {
            // The other promotion must have started and run out its own period. An id that is not
            // configured makes the rule pass.
            std::optional<Engine::DateTime> start = StartDate(other->PromoID);
            if (!start || now < start->AddMinutes(other->ActivePeriod)) return "AfterEndedPomo";
        }
    }
    if (config.MaxCompleteCount > 0) {
        const CounterVO* counter = Counter(config.PromoID);
        // With a maximum of 3 the third completion closes the promotion, until its counter is
        // reset.
        if (counter && counter->Value >= config.MaxCompleteCount) return "MaxCompleteCount";
    }
    if (!config.CustomPromoBehavior.empty()) {
        // A condition still loading refuses: it cannot have said yes yet.
        if (_pendingBehaviors.count(config.PromoID)) return "CUSTOM";
        if (auto it = customBehaviors.find(config.PromoID); it != customBehaviors.end())
            if (IPromoCustomBehavior* behavior = it->second.Get(); behavior && !behavior->CanBeShowed()) return "CUSTOM";
    }
    // A popup judges its own promotion once it is the last one shown: it is judged against the
    // one before it, as it was when queued.
    const std::string& previous = _lastShownPromo == config.PromoID && !config.PromoID.empty() ? _promoBeforeLast
                                                                                               : _lastShownPromo;
    if (!config.ShowOnlyAfterThisPromo.empty() &&
        std::find(config.ShowOnlyAfterThisPromo.begin(), config.ShowOnlyAfterThisPromo.end(), previous) ==
            config.ShowOnlyAfterThisPromo.end())
        return "PreviousPromo";
    // When a check fills the queue nothing has been shown yet, so previous is empty; the second
    // judgement in NextPromoInQueue sees the promotion shown just before.
    if (std::find(config.DontShowAfterPromo.begin(), config.DontShowAfterPromo.end(), previous) !=
        config.DontShowAfterPromo.end())
        return "PreviousPromo";
    return "";
}

// ---- completions and lookups ----------------------------------------------------------------

void PromoManagerLocal::CompletePromo(const PromoConfig& config) {
    Log("PromoManager CompletePromo " + config.PromoID);
    if (CounterVO* counter = FindByKey(_saveVO->CompleteCounters, config.PromoID)) {
        // A stored counter may hold anything: it stops at the top instead of wrapping.
        if (counter->Value < INT_MAX) ++counter->Value;
    } else
        _saveVO->CompleteCounters.push_back({config.PromoID, 1});
    // Overwritten at every completion, so the reset period in Load runs from the latest one.
    const std::string now = DateTimeFormat::ToTicksText(Engine::Clock::Now());
    if (DateVO* date = FindByKey(_saveVO->CompleteDates, config.PromoID))
        date->Value = now;
    else
        _saveVO->CompleteDates.push_back({config.PromoID, now});
    if (saveManager) saveManager->Save(false);
    if (analyticsManager) analyticsManager->CustomEvent("tk_promo_completed", 0, {{"pr_content_id", config.PromoID}});
    // Raised last, so listeners that ask the rules already see the new counter and date.
    _promoCompleted.Invoke(config);
}

void PromoManagerLocal::ResetCompleteCounterByID(const std::string& promoID) {
    // The entry and its completion date stay; a value of 0 is treated by the rules like a
    // promotion never completed.
    if (CounterVO* counter = FindByKey(_saveVO->CompleteCounters, promoID)) counter->Value = 0;
}

std::vector<const PromoConfig*> PromoManagerLocal::Banners(bool main) {
    std::vector<const PromoConfig*> out;
    for (const PromoConfig& entry : Configs()) {
        if ((main ? entry.MainPromoBanner : entry.ShopPromoBanner).empty()) continue;
        if (!IsPromoCanBeShowed(entry)) continue;
        // A timed promotion passes the rules before its first show, but has no running period yet,
        // so its banner is left out until a start date exists.
        if (entry.ActivePeriod > 0 && !StartDate(entry.PromoID)) continue;
        out.push_back(&entry);
    }
    // Descending here, unlike the show queue, because the result is read from the front. Equal
    // priorities keep their config order.
    std::stable_sort(out.begin(), out.end(),
                     [](const PromoConfig* a, const PromoConfig* b) { return a->Priority > b->Priority; });
    return out;
}

std::vector<const PromoConfig*> PromoManagerLocal::GetAllPromoMainBanners() { return Banners(true); }
std::vector<const PromoConfig*> PromoManagerLocal::GetAllPromoShopBanners() { return Banners(false); }

const PromoConfig* PromoManagerLocal::GetPromoConfigByID(const std::string& promoID) {
    // The search runs to the end, so with a repeated id the last entry wins.
    const PromoConfig* found = nullptr;
    for (const PromoConfig& entry : Configs())
        if (entry.PromoID == promoID) found = &entry;
    return found;
}

Engine::DateTime PromoManagerLocal::GetPromoEndDate(const PromoConfig& config) {
    // A promotion without a period, or one not started, ends now, which leaves a countdown no time
    // to run.
    if (config.ActivePeriod > 0)
        if (std::optional<Engine::DateTime> start = StartDate(config.PromoID)) return start->AddMinutes(config.ActivePeriod);
    return Engine::Clock::Now();
}

int PromoManagerLocal::ConfiguredCount() const { return static_cast<int>(Configs().size()); }

const std::vector<PromoConfig>& PromoManagerLocal::Configs() const {
    // A shared empty list lets the method return a reference even when there is no config.
    static const std::vector<PromoConfig> none;
    return Config() ? Config()->PromoConfigs : none;
}

std::optional<Engine::DateTime> PromoManagerLocal::KeptDate(std::vector<DateVO>& list,
                                                            const std::string& id) const {
    DateVO* entry = FindByKey(list, id);
    if (!entry) return std::nullopt;
    std::optional<SavedDate> date = DateTimeFormat::ReadSavedDate(entry->Value);
    if (!date) return std::nullopt;
    // Although the method is const, it corrects the stored entry. If a start was saved at 15:00
    // and the clock now says 14:00, it becomes 14:00, so the period cannot last longer by that
    // hour.
    if (date->wasFuture) {
        entry->Value = DateTimeFormat::ToTicksText(date->date);
        if (saveManager) saveManager->Save(false);
    }
    return date->date;
}

std::optional<Engine::DateTime> PromoManagerLocal::StartDate(const std::string& id) const {
    return KeptDate(_saveVO->StartDates, id);
}

std::optional<Engine::DateTime> PromoManagerLocal::CompleteDate(const std::string& id) const {
    return KeptDate(_saveVO->CompleteDates, id);
}

const CounterVO* PromoManagerLocal::Counter(const std::string& id) const { return FindByKey(_saveVO->CompleteCounters, id); }

void PromoManagerLocal::RemoveStartDate(const std::string& id) {
    auto& list = _saveVO->StartDates;
    if (auto it = std::find_if(list.begin(), list.end(), [&](const DateVO& e) { return e.Key == id; }); it != list.end())
        list.erase(it);
}

void PromoManagerLocal::SetLastShown(const std::string& id) {
    // The old id is moved away before the new one is assigned, so id must not refer to
    // _lastShownPromo itself.
    _promoBeforeLast = std::move(_lastShownPromo);
    _lastShownPromo = id;
}

bool PromoManagerLocal::InShowed(const PromoConfig* config) const {
    // Compares addresses, not ids, so a copy of a config does not count as shown.
    return std::find(showedInThisSession.begin(), showedInThisSession.end(), config) != showedInThisSession.end();
}

// ---- lifecycle ------------------------------------------------------------------------------

void PromoManagerLocal::OnApplicationPause(bool paused) {
    if (paused) {
        // Holds the moment of the pause; on return the time away is measured from it.
        _expandTimeOut = Engine::Clock::Now();
        return;
    }
    const PromoManagerLocalConfig* config = Config();
    // The time away must exceed the limit: with 30, a pause of exactly 30 seconds starts no check.
    // Without a config nothing is checked.
    if (config && (Engine::Clock::Now() - _expandTimeOut).TotalSeconds() > config->MinSecondsInPauseForExpandPlacement)
        CheckPromoPlacement(PLACE::Expand);
}

void PromoManagerLocal::OnDestroy() {
    // The callbacks capture a raw this, so they are released before the base class shuts down and
    // none can reach a destroyed manager.
    _allClosedSubscription.Reset();
    _loadSubscriptions.clear();
    ServiceWithConfigOf<PromoManagerLocalConfig>::OnDestroy();
}

}  // namespace Tavrick::Promo
