// Binds the create functions of the texture, frame-buffer, parameter, program, material, camera, light and geometry
// node classes to their class records, so that the graph factory creates them by name.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
Bool BindShadingClasses();
} // namespace Vesk::Graph
