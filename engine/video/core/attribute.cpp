#include "engine/video/core/attribute.h"

#include <new>

namespace Vesk::Video
{
Attribute* CreateAttribute(IVertexBuffer* owner, SInt32 customIndex, IEnums::AttributeItem item,
                           IEnums::AttributeType type, UInt32 byteOffset)
{
    const Bool custom = item == IEnums::AttributeItem::CUSTOM;
    switch (type)
    {
#define VESK_VIDEO_CREATE_ATTRIBUTE(Name, Component, TypeName, Interface)                                              \
    case IEnums::AttributeType::TypeName:                                                                              \
        if (custom)                                                                                                    \
        {                                                                                                              \
            return new (std::nothrow)                                                                                  \
                CustomTypedAttribute<Component, I##Interface##Attribute, IEnums::AttributeType::TypeName>(             \
                    owner, customIndex, byteOffset);                                                                   \
        }                                                                                                              \
        return new (std::nothrow)                                                                                      \
            PredefinedTypedAttribute<Component, I##Interface##Attribute, IEnums::AttributeType::TypeName>(owner, item, \
                                                                                                          byteOffset);
        VESK_VIDEO_ATTRIBUTE_TYPES(VESK_VIDEO_CREATE_ATTRIBUTE)
#undef VESK_VIDEO_CREATE_ATTRIBUTE
    default:
        return nullptr;
    }
}
} // namespace Vesk::Video
