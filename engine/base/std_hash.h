// Vesk::StdHash<T>: the hash functor of the engine's maps and key sets.
//   Strings: String::GetHashValue.
//   Integers of up to 32 bits (and enums): the value itself.
//   Pointers and 64-bit values: (low half XOR 0xE2F62FF2) * 17, XOR the high half, in 32-bit arithmetic.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

#include <cstdint>
#include <type_traits>

namespace Vesk
{
namespace HashPrivate
{
inline UInt32 Mix64(UInt64 value)
{
    const UInt32 low = static_cast<UInt32>(value);
    const UInt32 high = static_cast<UInt32>(value >> 32);
    return ((low ^ 0xE2F62FF2u) * 17u) ^ high;
}
} // namespace HashPrivate

template <typename T, typename = void> struct StdHash;

template <> struct StdHash<String, void>
{
    UInt32 operator()(const String& key) const { return key.GetHashValue(); }
};

template <typename T> struct StdHash<T, std::enable_if_t<(std::is_integral_v<T> || std::is_enum_v<T>)&&sizeof(T) <= 4>>
{
    UInt32 operator()(T key) const { return static_cast<UInt32>(key); }
};

template <typename T> struct StdHash<T, std::enable_if_t<(std::is_integral_v<T> || std::is_enum_v<T>)&&sizeof(T) == 8>>
{
    UInt32 operator()(T key) const { return HashPrivate::Mix64(static_cast<UInt64>(key)); }
};

template <typename T> struct StdHash<T*, void>
{
    UInt32 operator()(const T* key) const { return HashPrivate::Mix64(reinterpret_cast<std::uintptr_t>(key)); }
};
} // namespace Vesk
