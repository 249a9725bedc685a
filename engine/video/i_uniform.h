// Vesk::Video::IUniform and the typed uniform interfaces: one shader constant inside a constant buffer: its type,
// whether it is predefined (a UniformItem) or custom (a uniform name id of the renderer), and its byte offset in the
// buffer's data. A typed interface reads and writes the value in the buffer's bytes; writing marks nothing, the
// caller invalidates the buffer's range.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/video/i_program.h"

#include <type_traits>

namespace Vesk::Video
{
class IUniform
{
public:
    virtual ~IUniform() = default;
    virtual IEnums::UniformType GetType() const = 0;
    // CUSTOM for a custom uniform.
    virtual IEnums::UniformItem GetItem() const = 0;
    virtual UInt32 GetByteOffset() const = 0;
    // The uniform name id; -1 for a predefined uniform.
    virtual SInt32 GetCustomIndex() const = 0;
};

// The value of a typed uniform: the first component in the buffer's mutable data (null when the buffer has only
// constant data), or in given data. SetValue copies the components into the buffer's mutable data; false when there
// is none or the value would reach past its capacity. Scalars take the value, the others a pointer to all
// components.
#define VESK_VIDEO_DECLARE_UNIFORM_INTERFACE(Name, Component, Type, Count)                                             \
    class I##Name##Uniform                                                                                             \
    {                                                                                                                  \
    public:                                                                                                            \
        using ComponentType = Component;                                                                               \
        using ValueType = std::conditional_t<(Count) == 1, Component, const Component*>;                               \
        virtual ~I##Name##Uniform() = default;                                                                         \
        VESK_DECLARE_INTERFACE_ACCESS(IUniform, Uniform);                                                              \
        virtual Component* GetValuePointer() = 0;                                                                      \
        virtual const Component* GetValuePointer() const = 0;                                                          \
        virtual Component* GetValuePointer(void* data) const = 0;                                                      \
        virtual const Component* GetValuePointer(const void* data) const = 0;                                          \
        virtual Bool SetValue(ValueType value) = 0;                                                                    \
    };
VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_DECLARE_UNIFORM_INTERFACE)
#undef VESK_VIDEO_DECLARE_UNIFORM_INTERFACE
} // namespace Vesk::Video
