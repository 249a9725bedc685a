// Vesk::Testing::RendererStub: every operation of the video renderer interface with a neutral answer (0, null,
// empty; true for operations that act), for the fakes of tests that use only part of the renderer. A fake derives
// from it and overrides what its tests watch, so that the interface can grow without touching every fake.
#pragma once

#include "engine/base/string.h"
#include "engine/video/i_renderer.h"
#include "testing/vesk/renderer_stub_parts.h"

namespace Vesk::Testing
{
class RendererStub : public Video::IRenderer
{
public:
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Testing::RendererStub", nullptr, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}

    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::DUMMY; }
    UInt32 GetNumberOfShaderLanguages() const override { return 0; }
    IEnums::ShaderLanguage GetShaderLanguage(UInt32) const override { return IEnums::ShaderLanguage::UNDEFINED; }
    Bool Init(IEngine*, IAppConfiguration*, IFeatureSet*, IVideoInterface*, UInt32, UInt32) override { return true; }
    VESK_TESTING_LIFE_CYCLE_STUB
    IFeatureSet* GetFeatureSet() const override { return nullptr; }

    Video::IObject* CreateObject(const String&) override { return nullptr; }
    Bool DestroyObject(Video::IObject*& object) override { return object == nullptr; }
    Video::IBatch* CreateBatch() override { return nullptr; }
    Bool DestroyBatch(Video::IBatch*& batch) override { return batch == nullptr; }
    Bool ValidateFrameBufferFormat(IEnums::PixelFormat&, IEnums::DepthBufferFormat&,
                                   IEnums::StencilBufferFormat&) override
    {
        return true;
    }

    Bool SetDisplaySize(UInt32, UInt32) override { return true; }
    Bool BeginSubmission() override { return true; }
    Bool EndSubmission() override { return true; }
    Bool BeginRendering(Bool) override { return true; }
    Bool EndRendering() override { return true; }
    Bool BeginBatch(Video::IBatch*) override { return true; }
    Bool EndBatch(Video::IBatch*) override { return true; }

    VESK_TESTING_THREAD_REGISTRATION_STUB
    Bool IsRenderThread() const override { return true; }
    Bool IsLogicThread() const override { return false; }
    Bool IsLoaderThread() const override { return false; }
    Bool InvokeOnRenderThread(const IMethodCall*, Bool) const override { return false; }

    Bool RegisterAutomaticallySuspendableObject(Video::IObject*) override { return true; }
    Bool UnregisterAutomaticallySuspendableObject(Video::IObject*) override { return true; }
    Bool RegisterManuallySuspendableObject(Video::IObject*) override { return true; }
    Bool UnregisterManuallySuspendableObject(Video::IObject*) override { return true; }

    void SetCamera(Video::ICamera*) override {}
    void SetLayer(UInt32) override {}
    void SetTransform(const Math::Matrix<Float>*, SInt32) override {}
    void SetMaterial(Video::IMaterial*) override {}
    void SetConstants(Video::IConstants*) override {}
    void SetTexture(Video::ITexture*, UInt32) override {}
    void SetNumberOfTextures(UInt32) override {}
    void SetTextures(Video::ITexture* const*, UInt32) override {}
    void SetLight(Video::ILight*, UInt32) override {}
    void SetNumberOfLights(UInt32) override {}
    void SetLights(Video::ILight* const*, UInt32) override {}
    void SetBone(Video::IBone*, UInt32) override {}
    void SetNumberOfBones(UInt32) override {}
    void SetBones(Video::IBone* const*, UInt32) override {}
    void PushObjectForUpdating(Video::IObject*, Float) override {}
    void PushDrawable(Video::IDrawable*) override {}
    void PushVertices(Video::IVertices*, Video::IIndices*) override {}
    void PushBatch(Video::IBatch*) override {}
    UInt32 GetCurrentNumberOfTextures() const override { return 0; }
    UInt32 GetCurrentNumberOfLights() const override { return 0; }
    UInt32 GetCurrentNumberOfBones() const override { return 0; }
    SInt32 GetCurrentLightUnitIndex(UInt32) const override { return -1; }

    UInt32 GetNumberOfSubmittedItems() const override { return 0; }
    UInt32 GetNumberOfDrawnItems() const override { return 0; }
    UInt32 GetNumberOfSuspendedObjects() const override { return 0; }
    UInt32 GetMemoryUsage() const override { return 0; }

    UInt32 GetFirstNameId(const String&) override { return 0; }
    UInt32 GetSecondNameId(const String&) override { return 0; }
    UInt32 GetConstantBufferNameId(const String&) override { return 0; }
    UInt32 GetUniformNameId(const String&) override { return 0; }
    UInt32 GetAttributeNameId(const String&) override { return 0; }
    String GetFirstName(UInt32) const override { return String(); }
    String GetSecondName(UInt32) const override { return String(); }
    String GetConstantBufferName(UInt32) const override { return String(); }
    String GetUniformName(UInt32) const override { return String(); }
    String GetAttributeName(UInt32) const override { return String(); }

    UInt32 AcquireConstantBufferSignature(Video::IConstantBuffer*) override { return 0; }
    Bool ReleaseConstantBufferSignature(Video::IConstantBuffer*) override { return true; }
    UInt32 AcquireConstantsSignature(Video::IConstants*) override { return 0; }
    Bool ReleaseConstantsSignature(Video::IConstants*) override { return true; }
    UInt32 AcquireIndexBufferSignature(Video::IIndexBuffer*) override { return 0; }
    Bool ReleaseIndexBufferSignature(Video::IIndexBuffer*) override { return true; }
    UInt32 AcquireIndicesSignature(Video::IIndices*) override { return 0; }
    Bool ReleaseIndicesSignature(Video::IIndices*) override { return true; }
    UInt32 AcquireVertexBufferSignature(Video::IVertexBuffer*) override { return 0; }
    Bool ReleaseVertexBufferSignature(Video::IVertexBuffer*) override { return true; }
    UInt32 AcquireVerticesSignature(Video::IVertices*) override { return 0; }
    Bool ReleaseVerticesSignature(Video::IVertices*) override { return true; }

    void IncreaseNumberOfSuspendedObjects() override {}
    void DecreaseNumberOfSuspendedObjects() override {}
    void AddMemoryUsage(SInt32) override {}
    void SubtractMemoryUsage(SInt32) override {}

    Bool Validate() override { return true; }
    Bool CaptureScreenshot(IVideoStream*, IEnums::ScreenOrientation) override { return true; }
    Video::State* GetState() override { return nullptr; }
};
} // namespace Vesk::Testing
