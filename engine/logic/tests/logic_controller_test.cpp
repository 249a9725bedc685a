// Logic controllers: the hooks a logic object receives with the logic state and the node as auxiliary object,
// hooks without a logic object or without a state, a failing callback failing the node's init, and a script
// resource whose change replaces the logic object around the config-changed step.
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/logic/logic_controller.h"
#include "engine/logic/tests/logic_test_support.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Graph::IControllerLogic;
using Graph::LogicController;
using Graph::ScriptLogicController;
using Graph::Testing::Describe;

// A logic object that logs "<name>.<callback>" and whether the state's auxiliary object was the expected node.
class LoggingLogic : public IControllerLogic
{
public:
    LoggingLogic(std::string name, CallLog& log, const void* node) : mName(std::move(name)), mLog(log), mNode(node) {}
    Bool OnPreInit(const Logic::IState* state) override { return Log("OnPreInit", state), mPreInitResult; }
    Bool OnPostInit(const Logic::IState* state) override { return Log("OnPostInit", state), true; }
    Bool OnPreDeInit(const Logic::IState* state) override { return Log("OnPreDeInit", state), true; }
    Bool OnPostDeInit(const Logic::IState* state) override { return Log("OnPostDeInit", state), true; }
    void OnPreProcessLogic(const Logic::IState* state) override { Log("OnPreProcessLogic", state); }
    void OnPostProcessLogic(const Logic::IState* state) override { Log("OnPostProcessLogic", state); }
    void OnPreConfigChangedLogic(const Logic::IState* state) override { Log("OnPreConfigChangedLogic", state); }
    void OnPostConfigChangedLogic(const Logic::IState* state) override { Log("OnPostConfigChangedLogic", state); }
    Bool OnPreReload(const Logic::IState* state, const SharedPointer<IControllerLogic>& previous) override
    {
        return Log("OnPreReload", state, previous), true;
    }
    Bool OnPostReload(const Logic::IState* state, const SharedPointer<IControllerLogic>& previous) override
    {
        return Log("OnPostReload", state, previous), true;
    }
    Bool mPreInitResult = true;

private:
    void Log(const char* what, const Logic::IState* state, const SharedPointer<IControllerLogic>& previous = {})
    {
        std::string entry = mName + "." + what;
        if (state->GetAuxiliaryObject() != mNode)
        {
            entry += " (wrong node)";
        }
        if (auto* old = dynamic_cast<LoggingLogic*>(previous.Get()); old != nullptr)
        {
            entry += "(" + old->mName + ")";
        }
        mLog.push_back(entry);
    }
    std::string mName;
    CallLog& mLog;
    const void* mNode;
};

// A script resource whose logic objects are LoggingLogic objects named after it.
class LoggingScript : public Resource::IScript, public Graph::IControllerLogicScript
{
public:
    LoggingScript(std::string name, CallLog& log, const void* node) : mName(std::move(name)), mLog(log), mNode(node) {}
    const Resource::IObject* GetObjectInterface() const override { return nullptr; }
    Resource::IObject* GetObjectInterface() override { return nullptr; }
    SharedPointer<IControllerLogic> CreateControllerLogic(const String& ownerNodeId) const override
    {
        mLog.push_back(mName + ".Create(" + Graph::Testing::ToStd(ownerNodeId) + ")");
        return SharedPointer<IControllerLogic>(new LoggingLogic(mName, mLog, mNode));
    }

private:
    std::string mName;
    CallLog& mLog;
    const void* mNode;
};

class ScriptCollection : public Graph::Testing::GraphCollection
{
public:
    Resource::IScript* GetScript(const String& resourceId) const override
    {
        const auto found = mScripts.find(Graph::Testing::ToStd(resourceId));
        return found == mScripts.end() ? nullptr : found->second;
    }
    std::map<std::string, Resource::IScript*> mScripts;
};

// The trackers of the passes a controller takes part in, all with the logic state and the owner as current node.
struct Passes
{
    explicit Passes(Graph::INode* owner, Logic::IEngineState* state, Resource::ICollection* collection = nullptr)
    {
        Core::GraphTrackerServices services;
        services.mResourceCollection = collection;
        init = std::make_unique<Core::GraphInitTracker>(nullptr, nullptr, services);
        deInit = std::make_unique<Core::GraphDeInitTracker>(nullptr, nullptr, services);
        configChanged = std::make_unique<Core::GraphConfigChangedTracker>(nullptr, nullptr, services);
        logic = std::make_unique<Core::GraphProcessLogicTracker>(nullptr, nullptr, nullptr, nullptr);
        for (Graph::ITracker* tracker :
             std::initializer_list<Graph::ITracker*>{init.get(), deInit.get(), configChanged.get(), logic.get()})
        {
            tracker->Init();
            tracker->SetLogicState(state);
            tracker->SetCurrentNode(owner);
        }
    }
    std::unique_ptr<Core::GraphInitTracker> init;
    std::unique_ptr<Core::GraphDeInitTracker> deInit;
    std::unique_ptr<Core::GraphConfigChangedTracker> configChanged;
    std::unique_ptr<Core::GraphProcessLogicTracker> logic;
};

// Every hook once, in the order of a node's life; the results in that order.
std::vector<Bool> RunAllHooks(LogicController& controller, Passes& passes)
{
    return {controller.PreInit(passes.init.get()),
            controller.PostInit(passes.init.get()),
            controller.PreProcessLogic(passes.logic.get()),
            controller.PostProcessLogic(passes.logic.get()),
            controller.PreConfigChangedLogic(passes.configChanged.get()),
            controller.PostConfigChangedLogic(passes.configChanged.get()),
            controller.PreDeInit(passes.deInit.get()),
            controller.PostDeInit(passes.deInit.get())};
}

class LogicControllerTest : public testing::Test
{
protected:
    AnimationClassesBound mBound;
    Logic::State mState = MakeBareState();
    Graph::Node mOwner{nullptr};
    CallLog mLog;
};

TEST_F(LogicControllerTest, TheLogicObjectHearsEveryHookWithTheNodeAsAuxiliaryObject)
{
    LogicController controller(nullptr, &mOwner);
    ASSERT_TRUE(controller.SetControllerLogic(SharedPointer<IControllerLogic>(new LoggingLogic("a", mLog, &mOwner))));
    Passes passes(&mOwner, &mState);
    EXPECT_EQ(RunAllHooks(controller, passes), std::vector<Bool>(8, true));
    EXPECT_EQ(mLog,
              (CallLog{"a.OnPreInit", "a.OnPostInit", "a.OnPreProcessLogic", "a.OnPostProcessLogic",
                       "a.OnPreConfigChangedLogic", "a.OnPostConfigChangedLogic", "a.OnPreDeInit", "a.OnPostDeInit"}));
    EXPECT_EQ(nullptr, mState.GetAuxiliaryObject()) << "set only for the duration of a call";
    EXPECT_TRUE(controller.GetControllerLogic().IsNull()) << "released at PostDeInit";
}

// A logic object that hands its controller another one from inside its logic step, then logs the step itself.
class ReplacingLogic : public LoggingLogic
{
public:
    ReplacingLogic(CallLog& log, const void* node, LogicController& controller)
        : LoggingLogic("r", log, node), mController(controller), mNode(node), mLog(log)
    {
    }
    void OnPreProcessLogic(const Logic::IState* state) override
    {
        mController.SetControllerLogic(SharedPointer<IControllerLogic>(new LoggingLogic("b", mLog, mNode)));
        LoggingLogic::OnPreProcessLogic(state);
    }

private:
    LogicController& mController;
    const void* mNode;
    CallLog& mLog;
};

TEST_F(LogicControllerTest, ALogicObjectThatReplacesItselfInACallbackLivesUntilTheCallbackReturns)
{
    LogicController controller(nullptr, &mOwner);
    controller.SetControllerLogic(SharedPointer<IControllerLogic>(new ReplacingLogic(mLog, &mOwner, controller)));
    Passes passes(&mOwner, &mState);
    EXPECT_TRUE(controller.PreProcessLogic(passes.logic.get()));
    EXPECT_TRUE(controller.PostProcessLogic(passes.logic.get()));
    EXPECT_EQ(mLog, (CallLog{"r.OnPreProcessLogic", "b.OnPostProcessLogic"}));
}

TEST_F(LogicControllerTest, WithoutALogicObjectOrAStateTheHooksSucceedWithoutEffect)
{
    LogicController empty(nullptr, &mOwner);
    Passes withState(&mOwner, &mState);
    std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_EQ(RunAllHooks(empty, withState), std::vector<Bool>(8, true)); });
    EXPECT_EQ("", printed);

    LogicController stateless(nullptr, &mOwner);
    stateless.SetControllerLogic(SharedPointer<IControllerLogic>(new LoggingLogic("a", mLog, &mOwner)));
    Passes withoutState(&mOwner, nullptr);
    printed = TestSupport::PrintedToStderr(
        [&] { EXPECT_EQ(RunAllHooks(stateless, withoutState), std::vector<Bool>(8, true)); });
    EXPECT_NE(printed.find("Logic::IEngineState missing"), std::string::npos) << printed;
    EXPECT_TRUE(mLog.empty());
}

TEST_F(LogicControllerTest, AFailingPreInitFailsTheNodesInit)
{
    Graph::Testing::GraphEnvironment environment;
    environment.mInit->SetLogicState(&mState);
    Graph::Testing::DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(
        Describe("Namespace", {"id", "n"}, Describe("Container", {"id", "c", "controller", "LogicController"}))));
    Graph::INode* node = scene.Find("c");
    auto* controller = dynamic_cast<Graph::ILogicController*>(node->GetController(0));
    ASSERT_NE(controller, nullptr);
    auto* logic = new LoggingLogic("a", mLog, node);
    logic->mPreInitResult = false;
    controller->SetControllerLogic(SharedPointer<IControllerLogic>(logic));
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(scene.Attach()); });
    EXPECT_NE(printed.find("ID=c, PreInit() of controller #0 failed"), std::string::npos) << printed;
    EXPECT_EQ(mLog.front(), "a.OnPreInit");
}

TEST_F(LogicControllerTest, AChangedScriptReplacesTheLogicObjectAroundTheConfigChangedStep)
{
    mOwner.SetId(String("owner"));
    LoggingScript first("first", mLog, &mOwner);
    LoggingScript second("second", mLog, &mOwner);
    ScriptCollection collection;
    collection.mScripts["pkg:script"] = &first;
    ScriptLogicController controller(nullptr, &mOwner);
    controller.GetScriptResourceTarget()->SetNumberOfResources(1);
    controller.GetScriptResourceTarget()->SetResourceId(String("pkg:script"), 0);
    Passes passes(&mOwner, &mState, &collection);

    ASSERT_TRUE(controller.PreInit(passes.init.get()));
    ASSERT_TRUE(controller.PreConfigChangedLogic(passes.configChanged.get()));
    ASSERT_TRUE(controller.PostConfigChangedLogic(passes.configChanged.get()));
    EXPECT_EQ(mLog, (CallLog{"first.Create(owner)", "first.OnPreInit", "first.OnPreConfigChangedLogic",
                             "first.OnPostConfigChangedLogic"}))
        << "an unchanged script keeps its object";

    mLog.clear();
    collection.mScripts["pkg:script"] = &second;
    ASSERT_TRUE(controller.PreConfigChangedLogic(passes.configChanged.get()));
    ASSERT_TRUE(controller.PostConfigChangedLogic(passes.configChanged.get()));
    EXPECT_EQ(mLog, (CallLog{"second.Create(owner)", "second.OnPreReload(first)", "first.OnPreDeInit",
                             "second.OnPostReload(first)", "first.OnPostDeInit"}));
    mLog.clear();
    ASSERT_TRUE(controller.PreProcessLogic(passes.logic.get()));
    EXPECT_EQ(mLog, (CallLog{"second.OnPreProcessLogic"}));
    EXPECT_TRUE(controller.PostDeInit(passes.deInit.get()));
    EXPECT_TRUE(controller.GetControllerLogic().IsNull());
}

TEST_F(LogicControllerTest, AScriptIdThatNamesNoResourceFailsInit)
{
    ScriptCollection collection;
    ScriptLogicController controller(nullptr, &mOwner);
    controller.GetScriptResourceTarget()->SetNumberOfResources(1);
    controller.GetScriptResourceTarget()->SetResourceId(String("pkg:none"), 0);
    Passes passes(&mOwner, &mState, &collection);
    const std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(controller.PreInit(passes.init.get())); });
    EXPECT_NE(printed.find("Failed to get resource \"pkg:none\""), std::string::npos) << printed;
    const auto results = Graph::Testing::ResultTexts(passes.init->GetResults());
    EXPECT_EQ(results, (std::vector<std::string>{"Failed to init script resource target"}));
}
} // namespace
} // namespace Vesk::Testing
