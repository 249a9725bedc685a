// Vesk::Graph::IUniform, the typed uniform interfaces and IUniformContainer: one named, typed shader input value of a
// constant-buffer group, and the group's operations through which uniforms are added, found and enumerated. A uniform
// owns no storage: its values are N consecutive 4-byte components in its container's data block, which moves when the
// block grows, so no pointer into it may be kept across an addition of uniforms.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"

namespace Vesk::Graph
{
class IUniform
{
public:
    virtual SInt32 GetIndex() const = 0;
    virtual const String& GetName() const = 0;
    virtual IEnums::UniformItem GetItem() const = 0;
    virtual IEnums::UniformType GetType() const = 0;
    virtual SInt32 GetByteOffset() const = 0;
    virtual ~IUniform() = default;
};

// A uniform of one value. SetValue compares first (a NaN never counts as equal): an equal value writes and marks
// nothing; a new value is stored and the container is marked changed.
template <class T, IEnums::UniformType Type> class IScalarUniform
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IUniform, Uniform);
    virtual Bool SetValue(T value) = 0;
    virtual T* GetValues() = 0;
    virtual T GetValue() const = 0;
    virtual ~IScalarUniform() = default;
};

// A uniform of N values (vectors, and matrices in the order their values lie in the block); SetValue compares the
// N x 4 bytes.
template <class T, IEnums::UniformType Type, UInt32 N> class IArrayUniform
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IUniform, Uniform);
    virtual Bool SetValue(const T* values) = 0;
    virtual T* GetValues() = 0;
    virtual const T* GetValues() const = 0;
    virtual ~IArrayUniform() = default;
};

using ISInt32Uniform = IScalarUniform<SInt32, IEnums::UniformType::SINT32>;
using ISInt32Vector2Uniform = IArrayUniform<SInt32, IEnums::UniformType::SINT32_VECTOR_2, 2>;
using ISInt32Vector3Uniform = IArrayUniform<SInt32, IEnums::UniformType::SINT32_VECTOR_3, 3>;
using ISInt32Vector4Uniform = IArrayUniform<SInt32, IEnums::UniformType::SINT32_VECTOR_4, 4>;
using IFloatUniform = IScalarUniform<Float, IEnums::UniformType::FLOAT>;
using IFloatVector2Uniform = IArrayUniform<Float, IEnums::UniformType::FLOAT_VECTOR_2, 2>;
using IFloatVector3Uniform = IArrayUniform<Float, IEnums::UniformType::FLOAT_VECTOR_3, 3>;
using IFloatVector4Uniform = IArrayUniform<Float, IEnums::UniformType::FLOAT_VECTOR_4, 4>;
using IFloatMatrix2Uniform = IArrayUniform<Float, IEnums::UniformType::FLOAT_MATRIX_2, 4>;
using IFloatMatrix3Uniform = IArrayUniform<Float, IEnums::UniformType::FLOAT_MATRIX_3, 9>;
using IFloatMatrix4Uniform = IArrayUniform<Float, IEnums::UniformType::FLOAT_MATRIX_4, 16>;

// Out of range means not below the count; the index queries answer their none value then.
class IUniformContainer
{
public:
    // The index of the added uniform, or -1 (a type outside 1 to 11, or a name or item already added with another
    // type); an existing uniform of the same type answers its index and leaves the offset unwritten.
    virtual SInt32 AddCustomUniform(const String& name, IEnums::UniformType type, SInt32& byteOffset) = 0;
    virtual SInt32 AddPredefinedUniform(IEnums::UniformItem item, IEnums::UniformType type, SInt32& byteOffset) = 0;
    virtual SInt32 FindUniform(const String& name) const = 0;
    virtual SInt32 FindUniform(IEnums::UniformItem item) const = 0;
    virtual SInt32 GetNumberOfUniforms() const = 0;
    virtual IEnums::UniformType GetUniformType(SInt32 index) const = 0;
    virtual IEnums::UniformItem GetUniformItem(SInt32 index) const = 0;
    virtual String GetUniformName(SInt32 index) const = 0;
    virtual SInt32 GetUniformByteOffset(SInt32 index) const = 0;
    virtual IUniform* GetUniform(SInt32 index) = 0;
    // The typed interface when the uniform at the index has that type, else null.
    virtual IFloatUniform* GetFloatUniform(SInt32 index) = 0;
    virtual IFloatVector2Uniform* GetFloatVector2Uniform(SInt32 index) = 0;
    virtual IFloatVector3Uniform* GetFloatVector3Uniform(SInt32 index) = 0;
    virtual IFloatVector4Uniform* GetFloatVector4Uniform(SInt32 index) = 0;
    virtual IFloatMatrix2Uniform* GetFloatMatrix2Uniform(SInt32 index) = 0;
    virtual IFloatMatrix3Uniform* GetFloatMatrix3Uniform(SInt32 index) = 0;
    virtual IFloatMatrix4Uniform* GetFloatMatrix4Uniform(SInt32 index) = 0;
    virtual ISInt32Uniform* GetSInt32Uniform(SInt32 index) = 0;
    virtual ISInt32Vector2Uniform* GetSInt32Vector2Uniform(SInt32 index) = 0;
    virtual ISInt32Vector3Uniform* GetSInt32Vector3Uniform(SInt32 index) = 0;
    virtual ISInt32Vector4Uniform* GetSInt32Vector4Uniform(SInt32 index) = 0;
    virtual ~IUniformContainer() = default;
};

// A named block of uniforms over one data block, as a parameters node holds it.
class IConstantBuffer : public IUniformContainer
{
public:
    virtual const String& GetName() const = 0;
    virtual IEnums::ConstantBufferItem GetItem() const = 0;
    // The byte size of the layout: the sum of the uniforms' byte sizes, with no alignment gaps.
    virtual SInt32 GetByteSize() const = 0;
    virtual SInt32 GetDataByteSize() const = 0;
    virtual void* GetData() = 0;
    virtual const void* GetData() const = 0;
    // Marks the values changed, so that the next finish-output step uploads them.
    virtual Bool SetChanged() = 0;
};
} // namespace Vesk::Graph
