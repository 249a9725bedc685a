// Bounding volumes: boxes and spheres of one another, merges, world values from pointed-at transforms and scales,
// and the collection of volumes by the process trackers, all against closed forms.
#include "engine/graph/bounding_volume.h"
#include "engine/graph/i_transform.h"
#include "engine/graph/tests/graph_test_support.h"

#include <cmath>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Vector = Math::Vector<Float>;
using Box = Math::Box<Float>;
using Sphere = Math::Sphere<Float>;
using Matrix = Math::Matrix<Float>;

void ExpectPoint(const Vector& actual, Float x, Float y, Float z, Float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

Matrix Translation(Float x, Float y, Float z)
{
    Matrix m;
    m.SetTranslationComponent(x, y, z);
    return m;
}

TEST(BoundingVolumeTest, ANewVolumeIsEmpty)
{
    BoundingVolume volume;
    EXPECT_TRUE(volume.IsEmpty());
    EXPECT_FALSE(volume.HasOuterBox());
    EXPECT_TRUE(volume.GetWorldBox().IsEmpty());
    Box relative(Vector(5, 5, 5, 1), Vector(6, 6, 6, 1));
    volume.GetRelativeBox(Translation(1, 2, 3), relative);
    EXPECT_TRUE(relative.IsEmpty());
    ExpectPoint(relative.GetMinimum(), 0, 0, 0);
    EXPECT_EQ(relative.GetMinimum().w, 1.0f);
    ExpectPoint(relative.GetMaximum(), 0, 0, 0);
}

TEST(BoundingVolumeTest, BoxesAndSpheresOfOneAnother)
{
    BoundingVolume volume;
    volume.SetBox(Vector(-1, -2, -3, 0), Vector(1, 2, 3, 0));
    EXPECT_FALSE(volume.IsEmpty());
    ExpectPoint(volume.GetLocalSphere().GetCentre(), 0, 0, 0);
    EXPECT_EQ(volume.GetLocalSphere().GetCentre().w, 1.0f);
    EXPECT_NEAR(volume.GetLocalSphere().GetRadius(), std::sqrt(56.0f) / 2.0f, 1e-6f);
    EXPECT_EQ(volume.GetLocalBox().GetMinimum().w, 1.0f) << "boxes carry w 1";

    volume.SetSphere(Vector(1, 1, 1, 1), 2.0f);
    ExpectPoint(volume.GetLocalBox().GetMinimum(), -1, -1, -1);
    ExpectPoint(volume.GetLocalBox().GetMaximum(), 3, 3, 3);

    volume.Reset();
    EXPECT_TRUE(volume.IsEmpty());
    EXPECT_TRUE(volume.GetLocalSphere().IsEmpty());
}

TEST(BoundingVolumeTest, WorldValuesFollowTheTransformAndScale)
{
    BoundingVolume volume;
    const Matrix moved = Translation(10, 0, 0);
    volume.SetWorldTransform(&moved);
    volume.SetBox(Vector(0, 0, 0, 1), Vector(1, 1, 1, 1));
    ExpectPoint(volume.GetWorldBox().GetMinimum(), 10, 0, 0);
    ExpectPoint(volume.GetWorldBox().GetMaximum(), 11, 1, 1);
    ExpectPoint(volume.GetWorldSphere().GetCentre(), 10.5f, 0.5f, 0.5f);

    const Vector scale(2, 3, 1, 0);
    volume.SetSphere(Vector(0, 0, 0, 1), 1.0f);
    volume.SetWorldScale(&scale);
    EXPECT_FLOAT_EQ(volume.GetWorldSphere().GetRadius(), 3.0f);
    const Vector mirrored(-4, 1, 1, 0);
    volume.SetWorldScale(&mirrored);
    EXPECT_FLOAT_EQ(volume.GetWorldSphere().GetRadius(), 4.0f) << "a mirrored axis scales as much";

    volume.ClearWorldTransform();
    volume.ClearWorldScale();
    ExpectPoint(volume.GetWorldSphere().GetCentre(), 0, 0, 0);
    EXPECT_FLOAT_EQ(volume.GetWorldSphere().GetRadius(), 1.0f);
}

TEST(BoundingVolumeTest, SphereMergesAgainstClosedForms)
{
    struct Case
    {
        const char* what;
        Sphere a;
        Sphere b;
        Float x;
        Float radius;
    };
    const Case cases[] = {
        {"concentric keeps the larger", Sphere(Vector(0, 0, 0, 1), 1), Sphere(Vector(0, 0, 0, 1), 3), 0, 3},
        {"side by side", Sphere(Vector(0, 0, 0, 1), 1), Sphere(Vector(4, 0, 0, 1), 1), 2, 3},
        {"one inside the other", Sphere(Vector(0, 0, 0, 1), 5), Sphere(Vector(1, 0, 0, 1), 1), 0, 5},
        {"into an empty sphere", Sphere(), Sphere(Vector(7, 0, 0, 1), 2), 7, 2},
        {"an empty sphere added", Sphere(Vector(7, 0, 0, 1), 2), Sphere(), 7, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Sphere merged = BoundingVolume::MergeSpheres(c.a, c.b);
        EXPECT_NEAR(merged.GetCentre().x, c.x, 1e-6f);
        EXPECT_NEAR(merged.GetRadius(), c.radius, 1e-6f);
        EXPECT_FALSE(merged.IsEmpty());
    }
}

TEST(BoundingVolumeTest, TriangleSpheres)
{
    struct Case
    {
        const char* what;
        Vector p0, p1, p2;
        Vector centre;
        Float radius;
    };
    const Case cases[] = {
        {"right angle at p0: the hypotenuse", Vector(0, 0, 0, 1), Vector(2, 0, 0, 1), Vector(0, 2, 0, 1),
         Vector(1, 1, 0, 1), std::sqrt(2.0f)},
        {"equilateral: the circumcentre", Vector(0, 0, 0, 1), Vector(2, 0, 0, 1), Vector(1, std::sqrt(3.0f), 0, 1),
         Vector(1, std::sqrt(3.0f) / 3, 0, 1), 2 / std::sqrt(3.0f)},
        {"obtuse: the longest side", Vector(0, 0, 0, 1), Vector(4, 0, 0, 1), Vector(2, 0.5f, 0, 1), Vector(2, 0, 0, 1),
         2},
        {"collinear: the box around them", Vector(0, 0, 0, 1), Vector(1, 1, 0, 1), Vector(3, 3, 0, 1),
         Vector(1.5f, 1.5f, 0, 1), std::sqrt(4.5f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BoundingVolume volume;
        volume.SetTriangle(c.p0, c.p1, c.p2);
        ExpectPoint(volume.GetLocalSphere().GetCentre(), c.centre.x, c.centre.y, c.centre.z, 1e-5f);
        EXPECT_NEAR(volume.GetLocalSphere().GetRadius(), c.radius, 1e-5f);
    }
}

TEST(BoundingVolumeTest, MergingVolumes)
{
    BoundingVolume receiver;
    BoundingVolume empty;
    receiver.Merge(&empty);
    EXPECT_TRUE(receiver.IsEmpty()) << "an empty volume changes nothing";

    BoundingVolume other;
    other.SetBox(Vector(1, 1, 1, 1), Vector(2, 2, 2, 1));
    receiver.Merge(&other);
    ExpectPoint(receiver.GetLocalBox().GetMinimum(), 1, 1, 1);
    ExpectPoint(receiver.GetLocalBox().GetMaximum(), 2, 2, 2);

    BoundingVolume padded;
    padded.SetBoxes(Vector(0, 0, 0, 1), Vector(1, 1, 1, 1), Vector(-1, -1, -1, 1), Vector(5, 1, 1, 1));
    receiver.Merge(&padded);
    ASSERT_TRUE(receiver.HasOuterBox());
    ExpectPoint(receiver.GetLocalOuterBox().GetMinimum(), -1, -1, -1);
    // Its previous box and the other's outer box.
    ExpectPoint(receiver.GetLocalOuterBox().GetMaximum(), 5, 2, 2);
    ExpectPoint(receiver.GetLocalBox().GetMinimum(), 0, 0, 0);

    // With a transform: the other's extent lands in the receiver's space.
    BoundingVolume collector;
    const Matrix at = Translation(10, 0, 0);
    collector.SetWorldTransform(&at);
    BoundingVolume member;
    const Matrix memberAt = Translation(12, 0, 0);
    member.SetWorldTransform(&memberAt);
    member.SetBox(Vector(0, 0, 0, 1), Vector(1, 1, 1, 1));
    collector.Merge(&member, at, Vector(1, 1, 1, 0));
    ExpectPoint(collector.GetLocalBox().GetMinimum(), 2, 0, 0);
    ExpectPoint(collector.GetLocalBox().GetMaximum(), 3, 1, 1);

    BoundingVolume touching;
    touching.SetSphere(Vector(2, 0, 0, 1), 1);
    BoundingVolume near;
    near.SetSphere(Vector(0, 0, 0, 1), 1);
    EXPECT_TRUE(near.Overlaps(&touching)) << "spheres that exactly touch";
    touching.SetSphere(Vector(2.5f, 0, 0, 1), 1);
    EXPECT_FALSE(near.Overlaps(&touching));
}

// A node with a box of its own that hands it to the tracker in the logic pass, optionally collecting below itself.
class Boxed : public Node
{
public:
    Boxed(const IFactory* factory, Bool collects) : Node(factory), mCollects(collects)
    {
        mVolume.SetBox(Vector(-1, -1, -1, 1), Vector(1, 1, 1, 1));
    }
    BoundingVolume mVolume;
    Bool mCollects;

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override
    {
        tracker->UpdateBoundingVolume(&mVolume);
        if (mCollects)
        {
            tracker->PushBoundingVolume(&mVolume);
        }
        return true;
    }
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override
    {
        const Bool processed = Node::ProcessLogicChildren(tracker);
        if (mCollects)
        {
            tracker->PopBoundingVolume();
        }
        return processed;
    }
};

TEST(BoundingVolumeTest, NodesCreateAndDestroyOnlyTheirOwnKindOfVolume)
{
    struct Maker : Node
    {
        using Node::CreateBoundingVolume;
        using Node::DestroyBoundingVolume;
        using Node::Node;
    };
    Maker maker(nullptr);
    IBoundingVolume* volume = maker.CreateBoundingVolume();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->IsEmpty());
    EXPECT_TRUE(maker.DestroyBoundingVolume(volume));
    EXPECT_EQ(volume, nullptr);
    EXPECT_FALSE(maker.DestroyBoundingVolume(volume));
}

TEST(BoundingVolumeTest, TheTrackerPointsVolumesAtTheWorldAndCollectsThem)
{
    GraphEnvironment environment;
    DescribedScene scene(environment);
    ASSERT_TRUE(scene.Build(Describe("Transform", {"id", "place", "posX", "10"})));
    auto* collector = new Boxed(environment.mFactory, true);
    auto* member = new Boxed(environment.mFactory, false);
    auto* moved = environment.mFactory->CreateNode(String("Transform"));
    scene.Find("place")->AddChild(collector);
    collector->AddChild(moved);
    moved->AddChild(member);
    ASSERT_TRUE(scene.Attach());
    dynamic_cast<ITransform*>(moved)->SetPosition(0.0f, 5.0f, 0.0f);
    ASSERT_TRUE(environment.RunFrame());

    ExpectPoint(collector->mVolume.GetWorldBox().GetMinimum(), 9, -1, -1);
    ExpectPoint(member->mVolume.GetWorldBox().GetMinimum(), 9, 4, -1);
    // The member's box in the collector's space.
    ExpectPoint(collector->mVolume.GetLocalBox().GetMaximum(), 1, 6, 1);
    EXPECT_FALSE(environment.mLogic->UpdateBoundingVolume(nullptr));
}
} // namespace
} // namespace Vesk::Graph
