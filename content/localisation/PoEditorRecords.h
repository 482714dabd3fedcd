#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/core/Task.h"

// Replies of the localisation web service (POEditor API, version 2), member names as sent.

namespace Tavrick {
class IFilesLoader;
}

namespace Tavrick::Localisation {

struct ResponseData {
    std::string status;
    std::string code;
    std::string message;
    TAVRICK_RECORD(status, code, message)
};

struct LanguageData {
    std::string name;
    std::string code;
    int translations = 0;
    float percentage = 0;
    std::string updated;
    TAVRICK_RECORD(name, code, translations, percentage, updated)
};

struct LanguageDataList {
    std::vector<LanguageData> languages;
    TAVRICK_RECORD(languages)
};

struct Translation {
    std::string content;
    float fuzzy = 0;
    float proofread = 0;
    std::string updated;
    TAVRICK_RECORD(content, fuzzy, proofread, updated)
};

struct TermsData {
    std::string term;
    std::string context;
    std::string plural;
    std::string created;
    std::string updated;
    Translation translation;
    std::string reference;
    std::vector<std::string> tags;
    std::string comment;
    TAVRICK_RECORD(term, context, plural, created, updated, translation, reference, tags, comment)
};

struct TermsDataList {
    std::vector<TermsData> terms;
    TAVRICK_RECORD(terms)
};

struct ProjectData {
    int id = 0;
    std::string name;
    /// Sent as "public".
    int publicVar = 0;
    int open = 0;
    std::string created;
};

struct ProjectsDataList {
    std::vector<ProjectData> projects;
};

/// The envelope of every reply: the service's status and the operation's result.
template <class T>
struct BasePOEDitorResponce {
    ResponseData response;
    T result;
};

/// What the tools of the web service send; no operation here uses them.
struct TermData {
    std::string term;
    std::string context;
    std::string reference;
    std::string plural;
    std::string comment;
    std::vector<std::string> tags;
    TAVRICK_RECORD(term, context, reference, plural, comment, tags)
};
struct TranslationSendData {
    std::string term;
    std::string translation;
    TAVRICK_RECORD(term, translation)
};
/// A table of texts by row and column, as the tools exchange it.
struct Translations {
    std::vector<std::vector<std::string>> Content;
    TAVRICK_RECORD(Content)
};
/// A range of a spreadsheet as its web service sends it.
struct GoogleSpreadsheetResponse {
    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;
    TAVRICK_RECORD(range, majorDimension, values)
};

/// The most bytes of a reply taken; a longer one fails its try.
inline constexpr size_t MAX_REPLY_BYTES = 32u * 1024 * 1024;

/// Up to `tries` form POSTs of `form` to `url`, one after another; the first reply without a
/// transport error or an error status (400 and above) gives its body. Each failed try logs
/// "Error downloading from url " + the address (which carries no secret: the token travels in
/// the body). A reply longer than `maxReplyBytes` fails its try. Nothing when every try failed.
Engine::Task<std::optional<std::string>> PostFormWithRetries(std::string url,
                                                            std::vector<std::pair<std::string, std::string>> form,
                                                            int tries, int timeoutSeconds,
                                                            size_t maxReplyBytes = MAX_REPLY_BYTES);

/// The developer operation that lists the projects of an account: the token POSTed to `url`
/// (https, or http to a loopback host) with up to `tries` tries; nothing without a token; with `print`, each project is logged at error level as its name, a
/// blank and its id. The reply text, or nothing when every try failed.
Engine::Task<std::optional<std::string>> ListProjects(std::string url, std::string token, int tries, bool print);

/// The languages of a language-list reply, in reply order; nothing when the reply does not
/// parse or has no `result.languages` (the reason in `error`). Entries that are not a
/// language record, or have no code, are left out.
std::optional<std::vector<LanguageData>> ParseLanguageList(const std::string& body, std::string* error);

/// The terms of a terms reply, in reply order; nothing when the reply does not parse or has
/// no `result.terms`. An entry without a term key or without a text `translation.content` is
/// left out and counted in `skipped`.
std::optional<std::vector<TermsData>> ParseTermsList(const std::string& body, std::string* error, int* skipped);

/// The text of what `files` cached under `entry` in `cacheGroup`; nothing without a loader, a
/// cached file or a successful read.
Engine::Task<std::optional<std::string>> ReadCachedEntry(IFilesLoader* files, std::string entry,
                                                        std::string cacheGroup);

/// The projects of a project-list reply; nothing when it does not parse.
std::optional<std::vector<ProjectData>> ParseProjectsList(const std::string& body, std::string* error);

}  // namespace Tavrick::Localisation
