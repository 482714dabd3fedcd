/*
 * Hands each input unchanged to RunSorterLayout, after Quiet has run once at start-up.
 */
#include "fuzz/common/FuzzSupport.h"
#include "fuzz/sorter_layout/SorterLayoutFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TavrickFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TavrickFuzz::RunSorterLayout(data, size);
    return 0;
}
