#include "engine/video/gl/gl_program.h"

#include "engine/base/c_runtime.h"
#include "engine/base/enum_sizes.h"
#include "engine/base/matrix.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_vertices.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
UInt32 UniformValueBytes(IEnums::UniformType type)
{
    return IEnums::GetUniformTypeByteSize(type);
}

template <class T> T* At(const Array<T*>& table, UInt32 index)
{
    return index < static_cast<UInt32>(table.GetCount()) ? table[static_cast<SInt32>(index)] : nullptr;
}

// The record, or one that stands for no variable: item CUSTOM, type UNDEFINED, name id and location -1.
template <class Record> const Record& OrNone(const Record* record)
{
    static const Record none;
    return record != nullptr ? *record : none;
}

// A new record of the variable, or null for a type outside first .. last.
template <class Record, class Item, class Type>
Record* NewRecord(Item item, Type type, SInt32 nameId, const String& name, Type first, Type last)
{
    if (type < first || type > last)
    {
        return nullptr;
    }
    Record* record = new Record();
    record->mItem = item;
    record->mType = type;
    record->mNameId = nameId;
    record->mName = name;
    return record;
}

template <class T> void Put(Array<T*>& table, UInt32 index, T* record)
{
    while (static_cast<UInt32>(table.GetCount()) <= index)
    {
        table.Add(nullptr);
    }
    table[static_cast<SInt32>(index)] = record;
}

// Hands the values to a uniform of the given type that GL located; false for no record, another type or no location.
template <class Record, class Component>
Bool SetLocatedUniform(Record* record, IEnums::UniformType type, const Component* values)
{
    if (record == nullptr || record->mType != type || record->mLocation < 0)
    {
        return false;
    }
    record->Set(values);
    return true;
}
} // namespace

void Program::UniformRecord::Set(const void* value)
{
    const UInt32 bytes = UniformValueBytes(mType);
    if (!mForceUpload)
    {
        Bool same;
        if (mType == IEnums::UniformType::FLOAT)
        {
            Float stored;
            Float wanted;
            System::MemCopy(&stored, mValue, sizeof(Float));
            System::MemCopy(&wanted, value, sizeof(Float));
            // NaN differs from everything, so it always uploads.
            same = !(stored != wanted);
        }
        else
        {
            same = System::MemCompare(mValue, value, bytes) == 0;
        }
        if (same)
        {
            return;
        }
    }
    mForceUpload = false;
    System::MemCopy(mValue, value, bytes);
    const GLfloat* f = static_cast<const GLfloat*>(value);
    const GLint* i = static_cast<const GLint*>(value);
    switch (mType)
    {
    case IEnums::UniformType::FLOAT:
        glUniform1f(mLocation, f[0]);
        break;
    case IEnums::UniformType::SINT32:
        glUniform1i(mLocation, i[0]);
        break;
    case IEnums::UniformType::FLOAT_VECTOR_2:
        glUniform2fv(mLocation, 1, f);
        break;
    case IEnums::UniformType::FLOAT_VECTOR_3:
        glUniform3fv(mLocation, 1, f);
        break;
    case IEnums::UniformType::FLOAT_VECTOR_4:
        glUniform4fv(mLocation, 1, f);
        break;
    case IEnums::UniformType::SINT32_VECTOR_2:
        glUniform2iv(mLocation, 1, i);
        break;
    case IEnums::UniformType::SINT32_VECTOR_3:
        glUniform3iv(mLocation, 1, i);
        break;
    case IEnums::UniformType::SINT32_VECTOR_4:
        glUniform4iv(mLocation, 1, i);
        break;
    case IEnums::UniformType::FLOAT_MATRIX_2:
        glUniformMatrix2fv(mLocation, 1, GL_FALSE, f);
        break;
    case IEnums::UniformType::FLOAT_MATRIX_3:
        glUniformMatrix3fv(mLocation, 1, GL_FALSE, f);
        break;
    case IEnums::UniformType::FLOAT_MATRIX_4:
        glUniformMatrix4fv(mLocation, 1, GL_FALSE, f);
        break;
    default:
        break;
    }
}

Program::Program(IRenderer* renderer) : Video::Program(renderer) {}

Program::~Program()
{
    ReleaseUniforms();
    ReleaseAttributes();
}

const IObject::ClassInfo& Program::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::GlEs20::Program", nullptr, &Video::Program::GetStaticClassInfo(),
                                  nullptr, nullptr);
    return record;
}

const IObject::ClassInfo& Program::GetClassInfo() const
{
    return GetStaticClassInfo();
}

GlEs20::State* Program::GetGlState() const
{
    return static_cast<GlEs20::State*>(GetState());
}

Program::UniformRecord* Program::MakeUniformRecord(IEnums::UniformItem item, IEnums::UniformType type, SInt32 nameId,
                                                   const String& name)
{
    return NewRecord<UniformRecord>(item, type, nameId, name, IEnums::UniformType::SINT32,
                                    IEnums::UniformType::FLOAT_MATRIX_4);
}

Program::AttributeRecord* Program::MakeAttributeRecord(IEnums::AttributeItem item, IEnums::AttributeType type,
                                                       SInt32 nameId, const String& name)
{
    return NewRecord<AttributeRecord>(item, type, nameId, name, IEnums::AttributeType::FLOAT,
                                      IEnums::AttributeType::SINT16_VECTOR_4);
}

void Program::SetUniformByNameId(UInt32 nameId, UniformRecord* record)
{
    Put(mUniformsByNameId, nameId, record);
}

void Program::SetAttributeByNameId(UInt32 nameId, AttributeRecord* record)
{
    Put(mAttributesByNameId, nameId, record);
}

Program::UniformRecord* Program::FindUniform(UInt32 nameId) const
{
    return At(mUniformsByNameId, nameId);
}

Program::UniformRecord* Program::FindPredefinedUniform(IEnums::UniformItem item) const
{
    const UInt32 index = static_cast<UInt32>(item);
    return index < kNumberOfUniformItems ? mPredefinedUniforms[index] : nullptr;
}

Program::AttributeRecord* Program::FindAttribute(UInt32 nameId) const
{
    return At(mAttributesByNameId, nameId);
}

Program::AttributeRecord* Program::FindPredefinedAttribute(IEnums::AttributeItem item) const
{
    const UInt32 index = static_cast<UInt32>(item);
    return index < kNumberOfAttributeItems ? mPredefinedAttributes[index] : nullptr;
}

const Program::UniformRecord* Program::GetPredefinedUniform(IEnums::UniformItem item) const
{
    return FindPredefinedUniform(item);
}

const Program::AttributeRecord* Program::GetPredefinedAttribute(IEnums::AttributeItem item) const
{
    return FindPredefinedAttribute(item);
}

void Program::ReleaseUniforms()
{
    for (UniformRecord*& record : mPredefinedUniforms)
    {
        record = nullptr;
    }
    for (SInt32 i = 0; i < mUniforms.GetCount(); ++i)
    {
        delete mUniforms[i];
    }
    mUniforms.Empty();
    mUniformsByNameId.Empty();
}

void Program::ReleaseAttributes()
{
    for (AttributeRecord*& record : mPredefinedAttributes)
    {
        record = nullptr;
    }
    for (SInt32 i = 0; i < mAttributes.GetCount(); ++i)
    {
        delete mAttributes[i];
    }
    mAttributes.Empty();
    mAttributesByNameId.Empty();
}

// ---- Enable

Bool Program::Enable()
{
    GlEs20::State* state = GetGlState();
    state->mPreviousProgram = state->mCurrentProgram;
    const Bool upToDate = mApplied && state->GetFrameCounter() == mAppliedResetCounter;
    if (upToDate && state->mCurrentProgram == this)
    {
        if (state->mCurrentVertices != mAppliedVertices)
        {
            mAppliedVertices = state->mCurrentVertices;
            if (state->mCurrentVertices != nullptr)
            {
                state->mCurrentVertices->Apply();
            }
        }
    }
    else
    {
        glUseProgram(mGlProgram);
        state->mCurrentProgram = this;
        if (mRebindConstants)
        {
            mAppliedConstants = nullptr;
        }
        mAppliedVertices = state->mCurrentVertices;
        if (state->mCurrentVertices != nullptr)
        {
            state->mCurrentVertices->Apply();
        }
    }
    ApplyValues(!upToDate);
    mAppliedResetCounter = state->GetFrameCounter();
    mApplied = true;
    return true;
}

void Program::ApplyValues(Bool everything)
{
    GlEs20::State* state = GetGlState();
    const IEnums::ShaderType all = IEnums::ShaderType::ALL;
    if (everything)
    {
        // The per-frame values go to GL once after every reset, even when they did not change.
        for (IEnums::UniformItem item :
             {IEnums::UniformItem::VIEWPORT_SIZE, IEnums::UniformItem::VIEWPORT_SIZE_INVERTED,
              IEnums::UniformItem::TIME_SECONDS, IEnums::UniformItem::TIME_FRACTION})
        {
            if (UniformRecord* record = FindPredefinedUniform(item))
            {
                record->mForceUpload = true;
            }
        }
    }
    if (everything || state->mViewportWidth != mAppliedDisplaySize[0] ||
        state->mViewportHeight != mAppliedDisplaySize[1])
    {
        const Float size[2] = {state->mViewportWidth, state->mViewportHeight};
        const Float inverse[2] = {state->mViewportInverseWidth, state->mViewportInverseHeight};
        SetPredefinedFloatVector2Uniform(all, IEnums::UniformItem::VIEWPORT_SIZE, 0, size);
        SetPredefinedFloatVector2Uniform(all, IEnums::UniformItem::VIEWPORT_SIZE_INVERTED, 0, inverse);
        mAppliedDisplaySize[0] = size[0];
        mAppliedDisplaySize[1] = size[1];
    }
    if (everything || state->mFrameTimeSeconds != mAppliedFrameTime[0] ||
        state->mFrameTimeFraction != mAppliedFrameTime[1])
    {
        SetPredefinedFloatUniform(all, IEnums::UniformItem::TIME_SECONDS, 0, &state->mFrameTimeSeconds);
        SetPredefinedFloatUniform(all, IEnums::UniformItem::TIME_FRACTION, 0, &state->mFrameTimeFraction);
        mAppliedFrameTime[0] = state->mFrameTimeSeconds;
        mAppliedFrameTime[1] = state->mFrameTimeFraction;
    }
    if (everything || state->mCurrentModelTransform != mAppliedModelMatrix)
    {
        mAppliedModelMatrix = state->mCurrentModelTransform;
        if (state->mCurrentModelTransform != nullptr)
        {
            SetPredefinedFloatMatrix4Uniform(all, IEnums::UniformItem::MODEL_MATRIX, 0,
                                             state->mCurrentModelTransform->GetValues());
        }
    }
    if (everything || state->mCurrentCamera != mAppliedCamera)
    {
        mAppliedCamera = state->mCurrentCamera;
        if (state->mCurrentCamera != nullptr)
        {
            state->mCurrentCamera->ApplyToProgram(this);
        }
    }
    if (everything || state->mCurrentConstants != mAppliedConstants)
    {
        mAppliedConstants = state->mCurrentConstants;
        if (state->mCurrentConstants != nullptr)
        {
            state->mCurrentConstants->ApplyToProgram(this);
        }
    }
    static const char missingLight = 0;
    for (UInt32 i = 0; i < mLightUnitCount && i < State::kMaxLights; ++i)
    {
        ILight* light = GetLightOfUnit(*state, i);
        const void* applied = light != nullptr ? static_cast<const void*>(light) : &missingLight;
        if (everything || applied != mAppliedLights[i])
        {
            mAppliedLights[i] = applied;
            if (light != nullptr)
            {
                light->ApplyToProgram(this, i);
            }
            else
            {
                ApplyMissingLight(i);
            }
        }
    }
    for (UInt32 i = 0; i < mBoneUnitCount && i < State::kMaxBones; ++i)
    {
        if (everything || state->mCurrentBones[i] != mAppliedBones[i])
        {
            mAppliedBones[i] = state->mCurrentBones[i];
            if (state->mCurrentBones[i] != nullptr)
            {
                state->mCurrentBones[i]->ApplyToProgram(this, i);
            }
        }
    }
}

ILight* Program::GetLightOfUnit(const Video::State& state, UInt32 unit) const
{
    return state.mCurrentLights[unit];
}

// ---- uniform queries and setters

Bool Program::HasUniform(UInt32 nameId) const
{
    return GetUniformIndex(nameId) >= 0;
}

Bool Program::HasPredefinedUniform(IEnums::UniformItem item) const
{
    return GetPredefinedUniformIndex(item) >= 0;
}

SInt32 Program::GetUniformIndex(UInt32 nameId) const
{
    return OrNone(FindUniform(nameId)).mLocation;
}

SInt32 Program::GetPredefinedUniformIndex(IEnums::UniformItem item) const
{
    return OrNone(FindPredefinedUniform(item)).mLocation;
}

SInt32 Program::GetUniformRegister(UInt32 nameId, IEnums::ShaderType) const
{
    return GetUniformIndex(nameId);
}

SInt32 Program::GetPredefinedUniformRegister(IEnums::UniformItem item, IEnums::ShaderType) const
{
    return GetPredefinedUniformIndex(item);
}

UInt32 Program::GetNumberOfUniforms(IEnums::ShaderType) const
{
    return static_cast<UInt32>(mUniforms.GetCount());
}

IEnums::UniformItem Program::GetUniformItem(IEnums::ShaderType, UInt32 index) const
{
    return OrNone(At(mUniforms, index)).mItem;
}

IEnums::UniformType Program::GetUniformType(IEnums::ShaderType, UInt32 index) const
{
    return OrNone(At(mUniforms, index)).mType;
}

SInt32 Program::GetUniformNameId(IEnums::ShaderType, UInt32 index) const
{
    return OrNone(At(mUniforms, index)).mNameId;
}

const String& Program::GetUniformName(IEnums::ShaderType, UInt32 index) const
{
    return OrNone(At(mUniforms, index)).mName;
}

#define VESK_GL_DEFINE_UNIFORM_SETTERS(Name, Component, Type, Count)                                                   \
    Bool Program::Set##Name##Uniform(IEnums::ShaderType, UInt32 nameId, UInt32, const Component* values)               \
    {                                                                                                                  \
        return SetLocatedUniform(FindUniform(nameId), IEnums::UniformType::Type, values);                              \
    }                                                                                                                  \
    Bool Program::SetPredefined##Name##Uniform(IEnums::ShaderType, IEnums::UniformItem item, UInt32,                   \
                                               const Component* values)                                                \
    {                                                                                                                  \
        return SetLocatedUniform(FindPredefinedUniform(item), IEnums::UniformType::Type, values);                      \
    }
VESK_VIDEO_UNIFORM_TYPES(VESK_GL_DEFINE_UNIFORM_SETTERS)
#undef VESK_GL_DEFINE_UNIFORM_SETTERS

// ---- attribute queries and setters

Bool Program::HasAttribute(UInt32 nameId) const
{
    return GetAttributeIndex(nameId) >= 0;
}

Bool Program::UsesAttributeItem(IEnums::AttributeItem item) const
{
    return GetPredefinedAttributeIndex(item) >= 0;
}

SInt32 Program::GetAttributeIndex(UInt32 nameId) const
{
    return OrNone(FindAttribute(nameId)).mLocation;
}

SInt32 Program::GetPredefinedAttributeIndex(IEnums::AttributeItem item) const
{
    return OrNone(FindPredefinedAttribute(item)).mLocation;
}

SInt32 Program::GetAttributeRegister(UInt32 nameId, IEnums::ShaderType stage) const
{
    return stage == IEnums::ShaderType::VERTEX ? GetAttributeIndex(nameId) : -1;
}

SInt32 Program::GetPredefinedAttributeRegister(IEnums::AttributeItem item, IEnums::ShaderType stage) const
{
    return stage == IEnums::ShaderType::VERTEX ? GetPredefinedAttributeIndex(item) : -1;
}

UInt32 Program::GetNumberOfAttributes(IEnums::ShaderType stage) const
{
    return stage == IEnums::ShaderType::VERTEX ? static_cast<UInt32>(mAttributes.GetCount()) : 0;
}

const Program::AttributeRecord& Program::GetAttributeRecord(IEnums::ShaderType stage, UInt32 index) const
{
    return OrNone(stage == IEnums::ShaderType::VERTEX ? At(mAttributes, index) : nullptr);
}

IEnums::AttributeItem Program::GetAttributeItem(IEnums::ShaderType stage, UInt32 index) const
{
    return GetAttributeRecord(stage, index).mItem;
}

IEnums::AttributeType Program::GetAttributeType(IEnums::ShaderType stage, UInt32 index) const
{
    return GetAttributeRecord(stage, index).mType;
}

SInt32 Program::GetAttributeNameId(IEnums::ShaderType stage, UInt32 index) const
{
    return GetAttributeRecord(stage, index).mNameId;
}

const String& Program::GetAttributeName(IEnums::ShaderType stage, UInt32 index) const
{
    return GetAttributeRecord(stage, index).mName;
}

Bool Program::SetVertexAttribute(const AttributeRecord* record, GLenum type, Bool normalized, GLint componentCount,
                                 UInt32 stride, const void* pointer)
{
    GlEs20::State* state = GetGlState();
    const GLint location = record != nullptr ? record->mLocation : -1;
    if (location >= 0)
    {
        // The bound array buffer is the source the pointer refers to.
        state->SetVertexAttribute(static_cast<GLuint>(location), componentCount, type, normalized,
                                  static_cast<GLsizei>(stride), state->mArrayBuffer, pointer);
    }
    if (record != nullptr && record->mNameId >= 0)
    {
        state->GrowAttributeLocations(static_cast<UInt32>(record->mNameId) + 1);
        state->mAttributeLocations[record->mNameId] = location;
    }
    return true;
}

namespace
{
// The GL component type, normalisation and component count of an attribute type.
struct AttributeFormat
{
    GLenum type;
    Bool normalized;
    GLint count;
};

constexpr AttributeFormat FormatOf(IEnums::AttributeType type)
{
    const UInt32 value = static_cast<UInt32>(type) - 1;
    constexpr GLenum kTypes[5] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_SHORT, GL_SHORT};
    // Types 21 to 36 repeat the byte and short groups normalised.
    const UInt32 group = value / 4;
    return group < 5 ? AttributeFormat{kTypes[group], false, static_cast<GLint>(value % 4 + 1)}
                     : AttributeFormat{kTypes[group - 4], true, static_cast<GLint>(value % 4 + 1)};
}
} // namespace

#define VESK_GL_DEFINE_ATTRIBUTE_SETTERS(Name, Component, Type, Interface)                                             \
    Bool Program::Set##Name##Attribute(IEnums::ShaderType, UInt32 nameId, UInt32 stride, UInt32,                       \
                                       const Component* data)                                                          \
    {                                                                                                                  \
        constexpr AttributeFormat format = FormatOf(IEnums::AttributeType::Type);                                      \
        AttributeRecord* record = FindAttribute(nameId);                                                               \
        if (record == nullptr)                                                                                         \
        {                                                                                                              \
            /* The name is not active: the state cache learns that it has no location. */                              \
            AttributeRecord none;                                                                                      \
            none.mNameId = static_cast<SInt32>(nameId);                                                                \
            return SetVertexAttribute(&none, format.type, format.normalized, format.count, stride, data);              \
        }                                                                                                              \
        return SetVertexAttribute(record, format.type, format.normalized, format.count, stride, data);                 \
    }                                                                                                                  \
    Bool Program::SetPredefined##Name##Attribute(IEnums::ShaderType, IEnums::AttributeItem item, UInt32 stride,        \
                                                 UInt32, const Component* data)                                        \
    {                                                                                                                  \
        constexpr AttributeFormat format = FormatOf(IEnums::AttributeType::Type);                                      \
        return SetVertexAttribute(FindPredefinedAttribute(item), format.type, format.normalized, format.count, stride, \
                                  data);                                                                               \
    }
VESK_VIDEO_ATTRIBUTE_TYPES(VESK_GL_DEFINE_ATTRIBUTE_SETTERS)
#undef VESK_GL_DEFINE_ATTRIBUTE_SETTERS

Bool Program::SetNumberOfTextureUnits(UInt32 count)
{
    mTextureUnitCount = count;
    return true;
}

Bool Program::SetNumberOfLights(UInt32 count)
{
    mLightUnitCount = count;
    return true;
}

Bool Program::SetNumberOfBones(UInt32 count)
{
    mBoneUnitCount = count;
    return true;
}
} // namespace Vesk::Video::GlEs20
