// Vesk::Video::ShaderListProgram: the shared part of the shader programs that build their native program from a
// list of compiled shaders (Direct3D 9, Direct3D 11), over the back end's program base: the shader list, and Init
// and DeInit, which run the back end's native steps on the render thread. The back end builds and releases the
// native program from the shaders added before Init.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/base/method_call.h"
#include "engine/video/i_program.h"

namespace Vesk::Video
{
class IRenderer;
class IShader;

template <class ProgramBase> class ShaderListProgram : public ProgramBase, public IShaderTechnique
{
public:
    explicit ShaderListProgram(IRenderer* renderer) : ProgramBase(renderer) {}

    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

    // Builds the native program on the render thread, then the base's Init; true at once when initialised.
    Bool Init() override
    {
        if (this->IsInitialized())
        {
            return true;
        }
        if (!this->InvokeOnRenderThread(
                new Util::MethodCall0<ShaderListProgram>(this, &ShaderListProgram::CreateNativeProgram), false))
        {
            return false;
        }
        return ProgramBase::Init();
    }
    // The base's DeInit, then the native program released on the render thread; true at once when not
    // initialised.
    Bool DeInit() override
    {
        if (!this->IsInitialized())
        {
            return true;
        }
        if (!ProgramBase::DeInit())
        {
            return false;
        }
        return this->InvokeOnRenderThread(
            new Util::MethodCall0<ShaderListProgram>(this, &ShaderListProgram::DestroyNativeProgram), false);
    }

    // Before Init only; a null shader is refused (Init would read its code).
    Bool AddShader(IShader* shader) override
    {
        if (this->IsInitialized() || shader == nullptr)
        {
            return false;
        }
        mShaders.Add(shader);
        return true;
    }
    UInt32 GetNumberOfShaders() const override { return static_cast<UInt32>(mShaders.GetCount()); }
    // Null at or beyond the count.
    IShader* GetShader(UInt32 index) const override
    {
        return index < GetNumberOfShaders() ? mShaders[static_cast<SInt32>(index)] : nullptr;
    }

protected:
    // Render thread: builds the native program from the shader list (false with a message when it cannot), and
    // releases it.
    virtual Bool CreateNativeProgram() = 0;
    virtual Bool DestroyNativeProgram() = 0;

    Array<IShader*> mShaders;
};
} // namespace Vesk::Video
