// The texture units a shader's samplers may be bound to, in every shading language the engine reads.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
inline constexpr UInt32 kShaderTextureUnits = 8;
} // namespace Vesk::Resource
