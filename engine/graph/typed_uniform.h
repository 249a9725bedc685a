// The typed uniform family: ScalarUniform<T, I, type> and ArrayUniform<T, I, type, N> with the variants known by name
// (Custom...) or by item (Predefined...) that add only their class identity. Only the uniform factory and code that
// needs the concrete classes include this header; others use the interfaces of i_uniform.h.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/uniform.h"

#include <cstring>

namespace Vesk::Graph
{
template <class T, class I, IEnums::UniformType Type> class ScalarUniform : public Uniform, public I
{
public:
    ScalarUniform(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformItem item,
                  SInt32 byteOffset)
        : Uniform(container, index, name, item, Type, byteOffset)
    {
    }

    VESK_INTERFACE_ACCESS_IS_THIS(IUniform, Uniform);
    Bool SetValue(T value) override
    {
        T* stored = GetValues();
        // Ordered comparison: a NaN never counts as equal.
        if (*stored == value)
        {
            return true;
        }
        *stored = value;
        MarkChanged();
        return true;
    }
    T* GetValues() override { return static_cast<T*>(GetData()); }
    T GetValue() const override { return *static_cast<const T*>(GetData()); }
};

template <class T, class I, IEnums::UniformType Type, UInt32 N> class ArrayUniform : public Uniform, public I
{
public:
    ArrayUniform(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformItem item,
                 SInt32 byteOffset)
        : Uniform(container, index, name, item, Type, byteOffset)
    {
    }

    VESK_INTERFACE_ACCESS_IS_THIS(IUniform, Uniform);
    Bool SetValue(const T* values) override
    {
        T* stored = GetValues();
        if (std::memcmp(stored, values, N * sizeof(T)) == 0)
        {
            return true;
        }
        std::memcpy(stored, values, N * sizeof(T));
        MarkChanged();
        return true;
    }
    T* GetValues() override { return static_cast<T*>(GetData()); }
    const T* GetValues() const override { return static_cast<const T*>(GetData()); }
};

template <class T, class I, IEnums::UniformType Type> class CustomScalarUniform final : public ScalarUniform<T, I, Type>
{
public:
    using ScalarUniform<T, I, Type>::ScalarUniform;
};

template <class T, class I, IEnums::UniformType Type>
class PredefinedScalarUniform final : public ScalarUniform<T, I, Type>
{
public:
    using ScalarUniform<T, I, Type>::ScalarUniform;
};

template <class T, class I, IEnums::UniformType Type, UInt32 N>
class CustomArrayUniform final : public ArrayUniform<T, I, Type, N>
{
public:
    using ArrayUniform<T, I, Type, N>::ArrayUniform;
};

template <class T, class I, IEnums::UniformType Type, UInt32 N>
class PredefinedArrayUniform final : public ArrayUniform<T, I, Type, N>
{
public:
    using ArrayUniform<T, I, Type, N>::ArrayUniform;
};
} // namespace Vesk::Graph
