// The sorter's layout texts as a section of the sublevel layouts' target; the target of its own,
// fuzz_sorter_layout, runs the same check.

#include "fuzz/common/FuzzSections.h"
#include "fuzz/sorter_layout/SorterLayoutFuzz.h"

TAVRICK_FUZZ_SECTION(sorter) { TavrickFuzz::RunSorterLayout(data, size); }
