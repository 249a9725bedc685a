// Vesk::Testing::RendererStub: every operation of the video renderer interface with a neutral answer (false, 0,
// null, empty), for the fakes of tests that use only part of the renderer. A fake derives from it and overrides what
// its tests watch, so that the interface can grow without touching every fake.
#pragma once

#include "engine/base/string.h"
#include "engine/video/i_renderer.h"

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

    Video::IObject* CreateObject(const String&) override { return nullptr; }
    Bool DestroyObject(Video::IObject*& object) override { return object == nullptr; }
    void PushObjectForUpdating(Video::IObject*, Float) override {}
    Bool ValidateFrameBufferFormat(IEnums::PixelFormat&, IEnums::DepthBufferFormat&,
                                   IEnums::StencilBufferFormat&) override
    {
        return false;
    }

    IFeatureSet* GetFeatureSet() override { return nullptr; }
    Video::State* GetState() override { return nullptr; }
    Bool RegisterAutomaticallySuspendableObject(Video::IObject*) override { return false; }
    Bool UnregisterAutomaticallySuspendableObject(Video::IObject*) override { return false; }
    Bool RegisterManuallySuspendableObject(Video::IObject*) override { return false; }
    Bool UnregisterManuallySuspendableObject(Video::IObject*) override { return false; }
    void IncreaseNumberOfSuspendedObjects() override {}
    void DecreaseNumberOfSuspendedObjects() override {}
    void AddMemoryUsage(SInt32) override {}
    void SubtractMemoryUsage(SInt32) override {}
    Bool InvokeOnRenderThread(IMethodCall*, Bool) override { return false; }

    UInt32 GetFirstNameId(const String&) override { return 0; }
    UInt32 GetSecondNameId(const String&) override { return 0; }
    UInt32 GetConstantBufferNameId(const String&) override { return 0; }
    UInt32 GetUniformNameId(const String&) override { return 0; }
    UInt32 GetAttributeNameId(const String&) override { return 0; }
    String GetFirstName(UInt32) override { return String(); }
    String GetSecondName(UInt32) override { return String(); }
    String GetConstantBufferName(UInt32) override { return String(); }
    String GetUniformName(UInt32) override { return String(); }
    String GetAttributeName(UInt32) override { return String(); }

    UInt32 AcquireConstantBufferSignature(Video::IConstantBuffer*) override { return 0; }
    Bool ReleaseConstantBufferSignature(Video::IConstantBuffer*) override { return false; }
    UInt32 AcquireConstantsSignature(Video::IConstants*) override { return 0; }
    Bool ReleaseConstantsSignature(Video::IConstants*) override { return false; }
    UInt32 AcquireIndexBufferSignature(Video::IIndexBuffer*) override { return 0; }
    Bool ReleaseIndexBufferSignature(Video::IIndexBuffer*) override { return false; }
    UInt32 AcquireIndicesSignature(Video::IIndices*) override { return 0; }
    Bool ReleaseIndicesSignature(Video::IIndices*) override { return false; }
    UInt32 AcquireVertexBufferSignature(Video::IVertexBuffer*) override { return 0; }
    Bool ReleaseVertexBufferSignature(Video::IVertexBuffer*) override { return false; }
    UInt32 AcquireVerticesSignature(Video::IVertices*) override { return 0; }
    Bool ReleaseVerticesSignature(Video::IVertices*) override { return false; }
};
} // namespace Vesk::Testing
