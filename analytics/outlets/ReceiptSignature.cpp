/*
 * Digs the signature out of a purchase receipt by parsing twice, since Payload is itself a string
 * of JSON text, and throws at the first level that does not fit.
 */
#include "analytics/outlets/ReceiptSignature.h"

#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Record.h"

namespace Tavrick::Analytics {

std::string ReceiptSignature(const std::string& receipt) {
    auto outer = Engine::Json::Parse(receipt);
    if (!outer || !outer->is_object()) throw std::runtime_error("the receipt is not JSON");
    auto payload = outer->find("Payload");
    if (payload == outer->end() || !payload->is_string()) throw std::runtime_error("the receipt has no Payload");
    auto inner = Engine::Json::Parse(payload->get<std::string>());
    if (!inner || !inner->is_object()) throw std::runtime_error("the receipt's Payload is not JSON");
    auto signature = inner->find("signature");
    if (signature == inner->end() || !signature->is_string()) throw std::runtime_error("the receipt has no signature");
    // May be empty: only the type is checked above, so PurchaseSuccess tests for an empty
    // signature itself.
    return signature->get<std::string>();
}

}  // namespace Tavrick::Analytics
