// All enum types of the engine (Vesk::IEnums) and their registry accessors.
#pragma once

#include "engine/base/enums_graph.h"
#include "engine/base/enums_logic.h"
#include "engine/base/enums_platform.h"

#define VESK_ENUMS_ALL(X) VESK_ENUMS_PLATFORM(X) VESK_ENUMS_GRAPH(X) VESK_ENUMS_LOGIC(X)
