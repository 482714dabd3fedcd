#pragma once

#include "engine/core/Json.h"
