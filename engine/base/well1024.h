// WELL1024a of Panneton, L'Ecuyer and Matsumoto: 32 state words, period 2^1024 - 1.
#pragma once

#include "engine/base/rng.h"

namespace Vesk::Util
{
class Well1024 : public WordTableRng<32>
{
public:
    using WordTableRng::WordTableRng;

    UInt32 Rand() override;
};
} // namespace Vesk::Util
