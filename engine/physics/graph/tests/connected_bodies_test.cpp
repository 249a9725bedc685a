// Joint and spring nodes whose body nodes come and go: a graph de-initialised whole, in every order in which a
// description can place the bodies and the connector, and a body node de-initialised, removed or initialised anew
// while the connector stays. Run under the address sanitizer, these show that no destroyed physics body is touched;
// the motion shows that a connector acts only while both its body nodes have bodies, and on the bodies they have.
#include "engine/core/graph_root.h"
#include "engine/physics/graph/i_body.h"
#include "engine/physics/graph/i_spring.h"
#include "engine/physics/graph/tests/physics_graph_world.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

constexpr Float kFreeFallStep = static_cast<Float>(-9.81 * PhysicsGraphWorld::kTickDuration);

// The connectors under test, each tying the bob, which starts a unit below and a little beside the fixed pivot, to it.
struct Connector
{
    const char* what;
    const char* className;
    std::vector<const Char*> attributes;
};

const Connector kConnectors[] = {
    {"ball joint",
     "BallJoint",
     {"id", "link", "body1Id", "bob", "body1PosX", "-0.2", "body1PosY", "1", "body2Id", "pivot"}},
    {"hinge joint",
     "HingeJoint",
     {"id", "link", "body1Id", "bob", "body1PosX", "-0.2", "body1PosY", "1", "body2Id", "pivot", "hingeAxisX", "0",
      "hingeAxisZ", "1"}},
    {"spring", "Spring", {"id", "link", "body1Id", "bob", "body2Id", "pivot", "springConstant", "40"}},
};

std::unique_ptr<DescribedElement> Pivot()
{
    return Describe("Body", {"id", "pivot", "inverseMass", "0"});
}

std::unique_ptr<DescribedElement> Bob()
{
    return Describe("Body", {"id", "bob", "posX", "0.2", "posY", "-1", "sizeX", "0.1", "sizeY", "0.1", "sizeZ", "0.1"});
}

std::unique_ptr<DescribedElement> Link(const Connector& connector)
{
    return Describe(connector.className, connector.attributes);
}

std::unique_ptr<DescribedElement> Gravity()
{
    return Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"});
}

class ConnectedBodiesTest : public testing::Test
{
protected:
    void Ticks(SInt32 count)
    {
        for (SInt32 tick = 0; tick < count; ++tick)
        {
            ASSERT_TRUE(mWorld.Tick());
        }
    }

    // Over a few ticks the bob gains exactly the velocity of a free fall: nothing else pulls it. The first tick
    // after a change still integrates the forces of the tick before it.
    void ExpectFreeFall(const IBody* bob)
    {
        ASSERT_TRUE(mWorld.Tick());
        for (SInt32 tick = 0; tick < 5; ++tick)
        {
            const Math::Vector<Float> before = bob->GetLinearVelocity();
            ASSERT_TRUE(mWorld.Tick());
            const Math::Vector<Float> change = bob->GetLinearVelocity() - before;
            EXPECT_NEAR(change.x, 0.0f, 1e-5f) << "tick " << tick;
            EXPECT_NEAR(change.y, kFreeFallStep, 1e-4f) << "tick " << tick;
        }
    }

    // Within a few ticks the bob's velocity changes otherwise than in a free fall: the connector pulls it.
    void ExpectHeld(const IBody* bob)
    {
        ASSERT_TRUE(mWorld.Tick());
        Float largest = 0.0f;
        for (SInt32 tick = 0; tick < 10; ++tick)
        {
            const Math::Vector<Float> before = bob->GetLinearVelocity();
            ASSERT_TRUE(mWorld.Tick());
            const Math::Vector<Float> change = bob->GetLinearVelocity() - before;
            largest = std::max(largest, std::hypot(change.x, change.y - kFreeFallStep));
        }
        EXPECT_GT(largest, 0.01f);
    }

    PhysicsGraphWorld mWorld;
};

TEST_F(ConnectedBodiesTest, AGraphDeInitialisesWholeInEveryOrderOfItsBodiesAndConnector)
{
    // A connector initialises only after both its body nodes (before, it finds a body node that is not registered
    // yet); one that fails still de-initialises with the rest.
    struct Layout
    {
        const char* what;
        Bool initialises;
        std::unique_ptr<DescribedElement> (*build)(const Connector&);
    };
    const Layout layouts[] = {
        {"connector after the bodies", true,
         [](const Connector& c) {
             return Describe("Transform", {"id", "world"}, Pivot(), Bob(), Link(c), Gravity());
         }},
        {"connector inside a body", true,
         [](const Connector& c)
         {
             return Describe("Transform", {"id", "world"}, Pivot(),
                             Describe("Body", {"id", "bob", "posX", "0.2", "posY", "-1"}, Link(c)), Gravity());
         }},
        {"connector before the bodies", false,
         [](const Connector& c) {
             return Describe("Transform", {"id", "world"}, Link(c), Pivot(), Bob(), Gravity());
         }},
        {"connector between the bodies", false,
         [](const Connector& c) {
             return Describe("Transform", {"id", "world"}, Pivot(), Link(c), Bob(), Gravity());
         }},
        {"bodies inside the connector", false,
         [](const Connector& c)
         {
             auto link = Link(c);
             link->Add(Pivot());
             link->Add(Bob());
             return Describe("Transform", {"id", "world"}, std::move(link), Gravity());
         }},
    };
    for (const Connector& connector : kConnectors)
    {
        for (const Layout& layout : layouts)
        {
            SCOPED_TRACE(std::string(connector.what) + ", " + layout.what);
            DescribedScene graph(mWorld.mEnvironment);
            ASSERT_TRUE(graph.Build(layout.build(connector)));
            EXPECT_EQ(graph.Attach(), layout.initialises) << testing::PrintToString(graph.mInitResults);
            Ticks(3);
            EXPECT_TRUE(mWorld.mEnvironment.mRoot->DeInitGraph(graph.mGraph, false));
            Ticks(2);
        }
    }
}

TEST_F(ConnectedBodiesTest, AConnectorActsOnlyWhileItsBodyNodesHaveBodies)
{
    // The ways in which the host takes the pivot's body node, which stands in a transform of its own, out of the
    // running graph and puts it back.
    struct Nodes
    {
        INode* world;
        INode* stand;
        INode* pivot;
    };
    struct Way
    {
        const char* what;
        Bool (*remove)(Core::GraphRoot& root, const Nodes& nodes);
        Bool (*restore)(Core::GraphRoot& root, const Nodes& nodes);
    };
    const Way ways[] = {
        {"the body node de-initialised alone",
         [](Core::GraphRoot& root, const Nodes& nodes) { return root.DeInitNode(nodes.pivot, false); },
         [](Core::GraphRoot& root, const Nodes& nodes) { return root.InitNode(nodes.pivot, false); }},
        {"its sub-graph detached",
         [](Core::GraphRoot& root, const Nodes& nodes) { return root.DeInitGraph(nodes.stand, false); },
         [](Core::GraphRoot& root, const Nodes& nodes) { return root.InitGraph(nodes.stand, nodes.world, 0, false); }},
    };
    for (const Connector& connector : kConnectors)
    {
        for (const Way& way : ways)
        {
            SCOPED_TRACE(std::string(connector.what) + ", " + way.what);
            DescribedScene graph(mWorld.mEnvironment);
            ASSERT_TRUE(
                graph.Build(Describe("Transform", {"id", "world"}, Describe("Transform", {"id", "stand"}, Pivot()),
                                     Bob(), Link(connector), Gravity())));
            ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
            Core::GraphRoot& root = *mWorld.mEnvironment.mRoot;
            const Nodes nodes{graph.Find("world"), graph.Find("stand"), graph.Find("pivot")};
            const IBody* bob = graph.Get<IBody>("bob");
            ExpectHeld(bob);

            // Without its pivot the bob falls freely; a spring's anchor may still be set meanwhile.
            ASSERT_TRUE(way.remove(root, nodes));
            if (ISpring* spring = graph.Get<ISpring>("link"))
            {
                EXPECT_TRUE(spring->SetBodyPosition(1, Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f)));
            }
            ExpectFreeFall(bob);

            // Back, the pivot has a body of its own, which the connector holds the bob to.
            ASSERT_TRUE(way.restore(root, nodes));
            ExpectHeld(bob);

            // Replaced between two ticks, the body the connector had is gone before it is used again.
            ASSERT_TRUE(way.remove(root, nodes));
            ASSERT_TRUE(way.restore(root, nodes));
            ExpectHeld(bob);
        }
    }
}
} // namespace
} // namespace Vesk::Graph
