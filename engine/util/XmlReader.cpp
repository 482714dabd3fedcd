/*
 * Parses a whole document with pugixml, flattens its tree into a list of nodes, and lets the
 * caller step through that list. Load must succeed before Read yields anything, and the accessors
 * describe the node the last Read reached. The nodes copy their strings, because the pugixml
 * document ends with Load.
 */
#include "engine/util/XmlReader.h"

#include <pugixml.hpp>

namespace Engine {

namespace {
const std::string kEmpty;
}  // namespace

bool XmlReader::Load(std::string_view text) {
    nodes_.clear();
    next_ = 0;
    current_ = nullptr;
    error_.clear();

    pugi::xml_document doc;
    // With parse_ws_pcdata_single, text of white space alone is kept only where it is its
    // element's sole child, so indentation between elements yields no nodes.
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        error_ = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return false;
    }

    // Walk without recursion (deep documents must not exhaust the stack); an element's end
    // node follows its children.
    struct Frame {
        pugi::xml_node node;
        int depth;
        bool closing;
    };
    std::vector<Frame> stack;
    // Pushed last to first, so the first child is popped first.
    for (pugi::xml_node child = doc.last_child(); child; child = child.previous_sibling())
        stack.push_back({child, 0, false});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        if (f.closing) {
            nodes_.push_back(Node{XmlNodeType::EndElement, f.depth, f.node.name(), {}, {}});
            continue;
        }
        switch (f.node.type()) {
            case pugi::node_element: {
                Node start{XmlNodeType::Element, f.depth, f.node.name(), {}, {}};
                for (pugi::xml_attribute a : f.node.attributes()) start.attributes.emplace_back(a.name(), a.value());
                nodes_.push_back(std::move(start));
                // Pushed before the children, so it is popped after them: an element a holding
                // text x and an empty b gives a, x, b, end b, end a.
                stack.push_back({f.node, f.depth, true});
                for (pugi::xml_node child = f.node.last_child(); child; child = child.previous_sibling())
                    stack.push_back({child, f.depth + 1, false});
                break;
            }
            case pugi::node_pcdata:
            case pugi::node_cdata:
                nodes_.push_back(Node{XmlNodeType::Text, f.depth, {}, f.node.value(), {}});
                break;
            default:
                break;
        }
    }
    return true;
}

bool XmlReader::Read() {
    if (next_ >= nodes_.size()) {
        current_ = nullptr;
        return false;
    }
    current_ = &nodes_[next_++];
    return true;
}

const std::string& XmlReader::Name() const { return current_ ? current_->name : kEmpty; }

const std::string& XmlReader::Value() const { return current_ ? current_->value : kEmpty; }

std::string XmlReader::GetAttribute(std::string_view name) const {
    if (!current_) return {};
    for (const auto& [k, v] : current_->attributes)
        if (k == name) return v;
    // An absent attribute and an empty one look the same to the caller.
    return {};
}

}  // namespace Engine
