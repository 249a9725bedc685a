#include "app/dialogs/round_to_int.h"

#include <climits>
#include <cmath>

int RoundToInt(double x)
{
    const double rounded = x < 0.0 ? -std::floor(0.500000001 - x) : std::floor(x + 0.500000001);
    if (std::isnan(rounded))
    {
        return 0;
    }
    if (rounded >= static_cast<double>(INT_MAX))
    {
        return INT_MAX;
    }
    if (rounded <= static_cast<double>(INT_MIN))
    {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}
