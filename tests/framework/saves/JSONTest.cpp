/*
 * Checks the two text layers that saves are built from: percent escaping of a record's text, and
 * the JSON writer and reader that carry it. The escape tests run each sample in both directions,
 * while the writer tests feed the written text back through the reader, so a change to one side
 * that the other does not follow shows up here. Conversion and parsing report failure through an
 * empty result, which is why the results are mostly asserted before being dereferenced.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "framework/saves/JSON.h"

using Tavrick::Utils::JSON;
using Tavrick::Utils::UrlEscape;
using Tavrick::Utils::UrlUnescape;

TEST(UrlEscapeTest, ReservedBytesSpacesAndUtf8) {
    // Escaping works byte by byte with lower-case hex digits, so the two bytes C3 A9 become
    // %c3%a9. A space becomes +, hence a literal + has to become %2b or it would read back as a
    // space.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"seen\":true}", "%7b%22seen%22%3atrue%7d"},
        {"a b+c", "a+b%2bc"},
        {"!#$%&'+,/:;<=>?@[\\]^`{|}",
         "%21%23%24%25%26%27%2b%2c%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d"},
        {"-_.~*()09AZaz", "-_.~*()09AZaz"},
        {"\t\n\x7f", "%09%0a%7f"},
        {"caf\xC3\xA9 \xF0\x9F\x94\xA5", "caf%c3%a9+%f0%9f%94%a5"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(UrlEscape(text), escaped);
        EXPECT_EQ(UrlUnescape(escaped), text);
    }
    EXPECT_EQ(UrlUnescape("%E2%82%AC"), "\xE2\x82\xAC") << "upper-case digits read too";
    // A percent sign without two hex digits after it is copied through as plain text: nothing
    // follows it here, and below zz is not hex and %4 has one digit.
    EXPECT_EQ(UrlUnescape("100%"), "100%");
    EXPECT_EQ(UrlUnescape("%zz%4"), "%zz%4");
}

TEST(JsonWriterTest, WritesSaveDictionariesAsValidJson) {
    Engine::Json::OrderedValue data = {{"b", true}, {"list", {1, -2, "x"}}, {"nested", {{"k", false}}}};
    data["text"] = "quote \" back \\ ctl \x01 nl \n";
    auto text = JSON::ConvertToJsonString(data, false);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\"b\":true,\"list\":[1,-2,\"x\"],\"nested\":{\"k\":false},"
              "\"text\":\"quote \\\" back \\\\ ctl \\u0001 nl \\n\"}");
    auto parsed = JSON::Parse(*text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["text"].get<std::string>(), data["text"].get<std::string>());

    // With true the quotes come out escaped, so the result can sit inside another JSON string.
    // Wrapped in quotes and parsed, it gives back the plain document as one string value.
    auto quoted = JSON::ConvertToJsonString({{"a", "b"}}, true);
    EXPECT_EQ(*quoted, "{\\\"a\\\":\\\"b\\\"}");
    auto inner = JSON::Parse("\"" + *quoted + "\"");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->get<std::string>(), "{\"a\":\"b\"}");

    std::string error;
    // A null fails the whole conversion even when nested, and the reason goes to the optional
    // error argument.
    EXPECT_FALSE(JSON::ConvertToJsonString({{"a", {{"b", nullptr}}}}, false, &error));
    EXPECT_FALSE(error.empty());
}

TEST(JsonWriterTest, InvalidUtf8IsReplacedSoTheReaderAcceptsTheDocument) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD, one per maximal invalid subsequence
    // Example of the counting: E2 82 is a valid start of a longer sequence, so cut short it gives
    // one replacement, whereas 80 can't follow E0, so E0 80 80 gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA5 \xF4\x8F\xBF\xBF", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA5 \xF4\x8F\xBF\xBF"},
        {"\xFF", r},
        {"a\x80" "b", "a" + r + "b"},
        {"\xC0\xAF", r + r},                   // overlong
        {"\xE0\x80\x80", r + r + r},           // overlong
        {"\xED\xA0\x80", r + r + r},           // surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},   // above U+10FFFF
        {"\xF5\x80", r + r},
        {"\xE2\x82" "x", r + "x"},             // cut short
        {"\xF0\x9F\x94", r},                   // cut at the end
        {"\xC3" "\"", r + "\""},
        {"\xC3\xA9\xA9\xC3", "\xC3\xA9" + r + r},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        Engine::Json::OrderedValue data;
        // The text is used as key, value and array element, because all three places have to be
        // repaired alike.
        data[text] = text;
        data["list"] = {text};
        auto written = JSON::ConvertToJsonString(data, false);
        ASSERT_TRUE(written);
        auto parsed = JSON::Parse(*written);
        ASSERT_TRUE(parsed) << *written;
        ASSERT_TRUE(parsed->contains(expected));
        EXPECT_EQ((*parsed)[expected].get<std::string>(), expected);
        EXPECT_EQ((*parsed)["list"][0].get<std::string>(), expected);
    }
}
