#include "engine/video/core/program.h"

#include "engine/base/string_utils.h"

namespace Vesk::Video
{
Program::Program(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Program)

void Program::ResetToDefaults() {}

void Program::SetBuildResult(Bool valid, const String& errorLog)
{
    mValid = valid;
    mErrorLog = errorLog;
}

Bool Program::HasConstantBuffer(UInt32, IEnums::ShaderType) const
{
    return false;
}

Bool Program::HasPredefinedConstantBuffer(IEnums::ConstantBufferItem, IEnums::ShaderType) const
{
    return false;
}

SInt32 Program::GetConstantBufferIndex(UInt32) const
{
    return -1;
}

SInt32 Program::GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem) const
{
    return -1;
}

SInt32 Program::GetConstantBufferRegister(UInt32, IEnums::ShaderType) const
{
    return -1;
}

SInt32 Program::GetPredefinedConstantBufferRegister(IEnums::ConstantBufferItem, IEnums::ShaderType) const
{
    return -1;
}

UInt32 Program::GetNumberOfConstantBuffers(IEnums::ShaderType) const
{
    return 0;
}

IEnums::ConstantBufferItem Program::GetConstantBufferItem(IEnums::ShaderType, UInt32) const
{
    return IEnums::ConstantBufferItem::CUSTOM;
}

SInt32 Program::GetConstantBufferNameId(IEnums::ShaderType, UInt32) const
{
    return -1;
}

const String& Program::GetConstantBufferName(IEnums::ShaderType, UInt32) const
{
    return Util::GetEmptyString();
}

Bool Program::SetConstantBuffer(UInt32, IConstantBuffer*)
{
    return false;
}

Bool Program::SetPredefinedConstantBuffer(IEnums::ConstantBufferItem, IConstantBuffer*)
{
    return false;
}

Bool Program::HasUniform(UInt32) const
{
    return false;
}

Bool Program::HasPredefinedUniform(IEnums::UniformItem) const
{
    return false;
}

SInt32 Program::GetUniformIndex(UInt32) const
{
    return -1;
}

SInt32 Program::GetPredefinedUniformIndex(IEnums::UniformItem) const
{
    return -1;
}

SInt32 Program::GetUniformRegister(UInt32, IEnums::ShaderType) const
{
    return -1;
}

SInt32 Program::GetPredefinedUniformRegister(IEnums::UniformItem, IEnums::ShaderType) const
{
    return -1;
}

UInt32 Program::GetNumberOfUniforms(IEnums::ShaderType) const
{
    return 0;
}

IEnums::UniformItem Program::GetUniformItem(IEnums::ShaderType, UInt32) const
{
    return IEnums::UniformItem::CUSTOM;
}

IEnums::UniformType Program::GetUniformType(IEnums::ShaderType, UInt32) const
{
    return static_cast<IEnums::UniformType>(0);
}

SInt32 Program::GetUniformNameId(IEnums::ShaderType, UInt32) const
{
    return -1;
}

const String& Program::GetUniformName(IEnums::ShaderType, UInt32) const
{
    return Util::GetEmptyString();
}

Bool Program::HasAttribute(UInt32) const
{
    return false;
}

Bool Program::UsesAttributeItem(IEnums::AttributeItem) const
{
    return false;
}

SInt32 Program::GetAttributeIndex(UInt32) const
{
    return -1;
}

SInt32 Program::GetPredefinedAttributeIndex(IEnums::AttributeItem) const
{
    return -1;
}

SInt32 Program::GetAttributeRegister(UInt32, IEnums::ShaderType) const
{
    return -1;
}

SInt32 Program::GetPredefinedAttributeRegister(IEnums::AttributeItem, IEnums::ShaderType) const
{
    return -1;
}

UInt32 Program::GetNumberOfAttributes(IEnums::ShaderType) const
{
    return 0;
}

IEnums::AttributeItem Program::GetAttributeItem(IEnums::ShaderType, UInt32) const
{
    return IEnums::AttributeItem::CUSTOM;
}

IEnums::AttributeType Program::GetAttributeType(IEnums::ShaderType, UInt32) const
{
    return static_cast<IEnums::AttributeType>(0);
}

SInt32 Program::GetAttributeNameId(IEnums::ShaderType, UInt32) const
{
    return -1;
}

const String& Program::GetAttributeName(IEnums::ShaderType, UInt32) const
{
    return Util::GetEmptyString();
}
} // namespace Vesk::Video
