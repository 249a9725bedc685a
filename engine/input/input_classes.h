// Binds the input module's handler classes (the input device handler, the touchable handler and the output device
// handler) into the engine core's input and output factories, so that the engine's device handler makes them.
// Calling it again does no harm; false when a slot holds another class.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Input
{
Bool BindInputClasses();
}
