#include "engine/base/box.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <random>

namespace
{
using Box = Vesk::Math::Box<float>;
using Vector = Vesk::Math::Vector<float>;

void ExpectEqual(const Vector& actual, const glm::vec4& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
    EXPECT_EQ(actual.w, expected.w);
}

TEST(Box, ExtendTakesTheComponentwiseBoundsOfAllFourComponents)
{
    std::mt19937 engine(7);
    std::uniform_real_distribution<float> d(-50.0f, 50.0f);
    for (int i = 0; i < 100; ++i)
    {
        glm::vec4 corners[4];
        for (glm::vec4& c : corners)
        {
            c = glm::vec4(d(engine), d(engine), d(engine), d(engine));
        }
        const glm::vec4 aMin = glm::min(corners[0], corners[1]), aMax = glm::max(corners[0], corners[1]);
        const glm::vec4 bMin = glm::min(corners[2], corners[3]), bMax = glm::max(corners[2], corners[3]);
        Box a(Vector(aMin.x, aMin.y, aMin.z, aMin.w), Vector(aMax.x, aMax.y, aMax.z, aMax.w));
        const Box b(Vector(bMin.x, bMin.y, bMin.z, bMin.w), Vector(bMax.x, bMax.y, bMax.z, bMax.w));
        a.Extend(b);
        ExpectEqual(a.GetMinimum(), glm::min(aMin, bMin));
        ExpectEqual(a.GetMaximum(), glm::max(aMax, bMax));
        EXPECT_FALSE(a.IsEmpty());
    }
}

TEST(Box, EmptyBoxesAreNeutral)
{
    const Box filled(Vector(-1, -2, -3, 0), Vector(4, 5, 6, 1));

    Box empty;
    EXPECT_TRUE(empty.IsEmpty());
    empty.Extend(filled);
    EXPECT_FALSE(empty.IsEmpty());
    EXPECT_EQ(empty.GetFlags(), 0u);
    ExpectEqual(empty.GetMinimum(), glm::vec4(-1, -2, -3, 0));
    ExpectEqual(empty.GetMaximum(), glm::vec4(4, 5, 6, 1));

    Box unchanged = filled;
    unchanged.Extend(Box());
    EXPECT_EQ(unchanged.GetFlags(), 0u);
    ExpectEqual(unchanged.GetMinimum(), glm::vec4(-1, -2, -3, 0));
    ExpectEqual(unchanged.GetMaximum(), glm::vec4(4, 5, 6, 1));

    Box stillEmpty;
    stillEmpty.Extend(Box());
    EXPECT_TRUE(stillEmpty.IsEmpty());
}
} // namespace
