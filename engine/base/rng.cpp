#include "engine/base/rng.h"

#include "engine/base/time.h"

namespace Vesk::Util
{
Rng::~Rng() = default;

Bool Rng::RandBool()
{
    return (Rand() & 0x80000000u) != 0;
}

SInt32 Rng::RandSInt(SInt32 a, SInt32 b)
{
    const SInt32 lo = a < b ? a : b;
    const SInt32 hi = a < b ? b : a;
    const UInt64 span = static_cast<UInt64>(static_cast<SInt64>(hi) - lo + 1);
    const UInt32 offset = static_cast<UInt32>((static_cast<UInt64>(Rand()) * span) >> 32);
    return static_cast<SInt32>(static_cast<UInt32>(lo) + offset);
}

UInt32 Rng::RandUInt(UInt32 a, UInt32 b)
{
    const UInt32 lo = a < b ? a : b;
    const UInt32 hi = a < b ? b : a;
    const UInt64 span = static_cast<UInt64>(hi) - lo + 1;
    return lo + static_cast<UInt32>((static_cast<UInt64>(Rand()) * span) >> 32);
}

Float Rng::RandReal(Float a, Float b)
{
    const Float hi = a > b ? a : b;
    const Float lo = a > b ? b : a;
    const Double r = Rand();
    return static_cast<Float>(r * static_cast<Double>(hi - lo) / 4294967295.0) + lo;
}

Double Rng::RandDouble(Double a, Double b)
{
    const Double hi = a > b ? a : b;
    const Double lo = a > b ? b : a;
    const UInt64 high = Rand();
    const UInt64 low = Rand();
    const UInt64 u = (high << 32) | low;
    return (static_cast<Double>(u) * (hi - lo)) * 0x1p-64 + lo;
}

SInt32 Rng::RandWeighted(std::span<const UInt32> weights)
{
    UInt32 total = 0;
    for (UInt32 weight : weights)
    {
        total += weight;
    }
    if (total == 0)
    {
        return -1;
    }
    UInt32 t = static_cast<UInt32>((static_cast<UInt64>(Rand()) * total) >> 32);
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        if (weights[i] == 0)
        {
            continue;
        }
        if (t < weights[i])
        {
            return static_cast<SInt32>(i);
        }
        t -= weights[i];
    }
    return -1;
}

SInt32 Rng::RandWeightedTake(std::span<UInt32> weights)
{
    const SInt32 index = RandWeighted(weights);
    if (index >= 0)
    {
        weights[index] = 0;
    }
    return index;
}

SInt32 Rng::RandWeightedReduce(std::span<UInt32> weights, UInt32 amount)
{
    const SInt32 index = RandWeighted(weights);
    if (index >= 0)
    {
        weights[index] = weights[index] > amount ? weights[index] - amount : 0;
    }
    return index;
}

UInt32 Rng::GetTimeSeed()
{
    return static_cast<UInt32>(System::Time::GetNow().GetNanoSeconds());
}

void Rng::FillCongruential(std::span<UInt32> words, UInt32 seed)
{
    UInt32 x = seed;
    for (UInt32& word : words)
    {
        x = NextCongruential(x);
        word = x;
    }
}
} // namespace Vesk::Util
