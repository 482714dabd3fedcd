#include <gtest/gtest.h>

#include "framework/utils/HashString.h"

using Tavrick::Utils::HashString;

TEST(HashString, MatchesTheMd5TestSuite) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // RFC 1321, appendix A.5.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(HashString::Hash(c.text), c.digest) << c.text;
}

TEST(HashString, CharactersOutsideAsciiHashAsQuestionMarks) {
    EXPECT_EQ(HashString::Hash("caf\xC3\xA9.png"), HashString::Hash("caf?.png"));
    EXPECT_EQ(HashString::Hash("\xE2\x82\xAC"), HashString::Hash("?"));  // euro sign
    // Outside the 16-bit range a character is two UTF-16 units, so two marks.
    EXPECT_EQ(HashString::Hash("a\xF0\x9F\x98\x80"
                               "b"),
              HashString::Hash("a??b"));
    // A broken sequence: one mark per stray byte.
    EXPECT_EQ(HashString::Hash("x\xC3"), HashString::Hash("x?"));
    EXPECT_NE(HashString::Hash("caf\xC3\xA9"), HashString::Hash("cafe"));
}
