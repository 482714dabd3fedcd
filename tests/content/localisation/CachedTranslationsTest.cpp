/*
 * Checks the table that holds one row of texts for each language and one column for each term.
 * Replies go in through AddLanguage, and the first reply fixes the columns, so the order of the
 * calls matters. The tests then look texts up, write the table as JSON with ToStoredJson and read
 * it back with FromStoredJson. A table read back answers lookups only after Restore.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localisation/CachedTranslations.h"
#include "content/localisation/PoEditorRecords.h"
#include "engine/testing/EngineTest.h"

using namespace Tavrick::Localisation;
using Engine::LogType;

namespace {

// Takes a vector of pairs rather than a map, so a reply keeps its order and may list a term twice;
// the tests below depend on both.
std::vector<TermsData> Reply(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<TermsData> out;
    for (const auto& [term, text] : entries) {
        TermsData d;
        d.term = term;
        d.translation.content = text;
        out.push_back(d);
    }
    return out;
}

class CachedTranslationsTest : public Engine::EngineTest {};

TEST_F(CachedTranslationsTest, TheFirstReplyFixesTheTermsAndLaterOddEntriesAreSkipped) {
    CachedTranslations table({{"English", "en"}, {"Russian", "ru"}, {"German", "de"}});
    EXPECT_FALSE(table.IsValid()) << "languages without terms";
    // The Russian reply arrives first: its order fixes the columns.
    table.AddLanguage("ru", Reply({{"Full", "Полный"}, {"Play", "Играть"}, {"Play", "дважды"}}));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "term Play is listed twice"));
    // This reply lists Play before Full while the columns run Full, Play, so the lookup of Full
    // below passes only if texts are placed by term and not by position.
    table.AddLanguage("en", Reply({{"Play", "Play"}, {"Extra", "Extra"}, {"Full", "Full"}}));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "en term Extra is not in the term list; skipped"));
    table.AddLanguage("fr", Reply({{"Play", "Jouer"}}));
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "AddLanguage fr is not a language of the table"));

    EXPECT_EQ(table.Terms(), (std::vector<std::string>{"Full", "Play"}));
    EXPECT_TRUE(table.IsValid());
    EXPECT_EQ(table.GetTranslation("ru", "Play"), "Играть") << "the first of two texts";
    EXPECT_EQ(table.GetTranslation("en", "Full"), "Full");
    EXPECT_EQ(table.GetTranslation("de", "Full"), "!Full") << "a row no reply filled";
    EXPECT_EQ(table.GetTranslation("en", "Extra"), "!Extra");
    EXPECT_EQ(table.GetTranslation("xx", "Full"), "!Full");
    EXPECT_TRUE(table.HasTexts("en"));
    EXPECT_FALSE(table.HasTexts("de"));
    // Two Russian and two English texts. The second Play, Extra and the whole fr reply were
    // dropped, and the German row adds nothing.
    EXPECT_EQ(table.TextCount(), 4);
}

TEST_F(CachedTranslationsTest, AFirstReplyWithoutTermsLeavesTheTableInvalid) {
    CachedTranslations table(std::vector<Language>{{"English", "en"}});
    table.AddLanguage("en", {});
    EXPECT_FALSE(table.IsValid());
    table.AddLanguage("en", Reply({{"Play", "Play"}}));
    EXPECT_FALSE(table.IsValid()) << "the first reply fixed an empty term list";
}

TEST_F(CachedTranslationsTest, StoredFormRoundTripsEscapesAndRowsOfNulls) {
    CachedTranslations table({{"English", "en"}, {"Русский", "ru"}});
    table.AddLanguage("en", Reply({{"Quote", "say \"hi\"\\\n\ttab"}, {"Emoji", "fire 🔥"}, {"Empty", ""}}));
    const std::string stored = table.ToStoredJson();
    EXPECT_EQ(stored,
              R"({"Languages":[{"name":"English","code":"en"},{"name":"\u0420\u0443\u0441\u0441\u043a\u0438\u0439","code":"ru"}],)"
              R"("Contents":[["say \"hi\"\\\n\ttab","fire \ud83d\udd25",""],[null,null,null]],)"
              R"("Terms":["Quote","Emoji","Empty"]})");
    // The loop variable is unsigned because a signed char would make bytes from 0x80 up negative,
    // and they would pass the comparison.
    for (unsigned char c : stored) EXPECT_LT(c, 0x80);

    std::string error;
    auto back = CachedTranslations::FromStoredJson(stored, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->GetTranslation("en", "Quote"), "!Quote") << "no lookups before the maps are rebuilt";
    back->Restore();
    EXPECT_EQ(back->GetTranslation("en", "Quote"), "say \"hi\"\\\n\ttab");
    EXPECT_EQ(back->GetTranslation("en", "Emoji"), "fire 🔥");
    // The empty string survives the round trip as a cell, yet a lookup treats it like a null and
    // answers the marked key.
    EXPECT_EQ(back->GetTranslation("en", "Empty"), "!Empty");
    EXPECT_EQ(back->Languages()[1].name, "Русский");
    EXPECT_EQ(back->ToStoredJson(), stored);

    // A table whose every language failed: written, read back, found invalid.
    CachedTranslations empty(std::vector<Language>{{"English", "en"}});
    auto none = CachedTranslations::FromStoredJson(empty.ToStoredJson(), &error);
    ASSERT_TRUE(none) << error;
    EXPECT_FALSE(none->IsValid());
}

TEST_F(CachedTranslationsTest, TextsOfAnotherShapeAreRefused) {
    // The last three texts are well-formed JSON whose sizes or types disagree: no row for the one
    // language, two cells for one term, and a number where a text belongs.
    for (const char* text : {"", "[]", "{\"Languages\":5}", "{\"Languages\":[{\"name\":1}]}",
                             R"({"Languages":[{"name":"a","code":"a"}],"Terms":["x"],"Contents":[]})",
                             R"({"Languages":[{"name":"a","code":"a"}],"Terms":["x"],"Contents":[["a","b"]]})",
                             R"({"Languages":[{"name":"a","code":"a"}],"Terms":["x"],"Contents":[[7]]})"}) {
        std::string error;
        EXPECT_FALSE(CachedTranslations::FromStoredJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
