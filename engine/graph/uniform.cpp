#include "engine/graph/uniform.h"

#include "engine/base/enum.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_conversions.h"
#include "engine/graph/typed_uniform.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
using IEnums::UniformType;

template <class Variant>
Uniform* Make(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformItem item, SInt32 byteOffset)
{
    return new (std::nothrow) Variant(container, index, name, item, byteOffset);
}

template <template <class, class, UniformType> class Scalar, template <class, class, UniformType, UInt32> class Array>
Uniform* Create(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformItem item,
                UniformType type, SInt32 byteOffset)
{
    switch (type)
    {
    case UniformType::SINT32:
        return Make<Scalar<SInt32, ISInt32Uniform, UniformType::SINT32>>(container, index, name, item, byteOffset);
    case UniformType::SINT32_VECTOR_2:
        return Make<Array<SInt32, ISInt32Vector2Uniform, UniformType::SINT32_VECTOR_2, 2>>(container, index, name, item,
                                                                                           byteOffset);
    case UniformType::SINT32_VECTOR_3:
        return Make<Array<SInt32, ISInt32Vector3Uniform, UniformType::SINT32_VECTOR_3, 3>>(container, index, name, item,
                                                                                           byteOffset);
    case UniformType::SINT32_VECTOR_4:
        return Make<Array<SInt32, ISInt32Vector4Uniform, UniformType::SINT32_VECTOR_4, 4>>(container, index, name, item,
                                                                                           byteOffset);
    case UniformType::FLOAT:
        return Make<Scalar<Float, IFloatUniform, UniformType::FLOAT>>(container, index, name, item, byteOffset);
    case UniformType::FLOAT_VECTOR_2:
        return Make<Array<Float, IFloatVector2Uniform, UniformType::FLOAT_VECTOR_2, 2>>(container, index, name, item,
                                                                                        byteOffset);
    case UniformType::FLOAT_VECTOR_3:
        return Make<Array<Float, IFloatVector3Uniform, UniformType::FLOAT_VECTOR_3, 3>>(container, index, name, item,
                                                                                        byteOffset);
    case UniformType::FLOAT_VECTOR_4:
        return Make<Array<Float, IFloatVector4Uniform, UniformType::FLOAT_VECTOR_4, 4>>(container, index, name, item,
                                                                                        byteOffset);
    case UniformType::FLOAT_MATRIX_2:
        return Make<Array<Float, IFloatMatrix2Uniform, UniformType::FLOAT_MATRIX_2, 4>>(container, index, name, item,
                                                                                        byteOffset);
    case UniformType::FLOAT_MATRIX_3:
        return Make<Array<Float, IFloatMatrix3Uniform, UniformType::FLOAT_MATRIX_3, 9>>(container, index, name, item,
                                                                                        byteOffset);
    case UniformType::FLOAT_MATRIX_4:
        return Make<Array<Float, IFloatMatrix4Uniform, UniformType::FLOAT_MATRIX_4, 16>>(container, index, name, item,
                                                                                         byteOffset);
    default:
        return nullptr;
    }
}

Bool IsIntegerType(UniformType type)
{
    return type >= UniformType::SINT32 && type <= UniformType::SINT32_VECTOR_4;
}
} // namespace

Uniform::Uniform(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformItem item,
                 IEnums::UniformType type, SInt32 byteOffset)
    : mContainer(container), mIndex(index), mName(name), mItem(item), mType(type), mByteOffset(byteOffset)
{
}

const void* Uniform::GetData() const
{
    return static_cast<const UInt8*>(static_cast<const IConstantBuffer*>(mContainer)->GetData()) + mByteOffset;
}

void* Uniform::GetData()
{
    return static_cast<UInt8*>(mContainer->GetData()) + mByteOffset;
}

Bool Uniform::SetValueFromString(const String& text)
{
    if (!ParseValue(text))
    {
        return false;
    }
    MarkChanged();
    return true;
}

Bool Uniform::ParseValue(const String& text)
{
    return ParseUniformValue(text, mType, GetData());
}

Bool ParseUniformValue(const String& text, IEnums::UniformType type, void* values)
{
    const UInt32 count = IEnums::GetUniformTypeComponentCount(type);
    if (count == 0 || type > UniformType::FLOAT_MATRIX_4)
    {
        return false;
    }
    if (type == UniformType::SINT32)
    {
        return Util::StringToSInt32(text.Trim(), *static_cast<SInt32*>(values));
    }
    if (type == UniformType::FLOAT)
    {
        return Util::StringToFloat(text.Trim(), *static_cast<Float*>(values));
    }
    Array<String> items;
    Util::SplitString(text, ',', items, false);
    if (static_cast<UInt32>(items.GetCount()) < count)
    {
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        const String item = items[static_cast<SInt32>(i)].Trim();
        const Bool parsed = IsIntegerType(type) ? Util::StringToSInt32(item, static_cast<SInt32*>(values)[i])
                                                : Util::StringToFloat(item, static_cast<Float*>(values)[i]);
        if (!parsed)
        {
            return false;
        }
    }
    return true;
}

Uniform* CreateCustomUniform(IConstantBuffer* container, SInt32 index, const String& name, IEnums::UniformType type,
                             SInt32 byteOffset)
{
    return Create<CustomScalarUniform, CustomArrayUniform>(container, index, name, IEnums::UniformItem::CUSTOM, type,
                                                           byteOffset);
}

Uniform* CreatePredefinedUniform(IConstantBuffer* container, SInt32 index, IEnums::UniformItem item,
                                 IEnums::UniformType type, SInt32 byteOffset)
{
    return Create<PredefinedScalarUniform, PredefinedArrayUniform>(container, index, String(), item, type, byteOffset);
}
} // namespace Vesk::Graph

namespace Vesk::Util
{
IEnums::UniformType GetUniformType(const String& name)
{
    using IEnums::UniformType;
    Bool found = false;
    const UniformType named = IEnums::GetEnum<UniformType>().GetValue(name, &found);
    if (found && named != UniformType::UNDEFINED && static_cast<UInt32>(named) != 16)
    {
        return named;
    }
    struct Spelling
    {
        const Char* mShader;
        const Char* mInterface;
        UniformType mType;
    };
    static constexpr Spelling kSpellings[] = {
        {"int", "SInt32", UniformType::SINT32},
        {"ivec2", "SInt32Vector2", UniformType::SINT32_VECTOR_2},
        {"ivec3", "SInt32Vector3", UniformType::SINT32_VECTOR_3},
        {"ivec4", "SInt32Vector4", UniformType::SINT32_VECTOR_4},
        {"float", "Float", UniformType::FLOAT},
        {"vec2", "FloatVector2", UniformType::FLOAT_VECTOR_2},
        {"vec3", "FloatVector3", UniformType::FLOAT_VECTOR_3},
        {"vec4", "FloatVector4", UniformType::FLOAT_VECTOR_4},
        {"mat2", "FloatMatrix2", UniformType::FLOAT_MATRIX_2},
        {"mat3", "FloatMatrix3", UniformType::FLOAT_MATRIX_3},
        {"mat4", "FloatMatrix4", UniformType::FLOAT_MATRIX_4},
    };
    for (const Spelling& spelling : kSpellings)
    {
        if (name == spelling.mShader || name == spelling.mInterface)
        {
            return spelling.mType;
        }
    }
    return UniformType::UNDEFINED;
}
} // namespace Vesk::Util
