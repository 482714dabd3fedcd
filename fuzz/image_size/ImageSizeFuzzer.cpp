// Picture headers as downloads and cache files bring them: any bytes give a size within the
// limit or nothing, without reading past the end.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/files/ImageSize.h"
#include "fuzz/common/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr int kLimit = 4096;
    if (auto found = Tavrick::Files::ImageSize(bytes, kLimit)) {
        FUZZ_CHECK(found->first > 0 && found->first <= kLimit, "width out of range");
        FUZZ_CHECK(found->second > 0 && found->second <= kLimit, "height out of range");
    }
    return 0;
}
