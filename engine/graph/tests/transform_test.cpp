// Transforms: the rotation setters against GLM, what the attributes build, the marking setters, and the world
// transforms and depth orders that nodes below a transform see in the passes.
#include "engine/base/math_functions.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using Matrix = Math::Matrix<Float>;

// The engine's sine comes from a table; angles on its steps leave only the float rounding of the angle itself.
Float OnStep(Float radians)
{
    return std::round(radians * Math::kSineStepsPerRadian) / Math::kSineStepsPerRadian;
}

void ExpectNear(const Matrix& actual, const glm::mat4& expected, Float tolerance)
{
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            EXPECT_NEAR(actual.Get(row, column), expected[column][row], tolerance)
                << "(" << row << "," << column << ")";
        }
    }
}

glm::mat4 Translation(Float x, Float y, Float z)
{
    return glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z));
}

// The identity with element (3, 0) set.
glm::mat4 BottomRowX(Float value)
{
    glm::mat4 m(1.0f);
    m[0][3] = value;
    return m;
}

TEST(TransformTest, TheSixRotationOrdersAgreeWithGlm)
{
    struct Case
    {
        const char* what;
        SInt32 order;
        // The factors of the product, leftmost first: 0 = x, 1 = y, 2 = z.
        int axes[3];
    };
    const Case cases[] = {
        {"ZYX", 0, {2, 1, 0}}, {"ZXY", 1, {2, 0, 1}}, {"YZX", 2, {1, 2, 0}},
        {"YXZ", 3, {1, 0, 2}}, {"XZY", 4, {0, 2, 1}}, {"XYZ", 5, {0, 1, 2}},
    };
    const Float angles[][3] = {{0.3f, 0.0f, 0.0f},  {0.0f, -1.2f, 0.0f}, {0.0f, 0.0f, 2.5f},
                               {0.4f, 0.9f, -0.7f}, {-3.0f, 1.5f, 0.2f}, {1.0f, 2.0f, 3.0f}};
    const glm::vec3 unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const Case& c : cases)
    {
        for (const auto& raw : angles)
        {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(raw[0]) + " " + std::to_string(raw[1]) + " " +
                         std::to_string(raw[2]));
            const Float angle[3] = {OnStep(raw[0]), OnStep(raw[1]), OnStep(raw[2])};
            Transform transform(nullptr);
            transform.SetRotation(angle[0], angle[1], angle[2], c.order);
            glm::mat4 expected(1.0f);
            for (int axis : c.axes)
            {
                expected = expected * glm::rotate(glm::mat4(1.0f), angle[axis], unit[axis]);
            }
            ExpectNear(static_cast<const Transform&>(transform).GetTransform(), expected, 1e-6f);
            EXPECT_EQ(transform.GetRotationOrder(), 0) << "the given order is not stored";
        }
    }
}

// A parent's children loop asks for the two cache lines that follow a child's first by address, without reading the
// child, for what a pass reads of a transform: the matrix has to lie within them.
TEST(TransformTest, TheMatrixLiesInTheTwoLinesAfterTheNodesFirst)
{
    const Transform transform(nullptr);
    const auto* node = reinterpret_cast<const char*>(static_cast<const INode*>(&transform));
    const auto* matrix = reinterpret_cast<const char*>(&transform.GetTransform());
    EXPECT_GE(matrix - node, 64);
    EXPECT_LE(matrix + sizeof(Matrix) - node, 192);
}

TEST(TransformTest, SettersMarkOnlyWhatChanges)
{
    Transform transform(nullptr);
    const Transform& read = transform;
    EXPECT_TRUE(transform.IsUntouched());
    transform.SetDepthOrder(4);
    transform.SetRotationOrder(3);
    EXPECT_TRUE(transform.IsUntouched()) << "depth and rotation order do not mark";

    transform.SetPosition(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(transform.GetTransformState(), Transform::kStateChanged);
    EXPECT_EQ(read.GetTransform().GetFlags() & Matrix::kFlagTranslation, Matrix::kFlagTranslation);
    transform.ClearTransformChanged();
    transform.SetPosition(1.0f, 2.0f, 3.0f);
    transform.SetPositionY(2.0f);
    EXPECT_EQ(transform.GetTransformState(), 0u) << "the same position again";
    transform.SetPosition(Math::Vector<Float>(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(transform.GetTransformState(), 0u) << "within the float epsilon, w included";
    transform.SetPosition(Math::Vector<Float>(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_EQ(transform.GetTransformState(), Transform::kStateChanged) << "w 0 never matches ww 1";
    transform.SetPosition(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(read.GetTransform().GetFlags() & Matrix::kFlagTranslation, 0);

    transform.SetRotation(0.1f, 0.2f, 0.3f);
    transform.SetRotation(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(transform.GetRotationX(), 0.1f) << "a quaternion leaves the angle vector";
    EXPECT_EQ(transform.GetRotationZ(), 0.3f);
    EXPECT_NEAR(read.GetTransform().Get(0, 1), 0.0f, 1e-7f);
    EXPECT_NEAR(read.GetTransform().Get(1, 0), 1.0f, 1e-7f) << "(0.5, 0.5, 0.5, 0.5) turns x into y";
    transform.SetRotationY(0.7f);
    EXPECT_EQ(transform.GetRotation().x, 0.0f);
    EXPECT_EQ(transform.GetRotation().y, 0.7f);
    EXPECT_EQ(transform.GetRotation().z, 0.0f);
}

// A subclass that states its plain steps and wraps the output Self step: the passes call its Transform steps
// directly, the wrapped one through its virtual call.
class StatedTransform : public Transform
{
public:
    using Transform::Transform;
    UInt32 GetStatedSteps() const { return GetPlainSteps().mSteps; }
    UInt32 mOutputSelfRuns = 0;

protected:
    VESK_GRAPH_PLAIN_STEPS(StatedTransform)
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override
    {
        ++mOutputSelfRuns;
        return Transform::ProcessOutputSelf(tracker);
    }
};

class TransformSceneTest : public testing::Test
{
protected:
    GraphEnvironment mEnvironment;
};

TEST_F(TransformSceneTest, AttributesBuildTheMatrix)
{
    // An unknown enum name is reported and the node still made.
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR, IEnums::ResultAction::WARN);
    const Float quarter = OnStep(1.5707963f);
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        glm::mat4 expected;
        SInt32 flags;
        Bool untouched;
        std::vector<std::string> messages;
    };
    const std::string quarterText = std::to_string(quarter) + "r";
    const Case cases[] = {
        {"nothing", {}, glm::mat4(1.0f), 0, true, {}},
        {"posX", {"posX", "5"}, Translation(5, 0, 0), Matrix::kFlagTranslation, false, {}},
        {"the Euler rotation replaces the whole 3x3 part",
         {"angleZ", quarterText.c_str(), "xx", "2", "xw", "1"},
         Translation(1, 0, 0) * glm::rotate(glm::mat4(1.0f), quarter, glm::vec3(0, 0, 1)),
         0x7,
         false,
         {}},
        {"the axis is normalised and the angle vector ignored",
         {"axisX", "2", "axisY", "0", "axisZ", "0", "angle", quarterText.c_str(), "angleY", "1"},
         glm::rotate(glm::mat4(1.0f), quarter, glm::vec3(1, 0, 0)),
         0x6,
         false,
         {}},
        {"angle 0 gives the identity", {"axisX", "1", "angle", "0", "yx", "3"}, glm::mat4(1.0f), 0, true, {}},
        {"an axis without length turns nothing",
         {"axisZ", "0", "angle", "1r", "zw", "2"},
         Translation(0, 0, 2),
         Matrix::kFlagTranslation,
         false,
         {}},
        {"an unknown order is built as ZYX",
         {"rotationOrder", "ZZZ", "angleX", "0.5r", "angleY", "0.25r"},
         glm::rotate(glm::mat4(1.0f), OnStep(0.25f), glm::vec3(0, 1, 0)) *
             glm::rotate(glm::mat4(1.0f), OnStep(0.5f), glm::vec3(1, 0, 0)),
         0x6,
         false,
         {"Failed to get enum value for name 'ZZZ'"}},
        {"a bottom row", {"wx", "0.5"}, BottomRowX(0.5f), Matrix::kFlagInverse, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        const std::string errors =
            PrintedToStderr([&] { ASSERT_TRUE(scene.Build(Describe("Transform", WithId("t", c.attributes)))); });
        for (const std::string& message : c.messages)
        {
            EXPECT_NE(errors.find(message), std::string::npos) << errors;
        }
        ASSERT_TRUE(scene.Attach());
        const Transform* transform = scene.Get<Transform>("t");
        ASSERT_NE(transform, nullptr);
        ExpectNear(transform->GetTransform(), c.expected, 1e-6f);
        EXPECT_EQ(transform->GetTransform().GetFlags(), c.flags);
        EXPECT_EQ(transform->IsUntouched(), c.untouched);
    }
}

TEST_F(TransformSceneTest, ChildrenSeeTheProductOfTheMatricesAndTheSumOfTheDepthOrders)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Transform", {"id", "outer", "posX", "5", "depthOrder", "2"},
                                     Describe("Transform", {"id", "inner", "angleZ", "90d", "depthOrder", "3"}),
                                     Describe("Transform", {"id", "plain"}))));
    Probe* inner = scene.AddProbe("inner", "a");
    Probe* plain = scene.AddProbe("plain", "b");
    Probe* after = scene.AddProbe("", "c");
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());

    const glm::mat4 outer = Translation(5, 0, 0);
    const glm::mat4 both = outer * glm::rotate(glm::mat4(1.0f), OnStep(1.5707964f), glm::vec3(0, 0, 1));
    for (const auto* seen : {&inner->mLogic, &inner->mInput, &inner->mOutput})
    {
        ASSERT_EQ(seen->size(), 1u);
        ExpectNear(seen->front().mWorld, both, 2e-4f);
        EXPECT_EQ(seen->front().mDepthOrder, 5);
    }
    ASSERT_EQ(plain->mOutput.size(), 1u);
    ExpectNear(plain->mOutput.front().mWorld, outer, 0.0f);
    EXPECT_EQ(plain->mOutput.front().mDepthOrder, 2) << "a Transform without attributes pushes nothing";
    ASSERT_EQ(after->mOutput.size(), 1u);
    EXPECT_EQ(after->mOutput.front().mDepthOrder, 2) << "the inner depth order is popped again";
}

TEST_F(TransformSceneTest, ASubclassThatStatesItsStepsPushesAndPopsInEveryPass)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Transform", {"id", "outer", "posX", "5"})));
    auto* stated = scene.Add<StatedTransform>("outer", "stated");
    stated->SetPosition(0.0f, 2.0f, 0.0f);
    stated->SetDepthOrder(3);
    Probe* inside = scene.AddProbe("stated", "a");
    Probe* after = scene.AddProbe("outer", "b");
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());

    EXPECT_EQ(stated->GetStatedSteps(), 0x40u | 0x80u | 0x100u | 0x200u | 0x800u)
        << "the Transform's steps except the wrapped output Self step";
    EXPECT_EQ(stated->mOutputSelfRuns, 1u);
    for (const auto* seen : {&inside->mLogic, &inside->mInput, &inside->mOutput})
    {
        ASSERT_EQ(seen->size(), 1u);
        ExpectNear(seen->front().mWorld, Translation(5, 2, 0), 0.0f);
        EXPECT_EQ(seen->front().mDepthOrder, 3);
    }
    for (const auto* seen : {&after->mLogic, &after->mInput, &after->mOutput})
    {
        ASSERT_EQ(seen->size(), 1u);
        ExpectNear(seen->front().mWorld, Translation(5, 0, 0), 0.0f);
        EXPECT_EQ(seen->front().mDepthOrder, 0) << "the stated transform's depth order is popped again";
    }
}

TEST_F(TransformSceneTest, AChangedPositionReachesTheNextPass)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Transform", {"id", "t", "depthOrder", "1"})));
    Probe* probe = scene.AddProbe("t", "p");
    ASSERT_TRUE(scene.Attach());
    ASSERT_TRUE(mEnvironment.RunFrame());
    ExpectNear(probe->mOutput.back().mWorld, glm::mat4(1.0f), 0.0f);
    EXPECT_EQ(probe->mOutput.back().mDepthOrder, 1) << "only the depth order is pushed";

    ITransform* transform = scene.Get<ITransform>("t");
    transform->SetPosition(0.0f, 3.0f, 0.0f);
    EXPECT_TRUE(scene.Find("t")->IsChanged());
    ASSERT_TRUE(mEnvironment.RunFrame());
    ExpectNear(probe->mOutput.back().mWorld, Translation(0, 3, 0), 0.0f);
}
} // namespace
} // namespace Vesk::Graph
