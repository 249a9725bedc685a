// Binds the create functions of the animation layer's controller and node classes to their class records, so that
// the graph factory creates them by name. Programs call it once before the graph factory registers the records.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Graph
{
Bool BindAnimationClasses();
} // namespace Vesk::Graph
