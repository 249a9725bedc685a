// The setters of the node classes' slot and unit numbers, which have an upper bound: the value is stored only when it
// is not above the bound; above it the setter answers false and changes nothing. A negative slot is stored (the
// passes ignore it).
#pragma once

#include "engine/base/types.h"

#include <type_traits>

namespace Vesk::Graph
{
template <class T> Bool SetAtMost(T& field, T value, std::type_identity_t<T> maximum)
{
    if (value > maximum)
    {
        return false;
    }
    field = value;
    return true;
}
} // namespace Vesk::Graph
