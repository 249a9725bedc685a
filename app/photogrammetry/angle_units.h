// Degrees to radians in the engine's float, for the photogrammetry's scene.
#pragma once

inline constexpr float kFloatRadiansPerDegree = 0.017453292519943295f;
