// Registry objects of the graph enums.
#include "engine/base/enum_registration.h"

namespace Vesk
{
extern const UInt32 kEnumTablesGraph = 1;

VESK_ENUMS_GRAPH(VESK_REGISTER_ENUM)
} // namespace Vesk
