// The world transform record of the subject nodes: taken from the output pass, replaced by SetTransform for the
// subject's next output step only, and what the video camera or light is handed in that step.
#include "engine/graph/camera.h"
#include "engine/graph/light.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_light.h"
#include "testing/case_table.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

Math::Matrix<Float> Translation(Float x)
{
    Math::Matrix<Float> m;
    m.SetTranslationComponent(x, 0.0f, 0.0f);
    return m;
}

class SubjectTransformTest : public NullVideoGraphTest<>
{
protected:
    // The world matrix of the subject's video camera or light (the transform it was handed: the subjects have no
    // target transform); null for a subject without one.
    const Math::Matrix<Float>* HandedOver(INode* node)
    {
        if (auto* camera = dynamic_cast<ICamera*>(node); camera != nullptr)
        {
            const Video::ICamera* video = camera->GetCameraObject(0);
            return video == nullptr ? nullptr : &video->GetWorldMatrix();
        }
        if (auto* light = dynamic_cast<ILight*>(node); light != nullptr)
        {
            const Video::ILight* video = light->GetLightObject(0);
            return video == nullptr ? nullptr : &video->GetWorldMatrix();
        }
        return nullptr;
    }
};

TEST_F(SubjectTransformTest, ASetRecordWinsOverThePassForOneOutputStep)
{
    struct Case
    {
        const char* what;
        const char* subjectClass;
        Bool hasVideoObject;
    };
    const Case cases[] = {
        {"camera", "Camera", true},
        {"shadow camera", "ShadowCamera", true},
        {"light", "Light", true},
        {"multi light", "MultiLight", false},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            DescribedScene scene(mEnvironment);
            ASSERT_TRUE(scene.Build(Describe(
                "Container", {"id", "scene"},
                Describe("Transform", {"id", "place", "posX", "2"}, Describe(c.subjectClass, {"id", "subject"})))));
            ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
            auto* subject = scene.Get<ISubject>("subject");
            ASSERT_NE(subject, nullptr);
            const Math::Matrix<Float>* video = HandedOver(scene.Find("subject"));
            ASSERT_EQ(c.hasVideoObject, video != nullptr);
            EXPECT_FLOAT_EQ(subject->GetTransform().Get(0, 3), 0.0f) << "identity before the first output step";

            ASSERT_TRUE(mEnvironment.RunFrame());
            EXPECT_FLOAT_EQ(subject->GetTransform().Get(0, 3), 2.0f) << "the pass's world transform";

            EXPECT_TRUE(subject->SetTransform(Translation(7.0f)));
            EXPECT_FLOAT_EQ(subject->GetTransform().Get(0, 3), 7.0f) << "stored at once";
            ASSERT_TRUE(mEnvironment.RunFrame());
            EXPECT_FLOAT_EQ(subject->GetTransform().Get(0, 3), 7.0f) << "kept by the next output step";
            if (video != nullptr)
            {
                EXPECT_FLOAT_EQ(video->Get(0, 3), 7.0f) << "and handed to the video object";
            }

            ASSERT_TRUE(mEnvironment.RunFrame());
            EXPECT_FLOAT_EQ(subject->GetTransform().Get(0, 3), 2.0f) << "the step after follows the pass again";
            if (video != nullptr)
            {
                EXPECT_FLOAT_EQ(video->Get(0, 3), 2.0f);
            }
        });
}
} // namespace
} // namespace Vesk::Graph
