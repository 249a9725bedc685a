// Vesk::PropertyDefinition<T>: the one place where a class property's index and default value are written down.
// The class's constructor and reset take the default from it, its property table the index and the default as
// text, its attribute table the index. A list property holds all of its elements, also where they are equal.
#pragma once

#include "engine/base/types.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Vesk
{
template <typename T> struct PropertyDefinition
{
    SInt32 index;
    T defaultValue;
};

// The value of a list property: always exactly N elements.
template <typename T, SInt32 N> using PropertyList = std::array<T, static_cast<std::size_t>(N)>;

// A reference to a node of graph interface I, or to a resource of resource interface I. References have no
// default; the definition carries an all-zero word that nothing reads.
template <typename I> struct NodeTargetProperty
{
    UInt32 unused = 0;
};

template <typename I> struct ResourceTargetProperty
{
    UInt32 unused = 0;
};

// A list default: one value repeated N times, or exactly N values given in order.
template <typename T, SInt32 N, typename... Values> constexpr PropertyList<T, N> MakePropertyList(Values&&... values)
{
    if constexpr (sizeof...(Values) == 1)
    {
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return PropertyList<T, N>{{(static_cast<void>(I), T(values...))...}};
        }
        (std::make_index_sequence<static_cast<std::size_t>(N)>());
    }
    else
    {
        static_assert(sizeof...(Values) == static_cast<std::size_t>(N), "a list default names every element");
        return PropertyList<T, N>{{T(std::forward<Values>(values))...}};
    }
}
} // namespace Vesk
