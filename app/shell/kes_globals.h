// Process-wide objects of the application that live from static construction to program exit.
#pragma once

#include "app/view3d/c3d_engine.h"

// The document's 3D scene object. Every document file holds it after the document data; new documents set its
// defaults.
extern C3D_Engine g_3DEngine;
