/*
 * Checks records and settings that several services share: rewards with a text currency id, JSON
 * read into and written from those records, settings kept in the preferences, and a service used
 * through its interface. JSON is matched by field name, so the literals here spell out the data
 * format itself. The settings are one shared instance, which the fixture resets before each test.
 * Reads that meet missing or broken data are expected to leave the earlier values standing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/config/GameSettings.h"
#include "framework/contracts/AdsCallbackResult.h"
#include "framework/contracts/ILocalisationManager.h"
#include "framework/contracts/PromoConfig.h"
#include "framework/contracts/RewardData.h"
#include "framework/services/Service.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Tavrick::CURRENCY;
using Tavrick::Currency::CurrencyReward;
using Tavrick::Currency::RewardData;

class SharedRecordsTest : public ServiceFixture {
protected:
    // The settings instance outlives a test, so without the reset the switches changed by one test
    // would be the starting point of the next.
    void SetUp() override {
        ServiceFixture::SetUp();
        Tavrick::GameSettings::ResetForTests();
    }
};

TEST_F(SharedRecordsTest, CurrencyRewardConvertsItsIdAndFollowsChanges) {
    CurrencyReward reward(" coins ", 5);
    EXPECT_EQ(reward.CurrencyType(), CURRENCY::Coins);
    // The field is assigned directly and nothing announces the change, so CurrencyType has to
    // notice the new text by itself at the next read.
    reward.currencyId = "Vip";
    EXPECT_EQ(reward.CurrencyType(), CURRENCY::Vip);

    reward.currencyId = "Gems";
    EXPECT_EQ(reward.CurrencyType(), std::nullopt);
    EXPECT_EQ(reward.CurrencyType(), std::nullopt);
    // A text that names no member is converted, and warned about, at every read.
    EXPECT_EQ(
        logs.Count(LogType::Warning, "ConstantsConvert CURRENCY doesn't contain any values with name: Gems"),
        2);
}

TEST_F(SharedRecordsTest, RewardRecordsTravelAsJsonWithTheirFieldNames) {
    RewardData data;
    ASSERT_TRUE(Engine::Json::FromJsonOverwrite(
        R"({"CurrencyRewards":[{"currencyId":"Coins","count":50}],"ItemRewards":[{"ItemGroup":"g","ItemID":"hat","Count":1}]})",
        data));
    // Stops the test here if the list is empty, before element 0 is read.
    ASSERT_EQ(data.CurrencyRewards.size(), 1u);
    EXPECT_EQ(data.CurrencyRewards[0].CurrencyType(), CURRENCY::Coins);
    EXPECT_EQ(data.ItemRewards[0].ItemID, "hat");
    // The whole text is compared, so the field names, their order and the absence of blanks all
    // count.
    EXPECT_EQ(Engine::Json::ToJson(data.CurrencyRewards[0]), R"({"currencyId":"Coins","count":50})");

    // The promotion's field whose name begins with a Cyrillic letter is matched as the data spells it.
    Tavrick::PromoConfig promo;
    // The bytes D0 90 are the UTF-8 form of the Cyrillic capital letter that looks like a Latin A.
    // The literal is split after \x90 because a hex escape takes in every hex digit that follows,
    // and the f of "fter" would become part of it.
    ASSERT_TRUE(
        Engine::Json::FromJsonOverwrite("{\"PromoID\":\"sale\",\"\xD0\x90"
                                        "fterCompletePromo\":\"starter\"}",
                                        promo));
    // The member name on this line starts with the same Cyrillic letter. Retyped with a Latin A it
    // would be a different identifier.
    EXPECT_EQ(promo.АfterCompletePromo, "starter");
    // The read reports failure, yet the record stays usable: PromoID still holds the "sale" from
    // the read before.
    EXPECT_FALSE(Engine::Json::FromJsonOverwrite(R"({"AfterCompletePromo":"x","Priority":"high"})", promo));
    EXPECT_EQ(promo.PromoID, "sale");

    const Tavrick::Wrappers::AdsCallbackResult result(Tavrick::Wrappers::AdsShowState::Complete, true,
                                                      Tavrick::PLACE::LevelSkip);
    EXPECT_EQ(result.Place, Tavrick::PLACE::LevelSkip);
    EXPECT_TRUE(result.Result);
    EXPECT_EQ(result.State, Tavrick::Wrappers::AdsShowState::Complete);
}

TEST_F(SharedRecordsTest, GameSettingsLoadAndSaveThroughThePreferences) {
    Tavrick::GameSettings& settings = Tavrick::GameSettings::Instance();
    EXPECT_TRUE(settings.TapticOn());
    EXPECT_FALSE(settings.SfxOn());
    EXPECT_FALSE(settings.MusicOn());

    settings.LoadSettings();  // nothing stored: unchanged
    EXPECT_TRUE(settings.TapticOn());

    int saved = 0;
    // The handler captures the counter by reference. The subscription is declared after the
    // counter and so is destroyed before it.
    auto sub = settings.OnSettingsSaved.Subscribe([&] { ++saved; });
    settings.SetSfxOn(true);
    settings.Save();
    // The setter and Save together raise the event once.
    EXPECT_EQ(saved, 1);
    // The key and the underscored field names are the stored format. Changing the spelling of
    // either would leave settings that are already stored unread.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("game-settengs-prefkey"),
              R"({"_tapticOn":true,"_sfxOn":true,"_musicOn":false})");
    RestartPreferences();  // as written to disk
    EXPECT_EQ(Engine::PlayerPrefs::GetString("game-settengs-prefkey"),
              R"({"_tapticOn":true,"_sfxOn":true,"_musicOn":false})");

    // The text has no _sfxOn, so that switch keeps the true set earlier, while taptic goes from
    // true to false and music from false to true.
    Engine::PlayerPrefs::SetString("game-settengs-prefkey", R"({"_tapticOn":false,"_musicOn":true})");
    settings.LoadSettings();
    EXPECT_FALSE(settings.TapticOn());
    EXPECT_TRUE(settings.SfxOn());
    EXPECT_TRUE(settings.MusicOn());

    // The value has the wrong type and the closing brace is absent. Loading then warns and keeps
    // what was there, so taptic stays false.
    Engine::PlayerPrefs::SetString("game-settengs-prefkey", R"({"_tapticOn":"yes")");
    settings.LoadSettings();
    EXPECT_FALSE(settings.TapticOn());
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "GameSettings: stored settings are not valid"));
}

namespace {
// The smallest service that satisfies the interface. It has no loading code of its own, so the
// loading state seen in the test below comes from its base classes.
class FakeLocalisation : public Tavrick::Service, public Tavrick::Localisation::ILocalisationManager {
    TAVRICK_SERVICE_BIND(Tavrick::Localisation::ILocalisationManager)
public:
    Engine::Event<>& CurrentLanguageChanged() override { return changed; }
    std::vector<Tavrick::Localisation::Language> GetAllLanguages() override { return {{"English", "en"}}; }
    void SetCurrentLanguage(const std::string&) override { changed.Invoke(); }
    std::optional<Tavrick::Localisation::Language> GetCurrentLanguage() override { return std::nullopt; }
    std::string GetTranslation(const std::string& key, const std::vector<std::any>&) override {
        // The mark in front of the key shows that the answer came from this class and not from a
        // table of translations.
        return "!" + key;
    }
    std::string GetTranslationByLanguage(const std::string& key, const std::string&,
                                         const std::vector<std::any>&) override {
        return "!" + key;
    }
    // Handed out by reference, so SetCurrentLanguage raises the very event that callers subscribed
    // to.
    Engine::Event<> changed;
};
}  // namespace

TEST_F(SharedRecordsTest, AServiceReportsLoadingThroughItsInterface) {
    auto* service = Engine::GameObject::Create("Localisation")->AddComponent<FakeLocalisation>();
    auto* localisation = Tavrick::ServiceLocator::Get<Tavrick::Localisation::ILocalisationManager>();
    // The service pointer is converted to its interface base for the comparison, so equality means
    // that both refer to the same object.
    ASSERT_EQ(localisation, service);
    EXPECT_FALSE(localisation->IsLoaded());
    // The service can be found before this frame but is loaded only after it, so code that fetches
    // it early has to look at IsLoaded.
    Step();
    EXPECT_TRUE(localisation->IsLoaded());
    // The list of arguments is filled in by a default of the interface. Defaults follow the static
    // type of the pointer, and the override above declares none.
    EXPECT_EQ(localisation->GetTranslation("Full"), "!Full");
}
