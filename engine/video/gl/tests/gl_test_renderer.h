// A renderer for the GL objects' tests: it owns a GL state cache, runs every render-thread call at once (the test
// thread owns the GL context), hands out name ids from small registries and signature ids per layout holder, and
// reports the feature set the test gives it.
#pragma once

#include "engine/base/method_call.h"
#include "engine/video/gl/gl_renderbuffer_pool.h"
#include "engine/video/gl/gl_renderer_services.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "testing/vesk/name_ids.h"
#include "testing/vesk/renderer_stub.h"

#include <map>
#include <string>

namespace GlTest
{
class GlTestRenderer : public Vesk::Testing::RendererStub, public Vesk::Video::GlEs20::IRendererServices
{
public:
    // ---- the GL services: a real renderbuffer pool, the converter and toucher the test hands in, and branches.
    Vesk::Video::GlEs20::ColorConverter* GetColorConverter() const override { return mColorConverter; }
    Vesk::Video::GlEs20::TextureToucher* GetTextureToucher() const override { return mTextureToucher; }
    Vesk::Bool AcquireColorRenderbuffers(Vesk::UInt32 count, Vesk::UInt32* names, Vesk::SInt32 width,
                                         Vesk::SInt32 height, Vesk::IEnums::ColorBufferFormat format,
                                         Vesk::UInt32 samples, Vesk::Bool exclusive) override
    {
        return mRenderbuffers.AcquireColorRenderbuffers(count, names, width, height, format, samples, exclusive);
    }
    Vesk::Bool AcquireDepthRenderbuffers(Vesk::UInt32 count, Vesk::UInt32* names, Vesk::SInt32 width,
                                         Vesk::SInt32 height, Vesk::IEnums::DepthBufferFormat format,
                                         Vesk::UInt32 samples, Vesk::Bool exclusive) override
    {
        return mRenderbuffers.AcquireDepthRenderbuffers(count, names, width, height, format, samples, exclusive);
    }
    Vesk::Bool AcquireStencilRenderbuffers(Vesk::UInt32 count, Vesk::UInt32* names, Vesk::SInt32 width,
                                           Vesk::SInt32 height, Vesk::IEnums::StencilBufferFormat format,
                                           Vesk::UInt32 samples, Vesk::Bool exclusive) override
    {
        return mRenderbuffers.AcquireStencilRenderbuffers(count, names, width, height, format, samples, exclusive);
    }
    Vesk::Bool ReleaseRenderbuffers(Vesk::UInt32 count, Vesk::UInt32* names) override
    {
        return mRenderbuffers.ReleaseRenderbuffers(count, names);
    }
    Vesk::Bool SetFixedProgramBranch(Vesk::UInt32 key, Vesk::Video::GlEs20::FixedProgramBranch* branch) override
    {
        if (key >= 32 || mBranches[key] != nullptr)
        {
            return false;
        }
        mBranches[key] = branch;
        return true;
    }
    Vesk::Video::GlEs20::FixedProgramBranch* GetFixedProgramBranch(Vesk::UInt32 key) const override
    {
        return key < 32 ? mBranches[key] : nullptr;
    }
    void AddMemoryUsage(Vesk::SInt32 bytes) override { mMemoryUsage += bytes; }
    void SubtractMemoryUsage(Vesk::SInt32 bytes) override { mMemoryUsage -= bytes; }

    Vesk::Video::State* GetState() override { return &mState; }
    Vesk::IFeatureSet* GetFeatureSet() const override { return mFeatureSet; }
    Vesk::Bool InvokeOnRenderThread(const Vesk::IMethodCall* call, Vesk::Bool) const override
    {
        return call != nullptr && call->Invoke();
    }

    Vesk::UInt32 GetConstantBufferNameId(const Vesk::String& name) override { return mBufferNames.Get(name); }
    Vesk::UInt32 GetUniformNameId(const Vesk::String& name) override { return mUniformNames.Get(name); }
    Vesk::UInt32 GetAttributeNameId(const Vesk::String& name) override { return mAttributeNames.Get(name); }

    Vesk::UInt32 AcquireVertexBufferSignature(Vesk::Video::IVertexBuffer*) override { return ++mNextSignature; }
    Vesk::UInt32 AcquireVerticesSignature(Vesk::Video::IVertices*) override { return ++mNextSignature; }
    Vesk::UInt32 AcquireIndexBufferSignature(Vesk::Video::IIndexBuffer*) override { return ++mNextSignature; }
    Vesk::UInt32 AcquireIndicesSignature(Vesk::Video::IIndices*) override { return ++mNextSignature; }
    Vesk::UInt32 AcquireConstantBufferSignature(Vesk::Video::IConstantBuffer*) override { return ++mNextSignature; }
    Vesk::UInt32 AcquireConstantsSignature(Vesk::Video::IConstants*) override { return ++mNextSignature; }

    Vesk::Video::GlEs20::State mState{nullptr};
    Vesk::IFeatureSet* mFeatureSet = nullptr;
    Vesk::Video::GlEs20::ColorConverter* mColorConverter = nullptr;
    Vesk::Video::GlEs20::TextureToucher* mTextureToucher = nullptr;
    Vesk::Video::GlEs20::RenderbufferPool mRenderbuffers{this};
    Vesk::Video::GlEs20::FixedProgramBranch* mBranches[32] = {};
    Vesk::SInt64 mMemoryUsage = 0;

private:
    Vesk::Testing::NameIds mBufferNames;
    Vesk::Testing::NameIds mUniformNames;
    Vesk::Testing::NameIds mAttributeNames;
    Vesk::UInt32 mNextSignature = 0;
};

// A real context and a test renderer whose state cache starts reset, as after a frame.
class GlRendererTest : public GlContextTest
{
protected:
    void PrepareTest() override { mRenderer.mState.Reset(); }

    GlTestRenderer mRenderer;
};
} // namespace GlTest
