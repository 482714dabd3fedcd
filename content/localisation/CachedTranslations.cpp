/*
 * Holds translated texts in one flat array of cells and finds them through two maps, from language
 * code to row and from term to column. A table is filled either by constructing it with languages
 * and then adding one reply per language, or by reading its stored JSON. The stored path leaves
 * the maps empty, so Restore must run before any lookup by code or key. Since the array's stride
 * is the number of terms, the term list must stay as it is once the cells are allocated. Merging
 * reads both source tables through their maps and builds the result's maps along the way.
 */
#include "content/localisation/CachedTranslations.h"

#include "content/localisation/PoEditorRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/Json.h"

namespace Tavrick::Localisation {

namespace {

// A stored table larger than this is not one of ours.
constexpr size_t kMaxCells = 4'000'000;
// Repeated terms named one by one; the rest are counted in one line.
constexpr size_t kNamedRepeats = 10;

}  // namespace

CachedTranslations::CachedTranslations(const std::vector<Language>& languages) : languages_(languages) {
    // When two languages share a code, emplace keeps the first row number, and the later row still
    // takes up space in the table.
    for (size_t i = 0; i < languages_.size(); ++i) LanguageNumbers.emplace(languages_[i].code, static_cast<int>(i));
}

// Rows lie one after another: with 3 terms, row 1 and column 2 give 1 * 3 + 2 = 5. Nothing is
// checked here, so callers make sure that the cells are allocated and both numbers are in range.
std::optional<std::string>* CachedTranslations::Cell(size_t row, size_t column) {
    return &contents_[row * terms_.size() + column];
}
const std::optional<std::string>* CachedTranslations::Cell(size_t row, size_t column) const {
    return &contents_[row * terms_.size() + column];
}

void CachedTranslations::AddLanguage(const std::string& languageCode, const std::vector<TermsData>& termsData) {
    auto language = LanguageNumbers.find(languageCode);
    if (language == LanguageNumbers.end()) {
        Engine::Debug::LogError("CachedTranslations: AddLanguage " + languageCode + " is not a language of the table");
        return;
    }
    // The flag, not the size of the list, marks the first reply: even an empty one fixes the
    // terms, and later replies then find no column. A reply for an unknown language has already
    // returned and fixes nothing.
    if (!hasTerms_) {
        hasTerms_ = true;
        size_t repeated = 0;
        for (const TermsData& entry : termsData) {
            // The number offered is the next free column. A repeated term is not inserted and does
            // not reach push_back, so map numbers and positions in terms_ stay equal without gaps.
            if (!TermNumbers.emplace(entry.term, static_cast<int>(terms_.size())).second) {
                if (++repeated <= kNamedRepeats)
                    Engine::Debug::LogError("CachedTranslations: term " + entry.term +
                                            " is listed twice; the first one is kept");
                continue;
            }
            terms_.push_back(entry.term);
        }
        if (repeated > kNamedRepeats)
            Engine::Debug::LogError("CachedTranslations: " + std::to_string(repeated - kNamedRepeats) +
                                    " more terms are listed twice; the first of each is kept");
    }
    // Allocation has to wait for the term list, because the width comes from it. Later replies
    // skip this step, as assigning again would wipe the rows already entered.
    if (!hasContents_) {
        hasContents_ = true;
        contents_.assign(languages_.size() * terms_.size(), std::nullopt);
    }
    const size_t row = static_cast<size_t>(language->second);
    // Marks columns within this reply only. A second reply for the same language therefore
    // replaces the texts it names and leaves the other cells of the row as they were.
    std::vector<bool> seen(terms_.size(), false);
    for (const TermsData& entry : termsData) {
        auto term = TermNumbers.find(entry.term);
        if (term == TermNumbers.end()) {
            Engine::Debug::LogError("CachedTranslations: " + languageCode + " term " + entry.term +
                                    " is not in the term list; skipped");
            continue;
        }
        const size_t column = static_cast<size_t>(term->second);
        if (seen[column]) {
            Engine::Debug::LogError("CachedTranslations: " + languageCode + " term " + entry.term +
                                    " is given twice; the first text is kept");
            continue;
        }
        seen[column] = true;
        *Cell(row, column) = entry.translation.content;
    }
}

// Numbers are positions in languages_ and terms_, so the maps are cleared first to drop entries
// from an earlier state. Repeats are only reported here; their rows and columns stay, since
// removing one would shift the cells.
void CachedTranslations::Restore() {
    LanguageNumbers.clear();
    TermNumbers.clear();
    for (size_t i = 0; i < languages_.size(); ++i)
        if (!LanguageNumbers.emplace(languages_[i].code, static_cast<int>(i)).second)
            Engine::Debug::LogWarning("CachedTranslations: language " + languages_[i].code + " is listed twice");
    // A table may repeat many terms: the first few are named, the rest counted.
    size_t repeated = 0;
    // The counter rises only when the insertion fails, and goes on rising after the naming stops.
    // With 13 repeats, ten are named and the closing line reports 3 more.
    for (size_t i = 0; i < terms_.size(); ++i)
        if (!TermNumbers.emplace(terms_[i], static_cast<int>(i)).second && ++repeated <= kNamedRepeats)
            Engine::Debug::LogWarning("CachedTranslations: term " + terms_[i] + " is listed twice");
    if (repeated > kNamedRepeats)
        Engine::Debug::LogWarning("CachedTranslations: " + std::to_string(repeated - kNamedRepeats) +
                                  " more terms are listed twice");
}

std::vector<std::string> CachedTranslations::LanguagesWithoutTexts() const {
    std::vector<std::string> out;
    for (size_t r = 0; r < languages_.size(); ++r) {
        bool any = false;
        // Without contents the loop body never runs, so every language is reported as having no
        // text. The test also keeps Cell away from an unallocated array.
        for (size_t c = 0; hasContents_ && c < terms_.size() && !any; ++c) {
            const auto* cell = Cell(r, c);
            any = *cell && !(*cell)->empty();
        }
        if (!any) out.push_back(languages_[r].code);
    }
    return out;
}

// Checks the table's shape only: a table whose cells are all absent still passes. Use HasTexts or
// TextCount to learn whether there is anything to show.
bool CachedTranslations::IsValid() const {
    return !languages_.empty() && hasContents_ && !contents_.empty() && hasTerms_ && !terms_.empty();
}

bool CachedTranslations::HasTexts(const std::string& languageCode) const {
    auto language = LanguageNumbers.find(languageCode);
    // The contents flag matters as much as the code: a table may know its languages before any
    // cell exists.
    if (language == LanguageNumbers.end() || !hasContents_) return false;
    for (size_t c = 0; c < terms_.size(); ++c) {
        const auto* cell = Cell(static_cast<size_t>(language->second), c);
        if (*cell && !(*cell)->empty()) return true;
    }
    return false;
}

// The pointer leads into contents_, so it holds only while the table lives and that cell is not
// replaced. An absent cell and an empty text both count as a miss, which is what lets Over fall
// back for either.
const std::string* CachedTranslations::Find(const std::string& languageCode, const std::string& key) const {
    if (!hasContents_) return nullptr;
    auto language = LanguageNumbers.find(languageCode);
    if (language == LanguageNumbers.end()) return nullptr;
    auto term = TermNumbers.find(key);
    if (term == TermNumbers.end()) return nullptr;
    const auto* cell = Cell(static_cast<size_t>(language->second), static_cast<size_t>(term->second));
    return *cell && !(*cell)->empty() ? &**cell : nullptr;
}

// A miss stays visible on screen: the key "menu.play" comes back as "!menu.play".
std::string CachedTranslations::GetTranslation(const std::string& currentLanguageCode, const std::string& key) const {
    const std::string* text = Find(currentLanguageCode, key);
    return text ? *text : "!" + key;
}

CachedTranslations CachedTranslations::Over(const CachedTranslations& fallback, int* own, int* fromFallback) const {
    CachedTranslations out;
    std::unordered_map<std::string, int> languages, terms;
    // Visiting this table first gives its languages and terms the lowest numbers. With en, de here
    // and en, fr in the fallback, the result's rows are en, de, fr.
    for (const auto* table : {this, &fallback}) {
        for (const Language& l : table->languages_)
            if (languages.emplace(l.code, static_cast<int>(out.languages_.size())).second) out.languages_.push_back(l);
        for (const std::string& t : table->terms_)
            if (terms.emplace(t, static_cast<int>(out.terms_.size())).second) out.terms_.push_back(t);
    }
    // The maps used for removing repeats already hold the final numbers, so the result needs no
    // Restore.
    out.LanguageNumbers = std::move(languages);
    out.TermNumbers = std::move(terms);
    out.hasTerms_ = hasTerms_ || fallback.hasTerms_;
    out.hasContents_ = hasContents_ || fallback.hasContents_;
    out.contents_.assign(out.languages_.size() * out.terms_.size(), std::nullopt);
    int mine = 0, kept = 0;
    for (size_t r = 0; r < out.languages_.size(); ++r)
        for (size_t c = 0; c < out.terms_.size(); ++c) {
            // Cells are matched by code and term, because the same language or term may have a
            // different number in each table. A cell filled by neither stays absent, even if a
            // source held an empty text there.
            const std::string& code = out.languages_[r].code;
            const std::string& term = out.terms_[c];
            if (const std::string* text = Find(code, term)) {
                *out.Cell(r, c) = *text;
                ++mine;
            } else if (const std::string* kept_text = fallback.Find(code, term)) {
                *out.Cell(r, c) = *kept_text;
                ++kept;
            }
        }
    if (own) *own = mine;
    if (fromFallback) *fromFallback = kept;
    return out;
}

int CachedTranslations::TextCount() const {
    int count = 0;
    for (const auto& cell : contents_)
        if (cell && !cell->empty()) ++count;
    return count;
}

std::string CachedTranslations::ToStoredJson() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    nlohmann::ordered_json languages = nlohmann::ordered_json::array();
    for (const Language& l : languages_) languages.push_back({{"name", l.name}, {"code", l.code}});
    doc["Languages"] = std::move(languages);
    // Null and an empty array differ on purpose: null reads back as "no contents yet", while an
    // array sets the flag again. Terms are written by the same rule.
    if (hasContents_) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (size_t r = 0; r < languages_.size(); ++r) {
            nlohmann::ordered_json row = nlohmann::ordered_json::array();
            for (size_t c = 0; c < terms_.size(); ++c) {
                const auto* cell = Cell(r, c);
                // An empty text is written as "" and an absent cell as null, so the two remain
                // distinct after reading back.
                row.push_back(*cell ? nlohmann::ordered_json(**cell) : nlohmann::ordered_json(nullptr));
            }
            rows.push_back(std::move(row));
        }
        doc["Contents"] = std::move(rows);
    } else {
        doc["Contents"] = nullptr;
    }
    doc["Terms"] = hasTerms_ ? nlohmann::ordered_json(terms_) : nlohmann::ordered_json(nullptr);
    // ASCII escapes for everything else; bytes that are not UTF-8 become U+FFFD rather than fail.
    return doc.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

// A missing or null section is accepted and leaves its flag unset; a section of the wrong type
// rejects the whole table. Languages and Terms are read before Contents because they give the size
// its rows are checked against.
std::optional<CachedTranslations> CachedTranslations::FromStoredJson(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<CachedTranslations> {
        if (error) *error = why;
        return std::nullopt;
    };
    auto doc = Engine::Json::Parse(text, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) return fail("not a JSON object");
    CachedTranslations table;
    if (auto it = doc->find("Languages"); it != doc->end() && !it->is_null()) {
        if (!it->is_array()) return fail("Languages is not an array");
        for (const auto& entry : *it) {
            Language language;
            if (!Engine::Json::Overwrite(entry, language)) return fail("a language is not {name, code}");
            table.languages_.push_back(std::move(language));
        }
    }
    if (auto it = doc->find("Terms"); it != doc->end() && !it->is_null()) {
        if (!it->is_array()) return fail("Terms is not an array");
        table.hasTerms_ = true;
        for (const auto& term : *it) {
            if (!term.is_string()) return fail("a term is not a text");
            table.terms_.push_back(term.get<std::string>());
        }
    }
    if (auto it = doc->find("Contents"); it != doc->end() && !it->is_null()) {
        if (!it->is_array()) return fail("Contents is not an array");
        if (it->size() != table.languages_.size()) return fail("Contents has not one row per language");
        // Tested before the allocation, so an oversized table is refused without reserving memory
        // for it.
        if (table.languages_.size() * table.terms_.size() > kMaxCells) return fail("table too large");
        table.hasContents_ = true;
        table.contents_.assign(table.languages_.size() * table.terms_.size(), std::nullopt);
        for (size_t r = 0; r < it->size(); ++r) {
            const auto& row = (*it)[r];
            if (!row.is_array()) return fail("a row of Contents is not an array");
            // A wider row would spill into the next language's cells. A shorter one is accepted:
            // with 3 terms, ["a"] fills column 0 and leaves the other two absent.
            if (row.size() > table.terms_.size()) return fail("a row of Contents is wider than Terms");
            for (size_t c = 0; c < row.size(); ++c) {
                if (row[c].is_null()) continue;
                if (!row[c].is_string()) return fail("a cell is not a text");
                *table.Cell(r, c) = row[c].get<std::string>();
            }
        }
    }
    return table;
}

}  // namespace Tavrick::Localisation
