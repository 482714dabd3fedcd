#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tavrick::Support {

/// Hands a prepared mail to the device's mail client through a "mailto:" link.
class EmailUtil {
public:
    /// Opens "mailto:" + email + "?subject=" + escaped subject + "&body=" + escaped body.
    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    /// The text's UTF-8 bytes percent-encoded, blanks as "%20" (never "+").
    static std::string MyEscapeURL(std::string_view text);
    /// Length of the text in 16-bit text units, the unit mail limits count in.
    static size_t Utf16Length(std::string_view text);
    /// The end of the text holding at most `maxUnits` 16-bit units, cut between characters: a
    /// character of two units that the cut would split is kept whole. The whole text when shorter.
    static std::string_view Utf16Tail(std::string_view text, size_t maxUnits);
};

}  // namespace Tavrick::Support
