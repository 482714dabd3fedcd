#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class XmlNodeType { None, Element, EndElement, Text };

/// Reads an XML document as a forward stream of nodes: an element's start, its texts and
/// children, then its end. Every element gets an end node, empty ones (<a/>) included; texts
/// (CDATA as well) come unescaped, comments and processing instructions are skipped.
class XmlReader {
public:
    /// Parses the whole text; false for malformed XML, with the parser's message in `Error()`.
    [[nodiscard]] bool Load(std::string_view text);
    const std::string& Error() const { return error_; }

    /// Moves to the next node; false at the end of the document.
    bool Read();
    XmlNodeType NodeType() const { return current_ ? current_->type : XmlNodeType::None; }
    /// The element's name (start and end nodes); empty for texts.
    const std::string& Name() const;
    /// The text of a text node; empty for elements.
    const std::string& Value() const;
    /// Nesting depth: the root element is 0, its texts and children 1.
    int Depth() const { return current_ ? current_->depth : 0; }
    /// The attribute of the current start node; empty when absent.
    std::string GetAttribute(std::string_view name) const;

private:
    struct Node {
        XmlNodeType type;
        int depth;
        std::string name;
        std::string value;
        std::vector<std::pair<std::string, std::string>> attributes;
    };
    std::vector<Node> nodes_;
    size_t next_ = 0;
    const Node* current_ = nullptr;
    std::string error_;
};

}  // namespace Engine
