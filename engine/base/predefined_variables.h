// The descriptor tables of the predefined shader variables that the back ends hand to their shader techniques:
// one row per uniform or vertex attribute with its type, its name in shader source and its array-element name.
// The rows are built once, on first use, from the item tables of the enum registry.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Video
{
struct PredefinedVariableInfo
{
    SInt32 item;           // the UniformItem or AttributeItem value
    SInt32 type;           // the UniformType of a uniform, the default AttributeType of an attribute
    const Char* name;      // the name in shader source
    const Char* arrayName; // the name as an element of an array, or null
};

struct PredefinedVariableTable
{
    const PredefinedVariableInfo* rows;
    UInt32 count;
};

namespace GlEs20
{
// 176 rows: the uniform items 0 to 133 in the enum's table order (light by light), the two time items, the 32
// shadow matrices in table order and the eight shadow split distances. Neither the bone matrices 24 to 63 nor
// CUSTOM are in it.
const PredefinedVariableTable& GetPredefinedUniforms();
// 15 rows: the attribute items 0 to 14.
const PredefinedVariableTable& GetPredefinedAttributes();
} // namespace GlEs20

namespace Dx90
{
// 134 rows: the uniform items 0 to 133 in the enum's table order, ending with BONE_MATRIX_23.
const PredefinedVariableTable& GetPredefinedUniforms();
} // namespace Dx90
} // namespace Vesk::Video
