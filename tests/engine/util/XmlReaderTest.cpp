/*
 * Tests a reader that takes a whole document in Load and then hands out one node per Read, with
 * the accessors describing the current node. Malformed text is refused at Load and leaves nothing
 * to read.
 */
#include "engine/util/XmlReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {
// One line per node: "<name", ">name" (end) or "'text'", each with its depth.
std::string Trace(XmlReader& r) {
    std::string out;
    while (r.Read()) {
        out += std::to_string(r.Depth());
        switch (r.NodeType()) {
            case XmlNodeType::Element: out += "<" + r.Name(); break;
            case XmlNodeType::EndElement: out += ">" + r.Name(); break;
            case XmlNodeType::Text: out += "'" + r.Value() + "'"; break;
            // Makes a node of another kind show up in the trace, so the comparison fails instead
            // of passing over it.
            default: out += "?"; break;
        }
        out += " ";
    }
    return out;
}
}  // namespace

TEST(XmlReader, StreamsStartsTextsAndEndsInDocumentOrder) {
    XmlReader r;
    ASSERT_TRUE(r.Load(R"(<?xml version="1.0"?><!-- list --><a x="1"><b>t &amp; u</b><c/><d><![CDATA[<raw>]]></d></a>)"));
    // The declaration and the comment give no nodes, `<c/>` gives both a start and an end, and
    // CDATA arrives as plain text. A text is one level deeper than its element, while an end has
    // the depth of its start.
    EXPECT_EQ(Trace(r), "0<a 1<b 2't & u' 1>b 1<c 1>c 1<d 2'<raw>' 1>d 0>a ");
    EXPECT_FALSE(r.Read());
    EXPECT_EQ(r.NodeType(), XmlNodeType::None);
}

TEST(XmlReader, ReadsAttributesOfTheCurrentStart) {
    XmlReader r;
    ASSERT_TRUE(r.Load(R"(<a x="1" y="two"/>)"));
    ASSERT_TRUE(r.Read());
    EXPECT_EQ(r.GetAttribute("y"), "two");
    EXPECT_EQ(r.GetAttribute("z"), "");
}

TEST(XmlReader, MalformedTextFailsWithAMessageAndNoNodes) {
    XmlReader r;
    EXPECT_FALSE(r.Load("<a><b></a>"));
    EXPECT_FALSE(r.Error().empty());
    EXPECT_FALSE(r.Read());
    EXPECT_FALSE(r.Load(""));
}

TEST(XmlReader, DeepNestingDoesNotExhaustTheStack) {
    std::string deep;
    // Deep enough to endanger a parser or a cleanup that recurses once per level.
    const int depth = 20000;
    for (int i = 0; i < depth; ++i) deep += "<n>";
    for (int i = 0; i < depth; ++i) deep += "</n>";
    XmlReader r;
    ASSERT_TRUE(r.Load(deep));
    int ends = 0;
    while (r.Read())
        if (r.NodeType() == XmlNodeType::EndElement) ++ends;
    EXPECT_EQ(ends, depth);
}
