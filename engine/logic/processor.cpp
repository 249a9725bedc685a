#include "engine/logic/processor.h"

#include "engine/base/error_output.h"
#include "engine/logic/i_state.h"
#include "engine/logic/node_observer.h"
#include "engine/logic/shared_list.h"
#include "engine/logic/stepable_observer.h"

namespace Vesk::Logic
{
namespace
{
// Keeps the state's current processor while children are called and restores it afterwards.
class CurrentProcessorScope
{
public:
    explicit CurrentProcessorScope(const IState* state)
        : mState(state), mSaved(state != nullptr ? state->GetCurrentProcessor() : SharedPointer<IProcessor>())
    {
    }
    CurrentProcessorScope(const CurrentProcessorScope&) = delete;
    CurrentProcessorScope& operator=(const CurrentProcessorScope&) = delete;
    ~CurrentProcessorScope()
    {
        if (mState != nullptr)
        {
            mState->SetCurrentProcessor(mSaved);
        }
    }

    void MakeCurrent(const SharedPointer<IProcessor>& processor) const
    {
        if (mState != nullptr)
        {
            mState->SetCurrentProcessor(processor);
        }
    }

private:
    const IState* mState;
    SharedPointer<IProcessor> mSaved;
};
} // namespace

Processor::Processor() : mStepableObserver(new StepableObserver()), mNodeObserver(new NodeObserver()) {}

Processor::~Processor() = default;

template <class Call> void Processor::ForEachChild(const IState* state, Call&& call)
{
    CurrentProcessorScope scope(state);
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        // A copy: the call may change the list.
        const SharedPointer<IProcessor> child = mChildren[i];
        scope.MakeCurrent(child);
        call(child.Get());
    }
}

Bool Processor::Init(const IState* state)
{
    if (!mInitialized && !InitSelf(state))
    {
        VESK_PRINT_ERROR("InitSelf() failed");
        return false;
    }
    if (!InitChildren(state))
    {
        VESK_PRINT_ERROR("InitChildren() failed");
        return false;
    }
    return true;
}

Bool Processor::DeInit(const IState* state)
{
    Bool result = true;
    if (!DeInitChildren(state))
    {
        VESK_PRINT_ERROR("DeInitChildren() failed");
        result = false;
    }
    if (mDeInitialized)
    {
        return result;
    }
    if (!DeInitSelf(state))
    {
        VESK_PRINT_ERROR("DeInitSelf() failed");
        return false;
    }
    return result;
}

void Processor::ProcessTick(const IState* state)
{
    if (mEnabled)
    {
        ProcessTickSelf(state);
        ProcessTickChildren(state);
    }
}

void Processor::ProcessFrame(const IState* state)
{
    if (mEnabled)
    {
        ProcessFrameSelf(state);
        ProcessFrameChildren(state);
    }
}

void Processor::FinishTick(const IState* state)
{
    if (mEnabled)
    {
        FinishTickSelf(state);
        FinishTickChildren(state);
    }
}

void Processor::FinishFrame(const IState* state)
{
    if (mEnabled)
    {
        FinishFrameSelf(state);
        FinishFrameChildren(state);
    }
}

#define VESK_LOGIC_PACKAGE_NOTIFICATION(Name)                                                                          \
    void Processor::Name(const IState* state, IPackage* package)                                                       \
    {                                                                                                                  \
        if (mAppProcessor)                                                                                             \
        {                                                                                                              \
            mAppProcessor->On##Name(state, package);                                                                   \
        }                                                                                                              \
        ForEachChild(state, [&](IProcessor* child) { child->Name(state, package); });                                  \
    }
VESK_LOGIC_PACKAGE_NOTIFICATION(PackageWillBeLoaded)
VESK_LOGIC_PACKAGE_NOTIFICATION(PackageWasLoaded)
VESK_LOGIC_PACKAGE_NOTIFICATION(PackageLoadingFailed)
VESK_LOGIC_PACKAGE_NOTIFICATION(PackageWillBeUnloaded)
VESK_LOGIC_PACKAGE_NOTIFICATION(PackageWasUnloaded)
VESK_LOGIC_PACKAGE_NOTIFICATION(PackageUnloadingFailed)
#undef VESK_LOGIC_PACKAGE_NOTIFICATION

void Processor::RunStateChanged(const IState* state, IEnums::AppRunState currentState,
                                IEnums::AppRunState previousState)
{
    if (mAppProcessor)
    {
        mAppProcessor->OnRunStateChanged(state, currentState, previousState);
    }
    ForEachChild(state, [&](IProcessor* child) { child->RunStateChanged(state, currentState, previousState); });
}

Bool Processor::SetAppProcessor(const SharedPointer<IAppProcessor>& appProcessor)
{
    mAppProcessor = appProcessor;
    return true;
}

void Processor::SetEnabled(Bool enabled)
{
    mStepableObserver->SetEnabledAll(enabled);
    if (mAppProcessor)
    {
        mAppProcessor->OnEnabledChanged(enabled);
    }
    mEnabled = enabled;
}

void Processor::SetChildrenEnabled(Bool enabled)
{
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        const SharedPointer<IProcessor> child = mChildren[i];
        child->SetEnabled(enabled);
    }
}

Bool Processor::AddChild(const SharedPointer<IProcessor>& child)
{
    return AddShared(mChildren, child);
}

Bool Processor::RemoveChild(const SharedPointer<IProcessor>& child)
{
    return RemoveShared(mChildren, child);
}

Bool Processor::InitAndAddChild(const IState* state, const SharedPointer<IProcessor>& child)
{
    if (!child)
    {
        return false;
    }
    Bool initialized = false;
    {
        CurrentProcessorScope scope(state);
        scope.MakeCurrent(child);
        initialized = child->Init(state);
    }
    return initialized && AddChild(child);
}

Bool Processor::RemoveAndDeInitChild(const IState* state, const SharedPointer<IProcessor>& child)
{
    if (!child)
    {
        return true;
    }
    const Bool removed = RemoveChild(child);
    Bool deInitialized = false;
    {
        CurrentProcessorScope scope(state);
        scope.MakeCurrent(child);
        deInitialized = child->DeInit(state);
    }
    return removed && deInitialized;
}

SharedPointer<IProcessor> Processor::GetChild(UInt32 index) const
{
    if (index >= static_cast<UInt32>(mChildren.GetCount()))
    {
        return SharedPointer<IProcessor>();
    }
    return mChildren[static_cast<SInt32>(index)];
}

Bool Processor::AddStepable(const SharedPointer<IStepable>& stepable)
{
    // The observer expects a non-empty pointer.
    return stepable && mStepableObserver->Add(stepable);
}

Bool Processor::RemoveStepable(const SharedPointer<IStepable>& stepable)
{
    return mStepableObserver->Remove(stepable);
}

Bool Processor::AddGraphNode(const SharedPointer<IObservableNode>& observableNode)
{
    return mNodeObserver->Add(observableNode);
}

Bool Processor::RemoveGraphNode(const SharedPointer<IObservableNode>& observableNode)
{
    return mNodeObserver->Remove(observableNode);
}

Bool Processor::AreGraphNodesValid() const
{
    return mNodeObserver->AreAllValid();
}

Bool Processor::InitSelf(const IState* state)
{
    mStepableObserver->ResetAll();
    const Bool appInitialized = !mAppProcessor || mAppProcessor->OnInit(state);
    mDeInitialized = false;
    if (appInitialized && mNodeObserver->AreAllValid())
    {
        mInitialized = true;
        return true;
    }
    return false;
}

Bool Processor::InitChildren(const IState* state)
{
    CurrentProcessorScope scope(state);
    for (SInt32 i = 0; i < mChildren.GetCount(); ++i)
    {
        const SharedPointer<IProcessor> child = mChildren[i];
        scope.MakeCurrent(child);
        if (!child->Init(state))
        {
            return false;
        }
    }
    return true;
}

Bool Processor::DeInitSelf(const IState* state)
{
    const Bool appDeInitialized = !mAppProcessor || mAppProcessor->OnDeInit(state);
    const Bool released = mNodeObserver->RemoveAll();
    mStepableObserver->RemoveAll();
    mInitialized = false;
    mDeInitialized = true;
    return appDeInitialized && released;
}

Bool Processor::DeInitChildren(const IState* state)
{
    Bool result = true;
    {
        CurrentProcessorScope scope(state);
        for (SInt32 i = mChildren.GetCount(); i-- > 0;)
        {
            if (i >= mChildren.GetCount())
            {
                continue;
            }
            const SharedPointer<IProcessor> child = mChildren[i];
            scope.MakeCurrent(child);
            result = child->DeInit(state) && result;
        }
    }
    mChildren.Empty();
    return result;
}

void Processor::ProcessTickSelf(const IState* state)
{
    mStepableObserver->ProcessTickAll(state);
    if (mAppProcessor)
    {
        mAppProcessor->OnProcessTick(state);
    }
}

void Processor::ProcessTickChildren(const IState* state)
{
    ForEachChild(state, [&](IProcessor* child) { child->ProcessTick(state); });
    if (mAppProcessor)
    {
        mAppProcessor->OnPostProcessTick(state);
    }
}

void Processor::ProcessFrameSelf(const IState* state)
{
    if (mAppProcessor)
    {
        mAppProcessor->OnProcessFrame(state);
    }
}

void Processor::ProcessFrameChildren(const IState* state)
{
    ForEachChild(state, [&](IProcessor* child) { child->ProcessFrame(state); });
    if (mAppProcessor)
    {
        mAppProcessor->OnPostProcessFrame(state);
    }
}

void Processor::FinishTickSelf(const IState* state)
{
    mStepableObserver->FinishTickAll(state);
    if (mAppProcessor)
    {
        mAppProcessor->OnFinishTick(state);
    }
}

void Processor::FinishTickChildren(const IState* state)
{
    ForEachChild(state, [&](IProcessor* child) { child->FinishTick(state); });
    if (mAppProcessor)
    {
        mAppProcessor->OnPostFinishTick(state);
    }
}

void Processor::FinishFrameSelf(const IState* state)
{
    if (mAppProcessor)
    {
        mAppProcessor->OnFinishFrame(state);
    }
}

void Processor::FinishFrameChildren(const IState* state)
{
    ForEachChild(state, [&](IProcessor* child) { child->FinishFrame(state); });
    if (mAppProcessor)
    {
        mAppProcessor->OnPostFinishFrame(state);
    }
}
} // namespace Vesk::Logic
