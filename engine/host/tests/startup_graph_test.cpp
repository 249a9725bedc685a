// The built-in start-up graph with the animation layer bound: run for three seconds on a tick clock, the picture's
// parameters take the alpha of the fade animation's diffuse keys and the picture the scale of the zoom animation's
// keys, on the time of the graph's timeline.
#include "engine/base/built_in_packages.h"
#include "engine/graph/fixed_parameters.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/tests/graph_environment.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/tests/tick_clock.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/logic/animation_classes.h"
#include "engine/resource/i_package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
Graph::INode* Find(Graph::INode* node, const char* id)
{
    if (node->GetId() == String(id))
    {
        return node;
    }
    for (Graph::INode* child : node->GetChildren())
    {
        if (Graph::INode* found = Find(child, id); found != nullptr)
        {
            return found;
        }
    }
    return nullptr;
}

TEST(StartupGraphTest, ThePictureFadesAndGrowsAsItsAnimationsSay)
{
    ASSERT_TRUE(Graph::BindAnimationClasses());
    Resource::Testing::BuiltInCollection loaded;
    const Resource::IGraph* description = loaded.collection->GetGraph(String("__spl__:startup"));
    ASSERT_NE(description, nullptr);
    Graph::Testing::RecordingRenderer renderer;
    Graph::Testing::TickClock clock(0.1);
    Graph::Testing::GraphEnvironment environment(&renderer, nullptr, &clock, loaded.collection);
    Graph::INode* graph = environment.mFactory->CreateGraph(description, nullptr);
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(environment.mRoot->InitGraph(graph, environment.mRoot->GetRootNode(), -1, false));
    auto* parameters = dynamic_cast<Graph::IFixedParameters*>(Find(graph, "parameters"));
    auto* picture = dynamic_cast<Graph::IScalable*>(Find(graph, "picture"));
    auto* timeline = dynamic_cast<Graph::ITimeline*>(Find(graph, "timeline"));
    ASSERT_TRUE(parameters != nullptr && picture != nullptr && timeline != nullptr);

    // The animations' keys: alpha 0 at 0, 1 from 0.6 to 2.4, 0 at 3; scale 0.9 at 0 growing to 1 at 3.
    std::vector<Double> times;
    Float lastScale = 0.9f;
    for (int tick = 0; tick <= 32; ++tick)
    {
        ASSERT_TRUE(environment.RunFrame());
        ++clock.mTicks;
        const Double time = timeline->GetCurrentTime();
        times.push_back(time);
        const Float alpha = parameters->GetColor(IEnums::LightingComponent::DIFFUSE).alpha;
        const Float scale = picture->GetScaleFactorX();
        SCOPED_TRACE("timeline time " + std::to_string(time));
        // The timeline has stepped once before the first pass's evaluation, so every pass lies after time 0.
        EXPECT_GT(scale, 0.9f);
        if (time >= 0.6 - 1e-6 && time <= 2.4 + 1e-6)
        {
            EXPECT_FLOAT_EQ(alpha, 1.0f);
        }
        else if (time >= 3.0 - 1e-6)
        {
            EXPECT_FLOAT_EQ(alpha, 0.0f);
            EXPECT_FLOAT_EQ(scale, 1.0f);
        }
        else
        {
            EXPECT_GT(alpha, 0.0f);
            EXPECT_LT(alpha, 1.0f);
        }
        EXPECT_GE(scale, lastScale) << "the picture only grows";
        EXPECT_FLOAT_EQ(picture->GetScaleFactorY(), scale);
        lastScale = scale;
    }
    const auto near = [&times](Double wanted)
    { return std::any_of(times.begin(), times.end(), [wanted](Double t) { return std::abs(t - wanted) < 1e-6; }); };
    EXPECT_TRUE(near(0.6) && near(1.5) && near(2.4)) << "passes at the keys and on the plateau between them";
    EXPECT_DOUBLE_EQ(times.back(), 3.0) << "the timeline ran to its end";
    environment.mRoot->DeInitGraph(graph, false);
    environment.mRoot->DestroyGraph(graph);
}
} // namespace
} // namespace Vesk::Testing
