#include "engine/base/relative_orientation.h"

namespace Vesk::IEnums
{
namespace
{
UInt32 GetQuarterTurns(UInt32 orientation)
{
    switch (orientation)
    {
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    default:
        return 0;
    }
}
} // namespace

UInt32 GetRelativeOrientation(UInt32 reference, UInt32 target)
{
    const UInt32 turns = (GetQuarterTurns(target) + 4 - GetQuarterTurns(reference)) % 4;
    return 1u << turns;
}
} // namespace Vesk::IEnums
