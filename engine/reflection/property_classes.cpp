#include "engine/reflection/property_classes.h"

#include "engine/base/string.h"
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
namespace
{
#define VESK_PROPERTY_CLASS(Class, Base)                                                                            \
    {"Vesk::Graph::" #Class, sizeof(#Base) > 1 ? "Vesk::Graph::" #Base : "", &Class##Properties::GetPropertyInfoTable},

const PropertyClass gPropertyClasses[] = {
    VESK_PROPERTY_CLASSES_STRUCTURAL(VESK_PROPERTY_CLASS) VESK_PROPERTY_CLASSES_STATE(VESK_PROPERTY_CLASS)
        VESK_PROPERTY_CLASSES_GEOMETRY(VESK_PROPERTY_CLASS) VESK_PROPERTY_CLASSES_TEXTURE(VESK_PROPERTY_CLASS)
            VESK_PROPERTY_CLASSES_MATERIAL(VESK_PROPERTY_CLASS) VESK_PROPERTY_CLASSES_CAMERA(VESK_PROPERTY_CLASS)
                VESK_PROPERTY_CLASSES_ANIMATION(VESK_PROPERTY_CLASS)
                    VESK_PROPERTY_CLASSES_PHYSICS(VESK_PROPERTY_CLASS)};

#undef VESK_PROPERTY_CLASS
} // namespace

SInt32 GetNumberOfPropertyClasses()
{
    return static_cast<SInt32>(sizeof(gPropertyClasses) / sizeof(gPropertyClasses[0]));
}

const PropertyClass& GetPropertyClass(SInt32 position)
{
    return gPropertyClasses[position];
}

const PropertyClass* FindPropertyClass(const Char* name)
{
    for (const PropertyClass& entry : gPropertyClasses)
    {
        if (String(entry.name) == name)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace Vesk::Graph
