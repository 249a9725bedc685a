// A renderer for the tests of the video object bases, until the tests can run on the renderer base itself: it keeps
// a State, counts suspended objects, records suspension registrations and hands out name ids and signature ids from
// small registries of its own.
#pragma once

#include "engine/video/core/state.h"
#include "testing/vesk/name_ids.h"
#include "testing/vesk/renderer_stub.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Vesk::Video::Testing
{
class TestRenderer : public Vesk::Testing::RendererStub
{
public:
    State* GetState() override { return &mState; }
    IFeatureSet* GetFeatureSet() const override { return mFeatureSet; }

    Bool RegisterAutomaticallySuspendableObject(IObject* object) override { return Add(mAutomatic, object); }
    Bool UnregisterAutomaticallySuspendableObject(IObject* object) override { return Remove(mAutomatic, object); }
    Bool RegisterManuallySuspendableObject(IObject* object) override { return Add(mManual, object); }
    Bool UnregisterManuallySuspendableObject(IObject* object) override { return Remove(mManual, object); }
    void IncreaseNumberOfSuspendedObjects() override { ++mSuspended; }
    void DecreaseNumberOfSuspendedObjects() override { --mSuspended; }

    UInt32 AcquireVertexBufferSignature(IVertexBuffer* buffer) override { return Acquire(buffer); }
    Bool ReleaseVertexBufferSignature(IVertexBuffer* buffer) override { return Release(buffer); }
    UInt32 AcquireVerticesSignature(IVertices* vertices) override { return Acquire(vertices); }
    Bool ReleaseVerticesSignature(IVertices* vertices) override { return Release(vertices); }
    UInt32 AcquireIndexBufferSignature(IIndexBuffer* buffer) override { return Acquire(buffer); }
    Bool ReleaseIndexBufferSignature(IIndexBuffer* buffer) override { return Release(buffer); }
    UInt32 AcquireIndicesSignature(IIndices* indices) override { return Acquire(indices); }
    Bool ReleaseIndicesSignature(IIndices* indices) override { return Release(indices); }
    UInt32 AcquireConstantBufferSignature(IConstantBuffer* buffer) override { return Acquire(buffer); }
    Bool ReleaseConstantBufferSignature(IConstantBuffer* buffer) override { return Release(buffer); }
    UInt32 AcquireConstantsSignature(IConstants* constants) override { return Acquire(constants); }
    Bool ReleaseConstantsSignature(IConstants* constants) override { return Release(constants); }

    UInt32 GetConstantBufferNameId(const String& name) override { return mConstantBufferNames.Get(name); }
    UInt32 GetUniformNameId(const String& name) override { return mUniformNames.Get(name); }
    UInt32 GetAttributeNameId(const String& name) override { return mAttributeNames.Get(name); }

    State mState{nullptr};
    IFeatureSet* mFeatureSet = nullptr;
    std::vector<IObject*> mAutomatic;
    std::vector<IObject*> mManual;
    int mSuspended = 0;
    Bool mFailUnregister = false;
    // Every acquire hands out a new id; the holders of a signature, in order of acquisition.
    std::vector<const void*> mSignatureHolders;
    std::vector<const void*> mReleasedHolders;
    Vesk::Testing::NameIds mConstantBufferNames;
    Vesk::Testing::NameIds mUniformNames;
    Vesk::Testing::NameIds mAttributeNames;

private:
    UInt32 Acquire(const void* holder)
    {
        mSignatureHolders.push_back(holder);
        return static_cast<UInt32>(mSignatureHolders.size());
    }
    Bool Release(const void* holder)
    {
        mReleasedHolders.push_back(holder);
        return true;
    }
    static Bool Add(std::vector<IObject*>& list, IObject* object)
    {
        if (std::find(list.begin(), list.end(), object) != list.end())
        {
            return false;
        }
        list.push_back(object);
        return true;
    }
    Bool Remove(std::vector<IObject*>& list, IObject* object)
    {
        auto it = std::find(list.begin(), list.end(), object);
        if (mFailUnregister || it == list.end())
        {
            return false;
        }
        list.erase(it);
        return true;
    }
};
} // namespace Vesk::Video::Testing
