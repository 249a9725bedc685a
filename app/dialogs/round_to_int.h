// The program's one rounding rule from floating point to whole numbers, used by the dialogs, the 2D views, the
// collision view and the 3D scene alike.
#pragma once

// Rounds halves (and values up to 1e-9 below a half) away from zero. Results beyond the int range saturate; NaN
// gives 0.
int RoundToInt(double x);
