// TT800, the twisted GFSR generator of Matsumoto and Kurita (25 words, offset 7, with tempering). Each draw renews
// one word and returns it tempered, so the first draw is already a renewed word: sequences differ from the
// published reference program, which first outputs its seed words.
#pragma once

#include "engine/base/rng.h"

namespace Vesk::Util
{
class TT800 : public WordTableRng<25>
{
public:
    using WordTableRng::WordTableRng;

    UInt32 Rand() override;
};
} // namespace Vesk::Util
