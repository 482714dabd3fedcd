/*
 * Applies remote configuration values to another component through its RemoteConfigurable
 * interface. The base class polls until the remote service is bound and loaded, calls SetVars once
 * and subscribes it to later updates. RemoteFieldByName converts one text per field, while
 * RemoteJsonObject hands a whole JSON text to the target. Both look the target up on each pass, so
 * one that has gone away is simply skipped.
 */
#include "analytics/remoteconfig/RemoteComponent.h"

#include <algorithm>
#include <cctype>

#include "analytics/remoteconfig/RemoteConfigurable.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/services/ServiceLocator.h"

namespace Tavrick::RemoteConfig {

namespace {

// Gives null for an unset target and also for a component that does not implement
// RemoteConfigurable; callers must test for it.
RemoteConfigurable* Target(const Engine::Ref<Engine::Component>& target) {
    return target ? dynamic_cast<RemoteConfigurable*>(target.Get()) : nullptr;
}

// A remote text in the JSON kind a field may take: the text itself first, then the number or
// flag it spells.
bool SetFromText(RemoteConfigurable& target, const std::string& field, const std::string& text, std::string* error) {
    // Trying the plain text first lets a text field keep "7" or "true" as written. A refusal is
    // expected here for other fields, so no error is collected. For a number field "7" is then
    // parsed and set as the number 7; for a flag, "TRUE" is lowered and set as true.
    if (target.SetRemoteField(field, Engine::Json::Value(text), nullptr)) return true;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "false") return target.SetRemoteField(field, Engine::Json::Value(lower == "true"), error);
    auto parsed = Engine::Json::Parse(text);
    if (parsed && parsed->is_number()) return target.SetRemoteField(field, *parsed, error);
    if (error) *error = "'" + text + "' does not convert";
    return false;
}

bool HasField(const RemoteConfigurable& target, const std::string& field) {
    const auto fields = target.RemoteFieldsJson();
    return fields.is_object() && fields.contains(field);
}

}  // namespace

void RemoteComponent::Start() { StartCoroutine(WaitForRemote(), "WaitForRemote"); }

Engine::Task<void> RemoteComponent::WaitForRemote() {
    // Asks again every 0.1 seconds until the service is both bound and loaded. SetVars runs only
    // after this loop, which is why it uses remoteConfigManager without a null test.
    while (true) {
        remoteConfigManager = ServiceLocator::Get<IRemoteConfigManager>();
        if (remoteConfigManager && remoteConfigManager->IsLoaded()) break;
        co_await Engine::WaitForSeconds(0.1);
    }
    // Applies the present values at once, since the subscription below reports only later updates.
    SetVars();
    _updated = remoteConfigManager->ConfigUpdated().Subscribe([this] { SetVars(); });
}

void RemoteFieldByName::SetVars() {
    RemoteConfigurable* target = Target(targetComponent);
    for (const RemoteVar& pair : remoteVars) {
        if (!target) continue;
        const std::string value = remoteConfigManager->GetValue(pair.remote_key);
        if (value.empty() || !HasField(*target, pair.field_name)) continue;
        std::string error;
        if (!SetFromText(*target, pair.field_name, value, &error)) {
            Engine::Debug::LogError("RemoteFieldByName: " + pair.field_name + " of " + gameObject()->name + ": " + error,
                                    this);
            // Pairs before the failing one keep their new values. With three pairs and a bad
            // second, the first is set and the third is not tried.
            return;
        }
    }
}

void RemoteJsonObject::SetVars() {
    RemoteConfigurable* target = Target(targetComponent);
    if (!target) return;
    remoteValue = remoteConfigManager->GetValue(RemoteConfigVar);
    // An empty value leaves the target's fields alone. Both callbacks are optional, so each is
    // tested before the call.
    if (remoteValue.empty()) {
        if (valueLoadedNull) valueLoadedNull();
        return;
    }
    std::string error;
    if (!target->OverwriteFromRemoteJson(remoteValue, &error)) {
        // Invalid remote JSON keeps the fields as they were.
        Engine::Debug::LogError("RemoteJsonObject: " + gameObject()->name + " can't apply " + RemoteConfigVar + ": " +
                                    error,
                                this);
        return;
    }
    if (valueLoadedSuccess) valueLoadedSuccess();
}

void RemoteJsonObject::ParseObjectToJsonInLog() {
    RemoteConfigurable* target = Target(targetComponent);
    // Logs the target's present fields, not remoteValue, so it also shows values that never came
    // from remote configuration.
    Engine::Debug::Log(
        "RemoteJsonObject: " + gameObject()->name + " " +
        (target ? Engine::LogExcerpt(Engine::Json::Dump(target->RemoteFieldsJson())) : std::string("null")));
}

}  // namespace Tavrick::RemoteConfig
