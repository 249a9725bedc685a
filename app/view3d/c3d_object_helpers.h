// What the 3D objects' files share: the kind number of a lamp and the engine flags of a shadow-casting item.
#pragma once

#include "app/view3d/c3d_object.h"

inline constexpr int kLampKind = 12;
inline constexpr int kShadowFlags = 0x840000;
