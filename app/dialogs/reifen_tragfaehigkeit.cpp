#include "app/dialogs/reifen_tragfaehigkeit.h"

#include <algorithm>
#include <cmath>

int LoadIndexFromCapacity(double newtons)
{
    if (!(newtons > 0.0))
    {
        return 0;
    }
    return std::max(0, RoundToInt(std::log10(newtons / 9.81 / 45.0) * 80.0));
}

double CapacityFromLoadIndex(double index)
{
    return RoundToInt(std::pow(10.0, index / 80.0) * 45.0 * 9.81);
}
