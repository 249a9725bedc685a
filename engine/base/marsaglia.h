// The engine's fastest generator: one 32-bit linear congruential step x = 69069 x + 1 per draw.
#pragma once

#include "engine/base/rng.h"

namespace Vesk::Util
{
class Marsaglia : public Rng
{
public:
    // Seeded from the current time.
    Marsaglia();
    explicit Marsaglia(UInt32 seed);

    void Seed(UInt32 seed) override;
    UInt32 Rand() override;

private:
    UInt32 mX;
};
} // namespace Vesk::Util
