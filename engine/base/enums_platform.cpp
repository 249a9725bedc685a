// Registry objects of the platform enums.
#include "engine/base/enum_registration.h"

namespace Vesk
{
extern const UInt32 kEnumTablesPlatform = 1;

VESK_ENUMS_PLATFORM(VESK_REGISTER_ENUM)
} // namespace Vesk
