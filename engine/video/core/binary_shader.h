// Vesk::Video::BinaryShader: the shader of a back end that takes compiled code (the Direct3D back ends): the stage
// type and a view of the compiled bytes, with the base shader's descriptions. Source text is not accepted. The bytes
// stay the caller's and must outlive the programs built from the shader.
#pragma once

#include "engine/base/data.h"
#include "engine/video/core/shader.h"

namespace Vesk::Video
{
class BinaryShader : public Shader
{
public:
    explicit BinaryShader(IRenderer* renderer) : Shader(renderer) {}

    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool SetShaderType(IEnums::ShaderType type) override
    {
        mType = type;
        return true;
    }
    IEnums::ShaderType GetShaderType() const override { return mType; }
    // Source text is not used: false, and the empty string.
    Bool SetSource(const String&) override { return false; }
    const String& GetSource() const override;
    Bool SetBinary(const ConstData& binary) override
    {
        mBinary.Assign(binary.GetData(), binary.GetByteSize());
        return true;
    }
    const ConstData& GetBinary() const override { return mBinary; }

private:
    IEnums::ShaderType mType = IEnums::ShaderType::NONE;
    ConstData mBinary;
};
} // namespace Vesk::Video
