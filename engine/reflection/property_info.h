// Vesk::PropertyInfo: the typed description of one class property as reflection shows it: its index in the
// class's table, its type by name, what kind of value it is, how many components and elements it has, and its
// default written as text. Descriptors are built once, live until the process ends and never change.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enum.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
struct PropertyInfo
{
    SInt32 index = 0;
    // "Vesk::Float", "Vesk::IEnums::BlendMode", "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ICamera>", ...
    String typeName;
    // A Vesk::IEnums::PropertySemantic value.
    SInt32 semantic = 0;
    // 4 for vectors, 16 for matrices, 1 for everything else (a colour travels as one text).
    SInt32 componentCount = 1;
    SInt32 minCount = 1;
    SInt32 maxCount = 1;
    // 1 on references that must be given (minimum count at least 1).
    SInt32 required = 0;
    // Always the maximum count; kept for the record's shape.
    SInt32 defaultCount = 1;
    // One inner array per default element holding its component texts; empty for references.
    Array<Array<String>> defaults;
    // The registry object of the value's enum type; null for every other type.
    const EnumBase* enumObject = nullptr;
};
} // namespace Vesk
