// Compiles the umbrella header on its own, so that every part stays self-contained.
#include "platform/win32/windows.h"
