/*
 * Tests the digest, Base64, random-byte and GUID helpers with known vectors, round trips and
 * malformed input. The tests share no state, and decoding or parsing signals a refusal with an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/util/Base64.h"
#include "engine/util/Guid.h"
#include "engine/util/Md5.h"
#include "engine/util/SecureRandom.h"

using namespace Engine;

TEST(Md5, KnownDigestsInBothCases) {
    EXPECT_EQ(Md5::HexOf(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::HexOf("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::HexOf("The quick brown fox jumps over the lazy dog", true), "9E107D9D372BB6826BD81D3542A419D6");
    // The explicit length keeps the NUL and the byte after it; a digest that stopped at the NUL
    // would equal that of "a".
    std::string withNul("a\0b", 3);
    EXPECT_NE(Md5::HexOf(withNul), Md5::HexOf("a"));
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // Lengths of one, two and three bytes give two, one and no padding signs. The last pair covers
    // a NUL and bytes above 0x7f.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\0", 3), "//4A"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto back = Base64::Decode(encoded);
        ASSERT_TRUE(back.has_value()) << encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, RejectsTextThatIsNotPaddedBase64) {
    // Covers wrong length, a trailing newline, a character outside the alphabet, misplaced padding
    // and padding left out.
    for (const char* bad : {"Zg=", "Zm9v\n", "Zm9*", "Z===", "====", "Zm9vYg"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST(SecureRandom, GivesDistinctBytesOfTheAskedLength) {
    auto a = SecureRandom::Bytes(32), b = SecureRandom::Bytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(SecureRandom::Bytes(0).empty());
}

TEST(Guid, NewGuidsAreVersion4InTheHyphenatedForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string s = Guid::NewGuid().ToString();
        ASSERT_EQ(s.size(), 36u);
        EXPECT_EQ(s[8], '-');
        EXPECT_EQ(s[13], '-');
        EXPECT_EQ(s[18], '-');
        EXPECT_EQ(s[23], '-');
        EXPECT_EQ(s[14], '4');
        // The top two bits of this digit are fixed to 10, which leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos);
        EXPECT_EQ(s.find_first_not_of("0123456789abcdef-"), std::string::npos);
        seen.insert(s);
    }
    // The set drops duplicates, so a repeated GUID would make it smaller than 200.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Guid, ParsesItsOwnTextAndRefusesOthers) {
    Guid g = Guid::NewGuid();
    auto back = Guid::TryParse(g.ToString());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, g);
    EXPECT_TRUE(Guid::TryParse("6F9619FF-8B86-D011-B42D-00C04FC964FF").has_value());
    // The last entry still has 36 characters, but its first hyphen is one place early, so a length
    // test alone would let it through.
    for (const char* bad : {"", "6f9619ff8b86d011b42d00c04fc964ff", "6f9619ff-8b86-d011-b42d-00c04fc964fg",
                            "6f9619f-f8b86-d011-b42d-00c04fc964ff"})
        EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
    EXPECT_TRUE(Guid().IsEmpty());
}
