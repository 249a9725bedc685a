#include "engine/graph/constant_buffer_parameters.h"

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Graph
{
ConstantBuffer::ConstantBuffer(IConstantBufferContainer*, SInt32, const String&, IEnums::ConstantBufferItem) {}

ConstantBufferParameters::ConstantBufferParameters(const IFactory* factory) : Parameters(factory) {}

ConstantBufferParameters::~ConstantBufferParameters() = default;

VESK_GRAPH_DEFINE_ABSTRACT_CLASS_INFO(ConstantBufferParameters)

Video::IObject* ConstantBufferParameters::GetParametersObject(UInt32, UInt32 index) const
{
    return index == 0 ? mVideoObject : nullptr;
}

SInt32 ConstantBufferParameters::AddBuffer(const String& name, IEnums::ConstantBufferItem item)
{
    const Bool custom = item == IEnums::ConstantBufferItem::CUSTOM;
    const SInt32 found = custom ? mNameMap.Find(name) : mItemMap.Find(static_cast<SInt32>(item));
    if (found >= 0)
    {
        return custom ? mNameMap.GetValue(found) : mItemMap.GetValue(found);
    }
    const SInt32 index = GetNumberOfConstantBuffers();
    std::unique_ptr<ConstantBuffer> buffer;
    if (custom)
    {
        buffer = std::make_unique<CustomConstantBuffer>(this, index, name, item);
    }
    else
    {
        buffer = std::make_unique<PredefinedConstantBuffer>(this, index, name, item);
    }
    if (mVideoConstants != nullptr && !buffer->AttachToConstants(mVideoConstants))
    {
        return -1;
    }
    BufferItem entry;
    entry.mIndex = index;
    entry.mBuffer = buffer.get();
    entry.mItem = item;
    entry.mName = name;
    entry.mOwned = std::move(buffer);
    mItems.push_back(std::move(entry));
    if (custom)
    {
        mNameMap.Add(name, index);
    }
    else
    {
        mItemMap.Add(static_cast<SInt32>(item), index);
    }
    mFlags |= kBufferAdded;
    return index;
}

SInt32 ConstantBufferParameters::AddCustomConstantBuffer(const String& name)
{
    return AddBuffer(name, IEnums::ConstantBufferItem::CUSTOM);
}

SInt32 ConstantBufferParameters::AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item)
{
    return AddBuffer(String(), item);
}

SInt32 ConstantBufferParameters::FindConstantBuffer(const String& name) const
{
    const SInt32 found = mNameMap.Find(name);
    return found < 0 ? -1 : mNameMap.GetValue(found);
}

SInt32 ConstantBufferParameters::FindConstantBuffer(IEnums::ConstantBufferItem item) const
{
    const SInt32 found = mItemMap.Find(static_cast<SInt32>(item));
    return found < 0 ? -1 : mItemMap.GetValue(found);
}

IEnums::ConstantBufferItem ConstantBufferParameters::GetConstantBufferItem(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfConstantBuffers() ? mItems[static_cast<size_t>(index)].mItem
                                                              : IEnums::ConstantBufferItem::CUSTOM;
}

String ConstantBufferParameters::GetConstantBufferName(SInt32 index) const
{
    return index >= 0 && index < GetNumberOfConstantBuffers() ? mItems[static_cast<size_t>(index)].mName : String();
}

IConstantBuffer* ConstantBufferParameters::GetConstantBuffer(SInt32 index)
{
    return index >= 0 && index < GetNumberOfConstantBuffers() ? mItems[static_cast<size_t>(index)].mBuffer : nullptr;
}

Bool ConstantBufferParameters::RegisterGroup(ITracker* tracker, IConstantBufferParameterGroup* group)
{
    const String& name = group->GetName();
    if (mNameMap.Find(name) >= 0)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Duplicate parameter group name \"{0}\"",
                              ResultArguments(name));
        return false;
    }
    const SInt32 index = GetNumberOfConstantBuffers();
    BufferItem entry;
    entry.mIndex = index;
    entry.mBuffer = group;
    entry.mItem = IEnums::ConstantBufferItem::CUSTOM;
    entry.mName = name;
    mItems.push_back(std::move(entry));
    mNameMap.Add(name, index);
    mFlags |= kBufferAdded;
    Video::IConstantBuffer* buffer = group->GetVideoConstantBuffer();
    if (buffer == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(tracker, ITrackerResult::kError, "Parameter group \"{0}\" has no constant buffer object",
                              ResultArguments(name));
        return false;
    }
    mVideoConstants->AddCustomConstantBuffer(name, buffer);
    return true;
}

void ConstantBufferParameters::BindGroupBuffers()
{
    if (mVideoConstants == nullptr)
    {
        return;
    }
    mVideoConstants->RemoveAllConstantBuffers();
    for (const BufferItem& item : mItems)
    {
        // Only the groups' buffers are bound; value-less buffers are never attached.
        auto* group = dynamic_cast<IConstantBufferParameterGroup*>(item.mBuffer);
        Video::IConstantBuffer* buffer = group == nullptr ? nullptr : group->GetVideoConstantBuffer();
        if (buffer != nullptr)
        {
            mVideoConstants->AddCustomConstantBuffer(item.mName, buffer);
        }
    }
}

Bool ConstantBufferParameters::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Parameters::InitSelf(tracker), common))
    {
        return false;
    }
    mVideoConstants = CreateVideoObject<Video::IConstants>(tracker, this, String("Constants"), mVideoObject);
    if (mVideoConstants == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create constants object");
        return false;
    }
    if (!VESK_GRAPH_CHECK(InitGroups(tracker), common, "Failed to initialize groups"))
    {
        return false;
    }
    return VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize constants object");
}

Bool ConstantBufferParameters::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (mVideoObject != nullptr)
    {
        if (!mVideoObject->DeInit())
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to deinitialize constants object");
        }
        if (Video::IRenderer* renderer = tracker->GetVideoRenderer(); renderer != nullptr)
        {
            renderer->DestroyObject(mVideoObject);
        }
        mVideoObject = nullptr;
        mVideoConstants = nullptr;
    }
    // Failing groups are reported and fail the de-initialisation, but the node is still taken down and leaves its
    // namespace, which would otherwise keep naming a destroyed node.
    Bool succeeded = true;
    if (!DeInitGroups(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-initialize groups");
        succeeded = false;
    }
    mItems.clear();
    mItemMap.Clear();
    mNameMap.Clear();
    mFlags = kOutputChanged;
    return Node::DeInitSelf(tracker) && succeeded;
}

Bool ConstantBufferParameters::SuspendSelf(IDeInitTracker* tracker)
{
    return SuspendVideoObject(tracker->GetTracker(), this, mVideoObject, 0x80000000u,
                              "Failed to deinitialize parameters object") &&
           Parameters::SuspendSelf(tracker);
}

Bool ConstantBufferParameters::ResumeSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Parameters::ResumeSelf(tracker), common, "ResumeSelf() of superclass failed"))
    {
        return false;
    }
    Bool resumed = false;
    if (!ResumeVideoObject(common, this, mVideoObject, 0x80000000u, "Failed to initialize parameters object", &resumed))
    {
        return false;
    }
    mFlags |= resumed ? kReinitialize : 0;
    return true;
}

Bool ConstantBufferParameters::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Parameters::ProcessOutputSelf(tracker);
    if (IsActivationEventSet(tracker))
    {
        mFlags |= kOutputChanged;
    }
    if (!UpdateGroups(tracker))
    {
        return false;
    }
    if ((mFlags & (kOutputChanged | kReinitialize)) != 0)
    {
        tracker->AddFinishOutputNode(this);
    }
    BindForChildren(tracker);
    return true;
}

Bool ConstantBufferParameters::FinishOutput(IFinishOutputTracker* tracker)
{
    Parameters::FinishOutput(tracker);
    ITracker* common = tracker->GetTracker();
    if ((mFlags & kReinitialize) != 0 && mVideoObject != nullptr)
    {
        if (!VESK_GRAPH_CHECK(mVideoObject->DeInit(), common, "Failed to deinitialize constants object"))
        {
            return false;
        }
        BindGroupBuffers();
        if (!VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize constants object"))
        {
            return false;
        }
    }
    mFlags &= ~(kOutputChanged | kReinitialize | kBufferAdded);
    return true;
}
} // namespace Vesk::Graph
