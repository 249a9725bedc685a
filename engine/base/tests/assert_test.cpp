#include "engine/base/assert.h"

#include <gtest/gtest.h>

namespace
{
int AssertTestCountedCheck(int& evaluations, bool answer)
{
    ++evaluations;
    return answer ? 1 : 0;
}

TEST(AssertTest, AHeldContractEvaluatesItsConditionOnlyWhereAssertionsAreOn)
{
    int evaluations = 0;
    VESK_ASSERT(AssertTestCountedCheck(evaluations, true) == 1);
    // One evaluation outside the assertion, so that the helper is used where assertions are off as well.
    EXPECT_EQ(AssertTestCountedCheck(evaluations, true), 1);
#ifdef NDEBUG
    EXPECT_EQ(evaluations, 1) << "release builds do not evaluate the condition";
#else
    EXPECT_EQ(evaluations, 2);
#endif
}

#ifndef NDEBUG
TEST(AssertTest, ABrokenContractStopsWhereItHappensNamingTheConditionAndThePlace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int index = 2;
    EXPECT_DEATH(VESK_ASSERT(index < 2), "engine/base/tests/assert_test.cpp:[0-9]+: .*: assertion failed: index < 2");
}
#else
TEST(AssertTest, ABrokenContractIsNotCheckedInReleaseBuilds)
{
    int evaluations = 0;
    VESK_ASSERT(AssertTestCountedCheck(evaluations, false) == 1);
    EXPECT_EQ(AssertTestCountedCheck(evaluations, false), 0);
    EXPECT_EQ(evaluations, 1) << "only the call outside the assertion ran";
}
#endif
} // namespace
