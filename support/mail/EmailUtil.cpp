#include "support/mail/EmailUtil.h"

#include "engine/core/Debug.h"
#include "engine/web/WebRequest.h"
#include "framework/utils/UrlUtils.h"

namespace Tavrick::Support {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Bytes of the character that `lead` starts; 0 when it starts none.
size_t LengthOf(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    return 0;
}

// Where the character that ends just before `end` starts. A byte that belongs to no whole
// character counts as a character of its own, so bad text is cut between its bytes.
size_t CharacterStart(std::string_view text, size_t end) {
    size_t start = end - 1;
    for (int back = 0; back < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(text[start]));
         ++back)
        --start;
    return LengthOf(static_cast<unsigned char>(text[start])) == end - start ? start : end - 1;
}

}  // namespace

void EmailUtil::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    Engine::Debug::Log("EmailUtil:SendEmail email:" + email + " subject:" + subject +
                       " body lenght:" + std::to_string(Utf16Length(body)));
    Utils::UrlUtils::OpenURL("mailto:" + email + "?subject=" + MyEscapeURL(subject) +
                             "&body=" + MyEscapeURL(body));
}

std::string EmailUtil::MyEscapeURL(std::string_view text) {
    // The engine's escaper writes a blank as "%20" already; a "+" left by any escaper that
    // writes blanks as "+" would reach the mail client as a plus sign.
    std::string escaped = Engine::EscapeURL(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

size_t EmailUtil::Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t end = text.size(); end > 0;) {
        const size_t start = CharacterStart(text, end);
        units += end - start == 4 ? 2 : 1;  // beyond the basic plane: two units
        end = start;
    }
    return units;
}

std::string_view EmailUtil::Utf16Tail(std::string_view text, size_t maxUnits) {
    size_t units = 0;
    size_t end = text.size();
    while (end > 0 && units < maxUnits) {
        const size_t start = CharacterStart(text, end);
        units += end - start == 4 ? 2 : 1;  // beyond the basic plane: two units
        end = start;
    }
    return text.substr(end);
}

}  // namespace Tavrick::Support
