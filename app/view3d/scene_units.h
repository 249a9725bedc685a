// The units between the document and the 3D scene: the document keeps lengths in centimetres and angles in
// degrees, the scene works in metres and, where it computes, in radians.
#pragma once

inline constexpr double kCentimetresPerMetre = 100.0;
inline constexpr double kHalfCentimetresPerMetre = 50.0;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
