// WELL1024a of Panneton, L'Ecuyer and Matsumoto: 32 state words, period 2^1024 - 1.
#pragma once

#include "engine/base/rng.h"

namespace Vesk::Util
{
class Well1024 : public Rng
{
public:
    static constexpr UInt32 kWordCount = 32;

    // Seeded from the current time.
    Well1024();
    explicit Well1024(UInt32 seed);

    // Word j becomes L^(j+1)(seed) with L(x) = 69069 x + 1; the word index returns to 0.
    void Seed(UInt32 seed) override;
    UInt32 Rand() override;

private:
    UInt32 mIndex;
    UInt32 mWords[kWordCount];
};
} // namespace Vesk::Util
