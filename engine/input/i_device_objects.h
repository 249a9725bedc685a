// The interfaces of the input and output modules' handlers as the engine core's input and output factories hand
// them out: the input device handler, the touchable handler and the output device handler.
#pragma once

#include "engine/input/i_device_handler.h"
#include "engine/input/i_output_device_handler.h"
#include "engine/input/i_touchable_handler.h"
