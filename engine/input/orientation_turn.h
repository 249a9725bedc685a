// How the input devices turn two-dimensional values by an orientation (IEnums::Orientation values: 2 a quarter
// turn clockwise maps (x, y) to (-y, x), 4 half a turn to (-x, -y), 8 a quarter turn counter-clockwise to (y, -x);
// every other value turns nothing), and where they read the orientation from the app configuration.
//
// The app configuration of this engine keeps the rotation the platform reports (OrientationRotation) and the
// screen orientation. The sensors take the rotation as the device orientation; the pointers take the combined
// orientation, the device orientation turned back by the screen orientation, in the same one-bit-per-quarter-turn
// encoding (never 0). Without a configuration nothing turns.
#pragma once

#include "engine/base/types.h"

namespace Vesk
{
class IAppConfiguration;
}

namespace Vesk::Input
{
SInt32 GetDeviceOrientation(const IAppConfiguration* appConfiguration);
SInt32 GetCombinedOrientation(const IAppConfiguration* appConfiguration);
// Whether positions beyond the screen edge reach logic unclamped; false without a configuration.
Bool IsUnclampedMousePositionEnabled(const IAppConfiguration* appConfiguration);

template <typename T> void TurnByOrientation(SInt32 orientation, T x, T y, T& outX, T& outY)
{
    switch (orientation)
    {
    case 2:
        outX = -y;
        outY = x;
        break;
    case 4:
        outX = -x;
        outY = -y;
        break;
    case 8:
        outX = y;
        outY = -x;
        break;
    default:
        outX = x;
        outY = y;
        break;
    }
}
} // namespace Vesk::Input
