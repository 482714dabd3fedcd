// The SDK's XML configuration and the XML reader under it: any text reads or is refused, and a
// document read gives a well-nested stream of nodes.

#include <vector>

#include "engine/util/XmlReader.h"
#include "eventsdk/ConfigurationTRD.h"
#include "fuzz/common/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = TavrickFuzz::Text(data, size);
    (void)TavrickDL::ConfigurationTRD::FromXml(text);

    Engine::XmlReader reader;
    if (!reader.Load(text)) {
        FUZZ_CHECK(!reader.Error().empty(), "a refused document without a reason");
        return 0;
    }
    std::vector<std::string> open;  // names of the elements around the current node
    while (reader.Read()) {
        const int depth = reader.Depth();
        switch (reader.NodeType()) {
            case Engine::XmlNodeType::Element:
                FUZZ_CHECK(depth == static_cast<int>(open.size()), "an element at the wrong depth");
                (void)reader.GetAttribute("id");
                open.push_back(reader.Name());
                break;
            case Engine::XmlNodeType::EndElement:
                FUZZ_CHECK(!open.empty() && open.back() == reader.Name(), "an end that closes no open element");
                open.pop_back();
                FUZZ_CHECK(depth == static_cast<int>(open.size()), "an end at the wrong depth");
                break;
            case Engine::XmlNodeType::Text:
                FUZZ_CHECK(depth == static_cast<int>(open.size()), "a text at the wrong depth");
                break;
            default:
                FUZZ_CHECK(false, "a node of no kind");
        }
    }
    FUZZ_CHECK(open.empty(), "elements left open at the end");
    return 0;
}
