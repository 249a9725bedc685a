// TT800, the twisted GFSR generator of Matsumoto and Kurita (25 words, offset 7, with tempering). Each draw renews
// one word and returns it tempered, so the first draw is already a renewed word: sequences differ from the
// published reference program, which first outputs its seed words.
#pragma once

#include "engine/base/rng.h"

namespace Vesk::Util
{
class TT800 : public Rng
{
public:
    static constexpr UInt32 kWordCount = 25;

    // Seeded from the current time.
    TT800();
    explicit TT800(UInt32 seed);

    // Word j becomes L^(j+1)(seed) with L(x) = 69069 x + 1; the word index returns to 0.
    void Seed(UInt32 seed) override;
    UInt32 Rand() override;

private:
    UInt32 mIndex;
    UInt32 mWords[kWordCount];
};
} // namespace Vesk::Util
