// The descriptor tables of the predefined shader variables that the GL ES and Direct3D 9 shader programs hand to
// their shader techniques, built from the item tables of enum_items.h.
#pragma once

#include "engine/base/types.h"

#include <array>

namespace Vesk::Video
{
struct PredefinedVariableInfo
{
    SInt32 item;           // UniformItem or AttributeItem value
    SInt32 type;           // UniformType of a uniform, default AttributeType of an attribute
    const Char* name;      // name in shader source
    const Char* arrayName; // name as an array element, or null
};

// The tables keep the names their description gives them.
// NOLINTBEGIN(readability-identifier-naming)
namespace GlEs20
{
// Uniform items 0 to 133 in the enum's table order, then 175, 176, the 32 shadow matrices in table order and 209
// to 216; the bone matrices above 23 and CUSTOM are not in it.
extern const std::array<PredefinedVariableInfo, 176> PredefinedUniforms;
// Attribute items 0 to 14.
extern const std::array<PredefinedVariableInfo, 15> PredefinedAttributes;
} // namespace GlEs20

namespace Dx90
{
// Uniform items 0 to 133 in the enum's table order.
extern const std::array<PredefinedVariableInfo, 134> PredefinedUniforms;
} // namespace Dx90
// NOLINTEND(readability-identifier-naming)
} // namespace Vesk::Video
