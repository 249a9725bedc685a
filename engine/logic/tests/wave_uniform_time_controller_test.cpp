// The wave uniform controller on a parameter node: its attributes (plain, indexed, padded at PostInit), the checks
// of PreInit and PostInit, and the values it writes into the uniform in a logic step.
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_service_tracker.h"
#include "engine/graph/constant_buffer_parameter.h"
#include "engine/graph/deserialize_attribute_tracker.h"
#include "engine/graph/i_tracker_result.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/wave_uniform_time_controller.h"
#include "engine/reflection/graph_class_tree.h"
#include "testing/case_table.h"
#include "testing/vesk/graph_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Graph::WaveUniformTimeController;
using Waveform = IEnums::Waveform;

class TestParameter : public Graph::ConstantBufferParameter
{
public:
    explicit TestParameter(IEnums::UniformType type) : ConstantBufferParameter(nullptr) { SetType(type); }
    Bool InitParameter(Graph::IInitTracker*) override { return true; }
    Bool DeInitParameter(Graph::IDeInitTracker*) override { return true; }
    Bool MakeValues(Graph::IInitTracker* tracker) { return InitSelf(tracker); }
    Float* Values() { return static_cast<Float*>(GetValues()); }
};

std::vector<std::string> Messages(const Array<Graph::ITrackerResult*>& results)
{
    std::vector<std::string> texts;
    for (const Graph::ITrackerResult* result : results)
    {
        texts.emplace_back(result->GetMessage().Begin());
    }
    return texts;
}

class WaveUniformTimeControllerTest : public ::testing::Test
{
protected:
    // Reads name/value pairs into the controller; one result per attribute.
    std::vector<Bool> Read(WaveUniformTimeController& controller, std::vector<const Char*> pairs)
    {
        auto attributes = MakeAttributes(std::move(pairs));
        const String basePath;
        Graph::DeserializeAttributeTracker tracker(nullptr, nullptr, basePath, attributes.get(), nullptr);
        std::vector<Bool> known;
        for (UInt32 i = 0; i < attributes->GetNumberOfAttributes(); ++i)
        {
            tracker.SetCurrentIndex(i);
            known.push_back(controller.DeserializeAttribute(&tracker));
        }
        return known;
    }

    Core::GraphInitTracker mInit{nullptr, nullptr, Core::GraphTrackerServices{}};
    Core::GraphProcessLogicTracker mLogic{nullptr, nullptr, nullptr, nullptr};
};

TEST_F(WaveUniformTimeControllerTest, AttributesFillTheWaveListsAndPostInitEvensThemOut)
{
    TestParameter parameter(IEnums::UniformType::FLOAT_VECTOR_4);
    ASSERT_TRUE(parameter.MakeValues(&mInit));
    WaveUniformTimeController controller(nullptr, &parameter);
    const std::vector<Bool> known =
        Read(controller, {"function", "SINE", "function.2", "SAWTOOTH", "function.1", "TRIANGLE", "offset", "1.5",
                          "amplitude.32", "1", "amplitude.x", "1", "components", "0,2", "timeScale", "2"});
    // The attribute list adds a value-less "amplitude" ahead of its indexed forms; the two bad indices fail.
    EXPECT_EQ((std::vector<Bool>{true, true, true, true, true, false, false, true, true}), known);
    EXPECT_EQ(1u, controller.GetNumberOfWaves()) << "components has one entry before PostInit";
    ASSERT_TRUE(controller.PreInit(&mInit));
    ASSERT_TRUE(controller.PostInit(&mInit));
    EXPECT_EQ(3u, controller.GetNumberOfWaves());
    EXPECT_EQ(0x5u, controller.GetComponents(0));
    EXPECT_EQ(0xFFFFFFFFu, controller.GetComponents(1)) << "no components means all";
    EXPECT_EQ(Waveform::SAWTOOTH, controller.GetFunction(2));
    EXPECT_EQ(1.5f, controller.GetOffset(0));
    EXPECT_EQ(0.0f, controller.GetOffset(2));
    EXPECT_EQ(Waveform::CONSTANT, controller.GetFunction(3));
    EXPECT_EQ(0.0f, controller.GetAmplitude(3));
    EXPECT_EQ(2.0, controller.GetTimeScale());
}

TEST_F(WaveUniformTimeControllerTest, InitialisationChecks)
{
    struct Case
    {
        const char* what;
        Bool parameterOwner;
        IEnums::UniformType type;
        std::vector<const Char*> pairs;
        Bool preInit;
        Bool postInit;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"a plain node as owner",
         false,
         IEnums::UniformType::FLOAT,
         {"function", "SINE"},
         false,
         false,
         {"Owner is not an IConstantBufferParameter node."}},
        {"an integer uniform",
         true,
         IEnums::UniformType::SINT32_VECTOR_2,
         {"function", "SINE"},
         true,
         false,
         {"Unsupported uniform type {0}"}},
        {"a wave set only at element 2 leaves 0 and 1 without a waveform",
         true,
         IEnums::UniformType::FLOAT,
         {"function.2", "SINE"},
         true,
         false,
         {}},
        {"a constant wave has no evaluator",
         true,
         IEnums::UniformType::FLOAT,
         {"function", "CONSTANT"},
         true,
         false,
         {}},
        {"waves with no function are skipped",
         true,
         IEnums::UniformType::FLOAT,
         {"function", "NONE", "function.1", "NOISE"},
         true,
         true,
         {}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Core::GraphInitTracker init(nullptr, nullptr, Core::GraphTrackerServices{});
                                 TestParameter parameter(c.type);
                                 Graph::Node plain(nullptr);
                                 ASSERT_TRUE(parameter.MakeValues(&init));
                                 init.ClearResults();
                                 WaveUniformTimeController controller(
                                     nullptr, c.parameterOwner ? static_cast<Graph::INode*>(&parameter) : &plain);
                                 Read(controller, c.pairs);
                                 EXPECT_EQ(c.preInit, controller.PreInit(&init));
                                 if (c.preInit)
                                 {
                                     EXPECT_EQ(c.postInit, controller.PostInit(&init));
                                 }
                                 EXPECT_EQ(c.messages, Messages(init.GetResults()));
                             });
}

TEST_F(WaveUniformTimeControllerTest, AStepWritesTheChosenComponentsAndMarksTheUniformChanged)
{
    TestParameter parameter(IEnums::UniformType::FLOAT_VECTOR_4);
    ASSERT_TRUE(parameter.MakeValues(&mInit));
    Float* values = parameter.Values();
    for (int i = 0; i < 4; ++i)
    {
        values[i] = -7.0f;
    }
    WaveUniformTimeController controller(nullptr, &parameter);
    // Without a timeline the controller time is timeOffset: the sine is at its crest.
    Read(controller, {"function", "SINE", "offset", "1", "amplitude", "2", "frequency", "0.25", "components", "0,2",
                      "timeOffset", "1"});
    ASSERT_TRUE(controller.PreInit(&mInit));
    ASSERT_TRUE(controller.PostInit(&mInit));
    parameter.SetChanged(false);
    mLogic.BeginTick();
    ASSERT_TRUE(controller.PreProcessLogic(&mLogic));
    EXPECT_FLOAT_EQ(3.0f, values[0]);
    EXPECT_EQ(-7.0f, values[1]);
    EXPECT_FLOAT_EQ(3.0f, values[2]);
    EXPECT_EQ(-7.0f, values[3]);
    EXPECT_TRUE(parameter.IsParameterChanged());

    // De-initialising drops the evaluators; AddWave works again and a new PostInit builds both waves.
    controller.SetInitialized(true);
    EXPECT_FALSE(controller.AddWave(0, Waveform::SAWTOOTH, 5.0f, 0.0f, 0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(controller.PreDeInit(nullptr));
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_TRUE(controller.AddWave(0x2, Waveform::SAWTOOTH, 5.0f, 0.0f, 0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(controller.PostInit(&mInit));
    controller.SetTimeOffset(2.0);
    ASSERT_TRUE(controller.PreProcessLogic(&mLogic));
    EXPECT_FLOAT_EQ(1.0f, values[0]);
    EXPECT_EQ(5.0f, values[1]);
}
TEST_F(WaveUniformTimeControllerTest, ANodeInitialisesItAgainWithItsWavesAndOnlyBetweenInitsItChanges)
{
    TestParameter parameter(IEnums::UniformType::FLOAT);
    TestParameter other(IEnums::UniformType::FLOAT);
    WaveUniformTimeController controller(nullptr, &parameter);
    // A sine of amplitude 0 stays at its offset, whatever the time.
    ASSERT_TRUE(controller.AddWave(0, Waveform::SINE, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(parameter.AddController(&controller));
    Core::GraphDeInitTracker deInit{nullptr, nullptr, Core::GraphTrackerServices{}};
    for (int init = 0; init < 2; ++init)
    {
        ASSERT_TRUE(parameter.Init(&mInit)) << testing::PrintToString(Messages(mInit.GetTracker()->GetResults()));
        EXPECT_FALSE(controller.AddWave(0, Waveform::SAWTOOTH, 5.0f, 0.0f, 0.0f, 1.0f, 0.0f));
        EXPECT_EQ(controller.GetNumberOfWaves(), 1u);
        EXPECT_FALSE(controller.SetOwnerNode(&other));
        EXPECT_EQ(controller.GetOwnerNode(), &parameter);
        // The uniform's values are new after each Init; the same controller time writes them again.
        mLogic.BeginTick();
        ASSERT_TRUE(controller.PreProcessLogic(&mLogic));
        EXPECT_EQ(parameter.Values()[0], 1.0f) << "init " << init;
        ASSERT_TRUE(parameter.DeInit(&deInit));
    }
    EXPECT_TRUE(controller.SetOwnerNode(&parameter));
    EXPECT_TRUE(controller.AddWave(0, Waveform::SAWTOOTH, 5.0f, 0.0f, 0.0f, 1.0f, 0.0f));
    parameter.RemoveController(&controller);
}

TEST_F(WaveUniformTimeControllerTest, TheClassTreeCreatesItByName)
{
    ASSERT_TRUE(Graph::BindAnimationClasses());
    EXPECT_TRUE(Graph::BindAnimationClasses()) << "binding again does no harm";
    const Graph::ControllerClassInfo* info = Graph::ClassTree::FindControllerClassInfo("WaveUniformTimeController");
    ASSERT_NE(nullptr, info);
    TestParameter parameter(IEnums::UniformType::FLOAT);
    Graph::IController* controller = info->GetCreateFunction()(nullptr, &parameter);
    ASSERT_NE(nullptr, controller);
    EXPECT_EQ(info, &controller->GetClassInfo());
    EXPECT_EQ(&parameter, controller->GetNode());
    delete controller;
}
} // namespace
} // namespace Vesk::Testing
