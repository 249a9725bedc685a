#include "engine/video/core/uniform.h"

#include <new>

namespace Vesk::Video
{
Uniform* CreateUniform(IConstantBuffer* owner, SInt32 customIndex, IEnums::UniformItem item, IEnums::UniformType type,
                       UInt32 byteOffset)
{
    const Bool custom = item == IEnums::UniformItem::CUSTOM;
    switch (type)
    {
#define VESK_VIDEO_CREATE_UNIFORM(Name, Component, TypeName, Count)                                                    \
    case IEnums::UniformType::TypeName:                                                                                \
        if (custom)                                                                                                    \
        {                                                                                                              \
            return new (std::nothrow)                                                                                  \
                CustomTypedUniform<Component, I##Name##Uniform, IEnums::UniformType::TypeName, Count>(                 \
                    owner, customIndex, byteOffset);                                                                   \
        }                                                                                                              \
        return new (std::nothrow)                                                                                      \
            PredefinedTypedUniform<Component, I##Name##Uniform, IEnums::UniformType::TypeName, Count>(owner, item,     \
                                                                                                      byteOffset);
        VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_CREATE_UNIFORM)
#undef VESK_VIDEO_CREATE_UNIFORM
    default:
        return nullptr;
    }
}
} // namespace Vesk::Video
