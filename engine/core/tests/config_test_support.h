// Helpers for the configuration tests: a value different from a given one, of every item type, and a readable
// comparison of item values.
#pragma once

#include "engine/base/string.h"
#include "engine/base/time.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace Vesk::Util::Testing
{
template <class T> T Other(const T& value)
{
    if constexpr (std::is_same_v<T, String>)
    {
        return value + "x";
    }
    else if constexpr (std::is_same_v<T, System::Time>)
    {
        return value + System::Time(UInt64(1));
    }
    else if constexpr (std::is_same_v<T, Bool>)
    {
        return !value;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return static_cast<T>(static_cast<UInt32>(value) + 1);
    }
    else
    {
        return static_cast<T>(value + 1);
    }
}

template <class T> void ExpectValue(const T& actual, const T& expected, const char* item)
{
    if constexpr (std::is_same_v<T, String>)
    {
        EXPECT_TRUE(actual == expected) << item << ": \"" << std::string(actual.Begin(), actual.GetLength())
                                        << "\" instead of \"" << std::string(expected.Begin(), expected.GetLength())
                                        << "\"";
    }
    else if constexpr (std::is_same_v<T, System::Time>)
    {
        EXPECT_TRUE(actual == expected) << item;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        EXPECT_EQ(static_cast<UInt32>(actual), static_cast<UInt32>(expected)) << item;
    }
    else
    {
        EXPECT_EQ(actual, expected) << item;
    }
}
} // namespace Vesk::Util::Testing
