// A button shown in a frame buffer: the frame buffer node needs a video renderer, which sits above the logic layer,
// so this check lives with the engine's tests. The touch area is added with the frame buffer's screen area, so that
// pointers on the button reach what the frame buffer shows.
#include "engine/graph/i_frame_buffer.h"
#include "engine/graph/tests/adding_touchable_handler.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/logic/animation_classes.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vesk::Testing
{
namespace
{
using namespace Graph::Testing;

TEST(ButtonFrameBufferTest, TheTouchAreaShowsTheScreenAreaOfItsFrameBuffer)
{
    ASSERT_TRUE(Graph::BindAnimationClasses());
    RecordingRenderer renderer;
    AddingTouchableHandler handler;
    GraphEnvironment environment(&renderer, nullptr, nullptr, nullptr, nullptr, &handler);
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("FrameBuffer", {"id", "fb"}),
                                     Describe("Button", {"id", "button", "frameBufferId", "fb"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    const Input::IScreenArea* area = scene.Get<Graph::IFrameBuffer>("fb")->GetScreenArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(environment.RunFrame());
    EXPECT_EQ(handler.mNested, (std::vector<const Input::IScreenArea*>{area}));
}
} // namespace
} // namespace Vesk::Testing
