/*
 * Turns a term into its translation and writes it through the UniversalText on the same object.
 * SetKey is the common path: Init, the language subscription, the retry routine and OnEnable pass
 * mTerm back into it. While the service is still loading, the term is kept and a routine polls
 * until it can be applied.
 */
#include "ui/widgets/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::UI {

void LocalizedText::Init() {
    if (_isInited) return;
    // Set before the work below because SetKey calls Init again; with a non-empty mTerm, setting
    // it last would recurse without end.
    _isInited = true;
    ServiceLocator::ResolveServicesInComponent(this);
    _universalText = GetComponent<UniversalText>();
    if (auto* loc = _localisationManager.Get()) {
        Engine::Ref<LocalizedText> self = this;
        _languageChanged = loc->CurrentLanguageChanged().Subscribe([self] {
            if (auto* me = self.Get(); me && !me->mTerm.empty()) me->SetKey(me->mTerm);
        });
    }
    if (!mTerm.empty()) SetKey(mTerm);
}

void LocalizedText::SetKey(const std::string& key) {
    Init();
    auto* loc = _localisationManager.Get();
    if (!loc) return;
    if (!loc->IsLoaded()) {
        // An empty key leaves the pending term as it was.
        if (!key.empty()) mTerm = key;
        // One pending check at a time; it re-applies whatever the term is by then.
        _waitingForLocalisation = true;
        if (!_retry.IsRunning()) _retry = Engine::StartRoutine(RetryUntilLoaded(), this, "RetryUntilLoaded");
        return;
    }
    _waitingForLocalisation = false;
    if (key.empty()) return;
    mTerm = key;
    if (auto* text = _universalText.Get()) text->SetText(loc->GetTranslation(key));
}

Engine::Task<void> LocalizedText::RetryUntilLoaded() {
    for (;;) {
        co_await Engine::WaitForSeconds(0.1);
        auto* loc = _localisationManager.Get();
        if (!loc) co_return;
        if (loc->IsLoaded()) break;
    }
    _retry = {};
    _waitingForLocalisation = false;
    if (!mTerm.empty()) SetKey(mTerm);
}

void LocalizedText::OnEnable() {
    // The routine of the wait stops when the component is disabled; its term is still owed.
    if (_waitingForLocalisation && !_retry.IsRunning()) SetKey(mTerm);
}

}  // namespace Tavrick::UI
