#include "engine/audio/graph/audio_classes.h"
#include "engine/audio/graph/listener.h"
#include "engine/audio/tests/al11_world.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/video/null/renderer.h"

#include <gtest/gtest.h>

namespace Vesk::Graph::Testing
{
namespace
{
// A graph on the OpenAL back end over the loopback device, with the null video renderer for the view nodes.
class ListenerSceneTest : public ::testing::Test
{
protected:
    ListenerSceneTest()
    {
        BindAudioClasses();
        mVideoPlatform = Util::LinkedConfigurations::Create();
        IAppConfiguration* app = mVideoPlatform->GetAppConfiguration();
        EXPECT_TRUE(mVideo.Init(nullptr, app, app->GetEngineConfiguration()->GetFeatureSet(), nullptr, 640, 480));
        mEnvironment = std::make_unique<GraphEnvironment>(&mVideo, nullptr, nullptr, nullptr, &mAudio.renderer);
    }
    ~ListenerSceneTest() override
    {
        mEnvironment.reset();
        mVideo.DeInit();
        Util::LinkedConfigurations::Destroy(mVideoPlatform);
    }

    Audio::Testing::Al11World mAudio;
    IPlatformConfiguration* mVideoPlatform;
    Video::Dummy::Renderer mVideo;
    std::unique_ptr<GraphEnvironment> mEnvironment;
};

TEST_F(ListenerSceneTest, ListenerSendsItsValuesToTheAudioListenerOfItsView)
{
    DescribedScene graph(*mEnvironment);
    ASSERT_TRUE(graph.Build(Describe(
        "Node", {"id", "world"}, Describe("View", {"id", "view", "depthOrder", "3"}),
        Describe("Listener",
                 {"id", "ear", "viewId", "view", "volume", "0.5", "maxDistance", "20", "distanceModel", "LINEAR"},
                 Describe("Node", {"id", "below"})))));
    ASSERT_TRUE(graph.Attach());
    auto* ear = graph.Get<Listener>("ear");
    ASSERT_NE(ear, nullptr);
    Audio::IListener* object = ear->GetListenerObject(0);
    ASSERT_NE(object, nullptr);
    Audio::IView* view = graph.Get<IView>("view")->GetAudioViewObject(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDepthOrder(), 3);
    EXPECT_EQ(object->GetView(), view);
    EXPECT_EQ(object->GetVolume(), 0.5f);
    EXPECT_EQ(object->GetDistanceModel(), IEnums::DistanceModel::LINEAR);

    // The maximum distance, the transform and later volumes reach the audio listener at the finish-output pass.
    Math::Matrix<Float> place;
    place.SetTranslationComponent(1.0f, 2.0f, 3.0f);
    ear->SetTransform(place);
    ear->SetVolume(0.25f);
    EXPECT_EQ(object->GetVolume(), 0.5f);
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_EQ(object->GetVolume(), 0.25f);
    EXPECT_EQ(object->GetMaxDistance(), 20.0f);
    EXPECT_EQ(object->GetTransform().Get(0, 3), 1.0f);
    EXPECT_EQ(object->GetTransform().Get(2, 3), 3.0f);
    EXPECT_EQ(ear->GetInverseTransform().Get(1, 3), -2.0f);
}

TEST_F(ListenerSceneTest, OutputTrackerHandsTheRendererTheListenerOfTheSlot)
{
    DescribedScene graph(*mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Node", {"id", "world"}, Describe("View", {"id", "view"}),
                                     Describe("Listener", {"id", "ear", "viewId", "view"}, Describe("Node", {})))));
    ASSERT_TRUE(graph.Attach());
    auto* ear = graph.Get<Listener>("ear");
    Core::GraphProcessOutputTracker& output = *mEnvironment->mOutput;
    output.Begin();
    EXPECT_FALSE(output.SelectListenerSlot(-1));
    EXPECT_FALSE(output.SelectListenerSlot(0));
    output.SetListener(ear, 0);
    EXPECT_TRUE(output.SelectListenerSlot(0));
    // Outside the listener's subtree the slot is empty again after a pass.
    ASSERT_TRUE(mEnvironment->RunFrame());
    EXPECT_EQ(mEnvironment->mOutput->GetListener(0), nullptr);
}

struct InitCase
{
    const char* name;
    std::vector<const char*> attributes;
    const char* message;
};

TEST_F(ListenerSceneTest, InitFailuresAreReportedForTheNode)
{
    const InitCase cases[] = {
        {"slot above the only one", {"id", "ear", "viewId", "view", "slot", "1"}, "Slot index 1 out of range (max. 0)"},
        {"no view", {"id", "ear"}, "Failed to init view target"},
    };
    for (const InitCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        DescribedScene graph(*mEnvironment);
        ASSERT_TRUE(graph.Build(
            Describe("Node", {"id", "world"}, Describe("View", {"id", "view"}), Describe("Listener", c.attributes))));
        EXPECT_FALSE(graph.Attach());
        std::string results;
        for (const std::string& result : graph.mInitResults)
        {
            results += result + "\n";
        }
        EXPECT_NE(results.find(c.message), std::string::npos) << results;
    }
}
} // namespace
} // namespace Vesk::Graph::Testing
