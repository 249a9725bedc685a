#include "engine/base/well1024.h"

namespace Vesk::Util
{
namespace
{
constexpr UInt32 kM1 = 3;
constexpr UInt32 kM2 = 24;
constexpr UInt32 kM3 = 10;
constexpr UInt32 kMask = Well1024::kWordCount - 1;
} // namespace

UInt32 Well1024::Rand()
{
    const UInt32 i = mIndex;
    const UInt32 z0 = mWords[(i + 31) & kMask];
    const UInt32 m1 = mWords[(i + kM1) & kMask];
    const UInt32 m2 = mWords[(i + kM2) & kMask];
    const UInt32 m3 = mWords[(i + kM3) & kMask];
    const UInt32 z1 = mWords[i] ^ m1 ^ (m1 >> 8);
    const UInt32 z2 = m2 ^ (m2 << 19) ^ m3 ^ (m3 << 14);
    mWords[i] = z1 ^ z2;
    mWords[(i + 31) & kMask] = z0 ^ (z0 << 11) ^ z1 ^ (z1 << 7) ^ z2 ^ (z2 << 13);
    mIndex = (i + 31) & kMask;
    return mWords[mIndex];
}
} // namespace Vesk::Util
