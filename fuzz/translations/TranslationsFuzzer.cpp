// The translation table's stored form and the localisation web service's replies: any text is
// refused or read without a crash, a table read from its stored form writes a form that reads
// back to the same table, and a table filled from a terms reply does the same.

#include "content/localisation/CachedTranslations.h"
#include "content/localisation/PoEditorRecords.h"
#include "fuzz/common/FuzzSupport.h"

using Tavrick::Localisation::CachedTranslations;

namespace {

/// The stored form reads back, and writing it again gives the same text.
void CheckRoundTrip(const CachedTranslations& table) {
    const std::string stored = table.ToStoredJson();
    std::string error;
    std::optional<CachedTranslations> back = CachedTranslations::FromStoredJson(stored, &error);
    FUZZ_CHECK(back, "the stored form is refused by its reader (" + error + "):\n" + stored);
    back->Restore();
    FUZZ_CHECK(back->ToStoredJson() == stored, "the stored form is not stable:\n" + stored);
    FUZZ_CHECK(back->IsValid() == table.IsValid(), "validity changed on the way:\n" + stored);
    FUZZ_CHECK(back->TextCount() == table.TextCount(), "texts lost on the way:\n" + stored);
    for (const auto& language : table.Languages())
        for (const std::string& term : table.Terms()) {
            const std::string* before = table.Find(language.code, term);
            const std::string* after = back->Find(language.code, term);
            FUZZ_CHECK((before == nullptr) == (after == nullptr) && (!before || *before == *after),
                       "a cell changed on the way:\n" + stored);
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TavrickFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(TavrickFuzz::Text(data, size));
    std::string error;

    if (std::optional<CachedTranslations> table = CachedTranslations::FromStoredJson(input, &error)) {
        table->Restore();
        CheckRoundTrip(*table);
    }

    // A reply is read as each of the three kinds; a terms reply fills a two-language table.
    (void)Tavrick::Localisation::ParseLanguageList(input, &error);
    (void)Tavrick::Localisation::ParseProjectsList(input, &error);
    int skipped = 0;
    if (auto terms = Tavrick::Localisation::ParseTermsList(input, &error, &skipped)) {
        CachedTranslations table({{"English", "en"}, {"Russian", "ru"}});
        table.AddLanguage("en", *terms);
        table.AddLanguage("ru", *terms);
        CheckRoundTrip(table);
    }
    return 0;
}
