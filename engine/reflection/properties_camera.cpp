#include "engine/reflection/properties_camera.h"

namespace Vesk::Graph
{
#define VESK_DEFINE_CLASS(Class) VESK_DEFINE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_CAMERA(VESK_DEFINE_CLASS)
#undef VESK_DEFINE_CLASS
} // namespace Vesk::Graph
