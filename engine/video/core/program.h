// Vesk::Video::Program: the common base of the back ends' fixed-function and shader programs. It keeps whether
// building the program succeeded and the back end's error log, and answers every query and setter of IProgram with a
// neutral default (no constant buffers, uniforms or attributes; -1 for indices and registers; CUSTOM items; empty
// names; setters fail), so a back-end class overrides only what it supports.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_program.h"

namespace Vesk::Video
{
class Program : public Object, public IProgram
{
public:
    explicit Program(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE

    Bool HasConstantBuffer(UInt32 nameId, IEnums::ShaderType stage) const override;
    Bool HasPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IEnums::ShaderType stage) const override;
    SInt32 GetConstantBufferIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem item) const override;
    SInt32 GetConstantBufferRegister(UInt32 nameId, IEnums::ShaderType stage) const override;
    SInt32 GetPredefinedConstantBufferRegister(IEnums::ConstantBufferItem item,
                                               IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfConstantBuffers(IEnums::ShaderType stage) const override;
    IEnums::ConstantBufferItem GetConstantBufferItem(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetConstantBufferNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetConstantBufferName(IEnums::ShaderType stage, UInt32 index) const override;
    Bool SetConstantBuffer(UInt32 nameId, IConstantBuffer* buffer) override;
    Bool SetPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IConstantBuffer* buffer) override;

    Bool HasUniform(UInt32 nameId) const override;
    Bool HasPredefinedUniform(IEnums::UniformItem item) const override;
    SInt32 GetUniformIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedUniformIndex(IEnums::UniformItem item) const override;
    SInt32 GetUniformRegister(UInt32 nameId, IEnums::ShaderType stage) const override;
    SInt32 GetPredefinedUniformRegister(IEnums::UniformItem item, IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfUniforms(IEnums::ShaderType stage) const override;
    IEnums::UniformItem GetUniformItem(IEnums::ShaderType stage, UInt32 index) const override;
    IEnums::UniformType GetUniformType(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetUniformNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetUniformName(IEnums::ShaderType stage, UInt32 index) const override;
#define VESK_VIDEO_DEFAULT_UNIFORM_SETTERS(Name, Component, Type, Count)                                               \
    Bool Set##Name##Uniform(IEnums::ShaderType, UInt32, UInt32, const Component*) override                             \
    {                                                                                                                  \
        return false;                                                                                                  \
    }                                                                                                                  \
    Bool SetPredefined##Name##Uniform(IEnums::ShaderType, IEnums::UniformItem, UInt32, const Component*) override      \
    {                                                                                                                  \
        return false;                                                                                                  \
    }
    VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_DEFAULT_UNIFORM_SETTERS)
#undef VESK_VIDEO_DEFAULT_UNIFORM_SETTERS

    Bool HasAttribute(UInt32 customIndex) const override;
    Bool UsesAttributeItem(IEnums::AttributeItem item) const override;
    SInt32 GetAttributeIndex(UInt32 customIndex) const override;
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const override;
    SInt32 GetAttributeRegister(UInt32 customIndex, IEnums::ShaderType stage) const override;
    SInt32 GetPredefinedAttributeRegister(IEnums::AttributeItem item, IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfAttributes(IEnums::ShaderType stage) const override;
    IEnums::AttributeItem GetAttributeItem(IEnums::ShaderType stage, UInt32 index) const override;
    IEnums::AttributeType GetAttributeType(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetAttributeNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetAttributeName(IEnums::ShaderType stage, UInt32 index) const override;
#define VESK_VIDEO_DEFAULT_ATTRIBUTE_SETTERS(Name, Component, Type, Interface)                                         \
    Bool Set##Name##Attribute(IEnums::ShaderType, UInt32, UInt32, UInt32, const Component*) override                   \
    {                                                                                                                  \
        return false;                                                                                                  \
    }                                                                                                                  \
    Bool SetPredefined##Name##Attribute(IEnums::ShaderType, IEnums::AttributeItem, UInt32, UInt32, const Component*)   \
        override                                                                                                       \
    {                                                                                                                  \
        return false;                                                                                                  \
    }
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_VIDEO_DEFAULT_ATTRIBUTE_SETTERS)
#undef VESK_VIDEO_DEFAULT_ATTRIBUTE_SETTERS

    Bool IsValid() const override
    {
        return mValid;
    }
    const String& GetErrorLog() const override
    {
        return mErrorLog;
    }

protected:
    // A back end marks a failed build, with the native log, and a later successful one.
    void SetBuildResult(Bool valid, const String& errorLog);

private:
    Bool mValid = true;
    String mErrorLog;
};
} // namespace Vesk::Video
