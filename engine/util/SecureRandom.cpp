/*
 * Fills buffers from OpenSSL's RAND_bytes, in chunks because its length is an int.
 */
#include "engine/util/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/core/Debug.h"

namespace Engine {

bool SecureRandom::Fill(std::span<uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        int chunk = static_cast<int>(std::min<size_t>(out.size() - done, INT_MAX));
        if (RAND_bytes(out.data() + done, chunk) != 1) {
            Debug::LogError("SecureRandom: the system generator failed");
            // Wipes the chunks already filled too, so a failure leaves no partly random buffer.
            std::fill(out.begin(), out.end(), uint8_t{0});
            return false;
        }
        done += static_cast<size_t>(chunk);
    }
    return true;
}

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<uint8_t> out(count);
    // A `count` of 0 also returns empty, so empty means failure only for a larger count.
    if (!Fill(out)) return {};
    return out;
}

}  // namespace Engine
