// The engine's trackers and graph root over one set of configurations and one graph factory, wired as the engine
// wires them with the scene-graph base classes bound, and a recording controller that stands in for the animation
// layer's controllers. Shared by the tests, the fuzz target and the benchmark of the scene-graph base.
#pragma once

#include "engine/base/attributes.h"
#include "engine/core/graph_factory.h"
#include "engine/core/graph_finish_trackers.h"
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_root.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/graph/base_classes.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_graph_node.h"
#include "engine/resource/i_kinds.h"
#include "engine/video/i_renderer.h"
#include "testing/vesk/graph_description.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Vesk::Graph::Testing
{
inline std::string ToStd(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

// Every step of every recording controller and node, in order: "<owner id>.<step>".
inline std::vector<std::string> gSteps;

// A controller of the animation layer as far as nodes see it: records its steps, answers configurable masks, fails
// the step named in mFailing, and reads the attribute "speed".
class RecordingController : public IController
{
public:
    RecordingController(const IFactory*, INode* owner) : mOwner(owner) {}
    static IController* Create(const IFactory* factory, INode* owner)
    {
        return new (std::nothrow) RecordingController(factory, owner);
    }

    const ClassInfo& GetClassInfo() const override
    {
        return ClassRecord<ClassId::AnimationTimeController>::GetStaticClassInfo();
    }
    void ResetToDefaults() override {}
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool PreInit(IInitTracker*) override { return Step("PreInit"); }
    Bool PostInit(IInitTracker*) override { return Step("PostInit"); }
    Bool PreDeInit(IDeInitTracker*) override { return Step("PreDeInit"); }
    Bool PostDeInit(IDeInitTracker*) override { return Step("PostDeInit"); }
    Bool PreConfigChangedLogic(IConfigChangedTracker*) override { return Step("PreConfigChangedLogic"); }
    Bool PostConfigChangedLogic(IConfigChangedTracker*) override { return Step("PostConfigChangedLogic"); }
    Bool PreConfigChangedOutput(IConfigChangedTracker*) override { return Step("PreConfigChangedOutput"); }
    Bool PostConfigChangedOutput(IConfigChangedTracker*) override { return Step("PostConfigChangedOutput"); }
    Bool PreProcessLogic(IProcessLogicTracker*) override { return Step("PreProcessLogic"); }
    Bool PostProcessLogic(IProcessLogicTracker*) override { return Step("PostProcessLogic"); }
    Bool PreProcessInput(IProcessInputTracker*) override { return Step("PreProcessInput"); }
    Bool PostProcessInput(IProcessInputTracker*) override { return Step("PostProcessInput"); }
    Bool PreProcessOutput(IProcessOutputTracker*) override { return Step("PreProcessOutput"); }
    Bool PostProcessOutput(IProcessOutputTracker*) override { return Step("PostProcessOutput"); }
    Bool SetEnabled(Bool enabled) override
    {
        mEnabled = enabled;
        return true;
    }
    UInt32 GetConfigChangedMask() const override { return mMask; }
    UInt32 GetLogicMask() const override { return mMask; }
    UInt32 GetInputMask() const override { return mMask; }
    UInt32 GetOutputMask() const override { return mMask; }
    Bool SetInitialized(Bool initialized) override
    {
        mInitialized = initialized;
        return true;
    }
    Bool IsInitialized() const override { return mInitialized; }
    INode* GetNode() const override { return mOwner; }

    INode* mOwner;
    UInt32 mMask = 0x1;
    std::string mFailing;
    std::string mSpeed;
    Bool mEnabled = false;
    Bool mInitialized = false;

private:
    Bool Step(const char* step)
    {
        gSteps.push_back((mOwner == nullptr ? std::string("?") : ToStd(mOwner->GetId())) + "." + step);
        return mFailing != step;
    }
};

// The engine's trackers and root over one set of configurations and one graph factory.
class GraphEnvironment
{
public:
    // The renderer, when given, is what the structural and output passes hand to the nodes; the physics simulator,
    // the clock, the resource collection (where resource targets look their ids up), the audio renderer and the
    // touchable handler are optional too. The caller keeps them alive and steps the simulator.
    explicit GraphEnvironment(Video::IRenderer* renderer = nullptr, Physics::ISimulator* simulator = nullptr,
                              const Core::IClock* clock = nullptr, Resource::ICollection* collection = nullptr,
                              Audio::IRenderer* audioRenderer = nullptr,
                              Input::ITouchableHandler* touchableHandler = nullptr);
    ~GraphEnvironment();
    GraphEnvironment(const GraphEnvironment&) = delete;
    GraphEnvironment& operator=(const GraphEnvironment&) = delete;

    // One logic tick (input, logic and their finish steps) and one output pass with its finish step, which runs in
    // the renderer's submission as the engine runs it. In two halves for tests that look at the frame the output
    // pass built before it is submitted: the tick and the output pass, then the finish step. A timeline, when given,
    // stands at timeline unit 0 of the logic pass.
    Bool RunFrame(INode* timeline = nullptr) { return BuildFrame(timeline) && FinishFrame(); }
    Bool BuildFrame(INode* timeline = nullptr);
    Bool FinishFrame();
    void SetAction(IEnums::ResultCode code, IEnums::ResultAction action)
    {
        mPlatform->GetEngineConfiguration()->SetResultAction(code, action);
    }

    IPlatformConfiguration* mPlatform;
    Factory* mFactory;
    std::unique_ptr<Core::GraphInitTracker> mInit;
    std::unique_ptr<Core::GraphDeInitTracker> mDeInit;
    std::unique_ptr<Core::GraphConfigChangedTracker> mConfigChanged;
    std::unique_ptr<Core::GraphProcessLogicTracker> mLogic;
    std::unique_ptr<Core::GraphProcessInputTracker> mInput;
    std::unique_ptr<Core::GraphProcessOutputTracker> mOutput;
    std::unique_ptr<Core::GraphFinishLogicTracker> mFinishLogic;
    std::unique_ptr<Core::GraphFinishInputTracker> mFinishInput;
    std::unique_ptr<Core::GraphFinishOutputTracker> mFinishOutput;
    std::unique_ptr<Core::GraphRoot> mRoot;
    Video::IRenderer* mVideoRenderer;
};

inline GraphEnvironment::GraphEnvironment(Video::IRenderer* renderer, Physics::ISimulator* simulator,
                                          const Core::IClock* clock, Resource::ICollection* collection,
                                          Audio::IRenderer* audioRenderer, Input::ITouchableHandler* touchableHandler)
    : mVideoRenderer(renderer)
{
    BindBaseClasses();
    // Where the animation layer has bound its own default controller (its tests), that one stays.
    if (ClassRecord<ClassId::AnimationTimeController>::GetStaticClassInfo().GetCreateFunction() == nullptr)
    {
        ClassTree::BindCreateFunction(ClassId::AnimationTimeController, &RecordingController::Create);
    }
    mPlatform = Util::LinkedConfigurations::Create();
    const IAppConfiguration* app = mPlatform->GetAppConfiguration();
    mFactory = Factory::Create(app);
    mFactory->Init();
    Core::GraphTrackerServices services;
    services.mFactory = mFactory;
    services.mVideoRenderer = renderer;
    services.mPhysicsSimulator = simulator;
    services.mAudioRenderer = audioRenderer;
    services.mResourceCollection = collection;
    services.mTouchableHandler = touchableHandler;
    mInit = std::make_unique<Core::GraphInitTracker>(clock, app, services);
    mDeInit = std::make_unique<Core::GraphDeInitTracker>(clock, app, services);
    mConfigChanged = std::make_unique<Core::GraphConfigChangedTracker>(clock, app, services);
    mLogic = std::make_unique<Core::GraphProcessLogicTracker>(clock, app, simulator, nullptr);
    mInput = std::make_unique<Core::GraphProcessInputTracker>(clock, app, touchableHandler, nullptr);
    mOutput = std::make_unique<Core::GraphProcessOutputTracker>(clock, app, renderer, audioRenderer, nullptr);
    mFinishLogic = std::make_unique<Core::GraphFinishLogicTracker>(clock, app, mLogic.get(), nullptr);
    mFinishInput = std::make_unique<Core::GraphFinishInputTracker>(clock, app, mInput.get(), touchableHandler);
    mFinishOutput =
        std::make_unique<Core::GraphFinishOutputTracker>(clock, app, mOutput.get(), renderer, audioRenderer);
    for (Graph::ITracker* tracker : std::initializer_list<Graph::ITracker*>{
             mInit.get(), mDeInit.get(), mConfigChanged.get(), mLogic.get(), mInput.get(), mOutput.get(),
             mFinishLogic.get(), mFinishInput.get(), mFinishOutput.get()})
    {
        tracker->Init();
    }
    mRoot = std::make_unique<Core::GraphRoot>(nullptr, mFactory, mInit.get(), mDeInit.get());
    mFactory->SetRoot(mRoot.get());
    for (Graph::ITracker* tracker : std::initializer_list<Graph::ITracker*>{
             mInit.get(), mDeInit.get(), mConfigChanged.get(), mLogic.get(), mInput.get(), mOutput.get(),
             mFinishLogic.get(), mFinishInput.get(), mFinishOutput.get()})
    {
        tracker->SetGraphRoot(mRoot.get());
    }
    mRoot->InitGraph(mInit.get());
}

inline GraphEnvironment::~GraphEnvironment()
{
    mRoot->DeInitGraph(mDeInit.get());
    mFactory->SetRoot(nullptr);
    mRoot.reset();
    mFactory->DeInit();
    IFactory* factory = mFactory;
    Factory::Destroy(factory);
    Util::LinkedConfigurations::Destroy(mPlatform);
}

inline Bool GraphEnvironment::BuildFrame(INode* timeline)
{
    mLogic->Begin();
    mFinishLogic->Begin();
    mInput->Begin();
    mFinishInput->Begin();
    mLogic->BeginTick();
    mFinishLogic->BeginTick();
    mInput->BeginTick();
    mFinishInput->BeginTick();
    if (timeline != nullptr)
    {
        mLogic->SetTimeline(timeline, 0);
    }
    Bool succeeded = mRoot->ProcessInput(mInput.get()) && mRoot->FinishInput(mFinishInput.get());
    succeeded = succeeded && mRoot->ProcessLogic(mLogic.get()) && mRoot->FinishLogic(mFinishLogic.get());
    mFinishInput->EndTick();
    mInput->EndTick();
    mFinishLogic->EndTick();
    mLogic->EndTick();
    mOutput->Begin();
    return succeeded && mRoot->ProcessOutput(mOutput.get());
}

inline Bool GraphEnvironment::FinishFrame()
{
    mFinishOutput->Begin();
    Bool succeeded = mVideoRenderer == nullptr || mVideoRenderer->BeginSubmission();
    succeeded = succeeded && mRoot->FinishOutput(mFinishOutput.get());
    if (mVideoRenderer != nullptr)
    {
        succeeded = mVideoRenderer->EndSubmission() && succeeded;
    }
    return succeeded;
}

inline Bool RecordingController::DeserializeAttribute(IDeserializeAttributeTracker* tracker)
{
    if (!(tracker->GetAttributeName() == "speed"))
    {
        return false;
    }
    String value;
    tracker->GetValue(value, true);
    mSpeed = ToStd(value);
    return true;
}

using ::Vesk::Testing::Describe;
using ::Vesk::Testing::DescribedElement;
using ::Vesk::Testing::DescribedGraph;
using ::Vesk::Testing::MakeAttributes;
} // namespace Vesk::Graph::Testing
