// The shader module's place in the resource framework: its shader classes fill the rows the framework keeps for
// them in the object factories' creator lists. BindShaderClasses runs while the program starts (and again
// harmlessly when called by hand, as programs and tests that must be sure of it do), before a resource factory is
// first started.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
// True when every shader class took its slot.
Bool BindShaderClasses();
} // namespace Vesk::Resource
