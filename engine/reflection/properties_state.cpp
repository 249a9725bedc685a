#include "engine/reflection/properties_state.h"

namespace Vesk::Graph
{
#define VESK_DEFINE_CLASS(Class) VESK_DEFINE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_STATE(VESK_DEFINE_CLASS)
#undef VESK_DEFINE_CLASS
} // namespace Vesk::Graph
