// Joint and spring nodes whose body nodes come and go: a graph de-initialised whole, in every order in which a
// description can place the bodies and the connector. Run under the address sanitizer, this shows that no destroyed
// physics body is touched.
#include "engine/core/graph_root.h"
#include "engine/physics/graph/tests/physics_graph_world.h"

#include <string>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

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
} // namespace
} // namespace Vesk::Graph
