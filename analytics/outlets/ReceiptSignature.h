#pragma once

#include <string>

namespace Tavrick::Analytics {

/// The store's signature inside a purchase receipt: the member "signature" of the JSON text
/// held under "Payload" of the receipt's JSON. Throws std::runtime_error (naming what is
/// missing, never the receipt) when the receipt is not of that form.
std::string ReceiptSignature(const std::string& receipt);

}  // namespace Tavrick::Analytics
