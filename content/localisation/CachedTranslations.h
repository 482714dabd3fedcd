#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/contracts/ILocalisationManager.h"

namespace Tavrick::Localisation {

struct TermsData;

/// The translation table: one row per language, one column per term, one text per cell (an
/// absent or empty cell: no text). Filled from its stored form, or reply by reply during a web
/// refresh; lookups go through two maps into the flat cell array.
class CachedTranslations {
public:
    CachedTranslations() = default;
    /// An empty table of these languages, in their order.
    explicit CachedTranslations(const std::vector<Language>& languages);

    /// Enters one language's reply. The first reply fixes the terms and the table's width; a
    /// later reply's term that the list lacks, a term given twice in one reply and a language
    /// the table lacks are skipped and logged.
    void AddLanguage(const std::string& languageCode, const std::vector<TermsData>& termsData);
    /// Rebuilds the maps after reading the stored form (the first of two equal keys wins).
    void Restore();
    /// Languages, terms and at least one cell.
    bool IsValid() const;
    /// Whether the language's row holds at least one text.
    bool HasTexts(const std::string& languageCode) const;
    /// The codes of the languages whose rows hold no text, in table order (maps not needed).
    std::vector<std::string> LanguagesWithoutTexts() const;
    /// The cell's text, or "!" followed by the key when the language, term or text is missing.
    std::string GetTranslation(const std::string& currentLanguageCode, const std::string& key) const;
    /// The cell's text, or null on a miss.
    const std::string* Find(const std::string& languageCode, const std::string& key) const;

    /// This table over `fallback`: every text of this one, and for every language and term it
    /// has no text for (a language or term it lacks, or an empty cell), the fallback's text.
    /// The languages and terms are this table's in its order, then the fallback's others. Both
    /// tables' maps must be built; the result's are. `own` and `fromFallback`, when given,
    /// receive how many texts came from each.
    CachedTranslations Over(const CachedTranslations& fallback, int* own = nullptr, int* fromFallback = nullptr) const;

    /// The stored form: {"Languages":[...],"Contents":[[...]],"Terms":[...]}, compact, every
    /// character outside ASCII written as \uXXXX (so the bytes are ASCII), absent cells null.
    std::string ToStoredJson() const;
    /// A table from its stored form, maps not yet rebuilt; nothing (the reason in `error`) when
    /// the text is not a table of that shape.
    static std::optional<CachedTranslations> FromStoredJson(const std::string& text, std::string* error);

    const std::vector<Language>& Languages() const { return languages_; }
    const std::vector<std::string>& Terms() const { return terms_; }
    bool HasTerms() const { return hasTerms_; }
    /// How many cells hold a text.
    int TextCount() const;

private:
    std::optional<std::string>* Cell(size_t row, size_t column);
    const std::optional<std::string>* Cell(size_t row, size_t column) const;

    std::vector<Language> languages_;
    std::vector<std::string> terms_;
    bool hasTerms_ = false;
    bool hasContents_ = false;
    std::vector<std::optional<std::string>> contents_;  // row-major, languages x terms
    std::unordered_map<std::string, int> LanguageNumbers;
    std::unordered_map<std::string, int> TermNumbers;
};

}  // namespace Tavrick::Localisation
