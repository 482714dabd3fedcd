#pragma once

#include <string>
#include <string_view>

namespace Tavrick::Utils {

/// The name of cached files and their database records.
class HashString {
public:
    /// MD5 of the text's ASCII bytes, every character outside ASCII taken as '?', as 32
    /// lower-case hex digits. The text is UTF-8; a character beyond the 16-bit range counts as
    /// two characters, as in the UTF-16 strings the cache names were first made from. Changing
    /// any of this renames every file already cached.
    static std::string Hash(std::string_view _string);
};

}  // namespace Tavrick::Utils
