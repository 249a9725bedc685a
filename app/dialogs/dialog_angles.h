// The angle units the dialogs convert between.
#pragma once

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kGradProRad = 57.29577951308232;
