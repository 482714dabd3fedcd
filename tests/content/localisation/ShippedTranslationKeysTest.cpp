// Every translation key that a shipped configuration or template names has a text in the
// built-in table, in every language the table lists: a missing one shows the player "!key".

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/AnalyticsRegistration.h"
#include "content/ContentRegistration.h"
#include "content/localisation/POEditorLocalisationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineTest.h"
#include "framework/startup/FrameworkScenes.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/LocalizedText.h"

namespace {

// The last argument turns parse exceptions off, so text that isn't JSON comes back as a discarded
// value. A file that can't be opened gives empty text and the same result, which is why callers
// assert is_object() before they read a member.
nlohmann::json ReadShipped(const std::string& path) {
    std::ifstream in(std::string(TAVRICK_SOURCE_DIR) + "/assets/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

class ShippedTranslationKeysTest : public Engine::EngineTest {};

// Works in three steps: turn the table into a lookup from term to language to text, gather the
// named keys with the place that names them, then look each key up in each language.
TEST_F(ShippedTranslationKeysTest, EveryNamedKeyHasATextInEveryListedLanguage) {
    // The built-in table: one column of texts per listed language, one row per term.
    const nlohmann::json table = ReadShipped("PoEditor/Translations.json");
    ASSERT_TRUE(table.is_object());
    std::map<std::string, std::map<std::string, std::string>> texts;  // term -> language -> text
    const auto& languages = table["Languages"];
    // With no languages the final loops would check nothing and the test would pass without
    // proving anything.
    ASSERT_FALSE(languages.empty());
    // Contents is indexed by language first and term second, in the order of those two lists:
    // Contents[1][0] is the first term's text in the second language.
    for (size_t l = 0; l < languages.size(); ++l)
        for (size_t t = 0; t < table["Terms"].size(); ++t)
            texts[table["Terms"][t]][languages[l]["code"]] = table["Contents"][l][t];

    // Keys named by the shipped configurations.
    std::map<std::string, std::string> named;  // key -> where
    const nlohmann::json reminders = ReadShipped("ServiceConfigs/LocalNotificationService.json");
    ASSERT_TRUE(reminders.is_object());
    for (const auto& notification : reminders["Notifications"]) {
        // The map keeps one place per key, so a key named several times reports the last place
        // that wrote it.
        named[notification["DefaultTitle"]] = "LocalNotificationService";
        for (const auto& text : notification["TextList"])
            for (const char* field : {"Title", "Text"})
                if (!text[field].get<std::string>().empty()) named[text[field]] = "LocalNotificationService";
    }
    ASSERT_FALSE(named.empty());

    // Keys named by every registered template.
    Tavrick::RegisterFrameworkScenes();
    // The loop below sees just what is registered by then, so templates of a new module need its
    // registration call here too.
    Tavrick::UI::RegisterUi();
    Tavrick::Analytics::RegisterAnalytics();
    Tavrick::Content::RegisterContent();
    Engine::GameObject* holder = Engine::GameObject::Create("Templates");
    // Has to come before the first Instantiate, because the copies are parented under this object
    // and are inactive through it.
    holder->SetActive(false);  // built, never woken
    int templates = 0;
    for (const std::string& path : Engine::Resources::RegisteredPaths()) {
        // A registered path may lead to something other than a prefab; that gives null and isn't
        // counted.
        const auto* prefab = Engine::Resources::TryLoad<Engine::Prefab>(path);
        if (!prefab) continue;
        ++templates;
        Engine::GameObject* copy = Engine::Instantiate(*prefab, holder->transform());
        // Everything under the holder is inactive, so the search has to include inactive objects,
        // which the true argument asks for.
        for (auto* text : copy->GetComponentsInChildren<Tavrick::UI::LocalizedText>(true))
            if (!text->mTerm.empty()) named[text->mTerm] = path;
        for (auto* item :
             copy->GetComponentsInChildren<Tavrick::Localisation::POEditorLocalisationItem>(true))
            if (!item->GetTerm().empty()) named[item->GetTerm()] = path;
    }
    // Guards against a nearly empty registry, where the key check would pass after seeing few
    // templates.
    EXPECT_GT(templates, 10);
    EXPECT_TRUE(named.count("GdprTitle")) << "the consent popup's title is among the keys";

    for (const auto& [key, where] : named)
        for (const auto& language : languages) {
            const std::string code = language["code"];
            auto term = texts.find(key);
            // A key fails if its term is unknown, lacks this language or has an empty text.
            // Expectations rather than assertions let one run list all the gaps.
            const bool present =
                term != texts.end() && term->second.count(code) && !term->second.at(code).empty();
            EXPECT_TRUE(present) << "\"" << key << "\" (named by " << where << ") has no " << code << " text";
        }
}

}  // namespace
