#include "engine/reflection/graph_class_property_tables.h"

#include "engine/reflection/properties_animation.h"
#include "engine/reflection/properties_camera.h"
#include "engine/reflection/properties_geometry.h"
#include "engine/reflection/properties_material.h"
#include "engine/reflection/properties_physics.h"
#include "engine/reflection/properties_state.h"
#include "engine/reflection/properties_structural.h"
#include "engine/reflection/properties_texture.h"

namespace Vesk::Graph
{
const PropertyInfoTable* GetClassPropertyInfoTable(ClassId id)
{
    switch (id)
    {
#define VESK_PROPERTY_CLASS_CASE(Class)                                                                                \
    case ClassId::Class:                                                                                               \
        return Class##Properties::GetPropertyInfoTable();
        VESK_PROPERTY_CLASSES_STRUCTURAL(VESK_PROPERTY_CLASS_CASE)
        VESK_PROPERTY_CLASSES_STATE(VESK_PROPERTY_CLASS_CASE)
        VESK_PROPERTY_CLASSES_GEOMETRY(VESK_PROPERTY_CLASS_CASE)
        VESK_PROPERTY_CLASSES_TEXTURE(VESK_PROPERTY_CLASS_CASE)
        VESK_PROPERTY_CLASSES_MATERIAL(VESK_PROPERTY_CLASS_CASE)
        VESK_PROPERTY_CLASSES_CAMERA(VESK_PROPERTY_CLASS_CASE)
        VESK_PROPERTY_CLASSES_ANIMATION(VESK_PROPERTY_CLASS_CASE)
        VESK_PROPERTY_CLASSES_PHYSICS(VESK_PROPERTY_CLASS_CASE)
#undef VESK_PROPERTY_CLASS_CASE
    default:
        // The class adds no property: its table is its nearest ancestor's.
        return nullptr;
    }
}
} // namespace Vesk::Graph
