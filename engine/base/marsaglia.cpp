#include "engine/base/marsaglia.h"

namespace Vesk::Util
{
Marsaglia::Marsaglia() : mX(GetTimeSeed()) {}

Marsaglia::Marsaglia(UInt32 seed) : mX(seed) {}

void Marsaglia::Seed(UInt32 seed)
{
    mX = seed;
}

UInt32 Marsaglia::Rand()
{
    mX = NextCongruential(mX);
    return mX;
}
} // namespace Vesk::Util
