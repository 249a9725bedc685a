// The property index that an attribute stores when it sets no property.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
constexpr SInt32 GetInvalidPropertyIndex()
{
    return -1;
}
} // namespace Vesk::Graph
