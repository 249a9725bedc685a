// Registry objects of the logic enums.
#include "engine/base/enum_registration.h"

namespace Vesk
{
extern const UInt32 kEnumTablesLogic = 1;

VESK_ENUMS_LOGIC(VESK_REGISTER_ENUM)
} // namespace Vesk
