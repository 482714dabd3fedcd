// The sublevel kinds' yard and road layouts (one section file per kind beside this one) share
// this entry point: an input "<kind>\n<layout text>" runs that kind's section.

#include "fuzz/common/FuzzSections.h"
#include "fuzz/common/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TavrickFuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TavrickFuzz::RunSection(data, size);
    return 0;
}
