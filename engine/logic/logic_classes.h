// Binds the logic layer's classes into the logic factory's slots (engine/core/logic_factory.h). Programs that run
// the engine call it once before the engine starts; calling it again does no harm. False when a slot holds another
// class already.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Logic
{
Bool BindLogicClasses();
}
