/*
 * Reads the SDK's settings from XML in one forward pass. An element directly under the root opens
 * a field, text one level deeper is collected, and the closing tag stores it. Fields that do not
 * appear keep the defaults of the struct, unknown names are ignored, and a repeated field takes
 * its last value.
 */
#include "eventsdk/ConfigurationTRD.h"

#include <charconv>

#include "engine/util/XmlReader.h"

namespace TavrickDL {

std::optional<ConfigurationTRD> ConfigurationTRD::FromXml(std::string_view xml) {
    Engine::XmlReader reader;
    if (!reader.Load(xml)) return std::nullopt;
    if (!reader.Read() || reader.NodeType() != Engine::XmlNodeType::Element || reader.Name() != "configuration")
        return std::nullopt;
    ConfigurationTRD c;
    std::string field, text;
    while (reader.Read()) {
        if (reader.Depth() == 1 && reader.NodeType() == Engine::XmlNodeType::Element) {
            field = reader.Name();
            text.clear();
        } else if (reader.Depth() == 2 && reader.NodeType() == Engine::XmlNodeType::Text) {
            // Appended, so a value that arrives as several text nodes is joined.
            text += reader.Value();
        } else if (reader.Depth() == 1 && reader.NodeType() == Engine::XmlNodeType::EndElement) {
            if (field == "environmentKeyDev") c.environmentKeyDev = text;
            else if (field == "environmentKeyLive") c.environmentKeyLive = text;
            else if (field == "collectUrl") c.collectUrl = text;
            else if (field == "hashSecret") c.hashSecret = text;
            else if (field == "clientVersion") c.clientVersion = text;
            else if (field == "environmentKey") {
                auto r = std::from_chars(text.data(), text.data() + text.size(), c.environmentKey);
                // The number must fill the whole text: "12x" stops at the "x" and "" holds no
                // number, so either rejects the entire document.
                if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
            } else if (field == "useApplicationVersion") {
                // Only these exact lower-case words pass; "True" or "1" rejects the document.
                if (text == "true") c.useApplicationVersion = true;
                else if (text == "false") c.useApplicationVersion = false;
                else return std::nullopt;
            }
            field.clear();
        }
    }
    return c;
}

}  // namespace TavrickDL
