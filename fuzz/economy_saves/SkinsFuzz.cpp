// The skins manager's save member through its load: as the record text and as a whole member
// (the older array of unlocked names included); what was read writes back and reads identically,
// no stored index outside the themes is applied, and the older form is never written.

#include <memory>
#include <optional>
#include <string>

#include "economy/skins/SkinsManager.h"
#include "engine/core/Json.h"
#include "fuzz/common/BonusFuzzWorld.h"
#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/common/FuzzThemes.h"

namespace {

using namespace Tavrick::Skins;

/// Fake saves that also answer the whole member.
class MemberSaves : public ItemsTest::FakeSaves {
public:
    std::optional<Engine::Json::Value> member;
    std::optional<Engine::Json::Value> LoadSave(const std::string&) override { return member; }
};

}  // namespace

TAVRICK_FUZZ_SECTION(ThemeManager) {
    TavrickFuzz::BonusWorld world;
    MemberSaves saves;
    Tavrick::ServiceLocator::Bind<Tavrick::Saves::ISaveService>(&saves);
    const std::string text(TavrickFuzz::Text(data, size));
    saves.documents[SkinsManager::SAVE_ID] = text;
    Engine::Json::Value parsed = Engine::Json::Value::parse(text, nullptr, false);
    if (!parsed.is_discarded()) saves.member = parsed;

    world.Load<SkinsManager>("SkinsManager", TavrickFuzz::ThemeGroups());
    for (const SkinGroupVO& group : SkinsManager::SaveVO().Groups) {
        const Config::Theme* active = SkinsManager::GetActiveSkin(group.GroupIndex);
        const auto* skins = SkinsManager::GroupSkins(group.GroupIndex);
        FUZZ_CHECK(!active || (skins && group.ActiveSkinIndex >= 0 &&
                               static_cast<size_t>(group.ActiveSkinIndex) < skins->size()),
                   "an active theme outside its group");
    }
    SkinsManager::SetActiveSkin(1, 0);
    SkinsManager::UnlockSkin(2, 1);
    saves.Write();
    const std::string written = saves.documents[SkinsManager::SAVE_ID];
    FUZZ_CHECK(written.find("unlocked_themes") == std::string::npos || text.find("unlocked_themes") != std::string::npos,
               "the older form was written");
    SkinsSaveVO back;
    std::string error;
    FUZZ_CHECK(Engine::Json::FromJsonOverwrite(written, back, &error), "the written record is refused: " + error);
    FUZZ_CHECK(Engine::Json::ToJson(back) == written, "the written record reads back different:\n" + written);
}
