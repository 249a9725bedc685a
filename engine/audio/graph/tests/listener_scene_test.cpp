#include "engine/audio/graph/audio_classes.h"
#include "engine/audio/graph/listener.h"
#include "engine/audio/tests/al11_world.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/video/null/renderer.h"
#include "testing/case_table.h"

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

namespace Vesk::Graph::Testing
{
namespace
{
// The listener transform places the listener in every logic pass; the listener sends the transform at its
// finish-output step. Looking from (1, 2, 3) along +x with up +y: side +z, up +y, back -x.
TEST_F(ListenerSceneTest, ListenerTransformGivesTheListenerItsPlaceOrALookAtTheAnchor)
{
    struct Case
    {
        const char* what;
        const char* anchorX;
        const char* anchorZ;
        float columns[3][3];
    };
    const Case cases[] = {
        {"without an anchor: its own world transform", nullptr, nullptr, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"looking along +x at the anchor", "6", "3", {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
        {"the anchor at its own place: no orientation to take, its own world transform",
         "1",
         "3",
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            std::vector<const Char*> placed = {"id", "placer", "listenerId", "ear", "upY", "2"};
            if (c.anchorX != nullptr)
            {
                placed.insert(placed.end(), {"anchorId", "target"});
            }
            DescribedScene graph(*mEnvironment);
            ASSERT_TRUE(graph.Build(Describe("Node", {"id", "world"}, Describe("View", {"id", "view"}),
                                             Describe("Transform",
                                                      {"posX", c.anchorX == nullptr ? "0" : c.anchorX, "posY", "2",
                                                       "posZ", c.anchorZ == nullptr ? "0" : c.anchorZ},
                                                      Describe("Anchor", {"id", "target"})),
                                             Describe("Listener", {"id", "ear", "viewId", "view"}),
                                             Describe("Transform", {"posX", "1", "posY", "2", "posZ", "3"},
                                                      Describe("ListenerTransform", placed)))));
            Probe* below = graph.AddProbe("placer", "below");
            ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
            auto* ear = graph.Get<Listener>("ear");
            ASSERT_TRUE(mEnvironment->RunFrame());
            const Math::Matrix<Float>& sent = ear->GetListenerObject(0)->GetTransform();
            for (UInt32 column = 0; column < 3; ++column)
            {
                for (UInt32 row = 0; row < 3; ++row)
                {
                    EXPECT_NEAR(sent.Get(row, column), c.columns[column][row], 1e-6f)
                        << "(" << row << "," << column << ")";
                    EXPECT_NEAR(below->mLogic.back().mWorld.Get(row, column), c.columns[column][row], 1e-6f);
                }
            }
            EXPECT_EQ(sent.Get(0, 3), 1.0f);
            EXPECT_EQ(sent.Get(1, 3), 2.0f);
            EXPECT_EQ(sent.Get(2, 3), 3.0f);
            const Math::Vector<Float> origin = ear->GetInverseTransform() * Math::Vector<Float>(1, 2, 3, 1);
            EXPECT_NEAR(origin.GetLength(), 0.0f, 1e-5f) << "the inverse takes the listener's place to the origin";
        });
}

TEST_F(ListenerSceneTest, ListenerTransformNeedsItsListenerAndMarksTheListenerSlotsForSubStates)
{
    {
        DescribedScene missing(*mEnvironment);
        ASSERT_TRUE(missing.Build(Describe("Node", {"id", "world"}, Describe("ListenerTransform", {"id", "placer"}))));
        EXPECT_FALSE(missing.Attach());
        EXPECT_NE(testing::PrintToString(missing.mInitResults).find("Failed to init listener target"),
                  std::string::npos)
            << testing::PrintToString(missing.mInitResults);
    }

    DescribedScene graph(*mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Node", {"id", "world"}, Describe("View", {"id", "view"}),
                                     Describe("Listener", {"id", "ear", "viewId", "view"}),
                                     Describe("ListenerTransform", {"id", "placer", "listenerId", "ear"}))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    EXPECT_NE(graph.Find("placer")->GetSubStateFlags() & static_cast<UInt32>(IEnums::TraversalState::LISTENER), 0u);
}
} // namespace
} // namespace Vesk::Graph::Testing
