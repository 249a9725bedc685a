// Integer, handle and message types shared with the window layer underneath.
#pragma once

#include "platform/win32/win_types.h"
