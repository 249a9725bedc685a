// One way to write a table of cases: every row is a record with a `what` text that says what the row shows, and
// the check of a row runs under SCOPED_TRACE(row.what), so that a failure names its row.
//
//   struct Case { const char* what; int input; Result expected; };
//   const Case cases[] = {{"empty input", 0, {}}, ...};
//   TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(Compute(c.input), c.expected); });
//
// Results that are records compare as a whole with operator== (declare `bool operator==(const R&) const = default;`
// and a PrintTo for readable failures) rather than with one EXPECT per field.
#pragma once

#include <gtest/gtest.h>

namespace TestSupport
{
template <typename Rows, typename Check> void ForEachCase(const Rows& rows, Check&& check)
{
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        check(row);
    }
}
} // namespace TestSupport
