// Binds the network module's classes into the engine core's net factory. Called once before the factory is used;
// binding again succeeds.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Net
{
Bool BindNetClasses();
}
