// Base of the engine's pseudo-random generators. A sequence depends only on the seed, never on the C library;
// this class turns the raw 32-bit draws of a generator into booleans, ranged integers and reals and weighted
// choices, the same way for every generator.
#pragma once

#include "engine/base/types.h"

#include <span>

namespace Vesk::Util
{
class Rng
{
public:
    virtual ~Rng();
    virtual void Seed(UInt32 seed) = 0;
    virtual UInt32 Rand() = 0;

    // True when bit 31 of one draw is set.
    Bool RandBool();
    // From min(a, b) to max(a, b), both ends included; the full range returns the lower end plus the raw draw.
    SInt32 RandSInt(SInt32 a, SInt32 b);
    UInt32 RandUInt(UInt32 a, UInt32 b);
    // From min(a, b) to max(a, b), both ends possible.
    Float RandReal(Float a, Float b);
    // From min(a, b) up to max(a, b), the upper end excluded up to rounding; takes two draws.
    Double RandDouble(Double a, Double b);
    // Index of a weight chosen with probability proportional to it; -1, without drawing, when the weights sum
    // to 0 (or there are none).
    SInt32 RandWeighted(std::span<const UInt32> weights);
    // As RandWeighted, then the chosen weight becomes 0: a draw without replacement.
    SInt32 RandWeightedTake(std::span<UInt32> weights);
    // As RandWeighted, then the chosen weight is lowered by the amount, to no less than 0.
    SInt32 RandWeightedReduce(std::span<UInt32> weights, UInt32 amount);

protected:
    // The seed of the generators constructed without one: the nanoseconds of the current time (0 to 999,999,999).
    static UInt32 GetTimeSeed();

    // L(x) = 69069 x + 1 modulo 2^32, which also fills the state words of the table generators.
    static UInt32 NextCongruential(UInt32 x) { return x * 69069u + 1u; }
    // The seeding of the table generators: word j becomes L^(j+1)(seed), so word 0 is 69069 seed + 1.
    static void FillCongruential(std::span<UInt32> words, UInt32 seed);
};

// The base of the table generators: kWords state words and the index of the next word, seeded by FillCongruential
// with the index back at 0. The generator itself gives only Rand.
template <UInt32 kWords> class WordTableRng : public Rng
{
public:
    static constexpr UInt32 kWordCount = kWords;

    // Seeded from the current time.
    WordTableRng() { WordTableRng::Seed(GetTimeSeed()); }
    explicit WordTableRng(UInt32 seed) { WordTableRng::Seed(seed); }

    // Word j becomes L^(j+1)(seed) with L(x) = 69069 x + 1; the word index returns to 0.
    void Seed(UInt32 seed) override
    {
        mIndex = 0;
        FillCongruential(mWords, seed);
    }

protected:
    UInt32 mIndex = 0;
    UInt32 mWords[kWords] = {};
};
} // namespace Vesk::Util
