// Vesk::Video::Uniform and its typed classes: one item of a constant buffer. The back ends create one per item they
// add (CreateUniform), write values through the typed interface and hand a value to a program with ApplyToProgram: a
// custom uniform through the program's setter by name id, a predefined one through the setter by item.
#pragma once

#include "engine/base/c_runtime.h"
#include "engine/base/interface_access.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_program.h"
#include "engine/video/i_uniform.h"

namespace Vesk::Video
{
class Uniform : public IUniform
{
public:
    Uniform(IConstantBuffer* owner, SInt32 customIndex, IEnums::UniformItem item, IEnums::UniformType type,
            UInt32 byteOffset)
        : mOwner(owner), mItem(item), mType(type), mCustomIndex(customIndex), mByteOffset(byteOffset)
    {
    }
    Uniform(const Uniform&) = delete;
    Uniform& operator=(const Uniform&) = delete;

    IEnums::UniformType GetType() const override { return mType; }
    IEnums::UniformItem GetItem() const override { return mItem; }
    UInt32 GetByteOffset() const override { return mByteOffset; }
    SInt32 GetCustomIndex() const override { return mCustomIndex; }

    // Hands the value in the buffer's data (for the element arrayIndex of an array uniform) to the program.
    virtual Bool ApplyToProgram(IProgram* program, UInt32 arrayIndex, const void* data) const = 0;

    // The same uniform, at whatever offset: equal custom index, item and type.
    Bool IsEqual(const Uniform& other) const
    {
        return this == &other || (mCustomIndex == other.mCustomIndex && mItem == other.mItem && mType == other.mType);
    }

protected:
    IConstantBuffer* mOwner;
    IEnums::UniformItem mItem;
    IEnums::UniformType mType;
    SInt32 mCustomIndex;
    UInt32 mByteOffset;
};

// The program setters of each uniform type.
template <IEnums::UniformType Type> struct UniformSetters;

#define VESK_VIDEO_UNIFORM_SETTERS(Name, Component, TypeName, Count)                                                   \
    template <> struct UniformSetters<IEnums::UniformType::TypeName>                                                   \
    {                                                                                                                  \
        static constexpr auto Custom = &IProgram::Set##Name##Uniform;                                                  \
        static constexpr auto Predefined = &IProgram::SetPredefined##Name##Uniform;                                    \
    };
VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_UNIFORM_SETTERS)
#undef VESK_VIDEO_UNIFORM_SETTERS

// A uniform of N components of T; N = 1 takes its value as a T, more as a pointer to N values.
template <class T, class I, IEnums::UniformType Type, UInt32 N> class TypedUniform : public Uniform, public I
{
public:
    TypedUniform(IConstantBuffer* owner, SInt32 customIndex, IEnums::UniformItem item, UInt32 byteOffset)
        : Uniform(owner, customIndex, item, Type, byteOffset)
    {
    }

    VESK_INTERFACE_ACCESS_IS_THIS(IUniform, Uniform);
    T* GetValuePointer() override { return GetValuePointer(mOwner->GetMutableData()); }
    const T* GetValuePointer() const override { return GetValuePointer(mOwner->GetMutableData()); }
    T* GetValuePointer(void* data) const override
    {
        return data == nullptr ? nullptr : reinterpret_cast<T*>(static_cast<UInt8*>(data) + mByteOffset);
    }
    const T* GetValuePointer(const void* data) const override
    {
        return data == nullptr ? nullptr : reinterpret_cast<const T*>(static_cast<const UInt8*>(data) + mByteOffset);
    }
    Bool SetValue(typename I::ValueType value) override
    {
        T* target = GetValuePointer();
        if (target == nullptr || static_cast<UInt64>(mByteOffset) + N * sizeof(T) > mOwner->GetCapacity())
        {
            return false;
        }
        if constexpr (N == 1)
        {
            System::MemCopy(target, &value, sizeof(T));
        }
        else
        {
            System::MemCopy(target, value, N * sizeof(T));
        }
        return true;
    }
};

template <class T, class I, IEnums::UniformType Type, UInt32 N>
class CustomTypedUniform final : public TypedUniform<T, I, Type, N>
{
public:
    CustomTypedUniform(IConstantBuffer* owner, SInt32 customIndex, UInt32 byteOffset)
        : TypedUniform<T, I, Type, N>(owner, customIndex, IEnums::UniformItem::CUSTOM, byteOffset)
    {
    }
    Bool ApplyToProgram(IProgram* program, UInt32 arrayIndex, const void* data) const override
    {
        return (program->*UniformSetters<Type>::Custom)(
            IEnums::ShaderType::ALL, static_cast<UInt32>(this->mCustomIndex), arrayIndex, this->GetValuePointer(data));
    }
};

template <class T, class I, IEnums::UniformType Type, UInt32 N>
class PredefinedTypedUniform final : public TypedUniform<T, I, Type, N>
{
public:
    PredefinedTypedUniform(IConstantBuffer* owner, IEnums::UniformItem item, UInt32 byteOffset)
        : TypedUniform<T, I, Type, N>(owner, -1, item, byteOffset)
    {
    }
    Bool ApplyToProgram(IProgram* program, UInt32 arrayIndex, const void* data) const override
    {
        return (program->*UniformSetters<Type>::Predefined)(IEnums::ShaderType::ALL, this->mItem, arrayIndex,
                                                            this->GetValuePointer(data));
    }
};

// The scalar and array forms by their own names.
template <class T, class I, IEnums::UniformType Type> using TypedScalarUniform = TypedUniform<T, I, Type, 1>;
template <class T, class I, IEnums::UniformType Type, UInt32 N> using TypedArrayUniform = TypedUniform<T, I, Type, N>;
template <class T, class I, IEnums::UniformType Type>
using CustomTypedScalarUniform = CustomTypedUniform<T, I, Type, 1>;
template <class T, class I, IEnums::UniformType Type>
using PredefinedTypedScalarUniform = PredefinedTypedUniform<T, I, Type, 1>;
template <class T, class I, IEnums::UniformType Type, UInt32 N>
using CustomTypedArrayUniform = CustomTypedUniform<T, I, Type, N>;
template <class T, class I, IEnums::UniformType Type, UInt32 N>
using PredefinedTypedArrayUniform = PredefinedTypedUniform<T, I, Type, N>;

// A new uniform of the type: custom when the item is CUSTOM (with the name id), else predefined. Null for a type
// outside SINT32 .. FLOAT_MATRIX_4. The caller owns it.
Uniform* CreateUniform(IConstantBuffer* owner, SInt32 customIndex, IEnums::UniformItem item, IEnums::UniformType type,
                       UInt32 byteOffset);
} // namespace Vesk::Video
