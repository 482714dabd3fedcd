#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"

// Replies of the localisation web service (POEditor API, version 2), member names as sent.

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

/// The languages of a language-list reply, in reply order; nothing when the reply does not
/// parse or has no `result.languages` (the reason in `error`). Entries that are not a
/// language record, or have no code, are left out.
std::optional<std::vector<LanguageData>> ParseLanguageList(const std::string& body, std::string* error);

/// The terms of a terms reply, in reply order; nothing when the reply does not parse or has
/// no `result.terms`. An entry without a term key or without a text `translation.content` is
/// left out and counted in `skipped`.
std::optional<std::vector<TermsData>> ParseTermsList(const std::string& body, std::string* error, int* skipped);

/// The projects of a project-list reply; nothing when it does not parse.
std::optional<std::vector<ProjectData>> ParseProjectsList(const std::string& body, std::string* error);

}  // namespace Tavrick::Localisation
