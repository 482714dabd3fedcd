/*
 * Computes MD5 through OpenSSL and prints digests as hex; a failed digest is logged and comes back
 * as all zeros, with no other sign to the caller.
 */
#include "engine/util/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Debug.h"

namespace Engine {

Md5::Digest Md5::Compute(std::string_view data) {
    Digest out{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, EVP_md5(), nullptr) != 1 || length != out.size()) {
        Debug::LogError("Md5: digest failed");
        out.fill(0);
    }
    return out;
}

std::string Md5::ToHex(const Digest& digest, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High nibble first, with leading zeros kept: 0x0A gives "0a", so a digest is 32
        // characters.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

}  // namespace Engine
