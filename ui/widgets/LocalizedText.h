#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/services/InjectService.h"

namespace Tavrick::UI {

class UniversalText;

/// A label showing the translation of its term, following language changes. A term set before
/// the localisation service has loaded is applied at the first 0.1 s check after it loaded.
class LocalizedText : public Engine::Behaviour, public Injectable {
public:
    /// Shows the translation of `key` and keeps it as the term; an empty key changes nothing.
    void SetKey(const std::string& key);
    void SetTerm(const std::string& key) { SetKey(key); }
    const std::string& Term() const { return mTerm; }

    std::string mTerm;

protected:
    void Awake() override { Init(); }
    /// A wait for the localisation that stopped with the object goes on once it is active again.
    void OnEnable() override;
    void OnDestroy() override { _languageChanged.Reset(); }

private:
    void Init();
    Engine::Task<void> RetryUntilLoaded();

    InjectService<Localisation::ILocalisationManager> _localisationManager{this};
    Engine::Ref<UniversalText> _universalText;
    Engine::Subscription _languageChanged;
    Engine::RoutineHandle _retry;
    bool _waitingForLocalisation = false;
    bool _isInited = false;
};

}  // namespace Tavrick::UI
