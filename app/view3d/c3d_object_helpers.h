// What the 3D objects' files share: the kind numbers they test, the engine flags of a shadow-casting item, and the
// ratio of a wanted size to a model's own.
#pragma once

#include "app/view3d/c3d_object.h"

inline constexpr int kLampKind = 12;
inline constexpr int kShadowFlags = 0x840000;

inline bool IsTrailerKind(int kind)
{
    return kind >= C3D_Object::kCarTrailerKind && kind <= C3D_Object::kDrawbarKind;
}

// size / native, or 1 for a model without a size of its own.
inline double SizeRatio(double size, double native)
{
    return native != 0.0 ? size / native : 1.0;
}
