// What the input pass hands the touchable handler: a camera's picking projection (made and destroyed through the
// handler, kept up to date in every input pass), and the transform, camera and layer that touchable nodes apply
// before they add their touch areas.
#include "engine/graph/camera.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/view.h"
#include "engine/input/i_touchable_handler.h"
#include "engine/input/projection.h"
#include "engine/video/null/tests/null_video.h"

#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A picking projection that counts how often it is given a new inverse projection.
class CountedProjection final : public Input::IProjection
{
public:
    Bool SetProjectionType(IEnums::ProjectionType type) override { return mProjection.SetProjectionType(type); }
    IEnums::ProjectionType GetProjectionType() const override { return mProjection.GetProjectionType(); }
    Bool SetDepthOrder(SInt32 order) override { return mProjection.SetDepthOrder(order); }
    SInt32 GetDepthOrder() const override { return mProjection.GetDepthOrder(); }
    Bool SetCameraTransform(const Math::Matrix<Float>& transform) override
    {
        return mProjection.SetCameraTransform(transform);
    }
    Bool SetInverseProjection(const Math::Matrix<Float>& inverse, Float nearDistance, Float farDistance) override
    {
        ++mInverses;
        return mProjection.SetInverseProjection(inverse, nearDistance, farDistance);
    }
    const Math::Matrix<Float>& GetCameraTransform() const override { return mProjection.GetCameraTransform(); }
    const Math::Matrix<Float>& GetInverseProjection() const override { return mProjection.GetInverseProjection(); }

    Input::Projection mProjection;
    int mInverses = 0;
};

// A touchable handler that makes counted projections and records what the input pass hands it.
class RecordingTouchableHandler final : public Input::ITouchableHandler
{
public:
    Input::IScreenArea* CreateScreenArea() override { return nullptr; }
    Bool DestroyScreenArea(Input::IScreenArea*& area) override
    {
        area = nullptr;
        return true;
    }
    Input::IProjection* CreateProjection() override
    {
        ++mLiveProjections;
        return new CountedProjection;
    }
    Bool DestroyProjection(Input::IProjection*& projection) override
    {
        --mLiveProjections;
        delete projection;
        projection = nullptr;
        return true;
    }
    Bool SetCurrentTransform(const Math::Matrix<Float>* transform, SInt32 order) override
    {
        mTransforms.push_back(*transform);
        mOrders.push_back(order);
        return true;
    }
    Bool SetCurrentLayer(UInt32 layer) override
    {
        mLayers.push_back(layer);
        return true;
    }
    Bool SetCurrentProjection(Input::IProjection* projection, Input::IScreenArea* area) override
    {
        mProjections.push_back(projection);
        mAreas.push_back(area);
        return projection != nullptr;
    }

    int mLiveProjections = 0;
    std::vector<Math::Matrix<Float>> mTransforms;
    std::vector<SInt32> mOrders;
    std::vector<UInt32> mLayers;
    std::vector<Input::IProjection*> mProjections;
    std::vector<Input::IScreenArea*> mAreas;
};

class CameraPickingTest : public testing::Test
{
protected:
    // A touchable node's input step: its transform, camera 0 and layer, with the answers.
    static void Touch(Probe* probe, std::vector<Bool>& cameraAnswers)
    {
        probe->mOnInput = [&cameraAnswers](IProcessInputTracker* tracker)
        {
            EXPECT_TRUE(tracker->ApplyTransform());
            cameraAnswers.push_back(tracker->ApplyCamera(0));
            EXPECT_TRUE(tracker->ApplyLayer());
        };
    }

    Video::Testing::NullVideo mVideo;
    RecordingTouchableHandler mHandler;
    GraphEnvironment mEnvironment{&mVideo.renderer, nullptr, nullptr, nullptr, nullptr, &mHandler};
};

TEST_F(CameraPickingTest, TouchablesUnderACameraHandItOncePerTickWithTheirTransformAndLayer)
{
    std::vector<Bool> cameraAnswers;
    {
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe(
            "Container", {"id", "scene"}, Describe("View", {"id", "view"}),
            Describe("Camera",
                     {"id", "camera", "viewId", "view", "projectionType", "ORTHOGRAPHIC", "nearPlane", "-1", "farPlane",
                      "1", "depthOrder", "4"},
                     Describe("Transform", {"id", "place", "posX", "3", "depthOrder", "2"}),
                     Describe("SubState", {"id", "scope"}, Describe("LayerState", {"id", "layer", "index", "7"}))))));
        scene.Get<View>("view")->SetTargetSize(800, 600);
        Probe* first = scene.AddProbe("place", "first");
        Probe* second = scene.AddProbe("place", "second");
        Probe* layered = scene.AddProbe("scope", "layered");
        Probe* after = scene.AddProbe("camera", "after");
        Probe* outside = scene.AddProbe("", "outside");
        for (Probe* probe : {first, second, layered, after, outside})
        {
            Touch(probe, cameraAnswers);
        }
        ASSERT_TRUE(scene.Attach());
        ASSERT_EQ(mHandler.mLiveProjections, 1) << "the camera's projection, made at Init";
        Camera* camera = scene.Get<Camera>("camera");
        auto* projection = dynamic_cast<CountedProjection*>(camera->GetProjectionObject());
        ASSERT_NE(projection, nullptr);

        ASSERT_TRUE(mEnvironment.RunFrame());
        EXPECT_EQ(mHandler.mProjections, (std::vector<Input::IProjection*>{projection, nullptr}))
            << "the camera once for the four touchables under it, then nothing for the one outside";
        EXPECT_EQ(mHandler.mAreas, (std::vector<Input::IScreenArea*>{nullptr, nullptr})) << "the whole screen";
        EXPECT_EQ(cameraAnswers, (std::vector<Bool>{true, true, true, true, false}));
        EXPECT_EQ(mHandler.mLayers, (std::vector<UInt32>{0, 0, 7, 0, 0})) << "the layer only inside the SubState";
        ASSERT_EQ(mHandler.mTransforms.size(), 5u);
        EXPECT_EQ(mHandler.mOrders[0], first->mInput[0].mDepthOrder);
        EXPECT_EQ(mHandler.mOrders[0], 2);
        EXPECT_FLOAT_EQ(mHandler.mTransforms[0].Get(0, 3), 3.0f);
        EXPECT_FLOAT_EQ(mHandler.mTransforms[2].Get(0, 3), 0.0f);

        // The picking side of the camera: its type, order and the inverse of its 800 x 600 pixel projection.
        EXPECT_EQ(projection->GetProjectionType(), IEnums::ProjectionType::ORTHOGRAPHIC);
        EXPECT_EQ(projection->GetDepthOrder(), 4);
        const Math::Vector<Float> corner = projection->mProjection.GetRayOrigin(1.0f, 1.0f);
        EXPECT_FLOAT_EQ(corner.x, 400.0f);
        EXPECT_FLOAT_EQ(corner.y, 300.0f);
        EXPECT_EQ(projection->mInverses, 1);

        mHandler.mProjections.clear();
        cameraAnswers.clear();
        ASSERT_TRUE(mEnvironment.RunFrame());
        EXPECT_EQ(mHandler.mProjections, (std::vector<Input::IProjection*>{projection, nullptr}))
            << "handed again in the next tick";
        EXPECT_EQ(projection->mInverses, 1) << "nothing changed";
        camera->SetUnitSizeX(2.0f);
        ASSERT_TRUE(mEnvironment.RunFrame());
        EXPECT_EQ(projection->mInverses, 2);
        EXPECT_FLOAT_EQ(projection->mProjection.GetRayOrigin(1.0f, 1.0f).x, 200.0f) << "two pixels to the unit";
    }
    EXPECT_EQ(mHandler.mLiveProjections, 0) << "destroyed through the handler at DeInit";
}

TEST_F(CameraPickingTest, NegativeAndEmptyCameraSlotsHandNothing)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Container", {"id", "scene"})));
    Probe* probe = scene.AddProbe("", "probe");
    std::vector<Bool> answers;
    probe->mOnInput = [&answers](IProcessInputTracker* tracker)
    {
        answers.push_back(tracker->ApplyCamera(-1));
        answers.push_back(tracker->ApplyCamera(0));
    };
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(answers, (std::vector<Bool>{false, false}));
    EXPECT_TRUE(mHandler.mProjections.empty()) << "an empty slot at the start of a tick is what was handed last";
}
} // namespace
} // namespace Vesk::Graph
