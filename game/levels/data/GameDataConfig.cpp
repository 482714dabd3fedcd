#include "game/levels/data/GameDataConfig.h"

#include "engine/core/Json.h"

namespace Tavrick {

Engine::Json::OrderedValue GameDataConfig::ToJsonValue() const { return Engine::Json::ToValue(*this); }

bool GameDataConfig::OverwriteFromJsonValue(const Engine::Json::Value& j, std::string* error) {
    if (!Engine::Json::Overwrite(j, *this, error)) return false;
    OnAfterDeserialize();
    return true;
}

void GameDataConfig::OnAfterDeserialize() {
    for (LevelRemoteData& entry : levels) entry.OnAfterDeserialize();
    for (PromoOpenData& entry : promoList) entry.OnAfterDeserialize();
}

}  // namespace Tavrick
