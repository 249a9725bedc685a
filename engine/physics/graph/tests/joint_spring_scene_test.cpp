// Joint and spring nodes in whole scenes, against closed forms: a bob on a ball or hinge joint swings with the
// small-angle pendulum period and stays at the joint's distance; a body on a spring oscillates with the period
// sqrt(m / k) gives and hangs under gravity where Hooke's law puts it. The pendulum written in XML and loaded from a
// package swings alike.
#include "engine/physics/graph/joint.h"
#include "engine/physics/graph/spring.h"
#include "engine/physics/graph/tests/physics_graph_world.h"
#include "engine/physics/island.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

constexpr Double kGravity = 9.81;

// The times at which a coordinate crosses zero downwards, interpolated between ticks.
class CrossingClock
{
public:
    void Sample(Double time, Double value)
    {
        if (mHasPrevious && mPrevious > 0.0 && value <= 0.0)
        {
            mCrossings.push_back(time - PhysicsGraphWorld::kTickDuration * value / (value - mPrevious));
        }
        mPrevious = value;
        mHasPrevious = true;
    }
    // The mean time between downward crossings.
    Double GetPeriod() const
    {
        return mCrossings.size() < 2 ? 0.0 : (mCrossings.back() - mCrossings.front()) / (mCrossings.size() - 1);
    }

private:
    std::vector<Double> mCrossings;
    Double mPrevious = 0.0;
    Bool mHasPrevious = false;
};

// The pendulum scenes: a light bob kLength below a fixed body, let go kStart rad from the vertical.
constexpr Double kLength = 1.0;
constexpr Double kStart = 0.05;

std::string Text(Double value)
{
    return std::to_string(value);
}

// Swings the bob for six seconds: it stays at the joint's distance from the pivot and crosses the vertical with the
// period of a pendulum swinging out to the start angle, to second order in the angle.
void ExpectPendulumSwing(PhysicsGraphWorld& world, const IBody* bob)
{
    ASSERT_NE(bob, nullptr);
    CrossingClock crossings;
    for (SInt32 tick = 1; tick <= 360; ++tick)
    {
        ASSERT_TRUE(world.Tick());
        const Math::Matrix<Float>& place = bob->GetBodyTransform();
        crossings.Sample(tick * PhysicsGraphWorld::kTickDuration, place.Get(0, 3));
        const Double distance = std::hypot(place.Get(0, 3), place.Get(1, 3), place.Get(2, 3));
        ASSERT_NEAR(distance, kLength, 0.01 * kLength) << "tick " << tick;
    }
    const Double period = 2 * std::numbers::pi * std::sqrt(kLength / kGravity) * (1 + kStart * kStart / 16);
    EXPECT_NEAR(crossings.GetPeriod(), period, 0.001 * period);
}

class JointSpringSceneTest : public testing::Test
{
protected:
    PhysicsGraphWorld mWorld;
};

TEST_F(JointSpringSceneTest, ABobOnAJointSwingsWithTheSmallAnglePeriod)
{
    const std::string x = Text(kLength * std::sin(kStart));
    const std::string y = Text(-kLength * std::cos(kStart));
    const std::string anchorX = Text(-kLength * std::sin(kStart));
    const std::string anchorY = Text(kLength * std::cos(kStart));
    struct Case
    {
        const char* what;
        const char* className;
        std::vector<const Char*> axis;
    };
    const Case cases[] = {
        {"ball joint", "BallJoint", {}},
        {"hinge joint about z", "HingeJoint", {"hingeAxisX", "0", "hingeAxisZ", "1"}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        std::vector<const Char*> joint = {"id",        "joint",         "body1Id", "bob",  "body1PosX", anchorX.c_str(),
                                          "body1PosY", anchorY.c_str(), "body2Id", "pivot"};
        joint.insert(joint.end(), row.axis.begin(), row.axis.end());
        DescribedScene graph(mWorld.mEnvironment);
        ASSERT_TRUE(graph.Build(Describe(
            "Transform", {"id", "world"}, Describe("Body", {"id", "pivot", "inverseMass", "0"}),
            Describe("Body", {"id", "bob", "posX", x.c_str(), "posY", y.c_str(), "sizeX", "0.05", "sizeY", "0.05",
                              "sizeZ", "0.05"}),
            Describe(row.className, joint), Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"}))));
        ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
        ExpectPendulumSwing(mWorld, graph.Get<IBody>("bob"));
    }
}

TEST_F(JointSpringSceneTest, ABobOnABallJointWrittenInXmlSwingsWithTheSmallAnglePeriod)
{
    const std::string scene = "<Graph><Transform id=\"world\">"
                              "<Body id=\"pivot\" inverseMass=\"0\"/>"
                              "<Body id=\"bob\" posX=\"" +
                              Text(kLength * std::sin(kStart)) + "\" posY=\"" + Text(-kLength * std::cos(kStart)) +
                              "\" sizeX=\"0.05\" sizeY=\"0.05\" sizeZ=\"0.05\"/>"
                              "<BallJoint id=\"joint\" body1Id=\"bob\" body1PosX=\"" +
                              Text(-kLength * std::sin(kStart)) + "\" body1PosY=\"" + Text(kLength * std::cos(kStart)) +
                              "\" body2Id=\"pivot\"/>"
                              "<Field shape=\"PLANE\" constantFactor=\"-9.81\"/>"
                              "</Transform></Graph>";
    ASSERT_EQ(mWorld.LoadPackage("physics", {{"package.xml", R"(<Package id="physics">
  <Resource id="pendulum" fileName="pendulum.xml" type="GRAPH"/>
</Package>)"},
                                             {"pendulum.xml", scene}}),
              "");
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Instance", {"id", "imported", "graphResourceId", "physics:pendulum"})));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    ASSERT_NE(graph.Get<IJoint>("joint"), nullptr);
    ExpectPendulumSwing(mWorld, graph.Get<IBody>("bob"));
}

TEST_F(JointSpringSceneTest, ABodyOnASpringOscillatesWithItsNaturalPeriod)
{
    // No gravity: the spring (rest length 0, anchored at the spring node's place) alone pulls the body back.
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Transform", {"id", "world"}, Describe("Body", {"id", "mass", "posX", "0.5"}),
                                     Describe("Spring", {"id", "spring", "body1Id", "mass", "springConstant", "40"}))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    const IBody* mass = graph.Get<IBody>("mass");
    CrossingClock crossings;
    Double largest = 0.0;
    for (SInt32 tick = 1; tick <= 300; ++tick)
    {
        ASSERT_TRUE(mWorld.Tick());
        const Double x = mass->GetBodyTransform().Get(0, 3);
        crossings.Sample(tick * PhysicsGraphWorld::kTickDuration, x);
        largest = std::max(largest, std::fabs(x));
    }
    const Double period = 2 * std::numbers::pi / std::sqrt(40.0);
    EXPECT_NEAR(crossings.GetPeriod(), period, 0.01 * period);
    // Undamped: the amplitude stays what it was.
    EXPECT_NEAR(largest, 0.5, 0.02);
}

TEST_F(JointSpringSceneTest, ABodyHangsOnASpringWhereHookesLawPutsIt)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe(
        "Transform", {"id", "world"}, Describe("Body", {"id", "mass", "mass", "2"}),
        Describe("Spring", {"id", "spring", "body1Id", "mass", "springConstant", "80", "dampingConstant", "8"}),
        Describe("Field", {"shape", "PLANE", "constantFactor", "-9.81"}))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    for (SInt32 tick = 0; tick < 900; ++tick)
    {
        ASSERT_TRUE(mWorld.Tick());
    }
    // k x = m g.
    const IBody* mass = graph.Get<IBody>("mass");
    EXPECT_NEAR(mass->GetBodyTransform().Get(1, 3), -2 * kGravity / 80, 0.001);
    EXPECT_NEAR(mass->GetLinearVelocity().GetLength(), 0.0f, 1e-3f);

    // A new constant reaches the physics spring at once: the body settles at the new extension.
    ASSERT_TRUE(graph.Get<ISpring>("spring")->SetSpringConstant(160));
    for (SInt32 tick = 0; tick < 900; ++tick)
    {
        ASSERT_TRUE(mWorld.Tick());
    }
    EXPECT_NEAR(mass->GetBodyTransform().Get(1, 3), -2 * kGravity / 160, 0.001);
}

TEST_F(JointSpringSceneTest, AJointReachedThroughTwoParentsIsAddedOnce)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(
        graph.Build(Describe("Transform", {"id", "world"}, Describe("Body", {"id", "bob", "posY", "-1"}),
                             Describe("Transform", {"id", "left"},
                                      Describe("BallJoint", {"id", "joint", "body1Id", "bob", "body1PosY", "1"})),
                             Describe("Transform", {"id", "right"}))));
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    ASSERT_TRUE(graph.Find("right")->AddChild(graph.Find("joint")));
    ASSERT_TRUE(mWorld.Tick());
    EXPECT_EQ(mWorld.mSimulator.GetDefaultIsland()->GetNumberOfJoints(), 1);
    graph.Find("right")->RemoveChild(graph.Find("joint"));
}

TEST_F(JointSpringSceneTest, SettersRefusedOrStoredAsTheInterfacesSay)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe(
        "Transform", {"id", "world"}, Describe("Body", {"id", "bob"}),
        Describe("HingeJoint", {"id", "hinge", "body1Id", "bob", "minHingeAngle", "-45d", "maxHingeAngle", "45deg"}),
        Describe("Spring", {"id", "spring", "body1Id", "bob"}))));
    IJoint* joint = graph.Get<IJoint>("hinge");
    ASSERT_NE(joint, nullptr);
    EXPECT_FALSE(joint->SetBodyPosition(2, Math::Vector<Float>(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_EQ(joint->GetBodyPosition(2).w, 1.0f);
    EXPECT_EQ(joint->GetBodyPosition(2).x, 0.0f);
    EXPECT_TRUE(joint->SetBodyInfluence(1, false));
    const IHingeJoint* hinge = graph.Get<IHingeJoint>("hinge");
    EXPECT_NEAR(hinge->GetMinHingeAngle(), -std::numbers::pi / 4, 1e-6);
    EXPECT_NEAR(hinge->GetMaxHingeAngle(), std::numbers::pi / 4, 1e-6);
    ASSERT_TRUE(graph.Attach()) << testing::PrintToString(graph.mInitResults);
    // Initialised, the joint's bindings are fixed.
    EXPECT_FALSE(joint->SetBodyInfluence(1, true));
    EXPECT_FALSE(joint->GetBodyInfluence(1));
    EXPECT_FALSE(graph.Get<ISpring>("spring")->SetBodyPosition(2, Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f)));
}

// Each connector has two sides; asking for the influence of a third is a programmer's error, caught where it
// happens in the dev build, and answered "no influence" (as the setter refuses it) in a release build.
TEST_F(JointSpringSceneTest, TheInfluenceOfASideBeyondTheSecondIsAProgrammersError)
{
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Transform", {"id", "world"}, Describe("Body", {"id", "bob"}),
                                     Describe("BallJoint", {"id", "joint", "body1Id", "bob", "body1Influence", "0"}),
                                     Describe("Spring", {"id", "spring", "body1Id", "bob", "body1Influence", "0"}))));
    IJoint* joint = graph.Get<IJoint>("joint");
    ISpring* spring = graph.Get<ISpring>("spring");
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(spring, nullptr);
    EXPECT_FALSE(joint->GetBodyInfluence(0));
    EXPECT_TRUE(joint->GetBodyInfluence(1));
    EXPECT_FALSE(spring->GetBodyInfluence(0));
    EXPECT_TRUE(spring->GetBodyInfluence(1));
#ifdef NDEBUG
    EXPECT_FALSE(joint->GetBodyInfluence(2));
    EXPECT_FALSE(spring->GetBodyInfluence(3));
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(joint->GetBodyInfluence(2), "assertion failed: side < kSides");
    EXPECT_DEATH(spring->GetBodyInfluence(3), "assertion failed: side < kSides");
#endif
}

// The body attributes as written in BodyAttributesFillTheirSides, read back from a joint or a spring.
template <class Connector> void ExpectBodies(const Connector* connector)
{
    ASSERT_NE(connector, nullptr);
    const IGenericNodeTarget<IBody>* target = connector->GetBodyNodeTarget();
    ASSERT_EQ(target->GetNumberOfNodes(), 2u);
    EXPECT_EQ(target->GetNodeId(0), String("a"));
    EXPECT_EQ(target->GetNodeId(1), String("b"));
    for (UInt32 side = 0; side < 2; ++side)
    {
        const Math::Vector<Float>& anchor = connector->GetBodyPosition(side);
        const Float first = side == 0 ? 1.0f : 4.0f;
        EXPECT_EQ(anchor.x, first) << side;
        EXPECT_EQ(anchor.y, first + 1.0f) << side;
        EXPECT_EQ(anchor.z, first + 2.0f) << side;
    }
    EXPECT_FALSE(connector->GetBodyInfluence(0));
    EXPECT_TRUE(connector->GetBodyInfluence(1));
}

// Every body attribute of a joint's and a spring's table lands on its side: the ids, the anchors' coordinates and the
// influence flags, each read as written.
TEST_F(JointSpringSceneTest, BodyAttributesFillTheirSides)
{
    auto with = [](const Char* id)
    {
        return std::vector<const Char*>{"id",        id,  "body1Id",        "a",   "body1PosX",      "1",
                                        "body1PosY", "2", "body1PosZ",      "3",   "body1Influence", "false",
                                        "body2Id",   "b", "body2PosX",      "4",   "body2PosY",      "5",
                                        "body2PosZ", "6", "body2Influence", "true"};
    };
    DescribedScene graph(mWorld.mEnvironment);
    ASSERT_TRUE(graph.Build(Describe("Transform", {"id", "world"}, Describe("BallJoint", with("joint")),
                                     Describe("Spring", with("spring")))));
    {
        SCOPED_TRACE("joint");
        ExpectBodies(graph.Get<IJoint>("joint"));
    }
    {
        SCOPED_TRACE("spring");
        ExpectBodies(graph.Get<ISpring>("spring"));
    }
}
} // namespace
} // namespace Vesk::Graph
