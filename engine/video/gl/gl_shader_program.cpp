#include "engine/video/gl/gl_shader_program.h"

#include "engine/base/enum_item_tables.h"
#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/base/string_utils.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/i_renderer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
constexpr UInt32 kSampler0 = static_cast<UInt32>(IEnums::UniformItem::SAMPLER_0);
constexpr UInt32 kBone0 = static_cast<UInt32>(IEnums::UniformItem::BONE_MATRIX_0);
// The predefined names bind the first 24 bone matrices; a shader that needs more names them itself.
constexpr UInt32 kBoundBones = 24;

String ElementName(const String& base, SInt32 element)
{
    Char suffix[24];
    std::snprintf(suffix, sizeof(suffix), "[%d]", static_cast<int>(element));
    return base + suffix;
}

String SamplerName(UInt32 unit, Bool array)
{
    Char name[24];
    std::snprintf(name, sizeof(name), array ? "uTexture[%u]" : "uTexture%u", static_cast<unsigned>(unit));
    return String(name);
}

// The light unit of a light uniform (the spot parameters do not count), -1 for another uniform.
SInt32 LightUnitOf(UInt32 item)
{
    if (item >= 9 && item < 97 && !(item >= 65 && item < 73))
    {
        return static_cast<SInt32>((item - 9) % 8);
    }
    if (item >= 177 && item < 209)
    {
        return static_cast<SInt32>((item - 177) % 8);
    }
    if (item >= 209 && item < 217)
    {
        return static_cast<SInt32>(item - 209);
    }
    return -1;
}
} // namespace

IEnums::UniformType GetUniformTypeFromGlType(GLenum glType)
{
    switch (glType)
    {
    case GL_INT:
    case GL_SAMPLER_2D:
    case GL_SAMPLER_CUBE:
    case GL_SAMPLER_2D_SHADOW:
    case GL_SAMPLER_2D_ARRAY:
    case GL_SAMPLER_CUBE_MAP_ARRAY:
    case GL_SAMPLER_CUBE_MAP_ARRAY_SHADOW:
    case GL_INT_SAMPLER_CUBE_MAP_ARRAY:
    case GL_UNSIGNED_INT_SAMPLER_CUBE_MAP_ARRAY:
        return IEnums::UniformType::SINT32;
    case GL_FLOAT:
        return IEnums::UniformType::FLOAT;
    case GL_FLOAT_VEC2:
        return IEnums::UniformType::FLOAT_VECTOR_2;
    case GL_FLOAT_VEC3:
        return IEnums::UniformType::FLOAT_VECTOR_3;
    case GL_FLOAT_VEC4:
        return IEnums::UniformType::FLOAT_VECTOR_4;
    case GL_INT_VEC2:
        return IEnums::UniformType::SINT32_VECTOR_2;
    case GL_INT_VEC3:
        return IEnums::UniformType::SINT32_VECTOR_3;
    case GL_INT_VEC4:
        return IEnums::UniformType::SINT32_VECTOR_4;
    case GL_FLOAT_MAT2:
        return IEnums::UniformType::FLOAT_MATRIX_2;
    case GL_FLOAT_MAT3:
        return IEnums::UniformType::FLOAT_MATRIX_3;
    case GL_FLOAT_MAT4:
        return IEnums::UniformType::FLOAT_MATRIX_4;
    default:
        return IEnums::UniformType::UNDEFINED;
    }
}

IEnums::AttributeType GetAttributeTypeFromGlType(GLenum glType)
{
    switch (glType)
    {
    case GL_FLOAT:
        return IEnums::AttributeType::FLOAT;
    case GL_FLOAT_VEC2:
        return IEnums::AttributeType::FLOAT_VECTOR_2;
    case GL_FLOAT_VEC3:
        return IEnums::AttributeType::FLOAT_VECTOR_3;
    case GL_FLOAT_VEC4:
        return IEnums::AttributeType::FLOAT_VECTOR_4;
    default:
        return IEnums::AttributeType::UNDEFINED;
    }
}

// ---- the location maps

void ShaderProgram::LocationMap::Clear()
{
    mNames.Clear();
    mEntries.Empty();
}

void ShaderProgram::LocationMap::Add(const String& name, GLint location, GLenum glType)
{
    mNames.Add(name);
    LocationEntry entry;
    entry.mLocation = location;
    entry.mGlType = glType;
    mEntries.Add(entry);
}

ShaderProgram::LocationEntry* ShaderProgram::LocationMap::Find(const String& name)
{
    const SInt32 index = mNames.Find(name);
    return index >= 0 ? &mEntries[index] : nullptr;
}

// ---- the object

ShaderProgram::ShaderProgram(IRenderer* renderer) : Program(renderer) {}

ShaderProgram::~ShaderProgram() = default;

VESK_VIDEO_BACK_END_RECORD(GlEs20, ShaderProgram, Program)

const IObject::ClassInfo& ShaderProgram::GetClassInfo() const
{
    return GetStaticClassInfo();
}

Bool ShaderProgram::AddShader(IShader* shader)
{
    Shader* glShader = dynamic_cast<Shader*>(shader);
    if (IsInitialized() || glShader == nullptr)
    {
        return false;
    }
    const IEnums::ShaderType type = shader->GetShaderType();
    if (type == IEnums::ShaderType::VERTEX)
    {
        if (mVertexShader != nullptr)
        {
            return false;
        }
        mVertexShader = glShader;
    }
    else if (type == IEnums::ShaderType::FRAGMENT)
    {
        if (mFragmentShader != nullptr)
        {
            return false;
        }
        mFragmentShader = glShader;
    }
    mShaders.Add(shader);
    return true;
}

IShader* ShaderProgram::GetShader(UInt32 index) const
{
    return index < static_cast<UInt32>(mShaders.GetCount()) ? mShaders[static_cast<SInt32>(index)] : nullptr;
}

Bool ShaderProgram::AddUniformNameTable(const Char* const* names, UInt32 count)
{
    if (IsInitialized() || names == nullptr)
    {
        return false;
    }
    mUniformNameTable = NameTable{names, count};
    return true;
}

Bool ShaderProgram::AddAttributeNameTable(const Char* const* names, UInt32 count)
{
    if (IsInitialized() || names == nullptr)
    {
        return false;
    }
    mAttributeNameTable = NameTable{names, count};
    return true;
}

Bool ShaderProgram::RemoveUniformNameTable()
{
    if (IsInitialized() || mUniformNameTable.mNames == nullptr)
    {
        return false;
    }
    mUniformNameTable = NameTable();
    return true;
}

Bool ShaderProgram::RemoveAttributeNameTable()
{
    if (IsInitialized() || mAttributeNameTable.mNames == nullptr)
    {
        return false;
    }
    mAttributeNameTable = NameTable();
    return true;
}

Bool ShaderProgram::HasTextureSlot(UInt32 unit) const
{
    return GetTextureIndex(unit) >= 0;
}

SInt32 ShaderProgram::GetTextureIndex(UInt32 unit) const
{
    return mFragmentShader != nullptr ? mFragmentShader->GetTextureIndex(unit) : -1;
}

UInt32 ShaderProgram::GetNumberOfTextures() const
{
    return mFragmentShader != nullptr ? mFragmentShader->GetNumberOfTextures() : 0;
}

IEnums::TextureSemantic ShaderProgram::GetTextureSemantic(UInt32 index, UInt32 channel) const
{
    return mFragmentShader != nullptr ? mFragmentShader->GetTextureSemantic(index, channel)
                                      : IEnums::TextureSemantic::UNKNOWN;
}

SInt32 ShaderProgram::GetTextureSlot(UInt32 index) const
{
    return mFragmentShader != nullptr ? mFragmentShader->GetTextureUnit(index) : -1;
}

SInt32 ShaderProgram::GetLightUnitIndex(UInt32 unit) const
{
    return unit < 4 ? mLightTextureUnits[unit] : -1;
}

Bool ShaderProgram::CreateSelf()
{
    return InvokeOnRenderThread(new Util::MethodCall0<ShaderProgram>(this, &ShaderProgram::CreateProgramObject), false);
}

Bool ShaderProgram::DestroySelf()
{
    return InvokeOnRenderThread(new Util::MethodCall0<ShaderProgram>(this, &ShaderProgram::DestroyProgramObject),
                                false);
}

// ---- building the program (render thread)

Bool ShaderProgram::CreateProgramObject()
{
    if (!CreateGlProgram() || !LinkProgram())
    {
        return false;
    }
    if (IsValid())
    {
        BindUniforms();
        BindAttributes();
        BindTextures();
        ComputeUnitCounts();
        AssignSamplerUnits();
    }
    return true;
}

Bool ShaderProgram::DestroyProgramObject()
{
    ReleaseAttributes();
    ReleaseUniforms();
    mUniformLocations.Clear();
    mAttributeLocations.Clear();
    if (mGlProgram != 0)
    {
        glDeleteProgram(mGlProgram);
        mGlProgram = 0;
    }
    return true;
}

Bool ShaderProgram::CreateGlProgram()
{
    mGlProgram = glCreateProgram();
    if (mGlProgram == 0)
    {
        return false;
    }
    for (SInt32 i = 0; i < mShaders.GetCount(); ++i)
    {
        static_cast<Shader*>(mShaders[i])->AttachToProgram(mGlProgram);
    }
    return true;
}

Bool ShaderProgram::LinkProgram()
{
    // A stage that did not compile has no GL shader; the driver would link the other stage alone.
    for (SInt32 i = 0; i < mShaders.GetCount(); ++i)
    {
        if (static_cast<Shader*>(mShaders[i])->GetGlShader() == 0)
        {
            SetBuildResult(false, String("A shader of the program did not compile"));
            glDeleteProgram(mGlProgram);
            mGlProgram = 0;
            return true;
        }
    }
    if (!LinkGlProgram(mGlProgram))
    {
        SetBuildResult(false, ReadInfoLog(mGlProgram, true));
        glDeleteProgram(mGlProgram);
        mGlProgram = 0;
        return true;
    }
    SetBuildResult(true, String());
    ParseVariables(true);
    ParseVariables(false);
    return true;
}

void ShaderProgram::ParseVariables(Bool uniforms)
{
    LocationMap& map = uniforms ? mUniformLocations : mAttributeLocations;
    map.Clear();
    GLint count = 0;
    GLint maxLength = 0;
    glGetProgramiv(mGlProgram, uniforms ? GL_ACTIVE_UNIFORMS : GL_ACTIVE_ATTRIBUTES, &count);
    glGetProgramiv(mGlProgram, uniforms ? GL_ACTIVE_UNIFORM_MAX_LENGTH : GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &maxLength);
    if (count <= 0 || maxLength <= 0)
    {
        return;
    }
    const GLsizei bufferSize = maxLength + 32;
    std::vector<GLchar> buffer(static_cast<std::size_t>(bufferSize) + 1, 0);
    auto locationOf = [&](const String& name) {
        return uniforms ? glGetUniformLocation(mGlProgram, name.Begin())
                        : glGetAttribLocation(mGlProgram, name.Begin());
    };
    auto addElements = [&](const String& base, SInt32 first, GLint size, GLenum glType)
    {
        for (GLint j = 0; j < size; ++j)
        {
            const String element = ElementName(base, first + j);
            const GLint location = locationOf(element);
            if (location < 0)
            {
                Char message[512];
                std::snprintf(message, sizeof(message), "%s: Warning, uniform %s not found",
                              uniforms ? "Video::GlEs20::ShaderProgram::ParseGlUniformVariables()"
                                       : "Video::GlEs20::ShaderProgram::ParseGlAttributeVariables()",
                              element.Begin());
                System::PrintErrorMessage(message);
            }
            map.Add(element, location, glType);
        }
    };
    for (GLint index = 0; index < count; ++index)
    {
        std::fill(buffer.begin(), buffer.end(), 0);
        GLsizei length = 0;
        GLint size = 0;
        GLenum glType = 0;
        if (uniforms)
        {
            glGetActiveUniform(mGlProgram, static_cast<GLuint>(index), bufferSize, &length, &size, &glType,
                               buffer.data());
        }
        else
        {
            glGetActiveAttrib(mGlProgram, static_cast<GLuint>(index), bufferSize, &length, &size, &glType,
                              buffer.data());
        }
        String name(buffer.data(), length < bufferSize ? length : bufferSize);
        SInt32 first = 0;
        if (Util::StripIndexSuffix(name, first, true))
        {
            addElements(name, first, size, glType);
        }
        else if (size == 1)
        {
            const GLint location = locationOf(name);
            if (location >= 0)
            {
                map.Add(name, location, glType);
            }
            const String element = ElementName(name, 0);
            const GLint elementLocation = locationOf(element);
            if (elementLocation >= 0)
            {
                map.Add(element, elementLocation, glType);
            }
        }
        else if (size > 1)
        {
            addElements(name, 0, size, glType);
        }
    }
}

Program::UniformRecord* ShaderProgram::CreatePredefinedUniform(IEnums::UniformItem item, IEnums::UniformType type,
                                                               GLint location, const Char* name, const Char* arrayName)
{
    IRenderer* renderer = GetRenderer();
    const String text(name);
    const UInt32 nameId = renderer->GetUniformNameId(text);
    UniformRecord* record = MakeUniformRecord(item, type, static_cast<SInt32>(nameId), text);
    if (record == nullptr)
    {
        return nullptr;
    }
    record->mLocation = location;
    record->mForceUpload = true;
    mUniforms.Add(record);
    mPredefinedUniforms[static_cast<UInt32>(item)] = record;
    SetUniformByNameId(nameId, record);
    if (arrayName != nullptr)
    {
        SetUniformByNameId(renderer->GetUniformNameId(String(arrayName)), record);
    }
    return record;
}

Program::AttributeRecord* ShaderProgram::CreatePredefinedAttribute(IEnums::AttributeItem item,
                                                                   IEnums::AttributeType type, GLint location,
                                                                   const Char* name, const Char* arrayName)
{
    IRenderer* renderer = GetRenderer();
    const String text(name);
    const UInt32 nameId = renderer->GetAttributeNameId(text);
    AttributeRecord* record = MakeAttributeRecord(item, type, static_cast<SInt32>(nameId), text);
    if (record == nullptr)
    {
        return nullptr;
    }
    record->mLocation = location;
    mAttributes.Add(record);
    mPredefinedAttributes[static_cast<UInt32>(item)] = record;
    SetAttributeByNameId(nameId, record);
    if (arrayName != nullptr)
    {
        SetAttributeByNameId(renderer->GetAttributeNameId(String(arrayName)), record);
    }
    return record;
}

void ShaderProgram::BindUniforms()
{
    namespace Tables = IEnums::ItemTables;
    // 1. The engine's predefined names (and a further name from the registered table).
    for (UInt32 item = 0; item < Tables::kUniformCount; ++item)
    {
        const Tables::UniformRow& row = Tables::kUniforms[item];
        if (row.name == nullptr || (item >= kBone0 + kBoundBones && item < kBone0 + 64) ||
            mPredefinedUniforms[item] != nullptr)
        {
            continue;
        }
        const Char* candidates[3] = {row.name, row.arrayName, mUniformNameTable.Get(item)};
        for (const Char* candidate : candidates)
        {
            LocationEntry* entry = candidate != nullptr ? mUniformLocations.Find(String(candidate)) : nullptr;
            if (entry == nullptr)
            {
                continue;
            }
            if (entry->mLocation >= 0 && GetUniformTypeFromGlType(entry->mGlType) == row.type)
            {
                entry->mUniform = CreatePredefinedUniform(static_cast<IEnums::UniformItem>(item), row.type,
                                                          entry->mLocation, row.name, row.arrayName);
            }
            break;
        }
    }
    // 2. The shaders' declarations of predefined uniforms under names of their own.
    for (SInt32 s = 0; s < mShaders.GetCount(); ++s)
    {
        const IShader* shader = mShaders[s];
        for (UInt32 i = 0; i < shader->GetNumberOfUniforms(); ++i)
        {
            const IEnums::UniformItem item = shader->GetUniformItem(i);
            const UInt32 index = static_cast<UInt32>(item);
            if (item == IEnums::UniformItem::CUSTOM || index >= kNumberOfUniformItems ||
                mPredefinedUniforms[index] != nullptr)
            {
                continue;
            }
            LocationEntry* entry = mUniformLocations.Find(shader->GetUniformName(i));
            for (UInt32 k = 0; entry == nullptr && k < shader->GetNumberOfUniformAliases(i); ++k)
            {
                entry = mUniformLocations.Find(shader->GetUniformAlias(i, k));
            }
            const Tables::UniformRow* row = Tables::FindUniform(item);
            if (entry == nullptr || entry->mLocation < 0 || row == nullptr || row->name == nullptr)
            {
                continue;
            }
            entry->mUniform =
                CreatePredefinedUniform(item, shader->GetUniformType(i), entry->mLocation, row->name, row->arrayName);
        }
    }
    // 3. Every active uniform under the renderer's name id of its own name.
    IRenderer* renderer = GetRenderer();
    for (SInt32 i = 0; i < mUniformLocations.mEntries.GetCount(); ++i)
    {
        LocationEntry& entry = mUniformLocations.mEntries[i];
        const String& name = mUniformLocations.mNames.GetKey(i);
        const UInt32 nameId = renderer->GetUniformNameId(name);
        if (entry.mUniform == nullptr)
        {
            UniformRecord* record =
                MakeUniformRecord(IEnums::UniformItem::CUSTOM, GetUniformTypeFromGlType(entry.mGlType),
                                  static_cast<SInt32>(nameId), name);
            if (record == nullptr)
            {
                continue;
            }
            record->mLocation = entry.mLocation;
            record->mForceUpload = true;
            mUniforms.Add(record);
            entry.mUniform = record;
        }
        SetUniformByNameId(nameId, entry.mUniform);
    }
}

void ShaderProgram::BindAttributes()
{
    namespace Tables = IEnums::ItemTables;
    for (UInt32 item = 0; item < Tables::kAttributeCount; ++item)
    {
        const Tables::AttributeRow& row = Tables::kAttributes[item];
        if (mPredefinedAttributes[item] != nullptr)
        {
            continue;
        }
        const Char* candidates[3] = {row.name, row.arrayName, mAttributeNameTable.Get(item)};
        for (const Char* candidate : candidates)
        {
            LocationEntry* entry = candidate != nullptr ? mAttributeLocations.Find(String(candidate)) : nullptr;
            if (entry == nullptr)
            {
                continue;
            }
            if (entry->mLocation >= 0)
            {
                entry->mAttribute = CreatePredefinedAttribute(static_cast<IEnums::AttributeItem>(item), row.type,
                                                              entry->mLocation, row.name, row.arrayName);
            }
            break;
        }
    }
    for (SInt32 s = 0; s < mShaders.GetCount(); ++s)
    {
        const IShader* shader = mShaders[s];
        for (UInt32 i = 0; i < shader->GetNumberOfAttributes(); ++i)
        {
            const IEnums::AttributeItem item = shader->GetAttributeItem(i);
            const UInt32 index = static_cast<UInt32>(item);
            if (item == IEnums::AttributeItem::CUSTOM || index >= kNumberOfAttributeItems ||
                mPredefinedAttributes[index] != nullptr)
            {
                continue;
            }
            LocationEntry* entry = mAttributeLocations.Find(shader->GetAttributeName(i));
            for (UInt32 k = 0; entry == nullptr && k < shader->GetNumberOfAttributeAliases(i); ++k)
            {
                entry = mAttributeLocations.Find(shader->GetAttributeAlias(i, k));
            }
            const Tables::AttributeRow* row = Tables::FindAttribute(item);
            if (entry == nullptr || entry->mLocation < 0 || row == nullptr)
            {
                continue;
            }
            entry->mAttribute = CreatePredefinedAttribute(item, shader->GetAttributeType(i), entry->mLocation,
                                                          row->name, row->arrayName);
        }
    }
    IRenderer* renderer = GetRenderer();
    for (SInt32 i = 0; i < mAttributeLocations.mEntries.GetCount(); ++i)
    {
        LocationEntry& entry = mAttributeLocations.mEntries[i];
        const String& name = mAttributeLocations.mNames.GetKey(i);
        const UInt32 nameId = renderer->GetAttributeNameId(name);
        if (entry.mAttribute == nullptr)
        {
            AttributeRecord* record =
                MakeAttributeRecord(IEnums::AttributeItem::CUSTOM, GetAttributeTypeFromGlType(entry.mGlType),
                                    static_cast<SInt32>(nameId), name);
            if (record == nullptr)
            {
                continue;
            }
            record->mLocation = entry.mLocation;
            mAttributes.Add(record);
            entry.mAttribute = record;
        }
        SetAttributeByNameId(nameId, entry.mAttribute);
    }
}

void ShaderProgram::BindTextures()
{
    for (SInt32 s = 0; s < mShaders.GetCount(); ++s)
    {
        const IShader* shader = mShaders[s];
        for (UInt32 i = 0; i < shader->GetNumberOfTextures(); ++i)
        {
            const SInt32 unit = shader->GetTextureUnit(i);
            if (unit < 0 || unit >= 8 || mPredefinedUniforms[kSampler0 + static_cast<UInt32>(unit)] != nullptr)
            {
                continue;
            }
            LocationEntry* entry = mUniformLocations.Find(shader->GetTextureName(i));
            for (UInt32 k = 0; entry == nullptr && k < shader->GetNumberOfTextureAliases(i); ++k)
            {
                entry = mUniformLocations.Find(shader->GetTextureAlias(i, k));
            }
            if (entry == nullptr || entry->mLocation < 0)
            {
                continue;
            }
            const UInt32 u = static_cast<UInt32>(unit);
            const String name = SamplerName(u, false);
            const String arrayName = SamplerName(u, true);
            // The variable's own name keeps the custom record that the uniforms' last step made for it.
            CreatePredefinedUniform(static_cast<IEnums::UniformItem>(kSampler0 + u), IEnums::UniformType::SINT32,
                                    entry->mLocation, name.Begin(), arrayName.Begin());
        }
    }
}

void ShaderProgram::ComputeUnitCounts()
{
    UInt32 lights = 0;
    UInt32 textures = 0;
    UInt32 bones = 0;
    for (SInt32 i = 0; i < mUniforms.GetCount(); ++i)
    {
        const UInt32 item = static_cast<UInt32>(mUniforms[i]->mItem);
        const SInt32 light = LightUnitOf(item);
        if (light >= 0 && static_cast<UInt32>(light) + 1 > lights)
        {
            lights = static_cast<UInt32>(light) + 1;
        }
        if (item >= kSampler0 && item < kSampler0 + 8 && item - kSampler0 + 1 > textures)
        {
            textures = item - kSampler0 + 1;
        }
        if (item >= kBone0 && item < kBone0 + kBoundBones && item - kBone0 + 1 > bones)
        {
            bones = item - kBone0 + 1;
        }
    }
    mLightUnitCount = lights;
    mTextureUnitCount = textures;
    mBoneUnitCount = bones;
    for (SInt32& unit : mLightTextureUnits)
    {
        unit = -1;
    }
    if (mFragmentShader != nullptr)
    {
        for (UInt32 i = 0; i < mFragmentShader->GetNumberOfTextures(); ++i)
        {
            if (mFragmentShader->GetTextureSemantic(i, 0) == IEnums::TextureSemantic::LIGHT_RED)
            {
                const SInt32 light = mFragmentShader->GetTextureSemanticIndex(i, 0);
                if (light >= 0 && light < 4)
                {
                    mLightTextureUnits[light] = mFragmentShader->GetTextureUnit(i);
                }
            }
        }
    }
}

void ShaderProgram::AssignSamplerUnits()
{
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(mGlProgram);
    for (SInt32 unit = 0; unit < 8; ++unit)
    {
        SetPredefinedSInt32Uniform(IEnums::ShaderType::ALL, static_cast<IEnums::UniformItem>(kSampler0 + unit), 0,
                                   &unit);
    }
    glUseProgram(static_cast<GLuint>(previous));
}
} // namespace Vesk::Video::GlEs20
