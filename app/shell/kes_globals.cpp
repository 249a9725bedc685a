#include "app/shell/kes_globals.h"

C3D_Engine g_3DEngine;
