#pragma once

#include "engine/core/Record.h"

/// The bought level of one truck upgrade, saved under the upgrade's id.
struct UpgradeSave {
    int level = 0;

    TAVRICK_RECORD(level)
};
