#include "engine/base/tt800.h"

namespace Vesk::Util
{
namespace
{
constexpr UInt32 kOffset = 7;
constexpr UInt32 kTwist = 0x8EBFD028u;
} // namespace

UInt32 TT800::Rand()
{
    const UInt32 k = mIndex;
    const UInt32 y = mWords[k];
    mWords[k] = mWords[(k + kOffset) % kWordCount] ^ (y >> 1) ^ ((y & 1u) ? kTwist : 0u);
    mIndex = (k + 1) % kWordCount;
    UInt32 t = mWords[k];
    t ^= (t << 7) & 0x2B5B2500u;
    t ^= (t << 15) & 0xDB8B0000u;
    t ^= t >> 16;
    return t;
}
} // namespace Vesk::Util
