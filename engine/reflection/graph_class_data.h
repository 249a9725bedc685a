// The data behind ClassTree: the class rows and, per family of classes, the attribute rows of each class with an
// attribute table of its own, written as the class vocabularies are documented. Not for use outside the records.
#pragma once

#include "engine/base/types.h"
#include "engine/reflection/graph_class_id.h"
#include "engine/reflection/graph_class_tree.h"

#include <span>

namespace Vesk::Graph::ClassData
{
// Property column: no property set (the handler acts in code alone; the mask is 0 then).
inline constexpr SInt32 kNone = -1;
// Element column.
inline constexpr SInt32 kList = -1;
inline constexpr SInt32 kSingle = -2;
// All-components column.
inline constexpr SInt32 kAll = -1;

// Vector component masks.
inline constexpr UInt32 kX = 1;
inline constexpr UInt32 kY = 2;
inline constexpr UInt32 kZ = 4;
inline constexpr UInt32 kW = 8;
inline constexpr UInt32 kXy = 3;
inline constexpr UInt32 kXyz = 7;

// One attribute in id order: {name, property, mask[, element[, all components]]}.
struct AttributeRow
{
    const Char* mName;
    SInt32 mProperty;
    UInt32 mMask;
    SInt32 mElement = 0;
    SInt32 mAllComponents = 0;
};

struct ClassAttributes
{
    ClassId mId;
    std::span<const AttributeRow> mRows;
};

std::span<const ClassRow> GetClassRows();

// One list per documented family of classes.
std::span<const ClassAttributes> GetStructuralAttributes();
std::span<const ClassAttributes> GetStateAttributes();
std::span<const ClassAttributes> GetGeometryAttributes();
std::span<const ClassAttributes> GetTextureAttributes();
std::span<const ClassAttributes> GetShadingAttributes();
std::span<const ClassAttributes> GetCameraAttributes();
std::span<const ClassAttributes> GetAnimationAttributes();
std::span<const ClassAttributes> GetPhysicsAudioAttributes();
} // namespace Vesk::Graph::ClassData
