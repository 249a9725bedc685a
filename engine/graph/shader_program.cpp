#include "engine/graph/shader_program.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_object.h"
#include "engine/video/i_program.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
enum ShaderProgramAttribute : UInt32
{
    FALLBACK_PROGRAM_ID,
    VERTEX_SHADER_ID,
    FRAGMENT_SHADER_ID,
    SHADER_ID,
};
} // namespace

ShaderProgram::ShaderProgram(const IFactory* factory) : Program(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ShaderProgram)

void ShaderProgram::ResetToDefaults()
{
    Program::ResetToDefaults();
    mFallback.SetNumberOfNodes(0);
    mVertexShader.SetNumberOfNodes(0);
    mFragmentShader.SetNumberOfNodes(0);
}

Video::IProgram* ShaderProgram::GetProgramObject() const
{
    // As for shaders, the fallback chain is walked to a bounded length, so a ring of fallbacks set at run time ends
    // in the first program's own object instead of recursing without end.
    Video::IProgram* first = Program::GetProgramObject();
    const ShaderProgram* node = this;
    for (UInt32 step = 0; step < kMaxFallbackSteps; ++step)
    {
        Video::IProgram* own = node->Program::GetProgramObject();
        if (own != nullptr && own->IsValid())
        {
            return own;
        }
        const IProgram* fallback = node->mFallback.GetNode(0);
        if (fallback == nullptr || fallback == node)
        {
            return own;
        }
        node = dynamic_cast<const ShaderProgram*>(fallback);
        if (node == nullptr)
        {
            return fallback->GetProgramObject();
        }
    }
    return first;
}

IShader* ShaderProgram::GetShader(IEnums::ShaderType stage) const
{
    switch (stage)
    {
    case IEnums::ShaderType::VERTEX:
        return mVertexShader.GetNode(0);
    case IEnums::ShaderType::FRAGMENT:
        return mFragmentShader.GetNode(0);
    default:
        return nullptr;
    }
}

Bool ShaderProgram::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::ShaderProgram>::GetAttributeInfoTable()))
    {
    case FALLBACK_PROGRAM_ID:
        return DeserializeNodeTargetId(mFallback, tracker);
    case VERTEX_SHADER_ID:
        return DeserializeNodeTargetId(mVertexShader, tracker);
    case FRAGMENT_SHADER_ID:
        return DeserializeNodeTargetId(mFragmentShader, tracker);
    case SHADER_ID:
    {
        // One shader node gives both stages.
        String id;
        if (tracker->HasValue() && tracker->GetValue(id, true))
        {
            for (NodeTarget<IShader, 1>* target : {&mVertexShader, &mFragmentShader})
            {
                target->SetNumberOfNodes(id.GetLength() == 0 ? 0 : 1);
                target->SetNodeId(id, 0);
            }
        }
        return true;
    }
    default:
        return Program::DeserializeBaseAttribute(tracker);
    }
}

Bool ShaderProgram::PrepareProgramObject(ITracker* common, Video::IObject* object)
{
    auto* technique = dynamic_cast<Video::IShaderTechnique*>(object);
    if (technique == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Program object takes no shaders");
        return false;
    }
    const IEnums::ShaderType stages[] = {IEnums::ShaderType::VERTEX, IEnums::ShaderType::FRAGMENT};
    const Char* const missing[] = {"No vertex shader object", "No fragment shader object"};
    for (UInt32 i = 0; i < 2; ++i)
    {
        const IShader* shader = GetShader(stages[i]);
        Video::IShader* video = shader != nullptr ? shader->GetShaderObject(stages[i]) : nullptr;
        if (video == nullptr || !technique->AddShader(video))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, missing[i]);
            return false;
        }
    }
    return true;
}

Bool ShaderProgram::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Program::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mFallback.Init(tracker), common, "Failed to init fallback program target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mVertexShader.Init(tracker), common, "Failed to init vertex shader target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mFragmentShader.Init(tracker), common, "Failed to init fragment shader target"))
    {
        return false;
    }
    RecordLinkedGenerations();
    if (!CreateProgramObject(tracker, String("ShaderProgram")))
    {
        return false;
    }
    return CheckLink(common);
}

Bool ShaderProgram::CheckLink(ITracker* common)
{
    const Video::IProgram* own = Program::GetProgramObject();
    if (!own->IsValid())
    {
        if (mFallback.GetNode(0) == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to link program: {0}",
                                  ResultArguments(own->GetErrorLog()));
            return false;
        }
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kWarning, "Using fallback program: {0}",
                              ResultArguments(own->GetErrorLog()));
    }
    return true;
}

Bool ShaderProgram::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyProgramObject(tracker);
    DestroyVideoObject(tracker, mRetiredObject);
    mRemakePending = false;
    mLinkedGenerations[0] = 0;
    mLinkedGenerations[1] = 0;
    ITracker* common = tracker->GetTracker();
    Bool done = true;
    if (!mFragmentShader.DeInit(tracker) || !mVertexShader.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init shader targets");
        done = false;
    }
    if (!mFallback.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init fallback program target");
        done = false;
    }
    return Program::DeInitSelf(tracker) && done;
}
UInt32 ShaderProgram::GetOutputControllerMask() const
{
    return Program::GetOutputControllerMask() | 0x1;
}

UInt64 ShaderProgram::GetStageGeneration(UInt32 index) const
{
    const IEnums::ShaderType stage = index == 0 ? IEnums::ShaderType::VERTEX : IEnums::ShaderType::FRAGMENT;
    const IShader* shader = GetShader(stage);
    return shader != nullptr ? shader->GetShaderObjectGeneration(stage) : 0;
}

void ShaderProgram::RecordLinkedGenerations()
{
    mLinkedGenerations[0] = GetStageGeneration(0);
    mLinkedGenerations[1] = GetStageGeneration(1);
}

Bool ShaderProgram::AreStagesRemade() const
{
    return GetStageGeneration(0) != mLinkedGenerations[0] || GetStageGeneration(1) != mLinkedGenerations[1];
}

Bool ShaderProgram::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    Program::ProcessOutputSelf(tracker);
    if (!mRemakePending && AreStagesRemade())
    {
        mRemakePending = true;
    }
    if (mRemakePending || mRetiredObject != nullptr)
    {
        tracker->AddFinishOutputNode(this);
    }
    return true;
}

namespace
{
// The services of the finish step: its renderer, for the program object made there.
class FinishServices : public IPassServices
{
public:
    explicit FinishServices(IProcessOutputTracker* tracker) : mTracker(tracker) {}
    const IFactory* GetGraphFactory() const override { return nullptr; }
    Input::ITouchableHandler* GetTouchableHandler() const override { return nullptr; }
    Output::IDeviceHandler* GetOutputDeviceHandler() const override { return nullptr; }
    Video::IRenderer* GetVideoRenderer() const override { return mTracker->GetVideoRenderer(); }
    Audio::IRenderer* GetAudioRenderer() const override { return mTracker->GetAudioRenderer(); }
    Physics::ISimulator* GetPhysicsSimulator() const override { return nullptr; }
    Resource::ICollection* GetResourceCollection() const override { return mTracker->GetResourceCollection(); }

private:
    IProcessOutputTracker* mTracker;
};
} // namespace

Bool ShaderProgram::RemakeProgramObject(IFinishOutputTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    FinishServices services(tracker->GetProcessOutputTracker());
    DestroyVideoObject(&services, mRetiredObject);
    mRetiredObject =
        Program::GetProgramObject() == nullptr ? nullptr : Program::GetProgramObject()->GetObjectInterface();
    ForgetProgramObject();
    // A failed remake is reported once: the generations it saw are kept, so the next try waits for the next change.
    RecordLinkedGenerations();
    return CreateProgramObject(common, &services, String("ShaderProgram")) && CheckLink(common);
}

Bool ShaderProgram::FinishOutput(IFinishOutputTracker* tracker)
{
    Program::FinishOutput(tracker);
    if (mRemakePending)
    {
        mRemakePending = false;
        return RemakeProgramObject(tracker);
    }
    FinishServices services(tracker->GetProcessOutputTracker());
    DestroyVideoObject(&services, mRetiredObject);
    return true;
}
} // namespace Vesk::Graph
